#pragma once
// The season's event picture on the first lobby of a day: a tap on it opens
// the dress room, a tap elsewhere closes it, and closing leads on to the
// attendance calendar when that is still due. A member of the lobby.
#include <cstdint>

#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Main;

class Popup_Event : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Event() = default;
    ~Popup_Event() override = default;

    // The layer is not used.
    void Init_Popup_Event(Scene_Main* lobby, eng::Node* layer);
    // Opens only once the dress-room tutorial is done and a new part waits;
    // answers whether it opened. Hiding answers false.
    bool Set_Visible(bool show, int32_t season);
    bool Get_Visible();
    // True when the touch opened the dress room: the lobby then stops
    // routing it. Hidden, it answers false.
    bool Touch_Down(const eng::Vec2& p);
    bool CHK_Back_Key();
};
