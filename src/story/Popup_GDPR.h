#pragma once
// The consent popup of the consent scene: the consent text, the check box,
// OK (enabled only while the box is ticked) and the privacy-policy link.
// English for every language.
#include "core/ui/QN_Font.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class MenuItemLabel;
class MenuItemSprite;
class Ref;
class Sprite;
}
class Ex_Menu;
class Scene_GDPR;

class Popup_GDPR : public eng::Layer
{
public:
    Popup_GDPR() = default;
    ~Popup_GDPR() override = default;

    // The popup layer goes onto the owner (once).
    void Init_Popup_GDPR(Scene_GDPR* owner);
    // The first show builds the popup.
    void Set_Visible(bool show);
    bool Get_Visible();
    // The check box button.
    void Callback_Accept(eng::Ref* sender);
    void Callback_Ok(eng::Ref* sender);
    // The privacy-policy link.
    void Callback_Address(eng::Ref* sender);

protected:
    eng::Layer* m_Popup_Layer = nullptr;
    Scene_GDPR* m_Owner = nullptr;
    eng::Sprite* m_Panel = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::Sprite* m_Check = nullptr;
    eng::MenuItemSprite* m_Btn_Ok = nullptr;
    QN_Font m_Font_Ok;

    eng::MenuItemSprite* m_Btn_Accept = nullptr;
    QN_Font m_Font_Accept;
    eng::MenuItemLabel* m_Link = nullptr;

private:
    void Build();
};
