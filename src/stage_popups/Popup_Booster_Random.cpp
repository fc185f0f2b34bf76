// The random booster box shop. One box costs 900 gold and is sold only while
// the player owns none; the pack of 50 comes from the store. It slides in
// from below over the ready popup, which steps aside until it closes.
#include "stage_popups/Popup_Booster_Random.h"

#include <string>

#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "stage_popups/Popup_Ready.h"
#include "store/Shop_Ower_Info.h"

namespace {

const int32_t TEXT_PRICE_UNKNOWN = 38;
const int32_t TEXT_BUY = 73;
const int32_t TEXT_NAME = 500;
const int32_t TEXT_DESCRIPTION = 501;
const float GOLD_ICON_SCALE = 0.35f;

eng::Sprite* Add_Sprite(eng::Node* parent, const char* frame, float x, float y)
{
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    s->setPosition(x, y);
    parent->addChild(s);
    return s;
}

} // namespace

void Popup_Booster_Random::Init_Popup_Booster_Random(Popup_Ready* ready, Scene_Main* lobby)
{
    m_Ready = ready;
    m_Lobby = lobby;
    m_Mode = -1;
    m_Run = true;
}

void Popup_Booster_Random::Set_Visible(bool show, int32_t mode)
{
    if (!show) {
        // Hidden already: nothing to close, and the ready popup, or whatever
        // closed it meanwhile, is left as it is.
        if (!Get_Visible())
            return;
        m_Mode = mode;
        // Get_Visible reads the panel's own flag, so hiding the layer alone would leave the shop
        // counted as open.
        m_BG->setVisible(false);
        m_Layer->setVisible(false);
        m_Menu_Package->setVisible(false);
        if (m_Ready)
            m_Ready->Set_Hide(false);
        return;
    }
    m_Mode = mode;
    if (!m_BG) {
        // The first show builds everything, so the ready popup's layer must exist by then; later
        // shows reuse the nodes.
        Build();
    } else {
        m_BG->setVisible(true);
        m_Layer->setVisible(true);
    }
    // Build leaves these texts empty; they are written on each show so that the gold and the texts
    // are current.
    m_Gold.Set_String(std::to_string(G.Info.Get_Jewel()).c_str());
    m_Name.Set_String(G.Text.Get_Text(TEXT_NAME));
    m_Package.Set_String(G.Text.Get_Text(TEXT_NAME));
    m_Desc->setString(G.Text.Get_Text(TEXT_DESCRIPTION));
    Slide_In();
    if (m_Ready)
        m_Ready->Set_Hide(true);
}

void Popup_Booster_Random::Set_Hide(bool hide)
{
    // Build makes the panel, layer and menu together, so this one test covers all three before the
    // first show.
    if (!m_BG)
        return;
    // Only the layer is hidden, not the panel's flag: Get_Visible stays true while the gold shop
    // covers the panel.
    m_Layer->setVisible(!hide);
    m_Menu->setEnabled(!hide);
    if (!hide)
        Slide_In();
}

void Popup_Booster_Random::Set_Gold(int32_t gold)
{
    // The counter exists only after the first show, while the lobby is told in either case if
    // there is one.
    if (m_BG)
        m_Gold.Set_String(std::to_string(gold).c_str());
    if (m_Lobby)
        m_Lobby->Set_Gold(gold);
}

void Popup_Booster_Random::Process(float dt)
{
    m_Shop_Gold.Process(dt);
    // Polled whether or not the panel shows, so the answer to a pack purchase still arrives after
    // the shop was closed.
    G.Purchase.Poll(this, dt);
}

void Popup_Booster_Random::Touch_Down(const eng::Vec2& p)
{
    m_Shop_Gold.Touch_Down(p);
}

void Popup_Booster_Random::Touch_Move(const eng::Vec2& p)
{
    m_Shop_Gold.Touch_Move(p);
}

void Popup_Booster_Random::Touch_Up(const eng::Vec2& p)
{
    m_Shop_Gold.Touch_Up(p);
}

