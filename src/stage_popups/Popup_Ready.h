#pragma once
// The popup every stage is entered through: the stage's number (or the
// hidden area's name), its goals, four boosters to take along, the random
// booster box, and start. Start asks for a heart in the lobby or a key on the
// hidden-area map, records the boosters and leaves for the stage, or for the
// chapter story first at four stages. Held by value by the lobby and by the
// hidden-area map.
#include <cstdint>

#include "core/host/Reward_AD_Wait.h"
#include "core/ui/QN_Font.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "stage/Compo_Target.h"
#include "stage_popups/Popup_Booster_Random.h"
#include "store/Popup_Shop_Item.h"

namespace eng {
class Label;
class MenuItem;
class Node;
class Ref;
class Sprite;
class SpriteFrameCache;
}

class Ex_Menu;
class Scene_HA;
class Scene_Main;
class Scene_Stage;

class Popup_Ready : public eng::Layer
{
public:
    static constexpr int SLOTS = 4;
    // The popup layer's z on its owner.
    static constexpr int Z_POPUP = 100009;
    // A reward ad the host has not answered in this much frame time counts as cancelled.
    static constexpr float AD_ANSWER_SECONDS = 120.f;
    // The spin: steps, and the least time between two of them.
    static constexpr int32_t SPIN_STEPS = 17;
    static constexpr float SPIN_STEP_SECONDS = 0.05f;

    // Inline: the owners' doubles link without this folder.
    Popup_Ready() = default;
    ~Popup_Ready() override = default;

    // Once, while the owner loads. Exactly one owner is given; the lobby and
    // the map pass themselves as parent too.
    void Init_Popup_Ready(eng::Node* parent, Scene_Main* lobby, Scene_Stage* stage, Scene_HA* map);
    // The first show builds the popup; reset clears the slot selection.
    void Set_Visible(bool show, bool reset);
    // Steps aside while a child shop covers it, and slides back in.
    void Set_Hide(bool hide);
    // The item shop hangs its layers here.
    eng::Node* Get_Layer() { return m_Layer; }
    // The panel shows.
    bool Get_Visible();
    // The panel or any of its shops shows.
    bool Is_Visible();
    bool Get_Touch_Use();
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    bool CHK_Back_Key();
    // The owner's frame step (the game spells it so).
    void Porceess(float dt);
    // A booster (items 3-6) was bought: its slot shows the new count.
    void Update_Item(int32_t item);
    // The box button's badge, from the player's boxes and stored selection.
    void Update_Booster_Random();

    void Callback_Close(eng::Ref* sender);
    void Callback_Start(eng::Ref* sender);
    void Callback_Booster(eng::Ref* sender);
    void Callback_Boostar_Random(eng::Ref* sender);
    // 0.07 s into a slide-in: the buttons come on and start pops in.
    void Callback_Appear_Box();
    // The key animation has run: the hidden-area stage starts.
    void Callback_Use_Key();
    // Kept from the shop's old effect; does nothing.
    void Effect_Buy_Item(int32_t item);

    // The free booster for a reward ad: the spin and its finish.
    void Booster_Random();
    void Callback_Sound_Item();
    void Callback_Get_Item();
    void Callback_Effect_Finsih();

protected:
    // The item each slot (its button's tag) takes into the stage; the spin
    // shows the slots' pictures in the same order and grants the same items.
    static constexpr int32_t SLOT_ITEM[SLOTS] = {3, 5, 4, 6};
    static constexpr const char* SLOT_PICTURE[SLOTS] = {"block_rocket_color.png", "block_bomb_color.png",
                                                        "block_special_color.png", "block_move_05.png"};

    struct Booster_Slot
    {
        eng::Sprite* Badge = nullptr;
        QN_Font Count;
        uint8_t Select = 0;
    };

    void Build();
    // Steps 8 and 9 of a show: start hidden, buttons off, the slide-in.
    void Slide_In();
    void Tell_Owner(bool show);
    // The red count badge, or the tick of a selected booster.
    void Draw_Badge(eng::Sprite* badge, QN_Font& count, bool selected);
    void Show_Secret_Goal(bool show);
    // The stage scene or story as the running scene; a scene that does not
    // come up leaves the popup's buttons on.
    bool Leave_For(eng::Layer* next);
    bool On_Map() const;

    // The reward-ad bar across the bottom of the screen.
    void AD_Bar_Build();
    void AD_Bar_Text();
    void AD_Bar_Show(bool offer);
    void AD_Bar_Touch(const eng::Vec2& p);
    void AD_Process(float dt);
    void Spin_Step(float dt);

    eng::SpriteFrameCache* m_Frames = nullptr;
    eng::Layer* m_Layer = nullptr;
    Scene_Main* m_Lobby = nullptr;
    Scene_Stage* m_Stage = nullptr;
    Scene_HA* m_Map = nullptr;
    eng::Sprite* m_BG = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItem* m_Btn_Start = nullptr;
    eng::MenuItem* m_Btn_Booster[SLOTS] = {};
    Compo_Target m_Target;
    QN_Font m_Title;
    Booster_Slot m_Slot[SLOTS];
    eng::Sprite* m_Box_Badge = nullptr;
    QN_Font m_Box_Count;
    uint8_t m_Box_Select = 0;
    Popup_Shop_Item m_Shop_Item;
    Popup_Booster_Random m_Booster_Box;
    QN_Font m_Font_Target;
    QN_Font m_Font_Booster;
    eng::Label* m_Hint = nullptr;
    QN_Font m_Font_Start;
    eng::Sprite* m_Mark_Bonus = nullptr;
    // The reward-ad bar and its wait for the host's answer.
    eng::Sprite* m_AD_Bar = nullptr;
    int32_t m_AD_Wait = 0;
    Reward_AD_Wait m_AD_Answer{AD_ANSWER_SECONDS};
    // The spin: a dim over the popup, the booster picture that cycles, and
    // the empty mark on the start button it jumps to. Made by the first spin.
    eng::Sprite* m_Spin_Dim = nullptr;
    eng::Sprite* m_Spin = nullptr;
    int32_t m_Spin_Index = 0;
    int32_t m_Spin_Left = 0;
    float m_Spin_Timer = 0.f;
    eng::Sprite* m_Spin_Mark = nullptr;
    // The hidden-area map's secret goal, in place of the goal row.
    eng::Sprite* m_Secret = nullptr;
    eng::Label* m_Secret_Label = nullptr;
};
