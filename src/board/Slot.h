#pragma once
// One cell of an area: its place, whether it is in play, the block on it,
// where a block on it moves next, spawn and link data, refill marks and at
// most one bottom layer (slate, live slate or gold road).
#include <cstdint>

#include "platform/base/Types.h"

namespace eng {
class Node;
class Sprite;
class SpriteFrameCache;
}

class Area;
class CBlock;
class SLATE;
class ICE;
class JAM;

class Slot
{
public:
    Slot() = default;

    void Init_Slot(Area* area, eng::Node* main_node, eng::Node* temp_node);

    Area* Get_Area() const { return m_Area; }
    CBlock* Get_Block() const { return m_Block; }
    void Set_Block(CBlock* block) { m_Block = block; }
    SLATE* Get_SLATE() const { return m_Slate; }
    void Set_SLATE(SLATE* s) { m_Slate = s; }
    ICE* Get_ICE() const { return m_Ice; }
    void Set_ICE(ICE* i) { m_Ice = i; }
    JAM* Get_JAM() const { return m_Jam; }
    void Set_JAM(JAM* j) { m_Jam = j; }
    uint8_t Get_Create() const { return m_Create; }
    void Set_Create(uint8_t v) { m_Create = v; }
    uint8_t Get_Direction() const { return m_Direction; }
    void Set_Direction(uint8_t v) { m_Direction = v; }
    uint8_t Get_Connected_Area() const { return m_Connected_Area; }
    void Set_Connected_Area(uint8_t v) { m_Connected_Area = v; }
    uint8_t Get_Connected_Col() const { return m_Connected_Col; }
    void Set_Connected_Col(uint8_t v) { m_Connected_Col = v; }
    uint8_t Get_Connected_Row() const { return m_Connected_Row; }
    void Set_Connected_Row(uint8_t v) { m_Connected_Row = v; }
    uint8_t Get_CHK_Fill() const { return m_CHK_Fill; }
    void Set_CHK_Fill(uint8_t v) { m_CHK_Fill = v; }
    uint8_t Get_CHK_Empty() const { return m_CHK_Empty; }
    void Set_CHK_Empty(uint8_t v) { m_CHK_Empty = v; }
    uint8_t Get_CHK_Mon_AT() const { return m_CHK_Mon_AT; }
    void Set_CHK_Mon_AT(uint8_t v) { m_CHK_Mon_AT = v; }
    uint8_t Get_Back_Slot_Area() const { return m_Back_Area; }
    void Set_Back_Slot_Area(uint8_t v) { m_Back_Area = v; }
    uint8_t Get_Back_Slot_Col() const { return m_Back_Col; }
    void Set_Back_Slot_Col(uint8_t v) { m_Back_Col = v; }
    uint8_t Get_Back_Slot_Row() const { return m_Back_Row; }
    void Set_Back_Slot_Row(uint8_t v) { m_Back_Row = v; }
    uint8_t Get_Use() const { return m_Use; }
    void Set_Use(uint8_t v) { m_Use = v; }
    float Get_Pos_X() const { return m_Pos_X; }
    float Get_Pos_Y() const { return m_Pos_Y; }
    uint8_t Get_Col() const { return m_Col; }
    void Set_Col(uint8_t v) { m_Col = v; }
    uint8_t Get_Row() const { return m_Row; }
    void Set_Row(uint8_t v) { m_Row = v; }

    void Set_Position(float x, float y);
    bool Collision(const eng::Vec2& p) const;
    void Set_Box(bool on);
    bool Get_Box() const;
    void Set_Mask(uint8_t code);
    Slot* Get_Next() const;
    // The cell the link leads to; none without a link, and none for a link
    // that closes a loop of flows with no spawn point on it (Set_Link_Loops):
    // the blocks would go round it for ever.
    Slot* Get_Link() const;
    // Set once the board is built, by Stage::Find_Link_Loops.
    void Set_Link_Loops(bool loops) { m_Link_Loops = loops; }
    bool CHK_Drop() const;
    void Set_Match(uint8_t effect);
    void Set_Visible(bool on);
    void On_Area();

protected:
    eng::SpriteFrameCache* m_Frames = nullptr;
    Area* m_Area = nullptr;
    CBlock* m_Block = nullptr;
    eng::Node* m_Temp_Node = nullptr;
    eng::Sprite* m_Sprite = nullptr;
    eng::Sprite* m_Link_Sprite = nullptr;
    SLATE* m_Slate = nullptr;
    ICE* m_Ice = nullptr;
    JAM* m_Jam = nullptr;
    uint8_t m_Create = 0;
    uint8_t m_Direction = 200;
    uint8_t m_Connected_Area = 255;
    uint8_t m_Connected_Col = 255;
    uint8_t m_Connected_Row = 255;
    uint8_t m_CHK_Fill = 0;
    uint8_t m_CHK_Empty = 0;
    uint8_t m_CHK_Mon_AT = 0;
    uint8_t m_Back_Area = 255;
    uint8_t m_Back_Col = 255;
    uint8_t m_Back_Row = 255;
    uint8_t m_Use = 0;
    float m_Pos_X = 0.0f;
    float m_Pos_Y = 0.0f;
    uint8_t m_Col = 0;
    uint8_t m_Row = 0;
    uint8_t m_Dish = 0;
    bool m_Link_Loops = false;
};
