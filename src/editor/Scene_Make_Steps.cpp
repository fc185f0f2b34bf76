// The map editor's steps and areas, how the stage shows, the dialogs'
// results, the buttons, the back key, leaving and the frame step.
#include <cstdio>
#include <string>

#include "core/Util.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "editor/Scene_Make.h"
#include "lobby/Scene_Main.h"
#include "platform/files/MessageBox.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"

namespace {

const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";
const eng::Color3B CHOSEN(255, 255, 255);
const eng::Color3B NOT_CHOSEN(150, 150, 150);
// The tag of a direction button tells Pick_Direction whether it chooses a direction for later or
// fills the whole area at once.
constexpr int TAG_PICK = 100;
constexpr int TAG_ALL = 200;
// These three are indices into Spr_Tab and also results of Tab_Of, so the order of the tab sprites
// and these numbers must change together.
constexpr int GOAL_TAB = 10;
constexpr int BOX_TAB = 8;
constexpr int BOMB_TAB = 13;

// Indexed by m_Step. Each text must keep exactly one %d, since Step_Title passes one argument, the
// map number.
const char* const STEP_TITLE[6] = {
    "%d STAGE 맵 구조", "%d STAGE 맵 방향", "%d STAGE 맵 블록", "%d STAGE 몬스터", "%d STAGE 타일", "%d STAGE 오브젝트",
};

// A text button's new text; the button takes the label's new size.
void Set_Text(eng::MenuItem* item, const std::string& text)
{
    // A dynamic_cast of a null pointer gives null, so a button that was not built, or one without
    // a text label, is passed over and callers need no check of their own.
    auto* button = dynamic_cast<eng::MenuItemLabel*>(item);
    auto* label = button ? dynamic_cast<eng::Label*>(button->getLabel()) : nullptr;
    if (!label)
        return;
    label->setString(text);
    button->setContentSize(label->getContentSize());
}

// The title in the title bar, no wider than the bar: "%d STAGE 오브젝트" is
// wider than 200 at size 30.
void Set_Title(eng::Label* title, const std::string& text)
{
    if (!title)
        return;
    title->setString(text);
    const eng::Node* bar = title->getParent();
    const float w = title->getContentSize().width;
    // A title without a parent gets its own width as room and so keeps scale 1.
    const float room = bar ? bar->getContentSize().width - 4.f : w;
    // With a bar 200 wide the room is 196, and a text 245 wide is scaled to 0.8. A text that fits
    // is set back to 1, which undoes the shrinking of an earlier, longer title. The w > 0 test
    // keeps an empty text from dividing by zero when the bar is narrower than the margin.
    title->setScale(w > room && w > 0 ? room / w : 1.f);
}

std::string Count_Text(int32_t n)
{
    return "(" + Number_Text(n) + ")";
}

std::string Row_Text(const Make_Box_Row* row)
{
    // A missing row or label gives an empty string, which Box_Result treats like a row without a
    // monster.
    return row && row->TTF ? row->TTF->getString() : std::string();
}

// The picture the goal tab shows for a first goal, nullptr for none.
const char* Goal_Picture(int kind)
{
    switch (kind) {
    case 20: return "block_slate_01.png";
    case 30: return "block_holygrail.png";
    case 40: return "block_slate_live.png";
    case 90:
    case 91: return "block_fixed_01.png";
    case 100:
    case 110: return "block_crown.png";
    case 130: return "block_goldroad.png";
    case 230: return "block_seed_01.png";
    default: return nullptr;
    }
}

} // namespace

// The ranges do not overlap, so the order of the tests does not matter. For example 112 gives 8,
// 91 gives 10 and 56, just past the end of its range, gives -1. Callers must test for -1 before
// they index Spr_Tab.
int Scene_Make::Tab_Of(int code)
{
    if (code == 0)
        return 0;
    if (code >= 1 && code <= 6)
        return 1;
    if (code >= 60 && code <= 65)
        return 2;
    if (code >= 50 && code <= 55)
        return 3;
    if (code >= 70 && code <= 75)
        return 4;
    if (code == 80)
        return 5;
    if (code >= 10 && code <= 13)
        return 6;
    if (code == 120)
        return 7;
    if (code >= 110 && code <= 113)
        return BOX_TAB;
    if (code >= 240 && code <= 254)
        return 9;
    if ((code >= 20 && code <= 22) || code == 90 || code == 91)
        return GOAL_TAB;
    if (code >= 140 && code <= 142)
        return 11;
    if (code == 145 || code == 146)
        return 12;
    if (code >= 150 && code <= 209)
        return BOMB_TAB;
    if (code == 95)
        return 14;
    return -1;
}

