#pragma once
// The result of a hidden-area stage, won or lost, with the reward the wheel
// granted; it leads back to the hidden-area map. A member of the stage scene.
#include <cstdint>

#include "platform/scene/Layer.h"

namespace eng {
class Node;
}

class Scene_Stage;

class Popup_HA_Result : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_HA_Result() = default;
    ~Popup_HA_Result() override = default;

    void Init_Popup_HA_Result(Scene_Stage* scene, eng::Node* layer);
    // result: 1 won, 0 lost; -1 when hiding.
    void Set_Visible(bool show, int32_t result);
    bool Get_Visible();
    void Process(float dt);
    // True, and the popup is hidden, when it was visible.
    bool CHK_Back_Key();
};