bool Popup_Booster_Random::Get_Touch_Use()
{
    return m_Shop_Gold.Get_Visible();
}

bool Popup_Booster_Random::Get_Visible()
{
    return m_BG && m_BG->isVisible();
}

bool Popup_Booster_Random::Is_Visible()
{
    return m_Shop_Gold.Get_Visible() || Get_Visible();
}

bool Popup_Booster_Random::Get_Visible_Sub()
{
    return Get_Visible() || m_Shop_Gold.Get_Visible();
}

bool Popup_Booster_Random::CHK_Back_Key()
{
    // The gold shop lies over the panel and gets the key first. With neither open the answer is
    // false, and the key is left to the caller.
    if (m_Shop_Gold.CHK_Back_Key())
        return true;
    if (!Get_Visible())
        return false;
    Set_Visible(false, -1);
    return true;
}

void Popup_Booster_Random::Set_Run(bool run)
{
    // Both menus are null until the first show, so a call before that only stores the flag.
    m_Run = run;
    if (m_Menu)
        m_Menu->setEnabled(run);
    if (m_Menu_Package)
        m_Menu_Package->setEnabled(run);
}

void Popup_Booster_Random::Callback_Close(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Set_Visible(false, -1);
}

void Popup_Booster_Random::Callback_Buy(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Game_Info& info = G.Info;
    // Tested before the price, so a player who has a box is neither charged nor sent to the gold
    // shop.
    if (info.Get_Random_Booster() != 0)
        return;
    const int32_t gold = info.Get_Jewel();
    // With 899 gold the gold shop opens and nothing is taken; with exactly 900 the purchase goes
    // through and leaves 0.
    if (gold < BOX_PRICE) {
        m_Shop_Gold.Set_Visible(true);
        return;
    }
    // Gold and box count both change in memory before the first save call, and the cloud send
    // comes after the last one.
    info.Set_Jewel(gold - BOX_PRICE);
    info.Set_Random_Booster(Game_Info::Counter_Add(info.Get_Random_Booster(), 1));
    info.Save_Random_Booster();
    if (m_Lobby)
        m_Lobby->Set_Gold(info.Get_Jewel());
    info.Save(false, true);
    info.Cloud_Send_Gold_Items();
    // The ready popup is still aside here, so its box is up to date before closing brings it back.
    if (m_Ready)
        m_Ready->Update_Booster_Random();
    Set_Visible(false, -1);
}

void Popup_Booster_Random::Callback_Package(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    // One purchase at a time: nothing while one waits for the store; past its
    // wait the cycle refuses a new one and says so.
    if (G.Purchase.Is_Waiting())
        return;
    // Both menus stay off until Package_Answer turns them on again, or at once below when the
    // cycle refuses the purchase and no answer will come.
    Set_Run(false);
    // The callback holds this popup's pointer, which is why the destructor leaves the purchase: a
    // later answer must not reach a destroyed popup.
    if (!G.Purchase.Start(this, PACKAGE_PRODUCT, [this](int, Purchase_Answer answer) { Package_Answer(answer); }))
        Set_Run(true);
}

void Popup_Booster_Random::Package_Answer(Purchase_Answer answer)
{
    // Failed or cancelled says nothing; after the wait the buttons come back
    // while the purchase stays out, and a late success still lands here.
    Set_Run(true);
    // Any answer but Granted ends here, with the shop still open and its buttons working.
    if (answer != Purchase_Answer::Granted)
        return;
    // No box is added here; the ready popup is only told to update its box.
    if (m_Ready)
        m_Ready->Update_Booster_Random();
    G.Sound_Play("SOUND_BUTTON.wav", false);
    // If the player closed the shop before a late success, this returns at once and leaves the
    // ready popup as it is.
    Set_Visible(false, -1);
}

