// What the lobby shows of the rewards won away from it: the stage result, the
// star box, the gold bag, the coin and reward fly-ins and the first-login
// bonus.
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Scene_Replace.h"
#include "core/_G.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Coin_Flight.h"
#include "core/ui/SPR_Number.h"
#include "core/ui/Star_Burst.h"
#include "core/ui/Screen_Kit.h"
#include "core/ui/Sub_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/action/Actions.h"
#include "platform/base/Log.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "store/Scene_Box.h"

namespace {

const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
const char* const SOUND_RESULT_STAR = "SOUND_RESULT_STAR.wav";
const char* const SOUND_STAR_BOX = "SOUND_STAR_BOX.wav";
const char* const SOUND_LEVELUP = "SOUND_LEVELUP.wav";
const char* const SOUND_BAG_DROP = "SOUND_GOLDBAG_DROP.wav";
const char* const SOUND_GOLD_1 = "SOUND_GOLD_1.wav";
const char* const SOUND_GOLD_10 = "SOUND_GOLD_10.wav";

const int32_t TEXT_DRESS = 2;
const int32_t TEXT_FACEBOOK = 4;
const int32_t TEXT_FACEBOOK_IN = 223;

const int32_t KIND_GOLD = 100;
const int32_t FB_BONUS_GOLD = 300;

// Where the start button's home sits in Btn_Home.
const int32_t HOME_START = 10;

// BOX_Z, FLIGHT_Z and PLUS_Z order children of UI_Layer: coins and stars pass over the box and the
// bag, and the plus figure is drawn over the coins. COPY_Z counts only among the children of
// Dim_Layer, so it cannot be compared with these.
const int32_t BOX_Z = 1001;
const int32_t FLIGHT_Z = 100000;
const int32_t PLUS_Z = 100100;
const int32_t COPY_Z = 10000;
// The pulse of the pendant when a coin lands; stopped alone, so the slide-in keeps going.
const int32_t TAG_PENDANT_PULSE = 7301;

const float BOX_FADE = 0.7f;

// One flight of a won star: its first wait, where it starts beside the start
// button (a share of the button's width), how far it rises (a share of the
// button's height) and how long it holds before it flies to the box.
struct Star_Flight
{
    float Wait;
    float Side;
    float Rise;
    float Hold;
};
const Star_Flight Star_Flights[3][3] = {
    {{0.4f, 0.f, 1.f, 0.3f}},
    {{0.4f, -0.2f, 0.8f, 0.5f}, {0.8f, 0.2f, 0.8f, 0.7f}},
    {{0.4f, -0.3f, 0.8f, 1.6f}, {1.2f, 0.f, 1.f, 0.2f}, {0.8f, 0.3f, 0.8f, 0.9f}},
};
// The star that lands last for one, two and three stars.
const int32_t Star_Lands_Last[3] = {0, 1, 0};

// These kinds fly to the copy of the start button, the tickets to the copy of the dress button.
// Kinds 4, 7 and 8 belong to neither, so Set_BG_Effect shows no target for them.
bool Is_Item(int32_t kind)
{
    return (kind >= 0 && kind <= 3) || kind == 5 || kind == 6 || kind == 9;
}

bool Is_Ticket(int32_t kind)
{
    return kind >= 10 && kind <= 15;
}

// A star burst playing its animation once at p on parent; none when its files are missing.
void Burst(eng::Node* parent, const char* animation, const eng::Vec2& p)
{
    Star_Burst(parent, animation, p, BOX_Z);
}

eng::Sprite* Child_Sprite(eng::Node* parent, const char* frame, float a, float b, float scale = 1.f)
{
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    s->setPosition(At(parent, a, b));
    s->setScale(scale);
    parent->addChild(s);
    return s;
}

// The player's rank: the stage (or the time-machine level) above the stars,
// kept inside an int for a level no game reaches.
int32_t Rank_Point(int64_t stage, int64_t stars)
{
    // The product is taken in 64 bits because a stage above 214748 would overflow an int32_t.
    // Stars of 10000 or more would count as a further stage.
    const int64_t p = stage * 10000 + stars;
    return p > INT32_MAX ? INT32_MAX : p < INT32_MIN ? INT32_MIN : static_cast<int32_t>(p);
}

// What the star box shows: after a win, what it held before the stage's end
// credited the stars that are still to fly in.
int32_t Stars_Shown()
{
    // The answer changes once Stage_Result has cleared the last result: until then it is the count
    // before the win, afterwards the live count. Load_Star_Box therefore has to run before
    // Stage_Result, or the gauge would start with the flying stars already in it.
    const Game_Info& info = G.Info;
    return info.Get_Last_Stage_Result() == Game_Info::LAST_RESULT_WON ? info.Get_Won_Reward().Star_Before
                                                                      : info.Get_Star();
}

} // namespace

