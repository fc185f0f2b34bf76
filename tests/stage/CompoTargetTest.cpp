// The goal preview the ready popup and the start banner lay on their panels:
// a row of framed goal pictures with counts, the line under it and the NEW
// mark, read from the map header the test fills in.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "board/Board_Codes.h"
#include "core/_G.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"
#include "stage/Compo_Target.h"
#include "support/HeadlessGL.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Stage_Test.h"

namespace {

// The frame is wider than tall, so a width used for a height shows.
constexpr float FRAME_W = 120;
constexpr float FRAME_H = 100;
constexpr float X = 360;
constexpr float Y = 700;

class Compo_Target_Test : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        std::filesystem::create_directories(Data());
        eng::FileUtils::getInstance()->setWritablePath(Data());
        Sheet.Add("slot_item_big.png", eng::Size(FRAME_W, FRAME_H));
        for (const char* name : {"icon_new_01.png", "icon_new_02.png", "icon_new_03.png", "icon_new_04.png"})
            Sheet.Add(name, eng::Size(84, 34));
        Sheet.Add_Goal_Pictures();
        Texts({});
        Screen = eng::Scene::create();
        Parent = eng::Layer::create();
        Screen->addChild(Parent);
        eng::Director::getInstance()->runWithScene(Screen);
        Frame();
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        Stage_Test::TearDown();
        eng::AutoreleasePool::instance().drain();
    }

    std::string Data() const { return Dir.path() + "/data"; }
    bool Saved(const char* name) const { return std::filesystem::exists(Data() + "/" + name); }

    // Every text id the preview reads as "T<id>", object names as given.
    void Texts(const std::vector<std::pair<int, std::string>>& names)
    {
        std::vector<std::pair<int, std::string>> rows;
        for (int id : {96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 169, 170, 222, 339, 497})
            rows.emplace_back(id, "T" + std::to_string(id));
        rows.insert(rows.end(), names.begin(), names.end());
        Load_Texts(rows);
    }

    // What the frame of the slot shows: its picture's frame name, "" for none.
    std::string Shown(int slot) const
    {
        eng::Sprite* frame = T.Get_Frame(slot);
        if (!frame)
            return "(no frame)";
        auto* pic = static_cast<eng::Sprite*>(frame->getChildByTag(Compo_Target::PICTURE_TAG));
        if (!pic)
            return "(no picture node)";
        return Sheet.Shown(pic);
    }

    bool Visible(int slot) const { return T.Get_Frame(slot) && T.Get_Frame(slot)->isVisible(); }
    std::string Line() const { return T.Get_Description() ? T.Get_Description()->getString() : "(no line)"; }
    float Line_Y() const { return T.Get_Description()->getPositionY(); }

    void Init(bool show_new = true) { T.Init_Compo_Target(Parent, X, Y, 1, show_new); }

    Goal_Frames Sheet;
    eng::Scene* Screen = nullptr;
    eng::Layer* Parent = nullptr;
    Compo_Target T;
};

} // namespace

// The row counts a little gap after every frame, so its centre sits just left of x.
TEST_F(Compo_Target_Test, OneGoalAfterThreeShowsOneFrameCentredAndKeepsTheOthersHidden)
{
    G.Info.Set_Stage_Select(30);
    Map_Goals({1, 25}, {20, 7}, {30, 3});
    Init(false);
    const float step = 1.05f * FRAME_W;
    for (int k = 0; k < 3; ++k) {
        ASSERT_TRUE(Visible(k)) << k;
        EXPECT_FLOAT_EQ(T.Get_Frame(k)->getPositionX(), X - 1.5f * step + FRAME_W / 2 + k * step) << k;
        EXPECT_FLOAT_EQ(T.Get_Frame(k)->getPositionY(), Y) << k;
        EXPECT_EQ(T.Get_Frame(k)->getParent(), Parent);
    }
    EXPECT_EQ(T.Get_Count(1)->getString(), "7");
    EXPECT_EQ(Shown(2), "block_holygrail.png");

    Map_Goals({5, 12});
    T.Refresh();
    T.Set_Visible(true);
    EXPECT_TRUE(Visible(0));
    EXPECT_FALSE(Visible(1));
    EXPECT_FALSE(Visible(2));
    EXPECT_FLOAT_EQ(T.Get_Frame(0)->getPositionX(), X - step / 2 + FRAME_W / 2);
    EXPECT_EQ(Shown(0), "block_blue.png");
    EXPECT_EQ(T.Get_Count(0)->getString(), "12");
    EXPECT_EQ(Line(), "T97");
    EXPECT_FLOAT_EQ(Line_Y(), Y - 0.75f * FRAME_H);
    EXPECT_FLOAT_EQ(T.Get_Description()->getPositionX(), X);

    T.Set_Visible(false);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(Visible(k)) << k;
    EXPECT_FALSE(T.Get_Description()->isVisible());
    T.Set_Visible(true);
    EXPECT_TRUE(Visible(0));
    EXPECT_FALSE(Visible(2));
    EXPECT_TRUE(T.Get_Description()->isVisible());
}

