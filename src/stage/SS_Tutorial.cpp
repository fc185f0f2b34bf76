// The in-stage tutorial's machinery: the overlay and its holes, the label,
// the finger, the characters and their voices, the moves pendant, the hammer
// cards and the close. What each page shows comes from its script.
#include "stage/SS_Tutorial.h"

#include <cstdio>

#include "board/Board_Codes.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Screen_Kit.h"
#include "core/ui/Star_Burst.h"
#include "platform/action/Actions.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Menu.h"
#include "platform/scene/MenuItem.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/text/Label.h"
#include "stage/Scene_Stage.h"

namespace {

// Stage numbers counted from 1. Both Tutorial_Loading and Init_SS_Tutorial check this list, so a
// new tutorial stage needs its number here as well as its pages in the script.
const int32_t TUTORIAL_STAGES[] = {1, 2, 3, 4, 5, 6, 7, 11, 16, 26, 31, 76, 81, 100, 200, 201, 300, 306, 400};

// Width and height of a board cell; the holes and the finger are both placed by it.
const float CELL = 76.f;
const int32_t CELLS = 9;

const int32_t OVERLAY_Z = 100000;
// A rebuilt overlay goes in much lower than the first one. The characters at 100100 and the text
// at 110000 stay above both.
const int32_t OVERLAY_REBUILT_Z = 1000;
const int32_t DIM_Z = 10;
const int32_t TEXT_Z = 110000;
const int32_t CHARACTER_Z = 100100;
const int32_t PENDANT_Z = 100000;
const int32_t CARD_Z = 1000000;
const int32_t BADGE_Z = 1000001;
const int32_t SKIP_Z = 9999999;
const int32_t STAR_Z = 9;

const int32_t TEXT_MOVES = 35;
const int32_t TEXT_SKIP = 226;
const int32_t PENDANT_STAGE = 2;
const int32_t HAMMER_STAGE = 7;

// Off screen to the left, and the right one's distance beyond the right edge.
const float OFF_LEFT = -700.f;
const float OFF_RIGHT = 700.f;
const float CHARACTER_Y = -400.f;
const float FLY_TIME = 0.3f;

const char* HAMMER_PICTURES[3] = {"item_hammer_normal.png", "item_hammer_cross.png", "item_hammer_color.png"};

bool In_Board(int32_t x, int32_t y)
{
    return x >= 0 && x < CELLS && y >= 0 && y < CELLS;
}

// The gates get a cell as (Slot::Get_Col, Slot::Get_Row), that is (y, x).
Tutorial_Cell Script_Cell(uint8_t col, uint8_t row)
{
    Tutorial_Cell c;
    // The axes change places here: a call with col 3 and row 5 gives X 5 and Y 3, the order in
    // which the script writes its cells.
    c.X = static_cast<int8_t>(row);
    c.Y = static_cast<int8_t>(col);
    return c;
}

eng::SkeletonAnimation* Skeleton(const char* name)
{
    const std::string base(name);
    // Loads the .json and the .atlas of the same base name. Callers check the result for null
    // before using it.
    return eng::SkeletonAnimation::createWithJsonFile(base + ".json", base + ".atlas", 1.f);
}

} // namespace

bool SS_Tutorial::CHK_Tutorial(int32_t number)
{
    for (int32_t n : TUTORIAL_STAGES)
        if (n == number)
            return true;
    return false;
}

// Loads the two characters and parks them, hidden, beyond the left and right edges.
// Init_SS_Tutorial does not make them: without this call the pages still run, but nobody slides
// in.
void SS_Tutorial::Tutorial_Loading(eng::Node* layer)
{
    const Game_Info& info = G.Info;
    // A stage select of the HA kind wins unless it is -1. Both selections count from 0, hence the
    // + 1 below: index 6 is tutorial stage 7.
    int32_t index = info.Get_HA_Stage_Select() != -1 ? info.Get_HA_Stage_Select() : info.Get_Stage_Select();
    if (!layer || !CHK_Tutorial(index + 1))
        return;
    const float W = G.Win_Size.width;
    // The places the characters slide to; RIGHT_IN and LEFT_IN read them later.
    m_Right_Pos = eng::Vec2(W - 520.f, CHARACTER_Y);
    m_Left_Pos = eng::Vec2(-200.f, CHARACTER_Y);
    m_Left = Skeleton("scene_all");
    m_Right = Skeleton("scene_all");
    if (m_Left) {
        m_Left->setPosition(OFF_LEFT, CHARACTER_Y);
        m_Left->setVisible(false);
        layer->addChild(m_Left, CHARACTER_Z);
    }
    if (m_Right) {
        m_Right->setPosition(W + OFF_RIGHT, CHARACTER_Y);
        m_Right->setVisible(false);
        layer->addChild(m_Right, CHARACTER_Z);
    }
}

