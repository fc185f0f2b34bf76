// The ready popup's free booster for a reward ad: the bar that offers it,
// the tap, the host's answer taken only while this popup waits for it, and
// the spin over the four booster pictures with its finish.
#include "Ready_Test.h"

namespace {

const char* const PICTURE[4] = {"block_rocket_color.png", "block_bomb_color.png", "block_special_color.png",
                                "block_move_05.png"};
const char* const GRANT = "lumoOKtoGiveV4VCReward";
const char* const CANCEL = "lumoRewardAdCanceled";

class Ready_AD : public Ready_Test
{
protected:
    // The offer is open after a retry, an ad is ready, and the popup stands.
    void Offered()
    {
        Write_Skeleton("star_eff", "star_eff");
        g_AD_Booster = 1;
        AD_Ready = true;
        Lobby();
        Shown();
        Audio_Recorder()->clear();
        Host.clearRecords();
    }
    // A touch in the middle of the bar at the bottom of the screen.
    void Tap_Bar() { Ready->Touch_Down(eng::Vec2(360.f, 55.f)); }
    bool Bar_Shown() const { return Ready->m_AD_Bar && Ready->m_AD_Bar->isVisible(); }
    int Asked() const { return static_cast<int>(Host.callsTo("showRewardAD").size()); }
    // Seeds the C generator so that its next draw modulo 4 is start.
    static void Seed_For(int start)
    {
        for (unsigned seed = 1; seed < 1000; ++seed) {
            std::srand(seed);
            if (std::rand() % 4 == start) {
                std::srand(seed);
                return;
            }
        }
        FAIL() << "no seed draws " << start;
    }
    // Asked for the ad, and the reward comes with the frame after a few more.
    void Rewarded(int start, float dt = DT)
    {
        Tap_Bar();
        Steps(5, dt);
        Seed_For(start);
        Host.fire(GRANT);
        Audio_Recorder()->clear();
        Step(dt);
    }
    // Where the start button stands on the screen.
    eng::Vec2 Start_Button() const
    {
        return Ready->m_Btn_Start->getParent()->convertToWorldSpace(Ready->m_Btn_Start->getPosition());
    }
};

} // namespace

// The bar shows exactly when an ad is ready and the offer is open, at a show
// (once the buttons come on) and at a slide-back; stepping aside and closing
// hide it.
TEST_F(Ready_AD, TheBarShowsWithAnAdReadyAndTheOfferOpen)
{
    struct Case
    {
        bool ready_at_show, ready_at_slide_back;
        int offer;
        bool at_show, at_slide_back;
    } cases[] = {
        {true, true, 1, true, true},
        {false, true, 1, false, true},
        {true, false, 1, true, false},
        {true, true, 0, false, false},
    };
    for (const Case& c : cases) {
        Next_Case();
        SCOPED_TRACE(std::to_string(c.ready_at_show) + std::to_string(c.ready_at_slide_back) + std::to_string(c.offer));
        g_AD_Booster = c.offer;
        AD_Ready = c.ready_at_show;
        Lobby();
        Ready->Set_Visible(true, true);
        EXPECT_FALSE(Bar_Shown()) << "not before the buttons come on";
        Seconds(0.5f);
        EXPECT_EQ(Bar_Shown(), c.at_show);
        Ready->Set_Hide(true);
        EXPECT_FALSE(Bar_Shown());
        AD_Ready = c.ready_at_slide_back;
        Ready->Set_Hide(false);
        EXPECT_EQ(Bar_Shown(), c.at_slide_back);
        Ready->Set_Visible(false, true);
        EXPECT_FALSE(Bar_Shown());
    }
    // the band across the bottom of the screen, and its words
    eng::Sprite* bar = Ready->m_AD_Bar;
    EXPECT_EQ(bar->getParent(), Ready->m_Layer);
    EXPECT_FLOAT_EQ(bar->getBoundingBox().size.width, 720.f);
    EXPECT_FLOAT_EQ(bar->getBoundingBox().size.height, 110.f);
    EXPECT_FLOAT_EQ(bar->getBoundingBox().origin.x, 0.f);
    EXPECT_FLOAT_EQ(bar->getBoundingBox().origin.y, 0.f);
    EXPECT_EQ(bar->getColor(), eng::Color3B(62, 89, 175));
    auto* words = dynamic_cast<eng::Label*>(bar->getChildByTag(1));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getString(), "Free booster!");
}

