#include "store/Popup_Attendance_Bonus.h"

#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/host/Cloud_Batch.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Popup_Motion.h"
#include "core/ui/Screen_Kit.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"

namespace {

const int Z_PANEL = 100;
const int Z_MENU = 100;
const int Z_CARD = 1000;
const char* const BUTTON_SOUND = "SOUND_BUTTON.wav";

const int KIND_GOLD = 100;
const int KIND_FIRST_TICKET = 10;
const int KIND_LAST_TICKET = 15;

bool Is_Hammer(int kind)
{
    return kind >= 1 && kind <= 3;
}

bool Is_Ticket(int kind)
{
    return kind >= KIND_FIRST_TICKET && kind <= KIND_LAST_TICKET;
}

// The icon a kind shows in its slot and on the card; null for a kind the
// calendar does not know.
const char* Icon_Frame(int kind)
{
    static const char* const hammers[3] = {"item_hammer_normal.png", "item_hammer_cross.png", "item_hammer_color.png"};
    if (Is_Hammer(kind))
        return hammers[kind - 1];
    if (Is_Ticket(kind))
        return "item_giftcard_costume.png";
    if (kind == KIND_GOLD)
        return "item_gold_front.png";
    return nullptr;
}

// The caption's text for a named kind: the item's or the ticket's name.
int Caption_Text(int kind)
{
    if (Is_Hammer(kind))
        return 80 + kind;
    return 342 + (kind - KIND_FIRST_TICKET);
}

// The slot caption's font size: the gold amount is drawn larger than a name.
float Caption_Size(int kind)
{
    return kind == KIND_GOLD ? 34.f : 24.f;
}

// The card's labels lie over the calendar, dark under the backdrop: named, the
// layout check knows them.
void Name_Labels(QN_Font& font, const char* name)
{
    for (eng::Label* label : {font.Back_Label, font.Front_Label})
        if (label)
            label->setName(name);
}

} // namespace

void Popup_Attendance_Bonus::Init_Popup_Attendance_Bonus(Scene_Main* lobby)
{
    Owner_Main = lobby;
    Sheet_Cache = &eng::SpriteFrameCache::getInstance();
    SPR_Panel = nullptr;
    Layer_Card = nullptr;
    Count = 0;
    Was_Shown = false;
    static const Reward table[Days] = {{100, 500},  {11, 1}, {2, 1},      {12, 1},     {3, 1},  {13, 1},
                                       {100, 1000}, {14, 1}, {100, 1500}, {100, 2000}, {10, 1}, {15, 1}};
    for (int i = 0; i < Days; ++i)
        Day_Reward[i] = table[i];
}

