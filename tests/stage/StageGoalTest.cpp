// The goal panel at the top of the stage: the pendant with its title, up to
// three goals laid out by their widths, each a picture by its type and a
// count label, counted by the rule of the first goal's type. The counts that
// come from the board are read from a real board built from fixture stages;
// the panel is driven directly, as the scene's forwarders will drive it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/ICE.h"
#include "board/Monster.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "stage/Goal_Picture.h"
#include "stage/Stage_Goal.h"
#include "support/HeadlessGL.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

// The pendant is wider than tall, so a width used for a height shows.
constexpr float PENDANT_W = 400;
constexpr float PENDANT_H = 200;
constexpr float PICTURE = 76;
// A goal picture at the panel's scale: the row's unit.
constexpr float B = PICTURE / 2;

// A test's view of the panel's own nodes.
class Stage_Goal_Peek : public Stage_Goal
{
public:
    using Stage_Goal::m_Pendant;
    using Stage_Goal::m_Row;
};

struct Put
{
    int col, row;
    std::string token;
};

class Stage_Goal_Test : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        Panel.reset(new Stage_Goal_Peek());
        Sheet.Add("pendant_target.png", eng::Size(PENDANT_W, PENDANT_H));
        Sheet.Add_Goal_Pictures();
        std::string t = "TEXT_DATA\t1\r\nID";
        for (int l = 0; l < 14; ++l)
            t += "\tL" + std::to_string(l);
        t += "\r\n93";
        for (int l = 0; l < 14; ++l)
            t += "\tGoals";
        t += "\r\n";
        ASSERT_TRUE(G.Text.Load_Data(t.data(), static_cast<long>(t.size()), 13));
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        Stage_Test::TearDown();
        eng::AutoreleasePool::instance().drain();
    }

    // Four colours in diagonal stripes, no line standing; a put replaces one
    // cell's token (col counted from the bottom, row from the left), and a
    // token starting with '+' is added to the stripe's colour.
    static std::string Stripes(std::initializer_list<Put> puts = {})
    {
        std::string tokens[9][9];
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row)
                tokens[col][row] = std::string(1, "royg"[(8 - col + row) % 4]);
        for (const Put& p : puts)
            tokens[p.col][p.row] = p.token[0] == '+' ? tokens[p.col][p.row] + p.token.substr(1) : p.token;
        std::string text;
        for (int col = 8; col >= 0; --col) {
            for (int row = 0; row < 9; ++row)
                text += (row ? " " : "") + tokens[col][row];
            text += "\n";
        }
        return text;
    }

    // Builds the fixture's board through the scene's loading steps.
    Stage* Load(const Fixture_Stage& f, int index = 0)
    {
        Select(f, index);
        Scene = Start<Scene_Stage_Peek>();
        if (!Scene)
            return nullptr;
        Frame();
        if (!Run_Loading(Scene))
            return nullptr;
        return Scene->Get_Stage();
    }

    // The panel for the board just loaded, on the scene's interface layer.
    void Init(Stage* board) { Panel->Init_Stage_Goal(Scene->Layer_UI, board); }

    // The panel for a map header written here, with no board, on a screen of its own.
    void Init_Header(Goal a, Goal b = {0, 0}, Goal c = {0, 0})
    {
        Map_Goals(a, b, c);
        eng::Scene* screen = eng::Scene::create();
        Screen = eng::Layer::create();
        screen->addChild(Screen);
        eng::Director::getInstance()->runWithScene(screen);
        Frame();
        Panel->Init_Stage_Goal(Screen, nullptr);
    }

    eng::Sprite* Picture(int i) { return Panel->Get_TARGET_TEXT(i)->Get_Picture(); }
    std::string Label(int i)
    {
        eng::Label* l = Panel->Get_TARGET_TEXT(i)->Get_Label().Front_Label;
        return l ? l->getString() : "(no label)";
    }
    int Count(int i) { return Panel->Get_TARGET_TEXT(i)->Get_Count(); }
    // Which of the test's frames the picture shows; "" when it is hidden.
    std::string Shown(int i)
    {
        eng::Sprite* pic = Picture(i);
        return pic ? Sheet.Shown(pic) : "(no picture)";
    }
    bool Pulsing(int i) { return Picture(i) && Picture(i)->getNumberOfRunningActions() > 0; }
    // Lets a pulse run out, so the next one can be seen starting.
    void Settle() { Frames(15); }

    Goal_Frames Sheet;
    Scene_Stage_Peek* Scene = nullptr;
    eng::Layer* Screen = nullptr;
    std::unique_ptr<Stage_Goal_Peek> Panel;
};

} // namespace

