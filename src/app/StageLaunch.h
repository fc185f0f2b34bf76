#pragma once

// What --stage and --seed ask of a run. Once the boot has handed over, the C
// generator and the engine's random engine are seeded (after the boot's own
// seed); once the scene it handed over to has entered, the stage starts as
// the ready popup starts a normal stage: that selection, no boosters, a new
// stage scene in place of the running one, without a transition, seeded
// again just before. --tool opens the map editor at the same moment, as the
// options popup's tool actions do.
class StageLaunch
{
public:
    // stage 1-1000, or 0 for none; seed -1 for none; tool the editor's tool
    // mode, -1 for none (never with a stage).
    StageLaunch(int stage, int seed, int tool = -1);
    ~StageLaunch();
    StageLaunch(const StageLaunch&) = delete;
    StageLaunch& operator=(const StageLaunch&) = delete;

    // Before the first frame; does nothing when neither was asked for.
    void attach();
    // 1 when the stage's map did not load (the stage has said so), else 0.
    int exitCode() const { return failed_ ? 1 : 0; }

    // Stage n (1-1000) as the ready popup starts it: that selection, no
    // boosters, a new stage scene in place of the running one.
    static void startStage(int stage);

private:
    enum class Step { HAND_OVER, ENTERED, PLAYING, DONE };
    void afterFrame();
    void seed();

    int stage_;
    int seed_;
    int tool_;
    int hook_ = 0;
    Step step_ = Step::HAND_OVER;
    bool failed_ = false;
};