// Only a tap inside the shown bar, over the popup and no shop, asks for the
// ad: the bar goes and the buttons wait for the answer.
TEST_F(Ready_AD, ATapInsideTheBarAsksForTheAd)
{
    enum Cover { NONE, ITEM_SHOP, CLOSED };
    struct Case
    {
        const char* name;
        eng::Vec2 at;
        Cover cover;
        bool asks;
    } cases[] = {
        {"inside", {360.f, 55.f}, NONE, true},
        {"left end", {2.f, 2.f}, NONE, true},
        {"just above", {360.f, 112.f}, NONE, false},
        {"the item shop shows", {360.f, 55.f}, ITEM_SHOP, false},
        {"the popup is closed", {360.f, 55.f}, CLOSED, false},
    };
    for (const Case& c : cases) {
        Next_Case();
        SCOPED_TRACE(c.name);
        Offered();
        if (c.cover == ITEM_SHOP)
            g_Neighbours.State(&Ready->m_Shop_Item).Visible_Sub = true;
        if (c.cover == CLOSED)
            Ready->Set_Visible(false, true);
        Ready->Touch_Down(c.at);
        EXPECT_EQ(Asked(), c.asks ? 1 : 0);
        EXPECT_EQ(Ready->m_AD_Wait, c.asks ? 1 : 0);
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), c.asks ? 1 : 0);
        if (c.cover == NONE) {
            EXPECT_EQ(Bar_Shown(), !c.asks);
            EXPECT_EQ(Ready->m_Menu->isEnabled(), !c.asks);
        }
    }
}

