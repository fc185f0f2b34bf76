#pragma once
// The out-of-moves popup: more moves for gold or, once a day, for a reward
// ad; leaving it fails the stage. A member of the stage scene.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Stage;

class Popup_Continue : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Continue() = default;
    ~Popup_Continue() override = default;

    void Init_Popup_Continue(Scene_Stage* scene);
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // True while its gold shop shows: the stage then follows the touch.
    bool Get_Touch_Use();
    bool CHK_Back_Key();
};
