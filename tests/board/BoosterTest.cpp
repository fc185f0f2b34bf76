/*
 * Tests what happens between the opening of a stage and its first move: CHK_Booster_AD takes the
 * ad booster, the chosen boosters and the random box from G.Info, and they land one after another
 * until the log shows Game_Start. Start builds the board, the test then fills in G.Info, calls
 * CHK_Booster_AD and lets the frame stepper run. Landing times come from the stepper's frame
 * count, and spending is checked through item counts, save files and the calls recorded by the
 * scripted host. Loops over several cases leave and drop the scene at the end of each pass.
 */
#include "Board_Fixture.h"

#include <cstdlib>
#include <filesystem>

#include "board/Board_Codes.h"
#include "platform/scene/LayerColor.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/ScriptedHost.h"
#include "Frame_Stepper.h"

namespace {

// The moves counter is the scene's own; a test places it.
struct Booster_Scene : Scene_Stage
{
    // The position and the node are set separately, since the landing star uses the first and the
    // gold prize is placed from the second.
    void Moves_At(eng::Vec2 p, eng::Node* node)
    {
        m_Moves_Position = p;
        m_Moves_Node = node;
    }
};

// The two points differ on purpose, so a test can tell which of them was used.
const eng::Vec2 kMovesAt(600, 1180);
const eng::Vec2 kMovesNodeAt(610, 1200);

class Booster : public Board_Fixture
{
protected:
    void SetUp() override
    {
        Board_Fixture::SetUp();
        std::filesystem::create_directories(Dir.path() + "/w");
        // Saves land in the directory where Saved looks for them.
        eng::FileUtils::getInstance()->setWritablePath(Dir.path() + "/w");
        // the drop's star animation, from the generated art
        for (const char* f : {"star_eff.json", "star_eff.atlas", "star_eff.png"})
            std::filesystem::copy_file(std::string(KZQ_TEST_CONTENT_DIR) + "/Images/" + f, Images() + "/" + f);
        for (const char* m : {"FBSave_String", "FBSave_Int"})
            Host.answer(m, std::string("(Ljava/lang/String;") + (m[7] == 'S' ? "Ljava/lang/String;" : "I") + ")V",
                        eng::HostValue());
        Host.answer("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", eng::HostValue());
        // Two of each item, so that one spent shows as 1 and an untouched one as 2.
        for (int i = 0; i < 7; ++i)
            G.Info.Set_Item_Count(i, 2);
        G.Info.Set_Stage_Select(0);
    }

    void TearDown() override
    {
        // Null when a test has already ended its last case and dropped the scene itself.
        if (Scene)
            Scene->onExit();
        // The stepper was built on the scene, so it goes before the base fixture's teardown.
        Step.reset();
        Board_Fixture::TearDown();
    }

    // One area of the given grid, built and on screen, waiting for its boosters.
    Stage& Start(const std::string& grid, unsigned seed = 1)
    {
        Fixture_Stage f;
        f.Goal(0, GOAL_SCORE, 100).Header(6, 20, 900).Area(0, grid);
        EXPECT_EQ(f.Write(0, Images()), 6);
        Booster_Scene* sc = new Booster_Scene();
        Scene.reset(sc);
        G.Cur_Scene_Stage = sc;
        Moves_Node = eng::Node::create();
        Moves_Node->setPosition(kMovesNodeAt);
        sc->addChild(Moves_Node);
        sc->Moves_At(kMovesAt, Moves_Node);
        Stage& s = *sc->Get_Stage();
        EXPECT_TRUE(s.Load());
        s.Init_Stage(sc);
        sc->onEnter();
        // Cleared after loading and entering, so that the counts in the tests cover only what the
        // boosters cause.
        g_Scene_Stage.Log.clear();
        Host.clearRecords();
        Step.reset(new Frame_Stepper(*sc, seed));
        return s;
    }

    // Runs frames until the board is in play; false after ten seconds.
    // Until the chain hands over to play; a board without a move may shuffle at once after.
    bool Until_Play()
    {
        return Step->Until(
            [&] {
                for (const std::string& l : g_Scene_Stage.Log)
                    if (l == "Game_Start")
                        return true;
                return Scene->Get_Stage()->Get_State() == STAGE_PLAY;
            },
            600);
    }

