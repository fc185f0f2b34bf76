/*
 * Puts up the panel a player sees before a level: its title, its goals, the boosters to tick and
 * the start button. The panel is built on the first show and refilled from the game's data on each
 * later one, then slides in; the end of the slide switches its buttons on. Whichever of lobby,
 * stage and map owns it is stopped while it is open and set going again on close. A tick lives in
 * the slot's Select or in m_Box_Select, and the badge pictures follow it. Touches and the back key
 * are offered to the two shops before the panel itself.
 */
#include "stage_popups/Popup_Ready.h"

#include <string>

#include "core/Util.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"
#include "stage/Scene_Stage.h"
#include "story/Scene_HA.h"

namespace {

// The two faces of one badge: the first lies under a count, the second replaces it once the
// booster is ticked. Draw_Badge swaps them.
const char* const BADGE = "icon_red_bg.png";
const char* const BADGE_SELECTED = "icon_mark_ok.png";
const eng::Color4B BODY_TEXT(80, 0, 0, 255);

eng::Sprite* Add_Sprite(eng::Node* parent, const char* frame, float x, float y, int z = 0)
{
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    s->setPosition(x, y);
    parent->addChild(s, z);
    return s;
}

// fx and fy are fractions of the button's size, so an icon keeps its place on any picture: 0.8 on
// a button 100 wide puts its centre at 80.
eng::Sprite* Add_Icon(eng::Node* button, const char* frame, float fx, float fy)
{
    const eng::Size s = button->getContentSize();
    return Add_Sprite(button, frame, fx * s.width, fy * s.height);
}

} // namespace

// Any of lobby, stage and map may be null; Tell_Owner tests each one. Only the empty layer is made
// here, and m_BG stays null until the first show.
void Popup_Ready::Init_Popup_Ready(eng::Node* parent, Scene_Main* lobby, Scene_Stage* stage, Scene_HA* map)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Lobby = lobby;
    m_Stage = stage;
    m_Map = map;
    m_Layer = eng::Layer::create();
    if (parent)
        parent->addChild(m_Layer, Z_POPUP);
    for (eng::MenuItem*& b : m_Btn_Booster)
        b = nullptr;
    m_Mark_Bonus = nullptr;
    m_AD_Wait = 0;
}

// With reset false the slots keep their ticks and counts from before; with true they are counted
// again and unticked. Hiding does not read reset.
void Popup_Ready::Set_Visible(bool show, bool reset)
{
    if (show) {
        if (!m_BG)
            Build();
        // 1. the ad bar's words and the bonus mark
        AD_Bar_Text();
        if (m_Mark_Bonus)
            m_Mark_Bonus->setVisible(g_Specil_Bonus == 1);
        // 2. the fixed words
        m_Font_Target.Set_String(G.Text.Get_Text(93));
        m_Font_Booster.Set_String(G.Text.Get_Text(94));
        m_Hint->setString(G.Text.Get_Text(95));
        m_Font_Start.Set_String(G.Text.Get_Text(39));
        // 3. the title
        Game_Info& info = G.Info;
        if (On_Map()) {
            // An area that is not found gives an empty title instead of a null access.
            const HA_Info* area = info.Get_HA_INFO(info.Get_HA_Index());
            m_Title.Set_String(area ? G.Text.Get_Text(area->Name_Text) : "");
        } else {
            // The selected stage counts from 0 and the player's numbers from 1, so stage 0 reads
            // as 1. When Get_TM_Select is not -1, the level number is used as it is.
            const int32_t n = info.Get_TM_Select() == -1 ? info.Get_Stage_Select() + 1 : info.Get_Level();
            m_Title.Set_String(Text_With_Number(G.Text.Get_Text(61), n).c_str());
        }
        // 4. the map keeps its goal a secret
        Show_Secret_Goal(On_Map());
        // 5. the boosters, counted afresh
        if (reset) {
            for (int i = 0; i < SLOTS; ++i) {
                Booster_Slot& slot = m_Slot[i];
                const int32_t count = info.Get_Item_Count(SLOT_ITEM[i]);
                // With none owned both badge and count are hidden, and the old text may stay since
                // nobody sees it. The picture and scale are put back as well, because a tick from
                // the last show may have changed them.
                const bool has = count >= 1;
                if (has)
                    slot.Count.Set_String(std::to_string(count).c_str());
                slot.Badge->setVisible(has);
                slot.Count.Set_Visible(has);
                slot.Badge->setSpriteFrame(BADGE);
                slot.Badge->setScale(0.7f);
                slot.Select = 0;
            }
        }
        // 6.
        Update_Booster_Random();
        // 7. the goals
        if (!On_Map()) {
            m_Target.Refresh();
            m_Target.Set_Visible(true);
        } else {
            m_Target.Set_Visible(false);
        }
        // 8. and 9.
        Slide_In();
        // 10.
        m_BG->setVisible(true);
    } else {
        // Cleared on every close, even when the panel was never built.
        if (m_Lobby)
            m_Lobby->Ready_From_Start = false;
        AD_Bar_Show(false);
        if (m_BG)
            m_BG->setVisible(false);
    }
    Tell_Owner(show);
}

