// The hammer popup: the badges of the hammer buttons, the band, the touch
// checks, the swing and what each hammer does to the block it lands on.
#include "stage_popups/Popup_Item_Use.h"

#include <cstdio>

#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/host/Cloud_Batch.h"
#include "core/host/JNI_Bridge.h"
#include "core/ui/Ex_Menu.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "stage/Scene_Stage.h"

namespace {

// These tables share one index with the item counts: 0 normal, 1 cross, 2 colour.
// Init_Popup_Item_Use puts its buttons in the same order, so a change of order has to be made in
// all of them.
const char* const HAMMER_PICTURE[Popup_Item_Use::HAMMERS] = {"eff_hammer_normal.png", "eff_hammer_cross.png",
                                                             "eff_hammer_color.png"};
const char* const EVENT[Popup_Item_Use::HAMMERS] = {"HAMMER_NORMAL", "HAMMER_CROSS", "HAMMER_COLOR"};
const int32_t BAND_TEXT[Popup_Item_Use::HAMMERS] = {77, 78, 79};

const int32_t HAMMER_Z = 1000;
const int32_t BADGE_Z = 1;
// Over the board and the bottom bar it hides; under the swinging hammer.
const int32_t BAND_Z = 100;

const float BAND_HEIGHT = 162.f;
const uint8_t BAND_OPACITY = 150;
// The band's hammer is laid out from this far left of the centre.
const float BAND_LEFT = 360.f;
// In the band the hammer stands at half size; Start_Swing brings it to full size on its way to the
// cell.
const float BAND_SCALE = 0.5f;
// The hammer bobs up in 0.8 s and down in 0.6 s.
const float BOB = 20.f;

// Where the hammer waits beside the cell for its swing, by hammer.
const eng::Vec2 SWING_OFFSET[Popup_Item_Use::HAMMERS] = {eng::Vec2(150.f, -150.f), eng::Vec2(200.f, -180.f),
                                                         eng::Vec2(200.f, -180.f)};
// Degrees the hammer is turned back before it strikes by turning to 0 again.
const float SWING_RAISE = 125.f;
// The board waits this long after a hit before it looks for matches.
const float MATCH_DELAY = 0.05f;

// A button of three sprites of one picture: normal, pressed, disabled.
bool Is_Hammer(int32_t h)
{
    // m_Hammer is -1 while no hammer is chosen, so this test guards the array accesses as well as
    // the start of a swing.
    return h >= 0 && h < Popup_Item_Use::HAMMERS;
}

bool Is_Box(uint8_t cover)
{
    // Takes the box covers as one unbroken run of codes, both ends included.
    return cover >= COVER_BOX_FIRST && cover <= COVER_BOX_LAST;
}

} // namespace

void Popup_Item_Use::Init_Popup_Item_Use(Scene_Stage* scene, eng::Node* layer, eng::MenuItem* normal,
                                         eng::MenuItem* cross, eng::MenuItem* colour)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Scene = scene;
    m_Layer = layer;
    m_Item_Use = 0;
    m_Swing = 0;
    m_Hammer = -1;
    if (!layer)
        return;
    eng::MenuItem* button[HAMMERS] = {normal, cross, colour};
    for (int32_t i = 0; i < HAMMERS; ++i) {
        m_Hammer_SPR[i] = eng::Sprite::createWithSpriteFrameName(HAMMER_PICTURE[i]);
        // The swing turns about this point, low and to the right in the picture, and setPosition
        // places the same point.
        m_Hammer_SPR[i]->setAnchorPoint(eng::Vec2(0.75f, 0.15f));
        m_Hammer_SPR[i]->setVisible(false);
        layer->addChild(m_Hammer_SPR[i], HAMMER_Z);
        // A hammer without a button still gets its sprite, but no badge; Write_Count and Set_Badge
        // test for that.
        if (!button[i])
            continue;
        const eng::Rect box = button[i]->getBoundingBox();
        m_Badge[i] = eng::Sprite::createWithSpriteFrameName("icon_red_bg.png");
        m_Badge[i]->setScale(0.7f);
        // A fifth of the way in from the button's lower left corner: a box from x 100 that is 80
        // wide puts the badge at 116. The badge hangs on the layer and not on the button, so
        // moving the button later would leave it behind.
        m_Badge[i]->setPosition(box.getMinX() + 0.2f * box.size.width, box.getMinY() + 0.2f * box.size.height);
        layer->addChild(m_Badge[i], BADGE_Z);
        m_Count[i] = eng::Label::createWithSystemFont("", "Arial", 26.f, eng::Size::ZERO, eng::TextHAlignment::CENTER);
        m_Count[i]->setTextColor(eng::Color4B::YELLOW);
        m_Count[i]->setPosition(m_Badge[i]->getPositionX() - 3.f, m_Badge[i]->getPositionY() + 2.f);
        layer->addChild(m_Count[i], BADGE_Z);
        Update_Item(i);
    }
}

