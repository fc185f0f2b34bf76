// The lobby's button bar, its counters and its slide-in.
#include <vector>

#include "avatar/Scene_Dress_Room.h"
#include "core/Scene_Replace.h"
#include "core/Util.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Coin_Flight.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Pending_Screen.h"
#include "core/ui/Screen_Kit.h"
#include "core/ui/Sub_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";

const int32_t TEXT_MSG = 1;
const int32_t TEXT_DRESS = 2;
const int32_t TEXT_STAGE = 3;
const int32_t TEXT_FACEBOOK = 4;
const int32_t TEXT_RANK = 40;
const int32_t TEXT_HA = 173;
const int32_t TEXT_FACEBOOK_IN = 223;
const int32_t TEXT_BONUS = 293;
const int32_t TEXT_HEART_FULL = 311;
const int32_t TEXT_TM = 356;

// The menu, the share mark and the pointing hands are all children of UI_Layer, so 100 against 10
// draws the marks and hands over the buttons.
const int32_t MENU_Z = 10;
const int32_t MARK_Z = 100;
// Counts among the dress-room button's own children, not on UI_Layer: it lifts the badge over the
// icon, which is added at the default order 0.
const int32_t DRESS_BADGE_Z = 10;

// Seen flags of the badge buttons are k + 1 for badge k.
const int32_t BADGE_HA = 0;
const int32_t BADGE_PACKAGE = 1;
const int32_t BADGE_RANK = 2;
const int32_t BADGE_TM = 3;

// The last main stage; past it the time machine opens.
const int32_t LAST_MAIN_STAGE = 499;
// The gift is offered from the stage after this one.
const int32_t GIFT_AFTER_STAGE = 5;
// From this selected stage the notice ticker runs.
const int32_t NOTICE_FROM_STAGE = 5;

// The places of Btn_Home.
enum Home {
    // The order must match the home array in Load_Bar_Layout, which is copied into Btn_Home by
    // position. Appear looks places up by these names, so its table may stand in another order.
    // HOMES is the count, 12, and has to equal the size of Btn_Home.
    HOME_OPTION,
    HOME_GOLD,
    HOME_PENDANT,
    HOME_HEART,
    HOME_MESSAGE,
    HOME_RANK,
    HOME_DRESS,
    HOME_HA,
    HOME_PACKAGE,
    HOME_TM,
    HOME_START,
    HOME_FACEBOOK,
    HOMES
};

// Where an item comes in from: the left edge, the right edge or the bottom.
enum class Side { Left, Right, Bottom };

// One row of Appear's table: the node to move, its place in Btn_Home and the edge it enters from.
// The node is borrowed from the scene graph.
struct Slide_Item
{
    eng::Node* Node;
    Home At;
    Side From;
};

// A button that shows nothing of its own, 100 x 100, for a skeleton on it.
eng::MenuItemSprite* Empty_Button(const eng::MenuItem::Callback& callback)
{
    // One sprite for each state of the item: normal, selected and disabled. Opacity 0 hides them
    // while their rectangle still gives the button its size for taps. The skeleton is later added
    // to the button and not to these sprites, so it does not fade with them.
    eng::Sprite* state[3];
    for (eng::Sprite*& s : state) {
        s = eng::Sprite::create();
        s->setTextureRect(eng::Rect(0.f, 0.f, 100.f, 100.f));
        s->setOpacity(0);
    }
    return eng::MenuItemSprite::create(state[0], state[1], state[2], callback);
}

eng::Sprite* Add_Icon(eng::Node* parent, const char* frame, float a, float b, float scale = 1.f)
{
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    s->setPosition(At(parent, a, b));
    s->setScale(scale);
    parent->addChild(s);
    return s;
}

// A looped skeleton at a point of parent; none when its files are missing.
eng::SkeletonAnimation* Add_Skeleton(eng::Node* parent, const char* name, const char* animation, const eng::Vec2& at,
                                     int z = 0)
{
    const std::string file(name);
    eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithJsonFile(file + ".json", file + ".atlas");
    // Callers go on without the skeleton: a button merely lacks its animation, and Add_New_Badge
    // stores the null, which is why Hand_Point is tested before it is cleared.
    if (!s)
        return nullptr;
    s->setAnimation(0, animation, true);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

void Add_Caption(QN_Font& label, eng::Node* button, const char* text, float size, float a, float b)
{
    label.Init_QN_Font(button, text, size);
    label.Set_Position(At(button, a, b));
}

// The sale animation of a gold bonus; none for any other percentage.
const char* Sale_Animation(int32_t percent)
{
    switch (percent) {
    case 100: return "100sale";
    case 30: return "30sale";
    case 20: return "20sale";
    // Null makes Load_Bar_Layout leave out the sale hand. A further percentage needs a case here
    // and an animation of that name in the skeleton.
    default: return nullptr;
    }
}

// Home overshot by 10 the way it travels, back to 5 short, then home.
eng::Vec2 Past_Home(Side from, float by)
{
    // The sign follows the direction of travel, so Appear can add the offset to overshoot and
    // subtract it to fall short. With home at x = 100, an item from the left stops at 110, 95 and
    // 100, and one from the right at 90, 105 and 100.
    switch (from) {
    case Side::Left: return eng::Vec2(by, 0.f);
    case Side::Right: return eng::Vec2(-by, 0.f);
    default: return eng::Vec2(0.f, by);
    }
}

// The "new" badge on a button, its four frames cycling for ever.
eng::Sprite* New_Badge_On(eng::Node* button)
{
    eng::Sprite* badge = Add_Icon(button, "icon_new_01.png", 0.5f, 0.87f);
    Cycle_New_Badge(badge);
    return badge;
}

} // namespace

