// The stage scene's head-up display: stage label, moves, score, the bottom
// buttons and the reward-ad shuffle button, and the alarm avatar at five moves.
#include "stage/Scene_Stage.h"

#include "core/Util.h"
#include "core/_G.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// Builds the play screen's controls and counters, then keeps them in step with the board. The Load
// methods depend on each other: Load_Bottom_Menu places the stage label, the moves panel and the
// refill's copy, so these must be built before it, and Load_Score_Gage must come after it because
// it looks up the score panel made there. During play, Set_Moves and Set_Score take new values,
// store them and redraw, and a low count of moves also starts the blink and the alarm. Touches go
// the other way: each callback first asks the board whether it is in play, then locks the input or
// hands over to a popup.
const int32_t TEXT_STAGE = 34;
const int32_t TEXT_MOVES = 35;
const int32_t TEXT_SCORE = 36;
const int32_t TEXT_AD_SHUFFLE = 490;

// The score panel in Layer_UI; the normal, cross and colour hammers in Menu_Bottom.
const int32_t SCORE_PANEL_TAG = 1000;
// The first of three tags in a row: the hammer's index is added, so normal is 1001, cross 1002 and
// colour 1003. Get_Hammer_Button relies on the same sum.
const int32_t HAMMER_TAG = 1001;

// Above the dimming overlay (1000) and the flying coins (100000) on the same layer, so the moves
// panel stays bright at a win and coins pass behind it.
const int32_t MOVES_PANEL_Z = 110000;
const int32_t SCORE_PANEL_Z = 10;
// One below the score panel, so the bar is drawn behind the panel's picture.
const int32_t SCORE_GAGE_Z = 9;
// The alarm and the success avatar.
const int32_t AVATAR_Z = 1001;

// The moves blink from five down to one, and the alarm comes at five.
const int32_t ALARM_MOVES = 5;
// The highest board state that is still play: not a win, loss or bonus.
const uint8_t LAST_PLAY_STATE = STAGE_SHUFFLE;

// The ad-shuffle button stands this far from the right edge and slides this long.
const float AD_EDGE = 16.f;
const float AD_SLIDE = 0.5f;
// The ad-shuffle button is offered from this stage index on.
const int32_t AD_FIRST_STAGE = 15;

// Indexed like the hammer tags, the touch callbacks and m_Hammer_Pos; a change of order here must
// be made in all of them.
const char* HAMMER_PICTURES[3] = {"item_hammer_normal.png", "item_hammer_cross.png", "item_hammer_color.png"};

// A button of three sprites of one picture: normal, pressed, disabled.
eng::MenuItemSprite* Button(const char* frame, const eng::MenuItem::Callback& callback)
{
    // Three separate sprites are needed although the picture is the same, since a node can have
    // only one parent and cannot serve two states.
    return eng::MenuItemSprite::create(eng::Sprite::createWithSpriteFrameName(frame),
                                       eng::Sprite::createWithSpriteFrameName(frame),
                                       eng::Sprite::createWithSpriteFrameName(frame), callback);
}

eng::Sprite* Add_Picture(eng::Node* parent, const char* frame, float a, float b)
{
    eng::Sprite* s = eng::Sprite::createWithSpriteFrameName(frame);
    s->setPosition(At(parent, a, b));
    parent->addChild(s);
    return s;
}

// The caller owns the label object. A text that changes later, such as the score, is passed a
// member; a fixed caption gets by with a local one.
void Add_Label(eng::Node* parent, const char* text, float size, float a, float b, QN_Font& label)
{
    label.Init_QN_Font(parent, text, size);
    label.Set_Position(At(parent, a, b));
}

} // namespace

// Sets the real count and drops any preview. The number, alarm and blink react only when the count
// differs from the last one shown here, so repeating a value does not restart them. Going from 6
// to 5 shows the alarm and starts the blink, 5 to 4 only restarts the blink, and 1 to 0 stops it.
void Scene_Stage::Set_Moves(int32_t moves, bool)
{
    Moves = moves;
    // What a collected move block adds to when no swap previewed a value.
    Moves_Pre = moves;
    if (moves == Moves_Shown)
        return;
    Moves_Shown = moves;
    m_Moves_Number.Set_Num(Number_Text(moves).c_str());
    if (moves == ALARM_MOVES)
        Alarm_Move_Count();
    // The old blink is stopped before a new one may start, so two never run on the number
    // together. This also ends the blink when the count reaches 0 or rises above five.
    m_Moves_Number.Stop_Action_Num();
    if (moves >= 1 && moves <= ALARM_MOVES)
        m_Moves_Number.Run_Action_Num();
}