// ---- loading ----

void Scene_Main::Load_Star_Box()
{
    // Box, gauge and bag are all placed from the start button's position and height, so that
    // button must exist first. On this early return Star_Box, Gold_Bag and Bag_Hit are not created
    // here, which is why later methods test them before use.
    if (!UI_Layer || !Btn_Start)
        return;
    const eng::Vec2 start = Btn_Start->getPosition();
    const float height = Btn_Start->getContentSize().height;

    Star_Box = eng::SkeletonAnimation::createWithJsonFile("boxani.json", "boxani.atlas");
    if (Star_Box) {
        Star_Box->setPosition(165.6f, start.y + height * 1.2f);
        UI_Layer->addChild(Star_Box, BOX_Z);
        Star_Box->setAnimation(0, Star_Box_Idle(), true);
        Star_Box->setCompleteListener([this](eng::TrackEntry* e) {
            // Looping animations report completion too, so the name is tested: only the hit
            // animation that Callback_Get_Star plays leads back to the idle loop. The idle is
            // chosen at that moment, from the star count as it then stands.
            if (e->getAnimationName() == "starbox_s03")
                Star_Box->addAnimation(0, Star_Box_Idle(), true);
        });
    }
    Star_Gauge.Init_Gage_Star(UI_Layer);
    Star_Gauge.Set_Position(36.f, start.y + height * 1.55f);
    Star_Gauge.Set_Max(float(G.Edit.Box_Open_Star));
    Star_Gauge.Set_Current(float(Stars_Shown()));

    const eng::Vec2 bag(G.Win_Size.width - 150.f, start.y + height * 1.2f);
    Gold_Bag = eng::SkeletonAnimation::createWithJsonFile("moneybag01.json", "moneybag01.atlas");
    if (Gold_Bag) {
        Gold_Bag->setPosition(bag);
        Gold_Bag->setAnimation(0, "mbag02", true);
        // The bag already runs its idle loop but stays hidden until Bag_In_Place or Bag_Check
        // finds it due.
        Gold_Bag->setVisible(false);
        UI_Layer->addChild(Gold_Bag, BOX_Z);
        // The bag drops in, bounces, and only then may be touched.
        Gold_Bag->setCompleteListener([this](eng::TrackEntry* e) {
            // The drop is a chain: mbag01 ends, its sound plays and mbag011 follows; when that
            // ends, the mbag02 loop is queued and Bag_State becomes 1. Bag_Check only has to start
            // mbag01. The loop's own completions match neither name and change nothing.
            if (e->getAnimationName() == "mbag01") {
                Gold_Bag->addAnimation(0, "mbag011", false);
                G.Sound_Play(SOUND_BAG_DROP, false);
            } else if (e->getAnimationName() == "mbag011") {
                Gold_Bag->addAnimation(0, "mbag02", true);
                Bag_State = 1;
            }
        });
    }
    // A fully transparent 200 by 200 square, made even when the bag's skeleton fails to load. Its
    // position is also where CHK_Gold_Add_Effect lets the coins and the plus figure start.
    Bag_Hit = eng::Sprite::create();
    Bag_Hit->setTextureRect(eng::Rect(0.f, 0.f, 200.f, 200.f));
    Bag_Hit->setOpacity(0);
    Bag_Hit->setPosition(bag.x - 20.f, bag.y + 50.f);
    addChild(Bag_Hit, 0);
    // GP_CHK is set to 1 by Bag_Check when the drop is first played, so here the bag is put
    // straight into its idle loop instead of dropping again.
    if (Bag_Due() && G.Info.Get_GP_CHK() == 1)
        Bag_In_Place(false);
}

