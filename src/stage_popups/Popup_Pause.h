#pragma once
// The pause screen of a stage: sound and music switches, continue and exit.
// A member of the stage scene.
#include "platform/scene/Layer.h"

class Scene_Stage;

class Popup_Pause : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Pause() = default;
    ~Popup_Pause() override = default;

    void Init_Popup_Pause(Scene_Stage* scene);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // Asked last of the stage's popups: opens or closes the pause screen.
    bool CHK_Back_Key();
};
