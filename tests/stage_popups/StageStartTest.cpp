// The start banner in a real stage scene on a fixture stage: its drop, hold
// and rise on the virtual clock, the cut on a tap, and the hand-over to play
// that follows exactly once (input, music, tutorial, boosters).
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "board/Board_Codes.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"
#include "platform/text/Label.h"
#include "stage/Compo_Target.h"
#include "stage/SS_Tutorial.h"
#include "stage_popups/Popup_Stage_Start.h"
#include "support/stage/Goal_Fixture.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

namespace {

using Kind = eng::AudioRequest::Kind;

const int RUNNING = 10;
const eng::Size BANNER(600.f, 400.f);
// The Part's timings in frames of 1/60 s.
const int DROP = 12;
const int HOLD = 90;
const int RISE = 12;

// The scene's banner, and the nodes the banner is made of.
class Banner_Peek : public Popup_Stage_Start
{
public:
    static constexpr auto Dim = &Banner_Peek::m_Dim;
    static constexpr auto Sprite = &Banner_Peek::m_Banner;
};

// What the tutorial was started with.
class Tutorial_Peek : public SS_Tutorial
{
public:
    static constexpr auto Number = &Tutorial_Peek::m_Number;
    static constexpr auto Scene = &Tutorial_Peek::m_Scene;
    static constexpr auto Stage = &Tutorial_Peek::m_Stage;
    static constexpr auto Layer = &Tutorial_Peek::m_Layer;
};

class Stage_Start : public Stage_Test
{
protected:
    void SetUp() override
    {
        Stage_Test::SetUp();
        auto rec = std::make_unique<eng::AudioRecorder>();
        Rec = rec.get();
        eng::AudioEngine::getInstance()->setDevice(std::move(rec));
        Sheet.Add("popup_light.png", BANNER);
        Sheet.Add("slot_item_big.png", eng::Size(120, 120));
        Sheet.Add_Goal_Pictures();
    }

    void TearDown() override
    {
        Sheet.Remove_All();
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        Stage_Test::TearDown();
    }

    void Next_Case()
    {
        Sheet.Remove_All();
        Stage_Test::Next_Case();
        Rec->clear();
        Sheet.Add("popup_light.png", BANNER);
        Sheet.Add("slot_item_big.png", eng::Size(120, 120));
        Sheet.Add_Goal_Pictures();
    }

    // Started and loaded; the banner starts in the next frame.
    Scene_Stage_Peek* Loaded(const Fixture_Stage& f = Plain_Stage())
    {
        Select(f, 40);
        Scene_Stage_Peek* scene = Start<Scene_Stage_Peek>();
        if (!scene)
            return nullptr;
        Ex_Menu* menu = Ex_Menu::create();
        scene->addChild(menu);
        scene->Menu_Bottom = menu;
        for (int i = 0; i < 40 && scene->Phase != RUNNING; ++i)
            Frame();
        return scene->Phase == RUNNING ? scene : nullptr;
    }

    static Popup_Stage_Start* Banner(Scene_Stage_Peek* scene) { return &scene->m_Popup_Stage_Start; }
    static eng::Sprite* Sprite(Scene_Stage_Peek* scene) { return Banner(scene)->*Banner_Peek::Sprite; }
    static eng::LayerColor* Dim(Scene_Stage_Peek* scene) { return Banner(scene)->*Banner_Peek::Dim; }
    static eng::Vec2 Parked() { return eng::Vec2(G.Win_Center.x, G.Win_Size.height + BANNER.height); }

    int Count(Kind k, const std::string& name) const
    {
        int n = 0;
        for (const auto& r : Rec->requests())
            n += r.kind == k && r.name == name;
        return n;
    }

    Goal_Frames Sheet;
    eng::AudioRecorder* Rec = nullptr;
};

bool Near(eng::Vec2 a, eng::Vec2 b)
{
    return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
}

} // namespace

