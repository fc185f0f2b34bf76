// The hint search for one possible move, the glow that shows it, and the
// shuffle of the current area when no move is left.
#include "board/Area.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "core/_G.h"
#include "platform/action/Actions.h"
#include "platform/render/Sprite.h"
#include "stage/Scene_Stage.h"

#include <cstdlib>

namespace {

constexpr int MOVE_MAX = 9;
constexpr float HINT_DELAY = 3.0f;
constexpr float ROLL_TIME = 1.2f;
constexpr float SETTLE_TIME = 0.15f;
// The shuffle banner: 0.1 + 0.05 + 0.05 s of pops, 1 s held, 0.1 s out.
constexpr float BANNER_TIME = 1.3f;

struct Move
{
    CBlock* Block[MOVE_MAX] = {};
    int Count = 0;
    void Add(CBlock* b)
    {
        if (Count < MOVE_MAX)
            Block[Count++] = b;
    }
};

// Cell views of the current area; cells not in play read as empty.
struct Board_View
{
    const Area* A;

    CBlock* Block(int col, int row) const
    {
        Slot* s = A ? A->Get_Slot(col, row, false) : nullptr;
        return s ? s->Get_Block() : nullptr;
    }
    bool Movable(int col, int row) const
    {
        CBlock* b = Block(col, row);
        return b && b->Get_Fix() == 0;
    }
    bool Matching(int col, int row, uint8_t k) const
    {
        CBlock* b = Block(col, row);
        return b && b->CHK_Match(k);
    }
    // A special that goes off when swapped: rockets, bombs and colour bombs.
    bool Firing(int col, int row) const
    {
        CBlock* b = Block(col, row);
        if (!b)
            return false;
        uint8_t s = b->Get_Bomb();
        bool firing =
            s == SPECIAL_ROCKET_COL || s == SPECIAL_ROCKET_ROW || s == SPECIAL_BOMB || s == SPECIAL_COLOR_BOMB;
        return firing && b->CHK_Match_Boom();
    }
    // The start of a square or line move: an unfixed block that matches its own kind.
    CBlock* Mover(int col, int row) const
    {
        CBlock* b = Block(col, row);
        return b && b->Get_Fix() == 0 && b->CHK_Match(b->Get_Kind()) ? b : nullptr;
    }
    // Consecutive cells matching k from (col, row) on in steps of (dc, dr).
    int Run(int col, int row, int dc, int dr, uint8_t k, Move* into) const
    {
        int n = 0;
        for (int c = col, r = row; n < AREA_COLS && Matching(c, r, k); c += dc, r += dr, ++n)
            if (into)
                into->Add(Block(c, r));
        return n;
    }
};

// Two specials side by side; neighbours right, left, up, down.
bool Search_Specials(const Board_View& v, Move& m)
{
    static const int next[4][2] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (int c = AREA_COLS - 1; c >= 0; --c)
        for (int r = 0; r < AREA_ROWS; ++r) {
            if (!v.Movable(c, r) || !v.Firing(c, r))
                continue;
            for (const auto& d : next)
                if (v.Firing(c + d[0], r + d[1])) {
                    m.Add(v.Block(c, r));
                    m.Add(v.Block(c + d[0], r + d[1]));
                    return true;
                }
        }
    return false;
}

// 2 x 2 squares: three cells of the kind and the cell the block moves into.
bool Search_Squares(const Board_View& v, Move& m)
{
    struct Square
    {
        int Cell[3][2];
        int Into[2];
    };
    static const Square squares[8] = {
        {{{0, 2}, {-1, 1}, {-1, 2}}, {0, 1}},     {{{0, 2}, {1, 1}, {1, 2}}, {0, 1}},
        {{{0, -2}, {-1, -1}, {-1, -2}}, {0, -1}}, {{{0, -2}, {1, -1}, {1, -2}}, {0, -1}},
        {{{2, 0}, {1, -1}, {2, -1}}, {1, 0}},     {{{2, 0}, {1, 1}, {2, 1}}, {1, 0}},
        {{{-2, 0}, {-1, -1}, {-2, -1}}, {-1, 0}}, {{{-2, 0}, {-1, 1}, {-2, 1}}, {-1, 0}},
    };
    for (int c = AREA_COLS - 1; c >= 0; --c)
        for (int r = 0; r < AREA_ROWS; ++r) {
            CBlock* b = v.Mover(c, r);
            // every square move needs a movable right neighbour, whichever way it goes
            if (!b || !v.Movable(c, r + 1))
                continue;
            uint8_t k = b->Get_Kind();
            for (const Square& q : squares) {
                bool all = true;
                for (const auto& p : q.Cell)
                    all = all && v.Matching(c + p[0], r + p[1], k);
                CBlock* into = v.Block(c + q.Into[0], r + q.Into[1]);
                if (!all || !into || !into->CHK_Change())
                    continue;
                m.Add(b);
                for (const auto& p : q.Cell)
                    m.Add(v.Block(c + p[0], r + p[1]));
                return true;
            }
        }
    return false;
}

// Lines of three or more after one step of the block.
bool Search_Lines(const Board_View& v, Move& m)
{
    struct Side
    {
        int From[2];
        int Step[2];
    };
    struct Line
    {
        int Into[2];
        Side Run[2];
        int Runs;
        bool Sum; // both sides added, else each side on its own
    };
    static const Line lines[12] = {
        {{0, -1}, {{{0, -2}, {0, -1}}, {}}, 1, false},
        {{0, 1}, {{{0, 2}, {0, 1}}, {}}, 1, false},
        {{1, 0}, {{{2, 0}, {1, 0}}, {}}, 1, false},
        {{-1, 0}, {{{-2, 0}, {-1, 0}}, {}}, 1, false},
        {{1, 0}, {{{1, -1}, {0, -1}}, {{1, 1}, {0, 1}}}, 2, false},
        {{-1, 0}, {{{-1, -1}, {0, -1}}, {{-1, 1}, {0, 1}}}, 2, false},
        {{0, -1}, {{{1, -1}, {1, 0}}, {{-1, -1}, {-1, 0}}}, 2, false},
        {{0, 1}, {{{-1, 1}, {-1, 0}}, {{1, 1}, {1, 0}}}, 2, false},
        {{1, 0}, {{{1, -1}, {0, -1}}, {{1, 1}, {0, 1}}}, 2, true},
        {{-1, 0}, {{{-1, -1}, {0, -1}}, {{-1, 1}, {0, 1}}}, 2, true},
        {{0, -1}, {{{1, -1}, {1, 0}}, {{-1, -1}, {-1, 0}}}, 2, true},
        {{0, 1}, {{{1, 1}, {1, 0}}, {{-1, 1}, {-1, 0}}}, 2, true},
    };
    for (int c = AREA_COLS - 1; c >= 0; --c)
        for (int r = 0; r < AREA_ROWS; ++r) {
            CBlock* b = v.Mover(c, r);
            if (!b)
                continue;
            uint8_t k = b->Get_Kind();
            for (const Line& l : lines) {
                if (!v.Movable(c + l.Into[0], r + l.Into[1]))
                    continue;
                auto run = [&](int i, Move* into) {
                    const Side& s = l.Run[i];
                    return v.Run(c + s.From[0], r + s.From[1], s.Step[0], s.Step[1], k, into);
                };
                if (l.Sum) {
                    if (1 + run(0, nullptr) + run(1, nullptr) < 3)
                        continue;
                    m.Add(b);
                    run(0, &m);
                    run(1, &m);
                    return true;
                }
                for (int i = 0; i < l.Runs; ++i)
                    if (1 + run(i, nullptr) >= 3) {
                        m.Add(b);
                        run(i, &m);
                        return true;
                    }
            }
        }
    return false;
}

// The recolouring of a shuffle, on a grid of the current area: -1 for a cell
// not in play or without a block, 0 for a block still to colour, else the
// kind of the block there (one that keeps its colour, or its new colour).
class Shuffle_Grid
{
public:
    // Along a line (the rows of one col) or up a column (the cols of one row).
    struct Axis
    {
        int dc, dr;
    };
    static constexpr Axis LINE{0, 1};
    static constexpr Axis COLUMN{1, 0};

