// Rocket bullets on a real board: pairs and their hit ids, the direction a
// rocket fires, the strict edge of the visible board, a bullet turned off the
// table, the gold mark on a gold-road stage and the ring of 64.
#include <string>
#include <vector>

#include "Board_Pool.h"
#include "core/_G.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessGL.h"

namespace {

using Arrow_Pool = Board_Pool_Test;

} // namespace

TEST_F(Arrow_Pool, PairsFiredUnderNewIdsBothHitAndPairsUnderOneIdHitOnce)
{
    const struct
    {
        int32_t id;
        int32_t ids[4]; // of slots 0-3
        int32_t life;   // the metal in the line, from 3
    } cases[] = {
        {-1, {0, 0, 2, 2}, 1},
        {7, {7, 7, 7, 7}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Load(Still_Board({{7, 4, "m3"}}));
        CBlock* rocket = Block(4, 4);
        Fire(rocket, 0.3f, 1, c.id);
        Fire(rocket, 0.3f, 1, c.id);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(Arrow.m_ID[i], c.ids[i]) << i;
        Step(DT, 60);
        EXPECT_EQ(Block(7, 4)->Get_Life(), c.life);
        // the whole line either way, and nothing beside it; never the firing block
        EXPECT_EQ(Marked(), (Cell_Set{{0, 4}, {1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {8, 4}}));
        Next_Case();
    }
}

TEST_F(Arrow_Pool, DirectionZeroFiresAlongTheRocketAndOneAndTwoWhateverItShows)
{
    const Cell_Set column = {{0, 4}, {1, 4}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {7, 4}, {8, 4}};
    const Cell_Set line = {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 5}, {4, 6}, {4, 7}, {4, 8}};
    const struct
    {
        const char* rocket;
        uint8_t direction;
        float first, second; // rotations of the pair
        const Cell_Set* hit;
    } cases[] = {
        {"r|", 0, 0, 180, &column}, {"r-", 0, 270, 90, &line}, // a row rocket's picture is turned
        {"r-", 1, 0, 180, &column}, {"r|", 2, 270, 90, &line},
        {"r", 7, 270, 90, &line}, // any other direction fires sideways
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.rocket) + " " + std::to_string(c.direction));
        Load(Still_Board({{4, 4, c.rocket}}));
        Fire(Block(4, 4), 0.4f, c.direction, -1);
        EXPECT_EQ(Arrow.m_Bullet.Get(0)->getRotation(), c.first);
        EXPECT_EQ(Arrow.m_Bullet.Get(1)->getRotation(), c.second);
        Step(DT, 60);
        EXPECT_EQ(Marked(), *c.hit);
        Next_Case();
    }
}

TEST_F(Arrow_Pool, BulletsShowTheirBlocksColourAndANullBlockFiresPurple)
{
    Load(Still_Board({{0, 0, "r"}, {0, 1, "o"}, {0, 2, "y"}, {0, 3, "g"}, {0, 4, "b"}, {0, 5, "p"}}));
    const char* names[] = {"eff_rocket_red_bullet.png",    "eff_rocket_orange_bullet.png",
                           "eff_rocket_yellow_bullet.png", "eff_rocket_green_bullet.png",
                           "eff_rocket_blue_bullet.png",   "eff_rocket_purple_bullet.png"};
    eng::SpriteFrameCache& frames = eng::SpriteFrameCache::getInstance();
    for (int k = 0; k < 7; ++k) {
        CBlock* b = k < 6 ? Block(0, k) : nullptr;
        Arrow.Set_Effect_Arrow(100.0f + k, 200.0f, b, 0.4f, 0, -1);
        for (int slot = 2 * k; slot < 2 * k + 2; ++slot) {
            eng::Sprite* s = Arrow.m_Bullet.Get(slot);
            ASSERT_NE(s, nullptr);
            EXPECT_TRUE(s->isFrameDisplayed(frames.getSpriteFrameByName(names[k < 6 ? k : 5]))) << k;
            EXPECT_EQ(s->getContentSize().width, 36) << "a bullet must be narrower than a cell";
            EXPECT_EQ(s->getPosition(), eng::Vec2(100.0f + k, 200.0f));
            EXPECT_FLOAT_EQ(s->getScale(), 0.4f);
            EXPECT_EQ(s->getOpacity(), 255);
            EXPECT_TRUE(s->isVisible());
            EXPECT_EQ(Arrow.m_Block[slot], b);
        }
    }
}

