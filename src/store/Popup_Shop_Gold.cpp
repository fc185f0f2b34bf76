// The gold shop. The first show builds the panel: three package bars and six
// gold-pack rows on a scroll layer behind a clipping window, the gold pendant
// and the exit and reward-ad buttons. Purchases go through the one store cycle
// (a late success is granted once, even after the shop has gone); the reward
// ad's hundred gold fly in as coins. The first non-null owner slot decides
// where the shop hangs and whom it tells.
#include "store/Popup_Shop_Gold.h"

#include <string>

#include "avatar/Scene_Dress_Room.h"
#include "core/Util.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Coin_Flight.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "core/ui/Screen_Kit.h"
#include "core/ui/Sub_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"
#include "stage_popups/Popup_Booster_Random.h"
#include "stage_popups/Popup_Continue.h"
#include "stage_popups/Popup_Ready.h"
#include "store/Popup_Shop_Item.h"
#include "story/Scene_HA.h"

namespace {

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
const int32_t TEXT_EXIT = 27;
const int32_t TEXT_TITLE = 31;
const int32_t TEXT_BONUS = 32;
const int32_t TEXT_PRICE_UNKNOWN = 38;
const int32_t TEXT_BOUGHT = 168;
// The bars' order is shared: index 0, 1 and 2 here, in BAR_FRAME and in Spr_Bar is also the offset
// from PRODUCT_COSTUME_PACKAGE, so reordering one table alone would sell a different package from
// the one drawn.
const int32_t TEXT_BAR[Popup_Shop_Gold::BARS] = {348, 349, 350};
const char* const BAR_FRAME[Popup_Shop_Gold::BARS] = {"bar_costume.png", "bar_special.png", "bar_super.png"};
// Gold and printed bonus of each pack, in product order, and its slot from the top.
const int32_t PACK_BONUS[Popup_Shop_Gold::PACKS] = {0, 500, 2000, 9000, 20000, 50000};
// Indexed by product, not by place: product 2 has slot 0 and stands at the top, product 5 has slot
// 1 and comes next, and product 0 sits third.
const int32_t PACK_SLOT[Popup_Shop_Gold::PACKS] = {2, 3, 0, 4, 5, 1};
// The scroll layer's travel, and the band in which a row's buy button takes touches.
const float SCROLL_RANGE = 528.f;
const float ROW_TOP = 660.f;
const int32_t AD_GOLD = 100;

// Only these three percentages count as a sale. Build_Pendant has one animation for each of them,
// so a new percentage needs a branch there as well.
bool Sale_On()
{
    const int32_t p = G.Gold_Bonus_Percent;
    return p == 20 || p == 30 || p == 100;
}

// The store's price of product, or text 38 while the host has sent none.
std::string Price_Text(int product)
{
    // The copy is as large as the source array and snprintf always terminates it, so a long price
    // is cut rather than overrun. product indexes the array unchecked: callers pass a pack number
    // or a package's product number.
    char price[sizeof(G.IAB_Price[0])] = {};
    std::snprintf(price, sizeof(price), "%s", G.IAB_Price[product]);
    return price[0] ? std::string(price) : std::string(G.Text.Get_Text(TEXT_PRICE_UNKNOWN));
}

// A looped skeleton at a point of parent; none when its files are missing.
eng::SkeletonAnimation* Looped(eng::Node* parent, const char* animation, const eng::Vec2& at)
{
    // The effect is optional decoration: a missing file leaves the caller's node without it and
    // building goes on. The point is in the parent's own coordinates.
    eng::SkeletonAnimation* s =
        eng::SkeletonAnimation::createWithJsonFile("sale_hand_effect.json", "sale_hand_effect.atlas");
    if (!s)
        return nullptr;
    s->setAnimation(0, animation, true);
    s->setPosition(at);
    parent->addChild(s);
    return s;
}

eng::Size Frame_Size(const char* frame)
{
    // An unknown frame gives a zero size, so a layout that uses it shifts instead of failing.
    eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    return f ? f->getOriginalSize() : eng::Size();
}

// "+N" of a sale bonus, blinking.
void Sale_Mark(QN_Font& mark, eng::Node* parent, int32_t bonus, const eng::Vec2& at)
{
    mark.Init_QN_Font(parent, ("+" + Number_Text(bonus)).c_str(), 26.f);
    mark.Set_Color(2);
    // Anchored at the middle of its left edge, so a longer number grows to the right and the start
    // stays in line.
    mark.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
    mark.Set_Position(at);
    mark.Blink();
}

} // namespace

