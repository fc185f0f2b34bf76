/*
 * Shows the mask entries of the editor's current area as a scrolling list and deletes them one by
 * one. The rows are a fixed set made once, one for each possible entry; Relabel fills their texts
 * from the record and Cull decides which rows and delete buttons show. The record is fetched from
 * the owner at each use and never kept. Process scrolls and culls while the list is visible, so a
 * change to the record needs only a Relabel.
 */
#include "editor/Make_Box_Slot.h"

#include <cmath>
#include <cstdio>

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "editor/Make_Nodes.h"
#include "editor/Scene_Make.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

constexpr float ROW_HEIGHT = 60;
constexpr float LIMIT = 4096;
// How far past the screen's edges a row's top may stand and still show.
constexpr float BAND = 30;
// A finger that moves further is scrolling, not tapping.
constexpr float TAP_DRIFT = 10;
const eng::Color3B GREEN(0, 255, 0);

} // namespace

void Make_Box_Slot::Init_Make_Box_Slot(eng::Node*, Scene_Make* owner)
{
    Init_Frame(owner, owner);
    m_Slid.Init_SLOT_SLID(m_Content, 1, LIMIT);
    const float W = G.Win_Size.width;
    const float H = G.Win_Size.height;
    for (int i = 0; i < MAP_MASK_MAX; ++i) {
        Row& r = m_Row[i];
        r.Spr = Make_Square(GREEN, W, ROW_HEIGHT);
        // Anchored at the top, so the position is the row's top edge and row 0 touches the top of
        // the screen.
        r.Spr->setAnchorPoint(eng::Vec2(0.5f, 1));
        r.Spr->setPosition(G.Win_Center.x, H - ROW_PITCH * i);
        m_Content->addChild(r.Spr, 0);
        r.TTF = Make_Text("", 30, eng::Color3B::BLACK);
        r.TTF->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        r.TTF->setPosition(W / 2, ROW_HEIGHT / 2);
        r.Spr->addChild(r.TTF);
        auto* del = eng::MenuItemLabel::create(Make_Text("삭제", 30, eng::Color3B::BLACK),
                                               [this](eng::Ref* s) { Callback_Del(s); });
        del->setAnchorPoint(eng::Vec2(1, 0.5f));
        del->setPosition(0.98f * W, ROW_HEIGHT / 2);
        // The tag tells Callback_Del which entry to delete. It belongs to the row, so it still
        // fits after the entries have moved.
        del->setTag(i);
        r.Btn_Del = del;
        r.Menu = Ex_Menu::create(del, nullptr);
        r.Menu->setAnchorPoint(eng::Vec2(0, 0));
        r.Menu->setPosition(0, 0);
        r.Spr->addChild(r.Menu, 1001);
    }
    // on the list, so it scrolls with the rows
    m_Btn_Yes =
        Add_Button("확인", 36, eng::Color3B::BLACK, eng::Vec2(50, 50), [this](eng::Ref* s) { Callback_Yes(s); });
    m_Content->reorderChild(m_Menu, 1001);
    Set_Visible(false);
}

// Rewrites the rows from index from on; a negative index starts at 0. Rows past Mask_Total, or all
// of them without a record, become blank.
void Make_Box_Slot::Relabel(int from)
{
    const DATA_AREA_INFO* a = m_Owner ? m_Owner->Get_DATA_AREA_INFO() : nullptr;
    for (int i = from < 0 ? 0 : from; i < MAP_MASK_MAX; ++i) {
        if (!m_Row[i].TTF)
            continue;
        if (a && i < a->Mask_Total) {
            const MAP_POINT& f = a->Mask_From[i];
            const MAP_POINT& t = a->Mask_To[i];
            // Each point is written y first: entry 2 of area 0, from x 3, y 1 to x 5, y 4, reads
            // "2. [0] 1,3 ~ 4,5".
            std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%d. [%d] %d,%d ~ %d,%d", i, m_Owner->Get_Area_Current(), f.y,
                          f.x, t.y, t.x);
            m_Row[i].TTF->setString(G.Temp_Buf);
        } else {
            m_Row[i].TTF->setString("");
        }
    }
}