int32_t Scene_Stage::Get_Moves()
{
    return Moves;
}

// Changes the count silently: the number, the preview and Moves_Shown keep their values. If 10 is
// shown and this sets 9, a later Set_Moves(9) still sees a change and draws it.
void Scene_Stage::Set_Moves_Only(int32_t moves)
{
    Moves = moves;
}

// Shows a count that is not yet real; Moves is left alone until Set_Moves or Set_Moves_Only
// changes it.
void Scene_Stage::Set_Moves_Pre(int32_t moves)
{
    // Moves_Shown stays: the alarm and the blink follow the real count.
    m_Moves_Number.Set_Num(Number_Text(moves).c_str());
    Moves_Pre = moves;
}

int32_t Scene_Stage::Get_Moves_Pre()
{
    return Moves_Pre;
}

void Scene_Stage::Set_Score(int32_t score, bool)
{
    Score = score;
    Game_Info& info = G.Info;
    // One star is the least a score can give. The higher grade is tested first, because a score
    // that reaches it also passes the lower one: with grades of 1000 and 3000, 2500 gives two
    // stars and 3000 gives three.
    uint8_t stars = 1;
    if (Score >= info.Get_Map_Grade_Score(2))
        stars = 3;
    else if (Score >= info.Get_Map_Grade_Score(1))
        stars = 2;
    info.Set_Star_Count(stars);
    m_Score_Gage.Set_Gage(Score);
    m_Score_Label.Set_String(Number_Text(Score).c_str());
}

int32_t Scene_Stage::Get_Score()
{
    return Score;
}

// Plays the warning once, without a loop. It is skipped once the board has left play, so a count
// that lands on five during a win or bonus raises no alarm.
void Scene_Stage::Alarm_Move_Count()
{
    eng::SkeletonAnimation* alarm = m_Alarm_Avatar.Get_CHAR();
    if (m_Stage.Get_State() > LAST_PLAY_STATE || !alarm)
        return;
    m_Alarm_Avatar.Set_Visible(true);
    alarm->setAnimation(0, "5left", false);
}

// Slides the ad-shuffle button in from the right. It is offered only if an ad is ready and the
// stage index is at least 15, which the label shows as stage 16.
void Scene_Stage::Game_Start()
{
    if (!m_AD_Button)
        return;
    m_AD_Button->setVisible(isRewardADReadyJNI() && G.Info.Get_Stage_Select() >= AD_FIRST_STAGE);
    const float W = G.Win_Size.width;
    const float y = m_AD_Button->getPositionY();
    m_AD_Button->stopAllActions();
    // The button is anchored at its right edge, so two widths past the screen hides it fully. On a
    // screen 720 wide, a button of 200 starts at 1120 with its left edge at 920, and stops at 704.
    m_AD_Button->setPosition(W + 2.f * m_AD_Button->getContentSize().width, y);
    m_AD_Button->runAction(eng::MoveTo::create(AD_SLIDE, eng::Vec2(W - AD_EDGE, y)));
}

// Slides the ad-shuffle button away again. A button that was not offered, or was already tapped,
// is invisible and needs no slide.
void Scene_Stage::Block_Exchange()
{
    if (!m_AD_Button || !m_AD_Button->isVisible())
        return;
    // The button stays visible for the half second of the slide, so its menu is disabled first;
    // otherwise it could still be tapped on its way out.
    if (m_AD_Menu)
        m_AD_Menu->setEnabled(false);
    const float x = G.Win_Size.width + 2.f * m_AD_Button->getContentSize().width;
    m_AD_Button->stopAllActions();
    m_AD_Button->runAction(eng::Sequence::create(
        eng::MoveTo::create(AD_SLIDE, eng::Vec2(x, m_AD_Button->getPositionY())), eng::Hide::create(), nullptr));
}

