/*
 * Runs the lobby's panel for picking one of five eras from a scrolling, clipped list.
 * Init_Popup_TM has to store the lobby first; the first show then builds the nodes, and later
 * shows reuse them and refill the texts. Showing switches the lobby off and hiding switches it
 * back on, while the panel slides in with its title and close button held back until
 * Callback_Appear_Box. Touches and frame time go to the slider, which moves the list layer, and
 * m_Run gates both along with the enter buttons.
 */
#include "lobby/Popup_TM.h"

#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "lobby/Scene_Main.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"

namespace {

// The panel stands on the lobby itself.
const int Z_PANEL = 100;
const int TEXT_TITLE = 356;
const int TEXT_CLOSE = 27;
const int TEXT_INFO = 93;
// Names are shrunk by their label, descriptions squeezed here, to this width.
const float TEXT_WIDTH = 330.f;
// How far the list can move: the rows' height past the window, 852.5 - 56.
const float LIST_REACH = 796.5f;
const float ROW_HEIGHT = 137.5f;
const float ROW_STEP = 140.f;
// Measured down from the panel's height, in list coordinates, to the first row's centre; with
// ROW_STEP the fifth centre lies 198.8 + 4 * 140 = 758.8 down.
const float FIRST_ROW_DOWN = 198.8f;
const eng::Color4B INFO_TEXT(80, 0, 0, 255);
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";

struct Era
{
    const char* Icon;
    const char* Picture;
    int Name_Text;
};
// Indexed by era, the same number the enter button carries as its tag and Set_TM_Select receives.
// The name text ids do not run in sequence, so they can't be computed from the index.
const Era ERA[Popup_TM::ERAS] = {
    {"icon_area_001.png", "img_target_001.png", 492}, {"icon_area_002.png", "img_target_002.png", 494},
    {"icon_area_003.png", "img_target_003.png", 495}, {"icon_area_004.png", "img_target_004.png", 496},
    {"icon_area_005.png", "img_target_005.png", 353},
};

} // namespace

void Popup_TM::Init_Popup_TM(Scene_Main* lobby)
{
    m_Owner = lobby;
    m_Sprite_Cache = &eng::SpriteFrameCache::getInstance();
    m_Panel = nullptr;
    m_List_Layer = nullptr;
    m_Run = true;
}

