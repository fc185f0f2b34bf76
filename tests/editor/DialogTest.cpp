// The map editor's dialogs on the real editor: the confirm box and the save
// it asks for, the area layout box and the mask list, each opened by the
// editor's own button and closed through its result, the message box recorded.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Editor_Test.h"
#include "core/Globals.h"
#include "core/data/Content_Tables.h"
#include "core/data/Map_File.h"
#include "core/ui/Ex_Menu.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

// Monsters of the three square sizes the rule tells apart.
const char* const MONSTERS =
    "Monster_Total\t3\r\n"
    "ID\tName\tWidth\tHeight\tHP\tLead\tAT_X\tAT_Y\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n"
    "9\tmon_frog\t2\t2\t8\t30\t0\t30\t4\t0\t50\t10\t30\t0\t1\r\n"
    "12\tmon_bear\t3\t3\t20\t30\t0\t30\t4\t0\t50\t10\t30\t0\t1\r\n"
    "15\tmon_boss\t5\t5\t50\t30\t0\t30\t4\t0\t50\t10\t30\t0\t1\r\n";

const char* const NOTICE = "알림";

struct Box_Peek : Make_Box
{
    static constexpr auto P_Box = &Box_Peek::m_Box;
    static constexpr auto P_Menu = &Box_Peek::m_Menu;
    static constexpr auto P_Message = &Box_Peek::m_Message;
};

struct Area_Box_Peek : Make_Box_Area
{
    static constexpr auto P_Backdrop = &Area_Box_Peek::m_Backdrop;
    static constexpr auto P_Content = &Area_Box_Peek::m_Content;
    static constexpr auto P_Home_Slot = &Area_Box_Peek::m_Home_Slot;
    static constexpr auto P_Menu = &Area_Box_Peek::m_Menu;
    static constexpr auto P_Order_Slot = &Area_Box_Peek::m_Order_Slot;
    static constexpr auto P_Run = &Area_Box_Peek::m_Run;
    static constexpr auto P_Tile = &Area_Box_Peek::m_Tile;
    static constexpr auto P_Tile_TTF = &Area_Box_Peek::m_Tile_TTF;
};

struct Slot_Peek : Make_Box_Slot
{
    static constexpr auto P_Backdrop = &Slot_Peek::m_Backdrop;
    static constexpr auto P_Content = &Slot_Peek::m_Content;
    static constexpr auto P_Menu = &Slot_Peek::m_Menu;
    static constexpr auto P_Row = &Slot_Peek::m_Row;
    static constexpr auto P_Run = &Slot_Peek::m_Run;
    static constexpr auto P_Slid = &Slot_Peek::m_Slid;
};

std::string Text_Of(const eng::MenuItem* item)
{
    auto* button = dynamic_cast<const eng::MenuItemLabel*>(item);
    auto* label = button ? dynamic_cast<const eng::Label*>(button->getLabel()) : nullptr;
    return label ? label->getString() : "<no label>";
}

class Editor_Dialogs : public Editor_Test
{
protected:
    void SetUp() override
    {
        Editor_Test::SetUp();
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        G.Info.Tables.Read_Monster(MONSTERS, std::strlen(MONSTERS));
        Screen_Frames();
        g_Game_Tool_Mode = 0;
        ASSERT_TRUE(Editor->init());
    }

    Make_Box& Box() { return Editor->m_Make_Box; }
    Make_Box_Area& Area_Box() { return Editor->m_Make_Box_Area; }
    Make_Box_Slot& List() { return Editor->m_Make_Box_Slot; }
    DATA_AREA_INFO& Area(int p) { return Editor->m_Stage.Area[p]; }

    // The editor's own controls, all on or all off.
    void Expect_Editor(bool on)
    {
        EXPECT_EQ(Editor->m_Run, on);
        EXPECT_EQ(Editor->Step_Layer[Editor->m_Step]->isVisible(), on);
        EXPECT_EQ(Editor->Step_Menu[Editor->m_Step]->isEnabled(), on);
        EXPECT_EQ(Editor->Common_Menu->isEnabled(), on);
    }

    // The editor's stage holds these area numbers, position by position.
    void Set_Order(std::initializer_list<int> numbers)
    {
        int p = 0;
        Editor->m_Stage.Area_Total = 0;
        for (int n : numbers) {
            Editor->m_Stage.Area_ID[p++] = n;
            Editor->m_Stage.Area_Total += n >= 0;
        }
        for (; p < MAP_AREA_MAX; ++p)
            Editor->m_Stage.Area_ID[p] = -1;
    }

