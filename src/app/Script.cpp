/*
 * Turns the text of an input script into a list of steps and plays that list between the frames of
 * the main loop. parseScript checks the whole text before anything runs, so a syntax error never
 * shows up halfway through a run. The runner's beforeFrame is called before each frame: it runs
 * steps until one has to wait, and its result says whether another frame should run. Touches and
 * keys are queued with the director, while expectations read the running scene through
 * visibleTexts and sceneNames. The first failure is kept in failed_ and failure_, stops the
 * script, and finish turns it into the exit code.
 */
#include "app/Script.h"

#include "app/LayoutCheck.h"

#include "platform/app/Application.h"
#include "platform/app/Screenshot.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionFade.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <typeinfo>

namespace {

// Carriage returns count as blanks, so a script with CRLF line ends reads the same. A string of
// blanks alone gives an empty one.
std::string trim(const std::string& s)
{
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos)
        return std::string();
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// The number must fill the whole word: for "12px" strtod stops at the p and the word is refused.
// strtod also accepts "inf" and "nan", which isfinite turns away. out may be overwritten even when
// the result is false.
bool readNumber(const std::string& t, double& out)
{
    if (t.empty())
        return false;
    char* end = nullptr;
    out = std::strtod(t.c_str(), &end);
    return *end == '\0' && std::isfinite(out);
}

// The rest of the line after n words, without surrounding quotes.
std::string restAfter(const std::string& line, int words)
{
    // Works on the line itself and not on its split words, so runs of spaces inside the text
    // survive. The quotes come off after trimming, which lets a quoted text keep blanks at its
    // ends.
    std::istringstream in(line);
    std::string w;
    for (int i = 0; i < words; ++i)
        in >> w;
    std::string rest;
    std::getline(in, rest);
    rest = trim(rest);
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"')
        rest = rest.substr(1, rest.size() - 2);
    return rest;
}

// A hidden node cuts off its whole subtree, even children that are themselves marked visible. The
// children are sorted before the walk so that the texts come out in the nodes' current order, a
// parent's text before those of its children.
void collectTexts(eng::Node* n, std::vector<std::string>& out)
{
    if (!n->isVisible())
        return;
    n->sortAllChildren();
    std::string t = n->getVisibleText();
    if (!t.empty())
        out.push_back(t);
    for (eng::Node* c : n->getChildren())
        collectTexts(c, out);
}

} // namespace

// A null scene comes back as null, since dynamic_cast passes null through.
eng::Scene* shownScene(eng::Scene* s)
{
    if (auto* t = dynamic_cast<eng::TransitionFade*>(s))
        return t->getInScene();
    return s;
}

