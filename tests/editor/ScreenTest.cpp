// The map editor's screen on a fresh or a small fixture stage: set-up, the
// steps and areas, how a stage shows, the dialogs' results, the previews,
// the tool buttons, the match mode and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Editor_Test.h"
#include "core/Globals.h"
#include "core/ui/Ex_Menu.h"
#include "core/data/Content_Tables.h"
#include "core/data/Map_File.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionFade.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"
#include "support/Audio_Log.h"

namespace {

// Tab-separated rows ended by CRLF: the total, the column names, then the data. Just 4 and 9
// exist, so a map entry with number 77 stands for a monster the table lacks. The bat's HP 6 and
// Delay 2 come back in the monster view's expectations.
const char* const MONSTERS =
    "Monster_Total\t2\r\n"
    "ID\tName\tWidth\tHeight\tHP\tLead\tAT_X\tAT_Y\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n"
    "4\tmon_bat\t1\t1\t6\t30\t0\t30\t2\t0\t50\t10\t30\t0\t1\r\n"
    "9\tmon_frog\t2\t2\t8\t30\t0\t30\t4\t0\t50\t10\t30\t0\t1\r\n";

// Number 0 is a real tile here, which lets the tests tell it from a free slot.
const char* const TILES = "Tile_Total\t2\r\n"
                          "ID\tName\tWidth\tHeight\r\n"
                          "0\ttile_sand.png\t1\t1\r\n"
                          "1\ttile_moss.png\t1\t1\r\n";

// The second header line has no rows under it. Map entries in these tests name the pot by 0, while
// its ID column reads 101.
const std::string OBJECTS =
    "Object_Total\t1\r\n"
    "Label\tID\tWidth\tHeight\tSPR\tANI\tGET_ANI\tHP\tStages\tIcon\tName\tHit\tBreak\tE1\tE2\tE3\r\n"
    "OBJ_POT\t101\t2\t2\tobj_pot\tpot_\tget_\t4\t0\ticon_obj_pot.png\t560\tSOUND_OBJ_HIT.wav\t"
    "SOUND_OBJ_BREAK.wav\t0\t0\t0\r\n"
    "Label\tSound\tPart\tX\tY\tFlag\r\n";

const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";

// The cell of col and row in the grids' order.
int Cell(int col, int row)
{
    // Column by column, nine rows to each: (3, 3) is 30, (8, 8) is 80, the last cell. Column 9
    // would fall past the grid.
    return col * 9 + row;
}

std::string Text(const eng::MenuItem* item)
{
    // dynamic_cast passes null through, so a null item, another kind of item or another kind of
    // label ends in the fallback text and fails an expectation instead of crashing.
    auto* button = dynamic_cast<const eng::MenuItemLabel*>(item);
    auto* label = button ? dynamic_cast<const eng::Label*>(button->getLabel()) : nullptr;
    return label ? label->getString() : "<no label>";
}

// What the dialogs would hand over, set as each dialog keeps it.
struct Area_Box_Peek : Make_Box_Area
{
    using Make_Box_Area::m_Order;
};
struct Block_Peek : Make_Box_Block
{
    using Make_Box_Block::m_Select;
};
// m_Select_Stage counts from zero, one below the editor's stage number; -1 means that nothing was
// picked.
struct HA_Stage_Peek : Make_Box_HA_Stage
{
    using Make_Box_HA_Stage::m_Select_Stage;
};

// A null node counts as hidden. Just the node's own answer is asked; its parents are not looked at
// here.
bool Shown(const eng::Node* n)
{
    return n && n->isVisible();
}

// Looks at direct children only and wants exactly this grey, the sign that the editor was opened
// in tool mode 1.
bool Grey_Backdrop(const eng::Node* editor)
{
    for (const eng::Node* c : editor->getChildren())
        if (auto* l = dynamic_cast<const eng::LayerColor*>(c))
            if (l->getColor() == eng::Color3B(100, 100, 100))
                return true;
    return false;
}

// Adds to the base fixture the small tables, the pictures that the step tabs and goals use and a
// known tool and match mode. The editor is still not initialised after SetUp: a test calls Open
// for that, and Run as well when it needs the director to have a running scene.
class Editor_Screen : public Editor_Test
{
protected:
    void SetUp() override
    {
        // First, because the base resets G and the file utilities; the content root and the tables
        // set below would be lost if it came later.
        Editor_Test::SetUp();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        G.Info.Tables.Read_Monster(MONSTERS, std::strlen(MONSTERS));
        G.Info.Tables.Read_Tile(TILES, std::strlen(TILES));
        G.Info.Tables.Read_Object(OBJECTS.data(), OBJECTS.size());
        Add_Frames({"block_box_a_01_f.png", "block_box_ice_01_f.png", "block_slate_01.png", "block_holygrail.png",
                    "block_slate_live.png", "block_fixed_01.png", "block_crown.png", "block_seed_01.png",
                    "tile_sand.png", "tile_moss.png", "board_game.png", "btn_circle_yellow.png"});
        g_Game_Tool_Mode = 0;
        G.Match_Mode = 1;
        Audio_Recorder()->clear();
    }

    void Open(int tool_mode = 0)
    {
        // Set before init, since the mode decides on the hidden-area label and the backdrop. A
        // failed ASSERT leaves only this function, not the test that called it.
        g_Game_Tool_Mode = tool_mode;
        ASSERT_TRUE(Editor->init());
    }

    // The editor as the running scene, as the tool door leaves it.
    void Run()
    {
        eng::Scene* scene = eng::Scene::create();
        scene->addChild(Editor);
        eng::Director::getInstance()->runWithScene(scene);
        Step();
    }

    // A sixtieth of a second per call, so 40 calls make about 0.67 s.
    static void Step() { eng::Director::getInstance()->mainLoopStep(1.f / 60.f); }

    // p is a position from 0 to 5, the index into Area_ID, not the area number stored there.
    DATA_AREA_INFO& Area(int p) { return Editor->m_Stage.Area[p]; }
    Area_Peek& View(int p) { return static_cast<Area_Peek&>(Editor->m_Area_View[p]); }
    Cell_Nodes& Cell_Of(int p, int col, int row) { return static_cast<Cell_Nodes&>(View(p).Cells[Cell(col, row)]); }