void SS_Tutorial::Init_SS_Tutorial(Scene_Stage* scene, Stage* stage, eng::Node* layer, int32_t number)
{
    m_Scene = scene;
    m_Stage = stage;
    m_Layer = layer;
    m_Number = number;
    // Page 0 means that no tutorial runs, and the gates and touch handlers test for it. It is set
    // before the early return, so a stage without a tutorial leaves the board free.
    m_Page = 0;
    // Shared by the characters' slides and the delayed voices, which keeps the two in step.
    m_Slide_Time = 0.25f;
    if (!CHK_Tutorial(number) || !layer)
        return;
    const float W = G.Win_Size.width, H = G.Win_Size.height;
    // Must be set before Page(1) is called, since Page does nothing while the page is 0.
    m_Page = 1;
    if (m_Stage)
        m_Stage->Set_State(STAGE_PLAY);
    // The bottom menu stays off for the whole tutorial; Close turns it back on.
    if (m_Scene && m_Scene->Get_Menu_Bottom())
        m_Scene->Get_Menu_Bottom()->setEnabled(false);
    Build_Overlay(OVERLAY_Z);
    m_Text = eng::Label::createWithSystemFont("", "Arial", 38);
    // Anchored at the top middle, so a text of more lines grows downwards from the same upper
    // edge.
    m_Text->setAnchorPoint(eng::Vec2(0.5f, 1.f));
    m_Text->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    m_Text->setTextColor(eng::Color4B(255, 255, 0, 255));
    m_Text->setPosition(W / 2, H / 2 + 382.f);
    m_Layer->addChild(m_Text, TEXT_Z);
    // The pendant and the cards are built for one stage each. Elsewhere their pointers stay null,
    // which is how the move functions and Close know to leave them alone.
    if (number == PENDANT_STAGE)
        Build_Pendant();
    if (number == HAMMER_STAGE)
        Build_Cards();
    m_Finger = Skeleton("sale_hand_effect");
    if (m_Finger) {
        m_Finger->setVisible(false);
        m_Layer->addChild(m_Finger, TEXT_Z);
    }
    Build_Skip();
    // Comes last because the first page may use the text, overlay, finger, pendant and cards built
    // above.
    Page(1);
}

void SS_Tutorial::Build_Overlay(int32_t z)
{
    const float W = G.Win_Size.width, H = G.Win_Size.height;
    m_Dim = eng::Sprite::create();
    m_Dim->setTextureRect(eng::Rect(0, 0, W, H));
    m_Dim->setColor(eng::Color3B(0, 0, 0));
    // 200 of 255 leaves the board faintly visible through the black.
    m_Dim->setOpacity(200);
    m_Dim->setPosition(W / 2, H / 2);
    // A fresh stencil each time, so a new overlay starts without holes.
    m_Stencil = eng::DrawNode::create(2.f);
    m_Clipper = eng::ClippingNode::create(m_Stencil);
    // Inverted, the clipper draws the dim sheet everywhere except where the stencil has been
    // painted. Each polygon drawn into the stencil is therefore a hole, and an empty stencil means
    // a fully dimmed screen.
    m_Clipper->setInverted(true);
    m_Clipper->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Clipper->setPosition(0.f, 0.f);
    m_Clipper->addChild(m_Dim, DIM_Z);
    m_Layer->addChild(m_Clipper, z);
}

