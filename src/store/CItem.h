#pragma once
// The reward card: one reward kind shown as its icon, the amount in white
// digits and a caption under it, and credited to the player by Item_Add.
// Held by value by the scene that shows it; its nodes hang under the layer
// given to Init_Item, the icon carrying the number and the caption.
//
// The reward kinds, by code: 0 rocket jewel, 1 normal hammer, 2 cross
// hammer, 3 colour hammer, 4 150 gold, 5 colour jewel, 6 bomb jewel, 7 600
// gold, 8 300 gold, 9 five extra moves, 10-15 a costume-box ticket (no card:
// the screen that grants one credits it), 100 gold of the amount given.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "core/ui/SPR_Number.h"
#include "platform/scene/Layer.h"

namespace eng {
class Sprite;
}

class CItem : public eng::Layer
{
public:
    static constexpr int32_t GOLD_AMOUNT = 100;

    CItem() = default;
    ~CItem() override = default;

    void Init_Item(eng::Layer* parent, int32_t type, int32_t count);
    // Dresses a built card as another kind.
    void Set_Type(int32_t type, int32_t count);
    void Set_Visible(bool visible);
    void Set_Position(const eng::Vec2& position);
    void Set_Z(int z);
    int32_t Get_Count() const { return Count; }
    int32_t Get_Type() const { return Type; }
    // Credits the card's reward, saves Game.txt and sends the gold and the
    // items. No guard: every call credits again.
    void Item_Add();

    eng::Sprite* Get_Icon() const { return Icon; }
    SPR_Number& Get_Number() { return Number; }
    QN_Font& Get_Caption() { return Caption; }

private:
    void Dress(int32_t type, int32_t count);

    eng::Layer* Parent = nullptr;
    eng::Sprite* Icon = nullptr;
    SPR_Number Number;
    QN_Font Caption;
    int32_t Count = 0;
    int32_t Type = 0;
};
