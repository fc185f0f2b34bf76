// Collect flights. A move block pulses on the board, then flies straight to
// the moves number; a colour piece or a special curves to the icon of the
// first goal of its kind. Flights started together leave 0.1 s apart. Every
// flight carries its count and hands it over once: when it arrives, or at
// once when its slot is taken over by a newer flight before it arrived.
#include "stage/effects/Effect_Tresure.h"

#include <cmath>
#include <cstdio>

#include "board/Board_Codes.h"
#include "core/_G.h"
#include "core/ui/Pool_Sprite.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr int Z_AT_START = 100000;
constexpr int Z_LATER = 1000;
constexpr const char* SOUND_MOVES = "SOUND_MOVES_GET.wav";
// the third move block gives three moves, as the second does
constexpr uint8_t KIND_MOVE_THREE_B = 147;
constexpr int SPARKLES = 3;

// Pulse on the board, then the flight to the moves number.
constexpr float MOVE_FLIGHT = 0.7f;
constexpr float MOVE_END_SCALE = 0.6f;
// The curve to a goal icon.
constexpr float GOAL_FLIGHT = 0.5f;
constexpr float GOAL_EASE = 1.25f;
constexpr float GOAL_SCALE_TIME = 0.3f;
constexpr float CURVE_REACH = 100.0f;
constexpr float CURVE_LIFT = 0.33f;
constexpr float CURVE_END_SIDE = 5.0f;

const char* const COLOUR_NAME[6] = {"red", "orange", "yellow", "green", "blue", "purple"};
// The plain block's look in the five story skins.
const char* const SKIN_NAME[5] = {"special", "potion", "scroll", "snow", "fruit"};

bool Is_Move_Block(uint8_t kind)
{
    return kind == KIND_MOVE_ONE || kind == KIND_MOVE_THREE || kind == KIND_MOVE_THREE_B;
}

// A timebomb counts and looks as the colour of its decade.
uint8_t Flight_Kind(uint8_t kind)
{
    if (kind >= KIND_TIMEBOMB_FIRST && kind <= KIND_TIMEBOMB_LAST)
        return static_cast<uint8_t>((kind - KIND_TIMEBOMB_FIRST) / 10 + 1);
    return kind;
}

bool Is_Colour(uint8_t kind)
{
    return kind >= KIND_RED && kind <= KIND_PURPLE;
}

// The picture of colour 1-6 by special type and, for a plain block, skin.
void Colour_Picture(char* out, size_t size, uint8_t colour, uint8_t special, int skin)
{
    const char* c = COLOUR_NAME[colour - 1];
    switch (special) {
    case SPECIAL_ROCKET_COL:
    case SPECIAL_ROCKET_ROW: std::snprintf(out, size, "block_rocket_%s.png", c); return;
    case SPECIAL_BOMB: std::snprintf(out, size, "block_bomb_%s.png", c); return;
    case SPECIAL_COLOR_BOMB:
    case SPECIAL_COLOR_COLOR: std::snprintf(out, size, "block_special_color.png"); return;
    default: break;
    }
    if (skin >= 0 && skin <= 4)
        std::snprintf(out, size, "block_%s_%s.png", c, SKIN_NAME[skin]);
    else
        std::snprintf(out, size, "block_%s.png", c);
}

// The goal a piece counts for: its colour, or for a special the goal of
// specials made; 0 for none.
uint8_t Goal_Kind(uint8_t kind, uint8_t special)
{
    switch (special) {
    case SPECIAL_NONE: return kind;
    case SPECIAL_ROCKET_COL:
    case SPECIAL_ROCKET_ROW: return GOAL_ROCKET;
    case SPECIAL_BOMB: return GOAL_BOMB;
    case SPECIAL_COLOR_BOMB:
    case SPECIAL_COLOR_COLOR: return GOAL_COLOR_BOMB;
    default: return 0;
    }
}

} // namespace

void Effect_Tresure::Init_Effect_Tresure(eng::Node* layer, eng::SpriteFrameCache* frames, Scene_Stage* scene)
{
    m_Layer = layer;
    m_Scene = scene;
    m_Frames = frames ? frames : &eng::SpriteFrameCache::getInstance();
    m_Spacing_Clock = 0;
    for (Arrival& a : m_Arrival)
        a = Arrival();
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Flight.Init(BUILT_AT_START, [layer](int slot) {
        return Pool_Sprite(layer, nullptr, slot < BUILT_AT_START ? Z_AT_START : Z_LATER);
    });
}