void SS_Tutorial::Build_Pendant()
{
    m_Pendant = eng::Sprite::createWithSpriteFrameName("pendant_move.png");
    if (!m_Pendant)
        return;
    // Starts exactly over the scene's own moves display, so that it seems to be that display which
    // flies to the middle.
    m_Pendant->setPosition(m_Scene ? m_Scene->Get_Moves_Position() : eng::Vec2());
    m_Pendant->setVisible(false);
    m_Layer->addChild(m_Pendant, PENDANT_Z);
    m_Pendant_Caption.Init_QN_Font(m_Pendant, G.Text.Get_Text(TEXT_MOVES), 22);
    m_Pendant_Caption.Set_Position(At(m_Pendant, 0.5f, 0.61f));
    m_Pendant_Number.Init_SPR_Number(m_Pendant, 0);
    m_Pendant_Number.Set_Position(At(m_Pendant, 0.5f, 0.33f));
    m_Pendant_Number.Set_Visible(true);
    m_Glow = eng::Sprite::createWithSpriteFrameName("pendant_move.png");
    if (m_Glow) {
        // Additive blending: the copy brightens the pendant by its own tint, so tinting it between
        // dark and light makes the pendant pulse.
        m_Glow->setBlendFunc(eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE});
        m_Glow->setPosition(At(m_Pendant, 0.5f, 0.5f));
        m_Glow->setVisible(false);
        m_Pendant->addChild(m_Glow);
    }
}

void SS_Tutorial::Build_Cards()
{
    for (int32_t i = 0; i < 3; ++i) {
        Card& c = m_Card[i];
        c.Card = eng::Sprite::createWithSpriteFrameName("btn_circle_blue.png");
        // A card that could not be made stays null; Move_Item_In, Move_Item_Out and Close skip it.
        if (!c.Card)
            continue;
        c.Card->setPosition(Card_Home(i));
        // The tag carries the hammer's index to Callback_Move_Item_End, which gets only the node.
        c.Card->setTag(i);
        c.Card->setVisible(false);
        m_Layer->addChild(c.Card, CARD_Z);
        c.Icon = eng::Sprite::createWithSpriteFrameName(HAMMER_PICTURES[i]);
        if (c.Icon) {
            c.Icon->setPosition(At(c.Card, 0.64f, 0.49f));
            c.Card->addChild(c.Icon);
        }
        c.Badge = eng::Sprite::createWithSpriteFrameName("icon_red_bg.png");
        eng::Vec2 badge_at = At(c.Card, 0.2f, 0.2f);
        if (c.Badge) {
            c.Badge->setScale(0.7f);
            c.Badge->setPosition(badge_at);
            c.Card->addChild(c.Badge, BADGE_Z);
        }
        // Taken once while the cards are built; the label is not updated during the tutorial.
        char count[16];
        std::snprintf(count, sizeof(count), "%d", G.Info.Get_Item_Count(i));
        c.Count = eng::Label::createWithSystemFont(count, "Arial", 26);
        c.Count->setTextColor(eng::Color4B(255, 255, 0, 255));
        c.Count->setHorizontalAlignment(eng::TextHAlignment::CENTER);
        c.Count->setPosition(badge_at.x - 3.f, badge_at.y + 2.f);
        c.Card->addChild(c.Count, BADGE_Z);
    }
}

void SS_Tutorial::Build_Skip()
{
    const float H = G.Win_Size.height;
    eng::MenuItemSprite* item = eng::MenuItemSprite::create(
        eng::Sprite::createWithSpriteFrameName("btn_buy.png"), eng::Sprite::createWithSpriteFrameName("btn_buy.png"),
        eng::Sprite::createWithSpriteFrameName("btn_buy.png"), [this](eng::Ref* s) { Callback_Close(s); });
    if (!item)
        return;
    m_Skip_Caption.Init_QN_Font(item, G.Text.Get_Text(TEXT_SKIP), 28);
    m_Skip_Caption.Set_Position(At(item, 0.5f, 0.5f));
    item->setScale(0.8f);
    // Anchored at its upper left corner, so the gap of 16 to the screen's edges holds whatever the
    // button's size and scale.
    item->setAnchorPoint(eng::Vec2(0.f, 1.f));
    item->setPosition(16.f, H - 16.f);
    m_Skip_Item = item;
    m_Skip_Menu = eng::Menu::create(item, nullptr);
    m_Skip_Menu->setAnchorPoint(eng::Vec2(0.f, 0.f));
    m_Skip_Menu->setPosition(0.f, 0.f);
    m_Layer->addChild(m_Skip_Menu, SKIP_Z);
}

int32_t SS_Tutorial::Get_Tutorial_Page()
{
    return m_Page;
}

bool SS_Tutorial::Is_Tutorial()
{
    return m_Page != 0;
}

