// The stage scene's services to the board, on a real board and the scene's
// own pools: the goal panel reached through the scene, the small cross, the
// specials of the board firing through the forwarders, the end-of-turn reset,
// the effect-block sprite, the shuffle sign, the gold coin and the requests
// that come too early or without their block.
#include <cstdio>
#include <string>

#include "Board_Pool.h"
#include "board/Board_Codes.h"
#include "core/_G.h"
#include "platform/action/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/text/Label.h"

namespace {

// Each helper moves one part of the stage and leaves the rest still: Fly steps the two pools, Act
// the engine's actions, Explode a single block. A test loads a still board, makes a request
// through Scene, advances only the part concerned and compares the cells hit, as a set, with
// Around or Line. A helper that ran whole frames would let the board react in between and change
// what is being measured.
class Services : public Board_Pool_Test
{
protected:
    // The scene's own bullets and blasts, slot by slot.
    const Effect_Ring<eng::Sprite, Effect_Arrow::BULLETS>& Bullets() const
    {
        // The member is named through the peek class but read from the scene's own object, so the
        // reference shows the live pool and later checks see what the calls in between did to it.
        return Scene->m_Effect_Arrow.*(&Effect_Arrow_Peek::m_Bullet);
    }
    int32_t Bullet_ID(int slot) const { return (Scene->m_Effect_Arrow.*(&Effect_Arrow_Peek::m_ID))[slot]; }
    CBlock* Bullet_Block(int slot) const { return (Scene->m_Effect_Arrow.*(&Effect_Arrow_Peek::m_Block))[slot]; }
    const Effect_Ring<eng::Sprite, Effect_Explosion::BLASTS>& Blasts() const
    {
        return Scene->m_Effect_Explosion.*(&Effect_Explosion_Peek::m_Blast);
    }
    CBlock* Blast_Block(int slot) const { return (Scene->m_Effect_Explosion.*(&Effect_Explosion_Peek::m_Block))[slot]; }

    // The scene's bullets and blasts fly, as the frame loop flies them.
    void Fly(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            Scene->m_Effect_Arrow.Process(DT);
            Scene->m_Effect_Explosion.Process(DT);
        }
    }

    // Runs the engine's actions alone: the board and the frame loop stand still.
    static void Act(int frames)
    {
        for (int i = 0; i < frames; ++i)
            eng::Director::getInstance()->getActionManager()->update(DT);
    }

    // Sets the block off as the board's resolution does and waits for it to fire.
    static void Explode(CBlock* b)
    {
        // The wait ends as soon as the block leaves BLOCK_EXPLODE, and after 30 steps at the
        // latest. Running out of steps is not reported here; the caller's check of the pools has
        // to catch it.
        b->Set_State(BLOCK_EXPLODE, 0);
        for (int i = 0; i < 30 && b->Get_State() == BLOCK_EXPLODE; ++i)
            b->Process(DT);
    }

    static Cell_Set Around(int col, int row, int reach)
    {
        Cell_Set cells;
        // The square is clipped to the nine by nine board and leaves its own cell out. Around(4,
        // 4, 1) gives 8 cells; Around(0, 8, 1) gives only (0,7), (1,7) and (1,8).
        for (int c = col - reach; c <= col + reach; ++c)
            for (int r = row - reach; r <= row + reach; ++r)
                if ((c != col || r != row) && c >= 0 && c < 9 && r >= 0 && r < 9)
                    cells.insert({c, r});
        return cells;
    }
    static Cell_Set Line(int col, int row, bool vertical)
    {
        Cell_Set cells;
        // The first coordinate counts upwards and the second across, so a vertical line runs
        // through the first and keeps the second. Line(0, 7, true) gives (1,7) to (8,7): eight
        // cells, without the one it starts from.
        for (int i = 0; i < 9; ++i)
            if (i != (vertical ? col : row))
                cells.insert(vertical ? std::make_pair(i, row) : std::make_pair(col, i));
        return cells;
    }
};

std::string Label(Scene_Stage_Peek* scene, int i)
{
    // The index must be one the panel has a text for, since a null text is not checked here. A
    // text without a front label gives a string that no expected count equals, so the comparison
    // fails readably instead of crashing.
    eng::Label* l = scene->Get_TARGET_TEXT(i)->Get_Label().Front_Label;
    return l ? l->getString() : "(no label)";
}

} // namespace

