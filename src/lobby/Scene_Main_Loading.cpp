// The lobby's fourteen loading steps over thirteen frames, its tune, the
// chapter's ice effects, the snow and what the last step hands over.
#include "lobby/Scene_Main.h"

#include "core/Globals.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Loading_Cover.h"
#include "core/ui/Sub_Menu.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/ParticleSnow.h"
#include "store/Shop_Ower_Info.h"

namespace {

// Main_Loading runs steps 0-9, Main_Loading_Sub 10-13.
const int32_t LAST_MAIN_STEP = 9;

// The percentage shown from each step on.
const int32_t Load_Percent_At[Scene_Main::LAST_LOAD_STEP + 1] = {2,  17, 33, 39, 43, 53,  57,
                                                                 60, 64, 74, 77, 87, 100, 100};

// The snow of each power, 1 to 3.
struct Snow_Row
{
    int32_t Total;
    float Life;
    eng::Vec2 Gravity;
    float Speed;
};
const Snow_Row Snow_Rows[3] = {
    {150, 10.f, eng::Vec2(0.f, -8.f), 0.f},
    {225, 8.f, eng::Vec2(0.f, -11.f), 50.f},
    {300, 5.f, eng::Vec2(0.f, -25.f), 100.f},
};

} // namespace

bool Scene_Main::Main_Loading()
{
    if (Load_Step > LAST_MAIN_STEP)
        return true;
    const int32_t step = Load_Step;
    Load_Step = step + 1;
    Load_Percent = Load_Percent_At[step];
    switch (step) {
    case 0: Load_Step_0(); break;
    case 1: Load_Step_1(); break;
    case 2: Load_Step_2(); break;
    case 3: Load_Step_3(); break;
    case 4: Load_Step_4(); break;
    case 5: Load_Step_5(); break;
    case 6: Load_Step_6(); break;
    case 7: Load_Step_7(); break;
    case 8: Load_Step_8(); break;
    default: Load_Step_9(); break;
    }
    return Load_Step > LAST_MAIN_STEP;
}

bool Scene_Main::Main_Loading_Sub()
{
    // Its steps follow Main_Loading's, in the frame of step 9 at the earliest.
    if (Load_Step <= LAST_MAIN_STEP)
        return false;
    if (Load_Step > LAST_LOAD_STEP)
        return true;
    const int32_t step = Load_Step;
    Load_Step = step + 1;
    Load_Percent = Load_Percent_At[step];
    switch (step) {
    case 10: Load_Step_10(); break;
    case 11: Load_Step_11(); break;
    case 12: Load_Step_12(); break;
    default: Load_Step_13(); break;
    }
    return Load_Step > LAST_LOAD_STEP;
}

void Scene_Main::Set_Loading_Line()
{
    Loading_Line(G.Temp_Buf, sizeof(G.Temp_Buf), Load_Percent);
    Font_Loading.Set_String(G.Temp_Buf);
}

void Scene_Main::Load_Step_0()
{
    // The winter chapter has its ice, and so has the winter era in the time
    // machine (init has shown it there already; the chapter index would hide it).
    const int32_t era = G.Info.Get_TM_Select();
    Set_Ice_Effect(era == -1 ? G.Info.Get_BG_Index() == 3 : era == 3);
}

void Scene_Main::Load_Step_1()
{
    const eng::Vec2 foot = BG->convertToWorldSpace(Char_Anchor->getPosition());
    Char_Hit = eng::Sprite::create();
    Char_Hit->setTextureRect(eng::Rect(0.f, 0.f, 200.f, 600.f));
    Char_Hit->setOpacity(0);
    Char_Hit->setAnchorPoint(eng::Vec2(0.5f, 0.1f));
    Char_Hit->setPosition(foot);
    addChild(Char_Hit, 0);
    Avatar.Init_Avatar_Character(this, foot, 0, &m_Popup_Photo);
    Avatar.Set_Parts();
}

void Scene_Main::Load_Step_2()
{
    UI_Layer = eng::Layer::create();
    addChild(UI_Layer, 100);
    Load_Button_Bar();
    if (Btn_Menu)
        Btn_Menu->setEnabled(false);
    Run = false;
}

void Scene_Main::Load_Step_3()
{
    // Offline the message count is not asked for and no daily bonus is offered.
    const bool online = isOnlineJNI();
    if (online) {
        G.MSG_Total_Result = 1;
        FB_Get_Message_Total();
    }
    m_Popup_AD.Init_Popup_AD(this, UI_Layer);
    if (Btn_Daily)
        Btn_Daily->setVisible(G.Info.Get_Daily() && online);
    m_Popup_Gift.Init_Popup_Gift(this, UI_Layer, BG->convertToWorldSpace(Char_Anchor->getPosition()));
}