void Popup_TM::Build()
{
    m_Panel = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    m_Panel->setPosition(G.Win_Center);
    m_Owner->addChild(m_Panel, Z_PANEL);
    const eng::Size ps = m_Panel->getContentSize();
    const float w = ps.width, h = ps.height;

    // The list shows through a window a little lower on its left than its right.
    eng::DrawNode* stencil = eng::DrawNode::create();
    const eng::Vec2 corners[4] = {eng::Vec2(0, 0), eng::Vec2(w, 0), eng::Vec2(w, 0.86f * h), eng::Vec2(0, 0.85f * h)};
    stencil->drawSolidPoly(corners, 4, eng::Color4F(1, 1, 1, 1));
    m_List_Window = eng::ClippingNode::create(stencil);
    m_List_Window->setInverted(false);
    m_List_Window->setPosition(0, 70);
    m_Panel->addChild(m_List_Window);
    m_List_Layer = eng::Layer::create();
    m_List_Window->addChild(m_List_Layer);

    m_Font_Title.Init_QN_Font(m_Panel, "", 36.f);
    m_Font_Title.Set_Position(eng::Vec2(0.5f * w, 1.06f * h));

    for (int i = 0; i < ERAS; ++i) {
        Era_Row& row = m_Row[i];
        const float y = h - FIRST_ROW_DOWN - ROW_STEP * static_cast<float>(i);
        row.Bar = eng::Sprite::create();
        row.Bar->setTextureRect(eng::Rect(0, 0, 0.9f * w, ROW_HEIGHT));
        row.Bar->setOpacity(10);
        row.Bar->setPosition(0.495f * w, y);
        m_List_Layer->addChild(row.Bar);
        eng::Sprite* line = eng::Sprite::createWithSpriteFrameName("popup_large_line.png");
        line->setPosition(0.5f * w, y);
        m_List_Layer->addChild(line, 10);

        const float bw = 0.9f * w, bh = ROW_HEIGHT;
        row.Icon = eng::Sprite::createWithSpriteFrameName(ERA[i].Icon);
        row.Icon->setPosition(0.13f * bw, 0.5f * bh);
        row.Bar->addChild(row.Icon);
        const eng::Vec2 ip = row.Icon->getPosition();
        const eng::Size is = row.Icon->getContentSize();
        // The icon is placed by its centre, so 0.7 of its width clears its right edge by 0.2: for
        // a width of 100 the text starts 70 from the centre, 20 past the edge.
        const float text_x = ip.x + 0.7f * is.width;

        row.Picture = eng::Sprite::createWithSpriteFrameName(ERA[i].Picture);
        row.Picture->setAnchorPoint(eng::Vec2(0, 0.5f));
        row.Picture->setPosition(text_x, 0.25f * bh);
        row.Bar->addChild(row.Picture);

        row.Font_Name.Init_QN_Font(row.Bar, "", 30.f);
        row.Font_Name.Set_Basic_Width(TEXT_WIDTH);
        row.Font_Name.Set_AnchorPoint(eng::Vec2(0, 1));
        row.Font_Name.Set_Position(eng::Vec2(text_x, ip.y + 0.5f * is.height - 7.f));

        row.Info = eng::Label::createWithSystemFont("", "Arial", 24.f);
        row.Info->setTextColor(INFO_TEXT);
        row.Info->setAnchorPoint(eng::Vec2(0, 1));
        row.Info->setPosition(text_x, ip.y + 0.21f * is.height - 7.f);
        row.Bar->addChild(row.Info);

        row.Btn_Enter = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Enterance(s); });
        const eng::Size es = row.Btn_Enter->getContentSize();
        eng::Sprite* enter = eng::Sprite::createWithSpriteFrameName("icon_enter.png");
        enter->setPosition(0.5f * es.width, 0.5f * es.height);
        row.Btn_Enter->addChild(enter);
        row.Btn_Enter->setTag(i);
        row.Btn_Enter->setPosition(0.9f * bw, 0.5f * bh);
        row.Menu = Ex_Menu::create(row.Btn_Enter, nullptr);
        row.Menu->setPosition(eng::Vec2::ZERO);
        // Set_Run skips rows that have no menu yet, so a switch made before the first show takes
        // effect here.
        row.Menu->setEnabled(m_Run);
        row.Bar->addChild(row.Menu);
    }

    // A panel taller than the rows leaves nothing to scroll (the slider takes a negative limit as 0).
    m_Slider = std::make_unique<QN_SLID>();
    m_Slider->Init_QN_SLID(m_List_Layer, 1, LIST_REACH - h);

    m_Btn_Close = Picture_Button("btn_long_green.png", [this](eng::Ref* s) { Callback_Close(s); });
    const eng::Size cs = m_Btn_Close->getContentSize();
    m_Font_Close.Init_QN_Font(m_Btn_Close, "", 36.f);
    m_Font_Close.Set_Position(eng::Vec2(0.5f * cs.width, 0.5f * cs.height));
    m_Btn_Close->setPosition(0.5f * w, -0.1f * h);
    m_Close_Menu = Ex_Menu::create(m_Btn_Close, nullptr);
    m_Close_Menu->setPosition(eng::Vec2::ZERO);
    m_Panel->addChild(m_Close_Menu, 1);
}