// The board asks for goal entries by area and by goal slot, so the index can
// come from a map: only 0-2 name an entry, anything else is "no entry".
TEST(StageGoal, GoalEntriesExistOnlyForTheThreeSlots)
{
    Stage_Goal goal;
    std::set<Stage_Goal::Target*> entries;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(goal.Get_TARGET_TEXT(i), nullptr) << i;
        entries.insert(goal.Get_TARGET_TEXT(i));
    }
    EXPECT_EQ(entries.size(), 3u);
    for (int i : {-1, 3, 4, 5, 255, -2147483647 - 1})
        EXPECT_EQ(goal.Get_TARGET_TEXT(i), nullptr) << i;
}

// The pendant hangs above the centre with its title; each goal takes its
// picture's half width, a gap to its label, the label and a gap to the next,
// and the row is centred on the pendant by that total.
TEST_F(Stage_Goal_Test, TwoGoalsBuildTwoPicturesAndTwoLabelsCentredOnThePendant)
{
    Fixture_Stage f = Plain_Stage();
    f.Goal(0, 1, 25).Goal(1, 3, 100);
    Stage* board = Load(f);
    ASSERT_NE(board, nullptr);
    // the scene's own panel was built at loading step 1, on the interface layer
    Stage_Goal::Target* own = Scene->m_Stage_Goal.Get_TARGET_TEXT(1);
    ASSERT_NE(own->Get_Picture(), nullptr);
    EXPECT_EQ(own->Get_Type(), 3);
    EXPECT_EQ(own->Get_Picture()->getParent()->getParent()->getParent(), Scene->Layer_UI);
    EXPECT_EQ(Scene->m_Stage_Goal.Get_TARGET_TEXT(2)->Get_Picture(), nullptr);

    Init(board);
    eng::Sprite* pendant = Panel->m_Pendant;
    ASSERT_NE(pendant, nullptr);
    EXPECT_EQ(pendant->getParent(), Scene->Layer_UI);
    EXPECT_EQ(pendant->getLocalZOrder(), 99);
    EXPECT_EQ(pendant->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(pendant->getPosition(), eng::Vec2(360, 640 + 342));
    EXPECT_EQ(pendant->getContentSize(), eng::Size(PENDANT_W, PENDANT_H));

    // the title: both labels of an outlined text on the pendant
    std::vector<eng::Label*> titles;
    for (eng::Node* n : pendant->getChildren())
        if (auto* l = dynamic_cast<eng::Label*>(n))
            titles.push_back(l);
    ASSERT_EQ(titles.size(), 2u);
    for (eng::Label* l : titles) {
        EXPECT_EQ(l->getString(), "Goals");
        EXPECT_FLOAT_EQ(l->getSystemFontSize(), 22);
        EXPECT_EQ(l->getPosition(), eng::Vec2(0.495f * PENDANT_W, 0.57f * PENDANT_H));
    }

    eng::Node* row = Panel->m_Row;
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getParent(), pendant);
    // two pictures and two outlined labels, nothing for the empty goal
    EXPECT_EQ(row->getChildrenCount(), 6u);
    ASSERT_NE(Picture(0), nullptr);
    ASSERT_NE(Picture(1), nullptr);
    EXPECT_EQ(Picture(2), nullptr);
    EXPECT_EQ(Panel->Get_TARGET_TEXT(2)->Get_Type(), 0);
    float x = 0;
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* pic = Picture(i);
        EXPECT_EQ(pic->getParent(), row);
        EXPECT_FLOAT_EQ(pic->getScale(), 0.5f);
        EXPECT_EQ(pic->getAnchorPoint(), eng::Vec2(0.5f, 0.5f));
        EXPECT_EQ(pic->getPosition(), eng::Vec2(x + 0.5f * B, 0)) << i;
        QN_Font& label = Panel->Get_TARGET_TEXT(i)->Get_Label();
        ASSERT_NE(label.Front_Label, nullptr);
        EXPECT_EQ(label.Parent, row);
        EXPECT_FLOAT_EQ(label.Front_Label->getSystemFontSize(), 28);
        EXPECT_EQ(label.Front_Label->getAnchorPoint(), eng::Vec2(0, 0.5f));
        float label_x = x + 0.5f * B + 0.6f * B;
        EXPECT_EQ(label.Front_Label->getPosition(), eng::Vec2(label_x, 0)) << i;
        EXPECT_EQ(label.Back_Label->getPosition(), eng::Vec2(label_x, 0)) << i;
        x = label_x + label.Get_ContentSize().width + 0.7f * B;
    }
    EXPECT_EQ(Label(0), "0/25");
    EXPECT_EQ(Label(1), "0/100");
    EXPECT_NE(Panel->Get_TARGET_TEXT(0)->Get_Label().Get_ContentSize().width,
              Panel->Get_TARGET_TEXT(1)->Get_Label().Get_ContentSize().width)
        << "labels of different widths, so the layout follows each";
    EXPECT_FLOAT_EQ(row->getPositionX(), 0.5f * PENDANT_W - 0.5f * x + 0.25f * B);
    EXPECT_FLOAT_EQ(row->getPositionY(), 0.3f * PENDANT_H);
    // what shows, from the first picture's left edge to the last label's end,
    // sits within a tenth of a picture of the pendant's middle
    float left = row->getPositionX();
    float right = row->getPositionX() + x - 0.7f * B;
    EXPECT_NEAR((left + right) / 2, PENDANT_W / 2, 0.1f * B + 0.01f);
    EXPECT_TRUE(Saved_Nothing());
}

