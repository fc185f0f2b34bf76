/*
 * Turns a cell code into a picture and shows it on one of three sprites, beside the marks, arrow
 * and mask of the same cell. Init_Make_Slot comes first, since it creates the nodes that the later
 * calls switch on and off or give new text. Set_Block looks a code up through Picture_Of and
 * touches just the sprite of that layer, so codes of different layers add up on one cell until
 * Reset_Block hides them. Numbers are formatted in the shared G.Temp_Buf and handed to a label at
 * once, before another use overwrites them.
 */
#include "editor/Make_Slot.h"

#include <cstdio>

#include "core/_G.h"
#include "editor/Scene_Make.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Layer.h"
#include "platform/text/Label.h"

namespace {

const char* const kBlock[6] = {"block_red.png",   "block_orange.png", "block_yellow.png",
                               "block_green.png", "block_blue.png",   "block_purple.png"};
const char* const kRocket[6] = {"block_rocket_red.png",   "block_rocket_orange.png", "block_rocket_yellow.png",
                                "block_rocket_green.png", "block_rocket_blue.png",   "block_rocket_purple.png"};
const char* const kBomb[6] = {"block_bomb_red.png",   "block_bomb_orange.png", "block_bomb_yellow.png",
                              "block_bomb_green.png", "block_bomb_blue.png",   "block_bomb_purple.png"};
const char* const kTimer[6] = {"block_jelly_pink_timer.png",   "block_jelly_orange_timer.png",
                               "block_jelly_yellow_timer.png", "block_jelly_green_timer.png",
                               "block_jelly_blue_timer.png",   "block_jelly_purple_timer.png"};
const char* const kFixed[4] = {"block_fixed_01.png", "block_fixed_02.png", "block_fixed_03.png", "block_fixed_04.png"};
const char* const kSlate[3] = {"block_slate_01.png", "block_slate_02.png", "block_slate_03.png"};
const char* const kBox[4] = {"block_box_a_01_f.png", "block_box_a_02.png", "block_box_a_03.png", "block_box_a_04.png"};
const char* const kBox_Ice[4] = {"block_box_ice_01_f.png", "block_box_ice_02.png", "block_box_ice_03.png",
                                 "block_box_ice_04.png"};
const char* const kCookie[3] = {"block_cookie_01.png", "block_cookie_02.png", "block_cookie_03.png"};
const char* const kMoves[2] = {"block_moves_01.png", "block_moves_02.png"};
const char* const kLink[15] = {"link_01.png", "link_02.png", "link_03.png", "link_04.png", "link_05.png",
                               "link_06.png", "link_07.png", "link_08.png", "link_09.png", "link_10.png",
                               "link_11.png", "link_12.png", "link_13.png", "link_14.png", "link_15.png"};

const char* const kArrow[4] = {"←", "→", "↑", "↓"};

// True when one or more of the record's three target types is 230; a null owner counts as no. The
// cast drops const just to reach the record, which is read and not changed.
bool Goal_230(const Scene_Make* owner)
{
    if (!owner)
        return false;
    const MAP_INFO* m = const_cast<Scene_Make*>(owner)->Get_MAP_INFO();
    return m->Target_Type_0 == 230 || m->Target_Type_1 == 230 || m->Target_Type_2 == 230;
}

// The null test lets the setters run on a slot whose nodes are not made yet.
void Show(eng::Node* node, bool on)
{
    if (node)
        node->setVisible(on);
}

eng::Label* New_Label(eng::Layer* layer, float size, const eng::Vec2& at, int z)
{
    eng::Label* l = eng::Label::createWithSystemFont("", "Arial", size);
    l->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    l->setColor(eng::Color3B::WHITE);
    l->setPosition(at);
    layer->addChild(l, z);
    return l;
}

} // namespace

