/*
 * Lets the user put the areas in order by tapping tiles. Two arrays hold the state and must change
 * together: m_Home[n] is n while tile n is at home and -1 while it is placed, and m_Order[k] is
 * the area in slot k or -1. Set_Visible loads them from the editor, Touch_Down moves one tile at a
 * time, and Callback_Yes checks the order before it closes with 2. The editor can then read the
 * result through Get_Select.
 */
#include "editor/Make_Box_Area.h"

#include <cstdio>

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "editor/Make_Nodes.h"
#include "editor/Scene_Make.h"
#include "platform/files/MessageBox.h"
#include "platform/render/Sprite.h"
#include "platform/text/Label.h"

namespace {

constexpr float SLOT_SIZE = 80;
const eng::Color3B GREEN(0, 255, 0);
const eng::Color3B BLUE(0, 0, 255);
const char* const NO_FIRST = "최소 1 AREA는 있어야함.";
const char* const GAP = "AREA 사이에 빈 슬롯은 안됨.";
const char* const NOTICE = "알림";

// The bounding box is in the space of the node's parent, so p must be too. A null node holds no
// point.
bool Holds(const eng::Node* n, const eng::Vec2& p)
{
    return n && n->getBoundingBox().containsPoint(p);
}

} // namespace

void Make_Box_Area::Init_Make_Box_Area(eng::Node*, Scene_Make* owner)
{
    Init_Frame(owner, owner);
    const float H = G.Win_Size.height;
    const float cx = G.Win_Center.x;
    auto square = [this](const eng::Color3B& colour, const eng::Vec2& at) {
        eng::Sprite* s = Make_Square(colour, SLOT_SIZE, SLOT_SIZE);
        s->setPosition(at);
        m_Content->addChild(s, 0);
        return s;
    };
    // as the areas stand on the play field: 0-2 below, 3-5 above
    for (int n = 0; n < SLOTS; ++n)
        m_Home_Slot[n] = square(GREEN, eng::Vec2(cx + 150.f * (n % 3 - 1), (n < 3 ? 0.7f : 0.85f) * H));
    // Fractions of the screen height, falling, so order slot 0 is the top one.
    static const float order_y[SLOTS] = {0.48f, 0.40f, 0.32f, 0.24f, 0.16f, 0.08f};
    for (int k = 0; k < SLOTS; ++k)
        m_Order_Slot[k] = square(BLUE, eng::Vec2(cx, order_y[k] * H));
    for (int n = 0; n < SLOTS; ++n) {
        m_Tile[n] = square(GREEN, m_Home_Slot[n]->getPosition());
        // Tiles go to z order 1, above the slots at 0; the menu later goes to 2, above both.
        m_Content->reorderChild(m_Tile[n], 1);
        std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%d\nAREA", n);
        m_Tile_TTF[n] = Make_Text(G.Temp_Buf, 26, eng::Color3B::BLACK);
        m_Tile_TTF[n]->setAlignment(eng::TextHAlignment::CENTER);
        m_Tile_TTF[n]->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        m_Tile_TTF[n]->setPosition(SLOT_SIZE / 2, SLOT_SIZE / 2);
        m_Tile[n]->addChild(m_Tile_TTF[n]);
    }
    Add_Button("확인", 36, eng::Color3B::WHITE, eng::Vec2(100, 150), [this](eng::Ref* s) { Callback_Yes(s); });
    Add_Button("취소", 36, eng::Color3B::WHITE, eng::Vec2(100, 70), [this](eng::Ref* s) { Callback_No(s); });
    m_Content->reorderChild(m_Menu, 2);
}

// Moves the picture only; the caller updates m_Home and m_Order.
void Make_Box_Area::Place_Tile(int n, int k)
{
    if (m_Tile[n])
        m_Tile[n]->setPosition((k < 0 ? m_Home_Slot[n] : m_Order_Slot[k])->getPosition());
}

void Make_Box_Area::Set_Visible(bool show)
{
    Make_Box_Frame::Set_Visible(show);
    // Hiding skips the reload, so the chosen order can still be read after the box has closed.
    if (!show || !m_Owner)
        return;
    for (int n = 0; n < SLOTS; ++n) {
        m_Home[n] = n;
        m_Order[n] = -1;
        Place_Tile(n, -1);
    }
    // A number listed twice is placed only once, since its m_Home is -1 the second time: 4, 4, 1
    // loads as 4, -1, 1.
    for (int k = 0; k < SLOTS; ++k) {
        const int n = m_Owner->Get_Area(k);
        // a number no home slot has stays out, as the play field has no place for it
        if (n < 0 || n >= SLOTS || m_Home[n] < 0)
            continue;
        m_Home[n] = -1;
        m_Order[k] = n;
        Place_Tile(n, k);
    }
}

void Make_Box_Area::Touch_Down(eng::Vec2& p)
{
    if (!m_Run)
        return;
    for (int n = 0; n < SLOTS; ++n) {
        if (!Holds(m_Home_Slot[n], p))
            continue;
        // A tile already placed is skipped by the loop condition. With the order 3, -1, 5, a tap
        // on home slot 0 puts area 0 in slot 1. A tile at home means that a slot is free, as there
        // are as many slots as tiles.
        for (int k = 0; m_Home[n] >= 0 && k < SLOTS; ++k)
            if (m_Order[k] < 0) {
                m_Home[n] = -1;
                m_Order[k] = n;
                Place_Tile(n, k);
                break;
            }
        break;
    }
    // the others do not move up: the order may get a gap
    for (int k = 0; k < SLOTS; ++k) {
        if (!Holds(m_Order_Slot[k], p))
            continue;
        const int n = m_Order[k];
        if (n >= 0) {
            m_Home[n] = n;
            m_Order[k] = -1;
            Place_Tile(n, -1);
        }
        break;
    }
}

// A refused order leaves the box open as it stands.
void Make_Box_Area::Callback_Yes(eng::Ref*)
{
    if (m_Order[0] < 0) {
        eng::MessageBox(NO_FIRST, NOTICE);
        return;
    }
    // Empty slots are allowed only at the end: 2, 0, -1 and nothing after it passes, while 2, -1,
    // 0 is refused at k 2.
    bool gap = false;
    for (int k = 1; k < SLOTS; ++k) {
        if (m_Order[k] < 0)
            gap = true;
        else if (gap) {
            eng::MessageBox(GAP, NOTICE);
            return;
        }
    }
    Close(2);
}