    // Only step s's layer shows and only its menu takes touches.
    void Expect_Only_Step(int s)
    {
        for (int k = 0; k < 6; ++k) {
            EXPECT_EQ(Editor->Step_Layer[k]->isVisible(), k == s) << "layer " << k;
            EXPECT_EQ(Editor->Step_Menu[k]->isEnabled(), k == s) << "menu " << k;
        }
    }

    void Expect_Enabled(bool on)
    {
        // Checks the flag, the layer and menu of the current step and the common menu together,
        // since a dialog has to switch them as one.
        EXPECT_EQ(Editor->m_Run, on);
        EXPECT_EQ(Editor->Step_Layer[Editor->m_Step]->isVisible(), on);
        EXPECT_EQ(Editor->Step_Menu[Editor->m_Step]->isEnabled(), on);
        EXPECT_EQ(Editor->Common_Menu->isEnabled(), on);
    }
};

// ---- set-up ----

TEST_F(Editor_Screen, SetUpEntersStepZeroOfAFreshStageInEitherToolMode)
{
    // Next_Case gives each mode an editor of its own, so init runs once on each.
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Next_Case();
        Open(mode);
        EXPECT_EQ(Text(Editor->Btn_Area), "Area(1/1)");
        EXPECT_EQ(Editor->TTF_Title->getString(), "0 STAGE 맵 구조");
        EXPECT_EQ(Editor->Spr_Tab[8]->getSpriteFrame(), Frame("block_box_a_01_f.png"));
        // With no first goal, the goal tab has no picture to show, and the dish tool below stays
        // off because it wants goal 30.
        EXPECT_FALSE(Shown(Editor->Spr_Tab[10]));
        EXPECT_FALSE(Editor->Btn_Shape[3]->isEnabled());
        EXPECT_EQ(Editor->Get_Stage(), 0);
        EXPECT_EQ(Editor->Get_Area_Current(), 0);
        EXPECT_EQ(Editor->Get_Area_Total(), 1);
        EXPECT_TRUE(Editor->m_Run);
        Expect_Only_Step(0);
        EXPECT_EQ(Editor->m_Shape_Tool, -1);
        EXPECT_EQ(Editor->m_Direction, -1);
        EXPECT_EQ(Editor->m_Code, -1);
        EXPECT_EQ(Editor->m_Mon_Slot, -1);
        // The label exists in mode 1 only; in mode 0 the pointer stays null.
        if (mode == 1) {
            ASSERT_NE(Editor->TTF_HA, nullptr);
            EXPECT_EQ(Editor->TTF_HA->getString(), "숨겨진 지역");
            EXPECT_TRUE(Grey_Backdrop(Editor));
        } else {
            EXPECT_EQ(Editor->TTF_HA, nullptr);
            EXPECT_FALSE(Grey_Backdrop(Editor));
        }
        // the fresh area: every cell out of play, its arrow the none code
        EXPECT_FALSE(Cell_Of(0, 4, 4).Get_Use());
        // The mask node covers a cell that is out of play, so it shows when Get_Use is false.
        EXPECT_TRUE(Shown(Cell_Of(0, 4, 4).*Cell_Nodes::Mask));
    }
}

// ---- steps and areas ----

TEST_F(Editor_Screen, TheStepArrowsGoToObjectsOnlyForAGoalThatAsksForThem)
{
    // A goal of 230 or 105 opens step 5; without one, as with 110, the arrows end at step 4. The
    // rows put the kind into different goal fields.
    const struct
    {
        const char* Name;
        // A pointer to member lets one loop body set whichever goal field the row names.
        uint8_t MAP_INFO::*Goal;
        uint8_t Kind;
        int Last_Step;
    } rows[] = {
        {"no goal", &MAP_INFO::Target_Type_0, 0, 4},
        {"seeds first", &MAP_INFO::Target_Type_0, 230, 5},
        {"crowns second", &MAP_INFO::Target_Type_1, 105, 5},
        {"110 third", &MAP_INFO::Target_Type_2, 110, 4},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        Open();
        // Set after init, so the right arrow has to read the header when it is pressed.
        Editor->Get_MAP_INFO()->*r.Goal = r.Kind;
        Editor->Callback_Step_Left(nullptr);
        EXPECT_EQ(Editor->m_Step, 0);
        for (int s = 1; s <= 4; ++s) {
            Editor->Callback_Step_Right(nullptr);
            EXPECT_EQ(Editor->m_Step, s);
            Expect_Only_Step(s);
        }
        // Two presses from step 4: with a suitable goal the first reaches 5 and the second is
        // stopped there, otherwise both are stopped at 4.
        Editor->Callback_Step_Right(nullptr);
        Editor->Callback_Step_Right(nullptr);
        EXPECT_EQ(Editor->m_Step, r.Last_Step);
        Expect_Only_Step(r.Last_Step);
        for (int s = r.Last_Step - 1; s >= 0; --s) {
            Editor->Callback_Step_Left(nullptr);
            EXPECT_EQ(Editor->m_Step, s);
        }
        Editor->Callback_Step_Left(nullptr);
        EXPECT_EQ(Editor->m_Step, 0);
        Expect_Only_Step(0);
    }
}

TEST_F(Editor_Screen, EachStepTitlesItselfAndForgetsTheToolsChosen)
{
    Open();
    Editor->Set_Stage(37);
    const char* const titles[6] = {"37 STAGE 맵 구조", "37 STAGE 맵 방향", "37 STAGE 맵 블록",
                                   "37 STAGE 몬스터",  "37 STAGE 타일",    "37 STAGE 오브젝트"};
    for (int s = 0; s < 6; ++s) {
        // All three tools are chosen before the step is set, so each round shows that Set_Step
        // clears them.
        Editor->Callback_Shape_Slot(nullptr);
        Editor->m_Direction = 2;
        Editor->m_Code = 5;
        Editor->Set_Step(s);
        EXPECT_EQ(Editor->TTF_Title->getString(), titles[s]);
        EXPECT_EQ(Editor->m_Shape_Tool, -1);
        EXPECT_EQ(Editor->m_Direction, -1);
        EXPECT_EQ(Editor->m_Code, -1);
    }
    // the step-4 entry hides the tile preview while no tile is chosen
    Editor->Spr_Tile_Preview->setVisible(true);
    Editor->TTF_Tile->setVisible(true);
    Editor->Set_Step(4);
    EXPECT_FALSE(Shown(Editor->Spr_Tile_Preview));
    EXPECT_FALSE(Shown(Editor->TTF_Tile));
}