const Tutorial_Page* SS_Tutorial::Find_Page(int32_t page) const
{
    // A script set in m_Script replaces the common one. The first entry that matches both the
    // stage and the page wins; null means the script has no such page, and the gates then refuse
    // every cell.
    const Tutorial_Script& script = m_Script ? *m_Script : Tutorial_Scripts();
    for (size_t i = 0; i < script.Page_Count; ++i)
        if (script.Pages[i].Stage == m_Number && script.Pages[i].Page == page)
            return &script.Pages[i];
    return nullptr;
}

bool SS_Tutorial::Is_Tutorial_Block(uint8_t col, uint8_t row)
{
    // Without a tutorial every cell may be touched. During one, only the page's Touch cell passes,
    // and a page that names none blocks the whole board.
    if (m_Page == 0)
        return true;
    const Tutorial_Page* page = Find_Page(m_Page);
    return page && page->Touch.Is_Set() && page->Touch == Script_Cell(col, row);
}

// More than a question: a yes during the tutorial also hides the finger, changes the holes and may
// turn the page. It is meant to be asked once, for a swap that will really go ahead.
bool SS_Tutorial::Is_Tutorial_Block_Move(uint8_t col, uint8_t row)
{
    if (m_Page == 0)
        return true;
    const Tutorial_Page* page = Find_Page(m_Page);
    if (!page || !page->Swap.Is_Set() || !(page->Swap == Script_Cell(col, row)))
        return false;
    if (page->Move_Hides_Finger)
        Show_Node(m_Finger, false);
    // Runs before the page can turn. The other way round, this page's holes would be put over
    // those of the next page.
    Run_Holes(page->Move_Holes);
    // The last page closes directly with "moving" instead of going through Page_Done. That path
    // judges by the board's present state, which need not show the coming swap yet.
    if (page->End == Tutorial_End::SWAP) {
        // the swap goes ahead as an ordinary move: nothing else may change the board's state before it ends
        if (page->Next_Page == 0)
            Close(true);
        else
            Page_Done(*page);
    }
    return true;
}

void SS_Tutorial::CHK_Match_End()
{
    if (m_Page == 0) {
        // A tutorial that closed in the middle of a move left its booster check waiting for this
        // point. The flag is cleared before the call, so the check runs once.
        if (m_Booster_Pending && m_Stage) {
            m_Booster_Pending = false;
            m_Stage->CHK_Booster_AD();
        }
        return;
    }
    const Tutorial_Page* page = Find_Page(m_Page);
    // Pages that end by a tap or a swap ignore the end of a turn.
    if (page && page->End == Tutorial_End::TURN_END)
        Page_Done(*page);
}

void SS_Tutorial::Touch_Down(const eng::Vec2&)
{
    if (m_Page == 0)
        return;
    const Tutorial_Page* page = Find_Page(m_Page);
    // The position does not matter: on a TAP page a touch anywhere ends the page.
    if (page && page->End == Tutorial_End::TAP)
        Page_Done(*page);
}

void SS_Tutorial::Page_Done(const Tutorial_Page& page)
{
    // A page with a successor only turns; the closing flights of the pendant and the hammer card
    // belong to the last page, the one whose Next_Page is 0.
    if (page.Next_Page != 0) {
        Next_Page();
        return;
    }
    if (page.Count_Out_At_End)
        Move_Count_Out();
    if (page.Item_Out_At_End >= 0)
        Move_Item_Out(page.Item_Out_At_End);
    Callback_Close(nullptr);
}

void SS_Tutorial::Callback_Close(eng::Ref*)
{
    // Only the play and tutorial states count as a board at rest; in any other, the booster check
    // is put off until CHK_Match_End. Without a stage the board counts as resting.
    const uint8_t state = m_Stage ? m_Stage->Get_State() : STAGE_PLAY;
    Close(state != STAGE_PLAY && state != STAGE_TUTORIAL);
}