// The count sits in the frame's lower right corner, white with the shared outline.
TEST_F(Compo_Target_Test, CountIsAChildOfItsFrameInTheLowerRightCorner)
{
    Map_Goals({10, 3000});
    Init();
    eng::Label* count = T.Get_Count(0);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->getParent(), T.Get_Frame(0));
    EXPECT_EQ(count->getString(), "3000");
    EXPECT_FLOAT_EQ(count->getPositionX(), 0.92f * FRAME_W);
    EXPECT_FLOAT_EQ(count->getPositionY(), 0.05f * FRAME_H);
    EXPECT_EQ(count->getAnchorPoint(), eng::Vec2(1, 0));
    EXPECT_EQ(count->getOutlineSize(), G.Outline_Size);
    auto* pic = T.Get_Frame(0)->getChildByTag(Compo_Target::PICTURE_TAG);
    ASSERT_NE(pic, nullptr);
    EXPECT_EQ(pic->getPosition(), eng::Vec2(FRAME_W / 2, FRAME_H / 2));
}

// One goal at a time, on the stage that picks its chapter dress.
TEST_F(Compo_Target_Test, EachGoalTypeHasItsPictureAndLine)
{
    struct Case
    {
        int stage;
        uint8_t type;
        const char* picture;
        const char* line;
    };
    const Case cases[] = {
        {30, 1, "block_red.png", "T97"},
        {450, 1, "block_red_fruit.png", "T339"},
        {950, 4, "block_green_fruit.png", "T339"},
        {550, 3, "block_yellow_special.png", "T97"},
        {650, 2, "block_orange_potion.png", "T97"},
        {750, 5, "block_blue_scroll.png", "T97"},
        {850, 6, "block_purple_snow.png", "T97"},
        {30, 10, "icon_star.png", "T96"},
        {30, 20, "block_slate_01.png", "T99"},
        {30, 30, "block_holygrail.png", "T104"},
        {30, 40, "block_slate_live.png", "T100"},
        {30, 50, "block_rocket_color.png", "T98"},
        {30, 51, "block_rocket_color.png", "T98"},
        {30, 52, "block_bomb_color.png", "T98"},
        {30, 53, "block_special_color.png", "T98"},
        {30, 54, "", "T98"},
        {30, 59, "", "T98"},
        {30, 90, "block_fixed_live.png", "T103"},
        {30, 91, "block_fixed_live.png", "T103"},
        {30, 100, "block_crown.png", "T105"},
        {450, 100, "block_crown_amber.png", "T497"},
        {30, 130, "block_goldroad.png", "T101"},
        {30, 140, "block_bf.png", "T102"},
        {30, 220, "block_monster.png", "T106"},
        {30, 230, "block_seed_01.png", "T222"},
        {30, 60, "", ""},
    };
    G.Info.Set_Stage_Select(30);
    Map_Goals({1, 1});
    Init(false);
    for (const Case& c : cases) {
        G.Info.Set_Stage_Select(c.stage);
        Map_Goals({c.type, 9});
        T.Refresh();
        EXPECT_EQ(Shown(0), c.picture) << "goal " << int(c.type) << " on stage " << c.stage;
        EXPECT_EQ(Line(), c.line) << "goal " << int(c.type) << " on stage " << c.stage;
        EXPECT_TRUE(Visible(0)) << int(c.type);
        EXPECT_EQ(T.Get_Count(0)->getString(), "9") << int(c.type);
    }
    // the fourth hidden area dresses the crowns in amber on any stage
    G.Info.Set_Stage_Select(30);
    G.Info.Set_HA_Index(4);
    Map_Goals({100, 5});
    T.Refresh();
    EXPECT_EQ(Shown(0), "block_crown_amber.png");
    EXPECT_EQ(Line(), "T497");
}