// out is emptied first, but after a failure it still holds the steps read before the bad line, so
// use it only when the result is true. error is written only on failure.
bool parseScript(const std::string& source, const std::string& fileName, std::vector<ScriptStep>& out,
                 std::string& error)
{
    out.clear();
    std::istringstream in(source);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the file.
        ++lineNo;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string t; words >> t;)
            w.push_back(t);
        // Always returns false, so a branch can set the error and leave parseScript in one
        // statement.
        auto bad = [&](const std::string& why) {
            error = fileName + ":" + std::to_string(lineNo) + ": cannot read \"" + line + "\": " + why;
            return false;
        };
        // BACK is only a starting value; every branch that gets as far as storing the step sets
        // its own kind.
        ScriptStep s{ScriptStep::Kind::BACK, lineNo, 0.f, 0.f, 0.0, std::string()};
        const std::string& cmd = w[0];
        if (cmd == "touch" || cmd == "tap") {
            // Index of X: "touch down 10 20" has it at word 2 of 4, "tap 10 20" at word 1 of 3.
            size_t at = cmd == "touch" ? 2 : 1;
            if (w.size() != at + 2)
                return bad(cmd == "touch" ? "expected touch down|move|up X Y" : "expected tap X Y");
            double x = 0, y = 0;
            if (!readNumber(w[at], x) || !readNumber(w[at + 1], y))
                return bad("X and Y must be numbers");
            s.x = static_cast<float>(x);
            s.y = static_cast<float>(y);
            if (cmd == "tap") {
                s.kind = ScriptStep::Kind::TOUCH_DOWN;
                out.push_back(s);
                // A tap becomes three steps with the same line number, the last one stored by the
                // common push_back at the end of the loop. Without the wait, down and up would
                // both be queued before the same frame.
                ScriptStep wait = s;
                wait.kind = ScriptStep::Kind::WAIT_FRAMES;
                wait.amount = 1;
                out.push_back(wait);
                s.kind = ScriptStep::Kind::TOUCH_UP;
            } else if (w[1] == "down") {
                s.kind = ScriptStep::Kind::TOUCH_DOWN;
            } else if (w[1] == "move") {
                s.kind = ScriptStep::Kind::TOUCH_MOVE;
            } else if (w[1] == "up") {
                s.kind = ScriptStep::Kind::TOUCH_UP;
            } else {
                return bad("expected touch down|move|up X Y");
            }
        } else if (cmd == "back" || cmd == "background" || cmd == "foreground") {
            if (w.size() != 1)
                return bad(cmd + " takes nothing");
            s.kind = cmd == "back"         ? ScriptStep::Kind::BACK
                     : cmd == "background" ? ScriptStep::Kind::BACKGROUND
                                           : ScriptStep::Kind::FOREGROUND;
        } else if (cmd == "wait" && w.size() == 2 && w[1] == "requests") {
            // Has to be tested before the general wait, which would split off the final s and fail
            // to read "request" as a number.
            s.kind = ScriptStep::Kind::WAIT_REQUESTS;
        } else if (cmd == "wait") {
            std::string amount = w.size() > 1 ? w[1] : std::string();
            std::string unit = w.size() > 2 ? w[2] : std::string();
            // Splits a joined unit: "2.5s" becomes the amount "2.5" and the unit "s". With a
            // separate unit word this is skipped.
            if (w.size() == 2 && amount.size() > 1 && amount.back() == 's') {
                unit = "s";
                amount.pop_back();
            }
            double v = 0;
            if (w.size() < 2 || w.size() > 3 || !readNumber(amount, v) || v < 0)
                return bad("expected wait N [frames], wait S s or wait requests");
            if (unit.empty() || unit == "frames" || unit == "frame") {
                // "wait 1.5" is refused, while "wait 1.5 s" is fine because runStep rounds seconds
                // up to whole frames. The upper limit keeps the later cast to long in range.
                if (v != std::floor(v) || v > 100000000)
                    return bad("a frame count is a whole number");
                s.kind = ScriptStep::Kind::WAIT_FRAMES;
            } else if (unit == "s" || unit == "seconds" || unit == "second") {
                if (v > 1000000)
                    return bad("too long a wait");
                s.kind = ScriptStep::Kind::WAIT_SECONDS;
            } else {
                return bad("the unit is frames or s");
            }
            s.amount = v;
        } else if (cmd == "screenshot") {
            if (w.size() != 2)
                return bad("expected screenshot FILE");
            s.kind = ScriptStep::Kind::SCREENSHOT;
            s.text = w[1];
        } else if (cmd == "autoplay") {
            double v = static_cast<double>(AUTOPLAY_FRAME_CAP);
            if (w.size() > 2)
                return bad("expected autoplay [FRAMES]");
            // readNumber fills v before the tests to its right look at it. With no number on the
            // line v keeps the default cap.
            if (w.size() == 2 && (!readNumber(w[1], v) || v != std::floor(v) || v < 1 || v > 100000000))
                return bad("the frame cap is a whole number from 1 to 100000000");
            s.kind = ScriptStep::Kind::AUTOPLAY;
            s.amount = v;
        } else if (cmd == "expect") {
            if (w.size() == 2 && w[1] == "layout") {
                s.kind = ScriptStep::Kind::EXPECT_LAYOUT;
                // The text is not used by the layout check; it is filled so that the shared test
                // for an empty text below lets the step through.
                s.text = w[1];
            } else if (w.size() >= 3 && w[1] == "scene") {
                if (w.size() != 3)
                    return bad("expected expect scene NAME");
                s.kind = ScriptStep::Kind::EXPECT_SCENE;
                s.text = w[2];
            } else {
                // expect [no] [whole] text TEXT
                size_t at = 1;
                // at moves past each optional word, as a bool adds 0 or 1. For "expect no whole
                // text 0" it goes from 1 to 2 to 3, where "text" must stand, and restAfter then
                // skips 4 words and returns "0".
                const bool no = w.size() > at && w[at] == "no";
                at += no;
                s.whole = w.size() > at && w[at] == "whole";
                at += s.whole;
                if (w.size() <= at + 1 || w[at] != "text")
                    return bad("expected expect scene NAME, expect layout, expect [no] [whole] text TEXT");
                s.kind = no ? ScriptStep::Kind::EXPECT_NO_TEXT : ScriptStep::Kind::EXPECT_TEXT;
                s.text = restAfter(line, static_cast<int>(at + 1));
            }
            // Catches a pair of quotes with nothing between them. An empty text would be found
            // inside any other text, so the expectation would say nothing.
            if (s.text.empty())
                return bad("nothing to expect");
        } else {
            return bad("unknown step \"" + cmd + "\"");
        }
        out.push_back(s);
    }
    return true;
}