void Popup_Item_Use::Item_Touch(int32_t hammer)
{
    if (!Is_Hammer(hammer))
        return;
    // An owned hammer opens the band; with none left the same touch leads to the shop for that
    // hammer.
    if (G.Info.Get_Item_Count(hammer) > 0) {
        Set_Visible(true, hammer);
        return;
    }
    // The band binds the shop when it is built; before that it is bound here.
    if (!m_Band)
        m_Popup_Shop_Item.Init_Popup_Shop_Item(nullptr, m_Scene, nullptr);
    m_Popup_Shop_Item.Set_Visible(true, hammer);
}

void Popup_Item_Use::Set_Visible(bool show, int32_t hammer)
{
    // Closing with -1 leaves no hammer chosen, so a later touch of the
    // board cannot swing one.
    m_Hammer = hammer;
    // Closing lets the stage run again, brings back the bottom bar and shows the badges of the
    // hammers still owned. The band may not have been built yet, so its nodes are tested.
    if (!show) {
        for (eng::Sprite* s : m_Hammer_SPR)
            if (s)
                s->setVisible(false);
        if (m_Scene) {
            m_Scene->Set_Run(true);
            m_Scene->Set_Bottom_Visible(true);
        }
        if (m_Band)
            m_Band->setVisible(false);
        if (m_Menu)
            m_Menu->setEnabled(false);
        for (int32_t i = 0; i < HAMMERS; ++i)
            Set_Badge(i, G.Info.Get_Item_Count(i) > 0);
        return;
    }
    m_Swing = 0;
    if (!m_Layer || !m_Scene)
        return;
    if (!m_Band)
        Build_Band();
    if (Is_Hammer(hammer)) {
        m_Label.Set_String(G.Text.Get_Text(BAND_TEXT[hammer]));
        // The hidden reference gives the same measure whichever hammer is chosen. With the
        // window's centre at 360, x0 is 0, and a reference box 100 wide puts the hammer at x 80, y
        // 32.4.
        const float x0 = G.Win_Center.x - BAND_LEFT;
        eng::Sprite* s = m_Hammer_SPR[hammer];
        s->setScale(BAND_SCALE);
        s->setPosition(x0 + 0.8f * m_Reference->getBoundingBox().size.width, 0.2f * BAND_HEIGHT);
        s->setVisible(true);
        // A bob left from an earlier show would run beside the new one. Each round goes 20 up and
        // 20 down, so the hammer does not drift.
        s->stopAllActions();
        s->runAction(eng::RepeatForever::create(eng::Sequence::create(
            eng::MoveBy::create(0.8f, eng::Vec2(0.f, BOB)), eng::MoveBy::create(0.6f, eng::Vec2(0.f, -BOB)), nullptr)));
    }
    // under the band only the hammer reaches the board: no drag swaps
    m_Scene->Set_Run(false);
    m_Scene->Set_Bottom_Visible(false);
    m_Band->setVisible(true);
    m_Menu->setEnabled(true);
    for (int32_t i = 0; i < HAMMERS; ++i)
        Set_Badge(i, false);
}

bool Popup_Item_Use::Get_Visible()
{
    return m_Band && m_Band->isVisible();
}

bool Popup_Item_Use::Get_Visible_Sub()
{
    return Get_Visible() || m_Popup_Shop_Item.Get_Visible_Sub();
}

bool Popup_Item_Use::isRuning()
{
    // True for a hammer waiting over the band as well as for one in its swing, since both have a
    // visible sprite.
    for (eng::Sprite* s : m_Hammer_SPR)
        if (s && s->isVisible())
            return true;
    return false;
}

void Popup_Item_Use::Process(float dt)
{
    m_Popup_Shop_Item.Process(dt);
}

