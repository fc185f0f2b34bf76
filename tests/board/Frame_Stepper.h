#pragma once
// Runs a board the way the stage scene does, frame by frame: fixed dt of
// 1/60 s, the C generator seeded, the engine's clock virtual.
#include <cstdint>

class Scene_Stage;

class Frame_Stepper
{
public:
    static constexpr float DT = 1.0f / 60.0f;

    explicit Frame_Stepper(Scene_Stage& scene, unsigned seed = 1);
    ~Frame_Stepper();

    // One frame: the engine's frame (actions, schedules), the board, then the
    // stage double's effect probes.
    void Step();
    void Steps(int frames);
    // Frames until done() holds, at most max_frames; false when it never did.
    template <class Done>
    bool Until(Done done, int max_frames = 600)
    {
        for (int i = 0; i < max_frames; ++i) {
            if (done())
                return true;
            Step();
        }
        return done();
    }
    int Frames() const { return m_Frames; }

private:
    Scene_Stage& m_Scene;
    int m_Frames = 0;
};