void SS_Tutorial::Close(bool board_moving)
{
    // once: a second skip or back key finds nothing to close
    if (m_Page == 0)
        return;
    G.Sound_Play("SOUND_BUTTON.wav", false);
    Show_Node(m_Dim, false);
    if (m_Skip_Menu) {
        m_Skip_Menu->setVisible(false);
        m_Skip_Menu->setEnabled(false);
    }
    Show_Node(m_Text, false);
    Show_Node(m_Left, false);
    Show_Node(m_Right, false);
    Show_Node(m_Finger, false);
    // Cleared before the booster check below, so anything in that chain that asks finds the
    // tutorial already over.
    m_Page = 0;
    if (m_Scene && m_Scene->Get_Menu_Bottom())
        m_Scene->Get_Menu_Bottom()->setEnabled(true);
    // The booster chain sets the board's state: never in the middle of a move.
    if (board_moving)
        m_Booster_Pending = true;
    else if (m_Stage)
        m_Stage->CHK_Booster_AD();
    // A skip can come while the pendant is out and the scene's own display is hidden, so the
    // display is given back here and not only at the end of the flight.
    if (m_Pendant) {
        if (m_Scene)
            m_Scene->Set_Move_Visible(true);
        m_Pendant->setVisible(false);
    }
    // The same for the hammers: each card that was built returns its button to the scene, whether
    // or not it had been moved in.
    for (int32_t i = 0; i < 3; ++i) {
        if (!m_Card[i].Card)
            continue;
        m_Card[i].Card->setVisible(false);
        if (m_Scene)
            m_Scene->Set_Item_Visible(i, true);
    }
}

// Shows a page but leaves m_Page as it is; the caller sets that first. A page the script does not
// have changes nothing on the screen.
void SS_Tutorial::Page(int32_t number)
{
    if (m_Page == 0)
        return;
    const Tutorial_Page* page = Find_Page(number);
    if (!page)
        return;
    if (m_Text)
        m_Text->setString(G.Text.Get_Text(page->Text));
    if (page->Character_Step != 0)
        Set_Character(m_Number, page->Character_Step);
    if (page->Count_In)
        Move_Count_In();
    // Out before in, so one page can send a hammer home and bring the next one to the middle.
    if (page->Item_Out >= 0)
        Move_Item_Out(page->Item_Out);
    if (page->Item_In >= 0)
        Move_Item_In(page->Item_In);
    Run_Holes(page->Holes);
    // The script counts cells from 0 and Set_Finger from 1, so X 4 becomes column 5. A page
    // without a finger cell leaves the finger as the page before had it.
    if (page->Finger.Is_Set())
        Set_Finger(page->Finger.X + 1, page->Finger.Y + 1, page->Finger_Direction);
}

void SS_Tutorial::Next_Page()
{
    const Tutorial_Page* page = Find_Page(m_Page);
    if (!page || page->Next_Page == 0)
        return;
    m_Page = page->Next_Page;
    // A negative state leaves the board's state alone. Any other is applied only after the new
    // page has been set up.
    const int32_t state = page->Next_State;
    Page(m_Page);
    if (state >= 0 && m_Stage)
        m_Stage->Set_State(static_cast<uint8_t>(state));
}

void SS_Tutorial::Run_Holes(const Tutorial_Hole_Step& step)
{
    if (step.Kind == Tutorial_Holes::KEEP)
        return;
    // Both kinds wipe the present holes. CLEAR stops there and leaves the screen fully dimmed,
    // while CLEAR_REBUILD goes on to cut its cells.
    if (step.Kind == Tutorial_Holes::CLEAR || step.Kind == Tutorial_Holes::CLEAR_REBUILD)
        if (m_Stencil)
            m_Stencil->clear();
    if (step.Kind == Tutorial_Holes::CLEAR)
        return;
    // Only the first cell rebuilds the overlay, which drops the old holes; the others are added to
    // it. For three cells the flags are true, false, false. An empty list rebuilds nothing.
    for (size_t i = 0; i < step.Cells.size(); ++i)
        Set_Empty(step.Cells[i].X, step.Cells[i].Y, i == 0);
}

void SS_Tutorial::Set_Character(int32_t number, int32_t step)
{
    // Shown at once, though still off screen until LEFT_IN moves it. The right character is shown
    // by RIGHT_IN instead.
    Show_Node(m_Left, true);
    const Tutorial_Script& script = m_Script ? *m_Script : Tutorial_Scripts();
    for (size_t i = 0; i < script.Character_Count; ++i) {
        const Tutorial_Character& c = script.Characters[i];
        if (c.Stage != number || c.Step != step)
            continue;
        // All actions of the step start together, in the script's order; only a delayed voice
        // waits. The search ends at the first entry for this stage and step.
        for (const Tutorial_Action& a : c.Actions)
            Run_Action(a);
        return;
    }
}

