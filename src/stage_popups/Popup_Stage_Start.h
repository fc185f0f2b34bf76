#pragma once
// The goal banner that drops over the stage when the board waits in its
// intro, then hands the stage over to the tutorial or to the boosters. A
// member of the stage scene.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class LayerColor;
class Node;
class Ref;
class Sprite;
class SpriteFrameCache;
}

class Scene_Stage;

class Popup_Stage_Start : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Stage_Start() = default;
    ~Popup_Stage_Start() override = default;

    // Loading: the dim layer and the banner, parked above the screen and
    // hidden, with the goals of the loaded map laid on it once.
    void Init_Popup_Stage_Start(Scene_Stage* scene, eng::Node* layer, eng::SpriteFrameCache* frames);
    // Runs the banner, once, when the board first shows its intro.
    void On_Start();
    // Called on every touch of the stage: a running banner is cut short (true).
    bool CHK_Back_Key();
    // Banner and dim layer together.
    void Set_Visible(bool show);
    // The banner's visibility; false before it is built.
    bool Get_Visible();
    void Callback_Close(eng::Ref* sender);

    // ---- the banner's own steps ----
    void Callback_Start_Sound(eng::Node* node);
    void Callback_Start_Sound_PopUp(eng::Node* node);
    // The banner has left: input on, the stage's music, then the tutorial or
    // the boosters.
    void Callback_Start_End(eng::Node* node);

protected:
    // Just above the top edge of the screen.
    eng::Vec2 Parked_Position() const;

    eng::SpriteFrameCache* m_Frames = nullptr;
    Scene_Stage* m_Scene = nullptr;
    eng::Node* m_Layer = nullptr;
    // Black at alpha 125 over the whole screen while the banner runs.
    eng::LayerColor* m_Dim = nullptr;
    // "popup_light.png"; null until built.
    eng::Sprite* m_Banner = nullptr;
};
