// Stands in for the stage scene where the board meets it: logs every call,
// keeps the moves, score and flags, and counts goals by the goal panel's
// contract. Background is in Scene_Stage.cpp, shared with the core's tests.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/CBlock.h"
#include "board/Monster.h"
#include "board/Objects.h"
#include "platform/render/Sprite.h"
#include "board/Slot.h"
#include "board/Slot_Mgr.h"
#include "core/data/Content_Info.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"
#include "support/doubles/Scene_Stage_Calls.h"

// Board calls land here as log lines, stored values or timed probes, all kept in this one global.
// An effect call logs itself and queues a probe; Step then ages the queue, runs the board's hit
// tests for bullets and blasts, and applies the outcome of the other probes when their time is up.
// Those outcomes can call back into the scene, to add moves or count goals, and hit tests may
// start further effects. Goal progress is worked out from the map's goal types in G.Info and, for
// some goals, from the real board held in m_Stage.
Scene_Stage_Double g_Scene_Stage;

namespace {

// Prints six significant digits at most and drops trailing zeros, so 71.0f is logged as "71" and
// 0.25f as "0.25". Expected log text in tests has to follow this form.
std::string F(float v)
{
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%g", static_cast<double>(v));
    return buf;
}

std::string I(int64_t v)
{
    return std::to_string(v);
}

void Record(const std::string& s)
{
    g_Scene_Stage.Log.push_back(s);
}

} // namespace

// Must release the probes' sprites before the values are replaced, because the list holds the only
// record of those retains. The assignment then restores the defaults of the base part alone, such
// as 20 moves and group 1000, which is why the goal records are cleared by hand afterwards.
void Scene_Stage_Double::Reset()
{
    for (Probe& p : Probes)
        if (p.Sprite)
            p.Sprite->release();
    static_cast<Scene_Stage_Values&>(*this) = Scene_Stage_Values();
    for (Stage_Goal::Target& t : Target) {
        t.Set_Type(0);
        t.Set_Count(0);
    }
}

