// The stage scene's frame loop, its touch and back-key routing, its answer to
// the application going to the background, and the input switches.
#include "stage/Scene_Stage.h"

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

const int32_t PHASE_LOADING = 1;
const int32_t PHASE_RUNNING = 10;

} // namespace

bool Scene_Stage::onTouchBegan(eng::Touch* touch, eng::Event*)
{
    eng::Vec2 p = touch->getLocation();

    const bool page_before = m_SS_Tutorial.Get_Tutorial_Page() != 0;
    m_SS_Tutorial.Touch_Down(p);
    const bool page_closed = page_before && m_SS_Tutorial.Get_Tutorial_Page() == 0;

    m_Popup_Continue.Touch_Down(p);
    m_Popup_Success.Touch_Down(p);
    m_Popup_Fail.Touch_Down(p);
    // A tap anywhere cuts a running start banner short.
    m_Popup_Stage_Start.CHK_Back_Key();
    m_Popup_Roulette.Touch_Down(p);
    // Every press reaches the board through the hammer popup.
    m_Popup_Item_Use.Touch_Down(p);

    m_Effect_Crown.Skip();
    m_Effect_Holygrail.Skip();
    m_Effect_Seed.Skip();
    m_Effect_Object.Skip();

    if (eng::SkeletonAnimation* alarm = m_Alarm_Avatar.Get_CHAR())
        if (alarm->isVisible())
            m_Alarm_Avatar.Set_Visible(false);

    if (m_Stage.Get_State() == STAGE_BONUS_MOVES)
        m_Stage.Set_Skip_Bonus_Bomb(1);
    else if (m_Stage.Get_State() == STAGE_FLIGHT)
        m_Stage.Skip_Area_Move();

    // A tap that closed a tutorial page goes no further, even with input on.
    return (Input_On && !page_closed) || m_Popup_Roulette.Get_Visible() || m_Popup_Item_Use.Get_Touch_Use() ||
           m_Popup_Continue.Get_Touch_Use();
}

void Scene_Stage::onTouchMoved(eng::Touch* touch, eng::Event*)
{
    eng::Vec2 p = touch->getLocation();
    m_Popup_Continue.Touch_Move(p);
    m_Popup_Roulette.Touch_Move(p);
    m_Popup_Item_Use.Touch_Move(p);
    if (Input_On)
        m_Stage.Touch_Move(p);
}

void Scene_Stage::onTouchEnded(eng::Touch* touch, eng::Event*)
{
    eng::Vec2 p = touch->getLocation();
    m_Popup_Continue.Touch_Up(p);
    m_Popup_Roulette.Touch_Up(p);
    m_Popup_Item_Use.Touch_Up(p);
    if (Input_On)
        m_Stage.Touch_Up(p);
}

void Scene_Stage::onKeyReleased(int keyCode, eng::Event*)
{
    // Nothing while loading, nor while a purchase waits for the store's answer
    // (after its wait the menus, and the key, are back).
    if (keyCode != static_cast<int>(eng::KeyCode::BACK) || Phase != PHASE_RUNNING || G.Purchase.Is_Waiting())
        return;
    if (m_SS_Tutorial.Get_Tutorial_Page() != 0) {
        G.Sound_Play("SOUND_BUTTON.wav", false);
        m_SS_Tutorial.Callback_Close(nullptr);
        return;
    }
    if (m_Popup_Continue.CHK_Back_Key() || m_Popup_Success.CHK_Back_Key() || m_Popup_Roulette.CHK_Back_Key() ||
        m_Popup_Fail.CHK_Back_Key() || m_Popup_HA_Result.CHK_Back_Key() || m_Popup_Item_Use.CHK_Back_Key())
        return;
    // None took it: the pause popup opens or closes.
    m_Popup_Pause.CHK_Back_Key();
}