// Takes the panel away for a while without telling the owner, which therefore stays stopped. Ticks
// and counts are left alone, and coming back runs the whole slide again.
void Popup_Ready::Set_Hide(bool hide)
{
    if (!m_BG)
        return;
    m_BG->setVisible(!hide);
    m_Menu->setEnabled(!hide);
    if (hide) {
        AD_Bar_Show(false);
        return;
    }
    Slide_In();
    AD_Bar_Show(true);
}

bool Popup_Ready::Get_Visible()
{
    return m_BG && m_BG->isVisible();
}

// Wider than Get_Visible: true as well while a shop or the booster box is open, even if the panel
// is hidden.
bool Popup_Ready::Is_Visible()
{
    return m_Shop_Item.Is_Visible() || m_Booster_Box.Get_Shop_Gold()->Get_Visible() || m_Booster_Box.Get_Visible() ||
           Get_Visible();
}

bool Popup_Ready::Get_Touch_Use()
{
    if (m_Booster_Box.Get_Shop_Gold()->Get_Visible())
        return true;
    return m_Shop_Item.Get_Touch_Use();
}

void Popup_Ready::Touch_Down(const eng::Vec2& p)
{
    m_Shop_Item.Touch_Down(p);
    m_Booster_Box.Get_Shop_Gold()->Touch_Down(p);
    // The ad bar gets the touch only when neither the item shop nor the booster box is open over
    // it.
    if (!m_Shop_Item.Is_Visible() && !m_Booster_Box.Get_Visible())
        AD_Bar_Touch(p);
}

void Popup_Ready::Touch_Move(const eng::Vec2& p)
{
    m_Shop_Item.Touch_Move(p);
    m_Booster_Box.Get_Shop_Gold()->Touch_Move(p);
}

void Popup_Ready::Touch_Up(const eng::Vec2& p)
{
    m_Shop_Item.Touch_Up(p);
    m_Booster_Box.Get_Shop_Gold()->Touch_Up(p);
}

// One press closes one thing, asked in this order: item shop, gold shop, booster box, panel.
// Asking the panel earlier would close it underneath an open shop.
bool Popup_Ready::CHK_Back_Key()
{
    if (m_Shop_Item.CHK_Back_Key())
        return true;
    if (m_Booster_Box.Get_Shop_Gold()->CHK_Back_Key())
        return true;
    if (m_Booster_Box.Get_Visible()) {
        m_Booster_Box.Set_Visible(false, -1);
        return true;
    }
    // not while the start button is still to pop in
    if (Get_Visible() && m_Btn_Start->isVisible()) {
        Set_Visible(false, true);
        return true;
    }
    // Also reached while the panel is still sliding in: the key is then reported as not taken.
    return false;
}

// Runs whether or not the panel shows; none of the three calls depends on its visibility here.
void Popup_Ready::Porceess(float dt)
{
    m_Shop_Item.Process(dt);
    m_Booster_Box.Process(dt);
    AD_Process(dt);
}