// Each range starts at a base code that is subtracted to index its name table: 73 is kBomb[3], the
// green bomb. A new code has to fall in a gap between the ranges, and a range may not grow past
// its table. Codes in the gaps, such as 7 or 56, drop through to LAYER_NONE.
Make_Slot::Picture Make_Slot::Picture_Of(int code, bool ice)
{
    Picture none = {LAYER_NONE, nullptr, 0.f, false};
    auto main = [](const char* n) { return Picture{LAYER_MAIN, n, 0.f, false}; };
    if (code >= 1 && code <= 6)
        return main(kBlock[code - 1]);
    if (code >= 10 && code <= 13)
        return main(kFixed[code - 10]);
    if (code >= 20 && code <= 22)
        return {LAYER_BOTTOM, kSlate[code - 20], 0.f, false};
    if (code == 30)
        return main("block_holygrail.png");
    if (code == 40)
        return {LAYER_BOTTOM, "block_slate_live.png", 0.f, false};
    if (code >= 50 && code <= 55)
        return main(kRocket[code - 50]);
    // The same six pictures as 50 to 55, given a quarter turn: 62 is the yellow rocket at 90
    // degrees.
    if (code >= 60 && code <= 65)
        return {LAYER_MAIN, kRocket[code - 60], 90.f, false};
    if (code >= 70 && code <= 75)
        return main(kBomb[code - 70]);
    if (code == 80)
        return main("block_special_color.png");
    if (code == 90 || code == 91)
        return main("block_fixed_live.png");
    if (code == 95)
        return {LAYER_TOP, "block_ice.png", 0.f, false};
    if (code == 100)
        return main("block_crown.png");
    if (code >= 110 && code <= 113)
        return {LAYER_TOP, (ice ? kBox_Ice : kBox)[code - 110], 0.f, false};
    if (code == 120)
        return {LAYER_TOP, "block_chain.png", 0.f, false};
    if (code == 130)
        return {LAYER_BOTTOM, "block_goldroad.png", 0.f, false};
    if (code >= 140 && code <= 142)
        return main(kCookie[code - 140]);
    if (code == 145 || code == 146)
        return main(kMoves[code - 145]);
    // Ten codes share one colour: 173 gives (173 - 150) / 10 = 2, the yellow timer. The last digit
    // does not change the picture; it counts when Set_Block looks up the countdown.
    if (code >= 150 && code <= 209)
        return {LAYER_MAIN, kTimer[(code - 150) / 10], 0.f, true};
    if (code == 230)
        return main("block_seed_01.png");
    if (code >= 240 && code <= 254)
        return {LAYER_TOP, kLink[code - 240], 0.f, false};
    return none;
}

void Make_Slot::Init_Make_Slot(Scene_Make* owner, eng::Layer* layer, int, int col, int row)
{
    Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    Owner = owner;
    Col = col;
    Row = row;
    // The centre of a 76 wide cell, hence the 38. Here row runs along x and col along y: col 2,
    // row 3 lies 266 right of and 190 above the area's origin.
    Pos = eng::Vec2(G.Area_X(0) + 38.f + 76.f * static_cast<float>(row),
                    G.Area_Y(0) + 38.f + 76.f * static_cast<float>(col));

    // These sprites start hidden, and the block names are just a first frame that Set_Block
    // replaces. Spr_Top gets z 1 to draw over the others at z 0.
    auto picture = [&](const char* name, int z) {
        eng::Sprite* s = eng::Sprite::create();
        s->setSpriteFrame(name);
        s->setPosition(Pos);
        s->setVisible(false);
        layer->addChild(s, z);
        return s;
    };
    Spr_Box = picture("block_dish_holygrail.png", 0);
    Spr_Bottom = picture("block_red.png", 0);
    Spr_Block = picture("block_red.png", 0);
    Spr_Top = picture("block_red.png", 1);

    // The mask starts visible, which agrees with Use being false at first. At 71 wide it leaves a
    // gap of 5 between neighbouring cells.
    Spr_Mask = eng::Sprite::create();
    Spr_Mask->setColor(eng::Color3B::GREEN);
    Spr_Mask->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    Spr_Mask->setTextureRect(eng::Rect(0, 0, 71, 71));
    Spr_Mask->setPosition(Pos);
    layer->addChild(Spr_Mask, 0);

    TTF_Create = New_Label(layer, 26, eng::Vec2(Pos.x, Pos.y + 10), 1);
    TTF_Connect = New_Label(layer, 26, eng::Vec2(Pos.x, Pos.y + 10), 1);

    Font_Direction.Init_QN_Font(layer, "", 28);
    Font_Direction.Set_Position(eng::Vec2(Pos.x, Pos.y - 14));

    // Made without New_Label because it hangs on Spr_Block and not on the layer: 26, 26 counts
    // from the block's corner, and the count hides along with the block.
    TTF_Bomb_Time = eng::Label::createWithSystemFont("", "Arial", 30);
    TTF_Bomb_Time->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    TTF_Bomb_Time->setColor(eng::Color3B::WHITE);
    TTF_Bomb_Time->setPosition(26, 26);
    TTF_Bomb_Time->enableOutline(eng::Color4B::WHITE, G.Outline_Size);
    TTF_Bomb_Time->setVisible(false);
    Spr_Block->addChild(TTF_Bomb_Time);

    Set_Direction(204);
}