// Entry point for whatever the last stage left to show. A win runs through a chain of callbacks:
// the stars fly, Callback_Star_Finish moves the start button, Callback_Start_Btn_Effect raises the
// number, then come the gold coins and last the bag. Each link starts the next, so one that
// returns without doing so would cut off the rest.
void Scene_Main::Stage_Result()
{
    const uint8_t result = G.Info.Get_Last_Stage_Result();
    // The result is used up on reading, so a second call takes the default branch and does not
    // replay the win.
    G.Info.Set_Last_Stage_Result(Game_Info::LAST_RESULT_NONE);
    switch (result) {
    case Game_Info::LAST_RESULT_WON: {
        VCB_Pop_Skip = 1;
        // The lobby stays locked from here through the star flight. Callback_Start_Btn_Effect
        // unlocks it, or leaves that to Callback_Day_Once when a calendar is due.
        Menu_Hold = 1;
        Set_Run(false);
        // The stage's end credited its stars to the box (no more than its
        // price, but every earned star still flies): they fly in from there.
        const Game_Info::Won_Reward& won = G.Info.Get_Won_Reward();
        // The count selects a row of Star_Flights, so above zero it must be 1 to 3. Star_Shown
        // begins at the count before the win and each landing adds one: 4 before and 3 won step
        // the gauge through 5, 6 and 7.
        const int32_t n = won.Stars;
        Star_Shown = won.Star_Before;
        if (n > 0)
            Star_Fly_In(n);
        else
            Callback_Star_Finish(nullptr);
        // A bag that dropped in an earlier lobby stands there while the stars fly. A new one waits
        // for Bag_Check, which the chain reaches after the gold coins.
        if (Bag_Due() && G.Info.Get_GP_CHK() == 1)
            Bag_In_Place(false);
        break;
    }
    // This branch checks the bag without starting the coins and leaves Gold_Add_Done as it was, so
    // CHK_Gold_Add_Once can still fly any pending gold later. The retry branch below does neither
    // and only opens the ready popup.
    case Game_Info::LAST_RESULT_FAIL_HOME: Bag_Check(false); break;
    case Game_Info::LAST_RESULT_RETRY: m_Popup_Ready.Set_Visible(true, true); break;
    default: CHK_Gold_Add_Effect(); break;
    }
}

// Builds copies of the gold, start and dress buttons on Dim_Layer, as targets for rewards flying
// in over the dimmed lobby. Set_BG_Effect picks which of them show and Set_Effect fills in their
// text. The real buttons and the stored layout positions must be ready before this runs.
void Scene_Main::Load_Button_Copies()
{
    if (!Dim_Layer || !Btn_Start || !Btn_Dress)
        return;
    const float R = Btn_Pos_Right_X, T = Btn_Pos_Top_Y;

    m_Copy_Gold_Btn = eng::Sprite::createWithSpriteFrameName("btn_circle_yellow.png");
    Child_Sprite(m_Copy_Gold_Btn, "icon_add.png", 0.475f, 0.525f);
    m_Copy_Gold_Btn->setPosition(R, T);
    Dim_Layer->addChild(m_Copy_Gold_Btn, COPY_Z);

    // The pendant as the bar's own: the icon and the figure at the same places.
    m_Copy_Pendant = Gold_Pendant(Font_Copy_Gold, m_Copy_Gold_Icon, "");
    // The offset depends on the pendant's own width, so it is set after the pendant is built: one
    // 200 wide sits 110 to the left of the gold button.
    m_Copy_Pendant->setPosition(m_Copy_Gold_Btn->getPositionX() - m_Copy_Pendant->getContentSize().width * 0.4f - 30.f,
                                T);
    m_Copy_Pendant->setVisible(false);
    Dim_Layer->addChild(m_Copy_Pendant, COPY_Z);

    m_Copy_Start = eng::Sprite::createWithSpriteFrameName("btn_start.png");
    // Anchored at the middle of its lower edge, so the position given below is that of the
    // button's foot and not of its centre.
    m_Copy_Start->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    m_Copy_Start->setVisible(false);
    if (eng::SkeletonAnimation* glow =
            eng::SkeletonAnimation::createWithJsonFile("start_eff.json", "start_eff.atlas")) {
        glow->setAnimation(0, "start_eff_loop", true);
        glow->setPosition(At(m_Copy_Start, 0.5f, 0.5f));
        m_Copy_Start->addChild(glow);
    }
    Font_Copy_Stage.Init_QN_Font(m_Copy_Start, "", 36.f);
    Font_Copy_Stage.Set_Position(At(m_Copy_Start, 0.5f, 0.5f));
    // Uses the stored home and not Btn_Start's present position, so the copy is right even while
    // the real button is away from its place.
    m_Copy_Start->setPosition(Btn_Home[HOME_START]);
    Dim_Layer->addChild(m_Copy_Start, COPY_Z);

    m_Copy_Dress = eng::Sprite::createWithSpriteFrameName("btn_circle_blue.png");
    m_Copy_Dress->setVisible(false);
    Child_Sprite(m_Copy_Dress, "icon_dressroom.png", 0.5f, 0.5f);
    Font_Copy_Dress.Init_QN_Font(m_Copy_Dress, G.Text.Get_Text(TEXT_DRESS), 28.f);
    Font_Copy_Dress.Set_Position(At(m_Copy_Dress, 0.5f, 0.15f));
    bool sale = false;
    // One nonzero flag is enough for the alert mark. It is decided once, when the copy is built; a
    // flag that changes later does not alter it.
    for (uint8_t flag : G.Sale_Avatar_Box)
        sale = sale || flag != 0;
    if (sale)
        Child_Sprite(m_Copy_Dress, "mark_alert.png", 0.15f, 0.8f);
    // The vertical step is taken from the width: a button 100 wide is placed 110 below the gold
    // one.
    m_Copy_Dress->setPosition(R, T - m_Copy_Dress->getContentSize().width * 1.2f + 10.f);
    Dim_Layer->addChild(m_Copy_Dress, COPY_Z);

    // Comes last because the effect manager is handed the nodes created above.
    m_Effect_Mgr.Set_Target(m_Copy_Pendant, m_Copy_Gold_Icon, m_Copy_Start, m_Copy_Dress);
}