void Effect_Tresure::Make_Effect_Tresure(eng::Sprite* sprite, uint8_t kind, float x, float y, uint8_t special)
{
    const int slot = m_Flight.Take();
    eng::Sprite* s = m_Flight.Get(slot);
    if (!s)
        return;
    // the flight this slot still carries hands its count over before it goes
    Count(slot);

    kind = Flight_Kind(kind);
    float rotation = 0;
    if (Is_Move_Block(kind)) {
        s->setSpriteFrame(
            m_Frames->getSpriteFrameByName(kind == KIND_MOVE_ONE ? "block_move_01.png" : "block_move_03.png"));
        G.Sound_Play(SOUND_MOVES, false);
    } else if (Is_Colour(kind)) {
        if (sprite) {
            s->setSpriteFrame(sprite->getSpriteFrame());
            rotation = sprite->getRotation();
        }
        char name[64];
        Colour_Picture(name, sizeof(name), kind, special, G.Info.Get_Story());
        if (eng::SpriteFrame* f = m_Frames->getSpriteFrameByName(name))
            s->setSpriteFrame(f);
        // a rocket's turn shows which way it fires; other pieces fly upright
        if (special != SPECIAL_ROCKET_COL && special != SPECIAL_ROCKET_ROW)
            rotation = 0;
    } else {
        Clear_Picture(s);
    }
    s->setRotation(rotation);
    s->setPosition(x, y);
    s->setScale(1.0f);
    s->setVisible(true);
    s->stopAllActions();

    if (Is_Move_Block(kind))
        Route_Moves(s, slot, kind);
    else
        Route_Goal(s, slot, kind, special, x, y);
    m_Arrival[slot].Pending = true;
}

bool Effect_Tresure::IsVisible()
{
    return m_Flight.Any([](eng::Sprite* s) { return s->isVisible(); });
}

void Effect_Tresure::Process(float dt)
{
    m_Spacing_Clock += dt;
}

void Effect_Tresure::Route_Moves(eng::Sprite* s, int slot, uint8_t kind)
{
    Arrival& a = m_Arrival[slot];
    a = Arrival();
    a.Moves = kind == KIND_MOVE_ONE ? 1 : 3;
    const eng::Vec2 to = m_Scene ? m_Scene->Get_Moves_Target_Pos() : eng::Vec2::ZERO;
    const Callback end =
        kind == KIND_MOVE_ONE ? &Effect_Tresure::Callback_Move_1_End : &Effect_Tresure::Callback_Move_3_End;
    s->runAction(eng::Sequence::create(eng::ScaleTo::create(0.25f, 3.1f), eng::ScaleTo::create(0.1f, 2.9f),
                                       eng::ScaleTo::create(0.1f, 3.0f), eng::DelayTime::create(0.1f),
                                       eng::Spawn::create(eng::MoveTo::create(MOVE_FLIGHT, to),
                                                          eng::ScaleTo::create(MOVE_FLIGHT, MOVE_END_SCALE), nullptr),
                                       eng::CallFuncN::create([this, end](eng::Node* n) { (this->*end)(n); }),
                                       nullptr));
}