void Popup_TM::Set_Visible(bool show)
{
    // Hiding before anything was built returns here and leaves the lobby's run and visible state
    // alone.
    if (!m_Owner || (!show && !m_Panel))
        return;
    if (!m_Panel)
        Build();
    m_Close_Menu->setVisible(show);
    m_Panel->setVisible(show);
    // Over the whole lobby; its bar slides back in when the selector closes.
    m_Owner->Set_Run(!show);
    m_Owner->Set_Visible(!show, true);
    if (!show)
        return;

    m_Font_Title.Set_String(G.Text.Get_Text(TEXT_TITLE));
    m_Font_Close.Set_String(G.Text.Get_Text(TEXT_CLOSE));
    for (int i = 0; i < ERAS; ++i) {
        Era_Row& row = m_Row[i];
        row.Font_Name.Set_String(G.Text.Get_Text(ERA[i].Name_Text));
        row.Info->setString(G.Text.Get_Text(TEXT_INFO));
        const float width = row.Info->getContentSize().width;
        // A description 440 wide gets 330 / 440 = 0.75; a shorter one is set back to 1, because
        // the label may still carry the squeeze of an earlier text.
        row.Info->setScaleX(width > TEXT_WIDTH ? TEXT_WIDTH / width : 1.f);
    }

    // Hiding stops no actions, so those left from an earlier show are ended here before new ones
    // start on the same nodes.
    m_Btn_Close->stopAllActions();
    m_Btn_Close->setVisible(false);
    m_Font_Title.Set_Visible(false);
    m_Panel->stopAllActions();
    m_List_Layer->stopAllActions();
    const float w = m_Panel->getContentSize().width;
    // The panel starts at the window's width plus its own: with 720 and 600 its centre is at 1320
    // and its left edge at 1020, well off screen.
    Popup_Slide_In(m_Panel, m_Close_Menu, m_List_Layer,
                   Popup_Slide_Across(eng::Vec2(G.Win_Size.width + w, G.Win_Center.y), G.Win_Center),
                   [this]() { Callback_Appear_Box(m_List_Layer); });
}

bool Popup_TM::Get_Visible()
{
    return m_Panel && m_Panel->isVisible();
}

bool Popup_TM::Live() const
{
    return m_Panel && m_Panel->isVisible() && m_Run;
}

void Popup_TM::Process(float dt)
{
    // Build makes the slider together with the panel, so a non-null m_Panel also vouches for
    // m_Slider. Visibility isn't tested, so the slider keeps getting frames while the panel is
    // hidden.
    if (m_Run && m_Panel)
        m_Slider->Process(dt);
}

void Popup_TM::Touch_Down(const eng::Vec2& p)
{
    if (Live())
        m_Slider->Touch_Down(p);
}

void Popup_TM::Touch_Move(const eng::Vec2& p)
{
    if (Live())
        m_Slider->Touch_Move(p);
}

void Popup_TM::Touch_Up(const eng::Vec2& p)
{
    if (Live())
        m_Slider->Touch_Up(p);
}

bool Popup_TM::CHK_Back_Key()
{
    // Not while it slides in: the close button has to be there first.
    if (!Get_Visible() || !m_Btn_Close->isVisible())
        return false;
    Set_Visible(false);
    return true;
}

void Popup_TM::Set_Run(bool run)
{
    // Kept even when no rows exist yet, for Build to read. The close button doesn't follow this
    // switch.
    m_Run = run;
    for (Era_Row& row : m_Row)
        if (row.Menu)
            row.Menu->setEnabled(run);
}

void Popup_TM::Callback_Enterance(eng::Ref* sender)
{
    const eng::Node* button = dynamic_cast<eng::Node*>(sender);
    // A sender that is null or no node gives -1, which the range check turns away like other tags
    // outside 0 to 4, before any sound or change.
    const int era = button ? button->getTag() : -1;
    if (era < 0 || era >= ERAS || !m_Owner)
        return;
    G.Sound_Play(BUTTON_SOUND, false);
    // Closing first puts the lobby back in its running, visible state before its background is
    // changed.
    Set_Visible(false);
    G.Info.Set_TM_Select(era);
    G.Info.Save_Level();
    // The new background, and the next start draws a stage of this era.
    m_Owner->Set_TM_BG(era);
}

void Popup_TM::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false);
}

// Handed to the slide-in as its callback. The close button was hidden for the slide, and the back
// key is refused until it is visible.
void Popup_TM::Callback_Appear_Box(eng::Node*)
{
    m_Font_Title.Set_Visible(true);
    m_Close_Menu->setEnabled(true);
    Popup_Pop_In(m_Btn_Close);
}