// The board gets the touch whatever the hammer does, and its cell goes back to the caller. A swing
// begins only with a hammer chosen, none already swinging, a cell in use and a block this hammer
// can take; otherwise no hammer is spent.
Slot* Popup_Item_Use::Touch_Down(eng::Vec2& p)
{
    if (!m_Scene)
        return nullptr;
    m_Popup_Shop_Item.Touch_Down(p);
    Stage* board = m_Scene->Get_Stage();
    Slot* cell = board->Touch_Down(p);
    // During a swing the struck cell is kept, or a touch elsewhere would make Callback_Hit find
    // another block and do nothing.
    if (m_Swing == 0)
        m_Slot = cell;
    if (!Is_Hammer(m_Hammer) || m_Swing != 0 || !m_Slot || m_Slot->Get_Use() != 1)
        return cell;
    m_Block = Hammer_Target();
    if (!m_Block)
        return cell;
    // Board position less camera gives the place on the screen: a cell at 900 with the camera at
    // 300 is struck at 600. It is taken once, so the swing and the hit effect use the same point.
    m_Hit_X = m_Slot->Get_Pos_X() - board->Get_Camera_X();
    m_Hit_Y = m_Slot->Get_Pos_Y() - board->Get_Camera_Y();
    m_Scene->Set_Run(false);
    Start_Swing();
    // From here until Callback_Swing_End the close button does nothing and no second swing can
    // start.
    m_Swing = 1;
    return cell;
}

void Popup_Item_Use::Touch_Move(const eng::Vec2& p)
{
    m_Popup_Shop_Item.Touch_Move(p);
}

void Popup_Item_Use::Touch_Up(const eng::Vec2& p)
{
    m_Popup_Shop_Item.Touch_Up(p);
}

bool Popup_Item_Use::Get_Touch_Use()
{
    return m_Popup_Shop_Item.Get_Touch_Use();
}

bool Popup_Item_Use::CHK_Back_Key()
{
    // Closing now would set m_Hammer to -1, and the blow under way would land without doing
    // anything.
    if (m_Swing != 0)
        return false;
    // The shop is asked before the band, so one press does not close both.
    if (m_Popup_Shop_Item.CHK_Back_Key())
        return true;
    if (!Get_Visible())
        return false;
    Set_Visible(false, -1);
    return true;
}

// Shows the badge for a count other than 0 even while the band is open, so Spend_Hammer does not
// go through here.
void Popup_Item_Use::Update_Item(int32_t i)
{
    if (!Is_Hammer(i))
        return;
    Write_Count(i);
    Set_Badge(i, G.Info.Get_Item_Count(i) != 0);
}

void Popup_Item_Use::Update_All_Item()
{
    for (int32_t i = 0; i < HAMMERS; ++i)
        Update_Item(i);
}

void Popup_Item_Use::Set_Visible_Item(int32_t i, bool show)
{
    if (Is_Hammer(i))
        Set_Badge(i, show);
}

int32_t Popup_Item_Use::Get_Item_Use()
{
    // Callback_Hit sets this to 1, and it stays so until Set_Item_Use or a new Init_Popup_Item_Use
    // writes it.
    return m_Item_Use;
}

void Popup_Item_Use::Set_Item_Use(int32_t v)
{
    m_Item_Use = v;
}

void Popup_Item_Use::Callback_Close(eng::Ref*)
{
    if (m_Swing != 0)
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Set_Visible(false, -1);
}

void Popup_Item_Use::Build_Band()
{
    const float width = G.Win_Size.width;
    m_Band = eng::Sprite::create();
    // The sprite has no picture, so this rectangle gives it its size. Black at an opacity of 150
    // out of 255 covers what is behind it by about 59%.
    m_Band->setTextureRect(eng::Rect(0.f, 0.f, width, BAND_HEIGHT));
    m_Band->setColor(eng::Color3B::BLACK);
    m_Band->setOpacity(BAND_OPACITY);
    m_Band->setAnchorPoint(eng::Vec2(0.5f, 0.f));
    m_Band->setPosition(G.Win_Center.x, 0.f);
    m_Layer->addChild(m_Band, BAND_Z);

    m_Reference = eng::Sprite::createWithSpriteFrameName(HAMMER_PICTURE[0]);
    m_Reference->setScale(BAND_SCALE);
    // Kept hidden: Set_Visible only measures it to place the chosen hammer.
    m_Reference->setVisible(false);
    const float x0 = G.Win_Center.x - BAND_LEFT;
    m_Reference->setPosition(x0 + 0.7f * m_Reference->getBoundingBox().size.width, 0.8f * BAND_HEIGHT);
    m_Band->addChild(m_Reference);

    m_Label.Init_QN_Font(m_Band, "", 30.f);
    m_Label.Set_HorizontalAlignment(eng::TextHAlignment::CENTER);
    m_Label.Set_Position(eng::Vec2(0.5f * width, 0.5f * BAND_HEIGHT));

    eng::MenuItemSprite* close = Picture_Button("btn_circle_yellow.png", [this](eng::Ref* s) { Callback_Close(s); });
    eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("icon_close.png");
    icon->setPosition(0.5f * close->getContentSize().width, 0.525f * close->getContentSize().height);
    close->addChild(icon);
    close->setPosition(0.87f * width, BAND_HEIGHT);
    m_Menu = Ex_Menu::create(close, nullptr);
    m_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Menu->setPosition(0.f, 0.f);
    m_Band->addChild(m_Menu);

    m_Popup_Shop_Item.Init_Popup_Shop_Item(nullptr, m_Scene, nullptr);
}