// ---- the reward fly-in's backdrop ----

void Scene_Main::Set_Effect(int32_t kind, int32_t count)
{
    // The copy takes the text that the real button shows at this moment. A missing label only
    // skips the copying, and the effect still runs. For gold the start is worked back from the
    // total: 1300 held and 300 won count up from 1000.
    if (Is_Item(kind) && Font_Stage.Front_Label) {
        Font_Copy_Stage.Set_String(Font_Stage.Front_Label->getString().c_str());
    } else if (Is_Ticket(kind) && Font_Dress.Front_Label) {
        Font_Copy_Dress.Set_String(Font_Dress.Front_Label->getString().c_str());
    } else if (kind == KIND_GOLD) {
        // The count is the amount won, already in the gold: the figure counts up to it.
        m_Effect_Mgr.Get_Gold(G.Info.Get_Jewel() - count, count);
        return;
    }
    m_Effect_Mgr.Set_Effect(kind, count);
}

void Scene_Main::Set_BG_Effect(bool show, int32_t kind)
{
    Show_Node(Dim_Layer, show);
    if (!show) {
        Show_Node(m_Copy_Pendant, false);
        Show_Node(m_Copy_Start, false);
        return;
    }
    const bool item = Is_Item(kind), ticket = Is_Ticket(kind), gold = kind == KIND_GOLD;
    // Any other kind dims the lobby but leaves the visibility of the copies as it was.
    if (!item && !ticket && !gold)
        return;
    // All four nodes are set, to shown or hidden, so a target left from an earlier fly-in of
    // another kind does not stay visible.
    Show_Node(m_Copy_Start, item);
    Show_Node(m_Copy_Dress, ticket);
    Show_Node(m_Copy_Pendant, gold);
    Show_Node(m_Copy_Gold_Btn, gold);
}

void Scene_Main::Set_Effect_Gold(int32_t n)
{
    Font_Copy_Gold.Set_String(Number_Text(n).c_str());
}

// ---- the gold bag ----

bool Scene_Main::Bag_Due() const
{
    return G.Info.Get_GP_Appear() >= G.AD_Show_Play_Count;
}

void Scene_Main::Bag_In_Place(bool queue)
{
    if (!Gold_Bag)
        return;
    // Offline the bag stays hidden; its counter waits for a later lobby.
    Gold_Bag->setVisible(isOnlineJNI());
    // With queue the idle loop waits for the running animation to finish; without it, the running
    // animation is cut off at once.
    if (queue)
        Gold_Bag->addAnimation(0, "mbag02", true);
    else
        Gold_Bag->setAnimation(0, "mbag02", true);
    // it dropped in an earlier lobby: no bounce to wait for
    Bag_State = 1;
}

void Scene_Main::Bag_Check(bool queue)
{
    if (!Bag_Due() || !Gold_Bag)
        return;
    if (G.Info.Get_GP_CHK() == 1) {
        Bag_In_Place(queue);
        return;
    }
    // The mark is set and saved before the drop starts, so the drop plays once. If the lobby is
    // left halfway through, the next one finds the mark and shows the bag in place. Bag_State is
    // not touched here; the completion listener sets it after the bounce.
    G.Info.Set_GP_CHK(1);
    G.Info.Save_GP_Appear();
    Gold_Bag->setVisible(isOnlineJNI());
    if (queue)
        Gold_Bag->addAnimation(0, "mbag01", false);
    else
        Gold_Bag->setAnimation(0, "mbag01", false);
}

// ---- the coins of gold won away from the lobby ----

