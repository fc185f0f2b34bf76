#pragma once
// The lobby: the chapter background with the avatar, the start button, the
// button bar along the edges, the star box, the gold bag and the counters. A
// new one is built every time the game comes back here; it owns every popup
// that can open over it and builds itself over thirteen frames behind a copy
// of its background.
//
// Scene_Main.cpp          members, creation, entry, accessors and the hooks others call
// Scene_Main_Loading.cpp  loading steps, the tune, ice and snow, the last step's hand-over
// Scene_Main_Frame.cpp    frame, input routing and the switches its popups use
// Scene_Main_Start.cpp    background, time machine and stage start
// Scene_Main_Buttons.cpp  the button bar, its counters and its slide-in
// Scene_Main_Rewards.cpp  reward flows: stage result, star box, gold bag, fly-ins
#include <cstdint>

#include "avatar/Avatar_Character.h"
#include "core/ui/CAlarm.h"
#include "core/ui/Gage_Star.h"
#include "core/ui/QN_Font.h"
#include "core/ui/Touch_Effect.h"
#include "editor/Make_Box_Stage.h"
#include "lobby/Effect_Mgr.h"
#include "lobby/Popup_Alarm.h"
#include "lobby/Popup_Exit.h"
#include "lobby/Popup_Main.h"
#include "lobby/Popup_Option.h"
#include "lobby/Popup_TM.h"
#include "lobby/Popup_VCB.h"
#include "lobby/Popup_Wait.h"
#include "lobby/Server_Notice.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"
#include "social/Popup_FaceBook.h"
#include "social/Popup_Friend_List.h"
#include "social/Popup_Friend_Rank.h"
#include "social/Popup_Message.h"
#include "social/Popup_My_Pic.h"
#include "social/Popup_Photo.h"
#include "social/Popup_Profile.h"
#include "social/Popup_Share.h"
#include "stage_popups/Popup_Ready.h"
#include "store/Popup_AD.h"
#include "store/Popup_Attendance_Bonus.h"
#include "store/Popup_Chapter_Reward.h"
#include "store/Popup_Coin.h"
#include "store/Popup_Event.h"
#include "store/Popup_First_Buy.h"
#include "store/Popup_Gift.h"
#include "store/Popup_MSG_Result.h"
#include "store/Popup_Shop_Gold.h"
#include "story/Popup_HA.h"

namespace eng {
class Event;
class LayerColor;
class MenuItemSprite;
class Node;
class ParticleSnow;
class Ref;
class Scene;
class SkeletonAnimation;
class Sprite;
class SpriteFrameCache;
class Touch;
}
class Sub_Menu;

class Scene_Main : public eng::Layer
{
public:
    // Tags of the background, its ice skeletons and the snow.
    static constexpr int32_t TAG_BG = 10000;
    static constexpr int32_t TAG_ICE_SCENE = 10001;
    static constexpr int32_t TAG_ICE_BG = 10002;
    static constexpr int32_t TAG_SNOW = 12;
    // The start button's tag in the button menu.
    static constexpr int32_t TAG_START = 1000;
    // The Facebook bonus mark on its button, and the dress room's "new" badge.
    static constexpr int32_t TAG_FB_MARK = 912;
    static constexpr int32_t TAG_DRESS_BADGE = 913;
    // The last loading step; the lobby is ready once it ran.
    static constexpr int32_t LAST_LOAD_STEP = 13;

    // Members first, then nothing else: init sets the state.
    Scene_Main();
    ~Scene_Main() override;

    void onEnterTransitionDidFinish() override;
    bool init() override;
    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onKeyReleased(int keyCode, eng::Event* event) override;