std::string Scene_Make::Step_Title() const
{
    // The text is built in the shared buffer but returned as a std::string of its own, so later
    // formatting cannot change it. A step above 5 falls back to the first title instead of reading
    // past the array.
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), STEP_TITLE[m_Step < 6 ? m_Step : 0], m_Map_Number);
    return G.Temp_Buf;
}

bool Scene_Make::Goal_Is(int kind)
{
    // All three goals count here, while the goal tab and the box button look at Target_Type_0
    // alone.
    const MAP_INFO& m = m_Stage.Info;
    return m.Target_Type_0 == kind || m.Target_Type_1 == kind || m.Target_Type_2 == kind;
}

// Shows one step's layer, enables only that step's menu and brings the step's own widgets up to
// date. A step outside 0 to 5 is ignored and changes nothing.
void Scene_Make::Set_Step(int step)
{
    if (step < 0 || step > 5)
        return;
    m_Step = static_cast<uint8_t>(step);
    for (int s = 0; s < 6; ++s) {
        Show_Node(Step_Layer[s], s == step);
        if (Step_Menu[s])
            Step_Menu[s]->setEnabled(s == step);
    }
    Set_Title(TTF_Title, Step_Title());
    switch (step) {
    case 0:
        // The box tool is open only while the first goal is 30. Apply sets the same rule, but
        // result 4 of Box_Result can change the goal without touching this button, so entering
        // step 0 sets it again.
        if (Btn_Shape[3])
            Btn_Shape[3]->setEnabled(m_Stage.Info.Target_Type_0 == 30);
        break;
    case 1: m_Area_View[m_Area_Current].Set_Visible(true); break;
    case 2: Box_Tab(); break;
    case 3: Mon_Refrash(); break;
    case 4:
        // With no row chosen there is nothing to preview. With one chosen, the preview stays as
        // Box_Result drew it.
        if (!m_Make_Box_Tile_List.Current_TILE_SLOT()) {
            Show_Node(Spr_Tile_Preview, false);
            Show_Node(TTF_Tile, false);
        }
        break;
    case 5:
        if (!m_Make_Box_Object_List.Current_OBJECT_SLOT()) {
            Show_Node(Ani_Object_Preview, false);
            Show_Node(TTF_Object, false);
        }
        break;
    }
    // Nothing picked in one step carries over into the next; -1 means none for all three.
    m_Shape_Tool = -1;
    m_Direction = -1;
    m_Code = -1;
}

// Takes a position in the stage's list, not an area number, and does not check that the position
// is in use: the left and right buttons do that before they call. m_Area_Current must change
// first, because Apply and Mon_Refrash read the area from it.
void Scene_Make::Set_Area(int position)
{
    if (position < 0 || position >= MAP_AREA_MAX)
        return;
    m_Area_Current = position;
    for (int p = 0; p < MAP_AREA_MAX; ++p) {
        m_Area_View[p].Reset();
        if (p != position)
            m_Area_View[p].Set_Visible(false);
    }
    Apply();
    m_Area_View[position].Set_Visible(true);
    // Positions count from 0 and are shown from 1: position 2 in a stage of four areas reads
    // "Area(3/4)".
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "Area(%d/%d)", m_Area_Current + 1, m_Stage.Area_Total);
    Set_Text(Btn_Area, G.Temp_Buf);
    Mon_Refrash();
    m_Make_Box_Mon_List.Refrash_List();
}