void Popup_Shop_Gold::Init_Popup_Shop_Gold(const Shop_Ower_Info& owner, eng::Node* layer)
{
    Owner_Main = owner.Owner_Main;
    Owner_Stage = owner.Owner_Stage;
    Owner_Continue = owner.Owner_Continue;
    Owner_Shop_Item = owner.Owner_Shop_Item;
    Owner_Dress_Room = owner.Owner_Dress_Room;
    Owner_HA = owner.Owner_HA;
    Owner_Ready = owner.Owner_Ready;
    Owner_Booster_Random = owner.Owner_Booster_Random;
    // Both pending flags and the selection start clear, so Process polls no ad and the buy buttons
    // accept a first tap.
    Select_Pack = -1;
    AD_Pending = 0;
    Buy_Pending = 0;
    for (int32_t j = 0; j < PACKS; ++j) {
        Pack[j].No = j + 1;
        Pack[j].Gold = Gold_Pack_Gold[j];
        Pack[j].Bonus = PACK_BONUS[j];
        Pack_Slot[j] = PACK_SLOT[j];
    }
    Layer_Popup = eng::Layer::create();
    Layer_Popup->setVisible(false);
    // the scenes take the shop on themselves, the popups on the layer they pass
    eng::Node* parent = Owner_Main         ? static_cast<eng::Node*>(Owner_Main)
                        : Owner_Dress_Room ? static_cast<eng::Node*>(Owner_Dress_Room)
                        : (Owner_Continue || Owner_Shop_Item || Owner_Booster_Random) ? layer
                        : Owner_HA ? static_cast<eng::Node*>(Owner_HA)
                                   : layer;
    // Only the layer is attached here; the panel's nodes wait for the first show. Layer_Popup must
    // exist before the effect below, which draws on it.
    if (parent)
        parent->addChild(Layer_Popup, Z_POPUP);
    Effect.Init_Effect_Mgr(Layer_Popup, this, Owner_Main);
}

bool Popup_Shop_Gold::Showing() const
{
    // False before Init as well, when there is no layer yet; the touch, key and frame handlers
    // rely on this as their first test.
    return Layer_Popup && Layer_Popup->isVisible();
}

void Popup_Shop_Gold::Set_Visible(bool show)
{
    if (!Layer_Popup)
        return;
    // The layer is hidden before the owner is told, and Call_Type is cleared only afterwards
    // because Owner_Close hands it on. It therefore serves one closing: the next one reports 0
    // unless it is set again.
    if (!show) {
        Layer_Popup->setVisible(false);
        Owner_Close();
        Call_Type = 0;
        return;
    }
    Owner_Show();
    Layer_Popup->setVisible(true);
    // Built once and kept, so whatever can change between shows has to be set again below instead
    // of in Build.
    if (!BG)
        Build();
    Set_Gold(G.Info.Get_Jewel());
    const eng::Size panel = BG->getContentSize();
    // The panel starts one full panel width beyond the right edge and ends in the centre: with a
    // window 720 wide and a panel 600 wide it travels from x 1320 to 360. Title, exit button and
    // pendant stay hidden until Callback_Appear_Box.
    Popup_Slide slide = Popup_Slide_Across(eng::Vec2(G.Win_Size.width + panel.width, G.Win_Center.y), G.Win_Center);
    Font_Title.Set_Visible(false);
    Btn_Exit->setVisible(false);
    Spr_Pendant->setVisible(false);
    Popup_Slide_In(BG, nullptr, Layer_Popup, slide, [this] { Callback_Appear_Box(); });
    Font_Title.Set_String(G.Text.Get_Text(TEXT_TITLE));
    Font_Exit.Set_String(G.Text.Get_Text(TEXT_EXIT));
    // Build leaves the prices empty, so they are filled on every show and a price the host has
    // sent since then appears. Pack 0 has no printed bonus and so no label, hence the null test.
    for (int32_t j = 0; j < PACKS; ++j) {
        Font_Price[j].Set_String(Price_Text(j).c_str());
        if (Label_Bonus[j])
            Label_Bonus[j]->setString(Text_With_Number(G.Text.Get_Text(TEXT_BONUS), Pack[j].Bonus));
    }
    for (int32_t i = 0; i < BARS; ++i)
        Font_Bar_Title[i].Set_String(G.Text.Get_Text(TEXT_BAR[i]));
    Menus_Enable(true);
}