    void Read(const Area& a)
    {
        for (int i = 0; i < AREA_CELLS; ++i) {
            Slot* s = a.Get_Slot_Index(i, false);
            m_Block[i] = s ? s->Get_Block() : nullptr;
            m_Grid[i] = !m_Block[i] ? -1 : m_Block[i]->CHK_Refresh() ? 0 : m_Block[i]->Get_Kind();
            m_Keep[i] = m_Grid[i] > 0;
        }
    }

    // Back to the grid as read, before another colouring is drawn.
    void Clear_Colours()
    {
        for (int i = 0; i < AREA_CELLS; ++i)
            if (!m_Keep[i] && m_Grid[i] > 0)
                m_Grid[i] = 0;
    }

    // One sure move in two colours, L and P, in the first place with room:
    // along the lines, then up the columns. Nothing is planted without room.
    void Plant_Move(int L, int P)
    {
        m_Planted = Plant_Along(LINE, L, P) || Plant_Along(COLUMN, L, P);
        for (int n = 0; m_Planted && n < 4; ++n)
            m_Grid[m_Plant[n]] = m_Colour[n];
    }

    // The rest: a colour none of the four neighbours has; with few colours
    // every one may be taken, and then the last one tried stays.
    void Fill(const uint8_t* list, int count)
    {
        for (int c = 0; c < AREA_COLS; ++c)
            for (int r = 0; r < AREA_ROWS; ++r) {
                int cell = At(c, r);
                if (!m_Block[cell] || m_Grid[cell] != 0)
                    continue;
                int i = std::rand() % count;
                for (int tries = 0; tries < count; ++tries) {
                    int k = list[i];
                    m_Grid[cell] = k;
                    i = (i + 1) % count;
                    bool taken =
                        (r > 0 && m_Grid[At(c, r - 1)] == k) || (r < AREA_ROWS - 1 && m_Grid[At(c, r + 1)] == k) ||
                        (c > 0 && m_Grid[At(c - 1, r)] == k) || (c < AREA_COLS - 1 && m_Grid[At(c + 1, r)] == k);
                    if (!taken)
                        break;
                }
            }
    }

