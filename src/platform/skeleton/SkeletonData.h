#pragma once

#include "platform/skeleton/Atlas.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace skel {

// Straight-alpha colour, 0..1 per channel.
struct Rgba
{
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
};

struct BoneData
{
    std::string name;
    int parent = -1; // index into SkeletonData::bones, always before this bone
    float length = 0.f;
    float x = 0.f, y = 0.f;
    float rotation = 0.f; // degrees, counter-clockwise (the exporter's convention)
    float scaleX = 1.f, scaleY = 1.f;
};

enum class SlotBlend { NORMAL, ADDITIVE, MULTIPLY, SCREEN };

struct SlotData
{
    std::string name;
    int bone = 0;
    std::string attachment; // shown in the setup pose; "" for none
    Rgba color;
    SlotBlend blend = SlotBlend::NORMAL;
};

// A picture fixed to a slot's bone: its centre at (x, y) in bone space, turned
// and scaled there, width x height units big.
struct RegionAttachment
{
    std::string name; // the name skins, slots and timelines use
    std::string path; // region name in the atlas
    float x = 0.f, y = 0.f;
    float rotation = 0.f;
    float scaleX = 1.f, scaleY = 1.f;
    float width = 0.f, height = 0.f;
    Rgba color;
    const AtlasRegion* region = nullptr;
};

struct Skin
{
    std::string name;
    // (slot index, attachment name) -> attachment
    std::map<std::pair<int, std::string>, RegionAttachment> attachments;

    const RegionAttachment* find(int slot, const std::string& name) const;
};

// How the value moves from one key to the next.
struct Curve
{
    enum Type { LINEAR, STEPPED, BEZIER } type = LINEAR;
    float cx1 = 0.f, cy1 = 0.f, cx2 = 1.f, cy2 = 1.f;

    // Eased fraction for a time fraction in [0, 1].
    float apply(float t) const;
};

struct BoneTimeline
{
    enum Kind { ROTATE, TRANSLATE, SCALE } kind = ROTATE;
    int bone = 0;
    std::vector<float> times;
    std::vector<float> x;      // angle for ROTATE
    std::vector<float> y;      // unused for ROTATE
    std::vector<Curve> curves; // curve from key i to key i + 1
};

struct AttachmentTimeline
{
    int slot = 0;
    std::vector<float> times;
    std::vector<std::string> names; // "" clears the slot
};

struct Animation
{
    std::string name;
    float duration = 0.f; // time of its last key
    std::vector<BoneTimeline> bones;
    std::vector<AttachmentTimeline> attachments;
};

// Everything read from one skeleton file and its atlas, shared by every node
// that shows it. Immutable once loaded.
struct SkeletonData
{
    float width = 0.f, height = 0.f;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<Skin> skins;
    int defaultSkin = -1;
    std::vector<Animation> animations;
    std::unique_ptr<Atlas> atlas;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const Skin* findSkin(const std::string& name) const;
    const Animation* findAnimation(const std::string& name) const;
};

} // namespace skel
} // namespace eng