    // ==== creation, accessors and hooks (Scene_Main.cpp) ====
    // An engine scene holding a new lobby; the places that come back here
    // build their lobby themselves, zero-filled.
    static eng::Scene* createScene();
    Popup_Ready* Get_Popup_Ready() { return &m_Popup_Ready; }
    Popup_Friend_List* Get_Popup_Friend_List() { return &m_Popup_Friend_List; }
    Popup_Friend_Rank* Get_Popup_Friend_Rank() { return &m_Popup_Friend_Rank; }
    Popup_Message* Get_Popup_Message() { return &m_Popup_Message; }
    Popup_Profile* Get_Popup_Profile() { return &m_Popup_Profile; }
    // The hearts shop, which the ready popup opens when there is no heart.
    Popup_Coin* Get_Popup_Coin() { return &m_Popup_Coin; }
    // The avatar's skeleton; null before loading step 1 built it.
    eng::SkeletonAnimation* Get_CHAR();
    void Set_Character_Pose(int32_t pose);
    int32_t Get_Character_Pose();
    // Back on its foot point, or over to the right at its height.
    void CHAR_Pos_Origin();
    void CHAR_Pos_Right();
    // The gold shop closed: 2 means it came from the hearts shop, which reopens.
    void Popup_Retrun(int32_t kind);
    void Set_MSG_Result(int32_t kind);
    void Set_Connecting(bool on);
    void Photo_Finish();
    void Callback_Photo(eng::Ref* sender);
    void Callback_Star_Fly(eng::Node* node);
    void Callback_After_Screenshot();

    // ==== loading (Scene_Main_Loading.cpp) ====
    // Steps 0-9, one a call; true once step 9 ran.
    bool Main_Loading();
    // Steps 10-13, one a call; true once step 13 ran.
    bool Main_Loading_Sub();
    // Text 248, a blank and the percentage, into Temp_Buf and onto the cover.
    void Set_Loading_Line();
    // Shows the chapter's ice skeletons (made when missing) with the snow
    // sound, or hides whichever exist.
    void Set_Ice_Effect(bool show);
    // Snow of power 1-3 over the lobby; any other power makes none.
    void SnowParticles(int32_t power);
    void SetParticle(eng::ParticleSnow* snow, int32_t total, float life, const eng::Vec2& gravity, float speed);

    // ==== frame, input and switches (Scene_Main_Frame.cpp) ====
    void updateTime_Process(float dt);
    bool isPopup();
    void Set_Run(bool run);
    // Shows or hides the lobby's interface; with appear, showing slides the
    // button bar in again.
    void Set_Visible(bool show, bool appear);
    void Set_Camera_Mode(bool on);
    void Callback_CHK_Back_Key(eng::Node* node);
    void Callback_Quit(eng::Ref* sender);

    // ==== background, time machine and stage start (Scene_Main_Start.cpp) ====
    void Set_TM_BG(int32_t era);
    void Callback_Stage_Start(eng::Ref* sender);
    void Callback_Chapter_Reward_Appear();
    // The stage picker's hook: n is the 0-based stage.
    void Select_Stage(int32_t n);

    // ==== buttons, counters and slide-in (Scene_Main_Buttons.cpp) ====
    void Callback_Option(eng::Ref* sender);
    void Callback_Share(eng::Ref* sender);
    void Callback_Attendance_Bonus(eng::Ref* sender);
    void Callback_Daily_Bonus(eng::Ref* sender);
    void Callback_Gold(eng::Ref* sender);
    void Callback_Heart(eng::Ref* sender);
    void Callback_Message(eng::Ref* sender);
    void Callback_Dressroom(eng::Ref* sender);
    void Callback_HA(eng::Ref* sender);
    void Callback_First_Buy(eng::Ref* sender);
    void Callback_Rank(eng::Ref* sender);
    void Callback_TimeMachine(eng::Ref* sender);
    void Callback_FaceBook(eng::Ref* sender);
    void Callback_Victory_Combo(eng::Ref* sender);
    void Callback_Gift(eng::Ref* sender);
    void UI_Refresh();
    void Refresh_Language();
    void Refresh_First_Buy();
    void Btn_Off_Daily_Bonus();
    void Btn_Off_Gold_Back();
    void Btn_Off_Gift();
    void Visible_Rank();
    void Visible_Daily_Bonus();
    void Visible_GoldBag();
    void Set_Gold(int32_t n);
    void Set_Heart(int32_t n);
    void Set_Msg_Count(int32_t n);
    float Get_Btn_Pos_Left_X() { return Btn_Pos_Left_X; }
    float Get_Btn_Pos_Right_X() { return Btn_Pos_Right_X; }
    float Get_Btn_Pos_Top_Y() { return Btn_Pos_Top_Y; }
    void Appear(bool in);
    void Callback_VCB_Diaplay(eng::Node* node);