    bool Saved(const char* name) const { return std::filesystem::exists(Dir.path() + "/w/" + name); }

    // The saving calls to the host in the order they were made, each as its name and arguments;
    // the analytics event is left out and checked on its own.
    std::vector<std::string> Batch() const
    {
        std::vector<std::string> out;
        for (const ScriptedHost::Call& c : Host.calls())
            if (c.name == "FBSave_String" || c.name == "FBSave_Int")
                out.push_back(c.name + " " + eng::describeArgs(c.args));
        return out;
    }

    // Nothing a booster can land on: metal only.
    const std::string kNoTargets = Grid("m1");

    ScriptedHost Host;
    std::unique_ptr<Frame_Stepper> Step;
    // Start puts a new node here for every scene, so the pointer must not be used once that scene
    // is gone.
    eng::Node* Moves_Node = nullptr;
};

} // namespace

TEST_F(Booster, AdFiveMovesAloneLandsAtHalfASecondSpendsAndSavesNothing)
{
    Stage& s = Start(kNoTargets);
    G.Info.Set_AD_Booster(6);
    s.CHK_Booster_AD();
    // The ad choice is used up within the call, before a frame has run.
    EXPECT_EQ(G.Info.Get_AD_Booster(), -1);
    EXPECT_TRUE(Step->Until([] { return g_Scene_Stage.Moves == 25; }));
    // Half a second is 30 frames; the margin of one and a half frames allows for the float sum and
    // for the frame in which the landing is noticed.
    EXPECT_NEAR(Step->Frames() * Frame_Stepper::DT, 0.5f, 1.5f * Frame_Stepper::DT);
    ASSERT_TRUE(Until_Play());
    EXPECT_EQ(Count(g_Scene_Stage.Log, "Game_Start"), 1);
    // The five moves arrive in one call, not one by one.
    EXPECT_EQ(g_Scene_Stage.Calls("Set_Moves").size(), 1u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(G.Info.Get_Item_Count(i), 2) << i;
    EXPECT_FALSE(Saved("Game.txt"));
    EXPECT_TRUE(Host.calls().empty()) << Host.transcript();
    // the star plays where the counter is
    bool star = false;
    for (eng::Node* n : Scene->getChildren())
        if (auto* sk = dynamic_cast<eng::SkeletonAnimation*>(n))
            star = star || (sk->getPosition().x == kMovesAt.x && sk->getPosition().y == kMovesAt.y);
    EXPECT_TRUE(star);
    // Two more seconds show that the moves are not added a second time.
    Step->Steps(120);
    EXPECT_EQ(g_Scene_Stage.Moves, 25);
}

TEST_F(Booster, FiveMovesChosenSpendsOneSavesOnceAndSendsOneBatch)
{
    Stage& s = Start(kNoTargets);
    G.Info.Set_Booster(false, false, false, true);
    s.CHK_Booster_AD();
    // The item is spent as soon as the booster is handed out, half a second before it lands.
    EXPECT_EQ(G.Info.Get_Item_Count(6), 1);
    EXPECT_TRUE(Saved("Game.txt"));
    std::vector<std::string> batch = Batch();
    // The order counts as well. ITEM_5_MOVES already reads 1, so the batch is sent after the item
    // has been spent.
    std::vector<std::string> want = {"FBSave_String (\"Clear\", \"NONE\")",  "FBSave_Int (\"Save_Count\", 0)",
                                     "FBSave_Int (\"ITEM_JEWEL_ROKET\", 2)", "FBSave_Int (\"ITEM_JEWEL_COLOR\", 2)",
                                     "FBSave_Int (\"ITEM_JEWEL_BOMB\", 2)",  "FBSave_Int (\"ITEM_5_MOVES\", 1)",
                                     "FBSave_String (\"Send\", \"NONE\")"};
    EXPECT_EQ(batch, want) << Host.transcript();
    ASSERT_EQ(Host.callsTo("sendEventToFirebaseAnalytics").size(), 1u);
    EXPECT_EQ(eng::describeArgs(Host.callsTo("sendEventToFirebaseAnalytics")[0].args), "(\"BOOSTER_5_MOVES\", 0)");
    // the end of the chain rides on the only booster handed out
    EXPECT_NE(s.Get_State(), STAGE_PLAY);
    ASSERT_TRUE(Until_Play());
    EXPECT_NEAR(Step->Frames() * Frame_Stepper::DT, 0.5f, 1.5f * Frame_Stepper::DT);
    EXPECT_EQ(g_Scene_Stage.Moves, 25);
    EXPECT_EQ(Count(g_Scene_Stage.Log, "Game_Start"), 1);
}

// Nowhere to land: nothing is spent or saved, and the board still plays.
TEST_F(Booster, NoTargetLeftStillReachesPlay)
{
    struct Case
    {
        // The item number of the ad booster, or -1 for none.
        int ad;
        bool rocket, bomb, colour, moves;
        int moves_after;
    } cases[] = {
        {3, false, false, false, false, 20}, {5, true, false, false, false, 20}, {4, false, true, true, false, 20},
        {-1, true, false, false, true, 20}, // the missing rocket target ends the hand-out
        {6, false, false, true, false, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ad);
        g_Scene_Stage.Reset();
        Stage& s = Start(kNoTargets);
        G.Info.Set_AD_Booster(c.ad);
        G.Info.Set_Booster(c.rocket, c.bomb, c.colour, c.moves);
        s.CHK_Booster_AD();
        ASSERT_TRUE(Until_Play());
        // One more second, in which a late landing or a second Game_Start would show.
        Step->Steps(60);
        EXPECT_EQ(Count(g_Scene_Stage.Log, "Game_Start"), 1);
        // Only the last case reaches 25: its ad moves need no block, while its colour bomb finds
        // none.
        EXPECT_EQ(g_Scene_Stage.Moves, c.moves_after);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(G.Info.Get_Item_Count(i), 2) << i;
        EXPECT_FALSE(Saved("Game.txt"));
        EXPECT_TRUE(Batch().empty());
        Scene->onExit();
        Scene.reset();
    }
}

// Every box sets the success popup's flag, dims the board and takes the input
// until its prize has landed; gold stays by the moves counter.
TEST_F(Booster, RandomBoxPrizesEndInPlay)
{
    // Indexed by the prize number, 0 to 5.
    bool seen[6] = {};
    // The seed decides the prize, so seeds are tried until prizes 3, 4 and 5 have each come up.
    for (unsigned seed = 1; seed < 60; ++seed) {
        SCOPED_TRACE(seed);
        g_Scene_Stage.Reset();
        Stage& s = Start(kNoTargets, seed);
        G.Info.Set_Random_Booster(2);
        G.Info.Set_Random_Booster_CHK(true);
        // Reset, so that a prize left from the pass before cannot be taken for this one's.
        G.Info.Set_Random_Booster_Select(-1);
        s.CHK_Booster_AD();
        // One of the two boxes is spent and the request cleared at once, before the prize is known
        // to the player.
        EXPECT_EQ(G.Info.Get_Random_Booster(), 1);
        EXPECT_FALSE(G.Info.Get_Random_Booster_CHK());
        EXPECT_TRUE(Saved("RB.txt"));
        EXPECT_EQ(Scene->Get_Popup_Success()->Get_CHK_Booster_Bonus(), 1);
        EXPECT_TRUE(s.Get_Dim()->isVisible());
        EXPECT_FALSE(g_Scene_Stage.Run);
        ASSERT_TRUE(Until_Play());
        EXPECT_TRUE(g_Scene_Stage.Run);
        EXPECT_FALSE(s.Get_Dim()->isVisible());
        EXPECT_EQ(Count(g_Scene_Stage.Log, "Game_Start"), 1);
        int prize = G.Info.Get_Random_Booster_Select();
        ASSERT_GE(prize, 3); // no block to land on: a block prize turns into five moves
        ASSERT_LE(prize, 5);
        seen[prize] = true;
        ASSERT_NE(s.Get_Booster_Prize(), nullptr);
        eng::Node* p = s.Get_Booster_Prize();
        // Prize 3 raises the moves from 20 to 25 and its picture goes away; prizes 4 and 5 leave
        // the moves alone and stay in view.
        if (prize == 3) {
            EXPECT_EQ(g_Scene_Stage.Moves, 25);
            EXPECT_FALSE(p->isVisible());
        } else {
            EXPECT_EQ(g_Scene_Stage.Moves, 20);
            EXPECT_TRUE(p->isVisible());
            EXPECT_EQ(p->getParent(), Scene.get());
            // Measured from the node and not from the stored position: 610 - 125 = 485 across and
            // 1200 - 15 = 1185 up.
            EXPECT_FLOAT_EQ(p->getPosition().x, kMovesNodeAt.x - 125);
            EXPECT_FLOAT_EQ(p->getPosition().y, kMovesNodeAt.y - 15);
            // Hiding the board must take the prize along, although the scene is its parent.
            s.Set_Hide(true);
            EXPECT_FALSE(p->isVisible());
        }
        Scene->onExit();
        Scene.reset();
        if (seen[3] && seen[4] && seen[5])
            break;
    }
    // Fails when the seeds run out before every prize has been seen, so the checks above cannot be
    // passed over unnoticed.
    EXPECT_TRUE(seen[3] && seen[4] && seen[5]);
}

TEST_F(Booster, BoxRequestedButNoneOwnedGoesStraightToPlay)
{
    Stage& s = Start(kNoTargets);
    G.Info.Set_Random_Booster(0);
    G.Info.Set_Random_Booster_CHK(true);
    s.CHK_Booster_AD();
    // Nothing has to land, so play starts inside the call and no frame is needed.
    EXPECT_EQ(s.Get_State(), STAGE_PLAY);
    EXPECT_EQ(Count(g_Scene_Stage.Log, "Game_Start"), 1);
    EXPECT_EQ(Scene->Get_Popup_Success()->Get_CHK_Booster_Bonus(), 0);
    EXPECT_FALSE(Saved("RB.txt"));
}

namespace {

// Six colours and no line of three anywhere.
std::string Plain_Grid()
{
    // The blank at index 4 is never used: k from 4 on is moved up by one, so 4 gives b and 5 gives
    // p.
    const char* names = "royg bp";
    std::string g;
    for (int line = 0; line < 9; ++line) {
        // The text starts with the top line, which is column 8.
        int col = 8 - line;
        for (int row = 0; row < 9; ++row) {
            // Neighbours in a line differ by 2 and neighbours in a column by 1, so no two touching
            // blocks match. The top line begins with k = 2, 4, 0, which is y, b, r.
            int k = (col + 2 * row) % 6;
            g += names[k < 4 ? k : k + 1];
            g += row < 8 ? ' ' : '\n';
        }
    }
    return g;
}

// A rocket's target is kept under its direction, which is not known beforehand, so both places are
// tried. Null when no rocket was handed out.
CBlock* Rocket_Target(const Stage& s)
{
    CBlock* row = s.Get_Booster_Target(Stage::BOOSTER_ROW);
    return row ? row : s.Get_Booster_Target(Stage::BOOSTER_COL);
}

} // namespace

// Chosen boosters land 0.5 s after the chain step and then every 0.2 s, in
// the order rocket, bomb, colour bomb, five moves, skipped ones leaving no
// gap; play starts when the last one handed out has landed.
TEST_F(Booster, ChosenBoostersLandInOrderWithoutGaps)
{
    struct Case
    {
        bool chosen[4];
        int items[4];   // rocket, bomb, colour bomb, five moves
        float lands[4]; // -1: not handed out
    } cases[] = {
        {{true, true, true, true}, {2, 2, 2, 2}, {0.5f, 0.7f, 0.9f, 1.1f}},
        {{true, true, true, false}, {2, 0, 2, 2}, {0.5f, -1, 0.7f, -1}},
        {{false, true, false, true}, {2, 2, 2, 0}, {-1, 0.5f, -1, -1}},
        {{true, false, false, true}, {0, 2, 2, 1}, {-1, -1, -1, 0.5f}},
    };
    // Item numbers in landing order; the bomb is item 5 and the colour bomb item 4, so the two are
    // not in rising order.
    const int item_of[4] = {3, 5, 4, 6};
    const char* event_of[4] = {"BOOSTER_ROKET", "BOOSTER_BOMB", "BOOSTER_COLOR", "BOOSTER_5_MOVES"};
    for (const Case& c : cases) {
        // Gives each case its own number in a failure message: 2021, 21, 2000 and 2010.
        SCOPED_TRACE(c.items[1] * 1000 + c.items[3] * 10 + c.chosen[0]);
        g_Scene_Stage.Reset();
        Stage& s = Start(Plain_Grid());
        for (int i = 0; i < 4; ++i)
            G.Info.Set_Item_Count(item_of[i], c.items[i]);
        G.Info.Set_Booster(c.chosen[0], c.chosen[1], c.chosen[2], c.chosen[3]);
        s.CHK_Booster_AD();
        // The targets are already chosen when the call returns. They are kept here so that each
        // frame can look for the special appearing on them; the bomb's target is the one under
        // BOOSTER_TIME.
        CBlock* target[3] = {Rocket_Target(s), s.Get_Booster_Target(Stage::BOOSTER_TIME),
                             s.Get_Booster_Target(Stage::BOOSTER_COLOR)};
        float landed[4] = {-1, -1, -1, -1};
        float last = 0;
        ASSERT_TRUE(Step->Until([&] {
            float now = Step->Frames() * Frame_Stepper::DT;
            // Only the first frame with a special counts. A booster that was not handed out has no
            // target and keeps its -1, which is also the value expected for it.
            for (int k = 0; k < 3; ++k)
                if (landed[k] < 0 && target[k] && target[k]->Get_Bomb())
                    landed[k] = now;
            // Five moves have no target block, so the counter going from 20 to 25 marks their
            // landing.
            if (landed[3] < 0 && g_Scene_Stage.Moves == 25)
                landed[3] = now;
            return s.Get_State() == STAGE_PLAY;
        }));
        float play = Step->Frames() * Frame_Stepper::DT;
        std::vector<std::string> events;
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(landed[i], c.lands[i], 1.5f * Frame_Stepper::DT) << i;
            bool given = c.lands[i] > 0;
            // A chosen booster with no item left is skipped, and its count stays at 0.
            EXPECT_EQ(G.Info.Get_Item_Count(item_of[i]), c.items[i] - (given ? 1 : 0)) << i;
            if (given) {
                last = std::max(last, c.lands[i]);
                events.push_back(std::string("(\"") + event_of[i] + "\", 0)");
            }
        }
        // Play begins with the last landing, without a further delay.
        EXPECT_NEAR(play, last, 1.5f * Frame_Stepper::DT);
        if (target[0] && c.lands[0] > 0)
            EXPECT_TRUE(target[0]->Get_Bomb() == SPECIAL_ROCKET_ROW || target[0]->Get_Bomb() == SPECIAL_ROCKET_COL);
        if (c.lands[1] > 0)
            EXPECT_EQ(target[1]->Get_Bomb(), SPECIAL_BOMB);
        if (c.lands[2] > 0)
            EXPECT_EQ(target[2]->Get_Bomb(), SPECIAL_COLOR_BOMB);
        std::vector<std::string> sent;
        for (const ScriptedHost::Call& call : Host.callsTo("sendEventToFirebaseAnalytics"))
            sent.push_back(eng::describeArgs(call.args));
        // One event for each booster handed out, in landing order.
        EXPECT_EQ(sent, events);
        // A single batch of seven calls, however many boosters were spent.
        EXPECT_EQ(Batch().size(), 7u);
        EXPECT_EQ(Count(g_Scene_Stage.Log, "Game_Start"), 1);
        Scene->onExit();
        Scene.reset();
    }
}

