#pragma once
// The map editor (tool mode): builds a stage's areas cell by cell and writes
// its six map files. g_Game_Tool_Mode says which maps it edits.
//
//   Scene_Make.cpp          the tool entry and the screen's set-up
//   Scene_Make_Stage.cpp    the stage data: New, Reset, Load, Save and the accessors
//   Scene_Make_Steps.cpp    steps, areas, Apply, the dialogs' results, the buttons,
//                           the back key, leaving and the frame step
//   Scene_Make_Touch.cpp    touches
#include <cstdint>
#include <string>

#include "board/Monster.h"
#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/data/Map_File.h"
#include "editor/Make_Area.h"
#include "editor/Make_Box.h"
#include "editor/Make_Box_Area.h"
#include "editor/Make_Box_Block.h"
#include "editor/Make_Box_HA_Stage.h"
#include "editor/Make_Box_Mon_List.h"
#include "editor/Make_Box_Object_List.h"
#include "editor/Make_Box_Set.h"
#include "editor/Make_Box_Slot.h"
#include "editor/Make_Box_Stage.h"
#include "editor/Make_Box_Tile_List.h"
#include "platform/scene/Layer.h"

class Ex_Menu;

namespace eng {
class Event;
class Label;
class MenuItem;
class Ref;
class Scene;
class SkeletonAnimation;
class Sprite;
class SpriteFrameCache;
class Touch;
}

class Scene_Make : public eng::Layer
{
public:
    // Inline, members and all: the lobby builds one and links without this folder.
    Scene_Make() = default;
    ~Scene_Make() override = default;

    static eng::Scene* createScene();
    // The tool actions' one door: maps of tool mode 0 (chapter stages) or 1
    // (hidden areas), the editor in place of the running scene after a
    // 0.3 s fade. False when the editor could not be built.
    static bool Open_Tool(int32_t tool_mode)
    {
        g_Game_Tool_Mode = tool_mode;
        return Scene_Replace(new Scene_Make(), TOOL_FADE);
    }
    static constexpr float TOOL_FADE = 0.3f;

    // The block-bar tab of a cell code's group, -1 for a code of none.
    static int Tab_Of(int code);

    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(int key, eng::Event* event) override;

    // The stage data, written to and read from the six map files of the
    // map number in the writable directory.
    void New();
    void Reset();
    void Load(int32_t map_number);
    void Save();
    void Set_Stage(int32_t map_number) { m_Map_Number = map_number; }
    int32_t Get_Stage() const { return m_Map_Number; }
    MAP_INFO* Get_MAP_INFO() { return &m_Stage.Info; }
    DATA_AREA_INFO* Get_DATA_AREA_INFO(int i) { return &m_Stage.Area[i]; }
    DATA_AREA_INFO* Get_DATA_AREA_INFO() { return &m_Stage.Area[m_Area_Current]; }
    int32_t Get_Area(int i) const { return m_Stage.Area_ID[i]; }
    int32_t Get_Area_Total() const { return m_Stage.Area_Total; }
    int32_t Get_Area_Current() const { return m_Area_Current; }

    void Set_Step(int step);
    void Set_Area(int position);
    void Apply();
    void Box_Result(int result);
    void Set_Run(bool run);
    void Mon_Visible(int slot);
    void Mon_Refrash();
    void Tile_Refresh();
    void Object_Refresh();
    void All_Direction_Off();
    void updateTime_Process(float dt);
    int Mon_CHK(int x, int y);

    void Callback_Close(eng::Ref* sender);
    void Callback_Shape_Slot(eng::Ref* sender);
    void Callback_Shape_Block(eng::Ref* sender);
    void Callback_Shape_Connect(eng::Ref* sender);
    void Callback_Shape_Box(eng::Ref* sender);
    void Callback_Shape_Slot_Count(eng::Ref* sender);
    void Callback_Shape_Block_Count(eng::Ref* sender);
    void Callback_Shape_Connect_Count(eng::Ref* sender);
    void Callback_Shape_Box_Count(eng::Ref* sender);
    void Callback_Direction_Left(eng::Ref* sender);
    void Callback_Direction_Right(eng::Ref* sender);
    void Callback_Direction_Up(eng::Ref* sender);
    void Callback_Direction_Down(eng::Ref* sender);
    void Callback_Set_Info(eng::Ref* sender);
    void Callback_Mon_Left(eng::Ref* sender);
    void Callback_Mon_Right(eng::Ref* sender);
    void Callback_Mon_List(eng::Ref* sender);
    void Callback_BG_Select(eng::Ref* sender);
    void Callback_BG_Del(eng::Ref* sender);
    void Callback_Object(eng::Ref* sender);
    void Callback_Match_Mode(eng::Ref* sender);
    void Callback_Load(eng::Ref* sender);
    void Callback_Save(eng::Ref* sender);
    void Callback_Area(eng::Ref* sender);
    void Callback_Area_Left(eng::Ref* sender);
    void Callback_Area_Right(eng::Ref* sender);
    void Callback_Step_Left(eng::Ref* sender);
    void Callback_Step_Right(eng::Ref* sender);

protected:
    // The parts of Apply that a dialog's result redraws alone.
    std::string Step_Title() const;
    void Shade_Current();
    void Header_Labels();
    void Box_Tab();
    void Goal_Tab();
    bool Goal_Is(int kind);
    // A used monster slot of the current area: a record with a table entry.
    bool Mon_Used(int slot);
    void Pick_Shape(int tool);
    void Pick_Direction(int direction, eng::Ref* sender);
    void Leave();
    void Build_Steps();
    void Build_Common();