// A null scene gives an empty list, so "expect no text" holds when nothing is running.
std::vector<std::string> visibleTexts(eng::Scene* scene)
{
    std::vector<std::string> out;
    if (scene)
        collectTexts(shownScene(scene), out);
    return out;
}

std::vector<std::string> sceneNames(eng::Scene* scene)
{
    std::vector<std::string> out;
    if (!scene)
        return out;
    eng::Scene* s = shownScene(scene);
    auto add = [&out](const eng::Node* n) {
        if (!n->getName().empty())
            out.push_back(n->getName());
        // typeid on the dereferenced node gives its most derived class, not eng::Node. A class in
        // a namespace is listed twice, so a script may write either "eng::Scene" or just "Scene".
        std::string type = eng::typeName(typeid(*n));
        out.push_back(type);
        size_t cut = type.rfind("::");
        if (cut != std::string::npos)
            out.push_back(type.substr(cut + 2));
    };
    add(s);
    for (eng::Node* c : s->getChildren())
        add(c);
    return out;
}

ScriptRunner::ScriptRunner(std::vector<ScriptStep> steps, std::string fileName)
    : steps_(std::move(steps)), fileName_(std::move(fileName))
{
}

// Records the failure under the step's line; beforeFrame refuses to go on once failed_ is set, so
// the first message is the one reported.
void ScriptRunner::fail(const ScriptStep& s, const std::string& why)
{
    failed_ = true;
    failure_ = fileName_ + ":" + std::to_string(s.line) + ": " + why;
}

// Returns false only after fail has been called. Steps that take time do not block here: they set
// waitFrames_, waitRequests_ or playing_ and return true, and waiting then holds the script.
bool ScriptRunner::runStep(const ScriptStep& s)
{
    eng::Director* d = eng::Director::getInstance();
    switch (s.kind) {
    case ScriptStep::Kind::TOUCH_DOWN:
        d->queueTouch(eng::Director::TouchPhase::BEGAN, eng::Vec2(s.x, s.y));
        // The touch is only queued and needs a frame to reach the scene. This flag lets
        // beforeFrame grant one more frame if the script ends here.
        inputQueued_ = true;
        break;
    case ScriptStep::Kind::TOUCH_MOVE:
        d->queueTouch(eng::Director::TouchPhase::MOVED, eng::Vec2(s.x, s.y));
        inputQueued_ = true;
        break;
    case ScriptStep::Kind::TOUCH_UP:
        d->queueTouch(eng::Director::TouchPhase::ENDED, eng::Vec2(s.x, s.y));
        inputQueued_ = true;
        break;
    case ScriptStep::Kind::BACK:
        d->queueKeyPressed(eng::KeyCode::BACK);
        d->queueKeyReleased(eng::KeyCode::BACK);
        inputQueued_ = true;
        break;
    case ScriptStep::Kind::BACKGROUND:
    case ScriptStep::Kind::FOREGROUND: {
        // As the window does: one call a trip, whichever way.
        const bool away = s.kind == ScriptStep::Kind::BACKGROUND;
        eng::Application* app = eng::Application::getInstance();
        // A second "background" in a row, or a "foreground" with no "background" before it, makes
        // no call, because the state would not change.
        if (app != nullptr && away != background_) {
            background_ = away;
            if (away)
                app->applicationDidEnterBackground();
            else
                app->applicationWillEnterForeground();
        }
        break;
    }
    case ScriptStep::Kind::WAIT_FRAMES: waitFrames_ = static_cast<long>(s.amount); break;
    case ScriptStep::Kind::WAIT_SECONDS: {
        double interval = d->getAnimationInterval();
        // A part of a frame counts as a whole one: at 1/60 s a frame, 0.51 s is 30.6 and gives 31.
        // The small subtraction keeps a rounding error from adding a frame, as when 0.5 s comes
        // out a hair above 30.
        waitFrames_ = static_cast<long>(std::ceil(s.amount / interval - 1e-9));
        break;
    }
    case ScriptStep::Kind::WAIT_REQUESTS: waitRequests_ = true; break;
    case ScriptStep::Kind::AUTOPLAY: {
        // The message for a runner without a player; with one, begin gets this string to put its
        // own reason in.
        std::string why = "this program has no player";
        if (autoplay_ == nullptr || !autoplay_->begin(static_cast<long>(s.amount), why)) {
            fail(s, "autoplay: " + why);
            return false;
        }
        // s refers to an element of steps_, which does not change after construction, so the
        // pointer stays good for as long as the step holds the script.
        playing_ = &s;
        break;
    }
    case ScriptStep::Kind::SCREENSHOT: {
        std::string error;
        if (!eng::Screenshot::write(s.text, error)) {
            fail(s, "screenshot " + s.text + " failed: " + error);
            return false;
        }
        break;
    }
    case ScriptStep::Kind::EXPECT_SCENE: {
        // The match is exact and case matters. On a failure all the names found are listed, so the
        // log shows what the script could have asked for.
        std::vector<std::string> names = sceneNames(d->getRunningScene());
        for (const std::string& n : names)
            if (n == s.text)
                return true;
        std::string seen;
        for (const std::string& n : names)
            seen += (seen.empty() ? "" : ", ") + n;
        fail(s, "expected scene " + s.text + ", running: " + (seen.empty() ? "none" : seen));
        return false;
    }
    case ScriptStep::Kind::EXPECT_LAYOUT: {
        LayoutRules rules;
        rules.frame = eng::Rect(eng::Vec2::ZERO, d->getWinSize());
        rules.textId = textIds_;
        rules.allowed = intendedOverlaps();
        std::vector<std::string> faults = checkLayout(d->getRunningScene(), rules);
        if (faults.empty())
            break;
        std::string why = "layout: " + std::to_string(faults.size()) + (faults.size() == 1 ? " fault" : " faults");
        for (const std::string& f : faults)
            why += "\n  " + f;
        fail(s, why);
        return false;
    }
    case ScriptStep::Kind::EXPECT_TEXT:
    case ScriptStep::Kind::EXPECT_NO_TEXT: {
        bool found = false;
        // A plain expectation looks for a part, so "0" is found in "0/15"; with whole the two must
        // be equal.
        for (const std::string& t : visibleTexts(d->getRunningScene()))
            if (s.whole ? t == s.text : t.find(s.text) != std::string::npos)
                found = true;
        // One test serves both kinds: the step fails when the text is found but unwanted, or
        // wanted but not found.
        if (found != (s.kind == ScriptStep::Kind::EXPECT_TEXT)) {
            const char* said = found     ? "text is showing: \""
                               : s.whole ? "no visible text is \""
                                         : "no visible text shows \"";
            fail(s, said + s.text + "\"");
            return false;
        }
        break;
    }
    }
    return true;
}