// Refreshes one slot after its item count changed, leaving the tick as it is. Items outside 3 to 6
// have no slot, and before the first show there is nothing to draw on.
void Popup_Ready::Update_Item(int32_t item)
{
    if (item < 3 || item > 6 || !m_BG)
        return;
    // Items and slots are not in the same order: item 4 gives index 1 and so slot 2, while item 5
    // gives slot 1.
    static constexpr int SLOT_OF[4] = {0, 2, 1, 3};
    Booster_Slot& slot = m_Slot[SLOT_OF[item - 3]];
    const int32_t count = G.Info.Get_Item_Count(item);
    if (count <= 0)
        return;
    slot.Badge->setVisible(true);
    slot.Count.Set_String(std::to_string(count).c_str());
    // On a ticked slot the number stays hidden, as the tick picture takes its place.
    slot.Count.Set_Visible(slot.Select == 0);
}

void Popup_Ready::Update_Booster_Random()
{
    if (!m_BG)
        return;
    const int32_t boxes = G.Info.Get_Random_Booster();
    if (boxes <= 0) {
        m_Box_Badge->setVisible(false);
        m_Box_Count.Set_Visible(false);
        return;
    }
    m_Box_Count.Set_String(std::to_string(boxes).c_str());
    // Unlike the slots, the box's tick is kept in G.Info, where Callback_Boostar_Random writes it,
    // so it outlasts a reset of the panel.
    m_Box_Select = G.Info.Get_Random_Booster_CHK() ? 1 : 0;
    m_Box_Badge->setVisible(true);
    Draw_Badge(m_Box_Badge, m_Box_Count, m_Box_Select != 0);
}

void Popup_Ready::Callback_Close(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Set_Visible(false, true);
}

void Popup_Ready::Callback_Booster(eng::Ref* sender)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    // The tag is the slot index Build gave the button. A null sender becomes -1 and is turned away
    // by the range check, before any array is read.
    const int tag = sender ? static_cast<eng::Node*>(sender)->getTag() : -1;
    if (tag < 0 || tag >= SLOTS)
        return;
    const int32_t item = SLOT_ITEM[tag];
    if (G.Info.Get_Item_Count(item) < 1) {
        // Nothing to tick, so the shop opens on this very item and the slot stays unchanged.
        m_Shop_Item.Set_Visible(true, item);
        return;
    }
    Booster_Slot& slot = m_Slot[tag];
    // Only marks the choice; the item count is not touched here.
    slot.Select = slot.Select ? 0 : 1;
    Draw_Badge(slot.Badge, slot.Count, slot.Select != 0);
}

void Popup_Ready::Callback_Boostar_Random(eng::Ref*)
{
    G.Sound_Play("SOUND_BUTTON.wav", false);
    if (G.Info.Get_Random_Booster() <= 0) {
        m_Booster_Box.Set_Visible(true, 0);
        return;
    }
    m_Box_Select = m_Box_Select ? 0 : 1;
    G.Info.Set_Random_Booster_CHK(m_Box_Select != 0);
    Draw_Badge(m_Box_Badge, m_Box_Count, m_Box_Select != 0);
}

// Runs when the slide calls back. Until then the start button is hidden, which is also what
// CHK_Back_Key tests.
void Popup_Ready::Callback_Appear_Box()
{
    m_Menu->setEnabled(true);
    Popup_Pop_In(m_Btn_Start);
    AD_Bar_Show(true);
}

void Popup_Ready::Effect_Buy_Item(int32_t) {}