// Outside play the touch is ignored, so the pause cannot open over a running match or a result.
void Scene_Stage::Callback_Pause(eng::Ref*)
{
    if (!m_Stage.IsPlay())
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Set_Run(false);
    m_Popup_Pause.Set_Visible(true);
}

void Scene_Stage::Callback_ITEM_00(eng::Ref*)
{
    Hammer_Touch(0);
}

void Scene_Stage::Callback_ITEM_01(eng::Ref*)
{
    Hammer_Touch(1);
}

void Scene_Stage::Callback_ITEM_02(eng::Ref*)
{
    Hammer_Touch(2);
}

void Scene_Stage::Callback_AD_Suffle(eng::Ref*)
{
    if (!m_Stage.IsPlay())
        return;
    // Hidden at once rather than slid out; a later Block_Exchange then finds it invisible and
    // leaves it alone.
    if (m_AD_Button)
        m_AD_Button->setVisible(false);
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Set_Run(false);
    showRewardADJNI();
    AD_Pending = 1;
    // The ad's own trip to the background must not open the pause popup.
    AD_Shown = 1;
}

// Switches the hammers and the score display together. The pause button, the stage label and the
// moves panel are not touched; the last has Set_Move_Visible.
void Scene_Stage::Set_Bottom_Visible(bool show)
{
    for (int32_t i = 0; i < 3; ++i)
        if (eng::MenuItem* b = Get_Hammer_Button(i))
            b->setVisible(show);
    if (Layer_UI)
        if (eng::Node* panel = Layer_UI->getChildByTag(SCORE_PANEL_TAG))
            panel->setVisible(show);
    // The bar is a sibling of the score panel on Layer_UI, not its child, so hiding the panel does
    // not hide it.
    m_Score_Gage.Set_Visible(show);
}

void Scene_Stage::Set_Move_Visible(bool show)
{
    if (m_Moves_Node)
        m_Moves_Node->setVisible(show);
}

// Keeps the button and its counterpart in the item popup in the same state. An index outside 0 to
// 2 finds no button, but is still passed to the popup.
void Scene_Stage::Set_Item_Visible(int32_t hammer, bool show)
{
    if (eng::MenuItem* b = Get_Hammer_Button(hammer))
        b->setVisible(show);
    m_Popup_Item_Use.Set_Visible_Item(hammer, show);
}

// Adds to the real count, not to the preview, and goes through Set_Moves so that number, blink and
// alarm follow. The continue refill differs: it replaces the count.
void Scene_Stage::Set_Shop(int32_t, int32_t moves)
{
    Set_Moves(Moves + moves, false);
}

void Scene_Stage::Callback_Moves_Add(eng::Node* node)
{
    if (node)
        node->removeFromParent();
}

void Scene_Stage::Load_Stage_Label()
{
    // In the hidden area its name, elsewhere the stage number (the era's level
    // in the time machine); placed with the bottom menu.
    Game_Info& info = G.Info;
    if (info.Get_HA_Stage_Select() != -1) {
        const HA_Info* ha = info.Get_HA_INFO(info.Get_HA_Index());
        m_Stage_Label.Init_QN_Font(Layer_UI, ha ? G.Text.Get_Text(ha->Name_Text) : "", 34.f);
    } else {
        // The stage index counts from 0, so index 14 reads as stage 15. The level is printed as it
        // comes.
        const int32_t n = info.Get_TM_Select() != -1 ? info.Get_Level() : info.Get_Stage_Select() + 1;
        m_Stage_Label.Init_QN_Font(Layer_UI, Text_With_Number(G.Text.Get_Text(TEXT_STAGE), n).c_str(), 30.f);
    }
    // Anchored at the middle of its left edge, so a longer text grows to the right, away from the
    // pause button.
    m_Stage_Label.Set_AnchorPoint(eng::Vec2(0.f, 0.5f));
    m_Stage_Label.Set_HorizontalAlignment(eng::TextHAlignment::LEFT);
}

