// The gold shop's coin fly on a test layer over a real lobby: the nodes it
// builds once, the coins of a run with their times and hops, the figure
// counting landing by landing, the icon's bump, the end that writes the
// counters, and the amounts that launch no coin.
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "store/Effect_Gold.h"
#include "support/lobby/Lobby_Test.h"
#include "support/stage/Goal_Fixture.h"
#include "Store_Peek.h"

namespace {

const char* const GOLD_MAKE = "SOUND_GOLD_make.wav";
const char* const GOLD_ENTER = "SOUND_GOLD_enter.wav";

const eng::Vec2 CENTRE(360.f, 640.f);
// The target icon at (60, 40) in a 200 x 80 parent centred on (500, 1200).
const eng::Vec2 TARGET(460.f, 1200.f);
const eng::Vec2 HOPS[14] = {{-47, 30},   {55, 30},  {-60, -55}, {75, 70}, {-85, 65}, {3, 75},   {90, -35},
                            {-103, -40}, {113, 45}, {-75, 45},  {75, 40}, {40, 47},  {-52, 67}, {55, 60}};

void Expect_At(const eng::Vec2& got, const eng::Vec2& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

int Nodes_Under(const eng::Node* node)
{
    int n = 1;
    for (const eng::Node* child : node->getChildren())
        n += Nodes_Under(child);
    return n;
}

class Gold_Effect : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("coin01.png", eng::Size(40, 40));
        Pictures.Add("pendant_gold.png", eng::Size(200, 60));
        Pictures.Add("item_gold.png", eng::Size(80, 80));
        Pictures.Add("btn_circle_blue.png", eng::Size(100, 100));
    }

    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // A settled lobby with the test layer, the target icon on it and the
    // effect built there, its lobby given or not.
    Scene_Main* Build(bool with_lobby = true)
    {
        Scene_Main* lobby = Settled();
        if (!lobby)
            return nullptr;
        Layer = eng::Layer::create();
        lobby->addChild(Layer, 500);
        Parent = eng::Sprite::create();
        Parent->setContentSize(eng::Size(200.f, 80.f));
        Parent->setPosition(500.f, 1200.f);
        Icon = eng::Sprite::create();
        Icon->setPosition(60.f, 40.f);
        Icon->setScale(0.35f);
        Parent->addChild(Icon);
        Layer->addChild(Parent);
        Effect = std::make_unique<Effect_Gold>();
        Effect->Init_Effect_Mgr(Layer, &lobby->m_Popup_Shop_Gold, with_lobby ? lobby : nullptr);
        Effect->Set_Targer(Parent, Icon);
        Seen = g_Neighbours.Calls.size();
        Audio_Recorder()->clear();
        return lobby;
    }

    eng::Sprite* Coin(int n) const { return Peek(*Effect, Gold_Peek::Coins).Get(n); }
    int Next_Coin() const { return Peek(*Effect, Gold_Peek::Coins).Get_Index(); }
    std::string Figure() const { return Text_Of(Peek(*Effect, Gold_Peek::Figure)); }
    bool Dimmed() const { return Peek(*Effect, Gold_Peek::Dim)->isVisible(); }
    bool Pendant_Shows() const { return Peek(*Effect, Gold_Peek::Pendant)->isVisible(); }
    int Visible_Coins() const
    {
        int n = 0;
        for (int c = 0; c < Effect_Gold::COINS; ++c)
            n += Coin(c)->isVisible();
        return n;
    }

    // Frames until seconds have passed since the run started.
    void Until(float seconds)
    {
        while (Elapsed + DT * 0.5f < seconds) {
            Frame();
            Elapsed += DT;
        }
    }
    // A run, and every frame of it until its last coin could have landed.
    void Run_Out(int32_t start, int32_t amount)
    {
        Elapsed = 0.f;
        Effect->Get_Gold(start, amount);
        Until(2.5f);
    }

    Goal_Frames Pictures;
    // a new one for each lobby, as each shop holds its own
    std::unique_ptr<Effect_Gold> Effect;
    eng::Layer* Layer = nullptr;
    eng::Sprite* Parent = nullptr;
    eng::Sprite* Icon = nullptr;
    float Elapsed = 0.f;
};

// ---- building ----

