#pragma once

#include "platform/scene/Layer.h"
#include "store/Popup_Coin.h"

// The lobby scene.
class Scene_Main : public eng::Layer
{
public:
    Scene_Main();
    ~Scene_Main() override;

    bool init() override;

    // Turns the lobby's button bar and its own touch handling on or off.
    void Set_Run(bool run);
    // Shows or hides the lobby's interface; with appear, showing slides the
    // button bar in again.
    void Set_Visible(bool show, bool appear);
    // Flies in the gold won away from the lobby, unless that already ran.
    void CHK_Gold_Add_Once();
    // The hearts shop, which the ready popup opens when there is no heart.
    Popup_Coin* Get_Popup_Coin() { return &m_Popup_Coin; }

    // Set when the start button opens the ready popup, cleared when it closes;
    // while set the back key opens no exit popup.
    bool Ready_From_Start = false;

protected:
    Popup_Coin m_Popup_Coin;
};
