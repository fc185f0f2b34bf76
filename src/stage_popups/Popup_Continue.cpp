// The out-of-moves popup: the offer of the day (free by reward ad, 20 % off,
// then full price), paying for it, the ad, and giving up.
#include "stage_popups/Popup_Continue.h"

#include "core/_G.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "stage/Scene_Stage.h"
#include "store/Shop_Ower_Info.h"

namespace {

// Over everything of the stage.
const int32_t POPUP_Z = 99999;
// About half of the full 255, so the stage still shows through behind the popup.
const uint8_t DIM_OPACITY = 125;

// Price states, one a day each, only ever moving down.
const int32_t OFFER_AD = 2;
// Any other state, such as the 0 stored after a discounted continue, means full price and no
// badge.
const int32_t OFFER_DISCOUNT = 1;

const int32_t CONTINUE_TAG = 100;
const int32_t TEXT_TITLE = 63;
const int32_t TEXT_MESSAGE = 35;
const int32_t TEXT_BUTTON = 59;
const int32_t TEXT_FREE = 293;

const float GOLD_ICON_SCALE = 0.35f;

} // namespace

void Popup_Continue::Init_Popup_Continue(Scene_Stage* scene)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Scene = scene;
    // Only the hidden layer and its dimming are made here; the panel and the gold shop wait for
    // the first show.
    m_Layer = eng::Layer::create();
    m_Layer->setVisible(false);
    if (scene)
        scene->addChild(m_Layer, POPUP_Z);
    m_Dim = New_Dim(DIM_OPACITY);
    m_Layer->addChild(m_Dim);
    AD_Pending = 0;
    Visible = 0;
}

void Popup_Continue::Set_Visible(bool show)
{
    if (!m_Layer)
        return;
    // Hiding also sets the stage running again. Code that wants the popup gone but the stage still
    // stopped, as the ad does, must hide the layer itself.
    if (!show) {
        Visible = 0;
        m_Layer->setVisible(false);
        if (m_Scene)
            m_Scene->Set_Run(true);
        if (m_Menu)
            m_Menu->setEnabled(false);
        return;
    }
    Visible = 1;
    m_Layer->setVisible(true);
    if (m_Scene)
        m_Scene->Set_Run(false);
    // The gold shop goes on the same layer after the panel, as a sibling: it disappears with the
    // popup, yet Set_Hide can hide the panel and leave the shop showing.
    if (!m_Panel) {
        Build_Panel();
        Shop_Ower_Info owner;
        owner.Owner_Continue = this;
        m_Popup_Shop_Gold.Init_Popup_Shop_Gold(owner, m_Layer);
    }
    Write_Gold();
    // No ad to watch: today's free continue becomes the discount, for this
    // showing only; the file keeps the free offer.
    Game_Info& info = G.Info;
    if (info.Get_CHK_Continue() == OFFER_AD && !isRewardADReadyJNI())
        info.Set_CHK_Continue(OFFER_DISCOUNT);
    // Comes after the state may have dropped, so that the price and badge shown match what
    // Callback_Continue will charge.
    Show_Offer();
    // Giving up, starting an ad and hiding each switch the menu off, so every show has to switch
    // it on.
    m_Menu->setEnabled(true);
}

bool Popup_Continue::Get_Visible()
{
    return m_Layer && m_Layer->isVisible();
}

void Popup_Continue::Set_Hide(bool hide)
{
    if (!m_Panel)
        return;
    // Only the panel goes; the dimming and the gold counter are on the layer and stay. The counter
    // is written again because gold may have been bought meanwhile.
    m_Panel->setVisible(!hide);
    m_Menu->setEnabled(!hide);
    Write_Gold();
}

void Popup_Continue::Process(float dt)
{
    // Not tied to Visible, which is 0 while the ad is out: the answer would otherwise never be
    // picked up.
    if (AD_Pending == 1) {
        switch (m_AD_Wait.Poll(dt)) {
        case Reward_AD_Wait::Answer::Cancelled: AD_Cancelled(); break;
        case Reward_AD_Wait::Answer::Granted: AD_Granted(); break;
        case Reward_AD_Wait::Answer::Waiting: break;
        }
    }
    // Tested after the ad's answer, which may just have closed the popup.
    if (Visible)
        m_Popup_Shop_Gold.Process(dt);
}

void Popup_Continue::Touch_Down(const eng::Vec2& p)
{
    if (Visible)
        m_Popup_Shop_Gold.Touch_Down(p);
}

void Popup_Continue::Touch_Move(const eng::Vec2& p)
{
    if (Visible)
        m_Popup_Shop_Gold.Touch_Move(p);
}

void Popup_Continue::Touch_Up(const eng::Vec2& p)
{
    if (Visible)
        m_Popup_Shop_Gold.Touch_Up(p);
}

bool Popup_Continue::Get_Touch_Use()
{
    return m_Popup_Shop_Gold.Get_Visible();
}