// One goal at a time: its picture by type and chapter, and its first count.
TEST_F(Stage_Goal_Test, EachGoalTypeHasItsPictureAndItsFirstCount)
{
    struct Case
    {
        int stage;
        int hidden_area;
        uint8_t type;
        const char* picture;
        const char* label;
    };
    const Case cases[] = {
        {150, 0, 1, "block_red.png", "0/9"},
        {450, 0, 1, "block_red_fruit.png", "0/9"},
        {650, 0, 1, "block_red_potion.png", "0/9"},
        {30, 0, 2, "block_orange.png", "0/9"},
        {550, 0, 3, "block_yellow_special.png", "0/9"},
        {750, 0, 4, "block_green_scroll.png", "0/9"},
        {850, 0, 5, "block_blue_snow.png", "0/9"},
        {250, 0, 6, "block_purple.png", "0/9"},
        {30, 0, 10, "icon_star.png", "0/9"},
        {30, 0, 20, "block_slate_01.png", "0/9"},
        {30, 0, 30, "block_holygrail.png", "0/9"},
        {30, 0, 40, "block_slate_live.png", "9"},
        {30, 0, 50, "block_rocket_color.png", "0/9"},
        {30, 0, 51, "block_rocket_color.png", "0/9"},
        {30, 0, 52, "block_bomb_color.png", "0/9"},
        {30, 0, 53, "block_special_color.png", "0/9"},
        // no picture of its own: the star stays
        {30, 0, 54, "icon_star.png", "0/9"},
        {30, 0, 90, "block_fixed_live.png", "9"},
        {30, 0, 91, "block_fixed_live.png", "9"},
        {30, 0, 100, "block_crown.png", "0/9"},
        {450, 0, 100, "block_crown_amber.png", "0/9"},
        {950, 0, 100, "block_crown_amber.png", "0/9"},
        {30, 4, 100, "block_crown_amber.png", "0/9"},
        {30, 3, 100, "block_crown.png", "0/9"},
        {30, 0, 101, "icon_obj_0.png", "0/9"},
        {30, 0, 130, "block_goldroad.png", "0/9"},
        {30, 0, 140, "block_bf.png", "0/9"},
        {30, 0, 220, "block_monster.png", "9"},
        {30, 0, 230, "block_seed_01.png", "0/9"},
        {30, 0, 60, "icon_star.png", "0/9"},
    };
    for (const Case& c : cases) {
        Next_Case();
        Read_Objects(2);
        Map_Object_List({0, 1});
        G.Info.Set_Stage_Select(c.stage);
        G.Info.Set_HA_Index(c.hidden_area);
        Init_Header({c.type, 9});
        EXPECT_EQ(Shown(0), c.picture) << "goal " << int(c.type) << " on stage " << c.stage;
        EXPECT_EQ(Label(0), c.label) << int(c.type);
        EXPECT_EQ(Panel->Get_TARGET_TEXT(0)->Get_Type(), c.type);
    }
}

