// Combo animations. Kind 0 flashes a block that became a special; kind 4
// plays the colour-bomb pair: the skeleton's start, then the colour circle
// bursts to 19 times its size and fades. From the start of kind 4 to the end
// of the fade the circle is handed to the board's hit test every frame, and
// the scene holds the refill on it.
#include "stage/effects/Effect_ANI.h"

#include <cstdio>
#include <vector>

#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr uint8_t KIND_SPECIAL_MADE = 0;
constexpr uint8_t KIND_COLOR_PAIR = 4;
constexpr int FLASH_Z = 1000;
constexpr int BOARD_Z = 100;
// Twelve frames of 0.025 s make a flash last 0.3 s.
constexpr int FLASH_FRAMES = 12;
constexpr float FLASH_FRAME_SECONDS = 0.025f;
constexpr const char* COMBO_START = "55jewel_start";
constexpr const char* COMBO_END = "55jewel_end";
constexpr float BURST_SCALE = 19.0f;
constexpr float BURST_SECONDS = 1.0f;
constexpr float BURST_EASE = 1.3f;
constexpr float FADE_SECONDS = 0.15f;

} // namespace

// Each layer may be null on its own. Without the frame layer the flash ring is left unfilled;
// without the board layer m_Circle stays null, and that null is what later switches kind 4 off in
// Make_Effect_ANI and Process.
void Effect_ANI::Init_Effect_ANI(eng::Node* frame_layer, eng::Node* board_layer, eng::SpriteFrameCache* frames,
                                 Scene_Stage* scene)
{
    m_Frames = frames ? frames : &eng::SpriteFrameCache::getInstance();
    m_Scene = scene;
    if (frame_layer)
        m_Flash.Init(FLASHES, [frame_layer](int) {
            eng::Sprite* s = eng::Sprite::create();
            s->setVisible(false);
            frame_layer->addChild(s, FLASH_Z);
            return s;
        });
    if (!board_layer)
        return;
    // without its files the combo still bursts, only without the skeleton
    m_Combo = eng::SkeletonAnimation::createWithJsonFile("55block.json", "55block.atlas", 1.0f);
    if (m_Combo) {
        m_Combo->setVisible(false);
        board_layer->addChild(m_Combo, BOARD_Z);
    }
    m_Circle = eng::Sprite::createWithSpriteFrameName("eff_circle_color.png");
    m_Circle->setPosition(240, 400);
    m_Circle->setVisible(false);
    board_layer->addChild(m_Circle, BOARD_Z);
}