    // ==== reward flows (Scene_Main_Rewards.cpp) ====
    void Set_Effect(int32_t kind, int32_t count);
    void Set_BG_Effect(bool show, int32_t kind);
    void Set_Effect_Gold(int32_t n);
    void CHK_Gold_Add_Effect();
    // Flies in the gold won away from the lobby, unless that already ran.
    void CHK_Gold_Add_Once();
    void FB_Auth(bool logged_in);
    void Callback_Star_Appear(eng::Node* node);
    void Callback_Get_Star(eng::Node* node);
    void Callback_Star_Finish(eng::Node* node);
    void Callback_Start_Btn_Effect(eng::Node* node);
    void Callback_GoldPoket_Appear(eng::Node* node);
    void Callback_Day_Once(eng::Node* node);
    void Callback_Gold_Appear_Sound(eng::Node* node);
    void Callback_Gold_Add_Sound(eng::Node* node);
    void Callback_Gold_Add_Fin(eng::Node* node);

    // ---- by value, in this order; the popups that open over the lobby
    // reach the members they need through their owner ----
    Avatar_Character Avatar;
    QN_Font Font_Gold;
    QN_Font Font_Heart_Time;
    QN_Font Font_Stage;
    QN_Font Font_Map_Pick;
    Popup_AD m_Popup_AD;
    Popup_Share m_Popup_Share;
    Server_Notice m_Server_Notice;
    Popup_Event m_Popup_Event;
    Popup_HA m_Popup_HA;
    Popup_TM m_Popup_TM;
    Popup_Friend_List m_Popup_Friend_List;
    Popup_Friend_Rank m_Popup_Friend_Rank;
    Popup_Message m_Popup_Message;
    QN_Font Font_Msg_Count;
    Popup_MSG_Result m_Popup_MSG_Result;
    Popup_Shop_Gold m_Popup_Shop_Gold;
    Popup_Alarm m_Popup_Alarm;
    Popup_Main m_Popup_Main;
    Popup_Ready m_Popup_Ready;
    Make_Box_Stage m_Make_Box_Stage;
    Popup_Coin m_Popup_Coin;
    QN_Font Font_Heart;
    Popup_FaceBook m_Popup_FaceBook;
    QN_Font Font_FaceBook;
    Popup_Gift m_Popup_Gift;
    Popup_Attendance_Bonus m_Popup_Attendance_Bonus;
    Popup_Wait m_Popup_Wait;
    Popup_Photo m_Popup_Photo;
    Popup_Profile m_Popup_Profile;
    Gage_Star Star_Gauge;
    Popup_First_Buy m_Popup_First_Buy;
    Popup_Chapter_Reward m_Popup_Chapter_Reward;
    CAlarm Alarm;
    Popup_Option m_Popup_Option;
    Popup_My_Pic m_Popup_My_Pic;
    Popup_Exit m_Popup_Exit;
    QN_Font Font_Heart_Full;
    QN_Font Font_Msg;
    QN_Font Font_Dress;
    QN_Font Font_HA;
    QN_Font Font_Rank;
    QN_Font Font_TM;
    QN_Font Font_Loading;
    QN_Font Font_FB_Bonus;
    QN_Font Font_Share_Bonus;
    Popup_VCB m_Popup_VCB;
    Effect_Mgr m_Effect_Mgr;
    QN_Font Font_Copy_Dress;
    QN_Font Font_Copy_Stage;
    QN_Font Font_Copy_Gold;

