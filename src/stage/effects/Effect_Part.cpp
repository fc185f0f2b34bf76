// Debris. An obstacle throws its pieces up from its screen point; each falls
// off the bottom of the screen with a spin. Which pieces and pictures come
// from the table below, by the obstacle's kind and level. Every piece takes
// four draws of the C generator (the third piece one more, unused), whatever
// its picture, so the order of the draws never depends on the pictures.
#include "stage/effects/Effect_Part.h"

#include <cstdlib>

#include "board/Board_Codes.h"
#include "core/_G.h"
#include "core/ui/Pool_Sprite.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"

namespace {

constexpr int Z = 100;
constexpr float FALL = -900.0f; // off the bottom, from anywhere on the board
constexpr float SPIN = 1410.0f;
constexpr float EASE = 9.0f;
constexpr float MIDDLE_X = 50.0f; // the third piece's throw

// The pieces an obstacle throws and the pictures they take in turn: piece i
// shows picture i mod cycle. A null picture, or a cycle of 0, throws that
// piece without a picture of its own.
struct Debris
{
    int pieces;
    int cycle;
    const char* picture[6];

    const char* Picture(int i) const { return cycle > 0 ? picture[i % cycle] : nullptr; }
};

// a kind or level the table does not know
constexpr Debris NO_PICTURES = {4, 0, {}};

constexpr Debris LOCK = {2, 2, {"p_lock_01.png", "p_lock_02.png"}};
constexpr Debris METAL[] = {
    {4, 4, {"p_fixed_01_01.png", "p_fixed_01_02.png", "p_fixed_01_03.png", "p_fixed_01_04.png"}},
    {4, 4, {"p_fixed_02_01.png", "p_fixed_02_02.png", "p_fixed_02_03.png", "p_fixed_02_04.png"}},
    {4, 4, {"p_chain_01.png", "p_chain_02.png", "p_chain_03.png", nullptr}},
    LOCK,
};
constexpr Debris SLATE[] = {
    {4, 4, {"p_slate_01_01.png", "p_slate_01_02.png", "p_slate_01_03.png", "p_slate_01_04.png"}},
    {6,
     6,
     {"p_slate_02_01.png", "p_slate_02_02.png", "p_slate_02_03.png", "p_slate_02_04.png", "p_slate_02_05.png",
      "p_slate_02_06.png"}},
    {2, 2, {"p_slate_03_01.png", "p_slate_03_02.png"}},
};
constexpr Debris LIVE_SLATE = {
    4, 4, {"p_slate_live_01.png", "p_slate_live_02.png", "p_slate_live_03.png", "p_slate_live_04.png"}};
constexpr Debris ROCK = {5,
                         5,
                         {"p_fixed_live_01.png", "p_fixed_live_02.png", "p_fixed_live_03.png", "p_fixed_live_04.png",
                          "p_fixed_live_05.png"}};
constexpr Debris FROST = {
    6, 6, {"p_ice_01.png", "p_ice_02.png", "p_ice_03.png", "p_ice_04.png", "p_ice_05.png", "p_ice_06.png"}};
constexpr Debris ICE_BOX[] = {
    {4, 4, {"p_box_ice_01_01.png", "p_box_ice_01_02.png", "p_box_ice_01_03.png", "p_box_ice_01_04.png"}},
    {4, 4, {"p_box_ice_02_01.png", "p_box_ice_02_02.png", "p_box_ice_02_03.png", "p_box_ice_02_04.png"}},
    {4, 4, {"p_box_ice_03_01.png", "p_box_ice_03_02.png", "p_box_ice_03_03.png", "p_box_ice_03_04.png"}},
};
constexpr Debris BOX[] = {{1, 1, {"p_box_01.png"}}, {1, 1, {"p_box_02.png"}}};
constexpr Debris BOX_AMBER[] = {{1, 1, {"p_box_01_amber.png"}}, {1, 1, {"p_box_02_amber.png"}}};
constexpr Debris CHAIN = {4, 4, {"p_chain_01.png", "p_chain_02.png", "p_chain_03.png", "p_chain_04.png"}};
// a box of level 0, or 5 and above
constexpr Debris BOX_OTHER = {4, 4, {"p_lock_01.png", "p_lock_02.png", nullptr, nullptr}};
constexpr Debris STONE[] = {
    {4, 4, {"p_stone_01_01.png", "p_stone_01_02.png", "p_stone_01_03.png", "p_stone_01_04.png"}},
    {4, 1, {"p_stone_02_01.png"}},
    {5, 1, {"p_stone_03_01.png"}},
};
constexpr Debris OBJECT[] = {
    {1, 1, {"p_lock_22.png"}},
    {1, 1, {"p_lock_33.png"}},
    {4, 4, {"p_chain_22_01.png", "p_chain_22_02.png", "p_chain_22_03.png", "p_chain_22_04.png"}},
    {4, 4, {"p_chain_33_01.png", "p_chain_33_02.png", "p_chain_33_03.png", "p_chain_33_04.png"}},
    {2, 2, {"p_box22_01_01.png", "p_box22_01_02.png"}},
    {2, 2, {"p_box33_01_01.png", "p_box33_01_02.png"}},
    {2, 2, {"p_box22_02_01.png", "p_box22_02_02.png"}},
    {2, 2, {"p_box33_02_01.png", "p_box33_02_02.png"}},
    {8, 4, {"p_box_ice22_01_01.png", "p_box_ice22_01_02.png", "p_box_ice22_01_03.png", "p_box_ice22_01_04.png"}},
    {4, 4, {"p_box_ice22_02_01.png", "p_box_ice22_02_02.png", "p_box_ice22_02_03.png", "p_box_ice22_02_04.png"}},
};

template <int N>
const Debris& By_Level(const Debris (&rows)[N], int level)
{
    return level >= 1 && level <= N ? rows[level - 1] : NO_PICTURES;
}

const Debris& Box(int level)
{
    // the ice box goal before the amber look
    if (G.Info.CHK_Target(GOAL_SEED))
        return ICE_BOX[level == 1 ? 0 : level == 2 ? 1 : 2];
    switch (level) {
    case 1:
    case 2: return (G.Info.Is_Amber() ? BOX_AMBER : BOX)[level - 1];
    case 3: return CHAIN;
    case 4: return LOCK;
    default: return BOX_OTHER;
    }
}

const Debris& Debris_Of(uint8_t kind, int level)
{
    if (kind >= CELL_OBJECT_FIRST && kind <= CELL_OBJECT_LAST)
        return By_Level(OBJECT, level);
    switch (kind) {
    case CELL_METAL_FIRST: return By_Level(METAL, level);
    case BOTTOM_SLATE_FIRST: return By_Level(SLATE, level);
    case BOTTOM_LIVE_SLATE: return LIVE_SLATE;
    case CELL_ROCK_FIRST: return ROCK;
    case TOP_FROST: return FROST;
    case TOP_BOX_FIRST: return Box(level);
    case TOP_CHAIN: return CHAIN;
    case CELL_STONE_FIRST: return By_Level(STONE, level);
    default: return NO_PICTURES;
    }
}

} // namespace

