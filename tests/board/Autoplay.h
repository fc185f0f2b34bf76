#pragma once
// A scripted player: finds a swap that makes a line and plays it through the
// board's own touch handlers, turn after turn, to the end of the stage.
#include <cstdint>
#include <string>

class Frame_Stepper;
class Scene_Stage;
class Slot;

struct Autoplay_Result {
    int Moves_Played = 0;
    int32_t Score = 0;
    uint8_t Result = 0;  // the board state it ended in (8 won, 10 lost), 0 when it stopped
    int Frames = 0;
};

class Autoplay {
public:
    Autoplay(Scene_Stage& scene, Frame_Stepper& step) : m_Scene(scene), m_Step(step) {}

    // The first legal swap in scan order that makes a line of three: from, to.
    bool Find_Swap(Slot*& from, Slot*& to) const;
    // Press, drag and release from one cell to another (board points).
    void Swipe(Slot* from, Slot* to);
    // One turn: waits for play, swaps, waits until the board plays again or ends.
    bool Turn(int max_frames = 1200);
    Autoplay_Result Play(int max_turns = 200);
    // The text form of the current area, for comparing runs.
    std::string Board_Text() const;

private:
    Scene_Stage& m_Scene;
    Frame_Stepper& m_Step;
    int m_Moves = 0;
};
