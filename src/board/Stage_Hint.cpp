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
    // -1 no block or not in play, 0 to be recoloured, else the kind that stays
    int grid[AREA_CELLS];
    CBlock* block[AREA_CELLS];
    bool keep[AREA_CELLS];
    for (int i = 0; i < AREA_CELLS; ++i) {
        Slot* s = a->Get_Slot_Index(i, false);
        block[i] = s ? s->Get_Block() : nullptr;
        grid[i] = !block[i] ? -1 : block[i]->CHK_Refresh() ? 0 : block[i]->Get_Kind();
        keep[i] = grid[i] > 0;
    }
    auto at = [](int c, int r) { return c * AREA_ROWS + r; };
    auto free_at = [&](int c, int r) {
        return c >= 0 && c < AREA_COLS && r >= 0 && r < AREA_ROWS && grid[at(c, r)] == 0;
    };

    // A block kept in place may complete a line or square with the new colours,
    // which would then resolve and spend a move the player never made: such a
    // colouring is drawn again, the plant with the next colours, a bounded
    // number of times.
    auto colour_is = [&](int cell, int k) {
        if (cell < 0 || grid[cell] < 0)
            return false;
        if (keep[cell])
            return block[cell]->CHK_Match(static_cast<uint8_t>(k));
        return grid[cell] == k;
    };
    auto ready = [&] {
        for (int c = 0; c < AREA_COLS; ++c)
            for (int r = 0; r < AREA_ROWS; ++r) {
                int cell = at(c, r);
                if (grid[cell] <= 0)
                    continue;
                for (int k = 1; k <= 6; ++k) {
                    if (!colour_is(cell, k))
                        continue;
                    auto same = [&](int dc, int dr) {
                        int cc = c + dc, rr = r + dr;
                        return cc >= 0 && cc < AREA_COLS && rr >= 0 && rr < AREA_ROWS && colour_is(at(cc, rr), k);
                    };
                    // only shapes with a recoloured block: the kept ones alone were no line before
                    auto moved = [&](std::initializer_list<std::pair<int, int>> shape) {
                        for (const auto& d : shape)
                            if (!keep[at(c + d.first, r + d.second)])
                                return true;
                        return false;
                    };
                    if (same(0, 1) && same(0, 2) && moved({{0, 0}, {0, 1}, {0, 2}}))
                        return true;
                    if (same(1, 0) && same(2, 0) && moved({{0, 0}, {1, 0}, {2, 0}}))
                        return true;
                    if (same(0, 1) && same(1, 0) && same(1, 1) && moved({{0, 0}, {0, 1}, {1, 0}, {1, 1}}))
                        return true;
                }
            }
        return false;
    };

    const int li0 = std::rand() % count;
    const int pi0 = std::rand() % count;
    int plant[4] = {-1, -1, -1, -1};
    bool planted = false;
    for (int attempt = 0; attempt < 2 * count; ++attempt) {
        for (int i = 0; i < AREA_CELLS; ++i)
            if (!keep[i] && grid[i] > 0)
                grid[i] = 0;
        int li = (li0 + attempt) % count;
        int pi = (pi0 + attempt) % count;
        if (pi == li)
            pi = (li + 1) % count;
        const int L = m_Color_List[li];
        const int P = m_Color_List[pi];

        // one sure move: four cells, two colours
        int colour[4] = {};
        auto set = [&](int n, int cell, int k) {
            plant[n] = cell;
            colour[n] = k;
        };
        planted = false;
        // four in a line: L L P L
        for (int c = 0; c < AREA_COLS && !planted; ++c)
            for (int r = 0; r <= AREA_ROWS - 4 && !planted; ++r)
                if (free_at(c, r) && free_at(c, r + 1) && free_at(c, r + 2) && free_at(c, r + 3)) {
                    set(0, at(c, r), L);
                    set(1, at(c, r + 1), L);
                    set(2, at(c, r + 2), P);
                    set(3, at(c, r + 3), L);
                    planted = true;
                }
        // three in a line and an L beside it, above first, that can be swapped in
        for (int c = 0; c < AREA_COLS && !planted; ++c) {
            int r = 0;
            while (r <= AREA_ROWS - 3 && !(free_at(c, r) && free_at(c, r + 1) && free_at(c, r + 2)))
                ++r;
            if (r > AREA_ROWS - 3)
                continue;
            for (int side : {1, -1}) {
                if (planted || (side == 1 && c > 7) || (side == -1 && c < 1))
                    continue;
                for (int k = 0; k < 3 && !planted; ++k)
                    if (free_at(c + side, r + k)) {
                        for (int j = 0; j < 3; ++j)
                            set(j, at(c, r + j), j == k ? P : L);
                        set(3, at(c + side, r + k), L);
                        planted = true;
                    }
            }
        }
        // four in a column, from the bottom up
        for (int c = 0; c <= AREA_COLS - 4 && !planted; ++c)
            for (int r = 0; r < AREA_ROWS && !planted; ++r)
                if (free_at(c, r) && free_at(c + 1, r) && free_at(c + 2, r) && free_at(c + 3, r)) {
                    set(0, at(c, r), L);
                    set(1, at(c + 1, r), L);
                    set(2, at(c + 2, r), P);
                    set(3, at(c + 3, r), L);
                    planted = true;
                }
        // three in a column and an L beside it, right side first
        for (int c = 0; c <= AREA_COLS - 3 && !planted; ++c) {
            int r = 0;
            while (r < AREA_ROWS && !(free_at(c, r) && free_at(c + 1, r) && free_at(c + 2, r)))
                ++r;
            if (r >= AREA_ROWS)
                continue;
            for (int side : {1, -1}) {
                if (planted || (side == 1 && r > 7) || (side == -1 && r < 1))
                    continue;
                for (int k = 0; k < 3 && !planted; ++k)
                    if (free_at(c + k, r + side)) {
                        for (int j = 0; j < 3; ++j)
                            set(j, at(c + j, r), j == k ? P : L);
                        set(3, at(c + k, r + side), L);
                        planted = true;
                    }
            }
        }
        for (int n = 0; planted && n < 4; ++n)
            grid[plant[n]] = colour[n];

        // the rest: a colour none of the four neighbours has; with few colours
        // every one may be taken, and then the last one tried stays
        for (int c = 0; c < AREA_COLS; ++c)
            for (int r = 0; r < AREA_ROWS; ++r) {
                int cell = at(c, r);
                if (!block[cell] || grid[cell] != 0)
                    continue;
                int i = std::rand() % count;
                for (int tries = 0; tries < count; ++tries) {
                    int k = m_Color_List[i];
                    grid[cell] = k;
                    i = (i + 1) % count;
                    bool taken = (r > 0 && grid[at(c, r - 1)] == k) || (r < AREA_ROWS - 1 && grid[at(c, r + 1)] == k) ||
                                 (c > 0 && grid[at(c - 1, r)] == k) || (c < AREA_COLS - 1 && grid[at(c + 1, r)] == k);
                    if (!taken)
                        break;
                }
            }
        if (!ready())
            break;
    }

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
        face->runAction(eng::Sequence::create(eng::ScaleTo::create(SETTLE_TIME, 1.0f),
                                              eng::CallFuncN::create([this](eng::Node* n) { Callback_Refresh_End(n); }),
                                              nullptr));
    };
    bool is_plant[AREA_CELLS] = {};
    for (int n = 0; planted && n < 4; ++n) {
        CBlock* b = block[plant[n]];
        is_plant[plant[n]] = true;
        b->Suffle_Block(false, false);
        b->Set_Kind(static_cast<uint8_t>(grid[plant[n]]));
        settle(b);
    }
    for (int cell = 0; cell < AREA_CELLS; ++cell) {
        if (!block[cell] || keep[cell] || is_plant[cell])
            continue;
        CBlock* b = block[cell];
        if (node) {
            b->Suffle_Block(false, false);
            settle(b);
        }
        b->Set_Kind(static_cast<uint8_t>(grid[cell]));
    }
    // the rolling blocks changed in the meantime: no settle carries the end, so end here
    if (node && !end_given)
        Callback_Refresh_End(node);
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