// Runs once, from the first Set_Visible. Positions are fractions of the panel's size, and most
// texts start empty because Set_Visible fills them on every show.
void Popup_Ready::Build()
{
    m_BG = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    m_Layer->addChild(m_BG);
    const eng::Size bg = m_BG->getContentSize();
    const float W = bg.width;
    const float H = bg.height;

    eng::Sprite* pendant = Add_Sprite(m_BG, "pendant_level.png", 0.5f * W, 0.98f * H);
    const eng::Size ps = pendant->getContentSize();
    m_Title.Init_QN_Font(pendant, "", 30.f);
    m_Title.Set_Basic_Width(250.f);
    m_Title.Set_Position(eng::Vec2(0.5f * ps.width, 0.33f * ps.height));

    m_Font_Target.Init_QN_Font(m_BG, "", 36.f);
    m_Font_Target.Set_Position(eng::Vec2(0.5f * W, 0.84f * H));
    m_Target.Init_Compo_Target(m_BG, 0.5f * W, 0.72f * H, 1, true);
    Add_Sprite(m_BG, "popup_large_line.png", 0.5f * W, 0.52f * H, 10);
    m_Font_Booster.Init_QN_Font(m_BG, "", 36.f);
    m_Font_Booster.Set_Position(eng::Vec2(0.5f * W, 0.46f * H));

    m_Hint = eng::Label::createWithSystemFont("", "Arial", 30.f);
    m_Hint->setTextColor(BODY_TEXT);
    m_Hint->setHorizontalAlignment(eng::TextHAlignment::LEFT);
    m_Hint->setAnchorPoint(eng::Vec2(0.f, 0.5f));
    m_Hint->setPosition(0.1f * W, 0.17f * H);
    m_BG->addChild(m_Hint);

    for (int i = 0; i < SLOTS; ++i) {
        eng::MenuItem* item = Picture_Button("btn_circle_green.png", [this](eng::Ref* s) { Callback_Booster(s); });
        item->setTag(i);
        // Centres run from 0.075 + 0.5 * 0.2125 = 0.18125 of the width for slot 0 to 0.81875 for
        // slot 3, which leaves equal margins on both sides.
        item->setPosition(0.075f * W + (i + 0.5f) * 0.2125f * W, 0.32f * H);
        Add_Icon(item, SLOT_PICTURE[i], 0.485f, 0.475f);
        m_Slot[i].Badge = Add_Icon(item, BADGE, 0.8f, 0.8f);
        m_Slot[i].Badge->setScale(0.7f);
        const eng::Size s = item->getContentSize();
        m_Slot[i].Count.Init_QN_Font(item, "0", 26.f);
        // The same spot as the badge. Both are children of the button, not of each other, so the
        // count can be hidden while the badge stays.
        m_Slot[i].Count.Set_Position(eng::Vec2(0.8f * s.width, 0.8f * s.height));
        m_Btn_Booster[i] = item;
    }

    eng::MenuItem* close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    Add_Icon(close, "icon_close.png", 0.5f, 0.525f);
    close->setPosition(0.89f * W, 0.96f * H);

    eng::MenuItem* box = Picture_Button("btn_circle_green.png", [this](eng::Ref* s) { Callback_Boostar_Random(s); });
    Add_Icon(box, "icon_random_booster_box.png", 0.485f, 0.475f);
    m_Box_Badge = Add_Icon(box, BADGE, 0.8f, 0.8f);
    m_Box_Badge->setScale(0.7f);
    m_Box_Badge->setVisible(false);
    const eng::Size bs = box->getContentSize();
    m_Box_Count.Init_QN_Font(box, "", 26.f);
    m_Box_Count.Set_Position(eng::Vec2(0.8f * bs.width, 0.8f * bs.height));
    m_Box_Count.Set_Visible(false);
    const eng::Vec2 slot3 = m_Btn_Booster[3]->getPosition();
    // Hangs the box under the fourth slot, so the slots must have been placed before this.
    box->setPosition(slot3.x, slot3.y - 0.91f * bs.height);

    // the button's own picture stays clear: its glow and label show
    m_Btn_Start = Picture_Button(
        "btn_long_blue.png", [this](eng::Ref* s) { Callback_Start(s); }, 0);
    const eng::Size ss = m_Btn_Start->getContentSize();
    // The glow is optional: if the skeleton comes back null, the button simply goes without it.
    if (eng::SkeletonAnimation* glow =
            eng::SkeletonAnimation::createWithJsonFile("start_eff.json", "start_eff.atlas")) {
        glow->setPosition(0.5f * ss.width, 0.5f * ss.height);
        glow->setAnimation(0, "start_eff_loop", true);
        m_Btn_Start->addChild(glow);
    }
    m_Font_Start.Init_QN_Font(m_Btn_Start, "", 36.f);
    m_Font_Start.Set_Position(eng::Vec2(0.5f * ss.width, 0.525f * ss.height));
    // The negative height puts the button below the panel's bottom edge; it still moves with the
    // panel, being in its menu.
    m_Btn_Start->setPosition(0.5f * W, -0.6f * ss.height);

    m_Menu = Ex_Menu::create(close, m_Btn_Start, box, m_Btn_Booster[0], m_Btn_Booster[1], m_Btn_Booster[2],
                             m_Btn_Booster[3], nullptr);
    // With the menu's origin on the panel's corner, the button positions above count in panel
    // coordinates.
    m_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu->setPosition(0.f, 0.f);
    m_BG->addChild(m_Menu);

    if (eng::SpriteFrame* streak = G.Info.Get_VCB_Frame()) {
        eng::Sprite* mark = eng::Sprite::createWithSpriteFrame(streak);
        mark->setPosition(-0.11f * ss.width, 0.6f * ss.height);
        m_Btn_Start->addChild(mark);
    }
    AD_Bar_Build();
    if (g_Specil_Bonus == 1)
        m_Mark_Bonus = Add_Sprite(m_Btn_Start, "mark_300_bonus.png", ss.width, 0.75f * ss.height);

    m_Shop_Item.Init_Popup_Shop_Item(this, nullptr, m_Lobby);
    m_Booster_Box.Init_Popup_Booster_Random(this, m_Lobby);
}

