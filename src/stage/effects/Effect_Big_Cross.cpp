// The rocket-and-bomb cross. The ring's action sequences drive it: 1.0 s
// after the start the vertical pair, then the rocket turns, charges again
// and 2.3 s after the start fires the horizontal pair and goes. The bullets
// are ordinary wide rocket bullets fired through the scene.
#include "stage/effects/Effect_Big_Cross.h"

#include <cstdlib>

#include "board/CBlock.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr int Z = 100;
constexpr const char* DEBRIS_PICTURE = "eff_rocket_02(64x64).png";
constexpr float DEBRIS_SIZE = 64.0f;
// Must stay equal to WIDE_SCALE in Effect_Arrow.cpp: Gold_Mark compares the two with ==, and a
// different value here would stop the bullets from carrying gold from the neighbouring lines. The
// rocket also grows to this scale.
constexpr float BULLET_SCALE = 1.2f;
constexpr float CHARGE_SECONDS = 1.0f;
constexpr float TURN_SECONDS = 0.3f;
constexpr float GROW_SECONDS = 0.3f;
constexpr float EASE_RATE = 3.0f;
constexpr const char* SOUND_READY = "SOUND_BLOCK_EXPLOSION_LINE_READY.wav";
constexpr const char* SOUND_FIRE = "SOUND_BLOCK_EXPLOSION_LINE.wav";

// The rocket's picture by the combo block's colour; null keeps the last one.
const char* Rocket_Frame(const CBlock* block)
{
    // A missing block counts as kind 0 and gets the red rocket; only a kind above 6 reaches the
    // null.
    switch (block ? block->Get_Kind() : 0) {
    case 0:
    case 1: return "eff_rocket_red.png";
    case 2: return "eff_rocket_orange.png";
    case 3: return "eff_rocket_yellow.png";
    case 4: return "eff_rocket_green.png";
    case 5: return "eff_rocket_blue.png";
    case 6: return "eff_rocket_purple.png";
    default: return nullptr;
    }
}

} // namespace

// The plain fields are reset before the layer test, so even an idle effect has a defined state.
// m_Rocket stays null without a layer, and the entry points test it.
void Effect_Big_Cross::Init_Effect_Big_Cross(eng::Node* layer, Stage* stage, Scene_Stage* scene)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Stage = stage;
    m_Scene = scene;
    m_Block = nullptr;
    m_Running = 0;
    // without a parent the sprites would belong to nobody: the pool stays idle
    if (!layer)
        return;
    m_Rocket = eng::Sprite::createWithSpriteFrameName("eff_rocket_red.png");
    m_Rocket->setVisible(false);
    layer->addChild(m_Rocket, Z);
    m_Ring = eng::Sprite::createWithSpriteFrameName("eff_rocket_ring.png");
    // As a child of the rocket the ring follows its position, turn and scale, and vanishes when
    // the rocket is hidden.
    m_Rocket->addChild(m_Ring, 0);
    m_Debris.Init(DEBRIS, [layer](int slot) -> eng::Sprite* {
        // The picture is cut into four 64 px quarters, repeated around the ring. Slot 6 gives
        // quarter 2, so its piece starts at (0, 64).
        const int quarter = slot % 4;
        const eng::Rect rect((quarter % 2) * DEBRIS_SIZE, (quarter / 2) * DEBRIS_SIZE, DEBRIS_SIZE, DEBRIS_SIZE);
        eng::Sprite* s = eng::Sprite::create(DEBRIS_PICTURE, rect);
        if (!s)
            return nullptr;
        s->setVisible(false);
        layer->addChild(s, Z);
        return s;
    });
}

