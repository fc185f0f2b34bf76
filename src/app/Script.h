#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {
class Scene;
}

// An input script for headless runs: one step a line.
//   touch down X Y | touch move X Y | touch up X Y   (design units)
//   tap X Y                down, one frame, up
//   back                   the back key (code 6)
//   background             the program goes to the background, as when the
//                          window loses focus (no frames run meanwhile)
//   foreground             and comes back
//   wait N [frames]        let N frames run
//   wait S s               let S seconds of frames run
//   wait requests          let frames run until no HTTP request is out (each
//                          has the client's time-out, so this ends)
//   screenshot FILE        write the frame as PNG
//   autoplay [N]           the scripted player plays the running stage scene
//                          to the board's result (won after the bonus, or
//                          out of moves), at most N frames (default 18000,
//                          five minutes), and prints one line of the result;
//                          a stage still playing at N fails the script
//   expect scene NAME      the running scene, or a layer directly in it, is NAME
//   expect text TEXT       some visible node shows TEXT (quotes optional)
//   expect no text TEXT    no visible node shows TEXT
//   expect whole text TEXT, expect no whole text TEXT
//                          the same for a node whose text is TEXT and no more
//                          ("0" and not the "0" in "0/15")
//   expect layout          nothing shown leaves the frame, outgrows its box
//                          or covers another label (see LayoutCheck.h)
// Blank lines and lines starting with '#' are skipped.
struct ScriptStep
{
    enum class Kind {
        TOUCH_DOWN,
        TOUCH_MOVE,
        TOUCH_UP,
        BACK,
        BACKGROUND,
        FOREGROUND,
        WAIT_FRAMES,
        WAIT_SECONDS,
        WAIT_REQUESTS,
        SCREENSHOT,
        EXPECT_SCENE,
        EXPECT_TEXT,
        EXPECT_NO_TEXT,
        EXPECT_LAYOUT,
        AUTOPLAY
    };
    Kind kind;
    int line = 0;
    float x = 0.f, y = 0.f;
    double amount = 0.0;
    std::string text;
    // expect (no) whole text: the node's text is all of it, not a part.
    bool whole = false;
};

// The frames an autoplay step may take when its line names none.
constexpr long AUTOPLAY_FRAME_CAP = 60L * 60 * 5;

// Reads a whole script; on the first line it cannot read, returns false with
// error naming the file and the line.
bool parseScript(const std::string& source, const std::string& fileName, std::vector<ScriptStep>& out,
                 std::string& error);

// The scene a running scene shows: the incoming one of a fade.
eng::Scene* shownScene(eng::Scene* scene);
// Texts that visible nodes of the scene show, in draw order.
std::vector<std::string> visibleTexts(eng::Scene* scene);
// Names the scene answers to: its own name and class, and those of its direct children.
std::vector<std::string> sceneNames(eng::Scene* scene);

// What an autoplay step asks of the game; the program hands one to the runner.
class ScriptAutoplay
{
public:
    enum class Status { PLAYING, DONE, FAILED };
    virtual ~ScriptAutoplay() = default;
    // The step starts, with its frame cap: false with why when it cannot.
    virtual bool begin(long frameCap, std::string& why) = 0;
    // Before each frame while the step holds the script: PLAYING (the frame
    // runs), DONE (the result is in, its line printed) or FAILED with why.
    virtual Status beforeFrame(std::string& why) = 0;
};

// Plays a script through the main loop's frame driver.
class ScriptRunner
{
public:
    ScriptRunner(std::vector<ScriptStep> steps, std::string fileName);

    // Who plays the autoplay steps; without one such a step fails.
    void setAutoplay(ScriptAutoplay* player) { autoplay_ = player; }
    // How the layout step names a shown text by its id (-1 for none).
    void setTextIds(std::function<int(const std::string&)> lookup) { textIds_ = std::move(lookup); }

    // Before every frame: runs the steps due now; false when the run should stop.
    bool beforeFrame();
    // After the run: 0 when every step ran and held, else 1 with a line in the log.
    int finish();
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }

private:
    void fail(const ScriptStep& s, const std::string& why);
    bool runStep(const ScriptStep& s);
    // True while a wait step holds the script: one more frame runs first.
    bool waiting();

    std::vector<ScriptStep> steps_;
    std::string fileName_;
    size_t next_ = 0;
    long waitFrames_ = 0;
    bool waitRequests_ = false;
    ScriptAutoplay* autoplay_ = nullptr;
    std::function<int(const std::string&)> textIds_;
    // The autoplay step that holds the script, or null.
    const ScriptStep* playing_ = nullptr;
    bool inputQueued_ = false;
    bool background_ = false;
    bool failed_ = false;
    bool done_ = false;
    std::string failure_;
};