// A row near the screen shows; its delete button only for an entry in use
// while the list takes touches.
void Make_Box_Slot::Cull()
{
    const DATA_AREA_INFO* a = m_Owner ? m_Owner->Get_DATA_AREA_INFO() : nullptr;
    const int total = a ? a->Mask_Total : 0;
    const float layer_y = m_Content ? m_Content->getPositionY() : 0;
    const float H = G.Win_Size.height;
    for (int i = 0; i < MAP_MASK_MAX; ++i) {
        Row& r = m_Row[i];
        if (!r.Spr)
            continue;
        // The row's place on the screen is its own y plus the scroll of the content layer.
        const float top = r.Spr->getPositionY() + layer_y;
        const bool near = top >= -BAND && top <= H + BAND;
        const bool del = near && i < total;
        r.Spr->setVisible(near);
        Show_Node(r.Menu, del);
        // Each row has a menu of its own, which the frame's Set_Run does not reach.
        if (r.Menu)
            r.Menu->setEnabled(del && m_Run);
    }
}

void Make_Box_Slot::Set_Visible(bool show)
{
    Make_Box_Frame::Set_Visible(show);
    if (!show)
        return;
    // The record may have changed while the list was hidden. Cull follows the frame's call because
    // it reads the run flag set there.
    Relabel(0);
    Cull();
}

void Make_Box_Slot::Set_Run(bool run)
{
    Make_Box_Frame::Set_Run(run);
    Cull();
}

void Make_Box_Slot::Process(float dt)
{
    if (!Get_Visible())
        return;
    // Scroll first, so that culling uses the new position.
    m_Slid.Process(dt);
    Cull();
}

void Make_Box_Slot::Touch_Down(eng::Vec2& p)
{
    if (!m_Run)
        return;
    m_Touch_Y = p.y;
    m_Pending = -1;
    // The scroller gets the point as it came. Only then is it moved into the layer's space, to
    // match the rows' boxes: with the layer at y 120, a touch at 500 becomes 380. The caller's
    // point changes as well.
    m_Slid.Touch_Down(p);
    p.y -= m_Content->getPositionY();
    for (int i = 0; i < MAP_MASK_MAX; ++i)
        if (m_Row[i].Spr && m_Row[i].Spr->isVisible() && m_Row[i].Spr->getBoundingBox().containsPoint(p)) {
            m_Pending = i;
            break;
        }
}

void Make_Box_Slot::Touch_Move(const eng::Vec2& p)
{
    if (!m_Run)
        return;
    // A drift of 10 is still a tap and 11 is not. Coming back to the start does not restore the
    // tap.
    if (std::fabs(p.y - m_Touch_Y) > TAP_DRIFT)
        m_Pending = -1;
    m_Slid.Touch_Move(p);
}

// A tap on a row would load the map of the row's number over the work not
// yet saved: it does nothing.
void Make_Box_Slot::Touch_Up(eng::Vec2& p)
{
    if (!m_Run)
        return;
    m_Slid.Touch_Up(p);
    if (m_Pending >= 0)
        p.y -= m_Content->getPositionY();
    m_Pending = -1;
}

void Make_Box_Slot::Callback_Yes(eng::Ref*)
{
    // Deletions are already in the record by now; this only closes the list and reports.
    Close(3);
}

// The record changes at once: the later entries move down one place and the
// last keeps its value.
void Make_Box_Slot::Callback_Del(eng::Ref* sender)
{
    auto* item = dynamic_cast<eng::Node*>(sender);
    DATA_AREA_INFO* a = m_Owner ? m_Owner->Get_DATA_AREA_INFO() : nullptr;
    const int t = item ? item->getTag() : -1;
    // The second bound keeps the index inside the arrays even if Mask_Total is larger than they
    // are.
    if (!a || t < 0 || t >= a->Mask_Total || t >= MAP_MASK_MAX)
        return;
    --a->Mask_Total;
    // Deleting entry 1 of 4 leaves a total of 3, with the old entries 2 and 3 now at 1 and 2. The
    // loop stops one early because it reads j + 1.
    for (int j = t; j + 1 < MAP_MASK_MAX; ++j) {
        a->Mask_From[j] = a->Mask_From[j + 1];
        a->Mask_To[j] = a->Mask_To[j + 1];
    }
    // Rows before t keep their entries and texts. The row that fell out of use loses its delete
    // button at the next Cull.
    Relabel(t);
}