// Null for an empty cell, for a hammer with none left and for a block that refuses it, and then
// Touch_Down starts no swing. m_Hammer must be a valid index, since anything but 0 and 1 is
// treated as the colour hammer.
CBlock* Popup_Item_Use::Hammer_Target() const
{
    CBlock* block = m_Slot ? m_Slot->Get_Block() : nullptr;
    if (!block || G.Info.Get_Item_Count(m_Hammer) < 1)
        return nullptr;
    const bool takes = m_Hammer == 0   ? block->CHK_Item_00()
                       : m_Hammer == 1 ? block->CHK_Item_01()
                                       : block->CHK_Item_02();
    return takes ? block : nullptr;
}

void Popup_Item_Use::Start_Swing()
{
    eng::Sprite* s = m_Hammer_SPR[m_Hammer];
    if (!s)
        return;
    s->setVisible(true);
    s->setRotation(0.f);
    // The endless bob has to go first, or it would pull against the MoveTo below.
    s->stopAllActions();
    // For a cell at (300, 500) the normal hammer waits at (450, 350), to the right of it and
    // below.
    const eng::Vec2 at = eng::Vec2(m_Hit_X, m_Hit_Y) + SWING_OFFSET[m_Hammer];
    // The way there takes 0.3 s, the raise 0.1, the hold 0.2 and the blow 0.2, so Callback_Hit
    // runs 0.8 s after the touch and Callback_Swing_End at 1.0 s. The call-backs capture this, so
    // the popup must outlive the sequence.
    s->runAction(eng::Sequence::create(
        eng::Spawn::create(eng::ScaleTo::create(0.3f, 1.0f), eng::MoveTo::create(0.3f, at), nullptr),
        eng::EaseIn::create(eng::RotateTo::create(0.1f, SWING_RAISE), 3.f), eng::DelayTime::create(0.2f),
        eng::CallFunc::create([] { G.Sound_Play("SOUND_HAMMER_SWING.wav", false); }),
        eng::EaseIn::create(eng::RotateTo::create(0.2f, 0.f), 3.f), eng::CallFunc::create([this] { Callback_Hit(); }),
        eng::DelayTime::create(0.2f), eng::CallFunc::create([this] { Callback_Swing_End(); }), nullptr));
}

void Popup_Item_Use::Callback_Hit()
{
    // The block is read again from the cell and m_Block is only compared with it, since the old
    // pointer may name a block that has gone by now.
    CBlock* block = m_Slot ? m_Slot->Get_Block() : nullptr;
    // The block went while the hammer swung: nothing is hit and nothing spent.
    if (!block || block != m_Block || !Is_Hammer(m_Hammer))
        return;
    m_Scene->Get_Stage()->Camera_Shake(-0.1f);
    if (m_Hammer == 2)
        Hit_Colour(block);
    else
        Hit_Normal(block, m_Hammer == 1);
    // Raised only by a real hit; a swing that finds its block gone returns above and leaves it as
    // it was.
    m_Item_Use = 1;
    m_Scene->Get_Stage()->Find_Match_Reset();
    sendEventToFirebaseAnalyticsJNI(EVENT[m_Hammer], G.Info.Get_Stage_Select());
}

void Popup_Item_Use::Callback_Swing_End()
{
    // This has to come before Set_Visible, which sets m_Hammer to -1. The band closes after one
    // swing, whether it hit or not.
    if (eng::Sprite* s = Is_Hammer(m_Hammer) ? m_Hammer_SPR[m_Hammer] : nullptr)
        s->setVisible(false);
    m_Swing = 0;
    Set_Visible(false, -1);
    m_Scene->Set_Run(true);
}

