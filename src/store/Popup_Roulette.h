#pragma once
// The prize wheel after a won hidden-area stage: one spin, and the sector under
// the needle is granted. A member of the stage scene.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Stage;

class Popup_Roulette : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Roulette() = default;
    ~Popup_Roulette() override = default;

    void Init_Popup_Roulette(Scene_Stage* scene);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // True, and the wheel is hidden, when it was visible.
    bool CHK_Back_Key();
};
