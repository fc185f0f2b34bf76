// The dialogue: typing by characters, the tap that completes or acknowledges a
// line, the next mark, and the skip button that comes up after the first
// acknowledged line.
#include <string>
#include <vector>

#include "Story_Test.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"

namespace {

using Dialogue_Test = Story_Test;

// updateText is called by hand here with no frame run in between, so each call is exactly one
// tick. The first tick shows the empty string, which is why a line of five characters needs six
// ticks.
TEST_F(Dialogue_Test, ALineOfLCharactersShowsZeroToLOnLPlusOneTicks)
{
    Write_Script(0, Fixture("hangul.json"));
    Story_Peek* s = First_Line(Start(0));
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->m_Typing);
    EXPECT_EQ(s->m_Name, "나비");
    // A new line reads "." until its first tick puts the empty string in its place.
    EXPECT_EQ(s->Shown(), ".");
    // five Hangul characters, three bytes each: counted as five
    const std::vector<std::string> shown = {"", "안", "안녕", "안녕하", "안녕하세", "안녕하세요"};
    // The mark is checked before the tick, so on the last pass it must still be hidden with four
    // characters shown; the tick that brings the fifth one also brings the mark.
    for (size_t tick = 0; tick < shown.size(); ++tick) {
        EXPECT_FALSE(s->m_Next->isVisible()) << tick;
        s->updateText(0.05f);
        EXPECT_EQ(s->Shown(), shown[tick]) << tick;
    }
    EXPECT_TRUE(s->m_Next->isVisible());
    EXPECT_FALSE(s->m_Typing);
    // A tick after the end must leave the text alone, not run past its last character.
    s->updateText(0.05f);
    EXPECT_EQ(s->Shown(), "안녕하세요");
}

TEST_F(Dialogue_Test, TheTypingTimerTicksEveryFiftyMilliseconds)
{
    Story_Peek* s = First_Line(Play(0, {"DLG abcdefghij"}));
    ASSERT_NE(s, nullptr);
    Frames(6, 0.05f);
    // The text after six frames is the base, so the check is on growth alone: two more frames of
    // 0.05 s must add two letters, one byte each. Eight ticks of a fresh line show seven letters,
    // so the ten in the script don't run out.
    const std::string after_six = s->Shown();
    Frames(2, 0.05f);
    EXPECT_EQ(s->Shown().size(), after_six.size() + 2);
}

TEST_F(Dialogue_Test, ATapCompletesATypingLineAtTheNextTickAndTheNextGoesOn)
{
    Story_Peek* s = First_Line(Play(0, {"DLG abcdef", "WAT ", "NAM on"}));
    ASSERT_NE(s, nullptr);
    s->updateText(0.05f);
    s->updateText(0.05f);
    ASSERT_EQ(s->Shown(), "a");

    // A tap on a typing line sounds at once, but the text waits for the next tick. The line still
    // awaits a tap afterwards, so completing it doesn't acknowledge it.
    s->Callback_TouchAny(nullptr);
    EXPECT_EQ(Effect_Plays("S_NEXT.wav"), 1);
    EXPECT_EQ(s->Shown(), "a");
    EXPECT_TRUE(s->m_Wait_Touch);
    s->updateText(0.05f);
    EXPECT_EQ(s->Shown(), "abcdef");
    EXPECT_TRUE(s->m_Next->isVisible());
    EXPECT_FALSE(s->m_Typing);

    // One line runs a frame, so these frames bring the script to its WAT. The second tap then
    // acknowledges the line and hides the mark at once, while the line after the WAT runs only on
    // the next frame.
    Frames(3);
    ASSERT_TRUE(s->m_Wait_Script);
    s->Callback_TouchAny(nullptr);
    EXPECT_EQ(Effect_Plays("S_NEXT.wav"), 2);
    EXPECT_FALSE(s->m_Next->isVisible());
    EXPECT_FALSE(s->m_Wait_Touch);
    Frame();
    EXPECT_EQ(s->m_Name, "on");
}