TEST_F(Editor_Screen, TheAreaArrowsStopAtAFreePositionAndAtTheEnds)
{
    Open();
    const struct
    {
        const char* Name;
        // Area numbers by position, -1 for free. In the first row position 4 is in use but lies
        // behind the gap at 3, so the right arrow does not reach it; the label reads Area(3/4),
        // since the total counts all four used positions.
        int32_t Ids[6];
        int Last; // where the right arrow stops
    } rows[] = {
        {"three, then a gap", {0, 3, 1, -1, 2, -1}, 2},
        {"all six", {0, 1, 2, 3, 4, 5}, 5},
        {"one", {0, -1, -1, -1, -1, -1}, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Editor->m_Stage.Area_Total = 0;
        for (int p = 0; p < 6; ++p) {
            Editor->m_Stage.Area_ID[p] = r.Ids[p];
            Editor->m_Stage.Area_Total += r.Ids[p] >= 0;
        }
        Editor->Set_Area(0);
        // Six presses are more than the five moves the longest row allows, so at least one press
        // meets the end.
        for (int p = 1; p <= 6; ++p)
            Editor->Callback_Area_Right(nullptr);
        EXPECT_EQ(Editor->Get_Area_Current(), r.Last);
        EXPECT_EQ(Text(Editor->Btn_Area),
                  "Area(" + std::to_string(r.Last + 1) + "/" + std::to_string(Editor->m_Stage.Area_Total) + ")");
        // Cell 0 is out of play in each area, so its mask shows when its position is current.
        // Positions passed on the way must have hidden theirs again.
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(Shown(View(p).Cells[0].*Cell_Nodes::Mask), p == r.Last) << "view " << p;
        for (int p = 1; p <= 6; ++p)
            Editor->Callback_Area_Left(nullptr);
        EXPECT_EQ(Editor->Get_Area_Current(), 0);
    }
}

// ---- how a stage shows ----

// Two positions: position 0 holds a link into position 1, and position 1 one
// back into position 0; masks, spawn points, the three layers, a dish, an
// arrow and a header.
class Editor_Fixture_Stage : public Editor_Screen
{
protected:
    void SetUp() override
    {
        // Tables and pictures first, then init, then the stage data. Writing to the data redraws
        // nothing, so a test calls Set_Area or Apply before it looks at what is drawn.
        Editor_Screen::SetUp();
        Open();
        Editor->m_Stage.Area_Total = 2;
        Editor->m_Stage.Area_ID[1] = 1;
        DATA_AREA_INFO& a = Area(0);
        // Each end is position, column, row. Entry 0 stays inside position 0; entry 1 leads from
        // (2, 3) to cell (4, 5) of position 1.
        a.Connect_Total = 2;
        a.Connect_From[0] = {0, 1, 1};
        a.Connect_To[0] = {0, 1, 2};
        a.Connect_From[1] = {0, 2, 3};
        a.Connect_To[1] = {1, 4, 5};
        // Both corners belong to the mask: the first covers 2 columns by 3 rows, the second the
        // single cell (8, 8), seven cells in play together.
        a.Mask_Total = 2;
        a.Mask_From[0] = {0, 0};
        a.Mask_To[0] = {1, 2};
        a.Mask_From[1] = {8, 8};
        a.Mask_To[1] = {8, 8};
        a.Create_Total = 3;
        a.Create_Point[0] = {5, 5};
        a.Create_Point[1] = {5, 6};
        a.Create_Point[2] = {9, 0}; // hand-edited: off the grid
        // Three layers on one cell: 1 is drawn as the red block, 120 as the chain on top and 21 as
        // the slate at the bottom.
        a.Main_Grid[Cell(3, 3)] = 1;
        a.Top_Grid[Cell(3, 3)] = 120;
        a.Bottom_Grid[Cell(3, 3)] = 21;
        a.Box_Total = 1;
        a.Box_Point[0] = {7, 7};
        // 201 is the left arrow's code; cells not written keep 204.
        a.Direction_Grid[Cell(6, 6)] = 201;
        // Entry 0 of this list ends in column 8 of position 0, so that position shows a link end
        // it does not hold itself.
        DATA_AREA_INFO& b = Area(1);
        b.Connect_Total = 1;
        b.Connect_From[0] = {1, 0, 0};
        b.Connect_To[0] = {0, 8, 0};
        MAP_INFO& m = *Editor->Get_MAP_INFO();
        m.Target_Type_0 = 20;
        m.Target_Count_0 = 15;
        m.Target_Type_1 = 30;
        m.Target_Count_1 = 2;
        m.Block_Kind_Count = 5;
        m.Move_Count = 25;
        m.Rank_Score_1 = 100;
        m.Rank_Score_2 = 200;
        m.Rank_Score_3 = 300;
    }

    // The text is the link's index in the list that holds it, with an apostrophe at the far end.
    std::string Link(int p, int col, int row) { return (Cell_Of(p, col, row).*Cell_Nodes::Link)->getString(); }
};

TEST_F(Editor_Fixture_Stage, ShowingAPositionMarksEveryPartOfIt)
{
    Editor->Set_Area(0);
    // links: both ends of one inside, the start of one across, the end of the other's
    EXPECT_EQ(Link(0, 1, 1), "<0>");
    EXPECT_EQ(Link(0, 1, 2), "<0'>");
    EXPECT_EQ(Link(0, 2, 3), "<1>");
    // Comes from position 1's list, so its 0 is another link than the 0 that starts at (1, 1).
    EXPECT_EQ(Link(0, 8, 0), "<0'>");
    EXPECT_EQ(Link(0, 4, 5), "");
    // in play exactly inside the masks
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            const bool in = (col <= 1 && row <= 2) || (col == 8 && row == 8);
            EXPECT_EQ(Cell_Of(0, col, row).Get_Use(), in) << col << "," << row;
            EXPECT_EQ(Shown(Cell_Of(0, col, row).*Cell_Nodes::Mask), !in) << col << "," << row;
        }
    EXPECT_EQ((Cell_Of(0, 5, 5).*Cell_Nodes::Spawn)->getString(), "[C]");
    EXPECT_EQ((Cell_Of(0, 5, 6).*Cell_Nodes::Spawn)->getString(), "[C]");
    EXPECT_EQ((Cell_Of(0, 5, 7).*Cell_Nodes::Spawn)->getString(), "");
    EXPECT_EQ(Text(Editor->Btn_Shape_Count[0]), "(2)");
    // Counts all three entries, the one off the grid included.
    EXPECT_EQ(Text(Editor->Btn_Shape_Count[1]), "(3)");
    // Links are counted where they start; the end that comes in from position 1 adds nothing.
    EXPECT_EQ(Text(Editor->Btn_Shape_Count[2]), "(2)");
    EXPECT_EQ(Text(Editor->Btn_Shape_Count[3]), "(1)");
    // the three layers of one cell
    Cell_Nodes& c = Cell_Of(0, 3, 3);
    EXPECT_EQ((c.*Cell_Nodes::Block)->getSpriteFrame(), Frame("block_red.png"));
    EXPECT_EQ((c.*Cell_Nodes::Top)->getSpriteFrame(), Frame("block_chain.png"));
    EXPECT_EQ((c.*Cell_Nodes::Bottom)->getSpriteFrame(), Frame("block_slate_02.png"));
    EXPECT_TRUE(Shown(c.*Cell_Nodes::Block) && Shown(c.*Cell_Nodes::Top) && Shown(c.*Cell_Nodes::Bottom));
    EXPECT_FALSE(Shown(Cell_Of(0, 3, 4).*Cell_Nodes::Block));
    EXPECT_TRUE(Cell_Of(0, 7, 7).Get_Box());
    EXPECT_FALSE(Cell_Of(0, 7, 6).Get_Box());
    EXPECT_EQ(Cell_Of(0, 6, 6).Get_Direction(), 201);
    EXPECT_EQ(Cell_Of(0, 6, 7).Get_Direction(), 204);
    EXPECT_EQ(Text(Editor->Btn_Info[0]), "[클리어조건/수] [20/15] [30/2] [0/0]");
    EXPECT_EQ(Text(Editor->Btn_Info[1]), "[블록수:5, 횟수:25, 랭크:100, 200, 300]");
    // a text button takes its new text's size
    EXPECT_EQ(Editor->Btn_Info[0]->getContentSize().width,
              static_cast<eng::MenuItemLabel*>(Editor->Btn_Info[0])->getLabel()->getContentSize().width);

    // the other position: the end of the link from position 0, the start of its own
    Editor->Set_Area(1);
    EXPECT_EQ(Link(1, 4, 5), "<1'>");
    EXPECT_EQ(Link(1, 0, 0), "<0>");
    EXPECT_EQ(Link(1, 2, 3), "");
    EXPECT_EQ(Text(Editor->Btn_Shape_Count[0]), "(0)");
    EXPECT_EQ(Text(Editor->Btn_Shape_Count[2]), "(1)");
    // Position 1 has no mask at all, and a cell outside the masks is out of play.
    EXPECT_FALSE(Cell_Of(1, 0, 0).Get_Use());
    EXPECT_EQ(Text(Editor->Btn_Area), "Area(2/2)");
}