bool Popup_Shop_Gold::Get_Visible()
{
    return Showing();
}

void Popup_Shop_Gold::Process(float dt)
{
    // the purchase is polled whether the shop shows or not
    G.Purchase.Poll(this, dt);
    if (!Showing())
        return;
    Slide.Process(dt);
    const float scroll_y = Layer_Scroll ? Layer_Scroll->getPositionY() : 0.f;
    for (Gold_Pack& pack : Pack) {
        if (!pack.Row || !pack.Row_Menu)
            continue;
        // Turns the row's place on the scroll layer into its place in the window. With a panel 900
        // high, slot 5 lies at 145 - 600 = -455, so its button wakes once the layer has scrolled
        // up by 455. This runs on every shown frame and so has the last word on the rows' menus,
        // after Btn_Enable.
        const float y = pack.Row->getPositionY() + scroll_y;
        pack.Row_Menu->setEnabled(y >= 0.f && y <= ROW_TOP);
    }
    if (AD_Pending != 1)
        return;
    const Reward_AD_Wait::Answer answer = m_AD_Wait.Poll(dt);
    if (answer == Reward_AD_Wait::Answer::Waiting)
        return;
    // Cleared for a cancelled ad as well as a granted one, so the buttons return and the back key
    // can close the shop again. Only a grant goes on to the gold.
    AD_Pending = 0;
    Menus_Enable(true);
    if (answer != Reward_AD_Wait::Answer::Granted)
        return;
    Game_Info& info = G.Info;
    const int32_t before = info.Get_Jewel();
    info.Set_Jewel(Game_Info::Counter_Add(before, AD_GOLD));
    // saved here only: the ad's gold is not backed up
    info.Save(false, true);
    // The coins get the difference actually stored, not AD_GOLD, so the flight agrees with the
    // counter whatever Counter_Add returns: from 950 to 1050 it is given 100. The owner is then
    // refreshed without closing the shop.
    Effect.Get_Gold(before, info.Get_Jewel() - before);
    Owner_Gold(false);
}

void Popup_Shop_Gold::Touch_Down(const eng::Vec2& p)
{
    if (!Showing() || !BG || !Touch_On)
        return;
    // Drops the bar left over from an earlier press that came to nothing. While a purchase is
    // pending the field holds its product number and is kept.
    if (!G.Purchase.Is_Pending())
        Package_Select = -1;
    // A bounding box is in the parent's coordinates, so the world point is converted by BG's
    // parent and not by BG itself.
    if (!BG->getBoundingBox().containsPoint(BG->getParent()->convertToNodeSpace(p)))
        return;
    if (G.Purchase.Is_Pending() || Buy_Pending || Package_Select != -1)
        return;
    Slide.Touch_Down(p);
    // Remembers the bar under the press, or -1 beside the bars; Touch_Up then treats the gesture
    // as scrolling only.
    Package_Select = Bar_At(p);
}

void Popup_Shop_Gold::Touch_Move(const eng::Vec2& p)
{
    if (!Showing() || !BG || !Touch_On)
        return;
    if (BG->getBoundingBox().containsPoint(BG->getParent()->convertToNodeSpace(p)))
        Slide.Touch_Move(p);
}