    std::vector<int> Order() const
    {
        std::vector<int> v;
        for (int p = 0; p < MAP_AREA_MAX; ++p)
            v.push_back(Editor->Get_Area(p));
        return v;
    }

    std::vector<int> Selected()
    {
        std::vector<int> v;
        for (int k = 0; k < 6; ++k)
            v.push_back(Area_Box().Get_Select(k));
        return v;
    }

    void Tap_Home(int n)
    {
        eng::Vec2 p = (Area_Box().*Area_Box_Peek::P_Home_Slot)[n]->getPosition();
        Area_Box().Touch_Down(p);
    }

    void Tap_Order(int k)
    {
        eng::Vec2 p = (Area_Box().*Area_Box_Peek::P_Order_Slot)[k]->getPosition();
        Area_Box().Touch_Down(p);
    }

    // Where area n's tile stands: its home n, or order slot k as 10 + k.
    int Tile_At(int n)
    {
        const eng::Vec2 at = (Area_Box().*Area_Box_Peek::P_Tile)[n]->getPosition();
        if (at == (Area_Box().*Area_Box_Peek::P_Home_Slot)[n]->getPosition())
            return n;
        for (int k = 0; k < 6; ++k)
            if (at == (Area_Box().*Area_Box_Peek::P_Order_Slot)[k]->getPosition())
                return 10 + k;
        return -1;
    }

    std::vector<std::string> Messages() const
    {
        std::vector<std::string> v;
        for (const eng::MessageBoxRecord& r : eng::messageBoxRecords()) {
            EXPECT_EQ(r.title, NOTICE);
            v.push_back(r.message);
        }
        return v;
    }

    bool Saved(int map) const { return std::filesystem::exists(Data_File(Map_File::File_Name(map, Map_File::MAIN))); }

    // n masks of one cell each in position 0: mask i covers (i mod 9, i / 9 mod 9).
    void Masks(int n)
    {
        DATA_AREA_INFO& a = Area(0);
        a.Mask_Total = n;
        for (int i = 0; i < MAP_MASK_MAX; ++i) {
            const MAP_POINT c{static_cast<uint8_t>(i % 9), static_cast<uint8_t>(i / 9 % 9)};
            a.Mask_From[i] = c;
            a.Mask_To[i] = c;
        }
    }

    std::string Row_Text(int i) { return (List().*Slot_Peek::P_Row)[i].TTF->getString(); }
    bool Delete_Shown(int i)
    {
        return (List().*Slot_Peek::P_Row)[i].Menu->isVisible() && (List().*Slot_Peek::P_Row)[i].Menu->isEnabled();
    }
};

// ---- the frame ----

// Every dialog of the frame stands hidden after the editor's set-up, its
// backdrop and content on the editor at z 1000, the backdrop black and whole.
TEST_F(Editor_Dialogs, TheFramedDialogsStandHiddenOnTheEditorUntilOpened)
{
    const struct
    {
        const char* Name;
        Make_Box_Frame* Frame;
        eng::LayerColor* Backdrop;
        eng::Layer* Content;
    } rows[] = {
        {"area layout", &Area_Box(), (Area_Box().*Area_Box_Peek::P_Backdrop), (Area_Box().*Area_Box_Peek::P_Content)},
        {"mask list", &List(), (List().*Slot_Peek::P_Backdrop), (List().*Slot_Peek::P_Content)},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        ASSERT_NE(r.Backdrop, nullptr);
        ASSERT_NE(r.Content, nullptr);
        EXPECT_FALSE(r.Frame->Get_Visible());
        EXPECT_FALSE(r.Backdrop->isVisible());
        EXPECT_EQ(r.Backdrop->getParent(), Editor);
        EXPECT_EQ(r.Content->getParent(), Editor);
        EXPECT_EQ(r.Backdrop->getLocalZOrder(), 1000);
        EXPECT_EQ(r.Content->getLocalZOrder(), 1000);
        EXPECT_EQ(r.Backdrop->getColor(), eng::Color3B::BLACK);
        EXPECT_EQ(r.Backdrop->getOpacity(), 255);
        EXPECT_GE(r.Backdrop->getContentSize().width, 720.f);
        EXPECT_GE(r.Backdrop->getContentSize().height, 1280.f);
        // the run flag equals the menu's state, shown or not
        r.Frame->Set_Visible(true);
        EXPECT_TRUE(r.Backdrop->isVisible());
        r.Frame->Set_Run(false);
        EXPECT_TRUE(r.Frame->Get_Visible());
        r.Frame->Set_Visible(false);
        EXPECT_FALSE(r.Frame->Get_Visible());
    }
    EXPECT_FALSE(Box().Get_Visible());
    EXPECT_EQ((Box().*Box_Peek::P_Box)->getParent(), Editor);
    EXPECT_EQ((Box().*Box_Peek::P_Box)->getLocalZOrder(), 10000);
}

