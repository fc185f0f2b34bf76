/*
 * Shows one reward as a card, an icon with a number and a caption hung on it, and credits that
 * reward to the player's counters. Init_Item creates the nodes and has to come first; until then
 * Set_Type and the setters do nothing. Both Init_Item and Set_Type pass a code to Dress, which
 * looks it up in one table and leaves in Count what the card is worth. Item_Add credits from the
 * stored Type and Count, and does so again on each call.
 */
#include "store/CItem.h"

#include <cstdio>

#include "core/_G.h"
#include "core/ui/Pool_Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

const int ICON_Z = 100;
const float CAPTION_SIZE = 30.f;
const float CAPTION_SIZE_MOVES = 28.f;
const float CAPTION_WIDTH = 120.f;
const float CAPTION_Y = -21.f;
const float CAPTION_Y_MOVES = -33.f;
// white digits
const uint8_t NUMBER_STYLE = 1;
const int TEXT_MOVES = 35;
const int TYPE_MOVES = 9;

// How the card shows a kind and what it credits: an item's index, or gold.
struct Kind
{
    const char* frame;
    int text;
    int item;   // -1: gold
    int amount; // gold shown and credited; 0 for an item, which counts 1
};

// The code is the row's index, so reordering rows changes what existing codes grant; code 7, for
// example, is 600 gold. TYPE_MOVES must stay the index of the moves row.
const Kind KINDS[] = {
    {"item_rocket_color.png", 80, 3, 0},     {"item_hammer_normal.png", 81, 0, 0}, {"item_hammer_cross.png", 82, 1, 0},
    {"item_hammer_color.png", 83, 2, 0},     {"item_gold.png", 84, -1, 150},       {"item_colorball.png", 85, 4, 0},
    {"item_bomb_color.png", 86, 5, 0},       {"item_gold.png", 84, -1, 600},       {"item_gold.png", 84, -1, 300},
    {"block_move_05.png", TEXT_MOVES, 6, 0},
};
const int KIND_COUNT = static_cast<int>(sizeof(KINDS) / sizeof(KINDS[0]));
const Kind GOLD_OF_AMOUNT = {"item_gold.png", 84, -1, 0};

// The kind of a code; null for one the card does not show.
const Kind* Kind_Of(int32_t type)
{
    if (type >= 0 && type < KIND_COUNT)
        return &KINDS[type];
    return type == CItem::GOLD_AMOUNT ? &GOLD_OF_AMOUNT : nullptr;
}

} // namespace

void CItem::Init_Item(eng::Layer* parent, int32_t type, int32_t count)
{
    Parent = parent;
    Icon = eng::Sprite::create();
    Icon->setPosition(G.Win_Center);
    if (Parent)
        Parent->addChild(Icon, ICON_Z);
    Number.Init_SPR_Number(Icon, NUMBER_STYLE);
    Number.Set_Visible(false);
    Caption.Init_QN_Font(Icon, "", CAPTION_SIZE);
    Caption.Set_Basic_Width(CAPTION_WIDTH);
    Type = type;
    Count = 0;
    Dress(type, count);
}

void CItem::Set_Type(int32_t type, int32_t count)
{
    if (!Icon)
        return;
    Icon->setLocalZOrder(ICON_Z);
    Count = 0;
    // Dress shows the number for gold but doesn't hide it for an item, so a card reused from gold
    // to a hammer would keep the old figure.
    Number.Set_Visible(false);
    Type = type;
    Dress(type, count);
}

void CItem::Dress(int32_t type, int32_t count)
{
    const Kind* kind = Kind_Of(type);
    eng::SpriteFrame* frame = kind ? eng::SpriteFrameCache::getInstance().getSpriteFrameByName(kind->frame) : nullptr;
    if (frame)
        Icon->setSpriteFrame(frame);
    else
        Clear_Picture(Icon);
    // The caller's count matters for GOLD_AMOUNT alone: count 250 gives 250 there, while code 7
    // gives 600 and code 1 gives 1 whatever was passed.
    const int32_t amount = !kind ? 0 : kind->item >= 0 ? 1 : type == GOLD_AMOUNT ? count : kind->amount;
    if (kind && kind->item < 0) {
        std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%d", amount);
        Number.Set_Num(G.Temp_Buf);
        Number.Set_Visible(true);
    }
    Caption.Set_Font_Size(type == TYPE_MOVES ? CAPTION_SIZE_MOVES : CAPTION_SIZE);
    if (!kind) {
        Caption.Set_String("");
    } else if (type == TYPE_MOVES) {
        // The +5 is caption text; Count is still 1 for this kind.
        std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%s\n+5", G.Text.Get_Text(kind->text));
        Caption.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);
        Caption.Set_String(G.Temp_Buf);
    } else {
        Caption.Set_String(G.Text.Get_Text(kind->text));
    }
    Count = amount;

    // Measured after the frame and the digits are set, since both sizes depend on them.
    const eng::Size icon = Icon->getContentSize();
    Number.Set_Position(icon.width * 0.5f, Number.Get_ContentSize().height * 0.5f);
    Caption.Set_Position(eng::Vec2(icon.width * 0.5f, type == TYPE_MOVES ? CAPTION_Y_MOVES : CAPTION_Y));
}

void CItem::Set_Visible(bool visible)
{
    if (Icon)
        Icon->setVisible(visible);
}

void CItem::Set_Position(const eng::Vec2& position)
{
    if (Icon)
        Icon->setPosition(position);
}

void CItem::Set_Z(int z)
{
    if (Icon)
        Icon->setLocalZOrder(z);
}

void CItem::Item_Add()
{
    Game_Info& info = G.Info;
    if (const Kind* kind = Kind_Of(Type)) {
        if (kind->item >= 0)
            info.Set_Item_Count(kind->item, Game_Info::Counter_Add(info.Get_Item_Count(kind->item), Count));
        else
            info.Set_Jewel(Game_Info::Counter_Add(info.Get_Jewel(), Count));
    }
    // Runs after the counters change, so the save includes the reward; an unknown code changes no
    // counter but still gets here.
    info.Save(false, true);
    info.Cloud_Send_Gold_Items();
}