// Four edges, with the camera moved off the origin: a bullet that reaches the
// edge exactly is not hidden; the next step hides it and it is reported there
// once more (a block just beyond the edge is hit then, and only then).
TEST_F(Arrow_Pool, ABulletExactlyOnTheEdgeFliesOneMoreFrameAndIsReportedAsItHides)
{
    const float dt = 1.0f / 64; // a step of 15.625 px, exact in floats
    const float step = 15.625f;
    const float reach = step + 85; // the block overlaps the bullet's last place only
    const float cx = 100, cy = 200;
    const float top = 1280 + cy, bottom = cy, left = cx, right = 720 + cx;
    const struct
    {
        const char* edge;
        uint8_t direction;
        int slot; // the bullet of the pair that flies that way
        eng::Vec2 start, on_edge, block;
    } cases[] = {
        {"top", 1, 0, {300, top - step}, {300, top}, {300, top + reach}},
        {"bottom", 1, 1, {300, bottom + step}, {300, bottom}, {300, bottom - reach}},
        {"left", 2, 0, {left + step, 600}, {left, 600}, {left - reach, 600}},
        {"right", 2, 1, {right - step, 600}, {right, 600}, {right + reach, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edge);
        Load(Still_Board({}));
        Board->Camera_Move(cx, cy);
        CBlock* target = Block(0, 0);
        target->Set_Position(c.block.x, c.block.y);
        Arrow.Set_Effect_Arrow(c.start.x, c.start.y, nullptr, 1.0f, c.direction, -1);
        eng::Sprite* bullet = Arrow.m_Bullet.Get(c.slot);
        Arrow.m_Bullet.Get(1 - c.slot)->setVisible(false);

        Step(dt);
        EXPECT_EQ(bullet->getPosition(), c.on_edge);
        EXPECT_TRUE(bullet->isVisible());
        EXPECT_TRUE(Arrow.IsArrow());
        EXPECT_FALSE(Hit(target));

        Step(dt);
        EXPECT_FALSE(bullet->isVisible());
        EXPECT_TRUE(Arrow.IsArrow());
        EXPECT_TRUE(Hit(target));

        Step(dt);
        EXPECT_FALSE(Arrow.IsArrow());
        EXPECT_FALSE(Hit(target));
        Next_Case();
    }
}

TEST_F(Arrow_Pool, ABulletTurnedOffTheTableStaysWhereItIsAndKeepsHitting)
{
    Load(Still_Board({}));
    CBlock* target = Block(4, 4);
    Arrow.Set_Effect_Arrow(target->Get_Pos_X(), target->Get_Pos_Y(), nullptr, 0.4f, 1, -1);
    eng::Sprite* bullet = Arrow.m_Bullet.Get(0);
    bullet->setRotation(45);
    Arrow.m_Bullet.Get(1)->setVisible(false);
    const eng::Vec2 at = bullet->getPosition();
    for (int frame = 0; frame < 3; ++frame) {
        Step(DT);
        EXPECT_EQ(bullet->getPosition(), at) << frame;
        EXPECT_TRUE(bullet->isVisible()) << frame;
        EXPECT_TRUE(Arrow.IsArrow()) << frame;
        EXPECT_TRUE(Hit(target)) << frame;
    }
}

// One gold cell at (2, 5). A vertical pair sweeps its block's row, a
// horizontal one its col; the wide bullets of 1.2 also the lines beside.
TEST_F(Arrow_Pool, OnAGoldRoadStageThePairCarriesGoldFromItsLineOrForWideBulletsTheNext)
{
    Load(Still_Board({{2, 5, "r$"}}), GOAL_GOLD);
    ASSERT_TRUE(Board->Get_Area()->Get_Slot_Mgr()->CHK_Jam(2, 5));

    // the board carries the mark into what the pair hits
    Fire(Block(6, 5), 0.3f, 1, -1);
    Step(DT, 60);
    EXPECT_EQ(Block(0, 5)->Get_Boom_Effect(), BOOM_GOLD);
    EXPECT_EQ(Block(8, 5)->Get_Boom_Effect(), BOOM_GOLD);

    const struct
    {
        int col, row;
        uint8_t direction;
        float scale;
        uint8_t gold;
    } cases[] = {
        {6, 5, 1, 0.3f, BOOM_GOLD},                                                                     // its own row
        {6, 4, 1, 1.2f, BOOM_GOLD},                                                                     // the row above
        {6, 6, 1, 1.2f, BOOM_GOLD},                                                                     // the row below
        {6, 4, 1, 0.3f, 0},         {6, 4, 1, 1.0f, 0},         {6, 4, 1, 0.4f, 0}, {6, 3, 1, 1.2f, 0}, // two rows off
        {2, 0, 2, 0.3f, BOOM_GOLD},                                                                     // its own col
        {3, 7, 2, 1.2f, BOOM_GOLD}, {1, 7, 2, 1.2f, BOOM_GOLD}, {3, 7, 2, 0.3f, 0}, {0, 0, 2, 1.2f, 0},
        {2, 0, 1, 0.3f, 0}, // the gold's col, but a vertical pair sweeps row 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + "," + std::to_string(c.row) + " dir " + std::to_string(c.direction) +
                     " scale " + std::to_string(c.scale));
        int slot = Arrow.m_Bullet.Get_Index();
        Fire(Block(c.col, c.row), c.scale, c.direction, -1);
        EXPECT_EQ(Arrow.m_Gold[slot], c.gold);
        EXPECT_EQ(Arrow.m_Gold[slot + 1], c.gold);
    }

    // no firing block, no gold; and none at all once goal 0 is something else
    int slot = Arrow.m_Bullet.Get_Index();
    Arrow.Set_Effect_Arrow(Block(6, 5)->Get_Pos_X(), Block(6, 5)->Get_Pos_Y(), nullptr, 0.3f, 1, -1);
    EXPECT_EQ(Arrow.m_Gold[slot], 0);
    G.Info.Map.Map_Info.Target_Type_0 = 1;
    slot = Arrow.m_Bullet.Get_Index();
    Fire(Block(6, 5), 0.3f, 1, -1);
    EXPECT_EQ(Arrow.m_Gold[slot], 0);
}

