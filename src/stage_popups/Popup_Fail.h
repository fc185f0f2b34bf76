#pragma once
// The stage-failed screen: the stage number and a broken heart marked "-1"
// come in on fixed delays, the avatar mourns, and home or retry leave for a
// new lobby. After many failed homes it offers the special bonus first. A
// member of the stage scene.
#include <cstdint>

#include "avatar/Avatar_Character.h"
#include "core/ui/QN_Font.h"
#include "core/ui/SPR_Number.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "store/Banner_Peckage.h"
#include "store/Popup_Special_Bonus.h"

namespace eng {
class MenuItem;
class Ref;
class Sprite;
class SpriteFrameCache;
}

class Ex_Menu;
class Scene_Stage;

class Popup_Fail : public eng::Layer
{
public:
    // From this many failed homes on, home offers the special bonus first.
    static constexpr int32_t SPECIAL_BONUS_AT = 10;

    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    Popup_Fail() = default;
    // The banner, the labels, the numbers, the offer and the avatar go with it.
    ~Popup_Fail() override = default;

    // Loading: the owner, the two hidden layers on the stage, the avatar, the
    // special-bonus offer and the package banner.
    void Init_Popup_Fail(Scene_Stage* scene);
    void Set_Visible(bool show);
    bool Get_Visible();
    // The special-bonus offer steps the popup aside while it stands on top
    // (true) and brings it back (false).
    void Set_Hide(bool hide);
    // The rolls of the two numbers, and the banner.
    void Process(float dt);
    // A tap skips the entry; the banner gets every tap.
    void Touch_Down(const eng::Vec2& p);
    void Touch_Move(const eng::Vec2& p);
    void Touch_Up(const eng::Vec2& p);
    // Home while the popup shows; else the special-bonus offer's.
    bool CHK_Back_Key();
    // Home: the lobby with 126, or the special-bonus offer.
    void Callback_Exit(eng::Ref* sender);
    // Retry: the lobby with 255, which reopens the ready popup.
    void Callback_Restart(eng::Ref* sender);

protected:
    // The first show lays the panel out and starts its entry.
    void Build_Panel();
    void Build_Menu();
    // The stage number the caption shows.
    static int32_t Stage_Number();
    // The entry's call-backs, each run once.
    void Callback_Heart();
    void Callback_Menu();
    void Callback_Finish();
    // Every entry node at its final state at once.
    void Skip_Entry();
    // A new lobby in place of the stage; the popup stays, menu on, when none
    // can be built.
    void Leave();

    // Members in the order the popup is built. Engine nodes are non-owning
    // pointers, null until they are made.
    eng::SpriteFrameCache* m_Frames = nullptr;
    eng::Layer* m_Layer = nullptr;
    // Carries the special-bonus offer, which stays while m_Layer is hidden.
    eng::Layer* m_Layer_Sub = nullptr;
    // Null until the first show: it marks the panel as built.
    eng::Sprite* m_BG = nullptr;
    Scene_Stage* m_Scene = nullptr;
    Ex_Menu* m_Menu = nullptr;
    eng::MenuItem* m_Btn_Retry = nullptr;
    Avatar_Character m_Avatar;
    Popup_Special_Bonus m_Popup_Special_Bonus;
    // 1 once this popup raised the special-bonus counter.
    int32_t Counted = 0;
    SPR_Number m_Stage_Number;
    SPR_Number m_Heart_Number;
    int32_t Skip = 0;
    QN_Font m_Title;
    eng::Sprite* m_Star[3] = {nullptr, nullptr, nullptr};
    eng::Sprite* m_Line = nullptr;
    QN_Font m_Caption;
    QN_Font m_Message;
    eng::Sprite* m_Slot = nullptr;
    eng::Sprite* m_Heart = nullptr;
    int32_t Heart_Done = 0;
    int32_t Menu_Done = 0;
    int32_t Finish_Done = 0;
    Banner_Peckage m_Banner_Peckage;
    // 1 once the special-bonus offer was made in this showing.
    int32_t Offered = 0;
    // 1 once a lobby was handed over: the next press finds nothing to do.
    int32_t Leaving = 0;
};
