#pragma once
// One cell of the map editor's area view: the pictures of its three layers,
// the timebomb countdown, the flow arrow, the spawn and link marks, the dish
// and the green square over a cell not in play. It keeps no map data beyond
// its place, its direction and its in-play flag; the editor pushes every
// change in. Every node is made once, by Init_Make_Slot.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"

namespace eng {
class Label;
class Layer;
class Sprite;
class SpriteFrameCache;
}

class Scene_Make;

class Make_Slot
{
public:
    // Which sprite a cell code paints, and with what.
    enum Layer_Of { LAYER_NONE, LAYER_MAIN, LAYER_TOP, LAYER_BOTTOM };
    struct Picture
    {
        Layer_Of Layer;
        const char* Name;
        float Rotation; // of the main picture
        bool Countdown; // the timebomb's count shows
    };
    // The picture of a code; ice picks the box-ice set for 110-113. Code 0
    // and the codes the editor never writes give LAYER_NONE.
    static Picture Picture_Of(int code, bool ice);

    // Inline: the scene holds 81 a view by value and the lobby links without this folder.
    Make_Slot() = default;
    ~Make_Slot() = default;

    void Init_Make_Slot(Scene_Make* owner, eng::Layer* layer, int unused, int col, int row);
    void Set_Block(int code);
    void Reset_Block(bool keep_box);
    void Reset_TTF();
    void Set_Bomb_Time(int n);
    void Set_Direction(uint8_t code);
    uint8_t Get_Direction() const { return Direction; }
    void Set_Use(bool use);
    bool Get_Use() const { return Use; }
    void Set_Visible(bool show);
    void Set_Visible_Connect(bool show);
    void Set_Visible_Direction(bool show);
    void Create(bool on);
    void Connect(bool on, bool start, int n);
    void Set_Box(bool show);
    bool Get_Box() const;
    bool CHK_Collision(const eng::Vec2& point) const;
    int32_t Get_Col() const { return Col; }
    int32_t Get_Row() const { return Row; }
    float Get_Pos_X() const { return Pos.x; }
    float Get_Pos_Y() const { return Pos.y; }

protected:
    eng::SpriteFrameCache* Sprite_Cache = nullptr;
    Scene_Make* Owner = nullptr;
    int32_t Col = 0;
    int32_t Row = 0;
    eng::Vec2 Pos;
    eng::Sprite* Spr_Mask = nullptr;
    eng::Label* TTF_Create = nullptr;
    eng::Label* TTF_Connect = nullptr;
    QN_Font Font_Direction;
    uint8_t Direction = 0;
    eng::Sprite* Spr_Top = nullptr;
    eng::Sprite* Spr_Block = nullptr;
    eng::Sprite* Spr_Bottom = nullptr;
    eng::Label* TTF_Bomb_Time = nullptr;
    eng::Sprite* Spr_Box = nullptr;
    bool Use = false;
};
