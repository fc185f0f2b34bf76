// Debris: the pieces and pictures of every obstacle by kind, level, ice-box
// goal and amber look, the seeded throw of each piece, the pools reached
// through the scene (the camera taken off debris only, the end of a turn),
// and a screenshot of a bomb's hit on metal and stone.
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Sparkle_Pool.h"
#include "board/Board_Codes.h"
#include "core/_G.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessGL.h"

namespace {

using Debris = Sparkle_Pool_Test;

constexpr int STORY_AMBER = 1, HA_AMBER = 2;

// Piece i of a throw as the game draws it: four numbers, r1 to r4, and one
// more, unused, for the third piece.
struct Piece_Draw
{
    float time, dx, height;
    bool left; // its spin, and the side of every piece after the third
};

std::vector<Piece_Draw> Draw_Throw(unsigned seed, int n)
{
    std::srand(seed);
    std::vector<Piece_Draw> out;
    for (int i = 0; i < n; ++i) {
        const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
        const float d = float(r2 % 250 + 50);
        const bool left = r4 % 100 < 50;
        float dx = left ? -d : d;
        if (i == 0)
            dx = -d;
        if (i == 1)
            dx = d;
        if (i == 2) {
            std::rand();
            dx = 50.0f;
        }
        out.push_back({1.0f + float(r1 % 10) * 0.1f, dx, float(r3 % 100 + 300), left});
    }
    return out;
}

} // namespace