void Popup_Item_Use::Hit_Normal(CBlock* block, bool cross)
{
    // Kind, cover and special are read before the block is changed, so the choice below rests on
    // what the hammer met.
    const uint8_t kind = block->Get_Kind();
    const uint8_t cover = block->Get_Overlap_Kind();
    const bool special = block->Get_Bomb() != SPECIAL_NONE;
    if (cross && kind == KIND_HOLYGRAIL) {
        // the grail itself is left whole; only its cross goes off
    } else if (Is_Box(cover) || kind == KIND_METAL || kind == KIND_STONE || kind == KIND_ROCK) {
        // Boxed, metal, stone and rock blocks are given no new state here; the hit goes through
        // CHK_Slot_Match instead.
        block->CHK_Slot_Match(block);
    } else {
        // A special goes off only when it is bare. Under another cover it gets BLOCK_DESTROY, like
        // a block without a special.
        block->Set_State(special && cover == COVER_NONE ? BLOCK_EXPLODE : BLOCK_DESTROY);
    }
    // This effect is given the block's board position, while Set_Effect_SPI below gets the screen
    // position taken at the touch.
    if (cross)
        m_Scene->Set_Effect_Small_Cross(block->Get_Pos_X(), block->Get_Pos_Y(), block);
    Stage* board = m_Scene->Get_Stage();
    board->Set_Delay_Match_Run(MATCH_DELAY);
    board->Set_State(STAGE_RESOLVE);
    Spend_Hammer(m_Hammer);
    G.Sound_Play(cross ? "SOUND_BLOCK_EXPLOSION_BOMB.wav" : "SOUND_BROKEN.wav", false);
    m_Scene->Set_Effect_SPI(1, m_Hit_X, m_Hit_Y, 1.0f);
}

void Popup_Item_Use::Hit_Colour(CBlock* block)
{
    Stage* board = m_Scene->Get_Stage();
    const uint8_t special = block->Get_Bomb();
    if (special == SPECIAL_COLOR_BOMB) {
        // Two colour bombs' worth: the whole board.
        block->Set_Bomb(SPECIAL_COLOR_COLOR);
        // The colour bomb is marked for destruction, while the blocks of the else branch are given
        // a state.
        block->Set_Match(MARK_DESTROY);
        board->Set_Delay_Match_Run(MATCH_DELAY);
        board->Set_State(STAGE_RESOLVE);
        // The block now reads as SPECIAL_COLOR_COLOR, so the goal is told outright that a colour
        // bomb was used.
        if (G.Info.Is_Map_Target_Special())
            m_Scene->Set_Target_Count(0, GOAL_COLOR_BOMB);
    } else {
        // Only a rocket or a bomb is handed on as the target special; for other blocks the target
        // is left as it was.
        if (special == SPECIAL_ROCKET_COL || special == SPECIAL_ROCKET_ROW || special == SPECIAL_BOMB)
            block->Set_Target_Bomb(special);
        m_Scene->Set_Effect_Core(block);
        block->Set_State(BLOCK_COLOR_FIRE);
        board->Set_Delay_Match_Run(MATCH_DELAY);
        board->Set_State(STAGE_RESOLVE);
    }
    G.Sound_Play("SOUND_BROKEN.wav", false);
    m_Scene->Set_Effect_SPI(1, m_Hit_X, m_Hit_Y, 1.0f);
    Spend_Hammer(m_Hammer);
}

void Popup_Item_Use::Spend_Hammer(int32_t h)
{
    Game_Info& info = G.Info;
    // Hammer_Target asked for a count of at least 1 at the touch, so the last hammer goes from 1
    // to 0 here.
    info.Set_Item_Count(h, info.Get_Item_Count(h) - 1);
    // Saved before the batch is filled, so the save count sent is the one that stands after this
    // save.
    info.Save(false, true);
    Cloud_Batch batch;
    batch.Add("Save_Count", info.Get_Save_Count());
    batch.Add_Item(h, info.Get_Item_Count(h));
    batch.Close();
    // The band still stands: the badge only goes, with the last hammer.
    Write_Count(h);
    if (info.Get_Item_Count(h) == 0)
        Set_Badge(h, false);
}

void Popup_Item_Use::Write_Count(int32_t i)
{
    if (!m_Count[i])
        return;
    // Room for every int32_t value: the longest, -2147483648, takes 11 characters and a closing
    // zero.
    char text[16];
    std::snprintf(text, sizeof text, "%d", G.Info.Get_Item_Count(i));
    m_Count[i]->setString(text);
}

// Changes only what is seen. The text comes from Write_Count, so a changed count may need both, as
// in Update_Item.
void Popup_Item_Use::Set_Badge(int32_t i, bool show)
{
    if (m_Badge[i])
        m_Badge[i]->setVisible(show);
    if (m_Count[i])
        m_Count[i]->setVisible(show);
}
