// The stage scene's creation and its nineteen loading steps: what init resets,
// the percentage each step shows, which neighbour is initialised at which
// step, the companion and the background each stage takes, and a map that
// does not load.
#include <string>
#include <vector>

#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Touch_Effect.h"
#include "platform/render/Image.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "story/Story_Globals.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

class Scene_Loading : public Stage_Test
{
protected:
    // Plain_Stage with a move budget of its own, so the moves seen are the map's.
    static Fixture_Stage Budget_Stage()
    {
        Fixture_Stage f = Plain_Stage();
        f.Header(4, 23, 3000);
        return f;
    }
};

} // namespace

TEST_F(Scene_Loading, InitClearsWhatTheLastStageLeftAndShowsTheCover)
{
    Touch_Effect ring;
    g_Touch_Effect = &ring;
    g_ReStart = 20;
    G.Box_Score_On = 1;
    G.Big_Cross_Run = 1;
    G.Info.Set_Star_Count(3);
    G.Info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_RETRY);

    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(g_ReStart, 0);
    EXPECT_EQ(G.Box_Score_On, 0);
    EXPECT_EQ(G.Big_Cross_Run, 0);
    EXPECT_EQ(G.Cur_Scene_Stage, scene);
    EXPECT_EQ(G.Info.Get_Star_Count(), 1);
    EXPECT_EQ(G.Info.Get_Last_Stage_Result(), Game_Info::LAST_RESULT_NONE);
    EXPECT_EQ(g_Touch_Effect, nullptr);

    EXPECT_EQ(scene->Entered, 0);
    EXPECT_EQ(scene->Phase, 0);
    EXPECT_EQ(scene->Load_Step, 0);
    EXPECT_EQ(scene->Load_Percent, 0);
    EXPECT_TRUE(scene->Input_On);
    EXPECT_FALSE(scene->Busy);
    EXPECT_FALSE(scene->Explosion);
    EXPECT_EQ(scene->Moves_Pre, 0);
    EXPECT_EQ(scene->Moves_Shown, -1);
    EXPECT_EQ(scene->Start_Armed, 0);
    EXPECT_EQ(scene->AD_Pending, 0);
    EXPECT_EQ(scene->AD_Shown, 0);
    EXPECT_EQ(scene->Menu_Bottom, nullptr);
    EXPECT_EQ(scene->Layer_UI, nullptr);
    EXPECT_EQ(scene->m_Companion, nullptr);
    EXPECT_EQ(scene->m_Shuffle, nullptr);
    EXPECT_NE(scene->m_Frames, nullptr);
    EXPECT_TRUE(scene->isScheduled("updateTime_Process"));

    // the cover hides everything above the background while the stage loads,
    // and carries the loading label
    ASSERT_NE(scene->m_Cover, nullptr);
    EXPECT_EQ(scene->m_Cover->getParent(), scene);
    EXPECT_EQ(scene->m_Cover->getLocalZOrder(), 9990);
    ASSERT_NE(scene->Background(), nullptr);
    EXPECT_NE(scene->Background(), scene->m_Cover);
    EXPECT_EQ(scene->m_Loading_Label.Parent, scene->m_Cover);
}

TEST_F(Scene_Loading, CreateSceneHoldsOneInitialisedStage)
{
    eng::Scene* scene = Scene_Stage::createScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    auto* stage = dynamic_cast<Scene_Stage*>(scene->getChildren()[0]);
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(G.Cur_Scene_Stage, stage);
    EXPECT_TRUE(stage->isScheduled("updateTime_Process"));
}