// The dim layer, the ten coins and the pendant, in that order on the layer at
// z 1000, all hidden; the pendant where the shop's own stands, with the gold
// icon and the figure.
TEST_F(Gold_Effect, BuildsTheDimTenCoinsAndThePendantOnTheLayerHidden)
{
    ASSERT_NE(Build(), nullptr);
    const auto& children = Layer->getChildren();
    ASSERT_EQ(children.size(), 1u + 1u + 10u + 1u);
    eng::LayerColor* dim = Peek(*Effect, Gold_Peek::Dim);
    ASSERT_EQ(children[1], dim);
    EXPECT_EQ(dim->getOpacity(), 150);
    EXPECT_EQ(dim->getColor(), eng::Color3B(0, 0, 0));
    EXPECT_FLOAT_EQ(dim->getContentSize().width, 720.f);
    EXPECT_FLOAT_EQ(dim->getContentSize().height, 1280.f);
    for (int c = 0; c < 10; ++c) {
        ASSERT_EQ(children[2 + c], Coin(c)) << c;
        EXPECT_FALSE(Coin(c)->isVisible()) << c;
    }
    eng::Sprite* pendant = Peek(*Effect, Gold_Peek::Pendant);
    ASSERT_EQ(children[12], pendant);
    for (eng::Node* n : children)
        if (n != Parent)
            EXPECT_EQ(n->getLocalZOrder(), 1000);
    EXPECT_FALSE(dim->isVisible());
    EXPECT_FALSE(pendant->isVisible());
    // 720 - 0.7 x 100 - 0.4 x 200 - 30, 1280 - 0.7 x 100
    Expect_At(pendant->getPosition(), eng::Vec2(540.f, 1210.f), "the pendant");
    ASSERT_EQ(pendant->getChildrenCount(), 3u);
    auto* icon = dynamic_cast<eng::Sprite*>(pendant->getChildren()[0]);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getSpriteFrame(), eng::SpriteFrameCache::getInstance().getSpriteFrameByName("item_gold.png"));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.35f);
    Expect_At(icon->getPosition(), eng::Vec2(24.f, 31.8f), "the gold icon");
    const QN_Font& figure = Peek(*Effect, Gold_Peek::Figure);
    EXPECT_EQ(Figure(), "000000");
    Expect_At(figure.Front_Label->getPosition(), eng::Vec2(165.f, 31.2f), "the figure");
    Expect_At(figure.Front_Label->getAnchorPoint(), eng::Vec2(1.f, 0.5f), "the figure's anchor");
    Expect_At(Peek(*Effect, Gold_Peek::Target), TARGET, "the target in the world");
    EXPECT_EQ(Next_Coin(), 0);
}

// ---- a run ----

// 100 gold: five coins with the hops of offsets 0-4, one make sound with coin
// 0, the figure counting 20 a landing with the enter sound, the dim and the
// pendant up until the end, which writes the lobby's counter.
TEST_F(Gold_Effect, AHundredGoldFliesFiveCoinsCountingTwentyEach)
{
    Scene_Main* lobby = Build();
    ASSERT_NE(lobby, nullptr);
    lobby->Set_Gold(1000);
    Effect->Get_Gold(1000, 100);
    EXPECT_EQ(Peek(*Effect, Gold_Peek::Count), 5);
    EXPECT_EQ(Peek(*Effect, Gold_Peek::Step), 20);
    EXPECT_EQ(Figure(), "1000");
    EXPECT_TRUE(Dimmed());
    EXPECT_TRUE(Pendant_Shows());
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(Coin(c)->getSpriteFrame(), eng::SpriteFrameCache::getInstance().getSpriteFrameByName("coin01.png"))
            << c;
        EXPECT_FLOAT_EQ(Coin(c)->getScale(), 0.8f) << c;
        Expect_At(Coin(c)->getPosition(), CENTRE, "launched from the centre");
    }
    EXPECT_EQ(Next_Coin(), 5);

    std::vector<std::string> figures{Figure()};
    std::vector<int> enters_at_landing;
    bool held_checked = false;
    while (Elapsed < 2.5f) {
        Until(Elapsed + DT);
        if (Elapsed < DT * 1.5f)
            EXPECT_EQ(Effect_Plays(GOLD_MAKE), 1) << "with coin 0, as it shows";
        if (Figure() != figures.back()) {
            figures.push_back(Figure());
            enters_at_landing.push_back(Effect_Plays(GOLD_ENTER));
        }
        if (!held_checked && Elapsed >= 1.2f) {
            held_checked = true;
            EXPECT_TRUE(Dimmed());
            EXPECT_TRUE(Pendant_Shows());
            EXPECT_EQ(Text_Of(lobby->Font_Gold), "1000") << "the lobby's counter waits for the end";
            for (int c = 0; c < 5; ++c)
                Expect_At(Coin(c)->getPosition(), CENTRE + HOPS[c], "coin " + std::to_string(c) + " holding");
            EXPECT_FALSE(Coin(5)->isVisible());
        }
    }
    EXPECT_EQ(figures, (std::vector<std::string>{"1000", "1020", "1040", "1060", "1080", "1100"}));
    EXPECT_EQ(enters_at_landing, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Effect_Plays(GOLD_MAKE), 1);
    EXPECT_EQ(Visible_Coins(), 0);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Pendant_Shows());
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "1100");
}