void Scene_Main::Load_Step_4()
{
    m_Popup_Attendance_Bonus.Init_Popup_Attendance_Bonus(this);
    m_Popup_Share.Init_Popup_Share(this, UI_Layer);
    m_Popup_Event.Init_Popup_Event(this, UI_Layer);
    m_Popup_HA.Init_Popup_HA(this);
    m_Popup_TM.Init_Popup_TM(this);
    m_Popup_Coin.Init_Popup_Coin(this, this);
    m_Popup_FaceBook.Init_Popup_FaceBook(this, this);
    m_Popup_Wait.Init_Popup_Wait(this);
    m_Popup_Wait.Set_Visible(false);
}

void Scene_Main::Load_Step_5()
{
    m_Popup_Photo.Init_Popup_Photo(this, this);
    m_Popup_Profile.Init_Popup_Profile(this, this);
}

void Scene_Main::Load_Step_6()
{
    Bag_State = 0; // before the box: a bag already in place is touchable
    Load_Star_Box();
    m_Popup_Friend_List.Init_Popup_Friend_List(this);
    m_Popup_Friend_Rank.Init_Popup_Friend_Rank(this);
}

void Scene_Main::Load_Step_7()
{
    m_Popup_Message.Init_Popup_Message(this);
    m_Popup_MSG_Result.Init_Popup_MSG_Result(this, UI_Layer);
    // The lobby's gold shop hangs on the lobby itself and tells it when it closes.
    Shop_Ower_Info owner;
    owner.Owner_Main = this;
    m_Popup_Shop_Gold.Init_Popup_Shop_Gold(owner, nullptr);
    m_Popup_Alarm.Init_Popup_Alarm(nullptr, this);
    m_Popup_Main.Init_Popup_Main(this, this, nullptr);
    m_Popup_Ready.Init_Popup_Ready(this, this, nullptr, nullptr);
    m_Popup_First_Buy.Init_Popup_First_Buy(this, UI_Layer);
}

void Scene_Main::Load_Step_8()
{
    m_Popup_Chapter_Reward.Init_Popup_Chapter_Reward(this, this);
    m_Make_Box_Stage.Init_Make_Box_Stage(this, nullptr);
    m_Popup_Option.Init_Popup_Option(this, this);
}

void Scene_Main::Load_Step_9()
{
    m_Popup_My_Pic.Init_Popup_My_Pic(this, &m_Popup_Option);
    m_Popup_Exit.Init_Popup_Exit(this, this, nullptr);
    Bar_Off_Screen();
}

void Scene_Main::Load_Step_10()
{
    m_Popup_Friend_Rank.Popup_Friend_Rank_Load();
    G.Option.Set_Volume_Music(G.Option.Get_Volume_Music());
    G.Option.Set_Volume_Sound(G.Option.Get_Volume_Sound());
    Lobby_Music();
    if (G.Get_GooglePlay_Auto_LogIn() == 0) {
        G.Set_GooglePlay_Auto_LogIn(1);
        Google_AutoLogIn();
    }
}

void Scene_Main::Load_Step_11()
{
    m_Popup_Friend_Rank.Set_Visible(false);
    // The streak popup hangs on a layer of the lobby's own, above the bar.
    VCB_Layer = eng::Layer::create();
    // Hidden like the panel it carries; a visible empty layer would take the back key.
    VCB_Layer->setVisible(false);
    UI_Layer->addChild(VCB_Layer, 100009);
    m_Popup_VCB.Bind_Layer(VCB_Layer, this);
    VCB_Pop_Skip = 0;
    Stage_Result();
    if (G.Daily_Bonus_Mode == 2)
        G.Daily_Bonus_Mode = 0;
}

void Scene_Main::Load_Step_12()
{
    if (G.Notice_On && G.Info.Get_Stage_Select() > 4) {
        m_Server_Notice.Init_Server_Notice(UI_Layer);
        m_Server_Notice.Set_Text();
    }
    G.Info.Save_Key_Cloud();
    m_Effect_Mgr.Init_Effect_Mgr(Dim_Layer, this);
    Load_Button_Copies();
}