// One step a call: the percentage and the next step are written before the
// step's work, completion comes with the call that runs step 18, and the
// neighbours are initialised at their steps, in their order.
TEST_F(Scene_Loading, NineteenStepsShowTheirPercentAndInitialiseTheNeighboursInOrder)
{
    Write_Companions();
    Select(Budget_Stage(), 41);
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    Frame();
    g_Neighbours.Calls.clear();

    const int percent[19] = {1, 7, 10, 15, 20, 27, 32, 38, 42, 45, 52, 59, 69, 72, 75, 88, 100, 100, 100};
    const std::vector<std::vector<std::string>> inits = {
        {},
        {},
        {},
        {"Popup_Item_Use::Init_Popup_Item_Use"},
        {"Popup_Pause::Init_Popup_Pause"},
        {},
        {},
        {},
        {},
        {},
        {"Popup_Stage_Start::Init_Popup_Stage_Start", "Avatar_Character::Init_Avatar_Character(1)",
         "Avatar_Character::Set_Parts", "Avatar_Character::Set_Z(1001)", "Avatar_Character::Set_Visible(0)"},
        {"Avatar_Character::Init_Avatar_Character(2)", "Avatar_Character::Set_Parts", "Avatar_Character::Set_Z(1001)",
         "Avatar_Character::Set_Visible(0)"},
        {"Popup_Continue::Init_Popup_Continue", "Popup_Success::Init_Popup_Success",
         "Popup_Roulette::Init_Popup_Roulette", "Popup_Bag_CR::Init_Popup_Bag_CR", "Popup_Fail::Init_Popup_Fail"},
        {"Popup_HA_Result::Init_Popup_HA_Result"},
        {},
        {},
        {},
        {},
        {}};
    for (int step = 0; step <= 18; ++step) {
        bool done = scene->Stage_Loading();
        EXPECT_EQ(done, step == 18) << "step " << step;
        EXPECT_EQ(scene->Load_Step, step + 1) << "step " << step;
        EXPECT_EQ(scene->Load_Percent, percent[step]) << "step " << step;
        EXPECT_EQ(g_Neighbours.Calls, inits[step]) << "step " << step;
        g_Neighbours.Calls.clear();

        switch (step) {
        case 0: EXPECT_FALSE(scene->Input_On); break;
        case 1:
            ASSERT_NE(scene->Layer_UI, nullptr);
            EXPECT_EQ(scene->Layer_UI->getParent(), scene);
            EXPECT_EQ(scene->Layer_UI->getLocalZOrder(), 10);
            ASSERT_NE(scene->Layer_Dim, nullptr);
            EXPECT_EQ(scene->Layer_Dim->getLocalZOrder(), 1000);
            EXPECT_FALSE(scene->Layer_Dim->isVisible());
            EXPECT_EQ(scene->Layer_Dim->getDisplayedColor4B(), eng::Color4B(0, 0, 0, 150));
            break;
        case 2:
            // the board stands on the scene and has the map's moves to play
            ASSERT_NE(scene->Get_Stage()->Get_Layer_Temp(), nullptr);
            EXPECT_EQ(scene->Get_Stage()->Get_Layer_Temp()->getParent(), scene);
            EXPECT_EQ(scene->Get_Moves(), 23);
            break;
        case 14: EXPECT_EQ(scene->Start_Armed, 0); break;
        case 15: EXPECT_EQ(scene->Start_Armed, 1); break;
        default: break;
        }
    }
    // the popups know their stage and the interface layer they hang under
    EXPECT_EQ(g_Neighbours.Item_Use.Owner, scene);
    EXPECT_EQ(g_Neighbours.Item_Use.Layer, scene->Layer_UI);
    EXPECT_EQ(g_Neighbours.Stage_Start.Layer, scene->Layer_UI);
    EXPECT_EQ(g_Neighbours.HA_Result.Layer, scene->Layer_UI);
    for (const Neighbour_Double* d :
         {&g_Neighbours.Pause, &g_Neighbours.Continue, &g_Neighbours.Success, &g_Neighbours.Roulette,
          &g_Neighbours.Bag_CR, &g_Neighbours.Fail, &g_Neighbours.Stage_Start, &g_Neighbours.HA_Result})
        EXPECT_EQ(d->Owner, scene);

    // past the last step nothing runs again
    EXPECT_TRUE(scene->Stage_Loading());
    EXPECT_EQ(scene->Load_Step, 19);
    EXPECT_EQ(scene->Load_Percent, 100);
    EXPECT_TRUE(g_Neighbours.Calls.empty());
    EXPECT_EQ(scene->Get_Moves(), 23);
}

