// The lobby's members, creation, entry, accessors and the hooks others call.
#include "lobby/Scene_Main.h"

#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "core/ui/Loading_Cover.h"
#include "core/ui/Screen_Kit.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/ParticleSnow.h"

Scene_Main::Scene_Main() = default;

Scene_Main::~Scene_Main()
{
    // A newer lobby may already have taken the ring; a gone one keeps none.
    if (g_Touch_Effect == &Touch_Mark)
        g_Touch_Effect = nullptr;
    // The lobby holds its own reference to the snow, so one still held when the lobby goes is
    // given back here.
    if (m_Snow)
        m_Snow->release();
}

void Scene_Main::onEnterTransitionDidFinish()
{
    // Touches and keys are switched on here rather than in init, so the lobby asks for no input
    // until the transition is over.
    setTouchMode(eng::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    Entered = 1;
    eng::Layer::onEnterTransitionDidFinish();
}

// Sets the plain state, then builds the background and its cover. The button bar is left to the
// loading steps, so Btn_Menu is still null on return, and the bar's methods test for that.
bool Scene_Main::init()
{
    if (!eng::Layer::init())
        return false;
    // Taken even when an older lobby is still alive; the comparison in the destructor keeps that
    // older one from clearing it again.
    g_Touch_Effect = &Touch_Mark;
    Menu_Hold = 0;

    Dim_Layer = New_Dim(150);
    Dim_Layer->setVisible(false);
    addChild(Dim_Layer, 1000);

    Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    G.Info.Set_HA_Stage_Select(-1);
    Run = false;
    Ready_From_Start = false;
    Entered = 0;
    Phase = 0;
    Load_Step = 0;
    Load_Percent = 0;
    Bag_State = 0;
    Gold_Shown = 0;
    Gold_Add_Done = false;
    Star_Shown = 0;
    VCB_Pop_Skip = 0;
    Back_Key_On = true;
    TM_Pick = -1;

    // The chapter picture, and the avatar's foot point on it.
    const BG_Info& bg = *G.Info.Get_BG_INFO(1);
    BG = Background_Sprite(bg, "lobby");
    BG->setPosition(G.Win_Center);
    BG->setScale(G.BG_Scale);
    addChild(BG, 0, TAG_BG);
    Char_Anchor = eng::Sprite::create();
    Char_Anchor->setTextureRect(eng::Rect(0.f, 0.f, 1.f, 1.f));
    // In the picture's own coordinates, since the node is a child of BG: a picture 1000 high puts
    // the foot point at 385, and BG's scale then applies to it too.
    Char_Anchor->setPosition(eng::Vec2(0.5f * bg.Width, 0.385f * bg.Height));
    BG->addChild(Char_Anchor, 10);

    // An interval of 0 asks for a call on every frame.
    schedule([this](float dt) { updateTime_Process(dt); }, 0.f, "updateTime_Process");

    // The lobby builds itself behind a copy of its background.
    Loading_Cover = Background_Sprite(bg, "lobby");
    Loading_Cover->setPosition(G.Win_Center);
    Loading_Cover->setScale(G.BG_Scale);
    // 9990 lies above the background at 0 and the dim layer at 1000.
    addChild(Loading_Cover, 9990);
    Font_Loading.Init_QN_Font(Loading_Cover, G.Text.Get_Text(248), 38.f);
    Font_Loading.Set_Position(eng::Vec2(0.5f * bg.Width, 0.15f * bg.Height));

    if (G.Info.Get_TM_Select() != -1)
        Set_TM_BG(G.Info.Get_TM_Select());

    G.Info.Set_Random_Booster_Select(-1);
    Touch_Mark.Init_Touch_Effect(this);
    return true;
}

// An empty scene when the layer cannot be built.
eng::Scene* Scene_Main::createScene()
{
    eng::Scene* scene = Scene_Holding(New_Zeroed<Scene_Main>());
    return scene ? scene : eng::Scene::create();
}

eng::SkeletonAnimation* Scene_Main::Get_CHAR()
{
    return Avatar.Get_CHAR();
}

void Scene_Main::Set_Character_Pose(int32_t pose)
{
    Avatar.Set_Character_Pose(pose);
}

int32_t Scene_Main::Get_Character_Pose()
{
    return Avatar.Get_Character_Pose();
}

void Scene_Main::CHAR_Pos_Origin()
{
    // The conversion through BG takes in its position and scale, so the avatar stands on the same
    // spot of the picture in any window size.
    if (Char_Anchor)
        Avatar.Set_Pos(BG->convertToWorldSpace(Char_Anchor->getPosition()));
}

void Scene_Main::CHAR_Pos_Right()
{
    // Keeps the height and moves x to 220 from the right edge, 860 in a window 1080 wide. Without
    // a skeleton there is nothing to move.
    if (eng::SkeletonAnimation* c = Avatar.Get_CHAR())
        Avatar.Set_Pos(eng::Vec2(G.Win_Size.width - 220.f, c->getPositionY()));
}

void Scene_Main::Popup_Retrun(int32_t kind)
{
    // The hearts shop sent the player to the gold shop; back there now.
    if (kind == 2)
        m_Popup_Coin.Set_Visible(true);
}

void Scene_Main::Set_MSG_Result(int32_t kind)
{
    m_Popup_MSG_Result.Set_Visible(true, kind);
}

void Scene_Main::Set_Connecting(bool) {}

void Scene_Main::Photo_Finish() {}

void Scene_Main::Callback_Photo(eng::Ref*) {}

void Scene_Main::Callback_Star_Fly(eng::Node*) {}

void Scene_Main::Callback_After_Screenshot() {}