void Scene_Main::Load_Button_Bar()
{
    // The order is fixed. The layout measures and places the buttons made by the first step, and
    // the marks need those places: the hands copy a button's position and the share mark hangs
    // from Btn_Pos_Top_Y. UI_Layer must exist before the first step.
    Load_Bar_Buttons();
    Load_Bar_Layout();
    Load_Bar_Marks();
}

void Scene_Main::Load_Bar_Buttons()
{
    using namespace std::placeholders;
    Game_Info& info = G.Info;
    // The callbacks keep a plain pointer to this lobby, so the buttons must not be pressed after
    // it is gone.
    auto bind = [this](void (Scene_Main::*handler)(eng::Ref*)) { return std::bind(handler, this, _1); };

    Btn_Option = Picture_Button("btn_circle_yellow.png", bind(&Scene_Main::Callback_Option));
    Add_Icon(Btn_Option, "icon_setting.png", 0.475f, 0.525f);
    Btn_Share = Picture_Button("btn_share_app.png", bind(&Scene_Main::Callback_Share));
    Btn_Attendance = Picture_Button("btn_calendar.png", bind(&Scene_Main::Callback_Attendance_Bonus));
    Btn_Daily = Empty_Button(bind(&Scene_Main::Callback_Daily_Bonus));
    Add_Skeleton(Btn_Daily, "card_ani", "freead", At(Btn_Daily, 0.5f, 0.5f));
    Btn_Gold = Picture_Button("btn_circle_yellow.png", bind(&Scene_Main::Callback_Gold));
    Add_Icon(Btn_Gold, "icon_add.png", 0.475f, 0.525f);

    Btn_Heart = Picture_Button("btn_circle_blue.png", bind(&Scene_Main::Callback_Heart));
    Add_Icon(Btn_Heart, "icon_doublecoin.png", 0.5f, 0.5f);
    // The red disc and the count Font_Heart share the point 0.8, 0.8, so one cannot be moved
    // without the other. The message button pairs its disc and count the same way.
    Add_Icon(Btn_Heart, "icon_red_bg.png", 0.8f, 0.8f, 0.65f);
    Add_Caption(Font_Heart_Time, Btn_Heart, "00:00", 28.f, 0.5f, 0.15f);
    // The countdown and Font_Heart_Full stand on the same point and would overprint each other, so
    // the bar starts with the countdown hidden and the full text showing.
    Font_Heart_Time.Set_Visible(false);
    // Empty for now; Load_Bar_Marks fills it through Set_Heart.
    Add_Caption(Font_Heart, Btn_Heart, "", 28.f, 0.8f, 0.8f);
    Font_Heart.Set_Color(1);
    Add_Caption(Font_Heart_Full, Btn_Heart, G.Text.Get_Text(TEXT_HEART_FULL), 28.f, 0.5f, 0.15f);

    Btn_Message = Picture_Button("btn_circle_blue.png", bind(&Scene_Main::Callback_Message));
    Add_Icon(Btn_Message, "icon_mail.png", 0.5f, 0.5f);
    Add_Icon(Btn_Message, "icon_red_bg.png", 0.8f, 0.8f, 0.65f);
    Add_Caption(Font_Msg, Btn_Message, G.Text.Get_Text(TEXT_MSG), 28.f, 0.5f, 0.15f);
    Add_Caption(Font_Msg_Count, Btn_Message, "0", 28.f, 0.8f, 0.8f);
    Font_Msg_Count.Set_Color(1);

    Btn_Dress = Picture_Button("btn_circle_blue.png", bind(&Scene_Main::Callback_Dressroom));
    Add_Icon(Btn_Dress, "icon_dressroom.png", 0.5f, 0.5f);
    // One sale among the boxes is enough for the mark. Without the break, several sales would
    // stack several marks on the same point.
    for (uint8_t sale : G.Sale_Avatar_Box)
        if (sale) {
            Add_Icon(Btn_Dress, "mark_alert.png", 0.15f, 0.8f);
            break;
        }
    Add_Caption(Font_Dress, Btn_Dress, G.Text.Get_Text(TEXT_DRESS), 28.f, 0.5f, 0.15f);

    Btn_HA = Picture_Button("btn_circle_blue.png", bind(&Scene_Main::Callback_HA));
    Add_Icon(Btn_HA, "icon_hiddenarea.png", 0.5f, 0.5f);
    Add_Caption(Font_HA, Btn_HA, G.Text.Get_Text(TEXT_HA), 28.f, 0.5f, 0.15f);
    Font_HA.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);

    Btn_First_Buy = Picture_Button("btn_circle_blue.png", bind(&Scene_Main::Callback_First_Buy), 0);
    Add_Skeleton(Btn_First_Buy, "80sale", "80sale", At(Btn_First_Buy, 0.5f, 0.5f));

    Btn_Rank = Picture_Button("btn_circle_blue.png", bind(&Scene_Main::Callback_Rank));
    Add_Icon(Btn_Rank, "icon_rank.png", 0.5f, 0.5f);
    Add_Caption(Font_Rank, Btn_Rank, G.Text.Get_Text(TEXT_RANK), 28.f, 0.5f, 0.15f);

    Btn_TM = Picture_Button("btn_circle_blue.png", bind(&Scene_Main::Callback_TimeMachine));
    Add_Icon(Btn_TM, "icon_timetrip.png", 0.5f, 0.5f);
    Add_Caption(Font_TM, Btn_TM, G.Text.Get_Text(TEXT_TM), 28.f, 0.5f, 0.15f);

    Btn_Start = Picture_Button("btn_start.png", bind(&Scene_Main::Callback_Stage_Start), 0);
    // With the anchor on the bottom edge, y is where the button's foot stands. That is why Appear
    // can hide it completely with a y of minus its height.
    Btn_Start->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    Btn_Start->setTag(TAG_START);
    Add_Skeleton(Btn_Start, "start_eff", "start_eff_loop", At(Btn_Start, 0.5f, 0.5f));
    // The number follows below. With Get_Stage_Select at 7 the button reads 8, or 7 right after a
    // win; with a time-machine selection it reads Get_Level instead.
    Add_Caption(Font_Stage, Btn_Start, "", 36.f, 0.5f, 0.5f);
    // A won stage shows its own number until the star animation moves it on.
    if (info.Get_TM_Select() != -1)
        Set_Stage_Text(info.Get_Level());
    else
        Set_Stage_Text(info.Get_Stage_Select() + (info.Get_Last_Stage_Result() == Game_Info::LAST_RESULT_WON ? 0 : 1));
    Add_Caption(Font_Map_Pick, Btn_Start, "랜덤선택", 22.f, 0.5f, 1.f);
    Font_Map_Pick.Set_Visible(false);

    Btn_FaceBook = Picture_Button("btn_facebook.png", bind(&Scene_Main::Callback_FaceBook));
    Add_Caption(Font_FaceBook, Btn_FaceBook, G.Text.Get_Text(TEXT_FACEBOOK), 30.f, 0.85f, 0.5f);
    // The right end of the text stays at 0.85 of the button, so when FB_Login changes and another
    // text is set, a longer one grows to the left.
    Font_FaceBook.Set_AnchorPoint(eng::Vec2(1.f, 0.5f));

    Btn_VCB = Picture_Button("btn_circle_yellow.png", bind(&Scene_Main::Callback_Victory_Combo), 0);
    Btn_VCB->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    // The button is made either way, because the menu's list and the layout use it without a test.
    // With no streak frame it gets no picture and is disabled.
    if (eng::SpriteFrame* streak = info.Get_VCB_Frame()) {
        eng::Sprite* s = eng::Sprite::createWithSpriteFrame(streak);
        s->setPosition(At(Btn_VCB, 0.5f, 0.65f));
        Btn_VCB->addChild(s);
    } else {
        Btn_VCB->setEnabled(false);
    }

    Btn_Gift = Empty_Button(bind(&Scene_Main::Callback_Gift));
    Add_Skeleton(Btn_Gift, "card_ani", "weekendbox", At(Btn_Gift, 0.5f, 0.5f));

    Btn_Menu = Sub_Menu::createWithArray({Btn_Option, Btn_Daily, Btn_Share, Btn_Attendance, Btn_Gold, Btn_Heart,
                                          Btn_Message, Btn_Rank, Btn_Dress, Btn_HA, Btn_First_Buy, Btn_Start,
                                          Btn_FaceBook, Btn_TM, Btn_VCB, Btn_Gift});
    // With the menu at zero, a button's position is also its position on UI_Layer. Add_New_Badge
    // relies on this when it puts a hand on UI_Layer at the button's place.
    Btn_Menu->setPosition(eng::Vec2::ZERO);
    UI_Layer->addChild(Btn_Menu, MENU_Z);
    // Built disabled, so no button can be pressed while later loading steps are still to run.
    Btn_Menu->setEnabled(false);
}