// Crosses may overlap on the one rocket. m_Running counts those still to finish, and nothing here
// stops the earlier sequence, so each cross still fires both its pairs.
void Effect_Big_Cross::Set_Effect_Big_Cross(float x, float y, CBlock* block)
{
    if (!m_Rocket)
        return;
    G.Big_Cross_Run = 1;
    ++m_Running;
    if (const char* frame = Rocket_Frame(block))
        m_Rocket->setSpriteFrame(m_Frames->getSpriteFrameByName(frame));
    m_Block = block;
    const eng::Size size = m_Rocket->getContentSize();
    // The pictures may differ in size, so the ring is centred again after the frame is set.
    m_Ring->setPosition(size.width / 2, size.height / 2);

    m_Rocket->setRotation(0.0f);
    m_Rocket->setPosition(x, y);
    m_Rocket->setScale(0.1f);
    m_Rocket->setColor(eng::Color3B::WHITE);
    m_Rocket->setVisible(true);
    // The cubic ease starts slowly: halfway, at 0.15 s, only an eighth of the growth is done,
    // about scale 0.24.
    m_Rocket->runAction(eng::EaseIn::create(eng::ScaleTo::create(GROW_SECONDS, BULLET_SCALE), EASE_RATE));

    // Captured by value: a later cross overwrites m_Block and moves the rocket, but this one must
    // still fire from its own place and block.
    const Shot shot{x, y, block};
    m_Ring->setBlendFunc(eng::BlendFunc::ADDITIVE);
    // Black adds nothing under additive blending, so the ring starts unseen and glows up as the
    // tint goes to white.
    m_Ring->setColor(eng::Color3B::BLACK);
    m_Ring->setVisible(true);
    m_Ring->runAction(
        eng::Sequence::create(eng::EaseIn::create(eng::TintTo::create(CHARGE_SECONDS, eng::Color3B::WHITE), EASE_RATE),
                              eng::CallFunc::create([this, shot]() { Stage_End_0(shot); }), nullptr));
    G.Sound_Play(SOUND_READY, false);
}

// Takes the shot from the rocket's present place and m_Block, so during an overlap it speaks for
// the latest cross. The ring's own sequence passes its captured shot to Stage_End_0 instead.
void Effect_Big_Cross::Callback_Big_Cross_End_0(eng::Node*)
{
    if (m_Rocket)
        Stage_End_0(Shot{m_Rocket->getPositionX(), m_Rocket->getPositionY(), m_Block});
}

void Effect_Big_Cross::Callback_Big_Cross_End_1(eng::Node*)
{
    if (m_Rocket)
        Stage_End_1(Shot{m_Rocket->getPositionX(), m_Rocket->getPositionY(), m_Block});
}

void Effect_Big_Cross::Callback_Sound(eng::Node*)
{
    G.Sound_Play(SOUND_READY, false);
}

void Effect_Big_Cross::Callback_SPR_End(eng::Node* node)
{
    if (node)
        node->setVisible(false);
}

// Visibility is the running state: the rocket shows from the start until the last cross's second
// shot.
bool Effect_Big_Cross::Process(float)
{
    return m_Rocket && m_Rocket->isVisible();
}

void Effect_Big_Cross::Stage_End_0(const Shot& shot)
{
    // Direction 1 is the vertical pair. The id -1 gives it a hit id of its own, not one shared
    // with the horizontal pair.
    if (m_Scene)
        m_Scene->Set_Effect_Arrow(shot.x, shot.y, shot.block, BULLET_SCALE, 1, -1);
    G.Sound_Play(SOUND_FIRE, false);
    Throw_Debris(shot.x, shot.y);

    m_Rocket->setRotation(90.0f);
    m_Rocket->setScale(0.1f);
    m_Rocket->setColor(eng::Color3B::WHITE);
    m_Rocket->setVisible(true);
    // The rocket waits 0.3 s at a tenth of its size, then sounds and grows for another 0.3 s. The
    // ring below waits equally long but charges for 1.0 s, so the second shot comes 1.3 s after
    // this one.
    m_Rocket->runAction(eng::Sequence::create(
        eng::DelayTime::create(TURN_SECONDS), eng::CallFuncN::create([this](eng::Node* n) { Callback_Sound(n); }),
        eng::EaseIn::create(eng::ScaleTo::create(GROW_SECONDS, BULLET_SCALE), EASE_RATE), nullptr));

    m_Ring->setBlendFunc(eng::BlendFunc::ADDITIVE);
    m_Ring->setColor(eng::Color3B::BLACK);
    m_Ring->setVisible(true);
    m_Ring->runAction(
        eng::Sequence::create(eng::DelayTime::create(TURN_SECONDS),
                              eng::EaseIn::create(eng::TintTo::create(CHARGE_SECONDS, eng::Color3B::WHITE), EASE_RATE),
                              eng::CallFunc::create([this, shot]() { Stage_End_1(shot); }), nullptr));
}

