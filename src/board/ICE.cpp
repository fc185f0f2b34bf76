/*
 * Shows and removes one slate through a single sprite, with m_On telling whether the slate exists
 * apart from whether it is drawn. Init_ICE creates the sprite hidden, Set_Slot switches the slate
 * on, and Set_Position then places and reveals it. Match switches it off until Set_Slot is called
 * again.
 */
#include "board/ICE.h"

#include "board/Board_Flash.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "stage/Scene_Stage.h"

namespace {
constexpr int FLASH_TAG = 38;
}

void ICE::Init_ICE(Stage* stage, eng::Node* node)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Stage = stage;
    m_Sprite = eng::Sprite::createWithSpriteFrameName("block_slate_live.png");
    m_Sprite->setVisible(false);
    if (node)
        node->addChild(m_Sprite);
}

void ICE::Set_Slot(Slot* slot)
{
    m_Slot = slot;
    m_On = 1;
}

void ICE::Set_Position(float x, float y)
{
    if (!m_Sprite)
        return;
    m_Sprite->setPosition(x, y);
    m_Sprite->setVisible(true);
    m_Sprite->setOpacity(30);
    m_Sprite->runAction(eng::EaseOut::create(eng::FadeTo::create(0.1f, 255), 3.0f));
    Flash_Over(m_Sprite, "block_slate_live.png", FLASH_TAG,
               eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }));
}

void ICE::Match()
{
    // A slate that is hidden or already broken ignores the hit, so one slate gives one break
    // effect.
    if (!Get_Visible())
        return;
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    // Must come before m_On is cleared, because its value is passed to the effect.
    if (scene)
        scene->Set_Effect_Part(40, m_Sprite->getPositionX(), m_Sprite->getPositionY(), m_On);
    m_On = 0;
    m_Sprite->setVisible(false);
    G.Sound_Slate_Break = 1;
}

bool ICE::Get_Visible() const
{
    return m_Sprite && m_Sprite->isVisible();
}

void ICE::Set_Visible(bool on)
{
    if (!m_Sprite || m_On != 1)
        return;
    // Only a change from hidden to shown plays the growth; repeated calls with true do not restart
    // it.
    if (on && !m_Sprite->isVisible()) {
        m_Sprite->setScale(0.0f);
        m_Sprite->runAction(eng::EaseOut::create(eng::ScaleTo::create(0.15f, 1.0f), 3.0f));
    }
    m_Sprite->setVisible(on);
}

void ICE::Callback_SPR_End(eng::Node* node)
{
    if (node)
        node->setVisible(false);
}