namespace {

// The rectangle gives the sprite its size without a texture, and the centred anchor makes the
// bounding box spread evenly around x, y. The caller takes over the retain made here, which Step
// or Reset gives back.
eng::Sprite* Probe_Sprite(float x, float y, float w, float h)
{
    eng::Sprite* s = eng::Sprite::create();
    s->setTextureRect(eng::Rect(0, 0, w, h));
    s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
    s->setPosition(x, y);
    s->retain();
    return s;
}

// Queues one bullet whose direction comes from its rotation: 0 flies up, 90 to the right, 180 down
// and 270 to the left. Any other angle leaves both speeds at zero, so the bullet would stay in
// place. Its life is 700 / 1000 = 0.7 seconds.
void Add_Bullet(float x, float y, float rotation, float w, float h, CBlock* source, int32_t group)
{
    Scene_Stage_Double::Probe p;
    p.Type = Scene_Stage_Double::Probe::BULLET;
    p.Sprite = Probe_Sprite(x, y, w, h);
    p.Sprite->setRotation(rotation);
    // clockwise degrees from straight up
    int r = static_cast<int>(rotation) % 360;
    p.Vx = r == 90 ? Scene_Stage_Double::BULLET_SPEED : r == 270 ? -Scene_Stage_Double::BULLET_SPEED : 0;
    p.Vy = r == 0 ? Scene_Stage_Double::BULLET_SPEED : r == 180 ? -Scene_Stage_Double::BULLET_SPEED : 0;
    p.Source = source;
    p.Group = group;
    p.Duration = Scene_Stage_Double::BULLET_RANGE / Scene_Stage_Double::BULLET_SPEED;
    g_Scene_Stage.Probes.push_back(p);
}

// Queues two bullets flying apart from the same point. Type 1 gives a column and type 2 a row;
// type 0 follows the block, a column when it is unrotated or missing and a row otherwise.
void Add_Pair(float x, float y, CBlock* block, uint8_t type, int32_t group, float w, float h)
{
    // A negative group asks for a fresh number, drawn once so that both bullets of the pair share
    // it.
    if (group < 0)
        group = g_Scene_Stage.Next_Group++;
    bool column = type == 1 || (type == 0 && (!block || block->Get_Rotation() == 0.0f));
    if (column) {
        Add_Bullet(x, y, 0, w, h, block, group);
        Add_Bullet(x, y, 180, w, h, block, group);
    } else {
        Add_Bullet(x, y, 270, w, h, block, group);
        Add_Bullet(x, y, 90, w, h, block, group);
    }
}

// The blast starts at scale 0 and Step grows it to size. As the sprite is 76 wide, a size of 2
// ends 152 across.
void Add_Blast(float x, float y, CBlock* source, float size, float duration)
{
    Scene_Stage_Double::Probe p;
    p.Type = Scene_Stage_Double::Probe::BLAST;
    p.Sprite = Probe_Sprite(x, y, 76, 76);
    p.Sprite->setScale(0.0f);
    p.Source = source;
    p.Size = size;
    p.Duration = duration;
    g_Scene_Stage.Probes.push_back(p);
}

// Runs when a bolt's time is up. A missing target or one already in state 9 is left alone and
// nothing is logged.
void Land_Bolt(const Scene_Stage_Double::Probe& p)
{
    CBlock* t = p.Target;
    if (!t || t->Get_State() == 9)
        return;
    uint8_t special = p.Source ? p.Source->Get_Target_Bomb() : 0;
    // When the source names a bomb, the target is turned into it before being marked as matched,
    // so the match acts on the new bomb.
    if (special) {
        t->Set_Bomb(special);
        t->Make_Bomb();
    }
    t->Set_Match(1);
    Record("Bolt_Land " + I(t->Get_Col()) + "," + I(t->Get_Row()) + " " + I(special));
}

// The ball bursts: the colour bomb is destroyed and carries the gold mark.
void Land_Core(const Scene_Stage_Double::Probe& p)
{
    CBlock* b = p.Source;
    if (!b || b->Get_State() == 9)
        return;
    b->Set_State(7, 0);
    // Takes back the lightning mark that Set_Effect_Core put on the block when the ball started.
    b->Set_Effect_Lightning(0);
    b->Set_Boom_Effect(p.Boom);
    Record("Core_End " + I(b->Get_Col()) + "," + I(b->Get_Row()));
}

// Applies the box's hit to whatever block is in the cell on arrival, not the one there at launch.
// The landing is logged first, so a box that finds an empty cell still leaves a line.
void Land_Box(const Scene_Stage_Double::Probe& p)
{
    CBlock* b = p.Cell ? p.Cell->Get_Block() : nullptr;
    Record("Box_Land " + (p.Cell ? I(p.Cell->Get_Col()) + "," + I(p.Cell->Get_Row()) : std::string("none")));
    if (!b)
        return;
    b->Set_Boom_Effect(p.Boom);
    uint8_t k = b->Get_Kind();
    uint8_t cover = b->Get_Overlap_Kind();
    // The order of the tests decides the hit. A monster or object block takes it through its own
    // handler; the listed kinds, and blocks under a cover of 110 to 119, lose one life; the rest
    // are matched. Kind 105 without an object falls through to the later tests, so its cover
    // decides between a lost life and a match.
    if (k == 220 && b->Get_Monster())
        b->Get_Monster()->Mon_Hit();
    else if (k >= 101 && k <= 109 && b->Get_Objects())
        b->Get_Objects()->Object_Hit();
    else if (k == 10 || k == 140 || k == 90 || k == 145 || k == 146 || (cover >= 110 && cover <= 119))
        b->Set_Life(b->Get_Life() - 1, false);
    else
        b->Set_Match(1);
}

// Settles a collect flight on arrival. Kind 145 adds one move, 146 and 147 add three, and none of
// them reaches the goals.
void Land_Collect(Scene_Stage& scene, const Scene_Stage_Double::Probe& p)
{
    uint8_t k = p.Kind_Code;
    if (k == 145 || k == 146 || k == 147) {
        scene.Set_Moves(scene.Get_Moves() + (k == 145 ? 1 : 3), false);
        return;
    }
    if (p.Special == 1 || p.Special == 2) {
        // The amount of 0 matters: goals counted by kind ignore it and still gain one, while a
        // goal that adds up amounts stays unchanged.
        scene.Set_Target_Count(0, 50);
        return;
    }
    if (p.Special == 3) {
        scene.Set_Target_Count(0, 52);
        return;
    }
    if (p.Special == 5 || p.Special == 9)
        return;
    // Kinds 150 to 209 are reduced to their match colour first, since colour goals compare against
    // the plain kinds.
    uint8_t colour = k >= 150 && k <= 209 ? CBlock::Match_Colour(k) : k;
    scene.Set_Target_Count(1, colour);
}

} // namespace

