/*
 * Drives the counting number labels by calling Process with chosen time steps and reading the
 * label's text after each. Set_Number gives the target, whether to count towards it and a rate,
 * where rate times elapsed seconds is the share of the distance covered. Process returns true only
 * on the step that arrives. Util_Number groups digits while counting, Util_ATL shows them plain,
 * and both need Init before they have a label.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ui/Util_Number.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Node.h"
#include "platform/text/Label.h"
#include "platform/text/LabelAtlas.h"

namespace {

class Util_NumberTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = eng::Node::create();
        // create() hands out an autoreleased node; this reference keeps it and its label until
        // TearDown.
        parent->retain();
        num.Init(parent, 100, 200);
    }
    void TearDown() override
    {
        parent->release();
        eng::AutoreleasePool::instance().drain();
    }

    std::string Shown() const { return num.Get_TTF()->getString(); }

    eng::Node* parent = nullptr;
    Util_Number num;
};

TEST_F(Util_NumberTest, CountsUpInGroupedSteps)
{
    num.Set_Number(1234567, true, 2);
    // 0.25 s at rate 2 covers half the way: 617283.5, shown without its fraction.
    EXPECT_FALSE(num.Process(0.25f));
    EXPECT_EQ(Shown(), "617,283");
    EXPECT_TRUE(num.Process(0.25f));
    EXPECT_EQ(Shown(), "1,234,567");
    // Arrived: nothing more changes.
    EXPECT_FALSE(num.Process(0.25f));
    EXPECT_EQ(Shown(), "1,234,567");
}

TEST_F(Util_NumberTest, WithoutCountingShowsPlainDigitsAtOnce)
{
    num.Set_Number(1234567, false, 2);
    EXPECT_EQ(Shown(), "1234567");
    EXPECT_FALSE(num.Process(0.1f));
    EXPECT_EQ(Shown(), "1234567");
    num.Set_Number(1000, true, 1);
    num.Process(0.1f);
    // Counting starts from the number on show: 1234567 less a tenth of 1233567 is 1111210.3.
    EXPECT_EQ(Shown(), "1,111,210");
}

// The minus sign is not counted as a digit, so "-123" gets no comma. Eighteen digits are grouped,
// but nineteen are passed through unchanged although the buffer has room for them.
TEST_F(Util_NumberTest, GroupingTable)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"0", "0"},
        {"999", "999"},
        {"1000", "1,000"},
        {"123456", "123,456"},
        {"1234567", "1,234,567"},
        {"-1234", "-1,234"},
        {"-123", "-123"},
        {"123456789012345678", "123,456,789,012,345,678"},
        {"1234567890123456789", "1234567890123456789"},
    };
    for (const auto& c : cases) {
        char out[32];
        Util_Number::Group_Digits(c.in, out, sizeof(out));
        EXPECT_STREQ(out, c.out) << c.in;
    }
    char tiny[4];
    Util_Number::Group_Digits("1234567", tiny, sizeof(tiny));
    // The result is cut to three characters and the terminating zero, even in the middle of a
    // group.
    EXPECT_STREQ(tiny, "1,2");
}

TEST_F(Util_NumberTest, CountsDownToo)
{
    num.Set_Number(500, false, 1);
    num.Set_Number(100, true, 4);
    EXPECT_FALSE(num.Process(0.125f));
    EXPECT_EQ(Shown(), "300");
    // 0.125 s and 0.2 s at rate 4 add up to 1.3 times the distance; the number stops at the target
    // instead of running past it.
    EXPECT_TRUE(num.Process(0.2f));
    EXPECT_EQ(Shown(), "100");
}

TEST(Util_NumberUnbound, DoesNothingWithoutLabel)
{
    Util_Number n;
    n.Set_Number(5, false, 1);
    EXPECT_EQ(n.Get_TTF(), nullptr);
    EXPECT_FALSE(n.Process(1));
}

} // namespace

namespace {

TEST(Util_ATLTest, CountsInPlainDigits)
{
    eng::Node* parent = eng::Node::create();
    Util_ATL atl;
    atl.Set_Number(5, false, 1); // before Init: nothing
    EXPECT_EQ(atl.Get_ATL(), nullptr);

    atl.Init(parent, 10, 20);
    ASSERT_NE(atl.Get_ATL(), nullptr);
    // The 5 set before Init was dropped, not kept for later.
    EXPECT_EQ(atl.Get_ATL()->getString(), "0");
    EXPECT_EQ(atl.Get_ATL()->getAnchorPoint(), eng::Vec2(0, 0.5f));

    atl.Set_Number(1234567, true, 2);
    EXPECT_FALSE(atl.Process(0.25f));
    EXPECT_EQ(atl.Get_ATL()->getString(), "617283");
    EXPECT_TRUE(atl.Process(0.25f));
    EXPECT_EQ(atl.Get_ATL()->getString(), "1234567");
    EXPECT_FALSE(atl.Process(0.25f));

    atl.Set_Visible(false);
    EXPECT_FALSE(atl.Get_ATL()->isVisible());
    // The parent was never retained, so this may free it together with its label; every check on
    // the label has to come first.
    eng::AutoreleasePool::instance().drain();
}

} // namespace
