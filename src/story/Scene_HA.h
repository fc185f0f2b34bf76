#pragma once
// The hidden-area map: the area's picture with the objects found so far, the
// gold and key counters and the start button, which opens the map's ready
// popup; a stage here costs a key.
#include <cstdint>

#include "platform/scene/Layer.h"
#include "store/Popup_Key.h"

namespace eng {
class Ref;
}

class Scene_HA : public eng::Layer
{
public:
    Scene_HA() = default;
    ~Scene_HA() override = default;

    bool init() override;
    // Turns the map's menu and its own touch handling on or off.
    void Set_Run(bool run);
    // Shows or hides the map's head-up display (the area picture stays);
    // showing slides it in again.
    void Set_Visible(bool show);
    // The gold counter shows the amount.
    void Set_Gold(int32_t gold);
    // The key counter shows the player's keys, or "MAX" at the cap.
    void Set_Key(int32_t keys);
    // The map's gold shop closed: 3 reopens the keys shop, other values do nothing.
    void Popup_Retrun(int32_t type);
    // The map's keys shop, which the ready popup opens when there is no key.
    Popup_Key* Get_Popup_Key() { return &m_Popup_Key; }
    // The back button: a new lobby, without a fade.
    void Callback_Back(eng::Ref* sender);

protected:
    Popup_Key m_Popup_Key;
};
