#pragma once
// The colour bomb going off: a colour ball on the bomb and one bolt to every
// block of its colour, striking together when the ball's start ends. The
// board picks the targets; this pool times, draws and changes them. On the
// board's temporary layer (board positions). The balls grow past the eight
// built at start when more are starting at once, so every bomb bursts.
#include <cstdint>
#include <vector>

#include "core/ui/Effect_Ring.h"
#include "platform/scene/Layer.h"

namespace eng {
class Node;
class SkeletonAnimation;
class Sprite;
class SpriteFrameCache;
}

class CBlock;
class Effect_Arrow;
class Stage;

class Effect_Lightning : public eng::Layer
{
public:
    static constexpr int BALLS = 8; // built at start
    static constexpr int BOLTS = 82;

    // One colour ball: two "55block" skeletons, its bomb and its gold mark.
    // Running stands for the start skeleton showing, so a ball whose
    // skeleton could not be read still bursts and frees its bomb.
    struct Ball
    {
        eng::SkeletonAnimation* Start = nullptr;
        eng::SkeletonAnimation* End = nullptr;
        CBlock* Bomb = nullptr;
        uint8_t Gold = 0;
        bool Running = false;
    };
    // One bolt: the growing beam ("eff_spark(512x64).png", anchored at its
    // left end) and the spark on its target, and how far it has come.
    struct Bolt
    {
        eng::Sprite* Beam = nullptr;
        eng::Sprite* Spark = nullptr;
        CBlock* Bomb = nullptr;
        int32_t Ball = 0;
        CBlock* Target = nullptr;
        uint8_t Gold = 0;
        float Strike_Timer = 0;
        float Frame_Timer = 0;
        uint8_t Frame = 0; // 0-3, a row of 64 pixels each
        float Length = 0;
        float Distance = 0;
        float Delay = 0; // of its show
    };

    Effect_Lightning() = default;
    ~Effect_Lightning() override = default;

    void Init_Effect_Lightning(eng::Node* layer, Stage* stage, Effect_Arrow* arrow);
    // A colour bomb goes off; returns the gold mark its targets carry.
    uint8_t Set_Effect_Core(CBlock* block);
    // One bolt of colour ball `ball`, shown order * step seconds after it.
    void Set_Effect_Lightning(int32_t ball, float step, int32_t order, float x, float y, CBlock* bomb, CBlock* target,
                              uint8_t gold);
    void Process(float dt);
    // True while a colour ball starts or a spark shows.
    bool CHK_Lightning();

protected:
    // The slot for a new ball: the ring's when it is free, else the next
    // free one, else a new ball.
    int Free_Ball();
    void Burst(Ball& ball);
    void Strike(Bolt& bolt, int& fired);
    bool Beam_Shows(const Bolt& bolt) const;
    bool Show_Due(const Bolt& bolt) const;

    eng::SpriteFrameCache* m_Frames = nullptr;
    Stage* m_Stage = nullptr;
    Effect_Arrow* m_Arrow = nullptr;
    eng::Node* m_Layer = nullptr;
    std::vector<Ball> m_Ball;
    int m_Ball_Next = 0;
    // The length of "5sjewel_start", taken at every colour-ball start.
    float m_Start_Duration = 0;
    Bolt m_Bolt[BOLTS];
    Ring_Index<BOLTS> m_Bolt_Index;
};
