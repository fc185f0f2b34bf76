// Several areas: the opening flight from the last area to the first, the test
// that ends an area early, its clean-up, and the flight on to the next area.
#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Slot_Mgr.h"
#include "board/Stage.h"
#include "core/data/Content_Info.h"
#include "core/_G.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "stage/Stage_Goal.h"
#include "stage/Scene_Stage.h"

#include <cmath>

namespace {

// Layout units per second, since it is multiplied by a unit step and the frame time.
constexpr float FLIGHT_SPEED = 500.0f;
// Seconds between two cleaned blocks.
constexpr float CLEAN_STEP = 0.1f;
// Has to equal the first tag that Init_Stage gives its tile sprites.
constexpr int TILE_TAG = 1126;
constexpr float AREA_SIDE = 684.0f;

eng::Vec2 Camera_Point(int position)
{
    return eng::Vec2(G.Camera_X(position), G.Camera_Y(position));
}

// Looks at the kind of the blocks themselves, not at their covers. Cells without a block are
// passed over, and a null area counts as having none.
bool Has_Kind(const Area* a, uint8_t kind)
{
    for (int i = 0; a && i < AREA_CELLS; ++i) {
        Slot* s = a->Get_Slot_Index(i, false);
        if (s && s->Get_Block() && s->Get_Block()->Get_Kind() == kind)
            return true;
    }
    return false;
}

} // namespace

// Camera point at the start of a leg and the unit step towards its end.
void Stage::Flight_Leg(int from, int to)
{
    eng::Vec2 a = Camera_Point(from);
    eng::Vec2 d = Camera_Point(to) - a;
    // Dividing by the length makes the speed the same in all directions: an offset of (300, 400)
    // has length 500 and gives the step (0.6, 0.8). Two equal points give a zero step, which
    // Flight_Step takes as already arrived.
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    m_Flight_Camera_X = a.x;
    m_Flight_Camera_Y = a.y;
    m_Flight_Step_X = len > 0.0f ? d.x / len : 0.0f;
    m_Flight_Step_Y = len > 0.0f ? d.y / len : 0.0f;
}

void Stage::Flight_Reset(int32_t direction)
{
    m_Flight_Direction = direction;
    m_Flight_Speed = FLIGHT_SPEED;
    m_Flight_Leg = 0;
    // An entry of -1 ends the path, so stale entries would send a short flight on to further
    // areas.
    for (int32_t& p : m_Flight_Path)
        p = -1;
}

// Flies the path's first leg, into the area the counter names.
void Stage::Flight_Start()
{
    Set_State(STAGE_FLIGHT);
    Flight_Leg(m_Flight_Path[0], m_Flight_Path[1]);
    m_Flight_Leg = 1;
    // Expects the path and the counter to be filled in by the caller. In both directions the
    // counter holds the higher index of the two areas on the leg, so counter - 1 and counter are
    // the pair to show while the camera crosses between them.
    Set_Area_Index(m_Flight_Area_Counter - 1, m_Flight_Area_Counter);
}

bool Stage::Prev_Area()
{
    if (m_Area_Count < 2)
        return false;
    Flight_Reset(1);
    // The path holds layout positions, not area indices. With three areas it becomes the positions
    // of areas 2, 1 and 0, followed by -1, and the counter starts at 2.
    for (int k = 0; k < m_Area_Count; ++k)
        m_Flight_Path[k] = G.Info.Get_Area(m_Area_Count - 1 - k);
    m_Flight_Area_Counter = m_Area_Count - 1;
    Flight_Start();
    return true;
}

bool Stage::Next_Area()
{
    Flight_Reset(0);
    if (m_Flight_Area_Counter + 1 >= m_Area_Count)
        return false; // the last area is played to the end
    m_Flight_Path[0] = G.Info.Get_Area(m_Flight_Area_Counter);
    m_Flight_Path[1] = G.Info.Get_Area(m_Flight_Area_Counter + 1);
    // Raised before the start so that it names the destination. Just two path entries are set, so
    // the flight ends after this one leg.
    ++m_Flight_Area_Counter;
    Flight_Start();
    return true;
}

