// The lobby's frame, its input routing and the switches its popups use.
#include <type_traits>

#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/ui/Sub_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

const int32_t PHASE_LOADING = 1;
const int32_t PHASE_RUNNING = 10;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";

// The point inside node's box, taken in its parent's space.
bool Hit(const eng::Node* node, const eng::Vec2& world)
{
    const eng::Node* parent = node->getParent();
    const eng::Vec2 p = parent ? parent->convertToNodeSpace(world) : world;
    return node->getBoundingBox().containsPoint(p);
}

} // namespace

// The popups that can hold the lobby, in the order the back key asks them and
// the popup test looks at them. The streak popup and the stage picker are not
// among them.
template <class F>
bool Scene_Main::Any_Popup(F&& f)
{
    return f(m_Popup_Shop_Gold) || f(m_Popup_HA) || f(m_Popup_TM) || f(m_Popup_Option) || f(m_Popup_My_Pic) ||
           f(m_Popup_Exit) || f(m_Popup_First_Buy) || f(m_Popup_Coin) || f(m_Popup_FaceBook) || f(m_Popup_Photo) ||
           f(m_Popup_Profile) || f(m_Popup_Ready) || f(m_Popup_Friend_List) || f(m_Popup_Friend_Rank) ||
           f(m_Popup_Attendance_Bonus) || f(m_Popup_Message) || f(m_Popup_MSG_Result) || f(m_Popup_Alarm) ||
           f(m_Popup_Main) || f(m_Popup_AD) || f(m_Popup_Gift) || f(m_Popup_Share) || f(m_Popup_Event);
}

// The ten that follow a finger once it is down, in order.
template <class F>
void Scene_Main::Each_Drag_Receiver(F&& f)
{
    f(m_Popup_HA);
    f(m_Popup_TM);
    f(m_Popup_Ready);
    f(m_Popup_Friend_List);
    f(m_Popup_Friend_Rank);
    f(m_Popup_Option);
    f(m_Popup_My_Pic);
    f(m_Popup_Message);
    f(m_Popup_Shop_Gold);
    f(m_Make_Box_Stage);
}

void Scene_Main::updateTime_Process(float)
{
    // The inbox count the host answered: 10 is news for the badge, -1 a failure.
    if (G.MSG_Total_Result == 10) {
        G.MSG_Total_Result = 0;
        Set_Msg_Count(G.MSG_Total);
    } else if (G.MSG_Total_Result == -1) {
        G.MSG_Total_Result = 0;
    }
    // a store answer whose seller is gone is granted here
    G.Purchase.Orphan_Process();

    const float dt = Get_Time_Delta();
    if (Entered != 1)
        return;
    if (Phase <= 0) {
        ++Phase;
        return;
    }
    if (Phase == PHASE_LOADING) {
        Loading_Frame();
        return;
    }

    // Every popup that has something to run, in this order.
    m_Popup_Shop_Gold.Process(dt);
    Avatar.Process(dt);
    m_Popup_Profile.Process(dt);
    m_Popup_Photo.Process(dt);
    m_Popup_First_Buy.Process(dt);
    m_Popup_HA.Process(dt);
    m_Popup_TM.Process(dt);
    m_Popup_Friend_List.Process(dt);
    m_Popup_Friend_Rank.Process(dt);
    m_Popup_Option.Process(dt);
    m_Popup_My_Pic.Process(dt);
    m_Make_Box_Stage.Process(dt);
    m_Popup_Message.Process(dt);
    m_Popup_Coin.Porceess(dt);
    m_Popup_AD.Process(dt);
    m_Popup_Ready.Porceess(dt);
    m_Popup_FaceBook.Process(dt);

    Heart_Timer();
    Star_Gauge.Process(dt);
}

void Scene_Main::Loading_Frame()
{
    const bool main_done = Main_Loading();
    const bool sub_done = Main_Loading_Sub();
    Set_Loading_Line();
    if (!main_done || !sub_done)
        return;

    Font_Loading.Set_Visible(false);
    if (Loading_Cover)
        Loading_Cover->setVisible(false);
    Phase = PHASE_RUNNING;
    Appear(true);
    // The first running frame counts from here, not from the loading work.
    Get_Time_Delta();
    // After a won stage the buttons wait for the stars to land, and a prize
    // the last step flew in gives them back when it has landed.
    if (!Menu_Hold && !m_Effect_Mgr.Is_Running())
        Set_Run(true);
    // A fresh run greets the player with the event, or else the calendar once a day.
    if (g_Stage == 0) {
        const bool event_open = m_Popup_Event.Set_Visible(true, G.Season_Number);
        if (!event_open && !isPopup() && G.Info.Get_Attendance_Once()) {
            G.Info.Set_Attendance_Once(false);
            m_Popup_Attendance_Bonus.Set_Visible(true);
        }
    }
}

void Scene_Main::Heart_Timer()
{
    Game_Info& info = G.Info;
    const int32_t max = G.Edit.Heart_Max;
    G.Temp_Buf[0] = 0;
    Font_Heart_Time.Set_String(G.Temp_Buf);
    if (info.Get_Heart() < max) {
        const bool added = info.Process_Heart(G.Temp_Buf, sizeof(G.Temp_Buf));
        Font_Heart_Time.Set_String(G.Temp_Buf);
        if (added) {
            Set_Heart(info.Get_Heart());
            if (m_Popup_Coin.Get_Visible())
                m_Popup_Coin.Refresh();
        }
    }
    // The countdown while hearts are missing, the full sign once they are all back.
    const bool missing = info.Get_Heart() < max;
    const bool counting = Font_Heart_Time.Get_Visible();
    if (missing && !counting) {
        Font_Heart_Time.Set_Visible(true);
        Font_Heart_Full.Set_Visible(false);
    } else if (!missing && counting) {
        Font_Heart_Time.Set_Visible(false);
        Font_Heart_Full.Set_Visible(true);
    }
}

