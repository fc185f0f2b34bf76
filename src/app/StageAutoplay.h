#pragma once

#include "app/Script.h"

#include <memory>
#include <string>

class Autoplay;
class Scene_Stage;

// The script's autoplay step in kzq: the scripted player plays the running
// stage scene through the game's own frames. Before each frame it waits
// until the scene takes input and the board waits for a move, then makes
// the swap it found as a touch down on the block, a move onto the neighbour
// and a touch up, queued through the director like the script's own
// touches, so the scene routes them. It ends when the board hands over its
// result: after the bonus (won), or out of moves (lost).
class StageAutoplay : public ScriptAutoplay
{
public:
    StageAutoplay();
    ~StageAutoplay() override;

    bool begin(long frameCap, std::string& why) override;
    Status beforeFrame(std::string& why) override;

    // The stage scene the running scene shows, or null.
    static Scene_Stage* runningStage();
    // The line a finished step prints: stage, won or lost, the moves left
    // when the board ended, the score after the bonus, stars, frames, turns.
    std::string resultLine() const;
    // The swaps made so far.
    int turns() const;

private:
    Scene_Stage* scene_ = nullptr;
    std::unique_ptr<Autoplay> player_;
    long cap_ = 0;
    long frames_ = 0;
    // The stage played (a win moves the selection on) and the moves left
    // when the board ended, before a bonus spends them; -1 until then.
    int stage_ = 0;
    int movesLeft_ = -1;
    // When the step started, on the wall clock: how long the play took is
    // said under --verbose (the pack report's turns a second).
    double started_ = 0;
    // The back key went to a tutorial page (once a step).
    bool backPressed_ = false;
};