// The reward spins the pictures from a random start, one step in the frame
// that takes the reward and then one each 0.05 s (the first frame at or past
// it); 17 steps grant the booster after the start. The booster is taken as
// the spin starts, the offer is spent, and the picture jumps onto start.
TEST_F(Ready_AD, TheRewardSpinsToTheBoosterAfterTheDrawnStart)
{
    struct Case
    {
        int start, item;
        float dt;
        int frames_apart;
    } cases[] = {
        {0, 5, DT, 3}, {1, 4, DT, 3}, {2, 6, DT, 3}, {3, 3, DT, 3}, {2, 6, 1.f / 30.f, 2},
    };
    for (const Case& c : cases) {
        Next_Case();
        SCOPED_TRACE("start " + std::to_string(c.start) + " dt " + std::to_string(c.dt));
        Offered();
        Rewarded(c.start, c.dt);
        EXPECT_EQ(Ready->m_AD_Wait, 0);
        EXPECT_EQ(G.Reward_AD_OK, -1);
        EXPECT_TRUE(Ready->m_Menu->isEnabled());
        EXPECT_EQ(g_AD_Booster, 0);
        EXPECT_EQ(G.Info.Get_AD_Booster(), c.item) << "taken as the spin starts";
        ASSERT_NE(Ready->m_Spin, nullptr);
        EXPECT_TRUE(Ready->m_Spin->isVisible());
        EXPECT_TRUE(Ready->m_Spin_Dim->isVisible());
        EXPECT_EQ(Ready->m_Spin_Dim->getOpacity(), 150);
        EXPECT_EQ(Ready->m_Spin->getPosition(), G.Win_Center);
        EXPECT_FLOAT_EQ(Ready->m_Spin->getScale(), 1.5f);
        // the first step came in this very frame
        EXPECT_EQ(Ready->m_Spin_Left, 16);
        EXPECT_EQ(Ready->m_Spin_Index, (c.start + 1) % 4);
        EXPECT_EQ(Sheet->Shown(Ready->m_Spin), PICTURE[(c.start + 1) % 4]);
        EXPECT_EQ(Effect_Plays("SOUND_ROLLING.wav"), 1);

        std::vector<int> apart;
        int since = 0;
        for (int n = 0; n < 200 && Ready->m_Spin_Left > 0; ++n) {
            const int left = Ready->m_Spin_Left;
            Step(c.dt);
            ++since;
            if (Ready->m_Spin_Left != left) {
                apart.push_back(since);
                since = 0;
            }
        }
        EXPECT_EQ(apart, std::vector<int>(16, c.frames_apart));
        EXPECT_EQ(Effect_Plays("SOUND_ROLLING.wav"), 17);
        EXPECT_EQ(Ready->m_Spin_Index, (c.start + 17) % 4);
        EXPECT_EQ(Sheet->Shown(Ready->m_Spin), PICTURE[(c.start + 17) % 4]);
        EXPECT_EQ(G.Info.Get_AD_Booster(), c.item);

        // the finish: the flash at once, the landing on start a second later
        Step(c.dt);
        EXPECT_EQ(Effect_Plays("SOUND_ITEM_MAKE.wav"), 1);
        Steps(static_cast<int>(std::lround(0.9f / c.dt)), c.dt);
        EXPECT_TRUE(Ready->m_Spin->isVisible());
        EXPECT_EQ(Effect_Plays("SOUND_BLOCK_EXPLOSION.wav"), 0);
        Steps(static_cast<int>(std::lround(0.3f / c.dt)), c.dt);
        EXPECT_EQ(Effect_Plays("SOUND_BLOCK_EXPLOSION.wav"), 1);
        EXPECT_FALSE(Ready->m_Spin->isVisible());
        EXPECT_FALSE(Ready->m_Spin_Dim->isVisible());
        EXPECT_FALSE(Ready->m_Spin_Mark->isVisible());
        EXPECT_NEAR(Ready->m_Spin->getPositionX(), Start_Button().x, 0.01f);
        EXPECT_NEAR(Ready->m_Spin->getPositionY(), Start_Button().y, 0.01f);
        EXPECT_EQ(Effect_Plays("SOUND_ROLLING.wav"), 17);

        // spent: the bar does not come back
        Ready->Set_Visible(false, true);
        Shown();
        EXPECT_FALSE(Bar_Shown());
        EXPECT_EQ(G.Info.Get_AD_Booster(), c.item);
    }
}

// A cancelled ad and an ad never answered in 120 s give the buttons back and
// grant nothing; the offer stays open for the next show, and an answer that
// comes later finds nothing waiting.
TEST_F(Ready_AD, ACancelOrNoAnswerKeepsTheOfferAndGrantsNothing)
{
    for (const bool never : {false, true}) {
        Next_Case();
        SCOPED_TRACE(never ? "never answered" : "cancelled");
        Offered();
        Tap_Bar();
        testing::internal::CaptureStderr();
        if (!never) {
            Steps(10);
            Host.fire(CANCEL);
            Step();
        } else {
            // two frames short of two minutes: still waiting
            Steps(static_cast<int>(Popup_Ready::AD_ANSWER_SECONDS * 60) - 2);
            EXPECT_EQ(Ready->m_AD_Wait, 1);
            EXPECT_FALSE(Ready->m_Menu->isEnabled());
            Steps(3);
        }
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.find("reward ad: no answer from the host in 120 s; taken as cancelled") != std::string::npos,
                  never);
        EXPECT_EQ(Ready->m_AD_Wait, 0);
        EXPECT_TRUE(Ready->m_Menu->isEnabled());
        EXPECT_EQ(G.Reward_AD_OK, -1);
        EXPECT_EQ(G.Reward_AD_Cancel, 0);
        EXPECT_EQ(g_AD_Booster, 1);
        EXPECT_FALSE(Bar_Shown());
        EXPECT_EQ(Ready->m_Spin, nullptr);
        EXPECT_EQ(G.Info.Get_AD_Booster(), -1);

        Host.fire(GRANT);
        Steps(60);
        EXPECT_EQ(Ready->m_Spin, nullptr);
        EXPECT_EQ(G.Info.Get_AD_Booster(), -1);
        EXPECT_EQ(Asked(), 1);

        Ready->Set_Visible(false, true);
        Shown();
        EXPECT_TRUE(Bar_Shown());
    }
}