TEST_F(Editor_Fixture_Stage, TheGoalTabAndTheDishToolFollowTheFirstGoal)
{
    const struct
    {
        uint8_t Kind;
        const char* Picture; // nullptr: hidden
    } rows[] = {
        {20, "block_slate_01.png"},   {30, "block_holygrail.png"},
        {40, "block_slate_live.png"}, {91, "block_fixed_01.png"},
        {110, "block_crown.png"},     {130, "block_goldroad.png"},
        {230, "block_seed_01.png"},   {7, nullptr},
    };
    // The kinds are goal numbers of the header. 7 has no picture and hides the tab; of these rows,
    // 30 alone turns the dish tool on.
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.Kind));
        Editor->Get_MAP_INFO()->Target_Type_0 = r.Kind;
        Editor->Apply();
        eng::Sprite* tab = Editor->Spr_Tab[10];
        EXPECT_EQ(Shown(tab), r.Picture != nullptr);
        if (r.Picture)
            EXPECT_EQ(tab->getSpriteFrame(), Frame(r.Picture));
        EXPECT_EQ(Editor->Btn_Shape[3]->isEnabled(), r.Kind == 30);
    }
}

// ---- the dialogs' results ----

TEST_F(Editor_Screen, EveryResultCodeGivesTheEditorBack)
{
    Open();
    // Values such as -1 and 1000 are in the list too, to show that an unexpected result does not
    // leave the editor switched off.
    for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 100, 101, 9, -1, 1000}) {
        SCOPED_TRACE(code);
        for (int step : {0, 3}) {
            Editor->Set_Step(step);
            Editor->Set_Run(false);
            Expect_Enabled(false);
            Editor->Box_Result(code);
            Expect_Enabled(true);
        }
    }
}

TEST_F(Editor_Screen, EveryOpenerTakesTheEditorAway)
{
    Open();
    const struct
    {
        const char* Name;
        void (Scene_Make::*Opener)(eng::Ref*);
        int Step;
    } rows[] = {
        {"load", &Scene_Make::Callback_Load, 0},
        {"save", &Scene_Make::Callback_Save, 0},
        {"area layout", &Scene_Make::Callback_Area, 1},
        {"mask list", &Scene_Make::Callback_Shape_Slot_Count, 0},
        {"header form", &Scene_Make::Callback_Set_Info, 2},
        {"monster list", &Scene_Make::Callback_Mon_List, 3},
        {"tile list", &Scene_Make::Callback_BG_Select, 4},
        {"object list", &Scene_Make::Callback_Object, 5},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Editor->Set_Step(r.Step);
        // Gives the editor back after the row before, so that the next opener starts from an
        // enabled screen.
        Editor->Box_Result(0);
        (Editor->*r.Opener)(nullptr);
        Expect_Enabled(false);
        EXPECT_FALSE(Editor->Step_Layer[r.Step]->isVisible());
    }
    // the counters of spawn points, links and dishes open nothing
    Editor->Set_Step(0);
    Editor->Box_Result(0);
    Editor->Callback_Shape_Block_Count(nullptr);
    Editor->Callback_Shape_Connect_Count(nullptr);
    Editor->Callback_Shape_Box_Count(nullptr);
    Expect_Enabled(true);
}

TEST_F(Editor_Screen, AYesToTheSaveQuestionWritesTheSixFiles)
{
    Open();
    Editor->Set_Stage(8);
    Editor->Callback_Save(nullptr);
    // 101 is the no: nothing may be written. The same question is then answered with 100, the yes.
    Editor->Box_Result(101);
    EXPECT_FALSE(std::filesystem::exists(Data_File(Map_File::File_Name(8, Map_File::MAIN))));
    Editor->Box_Result(100);
    for (int k = 0; k < Map_File::KIND_COUNT; ++k)
        EXPECT_TRUE(std::filesystem::exists(Data_File(Map_File::File_Name(8, static_cast<Map_File::Kind>(k)))));
}