void Popup_Shop_Gold::Touch_Up(const eng::Vec2& p)
{
    if (!Showing() || !BG || !Touch_On)
        return;
    // The slide is told of the release before any other test, wherever the finger is, so a drag
    // that ends off the panel is finished too. A drag is not a tap and buys nothing.
    const bool tap = Slide.Touch_Up(p);
    if (!tap || Package_Select < 0 || Buy_Pending)
        return;
    const int32_t bar = Bar_At(p);
    // Press and release must be on the same bar: pressing bar 1 and letting go over bar 2 starts
    // no purchase.
    if (bar != Package_Select || G.Purchase.Is_Pending())
        return;
    const int32_t product = PRODUCT_COSTUME_PACKAGE + bar;
    G.Sound_Play(SOUND_BUTTON, false);
    if (!G.Purchase.Start(this, product,
                          [this](int bought, Purchase_Answer answer) { Purchase_Answered(bought, answer); }))
        return;
    // Reached only when the cycle took the purchase; a refused start leaves the shop as it was.
    // Touches stay off until Purchase_Answered turns them on, and Package_Select changes from a
    // bar index to a product number.
    Touch_On = false;
    Package_Select = product;
    Buy_Pending = 1;
    Menus_Enable(false);
}

bool Popup_Shop_Gold::CHK_Back_Key()
{
    // The exit button is hidden while the panel slides in, so the key is not taken then.
    // Afterwards true is returned even if the shop has to stay open, which keeps the key from
    // whatever lies behind it.
    if (!Showing() || !Btn_Exit || !Btn_Exit->isVisible())
        return false;
    // a purchase still inside its wait, or the reward ad, keeps the shop open
    if (!G.Purchase.Is_Waiting() && AD_Pending == 0)
        Set_Visible(false);
    return true;
}

void Popup_Shop_Gold::Set_Gold(int32_t gold)
{
    Font_Gold.Set_String(Number_Text(gold).c_str());
}

void Popup_Shop_Gold::Btn_Enable(bool on)
{
    for (Gold_Pack& pack : Pack)
        if (pack.Row_Menu)
            pack.Row_Menu->setEnabled(on);
}

void Popup_Shop_Gold::Callback_Btn(eng::Ref* sender)
{
    G.Sound_Play(SOUND_BUTTON, false);
    auto* item = dynamic_cast<eng::MenuItem*>(sender);
    // The pending tests matter here, not just the disabled menus: after a timeout the buttons are
    // back on while the store may still answer, and a second purchase must not start.
    if (!item || Buy_Pending || G.Purchase.Is_Pending())
        return;
    // The tag is the product number Build_Rows gave the button, not the row's place on screen: the
    // top row carries tag 2.
    const int32_t product = item->getTag();
    if (product < 0 || product >= PACKS)
        return;
    if (!G.Purchase.Start(this, product,
                          [this](int bought, Purchase_Answer answer) { Purchase_Answered(bought, answer); }))
        return;
    Select_Pack = product;
    Buy_Pending = 1;
    Menus_Enable(false);
}

void Popup_Shop_Gold::Callback_Exit(eng::Ref*)
{
    G.Sound_Play(SOUND_BUTTON, false);
    // Nothing is tested here, because starting a purchase or an ad switches this button's menu
    // off. Hiding also passes control back to the owner.
    Set_Visible(false);
}

void Popup_Shop_Gold::Callback_Reward(eng::Ref*)
{
    G.Sound_Play(SOUND_BUTTON, false);
    if (AD_Pending || !Btn_AD)
        return;
    // The menus go off and the ad button disappears at once, so a second tap cannot book or start
    // another ad. Process brings the menus back when the wait ends; the button itself is judged
    // again at the next show.
    Menus_Enable(false);
    Btn_AD->setVisible(false);
    // the day's bonus is booked before the ad plays: a cancel uses it too
    G.Info.Get_Shot_AD_Bonus_Complete();
    showRewardADJNI();
    m_AD_Wait.Start();
    AD_Pending = 1;
}