// Built at loading: the dim layer over the whole screen, the banner parked
// just above it, both hidden on the interface layer, and the goals of the map
// laid once on the banner.
TEST_F(Stage_Start, IsBuiltParkedAndHiddenWithTheGoalsOnIt)
{
    Popup_Stage_Start unbuilt;
    EXPECT_FALSE(unbuilt.Get_Visible());
    EXPECT_FALSE(unbuilt.CHK_Back_Key());

    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    eng::Sprite* banner = Sprite(scene);
    eng::LayerColor* dim = Dim(scene);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(banner->getParent(), scene->Layer_UI);
    EXPECT_EQ(dim->getParent(), scene->Layer_UI);
    EXPECT_EQ(banner->getLocalZOrder(), 100000);
    EXPECT_EQ(dim->getLocalZOrder(), 100000);
    EXPECT_TRUE(Near(banner->getPosition(), Parked()));
    EXPECT_FALSE(banner->isVisible());
    EXPECT_FALSE(dim->isVisible());
    EXPECT_FALSE(Banner(scene)->Get_Visible());
    EXPECT_EQ(dim->getContentSize().width, G.Win_Size.width);
    EXPECT_EQ(dim->getContentSize().height, G.Win_Size.height);
    EXPECT_EQ(dim->getDisplayedColor4B().a, 125);
    // before the banner runs a tap is not the banner's
    EXPECT_FALSE(Banner(scene)->CHK_Back_Key());

    // the goal row of the plain stage (one red goal of 10) and its line
    int frames = 0;
    std::string line;
    for (eng::Node* child : banner->getChildren()) {
        if (auto* l = dynamic_cast<eng::Label*>(child)) {
            line = l->getString();
            EXPECT_FLOAT_EQ(l->getPositionX(), 0.5f * BANNER.width);
        } else if (auto* s = dynamic_cast<eng::Sprite*>(child)) {
            ++frames;
            EXPECT_EQ(Sheet.Shown(s), "slot_item_big.png");
            EXPECT_FLOAT_EQ(s->getPositionY(), 0.6f * BANNER.height);
            auto* pic = dynamic_cast<eng::Sprite*>(s->getChildByTag(Compo_Target::PICTURE_TAG));
            ASSERT_NE(pic, nullptr);
            EXPECT_EQ(Sheet.Shown(pic), "block_red.png");
        }
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(line, G.Text.Get_Text(97));
}

// The banner drops to the centre over 0.2 s, holds 1.5 s, rises and is parked
// and hidden 1.9 s after the start; the target sound at the start, the slide
// sound as it leaves.
TEST_F(Stage_Start, DropsHoldsAndLeavesOnTime)
{
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    eng::Sprite* banner = Sprite(scene);
    ASSERT_NE(banner, nullptr);
    Frame(); // On_Start
    ASSERT_EQ(scene->Start_Armed, 2);
    EXPECT_TRUE(banner->isVisible());
    EXPECT_TRUE(Dim(scene)->isVisible());

    // frames after the start: at the centre from the end of the drop to the end of the hold
    std::vector<int> centre;
    int parked_at = -1;
    int slide_at = -1;
    for (int f = 1; f <= DROP + HOLD + RISE + 30; ++f) {
        Frame();
        if (f == 1)
            EXPECT_EQ(Count(Kind::PlayEffect, "SOUND_TARGET.wav"), 1);
        if (Near(banner->getPosition(), G.Win_Center))
            centre.push_back(f);
        if (slide_at < 0 && Count(Kind::PlayEffect, "SOUND_SLIDE_POPUP.wav") == 1)
            slide_at = f;
        if (parked_at < 0 && !banner->isVisible()) {
            parked_at = f;
            EXPECT_TRUE(Near(banner->getPosition(), Parked()));
            EXPECT_FALSE(Dim(scene)->isVisible());
        }
        if (f < DROP - 1)
            EXPECT_GT(banner->getPositionY(), G.Win_Center.y) << f;
    }
    ASSERT_FALSE(centre.empty());
    EXPECT_NEAR(centre.front(), DROP, 1);
    EXPECT_NEAR(centre.back(), DROP + HOLD, 1);
    EXPECT_EQ(static_cast<int>(centre.size()), centre.back() - centre.front() + 1);
    EXPECT_NEAR(slide_at, DROP + HOLD, 1);
    EXPECT_NEAR(parked_at, DROP + HOLD + RISE, 1);
    EXPECT_EQ(Count(Kind::PlayEffect, "SOUND_TARGET.wav"), 1);
    EXPECT_EQ(Count(Kind::PlayEffect, "SOUND_SLIDE_POPUP.wav"), 1);
}

// However the banner ends, the stage is handed over exactly once: with no
// tap at 1.9 s; a tap during the drop, the hold or the rise sends it up from
// where it is and hands over 0.2 s later, without the slide sound unless it
// was heard already; a tap once it has gone is not the banner's.
TEST_F(Stage_Start, HandsOverExactlyOnce)
{
    struct Case
    {
        const char* name;
        std::vector<int> taps; // frames after the start
    };
    const Case cases[] = {
        {"no tap", {}},
        {"during the drop", {DROP / 2}},
        {"during the hold", {DROP + HOLD / 2}},
        {"twice during the hold", {DROP + 30, DROP + 35}},
        {"during the rise", {DROP + HOLD + RISE / 2}},
        {"after it has gone", {DROP + HOLD + RISE + 30}},
    };
    bool first = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!first)
            Next_Case();
        first = false;
        Scene_Stage_Peek* scene = Loaded();
        ASSERT_NE(scene, nullptr);
        eng::Sprite* banner = Sprite(scene);
        ASSERT_NE(banner, nullptr);
        Frame(); // On_Start
        ASSERT_TRUE(banner->isVisible());
        scene->Set_Run(false);

        // Every hand-over restarts the music while Cur_Music is not 2, so
        // holding it at 0 counts them.
        int handed_over_at = -1;
        int last_cut = -1;
        for (int f = 1; f <= DROP + HOLD + RISE + 60; ++f) {
            G.Cur_Music = 0;
            bool cut = false;
            const float y = banner->getPositionY();
            for (int t : c.taps) {
                if (t != f)
                    continue;
                const bool running = banner->isVisible();
                EXPECT_EQ(Banner(scene)->CHK_Back_Key(), running) << f;
                cut = running;
                if (running)
                    last_cut = f;
            }
            Frame();
            // sent up from where it was
            if (cut)
                EXPECT_GT(banner->getPositionY(), y) << f;
            if (handed_over_at < 0 && Count(Kind::PlayMusic, "MUSIC.mp3") > 0)
                handed_over_at = f;
        }
        EXPECT_EQ(Count(Kind::PlayMusic, "MUSIC.mp3"), 1);
        const int expected = last_cut > 0 ? last_cut + RISE : DROP + HOLD + RISE;
        EXPECT_NEAR(handed_over_at, expected, 1);
        const bool slide_before_cut = last_cut < 0 || last_cut > DROP + HOLD + 1;
        EXPECT_EQ(Count(Kind::PlayEffect, "SOUND_SLIDE_POPUP.wav"), slide_before_cut ? 1 : 0);
        EXPECT_FALSE(banner->isVisible());
        EXPECT_FALSE(Dim(scene)->isVisible());
        EXPECT_TRUE(Near(banner->getPosition(), Parked()));
        EXPECT_TRUE(scene->Input_On);
        EXPECT_TRUE(scene->Menu_Bottom->isEnabled());
        EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_PLAY);
        EXPECT_FALSE(Banner(scene)->CHK_Back_Key());
    }
}