// The companion of the success animation by stage: one skeleton per range of
// a hundred stages, and always "fafa01" in the hidden area.
TEST_F(Scene_Loading, CompanionFollowsTheStageAndTheHiddenArea)
{
    struct
    {
        int Stage, HA_Stage;
        const char* Companion;
    } cases[] = {{0, -1, "fafa01"},     {99, -1, "fafa01"},    {150, -1, "caitlyn01"}, {250, -1, "erwin"},
                 {350, -1, "elisa"},    {450, -1, "camila01"}, {550, -1, "fafa01"},    {650, -1, "caitlyn01"},
                 {950, -1, "camila01"}, {250, 3, "fafa01"}};
    for (const auto& c : cases) {
        Next_Case();
        Write_Companions();
        Select(Plain_Stage(), c.Stage);
        if (c.HA_Stage != -1) {
            ASSERT_EQ(Plain_Stage().Write(c.HA_Stage, Images()), 6);
            G.Info.Set_HA_Stage_Select(c.HA_Stage);
        }
        Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
        ASSERT_NE(scene, nullptr);
        Frame();
        ASSERT_TRUE(Run_Loading(scene)) << c.Stage;
        eng::SkeletonAnimation* companion = scene->m_Companion;
        ASSERT_NE(companion, nullptr) << c.Stage;
        EXPECT_NE(companion->findBone(c.Companion), nullptr) << c.Stage << " should have " << c.Companion;
        EXPECT_EQ(companion->getParent(), scene->Layer_UI);
        EXPECT_EQ(companion->getLocalZOrder(), 1000);
        EXPECT_FALSE(companion->isVisible());
        ASSERT_NE(companion->getCurrent(0), nullptr);
        EXPECT_EQ(companion->getCurrent(0)->getAnimationName(), "jump");
        EXPECT_FALSE(companion->getCurrent(0)->getLoop());
    }
}

// Without its skeleton files the stage loads all the same, with no companion.
TEST_F(Scene_Loading, MissingCompanionLeavesNone)
{
    Select(Plain_Stage(), 250);
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    Frame();
    ASSERT_TRUE(Run_Loading(scene));
    EXPECT_EQ(scene->m_Companion, nullptr);
}

// Which picture the background and the cover show: the chapter's, the era's
// outside the hidden area, the hidden area's own whatever the era, and the
// chapter's when the saved hidden area is not one of the five.
TEST_F(Scene_Loading, BackgroundByChapterEraAndHiddenArea)
{
    struct
    {
        int Stage, Era, HA_Stage, HA_Index;
        const char* Picture;
    } cases[] = {
        {150, -1, -1, 0, "bg_lobby_02.jpg"},  // chapter 2
        {150, 3, -1, 0, "bg_lobby_04.jpg"},   // an era replaces the chapter
        {150, 3, 0, 2, "bg_lobby_03_in.jpg"}, // the hidden area keeps its own
        {150, -1, 0, 7, "bg_lobby_02.jpg"},   // no such hidden area: the chapter's
    };
    for (const auto& c : cases) {
        Next_Case();
        // every candidate picture, each a colour of its own
        std::vector<std::string> names;
        for (int i = 1; i <= 5; ++i) {
            names.push_back("bg_lobby_0" + std::to_string(i) + ".jpg");
            names.push_back("bg_lobby_0" + std::to_string(i) + "_in.jpg");
        }
        for (size_t k = 0; k < names.size(); ++k) {
            uint8_t px[4] = {static_cast<uint8_t>(20 * k), 40, 60, 255};
            eng::Image img;
            ASSERT_TRUE(img.initWithRawData(px, 1, 1));
            ASSERT_TRUE(img.saveToFile(Images() + "/" + names[k]));
        }
        G.Info.Set_Stage_Select(c.Stage);
        G.Info.Set_TM_Select(c.Era);
        G.Info.Set_HA_Stage_Select(c.HA_Stage);
        G.Info.Set_HA_Index(c.HA_Index);

        Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
        ASSERT_NE(scene, nullptr);
        eng::Texture2D* want = eng::TextureCache::getInstance().getTextureForKey(c.Picture);
        ASSERT_NE(want, nullptr) << c.Picture;
        for (eng::Sprite* s : {scene->Background(), scene->m_Cover}) {
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->getTexture(), want) << c.Picture;
            EXPECT_EQ(s->getTextureRect().size, eng::Size(679.f, 1020.f));
            EXPECT_EQ(s->getPosition(), G.Win_Center);
            EXPECT_FLOAT_EQ(s->getScale(), G.BG_Scale);
        }
    }
}