    // ---- state, set by init; nodes belong to the scene graph ----
    eng::SpriteFrameCache* Sprite_Cache = nullptr;
    eng::LayerColor* Dim_Layer = nullptr;
    // Input on: the button menu enabled and the lobby's own taps taken.
    bool Run = false;
    Sub_Menu* Btn_Menu = nullptr;
    eng::MenuItemSprite* Btn_Attendance = nullptr;
    eng::MenuItemSprite* Btn_VCB = nullptr;
    eng::MenuItemSprite* Btn_Option = nullptr;
    eng::MenuItemSprite* Btn_Share = nullptr;
    eng::MenuItemSprite* Btn_Daily = nullptr;
    eng::MenuItemSprite* Btn_Gold = nullptr;
    eng::MenuItemSprite* Btn_Heart = nullptr;
    eng::MenuItemSprite* Btn_Message = nullptr;
    eng::MenuItemSprite* Btn_Dress = nullptr;
    eng::MenuItemSprite* Btn_HA = nullptr;
    eng::MenuItemSprite* Btn_First_Buy = nullptr;
    eng::MenuItemSprite* Btn_Rank = nullptr;
    eng::MenuItemSprite* Btn_TM = nullptr;
    eng::MenuItemSprite* Btn_Start = nullptr;
    eng::MenuItemSprite* Btn_FaceBook = nullptr;
    eng::MenuItemSprite* Btn_Gift = nullptr;
    // Home of option, gold, pendant, heart, message, ranking, dress room,
    // hidden area, package, time machine, start and Facebook.
    eng::Vec2 Btn_Home[12];
    eng::Layer* UI_Layer = nullptr;
    eng::Sprite* BG = nullptr;
    eng::Sprite* Char_Anchor = nullptr;
    eng::Sprite* Char_Hit = nullptr;
    eng::Sprite* Pendant = nullptr;
    // Set when the start button opens the ready popup, cleared when it closes;
    // while set the back key opens no exit popup.
    bool Ready_From_Start = false;
    eng::Vec2 Gold_Icon_World;
    int32_t Gold_Shown = 0;
    // Badges and pointing hands of the buttons the player has not pressed yet.
    eng::Sprite* New_Badge[4] = {};
    eng::Node* Hand_Point[4] = {};
    eng::SkeletonAnimation* Star_Box = nullptr;
    eng::SkeletonAnimation* Gold_Bag = nullptr;
    eng::Sprite* Bag_Hit = nullptr;
    int32_t Bag_State = 0;
    eng::Sprite* Loading_Cover = nullptr;
    int32_t Entered = 0;
    // 0 waiting, 1 loading, 10 running.
    int32_t Phase = 0;
    // The next loading step and the percentage shown.
    int32_t Load_Step = 0;
    int32_t Load_Percent = 0;
    Touch_Effect Touch_Mark;
    float Btn_Pos_Left_X = 0.f;
    float Btn_Pos_Right_X = 0.f;
    float Btn_Pos_Top_Y = 0.f;
    bool Gold_Add_Done = false;
    int32_t Star_Shown = 0;
    bool Back_Key_On = false;
    eng::Sprite* FB_Bonus_Mark = nullptr;
    eng::Sprite* Share_Bonus_Mark = nullptr;
    eng::Layer* VCB_Layer = nullptr;
    int32_t VCB_Pop_Skip = 0;
    int32_t Menu_Hold = 0;
    // Time-machine map picked by hand, -1 none.
    int32_t TM_Pick = 0;
    // The copies on the dim layer that stay bright during a reward fly-in.
    eng::Sprite* m_Copy_Gold_Btn = nullptr;
    eng::Sprite* m_Copy_Pendant = nullptr;
    eng::Sprite* m_Copy_Gold_Icon = nullptr;
    eng::Sprite* m_Copy_Start = nullptr;
    eng::Sprite* m_Copy_Dress = nullptr;
    // The snow of step 13, held while it falls.
    eng::ParticleSnow* m_Snow = nullptr;

protected:
    // ---- loading steps ----
    void Load_Step_0();
    void Load_Step_1();
    void Load_Step_2();
    void Load_Step_3();
    void Load_Step_4();
    void Load_Step_5();
    void Load_Step_6();
    void Load_Step_7();
    void Load_Step_8();
    void Load_Step_9();
    void Load_Step_10();
    void Load_Step_11();
    void Load_Step_12();
    void Load_Step_13();
    // Step 10's tune.
    void Lobby_Music();
    // Step 13: the first reward or reopening left for this lobby.
    void Hand_Over_Words();