// Works in two passes: every cell is first marked unused, then the masks switch their cells back
// on. Without the first pass, the cells of a mask that was just deleted would stay on.
void Scene_Make::Shade_Current()
{
    Make_Area& view = m_Area_View[m_Area_Current];
    const DATA_AREA_INFO& a = m_Stage.Area[m_Area_Current];
    // Cells are stored row by row, nine to a row, so index 22 is row 2, column 4.
    for (int i = 0; i < MAP_CELLS; ++i)
        if (Make_Slot* c = view.Get_Slot(i / 9, i % 9)) {
            c->Set_Use(false);
            c->Set_Visible(true);
        }
    // The second bound keeps the loop inside the arrays, which are MAP_MASK_MAX long whatever the
    // total says. Slot_Use takes y before x for both points.
    for (int k = 0; k < a.Mask_Total && k < MAP_MASK_MAX; ++k)
        view.Slot_Use(true, a.Mask_From[k].y, a.Mask_From[k].x, a.Mask_To[k].y, a.Mask_To[k].x);
    Set_Text(Btn_Shape_Count[0], Count_Text(a.Mask_Total));
}

void Scene_Make::Header_Labels()
{
    const MAP_INFO& m = m_Stage.Info;
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "[클리어조건/수] [%d/%d] [%d/%d] [%d/%d]", m.Target_Type_0,
                  m.Target_Count_0, m.Target_Type_1, m.Target_Count_1, m.Target_Type_2, m.Target_Count_2);
    // Set_Text receives a string made from the buffer, so the buffer is free for the second line
    // below.
    Set_Text(Btn_Info[0], G.Temp_Buf);
    std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "[블록수:%d, 횟수:%d, 랭크:%d, %d, %d]", m.Block_Kind_Count,
                  m.Move_Count, m.Rank_Score_1, m.Rank_Score_2, m.Rank_Score_3);
    Set_Text(Btn_Info[1], G.Temp_Buf);
}

void Scene_Make::Box_Tab()
{
    if (Spr_Tab[BOX_TAB])
        Spr_Tab[BOX_TAB]->setSpriteFrame(Goal_Is(230) ? "block_box_ice_01_f.png" : "block_box_a_01_f.png");
}

void Scene_Make::Goal_Tab()
{
    eng::Sprite* tab = Spr_Tab[GOAL_TAB];
    if (!tab)
        return;
    const char* picture = Goal_Picture(m_Stage.Info.Target_Type_0);
    if (picture)
        tab->setSpriteFrame(picture);
    // Without a picture the sprite keeps its last frame and is only hidden, so a null name never
    // reaches setSpriteFrame.
    tab->setVisible(picture != nullptr);
}

// Draws the current area again from the stage data and changes nothing in that data. The view is
// reset before anything else, since all later steps add their marks to it. Box_Result calls the
// smaller helpers instead when only the shading, the header or the goal tab has changed.
void Scene_Make::Apply()
{
    const int p = m_Area_Current;
    Make_Area& view = m_Area_View[p];
    const DATA_AREA_INFO& a = m_Stage.Area[p];
    Set_Title(TTF_Title, Step_Title());
    view.Reset();

    // links of every area in use whose ends lie here; an end off the grid is not marked
    for (int q = 0; q < MAP_AREA_MAX; ++q) {
        // A link is stored with one area, but its ends name their areas themselves, so the lists
        // of all areas in use are searched and not just that of p. If area 0 stores a link from
        // area 0 to area 2, showing area 2 marks only the second end. A negative Area_ID is an
        // unused position.
        if (m_Stage.Area_ID[q] < 0)
            continue;
        const DATA_AREA_INFO& r = m_Stage.Area[q];
        for (int j = 0; j < r.Connect_Total && j < MAP_CONNECT_MAX; ++j) {
            const MAP_LINK_POINT& from = r.Connect_From[j];
            const MAP_LINK_POINT& to = r.Connect_To[j];
            // Two separate tests rather than an else: a link with both ends in this area marks
            // both cells. j is the link's index in its own area's list, so links from different
            // areas can show the same number.
            if (from.Area == p)
                if (Make_Slot* c = view.Get_Slot(from.y, from.x))
                    c->Connect(true, true, j);
            if (to.Area == p)
                if (Make_Slot* c = view.Get_Slot(to.y, to.x))
                    c->Connect(true, false, j);
        }
    }

    Shade_Current();

    for (int k = 0; k < a.Create_Total && k < MAP_CREATE_MAX; ++k)
        if (Make_Slot* c = view.Get_Slot(a.Create_Point[k].y, a.Create_Point[k].x))
            c->Create(true);
    Set_Text(Btn_Shape_Count[1], Count_Text(a.Create_Total));
    Set_Text(Btn_Shape_Count[2], Count_Text(a.Connect_Total));

    for (int i = 0; i < MAP_CELLS; ++i) {
        // No null test is needed here, as i runs over the grid's own cells; points that come from
        // the lists can lie outside and are tested.
        Make_Slot* c = view.Get_Slot(i / 9, i % 9);
        // The main code is passed on even when it is 0. In the top and bottom grids 0 means the
        // layer has nothing in this cell, so it is skipped.
        c->Set_Block(a.Main_Grid[i]);
        if (a.Top_Grid && a.Top_Grid[i] != 0)
            c->Set_Block(a.Top_Grid[i]);
        if (a.Bottom_Grid && a.Bottom_Grid[i] != 0)
            c->Set_Block(a.Bottom_Grid[i]);
    }

    Header_Labels();

    for (int k = 0; k < a.Box_Total && k < MAP_BOX_MAX; ++k)
        if (Make_Slot* c = view.Get_Slot(a.Box_Point[k].y, a.Box_Point[k].x))
            c->Set_Box(true);
    Set_Text(Btn_Shape_Count[3], Count_Text(a.Box_Total));
    if (Btn_Shape[3])
        Btn_Shape[3]->setEnabled(m_Stage.Info.Target_Type_0 == 30);

    // 204 is the byte Reset fills the direction grid with, so an area without a grid looks like a
    // fresh one.
    for (int i = 0; i < MAP_CELLS; ++i)
        view.Get_Slot(i / 9, i % 9)->Set_Direction(a.Direction_Grid ? a.Direction_Grid[i] : 204);

    Goal_Tab();
}