void Effect_Part::Init_Effect_Part(eng::Node* layer, eng::SpriteFrameCache* frames)
{
    m_Layer = layer;
    m_Frames = frames;
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Piece.Init(BUILT_AT_START, [layer](int) { return Pool_Sprite(layer, nullptr, Z, eng::Vec2::ZERO); });
}

void Effect_Part::Make_Effect_Part(uint8_t kind, float x, float y, uint8_t level)
{
    if (!m_Piece.Is_Init())
        return;
    const Debris& debris = Debris_Of(kind, level);
    for (int i = 0; i < debris.pieces; ++i) {
        eng::Sprite* s = m_Piece.Take_Node();
        if (!s)
            return;
        // a piece its row gives no picture shows none, not what its slot showed last
        if (const char* picture = debris.Picture(i))
            s->setSpriteFrame(picture);
        else
            Clear_Picture(s);
        s->setPosition(x, y);
        s->setVisible(true);
        s->stopAllActions();

        const int r1 = std::rand(), r2 = std::rand(), r3 = std::rand(), r4 = std::rand();
        const float t = 1.0f + static_cast<float>(r1 % 10) * 0.1f;
        const float d = static_cast<float>(r2 % 250 + 50);
        const float h = static_cast<float>(r3 % 100 + 300);
        const bool left = r4 % 100 < 50;
        float dx = left ? -d : d;
        if (i == 0)
            dx = -d;
        else if (i == 1)
            dx = d;
        else if (i == 2) {
            (void)std::rand(); // drawn and not used
            dx = MIDDLE_X;
        }
        s->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::JumpBy::create(t, eng::Vec2(dx, FALL), h, 1),
                               eng::EaseOut::create(eng::RotateBy::create(t, left ? -SPIN : SPIN), EASE), nullptr),
            eng::Hide::create(), nullptr));
    }
}

void Effect_Part::Turn_Reset()
{
    m_Piece.Turn_Reset();
}