// One row a line: what a throw shows piece by piece ("" a piece without a
// picture). Every slot showed a frost piece before, so a piece without a
// picture of its own must show none, not what its slot showed last.
TEST_F(Debris, EachObstacleThrowsThePiecesAndPicturesOfItsKindAndLevel)
{
    const std::string none;
    const std::vector<std::string> metal_1 = {"p_fixed_01_01.png", "p_fixed_01_02.png", "p_fixed_01_03.png",
                                              "p_fixed_01_04.png"};
    const std::vector<std::string> chain = {"p_chain_01.png", "p_chain_02.png", "p_chain_03.png", "p_chain_04.png"};
    const std::vector<std::string> locks = {"p_lock_01.png", "p_lock_02.png"};
    const std::vector<std::string> no_pictures = {none, none, none, none};
    const std::vector<std::string> ice_box_3 = {"p_box_ice_03_01.png", "p_box_ice_03_02.png", "p_box_ice_03_03.png",
                                                "p_box_ice_03_04.png"};
    const std::vector<std::string> ice22_1 = {"p_box_ice22_01_01.png", "p_box_ice22_01_02.png", "p_box_ice22_01_03.png",
                                              "p_box_ice22_01_04.png"};
    const struct
    {
        uint8_t kind;
        int level;
        bool ice_box_goal;
        int amber;
        std::vector<std::string> pieces;
    } cases[] = {
        {10, 1, false, 0, metal_1},
        {10, 2, false, 0, {"p_fixed_02_01.png", "p_fixed_02_02.png", "p_fixed_02_03.png", "p_fixed_02_04.png"}},
        {10, 3, false, 0, {"p_chain_01.png", "p_chain_02.png", "p_chain_03.png", none}},
        {10, 4, false, 0, locks},
        {10, 4, true, STORY_AMBER, locks}, // goal and look are the box's alone
        {10, 5, false, 0, no_pictures},
        {10, 0, false, 0, no_pictures},
        {20, 1, false, 0, {"p_slate_01_01.png", "p_slate_01_02.png", "p_slate_01_03.png", "p_slate_01_04.png"}},
        {20,
         2,
         false,
         0,
         {"p_slate_02_01.png", "p_slate_02_02.png", "p_slate_02_03.png", "p_slate_02_04.png", "p_slate_02_05.png",
          "p_slate_02_06.png"}},
        {20, 3, false, 0, {"p_slate_03_01.png", "p_slate_03_02.png"}},
        {20, 4, false, 0, no_pictures},
        {40, 0, false, 0, {"p_slate_live_01.png", "p_slate_live_02.png", "p_slate_live_03.png", "p_slate_live_04.png"}},
        {40, 7, false, 0, {"p_slate_live_01.png", "p_slate_live_02.png", "p_slate_live_03.png", "p_slate_live_04.png"}},
        {90,
         3,
         false,
         0,
         {"p_fixed_live_01.png", "p_fixed_live_02.png", "p_fixed_live_03.png", "p_fixed_live_04.png",
          "p_fixed_live_05.png"}},
        {95,
         1,
         false,
         0,
         {"p_ice_01.png", "p_ice_02.png", "p_ice_03.png", "p_ice_04.png", "p_ice_05.png", "p_ice_06.png"}},
        {110, 1, true, 0, {"p_box_ice_01_01.png", "p_box_ice_01_02.png", "p_box_ice_01_03.png", "p_box_ice_01_04.png"}},
        {110, 2, true, 0, {"p_box_ice_02_01.png", "p_box_ice_02_02.png", "p_box_ice_02_03.png", "p_box_ice_02_04.png"}},
        {110, 7, true, 0, ice_box_3},
        {110, 0, true, 0, ice_box_3},
        {110, 3, true, 0, ice_box_3},
        {110,
         1,
         true,
         STORY_AMBER,
         {"p_box_ice_01_01.png", "p_box_ice_01_02.png", "p_box_ice_01_03.png",
          "p_box_ice_01_04.png"}}, // the ice-box goal first
        {110, 1, false, 0, {"p_box_01.png"}},
        {110, 2, false, 0, {"p_box_02.png"}},
        {110, 1, false, STORY_AMBER, {"p_box_01_amber.png"}},
        {110, 2, false, HA_AMBER, {"p_box_02_amber.png"}},
        {110, 3, false, 0, chain},
        {110, 3, false, STORY_AMBER, chain},
        {110, 4, false, 0, locks},
        {110, 0, false, 0, {"p_lock_01.png", "p_lock_02.png", none, none}},
        {110, 5, false, 0, {"p_lock_01.png", "p_lock_02.png", none, none}},
        {110, 9, false, HA_AMBER, {"p_lock_01.png", "p_lock_02.png", none, none}},
        {120, 1, false, 0, chain},
        {140, 1, false, 0, {"p_stone_01_01.png", "p_stone_01_02.png", "p_stone_01_03.png", "p_stone_01_04.png"}},
        {140, 2, false, 0, std::vector<std::string>(4, "p_stone_02_01.png")},
        {140, 3, false, 0, std::vector<std::string>(5, "p_stone_03_01.png")},
        {140, 4, false, 0, no_pictures},
        {101, 1, false, 0, {"p_lock_22.png"}},
        {102, 2, false, 0, {"p_lock_33.png"}},
        {103, 3, false, 0, {"p_chain_22_01.png", "p_chain_22_02.png", "p_chain_22_03.png", "p_chain_22_04.png"}},
        {104, 4, false, 0, {"p_chain_33_01.png", "p_chain_33_02.png", "p_chain_33_03.png", "p_chain_33_04.png"}},
        {105, 5, false, 0, {"p_box22_01_01.png", "p_box22_01_02.png"}},
        {106, 6, false, 0, {"p_box33_01_01.png", "p_box33_01_02.png"}},
        {107, 7, false, 0, {"p_box22_02_01.png", "p_box22_02_02.png"}},
        {108, 8, false, 0, {"p_box33_02_01.png", "p_box33_02_02.png"}},
        {109,
         9,
         true,
         0,
         {ice22_1[0], ice22_1[1], ice22_1[2], ice22_1[3], ice22_1[0], ice22_1[1], ice22_1[2], ice22_1[3]}},
        {101,
         10,
         false,
         0,
         {"p_box_ice22_02_01.png", "p_box_ice22_02_02.png", "p_box_ice22_02_03.png", "p_box_ice22_02_04.png"}},
        {101, 11, false, 0, no_pictures},
        {109, 0, false, 0, no_pictures},
        {11, 1, false, 0, no_pictures}, // kinds the table does not know
        {100, 1, false, 0, no_pictures},
        {0, 1, false, 0, no_pictures},
    };
    std::vector<std::string> names = {"p_ice_01.png", "p_ice_02.png", "p_ice_03.png",
                                      "p_ice_04.png", "p_ice_05.png", "p_ice_06.png"};
    for (const auto& c : cases)
        for (const std::string& n : c.pieces)
            if (!n.empty()) {
                ASSERT_NE(Frame_Of(n), nullptr) << n << " is in the board's sheet";
                names.push_back(n);
            }

    Load_Pools();
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " level " + std::to_string(c.level) +
                     (c.ice_box_goal ? " ice-box goal" : "") + (c.amber ? " amber" : ""));
        G.Info.Map.Map_Info.Target_Type_2 = c.ice_box_goal ? GOAL_SEED : GOAL_NONE;
        G.Info.Set_Stage_Select(c.amber == STORY_AMBER ? 450 : 0);
        G.Info.Set_HA_Index(c.amber == HA_AMBER ? 4 : 0);
        // every slot a case can reach shows a frost piece first
        Part.Turn_Reset();
        Part.Make_Effect_Part(TOP_FROST, 10, 20, 1);
        Part.Make_Effect_Part(TOP_FROST, 10, 20, 1);
        Part.Turn_Reset();

        Part.Make_Effect_Part(c.kind, 300, 400, uint8_t(c.level));
        EXPECT_EQ(Part.m_Piece.Get_Index(), int(c.pieces.size())) << "pieces thrown";
        for (size_t i = 0; i < c.pieces.size(); ++i) {
            eng::Sprite* s = Part.m_Piece.Get(int(i));
            EXPECT_EQ(Picture(s, names), c.pieces[i]) << "piece " << i;
            EXPECT_TRUE(s->isVisible()) << "piece " << i;
            EXPECT_EQ(s->getPosition(), eng::Vec2(300, 400)) << "piece " << i;
        }
    }
}