void Scene_Main::Load_Bar_Layout()
{
    Game_Info& info = G.Info;
    const eng::Size& win = G.Win_Size;

    // The pendant with the gold count; a gold bonus puts its sale hand on it.
    eng::Sprite* gold_icon = nullptr;
    // Sets up Font_Gold and hands the icon back through gold_icon, whose width and place are
    // needed further down. Set_Gold must come after this.
    Pendant = Gold_Pendant(Font_Gold, gold_icon, "");
    UI_Layer->addChild(Pendant);
    const eng::Size pendant = Pendant->getContentSize();
    const float icon_width = gold_icon->getContentSize().width;
    const int32_t gold = info.Get_Jewel();
    // Pending gold is already part of Get_Jewel, so the count starts from the sum before it: 1500
    // owned with 200 pending reads 1300. Gold_Shown remembers that figure.
    if (G.Gold_Add_Pending > 0) {
        Gold_Shown = gold - G.Gold_Add_Pending;
        Set_Gold(Gold_Shown);
    } else {
        Set_Gold(gold);
    }
    if (const char* sale = Sale_Animation(G.Gold_Bonus_Percent))
        Add_Skeleton(Pendant, "sale_hand_effect", sale, eng::Vec2(0.3f * icon_width, 0.53f * pendant.height));

    // The layout follows from the dress-room button's width.
    const float w = Btn_Dress->getContentSize().width;
    // A button 100 wide in a window of 720 x 1280 gives L = 70, R = 650, T = 1210 and a row step p
    // of 120.
    Btn_Pos_Left_X = w * 0.7f;
    Btn_Pos_Right_X = win.width - w * 0.7f;
    Btn_Pos_Top_Y = win.height - w * 0.7f;
    const float L = Btn_Pos_Left_X, R = Btn_Pos_Right_X, T = Btn_Pos_Top_Y, p = w * 1.2f;
    const eng::Size option = Btn_Option->getContentSize();
    Btn_Option->setPosition(L, T);
    Btn_Share->setPosition(L + option.width * 1.1f - 10.f, T);
    Btn_Attendance->setPosition(L + option.width * 1.7f, T);
    Btn_Gold->setPosition(R, T);
    Pendant->setPosition(R - pendant.width * 0.4f - 30.f, T);
    Btn_Daily->setPosition(R - Btn_Gold->getContentSize().width * 3.2f, T);
    eng::MenuItemSprite* left[4] = {Btn_Heart, Btn_Message, Btn_Rank, Btn_Gift};
    eng::MenuItemSprite* right[3] = {Btn_Dress, Btn_HA, Btn_TM};
    // Rows go down from the top line by p less 10. With T = 1210 and p = 120 they stand at 1100,
    // 990, 880 and 770. The right column has three entries, hence the test on i.
    for (int i = 0; i < 4; ++i) {
        const float y = T - p * float(i + 1) + 10.f * float(i + 1);
        left[i]->setPosition(L, y);
        if (i < 3)
            right[i]->setPosition(R, y);
    }
    // The third row on the right, lowered by 50. The time machine uses that row too, which works
    // because Settle_TM_Package does not show both at once.
    Btn_First_Buy->setPosition(R, T - 3.f * p + 30.f - 50.f);
    // The order matters from here: the start button takes its height from the Facebook button's
    // position, and the victory-combo button takes its place from the start button's.
    Btn_FaceBook->setPosition(win.width / 2.f, Btn_FaceBook->getContentSize().height * 0.8f + 30.f);
    const eng::Size start = Btn_Start->getContentSize();
    Btn_Start->setPosition(win.width / 2.f, Btn_FaceBook->getPositionY() + start.height * 0.25f - 10.f);
    Btn_VCB->setPosition(Btn_Start->getPositionX() - start.width * 0.6f,
                         Btn_Start->getPositionY() + start.height * 0.25f);
    // Taken once the pendant has its place and before Bar_Off_Screen moves it away, so this is the
    // icon's resting point in world coordinates.
    Gold_Icon_World = Pendant->convertToWorldSpace(gold_icon->getPosition());

    // The resting places are recorded before anything slides, in the order of Home. Share,
    // attendance, daily, victory combo and gift are absent because Appear does not move them.
    eng::Node* home[HOMES] = {Btn_Option, Btn_Gold, Pendant,       Btn_Heart, Btn_Message, Btn_Rank,
                              Btn_Dress,  Btn_HA,   Btn_First_Buy, Btn_TM,    Btn_Start,   Btn_FaceBook};
    for (int i = 0; i < HOMES; ++i)
        Btn_Home[i] = home[i]->getPosition();
}