// Ages each probe by dt and acts on it. Bullets and blasts test for hits on every step, the
// finishing one included; the others act only once, when their time is reached.
void Scene_Stage_Double::Step(Scene_Stage& scene, float dt)
{
    Stage* stage = scene.Get_Stage();
    std::vector<Probe> running;
    // Works on a copy with the live list emptied, because the hit tests and landings below may
    // push new probes. Iterating over the live list would break when it grows.
    std::vector<Probe> now = Probes;
    Probes.clear();
    for (Probe& p : now) {
        p.Time += dt;
        bool done = p.Time >= p.Duration;
        switch (p.Type) {
        case Probe::BULLET: {
            // Moved before the test, so the first hit is checked one step away from the start:
            // with dt 0.05 a bullet is already 50 px out.
            p.Sprite->setPosition(p.Sprite->getPositionX() + p.Vx * dt, p.Sprite->getPositionY() + p.Vy * dt);
            eng::Rect r = p.Sprite->getBoundingBox();
            Record("Hit_Rect " + F(r.getMidX()) + " " + F(r.getMidY()) + " " + F(r.size.width) + " " +
                   F(r.size.height) + " " + I(p.Group));
            stage->Bomb_Collision_Rect(p.Sprite, p.Source, 0, p.Group);
            break;
        }
        case Probe::BLAST: {
            // Capped at 1, so a long last step still tests the blast at exactly its full size. A
            // blast of size 2 lasting 0.25 seconds has scale 0.4 after a step of 0.05.
            float t = p.Time < p.Duration ? p.Time / p.Duration : 1.0f;
            p.Sprite->setScale(p.Size * t);
            Record("Hit_Point " + F(p.Sprite->getPositionX()) + " " + F(p.Sprite->getPositionY()) + " " +
                   F(p.Sprite->getScale()));
            stage->Bomb_Collision_Point(p.Sprite, p.Source, 0);
            break;
        }
        case Probe::BOLT:
            if (done)
                Land_Bolt(p);
            break;
        case Probe::BOX:
            if (done)
                Land_Box(p);
            break;
        case Probe::COLLECT:
            if (done)
                Land_Collect(scene, p);
            break;
        case Probe::CORE:
            if (done)
                Land_Core(p);
            break;
        }
        if (done) {
            // Gives back the retain from Probe_Sprite. Bolts, boxes, collect flights and cores
            // carry no sprite.
            if (p.Sprite)
                p.Sprite->release();
        } else {
            running.push_back(p);
        }
    }
    // probes started during this step run from the next one
    running.insert(running.end(), Probes.begin(), Probes.end());
    Probes = running;
}

// An empty prefix returns the whole log. "Set_Moves" also picks up the "Set_Moves_Pre" lines; add
// the trailing space to get the first kind alone.
std::vector<std::string> Scene_Stage_Double::Calls(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const std::string& s : Log)
        if (s.compare(0, prefix.size(), prefix) == 0)
            out.push_back(s);
    return out;
}

int32_t Scene_Stage::Get_Moves()
{
    return g_Scene_Stage.Moves;
}

// Changes the real count and the shown one together, whereas Set_Moves_Pre moves only the shown
// one and leaves Get_Moves as it was.
void Scene_Stage::Set_Moves(int32_t moves, bool flag)
{
    (void)flag;
    g_Scene_Stage.Moves = moves;
    g_Scene_Stage.Moves_Shown = moves;
    Record("Set_Moves " + I(moves));
}

void Scene_Stage::Set_Moves_Pre(int32_t moves)
{
    g_Scene_Stage.Moves_Shown = moves;
    Record("Set_Moves_Pre " + I(moves));
}