TEST_F(Services, TheGoalPanelIsReachedThroughTheSceneAndItsIconsStandWhereThePanelSays)
{
    Fixture_Stage f;
    f.Goal(0, KIND_RED, 3).Goal(1, KIND_ORANGE, 2);
    Load(f, Still_Board({}));
    Stage_Goal& panel = Scene->m_Stage_Goal;

    // The range goes one past each end, so the scene must agree with the panel on bad indices too,
    // not only on the goals in use.
    for (int i = -1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Scene->Get_TARGET_TEXT(i), panel.Get_TARGET_TEXT(i));
        EXPECT_EQ(Scene->Get_Target_Icon_PosX(i), panel.Get_Target_Icon_PosX(i));
        EXPECT_EQ(Scene->Get_Target_Icon_PosY(i), panel.Get_Target_Icon_PosY(i));
    }
    EXPECT_EQ(Scene->Get_TARGET_TEXT(-1), nullptr);
    EXPECT_EQ(Scene->Get_TARGET_TEXT(3), nullptr);
    for (int i = 0; i < 2; ++i) {
        eng::Sprite* pic = Scene->Get_TARGET_TEXT(i)->Get_Picture();
        ASSERT_NE(pic, nullptr);
        // The picture's position is relative to its parent, while the panel answers in world
        // coordinates, so it is converted before the two are compared.
        eng::Vec2 world = pic->getParent()->convertToWorldSpace(pic->getPosition());
        EXPECT_NEAR(Scene->Get_Target_Icon_PosX(i), world.x, 0.01f) << i;
        EXPECT_NEAR(Scene->Get_Target_Icon_PosY(i), world.y, 0.01f) << i;
    }

    // Counting: the kind picks the goal, one a call; complete only with both.
    const struct
    {
        // Each row holds the labels after its call, so the order matters. Yellow belongs to
        // neither goal and leaves 1/3 and 0/2 as they were; after the second orange that goal is
        // full, yet the stage stays incomplete until the third red.
        uint8_t kind;
        const char* red;
        const char* orange;
        bool complete;
    } steps[] = {
        {KIND_RED, "1/3", "0/2", false},    {KIND_YELLOW, "1/3", "0/2", false}, {KIND_RED, "2/3", "0/2", false},
        {KIND_ORANGE, "2/3", "1/2", false}, {KIND_ORANGE, "2/3", "2/2", false}, {KIND_RED, "3/3", "2/2", true},
    };
    EXPECT_EQ(Label(Scene, 0), "0/3");
    EXPECT_FALSE(Scene->Target_Complete());
    for (const auto& s : steps) {
        SCOPED_TRACE(s.red);
        // The 5 is not an amount: the first red call takes the label from 0/3 to 1/3.
        Scene->Set_Target_Count(5, s.kind);
        EXPECT_EQ(Label(Scene, 0), s.red);
        EXPECT_EQ(Label(Scene, 1), s.orange);
        EXPECT_EQ(Scene->Target_Complete(), s.complete);
        EXPECT_EQ(Scene->Target_Complete(), panel.Target_Complete());
    }
    EXPECT_EQ(Scene->Get_Target_Count(KIND_RED), 3);
    EXPECT_EQ(Scene->Get_Target_Count(KIND_ORANGE), 2);
    EXPECT_EQ(Scene->Get_Target_Count(KIND_BLUE), 0);
}

TEST_F(Services, TheSmallCrossFiresAVerticalThenAHorizontalPairFromTheCellAtAThirdOfTheSize)
{
    Load(Still_Board({}));
    CBlock* b = Block(4, 4);
    const eng::Vec2 centre(b->Get_Pos_X(), b->Get_Pos_Y());
    Scene->Set_Effect_Small_Cross(centre.x, centre.y, b);

    const float rotation[4] = {0, 180, 270, 90};
    // Both bullets of a pair carry the number of the pair's first slot: slots 0 and 1 hold 0,
    // slots 2 and 3 hold 2.
    const int32_t id[4] = {0, 0, 2, 2};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        eng::Sprite* bullet = Bullets().Get(slot);
        ASSERT_NE(bullet, nullptr);
        EXPECT_TRUE(bullet->isVisible());
        EXPECT_EQ(bullet->getPosition(), centre);
        EXPECT_FLOAT_EQ(bullet->getScale(), 0.3f);
        EXPECT_EQ(bullet->getRotation(), rotation[slot]);
        EXPECT_EQ(Bullet_ID(slot), id[slot]);
        EXPECT_EQ(Bullet_Block(slot), b);
    }
    // A fifth visible bullet would mean that more than two pairs were fired.
    EXPECT_FALSE(Bullets().Get(4)->isVisible());
    Fly(60);
    Cell_Set cross = Line(4, 4, true);
    Cell_Set across = Line(4, 4, false);
    // Neither line holds the centre, so the union is 8 + 8 = 16 cells and a mark on the firing
    // block itself would fail the comparison.
    cross.insert(across.begin(), across.end());
    EXPECT_EQ(Marked(), cross);
}

