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
    Dim = New_Dim(120);
    Dim->setVisible(false);
    parent->addChild(Dim, Z_WAIT);

    Block = eng::Sprite::createWithSpriteFrameName("block_special_color.png");
    Block->setPosition(G.Win_Center);
    Block->setVisible(false);
    Block->runAction(eng::RepeatForever::create(eng::RotateBy::create(1.f, 360.f)));
    Dim->addChild(Block);

    // Just below the block, hanging from its top centre.
    Font_Text.Init_QN_Font(Dim, G.Text.Get_Text(TEXT_WAIT), 38.f);
    Font_Text.Set_AnchorPoint(eng::Vec2(0.5f, 1.f));
    Font_Text.Set_Position(eng::Vec2(G.Win_Center.x, G.Win_Center.y - 0.5f * Block->getContentSize().height));
}

void Popup_Wait::Set_Visible(bool show)
{
    if (!Dim)
        return;
    Block->setVisible(show);
    Dim->setVisible(show);
}

bool Popup_Wait::Get_Visible()
{
    return Block && Block->isVisible();
}