// The stage's music is started unless it already plays.
TEST_F(Stage_Start, StartsTheStageMusicUnlessItPlays)
{
    struct Case
    {
        int32_t cur_music;
        int plays;
    };
    bool first = true;
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.cur_music);
        if (!first)
            Next_Case();
        first = false;
        Scene_Stage_Peek* scene = Loaded();
        ASSERT_NE(scene, nullptr);
        G.Cur_Music = c.cur_music;
        Rec->clear();
        Frames(1 + DROP + HOLD + RISE + 10);
        ASSERT_EQ(scene->Get_Stage()->Get_State(), STAGE_PLAY);
        EXPECT_EQ(G.Cur_Music, 2);
        int plays = 0;
        for (const auto& r : Rec->requests())
            if (r.kind == Kind::PlayMusic) {
                ++plays;
                EXPECT_EQ(r.name, "MUSIC.mp3");
                EXPECT_TRUE(r.loop);
            }
        EXPECT_EQ(plays, c.plays);
    }
}

// The tutorial is started with the 1-based number of the hidden-area stage
// when one is selected, else of the selected stage, on the interface layer;
// with no page showing the boosters are placed and the board goes into play;
// a tutorial stage's page keeps the boosters for its close.
TEST_F(Stage_Start, StartsTheTutorialOfTheStageThenTheBoosters)
{
    struct Case
    {
        int32_t ha_select;
        int32_t number;
        bool tutorial;
    };
    bool first = true;
    for (const Case& c : {Case{-1, 41, false}, Case{7, 8, false}, Case{0, 1, true}}) {
        SCOPED_TRACE(c.ha_select);
        if (!first)
            Next_Case();
        first = false;
        Scene_Stage_Peek* scene = Loaded();
        ASSERT_NE(scene, nullptr);
        G.Info.Set_HA_Stage_Select(c.ha_select);
        // a booster of no kind: placing the boosters only takes it
        G.Info.Set_AD_Booster(99);
        SS_Tutorial* tutorial = scene->Get_SS_Tutorial();
        EXPECT_EQ(tutorial->*Tutorial_Peek::Number, 0);
        Frames(1 + DROP + HOLD);
        EXPECT_EQ(tutorial->*Tutorial_Peek::Number, 0);
        EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_INTRO);
        Frames(RISE + 2);
        EXPECT_EQ(tutorial->*Tutorial_Peek::Number, c.number);
        EXPECT_EQ(tutorial->*Tutorial_Peek::Scene, scene);
        EXPECT_EQ(tutorial->*Tutorial_Peek::Stage, scene->Get_Stage());
        EXPECT_EQ(tutorial->*Tutorial_Peek::Layer, scene->Layer_UI);
        EXPECT_EQ(tutorial->Is_Tutorial(), c.tutorial);
        EXPECT_EQ(G.Info.Get_AD_Booster(), c.tutorial ? 99 : -1);
        EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_PLAY);
    }
}

