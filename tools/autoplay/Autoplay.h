#pragma once
// A scripted player: finds a swap that makes a line and plays it, turn after
// turn, to the end of the stage. It comes in two forms over one search and
// one turn rule:
// - stepped: the caller hands in a step call that runs one frame (the board
//   tests' fixed-dt stepper, the stage double), the player presses through
//   the board's own touch handlers and runs the frames itself (Turn, Play,
//   Play_To_End);
// - per frame: a loop that runs its own frames (kzq's main loop) asks Frame()
//   once before each frame what the player does in it, and makes the swipe
//   itself, as touches at the points Screen_Point gives.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/base/Types.h"

class Scene_Stage;
class Slot;

struct Autoplay_Result
{
    int Moves_Played = 0;
    int32_t Score = 0;
    uint8_t Result = 0; // the board state it ended in (8 won, 10 lost), 0 when it stopped
    int Frames = 0;
    int32_t Moves_Left = 0;
    // The most frames one swap took until the board waited for the next or ended.
    int Longest_Resolution = 0;
};

class Autoplay
{
public:
    // What the player does in the coming frame (the per-frame form).
    enum class Move { WAIT, SWIPE, ENDED };

    Autoplay(Scene_Stage& scene, std::function<void()> step) : m_Scene(scene), m_Step(std::move(step)) {}
    // The per-frame form: the caller runs the frames.
    explicit Autoplay(Scene_Stage& scene) : m_Scene(scene) {}

    // The first legal swap in scan order that makes a line of three: from, to.
    bool Find_Swap(Slot*& from, Slot*& to) const;
    // Where a cell stands on screen: its board point less the camera.
    eng::Vec2 Screen_Point(const Slot* cell) const;
    // Press, drag and release from one cell to another (board points).
    void Swipe(Slot* from, Slot* to);
    // One turn: waits for play, swaps, waits until the board plays again or ends.
    bool Turn(int max_frames = 1200);
    Autoplay_Result Play(int max_turns = 200);
    // Turns until the stage ends or frame_cap frames have run. When the player
    // sees no line the board rests a frame (and shuffles when it has no move
    // either) before it looks again.
    Autoplay_Result Play_To_End(int frame_cap);
    // Before each frame of the caller's loop, which then runs that frame:
    // ENDED once the board has ended (no frame is counted), SWIPE with the two
    // cells when the board waits for a move, the scene takes input (ready)
    // and a line can be made, else WAIT.
    Move Frame(Slot*& from, Slot*& to, bool ready = true);
    // The board states a stage ends in: won, the bonus after it, lost, failed.
    static bool Ended(uint8_t state);
    static bool Won(uint8_t state);
    // What the current area holds (kind/special/cover per cell), for comparing runs.
    std::string Board_Text() const;
    Autoplay_Result Result() const;

private:
    // Frames until done() holds, at most max_frames.
    bool Until(const std::function<bool()>& done, int max_frames);
    // The board waits for a move.
    bool Board_Waits();

    Scene_Stage& m_Scene;
    std::function<void()> m_Step;
    int m_Moves = 0;
    int m_Frames = 0;
    int m_Longest = 0;
    // The per-frame form: a swap was made and the board has not waited since,
    // and the frame count when it was made.
    bool m_In_Turn = false;
    int m_Turn_Start = 0;
};
