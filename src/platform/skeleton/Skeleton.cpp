/*
 * Holds one pose of shared skeleton data and turns it into world matrices and drawable corners.
 * Callers write local bone values, then updateWorldTransform combines each bone with its parent,
 * and regionVertices and getBounds read the result through the slots' bones; until that update
 * runs they see the old matrices. What a slot shows is looked up by name in the current skin and
 * then in the default one.
 */
#include "platform/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace skel {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.f;

} // namespace

void Bone::setToSetupPose()
{
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

void Bone::updateWorldTransform()
{
    float r = rotation * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    // Scale first, then rotation, so the matrix columns are the scaled axes: at 90 degrees with a
    // scaleX of 2 the x axis becomes (0, 2).
    float la = cs * scaleX, lb = -sn * scaleY;
    float lc = sn * scaleX, ld = cs * scaleY;
    if (!parent_) {
        a_ = la;
        b_ = lb;
        c_ = lc;
        d_ = ld;
        worldX_ = x;
        worldY_ = y;
        return;
    }
    // The parent's world values must be up to date by now. A parent turned 90 degrees at (10, 0)
    // puts a child with local position (5, 0) at (10, 5).
    const Bone& p = *parent_;
    worldX_ = p.a_ * x + p.b_ * y + p.worldX_;
    worldY_ = p.c_ * x + p.d_ * y + p.worldY_;
    a_ = p.a_ * la + p.b_ * lc;
    b_ = p.a_ * lb + p.b_ * ld;
    c_ = p.c_ * la + p.d_ * lc;
    d_ = p.c_ * lb + p.d_ * ld;
}

float Bone::getWorldRotation() const
{
    // This is the angle of the x axis, so a negative scaleX on an unrotated bone reads as half a
    // turn; getWorldScaleX returns a length and so drops the sign.
    return std::atan2(c_, a_) / kDegToRad;
}

float Bone::getWorldScaleX() const
{
    return std::sqrt(a_ * a_ + c_ * c_);
}

float Bone::getWorldScaleY() const
{
    return std::sqrt(b_ * b_ + d_ * d_);
}

void Bone::localToWorld(float lx, float ly, float& wx, float& wy) const
{
    wx = a_ * lx + b_ * ly + worldX_;
    wy = c_ * lx + d_ * ly + worldY_;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data))
{
    // Parents come before children in the data, and the vectors never grow
    // again, so the pointers between them stay good.
    bones_.reserve(data_->bones.size());
    for (const BoneData& b : data_->bones)
        bones_.emplace_back(b, b.parent >= 0 ? &bones_[size_t(b.parent)] : nullptr);
    slots_.reserve(data_->slots.size());
    for (const SlotData& s : data_->slots)
        slots_.emplace_back(s, bones_[size_t(s.bone)]);
    // No skin is set yet, so the setup attachments come from the default skin.
    setToSetupPose();
    updateWorldTransform();
}

void Skeleton::setToSetupPose()
{
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose()
{
    for (Bone& b : bones_)
        b.setToSetupPose();
}

void Skeleton::setSlotsToSetupPose()
{
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        s.color = s.getData().color;
        s.attachment = s.getData().attachment.empty() ? nullptr : getAttachment(int(i), s.getData().attachment);
    }
}

void Skeleton::updateWorldTransform()
{
    // One pass is enough because a parent stands before its children in bones_.
    for (Bone& b : bones_)
        b.updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name)
{
    // bones_ is built in the order of the data, so an index found there is good here too.
    int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[size_t(i)];
}

Slot* Skeleton::findSlot(const std::string& name)
{
    int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[size_t(i)];
}

bool Skeleton::setSkin(const std::string& name)
{
    const Skin* skin = data_->findSkin(name);
    if (!skin)
        return false;
    for (size_t i = 0; i < slots_.size(); ++i) {
        Slot& s = slots_[i];
        std::string shown;
        if (skin_) {
            // A slot takes part if what it shows is the very attachment the old skin holds under
            // that name; one that came from elsewhere stays.
            if (s.attachment && skin_->find(int(i), s.attachment->name) == s.attachment)
                shown = s.attachment->name;
        } else {
            shown = s.getData().attachment;
        }
        if (shown.empty())
            continue;
        // Where the new skin lacks the name, the slot goes on showing what it had.
        if (const RegionAttachment* a = skin->find(int(i), shown))
            s.attachment = a;
    }
    skin_ = skin;
    return true;
}

