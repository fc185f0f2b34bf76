// Colour-bomb lightning. A colour ball loops its start on the bomb while the
// board sends one bolt to every block of the bomb's colour; bolt k shows
// k * step seconds after the ball starts and grows towards its target, and
// its strike timer runs only while its beam shows, so all bolts strike once
// the ball's start has played. A strike destroys a plain target, fires a
// special one, or first gives it the special the bomb carries. The ball
// bursts, and its bomb goes, in the first frame none of its beams shows.
#include "stage/effects/Effect_Lightning.h"

#include <cstdlib>

#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "stage/effects/Angel.h"
#include "stage/effects/Effect_Arrow.h"

namespace {

constexpr int Z_BEAM = 99;
constexpr int Z_SPARK = 100;
constexpr int Z_BALL = 100;
// the bolts of one ball leave within this many seconds
constexpr float SPREAD = 1.2f;
constexpr float GROWTH = 2500.0f; // px/s
constexpr float FRAME_TIME = 0.05f;
constexpr float BEAM_ROW = 64.0f; // the beam picture holds its four frames as rows
constexpr float FIRE_GAP = 0.15f; // specials struck in one frame fire this far apart
constexpr const char* START = "5sjewel_start";
constexpr const char* END = "5sjewel_end";

const eng::BlendFunc ADDITIVE{eng::gl::SRC_ALPHA, eng::gl::ONE};

eng::SkeletonAnimation* Ball_Skeleton(eng::Node* layer)
{
    eng::SkeletonAnimation* s = eng::SkeletonAnimation::createWithJsonFile("55block.json", "55block.atlas", 1.0f);
    if (s) {
        s->setVisible(false);
        layer->addChild(s, Z_BALL);
    }
    return s;
}

eng::Vec2 Pos(const CBlock* b)
{
    return eng::Vec2(b->Get_Pos_X(), b->Get_Pos_Y());
}

} // namespace

void Effect_Lightning::Init_Effect_Lightning(eng::Node* layer, Stage* stage, Effect_Arrow* arrow)
{
    m_Frames = &eng::SpriteFrameCache::getInstance();
    m_Stage = stage;
    m_Arrow = arrow;
    m_Ball_Next = 0;
    m_Bolt_Index.Turn_Reset();
    m_Start_Duration = 0;
    m_Layer = layer;
    m_Ball.assign(BALLS, Ball());
    for (Bolt& b : m_Bolt)
        b = Bolt();
    // without a parent the nodes would belong to nobody: the pool stays idle
    if (!layer) {
        m_Stage = nullptr;
        return;
    }
    for (Ball& b : m_Ball) {
        b.Start = Ball_Skeleton(layer);
        b.End = Ball_Skeleton(layer);
    }
    for (Bolt& b : m_Bolt) {
        b.Beam = eng::Sprite::create("eff_spark(512x64).png");
        b.Beam->setAnchorPoint(eng::Vec2(0.0f, 0.5f));
        b.Beam->setVisible(false);
        layer->addChild(b.Beam, Z_BEAM);
        b.Spark = eng::Sprite::createWithSpriteFrame(m_Frames->getSpriteFrameByName("eff_spark_core(42x42).png"));
        b.Spark->setVisible(false);
        layer->addChild(b.Spark, Z_SPARK);
        b.Spark->runAction(eng::RepeatForever::create(
            eng::Sequence::create(eng::ScaleTo::create(0.25f, 2.1f), eng::ScaleTo::create(0.15f, 1.9f), nullptr)));
    }
}

uint8_t Effect_Lightning::Set_Effect_Core(CBlock* block)
{
    if (!m_Stage || !block)
        return 0;
    block->Set_Effect_Lightning(1);
    const int slot = Free_Ball();
    Ball& ball = m_Ball[slot];
    const float x = block->Get_Pos_X(), y = block->Get_Pos_Y();
    for (eng::SkeletonAnimation* s : {ball.Start, ball.End})
        if (s)
            s->setPosition(x, y);
    if (ball.Start) {
        ball.Start->setAnimation(0, START, true);
        ball.Start->setVisible(true);
    }
    // 0 for a skeleton without its start: its bolts strike as they show
    m_Start_Duration = ball.Start ? ball.Start->getAnimationDuration(START) : 0.0f;
    ball.Running = true;
    G.Sound_Play("SOUND_LONG_COLORBALL_READY.wav", false);
    const uint8_t gold = m_Stage->Bomb_Collision_Spark(slot, SPREAD, x, y, block);
    ball.Bomb = block;
    ball.Gold = gold;
    m_Ball_Next = (slot + 1) % static_cast<int>(m_Ball.size());
    return gold;
}

