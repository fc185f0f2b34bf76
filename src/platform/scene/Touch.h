#pragma once

#include "platform/base/Ref.h"
#include "platform/base/Types.h"

namespace eng {

// One finger (the mouse on the desktop). Locations are in design coordinates,
// origin at the lower left.
class Touch : public Ref
{
public:
    enum class DispatchMode { ALL_AT_ONCE, ONE_BY_ONE };

    Touch() = default;
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previous_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return location_ - previous_; }
    // Kept for code written against view coordinates: the same design point.
    Vec2 getLocationInView() const { return location_; }

    void setTouchInfo(int id, const Vec2& location)
    {
        id_ = id;
        previous_ = location_;
        location_ = location;
        if (!started_) {
            start_ = location;
            previous_ = location;
            started_ = true;
        }
    }

private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previous_;
    Vec2 start_;
    bool started_ = false;
};

} // namespace eng
