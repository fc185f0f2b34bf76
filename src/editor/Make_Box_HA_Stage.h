#pragma once
// The hidden-area stage picker: five bars, one per hidden area, of ten stage
// buttons each, scrolling, with a cancel bar. The map editor opens it in
// the hidden-area tool mode.
#include <cstdint>

#include "core/ui/SLOT_SLID.h"
#include "editor/Make_Box_Frame.h"
#include "platform/base/Types.h"

class Scene_HA;
class Scene_Make;

namespace eng {
class Label;
class Ref;
class Sprite;
}

class Make_Box_HA_Stage : public Make_Box_Frame
{
public:
    static constexpr int AREA_COUNT = 5;

    Make_Box_HA_Stage() = default;
    ~Make_Box_HA_Stage() override = default;

    // Exactly one owner: the hidden-area scene or the editor.
    void Init_Make_Box_HA_Stage(Scene_HA* area_scene, Scene_Make* editor);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Set_Run(bool run);
    void Process(float dt);
    void Touch_Down(eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(eng::Vec2& p);
    void Callback_Cancle(eng::Ref* sender);
    void Callback_Btn(eng::Ref* sender);
    int Get_Select_Stage() const { return m_Select_Stage; }

protected:
    struct Bar
    {
        eng::Sprite* Spr = nullptr;
        eng::Label* Title = nullptr;
        Ex_Menu* Menu = nullptr;
    };

    Scene_HA* m_Area_Scene = nullptr;
    SLOT_SLID m_Slid;
    eng::Sprite* m_Cancel_Bar = nullptr;
    Bar m_Bar[AREA_COUNT];
    int32_t m_Select_Stage = -1;
    float m_Touch_Y = 0;
};