void Effect_Lightning::Set_Effect_Lightning(int32_t ball, float step, int32_t order, float x, float y, CBlock* bomb,
                                            CBlock* target, uint8_t gold)
{
    if (!m_Stage || !target)
        return;
    target->Set_Effect_Lightning(1);
    Bolt& bolt = m_Bolt[m_Bolt_Index.Next()];
    // an older bolt still waiting here will never strike: its target goes free
    if (bolt.Target && bolt.Target != target && (bolt.Beam->getNumberOfRunningActions() > 0 || Beam_Shows(bolt)))
        bolt.Target->Set_Effect_Lightning(0);
    const float delay = static_cast<float>(order) * step;
    bolt.Beam->stopAllActions();
    bolt.Beam->setPosition(x, y);
    bolt.Beam->setBlendFunc(ADDITIVE);
    bolt.Beam->setVisible(false);
    bolt.Beam->runAction(eng::Sequence::create(eng::DelayTime::create(delay), eng::Show::create(), nullptr));
    const eng::Vec2 to = (Pos(target) - eng::Vec2(x, y)).getNormalized();
    bolt.Length = 0;
    bolt.Beam->setTextureRect(eng::Rect(0, 0, 0, BEAM_ROW));
    bolt.Beam->setRotation(Angel(eng::Vec2(0, 1), to) - 90.0f);
    bolt.Spark->setVisible(false);
    bolt.Spark->setBlendFunc(ADDITIVE);
    bolt.Frame_Timer = 0;
    bolt.Frame = 0;
    bolt.Bomb = bomb;
    bolt.Ball = ball;
    bolt.Target = target;
    bolt.Gold = gold;
    bolt.Delay = delay;
    bolt.Strike_Timer = delay - m_Start_Duration;
}

void Effect_Lightning::Process(float dt)
{
    if (!m_Stage)
        return;
    for (int i = 0; i < static_cast<int>(m_Ball.size()); ++i) {
        Ball& ball = m_Ball[i];
        if (!ball.Running)
            continue;
        if (m_Arrow)
            m_Arrow->Set_IsArrow(true);
        // a first bolt whose show the engine has not run yet counts as shown:
        // a ball started earlier in this same frame (the colour hammer's
        // hit) waits for it instead of bursting at once
        bool beams = false;
        for (const Bolt& bolt : m_Bolt)
            if (bolt.Ball == i && (Beam_Shows(bolt) || Show_Due(bolt)))
                beams = true;
        if (!beams)
            Burst(ball);
        if (ball.Start && ball.Bomb)
            ball.Start->setPosition(Pos(ball.Bomb));
    }

    int fired = 0; // specials set off in this call, FIRE_GAP apart
    for (Bolt& bolt : m_Bolt) {
        if (!Beam_Shows(bolt))
            continue;
        CBlock* target = bolt.Target;
        const eng::Vec2 from = bolt.Bomb ? Pos(bolt.Bomb) : bolt.Beam->getPosition();
        const eng::Vec2 to = Pos(target);
        bolt.Beam->setPosition(from);
        const float bearing = Angel(eng::Vec2(0, 1), (to - from).getNormalized());
        bolt.Distance = from.distance(to);
        bolt.Length += GROWTH * dt;
        if (bolt.Length >= bolt.Distance) {
            bolt.Length = bolt.Distance;
            bolt.Spark->setVisible(true);
        }
        bolt.Beam->setRotation(bearing - 90.0f);
        bolt.Spark->setPosition(to);
        // a target gone from the board ends its bolt now
        if (!target->Get_Visible()) {
            bolt.Strike_Timer = 0;
            bolt.Beam->setVisible(false);
            bolt.Spark->setVisible(false);
        }
        bolt.Strike_Timer += dt;
        if (bolt.Strike_Timer >= 0) {
            Strike(bolt, fired);
            continue;
        }
        bolt.Frame_Timer += dt;
        if (bolt.Frame_Timer >= 0) {
            bolt.Frame_Timer -= FRAME_TIME;
            bolt.Frame = bolt.Frame == 3 ? 0 : bolt.Frame + 1;
        }
        bolt.Beam->setTextureRect(eng::Rect(0, BEAM_ROW * bolt.Frame, bolt.Length, BEAM_ROW));
    }
}