// Each code from 1 to 8 belongs to one dialog, whose selection or stage change is read here. The
// screen is switched on again before the code is looked at, so a cancel also ends the pause that
// opening the dialog began.
void Scene_Make::Box_Result(int result)
{
    Set_Run(true);
    switch (result) {
    case 1: {
        // The chosen map number must already be in m_Map_Number. Load sets m_Area_Current back to
        // 0, so the Set_Area after it shows the first area, and reversing the two would draw the
        // old data.
        Load(m_Map_Number);
        Set_Area(m_Area_Current);
        if (g_Game_Tool_Mode != 1 || !TTF_HA)
            break;
        const int stage = m_Make_Box_HA_Stage.Get_Select_Stage();
        for (int k = 0; stage >= 0 && k < Make_Box_HA_Stage::AREA_COUNT; ++k) {
            const HA_Info* ha = G.Info.Get_HA_INFO(k);
            // The range includes its start but not its end: with a start of 11 and a count of 10
            // it covers 11 to 20, and stage 14 is shown as number 4. A negative stage means none
            // is chosen and the loop does not run.
            if (!ha || stage < ha->Stage_Start || stage >= ha->Stage_Start + ha->Stage_Count)
                continue;
            const char* name = G.Text.Get_Text(ha->Name_Text);
            std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "[%s : %d]", name ? name : "", stage - ha->Stage_Start + 1);
            TTF_HA->setString(G.Temp_Buf);
            break;
        }
        break;
    }
    case 2: {
        // The total is counted afresh from the selection, so it always equals the number of
        // positions with an area number of 0 or more.
        m_Stage.Area_Total = 0;
        for (int p = 0; p < MAP_AREA_MAX; ++p) {
            m_Stage.Area_ID[p] = m_Make_Box_Area.Get_Select(p);
            if (m_Stage.Area_ID[p] >= 0)
                ++m_Stage.Area_Total;
        }
        // A current position past the new count goes back to the first: position 3 with two areas
        // left becomes 0.
        if (m_Area_Current >= m_Stage.Area_Total)
            m_Area_Current = 0;
        std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "Area(%d/%d)", m_Area_Current + 1, m_Stage.Area_Total);
        Set_Text(Btn_Area, G.Temp_Buf);
        break;
    }
    case 3: Shade_Current(); break;
    case 4:
        Header_Labels();
        if (Spr_Tab[BOX_TAB])
            Spr_Tab[BOX_TAB]->setSpriteFrame(m_Stage.Info.Target_Type_0 == 230 ? "block_box_ice_01_f.png"
                                                                               : "block_box_a_01_f.png");
        Goal_Tab();
        break;
    case 5: {
        m_Code = m_Make_Box_Block.Get_Select();
        const int tab = Tab_Of(m_Code);
        // A code without a tab leaves the bar as it is, but m_Code already holds it as the chosen
        // block.
        if (tab < 0 || !Spr_Tab[tab])
            break;
        const Make_Slot::Picture pic = Make_Slot::Picture_Of(m_Code, Goal_Is(230));
        if (pic.Name) {
            Spr_Tab[tab]->setSpriteFrame(pic.Name);
            // Only pictures of the main layer are turned. The others are set to 0, or the tab
            // would keep the angle of the block shown before.
            Spr_Tab[tab]->setRotation(pic.Layer == Make_Slot::LAYER_MAIN ? pic.Rotation : 0.f);
        }
        if (m_Code >= 150 && m_Code <= 209 && TTF_Tab_Bomb_Time) {
            // The 60 codes from 150 to 209 read the table as six rows of ten: 187 gives 37, which
            // is row 3, column 7.
            const int k = m_Code - 150;
            TTF_Tab_Bomb_Time->setString(Number_Text(G.Bomb_Time_Table[k / 10][k % 10]));
            TTF_Tab_Bomb_Time->setVisible(true);
        }
        break;
    }
    case 6: {
        const DATA_AREA_INFO& a = m_Stage.Area[m_Area_Current];
        const std::string row = m_Mon_Slot >= 0 ? Row_Text(m_Make_Box_Mon_List.GeT_MON_SLOT(m_Mon_Slot)) : "";
        // The previewed slot may have been emptied in the dialog. Then the preview moves to the
        // first slot that is not free, or is cleared by Mon_Visible(-1) when there is none;
        // otherwise it stays where it was.
        if (m_Mon_Slot < 0 || row.empty() || row == "NONE") {
            int first = -1;
            for (int k = 0; k < MAP_MONSTER_MAX && first < 0; ++k)
                if (a.Monster_List[k].ID != MAP_MONSTER_FREE)
                    first = k;
            Mon_Visible(first);
        }
        Make_Area& view = m_Area_View[m_Area_Current];
        for (int k = 0; k < MAP_MONSTER_MAX; ++k) {
            // Slot k of the view draws record k of the list, so free records must hide their
            // monster rather than be skipped.
            Monster* m = view.Get_Monster(k);
            const MAP_MONSTER& e = a.Monster_List[k];
            if (e.ID == MAP_MONSTER_FREE) {
                m->Set_ID(-1);
                m->Set_Visible(false);
                continue;
            }
            m->Set_ID(e.ID);
            const Monster_Info* info = G.Info.Get_MONSTER_INFO(e.ID);
            // An id without a table entry is not drawn, but its record stays in the stage.
            if (!info) {
                m->Set_Visible(false);
                continue;
            }
            m->Set_HP(info->HP);
            m->Set_AT_Delay(info->AT_Delay);
            m->Set_Block(view.Get_Slot(e.y, e.x));
            m->Set_Visible(true);
        }
        break;
    }
    case 7: {
        const Make_Box_Row* row = m_Make_Box_Tile_List.Current_TILE_SLOT();
        const Tile_Info* t = row ? G.Info.Get_TILE_INFO(row->Value) : nullptr;
        if (!t || !Spr_Tile_Preview || !TTF_Tile)
            break;
        Spr_Tile_Preview->setSpriteFrame(t->SPR_Name);
        std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "%s (%dx%d)", t->SPR_Name, t->Width, t->Height);
        TTF_Tile->setString(G.Temp_Buf);
        Spr_Tile_Preview->setVisible(true);
        TTF_Tile->setVisible(true);
        break;
    }
    case 8: {
        const Make_Box_Row* row = m_Make_Box_Object_List.Current_OBJECT_SLOT();
        const Object_Info* o = row ? G.Info.Get_OBJECT_INFO(row->Value) : nullptr;
        if (!o)
            break;
        // The refusal comes before the old preview is removed, so that one stays on screen. 5x5
        // passes, 6x1 does not.
        if (o->Width > 5 || o->Height > 5) {
            eng::MessageBox("오브젝트 크기는 5이하여야 합니다", "알림");
            break;
        }
        if (Ani_Object_Preview) {
            Ani_Object_Preview->removeFromParentAndCleanup(true);
            // Cleared at once because the creation below may be skipped or fail; Set_Step and the
            // next result would otherwise use a removed node.
            Ani_Object_Preview = nullptr;
        }
        // the name comes from Object.txt: it makes file names only when plain
        if (Is_Plain_File_Name(o->SPR_Name)) {
            const std::string name(o->SPR_Name);
            Ani_Object_Preview = eng::SkeletonAnimation::createWithJsonFile(name + ".json", name + ".atlas", 1.f);
        }
        if (Ani_Object_Preview) {
            Ani_Object_Preview->setAnimation(0, std::string(o->ANI_Name) + "00", true);
            Ani_Object_Preview->setPosition(G.Win_Center.x, 0.87f * G.Win_Size.height);
            Step_Layer[5]->addChild(Ani_Object_Preview);
        }
        std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "[%d] %d : %s (%dx%d)", row->Value, o->ID, o->ANI_Name, o->Width,
                      o->Height);
        TTF_Object->setString(G.Temp_Buf);
        TTF_Object->setVisible(true);
        break;
    }
    case 100:
        if (m_Make_Box.Get_Type() == 0)
            Save();
        break;
    default: break; // 0 and 101 are a cancel or a no; a code of no dialog only re-enables
    }
}

