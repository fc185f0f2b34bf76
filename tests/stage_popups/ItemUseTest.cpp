#include "support/stage/Stage_Test.h"

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "stage/Scene_Stage.h"
#include "stage_popups/Popup_Item_Use.h"

namespace {

using Item_Use = Stage_Test;

} // namespace

// Every touch-down of a stage reaches the board through the hammer popup, and
// only once the popup knows its stage.
TEST_F(Item_Use, TouchDownsReachTheBoardOnlyThroughItsOwnStage)
{
    Select(Plain_Stage());
    Scene_Stage* scene = Start();
    ASSERT_NE(scene, nullptr);
    Stage* board = scene->Get_Stage();
    ASSERT_TRUE(board->Load());
    board->Init_Stage(scene);
    Frames(2);
    scene->Set_Moves(20, false);
    board->Set_Run(1);
    board->Set_State(STAGE_PLAY);
    Slot* cell = board->Get_Area()->Get_Slot(4, 4, true);
    ASSERT_NE(cell, nullptr);

    Popup_Item_Use* hammer = scene->Get_Popup_Item_Use();
    eng::Vec2 p(cell->Get_Pos_X(), cell->Get_Pos_Y());
    EXPECT_EQ(hammer->Touch_Down(p), nullptr);

    hammer->Init_Popup_Item_Use(scene, nullptr, nullptr, nullptr, nullptr);
    p = eng::Vec2(cell->Get_Pos_X(), cell->Get_Pos_Y());
    EXPECT_EQ(hammer->Touch_Down(p), cell);
    // a board that takes no touch answers no cell, and the popup passes that on
    board->Set_State(STAGE_RESOLVE);
    p = eng::Vec2(cell->Get_Pos_X(), cell->Get_Pos_Y());
    EXPECT_EQ(hammer->Touch_Down(p), nullptr);
}