    // Filled by the bar's own code: step 2's buttons, counters and marks (in
    // three steps, below), and step 9's move off-screen before the slide-in.
    void Load_Button_Bar();
    void Bar_Off_Screen();
    // What every bar button does first: nothing while a popup shows (false);
    // else the badge given (0-3, -1 none) goes for good, then the button sound.
    bool Bar_Press(int32_t badge);
    // After a button opened its popup: a popup that did not show is an interim
    // body, so the not-built notice (name, what is missing) shows over the
    // lobby, which gets its input back on the notice's tap or back key.
    void Bar_Popup_Shown(bool shown, const char* name, const char* missing);
    // Badge k (0 hidden area, 1 package, 2 ranking, 3 time machine; seen flag
    // k + 1) on its button, with the pointing hand beside it.
    void Add_New_Badge(int32_t k, eng::Node* button);
    void Clear_New_Badge(int32_t k);
    // The share and Facebook bonus marks, made when missing.
    void Make_Share_Mark(float caption_x);
    void Make_FB_Mark();
    // The ranking button, with its badge and hand when they are there.
    void Show_Rank(bool show);
    // Past the last main stage the time machine replaces the package.
    void Settle_TM_Package();
    // Text 3 with n on the start button.
    void Set_Stage_Text(int32_t n);
    // Filled by the reward flows: step 6's star box, gauge and gold bag,
    // step 11's stage result and step 12's bright copies on the dim layer.
    void Load_Star_Box();
    void Stage_Result();
    void Load_Button_Copies();
    // A tap on the star box with nothing open over the lobby.
    void Touch_Star_Box();
    // The star box's resting animation: locked, or enough stars to open it.
    const char* Star_Box_Idle() const;
    // Where the star box stands (where it would stand without its skeleton).
    eng::Vec2 Star_Box_Point() const;
    // One flight per won star (1-3) from the start button into the box.
    void Star_Fly_In(int32_t n);
    // Enough result screens were seen for the gold bag.
    bool Bag_Due() const;
    // The bag shown when online, resting on "mbag02"; queue keeps the current animation first.
    void Bag_In_Place(bool queue);
    // The bag once it is due: in place when it dropped before, else it drops in now.
    void Bag_Check(bool queue);

    // ---- the frame's parts ----
    // One loading frame; the last one starts the lobby.
    void Loading_Frame();
    // The refill countdown and the label beside the hearts.
    void Heart_Timer();
    // f on each popup that can hold the lobby, in order, until one answers true.
    template <class F>
    bool Any_Popup(F&& f);
    // f on each receiver of a moving or lifted finger, in order.
    template <class F>
    void Each_Drag_Receiver(F&& f);

private:
    // ---- the button bar's steps, in the order Load_Button_Bar runs them ----
    // The buttons with their icons, captions and counters, in Btn_Menu.
    void Load_Bar_Buttons();
    // The gold pendant with its count, then where every button and the
    // pendant stand (their homes), from the dress-room button's width.
    void Load_Bar_Layout();
    // The bonus marks, then what shows at load: the Facebook state, the
    // badges, the buttons the progress opens, the package or time machine,
    // the hearts.
    void Load_Bar_Marks();
};
