#pragma once
// A scripted player: finds a swap that makes a line and plays it through the
// board's own touch handlers, turn after turn, to the end of the stage. The
// caller runs the frames (the board tests' fixed-dt stepper, later the game's
// own loop) through the step call it hands in.
#include <cstdint>
#include <functional>
#include <string>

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
    Autoplay(Scene_Stage& scene, std::function<void()> step) : m_Scene(scene), m_Step(std::move(step)) {}

    // The first legal swap in scan order that makes a line of three: from, to.
    bool Find_Swap(Slot*& from, Slot*& to) const;
    // Press, drag and release from one cell to another (board points).
    void Swipe(Slot* from, Slot* to);
    // One turn: waits for play, swaps, waits until the board plays again or ends.
    bool Turn(int max_frames = 1200);
    Autoplay_Result Play(int max_turns = 200);
    // Turns until the stage ends or frame_cap frames have run. When the player
    // sees no line the board rests a frame (and shuffles when it has no move
    // either) before it looks again.
    Autoplay_Result Play_To_End(int frame_cap);
    // The board states a stage ends in: won, the bonus after it, lost, failed.
    static bool Ended(uint8_t state);
    static bool Won(uint8_t state);
    // What the current area holds (kind/special/cover per cell), for comparing runs.
    std::string Board_Text() const;

private:
    // Frames until done() holds, at most max_frames.
    bool Until(const std::function<bool()>& done, int max_frames);
    Autoplay_Result Result() const;

    Scene_Stage& m_Scene;
    std::function<void()> m_Step;
    int m_Moves = 0;
    int m_Frames = 0;
    int m_Longest = 0;
};
