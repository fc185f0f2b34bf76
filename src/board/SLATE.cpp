/*
 * Draws a slate whose picture follows its remaining life and wears it down one life per Match. The
 * last hit hides it and reports it to the scene's target count.
 */
#include "board/SLATE.h"

#include <cstdio>

#include "board/Stage.h"
#include "core/_G.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "stage/Scene_Stage.h"

void SLATE::Init_SLATE(Stage* stage, eng::Node* node)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Stage = stage;
    m_Sprite = eng::Sprite::create();
    if (node)
        node->addChild(m_Sprite);
    m_Area = 255;
}

void SLATE::Set_Life(uint8_t life)
{
    m_Life = life;
    // Other values are stored too, but leave the picture unchanged.
    if (m_Sprite && life >= 1 && life <= 3) {
        char name[32];
        std::snprintf(name, sizeof(name), "block_slate_%02d.png", life);
        m_Sprite->setSpriteFrame(name);
    }
}

void SLATE::Set_Position(float x, float y)
{
    if (m_Sprite)
        m_Sprite->setPosition(x, y);
}

bool SLATE::Get_Visible() const
{
    return m_Sprite && m_Sprite->isVisible();
}

void SLATE::Set_Visible(bool on)
{
    // Without life nothing changes, so showing the whole cell again does not bring back a broken
    // slate.
    if (m_Sprite && m_Life > 0)
        m_Sprite->setVisible(on);
}

void SLATE::Match()
{
    if (!Get_Visible())
        return;
    Scene_Stage* scene = m_Stage ? m_Stage->Get_Scene_Stage() : nullptr;
    // Sent before the life drops, so the effect gets the life the slate had when hit.
    if (scene)
        scene->Set_Effect_Part(20, m_Sprite->getPositionX(), m_Sprite->getPositionY(), m_Life);
    if (m_Life >= 2) {
        Set_Life(static_cast<uint8_t>(m_Life - 1));
    } else {
        m_Life = 0;
        m_Sprite->setVisible(false);
        if (scene)
            scene->Set_Target_Count(1, 1);
    }
    G.Sound_Slate_Break = 1;
}