// Every piece takes four draws (the third one more, unused) and jumps by its
// offset with its height over its time while it spins 1410 degrees under an
// ease-out of rate 9, then hides: the first goes left, the second right, the
// third 50 px right, each later one to the side of its spin.
TEST_F(Debris, EachPieceIsThrownByItsOwnDrawsInOrder)
{
    const eng::Vec2 from(360, 700);
    const struct
    {
        uint8_t kind, level;
        int pieces;
    } throws[] = {{KIND_METAL, 4, 2}, {KIND_STONE, 3, 5}, {KIND_OBJECT_FIRST, 9, 8}};
    std::set<bool> later_sides, spins;
    for (const auto& c : throws)
        for (unsigned seed : {4u, 21u, 58u}) {
            SCOPED_TRACE("kind " + std::to_string(c.kind) + " seed " + std::to_string(seed));
            Load_Pools();
            const std::vector<Piece_Draw> draw = Draw_Throw(seed, c.pieces);
            const int next = After(seed, 4 * c.pieces + (c.pieces > 2 ? 1 : 0));
            std::srand(seed);
            Part.Make_Effect_Part(c.kind, from.x, from.y, c.level);
            EXPECT_EQ(std::rand(), next);
            ASSERT_EQ(Part.m_Piece.Get_Index(), c.pieces);
            EXPECT_LT(draw[0].dx, 0.0f);
            EXPECT_GT(draw[1].dx, 0.0f);

            std::vector<int> hidden_at(size_t(c.pieces), 0);
            for (int step = 1; step <= Steps(2.0f); ++step) {
                Act(1);
                for (int i = 0; i < c.pieces; ++i) {
                    const Piece_Draw& d = draw[size_t(i)];
                    eng::Sprite* s = Part.m_Piece.Get(i);
                    const float spin = d.left ? -1410.0f : 1410.0f;
                    if (step == Steps(d.time / 2)) { // the top of a jump by (dx, -900)
                        EXPECT_NEAR(s->getPositionX(), from.x + d.dx / 2, 0.05f) << i;
                        EXPECT_NEAR(s->getPositionY(), from.y + d.height - 450.0f, 0.05f) << i;
                        EXPECT_NEAR(s->getRotation(), spin * std::pow(0.5f, 1.0f / 9.0f), 0.05f) << i;
                    }
                    if (!hidden_at[size_t(i)] && !s->isVisible()) {
                        hidden_at[size_t(i)] = step;
                        EXPECT_NEAR(s->getPositionX(), from.x + d.dx, 1e-3f) << i;
                        EXPECT_NEAR(s->getPositionY(), from.y - 900.0f, 1e-3f) << i;
                        EXPECT_EQ(s->getRotation(), spin) << i;
                    }
                }
            }
            for (int i = 0; i < c.pieces; ++i) {
                EXPECT_EQ(hidden_at[size_t(i)], Steps(draw[size_t(i)].time)) << i;
                spins.insert(draw[size_t(i)].left);
                if (i > 2)
                    later_sides.insert(draw[size_t(i)].dx < 0);
            }
            Next_Case();
        }
    EXPECT_EQ(spins.size(), 2u) << "the seeds spin both ways";
    EXPECT_EQ(later_sides.size(), 2u) << "the seeds throw later pieces both ways";
}