void Effect_Big_Cross::Stage_End_1(const Shot& shot)
{
    if (m_Scene)
        m_Scene->Set_Effect_Arrow(shot.x, shot.y, shot.block, BULLET_SCALE, 2, -1);
    G.Sound_Play(SOUND_FIRE, false);
    // Decided before the count drops. With two crosses running, the first to get here sees 2 and
    // leaves the rocket up; the second sees 1 and clears everything. The test against 0 keeps the
    // count from going negative when this is reached through Callback_Big_Cross_End_1 with no
    // cross running.
    const bool last = m_Running <= 1;
    if (m_Running > 0)
        --m_Running;
    if (last) {
        m_Rocket->setVisible(false);
        m_Ring->setVisible(false);
    }
    Throw_Debris(shot.x, shot.y);
    if (last) {
        m_Block = nullptr;
        // Lowered only by the last cross, so the flag stays raised across overlapping ones.
        G.Big_Cross_Run = 0;
    }
}

// Four pieces from the ring of eight, each jumping off downwards and
// spinning. The order of the C generator's draws is part of the look: four
// per piece, and a fifth, unused, for piece 2, which always lands at the
// same place.
void Effect_Big_Cross::Throw_Debris(float x, float y)
{
    for (int k = 0; k < 4; ++k) {
        eng::Sprite* s = m_Debris.Take_Node();
        if (!s)
            return;
        // A piece taken again may still be in flight; its old end callback would hide it in the
        // middle of the new throw.
        s->stopAllActions();
        s->setScale(2.2f);
        s->setOpacity(255);
        s->setVisible(true);
        s->setPosition(x, y);
        // Separate statements fix the order of the draws, which the evaluation order of call
        // arguments would not.
        const int r1 = std::rand();
        const int r2 = std::rand();
        const int r3 = std::rand();
        const int r4 = std::rand();
        // Flight time is 1.0 to 1.9 s, sideways reach 50 to 299 and jump height 300 to 399. With
        // r1 = 27, for example, t is 1.7 s.
        const float t = 1.0f + static_cast<float>(r1 % 10) * 0.1f;
        const float d = static_cast<float>(r2 % 250 + 50);
        const float h = static_cast<float>(r3 % 100 + 300);
        const bool left = r4 % 100 < 50;
        eng::Vec2 offset;
        // Piece 0 goes left and piece 1 right; only the last piece lets r4 choose its side. The
        // spin direction follows r4 for all four.
        switch (k) {
        case 0: offset = eng::Vec2(-d, -900.0f); break;
        case 1: offset = eng::Vec2(d, -900.0f); break;
        case 2:
            std::rand();
            offset = eng::Vec2(50.0f, -900.0f);
            break;
        default: offset = eng::Vec2(left ? -d : d, -900.0f); break;
        }
        // Jump and spin share the time t, so the piece is hidden as it lands, 900 below its start.
        s->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::JumpBy::create(t, offset, h, 1),
                               eng::EaseOut::create(eng::RotateBy::create(t, left ? -1410.0f : 1410.0f), 9.0f),
                               nullptr),
            eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }), nullptr));
    }
}