// Runs when the slide has ended and reveals what Set_Visible hid. From here on the back key can
// close the shop.
void Popup_Shop_Gold::Callback_Appear_Box()
{
    if (!BG)
        return;
    Font_Title.Set_Visible(true);
    Btn_Exit->setVisible(true);
    Spr_Pendant->setVisible(true);
    // a purchase or the ad still out keeps the buttons off
    Menu_Btn->setEnabled(!Buy_Pending && !AD_Pending);
    Popup_Pop_In(Btn_Exit, [this] { Callback_Appear_Btn(); });
    // Asked anew at every show: the button needs both a bonus left for the day and an ad ready to
    // play.
    Btn_AD->setVisible(G.Info.Get_Shot_AD_Bonus_Once() != 0 && isRewardADReadyJNI());
}

// Called at the end of the exit button's pop-in; nothing has to follow it.
void Popup_Shop_Gold::Callback_Appear_Btn() {}

// ---- building ----

void Popup_Shop_Gold::Build()
{
    BG = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    BG->setPosition(G.Win_Center);
    Layer_Popup->addChild(BG);
    const eng::Size panel = BG->getContentSize();
    const float W = panel.width, H = panel.height;
    eng::DrawNode* stencil = eng::DrawNode::create();
    // The window's upper edge slopes slightly, and the clip node is raised by 70. With a panel 900
    // high, the rows show from 70 up to 835 on the left and 844 on the right.
    const eng::Vec2 window[4] = {{0.f, 0.f}, {W, 0.f}, {W, 0.86f * H}, {0.f, 0.85f * H}};
    stencil->drawSolidPoly(window, 4, eng::Color4F(1.f, 1.f, 1.f, 1.f));
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setPosition(0.f, 70.f);
    BG->addChild(clip);
    Layer_Scroll = eng::Layer::create();
    clip->addChild(Layer_Scroll);
    // The slide moves Layer_Scroll, so the layer has to exist first. Bars and rows are its
    // children and scroll together, while the title is put on BG, outside the clip, because it
    // stands above the panel's top edge.
    Slide.Init_QN_SLID(Layer_Scroll, 1, SCROLL_RANGE);
    Build_Bars(Layer_Scroll, panel);
    Font_Title.Init_QN_Font(BG, "", 38.f);
    Font_Title.Set_Position(eng::Vec2(0.5f * W, 1.04f * H));
    Build_Pendant();
    Build_Rows(Layer_Scroll, panel);
    Build_Buttons(panel);
}

void Popup_Shop_Gold::Build_Bars(eng::Node* scroll, const eng::Size& panel)
{
    for (int32_t i = 0; i < BARS; ++i) {
        eng::Sprite* bar = eng::Sprite::createWithSpriteFrameName(BAR_FRAME[i]);
        // Bars are 175 apart from the top: in a panel 900 high their centres are at 685, 510 and
        // 335. The gold rows continue below, the first at 145.
        bar->setPosition(0.5f * panel.width, panel.height - 215.f - 175.f * static_cast<float>(i));
        scroll->addChild(bar);
        Spr_Bar[i] = bar;
        const eng::Size b = bar->getContentSize();
        Font_Bar_Title[i].Init_QN_Font(bar, "", 30.f);
        Font_Bar_Title[i].Set_Basic_Width(260.f);
        Font_Bar_Title[i].Set_AnchorPoint(eng::Vec2(0.f, 1.f));
        Font_Bar_Title[i].Set_HorizontalAlignment(eng::TextHAlignment::LEFT);
        Font_Bar_Title[i].Set_Position(eng::Vec2(0.18f * b.width, 0.87f * b.height));
        // written once: the store's prices do not change while the game runs
        Font_Bar_Price[i].Init_QN_Font(bar, Price_Text(PRODUCT_COSTUME_PACKAGE + i).c_str(), 28.f);
        Font_Bar_Price[i].Set_AnchorPoint(eng::Vec2(1.f, 0.f));
        Font_Bar_Price[i].Set_Position(eng::Vec2(0.95f * b.width, 0.12f * b.height));
        // The costume bar carries no gold and gets no mark. Package_Gold has only the other two,
        // hence i - 1: bar 1 reads entry 0, bar 2 entry 1.
        if (i > 0 && Sale_On())
            Sale_Mark(m_Sale_Bar[i], bar, Sale_Bonus(G.Gold_Bonus_Percent, Package_Gold[i - 1]),
                      eng::Vec2(0.39f * b.width, 0.545f * b.height));
    }
}