TEST_F(Editor_Screen, ALoadReplacesTheWholeStageAndShowsPositionZero)
{
    Open();
    // map 12 on disk: one area, a frog in slot 3 (read back into the first slot),
    // tile 1 in slot 0, a header
    Editor->Set_Stage(12);
    Area(0).Monster_List[3] = {9, 2, 2};
    Area(0).Tile_List[0] = {1, 4, 4, 0};
    Area(0).Main_Grid[Cell(2, 2)] = 3;
    Editor->Get_MAP_INFO()->Move_Count = 31;
    // Writes under the number set above, so the files of map 12 exist before the load.
    Editor->Save();

    // another stage in the editor, on its second position
    Editor->Reset();
    Editor->Set_Stage(5);
    Editor->m_Stage.Area_Total = 2;
    Editor->m_Stage.Area_ID[1] = 1;
    // Fills all monster and tile slots of both positions, so that anything the load fails to clear
    // shows up.
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < MAP_MONSTER_MAX; ++k)
            Area(p).Monster_List[k] = {4, 1, 1};
        for (int k = 0; k < MAP_TILE_MAX; ++k)
            Area(p).Tile_List[k] = {0, 1, 1, static_cast<uint8_t>(p)};
        Area(p).Object_List[0] = {0, 1, 1, static_cast<uint8_t>(p)};
        Area(p).Mask_Total = 1;
    }
    Editor->Set_Area(1);

    // Box_Result(1) loads the stage number already set, so it is put back to 12 first.
    Editor->Set_Stage(12);
    Editor->Box_Result(1);
    EXPECT_EQ(Editor->Get_Stage(), 12);
    EXPECT_EQ(Editor->Get_Area_Current(), 0);
    EXPECT_EQ(Editor->Get_Area_Total(), 1);
    EXPECT_EQ(Editor->Get_Area(1), -1);
    EXPECT_EQ(Editor->Get_MAP_INFO()->Move_Count, 31);
    EXPECT_EQ(Text(Editor->Btn_Area), "Area(1/1)");
    // Position 1 is checked as well: the loaded map does not use it, yet its old entries must go.
    for (int p = 0; p < 2; ++p) {
        for (int k = 0; k < MAP_MONSTER_MAX; ++k)
            EXPECT_EQ(Area(p).Monster_List[k].ID, p == 0 && k == 0 ? 9 : MAP_MONSTER_FREE) << p << "/" << k;
        for (int k = 0; k < MAP_TILE_MAX; ++k)
            EXPECT_EQ(Area(p).Tile_List[k].ID, p == 0 && k == 0 ? 1 : MAP_ENTRY_FREE) << p << "/" << k;
        EXPECT_EQ(Area(p).Object_List[0].ID, MAP_ENTRY_FREE);
        EXPECT_EQ(Area(p).Mask_Total, 0);
    }
    EXPECT_EQ((Cell_Of(0, 2, 2).*Cell_Nodes::Block)->getSpriteFrame(), Frame("block_yellow.png"));
    EXPECT_TRUE(Shown(View(0).Spr_Tile[0]));
    EXPECT_FALSE(Shown(View(0).Spr_Tile[1]));
    EXPECT_FALSE(Shown(View(1).Spr_Tile[0]));
    EXPECT_EQ(Editor->m_Mon_Slot, 0);
    EXPECT_EQ(Editor->TTF_Mon->getString(), "[0] : 9. mon_frog");
}

