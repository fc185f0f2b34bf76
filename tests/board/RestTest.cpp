#include "Board_Fixture.h"

#include <string>
#include <utility>
#include <vector>

#include "Frame_Stepper.h"
#include "autoplay/Autoplay.h"
#include "board/Board_Codes.h"

namespace {

using Rest = Board_Fixture;

// Ten seconds of frames: a column refills in well under one.
constexpr int REST_FRAMES = 600;

struct Hole_Case
{
    const char* Fixture;
    int Col, Row;                           // the block a turn takes out
    bool Falls;                             // blocks above it fall in first
    std::vector<std::pair<int, int>> Empty; // the cells left empty at rest
};

} // namespace

// A hole no block can reach any more stays empty and the board rests, once
// the blocks above it have fallen in; play goes on.
TEST_F(Rest, AHoleNothingCanFillIsLeftEmptyAndTheBoardRests)
{
    const Hole_Case cases[] = {
        {"column_without_spawn.txt", 3, 4, true, {{8, 4}}},
        {"link_into_itself.txt", 3, 4, true, {{8, 4}}},
        {"cell_linked_to_itself.txt", 3, 4, true, {{8, 4}}},
        {"hole_under_a_fixed_block.txt", 7, 4, false, {{7, 4}}},
    };
    for (const Hole_Case& c : cases) {
        SCOPED_TRACE(c.Fixture);
        Stage& st = Build_Fixture(c.Fixture);
        Rest_All(st);
        st.Set_State(STAGE_PLAY);
        Frame_Stepper step(*Scene, 3);
        ASSERT_NE(Cell(c.Col, c.Row)->Get_Block(), nullptr);
        Cell(c.Col, c.Row)->Get_Block()->Set_State(BLOCK_FREE);
        EXPECT_EQ(st.CHK_Match_Ready(), !c.Falls);
        ASSERT_TRUE(step.Until([&] { return st.CHK_Match_Ready(); }, REST_FRAMES));
        for (int k = 0; k < AREA_CELLS; ++k) {
            Slot* s = st.Get_Area()->Get_Slot_Index(k, false);
            if (!s)
                continue;
            bool empty = false;
            for (const auto& e : c.Empty)
                empty = empty || (e.first == s->Get_Col() && e.second == s->Get_Row());
            SCOPED_TRACE("cell " + std::to_string(s->Get_Col()) + ", " + std::to_string(s->Get_Row()));
            if (empty) {
                EXPECT_EQ(s->Get_Block(), nullptr);
                EXPECT_EQ(s->Get_CHK_Empty(), 1);
            } else {
                ASSERT_NE(s->Get_Block(), nullptr);
                EXPECT_EQ(s->Get_Block()->Get_State(), BLOCK_REST);
            }
        }
        Autoplay player(*Scene, [&step] { step.Step(); });
        EXPECT_TRUE(player.Turn(REST_FRAMES)); // the next turn rests too
        Next_Case();
    }
}