bool Popup_Continue::CHK_Back_Key()
{
    if (m_Popup_Shop_Gold.CHK_Back_Key())
        return true;
    // The key is used up while the popup shows but closes nothing: the player has to choose a
    // button. While the ad is out the layer is hidden and the answer is false.
    return Get_Visible();
}

bool Popup_Continue::On_Continue(int32_t price)
{
    Game_Info& info = G.Info;
    // Too little gold opens the gold shop and answers false with nothing taken: at a price of 500,
    // a player with 499 goes to the shop and one with 500 is left with 0. The popup stays open
    // behind it.
    if (info.Get_Jewel() < price) {
        m_Popup_Shop_Gold.Set_Visible(true);
        return false;
    }
    info.Set_Jewel(info.Get_Jewel() - price);
    info.Save(false, true);
    Cloud_Batch batch;
    // Filled after the save, so that the batch carries the save count and the gold as they stand
    // after it.
    batch.Add("Save_Count", info.Get_Save_Count());
    batch.Add("Gold", info.Get_Jewel());
    batch.Close();
    // Closed first: the refill keeps the stage's input off until it is over.
    Set_Visible(false);
    if (m_Scene)
        m_Scene->Set_Effect(0, 0);
    return true;
}

void Popup_Continue::Callback_Exit(eng::Ref*)
{
    if (!Visible)
        return;
    G.Sound_Play("SOUND_STAGE_SELECT.wav", false);
    // The popup is not hidden here; switching the menu off keeps a second tap from reporting the
    // failure twice.
    m_Menu->setEnabled(false);
    if (m_Scene)
        m_Scene->Callback_Result_Fail(nullptr);
}

void Popup_Continue::Callback_Continue(eng::Ref*)
{
    // Once paid, or while the ad is out, the offer is gone.
    if (!Visible || AD_Pending == 1)
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Game_Info& info = G.Info;
    switch (info.Get_CHK_Continue()) {
    case OFFER_AD:
        // Hidden by hand rather than through Set_Visible(false), which would set the stage running
        // behind the ad.
        Visible = 0;
        m_Menu->setEnabled(false);
        m_Layer->setVisible(false);
        m_AD_Wait.Start();
        showRewardADJNI();
        // From now on Process polls the wait, and it alone leads on to AD_Granted or AD_Cancelled.
        AD_Pending = 1;
        break;
    case OFFER_DISCOUNT:
        // The discount is used up only when the payment went through; a player sent to the gold
        // shop comes back to the same offer.
        if (On_Continue(info.Get_Continue_Gold())) {
            info.Set_CHK_Continue(0);
            info.Save_CHK_Continue();
        }
        break;
    // Full price is the last state, so paying it changes no offer and can be repeated.
    default: On_Continue(G.Edit.Continue_Gold); break;
    }
}