// Through the scene's forwarders: debris asked at a board point with the
// camera scrolled stands at the point less the camera on the board's effect
// layer; sparkles, rings and match sparkles stay at the board point on its
// temporary layer.
TEST_F(Debris, DebrisTakesTheCameraOffAndSparklesAndRingsStayAtTheBoardPoint)
{
    Load_Pools();
    Board->Camera_Move(30, 50);
    const auto& pieces = Scene->m_Effect_Part.*(&Effect_Part_Peek::m_Piece);
    const auto& sparkles = Scene->m_Effect_Twinkle.*(&Effect_Twinkle_Peek::m_Sparkle);
    const auto& rings = Scene->m_Effect_Circle.*(&Effect_Circle_Peek::m_Ring);
    Scene->Set_Effect_Part(KIND_STONE, 300, 500, 3);
    ASSERT_EQ(pieces.Get_Index(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pieces.Get(i)->getPosition(), eng::Vec2(270, 450)) << i;
        EXPECT_EQ(pieces.Get(i)->getParent(), Board->Get_Layer_Effect()) << i;
        EXPECT_EQ(pieces.Get(i)->getLocalZOrder(), 100) << i;
    }
    Scene->Set_Effect_Twinkle(300, 500);
    Scene->Set_Effect_Twinkle(300, 500, 2);
    Scene->Set_Effect_Match(300, 500, KIND_RED, Block(4, 4));
    Scene->Set_Effect_Star(300, 500, 1);
    ASSERT_EQ(sparkles.Get_Index(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(sparkles.Get(i)->getPosition(), eng::Vec2(300, 500)) << i;
        EXPECT_EQ(sparkles.Get(i)->getParent(), Board->Get_Layer_Temp()) << i;
    }
    Scene->Set_Effect_Circle(300, 500, 1.0f, 0.25f);
    EXPECT_EQ(rings.Get(0)->getPosition(), eng::Vec2(300, 500));
    EXPECT_EQ(rings.Get(0)->getParent(), Board->Get_Layer_Temp());
}

// At every end of turn the rings of sparkles, rings and debris start at slot 0.
TEST_F(Debris, AfterAnEndOfTurnEveryRingStartsAtSlotZero)
{
    Load_Pools();
    const auto& pieces = Scene->m_Effect_Part.*(&Effect_Part_Peek::m_Piece);
    const auto& sparkles = Scene->m_Effect_Twinkle.*(&Effect_Twinkle_Peek::m_Sparkle);
    const auto& rings = Scene->m_Effect_Circle.*(&Effect_Circle_Peek::m_Ring);
    for (int turn = 1; turn <= 3; ++turn) {
        SCOPED_TRACE(turn);
        for (int i = 0; i < turn; ++i) {
            Scene->Set_Effect_Part(KIND_METAL, 100, 200, 1);
            Scene->Set_Effect_Twinkle(100, 200, 5);
            Scene->Set_Effect_Match(100, 200, KIND_RED, nullptr);
            Scene->Set_Effect_Circle(100, 200, 1.0f, 0.25f);
        }
        ASSERT_EQ(pieces.Get_Index(), 4 * turn);
        ASSERT_EQ(sparkles.Get_Index(), 8 * turn);
        ASSERT_EQ(rings.Get_Index(), turn);
        Scene->CHK_Match_End();
        Scene->Set_Effect_Part(TOP_CHAIN, 110, 210, 1);
        Scene->Set_Effect_Match(120, 220, KIND_RED, nullptr);
        Scene->Set_Effect_Circle(130, 230, 1.0f, 0.25f);
        EXPECT_EQ(pieces.Get(0)->getPosition(), eng::Vec2(110, 210));
        EXPECT_EQ(pieces.Get_Index(), 4);
        EXPECT_EQ(sparkles.Get(0)->getPosition(), eng::Vec2(120, 220));
        EXPECT_EQ(sparkles.Get_Index(), 3);
        EXPECT_EQ(rings.Get(0)->getPosition(), eng::Vec2(130, 230));
        EXPECT_EQ(rings.Get_Index(), 1);
        Scene->CHK_Match_End();
    }
}

// A bomb on a fixture board among metal and stone, set off as the board sets
// it off: its blast hits the obstacles, which throw their debris, and the
// blocks it destroys throw their match sparkles and rings. Drawn headless
// 0.35 s later (the copy in docs/ comes from here).
TEST_F(Debris, ScreenshotOfDebrisAndSparklesAfterABombHitsMetalAndStone)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    Load_Sheet();
    Load_Basic();
    Load_Pools(Still_Board({{4, 4, "r*"}, {5, 4, "m2"}, {3, 4, "m1"}, {4, 5, "s3"}, {4, 3, "s1"}, {5, 5, "m4"}}));
    Scene->m_Cover->setVisible(false);
    CBlock* bomb = Block(4, 4);
    bomb->Set_State(BLOCK_EXPLODE, 0);
    for (int i = 0; i < 30 && bomb->Get_State() == BLOCK_EXPLODE; ++i)
        bomb->Process(DT);
    const auto& pieces = Scene->m_Effect_Part.*(&Effect_Part_Peek::m_Piece);
    const auto& sparkles = Scene->m_Effect_Twinkle.*(&Effect_Twinkle_Peek::m_Sparkle);
    for (int i = 0; i < 8; ++i)
        Scene->m_Effect_Explosion.Process(DT);
    ASSERT_GT(pieces.Get_Index(), 0) << "the obstacles threw their debris";
    // the blocks the blast marked go as the board's resolution sends them
    for (int col = 3; col <= 5; ++col)
        for (int row = 3; row <= 5; ++row)
            if (CBlock* b = Block(col, row))
                if (b->Get_Match() == MARK_DESTROY && b->Get_Kind() >= KIND_RED && b->Get_Kind() <= KIND_PURPLE &&
                    b != bomb)
                    b->Set_State(BLOCK_DESTROY, 0);
    ASSERT_GT(sparkles.Get_Index(), 0);
    Act(Steps(0.35f));

    eng::Image shot;
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/stage_debris.png"));

    // every piece in flight and a sparkle change the pixels under them
    auto pixel = [&](const eng::Image& image, const eng::Vec2& screen) {
        return image.pixelAt(int(screen.x), 1279 - int(screen.y));
    };
    std::vector<eng::Sprite*> shown;
    std::vector<eng::Vec2> points;
    pieces.Scan([&](int, eng::Sprite* s) {
        if (s->isVisible() && s->getTexture()) {
            shown.push_back(s);
            points.push_back(s->getPosition());
        }
    });
    eng::Sprite* sparkle = sparkles.Get(0);
    ASSERT_TRUE(sparkle->isVisible());
    shown.push_back(sparkle);
    points.push_back(sparkle->getPosition() - eng::Vec2(Board->Get_Camera_X(), Board->Get_Camera_Y()));
    for (eng::Sprite* s : shown)
        s->setVisible(false);
    eng::Image bare;
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(bare));
    int changed = 0;
    for (const eng::Vec2& p : points)
        changed += colourDistance(pixel(shot, p), pixel(bare, p)) > 40;
    // a grey piece over a grey block may look the same: most must show
    EXPECT_GE(changed * 4, int(points.size()) * 3) << changed << " of " << points.size();
}
