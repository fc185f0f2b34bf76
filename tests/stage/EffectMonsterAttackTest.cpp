// A monster's bullets on a real board with a monster on it: the launches of
// one attack and what keeps the pool busy, what each attack kind turns a block
// into, a cell emptied before the landing, a map without monsters, a busy
// hammer holding the trails back, and a real attack at the end of a turn.
#include <filesystem>
#include <string>

#include "Board_Pool.h"
#include "autoplay/Autoplay.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "platform/action/ActionManager.h"
#include "platform/scene/Director.h"
#include "support/doubles/Stage_Neighbours.h"

namespace {

class Effect_Monster_Attack_Peek : public Effect_Monster_Attack
{
public:
    using Effect_Monster_Attack::m_Bullet;
    using Effect_Monster_Attack::m_Trail;
};

class Effect_ANI_Flash_Peek : public Effect_ANI
{
public:
    using Effect_ANI::m_Flash;
};

class Monster_Attack : public Board_Pool_Test
{
protected:
    // id name W H HP lead AT_X AT_Y delay type fly gap hit rotate count (times in 1/100 s)
    static constexpr const char* MONSTERS =
        "Monster_Total\t2\r\n"
        "ID\tName\tWidth\tHeight\tHP\tLead\tAT_X\tAT_Y\tDelay\tType\tFly\tGap\tHit\tRotate\tCount\r\n"
        "0\tmon_slime\t2\t2\t99\t30\t0\t30\t1\t0\t50\t20\t30\t360\t3\r\n"
        "1\tmon_slime\t2\t2\t99\t30\t0\t30\t9\t3\t30\t60\t30\t0\t2\r\n";

    void SetUp() override
    {
        Board_Pool_Test::SetUp();
        Write_Monsters();
    }

