#pragma once
// The in-stage tutorial: a dimmed screen with holes over chosen cells, a line
// of text, characters that slide in and speak, a pointing hand and a skip
// button. A move page lets the board take only the scripted touch and swap; a
// talk page ends with a tap. Its nodes hang on the stage's interface layer;
// the object itself never joins the scene graph.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ui/QN_Font.h"
#include "core/ui/SPR_Number.h"
#include "platform/base/Types.h"
#include "platform/scene/Layer.h"

namespace eng {
class ClippingNode;
class DrawNode;
class Label;
class Menu;
class Node;
class Ref;
class SkeletonAnimation;
class Sprite;
class SpriteFrameCache;
}

class Scene_Stage;
class Stage;

// A board cell of area 0 as the page scripts name it: x the column from the
// left, y the line from the bottom, both 0-8. Unset when x is negative.
struct Tutorial_Cell
{
    int8_t X = -1;
    int8_t Y = -1;
    bool Is_Set() const { return X >= 0; }
    bool operator==(const Tutorial_Cell& o) const { return X == o.X && Y == o.Y; }
};

// What a step does to the holes: keep them, dim the whole screen again, cut
// anew from an overlay rebuilt for the first cell, or both one after the other.
enum class Tutorial_Holes : uint8_t { KEEP, CLEAR, REBUILD, CLEAR_REBUILD };

struct Tutorial_Hole_Step
{
    Tutorial_Holes Kind = Tutorial_Holes::KEEP;
    std::vector<Tutorial_Cell> Cells;
};

// What turns a page on: a tap, the end of the board's turn, or the allowed swap.
enum class Tutorial_End : uint8_t { TAP, TURN_END, SWAP };

// One page of one stage's tutorial.
struct Tutorial_Page
{
    int32_t Stage = 0;
    int32_t Page = 0;
    int32_t Text = 0;
    // Passed to Set_Character; 0 calls no character.
    int32_t Character_Step = 0;
    // The pendant flies in after the character step.
    bool Count_In = false;
    // Hammer cards flown back, then out, when the page shows; -1 none.
    int32_t Item_Out = -1;
    int32_t Item_In = -1;
    Tutorial_Hole_Step Holes;
    // The cell the finger points at, and its direction (1 vertical, 0 horizontal).
    Tutorial_Cell Finger;
    int32_t Finger_Direction = 0;
    // The one cell the board may select and the one it may swap onto.
    Tutorial_Cell Touch;
    Tutorial_Cell Swap;
    // Run when the allowed swap is asked for.
    bool Move_Hides_Finger = false;
    Tutorial_Hole_Step Move_Holes;
    Tutorial_End End = Tutorial_End::TAP;
    // The page that follows (0 closes) and the board state set with it (-1 none).
    int32_t Next_Page = 0;
    int32_t Next_State = -1;
    // Before a close: the pendant or a hammer card flies back (-1 none).
    bool Count_Out_At_End = false;
    int32_t Item_Out_At_End = -1;
};

enum class Tutorial_Act : uint8_t { LEFT_IN, LEFT_OUT, RIGHT_IN, RIGHT_OUT, ANIMATION, VOICE, DELAYED_VOICE };

// One thing a character step does; Right picks the character an animation plays on.
struct Tutorial_Action
{
    Tutorial_Act Act = Tutorial_Act::LEFT_IN;
    bool Right = false;
    const char* Name = nullptr;
};

struct Tutorial_Character
{
    int32_t Stage = 0;
    int32_t Step = 0;
    std::vector<Tutorial_Action> Actions;
};

// The pages and character steps the tutorial plays.
struct Tutorial_Script
{
    const Tutorial_Page* Pages = nullptr;
    size_t Page_Count = 0;
    const Tutorial_Character* Characters = nullptr;
    size_t Character_Count = 0;
};

// The game's own scripts (SS_Tutorial_Script.cpp).
const Tutorial_Script& Tutorial_Scripts();

class SS_Tutorial : public eng::Layer
{
public:
    // One hammer card of the hammers page: the card, its icon, the red badge
    // and the player's count of that hammer.
    struct Card
    {
        eng::Sprite* Card = nullptr;
        eng::Sprite* Icon = nullptr;
        eng::Sprite* Badge = nullptr;
        eng::Label* Count = nullptr;
    };

    // Inline, like every member of the stage scene: the scene's doubles link without this folder.
    SS_Tutorial() = default;
    // The pendant's number goes first, then the base: the default does that.
    ~SS_Tutorial() override = default;

