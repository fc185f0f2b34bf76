#pragma once
// The options' story replays: seven rows, each unlocked by the stage
// progress; a row's button leaves for the story player, which comes back to
// a new lobby with this list open. A member of the options popup.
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

class Popup_Movie : public eng::Layer
{
public:
    static constexpr int ROWS = 7;

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Movie() = default;
    ~Popup_Movie() override = default;

    void Init_Popup_Movie(Popup_Option* option);
    // The first show builds it.
    void Set_Visible(bool show);
    bool Get_Visible();
    // Closes the list as its close button does, without the sound.
    bool CHK_Back_Key();
    // The list never scrolls; the options popup hands it none of these.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    void Process(float dt);
    void Callback_Btn(eng::Ref* sender);
    void Callback_Close(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);

    // Whether row's story may be watched at the selected stage.
    static bool Unlocked(int row);

protected:
    // ---- in this order; nodes belong to the scene graph, null until the first show ----
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    Popup_Option* m_Option = nullptr;
    eng::Sprite* m_Panel = nullptr;
    // The close button's menu.
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItemSprite* m_Btn_Close = nullptr;
    QN_Font m_Font_Close;
    QN_SLID m_Slid;
    eng::Layer* m_Slid_Layer = nullptr;
    eng::Sprite* m_Row_BG[ROWS] = {};
    QN_Font m_Font_Row[ROWS];
    eng::MenuItemSprite* m_Btn_Row[ROWS] = {};

private:
    void Build();
};
