#pragma once
// The pause screen of a stage: the sound and music switches, continue, exit
// (the stage lost), share, and the super package sold through the store. A
// member of the stage scene.
#include <cstdint>

#include "core/Purchase_Cycle.h"
#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Ref;
class Sprite;
class SpriteFrameCache;
}

class Ex_Menu;
class Scene_Stage;

class Popup_Pause : public eng::Layer
{
public:
    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Pause() = default;
    // A purchase still out is left to the lobby frame; the nodes belong to the scene.
    ~Popup_Pause() override { Purchase_Leave(this); }

    // Loading: the frame cache, the hidden popup layer on the stage, the owner.
    void Init_Popup_Pause(Scene_Stage* scene);
    // Shows (building the panel on the first show) or hides the popup.
    void Set_Visible(bool show);
    bool Get_Visible();
    // Polls the super package's purchase, whether or not the popup shows.
    void Process(float dt);
    // The menus take their own touches.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // Asked last of the stage's popups: opens or closes the pause screen.
    // Always takes the key.
    bool CHK_Back_Key();
    // Both menus on or off.
    void Set_Run(bool on);

    void Callback_Music(eng::Ref* sender);
    void Callback_Sound(eng::Ref* sender);
    void Callback_Exit(eng::Ref* sender);
    void Callback_Continue(eng::Ref* sender);
    void Callback_Share(eng::Ref* sender);
    void Callback_Package(eng::Ref* sender);
    // A moment into the slide: the title shows and the buttons work.
    void Callback_Appear_Box();

protected:
    void Build();
    void Build_Package(float cx);
    // What the store said of the super package.
    void Purchase_Heard(int product, Purchase_Answer answer);

    // Members in the order the popup is built. Engine nodes are non-owning
    // pointers, null until they are made.
    eng::SpriteFrameCache* m_Frames = nullptr;
    eng::Layer* m_Layer = nullptr;
    // Carries the panel's content; not drawn itself.
    eng::Sprite* m_BG = nullptr;
    QN_Font m_Title;
    Scene_Stage* m_Scene = nullptr;
    // Music, sound, exit, continue. Null until the first show: it marks the popup as built.
    Ex_Menu* m_Menu = nullptr;
    // Share and the super package, on the popup layer.
    Ex_Menu* m_Menu_Screen = nullptr;
    eng::Sprite* m_Icon_Sound = nullptr;
    eng::Sprite* m_Icon_Music = nullptr;
    QN_Font m_Font_Exit;
    QN_Font m_Font_Continue;
    QN_Font m_Font_Package;
    QN_Font m_Font_Price;
    QN_Font m_Font_Bonus;
};