// A special on the board goes off as the resolution sets it off; its own
// call reaches the scene's pool, whose bullets or blast then hit the board.
TEST_F(Services, ARocketClearsItsLineAndABombItsThreeByThreeThroughTheBoard)
{
    const struct
    {
        const char* token;
        int col, row;
        Cell_Set hit;
    } cases[] = {
        {"r|", 4, 4, Line(4, 4, true)}, {"r-", 4, 4, Line(4, 4, false)}, {"o|", 0, 7, Line(0, 7, true)},
        {"r*", 4, 4, Around(4, 4, 1)},  {"y*", 0, 8, Around(0, 8, 1)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.token) + " at " + std::to_string(c.col) + "," + std::to_string(c.row));
        Load(Still_Board({{c.col, c.row, c.token}}));
        Explode(Block(c.col, c.row));
        // This has to be read before the flight, while what was fired is still on show. Two equal
        // values would mean that both pools answered, or neither.
        EXPECT_NE(Bullets().Get(0)->isVisible(), Blasts().Get(0)->isVisible()) << "one pool, not both";
        Fly(60);
        EXPECT_EQ(Marked(), c.hit);
        Next_Case();
    }
}

TEST_F(Services, AfterTheEndOfATurnTheNextPairAndTheNextBlastTakeSlotZero)
{
    Load(Still_Board({}));
    CBlock* first = Block(1, 1);
    CBlock* next = Block(7, 7);
    // One round leaves the rings at 2 bullets and 1 blast, the other at 6 and 3, so the return to
    // slot zero is shown not to depend on how far they had advanced.
    for (int pairs : {1, 3}) {
        SCOPED_TRACE(pairs);
        for (int i = 0; i < pairs; ++i) {
            Scene->Set_Effect_Arrow(first->Get_Pos_X(), first->Get_Pos_Y(), first, 0.4f, 1, -1);
            Scene->Set_Effect_Explosion(first->Get_Pos_X(), first->Get_Pos_Y(), first, 2.0f);
        }
        ASSERT_EQ(Bullets().Get_Index(), 2 * pairs);
        ASSERT_EQ(Blasts().Get_Index(), pairs);
        Scene->CHK_Match_End();
        Scene->Set_Effect_Arrow(next->Get_Pos_X(), next->Get_Pos_Y(), next, 0.4f, 1, -1);
        Scene->Set_Effect_Explosion(next->Get_Pos_X(), next->Get_Pos_Y(), next, 2.0f);
        EXPECT_EQ(Bullet_Block(0), next);
        EXPECT_EQ(Bullet_Block(1), next);
        EXPECT_EQ(Bullet_ID(0), 0);
        EXPECT_EQ(Blast_Block(0), next);
        EXPECT_EQ(Blasts().Get(0)->getPosition(), eng::Vec2(next->Get_Pos_X(), next->Get_Pos_Y()));
        // The second reset prepares the next round. Without it the three pairs would start from
        // index 2 and end at 8, not at the 6 asserted above.
        Scene->CHK_Match_End();
    }
}

TEST_F(Services, TheEffectBlockCopiesTheBlocksPictureAndTurnAndWithoutOneKeepsItsLast)
{
    Load(Still_Board({{4, 4, "r-"}, {2, 2, "o"}}));
    eng::Sprite* fx = Scene->m_Effect_Block;
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->getParent(), Board->Get_Layer_Temp());
    EXPECT_EQ(fx->getLocalZOrder(), 1000);
    EXPECT_FALSE(fx->isVisible());

    // The order matters: each null call follows a different block, so it must keep the picture and
    // turn of the latest one, first the rocket's 90 degrees and then the plain block's.
    const struct
    {
        CBlock* block;
        CBlock* looks_like; // whose picture and turn it shows after the call
    } steps[] = {
        {Block(4, 4), Block(4, 4)}, // a row rocket, drawn turned by 90
        {nullptr, Block(4, 4)},
        {Block(2, 2), Block(2, 2)},
        {nullptr, Block(2, 2)},
    };
    // If the rocket were not turned, the rotation checks below could pass without any turn being
    // copied.
    ASSERT_EQ(Block(4, 4)->Get_SPR()->getRotation(), 90);
    for (const auto& s : steps) {
        SCOPED_TRACE(s.block ? "a block" : "no block");
        // Hiding the sprite and giving it another blend before each call proves that the call
        // itself sets both, also when it gets no block.
        fx->setVisible(false);
        fx->setBlendFunc(eng::BlendFunc::ALPHA_PREMULTIPLIED);
        eng::Sprite* got = Scene->Get_Effect_Block(s.block, 1, 2);
        EXPECT_EQ(got, fx);
        EXPECT_TRUE(fx->isFrameDisplayed(s.looks_like->Get_SPR()->getSpriteFrame()));
        EXPECT_EQ(fx->getRotation(), s.looks_like->Get_SPR()->getRotation());
        EXPECT_EQ(fx->getBlendFunc(), eng::BlendFunc::ADDITIVE);
        EXPECT_TRUE(fx->isVisible());
    }
    // The board's swap takes it for the block that leads.
    CBlock* b = Block(4, 4);
    // The sprite still shows the block at 2,2 from the last step, so the rocket's picture can only
    // come from this call.
    b->On_Change(1);
    EXPECT_TRUE(fx->isFrameDisplayed(b->Get_SPR()->getSpriteFrame()));
}