void Scene_Main::Load_Bar_Marks()
{
    Game_Info& info = G.Info;

    // The bonus marks.
    const int32_t select = info.Get_Stage_Select();
    // Stages count from 0 in Get_Stage_Select, and this limit is compared with the number one
    // higher: an Open_Share of 10 brings the mark from select 9 on. The mark also needs the share
    // gold to be still unclaimed.
    if (select + 1 >= G.Edit.Open_Share && info.Get_Free_Gold_Share() == 0)
        Make_Share_Mark(0.5f);
    if (info.Get_Free_Gold_FB() == 0)
        Make_FB_Mark();

    // What shows at load, in this order.
    FB_Auth(G.FB_Login != 0);
    // This badge is not one of the four in New_Badge: it gets no pointing hand and no seen flag
    // here, and its tag is the way to find it again.
    if (info.CHK_Part_New()) {
        eng::Sprite* badge = New_Badge_On(Btn_Dress);
        badge->setLocalZOrder(DRESS_BADGE_Z);
        badge->setTag(Scene_Main::TAG_DRESS_BADGE);
    }
    const bool ha = select >= G.Edit.Open_Hidden_Area;
    Btn_HA->setVisible(ha);
    if (ha && info.Get_BTN_New(BADGE_HA + 1) == 0)
        Add_New_Badge(BADGE_HA, Btn_HA);
    const int32_t furthest = info.Get_Stage();
    // The purchase and progress tests are those of Settle_TM_Package, called below. The hand is a
    // child of UI_Layer and would not vanish with a hidden button, so it must not be made for one.
    if (select >= G.Edit.Open_Package && info.Get_PO() == 0 && furthest <= LAST_MAIN_STAGE &&
        info.Get_BTN_New(BADGE_PACKAGE + 1) == 0)
        Add_New_Badge(BADGE_PACKAGE, Btn_First_Buy);
    if (select < G.Edit.Open_Ranking) {
        Btn_Rank->setVisible(false);
    } else {
        if (info.Get_BTN_New(BADGE_RANK + 1) == 0)
            Add_New_Badge(BADGE_RANK, Btn_Rank);
        // Comes after the badge is made, so that being offline hides the badge and its hand along
        // with the button.
        Show_Rank(isOnlineJNI());
    }
    if (furthest > LAST_MAIN_STAGE && info.Get_BTN_New(BADGE_TM + 1) == 0)
        Add_New_Badge(BADGE_TM, Btn_TM);
    Btn_Gift->setVisible(G.Gift_Item_Type > 0 && select > GIFT_AFTER_STAGE && !info.Is_Gift(G.Gift_ID));
    // Has the last word on the package and the time machine, whatever the badges above were given.
    Settle_TM_Package();
    // Stays hidden until Callback_VCB_Diaplay pops it up during the start button's slide-in.
    Btn_VCB->setVisible(false);
    Set_Heart(info.Get_Heart());
}