void Popup_Attendance_Bonus::Build_Panel()
{
    SPR_Panel = eng::Sprite::createWithSpriteFrameName("popup_large.png");
    SPR_Panel->setPosition(G.Win_Center);
    Owner_Main->addChild(SPR_Panel, Z_PANEL);

    eng::Sprite* title = eng::Sprite::createWithSpriteFrameName("title_bg.png");
    title->setPosition(At(SPR_Panel, 0.5f, 1.07f));
    SPR_Panel->addChild(title);
    Font_Title.Init_QN_Font(SPR_Panel, "", 38.f);
    Font_Title.Set_Basic_Width(390.f);
    Font_Title.Set_Position(At(SPR_Panel, 0.5f, 1.082f));

    for (int i = 0; i < Days; ++i) {
        Slot& s = Day_Slot[i];
        const Reward& r = Day_Reward[i];
        s.SPR_Slot = eng::Sprite::createWithSpriteFrameName("slot_item_big.png");
        SPR_Panel->addChild(s.SPR_Slot);
        s.SPR_Icon = eng::Sprite::create();
        s.SPR_Slot->addChild(s.SPR_Icon);
        s.Font_Day.Init_QN_Font(s.SPR_Slot, "", 26.f);
        s.Font_Day.Set_AnchorPoint(eng::Vec2(0.f, 1.f));
        s.Font_Day.Set_Color(2);

        if (const char* frame = Icon_Frame(r.Kind)) {
            s.SPR_Icon->setSpriteFrame(frame);
            if (!Is_Ticket(r.Kind))
                s.SPR_Icon->setScale(0.8f);
        }
        s.Has_Caption = Icon_Frame(r.Kind) != nullptr;
        if (s.Has_Caption) {
            s.Font_Caption.Init_QN_Font(s.SPR_Slot, r.Kind == KIND_GOLD ? Number_Text(r.Count).c_str() : "",
                                        Caption_Size(r.Kind));
            s.Font_Caption.Set_Basic_Width(100.f);
            s.Font_Caption.Set_AnchorPoint(eng::Vec2(0.5f, 0.f));
            s.Font_Caption.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);
        }

        // three columns of four rows: day 1 top left, day 12 bottom right
        const float a = s.SPR_Slot->getContentSize().width * 1.2f;
        const eng::Size ps = SPR_Panel->getContentSize();
        s.SPR_Slot->setPosition(0.5f * ps.width - a + a * static_cast<float>(i % 3),
                                a * 1.5f + 0.5f * ps.height - a * static_cast<float>(i / 3));
        s.SPR_Icon->setPosition(At(s.SPR_Slot, 0.5f, 0.5f));
        s.Font_Day.Set_Position(At(s.SPR_Slot, 0.09f, 0.91f));
        if (s.Has_Caption)
            s.Font_Caption.Set_Position(At(s.SPR_Slot, 0.5f, 0.09f));

        const eng::Size ss = s.SPR_Slot->getContentSize();
        s.SPR_Dim = eng::Sprite::create();
        s.SPR_Dim->setTextureRect(eng::Rect(0.f, 0.f, ss.width, ss.height));
        s.SPR_Dim->setColor(eng::Color3B(0, 0, 0));
        s.SPR_Dim->setOpacity(170);
        s.SPR_Dim->setPosition(At(s.SPR_Slot, 0.5f, 0.5f));
        s.SPR_Slot->addChild(s.SPR_Dim);
        s.SPR_Check = eng::Sprite::createWithSpriteFrameName("icon_redcheck.png");
        s.SPR_Check->setPosition(At(s.SPR_Dim, 0.5f, 0.5f));
        s.SPR_Dim->addChild(s.SPR_Check);
    }

    eng::MenuItemSprite* close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* r) { Callback_Close(r); });
    eng::Sprite* cross = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    cross->setPosition(At(close, 0.5f, 0.525f));
    close->addChild(cross);
    close->setPosition(At(SPR_Panel, 0.88f, 0.96f));

    Item_Get = Picture_Button("btn_long_blue.png", [this](eng::Ref* r) { Callback_Get(r); });
    Font_Get.Init_QN_Font(Item_Get, "", 36.f);
    Font_Get.Set_Position(At(Item_Get, 0.5f, 0.5f));
    Item_Get->setPosition(At(SPR_Panel, 0.5f, 0.f).x, Item_Get->getContentSize().height * -0.67f);

    Menu_Btn = Ex_Menu::create(close, Item_Get, nullptr);
    Menu_Btn->setAnchorPoint(eng::Vec2::ZERO);
    Menu_Btn->setPosition(eng::Vec2::ZERO);
    SPR_Panel->addChild(Menu_Btn, Z_MENU);
    Menu_Btn->setEnabled(false);
}

void Popup_Attendance_Bonus::Set_Visible(bool show)
{
    if (!Owner_Main)
        return;
    Game_Info& info = G.Info;
    if (show) {
        if (!SPR_Panel)
            Build_Panel();
        Font_Title.Set_String(G.Text.Get_Text(341));
        Font_Get.Set_String(G.Text.Get_Text(92));
        Count = info.Get_Attendance_Count();
        if (Count < 0 || Count > Days)
            Count = 0; // the file's reader keeps it in the cycle; a count set past it names no day

        if (Count < Days) {
            Slot& today = Day_Slot[Count];
            if (info.Get_Attendance_Able() == 1) {
                today.Font_Day.NeonSign();
                if (today.Has_Caption)
                    today.Font_Caption.NeonSign();
            } else {
                today.Font_Day.Stop_Ani();
                today.Font_Day.Set_Color(0);
                if (today.Has_Caption) {
                    today.Font_Caption.Stop_Ani();
                    today.Font_Caption.Set_Color(0);
                }
            }
        }
        for (int i = 0; i < Days; ++i) {
            Slot& s = Day_Slot[i];
            s.SPR_Dim->setVisible(i < Count);
            const int kind = Day_Reward[i].Kind;
            if (s.Has_Caption && kind != KIND_GOLD)
                s.Font_Caption.Set_String(G.Text.Get_Text(Caption_Text(kind)));
            s.Font_Day.Set_String(Number_Text(i + 1).c_str());
        }

        Item_Get->setVisible(false);
        const eng::Vec2 rest = G.Win_Center;
        Popup_Slide_In(SPR_Panel, Menu_Btn, Menu_Btn,
                       Popup_Slide_Across(eng::Vec2(-SPR_Panel->getContentSize().width, rest.y), rest),
                       [this]() { Callback_Appear_Box(Menu_Btn); });
    } else {
        eng::Node* button = Owner_Main->Btn_Attendance;
        if (Was_Shown && button) {
            button->stopAllActions();
            button->runAction(eng::Sequence::create(eng::ScaleTo::create(0.1f, 0.85f), eng::ScaleTo::create(0.1f, 1.1f),
                                                    eng::ScaleTo::create(0.1f, 1.f), nullptr));
        }
        if (info.Get_Attendance_Count() == Days)
            Show_Node(button, false);
    }

    Was_Shown = show;
    if (SPR_Panel) {
        SPR_Panel->setVisible(show);
        Owner_Main->Set_Visible(!show, true);
        if (!show)
            Menu_Btn->setEnabled(true);
    }
    if (Layer_Card) {
        Layer_Card->setVisible(false);
        Menu_OK->setVisible(false);
    }
    Owner_Main->Set_Run(!show);
}

