// The stage scene's creation, its loading steps, its entry and its exit.
#include "stage/Scene_Stage.h"

#include <cstdio>
#include <string>

#include "core/Scene_Replace.h"
#include "core/Util.h"
#include "core/_G.h"
#include "core/data/Content_File.h"
#include "core/data/Map_File.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Loading_Cover.h"
#include "core/ui/Screen_Kit.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/Scene.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "story/Story_Globals.h"

namespace {

// The last index the loading counter runs, so loading takes 19 calls of Stage_Loading, steps 0 to
// 18, and updateTime_Process makes one call a frame. The percentage table is sized from this
// value; a new step needs a new entry there as well as a new case.
const int32_t LAST_LOAD_STEP = 18;

// The percentage shown after each loading step.
const int32_t Load_Percent_After[LAST_LOAD_STEP + 1] = {1,  7,  10, 15, 20, 27, 32,  38,  42, 45,
                                                        52, 59, 69, 72, 75, 88, 100, 100, 100};

// The tests run from top to bottom and each relies on the ones above it. 150 fails the first and
// matches s < 200, giving caitlyn01; 550 is caught by the first range and gives fafa01. Both 450
// and 950 fall through to camila01. A hidden area gives fafa01 whatever s is.
const char* Companion_Skeleton(int32_t s, bool hidden_area)
{
    if (hidden_area || s < 100 || (s >= 500 && s <= 599))
        return "fafa01";
    if (s < 200 || (s >= 600 && s <= 699))
        return "caitlyn01";
    if (s < 300 || (s >= 700 && s <= 799))
        return "erwin";
    if (s < 400 || (s >= 800 && s <= 899))
        return "elisa";
    return "camila01";
}

} // namespace

void Scene_Stage::onEnterTransitionDidFinish()
{
    setTouchMode(eng::Touch::DispatchMode::ONE_BY_ONE);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Until this is set updateTime_Process returns at once, so no loading step runs during the
    // transition.
    Entered = 1;
    sendEventToFirebaseAnalyticsJNI("TRY", G.Info.Get_Stage_Select());
    eng::Layer::onEnterTransitionDidFinish();
}

void Scene_Stage::onExit()
{
    Game_Info& info = G.Info;
    // A stage whose map never loaded was not played: it counts for nothing.
    if (!m_Load_Failed && info.Get_Stage_Select() + 1 >= G.Edit.Open_Photo && info.Get_Free_Gold_Photo() >= 1) {
        // One photo is spent on leaving, whether the stage was won, lost or abandoned. The
        // selection counts from zero, hence the + 1 in the test: with Open_Photo at 10, selection
        // 9 already qualifies. The new count is stored before it is read back for the batch.
        info.Set_Free_Gold_Photo(info.Get_Free_Gold_Photo() - 1);
        info.Save_Free_Gold();
        Cloud_Batch batch;
        batch.Add("Free_Gold_Photo", info.Get_Free_Gold_Photo());
    }
    // A stage left in the middle of a cross must not hold the next one's refill.
    G.Big_Cross_Run = 0;
    // A newer stage may already have taken the pointer.
    if (G.Cur_Scene_Stage == this)
        G.Cur_Scene_Stage = nullptr;
    eng::Layer::onExit();
}

