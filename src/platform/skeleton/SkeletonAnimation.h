#pragma once

#include "platform/scene/Node.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/TrackEntry.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class Texture2D;

// A skeleton on the stage: draws its current pose from its atlas pages at
// the node's origin (content size stays zero, so the anchor moves nothing),
// and plays animations on tracks that advance with the frame's dt. Opacity
// and colour tint it like any node.
class SkeletonAnimation : public Node
{
public:
    // Reads "NAME.json" and "NAME.atlas" through the search paths, positions
    // and sizes multiplied by scale. Null for a missing or malformed file, a
    // region the atlas lacks or a page picture that does not load; the
    // reason is in getLastError() (and on stderr in debug builds).
    static SkeletonAnimation* createWithJsonFile(const std::string& json, const std::string& atlas, float scale = 1.f);
    static const std::string& getLastError();
    // Has the atlas's page pictures decoded ahead (TextureCache::prefetchImage),
    // so that creating the skeleton later costs its frame only the uploads.
    static void prefetchAtlasPages(const std::string& atlas);
    // Forgets the files read so far (they are shared between nodes).
    static void purgeCache();

    ~SkeletonAnimation() override;

    // ---- tracks ---------------------------------------------------------
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0.f);
    void clearTracks();
    void clearTrack(int track = 0);
    TrackEntry* getCurrent(int track = 0) const;
    const skel::Animation* findAnimation(const std::string& name) const;
    // 0 for an unknown name.
    float getAnimationDuration(const std::string& name) const;
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void setStartListener(TrackEntryListener fn) { state_.setStartListener(std::move(fn)); }
    void setEndListener(TrackEntryListener fn) { state_.setEndListener(std::move(fn)); }
    void setCompleteListener(TrackEntryListener fn) { state_.setCompleteListener(std::move(fn)); }

    // ---- the pose -------------------------------------------------------
    bool setSkin(const std::string& name);
    // Bones answer in the node's own space (y up, counter-clockwise degrees).
    skel::Bone* findBone(const std::string& name);
    skel::Slot* findSlot(const std::string& name);
    // "" empties the slot; false for an unknown slot or attachment.
    bool setAttachment(const std::string& slot, const std::string& attachment);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();
    skel::Skeleton& getSkeleton() { return skeleton_; }
    const skel::Skeleton& getSkeleton() const { return skeleton_; }
    skel::AnimationState& getState() { return state_; }

    // ---- node -----------------------------------------------------------
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;
    // The box around the drawn pose, in the parent's space; a zero box at
    // the position when nothing shows.
    Rect getBoundingBox() const override;

private:
    SkeletonAnimation(std::shared_ptr<const skel::SkeletonData> data, std::vector<Texture2D*> pages);

    std::shared_ptr<const skel::SkeletonData> data_;
    std::vector<Texture2D*> pages_; // retained, one per atlas page
    skel::Skeleton skeleton_;
    skel::AnimationState state_;
    float timeScale_ = 1.f;
};

} // namespace eng
