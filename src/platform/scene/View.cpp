/*
 * Maps a design area onto a pixel frame. Both setters end in update, which derives the scales and
 * the centred viewport from the frame, design size and policy, then notifies the listener. They
 * ignore sizes that are not positive, which keeps the divisions here away from zero.
 */
#include "platform/scene/View.h"

#include <algorithm>

namespace eng {

void View::setFrameSize(float width, float height)
{
    if (width <= 0.f || height <= 0.f)
        return;
    frame_ = Size(width, height);
    update();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.f || height <= 0.f)
        return;
    design_ = Size(width, height);
    policy_ = policy;
    update();
}

void View::update()
{
    scaleX_ = frame_.width / design_.width;
    scaleY_ = frame_.height / design_.height;
    switch (policy_) {
    case ResolutionPolicy::EXACT_FIT: break;
    case ResolutionPolicy::NO_BORDER: scaleX_ = scaleY_ = std::max(scaleX_, scaleY_); break;
    case ResolutionPolicy::SHOW_ALL: scaleX_ = scaleY_ = std::min(scaleX_, scaleY_); break;
    // The design width is overwritten to fill the frame, so the getter returns the derived width,
    // not the one passed in.
    case ResolutionPolicy::FIXED_HEIGHT:
        scaleX_ = scaleY_;
        design_.width = frame_.width / scaleX_;
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        scaleY_ = scaleX_;
        design_.height = frame_.height / scaleY_;
        break;
    }
    float vw = design_.width * scaleX_;
    float vh = design_.height * scaleY_;
    // Centres the area: a 720x1280 design on a 1080x2400 frame with SHOW_ALL scales by 1.5 to
    // 1080x1920, leaving y = 240. With NO_BORDER the offset can be negative.
    viewport_ = Rect((frame_.width - vw) / 2.f, (frame_.height - vh) / 2.f, vw, vh);
    if (onChange_)
        onChange_(*this);
}

Size View::getVisibleSize() const
{
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Size(frame_.width / scaleX_, frame_.height / scaleY_);
    return design_;
}

Vec2 View::getVisibleOrigin() const
{
    // For that same frame, NO_BORDER scales by 1.875, so 576 of the 720 units show, starting at x
    // = 72.
    if (policy_ == ResolutionPolicy::NO_BORDER)
        return Vec2((design_.width - frame_.width / scaleX_) / 2.f, (design_.height - frame_.height / scaleY_) / 2.f);
    return Vec2::ZERO;
}

Vec2 View::frameToDesign(float px, float py) const
{
    // Flips y first, because the viewport is measured from the bottom. Pixels in the letterbox
    // bars give points outside the design area.
    float yUp = frame_.height - py;
    return Vec2((px - viewport_.origin.x) / scaleX_, (yUp - viewport_.origin.y) / scaleY_);
}

} // namespace eng