    // A line of three or a square that stands with a recoloured block in it;
    // the kept blocks alone stood in none before.
    bool Ready_Line() const
    {
        for (int c = 0; c < AREA_COLS; ++c)
            for (int r = 0; r < AREA_ROWS; ++r) {
                if (m_Grid[At(c, r)] <= 0)
                    continue;
                for (int k = 1; k <= 6; ++k)
                    if (Colour_Is(c, r, k) && Ready_From(c, r, k))
                        return true;
            }
        return false;
    }

    bool Planted(int cell) const
    {
        for (int n = 0; m_Planted && n < 4; ++n)
            if (m_Plant[n] == cell)
                return true;
        return false;
    }
    int Plant(int n) const { return m_Planted ? m_Plant[n] : -1; }
    CBlock* Block(int cell) const { return m_Block[cell]; }
    bool Keep(int cell) const { return m_Keep[cell]; }
    int Value(int cell) const { return m_Grid[cell]; }

private:
    static int At(int c, int r) { return c * AREA_ROWS + r; }
    static bool Inside(int c, int r) { return c >= 0 && c < AREA_COLS && r >= 0 && r < AREA_ROWS; }
    bool Free(int c, int r) const { return Inside(c, r) && m_Grid[At(c, r)] == 0; }

    void Set(int n, int c, int r, int k)
    {
        m_Plant[n] = At(c, r);
        m_Colour[n] = k;
    }