// Each opener takes the editor's controls away and leaves its dialog open and
// taking touches; each close gives them back and hides the dialog.
TEST_F(Editor_Dialogs, EachOpenerHandsOverToItsDialogAndEachCloseHandsBack)
{
    Playable();
    const struct
    {
        const char* Name;
        void (Scene_Make::*Opener)(eng::Ref*);
        std::function<bool()> Open;
        std::function<void()> Close;
    } rows[] = {
        {"save question", &Scene_Make::Callback_Save, [&] { return Box().Get_Visible() && Box().Get_Run(); },
         [&] { Box().Callback_No(nullptr); }},
        {"save question, yes", &Scene_Make::Callback_Save, [&] { return Box().Get_Visible(); },
         [&] { Box().Callback_Yes(nullptr); }},
        {"area layout, OK", &Scene_Make::Callback_Area,
         [&] { return Area_Box().Get_Visible() && (Area_Box().*Area_Box_Peek::P_Run); },
         [&] { Area_Box().Callback_Yes(nullptr); }},
        {"area layout, cancel", &Scene_Make::Callback_Area,
         [&] { return (Area_Box().*Area_Box_Peek::P_Menu)->isEnabled(); }, [&] { Area_Box().Callback_No(nullptr); }},
        {"mask list", &Scene_Make::Callback_Shape_Slot_Count,
         [&] { return List().Get_Visible() && (List().*Slot_Peek::P_Run); }, [&] { List().Callback_Yes(nullptr); }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        (Editor->*r.Opener)(nullptr);
        Expect_Editor(false);
        EXPECT_TRUE(r.Open());
        r.Close();
        Expect_Editor(true);
        EXPECT_FALSE(Box().Get_Visible());
        EXPECT_FALSE(Area_Box().Get_Visible());
        EXPECT_FALSE(List().Get_Visible());
    }
    EXPECT_TRUE(Messages().empty());
}

// ---- the confirm box ----

TEST_F(Editor_Dialogs, TheSaveQuestionSavesOnYesAndNothingOnNo)
{
    Playable();
    Editor->Set_Stage(8);
    Editor->Callback_Save(nullptr);
    EXPECT_EQ((Box().*Box_Peek::P_Message)->getString(), "저장하시겠습니까?");
    EXPECT_EQ(Box().Get_Type(), 0);
    Box().Callback_No(nullptr);
    EXPECT_FALSE(Saved(8));

    Editor->Callback_Save(nullptr);
    Box().Callback_Yes(nullptr);
    for (int k = 0; k < Map_File::KIND_COUNT; ++k)
        EXPECT_TRUE(std::filesystem::exists(Data_File(Map_File::File_Name(8, static_cast<Map_File::Kind>(k)))));

    // another question: the box shows, and its yes saves nothing
    Editor->Set_Stage(9);
    Editor->Set_Run(false);
    Box().Set_Type(1, "다른 질문");
    EXPECT_TRUE(Box().Get_Visible());
    EXPECT_TRUE((Box().*Box_Peek::P_Menu)->isEnabled());
    EXPECT_EQ((Box().*Box_Peek::P_Message)->getString(), "다른 질문");
    Box().Callback_Yes(nullptr);
    EXPECT_FALSE(Saved(9));
    Expect_Editor(true);
    EXPECT_TRUE(Messages().empty());
}

// A white panel of 0.8 x 0.3 of the screen at its centre, the question in its
// middle and the answers at a quarter and three quarters of its width.
TEST_F(Editor_Dialogs, TheConfirmBoxStandsAtTheCentreWithItsAnswersBelowTheQuestion)
{
    Editor->Callback_Save(nullptr);
    const eng::Sprite* box = (Box().*Box_Peek::P_Box);
    EXPECT_EQ(box->getColor(), eng::Color3B::WHITE);
    EXPECT_FLOAT_EQ(box->getContentSize().width, 576.f);
    EXPECT_FLOAT_EQ(box->getContentSize().height, 384.f);
    EXPECT_EQ(box->getPosition(), eng::Vec2(360, 640));
    EXPECT_EQ((Box().*Box_Peek::P_Message)->getPosition(), eng::Vec2(288, 192));
    EXPECT_EQ((Box().*Box_Peek::P_Message)->getColor(), eng::Color3B::BLACK);
    std::vector<eng::MenuItem*> items;
    for (eng::Node* n : (Box().*Box_Peek::P_Menu)->getChildren())
        if (auto* item = dynamic_cast<eng::MenuItem*>(n))
            items.push_back(item);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(Text_Of(items[0]), "YES");
    EXPECT_EQ(Text_Of(items[1]), "NO");
    EXPECT_FLOAT_EQ(items[0]->getPositionX(), 144.f);
    EXPECT_FLOAT_EQ(items[1]->getPositionX(), 432.f);
    EXPECT_FLOAT_EQ(items[0]->getPositionY(), 0.6f * items[0]->getContentSize().height);
    EXPECT_GT((Box().*Box_Peek::P_Message)->getPositionY() - (Box().*Box_Peek::P_Message)->getContentSize().height / 2,
              items[0]->getPositionY() + items[0]->getContentSize().height / 2);
}

// A question longer than the shared buffer is cut to it, never read past.
TEST_F(Editor_Dialogs, AQuestionLongerThanTheBufferIsCutToIt)
{
    const std::string long_one(700, 'q');
    Box().Set_Type(0, long_one.c_str());
    EXPECT_EQ((Box().*Box_Peek::P_Message)->getString(), std::string(511, 'q'));
    Box().Set_Type(0, nullptr);
    EXPECT_EQ((Box().*Box_Peek::P_Message)->getString(), "");
}

// ---- what a save refuses ----

// A stage the game would refuse at its start, or whose monster stands where
// its square leaves the grid, is not written: the message box names why.
TEST_F(Editor_Dialogs, AYesRefusesAStageTheGameCannotPlayAndNamesTheFirstProblem)
{
    const struct
    {
        const char* Name;
        int Kinds, Moves;
        int Monster;         // -1 none; else an id left at (0, 0)
        const char* Problem; // nullptr: saved
    } rows[] = {
        {"no colours", 0, 20, -1, "block kinds 0, outside 3-6"},
        {"two colours", 2, 20, -1, "block kinds 2, outside 3-6"},
        {"seven colours", 7, 20, -1, "block kinds 7, outside 3-6"},
        {"no moves", 5, 0, -1, "moves 0, below 1"},
        {"colours before moves", 0, 0, -1, "block kinds 0, outside 3-6"},
        {"a 3 x 3 at the corner", 5, 20, 12, "Map_006_M.txt: area 0: monster 12 (3x3) at x 0, y 0 leaves the grid"},
        {"a 5 x 5 at the corner", 5, 20, 15, "monster 15 (5x5) at x 0, y 0 leaves the grid"},
        {"a 2 x 2 at the corner", 5, 20, 9, nullptr},
        {"three colours", 3, 1, -1, nullptr},
        {"six colours", 6, 20, -1, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        Playable();
        Editor->Get_MAP_INFO()->Block_Kind_Count = static_cast<uint8_t>(r.Kinds);
        Editor->Get_MAP_INFO()->Move_Count = r.Moves;
        if (r.Monster >= 0)
            Area(0).Monster_List[4] = {r.Monster, 0, 0};
        Editor->Set_Stage(6);
        Editor->Callback_Save(nullptr);
        Box().Callback_Yes(nullptr);
        Expect_Editor(true);
        EXPECT_EQ(Saved(6), r.Problem == nullptr);
        const std::vector<std::string> said = Messages();
        if (!r.Problem) {
            EXPECT_TRUE(said.empty());
            continue;
        }
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find(r.Problem), std::string::npos) << said[0];
        EXPECT_NE(said[0].find("stage 6: "), std::string::npos) << said[0];
        for (int k = 0; k < Map_File::KIND_COUNT; ++k)
            EXPECT_FALSE(std::filesystem::exists(Data_File(Map_File::File_Name(6, static_cast<Map_File::Kind>(k)))));
    }
}

// What a refused save leaves on disk: the files saved before, as they were.
TEST_F(Editor_Dialogs, ARefusedSaveKeepsTheFilesSavedBefore)
{
    Playable();
    Editor->Set_Stage(3);
    Editor->Get_MAP_INFO()->Move_Count = 17;
    Editor->Box_Result(100);
    ASSERT_TRUE(Saved(3));
    std::string before;
    ASSERT_TRUE(eng::FileUtils::readWholeFile(Data_File(Map_File::File_Name(3, Map_File::MAIN)), before));
    Editor->Get_MAP_INFO()->Move_Count = 0;
    Editor->Box_Result(100);
    std::string after;
    ASSERT_TRUE(eng::FileUtils::readWholeFile(Data_File(Map_File::File_Name(3, Map_File::MAIN)), after));
    EXPECT_EQ(after, before);
    EXPECT_EQ(Messages().size(), 1u);
}

// ---- the area layout box ----

TEST_F(Editor_Dialogs, TheAreaBoxOpensOnTheEditorsOrderAndItsOKHandsItBack)
{
    Set_Order({2, 4});
    Editor->Callback_Area(nullptr);
    EXPECT_EQ(Tile_At(2), 10);
    EXPECT_EQ(Tile_At(4), 11);
    for (int n : {0, 1, 3, 5})
        EXPECT_EQ(Tile_At(n), n) << n;
    EXPECT_EQ((Area_Box().*Area_Box_Peek::P_Tile_TTF)[4]->getString(), "4\nAREA");
    Area_Box().Callback_Yes(nullptr);
    EXPECT_EQ(Selected(), (std::vector<int>{2, 4, -1, -1, -1, -1}));
    EXPECT_EQ(Order(), (std::vector<int>{2, 4, -1, -1, -1, -1}));
    EXPECT_EQ(Editor->Get_Area_Total(), 2);
    EXPECT_FALSE(Area_Box().Get_Visible());
    Expect_Editor(true);
    EXPECT_TRUE(Messages().empty());
}

// The home slots stand as the areas stand on the play field, the order
// column below them, the tiles green and the slots of the column blue.
TEST_F(Editor_Dialogs, TheAreaBoxSlotsStandAsTheAreasDoOnThePlayField)
{
    const eng::Vec2 home[6] = {{210, 896}, {360, 896}, {510, 896}, {210, 1088}, {360, 1088}, {510, 1088}};
    const float column[6] = {614.4f, 512.f, 409.6f, 307.2f, 204.8f, 102.4f};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ((Area_Box().*Area_Box_Peek::P_Home_Slot)[i]->getPosition(), home[i]) << i;
        EXPECT_FLOAT_EQ((Area_Box().*Area_Box_Peek::P_Order_Slot)[i]->getPositionX(), 360.f) << i;
        EXPECT_NEAR((Area_Box().*Area_Box_Peek::P_Order_Slot)[i]->getPositionY(), column[i], 0.01f) << i;
        EXPECT_EQ((Area_Box().*Area_Box_Peek::P_Order_Slot)[i]->getColor(), eng::Color3B(0, 0, 255));
        EXPECT_EQ((Area_Box().*Area_Box_Peek::P_Tile)[i]->getColor(), eng::Color3B(0, 255, 0));
        EXPECT_FLOAT_EQ((Area_Box().*Area_Box_Peek::P_Tile)[i]->getContentSize().width, 80.f);
    }
}