// Crowns first, then every object the map names, then the tail; each object
// goal shows its own object's icon.
TEST_F(Compo_Target_Test, ObjectGoalsComposeTheLineFromTheMapsObjects)
{
    Texts({{560, "Pot"}, {561, "Crate"}, {562, "Vase"}});
    Read_Objects(3);
    G.Info.Set_Stage_Select(30);

    Map_Object_List({0, 1});
    Map_Goals({100, 4}, {101, 2}, {102, 1});
    Init(false);
    EXPECT_EQ(Line(), "T170, Pot, Crate T169");
    EXPECT_EQ(Shown(0), "block_crown.png");
    EXPECT_EQ(Shown(1), "icon_obj_0.png");
    EXPECT_EQ(Shown(2), "icon_obj_1.png");

    // no crown first: no crown text, and no comma before the first name
    Map_Object_List({2, 0});
    Map_Goals({101, 2}, {100, 4}, {102, 1});
    T.Refresh();
    EXPECT_EQ(Line(), "Vase, Pot T169");
    EXPECT_EQ(Shown(0), "icon_obj_2.png");
    EXPECT_EQ(Shown(1), "block_crown.png");
    EXPECT_EQ(Shown(2), "icon_obj_0.png");

    // a list shorter than the object goals, and an entry the table does not
    // have: no picture and no name for them
    Map_Object_List({1});
    Map_Goals({101, 2}, {102, 1});
    T.Refresh();
    EXPECT_EQ(Shown(0), "icon_obj_1.png");
    EXPECT_EQ(Shown(1), "");
    EXPECT_TRUE(Visible(1));
    EXPECT_EQ(Line(), "Crate T169");
    Map_Object_List({7, 2});
    T.Refresh();
    EXPECT_EQ(Shown(0), "");
    EXPECT_EQ(Shown(1), "icon_obj_2.png");
    EXPECT_EQ(Line(), "Vase T169");
}

// The list holds sixteen entries and may fill them all: the line takes those
// sixteen names whole and nothing past them, however long the names are.
TEST_F(Compo_Target_Test, TwentyLongObjectNamesStayWithinBounds)
{
    std::vector<std::pair<int, std::string>> names;
    for (int k = 0; k < 20; ++k)
        names.emplace_back(560 + k, std::string(500, static_cast<char>('A' + k)));
    Texts(names);
    Read_Objects(20);
    int32_t* list = G.Info.Map.Map_Object_List;
    for (int i = 0; i < 16; ++i)
        list[i] = i; // full: no -1 after the last
    G.Info.Set_Stage_Select(30);
    Map_Goals({100, 1}, {101, 1}, {102, 1});
    Init(false);
    std::string expected = "T170";
    for (int k = 0; k < 16; ++k)
        expected += ", " + names[static_cast<size_t>(k)].second;
    expected += " T169";
    EXPECT_EQ(Line().size(), expected.size());
    EXPECT_EQ(Line(), expected);
}

// Goals [unseen, seen]: the mark blinks below the row and pushes the line
// down; starting the stage makes the type seen, saves the lists, and the
// next layout of that stage has no mark.
TEST_F(Compo_Target_Test, UnseenGoalShowsTheMarkUntilTheStageIsStarted)
{
    G.Info.Set_Stage_Select(30);
    G.Info.Add_Target_New(30);
    Map_Goals({20, 5}, {30, 2});
    Init();
    EXPECT_EQ(T.Get_New_Mark(), nullptr) << "the first layout makes no mark";
    EXPECT_FLOAT_EQ(Line_Y(), Y - 0.75f * FRAME_H);

    T.Refresh();
    eng::Sprite* mark = T.Get_New_Mark();
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(T.Get_New());
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->getParent(), Parent);
    EXPECT_EQ(mark->getLocalZOrder(), 10);
    EXPECT_EQ(mark->getPosition(), eng::Vec2(X, Y - 0.61f * FRAME_H));
    EXPECT_FLOAT_EQ(Line_Y(), Y - 0.75f * FRAME_H - 15);

    // four frames, a fifth of a second each, round and round
    eng::SpriteFrameCache& cache = eng::SpriteFrameCache::getInstance();
    const char* order[] = {"icon_new_01.png", "icon_new_02.png", "icon_new_03.png", "icon_new_04.png",
                           "icon_new_01.png"};
    for (const char* name : order) {
        Frames(3);
        EXPECT_TRUE(mark->isFrameDisplayed(cache.getSpriteFrameByName(name))) << name;
        Frames(9);
    }

    EXPECT_FALSE(Saved("New_Info.txt"));
    T.Save_New();
    EXPECT_TRUE(G.Info.CHK_Target_New(20));
    ASSERT_TRUE(Saved("New_Info.txt"));
    EXPECT_TRUE(Saved("New_Sub_Info.txt"));
    std::memset(G.Info.Target_New, 0, sizeof(G.Info.Target_New));
    G.Info.Load_BTN_New();
    EXPECT_TRUE(G.Info.CHK_Target_New(20)) << "the saved list holds the type";

    T.Refresh();
    EXPECT_FALSE(T.Get_New());
    EXPECT_EQ(T.Get_New_Mark(), mark);
    EXPECT_FALSE(mark->isVisible());
    EXPECT_FLOAT_EQ(Line_Y(), Y - 0.75f * FRAME_H);
}