    // Four free cells in a row along the axis get L L P L; else the first three
    // free cells of a line (or column) with a free neighbour beside them: the
    // neighbour gets L and the three L and P, P where the neighbour swaps in.
    // The line or column above (or to the right) is tried first.
    bool Plant_Along(Axis a, int L, int P)
    {
        for (int c = 0; c < AREA_COLS - 3 * a.dc; ++c)
            for (int r = 0; r < AREA_ROWS - 3 * a.dr; ++r)
                if (Free_Run(a, c, r, 4)) {
                    for (int j = 0; j < 4; ++j)
                        Set(j, c + j * a.dc, r + j * a.dr, j == 2 ? P : L);
                    return true;
                }
        for (int c = 0; c < AREA_COLS - 2 * a.dc; ++c) {
            int r = 0;
            while (r < AREA_ROWS - 2 * a.dr && !Free_Run(a, c, r, 3))
                ++r;
            if (r >= AREA_ROWS - 2 * a.dr)
                continue;
            for (int side : {1, -1})
                for (int k = 0; k < 3; ++k) {
                    // the neighbour of the k-th cell, across the axis
                    int nc = c + k * a.dc + side * a.dr, nr = r + k * a.dr + side * a.dc;
                    if (!Free(nc, nr))
                        continue;
                    for (int j = 0; j < 3; ++j)
                        Set(j, c + j * a.dc, r + j * a.dr, j == k ? P : L);
                    Set(3, nc, nr, L);
                    return true;
                }
        }
        return false;
    }

    bool Free_Run(Axis a, int c, int r, int n) const
    {
        for (int j = 0; j < n; ++j)
            if (!Free(c + j * a.dc, r + j * a.dr))
                return false;
        return true;
    }

    // What the cell shows in colour k: a kept block by its own matching, a
    // recoloured one by its grid colour.
    bool Colour_Is(int c, int r, int k) const
    {
        if (!Inside(c, r))
            return false;
        int cell = At(c, r);
        if (m_Grid[cell] < 0)
            return false;
        if (m_Keep[cell])
            return m_Block[cell]->CHK_Match(static_cast<uint8_t>(k));
        return m_Grid[cell] == k;
    }

    // Three up, three to the right, or the square up and to the right of
    // (c, r), all in colour k and not all of them kept.
    bool Ready_From(int c, int r, int k) const
    {
        static const int shapes[3][4][2] = {
            {{0, 0}, {0, 1}, {0, 2}, {0, 0}},
            {{0, 0}, {1, 0}, {2, 0}, {0, 0}},
            {{0, 0}, {0, 1}, {1, 0}, {1, 1}},
        };
        static const int cells[3] = {3, 3, 4};
        for (int s = 0; s < 3; ++s) {
            bool same = true, moved = false;
            for (int n = 0; n < cells[s]; ++n) {
                int cc = c + shapes[s][n][0], rr = r + shapes[s][n][1];
                same = same && Colour_Is(cc, rr, k);
                moved = moved || (same && !m_Keep[At(cc, rr)]);
            }
            if (same && moved)
                return true;
        }
        return false;
    }

    int m_Grid[AREA_CELLS];
    CBlock* m_Block[AREA_CELLS];
    bool m_Keep[AREA_CELLS];
    int m_Plant[4] = {-1, -1, -1, -1};
    int m_Colour[4] = {};
    bool m_Planted = false;
};

// The new colours shown: the planted blocks first, then the rest. With a node
// (the animated shuffle) each block stops rolling and settles back to full
// size, and the first to settle ends the shuffle.
void Animate_Shuffle(Stage& stage, const Shuffle_Grid& grid, eng::Node* node)
{
    Stage* st = &stage;
    bool end_given = false;
    auto settle = [&](CBlock* b) {
        eng::Sprite* face = b->Get_SPR();
        if (!node || !face)
            return;
        if (end_given) {
            face->runAction(eng::ScaleTo::create(SETTLE_TIME, 1.0f));
            return;
        }
        end_given = true;
        face->runAction(eng::Sequence::create(
            eng::ScaleTo::create(SETTLE_TIME, 1.0f),
            eng::CallFuncN::create([st](eng::Node* n) { st->Callback_Refresh_End(n); }), nullptr));
    };
    for (int n = 0; n < 4 && grid.Plant(n) >= 0; ++n) {
        CBlock* b = grid.Block(grid.Plant(n));
        b->Suffle_Block(false, false);
        b->Set_Kind(static_cast<uint8_t>(grid.Value(grid.Plant(n))));
        settle(b);
    }
    for (int cell = 0; cell < AREA_CELLS; ++cell) {
        CBlock* b = grid.Block(cell);
        if (!b || grid.Keep(cell) || grid.Planted(cell))
            continue;
        if (node) {
            b->Suffle_Block(false, false);
            settle(b);
        }
        b->Set_Kind(static_cast<uint8_t>(grid.Value(cell)));
    }
    // the rolling blocks changed in the meantime: no settle carries the end, so end here
    if (node && !end_given)
        stage.Callback_Refresh_End(node);
}

} // namespace

