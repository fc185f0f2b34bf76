// The fall arrows. When the board first waits for a move an arrow stands on
// every spawn cell; every 0.1 s each one jumps to the next cell along the
// fall, turned the way that cell sends blocks, and goes where the flow leaves
// the board. When none moved any more, they rest 3.5 s of waiting for a move
// and walk again. A touch on the board puts them away and restarts the rest.
#include "stage/effects/Effect_Direction.h"

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/ui/Pool_Sprite.h"
#include "platform/render/Sprite.h"
#include "stage/Scene_Stage.h"

namespace {

constexpr const char* PICTURE = "eff_drop.png";
constexpr int Z = 1000;
constexpr float STEP = 0.1f;
constexpr float REST = 3.5f;

// The picture points down; another direction keeps the arrow as it was turned.
void Turn(eng::Sprite* s, uint8_t direction)
{
    switch (direction) {
    case DIR_LEFT: s->setRotation(90.0f); break;
    case DIR_RIGHT: s->setRotation(270.0f); break;
    case DIR_UP: s->setRotation(180.0f); break;
    case DIR_DOWN: s->setRotation(0.0f); break;
    default: break;
    }
}

Area* Current_Area(Scene_Stage* scene)
{
    return scene ? scene->Get_Stage()->Get_Area() : nullptr;
}

// True when two cells in play of the area send their blocks different ways.
bool Mixed_Flow(const Area& a)
{
    bool first = true;
    uint8_t seen = 0;
    for (int col = 0; col < a.Get_Area_Col(); ++col)
        for (int row = 0; row < a.Get_Area_Row(); ++row)
            if (const Slot* s = a.Get_Slot(col, row, false)) {
                if (!first && s->Get_Direction() != seen)
                    return true;
                seen = s->Get_Direction();
                first = false;
            }
    return false;
}

} // namespace

void Effect_Direction::Init_Effect_Direction(eng::Node* layer, eng::SpriteFrameCache*, Scene_Stage* scene)
{
    Area* a = Current_Area(scene);
    // without a parent or a board the arrows would belong to nobody: idle
    if (!layer || !a)
        return;
    m_Scene = scene;
    m_Walk_Timer = 0;
    m_Walk_Steps = 0;
    for (Slot*& c : m_Cell)
        c = nullptr;
    if (!Mixed_Flow(*a)) {
        m_Walk_State = WALK_OFF;
        return;
    }
    m_Walk_State = WALK_WAITING;
    m_Arrow.Init(ARROWS, [layer](int) {
        eng::Sprite* s = Pool_Sprite(layer, PICTURE, Z);
        s->setBlendFunc(eng::BlendFunc::ADDITIVE);
        return s;
    });
}

void Effect_Direction::Process(float dt)
{
    if (!m_Scene)
        return;
    switch (m_Walk_State) {
    case WALK_WAITING:
        if (m_Scene->Get_Stage()->Get_State() != STAGE_PLAY)
            return;
        m_Walk_Timer += dt;
        if (m_Walk_Timer >= 0)
            Start_Walk();
        return;
    case WALK_WALKING:
        m_Walk_Timer += dt;
        if (m_Walk_Timer >= 0) {
            m_Walk_Timer = -STEP;
            Step_Walk();
        }
        return;
    default: return;
    }
}

void Effect_Direction::Effect_Direction_Reset()
{
    if (!m_Scene || m_Walk_State == WALK_OFF)
        return;
    for (int i = 0; i < ARROWS; ++i) {
        if (eng::Sprite* s = m_Arrow.Get(i))
            s->setVisible(false);
        m_Cell[i] = nullptr;
    }
    m_Walk_Timer = -REST;
    m_Walk_State = WALK_WAITING;
}

void Effect_Direction::Start_Walk()
{
    m_Walk_State = WALK_WALKING;
    m_Walk_Timer = -STEP;
    m_Walk_Steps = 0;
    m_Arrow.Turn_Reset();
    Area* a = Current_Area(m_Scene);
    if (!a)
        return;
    for (int col = 0; col < a->Get_Area_Col(); ++col)
        for (int row = 0; row < a->Get_Area_Row(); ++row) {
            Slot* cell = a->Get_Slot(col, row, false);
            if (!cell || cell->Get_Create() != 1)
                continue;
            // more spawn cells than arrows: the count wraps and the first arrows are placed again
            const int i = m_Arrow.Get_Index();
            eng::Sprite* s = m_Arrow.Take_Node();
            if (!s)
                return;
            m_Cell[i] = cell;
            s->setPosition(cell->Get_Pos_X(), cell->Get_Pos_Y());
            s->setVisible(true);
            Turn(s, cell->Get_Direction());
        }
}

void Effect_Direction::Step_Walk()
{
    // Every arrow placed in this walk, also when more spawn cells than arrows
    // wrapped the count: an arrow placed but never stepped would stand for ever.
    bool moved = false;
    for (int i = 0; i < ARROWS; ++i) {
        eng::Sprite* s = m_Arrow.Get(i);
        if (!s || !m_Cell[i])
            continue;
        Slot* next = m_Cell[i]->Get_Next();
        m_Cell[i] = next;
        if (!next) {
            s->setVisible(false);
            continue;
        }
        Turn(s, next->Get_Direction());
        s->setPosition(next->Get_Pos_X(), next->Get_Pos_Y());
        moved = true;
    }
    // A flow that leads round in a circle never leaves the board: it stops
    // once it has walked as many cells as the area has.
    const Area* a = Current_Area(m_Scene);
    const int cells = a ? a->Get_Area_Col() * a->Get_Area_Row() : 0;
    if (moved && ++m_Walk_Steps >= cells) {
        Effect_Direction_Reset();
        return;
    }
    if (!moved) {
        m_Walk_Timer = -REST;
        m_Walk_State = WALK_WAITING;
    }
}
