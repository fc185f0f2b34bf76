#pragma once

#include "platform/base/Types.h"

#include <functional>

namespace eng {

enum class ResolutionPolicy {
    EXACT_FIT,    // whole design area, stretched to the frame
    NO_BORDER,    // frame filled, uniform scale, part of the design cut off
    SHOW_ALL,     // whole design area, uniform scale, letterboxed
    FIXED_HEIGHT, // design height kept, width follows the frame
    FIXED_WIDTH,  // design width kept, height follows the frame
};

// The screen geometry: the frame (window or headless surface) in pixels and
// the design resolution shown on it. The director owns the one view.
class View
{
public:
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frame_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }

    // The part of the design area that shows on the frame.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lands on the frame, in pixels, origin lower left.
    Rect getViewportRect() const { return viewport_; }
    // A frame pixel (origin top left, as windows report them) to design units.
    Vec2 frameToDesign(float px, float py) const;

    // Called after any change, so the renderer can follow.
    void setChangeListener(std::function<void(const View&)> fn) { onChange_ = std::move(fn); }

private:
    void update();

    Size frame_{720.f, 1280.f};
    Size design_{720.f, 1280.f};
    ResolutionPolicy policy_ = ResolutionPolicy::SHOW_ALL;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    Rect viewport_{0.f, 0.f, 720.f, 1280.f};
    std::function<void(const View&)> onChange_;
};

} // namespace eng
