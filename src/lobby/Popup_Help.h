#pragma once
// The options popup's help page: a large panel with a title, one long text
// the player drags up and down, and a close button that brings the options
// back. The options popup steps out while it shows. Nothing holds one yet.
#include "core/ui/QN_Font.h"
#include "core/ui/QN_SLID.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Ref;
class Sprite;
class SpriteFrameCache;
}
class Ex_Menu;
class Popup_Option;

class Popup_Help : public eng::Layer
{
public:
    // The content's height the scroller reaches past the panel's.
    static constexpr float CONTENT_HEIGHT = 1535.f;

    Popup_Help() = default;
    ~Popup_Help() override = default;

    void Init_Popup_Help(Popup_Option* option);
    // The first show builds it; the options popup closes while it shows.
    void Set_Visible(bool show);
    bool Get_Visible();
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    void Process(float dt);
    bool CHK_Back_Key();
    void Callback_Close(eng::Ref* sender);

protected:
    // ---- in this order; nodes belong to the options' parent, null until the first show ----
    eng::SpriteFrameCache* m_Sprite_Cache = nullptr;
    Popup_Option* m_Option = nullptr;
    eng::Sprite* m_Panel = nullptr;
    QN_Font m_Font_Title;
    Ex_Menu* m_Menu = nullptr;
    QN_Font m_Font_Close;
    QN_SLID m_Slider;

private:
    void Build();
    // The page closed; the options come back with their slide-in.
    void Close();
};