// 400 gold would be twenty coins of 20: cut to fourteen of 28, the figure
// ends at 392 over the start and the end writes the whole amount.
TEST_F(Gold_Effect, FourHundredGoldIsCutToFourteenCoinsAndTheEndWritesTheWhole)
{
    Scene_Main* lobby = Build();
    ASSERT_NE(lobby, nullptr);
    lobby->Set_Gold(500);
    Effect->Get_Gold(500, 400);
    EXPECT_EQ(Peek(*Effect, Gold_Peek::Count), 14);
    EXPECT_EQ(Peek(*Effect, Gold_Peek::Step), 28);
    EXPECT_EQ(Next_Coin(), 4) << "coins 0-9, then 0-3 again";
    Until(1.0f);
    EXPECT_TRUE(Dimmed());
    Until(2.5f);
    EXPECT_EQ(Figure(), "892");
    EXPECT_EQ(Peek(*Effect, Gold_Peek::Shown), 892);
    EXPECT_EQ(Effect_Plays(GOLD_ENTER), 14);
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "900");
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Pendant_Shows());
}

// Coin n shows n x 0.04 s after the run starts, whatever coin of the run it
// is, hops for 0.5 s, holds 0.8 s and lands on the target 0.3 s later; the
// coin number runs on from run to run and wraps after 9.
TEST_F(Gold_Effect, EachCoinKeepsTheTimesOfItsNumber)
{
    const struct
    {
        int First;
        int Next_After;
        int Make_Sounds;
    } runs[] = {{0, 5, 1}, {5, 0, 0}, {0, 5, 1}};
    ASSERT_NE(Build(), nullptr);
    for (const auto& run : runs) {
        const std::string what = "a run from coin " + std::to_string(run.First);
        ASSERT_EQ(Next_Coin(), run.First) << what;
        Audio_Recorder()->clear();
        Elapsed = 0.f;
        Effect->Get_Gold(0, 100);
        EXPECT_EQ(Next_Coin(), run.Next_After) << what;
        std::vector<float> shown_at(10, -1.f), landed_at(10, -1.f);
        while (Elapsed < 2.5f) {
            Until(Elapsed + DT);
            for (int c = run.First; c < run.First + 5; ++c) {
                if (shown_at[c] < 0.f && Coin(c)->isVisible())
                    shown_at[c] = Elapsed;
                if (shown_at[c] >= 0.f && landed_at[c] < 0.f && !Coin(c)->isVisible())
                    landed_at[c] = Elapsed;
                // the hop is over, the hold not yet
                const float t = Elapsed - 0.04f * static_cast<float>(c);
                if (t > 0.5f + DT && t < 1.3f - DT)
                    Expect_At(Coin(c)->getPosition(), CENTRE + HOPS[c], what + ", coin " + std::to_string(c));
            }
        }
        for (int c = run.First; c < run.First + 5; ++c) {
            EXPECT_NEAR(shown_at[c], 0.04f * static_cast<float>(c), DT * 1.01f) << what << ", coin " << c;
            EXPECT_NEAR(landed_at[c], 0.04f * static_cast<float>(c) + 1.6f, DT * 1.01f) << what << ", coin " << c;
            Expect_At(Coin(c)->getPosition(), TARGET, what + ", landed");
        }
        EXPECT_EQ(Effect_Plays(GOLD_MAKE), run.Make_Sounds) << what;
        EXPECT_EQ(Effect_Plays(GOLD_ENTER), 5) << what;
        EXPECT_EQ(Figure(), "100") << what;
    }
}