TEST_F(Dialogue_Test, ATapWithNoLineAwaitingDoesNothingAndIsSilent)
{
    // The DLY holds the script, but no dialogue line awaits a tap, so the tap must not cut the
    // delay short. The closing NAM keeps the DLY from being the last line, since the frame after
    // the last line ends the story even during a wait.
    Story_Peek* s = Play(0, {"NAM a", "DLY 5", "NAM held"});
    ASSERT_NE(s, nullptr);
    Frames(3);
    ASSERT_TRUE(s->m_Wait_Script);
    s->Callback_TouchAny(nullptr);
    EXPECT_EQ(Effect_Plays("S_NEXT.wav"), 0);
    EXPECT_TRUE(s->m_Wait_Script);
    EXPECT_EQ(s->m_Skip_State, 0);
}

TEST_F(Dialogue_Test, TheTapSoundIgnoresTheSoundSwitch)
{
    // Set before Play, so the whole story runs with the sound volume at 0. The tap's sound and
    // that of the EFF line are still expected once each.
    G.Option.Set_Volume_Sound(0);
    Story_Peek* s = First_Line(Play(0, {"DLG hi", "EFF boom.wav"}));
    ASSERT_NE(s, nullptr);
    Frame();
    s->Callback_TouchAny(nullptr);
    EXPECT_EQ(Effect_Plays("S_NEXT.wav"), 1);
    EXPECT_EQ(Effect_Plays("boom.wav"), 1);
}

TEST_F(Dialogue_Test, AWaitEndingWhileALineAwaitsItsTapTakesTheTapAway)
{
    // There is no WAT after the dialogue line, so the script runs on into the DLY while the text
    // types. When that wait ends, "NAM z" runs and the pending tap is dropped; a later tap is
    // silent and doesn't count as the acknowledgement that brings up skip.
    Story_Peek* s = First_Line(Play(0, {"DLG hi", "DLY 0.5", "NAM z", "DLY 9", "NAM held"}));
    ASSERT_NE(s, nullptr);
    Frames(10, 0.05f);
    ASSERT_TRUE(s->m_Next->isVisible());
    Seconds(0.6f);
    EXPECT_EQ(s->m_Name, "z");
    EXPECT_FALSE(s->m_Wait_Touch);
    EXPECT_FALSE(s->m_Next->isVisible());
    s->Callback_TouchAny(nullptr);
    EXPECT_EQ(Effect_Plays("S_NEXT.wav"), 0);
    EXPECT_EQ(s->m_Skip_State, 0);
}

