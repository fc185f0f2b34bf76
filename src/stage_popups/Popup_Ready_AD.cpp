// The free booster for a reward ad after a retry: a bar across the bottom of
// the screen offers it, a tap shows the ad, and the reward spins the four
// booster pictures; the one it stops at jumps onto the start button and is
// taken into the next stage.
#include "stage_popups/Popup_Ready.h"

#include <cstdlib>

#include "core/Globals.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Star_Burst.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"

namespace {

const float AD_BAR_HEIGHT = 110.f;
const int AD_BAR_LABEL_TAG = 1;
const int32_t TEXT_AD_BAR = 491;
// The spin and its dim stand over the whole popup.
const int Z_SPIN = 100000;
const uint8_t DIM_OPACITY = 150;

} // namespace

void Popup_Ready::AD_Bar_Build()
{
    const eng::Size win = G.Win_Size;
    m_AD_Bar = eng::Sprite::create();
    m_AD_Bar->setTextureRect(eng::Rect(0.f, 0.f, win.width, AD_BAR_HEIGHT));
    m_AD_Bar->setColor(eng::Color3B(62, 89, 175));
    m_AD_Bar->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    m_AD_Bar->setPosition(G.Win_Center.x, 0.f);
    m_AD_Bar->setVisible(false);
    m_Layer->addChild(m_AD_Bar);

    eng::Sprite* box = eng::Sprite::createWithSpriteFrameName("img_booster_box.png");
    box->setAnchorPoint(eng::Vec2(0.f, 0.f));
    box->setPosition(10.f, 10.f);
    m_AD_Bar->addChild(box);
    eng::Label* words = eng::Label::createWithSystemFont("", "Arial", 30.f);
    words->setTextColor(eng::Color4B(255, 255, 255, 255));
    words->setAnchorPoint(eng::Vec2(1.f, 1.f));
    words->setPosition(win.width - 10.f, AD_BAR_HEIGHT - 10.f);
    words->setTag(AD_BAR_LABEL_TAG);
    m_AD_Bar->addChild(words);
}

void Popup_Ready::AD_Bar_Text()
{
    if (!m_AD_Bar)
        return;
    if (auto* words = dynamic_cast<eng::Label*>(m_AD_Bar->getChildByTag(AD_BAR_LABEL_TAG)))
        words->setString(G.Text.Get_Text(TEXT_AD_BAR));
}

void Popup_Ready::AD_Bar_Show(bool offer)
{
    if (!m_AD_Bar)
        return;
    m_AD_Bar->setVisible(offer && g_AD_Booster == 1 && isRewardADReadyJNI());
}

void Popup_Ready::AD_Bar_Touch(const eng::Vec2& p)
{
    if (!Get_Visible() || !m_AD_Bar || !m_AD_Bar->isVisible())
        return;
    if (!m_AD_Bar->getBoundingBox().containsPoint(m_Layer->convertToNodeSpace(p)))
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    m_Menu->setEnabled(false);
    m_AD_Bar->setVisible(false);
    m_AD_Answer.Start();
    showRewardADJNI();
    m_AD_Wait = 1;
}

void Popup_Ready::AD_Process(float dt)
{
    // The words are read only while this popup waits for them: an answer
    // meant for another screen stays where it is.
    if (m_AD_Wait == 1) {
        const Reward_AD_Wait::Answer answer = m_AD_Answer.Poll(dt);
        if (answer != Reward_AD_Wait::Answer::Waiting) {
            // A cancel keeps the offer open; the bar comes back with the next show.
            m_AD_Wait = 0;
            m_Menu->setEnabled(true);
            if (answer == Reward_AD_Wait::Answer::Granted)
                Booster_Random();
        }
    }
    // after the answer: the first step comes in the frame that took the reward
    Spin_Step(dt);
}