// A landing bumps the target icon to 0.4, back to 0.32 and to its 0.35.
TEST_F(Gold_Effect, ALandingBumpsTheIcon)
{
    ASSERT_NE(Build(), nullptr);
    Effect->Get_Gold(0, 20);
    // to just before the only landing, then in steps of 5 ms
    Until(1.55f);
    ASSERT_EQ(Figure(), "0");
    std::vector<float> scales;
    for (int i = 0; i < 40; ++i) {
        eng::Director::getInstance()->mainLoopStep(0.005f);
        if (Figure() == "20")
            scales.push_back(Icon->getScale());
    }
    ASSERT_GT(scales.size(), 10u);
    size_t top = 0;
    for (size_t i = 0; i < scales.size(); ++i)
        if (scales[i] > scales[top])
            top = i;
    EXPECT_NEAR(scales[top], 0.4f, 0.002f);
    float low = scales[top];
    for (size_t i = top; i < scales.size(); ++i)
        low = std::min(low, scales[i]);
    EXPECT_NEAR(low, 0.32f, 0.002f);
    EXPECT_FLOAT_EQ(scales.back(), 0.35f);
}

// ---- the end ----

// The effect of a shop that is not the lobby's ends without the lobby.
TEST_F(Gold_Effect, WithoutALobbyTheEndLeavesTheLobbysCounterAlone)
{
    Scene_Main* lobby = Build(false);
    ASSERT_NE(lobby, nullptr);
    lobby->Set_Gold(777);
    Run_Out(1000, 100);
    EXPECT_EQ(Figure(), "1100");
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Pendant_Shows());
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "777");
}

// Below 20 gold, or a negative amount, no coin flies: the run ends at once.
TEST_F(Gold_Effect, AnAmountThatLaunchesNoCoinEndsAtOnce)
{
    const struct
    {
        int32_t Amount;
        int Coins;
    } rows[] = {{0, 0}, {5, 0}, {19, 0}, {-50, 0}, {20, 1}};
    for (const auto& row : rows) {
        const std::string what = std::to_string(row.Amount) + " gold";
        Next_Case();
        Scene_Main* lobby = Build();
        ASSERT_NE(lobby, nullptr);
        lobby->Set_Gold(1);
        Effect->Get_Gold(300, row.Amount);
        EXPECT_EQ(Next_Coin(), row.Coins) << what;
        EXPECT_EQ(Dimmed(), row.Coins > 0) << what;
        EXPECT_EQ(Pendant_Shows(), row.Coins > 0) << what;
        EXPECT_EQ(Text_Of(lobby->Font_Gold), row.Coins > 0 ? "1" : std::to_string(300 + row.Amount)) << what;
        Elapsed = 0.f;
        Until(2.5f);
        EXPECT_EQ(Effect_Plays(GOLD_ENTER), row.Coins) << what;
        EXPECT_EQ(Visible_Coins(), 0) << what;
        EXPECT_FALSE(Dimmed()) << what;
        EXPECT_EQ(Text_Of(lobby->Font_Gold), std::to_string(300 + row.Amount)) << what;
    }
}

// ---- no new nodes ----

// Runs reuse what was built: a run, and a second one during it, add no node.
TEST_F(Gold_Effect, ASecondRunDuringTheFirstCreatesNoNode)
{
    ASSERT_NE(Build(), nullptr);
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    const int nodes = Nodes_Under(scene);
    Effect->Get_Gold(0, 100);
    EXPECT_EQ(Nodes_Under(scene), nodes);
    Until(0.7f);
    Effect->Get_Gold(100, 100);
    EXPECT_EQ(Nodes_Under(scene), nodes);
    EXPECT_EQ(Next_Coin(), 0);
    Until(3.5f);
    EXPECT_EQ(Nodes_Under(scene), nodes);
    EXPECT_EQ(Figure(), "200");
    EXPECT_EQ(Effect_Plays(GOLD_ENTER), 10);
    EXPECT_FALSE(Dimmed());
}

} // namespace
