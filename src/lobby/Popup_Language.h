#pragma once
// The options' language list: fourteen rows in a scroller, a check box on the
// current language; a pick switches the game's language at once. A member of
// the options popup.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "core/ui/QN_SLID.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
class SpriteFrameCache;
}
class Ex_Menu;
class Popup_Option;

class Popup_Language : public eng::Layer
{
public:
    static constexpr int ROWS = 14;
    // How far the list scrolls: its rows' height less the panel's.
    static constexpr float LIST_HEIGHT = 1535.f;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Language() = default;
    ~Popup_Language() override = default;

    // Keeps the owner and fills the row-to-language table.
    void Init_Popup_Language(Popup_Option* option);
    // The first show builds it.
    void Set_Visible(bool show);
    bool Get_Visible();
    // While shown, handed to the scroller.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // The scroller's fling, once built.
    void Process(float dt);
    bool CHK_Back_Key();
    void Callback_Btn(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);

    // The row a language stands on: the first that holds it, else the id
    // itself kept within the rows (an id above 13 the last, a negative the first).
    int Row_Of(int language) const;

protected:
    // ---- in this order; nodes belong to the scene graph, null until the first show ----
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    Popup_Option* m_Option = nullptr;
    eng::Sprite* m_Panel = nullptr;
    QN_Font m_Font_Title;
    // The close button's menu.
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItemSprite* m_Btn_Close = nullptr;
    QN_Font m_Font_Close;
    QN_SLID m_Slid;
    eng::Layer* m_Slid_Layer = nullptr;
    eng::Sprite* m_Row_BG[ROWS] = {};
    eng::Sprite* m_Row_Check[ROWS] = {};
    QN_Font m_Font_Row[ROWS];
    eng::MenuItemSprite* m_Btn_Row[ROWS] = {};
    // The language of each row; its name is text language + 9.
    int32_t m_Row_Language[ROWS] = {};

private:
    void Build();
    // The check box on row, every other one off.
    void Check_Row(int row);
};