int32_t Scene_Stage::Get_Score()
{
    return g_Scene_Stage.Score;
}

void Scene_Stage::Set_Score(int32_t score, bool flag)
{
    (void)flag;
    g_Scene_Stage.Score = score;
    Record("Set_Score " + I(score));
}

void Scene_Stage::Set_UI(uint8_t ui)
{
    g_Scene_Stage.UI = ui;
    // Switching the screen also stops the run; it stays stopped until Set_Run turns it on again.
    g_Scene_Stage.Run = false;
    Record("Set_UI " + I(ui));
}

// Goals 40, 90 and 220 are met when nothing remains. Remaining starts at zero and is refreshed by
// Set_Target_Count, so that call has to come first for the answer to reflect the board.
bool Scene_Stage::Target_Complete()
{
    Game_Info& info = G.Info;
    uint8_t goal0 = info.Get_Map_Target_Type(0);
    if (goal0 == 40 || goal0 == 90 || goal0 == 220)
        return g_Scene_Stage.Remaining[0] == 0 && g_Scene_Stage.Remaining[1] == 0 && g_Scene_Stage.Remaining[2] == 0;
    // Tests for equality, which works because Set_Target_Count caps the counts at their targets.
    // All three goals must agree, so a goal with a target of 0 needs a count of 0.
    for (int i = 0; i < 3; ++i)
        if (g_Scene_Stage.Target[i].Get_Count() != info.Get_Map_Target_Count(static_cast<uint8_t>(i)))
            return false;
    return true;
}

// The first goal's type picks the way of counting for the whole map. Some types count one item per
// call by kind, some are read afresh from the board, and the remainder add up the amount.
void Scene_Stage::Set_Target_Count(int32_t amount, uint8_t kind)
{
    Record("Set_Target_Count " + I(amount) + " " + I(kind));
    Game_Info& info = G.Info;
    Scene_Stage_Double& d = g_Scene_Stage;
    uint8_t goal0 = info.Get_Map_Target_Type(0);
    for (int i = 0; i < 3; ++i)
        d.Target[i].Set_Type(info.Get_Map_Target_Type(static_cast<uint8_t>(i)));
    // Adds one to the first goal of this kind and stops there, so two goals of the same kind never
    // both gain from one call. The check for 0 keeps unset goals from matching kind 0. With a
    // target of 10, a count of 9 goes to 10 and then stays.
    auto count_kind = [&](uint8_t k) {
        for (int i = 0; i < 3; ++i)
            if (info.Get_Map_Target_Type(static_cast<uint8_t>(i)) == k && k != 0) {
                int32_t target = info.Get_Map_Target_Count(static_cast<uint8_t>(i));
                int32_t c = d.Target[i].Get_Count() + 1;
                d.Target[i].Set_Count(c > target ? target : c);
                return;
            }
    };
    if ((goal0 >= 1 && goal0 <= 6) || (goal0 >= 50 && goal0 <= 59) || (goal0 >= 100 && goal0 <= 109) || goal0 == 230) {
        count_kind(kind);
    } else if (goal0 == 40) {
        Slot_Mgr* mgr = m_Stage.Get_Slot_Mgr();
        // Read from the board rather than counted down, so repeated calls do no harm. The same
        // holds for the rocks and monsters below.
        d.Remaining[0] = mgr ? mgr->Get_Count_ICE(static_cast<uint8_t>(m_Stage.Get_Area_Index())) : 0;
    } else if (goal0 == 90) {
        d.Remaining[0] = m_Stage.Get_Count_Rock();
    } else if (goal0 == 220) {
        d.Remaining[0] = m_Stage.Mon_Count();
    } else if (goal0 == 130) {
        d.Target[0].Set_Count(std::min(m_Stage.Get_JAM_Total(), info.Get_Map_Target_Count(0)));
    } else if (goal0 == 140) {
        // Counts as kind 140 whatever kind the caller passed.
        count_kind(140);
    } else {
        // Here only the amount counts and the kind is ignored: a count of 8 plus 5 against a
        // target of 10 gives 10.
        int32_t target = info.Get_Map_Target_Count(0);
        int32_t c = d.Target[0].Get_Count() + amount;
        d.Target[0].Set_Count(c > target ? target : c);
    }
}