void Scene_Main::CHK_Gold_Add_Effect()
{
    // Set even when there is nothing to fly, so CHK_Gold_Add_Once does not run the check a second
    // time.
    Gold_Add_Done = true;
    const int32_t pending = G.Gold_Add_Pending;
    if (pending <= 0 || !UI_Layer) {
        Bag_Check(false);
        return;
    }
    Set_Run(false);
    // Loading may still be running: its end must not give the buttons back
    // before the last coin lands.
    Menu_Hold = 1;
    const eng::Vec2 from = Bag_Hit ? Bag_Hit->getPosition() : eng::Vec2();
    // One coin for each full ten, ten at the most: 70 gives 7 coins, 250 gives 10, and 9 gives
    // none.
    const int32_t coins = pending / 10 > 10 ? 10 : pending / 10;
    for (int32_t i = 0; i < coins; ++i) {
        int dx = std::rand() % 30;
        int dy = std::rand() % 30;
        if (std::rand() % 2)
            dx = -dx;
        if (std::rand() % 2)
            dy = -dy;
        eng::Sprite* coin = eng::Sprite::createWithSpriteFrameName("coin01.png");
        // Hidden until its delay is over; otherwise all the coins would lie at the starting point
        // from the first frame.
        coin->setVisible(false);
        // Each coin is scattered by up to 29 units either way on both axes, so that they do not
        // cover one another.
        coin->setPosition(from + eng::Vec2(float(dx), float(dy)));
        UI_Layer->addChild(coin, FLIGHT_Z);
        std::vector<eng::FiniteTimeAction*> steps = {
            eng::DelayTime::create(0.05f * float(i)),
            eng::Show::create(),
            eng::CallFuncN::create([this](eng::Node* n) { Callback_Gold_Appear_Sound(n); }),
            eng::JumpBy::create(0.3f, eng::Vec2(0.f, -60.f), 20.f, 1),
            eng::DelayTime::create(1.f),
            eng::EaseIn::create(eng::MoveTo::create(0.9f, Gold_Icon_World), 2.f),
            eng::CallFuncN::create([this](eng::Node* n) { Callback_Gold_Add_Sound(n); }),
            eng::Hide::create()};
        // After their delays all coins take the same 2.2 s, so the last one started is also the
        // last to land; with ten coins that is after 2.65 s. It alone carries the callback that
        // ends the flight.
        if (i == coins - 1)
            steps.push_back(eng::CallFuncN::create([this](eng::Node* n) { Callback_Gold_Add_Fin(n); }));
        coin->runAction(eng::Sequence::create(steps));
    }
    // The figure rises from the bag; the layer holding it belongs to the interface.
    SPR_Number* plus = new SPR_Number();
    // Gives up the reference held from new, so that UI_Layer, which takes the figure as a child on
    // the next line, is left as its owner.
    plus->autorelease();
    UI_Layer->addChild(plus, PLUS_Z);
    plus->Init_SPR_Number(plus, 1);
    plus->Set_Num(("+" + Number_Text(pending)).c_str());
    plus->Set_Position(from);
    plus->Set_Visible(true);
    plus->Effect_Get();
    // Cleared only after the coin count and the figure have been taken from it, so a later call
    // does not fly the same gold again. Nothing is credited here: the landings merely count the
    // display up to the gold already held.
    G.Gold_Add_Pending = 0;
    G.Sound_Play(SOUND_GOLD_10, false);
    // Less than ten makes no coin, and so no landing that ends the flight.
    if (coins == 0)
        Callback_Gold_Add_Fin(nullptr);
}

void Scene_Main::CHK_Gold_Add_Once()
{
    if (!Gold_Add_Done)
        CHK_Gold_Add_Effect();
}

void Scene_Main::Callback_Gold_Appear_Sound(eng::Node* node)
{
    // Plays no sound despite its name: it sets the coin spinning through coin01 to coin06, one
    // turn in 0.3 s. Missing frames are left out, and with none at all the coin flies as a still
    // picture. The spin is a separate action, so the flight's sequence goes on beside it.
    std::vector<eng::SpriteFrame*> frames;
    for (int i = 1; i <= 6; ++i) {
        char name[16];
        std::snprintf(name, sizeof(name), "coin%02d.png", i);
        if (eng::SpriteFrame* f = eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name))
            frames.push_back(f);
    }
    if (node && !frames.empty())
        node->runAction(
            eng::RepeatForever::create(eng::Animate::create(eng::Animation::createWithSpriteFrames(frames, 0.05f))));
}

