#pragma once
// The wait for a reward ad's answer, shared by every screen that shows one.
// The screen asks with showRewardADJNI and then polls once a frame while the
// ad is out. A cancel wins over a grant given in the same frame; an ad the
// host never answers counts as cancelled after `Limit` seconds of frame time
// (said once on the log), and a grant that comes later finds nothing waiting.

class Reward_AD_Wait
{
public:
    enum class Answer { Waiting, Granted, Cancelled };

    explicit Reward_AD_Wait(float limit) : Limit(limit) {}

    // Starts the clock; the screen calls it as it asks for the ad.
    void Start() { Waited = 0.f; }
    // One frame of dt. On an answer the reward words are written back
    // (`Reward_AD_OK` -1; `Reward_AD_Cancel` 0 unless granted) and the clock
    // stops.
    Answer Poll(float dt);
    float Get_Waited() const { return Waited; }

private:
    float Limit;
    float Waited = 0.f;
};
