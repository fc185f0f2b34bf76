/*
 * Keeps one panel for three kinds of message and refills it on each show. A show checks the type,
 * runs Build if there is no panel yet, then Fill, then the slide-in, whose end calls
 * Callback_Appear_Box to enable the menu and bring in the OK button. The owner that is set, lobby
 * or map, gets the opposite state of the box on each show and hide. Callback_Ok acts on the type
 * and value kept from the last show, which a hide does not overwrite.
 */
#include "lobby/Popup_Main.h"

#include "core/Game_Info.h"
#include "core/Scene_Replace.h"
#include "core/Util.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "lobby/Scene_Main.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "story/Scene_HA.h"
#include "story/Scene_Restart.h"
#include "story/Story_Globals.h"

namespace {

const int Z_POPUP = 100009;
const int TEXT_CLOSE = 27;
const int TEXT_OK = 65;
const int TEXT_ENTER = 242;
const int TEXT_STARS = 243;
const int TEXT_LAST_TITLE = 244;
const int TEXT_LAST_BODY = 245;
const int TEXT_AREA_BODY = 246;
const int TEXT_REVIEW = 337;
// The word the restart scene reads: go on to the map of the area just set.
const int32_t RESTART_TO_MAP = 20;
const eng::Color4B BODY_TEXT(80, 0, 0, 255);
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";

} // namespace

// Makes only the layer; the panel waits for the first show. Set_Visible takes a null layer as the
// sign that this has not run and does nothing.
void Popup_Main::Init_Popup_Main(Scene_Main* lobby, eng::Node* parent, Scene_HA* map)
{
    m_Lobby = lobby;
    m_Map = map;
    m_Popup_Layer = eng::Layer::create();
    if (parent)
        parent->addChild(m_Popup_Layer, Z_POPUP);
}

// Title, body and picture start empty because Fill sets them for the message at hand. Fill also
// replaces the OK label's text.
void Popup_Main::Build()
{
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    m_Popup_Layer->addChild(m_Panel);
    const eng::Size ps = m_Panel->getContentSize();

    m_Font_Title.Init_QN_Font(m_Panel, "", 36.f);
    m_Font_Title.Set_Position(eng::Vec2(0.5f * ps.width, 0.7f * ps.height));
    m_Body = eng::Label::createWithSystemFont("", "Arial", 30.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    m_Body->setTextColor(BODY_TEXT);
    m_Panel->addChild(m_Body);
    m_Picture = eng::Sprite::create();
    m_Panel->addChild(m_Picture);

    m_Btn_Close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    const eng::Size xs = m_Btn_Close->getContentSize();
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(0.5f * xs.width, 0.5f * xs.height);
    m_Btn_Close->addChild(cross);
    m_Btn_Close->setPosition(0.87f * ps.width, 0.95f * ps.height);

    m_Btn_Ok = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Ok(s); });
    const eng::Size bs = m_Btn_Ok->getContentSize();
    m_Font_Ok.Init_QN_Font(m_Btn_Ok, G.Text.Get_Text(TEXT_OK), 36.f);
    m_Font_Ok.Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
    // With a centred anchor the button hangs clear below the panel: at a height of 100 its centre
    // is at -60 and it reaches from -10 to -110. That lower end is the 1.1 button heights used in
    // the centring below.
    m_Btn_Ok->setPosition(0.5f * ps.width, -0.6f * bs.height);

    m_Menu = Ex_Menu::create(m_Btn_Close, m_Btn_Ok, nullptr);
    // The menu sits on the panel's origin, so button places worked out from the panel's size hold
    // unchanged.
    m_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Menu);

    // Panel and the button hanging below it, centred together.
    m_Panel->setPosition(G.Win_Center.x, G.Win_Center.y + 0.5f * (ps.height + 1.1f * bs.height) -
                                             0.5f * m_Panel->getBoundingBox().size.height);
}

void Popup_Main::Show_Picture(const char* frame, float x, float y)
{
    eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    if (f)
        m_Picture->setSpriteFrame(f);
    m_Picture->setPosition(x, y);
    m_Picture->setVisible(f != nullptr);
}