void Popup_Shop_Gold::Build_Pendant()
{
    Spr_Pendant = Gold_Pendant(Font_Gold, Spr_Gold_Icon, "000000");
    const eng::Size button = Frame_Size("btn_circle_blue.png");
    const float p = Spr_Pendant->getContentSize().width;
    // Leaves the width of a round button free in the corner. With a button 80 wide, a pendant 200
    // wide and a window 720 wide, the pendant's x is 720 - 56 - 80 - 30 = 554.
    Spr_Pendant->setPosition(G.Win_Size.width - 0.7f * button.width - 0.4f * p - 30.f,
                             G.Win_Size.height - 0.7f * button.height);
    // Hung on the popup's layer and not on the panel, so it keeps its place on the screen while
    // the panel slides.
    Layer_Popup->addChild(Spr_Pendant);
    Effect.Set_Targer(Spr_Pendant, Spr_Gold_Icon);
    const int32_t percent = G.Gold_Bonus_Percent;
    if (Sale_On())
        Looped(Spr_Pendant,
               percent == 100  ? "100sale"
               : percent == 30 ? "30sale"
                               : "20sale",
               Spr_Gold_Icon->getPosition());
}

void Popup_Shop_Gold::Build_Rows(eng::Node* scroll, const eng::Size& panel)
{
    const float W = panel.width, H = panel.height;
    for (int32_t j = 0; j < PACKS; ++j) {
        Gold_Pack& pack = Pack[j];
        eng::Sprite* row = eng::Sprite::create();
        row->setTextureRect(eng::Rect(0.f, 0.f, 0.9f * W, 117.5f));
        row->setColor(eng::Color3B(255, 255, 255));
        row->setOpacity(10);
        // The loop runs in product order and the slot decides the height. Rows are 117.5 high at a
        // pitch of 120, which leaves a narrow gap; in a panel 900 high, product 0 in slot 2 lands
        // at 145 - 240 = -95.
        row->setPosition(0.495f * W, 0.3f * H - 125.f - 120.f * static_cast<float>(Pack_Slot[j]));
        scroll->addChild(row);
        pack.Row = row;
        eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("popup_large_line.png");
        // Taken from the row's lower edge, so the row must already have its size and position. The
        // line sits on the scroll layer, above the rows.
        line->setPosition(0.5f * W, row->getBoundingBox().getMinY());
        scroll->addChild(line, 10);
        const eng::Size r = row->getContentSize();
        eng::Sprite* slot = eng::Sprite::createWithSpriteFrameName("slot_item.png");
        const eng::Size s = slot->getContentSize();
        slot->setPosition(0.7f * s.width, 0.5f * r.height);
        row->addChild(slot);
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("item_gold.png");
        icon->setScale(0.6f);
        icon->setPosition(At(slot, 0.5f, 0.5f));
        slot->addChild(icon);
        // Products 2 and 5 are the two that PACK_SLOT puts at the top; a change to that table
        // should keep these numbers in step.
        if (j == 2 || j == 5) {
            Looped(slot, "glitter effect", At(slot, 0.5f, 0.5f));
            eng::Sprite* badge = eng::Sprite::createWithSpriteFrameName(j == 2 ? "icon_hot.png" : "icon_best.png");
            badge->setAnchorPoint(eng::Vec2(0.f, 1.f));
            badge->setPosition(0.f, s.height);
            slot->addChild(badge);
        }
        const float x = slot->getPositionX();
        QN_Font gold;
        gold.Init_QN_Font(row, Number_Text(pack.Gold).c_str(), 34.f);
        gold.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
        gold.Set_Position(eng::Vec2(x + 0.6f * s.width, 0.8f * s.height));
        if (Sale_On())
            Sale_Mark(m_Sale_Row[j], row, Sale_Bonus(G.Gold_Bonus_Percent, pack.Gold),
                      eng::Vec2(x + 1.9f * s.width, 0.8f * s.height));
        // Label_Bonus stays null for a pack without a bonus, and Set_Visible tests for that before
        // it writes the text.
        if (pack.Bonus > 0) {
            eng::Label* bonus = eng::Label::createWithSystemFont(
                Text_With_Number(G.Text.Get_Text(TEXT_BONUS), pack.Bonus), "Arial", 26);
            bonus->setTextColor(eng::Color4B(80, 0, 0, 255));
            bonus->setAnchorPoint(eng::Vec2(0.f, 0.5f));
            bonus->setPosition(x + 0.6f * s.width, 0.36f * s.height);
            row->addChild(bonus);
            Label_Bonus[j] = bonus;
        }
        eng::MenuItemSprite* buy = Picture_Button("btn_buy.png", [this](eng::Ref* b) { Callback_Btn(b); });
        buy->setScale(0.8f);
        buy->setTag(j);
        const eng::Size bs = buy->getContentSize();
        buy->setPosition(r.width - 0.43f * bs.width, 0.475f * r.height);
        Font_Price[j].Init_QN_Font(buy, "", 30.f);
        Font_Price[j].Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
        // One menu for each row, so that Process can switch a row by its own position in the
        // window.
        pack.Row_Menu = Sub_Menu::create(buy, nullptr);
        pack.Row_Menu->setPosition(0.f, 0.f);
        row->addChild(pack.Row_Menu);
    }
}