bool Scene_Stage::init()
{
    // A failure here leaves before the globals and the current-stage pointer are touched.
    if (!eng::Layer::init())
        return false;
    g_ReStart = 0;
    G.Box_Score_On = 0;
    G.Big_Cross_Run = 0;
    G.Cur_Scene_Stage = this;

    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Companion = nullptr;
    m_Shuffle = nullptr;
    Entered = 0;
    Phase = 0;
    Load_Step = 0;
    Load_Percent = 0;
    Input_On = true;
    Busy = false;
    Moves_Pre = 0;
    Moves_Shown = -1;
    Start_Armed = 0;
    Explosion = false;
    Menu_Bottom = nullptr;
    AD_Pending = 0;
    // Running frames restart this wait as long as no ad answer is pending, so its time counts from
    // the button press and not from here.
    m_AD_Wait.Start();
    AD_Shown = 0;
    m_Load_Failed = false;
    G.Info.Set_Star_Count(1);

    // Must come before the label, which is attached to the cover and placed by the cover's size.
    Load_Background();
    m_Loading_Label.Init_QN_Font(m_Cover, G.Text.Get_Text(248), 38.f);
    eng::Size cover = m_Cover->getContentSize();
    m_Loading_Label.Set_Position(eng::Vec2(0.5f * cover.width, 0.15f * cover.height));

    // The dt handed over here is ignored: updateTime_Process takes its own time step from
    // Get_Time_Delta.
    schedule([this](float dt) { updateTime_Process(dt); }, 0.f, "updateTime_Process");
    G.Info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_NONE);
    // The stage shows no touch rings.
    g_Touch_Effect = nullptr;
    return true;
}

// An empty scene when the layer cannot be built.
eng::Scene* Scene_Stage::createScene()
{
    eng::Scene* scene = Scene_Holding(new Scene_Stage());
    return scene ? scene : eng::Scene::create();
}