// Comes in from the right at a fixed height, 90 above the centre. On a screen 720 wide with a
// panel 600 wide it starts at x = 1320 and stops at the screen's centre.
void Popup_Ready::Slide_In()
{
    m_Btn_Start->setVisible(false);
    const eng::Size bg = m_BG->getContentSize();
    const eng::Vec2 c = G.Win_Center;
    Popup_Slide_In(m_BG, m_Menu, m_Layer,
                   Popup_Slide_Across(eng::Vec2(G.Win_Size.width + bg.width, c.y + 90.f), eng::Vec2(c.x, c.y + 90.f)),
                   [this] { Callback_Appear_Box(); });
}

// Lobby and map are hidden as well as stopped, the stage is only stopped. The lobby's gold check
// runs on closing alone.
void Popup_Ready::Tell_Owner(bool show)
{
    if (m_Lobby) {
        m_Lobby->Set_Visible(!show, true);
        m_Lobby->Set_Run(!show);
        if (!show)
            m_Lobby->CHK_Gold_Add_Once();
    }
    if (m_Stage)
        m_Stage->Set_Run(!show);
    if (m_Map) {
        m_Map->Set_Visible(!show);
        m_Map->Set_Run(!show);
    }
}

void Popup_Ready::Draw_Badge(eng::Sprite* badge, QN_Font& count, bool selected)
{
    badge->setSpriteFrame(selected ? BADGE_SELECTED : BADGE);
    badge->setScale(selected ? 1.0f : 0.7f);
    count.Set_Visible(!selected);
}

// Made on the first map show and kept. It stands at 0.72 of the height, where m_Target is, so
// Set_Visible shows one and hides the other.
void Popup_Ready::Show_Secret_Goal(bool show)
{
    if (show && !m_Secret) {
        const eng::Size bg = m_BG->getContentSize();
        m_Secret = Add_Sprite(m_BG, "slot_item_big.png", 0.5f * bg.width, 0.72f * bg.height);
        const eng::Size s = m_Secret->getContentSize();
        Add_Sprite(m_Secret, "block_secret.png", 0.5f * s.width, 0.5f * s.height);
        m_Secret_Label = eng::Label::createWithSystemFont("", "Arial", 30.f);
        m_Secret_Label->setTextColor(BODY_TEXT);
        m_Secret_Label->setPosition(0.5f * s.width, -0.3f * s.height);
        m_Secret->addChild(m_Secret_Label);
    }
    // Off the map with no picture made yet, there is nothing to hide.
    if (!m_Secret)
        return;
    m_Secret->setVisible(show);
    if (show)
        m_Secret_Label->setString(G.Text.Get_Text(234));
}

// -1 stands for no map stage selected.
bool Popup_Ready::On_Map() const
{
    return G.Info.Get_HA_Stage_Select() != -1;
}