void SS_Tutorial::Run_Action(const Tutorial_Action& action)
{
    const float W = G.Win_Size.width;
    auto slide = [this](eng::Node* who, const eng::Vec2& to) {
        if (!who)
            return;
        // A slide still under way would go on pulling towards its old target beside the new one.
        who->stopAllActions();
        who->runAction(eng::MoveTo::create(m_Slide_Time, to));
    };
    switch (action.Act) {
    case Tutorial_Act::LEFT_IN: slide(m_Left, m_Left_Pos); break;
    case Tutorial_Act::LEFT_OUT: slide(m_Left, eng::Vec2(OFF_LEFT, CHARACTER_Y)); break;
    case Tutorial_Act::RIGHT_IN:
        // Without the character the slide sound is left out too.
        if (!m_Right)
            break;
        slide(m_Right, m_Right_Pos);
        G.Sound_Play("SOUND_SLIDE_POPUP.wav", false);
        m_Right->setVisible(true);
        break;
    case Tutorial_Act::RIGHT_OUT: slide(m_Right, eng::Vec2(W + OFF_RIGHT, CHARACTER_Y)); break;
    case Tutorial_Act::ANIMATION:
        // The animation loops on track 0; without a name the current one goes on.
        if (eng::SkeletonAnimation* who = action.Right ? m_Right : m_Left)
            if (action.Name)
                who->setAnimation(0, action.Name, true);
        break;
    case Tutorial_Act::VOICE:
        if (action.Name)
            G.Sound_Play(action.Name, false);
        break;
    case Tutorial_Act::DELAYED_VOICE:
        if (action.Name)
            Tuto_Sound(action.Name);
        break;
    }
}

void SS_Tutorial::Set_Empty(int32_t x, int32_t y, bool rebuild)
{
    if (!m_Stencil)
        return;
    // Done before the cell is checked, so a first cell off the board still gives a new overlay
    // without holes.
    if (rebuild && m_Clipper) {
        m_Layer->removeChild(m_Clipper, true);
        Build_Overlay(OVERLAY_REBUILT_Z);
    }
    if (!In_Board(x, y))
        return;
    // The lower left corner of the cell, counted from the board's corner: x 2 spans 152 to 228.
    const float ax = G.Area_X(0) + CELL * static_cast<float>(x);
    const float ay = G.Area_Y(0) + CELL * static_cast<float>(y);
    const eng::Vec2 square[4] = {eng::Vec2(ax, ay + CELL), eng::Vec2(ax + CELL, ay + CELL), eng::Vec2(ax + CELL, ay),
                                 eng::Vec2(ax, ay)};
    // The colour can be fully transparent because the stencil works by the polygon's shape.
    const eng::Color4F none(0, 0, 0, 0);
    m_Stencil->drawPolygon(square, 4, none, 0.f, none);
}

void SS_Tutorial::Set_Finger(int32_t column, int32_t line, int32_t direction)
{
    if (!m_Finger)
        return;
    // Columns and lines run from 1 to 9 here; anything outside hides the finger.
    if (!In_Board(column - 1, line - 1)) {
        m_Finger->setVisible(false);
        return;
    }
    m_Finger->setVisible(true);
    m_Finger->setAnimation(0, direction == 1 ? "hand_vertical" : "hand_horizontal", true);
    // The middle of the cell: column 5 ends at 380, and half a cell back gives 342 from the
    // board's left edge.
    m_Finger->setPosition(G.Area_X(0) + CELL * static_cast<float>(column) - CELL / 2,
                          G.Area_Y(0) + CELL * static_cast<float>(line) - CELL / 2);
}

void SS_Tutorial::Tuto_Sound(const char* sound)
{
    if (!m_Layer || !sound)
        return;
    // The sound plays later, when the caller's pointer may no longer hold, so the closure keeps
    // its own copy of the name. The wait is as long as a slide, so the voice starts as the
    // character arrives.
    const std::string name(sound);
    m_Layer->runAction(eng::Sequence::create(eng::DelayTime::create(m_Slide_Time),
                                             eng::CallFunc::create([name] { G.Sound_Play(name.c_str(), false); }),
                                             nullptr));
}