void Popup_Shop_Gold::Build_Buttons(const eng::Size& panel)
{
    Btn_Exit = Picture_Button("btn_long_green.png", [this](eng::Ref* b) { Callback_Exit(b); });
    Btn_Exit->setPosition(0.5f * panel.width, -0.1f * panel.height);
    Font_Exit.Init_QN_Font(Btn_Exit, "", 36.f);
    Font_Exit.Set_Position(At(Btn_Exit, 0.5f, 0.5f));
    Btn_AD = Picture_Button("icon_reward_100.png", [this](eng::Ref* b) { Callback_Reward(b); });
    const float exit_w = Btn_Exit->getContentSize().width, ad_w = Btn_AD->getContentSize().width;
    // Placed from the exit button's edge, so that one has to be positioned first: centre 300,
    // widths 240 and 100 give 300 + 120 + 50 + 15 = 485.
    Btn_AD->setPosition(Btn_Exit->getPositionX() + 0.5f * exit_w + 0.5f * ad_w + 15.f, -0.1f * panel.height);
    Btn_AD->setVisible(false);
    Menu_Btn = Ex_Menu::create(Btn_Exit, Btn_AD, nullptr);
    Menu_Btn->setPosition(0.f, 0.f);
    BG->addChild(Menu_Btn, 1);
}

// ---- the menus, the owners and the store's answers ----

void Popup_Shop_Gold::Menus_Enable(bool on)
{
    // Null until the first show has built the panel; the rows' menus are tested the same way in
    // Btn_Enable.
    if (Menu_Btn)
        Menu_Btn->setEnabled(on);
    Btn_Enable(on);
}

// The order of the tests is the same as in Owner_Close and in the choice of parent in Init. All
// three must agree, or one owner would be switched off and another switched back on. The popups
// come before the hidden-area map, so with both set it is the popup that steps aside.
void Popup_Shop_Gold::Owner_Show()
{
    if (Owner_Main) {
        Owner_Main->Set_Run(false);
        Owner_Main->Set_Visible(false, true);
    } else if (Owner_Dress_Room) {
        Owner_Dress_Room->Set_Hide(true);
    } else if (Owner_Continue) {
        Owner_Continue->Set_Hide(true);
    } else if (Owner_Shop_Item) {
        Owner_Shop_Item->Set_Hide(true);
    } else if (Owner_Booster_Random) {
        Owner_Booster_Random->Set_Hide(true);
    } else if (Owner_HA) {
        Owner_HA->Set_Run(false);
        Owner_HA->Set_Visible(false);
    }
}