void Scene_Stage::updateTime_Process(float)
{
    const float dt = Get_Time_Delta();
    if (Entered == 0)
        return;
    if (Phase <= 0) {
        Set_Run(false);
        ++Phase;
        return;
    }
    if (Phase == PHASE_LOADING) {
        if (Stage_Loading()) {
            m_Loading_Label.Set_Visible(false);
            if (m_Cover)
                m_Cover->setVisible(false);
            Phase = PHASE_RUNNING;
            Set_Run(true);
        }
        Set_Loading_Label();
        // The first running frame counts from the end of this one's work.
        Get_Time_Delta();
        return;
    }

    m_Popup_Item_Use.Process(dt);
    m_Popup_Success.Process(dt);
    m_Popup_Fail.Process(dt);
    m_Popup_Roulette.Process(dt);
    m_Popup_HA_Result.Process(dt);
    m_Popup_Continue.Process(dt);
    m_Popup_Pause.Process(dt);

    // The start banner, once, when the board first shows its intro.
    if (Start_Armed == 1 && m_Stage.Get_State() == STAGE_INTRO) {
        Start_Armed = 2;
        m_Popup_Stage_Start.On_Start();
    }

    Busy = false;
    m_Effect_Arrow.Process(dt);
    m_Effect_Explosion.Process(dt);
    const bool cross = m_Effect_Big_Cross.Process(dt);
    m_Effect_Lightning.Process(dt);

    Busy = Busy_Chain(dt);

    const bool combo = m_Effect_ANI.Process(dt);
    m_Effect_SPI.Process(dt);
    Explosion = cross || combo;

    if (AD_Pending == 1)
        AD_Result(dt);
    else
        m_AD_Wait.Start();

    m_Stage.Process(dt);
    m_Effect_Tresure.Process(dt);
    m_Effect_Direction.Process(dt);
}

bool Scene_Stage::Busy_Chain(float dt)
{
    // The first that still runs holds those after it for this frame: the
    // flights go one kind after the other, in this order.
    return m_Popup_Item_Use.isRuning() || m_Effect_Tresure.IsVisible() || m_Effect_Box.Process(dt) ||
           m_Effect_Monster_Attack.Process(dt) || m_Effect_Object.Process(dt) || m_Effect_Crown.Process(dt) ||
           m_Effect_Seed.Process(dt) || m_Effect_Holygrail.Process(dt) || m_Stage.Mon_Action();
}

void Scene_Stage::AD_Result(float dt)
{
    // A grant that comes after the wait gave up finds nothing waiting for it,
    // and the next ad request clears the words before it asks.
    const Reward_AD_Wait::Answer answer = m_AD_Wait.Poll(dt);
    if (answer == Reward_AD_Wait::Answer::Waiting)
        return;
    AD_Pending = 0;
    Set_Run(true);
    if (m_AD_Button)
        m_AD_Button->setVisible(false);
    if (answer == Reward_AD_Wait::Answer::Granted)
        m_Stage.Refresh(0);
}

void Scene_Stage::Background()
{
    if (m_Popup_Continue.Get_Visible() || m_Popup_Success.Get_Visible() || m_Popup_Roulette.Get_Visible() ||
        m_Popup_Fail.Get_Visible() || m_Popup_HA_Result.Get_Visible() || m_Popup_Item_Use.Get_Visible() ||
        m_Popup_Item_Use.Get_Visible_Sub() || m_Popup_Pause.Get_Visible())
        return;
    if (m_Stage.Get_State() != STAGE_PLAY)
        return;
    // The reward ad's own trip to the background opens no pause popup.
    if (AD_Shown != 1)
        m_Popup_Pause.Set_Visible(true);
    AD_Shown = 0;
}

void Scene_Stage::Set_Run(bool on)
{
    Input_On = on;
    Set_Run_Menu(on);
}

void Scene_Stage::Set_Run_Menu(bool on)
{
    if (Menu_Bottom)
        Menu_Bottom->setEnabled(on);
}

void Scene_Stage::Set_Hide(bool hide)
{
    if (Layer_UI)
        Layer_UI->setVisible(!hide);
    Set_Run(!hide);
    m_Stage.Set_Hide(hide);
}

bool Scene_Stage::Get_Match_Ready_Wait()
{
    return Busy;
}

bool Scene_Stage::Get_Explosion()
{
    return Explosion;
}

bool Scene_Stage::Get_Popup_Pause_Visible()
{
    return m_Popup_Pause.Get_Visible();
}

void Scene_Stage::Set_Connecting(bool on)
{
    Set_Run_Menu(!on);
}

void Scene_Stage::Set_Explosion(bool on)
{
    Explosion = on;
}

void Scene_Stage::On_Pause()
{
    if (!Input_On || m_Popup_Pause.Get_Visible() || !m_Stage.IsPlay())
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Set_Run(false);
    m_Popup_Pause.Set_Visible(true);
}