// Hands out a pointer into the global double, which keeps ownership; a later Reset clears the
// record behind it. Indexes outside 0 to 2 give null.
Stage_Goal::Target* Scene_Stage::Get_TARGET_TEXT(int32_t index)
{
    if (index < 0 || index > 2)
        return nullptr;
    return &g_Scene_Stage.Target[index];
}

bool Scene_Stage::Get_Explosion()
{
    return g_Scene_Stage.Explosion;
}

bool Scene_Stage::Get_Match_Ready_Wait()
{
    // a monster attacking, hit or dying, or a collect or box flight under way, holds
    // the end of the turn like the real scene
    if (g_Scene_Stage.Match_Ready_Wait || m_Stage.Mon_Action())
        return true;
    // Running bullets, blasts, bolts and cores do not hold the turn through this check.
    for (const Scene_Stage_Double::Probe& p : g_Scene_Stage.Probes)
        if (p.Type == Scene_Stage_Double::Probe::COLLECT || p.Type == Scene_Stage_Double::Probe::BOX)
            return true;
    return false;
}

bool Scene_Stage::Get_Effect_Monster_Attack()
{
    return g_Scene_Stage.Monster_Attack;
}

void Scene_Stage::Set_Effect_Monster_Attack(bool on)
{
    g_Scene_Stage.Monster_Attack = on;
    Record(std::string("Set_Effect_Monster_Attack ") + (on ? "true" : "false"));
}

void Scene_Stage::Set_Effect_Monster_Attack(const Monster_Info* info, float x, float y, Slot* target, int32_t i)
{
    // Stays on after the landing below; the flag overload or Reset turns it off.
    g_Scene_Stage.Monster_Attack = true;
    Record("Set_Effect_Monster_Attack bullet " + I(info ? info->ID : -1) + " " + F(x) + " " + F(y) + " cell " +
           (target ? I(target->Get_Col()) + "," + I(target->Get_Row()) : std::string("none")) + " " + I(i));
    // the bullet lands at once: its attack kind changes the target's block
    CBlock* b = target ? target->Get_Block() : nullptr;
    if (!b || !info)
        return;
    switch (info->AT_Type) {
    case 0:
        b->Set_Kind(140);
        b->Set_Life(1, false);
        break;
    case 1:
        b->Set_Kind(10);
        b->Set_Life(1, false);
        b->Set_Fix(1);
        break;
    case 2: b->Set_Overlap_Kind(120); break;
    case 3:
        // Plain kinds 1 to 6 each map to their own block of ten: kind 3 becomes 170 to 179. The
        // last digit comes from std::rand, so a test can rely on the range but on the exact kind
        // only with a fixed seed. Other kinds are left as they are.
        if (b->Get_Kind() >= 1 && b->Get_Kind() <= 6)
            b->Set_Kind(static_cast<uint8_t>(150 + (b->Get_Kind() - 1) * 10 + std::rand() % 10));
        break;
    case 4: b->Set_Overlap_Kind(95); break;
    default: break;
    }
}

void Scene_Stage::CHK_Match_End()
{
    Record("CHK_Match_End");
}

void Scene_Stage::Effect_Direction_Reset()
{
    Record("Effect_Direction_Reset");
}

void Scene_Stage::Block_Exchange()
{
    Record("Block_Exchange");
}

void Scene_Stage::Game_Start()
{
    Record("Game_Start");
}

void Scene_Stage::Set_Run(bool on)
{
    g_Scene_Stage.Run = on;
    Record(std::string("Set_Run ") + (on ? "true" : "false"));
}

void Scene_Stage::Set_Hide(bool hide)
{
    g_Scene_Stage.Hide = hide;
    // Passed on to the real board as well, so its own hidden state follows the scene's.
    m_Stage.Set_Hide(hide);
    Record(std::string("Set_Hide ") + (hide ? "true" : "false"));
}

void Scene_Stage::Set_Block_Refresh()
{
    Record("Set_Block_Refresh");
}

eng::Sprite* Scene_Stage::Get_Effect_Block(CBlock* block, uint8_t kind, uint8_t special)
{
    (void)block;
    Record("Get_Effect_Block " + I(kind) + " " + I(special));
    return nullptr;
}