// Acts on the layer and menu of m_Step only, so the step must not change between the call with
// false and the one with true.
void Scene_Make::Set_Run(bool run)
{
    m_Run = run;
    Show_Node(Step_Layer[m_Step], run);
    if (Step_Menu[m_Step])
        Step_Menu[m_Step]->setEnabled(run);
    if (Common_Menu)
        Common_Menu->setEnabled(run);
}

bool Scene_Make::Mon_Used(int slot)
{
    if (slot < 0 || slot >= MAP_MONSTER_MAX)
        return false;
    const int32_t id = m_Stage.Area[m_Area_Current].Monster_List[slot].ID;
    return id != MAP_MONSTER_FREE && G.Info.Get_MONSTER_INFO(id) != nullptr;
}

void Scene_Make::Mon_Visible(int slot)
{
    // Either a valid slot index or -1 once this returns; the left and right buttons rely on that.
    m_Mon_Slot = slot;
    if (slot < 0 || slot >= MAP_MONSTER_MAX) {
        m_Mon_Slot = -1;
        Mon_Preview.Set_Visible(false);
        if (TTF_Mon)
            TTF_Mon->setString("");
        return;
    }
    // The id and text come from the dialog's row for this slot, not from the stage record.
    const Make_Box_Row* row = m_Make_Box_Mon_List.GeT_MON_SLOT(slot);
    Mon_Preview.Set_ID(row->Value);
    if (const Monster_Info* info = G.Info.Get_MONSTER_INFO(row->Value))
        Mon_Preview.Set_Block(info->Width, info->Height);
    Mon_Preview.Set_Visible(true);
    if (TTF_Mon)
        TTF_Mon->setString(Row_Text(row));
}

