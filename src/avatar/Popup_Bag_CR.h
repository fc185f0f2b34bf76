#pragma once
// The milestone costume reward after the stages 200, 300, 400 and 500: a box
// opens twice and hands both rewards to the success popup. A member of the
// stage scene.
#include "platform/scene/Layer.h"

class Scene_Stage;

class Popup_Bag_CR : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Bag_CR() = default;
    ~Popup_Bag_CR() override = default;

    void Init_Popup_Bag_CR(Scene_Stage* scene);
    // Showing answers whether there was a milestone to show; without one the
    // stage opens the success popup itself.
    bool Set_Visible(bool show);
    // Always false: the key goes on to the next popup.
    bool CHK_Back_Key();
};
