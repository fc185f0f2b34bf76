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

void Popup_Main::Init_Popup_Main(Scene_Main* lobby, eng::Node* parent, Scene_HA* map)
{
    Lobby = lobby;
    Map = map;
    Popup_Layer = eng::Layer::create();
    if (parent)
        parent->addChild(Popup_Layer, Z_POPUP);
}

void Popup_Main::Build()
{
    Panel = eng::Sprite::createWithSpriteFrameName("popup_common.png");
    Popup_Layer->addChild(Panel);
    const eng::Size ps = Panel->getContentSize();

    Font_Title.Init_QN_Font(Panel, "", 36.f);
    Font_Title.Set_Position(eng::Vec2(0.5f * ps.width, 0.7f * ps.height));
    Body = eng::Label::createWithSystemFont("", "Arial", 30.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
    Body->setTextColor(BODY_TEXT);
    Panel->addChild(Body);
    Picture = eng::Sprite::create();
    Panel->addChild(Picture);

    Btn_Close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    const eng::Size xs = Btn_Close->getContentSize();
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(0.5f * xs.width, 0.5f * xs.height);
    Btn_Close->addChild(cross);
    Btn_Close->setPosition(0.87f * ps.width, 0.95f * ps.height);

    Btn_Ok = Picture_Button("btn_long_blue.png", [this](eng::Ref* s) { Callback_Ok(s); });
    const eng::Size bs = Btn_Ok->getContentSize();
    Font_Ok.Init_QN_Font(Btn_Ok, G.Text.Get_Text(TEXT_OK), 36.f);
    Font_Ok.Set_Position(eng::Vec2(0.5f * bs.width, 0.525f * bs.height));
    Btn_Ok->setPosition(0.5f * ps.width, -0.6f * bs.height);

    Menu = Ex_Menu::create(Btn_Close, Btn_Ok, nullptr);
    Menu->setPosition(eng::Vec2::ZERO);
    Panel->addChild(Menu);

    // Panel and the button hanging below it, centred together.
    Panel->setPosition(G.Win_Center.x, G.Win_Center.y + 0.5f * (ps.height + 1.1f * bs.height) -
                                           0.5f * Panel->getBoundingBox().size.height);
}

void Popup_Main::Show_Picture(const char* frame, float x, float y)
{
    eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
    if (f)
        Picture->setSpriteFrame(f);
    Picture->setPosition(x, y);
    Picture->setVisible(f != nullptr);
}

void Popup_Main::Fill(int32_t type, int32_t value)
{
    const eng::Size ps = Panel->getContentSize();
    const float w = ps.width, h = ps.height;
    // Only the review offer paints the OK label in neon.
    Font_Ok.Stop_Ani();
    Font_Ok.Set_Color(0);
    switch (type) {
    case STAR_BOX: {
        Btn_Close->setVisible(false);
        Font_Ok.Set_String(G.Text.Get_Text(TEXT_CLOSE));
        Show_Picture("eff_star.png", 0.5f * w, 0.67f * h);
        Font_Title.Set_Visible(false);
        Body->setString(Text_With_Number(G.Text.Get_Text(TEXT_STARS), G.Edit.Box_Open_Star));
        Body->setPosition(0.5f * w, 0.32f * h);
        break;
    }
    case LAST_STAGE:
        Store_Count = G.Store_Stage;
        Btn_Close->setVisible(false);
        if (G.Info.Get_Stage() + 1 < Store_Count) {
            // An offer an earlier show left unused goes with it: this OK only closes.
            Font_Ok.Set_String(G.Text.Get_Text(TEXT_CLOSE));
            Review = false;
        } else {
            Font_Ok.Set_String(G.Text.Get_Text(TEXT_REVIEW));
            Font_Ok.NeonSign();
            Review = true;
        }
        Font_Title.Set_Visible(true);
        Font_Title.Set_Font_Size(36.f);
        Font_Title.Set_String(G.Text.Get_Text(TEXT_LAST_TITLE));
        Font_Title.Set_Position(eng::Vec2(0.5f * w, 0.7f * h));
        Body->setString(G.Text.Get_Text(TEXT_LAST_BODY));
        Body->setPosition(0.5f * w, 0.4f * h);
        break;
    case HIDDEN_AREA: {
        Btn_Close->setVisible(true);
        Font_Ok.Set_String(G.Text.Get_Text(TEXT_ENTER));
        // An area without a record shows neither its picture nor its name.
        const HA_Info* area = G.Info.Get_HA_INFO(value);
        if (area) {
            Show_Picture(area->SPR_Name, 0.5f * w, 0.45f * h);
            Font_Title.Set_Visible(true);
            Font_Title.Set_Font_Size(30.f);
            Font_Title.Set_String(G.Text.Get_Text(area->Name_Text));
            Font_Title.Set_Position(eng::Vec2(0.5f * w, 0.23f * h));
        } else {
            Picture->setVisible(false);
            Font_Title.Set_Visible(false);
        }
        Body->setString(G.Text.Get_Text(TEXT_AREA_BODY));
        Body->setPosition(0.5f * w, 0.73f * h);
        break;
    }
    default: break;
    }
}

void Popup_Main::Set_Visible(bool show, int32_t type, int32_t value)
{
    if (!Popup_Layer || (!show && !Panel))
        return;
    if (show) {
        if (type != STAR_BOX && type != LAST_STAGE && type != HIDDEN_AREA)
            return;
        Type = type;
        Value = value;
        if (!Panel)
            Build();
        Fill(type, value);

        Btn_Ok->stopAllActions();
        Btn_Ok->setVisible(false);
        Panel->stopAllActions();
        Popup_Layer->stopAllActions();
        // In from the left, a little above the centre, then the OK button.
        Popup_Slide_In(Panel, Menu, Popup_Layer,
                       Popup_Slide_Across(eng::Vec2(-Panel->getContentSize().width, G.Win_Center.y),
                                          eng::Vec2(G.Win_Center.x, 0.55f * G.Win_Size.height)),
                       [this]() { Callback_Appear_Box(Popup_Layer); });
    }

    Panel->setVisible(show);
    Popup_Layer->setVisible(show);
    if (Lobby) {
        Lobby->Set_Visible(!show, true);
        Lobby->Set_Run(!show);
    }
    if (Map) {
        Map->Set_Visible(!show);
        Map->Set_Run(!show);
    }
}

bool Popup_Main::Get_Visible()
{
    return Panel && Panel->isVisible();
}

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
    Set_Visible(false, -1, 0);
    if (Map && Type == HIDDEN_AREA) {
        // On to the offered area's map, through the restart scene; no button sound here.
        G.Info.Set_HA_Index(Value);
        if (Menu)
            Menu->setEnabled(false);
        g_ReStart = RESTART_TO_MAP;
        Scene_Replace(new Scene_Restart());
        return;
    }
    G.Sound_Play(BUTTON_SOUND, false);
    if (Type == LAST_STAGE && Review) {
        Review = false;
        Review_View();
    }
}

void Popup_Main::Callback_Appear_Box(eng::Node*)
{
    Menu->setEnabled(true);
    Popup_Pop_In(Btn_Ok);
}