bool Scene_Stage::Stage_Loading()
{
    if (m_Load_Failed)
        return false;
    // Later calls keep answering true without work, and the percentage table is never read past
    // its end.
    if (Load_Step > LAST_LOAD_STEP)
        return true;
    const int32_t step = Load_Step;
    // The counter moves on before the work, so each step is tried only once. After a failure at
    // step 0 it stands at 1, and only m_Load_Failed keeps step 1 from running.
    Load_Step = step + 1;
    Load_Percent = Load_Percent_After[step];

    // Both layers are fetched on every call but handed out only from step 4 on, after Init_Stage
    // has run in step 2.
    eng::Node* temp = m_Stage.Get_Layer_Temp();
    eng::Node* board_effects = m_Stage.Get_Layer_Effect();
    Game_Info& info = G.Info;
    switch (step) {
    case 0:
        Input_On = false;
        if (!m_Stage.Load()) {
            Load_Failed();
            return false;
        }
        break;
    case 1:
        // Later steps hang their nodes on this layer, so it has to exist first. Its order of 10
        // puts it over the background at 0 and under the dim layer at 1000 and the cover at 9990.
        Layer_UI = eng::Layer::create();
        addChild(Layer_UI, 10);
        Layer_Dim = New_Dim(150);
        Layer_Dim->setVisible(false);
        addChild(Layer_Dim, 1000);
        Load_Stage_Label();
        m_Stage_Goal.Init_Stage_Goal(Layer_UI, &m_Stage);
        break;
    case 2:
        m_Stage.Init_Stage(this);
        Load_Moves_Panel();
        // The board takes no swap without moves.
        Set_Moves(info.Get_Map_Target_Moves(), false);
        // The refill's nodes go on Layer_Dim, which step 1 made and hid.
        Load_Refill();
        break;
    case 3:
        Load_Bottom_Menu();
        Set_Score(0, false);
        Set_Score(0, false);
        // The three hammer buttons are looked up in Menu_Bottom, so the bottom menu has to be
        // built before this call.
        m_Popup_Item_Use.Init_Popup_Item_Use(this, Layer_UI, Get_Hammer_Button(0), Get_Hammer_Button(1),
                                             Get_Hammer_Button(2));
        Load_Score_Gage();
        // Set_Run(false) in the first frame found no menu to disable, as it is built only in this
        // step. It stays disabled until updateTime_Process calls Set_Run(true) after the last
        // step.
        Input_On = false;
        if (Menu_Bottom)
            Menu_Bottom->setEnabled(false);
        break;
    case 4:
        m_Popup_Pause.Init_Popup_Pause(this);
        Load_Effect_Block();
        m_Effect_Twinkle.Init_Effect_Twinkle(temp, m_Frames);
        m_Effect_UI_Twinkle.Init_Effect_UI_Twinkle(Layer_UI, m_Frames);
        m_Effect_Circle.Init_Effect_Circle(temp, m_Frames);
        break;
    case 5:
        // The split effect is given the twinkle pool, set up one step earlier; the lightning in
        // step 6 likewise gets the arrow pool from step 5.
        m_Effect_Split.Init_Effect_Split(temp, m_Frames, &m_Effect_Twinkle);
        m_Effect_Arrow.Init_Effect_Arrow(temp, &m_Stage);
        m_Effect_Explosion.Init_Effect_Explosion(temp, &m_Stage);
        break;
    case 6:
        m_Effect_Big_Cross.Init_Effect_Big_Cross(temp, &m_Stage, this);
        m_Effect_Lightning.Init_Effect_Lightning(temp, &m_Stage, &m_Effect_Arrow);
        m_Effect_Part.Init_Effect_Part(board_effects, m_Frames);
        break;
    case 7:
        // The goal-item flights only where the map uses them.
        m_Effect_Tresure.Init_Effect_Tresure(Layer_UI, m_Frames, this);
        // A pool skipped here still gets its Skip on every touch and its Process from Busy_Chain,
        // so these methods must cope with a pool that was never initialised.
        if (info.Get_IsEffect_Crown() == 1)
            m_Effect_Crown.Init_Effect_Crown(board_effects, m_Frames, this);
        if (info.Get_IsEffect_Seed() == 1)
            m_Effect_Seed.Init_Effect_Seed(board_effects, m_Frames, this);
        if (info.Get_IsEffect_Holygrail() == 1)
            m_Effect_Holygrail.Init_Effect_Holygrail(board_effects, m_Frames, this);
        if (info.Get_IsEffect_Object() == 1)
            m_Effect_Object.Init_Effect_Object(Layer_UI, m_Frames, this);
        break;
    case 8:
        m_Effect_ANI.Init_Effect_ANI(Layer_UI, temp, m_Frames, this);
        m_Effect_SPI.Init_Effect_SPI(Layer_UI, m_Frames, this);
        if (info.Get_IsEffect_Monster_Attack() == 1)
            m_Effect_Monster_Attack.Init_Effect_Monster_Attack(temp, m_Frames, this);
        Monster_Attack_Run = false;
        break;
    case 9:
        m_Effect_Number.Init_Effect_Number(Layer_UI, m_Frames);
        if (info.Get_IsEffect_Direction() == 1)
            m_Effect_Direction.Init_Effect_Direction(temp, m_Frames, this);
        // Butterflies fly only in the stages from 500 on.
        if (info.Get_Stage_Select() >= 500)
            m_Effect_Box.Init_Effect_Box(temp, m_Frames, this);
        break;
    case 10:
        m_Popup_Stage_Start.Init_Popup_Stage_Start(this, Layer_UI, m_Frames);
        Load_Shuffle();
        Load_Alarm_Avatar();
        break;
    case 11:
        Load_Success();
        Load_Companion();
        break;
    case 12:
        m_Popup_Continue.Init_Popup_Continue(this);
        m_Popup_Success.Init_Popup_Success(this);
        m_Popup_Roulette.Init_Popup_Roulette(this);
        m_Popup_Bag_CR.Init_Popup_Bag_CR(this);
        m_Popup_Fail.Init_Popup_Fail(this);
        break;
    case 13: m_Popup_HA_Result.Init_Popup_HA_Result(this, Layer_UI); break;
    case 14: m_SS_Tutorial.Tutorial_Loading(Layer_UI); break;
    case 15:
        // Arms the start banner. The first running frame that finds the board in STAGE_INTRO shows
        // it and moves the value to 2, so it cannot start twice.
        Start_Armed = 1;
        m_Stage.Prev_Area();
        break;
    // Steps 16 to 18 build nothing. The label reaches 100 at step 16, and the cover goes in the
    // frame of step 18.
    default: break;
    }
    // After step 17 the counter is 18 and this is false; after step 18 it is 19 and loading is
    // done.
    return Load_Step > LAST_LOAD_STEP;
}