TEST_F(Services, TheShuffleSignRestartsFromItsFirstStepAndHides1_3SecondsAfter)
{
    Load(Still_Board({}));
    eng::Sprite* sign = Scene->m_Shuffle;
    ASSERT_NE(sign, nullptr);
    EXPECT_TRUE(sign->isFrameDisplayed(eng::SpriteFrameCache::getInstance().getSpriteFrameByName("eff_shuffling.png")));
    EXPECT_EQ(sign->getParent(), Scene->Layer_UI);
    EXPECT_EQ(sign->getLocalZOrder(), 1001);
    EXPECT_EQ(sign->getPosition(), G.Win_Center);
    EXPECT_EQ(sign->getScale(), 0.f);
    EXPECT_FALSE(sign->isVisible());

    Scene->Set_Block_Refresh();
    EXPECT_TRUE(sign->isVisible());
    Act(6); // 0.1 s: the pop reaches 1.6
    EXPECT_NEAR(sign->getScale(), 1.6f, 0.01f);
    Act(6); // then 1.4 and 1.5
    EXPECT_NEAR(sign->getScale(), 1.5f, 0.01f);
    Act(30); // half way through its second on screen
    EXPECT_NEAR(sign->getScale(), 1.5f, 0.01f);

    // 42 of the run's 78 frames have passed. If the first run went on, it would hide the sign 36
    // frames from here.
    Scene->Set_Block_Refresh();
    Act(1); // from 1.5 towards 1.6 again, a sixth of the way
    // The restart keeps the current scale instead of dropping to 0: one of the pop's six frames
    // covers a sixth of the way from 1.5 to 1.6, about 1.517.
    EXPECT_NEAR(sign->getScale(), 1.5f + 0.1f / 6, 0.002f);
    Act(76); // 1.3 s less a frame after the restart: the old run would be over
    EXPECT_TRUE(sign->isVisible());
    // At frame 77 of 78 the closing shrink is under way, so the sign is smaller but still visible.
    EXPECT_LT(sign->getScale(), 1.5f);
    Act(2);
    EXPECT_FALSE(sign->isVisible());
    EXPECT_NEAR(sign->getScale(), 0.f, 1e-4f);
}

TEST_F(Services, TheMonsterAttackFlagIsWrittenAndReadAndLoadingClearsIt)
{
    Fixture_Stage f;
    f.Goal(0, KIND_RED, 3);
    Select(f.Header(3, 20, 3000).Area(0, Still_Board({})));
    Write_Companions();
    Scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(Scene, nullptr);
    // The scene is started and loaded in separate steps so that the flag can be raised in between;
    // otherwise the check after loading would pass on a flag that was never set.
    Scene->Set_Effect_Monster_Attack(true);
    Frame();
    ASSERT_TRUE(Run_Loading(Scene));
    EXPECT_FALSE(Scene->Get_Effect_Monster_Attack());
    // The repeated true tells a plain write from a toggle, which would turn the flag off on the
    // second call.
    for (bool on : {true, true, false, true, false}) {
        Scene->Set_Effect_Monster_Attack(on);
        EXPECT_EQ(Scene->Get_Effect_Monster_Attack(), on);
        EXPECT_EQ(Scene->Monster_Attack_Run, on);
    }
}