void Effect_Tresure::Route_Goal(eng::Sprite* s, int slot, uint8_t kind, uint8_t special, float x, float y)
{
    const uint8_t goal = Goal_Kind(kind, special);
    Arrival& a = m_Arrival[slot];
    a = Arrival();
    // a piece no goal asks for flies to the corner and counts nothing
    eng::Vec2 to = eng::Vec2::ZERO;
    const int32_t d = m_Scene ? m_Scene->Find_Target(goal) : -1;
    if (d >= 0) {
        to = eng::Vec2(m_Scene->Get_Target_Icon_PosX(d), m_Scene->Get_Target_Icon_PosY(d));
        // colour bombs are counted when they go off, not when they arrive
        if (goal != GOAL_COLOR_BOMB) {
            a.Kind = goal;
            a.Value = special == SPECIAL_NONE ? 1 : 0;
        }
    }
    const float k = std::floor(std::fabs((to.y - y) * CURVE_LIFT));
    eng::ccBezierConfig curve;
    curve.endPosition = to;
    if (to.x > x) {
        curve.controlPoint_1 = eng::Vec2(x + CURVE_REACH, y - 2 * k);
        curve.controlPoint_2 = eng::Vec2(to.x + CURVE_END_SIDE, to.y - k);
    } else {
        curve.controlPoint_1 = eng::Vec2(x - CURVE_REACH, y - 2 * k);
        curve.controlPoint_2 = eng::Vec2(to.x - CURVE_END_SIDE, to.y - k);
    }

    // the first flight after a quiet spell leaves at once, each one started
    // with it waits for its turn
    float delay = 0;
    if (m_Spacing_Clock >= m_Spacing) {
        m_Spacing_Clock = 0;
    } else {
        delay = m_Spacing - m_Spacing_Clock;
        m_Spacing_Clock -= m_Spacing;
    }

    Callback end = &Effect_Tresure::Callback_Target_Bomb_Kind;
    switch (special) {
    case SPECIAL_NONE: {
        static const Callback colour[6] = {
            &Effect_Tresure::Callback_Target_Pink_End,   &Effect_Tresure::Callback_Target_Orange_End,
            &Effect_Tresure::Callback_Target_Yellow_End, &Effect_Tresure::Callback_Target_Green_End,
            &Effect_Tresure::Callback_Target_Blue_End,   &Effect_Tresure::Callback_Target_Purple_End};
        // a kind the table has no colour for arrives the same way and counts as itself
        end = Is_Colour(kind) ? colour[kind - 1] : &Effect_Tresure::Arrive;
        break;
    }
    case SPECIAL_ROCKET_COL: end = &Effect_Tresure::Callback_Target_Bomb_Line_Col; break;
    case SPECIAL_ROCKET_ROW: end = &Effect_Tresure::Callback_Target_Bomb_Line_Row; break;
    case SPECIAL_BOMB: end = &Effect_Tresure::Callback_Target_Bomb_Time; break;
    default: break;
    }
    s->runAction(eng::Sequence::create(
        eng::DelayTime::create(delay),
        eng::Spawn::create(eng::EaseIn::create(eng::BezierTo::create(GOAL_FLIGHT, curve), GOAL_EASE),
                           eng::ScaleTo::create(GOAL_SCALE_TIME, 1.0f), nullptr),
        eng::CallFuncN::create([this, end](eng::Node* n) { (this->*end)(n); }), nullptr));
}

void Effect_Tresure::Arrive(eng::Node* node)
{
    if (!node)
        return;
    node->setVisible(false);
    for (int slot = 0; slot < FLIGHTS; ++slot)
        if (m_Flight.Get(slot) == node)
            Count(slot);
    if (m_Scene)
        m_Scene->Set_Effect_UI_Star(node->getPositionX(), node->getPositionY(), SPARKLES);
}

void Effect_Tresure::Count(int slot)
{
    Arrival& a = m_Arrival[slot];
    if (!a.Pending)
        return;
    a.Pending = false;
    if (!m_Scene)
        return;
    if (a.Moves > 0) {
        m_Scene->Set_Moves_Pre(m_Scene->Get_Moves_Pre() + a.Moves);
        m_Scene->Set_Moves_Only(m_Scene->Get_Moves() + a.Moves);
    } else if (a.Kind != 0) {
        m_Scene->Set_Target_Count(a.Value, a.Kind);
    }
}

// The arrivals, one for each route the flights take. What each counts was
// set when its flight started (moves 1 or 3; colour 1-6 with 1; rockets of
// either direction on 50 and bombs on 52 with 0; colour bombs nothing).
void Effect_Tresure::Callback_Move_1_End(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Move_3_End(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Pink_End(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Orange_End(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Yellow_End(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Green_End(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Blue_End(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Purple_End(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Bomb_Line_Col(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Bomb_Line_Row(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Bomb_Time(eng::Node* node)
{
    Arrive(node);
}

void Effect_Tresure::Callback_Target_Bomb_Kind(eng::Node* node)
{
    Arrive(node);
}