void Stage::Skip_Area_Move()
{
    // Works once, and just before the opening flight has ended. The lines below leave the same
    // result as a flight flown to its end: area 0 current, the counter at 0 and the state at
    // STAGE_INTRO.
    if (m_Area_Count < 2 || m_Opening_Done != 0)
        return;
    m_Opening_Done = 1;
    m_Flight_Direction = 1;
    Set_State(STAGE_INTRO);
    m_Flight_Area_Counter = 0;
    // The two-index call comes first because it updates the tiles and runs On_Area; the one-index
    // call then hides area 1 again and sets m_Area_Index. Swapped, area 1 would stay visible.
    Set_Area_Index(0, 1);
    m_Flight_Leg = m_Area_Count - 1;
    Set_Area_Index(0);
    // The path is still all -1 if Prev_Area has not run, and the map then supplies the position of
    // area 0.
    int first = m_Flight_Path[m_Area_Count - 1] >= 0 ? m_Flight_Path[m_Area_Count - 1] : G.Info.Get_Area(0);
    eng::Vec2 c = Camera_Point(first);
    Camera_Move(c.x, c.y);
}

void Stage::Set_Area_Index(int a, int n)
{
    Game_Info& info = G.Info;
    int tag = 0;
    for (int i = 0; i < m_Area_Count; ++i) {
        bool on = i == a || i == n;
        if (m_Board_Sprite[i])
            m_Board_Sprite[i]->setVisible(on);
        m_Area[i].Set_Visible(on);
        if (on)
            m_Area[i].On_Area();
        // tiles wholly inside the area's square go with it; larger ones keep theirs
        int p = info.Get_Area(i);
        float x = G.Area_X(p), y = G.Area_Y(p);
        if (i >= m_Records.Count || !m_Records.Info)
            continue;
        const DATA_AREA_INFO& rec = m_Records.Info[i];
        for (int t = 0; t < rec.Tile_Total; ++t) {
            const MAP_ENTRY& e = rec.Tile_List[t];
            if (e.Area != i || !info.Get_TILE_INFO(e.ID))
                continue;
            eng::Node* tile = m_Layer ? m_Layer->getChildByTag(TILE_TAG + tag) : nullptr;
            // Counted before the null test, so a sprite that is not found does not shift the tags
            // of the tiles after it.
            ++tag;
            if (!tile)
                continue;
            // The box and the area corner are both in m_Layer coordinates, so the camera position
            // has no effect on the test. A tile that starts 600 into the area and is 152 wide ends
            // at 752, past 684, and is left as it is.
            eng::Rect box = tile->getBoundingBox();
            if (box.getMinX() >= x && box.getMinX() + box.size.width <= x + AREA_SIDE && box.getMinY() >= y &&
                box.getMinY() + box.size.height <= y + AREA_SIDE)
                tile->setVisible(on);
        }
    }
}

bool Stage::CHK_Area_Move(uint8_t goal)
{
    // True means the area still has to be played, so Area_Done negates the result. The last area
    // answers true whatever is left on it, which keeps play there until the stage itself ends.
    if (m_Area_Index >= m_Area_Count - 1)
        return true;
    Area* a = Get_Area();
    if (!a)
        return true;
    uint8_t idx = static_cast<uint8_t>(m_Area_Index);
    Slot_Mgr* mgr = Get_Slot_Mgr();
    if (goal == GOAL_SLATE)
        return mgr && mgr->Get_Count_SLATE(idx) > 0;
    if (goal == GOAL_HOLYGRAIL)
        return Has_Kind(a, KIND_HOLYGRAIL);
    if (goal == GOAL_LIVE_SLATE)
        return mgr && mgr->Get_Count_ICE(idx) > 0;
    if (goal >= 90 && goal <= 94)
        return Has_Kind(a, KIND_ROCK);
    if (goal >= GOAL_CROWN && goal <= GOAL_OBJECT_LAST)
        return Has_Kind(a, KIND_CROWN) || a->Object_Count() > 0;
    // Gold is laid rather than removed, so the area holds play until its cells are full.
    if (goal == GOAL_GOLD)
        return !a->Is_Full_Jam();
    if (goal == GOAL_STONE) {
        // Here too the goal is a number to reach: play stays while the panel's count differs from
        // this area's target count.
        Stage_Goal::Target* panel = m_Scene ? m_Scene->Get_TARGET_TEXT(m_Area_Index) : nullptr;
        // without a panel entry for this area there is nothing to wait for
        return panel && panel->Get_Count() != G.Info.Get_Map_Target_Count(idx);
    }
    if (goal == GOAL_MONSTER)
        return a->Mon_Count() > 0;
    if (goal == GOAL_SEED)
        return Has_Kind(a, KIND_SEED) || a->Object_Count() > 0;
    return false;
}

