// The stage scene's result hand-off, at the end of a stage, and the refill of
// a continue. The board reports its end through Set_UI; the scene locks its
// input, plays the win, stores the progress and opens the popup that comes
// next. The popups, and the refill, give the input back.
#include "stage/Scene_Stage.h"

#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Star_Burst.h"
#include "platform/action/Actions.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/scene/LayerColor.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

const int32_t OVERLAY_Z = 1000;
const int32_t STAR_Z = 100;
const uint8_t OVERLAY_OPACITY = 150;

// How a continue's extra moves fly in.
const float REFILL_JUMP_HEIGHT = 200.f;

eng::CallFuncN* Call(Scene_Stage* scene, void (Scene_Stage::*fn)(eng::Node*))
{
    return eng::CallFuncN::create([scene, fn](eng::Node* n) { (scene->*fn)(n); });
}

bool In_Hidden_Area()
{
    return G.Info.Get_HA_Stage_Select() != -1;
}

} // namespace

void Scene_Stage::Set_UI(uint8_t ui)
{
    if (m_Companion)
        m_Companion->setVisible(false);
    m_Success_Avatar.Set_Visible(false);
    m_Popup_Continue.Set_Visible(false);
    m_Popup_Success.Set_Visible(false);
    m_Popup_Roulette.Set_Visible(false);
    m_Popup_Fail.Set_Visible(false);
    m_Popup_HA_Result.Set_Visible(false, -1);

    switch (ui) {
    case 1:
        // Won: the screen dims, then the player and the companion jump.
        if (m_Black) {
            m_Black->stopAllActions();
            m_Black->setOpacity(0);
            m_Black->setVisible(true);
            m_Black->runAction(eng::Sequence::create(eng::FadeTo::create(0.2f, OVERLAY_OPACITY),
                                                     Call(this, &Scene_Stage::Callback_Success_Jump), nullptr));
        } else {
            Callback_Success_Jump(nullptr);
        }
        break;
    case 2:
        // The bonus is over: the result is stored before any popup shows.
        Progress_Update();
        runAction(eng::Sequence::create(eng::DelayTime::create(0.3f), Call(this, &Scene_Stage::Callback_Result_Clear),
                                        nullptr));
        break;
    case 3: m_Popup_Continue.Set_Visible(true); break;
    case 4:
        // A heart goes only when a normal stage is finally lost.
        if (In_Hidden_Area()) {
            m_Popup_HA_Result.Set_Visible(true, 0);
        } else {
            m_Popup_Fail.Set_Visible(true);
            G.Info.Decrease_Heart();
        }
        break;
    default: break;
    }
    Set_Run(false);
}

void Scene_Stage::Callback_Result_Fail(eng::Node*)
{
    Set_UI(4);
}

void Scene_Stage::Set_Effect(int32_t, int32_t)
{
    Set_Run(false);
    // Nothing to fly in before the refill is built: the moves come at once.
    if (!Layer_Dim || !m_Refill) {
        Callback_Effect_Finsih(nullptr);
        return;
    }
    Layer_Dim->setVisible(true);
    if (m_Moves_Panel_2)
        m_Moves_Panel_2->setVisible(true);
    m_Moves_Number_2.Set_Num("0");

    m_Refill->stopAllActions();
    m_Refill->setVisible(false);
    m_Refill->setPosition(G.Win_Center);
    m_Refill->setSpriteFrame("block_move_05.png");
    m_Refill->setScale(0.8f);
    m_Refill->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.3f), eng::Show::create(), Call(this, &Scene_Stage::Callback_Sound_Item),
        eng::ScaleTo::create(0.1f, 1.6f), eng::ScaleTo::create(0.1f, 1.4f), eng::ScaleTo::create(0.05f, 1.5f),
        eng::DelayTime::create(0.2f),
        eng::Spawn::create(eng::JumpTo::create(0.5f, Refill_Target_Pos, REFILL_JUMP_HEIGHT, 1),
                           eng::ScaleTo::create(0.6f, 0.9f), nullptr),
        Call(this, &Scene_Stage::Callback_Get_Item), eng::Hide::create(),
        Call(this, &Scene_Stage::Callback_Effect_Finsih), nullptr));
}