const RegionAttachment* Skeleton::getAttachment(int slot, const std::string& name) const
{
    if (skin_) {
        if (const RegionAttachment* a = skin_->find(slot, name))
            return a;
    }
    if (data_->defaultSkin >= 0)
        return data_->skins[size_t(data_->defaultSkin)].find(slot, name);
    return nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachment)
{
    int slot = data_->findSlot(slotName);
    if (slot < 0)
        return false;
    if (attachment.empty()) {
        slots_[size_t(slot)].attachment = nullptr;
        return true;
    }
    const RegionAttachment* a = getAttachment(slot, attachment);
    if (!a)
        return false;
    slots_[size_t(slot)].attachment = a;
    return true;
}

bool Skeleton::regionVertices(const Slot& slot, float pageWidth, float pageHeight, SkinVertex out[4]) const
{
    const RegionAttachment* att = slot.attachment;
    if (!att || !att->region)
        return false;
    const AtlasRegion& r = *att->region;
    // Where the packed picture sits inside the original one, in attachment
    // units centred on the attachment.
    float ow = r.originalWidth > 0 ? float(r.originalWidth) : 1.f;
    float oh = r.originalHeight > 0 ? float(r.originalHeight) : 1.f;
    // For an attachment 100 wide, an original of 50 pixels, an offset of 5 and a packed width of
    // 30, left is -50 + 10 = -40 and right is -40 + 60 = 20.
    float left = -att->width * 0.5f + att->width * float(r.offsetX) / ow;
    float bottom = -att->height * 0.5f + att->height * float(r.offsetY) / oh;
    float right = left + att->width * float(r.width) / ow;
    float top = bottom + att->height * float(r.height) / oh;
    float corners[4][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};

    float rad = att->rotation * kDegToRad;
    float cs = std::cos(rad), sn = std::sin(rad);
    for (int i = 0; i < 4; ++i) {
        // Scale, then rotation, then position, so that the scale runs along the attachment's own
        // axes. That gives bone space, and localToWorld does the rest.
        float px = corners[i][0] * att->scaleX, py = corners[i][1] * att->scaleY;
        float bx = cs * px - sn * py + att->x;
        float by = sn * px + cs * py + att->y;
        slot.getBone().localToWorld(bx, by, out[i].x, out[i].y);
    }

    // A missing page size becomes 1 so that nothing is divided by zero. Positions do not depend on
    // it, which is why getBounds can pass 1 for both.
    float pw = pageWidth > 0.f ? pageWidth : 1.f;
    float ph = pageHeight > 0.f ? pageHeight : 1.f;
    float u0 = float(r.x) / pw, v0 = float(r.y) / ph;
    if (!r.rotated) {
        // v runs down the page while the corners' y runs up, so the bottom corners take the larger
        // v.
        float u1 = float(r.x + r.width) / pw, v1 = float(r.y + r.height) / ph;
        out[0].u = u0;
        out[0].v = v1;
        out[1].u = u1;
        out[1].v = v1;
        out[2].u = u1;
        out[2].v = v0;
        out[3].u = u0;
        out[3].v = v0;
    } else {
        // turned clockwise in the page: the picture's top edge is the right
        // edge of the page rectangle
        float u1 = float(r.x + r.height) / pw, v1 = float(r.y + r.width) / ph;
        out[0].u = u0;
        out[0].v = v0; // bottom-left  -> page top-left
        out[1].u = u0;
        out[1].v = v1; // bottom-right -> page bottom-left
        out[2].u = u1;
        out[2].v = v1; // top-right    -> page bottom-right
        out[3].u = u1;
        out[3].v = v0; // top-left     -> page top-right
    }
    return true;
}

bool Skeleton::getBounds(float& minX, float& minY, float& maxX, float& maxY) const
{
    bool any = false;
    for (const Slot& s : slots_) {
        SkinVertex v[4];
        if (!regionVertices(s, 1.f, 1.f, v))
            continue;
        for (const SkinVertex& p : v) {
            if (!any) {
                // The first corner starts the box, so callers need not set the values beforehand;
                // when nothing is shown they stay untouched.
                minX = maxX = p.x;
                minY = maxY = p.y;
                any = true;
            }
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    }
    return any;
}

} // namespace skel
} // namespace eng