void Scene_Main::Add_New_Badge(int32_t k, eng::Node* button)
{
    New_Badge[k] = New_Badge_On(button);
    // The hand takes the place the button has at this moment and does not follow it later, so the
    // layout must have run. Whoever hides the button has to hide the hand as well.
    Hand_Point[k] = Add_Skeleton(UI_Layer, "sale_hand_effect", "hand_point", button->getPosition(), MARK_Z);
}

void Scene_Main::Clear_New_Badge(int32_t k)
{
    // No badge means it was not made or is gone already, so a further press neither touches the
    // nodes nor saves again.
    if (!New_Badge[k])
        return;
    // Seen for good: the flag is saved and the badge never comes back.
    New_Badge[k]->stopAllActions();
    New_Badge[k]->setVisible(false);
    // Dropping the pointers, here and for the hand, keeps Show_Rank from bringing the ranking pair
    // back.
    New_Badge[k] = nullptr;
    if (Hand_Point[k]) {
        Hand_Point[k]->stopAllActions();
        Hand_Point[k]->setVisible(false);
        Hand_Point[k] = nullptr;
    }
    // Flags sit one above their badge: badge 2, the ranking, sets flag 3. Set first, then save, or
    // the old value would be stored.
    G.Info.Set_BTN_New(k + 1, 1);
    G.Info.Save_BTN_New();
}

void Scene_Main::Make_Share_Mark(float caption_x)
{
    // Made once and then reused. caption_x therefore counts on the call that makes the mark and is
    // ignored on later ones, which merely show it again.
    if (!Share_Bonus_Mark) {
        Share_Bonus_Mark = eng::Sprite::createWithSpriteFrameName("mark_500_bonus.png");
        Share_Bonus_Mark->setAnchorPoint(eng::Vec2(0.5f, 1.f));
        Share_Bonus_Mark->setPosition(Btn_Share->getPositionX(),
                                      Btn_Pos_Top_Y - Btn_Option->getContentSize().height * 0.25f);
        UI_Layer->addChild(Share_Bonus_Mark, MARK_Z);
        // The two moves cancel out, 10 down and 10 up, so the mark does not drift however long the
        // loop runs.
        Share_Bonus_Mark->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::MoveBy::create(0.5f, eng::Vec2(0.f, -10.f)),
                                  eng::MoveBy::create(0.7f, eng::Vec2(0.f, 10.f)), nullptr)));
        Add_Caption(Font_Share_Bonus, Share_Bonus_Mark, G.Text.Get_Text(TEXT_BONUS), 18.f, caption_x, 0.65f);
    }
    Share_Bonus_Mark->setVisible(true);
}

void Scene_Main::Make_FB_Mark()
{
    if (!FB_Bonus_Mark) {
        FB_Bonus_Mark = eng::Sprite::createWithSpriteFrameName("mark_300_bonus.png");
        FB_Bonus_Mark->setTag(Scene_Main::TAG_FB_MARK);
        // A child of the button, so it slides in with it. The share mark can stand on UI_Layer
        // because its button does not slide.
        FB_Bonus_Mark->setPosition(At(Btn_FaceBook, 0.f, 0.5f));
        Btn_FaceBook->addChild(FB_Bonus_Mark);
        // ScaleTo aims at fixed values, so the loop settles between 0.95 and 1.1 and cannot grow
        // over time.
        FB_Bonus_Mark->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.7f, 1.1f), eng::ScaleTo::create(0.3f, 0.95f), nullptr)));
        Add_Caption(Font_FB_Bonus, FB_Bonus_Mark, G.Text.Get_Text(TEXT_BONUS), 22.f, 0.5f, 0.4f);
    }
    FB_Bonus_Mark->setVisible(true);
}

void Scene_Main::Show_Rank(bool show)
{
    // The hand is not a child of the button, so the three are switched together. Badge and hand
    // are null when they were not made or were cleared by a press.
    Show_Node(Btn_Rank, show);
    Show_Node(New_Badge[BADGE_RANK], show);
    Show_Node(Hand_Point[BADGE_RANK], show);
}

void Scene_Main::Settle_TM_Package()
{
    // At Get_Stage 499 the package may show; from 500 the time machine takes over. With 499 or
    // less and the package bought, neither shows.
    const bool tm = G.Info.Get_Stage() > LAST_MAIN_STAGE;
    Show_Node(Btn_TM, tm);
    Show_Node(Btn_First_Buy, !tm && G.Info.Get_PO() == 0);
}

void Scene_Main::Set_Stage_Text(int32_t n)
{
    Font_Stage.Set_String(Text_With_Number(G.Text.Get_Text(TEXT_STAGE), n).c_str());
}