bool Popup_Attendance_Bonus::Get_Visible()
{
    return SPR_Panel && SPR_Panel->isVisible();
}

bool Popup_Attendance_Bonus::CHK_Back_Key()
{
    if (!Get_Visible())
        return false;
    Set_Visible(false);
    return true;
}

void Popup_Attendance_Bonus::Callback_Close(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false);
}

void Popup_Attendance_Bonus::Callback_Get(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Game_Info& info = G.Info;
    // one take a day; a second press while the card flies finds the flag down
    if (info.Get_Attendance_Able() != 1 || Count < 0 || Count >= Days)
        return;
    const Reward& day = Day_Reward[Count];
    info.Set_Attendance_Able(0);
    info.Set_Attendance_Count(Count + 1);
    info.Stamp_Attendance_Today();
    // a ticket lives in the attendance file: credited before its first write,
    // the take and the ticket stand saved together or not at all
    if (Is_Ticket(day.Kind)) {
        const int part = day.Kind - KIND_FIRST_TICKET;
        info.Set_Avata_Tiket(part, Game_Info::Counter_Add(info.Get_Avata_Tiket(part), day.Count));
    }
    info.Save_Attendance(true);
    Slot& today = Day_Slot[Count];
    today.Font_Day.Stop_Ani();
    today.Font_Day.Set_Color(0);
    if (today.Has_Caption) {
        today.Font_Caption.Stop_Ani();
        today.Font_Caption.Set_Color(0);
    }
    Credit(day);

    if (!Layer_Card)
        Build_Card();
    if (Ani_Card) {
        Ani_Card->stopAllActions();
        Ani_Card->setPosition(0.5f * G.Win_Size.width, -150.f);
        Ani_Card->setAnimation(0, "turn", false);
        Ani_Card->runAction(eng::EaseOut::create(
            eng::MoveTo::create(0.5f, eng::Vec2(0.5f * G.Win_Size.width, 0.55f * G.Win_Size.height)), 3.f));
    }
    G.Sound_Play("SOUND_BUG_FLY.wav", false);

    if (today.Has_Caption) {
        Font_Card_Caption.Set_Font_Size(Caption_Size(day.Kind) + 4.f);
        Font_Card_Caption.Set_String(day.Kind == KIND_GOLD ? Number_Text(day.Count).c_str()
                                                           : G.Text.Get_Text(Caption_Text(day.Kind)));
    } else {
        Font_Card_Caption.Set_String("");
    }
    if (const char* frame = Icon_Frame(day.Kind))
        SPR_Card_Icon->setSpriteFrame(frame);
    SPR_Card_Icon->setVisible(false);
    Font_Card_Caption.Set_Visible(false);
    Font_Card_Text.Set_Visible(false);
    Name_Labels(Font_Card_Text, "attendance card text");
    Font_OK.Set_String(G.Text.Get_Text(65));
    Font_Card_Text.Set_String(G.Text.Get_Text(90));
    Layer_Card->setVisible(true);
    Menu_OK->setVisible(false);
    Menu_Btn->setEnabled(false);
    Item_Get->setVisible(false);
}

void Popup_Attendance_Bonus::Credit(const Reward& day)
{
    Game_Info& info = G.Info;
    if (Is_Hammer(day.Kind) || day.Kind == KIND_GOLD) {
        if (day.Kind == KIND_GOLD)
            info.Set_Jewel(Game_Info::Counter_Add(info.Get_Jewel(), day.Count));
        else
            info.Set_Item_Count(day.Kind - 1, Game_Info::Counter_Add(info.Get_Item_Count(day.Kind - 1), day.Count));
        info.Save(false, true);
        Cloud_Batch batch;
        batch.Add("Save_Count", info.Get_Save_Count());
        batch.Add("Gold", info.Get_Jewel());
        for (int item = 0; item < 3; ++item)
            batch.Add_Item(item, info.Get_Item_Count(item));
    } else if (Is_Ticket(day.Kind)) {
        info.Save_Attendance(false);
        info.Send_Avatar_Tiket();
    }
}