// A map whose first goal is none: the banner shows no goals and still hands
// over once. A board that never shows its intro never starts the banner.
TEST_F(Stage_Start, EmptyGoalsStillHandOverAndNoIntroNoBanner)
{
    Fixture_Stage f = Plain_Stage();
    f.Goal(0, 0, 0).Goal(1, 1, 10);
    Scene_Stage_Peek* scene = Loaded(f);
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(Sprite(scene)->getChildren().empty());
    for (int i = 0; i < 1 + DROP + HOLD + RISE + 10; ++i) {
        G.Cur_Music = 0;
        Frame();
    }
    EXPECT_EQ(Count(Kind::PlayMusic, "MUSIC.mp3"), 1);
    EXPECT_EQ(scene->Get_Stage()->Get_State(), STAGE_PLAY);
    EXPECT_FALSE(Banner(scene)->Get_Visible());

    Next_Case();
    scene = Loaded();
    ASSERT_NE(scene, nullptr);
    scene->Get_Stage()->Set_State(STAGE_PLAY);
    Frames(DROP + HOLD + RISE + 30);
    EXPECT_EQ(scene->Start_Armed, 1);
    EXPECT_FALSE(Banner(scene)->Get_Visible());
    EXPECT_FALSE(Dim(scene)->isVisible());
    EXPECT_TRUE(Near(Sprite(scene)->getPosition(), Parked()));
    EXPECT_TRUE(Rec->requests().empty());
    EXPECT_EQ(scene->Get_SS_Tutorial()->*Tutorial_Peek::Number, 0);
}

// Shown and hidden together; the close button's handler sounds and hides.
TEST_F(Stage_Start, VisibilityAndCloseTakeBothNodes)
{
    Scene_Stage_Peek* scene = Loaded();
    ASSERT_NE(scene, nullptr);
    Popup_Stage_Start* b = Banner(scene);
    b->Set_Visible(true);
    EXPECT_TRUE(b->Get_Visible());
    EXPECT_TRUE(Dim(scene)->isVisible());
    b->Callback_Close(nullptr);
    EXPECT_FALSE(b->Get_Visible());
    EXPECT_FALSE(Dim(scene)->isVisible());
    EXPECT_EQ(Count(Kind::PlayEffect, "SOUND_BUTTON.wav"), 1);
}