void Scene_Main::Callback_Gold_Add_Sound(eng::Node*)
{
    G.Sound_Play(SOUND_GOLD_1, false);
    const int32_t gold = G.Info.Get_Jewel();
    // Each landing adds ten, but never beyond the gold held. Ten coins add only 100, so for a win
    // of 250 Callback_Gold_Add_Fin makes up the rest in one step.
    Gold_Shown = Gold_Shown + 10 > gold ? gold : Gold_Shown + 10;
    Set_Gold(Gold_Shown);
    if (Pendant) {
        // Coins land 0.05 s apart while a pulse lasts 0.06 s, so the previous one may still be
        // running. It is stopped and the scale reset, or two pulses would pull at the same scale.
        Pendant->stopActionByTag(TAG_PENDANT_PULSE);
        Pendant->setScale(1.f);
        eng::Action* pulse =
            eng::Sequence::create(eng::ScaleTo::create(0.03f, 1.1f), eng::ScaleTo::create(0.03f, 1.f), nullptr);
        pulse->setTag(TAG_PENDANT_PULSE);
        Pendant->runAction(pulse);
    }
}

void Scene_Main::Callback_Gold_Add_Fin(eng::Node*)
{
    // Ends the flight for the last coin, or directly when the amount made no coin. It gives the
    // buttons back, sets the figure to the exact gold, and queues the bag's animation behind the
    // one now running.
    Set_Run(true);
    Gold_Shown = G.Info.Get_Jewel();
    Set_Gold(Gold_Shown);
    Bag_Check(true);
}

// ---- the stars of a won stage ----

const char* Scene_Main::Star_Box_Idle() const
{
    return Stars_Shown() < G.Edit.Box_Open_Star ? "starbox_s01" : "starbox_s02";
}

eng::Vec2 Scene_Main::Star_Box_Point() const
{
    if (Star_Box)
        return Star_Box->getPosition();
    const eng::Vec2 start = Btn_Start ? Btn_Start->getPosition() : eng::Vec2();
    const float height = Btn_Start ? Btn_Start->getContentSize().height : 0.f;
    // The same place Load_Star_Box gives the box, for when its skeleton could not be loaded. The
    // two must be changed together.
    return eng::Vec2(165.6f, start.y + height * 1.2f);
}

void Scene_Main::Star_Fly_In(int32_t n)
{
    eng::Node* start = Btn_Menu ? Btn_Menu->getChildByTag(TAG_START) : nullptr;
    // Without a start button or a layer no star flies and the gauge does not count up, but the
    // finish is still called, because it leads on to unlocking the lobby.
    if (!start || !UI_Layer) {
        Callback_Star_Finish(nullptr);
        return;
    }
    const eng::Vec2 S = start->getPosition();
    const eng::Rect B = start->getBoundingBox();
    const eng::Vec2 box = Star_Box_Point() + eng::Vec2(40.f, 42.f);
    const float Y = 1.2f * Star_Box_Point().y;
    // The diagonal offset (k, k) is 0.9 of the screen width long; on a width of 720, k is about
    // 458. Added to both control points, it makes the stars swing out up and to the right before
    // they come down on the box.
    const float k = G.Win_Size.width * 0.9f * 0.707f;
    for (int32_t i = 0; i < n; ++i) {
        const Star_Flight& f = Star_Flights[n - 1][i];
        eng::Sprite* star = eng::Sprite::createWithSpriteFrameName("eff_star.png");
        star->setPosition(S.x + f.Side * B.size.width, S.y + Y);
        star->setScale(0.f);
        UI_Layer->addChild(star, FLIGHT_Z);
        eng::ccBezierConfig path;
        path.controlPoint_1 = S + eng::Vec2(k, k);
        path.controlPoint_2 = box + eng::Vec2(k, k);
        path.endPosition = box;
        // The star waits, pops up while rising, settles and holds. Then it draws back 10 units to
        // the lower left and follows the curve to the box, shrinking to half size. Changing a
        // duration here changes the 1.5 s on which Star_Lands_Last rests.
        std::vector<eng::FiniteTimeAction*> steps = {
            eng::DelayTime::create(f.Wait),
            eng::Spawn::create(eng::MoveBy::create(0.25f, eng::Vec2(0.f, f.Rise * B.size.height)),
                               eng::ScaleTo::create(0.25f, 1.3f), nullptr),
            eng::ScaleTo::create(0.1f, 0.8f),
            eng::CallFuncN::create([this](eng::Node* s) { Callback_Star_Appear(s); }),
            eng::ScaleTo::create(0.25f, 1.f),
            eng::DelayTime::create(f.Hold),
            eng::ScaleTo::create(0.1f, 1.2f),
            eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.f), eng::MoveBy::create(0.1f, eng::Vec2(-7.07f, -7.07f)),
                               nullptr),
            eng::Spawn::create(eng::EaseIn::create(eng::BezierTo::create(0.7f, path), 1.5f),
                               eng::EaseIn::create(eng::ScaleTo::create(0.7f, 0.5f), 1.5f), nullptr),
            eng::CallFuncN::create([this](eng::Node* s) { Callback_Get_Star(s); })};
        // Added behind Callback_Get_Star, so the last star is already in the gauge when the finish
        // begins.
        if (i == Star_Lands_Last[n - 1])
            steps.push_back(eng::CallFuncN::create([this](eng::Node* s) { Callback_Star_Finish(s); }));
        star->runAction(eng::Sequence::create(steps));
    }
}