void Popup_Booster_Random::Callback_Appear()
{
    // Second stage of the entrance: the slide calls this when the panel has arrived, and the end
    // of the button's pop-in calls Callback_Appear_Finish.
    Popup_Pop_In(m_Btn_Buy, [this] { Callback_Appear_Finish(); });
}

void Popup_Booster_Random::Callback_Appear_Finish()
{
    // The menu goes on only at the end of the entrance, so the buttons work once they stand in
    // their final places.
    m_Menu->setEnabled(true);
    m_Menu_Package->setVisible(true);
    m_Pendant->setVisible(true);
}

void Popup_Booster_Random::Build()
{
    // Without a ready popup the layers are still made but hang on no parent. They are siblings, so
    // that Set_Hide can put the panel away while the gold shop's layer stays up.
    eng::Node* parent = m_Ready ? m_Ready->Get_Layer() : nullptr;
    m_Layer_Shop = eng::Layer::create();
    m_Layer = eng::Layer::create();
    if (parent) {
        parent->addChild(m_Layer_Shop, Z_POPUP);
        parent->addChild(m_Layer, Z_POPUP);
    }
    const eng::Size win = G.Win_Size;
    const eng::Vec2 c = G.Win_Center;

    m_BG = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Layer->addChild(m_BG);
    const eng::Size bg = m_BG->getContentSize();
    const float W = bg.width;
    const float H = bg.height;

    m_Box = Add_Sprite(m_BG, "img_random_booster_box.png", 0.5f * W, 0.67f * H);
    m_Name.Init_QN_Font(m_BG, "", 30.f);
    m_Name.Set_Position(eng::Vec2(0.5f * W, 0.42f * H));
    m_Desc = eng::Label::createWithSystemFont("", "Arial", 30.f);
    m_Desc->setTextColor(eng::Color4B(80, 0, 0, 255));
    m_Desc->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_Desc->setPosition(0.5f * W, 0.22f * H);
    m_BG->addChild(m_Desc);

    eng::MenuItemSprite* close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    const eng::Size cs = close->getContentSize();
    Add_Sprite(close, "icon_close.png", 0.5f * cs.width, 0.525f * cs.height);
    close->setPosition(0.87f * W, 0.95f * H);

    m_Btn_Buy = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Buy(s); });
    const eng::Size bs = m_Btn_Buy->getContentSize();
    eng::Sprite* tag = eng::Sprite::createWithSpriteFrameName("icon_blue_bg.png");
    const eng::Size ts = tag->getContentSize();
    tag->setPosition(0.7f * ts.width, 0.525f * bs.height);
    m_Btn_Buy->addChild(tag);
    eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("item_gold.png");
    coin->setScale(GOLD_ICON_SCALE);
    coin->setPosition(0.25f * coin->getContentSize().width, 0.5f * ts.height);
    tag->addChild(coin);
    m_Price.Init_QN_Font(tag, std::to_string(BOX_PRICE).c_str(), 30.f);
    // Anchored at its right edge, so a longer price grows to the left and keeps its distance from
    // the tag's right side.
    m_Price.Set_AnchorPoint(eng::Vec2(1.f, 0.5f));
    m_Price.Set_Position(eng::Vec2(0.88f * ts.width, 0.5f * ts.height));
    QN_Font buy;
    buy.Init_QN_Font(m_Btn_Buy, G.Text.Get_Text(TEXT_BUY), 36.f);
    buy.Set_AnchorPoint(eng::Vec2(1.f, 0.5f));
    buy.Set_Position(eng::Vec2(0.85f * bs.width, 0.525f * bs.height));
    // The button hangs below the panel: for a height of 100 its centre is at -60 and its top edge
    // at -10, a gap of 10 under the panel.
    m_Btn_Buy->setPosition(0.5f * W, -0.6f * bs.height);

    m_Menu = Ex_Menu::create(close, m_Btn_Buy, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu->setPosition(0.f, 0.f);
    m_BG->addChild(m_Menu);

    eng::MenuItemSprite* bar = Picture_Button("bar_box50.png", [this](eng::Ref* s) { Callback_Package(s); });
    const eng::Size rs = bar->getContentSize();
    m_Package.Init_QN_Font(bar, "", 30.f);
    m_Package.Set_AnchorPoint(eng::Vec2(0.f, 0.f));
    m_Package.Set_Color(2);
    m_Package.Set_HorizontalAlignment(eng::TextHAlignment::LEFT);
    m_Package.Set_Position(eng::Vec2(0.02f * rs.width, 0.12f * rs.height));
    m_Package.NeonSign();
    // An empty price string means there is no store price to show, and the text for an unknown
    // price takes its place.
    const char* price = G.IAB_Price[PACKAGE_PRODUCT];
    m_Package_Price.Init_QN_Font(bar, price[0] ? price : G.Text.Get_Text(TEXT_PRICE_UNKNOWN), 28.f);
    m_Package_Price.Set_AnchorPoint(eng::Vec2(1.f, 0.f));
    m_Package_Price.Set_Position(eng::Vec2(0.95f * rs.width, 0.12f * rs.height));
    // This menu hangs on the layer, not on the panel, so it keeps its place near the bottom of the
    // screen while the panel slides. It stays hidden until the entrance ends.
    m_Menu_Package = Ex_Menu::create(bar, nullptr);
    m_Menu_Package->setPosition(c.x, 0.7f * rs.height);
    m_Menu_Package->setVisible(false);
    m_Layer->addChild(m_Menu_Package);

    // Centres panel and hanging button as one block. The button adds 1.1 of its height below, so
    // the panel moves up by half of that: for a button 100 high, 55 above the screen's centre.
    m_Rest = eng::Vec2(c.x, c.y + (H + 1.1f * bs.height) / 2.f - H / 2.f);
    m_BG->setPosition(m_Rest);

    m_Pendant = eng::Sprite::createWithSpriteFrameName("pendant_gold.png");
    const eng::Size ps = m_Pendant->getContentSize();
    // Never shown: the circle's size only places the pendant. As the pendant's child it is still
    // owned by the scene.
    eng::Sprite* circle = eng::Sprite::createWithSpriteFrameName("btn_circle_blue.png");
    const eng::Size ci = circle->getContentSize();
    circle->setVisible(false);
    m_Pendant->setPosition(win.width - 0.7f * ci.width - 0.4f * ps.width - 30.f, win.height - 0.7f * ci.height);
    m_Layer->addChild(m_Pendant);
    m_Pendant->addChild(circle);
    coin = Add_Sprite(m_Pendant, "item_gold.png", 0.3f * ps.width, 0.53f * ps.height);
    coin->setScale(GOLD_ICON_SCALE);
    m_Gold.Init_QN_Font(m_Pendant, "", 30.f);
    m_Gold.Set_Position(eng::Vec2(0.7f * ps.width + 25.f, 0.52f * ps.height));

    Shop_Ower_Info owner;
    owner.Owner_Ready = m_Ready;
    owner.Owner_Booster_Random = this;
    // The gold shop gets its own layer, so it does not vanish when the panel's layer is hidden.
    m_Shop_Gold.Init_Popup_Shop_Gold(owner, m_Layer_Shop);
}

void Popup_Booster_Random::Slide_In()
{
    // Hidden for the slide: Callback_Appear pops the button in, and Callback_Appear_Finish brings
    // the pendant back.
    m_Btn_Buy->setVisible(false);
    m_Pendant->setVisible(false);
    m_BG->setVisible(true);
    const float H = m_BG->getContentSize().height;
    m_Layer->setVisible(true);
    // The start point puts the panel's centre a full panel height below the screen: for H = 600
    // its top edge is at -300, well out of sight. The end is the rest point worked out in Build.
    Popup_Slide_In(m_BG, m_Menu, m_Layer, Popup_Rise(eng::Vec2(G.Win_Center.x, -H), m_Rest),
                   [this] { Callback_Appear(); });
}