void Scene_Stage::Load_Moves_Panel()
{
    // The ad-shuffle button, hidden until play begins.
    m_AD_Button = Button("btn_pupple.png", [this](eng::Ref* sender) { Callback_AD_Suffle(sender); });
    eng::Sprite* ad = Add_Picture(m_AD_Button, "icon_ad.png", 0.f, 0.5f);
    ad->setScale(0.6f);
    QN_Font ad_label;
    Add_Label(m_AD_Button, G.Text.Get_Text(TEXT_AD_SHUFFLE), 28.f, 0.5f, 0.5f, ad_label);
    m_AD_Button->setAnchorPoint(eng::Vec2(1.f, 0.f));
    // The height chosen here is final: Game_Start and Block_Exchange read it back and move the
    // button only sideways.
    m_AD_Button->setPosition(G.Win_Size.width - AD_EDGE, 2.f * m_AD_Button->getContentSize().height);
    m_AD_Button->setVisible(false);
    m_AD_Menu = Ex_Menu::create(m_AD_Button, nullptr);
    m_AD_Menu->setPosition(0.f, 0.f);
    Layer_UI->addChild(m_AD_Menu, 0);

    // The moves panel, placed with the bottom menu.
    eng::Sprite* panel = Moves_Panel(m_Moves_Number);
    m_Moves_Node = panel;
    Layer_UI->addChild(panel, MOVES_PANEL_Z);

    // The winning streak, from two wins in a row.
    if (G.Info.Get_VCB_Frame()) {
        eng::Sprite* mark = eng::Sprite::createWithSpriteFrame(G.Info.Get_VCB_Frame());
        const eng::Size& s = panel->getContentSize();
        mark->setPosition(-0.22f * s.width - 15.f, 0.5f * s.height);
        panel->addChild(mark);
    }
}

// Builds one panel with its number and returns it without a parent; the caller must add it to a
// layer. The real panel and the refill's copy both come from here, so they look alike and the copy
// can stand exactly over the original.
eng::Sprite* Scene_Stage::Moves_Panel(SPR_Number& number)
{
    eng::Sprite* panel = eng::Sprite::createWithSpriteFrameName("pendant_move.png");
    QN_Font moves_label;
    Add_Label(panel, G.Text.Get_Text(TEXT_MOVES), 22.f, 0.5f, 0.61f, moves_label);
    number.Init_SPR_Number(panel, 0);
    number.Set_Position(At(panel, 0.5f, 0.33f));
    number.Set_Visible(true);
    return panel;
}

void Scene_Stage::Load_Bottom_Menu()
{
    const float W = G.Win_Size.width;
    const float H = G.Win_Size.height;
    // A hidden button only to measure one.
    eng::Sprite* measure = eng::Sprite::createWithSpriteFrameName("btn_circle_blue.png");
    measure->setVisible(false);
    addChild(measure);
    const float w = measure->getContentSize().width;
    const float h = measure->getContentSize().height;
    // Shared by the pause button, the stage label and the moves panel, so the top row lines up.
    // With a height of 100 on a screen of 1280 it is 1210.
    const float top = H - 0.7f * h;

    eng::MenuItemSprite* pause = Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Pause(s); });
    Add_Picture(pause, "icon_pause.png", 0.475f, 0.525f);
    pause->setPosition(0.7f * w, top);

    const eng::MenuItem::Callback hammer_touch[3] = {[this](eng::Ref* s) { Callback_ITEM_00(s); },
                                                     [this](eng::Ref* s) { Callback_ITEM_01(s); },
                                                     [this](eng::Ref* s) { Callback_ITEM_02(s); }};
    eng::MenuItemSprite* hammer[3];
    for (int32_t i = 0; i < 3; ++i) {
        hammer[i] = Button("btn_circle_blue.png", hammer_touch[i]);
        hammer[i]->setTag(HAMMER_TAG + i);
        hammer[i]->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        Add_Picture(hammer[i], HAMMER_PICTURES[i], 0.64f, 0.49f);
    }
    // From the right edge leftwards: colour, cross, normal.
    float x = W - 15.f - 0.5f * hammer[2]->getContentSize().width;
    for (int32_t i = 2; i >= 0; --i) {
        if (i < 2)
            x -= 1.17f * hammer[i]->getContentSize().width;
        hammer[i]->setPosition(x, 0.7f * hammer[i]->getContentSize().height);
        m_Hammer_Pos[i] = hammer[i]->getPosition();
    }

    Menu_Bottom = Ex_Menu::create(pause, hammer[0], hammer[1], hammer[2], nullptr);
    Menu_Bottom->setAnchorPoint(eng::Vec2(0.f, 0.f));
    // With the menu at the origin, the positions given to its buttons count directly from the
    // corner of Layer_UI.
    Menu_Bottom->setPosition(0.f, 0.f);
    Layer_UI->addChild(Menu_Bottom, 0);

    m_Stage_Label.Set_Position(eng::Vec2(0.7f * w + 0.6f * pause->getContentSize().width, top));

    // The moves panel and, on Layer_Dim, its copy for the continue refill.
    if (m_Moves_Node) {
        m_Moves_Position = eng::Vec2(W - 0.53f * m_Moves_Node->getContentSize().width, top);
        m_Moves_Node->setPosition(m_Moves_Position);
        // The flight target is taken in world space, so the panel must already have its parent and
        // its final position. Moving the panel later would leave the target behind.
        Moves_Target_Pos = m_Moves_Node->convertToWorldSpace(m_Moves_Number.Get_Position());
    }
    if (m_Moves_Panel_2) {
        m_Moves_Panel_2->setPosition(m_Moves_Position);
        Refill_Target_Pos = m_Moves_Panel_2->convertToWorldSpace(m_Moves_Number_2.Get_Position());
    }

    eng::Sprite* score = eng::Sprite::createWithSpriteFrameName("pendant_score.png");
    score->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    score->setPosition(0.55f * score->getContentSize().width, hammer[0]->getPositionY());
    score->setTag(SCORE_PANEL_TAG);
    Layer_UI->addChild(score, SCORE_PANEL_Z);
    QN_Font score_title;
    Add_Label(score, G.Text.Get_Text(TEXT_SCORE), 22.f, 0.5f, 0.687f, score_title);
    Add_Label(score, "0", 28.f, 0.5f, 0.455f, m_Score_Label);
}