TEST_F(Editor_Dialogs, TheAreaBoxRefusesAnEmptyTopAndAGapAndStaysOpen)
{
    // area 2 taken out of the top
    Set_Order({2, 4});
    Editor->Callback_Area(nullptr);
    Tap_Order(0);
    EXPECT_EQ(Tile_At(2), 2);
    EXPECT_EQ(Selected(), (std::vector<int>{-1, 4, -1, -1, -1, -1}));
    Area_Box().Callback_Yes(nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"최소 1 AREA는 있어야함."}));
    EXPECT_TRUE(Area_Box().Get_Visible());
    Expect_Editor(false);
    Area_Box().Callback_No(nullptr);
    EXPECT_EQ(Order(), (std::vector<int>{2, 4, -1, -1, -1, -1}));
    Expect_Editor(true);

    // the middle of three: a gap; tapping its home fills the gap, the first free place
    eng::clearMessageBoxRecords();
    Set_Order({0, 5, 1});
    Editor->Callback_Area(nullptr);
    Tap_Order(1);
    EXPECT_EQ(Selected(), (std::vector<int>{0, -1, 1, -1, -1, -1}));
    Area_Box().Callback_Yes(nullptr);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"AREA 사이에 빈 슬롯은 안됨."}));
    EXPECT_TRUE(Area_Box().Get_Visible());
    Tap_Home(5);
    EXPECT_EQ(Tile_At(5), 11);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 5, 1, -1, -1, -1}));
    Area_Box().Callback_Yes(nullptr);
    EXPECT_FALSE(Area_Box().Get_Visible());
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Order(), (std::vector<int>{0, 5, 1, -1, -1, -1}));
}

