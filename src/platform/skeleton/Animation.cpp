/*
 * Works out the pose an animation has at one moment and writes it into a skeleton. applyAnimation
 * finds the key in force on each bone timeline by binary search and blends it with the key after
 * it; attachment timelines switch without blending. World matrices are not touched, so
 * Skeleton::updateWorldTransform has to run afterwards.
 */
#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace skel {

namespace {

// Shortest turn from a to b, in (-180, 180].
float wrapDegrees(float d)
{
    d = std::fmod(d, 360.f);
    if (d > 180.f)
        d -= 360.f;
    else if (d <= -180.f)
        d += 360.f;
    return d;
}

// Index of the last key at or before t; -1 before the first key.
int keyAt(const std::vector<float>& times, float t)
{
    auto it = std::upper_bound(times.begin(), times.end(), t);
    return int(it - times.begin()) - 1;
}

// Value of a bone timeline channel at t (t at or after the first key).
void sample(const BoneTimeline& tl, int k, float t, float& x, float& y)
{
    size_t i = size_t(k);
    // At or past the last key there is nothing to blend towards, so its value holds.
    if (i + 1 >= tl.times.size()) {
        x = tl.x[i];
        y = tl.y[i];
        return;
    }
    float span = tl.times[i + 1] - tl.times[i];
    float f = span > 0.f ? (t - tl.times[i]) / span : 1.f;
    f = tl.curves[i].apply(f);
    if (tl.kind == BoneTimeline::ROTATE) {
        // A turn from 170 to -170 differs by -340, which wraps to 20, so the bone passes through
        // 180 instead of going almost all the way round.
        x = tl.x[i] + wrapDegrees(tl.x[i + 1] - tl.x[i]) * f;
        y = 0.f;
    } else {
        x = tl.x[i] + (tl.x[i + 1] - tl.x[i]) * f;
        y = tl.y[i] + (tl.y[i + 1] - tl.y[i]) * f;
    }
}

} // namespace

void applyAnimation(const Animation& animation, Skeleton& skeleton, float time, bool loop)
{
    if (loop && animation.duration > 0.f)
        time = std::fmod(time, animation.duration);
    std::vector<Bone>& bones = skeleton.getBones();
    for (const BoneTimeline& tl : animation.bones) {
        int k = keyAt(tl.times, time);
        // Before its first key a timeline leaves the bone alone, so a value written by an earlier
        // track stays.
        if (k < 0)
            continue;
        Bone& bone = bones[size_t(tl.bone)];
        const BoneData& setup = bone.getData();
        float x = 0.f, y = 0.f;
        sample(tl, k, time, x, y);
        switch (tl.kind) {
        case BoneTimeline::ROTATE: bone.rotation = setup.rotation + x; break;
        case BoneTimeline::TRANSLATE:
            bone.x = setup.x + x;
            bone.y = setup.y + y;
            break;
        case BoneTimeline::SCALE:
            // Scale keys are factors on the setup scale, while rotation and translation keys are
            // added to the setup values.
            bone.scaleX = setup.scaleX * x;
            bone.scaleY = setup.scaleY * y;
            break;
        }
    }
    std::vector<Slot>& slots = skeleton.getSlots();
    for (const AttachmentTimeline& tl : animation.attachments) {
        int k = keyAt(tl.times, time);
        if (k < 0)
            continue;
        const std::string& name = tl.names[size_t(k)];
        slots[size_t(tl.slot)].attachment = name.empty() ? nullptr : skeleton.getAttachment(tl.slot, name);
    }
}

} // namespace skel
} // namespace eng
