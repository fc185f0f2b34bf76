#include "board/ICE.h"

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
    eng::Sprite* flash = static_cast<eng::Sprite*>(m_Sprite->getChildByTag(FLASH_TAG));
    if (!flash) {
        flash = eng::Sprite::createWithSpriteFrameName("block_slate_live.png");
        m_Sprite->addChild(flash, 0, FLASH_TAG);
    }
    eng::Size size = m_Sprite->getContentSize();
    flash->setPosition(size.width / 2, size.height / 2);
    flash->setVisible(true);
    flash->setColor(eng::Color3B(0, 0, 0));
    flash->setBlendFunc({eng::gl::SRC_ALPHA, eng::gl::ONE});
    flash->stopAllActions();
    flash->runAction(eng::Sequence::create(eng::TintTo::create(0.1f, 250, 250, 250), eng::TintTo::create(0.2f, 0, 0, 0),
                                           eng::CallFuncN::create([this](eng::Node* n) { Callback_SPR_End(n); }),
                                           nullptr));
}

void ICE::Match()
{
    if (!Get_Visible())
        return;
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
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
