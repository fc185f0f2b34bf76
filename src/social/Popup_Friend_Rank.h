#pragma once
// The rankings, world and country, one tab each. A member of the lobby.
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

class Scene_Main;

class Popup_Friend_Rank : public eng::Layer
{
public:
    // Inline, like every member of the lobby: the lobby's doubles link without this folder.
    Popup_Friend_Rank() = default;
    ~Popup_Friend_Rank() override = default;

    void Init_Popup_Friend_Rank(Scene_Main* lobby);
    // Builds both tabs with their rows once; the lobby calls it while it loads.
    void Popup_Friend_Rank_Load();
    void Set_Visible(bool show);
    bool Get_Visible();
    void Process(float dt);
    // Switches tabs and scrolls.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
};
