/*
 * Builds the overlay once on a parent node, hidden, after which Set_Visible switches it and
 * Get_Visible reads it back; before that both node pointers are null, so the first does nothing
 * and the second answers false.
 */
#include "lobby/Popup_Wait.h"

#include "core/_G.h"
#include "core/ui/Screen_Kit.h"
#include "platform/action/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"

namespace {

const int Z_WAIT = 999999;
const int TEXT_WAIT = 129;

} // namespace

void Popup_Wait::Init_Popup_Wait(eng::Node* parent)
{
    if (!parent)
        return;
    m_Dim = New_Dim(120);
    m_Dim->setVisible(false);
    parent->addChild(m_Dim, Z_WAIT);

    m_Block = eng::Sprite::createWithSpriteFrameName("block_special_color.png");
    m_Block->setPosition(G.Win_Center);
    m_Block->setVisible(false);
    // One full turn a second without end, started here and left running while the overlay is
    // hidden.
    m_Block->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.f, 360.f)));
    m_Dim->addChild(m_Block);

    // Just below the block, hanging from its top centre.
    m_Font_Text.Init_QN_Font(m_Dim, G.Text.Get_Text(TEXT_WAIT), 38.f);
    m_Font_Text.Set_AnchorPoint(eng::Vec2(0.5f, 1.f));
    m_Font_Text.Set_Position(eng::Vec2(G.Win_Center.x, G.Win_Center.y - 0.5f * m_Block->getContentSize().height));
}

void Popup_Wait::Set_Visible(bool show)
{
    if (!m_Dim)
        return;
    // Get_Visible reads the block, so the block's flag has to change together with the dim
    // layer's.
    m_Block->setVisible(show);
    m_Dim->setVisible(show);
}

bool Popup_Wait::Get_Visible()
{
    return m_Block && m_Block->isVisible();
}
