#include "app/Script.h"

#include "platform/app/Application.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/text/Label.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using Kind = ScriptStep::Kind;

TEST(ScriptTest, ReadsEveryStep)
{
    const char* src = "# comment\r\n"
                      "\n"
                      "touch down 10 20.5\n"
                      "touch move -1 2\n"
                      "touch up 3 4\n"
                      "tap 5 6\n"
                      "back\n"
                      "background\n"
                      "foreground\n"
                      "wait 3\n"
                      "wait 4 frames\n"
                      "wait 0.25 s\n"
                      "wait 2s\n"
                      "wait requests\n"
                      "screenshot out.png\n"
                      "expect scene Scene_Main\n"
                      "expect text \"Play  now\"\r\n"
                      "expect no text Game over\n"
                      "expect layout\n";
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(parseScript(src, "s.txt", steps, error)) << error;
    std::vector<Kind> kinds;
    for (const auto& s : steps)
        kinds.push_back(s.kind);
    // One tap becomes three steps, a touch down, a wait in frames and a touch up, so the list is
    // two longer than the lines that make steps, and each index after the tap is shifted by two.
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::TOUCH_DOWN, Kind::TOUCH_MOVE, Kind::TOUCH_UP, Kind::TOUCH_DOWN,
                                        Kind::WAIT_FRAMES, Kind::TOUCH_UP, Kind::BACK, Kind::BACKGROUND,
                                        Kind::FOREGROUND, Kind::WAIT_FRAMES, Kind::WAIT_FRAMES, Kind::WAIT_SECONDS,
                                        Kind::WAIT_SECONDS, Kind::WAIT_REQUESTS, Kind::SCREENSHOT, Kind::EXPECT_SCENE,
                                        Kind::EXPECT_TEXT, Kind::EXPECT_NO_TEXT, Kind::EXPECT_LAYOUT}));
    EXPECT_EQ(steps[0].line, 3);
    EXPECT_FLOAT_EQ(steps[0].y, 20.5f);
    // Index 10 is "wait 4 frames": three touches, three steps from the tap, back, background,
    // foreground and "wait 3" fill 0 to 9.
    EXPECT_EQ(steps[10].amount, 4.0);
    EXPECT_EQ(steps[11].amount, 0.25);
    EXPECT_EQ(steps[12].amount, 2.0);
    EXPECT_EQ(steps[14].text, "out.png");
    // The quotes and the \r are gone while the double space inside is kept. Text without quotes,
    // as in the next check, runs on over its spaces.
    EXPECT_EQ(steps[16].text, "Play  now");
    EXPECT_EQ(steps[17].text, "Game over");
}

TEST(ScriptTest, AnUnreadableLineIsNamed)
{
    // Each row breaks one rule: a missing or extra argument, a word that is not a number, a count
    // out of range, or an unknown word. A bare wait counts whole frames, so 1.5 is refused there
    // although "wait 0.25 s" is read; an expected text may hold spaces but a scene name may not.
    const char* bad[] = {
        "touch 1 2",
        "touch down 1",
        "touch down x 2",
        "tap 1 2 3",
        "back now",
        "wait",
        "wait -1",
        "wait 1.5",
        "wait 2 hours",
        "wait 1 2 3",
        "screenshot",
        "expect scene",
        "expect text",
        "expect scene a b",
        "expect no text",
        "jump 1 2",
        "wait nan s",
        "wait requests 2",
        "background now",
        "foreground 1",
        "expect whole text",
        "expect no whole text",
        "expect whole scene a",
        "autoplay abc",
        "autoplay 1.5",
        "autoplay 0",
        "autoplay -60",
        "autoplay 600 frames",
        "expect layout now",
    };
    for (const char* line : bad) {
        std::vector<ScriptStep> steps;
        std::string error;
        // The bad line is put third, after a good step and a comment, so the error must say 3,
        // which also shows that comment lines are counted.
        std::string src = std::string("wait 1\n# fine\n") + line + "\nwait 1\n";
        EXPECT_FALSE(parseScript(src, "t.txt", steps, error)) << line;
        // Searching backwards from position 0 can match only at the start, so this tests a prefix
        // and leaves the rest of the message free.
        EXPECT_EQ(error.rfind(std::string("t.txt:3: cannot read \"") + line + "\"", 0), 0u) << error;
    }
}

namespace {

// A node whose visible text is given at construction, so the text checks need no real label for
// it.
class Shown : public eng::Node
{
public:
    explicit Shown(std::string t) : text_(std::move(t)) {}
    std::string getVisibleText() const override { return text_; }

private:
    std::string text_;
};

// Empty because only its type name matters: sceneNames must report it as "Scene_Test", without the
// unnamed namespace, so renaming the class breaks the test.
class Scene_Test : public eng::Layer
{
};

} // namespace

