#pragma once
// A message box by type: 1 the star box needs more stars, 2 the last
// released stage is reached, 3 the next hidden area is open. The lobby and
// the hidden-area map hold one each.
#include <cstdint>

#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class Label;
class MenuItemSprite;
class Node;
class Ref;
class Sprite;
}
class Ex_Menu;
class Scene_HA;
class Scene_Main;

class Popup_Main : public eng::Layer
{
public:
    enum Type : int32_t { STAR_BOX = 1, LAST_STAGE = 2, HIDDEN_AREA = 3 };

    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Main() = default;
    ~Popup_Main() override = default;

    // One owner, the other null; the popup layer goes onto the parent.
    void Init_Popup_Main(Scene_Main* lobby, eng::Node* parent, Scene_HA* map);
    // Hiding passes -1 and 0. A type the box does not know opens nothing.
    void Set_Visible(bool show, int32_t type, int32_t value);
    bool Get_Visible();
    bool CHK_Back_Key();
    void Callback_Close(eng::Ref* sender);
    void Callback_Ok(eng::Ref* sender);
    void Callback_Appear_Box(eng::Node* node);

protected:
    // ---- nodes belong to the popup layer; null until the first show builds them ----
    eng::Layer* m_Popup_Layer = nullptr;
    Scene_Main* m_Lobby = nullptr;
    Scene_HA* m_Map = nullptr;
    eng::Sprite* m_Panel = nullptr;
    Ex_Menu* m_Menu = nullptr;
    QN_Font m_Font_Title;
    eng::Label* m_Body = nullptr;
    eng::Sprite* m_Picture = nullptr;
    // Of the last show; for the hidden area, the area offered.
    int32_t m_Type = 0;
    int32_t m_Value = 0;
    eng::MenuItemSprite* m_Btn_Close = nullptr;
    eng::MenuItemSprite* m_Btn_Ok = nullptr;
    QN_Font m_Font_Ok;
    // The released stages, copied by a last-stage show.
    int32_t m_Store_Count = -1;
    // Set by a last-stage show that offers the review page; the next OK takes it.
    bool m_Review = false;

private:
    void Build();
    void Fill(int32_t type, int32_t value);
    // The frame on the picture, shown; a frame the sheets lack hides it.
    void Show_Picture(const char* frame, float x, float y);
};
