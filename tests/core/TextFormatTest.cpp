// A text of the content that carries one number: the code puts the number in,
// and whatever else the text holds is shown, never read as a format.
#include <gtest/gtest.h>

#include <string>

#include "core/Text_Format.h"

TEST(TextFormat, OnlyTheFirstIntegerIsFilledIn)
{
    struct
    {
        const char* Text;
        int32_t N;
        std::string Shown;
    } cases[] = {
        {"Stage %d", 41, "Stage 41"},
        {"%d", -7, "-7"},
        {"%d", -2147483647 - 1, "-2147483648"},
        {"%s %n %d", 3, "%s %n 3"},
        {"%d of %d", 3, "3 of %d"},
        {"100%% at %d", 9, "100% at 9"},
        {"%%d %d", 9, "%d 9"},
        {"%05d %i %x", 9, "%05d %i %x"},
        {"no number", 9, "no number"},
        {"ends in %", 9, "ends in %"},
        {"", 9, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Text_Format_Int(c.Text, c.N), c.Shown) << c.Text;
    EXPECT_EQ(Text_Format_Int(nullptr, 1), "");
}