void Scene_Main::Callback_Star_Appear(eng::Node* node)
{
    G.Sound_Play(SOUND_RESULT_STAR, false);
    // The burst goes on the layer that holds the star, so the star's position can be used without
    // conversion.
    if (node)
        Burst(UI_Layer, "star_eff", node->getPosition());
}

void Scene_Main::Callback_Get_Star(eng::Node* node)
{
    G.Sound_Play(SOUND_STAR_BOX, false);
    // The star is hidden and not removed: removing it would stop its sequence, and the last star's
    // Callback_Star_Finish would not run.
    Show_Node(node, false);
    ++Star_Shown;
    Star_Gauge.Set_Gage(float(Star_Shown));
    if (Star_Box)
        Star_Box->setAnimation(0, "starbox_s03", false);
}

void Scene_Main::Callback_Star_Finish(eng::Node*)
{
    // The button is squeezed for 0.5 s and stretched for 0.2 s, and its number changes at the top
    // of the stretch. Without a button the callback is called directly so that the chain goes on.
    if (Btn_Start) {
        Btn_Start->runAction(eng::Sequence::create(
            eng::ScaleTo::create(0.5f, 1.f, 0.7f), eng::EaseIn::create(eng::ScaleTo::create(0.2f, 1.f, 1.3f), 2.5f),
            eng::CallFuncN::create([this](eng::Node* n) { Callback_Start_Btn_Effect(n); }),
            eng::ScaleTo::create(0.1f, 1.f, 0.9f), eng::ScaleTo::create(0.1f, 1.f, 1.2f),
            eng::ScaleTo::create(0.1f, 1.f, 1.f), nullptr));
    } else {
        Callback_Start_Btn_Effect(nullptr);
    }
    Game_Info& info = G.Info;
    const bool normal = info.Get_TM_Select() == -1;
    Cloud_Batch batch;
    batch.Add("Save_Count", info.Get_Save_Count());
    batch.Add("Stage_Star", info.Get_Star());
    batch.Add("Stage", info.Get_Stage());
    batch.Add("Stage_Select", info.Get_Stage_Select());
    // A TM_Select of -1 is normal play, ranked by the selected stage; the time machine ranks by
    // its level. Stage 120 with 300 stars in total gives 1200300.
    batch.Add("rankPoint", Rank_Point(normal ? info.Get_Stage_Select() : info.Get_Level(), info.Get_Star_Total()));
    batch.Add("country", G.Country_Code);
}

void Scene_Main::Callback_Start_Btn_Effect(eng::Node*)
{
    Game_Info& info = G.Info;
    // Normal play only shows the stage number plus one, while the time machine really raises its
    // level and saves it here. This callback must therefore run just once for each win.
    if (info.Get_TM_Select() == -1) {
        Set_Stage_Text(info.Get_Stage() + 1);
    } else {
        info.Set_Level(info.Get_Level() + 1);
        info.Save_Level();
        Set_Stage_Text(info.Get_Level());
    }
    G.Sound_Play(SOUND_LEVELUP, false);
    if (Btn_Start) {
        const eng::Vec2 start = Btn_Start->getPosition();
        Burst(UI_Layer, "btn_lvup", eng::Vec2(start.x, start.y + Btn_Start->getContentSize().height * 0.5f));
        // Runs beside the rest of the button's stretch, and 0.3 s later goes on to the pending
        // gold and the bag.
        Btn_Start->runAction(eng::Sequence::create(
            eng::DelayTime::create(0.3f),
            eng::CallFuncN::create([this](eng::Node* n) { Callback_GoldPoket_Appear(n); }), nullptr));
    } else {
        Callback_GoldPoket_Appear(nullptr);
    }
    // With a calendar due, the lobby stays locked for the 1.3 s until Callback_Day_Once. The wait
    // runs on the scene itself, so it does not depend on the button.
    if (g_Stage == 1 && info.Get_Attendance_Once()) {
        Set_Run(false);
        runAction(eng::Sequence::create(eng::DelayTime::create(1.3f),
                                        eng::CallFuncN::create([this](eng::Node* n) { Callback_Day_Once(n); }),
                                        nullptr));
    } else {
        Set_Run(true);
    }
    if (Btn_VCB && info.Get_VCB_Frame()) {
        // Every move below aims at a place worked out from p, and the last one returns to it, so
        // the hop leaves the button where it was. Earlier actions are stopped first so that they
        // cannot pull against it.
        const eng::Vec2 p = Btn_VCB->getPosition();
        Btn_VCB->stopAllActions();
        Btn_VCB->setVisible(true);
        Btn_VCB->setScale(0.5f);
        Btn_VCB->runAction(eng::Sequence::create(
            eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.1f), eng::MoveTo::create(0.1f, p + eng::Vec2(0.f, 15.f)),
                               nullptr),
            eng::Spawn::create(eng::ScaleTo::create(0.1f, 1.f), eng::MoveTo::create(0.1f, p + eng::Vec2(0.f, -5.f)),
                               nullptr),
            eng::MoveTo::create(0.07f, p + eng::Vec2(0.f, 5.f)), eng::MoveTo::create(0.03f, p), nullptr));
    }
}

