#pragma once
// The goal banner that drops over the stage when the board waits in its
// intro, then hands the stage over to the tutorial or to the boosters. A
// member of the stage scene.
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SpriteFrameCache;
}

class Scene_Stage;

class Popup_Stage_Start : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Stage_Start() = default;
    ~Popup_Stage_Start() override = default;

    void Init_Popup_Stage_Start(Scene_Stage* scene, eng::Node* layer, eng::SpriteFrameCache* frames);
    // Runs the banner, once, when the board first shows its intro.
    void On_Start();
    // Called on every touch of the stage: a running banner is cut short (true).
    bool CHK_Back_Key();
    void Set_Visible(bool show);
    bool Get_Visible();
};