TEST_F(Editor_Fixture_Stage, TheMaskListAndTheHeaderFormRedrawTheirParts)
{
    // Draws the two masks of the fixture first, so that the later check on (0, 0) proves the old
    // ones were taken back.
    Editor->Set_Area(0);
    // a mask list that now holds one cell
    Area(0).Mask_Total = 1;
    Area(0).Mask_From[0] = {4, 4};
    Area(0).Mask_To[0] = {4, 4};
    Editor->Box_Result(3);
    EXPECT_TRUE(Cell_Of(0, 4, 4).Get_Use());
    EXPECT_FALSE(Cell_Of(0, 0, 0).Get_Use());
    EXPECT_EQ(Text(Editor->Btn_Shape_Count[0]), "(1)");

    // Here a first goal of 230 turns the box tab to its ice picture, and 230 as the second goal
    // does not.
    const struct
    {
        const char* Name;
        uint8_t First, Second;
        const char* Box;
        const char* Goal; // nullptr: hidden
    } rows[] = {
        {"seeds first", 230, 0, "block_box_ice_01_f.png", "block_seed_01.png"},
        {"seeds second", 40, 230, "block_box_a_01_f.png", "block_slate_live.png"},
        {"none", 0, 0, "block_box_a_01_f.png", nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        MAP_INFO& m = *Editor->Get_MAP_INFO();
        m.Target_Type_0 = r.First;
        m.Target_Type_1 = r.Second;
        // Gives 231, 41 and 1, so each row's button text differs from the one before.
        m.Move_Count = r.First + 1;
        Editor->Box_Result(4);
        EXPECT_EQ(Text(Editor->Btn_Info[0]),
                  "[클리어조건/수] [" + std::to_string(r.First) + "/15] [" + std::to_string(r.Second) + "/2] [0/0]");
        EXPECT_EQ(Text(Editor->Btn_Info[1]),
                  "[블록수:5, 횟수:" + std::to_string(r.First + 1) + ", 랭크:100, 200, 300]");
        EXPECT_EQ(Editor->Spr_Tab[8]->getSpriteFrame(), Frame(r.Box));
        EXPECT_EQ(Shown(Editor->Spr_Tab[10]), r.Goal != nullptr);
        if (r.Goal)
            EXPECT_EQ(Editor->Spr_Tab[10]->getSpriteFrame(), Frame(r.Goal));
    }
    // the area layout box's order comes with the interim box: all -1, so no area
    Editor->Box_Result(2);
    // No area remains, yet the current position falls back to 0 and the label counts it from one.
    EXPECT_EQ(Editor->Get_Area_Total(), 0);
    EXPECT_EQ(Editor->Get_Area_Current(), 0);
    EXPECT_EQ(Text(Editor->Btn_Area), "Area(1/0)");
}

TEST_F(Editor_Screen, TheAreaOrderBecomesTheAreaNumbersAndAPositionPastThemGoesToZero)
{
    Open();
    Editor->m_Stage.Area_Total = 6;
    for (int p = 0; p < 6; ++p)
        Editor->m_Stage.Area_ID[p] = p;
    Editor->Set_Area(4);
    const int32_t order[6] = {0, 2, 1, -1, -1, -1};
    // Puts the order where the dialog keeps it; Box_Result(2) copies it to Area_ID and takes the
    // total from it, here 3.
    std::copy(order, order + 6, static_cast<Area_Box_Peek&>(Editor->m_Make_Box_Area).m_Order);
    Editor->Box_Result(2);
    EXPECT_EQ(Editor->Get_Area_Total(), 3);
    for (int p = 0; p < 6; ++p)
        EXPECT_EQ(Editor->Get_Area(p), order[p]) << p;
    EXPECT_EQ(Editor->Get_Area_Current(), 0);
    EXPECT_EQ(Text(Editor->Btn_Area), "Area(1/3)");
    // a position still inside stays
    Editor->Set_Area(2);
    // The box still holds the same order, so this applies it a second time.
    Editor->Box_Result(2);
    EXPECT_EQ(Editor->Get_Area_Current(), 2);
    EXPECT_EQ(Text(Editor->Btn_Area), "Area(3/3)");
}

TEST_F(Editor_Screen, APaletteChoiceShowsOnItsGroupsTab)
{
    Add_Frames({"block_rocket_red.png", "block_jelly_orange_timer.png", "block_box_ice_03.png", "block_box_a_03.png"});
    Open();
    Block_Peek& palette = static_cast<Block_Peek&>(Editor->m_Make_Box_Block);
    const struct
    {
        int Code;
        uint8_t Goal;
        int Tab;
        const char* Picture;
        float Rotation;
        int Countdown; // -1: hidden
    } rows[] = {
        {60, 0, 2, "block_rocket_red.png", 90.f, -1},
        {112, 0, 8, "block_box_a_03.png", 0.f, -1},
        {112, 230, 8, "block_box_ice_03.png", 0.f, -1},
        {163, 0, 13, "block_jelly_orange_timer.png", 0.f, 1 * 10 + 3},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Code);
        // Code 163 is 13 past 150, the first code of its group, which gives row 1, column 3 of the
        // table.
        G.Bomb_Time_Table[1][3] = 9;
        Editor->TTF_Tab_Bomb_Time->setVisible(false);
        // The goal goes in the third field here, and 230 still turns box code 112 to its ice
        // picture.
        Editor->Get_MAP_INFO()->Target_Type_2 = r.Goal;
        palette.m_Select = r.Code;
        Editor->Box_Result(5);
        EXPECT_EQ(Editor->m_Code, r.Code);
        EXPECT_EQ(Editor->Spr_Tab[r.Tab]->getSpriteFrame(), Frame(r.Picture));
        EXPECT_FLOAT_EQ(Editor->Spr_Tab[r.Tab]->getRotation(), r.Rotation);
        EXPECT_EQ(Shown(Editor->TTF_Tab_Bomb_Time), r.Countdown >= 0);
        if (r.Countdown >= 0)
            EXPECT_EQ(Editor->TTF_Tab_Bomb_Time->getString(), "9");
    }
    // a code of no group changes no tab
    const eng::SpriteFrame* before = Editor->Spr_Tab[1]->getSpriteFrame();
    palette.m_Select = 30;
    Editor->Box_Result(5);
    EXPECT_EQ(Editor->m_Code, 30);
    EXPECT_EQ(Editor->Spr_Tab[1]->getSpriteFrame(), before);
}