void Scene_Main::Bar_Off_Screen()
{
    if (!Btn_Menu)
        return;
    const float width = G.Win_Size.width;
    // Changes x alone; Btn_Home already holds the resting places for Appear. Each node goes one
    // full width past its edge. The casts give the list a single element type, without which the
    // loop would not compile.
    for (eng::Node* n : {static_cast<eng::Node*>(Btn_Option), static_cast<eng::Node*>(Btn_Heart),
                         static_cast<eng::Node*>(Btn_Message), static_cast<eng::Node*>(Btn_Rank)})
        n->setPositionX(-n->getContentSize().width);
    for (eng::Node* n :
         {static_cast<eng::Node*>(Btn_Gold), static_cast<eng::Node*>(Pendant), static_cast<eng::Node*>(Btn_Dress),
          static_cast<eng::Node*>(Btn_HA), static_cast<eng::Node*>(Btn_First_Buy)})
        n->setPositionX(width + n->getContentSize().width);
}

bool Scene_Main::Bar_Press(int32_t badge)
{
    // Tested before anything else, so a press under an open popup neither uses up a badge nor
    // makes a sound. The callbacks stop on false for the same reason.
    if (isPopup())
        return false;
    if (badge >= 0)
        Clear_New_Badge(badge);
    G.Sound_Play(SOUND_BUTTON, false);
    return true;
}

void Scene_Main::Bar_Popup_Shown(bool shown, const char* name, const char* missing)
{
    if (shown)
        return;
    // Input goes off before the notice appears, and the function handed to Pending_Popup is what
    // turns it on again.
    Set_Run(false);
    Pending_Popup(this, name, missing, [this] { Set_Run(true); });
}

void Scene_Main::Callback_Option(eng::Ref*)
{
    if (Bar_Press(-1))
        m_Popup_Option.Set_Visible(true, false);
}

void Scene_Main::Callback_Share(eng::Ref*)
{
    if (!Bar_Press(-1))
        return;
    m_Popup_Share.Set_Visible(true);
}

void Scene_Main::Callback_Attendance_Bonus(eng::Ref*)
{
    if (!Bar_Press(-1))
        return;
    // Opening comes first and the question after it: Bar_Popup_Shown needs the state the popup has
    // once Set_Visible has run. Several callbacks below work the same way.
    m_Popup_Attendance_Bonus.Set_Visible(true);
    Bar_Popup_Shown(m_Popup_Attendance_Bonus.Get_Visible(), "Popup_Attendance_Bonus",
                    "The attendance calendar is not built yet.");
}

void Scene_Main::Callback_Daily_Bonus(eng::Ref*)
{
    // Type 0: the daily bonus offer.
    if (!Bar_Press(-1))
        return;
    m_Popup_AD.Set_Visible(true, 0);
    Bar_Popup_Shown(m_Popup_AD.Get_Visible(), "Popup_AD", "The advertisement offer is not built yet.");
}

void Scene_Main::Callback_Gold(eng::Ref*)
{
    if (!Bar_Press(-1))
        return;
    m_Popup_Shop_Gold.Set_Visible(true);
}

void Scene_Main::Callback_Heart(eng::Ref*)
{
    if (!Bar_Press(-1))
        return;
    m_Popup_Coin.Set_Visible(true);
    Bar_Popup_Shown(m_Popup_Coin.Get_Visible(), "Popup_Coin", "The heart shop is not built yet.");
}

void Scene_Main::Callback_Message(eng::Ref*)
{
    if (!Bar_Press(-1))
        return;
    m_Popup_Message.Set_Visible(true);
}

void Scene_Main::Callback_Dressroom(eng::Ref*)
{
    if (!Bar_Press(-1))
        return;
    // Menu and Run go off together before the change of scene, so a second tap cannot start
    // another one meanwhile.
    Btn_Menu->setEnabled(false);
    Run = false;
    if (!Scene_Replace(new Scene_Dress_Room())) {
        // No dress room could be built: the lobby stays, and so does its input.
        Btn_Menu->setEnabled(true);
        Run = true;
    }
}

void Scene_Main::Callback_HA(eng::Ref*)
{
    if (!Bar_Press(BADGE_HA))
        return;
    // Input is taken away before the list opens. Should the list not show, the notice from
    // Bar_Popup_Shown gives it back through Set_Run.
    Btn_Menu->setEnabled(false);
    Run = false;
    m_Popup_HA.Set_Visible(true);
    Bar_Popup_Shown(m_Popup_HA.Get_Visible(), "Popup_HA", "The hidden-area list is not built yet.");
}

// The purchase test must stay to the left of Bar_Press: the || stops there, before Bar_Press can
// clear the badge or play the sound.
void Scene_Main::Callback_First_Buy(eng::Ref*)
{
    // Bought already: the button does nothing at all, not even its sound.
    if (G.Info.Get_PO() == 1 || !Bar_Press(BADGE_PACKAGE))
        return;
    m_Popup_First_Buy.Set_Visible(true);
    Bar_Popup_Shown(m_Popup_First_Buy.Get_Visible(), "Popup_First_Buy", "The first-purchase offer is not built yet.");
}

void Scene_Main::Callback_Rank(eng::Ref*)
{
    if (!Bar_Press(BADGE_RANK))
        return;
    m_Popup_Friend_Rank.Set_Visible(true);
    Bar_Popup_Shown(m_Popup_Friend_Rank.Get_Visible(), "Popup_Friend_Rank", "The friends' ranking is not built yet.");
}

void Scene_Main::Callback_TimeMachine(eng::Ref*)
{
    if (Bar_Press(BADGE_TM))
        m_Popup_TM.Set_Visible(true);
}