void Scene_Stage::Set_Effect_Arrow(float x, float y, CBlock* block, float scale, uint8_t type, int32_t group)
{
    // Logs the group as the caller gave it. A negative one appears as such here, while the
    // bullets, and their "Hit_Rect" lines, carry the fresh number.
    Record("Set_Effect_Arrow " + F(x) + " " + F(y) + " " + F(scale) + " " + I(type) + " " + I(group));
    Add_Pair(x, y, block, type, group, Scene_Stage_Double::BULLET_BOX, Scene_Stage_Double::BULLET_BOX);
}

void Scene_Stage::Set_Effect_Small_Cross(float x, float y, CBlock* block)
{
    Record("Set_Effect_Small_Cross " + F(x) + " " + F(y));
    // Each pair asks for its own group, so the column and the row count as separate hits: starting
    // from 1000 they get 1000 and 1001.
    Add_Pair(x, y, block, 1, -1, Scene_Stage_Double::BULLET_BOX, Scene_Stage_Double::BULLET_BOX);
    Add_Pair(x, y, block, 2, -1, Scene_Stage_Double::BULLET_BOX, Scene_Stage_Double::BULLET_BOX);
}

void Scene_Stage::Set_Effect_Big_Cross(float x, float y, CBlock* block)
{
    Record("Set_Effect_Big_Cross " + F(x) + " " + F(y));
    // three lines wide each way (the row pair is turned, so its width stands up)
    float wide = 3 * Scene_Stage_Double::BULLET_BOX;
    Add_Pair(x, y, block, 1, -1, wide, Scene_Stage_Double::BULLET_BOX);
    Add_Pair(x, y, block, 2, -1, wide, Scene_Stage_Double::BULLET_BOX);
}

void Scene_Stage::Set_Effect_Explosion(float x, float y, CBlock* block, float size)
{
    Record("Set_Effect_Explosion " + F(x) + " " + F(y) + " " + F(size));
    Add_Blast(x, y, block, size, Scene_Stage_Double::BLAST_TIME);
}

void Scene_Stage::Set_Effect_Circle(float x, float y, float scale, float time)
{
    Record("Set_Effect_Circle " + F(x) + " " + F(y) + " " + F(scale) + " " + F(time));
}

void Scene_Stage::Set_Effect_Twinkle(float x, float y)
{
    Record("Set_Effect_Twinkle " + F(x) + " " + F(y) + " 1");
}

void Scene_Stage::Set_Effect_Twinkle(float x, float y, int32_t count)
{
    Record("Set_Effect_Twinkle " + F(x) + " " + F(y) + " " + I(count));
}

void Scene_Stage::Set_Effect_Match(float x, float y, uint8_t kind, CBlock* block)
{
    (void)block;
    Record("Set_Effect_Match " + F(x) + " " + F(y) + " " + I(kind));
}

void Scene_Stage::Set_Effect_Number(float x, float y, int32_t value)
{
    Record("Set_Effect_Number " + F(x) + " " + F(y) + " " + I(value));
}

void Scene_Stage::Set_Effect_ANI(uint8_t kind, float x, float y, float scale)
{
    Record("Set_Effect_ANI " + I(kind) + " " + F(x) + " " + F(y) + " " + F(scale));
    // kind 4, two colour bombs: the circle that grows over the whole board, with no source
    if (kind == 4)
        Add_Blast(x + m_Stage.Get_Camera_X(), y + m_Stage.Get_Camera_Y(), nullptr, Scene_Stage_Double::CIRCLE_SIZE,
                  Scene_Stage_Double::CIRCLE_TIME);
}

void Scene_Stage::Set_Effect_SPI(int32_t kind, float x, float y, float scale)
{
    Record("Set_Effect_SPI " + I(kind) + " " + F(x) + " " + F(y) + " " + F(scale));
}

void Scene_Stage::Set_Effect_Part(uint8_t kind, float x, float y, uint8_t variant)
{
    Record("Set_Effect_Part " + I(kind) + " " + F(x) + " " + F(y) + " " + I(variant));
}