// The box opens after the last booster has landed; a block prize lands on a
// block no booster took.
TEST_F(Booster, BoxAfterAllFourBoostersPrizeTakesAFreshBlock)
{
    bool seen[6] = {};
    for (unsigned seed = 1; seed < 80; ++seed) {
        SCOPED_TRACE(seed);
        g_Scene_Stage.Reset();
        Stage& s = Start(Plain_Grid(), seed);
        for (int i = 3; i < 7; ++i)
            G.Info.Set_Item_Count(i, 1);
        G.Info.Set_Booster(true, true, true, true);
        G.Info.Set_Random_Booster(1);
        G.Info.Set_Random_Booster_CHK(true);
        s.CHK_Booster_AD();
        EXPECT_FALSE(s.Get_Dim()->isVisible());
        ASSERT_TRUE(Step->Until([&] { return s.Get_Dim()->isVisible(); }));
        // The fourth booster lands at 0.5 + 3 x 0.2 = 1.1 s, and the box opens with it.
        EXPECT_NEAR(Step->Frames() * Frame_Stepper::DT, 1.1f, 1.5f * Frame_Stepper::DT);
        ASSERT_TRUE(Until_Play());
        int prize = G.Info.Get_Random_Booster_Select();
        seen[prize] = true;
        int specials = 0;
        for (int i = 0; i < s.Get_Block_Pool_Size(); ++i) {
            CBlock* b = s.Get_Block_Pool(i);
            // Pool entries without a slot are not on the board and are left out.
            specials += b->Get_Slot() && b->Get_Bomb() != 0;
        }
        // Rocket, bomb and colour bomb make three. A block prize, 0 to 2, must add a fourth;
        // landing on a block that already had a special would leave three.
        EXPECT_EQ(specials, prize <= 2 ? 4 : 3);
        // The five moves booster gives 25, and prize 3 adds another five.
        EXPECT_EQ(g_Scene_Stage.Moves, prize == 3 ? 30 : 25);
        Scene->onExit();
        Scene.reset();
        if (seen[0] && seen[1] && seen[2] && seen[3])
            break;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

TEST_F(Booster, AdBlockBoosterLandsOnAPlainBlockAndSpendsNothing)
{
    for (int ad : {3, 4, 5}) {
        SCOPED_TRACE(ad);
        g_Scene_Stage.Reset();
        Stage& s = Start(Plain_Grid());
        G.Info.Set_AD_Booster(ad);
        s.CHK_Booster_AD();
        CBlock* target =
            ad == 3 ? Rocket_Target(s) : s.Get_Booster_Target(ad == 5 ? Stage::BOOSTER_TIME : Stage::BOOSTER_COLOR);
        ASSERT_NE(target, nullptr);
        // Read before the landing, while the target is still an ordinary coloured block.
        uint8_t colour = target->Get_Kind();
        EXPECT_GE(colour, KIND_RED);
        EXPECT_LE(colour, KIND_PURPLE);
        EXPECT_TRUE(Step->Until([&] { return target->Get_Bomb() != 0; }));
        EXPECT_NEAR(Step->Frames() * Frame_Stepper::DT, 0.5f, 1.5f * Frame_Stepper::DT);
        // For the rocket, the place its target is stored under tells which direction to expect.
        uint8_t want = ad == 5                                    ? SPECIAL_BOMB
                       : ad == 4                                  ? SPECIAL_COLOR_BOMB
                       : s.Get_Booster_Target(Stage::BOOSTER_ROW) ? SPECIAL_ROCKET_ROW
                                                                  : SPECIAL_ROCKET_COL;
        EXPECT_EQ(target->Get_Bomb(), want);
        bool star = false;
        // A booster that lands on a block plays its star in the stage's temp layer, at the block's
        // position; the star of the five moves is a child of the scene.
        for (eng::Node* n : s.Get_Layer_Temp()->getChildren())
            if (auto* sk = dynamic_cast<eng::SkeletonAnimation*>(n))
                star =
                    star || (sk->getPosition().x == target->Get_Pos_X() && sk->getPosition().y == target->Get_Pos_Y());
        EXPECT_TRUE(star);
        ASSERT_TRUE(Until_Play());
        // A booster from an ad costs no item, so nothing is saved and the host gets no call.
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(G.Info.Get_Item_Count(i), 2) << i;
        EXPECT_FALSE(Saved("Game.txt"));
        EXPECT_TRUE(Host.calls().empty()) << Host.transcript();
        Scene->onExit();
        Scene.reset();
    }
}