// A stage whose map is not there builds no board and saves nothing: the
// scene stays on its cover, which says why, and the log has the same line.
TEST_F(Scene_Loading, MissingMapBuildsNoBoardAndSavesNothing)
{
    G.Info.Set_Stage_Select(11);
    G.Info.Set_Free_Gold_Photo(1); // leaving a played stage 12 would count it down and save
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    Frame();

    testing::internal::CaptureStderr();
    for (int call = 0; call < 25; ++call)
        EXPECT_FALSE(scene->Stage_Loading());
    scene->Set_Loading_Label();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "kzq: stage 12: cannot read Map_012.txt\n");

    EXPECT_TRUE(scene->Get_Load_Failed());
    EXPECT_EQ(scene->Load_Step, 1);
    EXPECT_EQ(scene->Load_Percent, 1);
    EXPECT_FALSE(scene->Input_On);
    EXPECT_EQ(scene->Layer_UI, nullptr);
    EXPECT_EQ(scene->Get_Stage()->Get_Layer_Temp(), nullptr);
    EXPECT_EQ(scene->Start_Armed, 0);
    EXPECT_TRUE(g_Neighbours.Calls.empty());
    ASSERT_NE(scene->m_Loading_Label.Front_Label, nullptr);
    EXPECT_EQ(scene->m_Loading_Label.Front_Label->getString(), "stage 12: cannot read Map_012.txt");
    EXPECT_TRUE(scene->m_Cover->isVisible());

    Leave();
    EXPECT_EQ(G.Cur_Scene_Stage, nullptr);
    EXPECT_EQ(G.Info.Get_Free_Gold_Photo(), 1);
    EXPECT_TRUE(Saved_Nothing());
}

// The label of a loading that goes well: text 248 and the percentage. The
// text is content: a value in the label, never its format, and cut to fit.
TEST_F(Scene_Loading, LoadingLabelTakesTheTextAsAValueAndCutsIt)
{
    Select(Plain_Stage());
    Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(scene, nullptr);
    struct
    {
        std::string Text, Shown;
    } cases[] = {{"Loading", "Loading 42%"},
                 {"Load %s %n %d", "Load %s %n %d 42%"},
                 {std::string(500, 'x'), std::string(255, 'x')}};
    for (const auto& c : cases) {
        std::string table = "TEXT_DATA\t1\r\nID";
        for (int lang = 0; lang < 14; ++lang)
            table += "\tL" + std::to_string(lang);
        table += "\r\n248";
        for (int lang = 0; lang < 14; ++lang)
            table += "\t" + c.Text;
        table += "\r\n";
        ASSERT_TRUE(G.Text.Load_Data(table.data(), static_cast<long>(table.size()), 13));
        scene->Load_Percent = 42;
        scene->Set_Loading_Label();
        ASSERT_NE(scene->m_Loading_Label.Front_Label, nullptr);
        EXPECT_EQ(scene->m_Loading_Label.Front_Label->getString(), c.Shown);
    }
}
