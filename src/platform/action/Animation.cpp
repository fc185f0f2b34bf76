/*
 * Builds a list of sprite frames with its timing, holding one reference per list entry from
 * addSpriteFrame() until the destructor.
 */
#include "platform/action/Animation.h"

#include "platform/render/SpriteFrame.h"

namespace eng {

Animation* Animation::create()
{
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops)
{
    Animation* a = create();
    for (SpriteFrame* f : frames)
        a->addSpriteFrame(f);
    a->setDelayPerUnit(delayPerUnit);
    a->setLoops(loops);
    return a;
}

Animation::~Animation()
{
    for (SpriteFrame* f : _frames)
        f->release();
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    if (!frame)
        return;
    // A frame added twice is retained twice, matching the destructor's one release per entry.
    frame->retain();
    _frames.push_back(frame);
}

} // namespace eng