bool Stage::Area_Done()
{
    Game_Info& info = G.Info;
    uint8_t goal = info.Get_Map_Target_Type(0);
    bool item_goal = goal == GOAL_SLATE || goal == GOAL_HOLYGRAIL || goal == GOAL_LIVE_SLATE || goal == GOAL_ROCK ||
                     goal == GOAL_ROCK_2 || goal == GOAL_CROWN || goal == GOAL_GOLD || goal == GOAL_STONE ||
                     goal == GOAL_MONSTER || goal == GOAL_SEED;
    // a colour goal with an object goal beside it ends every area but the last at once
    if (!item_goal && !info.Is_Map_Target_Object())
        return false;
    return !CHK_Area_Move(goal);
}

void Stage::Area_Move_Step()
{
    if (!Area_Done())
        return;
    // Starting below zero delays the first clean-up by 0.1 s.
    m_Step_Timer = -CLEAN_STEP;
    Set_State(STAGE_AREA_CLEAN);
}

void Stage::Flight_Step(float dt)
{
    // From its initial -1 the timer holds the camera still for one second. After that it is put
    // back to 0 on each step, so the test below no longer stops the flight.
    m_Flight_Timer += dt;
    if (m_Flight_Timer < 0.0f)
        return;
    m_Flight_Timer = 0.0f;
    // At a step of (0.6, 0.8) and a frame of 0.02 s the camera moves 6 across and 8 up.
    m_Flight_Camera_X += m_Flight_Step_X * m_Flight_Speed * dt;
    m_Flight_Camera_Y += m_Flight_Step_Y * m_Flight_Speed * dt;
    eng::Vec2 to = Camera_Point(m_Flight_Path[m_Flight_Leg]);
    // each axis arrives on its own and stays on its target
    auto arrive = [](float& v, float step, float target) {
        if (step > 0.0f && v >= target)
            v = target;
        else if (step < 0.0f && v <= target)
            v = target;
        // The exact comparison of floats is sound because an overshoot has just been replaced by
        // the target itself. An axis with no movement counts as arrived at once.
        return step == 0.0f || v == target;
    };
    bool x_done = arrive(m_Flight_Camera_X, m_Flight_Step_X, to.x);
    bool y_done = arrive(m_Flight_Camera_Y, m_Flight_Step_Y, to.y);
    Camera_Move(m_Flight_Camera_X, m_Flight_Camera_Y);
    if (!x_done || !y_done)
        return;
    // The bound is tested first, since on a full path the last leg is already the last array
    // entry. The next leg starts from the exact layout point, so no error builds up.
    if (m_Flight_Leg < MAP_AREA_MAX - 1 && m_Flight_Path[m_Flight_Leg + 1] != -1) {
        Flight_Leg(m_Flight_Path[m_Flight_Leg], m_Flight_Path[m_Flight_Leg + 1]);
        ++m_Flight_Leg;
        m_Flight_Area_Counter += m_Flight_Direction == 1 ? -1 : 1;
        Set_Area_Index(m_Flight_Area_Counter - 1, m_Flight_Area_Counter);
        return;
    }
    // The opening flight ends in the intro and closes the way for Skip_Area_Move; a flight onward
    // makes its destination current and resumes play.
    if (m_Flight_Direction == 1) {
        m_Flight_Area_Counter = 0;
        Set_Area_Index(0);
        Set_State(STAGE_INTRO);
        m_Opening_Done = 1;
    } else {
        Set_Area_Index(m_Flight_Area_Counter);
        Set_State(STAGE_PLAY);
    }
}