// The counting rule is chosen by the first goal's type, whatever kind the
// caller passes; every count stays within its target.
TEST_F(Stage_Goal_Test, ColourGoalsCountOnlyTheirOwnColourAndStayAtTheirTarget)
{
    Fixture_Stage f = Plain_Stage();
    f.Goal(0, 1, 3).Goal(1, 4, 2);
    Init(Load(f));
    Panel->Set_Target_Count(5, 3); // yellow is no goal here
    EXPECT_EQ(Count(0), 0);
    EXPECT_EQ(Count(1), 0);
    EXPECT_EQ(Label(0), "0/3");
    EXPECT_FALSE(Pulsing(0));
    EXPECT_FALSE(Pulsing(1));

    Panel->Set_Target_Count(7, 1); // one, whatever the amount
    EXPECT_EQ(Count(0), 1);
    EXPECT_EQ(Label(0), "1/3");
    EXPECT_TRUE(Pulsing(0));
    EXPECT_FALSE(Pulsing(1));
    // the pulse: up to 0.7 in a tenth of a second, back to 0.5 in the next
    Frames(6);
    EXPECT_NEAR(Picture(0)->getScale(), 0.7f, 0.02f);
    Frames(7);
    EXPECT_FLOAT_EQ(Picture(0)->getScale(), 0.5f);
    EXPECT_FALSE(Pulsing(0));

    for (int i = 0; i < 4; ++i)
        Panel->Set_Target_Count(1, 1);
    EXPECT_EQ(Count(0), 3);
    EXPECT_EQ(Label(0), "3/3") << "a complete goal stays at its target";
    Panel->Set_Target_Count(1, 4);
    EXPECT_EQ(Label(1), "1/2");
    EXPECT_FALSE(Panel->Target_Complete());
    Panel->Set_Target_Count(1, 4);
    EXPECT_TRUE(Panel->Target_Complete());
    EXPECT_EQ(Panel->Get_Target_Count(4), 2);
    EXPECT_EQ(Panel->Get_Target_Count(1), 3);
    EXPECT_EQ(Panel->Get_Target_Count(2), 0);
}

// Kind 0 is the board's refresh (a monster's cells going, a block that flies
// nowhere): on a colour stage it matches no goal, not even the empty one,
// whose label was never made.
TEST_F(Stage_Goal_Test, KindZeroOnATwoGoalColourStageChangesNothing)
{
    Fixture_Stage f = Plain_Stage();
    // the empty goal keeps a count in the map, so a count given to it would show
    f.Goal(0, 2, 4).Goal(1, 5, 6).Goal(2, 0, 3);
    Init(Load(f));
    Panel->Set_Target_Count(0, 0);
    Panel->Set_Target_Count(1, 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Count(i), 0) << i;
        EXPECT_FALSE(Pulsing(i)) << i;
    }
    EXPECT_EQ(Panel->Get_TARGET_TEXT(2)->Get_Label().Front_Label, nullptr);
    EXPECT_EQ(Label(0), "0/4");
    EXPECT_EQ(Panel->Get_Target_Count(0), 0);
    EXPECT_FALSE(Panel->Target_Complete());
}

// Score, slates and the other counted goals add the amount to goal 0.
TEST_F(Stage_Goal_Test, ScoreAndSlateGoalsAddTheAmountUpToTheirTarget)
{
    Fixture_Stage f = Plain_Stage();
    f.Goal(0, GOAL_SCORE, 3000);
    Init(Load(f));
    Panel->Set_Target_Count(120, 2);
    EXPECT_EQ(Label(0), "120/3000");
    EXPECT_TRUE(Pulsing(0));
    Panel->Set_Target_Count(2900, 0);
    EXPECT_EQ(Label(0), "3000/3000");
    EXPECT_EQ(Count(0), 3000);
    Panel->Set_Target_Count(2147483647, 0);
    EXPECT_EQ(Count(0), 3000) << "no overflow past the target";
    EXPECT_TRUE(Panel->Target_Complete());
    EXPECT_EQ(Panel->Get_Target_Count(7), 3000);

    Next_Case();
    Fixture_Stage s;
    s.Goal(0, GOAL_SLATE, 5).Header(4, 20, 3000).Area(0, Stripes({{1, 1, "+=1"}, {2, 2, "+=2"}}));
    Init(Load(s));
    // a slate cleared reports (1, 1)
    Panel->Set_Target_Count(1, 1);
    Panel->Set_Target_Count(1, 1);
    EXPECT_EQ(Label(0), "2/5");
    EXPECT_FALSE(Panel->Target_Complete());
}

