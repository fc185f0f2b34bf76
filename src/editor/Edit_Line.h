#pragma once
// One value line of the settings editor: a green band on its page with a
// label that shows the caption and the value the way the line's type asks.
// Choice lines read their names from the owner's table. The band and label
// belong to the page layer; the line only points at them.
#include <cstdint>

#include "platform/base/Types.h"

namespace eng {
class Label;
class Node;
class Sprite;
}

class Scene_Edit;

class Edit_Line
{
public:
    // Bands are centred across the page; line i stands 40 below line i - 1.
    static constexpr float BAND_X = 360.f;
    static eng::Vec2 Place(float first_y, int32_t index);

    Edit_Line() = default;
    ~Edit_Line() = default;

    void Init_Edit_Line(eng::Node* parent, int32_t index, float first_y, int32_t type, int32_t attribute, int32_t id,
                        int32_t value, const char* caption, Scene_Edit* owner);
    void Set_Value(int32_t value);
    void Set_Value_T(const char* text);
    bool CHK_Touch(const eng::Vec2& point) const;
    int32_t Get_Index() const { return m_Index; }
    int32_t Get_Type() const { return m_Type; }
    int32_t Get_Attribute() const { return m_Attribute; }
    int32_t Get_ID() const { return m_ID; }
    int32_t Get_Value() const { return m_Value; }
    const char* Get_Value_T() const { return m_Value_T; }
    void Set_Visible(bool show);
    bool Get_Visible() const;
    void Set_Position(float x, float y);

protected:
    void Show_Label(const char* text);

    Scene_Edit* m_Owner = nullptr;
    eng::Sprite* m_Band = nullptr;
    eng::Label* m_Label = nullptr;
    char m_Caption[256] = {};
    int32_t m_Index = 0;
    int32_t m_Type = 0;
    int32_t m_Attribute = 0;
    int32_t m_ID = 0;
    int32_t m_Value = 0;
    char m_Value_T[64] = {};
};
