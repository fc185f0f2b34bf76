#pragma once
// The stage-failed screen: the broken heart, home or retry. A member of the
// stage scene.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Stage;

class Popup_Fail : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Fail() = default;
    ~Popup_Fail() override = default;

    void Init_Popup_Fail(Scene_Stage* scene);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // A tap skips the entry.
    void Touch_Down(const eng::Vec2& p);
    bool CHK_Back_Key();
};