// Taps that find nothing to move: a tile already placed, an empty order slot,
// a full column, the space between the slots, and any tap while the run flag
// is off or the box closed.
TEST_F(Editor_Dialogs, TheAreaBoxTapsThatMoveNothing)
{
    Set_Order({0, 1, 2, 3, 4, 5});
    Editor->Callback_Area(nullptr);
    const std::vector<int> full{0, 1, 2, 3, 4, 5};
    for (int n = 0; n < 6; ++n)
        Tap_Home(n);
    eng::Vec2 between(285, 896);
    Area_Box().Touch_Down(between);
    EXPECT_EQ(Selected(), full);

    Tap_Order(3);
    Tap_Order(3);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, -1, 4, 5}));
    Tap_Home(0); // placed already
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, -1, 4, 5}));

    Area_Box().Set_Run(false);
    EXPECT_FALSE((Area_Box().*Area_Box_Peek::P_Menu)->isEnabled());
    Tap_Home(3);
    Tap_Order(0);
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2, -1, 4, 5}));
    Area_Box().Set_Run(true);
    Tap_Home(3);
    EXPECT_EQ(Selected(), full);

    Area_Box().Callback_No(nullptr);
    Tap_Order(0);
    EXPECT_EQ(Selected(), full);
}

// An OK that leaves fewer areas than the current position: position 0 and
// its label at once, the views only at the next switch.
TEST_F(Editor_Dialogs, AShorterOrderSendsThePositionToZeroAndRedrawsAtTheNextSwitch)
{
    Set_Order({0, 1, 2});
    Editor->Set_Area(2);
    Editor->Callback_Area(nullptr);
    Tap_Order(2);
    Area_Box().Callback_Yes(nullptr);
    EXPECT_EQ(Editor->Get_Area_Total(), 2);
    EXPECT_EQ(Editor->Get_Area_Current(), 0);
    EXPECT_EQ(Text_Of(Editor->Btn_Area), "Area(1/2)");
    auto shown = [&](int p) {
        return (static_cast<Cell_Nodes*>(Editor->m_Area_View[p].Get_Slot(0, 0))->*Cell_Nodes::Mask)->isVisible();
    };
    EXPECT_TRUE(shown(2));
    EXPECT_FALSE(shown(0));
    Editor->Callback_Area_Right(nullptr);
    EXPECT_EQ(Editor->Get_Area_Current(), 1);
    EXPECT_EQ(Text_Of(Editor->Btn_Area), "Area(2/2)");
    EXPECT_TRUE(shown(1));
    EXPECT_FALSE(shown(2));
}