void Popup_Continue::Build_Panel()
{
    const eng::Size win = G.Win_Size;
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_light.png");
    m_Panel->setPosition(G.Win_Center);
    m_Layer->addChild(m_Panel);

    // The gold counter stands where the stage's round buttons would be measured from.
    const float circle = eng::Sprite::createWithSpriteFrameName("btn_circle_blue.png")->getContentSize().width;
    eng::Sprite* pendant = eng::Sprite::createWithSpriteFrameName("pendant_gold.png");
    const eng::Size ps = pendant->getContentSize();
    pendant->setPosition(win.width - 0.7f * circle - 0.4f * ps.width - 30.f, win.height - 0.7f * circle);
    m_Layer->addChild(pendant);
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("item_gold.png");
    coin->setScale(GOLD_ICON_SCALE);
    coin->setPosition(0.3f * coin->getContentSize().width, 0.53f * ps.height);
    pendant->addChild(coin);
    // The digits are a placeholder until Write_Gold runs. The right-hand anchor lets a longer
    // amount grow to the left, towards the coin.
    m_Gold.Init_QN_Font(pendant, "0000", 30.f);
    m_Gold.Set_AnchorPoint(eng::Vec2(1.f, 0.5f));
    m_Gold.Set_Position(eng::Vec2(0.7f * ps.width + 25.f, 0.52f * ps.height));

    eng::Label* title = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_TITLE), "Arial", 30.f);
    title->setColor(eng::Color3B(80, 0, 0));
    title->setPosition(At(m_Panel, 0.5f, 0.75f));
    m_Panel->addChild(title);
    m_Message.Init_QN_Font(m_Panel, G.Text.Get_Text(TEXT_MESSAGE), 36.f);
    m_Message.Set_Position(At(m_Panel, 0.5f, 0.6f));
    eng::Sprite* moves = eng::Sprite::createWithSpriteFrameName("item_move5.png");
    moves->setPosition(At(m_Panel, 0.5f, 0.35f));
    m_Panel->addChild(moves);

    eng::MenuItemSprite* close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Exit(s); });
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(At(close, 0.5f, 0.525f));
    close->addChild(cross);
    close->setPosition(At(m_Panel, 0.91f, 0.92f));

    eng::MenuItemSprite* go = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Continue(s); });
    go->setTag(CONTINUE_TAG);
    // Below the panel's lower edge by a fifth of its height: 100 px for a panel 500 high.
    go->setPosition(At(m_Panel, 0.5f, -0.2f));
    const eng::Size bs = go->getContentSize();
    eng::Sprite* box = eng::Sprite::createWithSpriteFrameName("icon_blue_bg.png");
    const eng::Size xs = box->getContentSize();
    box->setPosition(0.7f * xs.width, 0.525f * bs.height);
    go->addChild(box);
    eng::Sprite* gold = eng::Sprite::createWithSpriteFrameName("item_gold.png");
    gold->setScale(GOLD_ICON_SCALE);
    gold->setPosition(At(box, 0.25f, 0.5f));
    box->addChild(gold);
    // The full price is always written here. During an offer the red line strikes it through and
    // the offer's own text stands above it.
    eng::Label* price = eng::Label::createWithSystemFont(Number_Text(G.Edit.Continue_Gold), "Arial", 30.f);
    price->setAnchorPoint(eng::Vec2(1.f, 0.5f));
    price->setPosition(box->getPositionX() + 0.7f * xs.width, box->getPositionY());
    go->addChild(price);
    m_Line = eng::Sprite::createWithSpriteFrameName("line_red.png");
    m_Line->setPosition(box->getPositionX() + 0.5f * xs.width, box->getPositionY());
    m_Line->setVisible(false);
    go->addChild(m_Line);
    m_Discount.Init_QN_Font(go, "", 48.f);
    m_Discount.Set_AnchorPoint(eng::Vec2(0.5f, 0.f));
    // Anchored at its bottom centre, the text stands on the box's top edge, in line with the
    // middle of the red line.
    m_Discount.Set_Position(eng::Vec2(m_Line->getPositionX(), box->getPositionY() + 0.5f * xs.height));
    m_Discount.NeonSign();
    m_Discount.Set_Visible(false);
    eng::Label* words = eng::Label::createWithSystemFont(G.Text.Get_Text(TEXT_BUTTON), "Arial", 36.f);
    words->setAnchorPoint(eng::Vec2(1.f, 0.5f));
    words->setPosition(At(go, 0.85f, 0.525f));
    go->addChild(words);
    m_Badge = eng::Sprite::createWithSpriteFrameName("icon_ad.png");
    m_Badge->setPosition(At(go, 0.92f, 1.f));
    m_Badge->setVisible(false);
    // A one-second pulse, 0.7 s up to 1.1 and 0.3 s down to 0.95. It is started once and never
    // stopped, so Show_Offer only has to switch visibility.
    m_Badge->runAction(eng::RepeatForever::create(
        eng::Sequence::create(eng::ScaleTo::create(0.7f, 1.1f), eng::ScaleTo::create(0.3f, 0.95f), nullptr)));
    go->addChild(m_Badge);

    m_Menu = Ex_Menu::create(close, go, nullptr);
    // With anchor and position at zero the menu's coordinates are the panel's, which the button
    // positions above rely on.
    m_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu->setPosition(0.f, 0.f);
    m_Panel->addChild(m_Menu);
}

void Popup_Continue::Write_Gold()
{
    m_Gold.Set_String(Number_Text(G.Info.Get_Jewel()).c_str());
}

void Popup_Continue::Show_Offer()
{
    const int32_t state = G.Info.Get_CHK_Continue();
    const bool offer = state == OFFER_AD || state == OFFER_DISCOUNT;
    // Text, line and badge go together; at full price all three are hidden and the plain price
    // stands alone.
    m_Discount.Set_Visible(offer);
    m_Line->setVisible(offer);
    m_Badge->setVisible(offer);
    if (!offer)
        return;
    if (state == OFFER_AD) {
        m_Discount.Set_String(G.Text.Get_Text(TEXT_FREE));
        m_Badge->setSpriteFrame("icon_ad.png");
    } else {
        // The discounted amount comes from the same call that Callback_Continue pays with, so the
        // shown and the charged price agree.
        m_Discount.Set_String(Number_Text(G.Info.Get_Continue_Gold()).c_str());
        m_Badge->setSpriteFrame("mark_20off.png");
    }
}

// An ad broken off counts as giving up, with the same sound and the same call as Callback_Exit.
// The layer was hidden when the ad started, and the free offer is not used up.
void Popup_Continue::AD_Cancelled()
{
    AD_Pending = 0;
    G.Sound_Play("SOUND_STAGE_SELECT.wav", false);
    if (m_Menu)
        m_Menu->setEnabled(false);
    if (m_Scene)
        m_Scene->Callback_Result_Fail(nullptr);
}

void Popup_Continue::AD_Granted()
{
    AD_Pending = 0;
    Game_Info& info = G.Info;
    // The free offer drops to the discount only now that the ad was granted, and no gold is taken.
    info.Set_CHK_Continue(OFFER_DISCOUNT);
    info.Save_CHK_Continue();
    // This sets the stage running, which had been stopped since the popup opened; as in
    // On_Continue, it has to come before the refill.
    Set_Visible(false);
    if (m_Scene)
        m_Scene->Set_Effect(0, 0);
}