void Scene_Main::Load_Step_13()
{
    if (G.Event_Snow_Power >= 1 && G.Event_Snow_Power <= 3)
        SnowParticles(G.Event_Snow_Power);
    Hand_Over_Words();
}

void Scene_Main::Lobby_Music()
{
    // Back from a scene that kept the lobby tune it plays on; from a stage it
    // starts again.
    if (G.Cur_Music == 1)
        return;
    G.Cur_Music = 1;
    if (G.Event_Music) {
        G.Music_Stop("MUSIC_LOBBY.mp3");
        G.Music_Play("BG_winter.mp3", true);
    } else {
        G.Music_Play("MUSIC_LOBBY.mp3", true);
    }
}

void Scene_Main::Hand_Over_Words()
{
    // One a lobby: a reward won away from here flies in first; the others
    // wait for a later lobby.
    if (g_Box_Open_Item != -1) {
        Set_Effect(g_Box_Open_Item, 1);
        g_Box_Open_Item = -1;
    } else if (g_Daily_Item_Type != -1) {
        Set_Effect(g_Daily_Item_Type, g_Daily_Item_Count);
        g_Daily_Item_Type = -1;
        g_Daily_Item_Count = 0;
    } else if (G.Story_Replay == 1) {
        // A replay from the options comes back to them, on the story list.
        G.Story_Replay = 0;
        m_Popup_Option.Set_Visible(true, true);
    } else if (g_CHK_GDPR_Option == 1) {
        g_CHK_GDPR_Option = 0;
        m_Popup_Option.Set_Visible(true, false);
    }
}

void Scene_Main::Set_Ice_Effect(bool show)
{
    eng::Node* on_scene = getChildByTag(TAG_ICE_SCENE);
    eng::Node* on_bg = BG ? BG->getChildByTag(TAG_ICE_BG) : nullptr;
    if (!show) {
        for (eng::Node* n : {on_scene, on_bg})
            if (n)
                n->setVisible(false);
        return;
    }
    // Made once, then only shown and hidden; a skeleton that does not load is left out.
    if (on_scene) {
        on_scene->setVisible(true);
    } else if (eng::SkeletonAnimation* ice =
                   eng::SkeletonAnimation::createWithJsonFile("background_ice.json", "background_ice.atlas")) {
        ice->setAnimation(0, "loop01", true);
        ice->setPosition(G.Win_Center);
        addChild(ice, 0, TAG_ICE_SCENE);
    }
    if (on_bg) {
        on_bg->setVisible(true);
    } else if (BG) {
        if (eng::SkeletonAnimation* ice =
                eng::SkeletonAnimation::createWithJsonFile("background_ice.json", "background_ice.atlas")) {
            ice->setAnimation(0, "loop02", true);
            const eng::Size size = BG->getContentSize();
            ice->setPosition(eng::Vec2(0.5f * size.width, 0.5f * size.height));
            BG->addChild(ice, 0, TAG_ICE_BG);
        }
    }
    G.Sound_Play("SOUND_EV_SNOW.wav", false);
}

void Scene_Main::SnowParticles(int32_t power)
{
    removeChildByTag(TAG_SNOW);
    if (m_Snow) {
        m_Snow->release();
        m_Snow = nullptr;
    }
    if (power < 1 || power > 3)
        return;
    const Snow_Row& row = Snow_Rows[power - 1];
    eng::ParticleSnow* snow = eng::ParticleSnow::create();
    SetParticle(snow, row.Total, row.Life, row.Gravity, row.Speed);
    snow->retain();
    m_Snow = snow;
    addChild(snow, 110, TAG_SNOW);
}

void Scene_Main::SetParticle(eng::ParticleSnow* snow, int32_t total, float life, const eng::Vec2& gravity, float speed)
{
    snow->setTexture(eng::TextureCache::getInstance().addImage("fire.png"));
    snow->setTotalParticles(total);
    snow->setLife(life);
    snow->setLifeVar(1.f);
    snow->setGravity(gravity);
    snow->setSpeed(speed);
    snow->setSpeedVar(30.f);
    snow->setScale(3.f);
    snow->setBlendAdditive(true);
    // Born along the top edge, across the whole width (the node is scaled by 3),
    // at a rate that keeps the count steady.
    snow->setPosition(eng::Vec2(G.Win_Center.x, G.Win_Size.height + 10.f));
    snow->setPosVar(eng::Vec2(G.Win_Center.x / 3.f, 0.f));
    snow->setEmissionRate(float(total) / life);
    snow->setStartSize(4.f);
    snow->setStartSizeVar(2.f);
}