void Stage::Area_Clean_Step(float dt)
{
    // Runs on every frame, while the cleaning below is held to one block per CLEAN_STEP.
    Match();
    m_Step_Timer += dt;
    if (m_Step_Timer < 0.0f)
        return;
    m_Step_Timer = -CLEAN_STEP;
    Area* a = Get_Area(m_Flight_Area_Counter);
    Scene_Stage* scene = m_Scene;
    // The scan restarts at the last column on each pass and returns after the first block it
    // changes, so the effects play one after another. Blocks with nothing to clean are passed
    // over.
    for (int c = AREA_COLS - 1; a && c >= 0; --c)
        for (int r = 0; r < AREA_ROWS; ++r) {
            Slot* s = a->Get_Slot(c, r, false);
            CBlock* b = s ? s->Get_Block() : nullptr;
            // a block already going off is not cleaned twice
            if (!b || b->Get_Match() == MARK_DESTROY || b->Get_State() == BLOCK_DESTROY ||
                b->Get_State() == BLOCK_EXPLODE)
                continue;
            float x = b->Get_Pos_X(), y = b->Get_Pos_Y();
            uint8_t cover = b->Get_Overlap_Kind();
            // The box comes off and the block under it stays. Being tested before the metal kind,
            // a boxed metal block loses its box on one pass and is destroyed on a later one.
            if (cover >= COVER_BOX_FIRST && cover <= COVER_BOX_LAST) {
                b->Set_Life(1, false);
                if (scene)
                    scene->Set_Effect_Part(110, x, y, 1);
                b->Set_Fix(0);
                b->Set_Overlap_Kind(COVER_NONE);
                if (G.Info.CHK_Target(GOAL_SEED))
                    G.Sound_Live_Ice = 1;
                else
                    G.Sound_Box = 1;
                return;
            }
            if (b->Get_Kind() == KIND_METAL) {
                // A life above 2 adds an extra effect for the present life before it is cut to 1.
                if (b->Get_Life() > 2) {
                    G.Sound_Chain = 1;
                    if (scene)
                        scene->Set_Effect_Part(10, x, y, static_cast<uint8_t>(b->Get_Life()));
                }
                b->Set_Life(1, false);
                if (scene)
                    scene->Set_Effect_Part(10, x, y, 1);
                G.Sound_Metal_Break = 1;
                // The mark also makes later scans skip this block while it goes off.
                b->Set_Match(MARK_DESTROY);
                return;
            }
            if (cover == COVER_CHAIN) {
                if (scene)
                    scene->Set_Effect_Part(120, x, y, 1);
                b->Set_Fix(0);
                b->Set_Overlap_Kind(COVER_NONE);
                G.Sound_Chain = 1;
                return;
            }
            if (cover == COVER_FROST) {
                G.Sound_Live_Ice = 1;
                if (scene)
                    scene->Set_Effect_Part(95, x, y, static_cast<uint8_t>(b->Get_Life()));
                b->Set_Overlap_Kind(COVER_NONE);
                b->Set_State(BLOCK_REST, 0);
                b->Set_Match(MARK_NONE);
                return;
            }
        }
    // Reached when a whole scan found nothing to clean. The readiness test must stay on the left,
    // because Next_Area starts the flight as a side effect. While the board is not ready the state
    // is kept and the scan repeats.
    if (CHK_Match_Ready() && !Next_Area())
        Set_State(STAGE_PLAY); // no area left to fly to: play on here
}