    // The 1-based stage numbers that have a tutorial.
    bool CHK_Tutorial(int32_t number);
    // Loading step 14: the two characters, when the stage has a tutorial.
    void Tutorial_Loading(eng::Node* layer);
    // From the start banner: binds the scene and starts a tutorial stage's first page.
    void Init_SS_Tutorial(Scene_Stage* scene, Stage* stage, eng::Node* layer, int32_t number);
    // 0 when no page shows, else 1-5.
    int32_t Get_Tutorial_Page();
    // True while a page shows.
    bool Is_Tutorial();
    // Asked with a cell's line and column (Slot::Get_Col, Slot::Get_Row): true when
    // no page shows or the page allows pressing that cell.
    bool Is_Tutorial_Block(uint8_t col, uint8_t row);
    // The same for the cell a pressed block would move to; an allowed move also
    // runs the page's move step.
    bool Is_Tutorial_Block_Move(uint8_t col, uint8_t row);
    // End of every turn: turns to the next page when the page waits for it.
    void CHK_Match_End();
    // Every touch that begins on the stage; the point is not used.
    void Touch_Down(const eng::Vec2& p);
    // Skip button, back key and the scripts' end: closes for good.
    void Callback_Close(eng::Ref* sender);
    // The scripts it plays; null (the default) plays the game's own.
    void Set_Script(const Tutorial_Script* script) { m_Script = script; }

protected:
    // ---- inside the tutorial ----
    const Tutorial_Page* Find_Page(int32_t page) const;
    void Build_Overlay(int32_t z);
    void Build_Pendant();
    void Build_Cards();
    void Build_Skip();
    void Run_Holes(const Tutorial_Hole_Step& step);
    void Run_Action(const Tutorial_Action& action);
    // The page is over: the next page, or the end steps and the close.
    void Page_Done(const Tutorial_Page& page);
    // Closes; the boosters start now when the board rests, else at its next end of turn.
    void Close(bool board_moving);
    eng::Vec2 Card_Home(int32_t hammer) const;
    void Page(int32_t page);
    void Next_Page();
    void Set_Character(int32_t number, int32_t step);
    void Set_Empty(int32_t x, int32_t y, bool rebuild);
    void Set_Finger(int32_t column, int32_t line, int32_t direction);
    void Tuto_Sound(const char* sound);
    void Move_Count_In();
    void Move_Count_Out();
    void Move_Item_In(int32_t hammer);
    void Move_Item_Out(int32_t hammer);
    void Callback_Move_Count_Center(eng::Node* node);
    void Callback_Move_Count_End(eng::Node* node);
    void Callback_Move_Item_Center(eng::Node* node);
    void Callback_Move_Item_End(eng::Node* node);

    eng::SpriteFrameCache* m_Frames = nullptr;
    Scene_Stage* m_Scene = nullptr;
    Stage* m_Stage = nullptr;
    eng::Node* m_Layer = nullptr;
    // The stage's 0-based index plus 1 (the hidden-area stage's in the hidden area).
    int32_t m_Number = 0;
    eng::Sprite* m_Dim = nullptr;
    eng::Menu* m_Skip_Menu = nullptr;
    eng::Label* m_Text = nullptr;
    int32_t m_Page = 0;
    eng::SkeletonAnimation* m_Right = nullptr;
    eng::SkeletonAnimation* m_Left = nullptr;
    eng::SkeletonAnimation* m_Finger = nullptr;
    // Where each character stands on screen: (W - 520, -400) and (-200, -400).
    eng::Vec2 m_Right_Pos;
    eng::Vec2 m_Left_Pos;
    eng::ClippingNode* m_Clipper = nullptr;
    eng::DrawNode* m_Stencil = nullptr;
    // Stage 2: the moves pendant flown to the middle, its glow and its number.
    eng::Sprite* m_Pendant = nullptr;
    eng::Sprite* m_Glow = nullptr;
    SPR_Number m_Pendant_Number;
    // Stage 7: normal, cross and colour hammer.
    Card m_Card[3];
    // Every character slide, and the delay before a voice.
    float m_Slide_Time = 0.25f;

    // The skip button's and the pendant's captions.
    QN_Font m_Skip_Caption;
    QN_Font m_Pendant_Caption;
    eng::Node* m_Skip_Item = nullptr;
    // Closed while the board moved: the boosters wait for its next end of turn.
    bool m_Booster_Pending = false;
    // Null plays the game's own scripts.
    const Tutorial_Script* m_Script = nullptr;
};