// The last unseen type in slot order is the one recorded.
TEST_F(Compo_Target_Test, TheLastUnseenGoalIsTheOneRecorded)
{
    G.Info.Set_Stage_Select(30);
    G.Info.Add_Target_New(30);
    Map_Goals({20, 5}, {30, 2}, {40, 1});
    Init();
    T.Refresh();
    T.Save_New();
    EXPECT_TRUE(G.Info.CHK_Target_New(40));
    EXPECT_FALSE(G.Info.CHK_Target_New(20));
    T.Refresh();
    EXPECT_TRUE(T.Get_New()) << "20 is still unseen";
}

TEST_F(Compo_Target_Test, WithTheMarksOffNoMarkIsEverMadeNorAnythingRecorded)
{
    Map_Goals({20, 5}, {30, 2}, {40, 1});
    Init(false);
    for (int i = 0; i < 3; ++i)
        T.Refresh();
    EXPECT_EQ(T.Get_New_Mark(), nullptr);
    EXPECT_FALSE(T.Get_New());
    EXPECT_FLOAT_EQ(Line_Y(), Y - 0.75f * FRAME_H);
    T.Save_New();
    EXPECT_FALSE(G.Info.CHK_Target_New(20));
    EXPECT_FALSE(Saved("New_Info.txt"));
}

// Only what the latest layout found unseen is ever written: not a type an
// earlier stage left behind, not "no type" on a full list, and nothing before
// the first layout that looked.
TEST_F(Compo_Target_Test, SaveAfterALayoutThatFoundNothingNewWritesNothing)
{
    G.Info.Set_Stage_Select(30);
    Map_Goals({20, 5});
    Init();
    T.Save_New();
    EXPECT_FALSE(Saved("New_Info.txt")) << "no layout looked yet";

    T.Refresh();
    ASSERT_TRUE(T.Get_New());
    // another stage is selected whose goals are all seen
    G.Info.Add_Target_New(30);
    Map_Goals({30, 2});
    T.Refresh();
    EXPECT_FALSE(T.Get_New());
    T.Save_New();
    EXPECT_FALSE(G.Info.CHK_Target_New(20)) << "the earlier stage's type";
    EXPECT_FALSE(Saved("New_Info.txt"));

    // a full list no longer holds the empty entry that "no type" would match
    for (int k = 1; k <= 14; ++k)
        G.Info.Add_Target_New(200 + k);
    Map_Goals({201, 2});
    T.Refresh();
    EXPECT_FALSE(T.Get_New());
    T.Save_New();
    EXPECT_FALSE(Saved("New_Info.txt"));
}

// A map without a first goal has no preview: nothing is built, nothing shows,
// and the next map with goals is laid out as usual.
TEST_F(Compo_Target_Test, AMapWhoseFirstGoalIsNoneBuildsNothing)
{
    Map_Goals({0, 0}, {5, 3}, {20, 1});
    Init();
    EXPECT_EQ(Parent->getChildrenCount(), 0u);
    T.Set_Visible(true);
    T.Refresh();
    EXPECT_EQ(Parent->getChildrenCount(), 0u);
    EXPECT_FALSE(T.Get_New());
    T.Save_New();
    EXPECT_FALSE(Saved("New_Info.txt"));

    Map_Goals({5, 3}, {20, 1});
    T.Refresh();
    T.Set_Visible(true);
    EXPECT_TRUE(Visible(0));
    EXPECT_TRUE(Visible(1));
    EXPECT_EQ(Line(), "T97");
    EXPECT_TRUE(T.Get_New());

    // and back to a map without one: every frame, the mark and the line go
    Map_Goals({0, 0}, {5, 3});
    T.Refresh();
    T.Set_Visible(true);
    EXPECT_FALSE(Visible(0));
    EXPECT_FALSE(Visible(1));
    EXPECT_FALSE(T.Get_New_Mark()->isVisible());
    EXPECT_EQ(Line(), "");
}