void Scene_Main::Callback_GoldPoket_Appear(eng::Node*)
{
    CHK_Gold_Add_Effect();
}

void Scene_Main::Callback_Day_Once(eng::Node*)
{
    // The event popup goes first. The attendance mark is cleared only when that popup does not
    // open and the attendance bonus is tried instead, so an event shown now leaves the mark set.
    if (!m_Popup_Event.Set_Visible(true, G.Season_Number)) {
        G.Info.Set_Attendance_Once(false);
        m_Popup_Attendance_Bonus.Set_Visible(true);
    }
    // A calendar that could not open leaves the lobby usable.
    if (!m_Popup_Event.Get_Visible() && !m_Popup_Attendance_Bonus.Get_Visible())
        Set_Run(true);
}

// ---- the star box and the first Facebook login ----

void Scene_Main::Touch_Star_Box()
{
    G.Sound_Play(SOUND_BUTTON, false);
    Game_Info& info = G.Info;
    const int32_t price = G.Edit.Box_Open_Star;
    // Too few stars only opens the popup for the box; nothing is locked or spent.
    if (info.Get_Star() < price) {
        m_Popup_Main.Set_Visible(true, Popup_Main::STAR_BOX, 0);
        return;
    }
    Set_Run(false);
    // Spent before the box is built: the box saves them with its prize, in
    // one save. A box that cannot open costs no star.
    const int32_t stars = info.Get_Star();
    info.Set_Star(stars - price);
    // The count is already reduced when the box is built: 12 stars at a price of 10 leave it 2. If
    // the scene change fails, the old count is put back and the lobby unlocked.
    if (!Scene_Replace(new Scene_Box(), BOX_FADE)) {
        eng::log(eng::LogLevel::Error, "the star-box scene could not be built; the stars stay");
        info.Set_Star(stars);
        Set_Run(true);
        return;
    }
    // Reached only after the scene change succeeded, so a failed opening neither saves nor uploads
    // the reduced count.
    info.Save(false, true);
    Cloud_Batch batch;
    batch.Add("Save_Count", info.Get_Save_Count());
    batch.Add("Stage_Star", info.Get_Star());
}

void Scene_Main::FB_Auth(bool logged_in)
{
    Show_Node(Btn_FaceBook, !logged_in);
    Font_FaceBook.Set_String(G.Text.Get_Text(logged_in ? TEXT_FACEBOOK_IN : TEXT_FACEBOOK));
    G.FB_Login = logged_in ? 1 : 0;
    Game_Info& info = G.Info;
    // Logging out, or a login after the bonus was paid, changes only the button, its text and the
    // login flag.
    if (!logged_in || info.Get_Free_Gold_FB() != 0)
        return;
    // The first login pays once.
    info.Set_Free_Gold_FB(1);
    // The paid mark is saved before the gold is added, so an interruption between the two saves
    // cannot lead to a second payment.
    info.Save_Free_Gold();
    const int32_t gold = Game_Info::Counter_Add(info.Get_Jewel(), FB_BONUS_GOLD);
    info.Set_Jewel(gold);
    info.Save(false, true);
    // The start is worked back from the new total, so the count ends exactly on the saved gold,
    // for example from 1000 to 1300.
    m_Effect_Mgr.Get_Gold(gold - FB_BONUS_GOLD, FB_BONUS_GOLD);
    Set_Gold(gold);
    if (Btn_FaceBook)
        Show_Node(Btn_FaceBook->getChildByTag(TAG_FB_MARK), false);
    Cloud_Batch batch;
    batch.Add("Save_Count", info.Get_Save_Count());
    batch.Add("Gold", gold);
    batch.Add("Free_Gold_FB", 1);
}