bool Stage::Find_Match(bool show)
{
    Board_View v{Get_Area()};
    Move m;
    bool found =
        Search_Specials(v, m) || (G.Info.Get_Stage_Select() >= 500 && Search_Squares(v, m)) || Search_Lines(v, m);
    if (!show)
        return found;
    m_Hint_Shown = 1;
    if (!found)
        return false;
    m_Hint_Book = m.Count;
    for (int i = 0; i < m.Count && i < HINT_MAX; ++i) {
        eng::Sprite* glow = m_Hint_Sprite[i];
        CBlock* b = m.Block[i];
        if (!glow || !b)
            continue;
        glow->stopAllActions();
        // additive: black adds nothing, grey brightens the block under it
        glow->runAction(eng::RepeatForever::create(eng::Sequence::create(eng::TintTo::create(0.7f, 128, 128, 128),
                                                                         eng::TintTo::create(0.5f, 0, 0, 0), nullptr)));
        glow->setColor(eng::Color3B(0, 0, 0));
        if (eng::Sprite* face = b->Get_SPR()) {
            glow->setSpriteFrame(face->getSpriteFrame());
            glow->setRotation(face->getRotation());
        }
        glow->setBlendFunc(eng::BlendFunc::ADDITIVE);
        glow->setVisible(true);
        glow->setPosition(b->Get_Pos_X(), b->Get_Pos_Y());
    }
    return true;
}

void Stage::Find_Match_Reset()
{
    for (eng::Sprite* glow : m_Hint_Sprite)
        if (glow)
            glow->setVisible(false);
    m_Hint_Timer = -HINT_DELAY;
}

void Stage::Hint_Reset()
{
    for (CBlock*& b : m_Hint_Block) {
        if (b) {
            b->stopAllActions();
            b->setScale(1.0f);
        }
        b = nullptr;
    }
    for (eng::Sprite* glow : m_Hint_Sprite)
        if (glow)
            glow->setVisible(false);
    m_Hint_Timer = -HINT_DELAY;
}

void Stage::Hint_Step(float dt)
{
    if (m_Hint_Started == 0) {
        Hint_Search(false);
        // also after a shuffle: its planted move glows after 3 s of rest
        m_Hint_Started = 1;
    } else if (m_Hint_Shown == 0) {
        m_Hint_Timer += dt;
        if (m_Hint_Timer >= 0.0f) {
            m_Hint_Timer = 0.0f;
            Hint_Search(true);
        }
    }
}

void Stage::Hint_Search(bool show)
{
    if (Find_Match(show)) {
        m_Refresh_Idle = 0;
        return;
    }
    // nothing could be moved by the last shuffle: wait until the board differs
    if (m_Refresh_Idle && m_Refresh_Idle_Print == Board_Print())
        return;
    Refresh(0);
}