TEST_F(Services, TheGoldCoinTurnsThroughItsSixFramesOffTheCameraAndHidesAfter0_3Seconds)
{
    Load(Still_Board({}));
    Board->Camera_Move(30, 50);
    const size_t before = Scene->Layer_UI->getChildren().size();
    Scene->Set_Effect_Gold(300, 500);
    ASSERT_EQ(Scene->Layer_UI->getChildren().size(), before + 1);
    auto* coin = dynamic_cast<eng::Sprite*>(Scene->Layer_UI->getChildren().back());
    ASSERT_NE(coin, nullptr);
    // The camera's offset is subtracted: 300 - 30 = 270 and 500 - 50 = 450.
    EXPECT_EQ(coin->getPosition(), eng::Vec2(270, 450));
    EXPECT_EQ(coin->getLocalZOrder(), 100000);
    EXPECT_TRUE(coin->isVisible());
    for (int i = 1; i <= 6; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "coin%02d.png", i);
        SCOPED_TRACE(name);
        // The first step is a single frame, so the checks fall at frames 1, 4, 7, 10, 13 and 16,
        // inside each picture's three frames and not on a change between two.
        Act(i == 1 ? 1 : 3); // each frame is shown for 3 frames of 1/60 s
        eng::SpriteFrame* frame = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(coin->isFrameDisplayed(frame));
        EXPECT_TRUE(coin->isVisible());
    }
    Act(1); // 0.283 s
    EXPECT_TRUE(coin->isVisible());
    // This makes 19 frames, one past the 18 that six pictures of three frames take.
    Act(2);
    EXPECT_FALSE(coin->isVisible());
}

// A scene still loading has no pools, no sprites and no Layer_UI; a board
// request without its block or record reaches a pool that takes it as its own
// rule. Neither crashes, shows the scene's own sprites or counts a goal.
TEST_F(Services, RequestsBeforeLoadingOrWithoutTheirBlockBreakNothingAndCountNothing)
{
    Fixture_Stage f;
    f.Goal(0, KIND_RED, 3);
    Select(f.Header(3, 20, 3000).Area(0, Still_Board({})));
    Write_Companions();
    Scene = Start<Scene_Stage_Peek>();
    ASSERT_NE(Scene, nullptr);
    Frame();

    // The same requests run twice, before and after loading. Scene is read at each call, through
    // the base class the board's requests go to.
    auto every_request = [this]() {
        Scene_Stage* s = Scene;
        s->Set_Effect_Twinkle(1, 2);
        s->Set_Effect_Twinkle(1, 2, 3);
        s->Set_Effect_UI_Star(1, 2, 0);
        s->Set_Effect_Circle(1, 2, 1, 0.25f);
        s->Set_Effect_Match(1, 2, 1, nullptr);
        s->Set_Effect_Small_Cross(1, 2, nullptr);
        s->Set_Effect_Big_Cross(1, 2, nullptr);
        EXPECT_EQ(s->Set_Effect_Core(nullptr), 0);
        s->Set_Effect_Lightning(0, 0.1f, 0, 1, 2, nullptr, nullptr, 0);
        s->Set_Effect_Part(20, 1, 2, 1);
        // Red is this stage's goal, so a request that counted without its block would show as 1/3
        // at the end.
        for (uint8_t kind : {KIND_RED, KIND_HOLYGRAIL, KIND_CROWN, KIND_SEED})
            s->Set_Effect_Tresure(nullptr, kind, 1, 2, 0);
        s->Set_Effect_Object(nullptr, 1, 2);
        s->Set_Effect_Monster_Attack(nullptr, 1, 2, nullptr, 0);
        s->Set_Effect_Box(0, nullptr, 1, 2, 0);
        s->Set_Effect_ANI(0, 1, 2, 1);
        s->Set_Effect_SPI(0, 1, 2, 1);
        s->Set_Effect_Number(1, 2, 100);
        s->Effect_Direction_Reset();
        s->Effect_Direction_Process(DT);
        s->Set_Effect_Star(1, 2, 3);
        s->CHK_Match_End();
        s->Set_Block_Refresh();
        s->Set_Effect_Gold(1, 2);
        s->Stage_Finish();
        EXPECT_FALSE(s->IsArrow());
        EXPECT_FALSE(s->CHK_Lightning());
    };

    every_request();
    // This call stays out of the shared list because, once loaded, it shows the effect sprite even
    // without a block, and the last check expects that sprite hidden.
    EXPECT_EQ(Scene->Get_Effect_Block(nullptr, 0, 0), nullptr);
    EXPECT_EQ(Scene->Layer_UI, nullptr);

    ASSERT_TRUE(Run_Loading(Scene));
    every_request();
    EXPECT_EQ(Label(Scene, 0), "0/3");
    EXPECT_FALSE(Scene->Target_Complete());
    EXPECT_FALSE(Scene->m_Effect_Block->isVisible());
}
