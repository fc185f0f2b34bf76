/*
 * Checks the toast's layout and its timing: band height, stacking order, and the run of fade in,
 * text and fade out. A test shows a toast on the fixture's layer, steps frames at 60 a second and
 * reads the band and label back from the alarm. The alarm keeps one band and one label between
 * calls, so a new call changes what is already there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/CAlarm.h"
#include "core/Widget_Test.h"
#include "core/_G.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"

namespace {

using widget_test::Frames;

using CAlarmTest = widget_test::Screen_Test;

TEST_F(CAlarmTest, BandIsAsTallAsTheLines)
{
    CAlarm alarm;
    const struct
    {
        const char* text;
        float height;
    } cases[] = {{"one", 36}, {"one\ntwo", 72}, {"one\ntwo\nthree", 108}};
    // One alarm serves all three texts, at 36 per line: three lines give 3 * 36 = 108. The layer
    // must therefore still hold just two children after the loop.
    for (const auto& c : cases) {
        alarm.Set_Alarm_Size(layer, c.text, 1, 10000);
        EXPECT_FLOAT_EQ(alarm.Get_Band()->getContentSize().height, c.height) << c.text;
        EXPECT_FLOAT_EQ(alarm.Get_Band()->getContentSize().width, 720);
    }
    // The text starts at the band's top edge.
    EXPECT_FLOAT_EQ(alarm.Get_Label()->getBoundingBox().getMaxY(), alarm.Get_Band()->getBoundingBox().getMaxY());
    // Made once, reused.
    EXPECT_EQ(layer->getChildrenCount(), 2u);
    EXPECT_FLOAT_EQ(alarm.Get_Band()->getGlobalZOrder(), 10000);
}

TEST_F(CAlarmTest, ToastFadesInShowsTextAndFadesOut)
{
    CAlarm alarm;
    alarm.Set_Alarm_Size(layer, "Map_001.txt", 0.5f, 10000);
    eng::Sprite* band = alarm.Get_Band();
    eng::Label* label = alarm.Get_Label();
    EXPECT_TRUE(band->isVisible());
    EXPECT_FALSE(label->isVisible());
    EXPECT_EQ(band->getOpacity(), 0);

    Frames(12); // 0.2 s: faded in, text shown
    // 190 is the band's full opacity, so it stays partly see-through. The text appears only after
    // the fade in.
    EXPECT_EQ(band->getOpacity(), 190);
    EXPECT_TRUE(label->isVisible());
    Frames(30); // 0.7 s: text gone, fading out
    EXPECT_FALSE(label->isVisible());
    // 54 frames in all, or 0.9 s.
    Frames(12);
    EXPECT_FALSE(band->isVisible());
}

TEST_F(CAlarmTest, ZeroSecondsStillFadesInAndOut)
{
    CAlarm alarm;
    alarm.Set_Alarm_Size(layer, "x", 0, 1);
    // At 0.1 s the band is still on screen, so a time of zero removes the hold but not the fades.
    Frames(6);
    EXPECT_TRUE(alarm.Get_Band()->isVisible());
    EXPECT_GT(alarm.Get_Band()->getOpacity(), 0);
    Frames(14); // 0.33 s
    EXPECT_FALSE(alarm.Get_Band()->isVisible());
    EXPECT_FALSE(alarm.Get_Label()->isVisible());
}

TEST_F(CAlarmTest, FixedBandIsOneLineWhateverTheText)
{
    CAlarm alarm;
    alarm.Set_Alarm(layer, "one\ntwo\nthree", 1, 5);
    // The same three lines would make the band 108 tall through Set_Alarm_Size.
    EXPECT_FLOAT_EQ(alarm.Get_Band()->getContentSize().height, 36);
    EXPECT_EQ(alarm.Get_Label()->getString(), "one\ntwo\nthree");
    Frames(12);
    EXPECT_TRUE(alarm.Get_Label()->isVisible());
}

TEST_F(CAlarmTest, NewToastRestartsFromClear)
{
    CAlarm alarm;
    alarm.Set_Alarm_Size(layer, "first", 2, 1);
    Frames(30);
    // At 0.5 s the first toast is fully shown with its text up. The second call drops the opacity
    // to 0 and hides the label at once, rather than carrying on from there.
    alarm.Set_Alarm_Size(layer, "second", 2, 1);
    EXPECT_EQ(alarm.Get_Band()->getOpacity(), 0);
    EXPECT_FALSE(alarm.Get_Label()->isVisible());
    EXPECT_EQ(alarm.Get_Label()->getString(), "second");
}

} // namespace