TEST_F(Editor_Screen, AHiddenAreaLoadNamesTheAreaAndTheStageWithinIt)
{
    Open(1);
    // Covers the picker's stages 20 to 29. Stage 23 is 23 - 20 + 1 = 4th in it, 29 the 10th, and
    // 30 is just past the end.
    HA_Info& forest = G.Info.Tables.HA[2];
    forest.Stage_Start = 20;
    forest.Stage_Count = 10;
    forest.Name_Text = 3;
    const std::string name = G.Text.Get_Text(3);
    HA_Stage_Peek& picker = static_cast<HA_Stage_Peek&>(Editor->m_Make_Box_HA_Stage);
    const struct
    {
        int Stage;
        std::string Label;
    } rows[] = {
        {23, "[" + name + " : 4]"},
        {29, "[" + name + " : 10]"},
        // in no area's range, or none picked: the label keeps its text
        {30, "[" + name + " : 10]"},
        {-1, "[" + name + " : 10]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Stage);
        picker.m_Select_Stage = r.Stage;
        // The editor's number is one above the picker's: 23 loads as stage 24, and -1 as 0.
        Editor->Set_Stage(r.Stage + 1);
        Editor->Box_Result(1);
        EXPECT_EQ(Editor->TTF_HA->getString(), r.Label);
        EXPECT_EQ(Editor->Get_Stage(), r.Stage + 1);
    }
}

TEST_F(Editor_Screen, TheCodeGroupsFindTheirTabs)
{
    // Ranges are inclusive at both ends and -1 means no tab. Tab 10 has two ranges, 20 to 22 and
    // 90 to 91. Tab_Of is static, so the test needs no opened screen.
    const struct
    {
        int First, Last, Tab;
    } rows[] = {
        {0, 0, 0},      {1, 6, 1},     {60, 65, 2},   {50, 55, 3},  {70, 75, 4},    {80, 80, 5},    {10, 13, 6},
        {120, 120, 7},  {110, 113, 8}, {240, 254, 9}, {20, 22, 10}, {90, 91, 10},   {140, 142, 11}, {145, 146, 12},
        {150, 209, 13}, {95, 95, 14},  {7, 9, -1},    {30, 30, -1}, {230, 230, -1}, {255, 255, -1},
    };
    for (const auto& r : rows)
        for (int code = r.First; code <= r.Last; ++code)
            EXPECT_EQ(Scene_Make::Tab_Of(code), r.Tab) << code;
}

// ---- monsters, tiles and objects ----

TEST_F(Editor_Screen, TheMonsterPreviewTakesTheFirstUsableSlotAndTheArrowsPassOverTheRest)
{
    Open();
    // 0 free, 1 a number the table lacks, 2 a frog, 3 free, 4 a bat
    MAP_MONSTER* list = Area(0).Monster_List.get();
    list[1] = {77, 0, 0};
    list[2] = {9, 3, 3};
    list[4] = {4, 6, 6};
    Editor->Mon_Refrash();
    EXPECT_EQ(Editor->m_Mon_Slot, 2);
    EXPECT_EQ(Editor->TTF_Mon->getString(), "[2] : 9. mon_frog");
    EXPECT_EQ(Editor->Mon_Preview.Get_ID(), 9);
    EXPECT_TRUE(Editor->Mon_Preview.Get_Visible());
    EXPECT_TRUE(View(0).Mon[2].Get_Visible());
    // 77 is in use as an entry but has no table row, so its view hides just like the free slot's.
    EXPECT_FALSE(View(0).Mon[1].Get_Visible());
    EXPECT_FALSE(View(0).Mon[0].Get_Visible());

    // From 2 the arrow passes the free slot 3. At 4 there is nothing further, and it stays instead
    // of wrapping round.
    Editor->Callback_Mon_Right(nullptr);
    EXPECT_EQ(Editor->m_Mon_Slot, 4);
    Editor->Callback_Mon_Right(nullptr);
    EXPECT_EQ(Editor->m_Mon_Slot, 4);
    Editor->Callback_Mon_Left(nullptr);
    EXPECT_EQ(Editor->m_Mon_Slot, 2);
    Editor->Callback_Mon_Left(nullptr);
    EXPECT_EQ(Editor->m_Mon_Slot, 2);

    // none usable: nothing shows and the label empties
    list[2] = list[4] = {MAP_MONSTER_FREE, 0, 0};
    Editor->Mon_Refrash();
    EXPECT_EQ(Editor->m_Mon_Slot, -1);
    EXPECT_EQ(Editor->TTF_Mon->getString(), "");
    EXPECT_FALSE(Editor->Mon_Preview.Get_Visible());
    // With no slot chosen there is nothing to start from, and the arrow leaves -1.
    Editor->Callback_Mon_Right(nullptr);
    EXPECT_EQ(Editor->m_Mon_Slot, -1);
}

TEST_F(Editor_Screen, TheMonsterListsCloseSetsTheTenViews)
{
    Open();
    MAP_MONSTER* list = Area(0).Monster_List.get();
    list[0] = {4, 2, 2};
    list[5] = {77, 0, 0};
    // Result 6 sets the views from the list; HP 6 and delay 2 are the bat's table values, and slot
    // 1 keeps -1 as its view was given no monster.
    Editor->Box_Result(6);
    Monster* m = View(0).Get_Monster(0);
    EXPECT_EQ(m->Get_ID(), 4);
    EXPECT_EQ(m->Get_HP(), 6);
    EXPECT_EQ(m->Get_AT_Delay(), 2);
    EXPECT_TRUE(m->Get_Visible());
    EXPECT_FALSE(View(0).Get_Monster(5)->Get_Visible());
    EXPECT_FALSE(View(0).Get_Monster(1)->Get_Visible());
    EXPECT_EQ(View(0).Get_Monster(1)->Get_ID(), -1);
    // the interim list's rows read nothing: the first used slot shows
    EXPECT_EQ(Editor->m_Mon_Slot, 0);
}

TEST_F(Editor_Screen, TheRedrawsDrawTileZeroAndObjectZeroAndHideFreeSlots)
{
    Open();
    Editor->m_Stage.Area_Total = 2;
    Editor->m_Stage.Area_ID[1] = 1;
    Area(0).Tile_List[0] = {0, 2, 2, 0};
    Area(0).Tile_List[5] = {1, 3, 3, 0};
    Area(1).Tile_List[0] = {0, 4, 4, 1};
    // a position not in use is not redrawn
    Area(2).Tile_List[0] = {0, 4, 4, 2};
    Area(0).Object_List[0] = {0, 5, 5, 0};
    Editor->Tile_Refresh();
    Editor->Object_Refresh();
    EXPECT_TRUE(Shown(View(0).Spr_Tile[0]));
    EXPECT_FALSE(Shown(View(0).Spr_Tile[1]));
    EXPECT_TRUE(Shown(View(0).Spr_Tile[5]));
    EXPECT_TRUE(Shown(View(1).Spr_Tile[0]));
    EXPECT_FALSE(Shown(View(2).Spr_Tile[0]));
    ASSERT_NE(View(0).Ani_Object[0], nullptr);
    EXPECT_TRUE(View(0).Ani_Object[0]->isVisible());
    // The animation node is made when a slot is first drawn, so an unused slot has none.
    EXPECT_EQ(View(0).Ani_Object[1], nullptr);

    // freed, the slots hide at the next redraw
    Area(0).Tile_List[0] = {MAP_ENTRY_FREE, 0, 0, 0};
    Area(0).Object_List[0] = {MAP_ENTRY_FREE, 0, 0, 0};
    Editor->Tile_Refresh();
    Editor->Object_Refresh();
    EXPECT_FALSE(Shown(View(0).Spr_Tile[0]));
    // The node is kept and hidden, not destroyed, which is why the pointer can still be followed
    // here.
    EXPECT_FALSE(View(0).Ani_Object[0]->isVisible());
}

// ---- the tool buttons and the match mode ----

TEST_F(Editor_Screen, TheChosenToolIsWhiteAndTheOthersGrey)
{
    Open();
    const eng::Color3B white(255, 255, 255), grey(150, 150, 150);
    // In the order of Btn_Shape; m_Shape_Tool numbers the tools from 1, so index t gives t + 1.
    void (Scene_Make::*tools[4])(eng::Ref*) = {&Scene_Make::Callback_Shape_Slot, &Scene_Make::Callback_Shape_Block,
                                               &Scene_Make::Callback_Shape_Connect, &Scene_Make::Callback_Shape_Box};
    for (int t = 0; t < 4; ++t) {
        SCOPED_TRACE(t);
        (Editor->*tools[t])(nullptr);
        EXPECT_EQ(Editor->m_Shape_Tool, t + 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Editor->Btn_Shape[i]->getColor(), i == t ? white : grey) << i;
    }
    Editor->Set_Step(1);
    // The same four callbacks serve two rows of buttons, and the sender tells them apart: a
    // Btn_Direction button chooses the direction, a Btn_Direction_All button writes it to the
    // whole area.
    void (Scene_Make::*directions[4])(eng::Ref*) = {
        &Scene_Make::Callback_Direction_Left, &Scene_Make::Callback_Direction_Right, &Scene_Make::Callback_Direction_Up,
        &Scene_Make::Callback_Direction_Down};
    for (int d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        (Editor->*directions[d])(Editor->Btn_Direction[d]);
        EXPECT_EQ(Editor->m_Direction, d + 1);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Editor->Btn_Direction[i]->getColor(), i == d ? white : grey) << i;
        // the whole-area row sets every cell and the grid, and chooses nothing
        Editor->m_Direction = -1;
        (Editor->*directions[d])(Editor->Btn_Direction_All[d]);
        EXPECT_EQ(Editor->m_Direction, -1);
        for (int i = 0; i < MAP_CELLS; ++i) {
            // Left, right, up and down are 201, 202, 203 and 204.
            EXPECT_EQ(Area(0).Direction_Grid[i], 201 + d) << i;
            EXPECT_EQ(View(0).Cells[i].Get_Direction(), 201 + d) << i;
        }
    }
    EXPECT_EQ(Area(1).Direction_Grid[0], 204);
    Editor->All_Direction_Off();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Editor->Btn_Direction[i]->getColor(), grey);
}