void Scene_Stage::Callback_Success_Jump(eng::Node*)
{
    G.Sound_Play("SOUND_STAGE_CLEAR.wav", false);
    m_Success_Avatar.Set_Visible(true);
    eng::SkeletonAnimation* avatar = m_Success_Avatar.Get_CHAR();
    const bool jumps = avatar && avatar->findAnimation("jump");
    if (jumps)
        avatar->setAnimation(0, "jump", false);
    if (m_Companion) {
        m_Companion->setAnimation(0, "jump", false);
        m_Companion->setVisible(true);
    }
    // A character without a skeleton, or without its jump, would hold the
    // win for ever: the bonus starts now, as the jump's end would start it.
    if (!jumps)
        Success_Jump_End();
}

void Scene_Stage::Callback_Result_Clear(eng::Node*)
{
    if (In_Hidden_Area()) {
        m_Popup_Roulette.Set_Visible(true);
        return;
    }
    // The milestone reward opens the success popup itself when it is done.
    if (!m_Popup_Bag_CR.Set_Visible(true))
        m_Popup_Success.Set_Visible(true);
}

void Scene_Stage::Callback_Sound_Item(eng::Node*)
{
    G.Sound_Play("SOUND_ITEM_MAKE.wav", false);
    if (!m_Refill || !Layer_Dim)
        return;
    Star_Burst(Layer_Dim, "star_eff", m_Refill->getPosition(), STAR_Z);
}

void Scene_Stage::Callback_Get_Item(eng::Node*)
{
    G.Sound_Play("SOUND_BLOCK_EXPLOSION.wav", false);
    if (eng::Sprite* row = m_Moves_Number_2.Get_SPR())
        row->runAction(eng::Sequence::create(eng::ScaleTo::create(0.07f, 1.05f), eng::ScaleTo::create(0.05f, 0.97f),
                                             eng::ScaleTo::create(0.03f, 1.f), nullptr));
    if (Layer_Dim)
        Layer_Dim->setVisible(false);
}

void Scene_Stage::Callback_Effect_Finsih(eng::Node*)
{
    Set_Run(true);
    m_Stage.Reset_Bomb_Time();
    // The continue's moves replace what was left; they are not added.
    Set_Moves(G.Edit.Continue_Moves, false);
    m_Stage.Set_Run(1);
    m_Stage.Set_State(STAGE_PLAY);
    m_Stage.Set_Refresh_Test(false);
    sendEventToFirebaseAnalyticsJNI("RETRY", G.Info.Get_Stage_Select());
    if (G.Cur_Music != 2) {
        G.Cur_Music = 2;
        G.Music_Play("MUSIC.mp3", true);
    }
}

void Scene_Stage::Callback_Result_Success(eng::Node*)
{
    Success_Jump_End();
}

void Scene_Stage::Load_Refill()
{
    // A copy of the moves panel on Layer_Dim, placed with the real one, and
    // the move block that flies onto it.
    m_Moves_Panel_2 = Moves_Panel(m_Moves_Number_2);
    Layer_Dim->addChild(m_Moves_Panel_2);

    m_Refill = eng::Sprite::createWithSpriteFrameName("block_move_05.png");
    m_Refill->setVisible(false);
    Layer_Dim->addChild(m_Refill, STAR_Z);
}

void Scene_Stage::Load_Success()
{
    const eng::Size& size = G.Win_Size;
    m_Black = eng::Sprite::create();
    m_Black->setTextureRect(eng::Rect(0.f, 0.f, size.width, size.height));
    m_Black->setColor(eng::Color3B(0, 0, 0));
    m_Black->setPosition(G.Win_Center);
    m_Black->setVisible(false);
    Layer_UI->addChild(m_Black, OVERLAY_Z);

    // Only the end of its jump starts the bonus.
    if (eng::SkeletonAnimation* avatar = Load_Avatar(m_Success_Avatar, 2))
        avatar->setEndListener([this](eng::TrackEntry* entry) {
            if (entry && entry->getAnimationName() == "jump")
                Success_Jump_End();
        });
}

void Scene_Stage::Success_Jump_End()
{
    // The bonus plays on an undimmed board; input stays locked through it.
    m_Stage.Set_State(STAGE_BONUS_SPECIALS);
    Set_UI(0);
    if (m_Black) {
        m_Black->stopAllActions();
        m_Black->runAction(eng::Sequence::create(eng::FadeTo::create(0.15f, 0), eng::Hide::create(), nullptr));
    }
}

void Scene_Stage::Progress_Update()
{
    // The whole reward at once, in one save; the popups after only show it.
    if (!G.Info.Grant_Won_Stage())
        eng::log(eng::LogLevel::Error, "stage %d was won, but the progress could not be saved",
                 G.Info.Get_Won_Reward().Stage + 1);
}