bool Effect_Lightning::CHK_Lightning()
{
    for (const Ball& ball : m_Ball)
        if (ball.Running)
            return true;
    for (const Bolt& bolt : m_Bolt)
        if (bolt.Spark && bolt.Spark->isVisible())
            return true;
    return false;
}

int Effect_Lightning::Free_Ball()
{
    const int n = static_cast<int>(m_Ball.size());
    for (int k = 0; k < n; ++k) {
        const int i = (m_Ball_Next + k) % n;
        if (!m_Ball[i].Running)
            return i;
    }
    // every ball is starting: a ball taken over would never burst its bomb
    Ball grown;
    grown.Start = Ball_Skeleton(m_Layer);
    grown.End = Ball_Skeleton(m_Layer);
    m_Ball.push_back(grown);
    return n;
}

void Effect_Lightning::Burst(Ball& ball)
{
    ball.Running = false;
    if (ball.Start)
        ball.Start->setVisible(false);
    if (ball.End) {
        ball.End->stopAllActions();
        ball.End->setVisible(true);
        ball.End->setAnimation(0, END, false);
        ball.End->runAction(eng::Sequence::create(eng::DelayTime::create(ball.End->getAnimationDuration(END)),
                                                  eng::Hide::create(), nullptr));
    }
    G.Sound_Play("SOUND_SHORT_COLORBALL_BOOM.wav", false);
    if (CBlock* bomb = ball.Bomb) {
        // the mark first: the destroyed bomb hands it to its cell at once
        bomb->Set_Boom_Effect(ball.Gold);
        bomb->Set_Effect_Lightning(0);
        bomb->Set_State(BLOCK_DESTROY, 0);
    }
}

void Effect_Lightning::Strike(Bolt& bolt, int& fired)
{
    CBlock* target = bolt.Target;
    bolt.Strike_Timer = 0;
    bolt.Beam->setVisible(false);
    bolt.Spark->setVisible(false);
    // a target that cannot take the strike now (swapping, turning special,
    // gone) is freed all the same, so it can match and be struck again
    target->Set_Effect_Lightning(0);
    if (!target->CHK_Explosion())
        return;
    target->Set_Boom_Effect(bolt.Gold);
    uint8_t carried = bolt.Bomb ? bolt.Bomb->Get_Target_Bomb() : SPECIAL_NONE;
    if (carried != SPECIAL_NONE) {
        // a carried rocket points each target its own way
        if (carried == SPECIAL_ROCKET_COL || carried == SPECIAL_ROCKET_ROW)
            carried = std::rand() % 10 >= 5 ? SPECIAL_ROCKET_ROW : SPECIAL_ROCKET_COL;
        if (target->Get_Bomb() == SPECIAL_NONE) {
            target->Set_Bomb(carried);
            target->Make_Bomb();
        }
        target->Set_State(BLOCK_DELAY_FIRE, static_cast<float>(fired) * FIRE_GAP);
        ++fired;
    } else if (target->Get_Bomb() != SPECIAL_NONE) {
        ++fired;
        target->Set_State(BLOCK_DELAY_FIRE, static_cast<float>(fired) * FIRE_GAP);
    } else {
        target->Set_State(BLOCK_DESTROY, 0);
    }
}

bool Effect_Lightning::Beam_Shows(const Bolt& bolt) const
{
    return bolt.Beam && bolt.Target && bolt.Beam->isVisible();
}

bool Effect_Lightning::Show_Due(const Bolt& bolt) const
{
    return bolt.Beam && bolt.Target && bolt.Delay <= 0.0f && bolt.Beam->getNumberOfRunningActions() > 0;
}