TEST_F(Dialogue_Test, SkipComesUpAfterTheFirstAcknowledgedLineAndFadesInOverHalfASecond)
{
    Story_Peek* s = First_Line(Play(0, {"DLG hi", "WAT ", "DLG two", "WAT ", "DLY 9", "NAM held"}));
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->m_Btn_Skip->isEnabled());
    EXPECT_EQ(s->m_Btn_Skip->getOpacity(), 0);
    EXPECT_EQ(s->m_Skip_Caption->getOpacity(), 0);
    EXPECT_EQ(s->m_Skip_Caption->getString(), G.Text.Get_Text(226));

    // a touch where the button stands does not reach it yet
    const eng::Vec2 on_skip(96.f, 1232.f);
    eng::Director::getInstance()->queueTouch(eng::Director::TouchPhase::BEGAN, on_skip);
    eng::Director::getInstance()->queueTouch(eng::Director::TouchPhase::ENDED, on_skip);
    // "hi" is complete after three ticks, so ten frames of 0.05 s make sure that the tap below
    // acknowledges the line and doesn't merely complete it.
    Frames(10, 0.05f);
    EXPECT_EQ(s->m_Story_End, 0);
    EXPECT_EQ(s->m_Skip_State, 0);

    s->Callback_TouchAny(nullptr);
    EXPECT_EQ(s->m_Skip_State, 10);
    // The button takes touches from the acknowledging tap on, while it is still fading in.
    EXPECT_TRUE(s->m_Btn_Skip->isEnabled());
    Seconds(0.25f);
    // Halfway through a fade of 0.5 s the opacity is near 127 of 255; the wide band leaves room
    // for frame steps. The next 0.3 s bring the total to 0.55 s, just past the end.
    EXPECT_GT(s->m_Btn_Skip->getOpacity(), 60);
    EXPECT_LT(s->m_Btn_Skip->getOpacity(), 200);
    Seconds(0.3f);
    EXPECT_EQ(s->m_Btn_Skip->getOpacity(), 255);
    EXPECT_EQ(s->m_Skip_Caption->getOpacity(), 255);

    // now it ends the story, once, and stops the sound effects
    Audio_Recorder()->clear();
    eng::Director::getInstance()->queueTouch(eng::Director::TouchPhase::BEGAN, on_skip);
    eng::Director::getInstance()->queueTouch(eng::Director::TouchPhase::ENDED, on_skip);
    Frame();
    EXPECT_EQ(s->m_Story_End, 1);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopAllEffects), 1);
    // The story has already ended, so a second skip must not ask for another stop: the count stays
    // at 1.
    s->Callback_Skip(nullptr);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopAllEffects), 1);
}

TEST_F(Dialogue_Test, OnlySkipStopsTheSoundEffectsAtTheEnd)
{
    Story_Peek* s = Play(0, {"EFL rain.wav", "NAM a"});
    ASSERT_NE(s, nullptr);
    // Two lines take two frames and the third ends the story. The loop started by EFL is left
    // playing, with neither kind of stop requested.
    Frames(3);
    ASSERT_EQ(s->m_Story_End, 1);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopAllEffects), 0);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopEffect), 0);

    Next_Case();
    // The DLY keeps the script from reaching its own end, so it is the skip that ends this run.
    s = Play(0, {"EFL rain.wav", "DLY 9", "NAM held"});
    ASSERT_NE(s, nullptr);
    Frames(3);
    s->Callback_Skip(nullptr);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopAllEffects), 1);
}

TEST_F(Dialogue_Test, TheBackKeyDoesNothing)
{
    Story_Peek* s = First_Line(Play(0, {"DLG hi", "WAT ", "DLY 9", "NAM held"}));
    ASSERT_NE(s, nullptr);
    // The key must act neither as a skip nor as a tap: the story goes on, the line still awaits
    // its tap and the same scene is running.
    eng::Director::getInstance()->queueKeyReleased(eng::KeyCode::BACK);
    Frames(5);
    EXPECT_EQ(s->m_Story_End, 0);
    EXPECT_TRUE(s->m_Wait_Touch);
    EXPECT_EQ(Running<Story_Peek>(), s);
}

TEST_F(Dialogue_Test, ATapAnywhereReachesTheLineThroughTheFullScreenItem)
{
    Story_Peek* s = First_Line(Play(0, {"DLG hi", "WAT ", "NAM on"}));
    ASSERT_NE(s, nullptr);
    // Five ticks are more than the three that "hi" needs, so the first touch finds a complete line
    // and acknowledges it.
    Frames(5, 0.05f);
    for (const eng::Vec2 p : {eng::Vec2(360.f, 640.f), eng::Vec2(700.f, 20.f)}) {
        eng::Director::getInstance()->queueTouch(eng::Director::TouchPhase::BEGAN, p);
        eng::Director::getInstance()->queueTouch(eng::Director::TouchPhase::ENDED, p);
        Frame();
    }
    // the first acknowledged the line; the second found none
    EXPECT_EQ(Effect_Plays("S_NEXT.wav"), 1);
    EXPECT_EQ(s->m_Name, "on");
}

} // namespace