void Scene_Main::Callback_FaceBook(eng::Ref*)
{
    if (!Bar_Press(-1))
        return;
    // Logged in: log out, and the login popup opens on its logged-out state.
    if (G.FB_Login) {
        // The session ends first, then the bar is told through FB_Auth, and the popup opens last
        // over a bar that is already up to date.
        m_Popup_FaceBook.Log_Out();
        FB_Auth(false);
        m_Popup_FaceBook.Set_Visible(true, 5);
    } else {
        m_Popup_FaceBook.Set_Visible(true, 0);
    }
}

void Scene_Main::Callback_Victory_Combo(eng::Ref*)
{
    if (Bar_Press(-1))
        m_Popup_VCB.Set_Visible(true, false);
}

void Scene_Main::Callback_Gift(eng::Ref*)
{
    // Type 2: the gift offer.
    if (!Bar_Press(-1))
        return;
    m_Popup_AD.Set_Visible(true, 2);
    Bar_Popup_Shown(m_Popup_AD.Get_Visible(), "Popup_AD", "The advertisement offer is not built yet.");
}

// Brings the existing bar into line with Game_Info: counts, visibility, marks and the stage
// number. It moves no button, and before the bar is built it does nothing.
void Scene_Main::UI_Refresh()
{
    if (!Btn_Menu)
        return;
    Game_Info& info = G.Info;
    Set_Gold(info.Get_Jewel());
    Set_Heart(info.Get_Heart());
    Avatar.Set_Parts();
    const int32_t select = info.Get_Stage_Select();
    Btn_Dress->setVisible(select >= G.Edit.Open_Dress_Room);
    Btn_HA->setVisible(select >= G.Edit.Open_Hidden_Area);
    Show_Rank(select >= G.Edit.Open_Ranking && isOnlineJNI());
    // The opposite of the test at load: below the limit, or once the share gold is claimed, the
    // mark is hidden if there is one.
    if (select + 1 < G.Edit.Open_Share || info.Get_Free_Gold_Share() != 0)
        Show_Node(Share_Bonus_Mark, false);
    else
        Make_Share_Mark(0.6f);
    Star_Gauge.Set_Gage(float(info.Get_Star()));
    if (info.Get_Free_Gold_FB() == 0)
        Make_FB_Mark();
    else
        Show_Node(FB_Bonus_Mark, false);
    Btn_Daily->setVisible(info.Get_Daily() && isOnlineJNI());
    if (G.Gift_Item_Type > 0 && select > GIFT_AFTER_STAGE)
        Btn_Gift->setVisible(!info.Is_Gift(G.Gift_ID));
    // Get_Stage counts from 0, so 7 reads as 8; with a time-machine selection the number is
    // Get_Level as it stands.
    Set_Stage_Text(info.Get_TM_Select() == -1 ? info.Get_Stage() + 1 : info.Get_Level());
    Settle_TM_Package();
}

void Scene_Main::Refresh_Language()
{
    if (!Btn_Menu)
        return;
    Game_Info& info = G.Info;
    // Labels whose text depends on nothing but the language. They are held by reference, so the
    // loop changes the lobby's own labels and not copies; texts with a number or a condition are
    // set separately below.
    const struct
    {
        QN_Font& Label;
        int32_t Text;
    } labels[] = {{Font_Heart_Full, TEXT_HEART_FULL},
                  {Font_Msg, TEXT_MSG},
                  {Font_Dress, TEXT_DRESS},
                  {Font_HA, TEXT_HA},
                  {Font_Rank, TEXT_RANK},
                  {Font_TM, TEXT_TM}};
    for (const auto& l : labels)
        l.Label.Set_String(G.Text.Get_Text(l.Text));
    const int32_t select = info.Get_Stage_Select();
    // A select of 499 reads 500; above that the number comes from Get_Level.
    Set_Stage_Text(select > LAST_MAIN_STAGE ? info.Get_Level() : select + 1);
    Font_FaceBook.Set_String(G.Text.Get_Text(G.FB_Login == 1 ? TEXT_FACEBOOK_IN : TEXT_FACEBOOK));
    // The marks' captions exist only with their marks.
    if (FB_Bonus_Mark)
        Font_FB_Bonus.Set_String(G.Text.Get_Text(TEXT_BONUS));
    if (Share_Bonus_Mark)
        Font_Share_Bonus.Set_String(G.Text.Get_Text(TEXT_BONUS));
    if (G.Notice_On && select >= NOTICE_FROM_STAGE)
        m_Server_Notice.Refresh_Language();
}

void Scene_Main::Refresh_First_Buy()
{
    Show_Node(Btn_First_Buy, G.Info.Get_PO() == 0);
    Set_Gold(G.Info.Get_Jewel());
}

void Scene_Main::Btn_Off_Daily_Bonus()
{
    Show_Node(Btn_Daily, false);
}

void Scene_Main::Btn_Off_Gold_Back()
{
    Show_Node(Gold_Bag, false);
}

void Scene_Main::Btn_Off_Gift()
{
    Show_Node(Btn_Gift, false);
}

void Scene_Main::Visible_Rank()
{
    // Looks at the connection alone. The stage limit is tested in Load_Bar_Marks and UI_Refresh,
    // so this is for a lobby where the ranking is already open.
    Show_Rank(isOnlineJNI());
}

void Scene_Main::Visible_Daily_Bonus()
{
    Show_Node(Btn_Daily, isOnlineJNI());
}

