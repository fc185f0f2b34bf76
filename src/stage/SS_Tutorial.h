#pragma once
// The in-stage tutorial: a dimmed screen with holes over chosen cells, a line
// of text, characters that slide in and speak, a pointing hand and a skip
// button. A move page lets the board take only the scripted touch and swap; a
// talk page ends with a tap. Its nodes hang on the stage's interface layer;
// the object itself never joins the scene graph.
#include <cstdint>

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

protected:
    // ---- inside the tutorial ----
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
};