void Stage::Refresh(uint8_t keep)
{
    m_Refresh_Keep = keep;
    if (m_Scene)
        m_Scene->Set_Block_Refresh();
    Find_Match_Reset();
    m_Hint_Started = 0;
    m_Hint_Shown = 0;
    Set_State(STAGE_SHUFFLE);
    Area* a = Get_Area();
    bool first = true;
    for (int c = 0; a && c < AREA_COLS; ++c)
        for (int r = 0; r < AREA_ROWS; ++r) {
            Slot* s = a->Get_Slot(c, r, false);
            CBlock* b = s ? s->Get_Block() : nullptr;
            if (!b || !b->CHK_Refresh())
                continue;
            if (first && b->Get_SPR())
                b->Get_SPR()->runAction(eng::Sequence::create(
                    eng::DelayTime::create(ROLL_TIME),
                    eng::CallFuncN::create([this](eng::Node* n) { Callback_Refresh_Change(n); }), nullptr));
            b->Suffle_Block(true, first);
            first = false;
        }
    m_Refresh_Idle = 0;
    if (!first)
        return;
    // Nothing may move: no recolouring step would ever bring the board back,
    // so play resumes once the banner is gone, and the next rest does not
    // shuffle again until the board has changed.
    m_Refresh_Idle = 1;
    m_Refresh_Idle_Print = Board_Print();
    auto resume = [this](eng::Node*) {
        if (m_State == STAGE_SHUFFLE && m_Refresh_Keep == 0)
            Set_State(STAGE_PLAY);
    };
    if (m_Layer_Temp)
        m_Layer_Temp->runAction(
            eng::Sequence::create(eng::DelayTime::create(BANNER_TIME), eng::CallFuncN::create(resume), nullptr));
    else
        resume(nullptr);
}

void Stage::Callback_Refresh_Change(eng::Node* node)
{
    Area* a = Get_Area();
    if (!a || m_Color_Count == 0) {
        // no colours to give: the shuffle still ends
        if (node)
            Callback_Refresh_End(node);
        return;
    }
    const int count = m_Color_Count > 6 ? 6 : m_Color_Count;
    Shuffle_Grid grid;
    grid.Read(*a);
    // A block kept in place may complete a line or square with the new colours,
    // which would then resolve and spend a move the player never made: such a
    // colouring is drawn again, the plant with the next colours, a bounded
    // number of times.
    const int li0 = std::rand() % count;
    const int pi0 = std::rand() % count;
    for (int attempt = 0; attempt < 2 * count; ++attempt) {
        grid.Clear_Colours();
        int li = (li0 + attempt) % count;
        int pi = (pi0 + attempt) % count;
        if (pi == li)
            pi = (li + 1) % count;
        grid.Plant_Move(m_Color_List[li], m_Color_List[pi]);
        grid.Fill(m_Color_List, count);
        if (!grid.Ready_Line())
            break;
    }
    Animate_Shuffle(*this, grid, node);
}

void Stage::Callback_Refresh_End(eng::Node* node)
{
    (void)node;
    if (m_Refresh_Keep != 0)
        return;
    Set_State(STAGE_PLAY);
    G.Sound_Play("SOUND_BLOCK_CHANGE_BOMB.wav", false);
}

void Stage::Set_Refresh_Test(bool b)
{
    m_Hint_Started = b ? 1 : 0;
    m_Hint_Shown = b ? 1 : 0;
}

// What the hint search sees of the current area, folded into one number.
uint64_t Stage::Board_Print() const
{
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](uint64_t v) {
        h ^= v;
        h *= 1099511628211ull;
    };
    mix(static_cast<uint64_t>(m_Area_Index));
    const Area* a = Get_Area();
    for (int i = 0; a && i < AREA_CELLS; ++i) {
        Slot* s = a->Get_Slot_Index(i, false);
        const CBlock* b = s ? s->Get_Block() : nullptr;
        if (!b) {
            mix(0xFFFF);
            continue;
        }
        mix(b->Get_Kind());
        mix(b->Get_Bomb());
        mix(b->Get_Overlap_Kind());
        mix(b->Get_Fix());
        mix(static_cast<uint64_t>(b->Get_Life()));
    }
    return h;
}
