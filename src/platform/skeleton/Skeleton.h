#pragma once

#include "platform/skeleton/SkeletonData.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace skel {

// A bone of a posed skeleton. The local values are what animations write;
// the world values (skeleton space, y up) are derived from them and the
// parent's by Skeleton::updateWorldTransform.
class Bone
{
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { setToSetupPose(); }

    const BoneData& getData() const { return *data_; }
    Bone* getParent() const { return parent_; }
    void setToSetupPose();
    void updateWorldTransform();

    float getWorldX() const { return worldX_; }
    float getWorldY() const { return worldY_; }
    // Counter-clockwise degrees in skeleton space.
    float getWorldRotation() const;
    float getWorldScaleX() const;
    float getWorldScaleY() const;
    // Bone space to skeleton space.
    void localToWorld(float lx, float ly, float& wx, float& wy) const;

    float x = 0.f, y = 0.f, rotation = 0.f, scaleX = 1.f, scaleY = 1.f;

private:
    const BoneData* data_;
    Bone* parent_;
    // world = [a b; c d] * local + (worldX, worldY)
    float a_ = 1.f, b_ = 0.f, c_ = 0.f, d_ = 1.f;
    float worldX_ = 0.f, worldY_ = 0.f;
};

class Slot
{
public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}

    const SlotData& getData() const { return *data_; }
    Bone& getBone() const { return *bone_; }

    Rgba color;
    const RegionAttachment* attachment = nullptr;

private:
    const SlotData* data_;
    Bone* bone_;
};

// One drawable corner: position in skeleton space, texture coordinate with
// v = 0 at the top of the page.
struct SkinVertex
{
    float x, y, u, v;
};

// One live pose of shared skeleton data.
class Skeleton
{
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return *data_; }
    std::vector<Bone>& getBones() { return bones_; }
    std::vector<Slot>& getSlots() { return slots_; }
    const std::vector<Slot>& getSlots() const { return slots_; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

    Bone* findBone(const std::string& name);
    Slot* findSlot(const std::string& name);

    // Switches skin: slots showing an attachment of the old skin (or, with no
    // skin before, their setup attachment) take the new skin's attachment of
    // the same name. False, and nothing changes, for an unknown name.
    bool setSkin(const std::string& name);
    const Skin* getSkin() const { return skin_; }
    // The attachment of that name for the slot: the current skin first, then
    // the default skin. Null when neither has it.
    const RegionAttachment* getAttachment(int slot, const std::string& name) const;
    // "" clears the slot. False, and nothing changes, for an unknown slot or
    // attachment.
    bool setAttachment(const std::string& slot, const std::string& attachment);

    // The four corners of a slot's region (bottom-left, bottom-right,
    // top-right, top-left), for a page of the given pixel size. False when
    // the slot shows nothing.
    bool regionVertices(const Slot& slot, float pageWidth, float pageHeight, SkinVertex out[4]) const;
    // Skeleton-space box around every attachment shown; false when none is.
    bool getBounds(float& minX, float& minY, float& maxX, float& maxY) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    const Skin* skin_ = nullptr;
};

// Poses the skeleton as the animation stands at time (wrapped when
// looping). Keyed bone values are written over what is there; attachment
// keys set the slot's attachment from the key at or before time.
void applyAnimation(const Animation& animation, Skeleton& skeleton, float time, bool loop);

} // namespace skel
} // namespace eng