// Without a tap on the bar the reward words belong to someone else: they are
// left as the host wrote them and nothing spins.
TEST_F(Ready_AD, TheWordsAreLeftAloneWhileNoAdIsAwaited)
{
    Offered();
    Host.fire(GRANT);
    Host.fire(CANCEL);
    Steps(30);
    EXPECT_EQ(G.Reward_AD_OK, 1);
    EXPECT_EQ(G.Reward_AD_Cancel, 1);
    EXPECT_EQ(Ready->m_Spin, nullptr);
    EXPECT_EQ(g_AD_Booster, 1);
    EXPECT_EQ(G.Info.Get_AD_Booster(), -1);
}

// Start pressed while the spin plays takes the booster into the stage; the
// back key closes the popup and the spin plays on to its end.
TEST_F(Ready_AD, StartOrTheBackKeyDuringTheSpinKeepTheBooster)
{
    for (const bool start : {true, false}) {
        Next_Case();
        SCOPED_TRACE(start ? "start" : "back key");
        G.Info.Set_Heart(1);
        Offered();
        Rewarded(2);
        Steps(10);
        ASSERT_GT(Ready->m_Spin_Left, 0);
        if (start) {
            Ready->Callback_Start(Ready->m_Btn_Start);
            EXPECT_EQ(G.Info.Get_AD_Booster(), 6);
            Frame();
            EXPECT_NE(dynamic_cast<Scene_Stage*>(Running()), nullptr);
            continue;
        }
        EXPECT_TRUE(Ready->CHK_Back_Key());
        EXPECT_FALSE(Ready->Get_Visible());
        Steps(120);
        EXPECT_EQ(Ready->m_Spin_Left, 0);
        EXPECT_EQ(Effect_Plays("SOUND_ROLLING.wav"), 17);
        EXPECT_EQ(Effect_Plays("SOUND_BLOCK_EXPLOSION.wav"), 1);
        EXPECT_FALSE(Ready->m_Spin_Dim->isVisible());
        EXPECT_EQ(G.Info.Get_AD_Booster(), 6);
    }
}

// The spin over the ready popup in the game's own art: the dim over the
// panel, the booster picture bright at the centre of the screen.
TEST_F(Ready_AD, ScreenshotOfTheSpinOverTheReadyPopup)
{
    eng::Scene* scene = nullptr;
    Goal_Screenshot_Scene(*Sheet, scene);
    ASSERT_NE(scene, nullptr);
    // the director was reset: the host's answers reach G in its frames again
    eng::HostEntries::attachToDirector();
    Map_Goals({1, 25}, {20, 7});
    g_AD_Booster = 1;
    AD_Ready = true;
    auto* lobby = new Scene_Main();
    lobby->init();
    lobby->autorelease();
    scene->addChild(lobby);
    eng::Director::getInstance()->runWithScene(scene);
    Frame();
    Ready = std::make_unique<Ready_Peek>();
    Ready->Init_Popup_Ready(lobby, lobby, nullptr, nullptr);
    Shown();
    ASSERT_TRUE(Bar_Shown());
    Rewarded(0);
    ASSERT_NE(Ready->m_Spin, nullptr);
    ASSERT_TRUE(Ready->m_Spin->isVisible());
    // the art's frames draw from the generator too: the start is whatever it gave
    const uint32_t picture = Ready->m_Spin_Index == 3 ? 0x009688ff : 0xfafafaff;

    eng::Image shot;
    Goal_Screenshot(scene, "ready_booster_spin.png", shot);
    // the panel under the dim, the bright picture over it
    EXPECT_GT(colourDistance(shot.pixelAt(100, 1279 - 1000), 0xfff8e1ff), 150);
    EXPECT_GT(colourDistance(shot.pixelAt(100, 1279 - 1000), 0x282c3cff), 20);
    EXPECT_LT(colourDistance(shot.pixelAt(360 - 45, 1279 - 640), picture), 60);
}
