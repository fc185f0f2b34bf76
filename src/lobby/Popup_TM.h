#pragma once
// The time-machine selector: five eras in a scrolling list, each entered
// through its button, which selects it and puts its background behind the
// lobby. A member of the lobby.

#include <memory>

#include "core/ui/QN_Font.h"
#include "core/ui/QN_SLID.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class ClippingNode;
class Label;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
class SpriteFrameCache;
}
class Ex_Menu;
class Scene_Main;

class Popup_TM : public eng::Layer
{
public:
    static constexpr int ERAS = 5;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_TM() = default;
    ~Popup_TM() override = default;

    void Init_Popup_TM(Scene_Main* lobby);
    void Set_Visible(bool show);
    bool Get_Visible();
    // Runs the list's fling.
    void Process(float dt);
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
    // Turns the five enter buttons on or off.
    void Set_Run(bool run);
    // An enter button: its tag is the era.
    void Callback_Enterance(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);

    // One era's row in the list.
    struct Era_Row
    {
        eng::Sprite* Bar = nullptr;
        eng::Sprite* Icon = nullptr;
        eng::Sprite* Picture = nullptr;
        QN_Font Font_Name;
        eng::Label* Info = nullptr;
        eng::MenuItemSprite* Btn_Enter = nullptr;
        Ex_Menu* Menu = nullptr;
    };

protected:
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    Scene_Main* m_Owner = nullptr;
    bool m_Run = false;
    // On the lobby itself; null until the first show.
    eng::Sprite* m_Panel = nullptr;
    QN_Font m_Font_Title;
    Ex_Menu* m_Close_Menu = nullptr;
    QN_Font m_Font_Close;
    eng::MenuItemSprite* m_Btn_Close = nullptr;
    // Made by the first show: its constructor lives with the widgets, and the
    // lobby's doubles link without them.
    std::unique_ptr<QN_SLID> m_Slider;
    // The list window and the layer it clips, which the slider moves.
    eng::ClippingNode* m_List_Window = nullptr;
    eng::Layer* m_List_Layer = nullptr;
    Era_Row m_Row[ERAS];

private:
    void Build();
    bool Live() const;
};