// Expects a built panel. The last-stage and hidden-area messages place the title differently (size
// 36 at 0.7 of the height, size 30 at 0.23), so both set size and position again.
void Popup_Main::Fill(int32_t type, int32_t value)
{
    const eng::Size ps = m_Panel->getContentSize();
    const float w = ps.width, h = ps.height;
    // Only the review offer paints the OK label in neon.
    m_Font_Ok.Stop_Ani();
    // The label outlives a show, so neon from an earlier review offer is stopped before the colour
    // is set.
    m_Font_Ok.Set_Color(0);
    switch (type) {
    case STAR_BOX: {
        m_Btn_Close->setVisible(false);
        m_Font_Ok.Set_String(G.Text.Get_Text(TEXT_CLOSE));
        Show_Picture("eff_star.png", 0.5f * w, 0.67f * h);
        m_Font_Title.Set_Visible(false);
        m_Body->setString(Text_With_Number(G.Text.Get_Text(TEXT_STARS), G.Edit.Box_Open_Star));
        m_Body->setPosition(0.5f * w, 0.32f * h);
        break;
    }
    case LAST_STAGE:
        m_Store_Count = G.Store_Stage;
        m_Btn_Close->setVisible(false);
        // The review offer begins when the stage plus one reaches the released count. With 300
        // released, stage 298 gives 299 and a plain close; stage 299 gives 300 and the offer.
        if (G.Info.Get_Stage() + 1 < m_Store_Count) {
            // An offer an earlier show left unused goes with it: this OK only closes.
            m_Font_Ok.Set_String(G.Text.Get_Text(TEXT_CLOSE));
            m_Review = false;
        } else {
            m_Font_Ok.Set_String(G.Text.Get_Text(TEXT_REVIEW));
            m_Font_Ok.NeonSign();
            m_Review = true;
        }
        m_Font_Title.Set_Visible(true);
        m_Font_Title.Set_Font_Size(36.f);
        m_Font_Title.Set_String(G.Text.Get_Text(TEXT_LAST_TITLE));
        m_Font_Title.Set_Position(eng::Vec2(0.5f * w, 0.7f * h));
        m_Body->setString(G.Text.Get_Text(TEXT_LAST_BODY));
        m_Body->setPosition(0.5f * w, 0.4f * h);
        break;
    case HIDDEN_AREA: {
        m_Btn_Close->setVisible(true);
        m_Font_Ok.Set_String(G.Text.Get_Text(TEXT_ENTER));
        // An area without a record shows neither its picture nor its name.
        const HA_Info* area = G.Info.Get_HA_INFO(value);
        if (area) {
            Show_Picture(area->SPR_Name, 0.5f * w, 0.45f * h);
            m_Font_Title.Set_Visible(true);
            m_Font_Title.Set_Font_Size(30.f);
            m_Font_Title.Set_String(G.Text.Get_Text(area->Name_Text));
            m_Font_Title.Set_Position(eng::Vec2(0.5f * w, 0.23f * h));
        } else {
            m_Picture->setVisible(false);
            m_Font_Title.Set_Visible(false);
        }
        m_Body->setString(G.Text.Get_Text(TEXT_AREA_BODY));
        m_Body->setPosition(0.5f * w, 0.73f * h);
        break;
    }
    default: break;
    }
}

// A hide before the first show returns at once, so it neither touches the null panel nor switches
// the owner on.
void Popup_Main::Set_Visible(bool show, int32_t type, int32_t value)
{
    if (!m_Popup_Layer || (!show && !m_Panel))
        return;
    if (show) {
        // Tested before anything is stored or built, so an unknown type leaves an open message and
        // its owner as they are.
        if (type != STAR_BOX && type != LAST_STAGE && type != HIDDEN_AREA)
            return;
        m_Type = type;
        m_Value = value;
        if (!m_Panel)
            Build();
        Fill(type, value);

        // The box may be shown again while an earlier motion still runs. Button, panel and layer
        // are all stopped so that two motions do not drive the same nodes.
        m_Btn_Ok->stopAllActions();
        m_Btn_Ok->setVisible(false);
        m_Panel->stopAllActions();
        m_Popup_Layer->stopAllActions();
        // In from the left, a little above the centre, then the OK button.
        Popup_Slide_In(m_Panel, m_Menu, m_Popup_Layer,
                       Popup_Slide_Across(eng::Vec2(-m_Panel->getContentSize().width, G.Win_Center.y),
                                          eng::Vec2(G.Win_Center.x, 0.55f * G.Win_Size.height)),
                       [this]() { Callback_Appear_Box(m_Popup_Layer); });
    }

    m_Panel->setVisible(show);
    m_Popup_Layer->setVisible(show);
    if (m_Lobby) {
        m_Lobby->Set_Visible(!show, true);
        m_Lobby->Set_Run(!show);
    }
    if (m_Map) {
        m_Map->Set_Visible(!show);
        m_Map->Set_Run(!show);
    }
}

// The layer exists before anything has been shown, so the panel is what tells.
bool Popup_Main::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

// Also closes the messages whose close button is hidden. A review offer left open this way does no
// more, as the next last-stage show writes m_Review anew.
bool Popup_Main::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    Set_Visible(false, -1, 0);
    return true;
}

void Popup_Main::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false, -1, 0);
}

void Popup_Main::Callback_Ok(eng::Ref*)
{
    // Hiding comes first and switches the owner on again; m_Type and m_Value are still those of
    // the show.
    Set_Visible(false, -1, 0);
    if (m_Map && m_Type == HIDDEN_AREA) {
        // On to the offered area's map, through the restart scene; no button sound here.
        G.Info.Set_HA_Index(m_Value);
        // The scene change has begun, so the menu takes no second press.
        if (m_Menu)
            m_Menu->setEnabled(false);
        // Set before the restart scene is created, so it is in place whenever that scene reads it.
        g_ReStart = RESTART_TO_MAP;
        Scene_Replace(new Scene_Restart());
        return;
    }
    G.Sound_Play(BUTTON_SOUND, false);
    if (m_Type == LAST_STAGE && m_Review) {
        // Cleared before the page opens: one show gives one offer.
        m_Review = false;
        Review_View();
    }
}

// Runs when the slide ends. Until then the OK button is hidden and cannot be pressed in flight.
void Popup_Main::Callback_Appear_Box(eng::Node*)
{
    m_Menu->setEnabled(true);
    Popup_Pop_In(m_Btn_Ok);
}