// Kinds other than 0 and 4 are ignored. The scale only sizes the flash; the pair's circle has its
// own fixed sizes.
void Effect_ANI::Make_Effect_ANI(uint8_t kind, float x, float y, float scale)
{
    if (kind == KIND_SPECIAL_MADE) {
        eng::Sprite* s = m_Flash.Take_Node();
        if (!s)
            return;
        std::vector<eng::SpriteFrame*> frames;
        char name[32];
        for (int i = 1; i <= FLASH_FRAMES; ++i) {
            // Names run from eff_change_001.png to eff_change_012.png, so the loop counts from 1.
            std::snprintf(name, sizeof(name), "eff_change_%03d.png", i);
            frames.push_back(m_Frames->getSpriteFrameByName(name));
        }
        eng::Animation* animation = eng::Animation::createWithSpriteFrames(frames, FLASH_FRAME_SECONDS);
        // The ring hands out used sprites again. An old sequence still running would reach its end
        // callback and hide the new flash too early.
        s->stopAllActions();
        s->setScale(2.0f * scale);
        s->setBlendFunc(eng::BlendFunc::ADDITIVE);
        s->setVisible(true);
        s->setPosition(x, y);
        s->runAction(eng::Sequence::create(eng::Animate::create(animation),
                                           eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }),
                                           nullptr));
        return;
    }
    if (kind != KIND_COLOR_PAIR || !m_Circle)
        return;
    // Skeleton and circle live on the board layer, so the screen point is moved by the camera: x
    // 240 with the camera at 100 becomes 340. The flash above uses x and y as they come, because
    // its layer is the interface.
    const float bx = x + (m_Scene ? m_Scene->Get_Stage()->Get_Camera_X() : 0.0f);
    const float by = y + (m_Scene ? m_Scene->Get_Stage()->Get_Camera_Y() : 0.0f);
    // a second pair while one shows restarts the one skeleton and circle
    m_Circle->stopAllActions();
    // The burst waits for the length of the start clip, timed on the skeleton. Without a skeleton
    // the circle itself is the timer and the delay is 0.
    float start = 0.0f;
    eng::Node* timer = m_Circle;
    if (m_Combo) {
        // Drops the pending burst or the delayed Hide of an earlier pair, which would otherwise
        // cut into this one.
        m_Combo->stopAllActions();
        m_Combo->setVisible(true);
        m_Combo->setAnimation(0, COMBO_START, false);
        m_Combo->setPosition(bx, by);
        start = m_Combo->getAnimationDuration(COMBO_START);
        timer = m_Combo;
    }
    timer->runAction(eng::Sequence::create(
        eng::DelayTime::create(start), eng::CallFuncN::create([this](eng::Node* n) { Callback_Kind_Explosion_End(n); }),
        nullptr));
    // At scale 0 nothing is seen yet, but the visible flag is what Process tests, so the effect
    // already counts as running during the start clip.
    m_Circle->setScale(0.0f);
    m_Circle->setVisible(true);
    m_Circle->setPosition(bx, by);
    G.Sound_Play("SOUND_SHORT_COLORBALL_READY.wav", false);
}

// Second half of kind 4, reached through the timer's delay. The node is not used, since it may be
// the skeleton or the circle.
void Effect_ANI::Callback_Kind_Explosion_End(eng::Node*)
{
    Get_Effect_KIND_EXPLOSION();
    if (m_Combo) {
        m_Combo->setAnimation(0, COMBO_END, false);
        m_Combo->runAction(eng::Sequence::create(eng::DelayTime::create(m_Combo->getAnimationDuration(COMBO_END)),
                                                 eng::Hide::create(), nullptr));
    }
    G.Sound_Play("SOUND_LONG_COLORBALL_BOOM.wav", false);
}

void Effect_ANI::Get_Effect_KIND_EXPLOSION()
{
    if (!m_Circle)
        return;
    m_Circle->setBlendFunc(eng::BlendFunc::ADDITIVE);
    // The previous burst ended faded to 0, so the opacity has to be restored before each new one.
    m_Circle->setOpacity(255);
    m_Circle->setScale(1.0f);
    // The circle swells for 1.0 s, quickly at first, then fades for 0.15 s. The callback at 1.15 s
    // hides it, and that is what ends Process's true answer.
    m_Circle->runAction(
        eng::Sequence::create(eng::EaseOut::create(eng::ScaleTo::create(BURST_SECONDS, BURST_SCALE), BURST_EASE),
                              eng::FadeTo::create(FADE_SECONDS, 0),
                              eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }), nullptr));
}

// Ends a flash or the circle; either way the combo skeleton goes too.
void Effect_ANI::Callback_SPR_End(eng::Node* node)
{
    if (node)
        node->setVisible(false);
    if (m_Combo)
        m_Combo->setVisible(false);
}

// The actions do all the movement, so dt is not needed; this only reports the circle at its
// present size. It still answers true without a scene, where there is no board to hit.
bool Effect_ANI::Process(float)
{
    if (!m_Circle || !m_Circle->isVisible())
        return false;
    if (Stage* board = m_Scene ? m_Scene->Get_Stage() : nullptr)
        board->Bomb_Collision_Point(m_Circle, nullptr, 0);
    return true;
}