void Scene_Main::Visible_GoldBag()
{
    Show_Node(Gold_Bag, isOnlineJNI());
}

void Scene_Main::Set_Gold(int32_t n)
{
    Font_Gold.Set_String(Number_Text(n).c_str());
}

void Scene_Main::Set_Heart(int32_t n)
{
    // n only decides between a number and "MAX"; the number itself is read from Game_Info, so a
    // new count has to be stored there before the call. With Heart_Max 5, an n of 4 shows the
    // stored count and 5 or more shows "MAX".
    Font_Heart.Set_String(n < G.Edit.Heart_Max ? Number_Text(G.Info.Get_Heart()).c_str() : "MAX");
}

void Scene_Main::Set_Msg_Count(int32_t n)
{
    Font_Msg_Count.Set_String(Number_Text(n).c_str());
}

// With in false, the sliding items jump to their homes at once. With in true, they start outside
// the window and run a short sequence back to Btn_Home, so Load_Bar_Layout must have filled that
// first.
void Scene_Main::Appear(bool in)
{
    if (!Btn_Menu)
        return;
    const Slide_Item items[HOMES] = {
        {Btn_Option, HOME_OPTION, Side::Left},      {Btn_Heart, HOME_HEART, Side::Left},
        {Btn_Message, HOME_MESSAGE, Side::Left},    {Btn_Rank, HOME_RANK, Side::Left},
        {Btn_Gold, HOME_GOLD, Side::Right},         {Pendant, HOME_PENDANT, Side::Right},
        {Btn_Dress, HOME_DRESS, Side::Right},       {Btn_HA, HOME_HA, Side::Right},
        {Btn_First_Buy, HOME_PACKAGE, Side::Right}, {Btn_TM, HOME_TM, Side::Right},
        {Btn_Start, HOME_START, Side::Bottom},      {Btn_FaceBook, HOME_FACEBOOK, Side::Bottom},
    };
    // Moves still running are stopped first; otherwise a call during a slide would leave two
    // sequences pulling at one node.
    for (const Slide_Item& item : items)
        item.Node->stopAllActions();
    Btn_Daily->stopAllActions();
    if (!in) {
        for (const Slide_Item& item : items)
            item.Node->setPosition(Btn_Home[item.At]);
        Btn_Daily->setScale(1.f);
        return;
    }

    // The back key is off while the bar comes in; the option button's sequence ends by calling
    // Callback_CHK_Back_Key.
    Back_Key_On = false;
    const float width = G.Win_Size.width;
    for (const Slide_Item& item : items) {
        const eng::Vec2 home = Btn_Home[item.At];
        const eng::Size size = item.Node->getContentSize();
        // The coordinate along the travel starts outside the window and the other one is already
        // home, so the slide is a straight line.
        switch (item.From) {
        case Side::Left: item.Node->setPosition(-size.width, home.y); break;
        case Side::Right: item.Node->setPosition(width + size.width, home.y); break;
        case Side::Bottom: item.Node->setPosition(home.x, -size.height); break;
        }
        // A list, because the start and option buttons have one more step than the others. The
        // three moves take 0.1, 0.1 and 0.15 seconds, 0.35 in total.
        std::vector<eng::FiniteTimeAction*> steps;
        steps.push_back(eng::EaseOut::create(eng::MoveTo::create(0.1f, home + Past_Home(item.From, 10.f)), 3.f));
        steps.push_back(eng::MoveTo::create(0.1f, home - Past_Home(item.From, 5.f)));
        // Placed before the last move, so the victory-combo button pops up after 0.2 seconds,
        // while the start button is still settling.
        if (item.At == HOME_START)
            steps.push_back(eng::CallFuncN::create([this](eng::Node* n) { Callback_VCB_Diaplay(n); }));
        steps.push_back(eng::MoveTo::create(0.15f, home));
        if (item.At == HOME_OPTION)
            steps.push_back(eng::CallFuncN::create([this](eng::Node* n) { Callback_CHK_Back_Key(n); }));
        item.Node->runAction(eng::Sequence::create(steps));
    }
    // The daily button has no home and does not slide: it grows on the spot from 0 through 1.03
    // and 0.99 to 1, in 0.21 seconds with the pauses.
    Btn_Daily->setScale(0.f);
    Btn_Daily->runAction(eng::Sequence::create(
        eng::DelayTime::create(0.03f), eng::ScaleTo::create(0.03f, 1.03f), eng::DelayTime::create(0.06f),
        eng::ScaleTo::create(0.03f, 0.99f), eng::DelayTime::create(0.03f), eng::ScaleTo::create(0.03f, 1.f), nullptr));
}

void Scene_Main::Callback_VCB_Diaplay(eng::Node*)
{
    // A non-zero VCB_Pop_Skip holds back one pop and is cleared below in either case, so it has to
    // be set anew for each slide-in that should skip it.
    if (!VCB_Pop_Skip && Btn_VCB) {
        Btn_VCB->stopAllActions();
        Btn_VCB->setVisible(true);
        Btn_VCB->setScale(0.5f);
        // Starting from 0.5, the button swells to 1.1, dips to 0.9 and ends at its true size after
        // 0.17 seconds.
        Btn_VCB->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 1.1f), eng::ScaleTo::create(0.05f, 0.9f),
                                                 eng::ScaleTo::create(0.02f, 1.f), nullptr));
    }
    VCB_Pop_Skip = 0;
}