void Popup_Attendance_Bonus::Build_Card()
{
    const eng::Size w = G.Win_Size;
    Layer_Card = eng::Layer::create();
    Owner_Main->addChild(Layer_Card, Z_CARD);
    eng::Sprite* back = eng::Sprite::create();
    back->setTextureRect(eng::Rect(0.f, 0.f, w.width, w.height));
    back->setColor(eng::Color3B(0, 0, 0));
    back->setOpacity(230);
    back->setPosition(G.Win_Center);
    Layer_Card->addChild(back);

    Ani_Card = eng::SkeletonAnimation::createWithJsonFile("card_ani.json", "card_ani.atlas");
    if (Ani_Card) {
        Ani_Card->setScale(1.f);
        back->addChild(Ani_Card);
        Ani_Card->setCompleteListener([this](eng::TrackEntry* e) { Card_Finished(e); });
    }
    SPR_Card_Icon = eng::Sprite::create();
    SPR_Card_Icon->setPosition(0.5f * w.width, 0.56f * w.height);
    SPR_Card_Icon->setVisible(false);
    back->addChild(SPR_Card_Icon);

    Font_Card_Caption.Init_QN_Font(back, "", 28.f);
    Font_Card_Caption.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);
    Font_Card_Caption.Set_AnchorPoint(eng::Vec2(0.5f, 0.f));
    Font_Card_Caption.Set_Position(eng::Vec2(0.5f * w.width, 0.49f * w.height));
    Font_Card_Caption.NeonSign();
    Font_Card_Caption.Set_Visible(false);
    Name_Labels(Font_Card_Caption, "attendance card caption");

    Font_Card_Text.Init_QN_Font(Layer_Card, "", 32.f);
    Font_Card_Text.Set_Position(eng::Vec2(0.5f * w.width, 0.25f * w.height));
    Font_Card_Text.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);
    Font_Card_Text.Set_Visible(false);

    eng::MenuItemSprite* ok = Picture_Button("btn_long_blue.png", [this](eng::Ref* r) { Callback_Ok(r); });
    Font_OK.Init_QN_Font(ok, "", 36.f);
    Font_OK.Set_Position(At(ok, 0.5f, 0.5f));
    ok->setPosition(0.5f * w.width, 0.11f * w.height);
    Menu_OK = Ex_Menu::create(ok, nullptr);
    Menu_OK->setAnchorPoint(eng::Vec2::ZERO);
    Menu_OK->setPosition(eng::Vec2::ZERO);
    Layer_Card->addChild(Menu_OK, Z_MENU);
}

void Popup_Attendance_Bonus::Card_Finished(eng::TrackEntry* entry)
{
    if (entry->getAnimationName() == "turn") {
        Ani_Card->setAnimation(0, "flash", false);
    } else if (entry->getAnimationName() == "flash") {
        Ani_Card->setAnimation(0, "front", false);
        Menu_OK->setVisible(true);
        Font_Card_Text.Set_Visible(true);
        G.Sound_Play("SOUND_BLOCK_CHANGE_BOMB.wav", false);
        SPR_Card_Icon->setVisible(true);
        Font_Card_Caption.Set_Visible(true);
    }
}

void Popup_Attendance_Bonus::Callback_Ok(eng::Ref*)
{
    G.Sound_Play(BUTTON_SOUND, false);
    Set_Visible(false);
    if (Count < 0 || Count >= Days)
        return;
    const Reward& day = Day_Reward[Count];
    if (day.Kind == KIND_GOLD)
        Owner_Main->m_Effect_Mgr.Get_Gold(G.Info.Get_Jewel() - day.Count, day.Count);
    else
        Owner_Main->Set_Effect(day.Kind, day.Count);
}

void Popup_Attendance_Bonus::Callback_Appear_Box(eng::Node*)
{
    Menu_Btn->setEnabled(true);
    if (G.Info.Get_Attendance_Able() != 1) {
        Item_Get->setVisible(false);
        return;
    }
    Popup_Pop_In(Item_Get, [this]() { Callback_Appear_Box_Finish(Item_Get); });
}

void Popup_Attendance_Bonus::Callback_Appear_Box_Finish(eng::Node*) {}