// Puts the preview on the lowest used slot of the current area. It is cleared first, so an area
// without monsters shows none.
void Scene_Make::Mon_Refrash()
{
    m_Mon_Slot = -1;
    Mon_Preview.Set_Visible(false);
    if (TTF_Mon)
        TTF_Mon->setString("");
    for (int k = 0; k < MAP_MONSTER_MAX; ++k) {
        if (!Mon_Used(k))
            continue;
        const int32_t id = m_Stage.Area[m_Area_Current].Monster_List[k].ID;
        // Mon_Used has already found this id in the table, so info is not null.
        const Monster_Info* info = G.Info.Get_MONSTER_INFO(id);
        m_Mon_Slot = k;
        Mon_Preview.Set_ID(id);
        Mon_Preview.Set_HP(info->HP);
        Mon_Preview.Set_Visible(true);
        std::snprintf(G.Temp_Buf, sizeof(G.Temp_Buf), "[%d] : %d. %s", k, id, info->SPR_Name);
        if (TTF_Mon)
            TTF_Mon->setString(G.Temp_Buf);
        break;
    }
    m_Area_View[m_Area_Current].Refrash_Monster();
}

// A slot is free exactly when its id is: tile 0 is drawn like any other.
void Scene_Make::Tile_Refresh()
{
    // Goes through each area in use, while Mon_Refrash redraws only the current one.
    for (int p = 0; p < MAP_AREA_MAX; ++p)
        if (m_Stage.Area_ID[p] >= 0)
            m_Area_View[p].Tile_Refresh();
}

