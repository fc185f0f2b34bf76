#pragma once
// The customer-service answer over the options: a message page, then a second
// page with the new id's note or the gold granted. A member of the options
// popup.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class LayerColor;
class MenuItemSprite;
class Ref;
class Sprite;
}
class Ex_Menu;
class Popup_Option;

class Popup_CS : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_CS() = default;
    // The nodes belong to the scene graph; only the labels go with the popup.
    ~Popup_CS() override = default;

    void Init_Popup_CS(Popup_Option* option);
    // type 1 the message pages, 2 the gold pages; hiding passes -1. The
    // first show builds it.
    void Set_Visible(bool show, int32_t type);
    // The gold the second page of type 2 shows; after Set_Visible.
    void Set_Gold(int32_t gold);
    bool Get_Visible();
    bool CHK_Back_Key();
    void Callback_Ok(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);

protected:
    // ---- in this order; nodes null until the first show builds them ----
    // On the lobby, over everything; the panel is its child.
    eng::LayerColor* m_Dim = nullptr;
    Popup_Option* m_Owner = nullptr;
    eng::Sprite* m_Panel = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItemSprite* m_Btn_Close = nullptr;
    // 0 the first page, 1 the second.
    int32_t m_Page = 0;
    // 1 the message pages, 2 the gold pages.
    int32_t m_Type = 0;
    QN_Font m_Font_Title;
    eng::Label* m_Message = nullptr;
    eng::Sprite* m_Gold_Box = nullptr;
    QN_Font m_Font_Gold;
    int32_t m_Gold = 0;

private:
    void Build();
    // The message label: a text at a height of the panel, never wider than 500.
    void Set_Message(int32_t text, float height);
};