// Cancel closes with code 0 and the next opening reads the editor again.
TEST_F(Editor_Dialogs, ACancelledLayoutLeavesTheOrderAndTheNextOpeningReadsItAgain)
{
    Set_Order({3, 1});
    Editor->Callback_Area(nullptr);
    Tap_Order(1);
    Tap_Home(5);
    Tap_Home(0);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 5, 0, -1, -1, -1}));
    Area_Box().Callback_No(nullptr);
    EXPECT_EQ(Order(), (std::vector<int>{3, 1, -1, -1, -1, -1}));
    EXPECT_EQ(Editor->Get_Area_Total(), 2);
    Expect_Editor(true);
    Editor->Callback_Area(nullptr);
    EXPECT_EQ(Selected(), (std::vector<int>{3, 1, -1, -1, -1, -1}));
    for (int n : {0, 5})
        EXPECT_EQ(Tile_At(n), n);
    EXPECT_EQ(Tile_At(1), 11);
}

// ---- the mask list ----

TEST_F(Editor_Dialogs, TheMaskListShowsOneRowAMaskOfTheCurrentPosition)
{
    Set_Order({0, 1});
    Area(1).Mask_Total = 2;
    Area(1).Mask_From[0] = {0, 1};
    Area(1).Mask_To[0] = {2, 3};
    Area(1).Mask_From[1] = {8, 8};
    Area(1).Mask_To[1] = {8, 8};
    Editor->Set_Area(1);
    Editor->Callback_Shape_Slot_Count(nullptr);
    EXPECT_EQ(Row_Text(0), "0. [1] 0,1 ~ 2,3");
    EXPECT_EQ(Row_Text(1), "1. [1] 8,8 ~ 8,8");
    EXPECT_EQ(Row_Text(2), "");
    EXPECT_TRUE(Delete_Shown(0));
    EXPECT_TRUE(Delete_Shown(1));
    EXPECT_FALSE(Delete_Shown(2));
    // rows 64 apart from the top, the OK on the list
    EXPECT_EQ((List().*Slot_Peek::P_Row)[0].Spr->getPosition(), eng::Vec2(360, 1280));
    EXPECT_EQ((List().*Slot_Peek::P_Row)[5].Spr->getPosition(), eng::Vec2(360, 960));
    EXPECT_EQ((List().*Slot_Peek::P_Menu)->getParent(), (List().*Slot_Peek::P_Content));
}