void Scene_Make::Object_Refresh()
{
    for (int p = 0; p < MAP_AREA_MAX; ++p)
        if (m_Stage.Area_ID[p] >= 0)
            m_Area_View[p].Object_Refresh();
}

void Scene_Make::All_Direction_Off()
{
    // Changes the colours alone; m_Direction keeps its value.
    for (eng::MenuItem* b : Btn_Direction)
        if (b)
            b->setColor(NOT_CHOSEN);
}

// The step is the clock's, as the lobby's and the stage's frames take it.
void Scene_Make::updateTime_Process(float)
{
    // Read once and shared, so the tap timer and the dialogs advance by the same time.
    const float step = Get_Time_Delta();
    m_Tap_Timer += step;
    m_Make_Box_Stage.Process(step);
    m_Make_Box_HA_Stage.Process(step);
    m_Make_Box_Area.Process(step);
    m_Make_Box_Slot.Process(step);
    m_Make_Box_Set.Process(step);
    m_Make_Box_Block.Process(step);
    m_Make_Box_Mon_List.Process(step);
    m_Make_Box_Tile_List.Process(step);
    m_Make_Box_Object_List.Process(step);
}

// Nothing asks to save first.
void Scene_Make::Leave()
{
    Scene_Replace(New_Zeroed<Scene_Main>());
}

void Scene_Make::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Leave();
}

void Scene_Make::Pick_Shape(int tool)
{
    m_Shape_Tool = tool;
    // Tools count from 1 and buttons from 0: tool 3 lights Btn_Shape[2] and dims the rest.
    for (int i = 0; i < 4; ++i)
        if (Btn_Shape[i])
            Btn_Shape[i]->setColor(i == tool - 1 ? CHOSEN : NOT_CHOSEN);
}

void Scene_Make::Callback_Shape_Slot(eng::Ref*)
{
    Pick_Shape(1);
}

void Scene_Make::Callback_Shape_Block(eng::Ref*)
{
    Pick_Shape(2);
}

void Scene_Make::Callback_Shape_Connect(eng::Ref*)
{
    Pick_Shape(3);
}

void Scene_Make::Callback_Shape_Box(eng::Ref*)
{
    Pick_Shape(4);
}

void Scene_Make::Callback_Shape_Slot_Count(eng::Ref*)
{
    Set_Run(false);
    m_Make_Box_Slot.Set_Visible(true);
}

void Scene_Make::Callback_Shape_Block_Count(eng::Ref*) {}

void Scene_Make::Callback_Shape_Connect_Count(eng::Ref*) {}

void Scene_Make::Callback_Shape_Box_Count(eng::Ref*) {}

// Directions are 1 left, 2 right, 3 up and 4 down, one more than their index in Btn_Direction. A
// null sender or any other tag does nothing.
void Scene_Make::Pick_Direction(int direction, eng::Ref* sender)
{
    auto* item = dynamic_cast<eng::Node*>(sender);
    const int tag = item ? item->getTag() : 0;
    if (tag == TAG_PICK) {
        m_Direction = direction;
        All_Direction_Off();
        if (Btn_Direction[direction - 1])
            Btn_Direction[direction - 1]->setColor(CHOSEN);
    } else if (tag == TAG_ALL) {
        // Fills the area without changing the direction picked for single cells.
        m_Area_View[m_Area_Current].Set_Direction_All(direction);
    }
}

void Scene_Make::Callback_Direction_Left(eng::Ref* sender)
{
    Pick_Direction(1, sender);
}

void Scene_Make::Callback_Direction_Right(eng::Ref* sender)
{
    Pick_Direction(2, sender);
}

void Scene_Make::Callback_Direction_Up(eng::Ref* sender)
{
    Pick_Direction(3, sender);
}

void Scene_Make::Callback_Direction_Down(eng::Ref* sender)
{
    Pick_Direction(4, sender);
}

void Scene_Make::Callback_Set_Info(eng::Ref*)
{
    Set_Run(false);
    m_Make_Box_Set.Set_Visible(true);
}

void Scene_Make::Callback_Mon_Left(eng::Ref*)
{
    // Skips unused slots and does not wrap round: with slots 0 and 3 used, a press at 3 goes to 0
    // and the next does nothing.
    for (int k = m_Mon_Slot - 1; m_Mon_Slot >= 1 && k >= 0; --k)
        if (Mon_Used(k)) {
            Mon_Visible(k);
            return;
        }
}

