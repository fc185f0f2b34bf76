/*
 * Finds skeleton parts by name and turns the time fraction between two keys into an eased one. The
 * vector lookups scan from the front, so the first match wins and a miss gives -1 or null;
 * Skin::find searches an ordered map by slot and name together.
 */
#include "platform/skeleton/SkeletonData.h"

#include <cmath>

namespace eng {
namespace skel {

const RegionAttachment* Skin::find(int slot, const std::string& name) const
{
    auto it = attachments.find({slot, name});
    return it == attachments.end() ? nullptr : &it->second;
}

float Curve::apply(float t) const
{
    if (t <= 0.f)
        return 0.f;
    if (t >= 1.f)
        return 1.f;
    if (type == LINEAR)
        return t;
    // Holds the earlier key's value for the whole span; the jump comes at t = 1, answered above.
    if (type == STEPPED)
        return 0.f;
    // Bezier from (0,0) to (1,1) through the two control points: find the
    // curve parameter whose x is t by bisection, then read its y.
    auto bez = [](float p1, float p2, float s) {
        float u = 1.f - s;
        return 3.f * u * u * s * p1 + 3.f * u * s * s * p2 + s * s * s;
    };
    // Halving needs x to rise with s, which holds while cx1 and cx2 lie in 0..1. Thirty halvings
    // narrow s to about 1e-9.
    float lo = 0.f, hi = 1.f, s = t;
    for (int i = 0; i < 30; ++i) {
        s = (lo + hi) * 0.5f;
        if (bez(cx1, cx2, s) < t)
            lo = s;
        else
            hi = s;
    }
    return bez(cy1, cy2, s);
}

int SkeletonData::findBone(const std::string& name) const
{
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name)
            return int(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const
{
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name)
            return int(i);
    return -1;
}

const Skin* SkeletonData::findSkin(const std::string& name) const
{
    for (const Skin& s : skins)
        if (s.name == name)
            return &s;
    return nullptr;
}

const Animation* SkeletonData::findAnimation(const std::string& name) const
{
    for (const Animation& a : animations)
        if (a.name == name)
            return &a;
    return nullptr;
}

} // namespace skel
} // namespace eng