// Monsters: the living monsters of the board, pulsing only when one goes.
TEST_F(Stage_Goal_Test, MonsterGoalShowsThoseLeftAndPulsesOnlyOnAChange)
{
    namespace fs = std::filesystem;
    std::ofstream(Images() + "/Monster.txt", std::ios::binary)
        << "Monster_Total\t1\r\n"
           "ID\tName\tWidth\tHeight\tHP\tLead\tAT_X\tAT_Y\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n"
           "0\tmon_slime\t2\t2\t3\t30\t0\t30\t2\t0\t50\t10\t30\t360\t2\r\n";
    const fs::path art = fs::path(KZQ_TEST_CONTENT_DIR) / "Images";
    for (const char* ext : {".json", ".atlas", ".png"})
        fs::copy_file(art / (std::string("mon_slime") + ext), fs::path(Images()) / (std::string("mon_slime") + ext));
    G.Info.Init_Game_Info();
    Fixture_Stage f;
    f.Goal(0, GOAL_MONSTER, 2).Header(4, 20, 3000).Area(0, Stripes()).Monster(0, 0, 0, 0).Monster(0, 0, 0, 7);
    Stage* board = Load(f);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Mon_Count(), 2);
    Init(board);
    EXPECT_EQ(Label(0), "2");
    EXPECT_FALSE(Panel->Target_Complete()) << "not met before the board has counted";

    Panel->Set_Target_Count(0, 0);
    EXPECT_EQ(Label(0), "2");
    EXPECT_FALSE(Pulsing(0)) << "nothing changed";

    Monster* m = board->Get_Area(0)->Get_Monster(0);
    for (int i = 0; i < 3; ++i)
        m->Mon_Hit();
    ASSERT_EQ(board->Mon_Count(), 1);
    Panel->Set_Target_Count(0, 0);
    EXPECT_EQ(Label(0), "1");
    EXPECT_TRUE(Pulsing(0));
    Settle();
    Panel->Set_Target_Count(0, 0);
    EXPECT_FALSE(Pulsing(0));
    EXPECT_FALSE(Panel->Target_Complete());

    Monster* other = board->Get_Area(0)->Get_Monster(1);
    for (int i = 0; i < 3; ++i)
        other->Mon_Hit();
    Panel->Set_Target_Count(0, 0);
    EXPECT_EQ(Label(0), "0");
    EXPECT_TRUE(Panel->Target_Complete());
}

// Stones: one goal per area; the first stone of an area turns its "0/n"
// into the stones left, without the slash.
TEST_F(Stage_Goal_Test, StoneGoalsCountTheCurrentAreaAndShowWhatIsLeft)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_STONE, 4).Goal(1, GOAL_STONE, 3).Header(4, 20, 3000).Area(0, Stripes()).Area(1, Stripes());
    Stage* board = Load(f);
    ASSERT_NE(board, nullptr);
    Init(board);
    board->Set_Area_Index(0);
    EXPECT_EQ(Label(0), "0/4");
    EXPECT_EQ(Label(1), "0/3");
    Panel->Set_Target_Count(1, 3);
    EXPECT_EQ(Label(0), "3");
    EXPECT_EQ(Label(1), "0/3");
    EXPECT_TRUE(Pulsing(0));
    board->Set_Area_Index(1);
    for (int i = 0; i < 5; ++i)
        Panel->Set_Target_Count(1, 1);
    EXPECT_EQ(Count(1), 3);
    EXPECT_EQ(Label(1), "0");
    EXPECT_EQ(Count(0), 1);
    EXPECT_FALSE(Panel->Target_Complete());
    board->Set_Area_Index(0);
    for (int i = 0; i < 3; ++i)
        Panel->Set_Target_Count(1, 1);
    EXPECT_TRUE(Panel->Target_Complete());
}

// A stone map of five areas has goals for the first three only: on the
// fifth, nothing is counted and the board finds no entry.
TEST_F(Stage_Goal_Test, StoneStageWithItsBoardInAreaFourCountsNothing)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_STONE, 2).Goal(1, GOAL_STONE, 2).Goal(2, GOAL_STONE, 2).Header(4, 20, 3000);
    for (int a = 0; a < 5; ++a)
        f.Area(a, Stripes());
    Stage* board = Load(f);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Get_Area_Count(), 5);
    Init(board);
    board->Set_Area_Index(4);
    Panel->Set_Target_Count(1, 1);
    Panel->Set_Target_Count(1, 140);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Count(i), 0) << i;
        EXPECT_EQ(Label(i), "0/2") << i;
        EXPECT_FALSE(Pulsing(i)) << i;
    }
    EXPECT_EQ(Panel->Get_TARGET_TEXT(4), nullptr);
    EXPECT_TRUE(Saved_Nothing());
}