// Places the bar by the panel's lower left corner, inset by 2% of its width and 20% of its height.
// The bar's maximum is the score for three stars, so it fills just as the third star is earned.
void Scene_Stage::Load_Score_Gage()
{
    eng::Node* panel = Layer_UI->getChildByTag(SCORE_PANEL_TAG);
    if (!panel)
        return;
    const eng::Rect box = panel->getBoundingBox();
    const eng::Size& s = panel->getContentSize();
    // A map without grade scores has no maximum: the bar stays empty.
    m_Score_Gage.Init_Gage_Score(Layer_UI, box.getMinX() + 0.02f * s.width, box.getMinY() + 0.2f * s.height,
                                 G.Info.Get_Map_Grade_Score(2), SCORE_GAGE_Z, "gauge_score.png");
    m_Score_Gage.Set_Gage(0);
}

void Scene_Stage::Load_Alarm_Avatar()
{
    Load_Avatar(m_Alarm_Avatar, 1);
}

// Builds a hidden avatar for both the alarm and the win. The result may be null when there is no
// skeleton, so a caller that wants to add a listener must check it.
eng::SkeletonAnimation* Scene_Stage::Load_Avatar(Avatar_Character& avatar, int32_t type)
{
    avatar.Init_Avatar_Character(Layer_UI, eng::Vec2(0.f, 0.f), type, nullptr);
    avatar.Set_Parts();
    avatar.Set_Z(AVATAR_Z);
    eng::SkeletonAnimation* skeleton = avatar.Get_CHAR();
    if (skeleton)
        skeleton->setAnimation(0, "5left", false);
    avatar.Set_Visible(false);
    return skeleton;
}

// Returns null for an index outside 0 to 2 or before the menu is built, which lets the callers
// skip the button without checks of their own.
eng::MenuItem* Scene_Stage::Get_Hammer_Button(int32_t i) const
{
    if (!Menu_Bottom || i < 0 || i > 2)
        return nullptr;
    return dynamic_cast<eng::MenuItem*>(Menu_Bottom->getChildByTag(HAMMER_TAG + i));
}

// Unlike the pause and the ad, this does not lock the input itself; what happens next is left to
// the item popup.
void Scene_Stage::Hammer_Touch(int32_t hammer)
{
    if (!m_Stage.IsPlay())
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    m_Popup_Item_Use.Item_Touch(hammer);
}