TEST_F(Arrow_Pool, The65thBulletTakesSlot0WhileItStillFliesAndATurnStartsAt0Again)
{
    Load(Still_Board({}));
    eng::Node* temp = Board->Get_Layer_Temp();
    for (int slot = 0; slot < Effect_Arrow::BULLETS; ++slot) {
        eng::Sprite* s = Arrow.m_Bullet.Get(slot);
        if (slot >= Effect_Arrow::BUILT_AT_START) {
            EXPECT_EQ(s, nullptr) << slot;
            continue;
        }
        ASSERT_NE(s, nullptr) << slot;
        EXPECT_FALSE(s->isVisible()) << slot;
    }
    // in the middle of the screen, so none has left it three frames on
    const float x = Board->Get_Camera_X() + 360, y = Board->Get_Camera_Y() + 640;
    for (int pair = 0; pair < 32; ++pair)
        Arrow.Set_Effect_Arrow(x, y + pair, nullptr, 0.3f, 2, -1);
    EXPECT_EQ(Arrow.m_Bullet.Get_Index(), 0);
    std::set<eng::Sprite*> distinct;
    for (int slot = 0; slot < Effect_Arrow::BULLETS; ++slot) {
        eng::Sprite* s = Arrow.m_Bullet.Get(slot);
        ASSERT_NE(s, nullptr) << slot;
        distinct.insert(s);
        // built late or at start, a slot is the same kind of node
        EXPECT_EQ(s->getParent(), temp) << slot;
        EXPECT_EQ(s->getLocalZOrder(), 100) << slot;
        EXPECT_EQ(Arrow.m_ID[slot], slot - slot % 2) << slot;
    }
    EXPECT_EQ(distinct.size(), 64u);
    Step(DT, 3);
    eng::Sprite* first = Arrow.m_Bullet.Get(0);
    ASSERT_TRUE(first->isVisible()); // still flying

    Arrow.Set_Effect_Arrow(500, 600, nullptr, 0.3f, 2, -1);
    EXPECT_EQ(Arrow.m_Bullet.Get(0), first);
    EXPECT_EQ(first->getPosition(), eng::Vec2(500, 600));
    EXPECT_EQ(Arrow.m_ID[0], 0);
    EXPECT_EQ(Arrow.m_Bullet.Get_Index(), 2);

    Arrow.Set_Effect_Arrow(500, 700, nullptr, 0.3f, 2, -1);
    Arrow.Turn_Reset();
    Arrow.Set_Effect_Arrow(510, 710, nullptr, 0.3f, 2, -1);
    EXPECT_EQ(first->getPosition(), eng::Vec2(510, 710));
    EXPECT_EQ(Arrow.m_ID[0], 0);
    EXPECT_EQ(Arrow.m_Bullet.Get_Index(), 2);
}