// The preview for one, two and three goals, without and with the NEW mark, in
// the game's own content, drawn headless (the copy in docs/ comes from here).
TEST_F(Compo_Target_Test, ScreenshotOfOneTwoAndThreeGoals)
{
    eng::Scene* scene = nullptr;
    Goal_Screenshot_Scene(Sheet, scene);
    ASSERT_NE(scene, nullptr);
    G.Info.Init_Game_Info();
    G.Info.Set_Stage_Select(30);
    Map_Object_List({0}); // the pot of the content's Object.txt

    const eng::Color4B paper(240, 226, 196, 255);
    struct Panel
    {
        std::vector<std::pair<uint8_t, int32_t>> goals;
        bool show_new;
    };
    const Panel panels[] = {
        {{{1, 25}}, false},
        {{{1, 25}}, true},
        {{{100, 4}, {101, 3}}, false},
        {{{100, 4}, {101, 3}}, true},
        {{{20, 40}, {130, 1}, {230, 6}}, false},
        {{{20, 40}, {130, 1}, {230, 6}}, true},
    };
    Compo_Target previews[6];
    std::vector<eng::Vec2> marks, centres;
    for (int i = 0; i < 6; ++i) {
        const Panel& p = panels[i];
        float top = 1280 - 213.f * static_cast<float>(i);
        eng::LayerColor* back = eng::LayerColor::create(paper, 700, 203);
        back->setPosition(10, top - 208);
        scene->addChild(back);
        eng::Label* caption = eng::Label::createWithSystemFont(
            std::to_string(p.goals.size()) + (p.goals.size() == 1 ? " goal" : " goals") + (p.show_new ? ", NEW" : ""),
            "Arial", 22);
        caption->setTextColor(eng::Color4B(80, 0, 0, 255));
        caption->setAnchorPoint(eng::Vec2(0, 1));
        caption->setPosition(20, top - 10);
        scene->addChild(caption);
        std::pair<uint8_t, int32_t> g[3] = {};
        for (size_t k = 0; k < p.goals.size(); ++k)
            g[k] = p.goals[k];
        Map_Goals(g[0], g[1], g[2]);
        eng::Node* holder = eng::Node::create();
        scene->addChild(holder);
        previews[i].Init_Compo_Target(holder, 360, top - 80, 1, p.show_new);
        previews[i].Refresh();
        previews[i].Set_Visible(true);
        ASSERT_EQ(previews[i].Get_New(), p.show_new) << i;
        marks.emplace_back(360, top - 80 - 0.61f * 120);
        centres.push_back(previews[i].Get_Frame(0)->getPosition());
    }
    eng::Director::getInstance()->runWithScene(scene);
    Frames(3);

    eng::Image shot;
    Goal_Screenshot(scene, "compo_target.png", shot);

    auto at = [&](float x, float y) { return shot.pixelAt(int(x), 1279 - int(y)); };
    auto red = [](uint32_t c) { return (c >> 24) >= 150 && ((c >> 16) & 0xff) <= 100 && ((c >> 8) & 0xff) <= 110; };
    // the caption fills the mark's height: its red shows near the ends, inside the rim
    const eng::SpriteFrame* mark = eng::SpriteFrameCache::getInstance().getSpriteFrameByName("icon_new_01.png");
    ASSERT_NE(mark, nullptr);
    const float side = 0.4f * mark->getOriginalSize().width;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_GT(colourDistance(at(centres[i].x, centres[i].y), 0xf0e2c4ff), 40) << "the first goal of panel " << i;
        // the mark's red, either side of its caption, shows only on the panels that want it
        bool shown = red(at(marks[i].x - side, marks[i].y)) || red(at(marks[i].x + side, marks[i].y));
        EXPECT_EQ(shown, panels[i].show_new) << "panel " << i;
    }
    Unload_Goal_Sheets();
}