TEST_F(Editor_Dialogs, DeletingARowMovesTheLaterEntriesDownAtOnce)
{
    Masks(3);
    const MAP_POINT second = Area(0).Mask_From[1], third = Area(0).Mask_From[2];
    Editor->Callback_Shape_Slot_Count(nullptr);
    List().Callback_Del((List().*Slot_Peek::P_Row)[0].Btn_Del);
    EXPECT_EQ(Area(0).Mask_Total, 2);
    EXPECT_EQ(Area(0).Mask_From[0].y, second.y);
    EXPECT_EQ(Area(0).Mask_From[0].x, second.x);
    EXPECT_EQ(Area(0).Mask_To[1].y, third.y);
    EXPECT_EQ(Area(0).Mask_To[1].x, third.x);
    EXPECT_EQ(Row_Text(0), "0. [0] 1,0 ~ 1,0");
    EXPECT_EQ(Row_Text(1), "1. [0] 2,0 ~ 2,0");
    EXPECT_EQ(Row_Text(2), "");
    // the third row's button goes with the next frame of the editor
    EXPECT_TRUE(Delete_Shown(2));
    Editor->updateTime_Process(0);
    EXPECT_FALSE(Delete_Shown(2));
    EXPECT_TRUE(Delete_Shown(1));
    EXPECT_TRUE(List().Get_Visible());
    Expect_Editor(false);
}

TEST_F(Editor_Dialogs, DeletingTheLastOrAMissingRowOfAFullList)
{
    const struct
    {
        const char* Name;
        int Total, Delete, Left;
        int First_Moved; // the entry that took the deleted one's place, -1 none
        const char* Row_62;
    } rows[] = {
        {"the last of 64", 64, 63, 63, -1, "62. [0] 8,6 ~ 8,6"},
        {"the first of 64", 64, 0, 63, 1, "62. [0] 0,7 ~ 0,7"},
        {"past the count", 3, 3, 3, -1, ""},
        {"far past the count", 3, 40, 3, -1, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        Masks(r.Total);
        const MAP_POINT last = Area(0).Mask_To[63];
        Editor->Callback_Shape_Slot_Count(nullptr);
        List().Callback_Del((List().*Slot_Peek::P_Row)[r.Delete].Btn_Del);
        EXPECT_EQ(Area(0).Mask_Total, r.Left);
        // entry 63 keeps its value
        EXPECT_EQ(Area(0).Mask_To[63].y, last.y);
        EXPECT_EQ(Area(0).Mask_To[63].x, last.x);
        if (r.First_Moved >= 0) {
            EXPECT_EQ(Area(0).Mask_From[r.Delete].y, r.First_Moved % 9);
            EXPECT_EQ(Area(0).Mask_From[62].y, 63 % 9);
        }
        EXPECT_EQ(Row_Text(62), r.Row_62);
        EXPECT_EQ(Row_Text(63), "");
    }
}

// A drag of more than 10 px from the touch-down is a scroll, never a tap; a
// tap on a row neither closes the list nor loads anything.
TEST_F(Editor_Dialogs, ADragOfMoreThanTenPixelsPicksNoRowAndATapChangesNothing)
{
    Masks(3);
    Editor->Set_Stage(4);
    Editor->Callback_Shape_Slot_Count(nullptr);
    const struct
    {
        float Drag;
        int Pending;
    } rows[] = {{0, 1}, {10, 1}, {-10, 1}, {11, -1}, {-11, -1}, {40, -1}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Drag);
        // row 1 covers y 1156 to 1216 on an unscrolled list
        eng::Vec2 down(200, 1190);
        List().Touch_Down(down);
        EXPECT_FLOAT_EQ(down.y, 1190.f - (List().*Slot_Peek::P_Content)->getPositionY());
        EXPECT_EQ(List().Get_Pending(), 1);
        List().Touch_Move(eng::Vec2(200, 1190 + r.Drag));
        EXPECT_EQ(List().Get_Pending(), r.Pending);
        eng::Vec2 up(200, 1190 + r.Drag);
        List().Touch_Up(up);
        (List().*Slot_Peek::P_Slid).Set_Pos_Y(0);
    }
    EXPECT_TRUE(List().Get_Visible());
    Expect_Editor(false);
    EXPECT_EQ(Editor->Get_Stage(), 4);
    EXPECT_EQ(Area(0).Mask_Total, 3);
    // while the run flag is off a touch is nobody's
    List().Set_Run(false);
    EXPECT_FALSE(Delete_Shown(0));
    eng::Vec2 down(200, 1190);
    List().Touch_Down(down);
    EXPECT_EQ(down, eng::Vec2(200, 1190));
    EXPECT_EQ(List().Get_Pending(), -1);
}