void Scene_Stage::Set_Loading_Label()
{
    // updateTime_Process calls this every loading frame, also after a failure; without the test
    // the percentage would overwrite the error line.
    if (m_Load_Failed)
        return;
    char text[256];
    Loading_Line(text, sizeof(text), Load_Percent);
    m_Loading_Label.Set_String(text);
}

void Scene_Stage::Load_Background()
{
    // In the hidden area its own background, which no era replaces; a hidden
    // area outside the table falls back on the chapter's.
    Game_Info& info = G.Info;
    // -1 means that no hidden area is selected.
    const bool hidden_area = info.Get_HA_Stage_Select() != -1;
    const BG_Info* bg = hidden_area ? info.Get_HA_BG_INFO() : nullptr;
    if (!bg)
        bg = info.Get_BG_INFO(0);
    // Two sprites with the same picture: one stays behind the board, the other hides the scene
    // while it is being built.
    eng::Sprite* back = Background_Sprite(*bg, "stage");
    m_Cover = Background_Sprite(*bg, "stage");
    for (eng::Sprite* s : {back, m_Cover}) {
        s->setPosition(G.Win_Center);
        s->setScale(G.BG_Scale);
    }
    addChild(back, 0);
    addChild(m_Cover, 9990);

    if (hidden_area || info.Get_TM_Select() == -1)
        return;
    const BG_Info* era = info.Get_BG_TM(info.Get_TM_Select());
    // With no era entry, a name that fails the check or a texture that does not load, both sprites
    // keep the chapter's picture.
    if (!era || !Is_Plain_File_Name(era->File_Name))
        return;
    if (eng::Texture2D* t = eng::TextureCache::getInstance().addImage(era->File_Name)) {
        back->setTexture(t);
        m_Cover->setTexture(t);
    }
}

void Scene_Stage::Load_Failed()
{
    // Nothing more is built and nothing is saved; the cover says why.
    m_Load_Failed = true;
    Game_Info& info = G.Info;
    // A hidden area's selection goes before the normal one. Both count from zero while map numbers
    // count from one, so n = 41 asks for map 42.
    int32_t n = info.Get_HA_Stage_Select() != -1 ? info.Get_HA_Stage_Select() : info.Get_Stage_Select();
    std::string text;
    // The check is given the text to fill. When it returns true although the load failed, a
    // general line naming the main map file is used instead.
    if (Content_Map_Check(n + 1, text))
        text = "stage " + std::to_string(n + 1) + ": cannot read " + Map_File::File_Name(n + 1, Map_File::MAIN);
    // The text is passed as an argument, so a percent sign in it is not taken for a format.
    eng::log(eng::LogLevel::Error, "%s", text.c_str());
    m_Loading_Label.Set_String(text.c_str());
}

void Scene_Stage::Load_Companion()
{
    Game_Info& info = G.Info;
    const char* name = Companion_Skeleton(info.Get_Stage_Select(), info.Get_HA_Stage_Select() != -1);
    // The longest name, caitlyn01 with .atlas, takes 16 bytes including the terminator, so 32 is
    // enough; a longer name would be cut short by snprintf.
    char json[32], atlas[32];
    std::snprintf(json, sizeof(json), "%s.json", name);
    std::snprintf(atlas, sizeof(atlas), "%s.atlas", name);
    m_Companion = eng::SkeletonAnimation::createWithJsonFile(json, atlas, 1.f);
    // A skeleton that cannot be created does not stop the loading; m_Companion stays null, and its
    // users have to allow for that.
    if (!m_Companion)
        return;
    m_Companion->setPosition(0.f, 0.f);
    m_Companion->setAnimation(0, "jump", false);
    m_Companion->setVisible(false);
    // The 1000 ranks it among Layer_UI's own children only; the whole layer still lies under
    // Layer_Dim and the cover.
    Layer_UI->addChild(m_Companion, 1000);
}