TEST(ScriptTest, SceneNamesAndVisibleTexts)
{
    eng::Scene* s = eng::Scene::create();
    s->retain();
    auto* layer = new Scene_Test();
    layer->init();
    s->addChild(layer);
    // Gives up the reference from new once the parent holds its own; the layer is still used
    // below, so this must come after addChild. The three text nodes follow the same order.
    layer->release();
    auto* a = new Shown("Stage 12");
    auto* b = new Shown("hidden");
    auto* c = new Shown("under hidden");
    layer->addChild(a);
    layer->addChild(b);
    b->addChild(c);
    a->release();
    b->release();
    c->release();
    // Hiding b must also drop its child c, which is itself still visible, leaving "Stage 12" as
    // the one text found.
    b->setVisible(false);

    std::vector<std::string> names = sceneNames(s);
    EXPECT_NE(std::find(names.begin(), names.end(), "Scene"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Scene_Test"), names.end());
    EXPECT_EQ(visibleTexts(s), std::vector<std::string>{"Stage 12"});
    s->setName("Lobby");
    // A name that was set comes first in the list, ahead of any type name.
    EXPECT_EQ(sceneNames(s).front(), "Lobby");
    s->release();
    eng::Director::getInstance()->reset();
}

// A whole text is a node's text and no more: "0" is not the "0" of "0/15".
TEST(ScriptTest, WholeTextIsANodesWholeText)
{
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    eng::Scene* s = eng::Scene::create();
    auto* goal = new Shown("0/15");
    s->addChild(goal);
    goal->release();
    d->runWithScene(s);
    d->mainLoopStep(1.f / 60.f);
    // "0" is part of "0/15", so the plain text step holds and the whole one fails, and the "no"
    // forms turn both round. In the last row "whole" comes after "text", so it is the text looked
    // for and not the modifier.
    struct
    {
        const char* Step;
        bool Holds;
    } cases[] = {
        {"expect text 0", true},      {"expect whole text 0", false},       {"expect no whole text 0", true},
        {"expect no text 0", false},  {"expect whole text \"0/15\"", true}, {"expect no whole text 0/15", false},
        {"expect text whole", false},
    };
    for (const auto& c : cases) {
        std::vector<ScriptStep> steps;
        std::string error;
        ASSERT_TRUE(parseScript(c.Step, "t.txt", steps, error)) << error;
        ScriptRunner runner(steps, "t.txt");
        testing::internal::CaptureStderr();
        while (runner.beforeFrame()) {}
        EXPECT_EQ(runner.finish(), c.Holds ? 0 : 1) << c.Step;
        const std::string said = testing::internal::GetCapturedStderr();
        // A script that holds must print nothing to stderr, and one that fails must print
        // something.
        EXPECT_EQ(said.empty(), c.Holds) << said;
    }
    d->reset();
}

namespace {

// Records the trips the script asks of the application.
class Trips : public eng::Application
{
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { calls.push_back("background"); }
    void applicationWillEnterForeground() override { calls.push_back("foreground"); }
    std::vector<std::string> calls;
};

} // namespace

// Each step calls the application's entry as a window's focus loss and
// return do: once a trip, a repeat does nothing.
TEST(ScriptTest, BackgroundAndForegroundCallTheApplication)
{
    // The runner is not handed this object; constructing it is enough for the steps to reach it,
    // so it has to exist before the loop and outlive it.
    Trips app;
    std::vector<ScriptStep> steps;
    std::string error;
    // The opening foreground does nothing because the application has not left yet. The doubled
    // background and foreground count once each, so seven steps give three calls.
    ASSERT_TRUE(parseScript("foreground\nbackground\nbackground\nwait 1\nforeground\nforeground\nbackground\n", "t.txt",
                            steps, error))
        << error;
    ScriptRunner runner(steps, "t.txt");
    while (runner.beforeFrame()) {}
    EXPECT_EQ(runner.finish(), 0);
    EXPECT_EQ(app.calls, (std::vector<std::string>{"background", "foreground", "background"}));
}

namespace {

// A player that plays for a given number of frames, then ends or fails.
struct Fake_Player : ScriptAutoplay
{
    bool starts = true;
    int frames = 0;
    Status last = Status::DONE;
    // Keeps the cap that begin() received; it stays 0 when begin() was not called, which the row
    // without a player relies on.
    long cap = 0;
    int asked = 0;
    bool begin(long frameCap, std::string& why) override
    {
        cap = frameCap;
        // The reason is filled in even when the start succeeds, so the runner must look at it only
        // after a false return. beforeFrame() below does the same with "stuck" on DONE.
        why = "no stage scene is running";
        return starts;
    }
    Status beforeFrame(std::string& why) override
    {
        // With frames at 5, calls one to five answer PLAYING and the sixth returns last.
        ++asked;
        if (asked <= frames)
            return Status::PLAYING;
        why = "stuck";
        return last;
    }
};

} // namespace

// The step holds the script while the player plays, the steps after it run
// in the frame it ends, and a player that cannot start or fails stops the
// script at the step's line.
TEST(ScriptTest, AutoplayHoldsTheScriptUntilThePlayerEnds)
{
    // In the first row the wait gives 2 frames, the player 5, and its sixth call ends it in the
    // same frame the last wait starts, adding 1, so 8. In the third row the failure after 1 + 5
    // frames keeps the last wait from running. A bare autoplay passes AUTOPLAY_FRAME_CAP, a number
    // is passed as it is.
    struct
    {
        const char* script;
        bool starts;
        ScriptAutoplay::Status last;
        bool player; // a player is handed to the runner
        int frames_run;
        long cap;
        const char* failure;
    } cases[] = {
        {"wait 2\nautoplay\nwait 1\n", true, ScriptAutoplay::Status::DONE, true, 2 + 5 + 1, AUTOPLAY_FRAME_CAP, ""},
        {"autoplay 600\n", true, ScriptAutoplay::Status::DONE, true, 5, 600, ""},
        {"wait 1\nautoplay 600\nwait 1\n", true, ScriptAutoplay::Status::FAILED, true, 1 + 5, 600,
         "p.txt:2: autoplay: stuck"},
        {"\nautoplay\n", false, ScriptAutoplay::Status::DONE, true, 0, AUTOPLAY_FRAME_CAP,
         "p.txt:2: autoplay: no stage scene is running"},
        {"autoplay\n", true, ScriptAutoplay::Status::DONE, false, 0, 0,
         "p.txt:1: autoplay: this program has no player"},
    };
    for (const auto& c : cases) {
        std::vector<ScriptStep> steps;
        std::string error;
        ASSERT_TRUE(parseScript(c.script, "p.txt", steps, error)) << error;
        // A new player for each row, so its call count starts at 0; it is declared before the
        // runner that keeps a pointer to it.
        Fake_Player player;
        player.starts = c.starts;
        player.frames = 5;
        player.last = c.last;
        ScriptRunner runner(steps, "p.txt");
        if (c.player)
            runner.setAutoplay(&player);
        int frames = 0;
        // Counts only the calls that returned true, and the limit of 100 ends the loop if a script
        // does not finish.
        while (runner.beforeFrame() && frames < 100)
            ++frames;
        EXPECT_EQ(frames, c.frames_run) << c.script;
        EXPECT_EQ(player.cap, c.cap) << c.script;
        EXPECT_EQ(runner.failure(), c.failure) << c.script;
        EXPECT_EQ(runner.finish(), c.failure[0] == 0 ? 0 : 1) << c.script;
    }
}

// The layout step holds on a clean screen and fails with the check's report,
// a line a fault, naming the text by its id where the program gives one.
TEST(ScriptTest, ExpectLayoutFailsWithTheReport)
{
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    eng::Scene* s = eng::Scene::create();
    eng::Label* caption = eng::Label::createWithSystemFont("Hidden area", "Arial", 30.f);
    caption->setPosition(360.f, 640.f);
    s->addChild(caption);
    d->runWithScene(s);
    d->mainLoopStep(1.f / 60.f);
    struct
    {
        float X;
        bool Ids;
        const char* Failure;
    } cases[] = {
        {360.f, true, ""},
        {700.f, true, "t.txt:2: layout: 1 fault\n  label text 173 \"Hidden area\" ("},
        {700.f, false, "t.txt:2: layout: 1 fault\n  label \"Hidden area\" ("},
    };
    for (const auto& c : cases) {
        // The scene is built once and the rows only move the caption: at 360 it fits, at 700 it
        // leaves the frame.
        caption->setPositionX(c.X);
        std::vector<ScriptStep> steps;
        std::string error;
        ASSERT_TRUE(parseScript("wait 1\nexpect layout\nwait 1\n", "t.txt", steps, error)) << error;
        ScriptRunner runner(steps, "t.txt");
        // With this lookup the report adds "text 173" before the quoted caption; without it the
        // caption stands alone.
        if (c.Ids)
            runner.setTextIds([](const std::string& t) { return t == "Hidden area" ? 173 : -1; });
        testing::internal::CaptureStderr();
        for (int frames = 0; runner.beforeFrame() && frames < 10; ++frames) {}
        EXPECT_EQ(runner.finish(), c.Failure[0] == 0 ? 0 : 1) << c.X;
        testing::internal::GetCapturedStderr();
        // The expected prefix stops at the opening bracket, so what the report puts inside the
        // brackets is not pinned; the words after the closing one are looked for separately.
        EXPECT_EQ(runner.failure().rfind(c.Failure, 0), 0u) << runner.failure();
        if (c.Failure[0] != 0)
            EXPECT_NE(runner.failure().find(") leaves the frame"), std::string::npos) << runner.failure();
    }
    d->reset();
}
