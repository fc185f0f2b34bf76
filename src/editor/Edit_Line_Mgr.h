#pragma once
// The value lines of one settings page, line 0 at the top, and the line under
// a touch.
#include <cstdint>

#include "editor/Edit_Line.h"
#include "platform/base/Types.h"

namespace eng {
class Node;
}

class Scene_Edit;

class Edit_Line_Mgr
{
public:
    static constexpr int32_t MAX_LINES = 64;

    Edit_Line_Mgr() = default;
    ~Edit_Line_Mgr() = default;

    void Init_Edit_Line_Mgr(eng::Node* parent, float first_y, Scene_Edit* owner);
    // The next line of the page; nothing once the page is full.
    Edit_Line* Add(int32_t type, int32_t attribute, int32_t id, int32_t value, const char* caption);
    Edit_Line* Get(int32_t i);
    int32_t Get_Index() const { return m_Count; }
    // The line under a screen point, the last one when bands overlap. Unless
    // only a hit test is asked, a hit stands alone on the page at screen y
    // 650 and a miss puts every band back at its place.
    Edit_Line* CHK_Touch(const eng::Vec2& point, bool hit_only);

protected:
    Scene_Edit* m_Owner = nullptr;
    eng::Node* m_Parent = nullptr;
    Edit_Line m_Lines[MAX_LINES];
    float m_First_Y = 0.f;
    int32_t m_Count = 0;
};