TEST_F(Editor_Screen, TheMatchModeFlipsWithItsLabel)
{
    // Before Open, because the label's first text comes from it; the fixture had set 1.
    G.Match_Mode = 0;
    Open();
    EXPECT_EQ(Text(Editor->Btn_Match_Mode), "매칭 일반");
    Editor->Callback_Match_Mode(nullptr);
    EXPECT_EQ(G.Match_Mode, 1);
    EXPECT_EQ(Text(Editor->Btn_Match_Mode), "매칭 개발자");
    Editor->Callback_Match_Mode(nullptr);
    EXPECT_EQ(G.Match_Mode, 0);
    EXPECT_EQ(Text(Editor->Btn_Match_Mode), "매칭 일반");
}

// ---- leaving and the frame step ----

Scene_Main* Lobby_Shown()
{
    // Gives null while a fade is running, so finding a lobby also proves that the change came
    // without one. Lobbies are looked for among the scene's direct children.
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene || dynamic_cast<eng::TransitionFade*>(scene))
        return nullptr;
    for (eng::Node* c : scene->getChildren())
        if (auto* lobby = dynamic_cast<Scene_Main*>(c))
            return lobby;
    return nullptr;
}

TEST_F(Editor_Screen, TheCloseButtonAndTheFirstBackKeyLeaveForANewLobbyAtOnce)
{
    for (bool by_key : {false, true}) {
        SCOPED_TRACE(by_key ? "back key" : "close button");
        Next_Case();
        Open();
        Run();
        Audio_Recorder()->clear();
        if (by_key)
            Editor->onKeyReleased(eng::KeyCode::BACK, nullptr);
        else
            Editor->Callback_Close(nullptr);
        Step();
        Scene_Main* lobby = Lobby_Shown();
        EXPECT_NE(lobby, nullptr);
        EXPECT_EQ(Effect_Plays(BUTTON_SOUND), 1);
        // nothing was saved on the way
        EXPECT_FALSE(std::filesystem::exists(Data_File(Map_File::File_Name(0, Map_File::MAIN))));
        // The key case goes on with the same editor after its scene was replaced; the fixture's
        // own reference keeps it alive.
        if (!by_key)
            continue;
        // the flag stays: a second back key does nothing, the close button still leaves
        Editor->onKeyReleased(eng::KeyCode::BACK, nullptr);
        Step();
        EXPECT_EQ(Lobby_Shown(), lobby);
        EXPECT_EQ(Effect_Plays(BUTTON_SOUND), 1);
        Editor->Callback_Close(nullptr);
        Step();
        EXPECT_NE(Lobby_Shown(), nullptr);
        EXPECT_NE(Lobby_Shown(), lobby);
        EXPECT_EQ(Effect_Plays(BUTTON_SOUND), 2);
    }
}

TEST_F(Editor_Screen, AKeyOtherThanBackDoesNothing)
{
    Open();
    Run();
    Audio_Recorder()->clear();
    Editor->onKeyReleased(eng::KeyCode::BACK + 1, nullptr);
    Step();
    EXPECT_EQ(Lobby_Shown(), nullptr);
    EXPECT_EQ(Effect_Plays(BUTTON_SOUND), 0);
    // The other key must not have used up the one back key that leaves.
    Editor->onKeyReleased(eng::KeyCode::BACK, nullptr);
    Step();
    EXPECT_NE(Lobby_Shown(), nullptr);
}

TEST_F(Editor_Screen, TheFrameStepAddsTheClocksStepToTheTapTimer)
{
    Open();
    // Takes up whatever time passed before, so the readings below start from a known point.
    Editor->updateTime_Process(0.f);
    const float before = Editor->m_Tap_Timer;
    eng::Clock::instance().advance(0.25);
    // The argument is 0, so the time added can only have come from the clock.
    Editor->updateTime_Process(0.f);
    EXPECT_NEAR(Editor->m_Tap_Timer - before, 0.25f, 0.002f);
    eng::Clock::instance().advance(0.5);
    Editor->updateTime_Process(0.f);
    EXPECT_NEAR(Editor->m_Tap_Timer - before, 0.75f, 0.002f);
}

TEST_F(Editor_Screen, TheToolDoorBuildsTheEditorBehindAFade)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        Next_Case();
        // Run without Open: the fixture's editor just fills the running scene that the fade starts
        // from.
        Run();
        // A value neither mode uses, so Open_Tool itself has to set it.
        g_Game_Tool_Mode = -1;
        ASSERT_TRUE(Scene_Make::Open_Tool(mode));
        EXPECT_EQ(g_Game_Tool_Mode, mode);
        Step();
        auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), Scene_Make::TOOL_FADE);
        // About 0.67 s, which has to be longer than TOOL_FADE; a longer fade needs more frames
        // here.
        for (int f = 0; f < 40; ++f)
            Step();
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        Scene_Make* editor = nullptr;
        for (eng::Node* c : scene->getChildren())
            if (auto* e = dynamic_cast<Scene_Make*>(c))
                editor = e;
        ASSERT_NE(editor, nullptr);
        EXPECT_NE(editor, Editor);
        EXPECT_EQ(Grey_Backdrop(editor), mode == 1);
    }
}

} // namespace