// Not a plain query: each true result uses up one frame of a wait. "wait 2" returns true twice and
// false on the third call, so two frames run before the next step.
bool ScriptRunner::waiting()
{
    if (playing_ != nullptr) {
        std::string why;
        ScriptAutoplay::Status status = autoplay_->beforeFrame(why);
        if (status == ScriptAutoplay::Status::PLAYING)
            return true;
        const ScriptStep& s = *playing_;
        playing_ = nullptr;
        if (status == ScriptAutoplay::Status::FAILED) {
            // false here means failed and not free to go on, so a caller must look at failed_
            // after each false.
            fail(s, "autoplay: " + why);
            return false;
        }
    }
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    if (waitRequests_) {
        // Asked anew before each frame; if no request is out when the step is reached, no frame
        // passes.
        if (eng::HttpClient::getInstance()->pendingCount() > 0)
            return true;
        waitRequests_ = false;
    }
    return false;
}

bool ScriptRunner::beforeFrame()
{
    if (failed_ || done_)
        return false;
    if (waiting())
        return true;
    if (failed_)
        return false;
    while (next_ < steps_.size()) {
        // next_ moves on before the step runs, so it always names the first step not yet started,
        // which finish relies on.
        const ScriptStep& s = steps_[next_++];
        if (!runStep(s))
            return false;
        // Called straight after each step, so a wait takes effect before the next step. Steps that
        // do not wait all run before the same frame.
        if (waiting()) {
            // The frame about to run delivers the input queued so far, so none of it is left owing
            // at the end.
            inputQueued_ = false;
            return true;
        }
        if (failed_)
            return false;
    }
    // Set before the possible extra frame, so that the call after it stops the run. A script
    // ending in "back" gets true once more, then false.
    done_ = true;
    // Input asked by the last steps still reaches the game.
    if (inputQueued_) {
        inputQueued_ = false;
        return true;
    }
    return false;
}

// Steps left over when the loop stopped for another reason, such as a frame limit, count as a
// failure, and the message names the first of them.
int ScriptRunner::finish()
{
    if (!failed_ && next_ < steps_.size()) {
        failed_ = true;
        failure_ = fileName_ + ":" + std::to_string(steps_[next_].line) + ": the run ended before this step";
    }
    if (failed_) {
        eng::log(eng::LogLevel::Error, "script failed: %s", failure_.c_str());
        return 1;
    }
    return 0;
}