// Live slates: those of every area the board shows (the flight between two
// areas shows both), counted down to 0.
TEST_F(Stage_Goal_Test, LiveSlateGoalCountsDownOverEveryAreaToZero)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_LIVE_SLATE, 5).Header(4, 20, 3000);
    f.Area(0, Stripes({{1, 1, "+^"}, {4, 4, "+^"}, {7, 2, "+^"}}));
    f.Area(1, Stripes({{0, 0, "+^"}, {8, 8, "+^"}}));
    Stage* board = Load(f);
    ASSERT_NE(board, nullptr);
    Init(board);
    EXPECT_EQ(Label(0), "5");
    // the flight between the areas shows both
    board->Set_Area_Index(0, 1);
    Panel->Set_Target_Count(0, 0);
    EXPECT_EQ(Label(0), "5");
    EXPECT_TRUE(Pulsing(0));
    board->Get_Area(1)->Get_Slot(8, 8, false)->Get_ICE()->Match();
    Panel->Set_Target_Count(0, 0);
    EXPECT_EQ(Label(0), "4");
    EXPECT_FALSE(Panel->Target_Complete());
    for (auto c : {std::make_pair(0, std::make_pair(1, 1)), std::make_pair(0, std::make_pair(4, 4)),
                   std::make_pair(0, std::make_pair(7, 2)), std::make_pair(1, std::make_pair(0, 0))})
        board->Get_Area(c.first)->Get_Slot(c.second.first, c.second.second, false)->Get_ICE()->Match();
    Panel->Set_Target_Count(0, 0);
    EXPECT_EQ(Label(0), "0");
    EXPECT_EQ(Count(0), 0);
    EXPECT_TRUE(Panel->Target_Complete());
}

// Gold road: the board's gold cells over every area, out of the target.
TEST_F(Stage_Goal_Test, GoldRoadGoalShowsTheBoardsGoldCellsOfTheTarget)
{
    Fixture_Stage f;
    f.Goal(0, GOAL_GOLD, 10).Header(4, 20, 3000);
    f.Area(0, Stripes({{1, 1, "+$"}, {1, 2, "+$"}}));
    f.Area(1, Stripes({{5, 5, "+$"}}));
    Stage* board = Load(f);
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->Get_JAM_Total(), 3);
    Init(board);
    EXPECT_EQ(Label(0), "0/10");
    Panel->Set_Target_Count(1, 0);
    EXPECT_EQ(Label(0), "3/10");
    EXPECT_EQ(Count(0), 3);
    EXPECT_TRUE(Pulsing(0));
}

// A gold goal below the board's gold: a burst that paints past it meets it,
// and the panel shows no more than the goal.
TEST_F(Stage_Goal_Test, GoldRoadGoalReachedOrPassedIsMet)
{
    struct Case
    {
        int32_t goal;
        const char* label;
        bool met;
    } cases[] = {{2, "2/2", true}, {3, "3/3", true}, {4, "3/4", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goal);
        Next_Case();
        Fixture_Stage f;
        f.Goal(0, GOAL_GOLD, c.goal).Header(4, 20, 3000);
        f.Area(0, Stripes({{1, 1, "+$"}, {1, 2, "+$"}, {5, 5, "+$"}}));
        Stage* board = Load(f);
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->Get_JAM_Total(), 3);
        Init(board);
        EXPECT_FALSE(Panel->Target_Complete());
        Panel->Set_Target_Count(1, 0);
        EXPECT_EQ(Label(0), c.label);
        EXPECT_EQ(Count(0), c.met ? c.goal : 3);
        EXPECT_EQ(Panel->Target_Complete(), c.met);
    }
}

// Petrified goals 90 and 91 alike: the board's petrified blocks left.
TEST_F(Stage_Goal_Test, PetrifiedGoalsNinetyAndNinetyOneCountTheBoardsRocksAlike)
{
    for (uint8_t type : {GOAL_ROCK, GOAL_ROCK_2}) {
        Next_Case();
        Fixture_Stage f;
        f.Goal(0, type, 3).Header(4, 20, 3000).Area(0, Stripes({{2, 2, "k1"}, {5, 5, "k2"}, {6, 1, "k1"}}));
        Stage* board = Load(f);
        ASSERT_NE(board, nullptr);
        ASSERT_EQ(board->Get_Count_Rock(), 3);
        Init(board);
        EXPECT_EQ(Label(0), "3") << int(type);
        EXPECT_EQ(Shown(0), "block_fixed_live.png") << int(type);
        board->Get_Area(0)->Get_Slot(5, 5, false)->Get_Block()->Set_Kind(1);
        Panel->Set_Target_Count(0, 0);
        EXPECT_EQ(Label(0), "2") << int(type);
        EXPECT_TRUE(Pulsing(0));
        EXPECT_FALSE(Panel->Target_Complete()) << int(type);
        board->Get_Area(0)->Get_Slot(2, 2, false)->Get_Block()->Set_Kind(2);
        board->Get_Area(0)->Get_Slot(6, 1, false)->Get_Block()->Set_Kind(3);
        Panel->Set_Target_Count(0, 7);
        EXPECT_EQ(Label(0), "0") << int(type);
        EXPECT_TRUE(Panel->Target_Complete()) << int(type);
    }
}