    void Write_Monsters()
    {
        std::FILE* f = std::fopen((Images() + "/Monster.txt").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs(MONSTERS, f);
        std::fclose(f);
        namespace fs = std::filesystem;
        const fs::path art = fs::path(KZQ_TEST_CONTENT_DIR) / "Images";
        for (const char* ext : {".json", ".atlas", ".png"})
            fs::copy_file(art / (std::string("mon_slime") + ext), fs::path(Images()) / (std::string("mon_slime") + ext),
                          fs::copy_options::overwrite_existing);
        G.Info.Init_Game_Info();
    }

    // A still board with the monster `id` in its top right corner, loaded
    // through the scene's steps; the record is the table's.
    void Load_Monster(int32_t id = 0)
    {
        const std::string text =
            Still_Board({{7, 7, "x"}, {7, 8, "x"}, {8, 7, "x"}, {8, 8, "x"}, {4, 4, "b"}, {2, 2, "s1"}});
        Fixture_Stage f;
        f.Goal(0, 1, 10).Header(3, 20, 3000).Area(0, text).Monster(0, id, 7, 7);
        Select(f);
        Write_Companions();
        Scene = Start<Scene_Stage_Peek>();
        ASSERT_NE(Scene, nullptr);
        Frame();
        ASSERT_TRUE(Run_Loading(Scene));
        Board = Scene->Get_Stage();
        Place_Blocks(*Board, text);
        const Monster_Info* info = G.Info.Get_MONSTER_INFO(id);
        ASSERT_NE(info, nullptr);
        Record = *info;
    }

    eng::Sprite* Bullet(int i)
    {
        return (Scene->m_Effect_Monster_Attack.*(&Effect_Monster_Attack_Peek::m_Bullet)).Get(i);
    }
    eng::Sprite* Trail(int i)
    {
        return (Scene->m_Effect_Monster_Attack.*(&Effect_Monster_Attack_Peek::m_Trail)).Get(i);
    }
    int Trail_Index() { return (Scene->m_Effect_Monster_Attack.*(&Effect_Monster_Attack_Peek::m_Trail)).Get_Index(); }
    eng::Sprite* Flash(int i) { return (Scene->m_Effect_ANI.*(&Effect_ANI_Flash_Peek::m_Flash)).Get(i); }

    Slot* Cell(int col, int row) { return Board->Get_Area()->Get_Slot(col, row, true); }

    void Launch(int col, int row, int order)
    {
        Scene->Set_Effect_Monster_Attack(&Record, 100.0f, 900.0f, Cell(col, row), order);
    }

    // One frame of the pool alone: its actions run, then the scene polls it.
    bool Step()
    {
        eng::Director::getInstance()->getActionManager()->update(DT);
        return Scene->m_Effect_Monster_Attack.Process(DT);
    }

    static int Frames_In(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    static void Clear_Sounds()
    {
        G.Sound_Stone = G.Sound_Metal_Break = G.Sound_Chain = G.Sound_Metal_Break_2 = G.Sound_Live_Ice = 0;
    }

    Monster_Info Record{};
};

TEST_F(Monster_Attack, ThreeBulletsLeaveTheirDelayApartAndKeepThePoolBusyWhileOneFlies)
{
    Load_Monster(0); // flight 0.5 s, delay 0.2 s
    ASSERT_FLOAT_EQ(Record.AT_Fly_Time, 0.5f);
    ASSERT_FLOAT_EQ(Record.AT_Gap_Time, 0.2f);
    Scene->Monster_Attack_Run = false;
    for (int order = 0; order < 3; ++order)
        Launch(0, order, order);
    EXPECT_TRUE(Scene->Monster_Attack_Run);
    int shown[3] = {-1, -1, -1}, landed[3] = {-1, -1, -1}, last_busy = -1;
    for (int f = 0; f < Frames_In(1.5f); ++f) {
        if (Step())
            last_busy = f;
        for (int i = 0; i < 3; ++i) {
            if (shown[i] < 0 && Bullet(i)->isVisible())
                shown[i] = f;
            if (shown[i] >= 0 && landed[i] < 0 && !Bullet(i)->isVisible())
                landed[i] = f;
        }
    }
    EXPECT_NEAR(shown[1] - shown[0], Frames_In(0.2f), 1);
    EXPECT_NEAR(shown[2] - shown[0], Frames_In(0.4f), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(landed[i] - shown[i], Frames_In(0.5f), 1) << i;
    // busy from the first frame up to the last landing, never after it
    EXPECT_NEAR(last_busy, landed[2] - 1, 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Block(0, i)->Get_Kind(), KIND_STONE) << i;
    // each bullet ends on its cell's centre, turned by the spin
    EXPECT_EQ(Bullet(1)->getPosition(), eng::Vec2(Cell(0, 1)->Get_Pos_X(), Cell(0, 1)->Get_Pos_Y()));
    EXPECT_FLOAT_EQ(Bullet(1)->getRotation(), 360.0f);
}

TEST_F(Monster_Attack, WithADelayLongerThanTheFlightThePoolRestsBetweenLandingAndLaunch)
{
    Load_Monster(1); // flight 0.3 s, delay 0.6 s
    Launch(0, 0, 0);
    Launch(0, 1, 1);
    bool busy[72] = {};
    for (bool& b : busy)
        b = Step();
    // 0-0.3 s the first flies, 0.3-0.6 s nothing, 0.6-0.9 s the second, then nothing
    for (int f = 0; f < 72; ++f)
        if (f % 18 > 1 && f % 18 < 16)
            EXPECT_EQ(busy[f], f / 18 % 2 == 0) << f;
}

TEST_F(Monster_Attack, EachAttackKindTurnsTheBlockAndRaisesItsSound)
{
    const struct
    {
        int32_t kind;
        int col, row;
        uint8_t block_kind; // after the landing
        int32_t life;
        uint8_t fix, cover;
        int32_t* sound;
        bool flash;
    } cases[] = {
        {0, 0, 0, KIND_STONE, 1, 0, 0, &G.Sound_Stone, true},
        {1, 0, 0, KIND_METAL, 1, 1, 0, &G.Sound_Metal_Break, true},
        // a cover holds its block in place
        {2, 0, 0, 1, -1, 1, COVER_CHAIN, &G.Sound_Chain, true},
        {4, 0, 0, 1, -1, 1, COVER_FROST, &G.Sound_Live_Ice, true},
        // blue: 150 + 40 + rand() % 10 with the seeded generator
        {3, 4, 4, 0, 0, 0, 0, &G.Sound_Metal_Break_2, true},
        // a stone has no colour to make a timebomb of, and kind 7 is no attack
        {3, 2, 2, KIND_STONE, 1, 0, 0, nullptr, false},
        {7, 0, 0, 1, -1, 0, 0, nullptr, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Load_Monster(0);
        Record.AT_Type = c.kind;
        Record.AT_Fly_Time = 0.1f;
        CBlock* b = Block(c.col, c.row);
        const int32_t life_before = b->Get_Life();
        Clear_Sounds();
        Launch(c.col, c.row, 0);
        std::srand(7);
        const int r = std::rand() % 10;
        std::srand(7);
        for (int f = 0; f < Frames_In(0.3f); ++f)
            Step();
        EXPECT_FALSE(Bullet(0)->isVisible());
        if (c.kind == 3 && c.col == 4) {
            EXPECT_EQ(b->Get_Kind(), 190 + r);
            EXPECT_EQ(b->Get_Life(), G.Bomb_Time_Table[4][r]);
        } else {
            EXPECT_EQ(b->Get_Kind(), c.block_kind);
            EXPECT_EQ(b->Get_Life(), c.life < 0 ? life_before : c.life);
        }
        EXPECT_EQ(b->Get_Fix(), c.fix);
        EXPECT_EQ(b->Get_Overlap_Kind(), c.cover);
        for (int32_t* s :
             {&G.Sound_Stone, &G.Sound_Metal_Break, &G.Sound_Chain, &G.Sound_Metal_Break_2, &G.Sound_Live_Ice})
            EXPECT_EQ(*s, s == c.sound ? 1 : 0);
        // the flash stands on the block less the camera
        EXPECT_EQ(Flash(0) && Flash(0)->isVisible(), c.flash);
        if (c.flash)
            EXPECT_EQ(Flash(0)->getPosition(),
                      eng::Vec2(b->Get_Pos_X() - Board->Get_Camera_X(), b->Get_Pos_Y() - Board->Get_Camera_Y()));
        Next_Case();
    }
}

TEST_F(Monster_Attack, ACellEmptiedBeforeTheLandingIsLeftAloneAndAZeroFlightLandsNextFrame)
{
    Load_Monster(0);
    Record.AT_Fly_Time = 0.0f;
    Launch(0, 0, 0);
    Step();
    EXPECT_FALSE(Bullet(0)->isVisible());
    EXPECT_EQ(Block(0, 0)->Get_Kind(), KIND_STONE);

    Record.AT_Fly_Time = 0.5f;
    CBlock* b = Block(0, 1);
    const uint8_t kind = b->Get_Kind();
    Clear_Sounds();
    Launch(0, 1, 0);
    Step();
    Cell(0, 1)->Set_Block(nullptr);
    for (int f = 0; f < Frames_In(0.7f); ++f)
        Step();
    EXPECT_FALSE(Bullet(1)->isVisible());
    EXPECT_EQ(b->Get_Kind(), kind);
    EXPECT_EQ(G.Sound_Stone, 0);
    // the first landing's flash is over and no second one started
    EXPECT_FALSE(Flash(1) && Flash(1)->isVisible());
    Cell(0, 1)->Set_Block(b);
}

TEST_F(Monster_Attack, AMapWithoutMonsterAttacksNeverBuildsThePool)
{
    Load(Still_Board({}));
    Scene->Monster_Attack_Run = false;
    Monster_Info record{};
    record.AT_Fly_Time = 0.5f;
    const uint8_t kind = Block(0, 0)->Get_Kind();
    Scene->Set_Effect_Monster_Attack(&record, 100.0f, 900.0f, Cell(0, 0), 0);
    EXPECT_EQ(Bullet(0), nullptr);
    EXPECT_FALSE(Scene->Monster_Attack_Run);
    for (int f = 0; f < 60; ++f)
        EXPECT_FALSE(Step());
    EXPECT_EQ(Block(0, 0)->Get_Kind(), kind);
}

// Through the scene's frame loop: the hammer comes first in the busy chain,
// so while it runs the bullets fly on but leave no trail.
TEST_F(Monster_Attack, NoTrailIsDrawnWhileTheHammerIsBusy)
{
    Load_Monster(0);
    Scene->Phase = 10;
    Launch(0, 0, 0);
    Frames(2);
    ASSERT_TRUE(Bullet(0)->isVisible());
    const int first = Trail_Index();
    EXPECT_GT(first, 0);
    g_Neighbours.Item_Use.Running = true;
    const eng::Vec2 before = Bullet(0)->getPosition();
    Frames(5);
    EXPECT_EQ(Trail_Index(), first);
    EXPECT_NE(Bullet(0)->getPosition(), before);
    g_Neighbours.Item_Use.Running = false;
    Frame();
    EXPECT_EQ(Trail_Index(), first + 1);
    // a trail starts white at its bullet and fades to black at scale 0
    eng::Sprite* t = Trail(first);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(t->getPosition(), Bullet(0)->getPosition());
}

// A real slime at the end of a turn: its three bullets fly through the frame
// loop and turn three blocks into stones; the turn spends one move, and its
// timebomb counts down once, for the swap alone.
TEST_F(Monster_Attack, ARealAttackCostsNoMoveAndTicksNoTimebomb)
{
    Fixture_Stage f;
    f.Goal(0, 1, 500).Header(4, 20, 3000);
    f.Area(0, "r o y g r o y x x\n"
              "o y g r o y g x x\n"
              "y g r o y g r o y\n"
              "g r o y g r o y g\n"
              "r o y g r o y g t40\n"
              "o y g r o y g r o\n"
              "y g r o y g r o y\n"
              "g r o y g r o y g\n"
              "r r o r g y o g y\n");
    f.Monster(0, 0, 7, 7);
    for (int row = 0; row < 9; ++row)
        f.Spawn(0, 8, row);
    Scene = Playing(f);
    ASSERT_NE(Scene, nullptr);
    Board = Scene->Get_Stage();
    Area* a = Board->Get_Area();
    auto timebomb = [&]() -> CBlock* {
        for (int col = 0; col < AREA_COLS; ++col)
            for (int row = 0; row < AREA_ROWS; ++row)
                if (CBlock* b = Block(col, row))
                    if (b->Get_Kind() >= 180 && b->Get_Kind() < 190)
                        return b;
        return nullptr;
    };
    ASSERT_NE(timebomb(), nullptr);
    const int32_t count = timebomb()->Get_Life();
    Autoplay player(*Scene, [] {});
    player.Swipe(a->Get_Slot(0, 2, false), a->Get_Slot(0, 3, false));
    int flying = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        Frame();
        if (Bullet(0) && Bullet(0)->isVisible())
            ++flying;
        if (flying > 0 && Board->IsPlay() && !Scene->m_Effect_Monster_Attack.Process(0.0f))
            break;
    }
    ASSERT_GT(flying, 0);
    ASSERT_TRUE(Board->IsPlay());
    EXPECT_EQ(Scene->Get_Moves(), 19);
    ASSERT_NE(timebomb(), nullptr);
    EXPECT_EQ(timebomb()->Get_Life(), count - 1);
    EXPECT_FALSE(Scene->Monster_Attack_Run);
    int stones = 0;
    for (int col = 0; col < AREA_COLS; ++col)
        for (int row = 0; row < AREA_ROWS; ++row)
            if (CBlock* b = Block(col, row))
                stones += b->Get_Kind() == KIND_STONE;
    EXPECT_EQ(stones, 3);
}

} // namespace
