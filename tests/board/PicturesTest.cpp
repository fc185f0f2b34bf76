/*
 * Checks the static CBlock functions that turn a block's kind, life or special code into a picture
 * file name, and the one that sizes a bomb label. No board is built: inputs are compared with
 * expected results, and an empty name means there is no picture.
 */
#include <gtest/gtest.h>

#include "board/Board_Codes.h"
#include "board/CBlock.h"

// The skin shows only on a goal colour, and -1 means none. Amber changes the crown but not a
// colour block: kind 1 with skin 4 and amber stays block_red_fruit.png.
TEST(BlockPictures, KindFrameNames)
{
    struct Case
    {
        uint8_t kind;
        int skin;
        bool goal, amber;
        const char* name;
    } cases[] = {
        {1, -1, false, false, "block_red.png"},
        {1, 4, true, true, "block_red_fruit.png"},
        {4, 4, false, true, "block_green.png"}, // not a goal colour: no skin
        {2, 1, true, false, "block_orange_potion.png"},
        {3, 2, true, false, "block_yellow_scroll.png"},
        {4, 3, true, false, "block_green_snow.png"},
        {1, 0, true, false, "block_red_special.png"},
        {6, -1, true, false, "block_purple.png"}, // no chapter skin
        {30, 0, false, false, "block_holygrail.png"},
        {90, 0, false, false, "block_fixed_live.png"},
        {100, 0, false, false, "block_crown.png"},
        {100, 4, false, true, "block_crown_amber.png"},
        {145, 0, false, false, "block_move_01.png"},
        {146, 0, false, false, "block_move_03.png"},
        {150, 0, false, false, "block_timebomb_red.png"},
        {209, 0, false, false, "block_timebomb_purple.png"},
        {230, 0, false, false, "block_seed_01.png"},
        {10, 0, false, false, ""},
        {140, 0, false, false, ""},
        {220, 0, false, false, ""},
    };
    // The kind is printed as int because a uint8_t would come out as a character.
    for (const Case& c : cases)
        EXPECT_EQ(CBlock::Kind_Frame_Name(c.kind, c.skin, c.goal, c.amber), c.name) << int(c.kind);
}

TEST(BlockPictures, BoxSpecialAndLabelNames)
{
    // Life 1 has a front and a back picture, lives 2 to 4 have one, and 5 has none. Seed wins over
    // amber, as life 3 with both shows.
    struct Case
    {
        int life;
        bool seed, amber;
        const char* front;
        const char* back;
    } boxes[] = {
        {1, true, false, "block_box_ice_01_f.png", "block_box_ice_01.png"},
        {1, false, true, "block_box_a_01_f_amber.png", "block_box_a_01_b_amber.png"},
        {1, false, false, "block_box_a_01_f.png", "block_box_a_01_b.png"},
        {3, true, true, "block_box_ice_03.png", ""},
        {2, false, true, "block_box_a_02_amber.png", ""},
        {4, false, false, "block_box_a_04.png", ""},
        {5, false, false, "", ""},
    };
    for (const Case& c : boxes) {
        std::string front, back;
        CBlock::Box_Frame_Names(c.life, c.seed, c.amber, front, back);
        EXPECT_EQ(front, c.front) << c.life;
        EXPECT_EQ(back, c.back) << c.life;
    }
    // Both rocket directions share one picture, so the name does not tell them apart.
    EXPECT_EQ(CBlock::Special_Frame_Name(SPECIAL_ROCKET_COL, 5), "block_rocket_blue.png");
    EXPECT_EQ(CBlock::Special_Frame_Name(SPECIAL_ROCKET_ROW, 5), "block_rocket_blue.png");
    EXPECT_EQ(CBlock::Special_Frame_Name(SPECIAL_BOMB, 2), "block_bomb_orange.png");
    EXPECT_EQ(CBlock::Special_Frame_Name(SPECIAL_COLOR_BOMB, 1), "block_special_color.png");
    EXPECT_EQ(CBlock::Special_Frame_Name(SPECIAL_BOMB_SECOND, 1), "");
    // Two digits take the smaller size: 10 gives 22, 9 gives 26.
    EXPECT_EQ(CBlock::Bomb_Label_Size(12), 22);
    EXPECT_EQ(CBlock::Bomb_Label_Size(10), 22);
    EXPECT_EQ(CBlock::Bomb_Label_Size(9), 26);
}