void Popup_Ready::Booster_Random()
{
    if (!m_BG)
        return;
    if (!m_Spin) {
        const eng::Size win = G.Win_Size;
        m_Spin_Dim = eng::Sprite::create();
        m_Spin_Dim->setTextureRect(eng::Rect(0.f, 0.f, win.width, win.height));
        m_Spin_Dim->setColor(eng::Color3B(0, 0, 0));
        m_Spin_Dim->setOpacity(DIM_OPACITY);
        m_Spin_Dim->setPosition(G.Win_Center);
        m_Layer->addChild(m_Spin_Dim, Z_SPIN);
        m_Spin = eng::Sprite::createWithSpriteFrameName("btn_start.png");
        m_Layer->addChild(m_Spin, Z_SPIN);
        // where the start button stands on the screen
        m_Spin_Mark = eng::Sprite::create();
        m_Spin_Mark->setPosition(
            m_Layer->convertToNodeSpace(m_Btn_Start->getParent()->convertToWorldSpace(m_Btn_Start->getPosition())));
        m_Layer->addChild(m_Spin_Mark, Z_SPIN);
    }
    m_Spin->stopAllActions();
    m_Spin->setPosition(G.Win_Center);
    m_Spin->setScale(1.5f);
    m_Spin_Dim->setVisible(true);
    m_Spin->setVisible(true);
    m_Spin_Timer = SPIN_STEP_SECONDS;
    m_Spin_Index = std::rand() % SLOTS;
    m_Spin_Left = SPIN_STEPS;
    m_Spin->setSpriteFrame(SLOT_PICTURE[m_Spin_Index]);
    g_AD_Booster = 0;
    // The booster is fixed by the draw: it is taken now, so a start pressed
    // while the spin still plays does not lose it.
    G.Info.Set_AD_Booster(SLOT_ITEM[(m_Spin_Index + SPIN_STEPS) % SLOTS]);
}

void Popup_Ready::Spin_Step(float dt)
{
    if (!m_Spin || !m_Spin->isVisible() || m_Spin_Left < 1)
        return;
    m_Spin_Timer += dt;
    if (m_Spin_Timer < 0.f)
        return;
    m_Spin_Timer = -SPIN_STEP_SECONDS;
    G.Sound_Play("SOUND_ROLLING.wav", false);
    m_Spin_Index = (m_Spin_Index + 1) % SLOTS;
    m_Spin->setSpriteFrame(SLOT_PICTURE[m_Spin_Index]);
    if (--m_Spin_Left > 0)
        return;
    // It stops: a flash, a bounce, and the jump onto the start button.
    m_Spin->runAction(eng::Sequence::create(
        eng::CallFunc::create([this] { Callback_Sound_Item(); }), eng::ScaleTo::create(0.1f, 1.6f),
        eng::ScaleTo::create(0.1f, 1.4f), eng::ScaleTo::create(0.05f, 1.5f), eng::DelayTime::create(0.2f),
        eng::Spawn::create(eng::JumpTo::create(0.5f, m_Spin_Mark->getPosition(), 200.f, 1),
                           eng::ScaleTo::create(0.6f, 0.9f), nullptr),
        eng::CallFunc::create([this] { Callback_Get_Item(); }), eng::Hide::create(),
        eng::CallFunc::create([this] { Callback_Effect_Finsih(); }), eng::DelayTime::create(0.3f), nullptr));
}

void Popup_Ready::Callback_Sound_Item()
{
    G.Sound_Play("SOUND_ITEM_MAKE.wav", false);
    Star_Burst(m_Layer, "star_eff", m_Spin->getPosition(), Z_SPIN);
}

void Popup_Ready::Callback_Get_Item()
{
    G.Sound_Play("SOUND_BLOCK_EXPLOSION.wav", false);
}

void Popup_Ready::Callback_Effect_Finsih()
{
    m_Spin_Dim->setVisible(false);
    m_Spin->setVisible(false);
    m_Spin_Mark->setVisible(false);
}