// Goals the board counts down are met when all three counts are 0; every
// other goal when each count is at its target.
TEST_F(Stage_Goal_Test, CompletionByTheFirstGoalsType)
{
    struct Case
    {
        std::pair<uint8_t, int32_t> goals[3];
        int32_t counts[3];
        bool complete;
    };
    const Case cases[] = {
        {{{40, 5}}, {0, 0, 0}, true},
        {{{40, 5}}, {1, 0, 0}, false},
        {{{90, 5}}, {0, 0, 0}, true},
        {{{91, 5}}, {0, 0, 0}, true},
        {{{91, 5}}, {2, 0, 0}, false},
        {{{220, 2}}, {0, 0, 0}, true},
        {{{220, 2}, {1, 3}}, {0, 3, 0}, false},
        {{{1, 3}, {2, 2}}, {3, 2, 0}, true},
        {{{1, 3}, {2, 2}}, {3, 1, 0}, false},
        {{{10, 3000}}, {3000, 0, 0}, true},
        {{{10, 3000}}, {0, 0, 0}, false},
        {{{130, 10}}, {10, 0, 0}, true},
        {{{140, 4}, {140, 3}}, {4, 3, 0}, true},
        {{{140, 4}, {140, 3}}, {4, 0, 0}, false},
    };
    for (const Case& c : cases) {
        Next_Case();
        Init_Header(c.goals[0], c.goals[1], c.goals[2]);
        if (c.goals[0].first == 40 || c.goals[0].first == 90 || c.goals[0].first == 91 || c.goals[0].first == 220)
            EXPECT_FALSE(Panel->Target_Complete()) << "a goal counted down starts at its target";
        for (int i = 0; i < 3; ++i)
            Panel->Get_TARGET_TEXT(i)->Set_Count(c.counts[i]);
        EXPECT_EQ(Panel->Target_Complete(), c.complete)
            << "goal " << int(c.goals[0].first) << " counts " << c.counts[0] << " " << c.counts[1];
    }
}

// An object goal the map's object list does not reach, or the table does not
// hold, has no picture to show; it still counts and lays out.
TEST_F(Stage_Goal_Test, AnObjectGoalWithoutARecordShowsNoPictureAndStillCounts)
{
    Read_Objects(1);
    Map_Object_List({0});
    Init_Header({101, 2}, {102, 1});
    EXPECT_EQ(Shown(0), "icon_obj_0.png");
    ASSERT_NE(Picture(1), nullptr);
    EXPECT_EQ(Shown(1), "");
    EXPECT_EQ(Label(1), "0/1");
    EXPECT_EQ(Picture(1)->getPositionX(), Panel->Get_TARGET_TEXT(0)->Get_Label().Front_Label->getPositionX() +
                                              Panel->Get_TARGET_TEXT(0)->Get_Label().Get_ContentSize().width +
                                              0.7f * B + 0.5f * B);
    Panel->Set_Target_Count(1, 102);
    EXPECT_EQ(Label(1), "1/1");

    Next_Case();
    Read_Objects(1);
    Map_Object_List({5, 0});
    Init_Header({101, 2}, {102, 1});
    EXPECT_EQ(Shown(0), "") << "an entry the table does not hold";
    EXPECT_EQ(Shown(1), "icon_obj_0.png");
    EXPECT_TRUE(Saved_Nothing());
}