void Popup_Shop_Gold::Owner_Close()
{
    if (Owner_Main) {
        Owner_Main->Set_Run(true);
        Owner_Main->Set_Visible(true, true);
        // Called last, when the lobby is running and visible again, because it may open another
        // popup. Only the lobby, the dress room and the map are given Call_Type; the popups just
        // return.
        Owner_Main->Popup_Retrun(Call_Type);
    } else if (Owner_Dress_Room) {
        Owner_Dress_Room->Set_Hide(false);
        Owner_Dress_Room->Popup_Retrun(Call_Type);
    } else if (Owner_Continue) {
        Owner_Continue->Set_Hide(false);
    } else if (Owner_Shop_Item) {
        Owner_Shop_Item->Set_Hide(false);
    } else if (Owner_Booster_Random) {
        Owner_Booster_Random->Set_Hide(false);
    } else if (Owner_HA) {
        Owner_HA->Set_Run(true);
        Owner_HA->Set_Visible(true);
        Owner_HA->Popup_Retrun(Call_Type);
    }
}

void Popup_Shop_Gold::Owner_Gold(bool purchase)
{
    const int32_t gold = G.Info.Get_Jewel();
    // a purchase closes a shop that still shows; a hidden one only refreshes its owner
    if (purchase && Showing())
        Set_Visible(false);
    if (Owner_Main)
        Owner_Main->Set_Gold(gold);
    else if (Owner_Dress_Room)
        Owner_Dress_Room->Set_Gold(gold);
    else if (Owner_Continue)
        return;
    else if (Owner_Shop_Item)
        Owner_Shop_Item->Set_Gold(gold);
    else if (Owner_Booster_Random)
        Owner_Booster_Random->Set_Gold(gold);
    else if (Owner_HA)
        Owner_HA->Set_Gold(gold);
}

void Popup_Shop_Gold::Purchase_Answered(int product, Purchase_Answer answer)
{
    // The selection is left alone because the same purchase can still be answered; the next call
    // then clears it.
    if (answer == Purchase_Answer::Timed_Out) {
        // still pending: a late success is granted; the buttons come back meanwhile
        Buy_Pending = 0;
        Touch_On = true;
        Menus_Enable(true);
        return;
    }
    Buy_Pending = 0;
    Touch_On = true;
    Select_Pack = -1;
    Package_Select = -1;
    if (answer == Purchase_Answer::Failed) {
        Menus_Enable(true);
        return;
    }
    if (product >= 0 && product < PACKS) {
        // This sum is only for the message. No gold is added here; the counters below read what
        // G.Info already holds. A pack of 10000 with a sale bonus of 3000 is announced as 13000.
        const int32_t credited = Pack[product].Gold + Sale_Bonus(G.Gold_Bonus_Percent, Pack[product].Gold);
        Toast(Text_With_Number(G.Text.Get_Text(TEXT_BOUGHT), credited).c_str());
    } else if ((product == PRODUCT_SPECIAL_PACKAGE || product == PRODUCT_SUPER_PACKAGE) && Owner_Ready) {
        for (int32_t item : {3, 5, 4})
            Owner_Ready->Update_Item(item);
    }
    // The shop's own counter is set first, since Owner_Gold(true) closes the shop if it still
    // shows.
    Set_Gold(G.Info.Get_Jewel());
    Owner_Gold(true);
}

int32_t Popup_Shop_Gold::Bar_At(const eng::Vec2& p) const
{
    if (!Layer_Scroll)
        return -1;
    // Converted into the scroll layer's coordinates, so the bars are found wherever they have been
    // scrolled to. The clipping window is not considered here; Touch_Down has already tested the
    // panel.
    const eng::Vec2 q = Layer_Scroll->convertToNodeSpace(p);
    for (int32_t i = 0; i < BARS; ++i)
        if (Spr_Bar[i] && Spr_Bar[i]->getBoundingBox().containsPoint(q))
            return i;
    return -1;
}