    eng::SpriteFrameCache* Sprite_Cache = nullptr;
    eng::Layer* Board_Layer = nullptr;
    bool m_Run = false;
    // MAP_INFO, the six area records, Area_Total and the area numbers, in
    // the form the map files are written from and read into.
    Map_Stage m_Stage;
    Make_Area m_Area_View[MAP_AREA_MAX];
    eng::Layer* Step_Layer[6] = {};
    Ex_Menu* Step_Menu[6] = {};
    int32_t m_Map_Number = 0;
    int32_t m_Area_Current = 0;
    uint8_t m_Step = 0;
    eng::Label* TTF_Title = nullptr;
    eng::Label* TTF_HA = nullptr;
    eng::MenuItem* Btn_Match_Mode = nullptr;
    eng::MenuItem* Btn_Area = nullptr;
    eng::MenuItem* Btn_Area_Left = nullptr;
    eng::MenuItem* Btn_Area_Right = nullptr;
    eng::MenuItem* Btn_Step_Left = nullptr;
    eng::MenuItem* Btn_Step_Right = nullptr;
    Ex_Menu* Common_Menu = nullptr;
    eng::MenuItem* Btn_Shape[4] = {};
    int32_t m_Shape_Tool = -1;
    int32_t m_Mask_From_Y = -1;
    int32_t m_Mask_From_X = -1;
    int32_t m_Connect_Area = -1;
    int32_t m_Connect_Y = -1;
    int32_t m_Connect_X = -1;
    eng::MenuItem* Btn_Shape_Count[4] = {};
    eng::MenuItem* Btn_Direction[4] = {};
    eng::MenuItem* Btn_Direction_All[4] = {};
    int32_t m_Direction = -1;
    eng::MenuItem* Btn_Info[2] = {};
    eng::Sprite* Spr_Tab[15] = {};
    eng::Sprite* Spr_Tab_Select = nullptr;
    int32_t m_Code = -1;
    eng::Label* TTF_Tab_Bomb_Time = nullptr;
    Monster Mon_Preview;
    eng::Label* TTF_Mon = nullptr;
    eng::MenuItem* Btn_Mon_Left = nullptr;
    eng::MenuItem* Btn_Mon_Right = nullptr;
    eng::MenuItem* Btn_Mon_List = nullptr;
    int32_t m_Mon_Slot = -1;
    int32_t m_Back_Key = 0;
    float m_Tap_Timer = 0;
    eng::Sprite* Spr_Tile_Preview = nullptr;
    eng::Label* TTF_Tile = nullptr;
    eng::MenuItem* Btn_Tile_Select = nullptr;
    eng::MenuItem* Btn_Object_Select = nullptr;
    Make_Box m_Make_Box;
    Make_Box_Stage m_Make_Box_Stage;
    Make_Box_HA_Stage m_Make_Box_HA_Stage;
    Make_Box_Area m_Make_Box_Area;
    Make_Box_Slot m_Make_Box_Slot;
    Make_Box_Set m_Make_Box_Set;
    Make_Box_Block m_Make_Box_Block;
    Make_Box_Mon_List m_Make_Box_Mon_List;
    Make_Box_Tile_List m_Make_Box_Tile_List;
    int32_t m_Tile_Tap_Slot = -1;
    eng::SkeletonAnimation* Ani_Object_Preview = nullptr;
    eng::Label* TTF_Object = nullptr;
    Make_Box_Object_List m_Make_Box_Object_List;
    int32_t m_Object_Tap_Slot = -1;
};