void SS_Tutorial::Move_Count_In()
{
    if (!m_Pendant)
        return;
    const float W = G.Win_Size.width, H = G.Win_Size.height;
    char moves[16];
    // The number is fixed as the flight starts; the scene's own display is hidden next, so that
    // the moves are not shown twice.
    std::snprintf(moves, sizeof(moves), "%d", m_Scene ? m_Scene->Get_Moves() : 0);
    m_Pendant_Number.Set_Num(moves);
    if (m_Scene)
        m_Scene->Set_Move_Visible(false);
    m_Pendant->setVisible(true);
    m_Pendant->stopAllActions();
    m_Pendant->runAction(eng::Sequence::create(
        eng::MoveTo::create(FLY_TIME, eng::Vec2(W / 2, H / 2 + 0.35f * m_Pendant->getContentSize().height)),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Move_Count_Center(n); }), nullptr));
}

void SS_Tutorial::Callback_Move_Count_Center(eng::Node*)
{
    if (!m_Glow)
        return;
    m_Glow->setVisible(true);
    // Swings between light and dark every 0.8 seconds without an end; Move_Count_Out stops it.
    m_Glow->runAction(eng::RepeatForever::create(eng::Sequence::create(
        eng::TintTo::create(0.5f, 130, 130, 130), eng::TintTo::create(0.3f, 20, 20, 20), nullptr)));
}

void SS_Tutorial::Move_Count_Out()
{
    if (!m_Pendant)
        return;
    if (m_Glow) {
        m_Glow->stopAllActions();
        m_Glow->setVisible(false);
    }
    m_Pendant->stopAllActions();
    // The order is the handover: the pendant flies home, hides, and only then does the callback
    // show the scene's display in the same place.
    m_Pendant->runAction(eng::Sequence::create(
        eng::MoveTo::create(FLY_TIME, m_Scene ? m_Scene->Get_Moves_Position() : eng::Vec2()), eng::Hide::create(),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Move_Count_End(n); }), nullptr));
}

void SS_Tutorial::Callback_Move_Count_End(eng::Node*)
{
    if (m_Scene)
        m_Scene->Set_Move_Visible(true);
    // The stars burst where the pendant has just landed, at the scene's moves display.
    Star_Burst(m_Layer, "star_eff", m_Scene ? m_Scene->Get_Moves_Position() : eng::Vec2(), STAR_Z);
}

eng::Vec2 SS_Tutorial::Card_Home(int32_t hammer) const
{
    return m_Scene ? m_Scene->Get_Hammer_Position(hammer) : eng::Vec2();
}

void SS_Tutorial::Move_Item_In(int32_t hammer)
{
    if (hammer < 0 || hammer > 2 || !m_Card[hammer].Card)
        return;
    const float W = G.Win_Size.width, H = G.Win_Size.height;
    eng::Sprite* card = m_Card[hammer].Card;
    if (m_Scene)
        m_Scene->Set_Item_Visible(hammer, false);
    card->stopAllActions();
    // Put back at its button first, so a card called in again does not start from where an earlier
    // flight left it.
    card->setPosition(Card_Home(hammer));
    card->setVisible(true);
    card->runAction(eng::Sequence::create(
        eng::MoveTo::create(FLY_TIME, eng::Vec2(W / 2, H / 2 + 0.35f * card->getContentSize().height)),
        eng::CallFuncN::create([this](eng::Node* n) { Callback_Move_Item_Center(n); }), nullptr));
}

// Nothing follows the arrival: the card rests in the middle until Move_Item_Out or Close takes it
// away.
void SS_Tutorial::Callback_Move_Item_Center(eng::Node*) {}

void SS_Tutorial::Move_Item_Out(int32_t hammer)
{
    if (hammer < 0 || hammer > 2 || !m_Card[hammer].Card)
        return;
    eng::Sprite* card = m_Card[hammer].Card;
    // Also ends a flight to the middle that is still under way; the card then turns back from
    // where it is.
    card->stopAllActions();
    card->runAction(eng::Sequence::create(eng::MoveTo::create(FLY_TIME, Card_Home(hammer)), eng::Hide::create(),
                                          eng::CallFuncN::create([this](eng::Node* n) { Callback_Move_Item_End(n); }),
                                          nullptr));
}

void SS_Tutorial::Callback_Move_Item_End(eng::Node* node)
{
    if (!node)
        return;
    // The index that Build_Cards stored as the tag; it tells which of the scene's hammer buttons
    // to show again.
    const int32_t hammer = node->getTag();
    node->setVisible(false);
    if (m_Scene && hammer >= 0 && hammer < 3)
        m_Scene->Set_Item_Visible(hammer, true);
}