bool Scene_Main::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    const eng::Vec2 p = touch->getLocation();
    Touch_Mark.Touch(p);

    // Every popup sees the press, in this order; one that takes it does not
    // stop the others. Only the event popup's picture ends the routing.
    m_Popup_Profile.Touch_Down(p);
    Avatar.Touch_Down(p);
    m_Popup_HA.Touch_Down(p);
    m_Popup_TM.Touch_Down(p);
    m_Popup_Friend_List.Touch_Down(p);
    m_Popup_Friend_Rank.Touch_Down(p);
    m_Popup_Option.Touch_Down(p);
    m_Popup_My_Pic.Touch_Down(p);
    m_Popup_Message.Touch_Down(p);
    m_Popup_Shop_Gold.Touch_Down(p);
    if (!m_Popup_Shop_Gold.Get_Visible())
        m_Popup_Ready.Touch_Down(p);
    if (m_Popup_Event.Touch_Down(p))
        return false;

    if (!Run) {
        // A popup has the lobby's input: the scrolling ones keep the finger.
        if (m_Popup_Friend_List.Get_Visible() || m_Popup_Message.Get_Visible() || m_Popup_Shop_Gold.Get_Visible() ||
            m_Popup_Friend_Rank.Get_Visible() || m_Popup_My_Pic.Get_Visible() || m_Popup_Option.Get_Touch_Use())
            return true;
        if (!m_Popup_Ready.Get_Touch_Use() && !m_Popup_HA.Get_Visible()) {
            eng::Vec2 q = p;
            m_Make_Box_Stage.Touch_Down(q);
            return m_Make_Box_Stage.Get_Visible();
        }
        return true;
    }

    if (Char_Hit && Hit(Char_Hit, p) && !isPopup())
        Callback_Dressroom(nullptr);
    if (Star_Box && Hit(Star_Box, p) && !m_Popup_Exit.Get_Visible() && !isPopup())
        Touch_Star_Box();
    if (Gold_Bag && Bag_Hit && Gold_Bag->isVisible() && Hit(Bag_Hit, p) && Bag_State == 1 &&
        !m_Popup_AD.Get_Visible() && !m_Popup_Share.Get_Visible() && !m_Popup_Exit.Get_Visible() && !isPopup()) {
        G.Sound_Play(BUTTON_SOUND, false);
        m_Popup_AD.Set_Visible(true, 1);
        Bar_Popup_Shown(m_Popup_AD.Get_Visible(), "Popup_AD", "The advertisement offer is not built yet.");
    }
    return true;
}

void Scene_Main::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    const eng::Vec2 p = touch->getLocation();
    Each_Drag_Receiver([&p](auto& popup) {
        eng::Vec2 q = p;
        popup.Touch_Move(q);
    });
}

void Scene_Main::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    const eng::Vec2 p = touch->getLocation();
    Each_Drag_Receiver([&p](auto& popup) {
        eng::Vec2 q = p;
        popup.Touch_Up(q);
    });
}

void Scene_Main::onKeyReleased(int keyCode, eng::Event*)
{
    // Only the back key, and not before the bar has slid in.
    if (keyCode != static_cast<int>(eng::KeyCode::BACK) || !Back_Key_On || Phase != PHASE_RUNNING)
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    if (m_Make_Box_Stage.Get_Visible()) {
        m_Make_Box_Stage.Set_Visible(false);
        return;
    }
    if (Any_Popup([](auto& popup) { return popup.CHK_Back_Key(); }))
        return;
    if (m_Popup_VCB.Get_Popup_Layer() && m_Popup_VCB.Get_Popup_Layer()->isVisible()) {
        m_Popup_VCB.Set_Visible(false, false);
        return;
    }
    // A popup still up that kept the key, or the ready popup on its way from the start button.
    if (Ready_From_Start || isPopup())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    m_Popup_Exit.Set_Visible(true);
}

bool Scene_Main::isPopup()
{
    return Any_Popup([](auto& popup) {
        if constexpr (std::is_same_v<std::decay_t<decltype(popup)>, Popup_Ready>)
            return popup.Get_Visible() || popup.Is_Visible();
        else
            return popup.Get_Visible();
    });
}

void Scene_Main::Set_Run(bool run)
{
    if (Btn_Menu)
        Btn_Menu->setEnabled(run);
    Run = run;
}

void Scene_Main::Set_Visible(bool show, bool appear)
{
    if (UI_Layer)
        UI_Layer->setVisible(show);
    Avatar.Set_Visible(show);
    if (!show) {
        if (Btn_VCB)
            Btn_VCB->setVisible(false);
        return;
    }
    Appear(appear);
}

void Scene_Main::Set_Camera_Mode(bool on)
{
    if (Btn_Menu)
        Btn_Menu->setEnabled(!on);
    Run = !on;
    if (UI_Layer)
        UI_Layer->setVisible(!on);
}

void Scene_Main::Callback_CHK_Back_Key(eng::Node*)
{
    Back_Key_On = true;
}

void Scene_Main::Callback_Quit(eng::Ref*)
{
    if (isPopup())
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    m_Popup_Exit.Set_Visible(true);
}