// The flights fly to a goal's picture: its place in world space. A goal
// without a picture, or an index past the three, gets the row's origin.
TEST_F(Stage_Goal_Test, IconPositionsAreThePicturesInWorldSpace)
{
    Fixture_Stage f = Plain_Stage();
    f.Goal(0, 1, 5).Goal(1, 2, 50).Goal(2, 3, 500);
    Init(Load(f));
    for (int i = 0; i < 3; ++i) {
        eng::Sprite* pic = Picture(i);
        ASSERT_NE(pic, nullptr);
        eng::Vec2 world = pic->getParent()->convertToWorldSpace(pic->getPosition());
        EXPECT_NEAR(Panel->Get_Target_Icon_PosX(i), world.x, 0.01f) << i;
        EXPECT_NEAR(Panel->Get_Target_Icon_PosY(i), world.y, 0.01f) << i;
    }
    EXPECT_GT(Panel->Get_Target_Icon_PosX(1), Panel->Get_Target_Icon_PosX(0));
    EXPECT_GT(Panel->Get_Target_Icon_PosY(0), 640 + 342);
    eng::Vec2 origin = Panel->m_Row->convertToWorldSpace(eng::Vec2(0, 0));
    for (int i : {-1, 3, 99}) {
        EXPECT_NEAR(Panel->Get_Target_Icon_PosX(i), origin.x, 0.01f) << i;
        EXPECT_NEAR(Panel->Get_Target_Icon_PosY(i), origin.y, 0.01f) << i;
    }

    Next_Case();
    Stage_Goal unbuilt;
    EXPECT_EQ(unbuilt.Get_Target_Icon_PosX(0), 0);
    EXPECT_EQ(unbuilt.Get_Target_Icon_PosY(2), 0);
    unbuilt.Set_Target_Count(1, 1);
    EXPECT_EQ(unbuilt.Get_TARGET_TEXT(0)->Get_Count(), 0);
}

// Every picture the panel names is in the game's own content.
TEST_F(Stage_Goal_Test, EveryGoalPictureIsInTheGamesContent)
{
    Sheet.Remove_All();
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    Load_Goal_Sheets();
    G.Info.Init_Game_Info();
    Map_Object_List({0});
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
    EXPECT_NE(cache.getSpriteFrameByName("pendant_target.png"), nullptr);
    EXPECT_NE(cache.getSpriteFrameByName("icon_star.png"), nullptr);
    const uint8_t types[] = {1, 2, 3, 4, 5, 6, 10, 20, 30, 40, 50, 51, 52, 53, 90, 91, 100, 101, 130, 140, 220, 230};
    for (int stage : {30, 450, 550, 650, 750, 850}) {
        G.Info.Set_Stage_Select(stage);
        for (uint8_t type : types) {
            std::string name = Goal_Picture(type, 0);
            ASSERT_FALSE(name.empty()) << int(type);
            EXPECT_NE(cache.getSpriteFrameByName(name), nullptr) << name << " for goal " << int(type);
        }
    }
    Unload_Goal_Sheets();
}

// A three-goal panel in the game's own content, drawn headless over a stage
// background (the copy in docs/ comes from here).
TEST_F(Stage_Goal_Test, ScreenshotOfAThreeGoalPanel)
{
    eng::Scene* scene = nullptr;
    Goal_Screenshot_Scene(Sheet, scene);
    ASSERT_NE(scene, nullptr);
    G.Info.Set_Stage_Select(30);
    eng::Layer* ui = eng::Layer::create();
    scene->addChild(ui, 10);
    Map_Goals({1, 20}, {4, 15}, {6, 3});
    Panel->Init_Stage_Goal(ui, nullptr);
    for (int i = 0; i < 7; ++i)
        Panel->Set_Target_Count(1, 1);
    for (int i = 0; i < 5; ++i)
        Panel->Set_Target_Count(1, 6);
    ASSERT_EQ(Label(0), "7/20");
    ASSERT_EQ(Label(1), "0/15");
    ASSERT_EQ(Label(2), "3/3");
    eng::Director::getInstance()->runWithScene(scene);
    Frames(20);

    eng::Image shot;
    Goal_Screenshot(scene, "stage_goal.png", shot);
    auto at = [&](float x, float y) { return shot.pixelAt(int(x), 1279 - int(y)); };
    // between the row and the title
    const uint32_t pendant = at(360, 640 + 342 + 0.45f * 210);
    EXPECT_GT(colourDistance(pendant, 0x282c3cff), 40) << "the pendant over the background";
    for (int i = 0; i < 3; ++i) {
        float x = Panel->Get_Target_Icon_PosX(i), y = Panel->Get_Target_Icon_PosY(i);
        EXPECT_GT(colourDistance(at(x, y), pendant), 40) << "goal " << i << " over the pendant";
    }
    Unload_Goal_Sheets();
}
