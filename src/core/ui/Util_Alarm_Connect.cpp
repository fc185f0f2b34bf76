/*
 * Builds a partly transparent black sheet with a turning icon on first use, and after that only
 * shows and hides it. Init_Util_Alarm_Connect has to come first, since the two owners it stores
 * decide the rest: with a lobby and no options popup the sheet is added to the lobby, which is
 * stopped while the sheet shows; otherwise the sheet has no parent until its holder places it.
 */
#include "core/ui/Util_Alarm_Connect.h"

#include "core/_G.h"
#include "lobby/Scene_Main.h"
#include "platform/action/ActionInstant.h"
#include "platform/action/ActionInterval.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

void Util_Alarm_Connect::Init_Util_Alarm_Connect(Popup_Option* option, Scene_Main* main)
{
    Frame_Cache = &eng::SpriteFrameCache::getInstance();
    Option = option;
    Main = main;
}

void Util_Alarm_Connect::Make_Dim()
{
    Dim = eng::Sprite::create();
    // Kept alive by us as well: with an options owner nobody else holds it.
    Dim->retain();
    Dim->setColor(eng::Color3B(0, 0, 0));
    Dim->setOpacity(150);
    Dim->setPosition(G.Win_Center.x, G.Win_Center.y);
    Dim->setTextureRect(eng::Rect(0, 0, G.Win_Size.width, G.Win_Size.height));
    Dim->setVisible(false);
    if (Owns_Lobby())
        Main->addChild(Dim, 999999);

    eng::SpriteFrame* frame = Frame_Cache ? Frame_Cache->getSpriteFrameByName("icon_restart.png") : nullptr;
    eng::Sprite* icon = frame ? eng::Sprite::createWithSpriteFrame(frame) : eng::Sprite::create();
    icon->setPosition(G.Win_Center.x, G.Win_Center.y);
    Dim->addChild(icon);
    icon->runAction(eng::RepeatForever::create(eng::RotateBy::create(3.0f, 360)));
}

void Util_Alarm_Connect::Set_Visible(bool visible)
{
    if (visible) {
        if (!Dim)
            Make_Dim();
        if (Owns_Lobby())
            Main->Set_Run(false);
        Dim->setVisible(true);
        return;
    }
    // Hiding before the first show ends here, so the lobby's run state stays untouched.
    if (!Dim)
        return;
    if (Owns_Lobby())
        Main->Set_Run(true);
    Dim->setVisible(false);
}