void Scene_Make::Callback_Mon_Right(eng::Ref*)
{
    // The test of m_Mon_Slot matters here: from -1 the search would start at 0 and select a
    // monster where none was previewed.
    for (int k = m_Mon_Slot + 1; m_Mon_Slot >= 0 && k < MAP_MONSTER_MAX; ++k)
        if (Mon_Used(k)) {
            Mon_Visible(k);
            return;
        }
}

void Scene_Make::Callback_Mon_List(eng::Ref*)
{
    Set_Run(false);
    m_Make_Box_Mon_List.Set_Visible(true);
}

void Scene_Make::Callback_BG_Select(eng::Ref*)
{
    Set_Run(false);
    m_Make_Box_Tile_List.Set_Visible(true);
}

void Scene_Make::Callback_BG_Del(eng::Ref*) {}

void Scene_Make::Callback_Object(eng::Ref*)
{
    Set_Run(false);
    m_Make_Box_Object_List.Set_Visible(true);
}

void Scene_Make::Callback_Match_Mode(eng::Ref*)
{
    G.Match_Mode = G.Match_Mode == 1 ? 0 : 1;
    Set_Text(Btn_Match_Mode, G.Match_Mode == 1 ? "매칭 개발자" : "매칭 일반");
}

void Scene_Make::Callback_Load(eng::Ref*)
{
    Set_Run(false);
    if (g_Game_Tool_Mode == 1)
        m_Make_Box_HA_Stage.Set_Visible(true);
    else
        m_Make_Box_Stage.Set_Visible(true);
}

void Scene_Make::Callback_Save(eng::Ref*)
{
    Set_Run(false);
    // Type 0 marks the question as the save one. Nothing is written until Box_Result gets a yes,
    // code 100, and finds this type.
    m_Make_Box.Set_Type(0, "저장하시겠습니까?");
    m_Make_Box.Set_Visible(true);
}

void Scene_Make::Callback_Area(eng::Ref*)
{
    Set_Run(false);
    m_Make_Box_Area.Set_Visible(true);
}

void Scene_Make::Callback_Area_Left(eng::Ref*)
{
    const int p = m_Area_Current - 1;
    // The bound is tested before the index is used, and an unused neighbour, with a negative
    // Area_ID, stops the move.
    if (p >= 0 && m_Stage.Area_ID[p] >= 0)
        Set_Area(p);
}

void Scene_Make::Callback_Area_Right(eng::Ref*)
{
    const int p = m_Area_Current + 1;
    if (p < MAP_AREA_MAX && m_Stage.Area_ID[p] >= 0)
        Set_Area(p);
}

void Scene_Make::Callback_Step_Left(eng::Ref*)
{
    if (m_Step >= 1)
        Set_Step(m_Step - 1);
}

void Scene_Make::Callback_Step_Right(eng::Ref*)
{
    // Steps 0 to 3 go forward freely. Step 5 opens from step 4 only when one of the three goals is
    // 230 or from 100 to 109, so 109 opens it and 110 does not. Set_Step does not check this
    // itself.
    if (m_Step <= 3) {
        Set_Step(m_Step + 1);
        return;
    }
    if (m_Step != 4)
        return;
    const MAP_INFO& m = m_Stage.Info;
    for (int kind : {m.Target_Type_0, m.Target_Type_1, m.Target_Type_2})
        if (kind == 230 || (kind >= 100 && kind <= 109)) {
            Set_Step(5);
            return;
        }
}

// Only the first back key acts: the flag is never cleared.
void Scene_Make::onKeyReleased(int key, eng::Event*)
{
    if (key != eng::KeyCode::BACK || m_Back_Key != 0)
        return;
    m_Back_Key = 1;
    G.Sound_Play(BUTTON_SOUND, false);
    // An open load dialog takes the key as a cancel instead of the editor being left. There is no
    // button behind a key, hence the null sender.
    if (m_Make_Box_Stage.Get_Visible())
        m_Make_Box_Stage.Callback_Cancle(nullptr);
    else if (m_Make_Box_HA_Stage.Get_Visible())
        m_Make_Box_HA_Stage.Callback_Cancle(nullptr);
    else
        Leave();
}
