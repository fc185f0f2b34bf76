/*
 * Plays the running stage on behalf of a script's autoplay step, one decision before each frame.
 * begin finds the stage scene and builds a player for it; beforeFrame then asks that player for a
 * move and queues the swap as touches until the board has a result, the frame cap is reached or
 * the scene is gone. The counters are shared by both and printed by resultLine, so begin must have
 * succeeded before either of the others is used.
 */
#include "app/StageAutoplay.h"

#include "autoplay/Autoplay.h"
#include "board/Board_Codes.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Event.h"
#include "platform/scene/Scene.h"
#include "stage/SS_Tutorial.h"
#include "stage/Scene_Stage.h"

#include <chrono>
#include <cstdio>

namespace {

// The board has handed its result to the scene: the bonus is over, or the
// stage is out of moves (or failed).
bool handedOver(uint8_t state)
{
    return state == STAGE_BONUS_DONE || state == STAGE_LOST || state == STAGE_FAILED;
}

// Counts from an arbitrary start, so only the difference of two readings has a meaning; a change
// of the system's time does not disturb it.
double wallSeconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const char* yesNo(bool on)
{
    return on ? "yes" : "no";
}

} // namespace

StageAutoplay::StageAutoplay() = default;
// Defined here because the header only declares Autoplay, and unique_ptr needs the full type to
// delete it.
StageAutoplay::~StageAutoplay() = default;

Scene_Stage* StageAutoplay::runningStage()
{
    eng::Scene* scene = shownScene(eng::Director::getInstance()->getRunningScene());
    if (scene == nullptr)
        return nullptr;
    for (eng::Node* child : scene->getChildren())
        if (auto* stage = dynamic_cast<Scene_Stage*>(child))
            return stage;
    return nullptr;
}

// Resets all the state of a step, since the same object serves each autoplay step of a script.
bool StageAutoplay::begin(long frameCap, std::string& why)
{
    scene_ = runningStage();
    if (scene_ == nullptr) {
        why = "no stage scene is running";
        return false;
    }
    player_ = std::make_unique<Autoplay>(*scene_);
    cap_ = frameCap;
    frames_ = 0;
    // The selection counts from 0, so selection 0 is stage 1.
    stage_ = G.Info.Get_Stage_Select() + 1;
    movesLeft_ = -1;
    backPressed_ = false;
    started_ = wallSeconds();
    return true;
}

ScriptAutoplay::Status StageAutoplay::beforeFrame(std::string& why)
{
    // Comes before any use of scene_, which may point to a deleted scene by now; only the
    // addresses are compared.
    if (runningStage() != scene_) {
        why = "the stage scene went away after " + std::to_string(frames_) + " frames";
        return Status::FAILED;
    }
    Stage* stage = scene_->Get_Stage();
    // Tested before the cap, so a result that arrives with the last allowed frame still counts.
    if (handedOver(stage->Get_State())) {
        if (movesLeft_ < 0)
            movesLeft_ = scene_->Get_Moves();
        std::printf("%s\n", resultLine().c_str());
        std::fflush(stdout);
        eng::log(eng::LogLevel::Info, "autoplay: %d turns in %.3f s of wall time", turns(), wallSeconds() - started_);
        return Status::DONE;
    }
    // With a cap of 1 the first call lets a frame run and the second fails here.
    if (frames_ >= cap_) {
        why = "stage " + std::to_string(stage_) + " has no result after " + std::to_string(frames_) +
              " frames: board state " + std::to_string(stage->Get_State()) + ", Busy " + yesNo(scene_->Get_Busy()) +
              ", Explosion " + yesNo(scene_->Get_Explosion()) + ", input " + (scene_->Get_Input_On() ? "on" : "off");
        return Status::FAILED;
    }
    // A tutorial page takes only its scripted touches: the back key closes
    // it, pressed once, and the player waits for the page to go.
    if (scene_->Get_SS_Tutorial()->Is_Tutorial()) {
        if (!backPressed_) {
            eng::Director* d = eng::Director::getInstance();
            d->queueKeyPressed(eng::KeyCode::BACK);
            d->queueKeyReleased(eng::KeyCode::BACK);
            backPressed_ = true;
        }
        // Frames spent on a tutorial page count too, so a page that never closes still ends at the
        // cap.
        ++frames_;
        return Status::PLAYING;
    }
    // A won board plays its bonus before it hands over: the player waits.
    Slot* from = nullptr;
    Slot* to = nullptr;
    const bool ready = scene_->Get_Input_On() && !scene_->Get_Busy() && !scene_->Get_Explosion();
    // Called on frames that are not ready as well, so the player can report the end of the board
    // while input is off.
    const Autoplay::Move move = player_->Frame(from, to, ready);
    if (move == Autoplay::Move::ENDED && movesLeft_ < 0)
        movesLeft_ = scene_->Get_Moves();
    if (move == Autoplay::Move::SWIPE) {
        eng::Director* d = eng::Director::getInstance();
        // All three phases go into one frame, and the touch ends where it moved to, on the
        // neighbour.
        d->queueTouch(eng::Director::TouchPhase::BEGAN, player_->Screen_Point(from));
        d->queueTouch(eng::Director::TouchPhase::MOVED, player_->Screen_Point(to));
        d->queueTouch(eng::Director::TouchPhase::ENDED, player_->Screen_Point(to));
    }
    ++frames_;
    return Status::PLAYING;
}

// Stars are given as 0 for a loss, whatever the game's count says.
std::string StageAutoplay::resultLine() const
{
    const Autoplay_Result r = player_->Result();
    const uint8_t state = scene_->Get_Stage()->Get_State();
    char line[256];
    std::snprintf(line, sizeof(line), "autoplay: stage %d %s, moves left %d, score %d, stars %d, frames %ld, turns %d",
                  stage_, Autoplay::Won(state) ? "won" : "lost", movesLeft_, static_cast<int>(r.Score),
                  Autoplay::Won(state) ? static_cast<int>(G.Info.Get_Star_Count()) : 0, frames_, r.Moves_Played);
    return line;
}

int StageAutoplay::turns() const
{
    return player_ ? player_->Result().Moves_Played : 0;
}