// Rows whose top stands more than 30 px off the screen hide each frame, and
// their buttons with them.
TEST_F(Editor_Dialogs, TheMaskListShowsOnlyTheRowsNearTheScreen)
{
    Masks(64);
    Editor->Callback_Shape_Slot_Count(nullptr);
    const struct
    {
        float Layer_Y;
        int First, Last; // the rows shown
    } rows[] = {
        {0, 0, 20},     // row 20's top at 0, row 21's at -64
        {30, 0, 20},    // row 0 at 1310, the band's edge
        {31, 1, 20},    // row 0 at 1311
        {2000, 31, 51}, // row 31 at 1296, row 51 at 16
        {4062, 63, 63}, // row 63 at 1310
        {4096, 64, 63}, // the end of the scroll: row 63 at 1344, none shown
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Layer_Y);
        (List().*Slot_Peek::P_Slid).Set_Pos_Y(r.Layer_Y);
        Editor->updateTime_Process(0);
        for (int i = 0; i < 64; ++i) {
            const bool near = i >= r.First && i <= r.Last;
            EXPECT_EQ((List().*Slot_Peek::P_Row)[i].Spr->isVisible(), near) << i;
            EXPECT_EQ(Delete_Shown(i), near) << i;
        }
    }
    // closed, the list is left as it stands
    List().Callback_Yes(nullptr);
    (List().*Slot_Peek::P_Slid).Set_Pos_Y(0);
    Editor->updateTime_Process(0);
    EXPECT_FALSE((List().*Slot_Peek::P_Row)[0].Spr->isVisible());
}

// OK closes with code 3: the editor redraws the shading of the position from
// what the list left.
TEST_F(Editor_Dialogs, TheMaskListsOKRedrawsTheShading)
{
    DATA_AREA_INFO& a = Area(0);
    a.Mask_Total = 2;
    a.Mask_From[0] = {4, 4};
    a.Mask_To[0] = {4, 5};
    a.Mask_From[1] = {0, 0};
    a.Mask_To[1] = {0, 0};
    Editor->Set_Area(0);
    auto in_play = [&](int y, int x) { return Editor->m_Area_View[0].Get_Slot(y, x)->Get_Use(); };
    ASSERT_TRUE(in_play(4, 5));
    Editor->Callback_Shape_Slot_Count(nullptr);
    List().Callback_Del((List().*Slot_Peek::P_Row)[0].Btn_Del);
    EXPECT_TRUE(in_play(4, 5));
    List().Callback_Yes(nullptr);
    EXPECT_FALSE(in_play(4, 5));
    EXPECT_FALSE(in_play(4, 4));
    EXPECT_TRUE(in_play(0, 0));
    EXPECT_EQ(Text_Of(Editor->Btn_Shape_Count[0]), "(1)");
    Expect_Editor(true);
}

} // namespace