void Scene_Stage::Set_Effect_Tresure(eng::Sprite* sprite, uint8_t kind, float x, float y, uint8_t special)
{
    (void)sprite;
    Record("Set_Effect_Tresure " + I(kind) + " " + F(x) + " " + F(y) + " " + I(special));
    Scene_Stage_Double::Probe p;
    p.Type = Scene_Stage_Double::Probe::COLLECT;
    p.Kind_Code = kind;
    p.Special = special;
    p.Duration = Scene_Stage_Double::COLLECT_TIME;
    g_Scene_Stage.Probes.push_back(p);
}

// Returns the boom value that the board's spark gives for this group, and keeps it in the probe so
// Land_Core can apply it to the block. A missing block is logged and gives 0.
uint8_t Scene_Stage::Set_Effect_Core(CBlock* block)
{
    Record("Set_Effect_Core " + (block ? F(block->Get_Pos_X()) + " " + F(block->Get_Pos_Y()) : std::string("none")));
    if (!block)
        return 0;
    block->Set_Effect_Lightning(1);
    int32_t group = g_Scene_Stage.Next_Group++;
    Scene_Stage_Double::Probe core;
    core.Type = Scene_Stage_Double::Probe::CORE;
    core.Source = block;
    core.Group = group;
    core.Boom = m_Stage.Bomb_Collision_Spark(group, 1.2f, block->Get_Pos_X(), block->Get_Pos_Y(), block);
    // after its bolts, which run before it in the list
    for (const Scene_Stage_Double::Probe& p : g_Scene_Stage.Probes)
        if (p.Type == Scene_Stage_Double::Probe::BOLT && p.Group == group && p.Duration > core.Duration)
            core.Duration = p.Duration;
    g_Scene_Stage.Probes.push_back(core);
    return core.Boom;
}

void Scene_Stage::Set_Effect_Lightning(int32_t group, float step, int32_t index, float x, float y, CBlock* bomb,
                                       CBlock* target, uint8_t gold)
{
    if (target)
        target->Set_Effect_Lightning(1);
    Record("Set_Effect_Lightning " + I(group) + " " + F(step) + " " + I(index) + " " + F(x) + " " + F(y) + " " +
           I(gold));
    Scene_Stage_Double::Probe p;
    p.Type = Scene_Stage_Double::Probe::BOLT;
    p.Source = bomb;
    p.Target = target;
    p.Group = group;
    // The index staggers the bolts: with a step of 0.1, index 0 lands after 1.2 seconds and index
    // 3 after 1.5. A bolt without a target still runs its time but changes nothing.
    p.Duration = Scene_Stage_Double::BOLT_DELAY + index * step;
    g_Scene_Stage.Probes.push_back(p);
}

// The hit is put off until the box arrives two seconds later. Until then the queued probe makes
// Get_Match_Ready_Wait hold the turn.
void Scene_Stage::Set_Effect_Box(uint8_t unused, Slot* target, float x, float y, uint8_t boom)
{
    (void)unused;
    Record("Set_Effect_Box " + (target ? I(target->Get_Col()) + "," + I(target->Get_Row()) : std::string("none")) +
           " " + F(x) + " " + F(y) + " " + I(boom));
    G.Sound_Play("SOUND_22_fly.wav", false);
    Scene_Stage_Double::Probe p;
    p.Type = Scene_Stage_Double::Probe::BOX;
    p.Cell = target;
    p.Boom = boom;
    p.Duration = Scene_Stage_Double::BOX_TIME;
    g_Scene_Stage.Probes.push_back(p);
}

void Scene_Stage::Set_Effect_Object(const Object_Info* info, float x, float y)
{
    Record("Set_Effect_Object " + I(info ? info->ID : -1) + " " + F(x) + " " + F(y));
    Scene_Stage_Double::Probe p;
    p.Type = Scene_Stage_Double::Probe::COLLECT;
    // The ID becomes the collected kind and is cut to 8 bits, so only IDs up to 255 keep their
    // value. Missing info gives kind 0, which matches no goal that is counted by kind.
    p.Kind_Code = static_cast<uint8_t>(info ? info->ID : 0);
    p.Duration = 0.86f;
    g_Scene_Stage.Probes.push_back(p);
}
