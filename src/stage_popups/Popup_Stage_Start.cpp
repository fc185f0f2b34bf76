/*
 * Plays a short banner with the stage's goals and then sets the stage going. Init builds the dim
 * and the banner once, and On_Start shows them and runs one action sequence of drop, hold and
 * rise. Its last step is Callback_Start_End, and CHK_Back_Key replaces the sequence with a rise
 * that ends in the same callback, so the hand-over code stands in one place. Init has to come
 * first, because without a banner On_Start schedules nothing.
 */
#include "stage_popups/Popup_Stage_Start.h"

#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Screen_Kit.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "stage/Compo_Target.h"
#include "stage/SS_Tutorial.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr int BANNER_Z = 100000;
constexpr uint8_t DIM_ALPHA = 125;
// The goal row sits a little above the banner's middle.
constexpr float GOALS_X = 0.5f;
constexpr float GOALS_Y = 0.6f;
// An undisturbed run takes 0.2 + 1.5 + 0.2 = 1.9 seconds from On_Start to the hand-over.
constexpr float DROP_TIME = 0.2f;
constexpr float DROP_EASE = 2.0f;
constexpr float HOLD_TIME = 1.5f;
constexpr float RISE_TIME = 0.2f;
// The music the stage plays, by its number in Cur_Music.
constexpr int32_t STAGE_MUSIC = 2;

} // namespace

void Popup_Stage_Start::Init_Popup_Stage_Start(Scene_Stage* scene, eng::Node* layer, eng::SpriteFrameCache* frames)
{
    m_Frames = frames;
    m_Scene = scene;
    m_Layer = layer;
    if (!m_Layer)
        return;

    m_Dim = New_Dim(DIM_ALPHA);
    m_Dim->setVisible(false);
    m_Layer->addChild(m_Dim, BANNER_Z);

    m_Banner = eng::Sprite::createWithSpriteFrameName("popup_light.png");
    m_Banner->setPosition(Parked_Position());
    m_Banner->setVisible(false);
    // Dim and banner share one z, so the order of adding puts the banner in front.
    m_Layer->addChild(m_Banner, BANNER_Z);

    // Laid once: the icons and the line stay on the banner, the component goes.
    eng::Size size = m_Banner->getContentSize();
    Compo_Target goals;
    goals.Init_Compo_Target(m_Banner, GOALS_X * size.width, GOALS_Y * size.height, 0, false);
}

void Popup_Stage_Start::On_Start()
{
    if (!m_Banner)
        return;
    Set_Visible(true);
    m_Banner->runAction(eng::Sequence::create(
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Start_Sound(n); }),
        eng::EaseIn::create(eng::MoveTo::create(DROP_TIME, G.Win_Center), DROP_EASE), eng::DelayTime::create(HOLD_TIME),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Start_Sound_PopUp(n); }),
        eng::MoveTo::create(RISE_TIME, Parked_Position()),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Start_End(n); }), nullptr));
}

bool Popup_Stage_Start::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    // The running sequence goes first, so the hand-over still happens once.
    m_Banner->stopAllActions();
    // MoveTo starts from wherever the banner stands, so the cut works in the middle of the drop as
    // well as during the hold.
    m_Banner->runAction(eng::Sequence::create(eng::MoveTo::create(RISE_TIME, Parked_Position()),
                                              eng::CallFuncN::create([this](eng::Node* n) { Callback_Start_End(n); }),
                                              nullptr));
    return true;
}

void Popup_Stage_Start::Set_Visible(bool show)
{
    if (m_Dim)
        m_Dim->setVisible(show);
    if (m_Banner)
        m_Banner->setVisible(show);
}

bool Popup_Stage_Start::Get_Visible()
{
    return m_Banner && m_Banner->isVisible();
}

void Popup_Stage_Start::Callback_Close(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Set_Visible(false);
}

void Popup_Stage_Start::Callback_Start_Sound(eng::Node*)
{
    G.Sound_Play("SOUND_TARGET.wav", false);
}

void Popup_Stage_Start::Callback_Start_Sound_PopUp(eng::Node*)
{
    G.Sound_Play("SOUND_SLIDE_POPUP.wav", false);
}

void Popup_Stage_Start::Callback_Start_End(eng::Node*)
{
    m_Scene->Set_Run(true);
    Set_Visible(false);
    // When the stage's music is already the current one it plays on and does not start over.
    if (G.Cur_Music != STAGE_MUSIC) {
        G.Cur_Music = STAGE_MUSIC;
        G.Music_Play("MUSIC.mp3", true);
    }
    const Game_Info& info = G.Info;
    // A hidden-area selection of -1 means none is chosen, and the main stage's index counts. The
    // tutorial gets the number from one: index 41 is passed as 42.
    int32_t index = info.Get_HA_Stage_Select() != -1 ? info.Get_HA_Stage_Select() : info.Get_Stage_Select();
    SS_Tutorial* tutorial = m_Scene->Get_SS_Tutorial();
    Stage* board = m_Scene->Get_Stage();
    tutorial->Init_SS_Tutorial(m_Scene, board, m_Layer, index + 1);
    // A tutorial places the boosters itself when it closes.
    if (tutorial->Is_Tutorial())
        return;
    board->CHK_Booster_AD();
}

eng::Vec2 Popup_Stage_Start::Parked_Position() const
{
    // The banner's centre goes a full banner height above the screen's top edge, which leaves half
    // a height of clearance. On a screen 1280 high a banner of 400 parks at 1680, with its lower
    // edge at 1480.
    float height = m_Banner ? m_Banner->getContentSize().height : 0.f;
    return eng::Vec2(G.Win_Center.x, G.Win_Size.height + height);
}