TEST_F(Arrow_Pool, APoolNeverInitialisedDoesNothingAndReportsIdle)
{
    Load(Still_Board({}));
    Effect_Arrow_Peek idle;
    CBlock* rocket = Block(4, 4);
    idle.Set_Effect_Arrow(rocket->Get_Pos_X(), rocket->Get_Pos_Y(), rocket, 0.4f, 1, -1);
    idle.Process(DT);
    EXPECT_FALSE(idle.IsArrow());
    EXPECT_EQ(idle.m_Bullet.Get(0), nullptr);
    EXPECT_TRUE(Marked().empty());
    // the lightning may raise the flag; the next step clears it
    idle.Set_IsArrow(true);
    EXPECT_TRUE(idle.IsArrow());
    idle.Process(DT);
    EXPECT_FALSE(idle.IsArrow());
}

// The scene's own pools are ready after loading: a bullet and a blast fired
// through them hit the board they hang on.
TEST_F(Arrow_Pool, TheScenesPoolsStandOnTheBoardOnceItHasLoaded)
{
    Load(Still_Board({}));
    Scene->m_Effect_Arrow.Set_Effect_Arrow(Block(4, 4)->Get_Pos_X(), Block(4, 4)->Get_Pos_Y(), Block(4, 4), 0.4f, 1,
                                           -1);
    Scene->m_Effect_Explosion.Set_Effect_Explosion(Block(1, 1)->Get_Pos_X(), Block(1, 1)->Get_Pos_Y(), Block(1, 1),
                                                   2.0f);
    for (int i = 0; i < 60; ++i) {
        Scene->m_Effect_Arrow.Process(DT);
        Scene->m_Effect_Explosion.Process(DT);
    }
    const Cell_Set marked = Marked();
    EXPECT_TRUE(marked.count({8, 4}) && marked.count({0, 4})) << "the bullets";
    EXPECT_TRUE(marked.count({0, 0}) && marked.count({2, 2})) << "the blast";
    int circles = 0;
    for (eng::Node* child : Board->Get_Layer_Temp()->getChildren())
        if (auto* s = dynamic_cast<eng::Sprite*>(child))
            circles += s->isFrameDisplayed(
                           eng::SpriteFrameCache::getInstance().getSpriteFrameByName("eff_circle(90x90).png")) &&
                       s->getLocalZOrder() == 100;
    EXPECT_EQ(circles, 2 * Effect_Explosion::BUILT_AT_START); // the scene's and the test's
}

// A column rocket's pair on its way out and a bomb's blast half grown, over a
// fixture board, drawn headless (the copy in docs/ comes from here).
TEST_F(Arrow_Pool, ScreenshotOfABulletPairAndABlastOverABoard)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    Load_Sheet();
    Load(Still_Board({{2, 4, "r|"}, {6, 2, "b*"}}));
    Scene->m_Cover->setVisible(false);
    CBlock* rocket = Block(2, 4);
    CBlock* bomb = Block(6, 2);
    Fire(rocket, 1.0f, 0, -1);
    Step(DT, 8);
    Blast.Set_Effect_Explosion(bomb->Get_Pos_X(), bomb->Get_Pos_Y(), bomb, 2.0f);
    Step(DT, 3);
    ASSERT_TRUE(Arrow.m_Bullet.Get(0)->isVisible());
    ASSERT_TRUE(Blast.m_Blast.Get(0)->isVisible());

    eng::Image shot;
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/rocket_and_blast.png"));

    // screen = board position - camera; image rows run from the top
    auto pixel = [&](const eng::Image& image, const eng::Vec2& p) {
        return image.pixelAt(int(p.x - Board->Get_Camera_X()), 1279 - int(p.y - Board->Get_Camera_Y()));
    };
    // the bullets' centres and a point inside the circle, beside the bomb
    std::vector<eng::Sprite*> overlays = {Arrow.m_Bullet.Get(0), Arrow.m_Bullet.Get(1), Blast.m_Blast.Get(0)};
    std::vector<eng::Vec2> points = {overlays[0]->getPosition(), overlays[1]->getPosition(),
                                     eng::Vec2(bomb->Get_Pos_X() + 50, bomb->Get_Pos_Y())};
    for (eng::Sprite* s : overlays)
        s->setVisible(false);
    eng::Image bare;
    ASSERT_TRUE(drawFrame(eng::Director::getInstance()->getRunningScene()).readFrame(bare));
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_GT(colourDistance(pixel(shot, points[i]), pixel(bare, points[i])), 40)
            << i << ": " << colourText(pixel(shot, points[i])) << " over " << colourText(pixel(bare, points[i]));
}
