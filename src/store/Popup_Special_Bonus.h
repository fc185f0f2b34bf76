#pragma once
// The special-bonus offer of the fail popup after many failed stages: retry
// with 300 gold, or go home. A member of the fail popup.
#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Popup_Fail;

class Popup_Special_Bonus : public eng::Layer
{
public:
    // Inline, like every member of the stage popups: their doubles link without this folder.
    Popup_Special_Bonus() = default;
    ~Popup_Special_Bonus() override = default;

    // The fail popup and the layer the offer goes onto.
    void Init_Popup_Special_Bonus(Popup_Fail* fail, eng::Node* layer);
    // Showing steps the fail popup aside, hiding brings it back. Its OK
    // arms the bonus and retries, its close goes home.
    void Set_Visible(bool show);
    bool Get_Visible();
    // Closes a visible offer; true when consumed.
    bool CHK_Back_Key();
};