void Make_Slot::Set_Block(int code)
{
    // A rocket of 60 to 65 leaves the sprite turned, so the angle is cleared before the next code,
    // whatever its layer.
    if (Spr_Block)
        Spr_Block->setRotation(0);
    if (code == 0) {
        // Code 0 empties all three layers but leaves the dish as it was.
        Reset_Block(true);
        return;
    }
    // The record's goals are read for the box codes 110 to 113 alone; the && stops before Goal_230
    // for other codes.
    Picture p = Picture_Of(code, code >= 110 && code <= 113 && Goal_230(Owner));
    eng::Sprite* s = p.Layer == LAYER_MAIN     ? Spr_Block
                     : p.Layer == LAYER_TOP    ? Spr_Top
                     : p.Layer == LAYER_BOTTOM ? Spr_Bottom
                                               : nullptr;
    if (!s)
        return;
    s->setSpriteFrame(p.Name);
    s->setVisible(true);
    if (p.Layer != LAYER_MAIN)
        return;
    s->setRotation(p.Rotation);
    if (p.Countdown) {
        // The full offset is the index here, so 173 reads entry 23, while its colour came from the
        // tens.
        Set_Bomb_Time(G.Bomb_Time_Table[0][code - 150]);
        TTF_Bomb_Time->setVisible(true);
    }
}

// The count is hidden by itself too; otherwise it would come back with the next block shown on
// Spr_Block.
void Make_Slot::Reset_Block(bool keep_box)
{
    Show(Spr_Block, false);
    Show(Spr_Top, false);
    Show(Spr_Bottom, false);
    Show(TTF_Bomb_Time, false);
    if (!keep_box)
        Show(Spr_Box, false);
}

void Make_Slot::Reset_TTF()
{
    if (TTF_Create)
        TTF_Create->setString("");
    if (TTF_Connect)
        TTF_Connect->setString("");
    Font_Direction.Set_String("");
}

void Make_Slot::Set_Bomb_Time(int n)
{
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%d", n);
    if (TTF_Bomb_Time)
        TTF_Bomb_Time->setString(G.Temp_Buf);
}

// 201 to 204 are left, right, up and down. Another code is still stored for Get_Direction but
// shows no arrow.
void Make_Slot::Set_Direction(uint8_t code)
{
    Direction = code;
    Font_Direction.Set_String(code >= 201 && code <= 204 ? kArrow[code - 201] : "");
}

void Make_Slot::Set_Use(bool use)
{
    Use = use;
    Show(Spr_Mask, !use);
}

// Moves the same mask as Set_Use but leaves Use alone, so the mask on screen and Get_Use can
// differ after this call.
void Make_Slot::Set_Visible(bool show)
{
    Show(Spr_Mask, show);
}

void Make_Slot::Set_Visible_Connect(bool show)
{
    Show(TTF_Connect, show);
}

// The arrow keeps its state: nothing hides it.
void Make_Slot::Set_Visible_Direction(bool) {}

void Make_Slot::Create(bool on)
{
    if (TTF_Create)
        TTF_Create->setString(on ? "[C]" : "");
}

// Both ends of a link carry the same number: the start of link 3 reads <3> and its other end <3'>.
void Make_Slot::Connect(bool on, bool start, int n)
{
    if (!TTF_Connect)
        return;
    if (!on) {
        TTF_Connect->setString("");
        return;
    }
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), start ? "<%d>" : "<%d'>", n);
    TTF_Connect->setString(G.Temp_Buf);
}

void Make_Slot::Set_Box(bool show)
{
    Show(Spr_Box, show);
}

// The dish has no flag of its own: its visibility is the state, so Reset_Block(false) also turns
// this answer to false.
bool Make_Slot::Get_Box() const
{
    return Spr_Box && Spr_Box->isVisible();
}

// Tests against the mask's box even while the mask is hidden. That box is in the parent's space,
// so the point is converted there first; a point in the gap between two cells hits neither.
bool Make_Slot::CHK_Collision(const eng::Vec2& point) const
{
    if (!Spr_Mask)
        return false;
    const eng::Node* parent = Spr_Mask->getParent();
    eng::Vec2 p = parent ? parent->convertToNodeSpace(point) : point;
    return Spr_Mask->getBoundingBox().containsPoint(p);
}
