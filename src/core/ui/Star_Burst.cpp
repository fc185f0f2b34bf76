/*
 * Plays a one-shot skeleton effect that removes itself after its animation's duration, so a caller
 * must not count on the returned pointer beyond that.
 */
#include "core/ui/Star_Burst.h"

#include "platform/action/Actions.h"
#include "platform/scene/Node.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"

eng::SkeletonAnimation* Star_Burst(eng::Node* parent, const char* animation, const eng::Vec2& at, int z)
{
    if (!parent || !animation)
        return nullptr;
    eng::SkeletonAnimation* star = eng::SkeletonAnimation::createWithJsonFile("star_eff.json", "star_eff.atlas");
    if (!star)
        return nullptr;
    star->setPosition(at);
    const eng::TrackEntry* burst = star->setAnimation(0, animation, false);
    parent->addChild(star, z);
    // Without a track entry the delay is 0, so the star is still removed rather than left behind.
    star->runAction(eng::Sequence::create(eng::DelayTime::create(burst ? burst->getDuration() : 0.f),
                                          eng::RemoveSelf::create(), nullptr));
    return star;
}
