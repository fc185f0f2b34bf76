/*
 * Plays a stage by searching the board for a swap that makes a line and sending it as touches.
 * Turn and Play run the frames themselves through m_Step, while Frame only decides what happens in
 * the coming frame and leaves running it to its caller; Play_To_End is such a caller. Both ways
 * share Find_Swap, Board_Waits and the counters that Result reports. A turn lasts from the swipe
 * until the board waits again or the stage ends.
 */
#include "autoplay/Autoplay.h"

#include <algorithm>
#include <cstdio>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "stage/Scene_Stage.h"

namespace {

// The colour a block matches by, or -1 for no block and for kinds without one. Time bombs lie
// outside kinds 1 to 6 and carry their colour in Get_Kind_Ex.
int Colour(const CBlock* b)
{
    if (!b)
        return -1;
    int k = b->Get_Kind();
    if (k >= KIND_TIMEBOMB_FIRST && k <= KIND_TIMEBOMB_LAST)
        return b->Get_Kind_Ex();
    return k >= 1 && k <= 6 ? k : -1;
}

} // namespace

// The bonus states come after a win, so a stage stopped in the middle of its bonus still counts as
// won.
bool Autoplay::Won(uint8_t s)
{
    return s == STAGE_WON || s == STAGE_BONUS_DONE || s == STAGE_BONUS_SPECIALS || s == STAGE_BONUS_MOVES ||
           s == STAGE_BONUS_END;
}

bool Autoplay::Ended(uint8_t s)
{
    return Won(s) || s == STAGE_LOST || s == STAGE_FAILED;
}

// Tries swaps on a copy of the colours, so the board itself is not touched. On false, from and to
// are left as they were.
bool Autoplay::Find_Swap(Slot*& from, Slot*& to) const
{
    Stage* st = m_Scene.Get_Stage();
    Area* a = st->Get_Area();
    if (!a)
        return false;
    int grid[9][9];
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            Slot* s = a->Get_Slot(c, r, false);
            CBlock* b = s ? s->Get_Block() : nullptr;
            // -1 marks a cell that cannot join a line and breaks any run. The inner 0 keeps -1
            // from reaching CHK_Match as 255.
            grid[c][r] = b && b->CHK_Match(static_cast<uint8_t>(Colour(b) < 0 ? 0 : Colour(b))) ? Colour(b) : -1;
        }
    // Counts the run through this cell both ways along each axis, the cell itself included. Only
    // the two swapped cells need the test, since a new line must pass through one of them.
    auto line_at = [&](int c, int r) {
        int k = grid[c][r];
        if (k < 0)
            return false;
        int h = 1, v = 1;
        for (int x = r - 1; x >= 0 && grid[c][x] == k; --x)
            ++h;
        for (int x = r + 1; x < 9 && grid[c][x] == k; ++x)
            ++h;
        for (int y = c - 1; y >= 0 && grid[y][r] == k; --y)
            ++v;
        for (int y = c + 1; y < 9 && grid[y][r] == k; ++y)
            ++v;
        return h >= 3 || v >= 3;
    };
    for (int c = 0; c < 9; ++c)
        for (int r = 0; r < 9; ++r) {
            Slot* s = a->Get_Slot(c, r, false);
            if (!s || !s->Get_Block() || !s->Get_Block()->CHK_Change())
                continue;
            // Looking only one step forward on each axis tries each neighbouring pair once. At the
            // edge the index is 9, so Get_Slot has to give null there before the grid is indexed
            // with it.
            const int next[2][2] = {{c, r + 1}, {c + 1, r}};
            for (const auto& n : next) {
                Slot* t = a->Get_Slot(n[0], n[1], false);
                if (!t || !t->Get_Block() || !t->Get_Block()->CHK_Change())
                    continue;
                // Swapped, tested and swapped back, so the next pair sees the true board. In a run
                // of 2 2 5 2, swapping the last two gives 2 2 2 5, a line of three.
                std::swap(grid[c][r], grid[n[0]][n[1]]);
                bool ok = line_at(c, r) || line_at(n[0], n[1]);
                std::swap(grid[c][r], grid[n[0]][n[1]]);
                if (ok) {
                    from = s;
                    to = t;
                    return true;
                }
            }
        }
    return false;
}

eng::Vec2 Autoplay::Screen_Point(const Slot* cell) const
{
    Stage* st = m_Scene.Get_Stage();
    return eng::Vec2(cell->Get_Pos_X() - st->Get_Camera_X(), cell->Get_Pos_Y() - st->Get_Camera_Y());
}

// Each point is worked out just before its touch, so it uses the camera's position at that moment.
void Autoplay::Swipe(Slot* from, Slot* to)
{
    Stage* st = m_Scene.Get_Stage();
    eng::Vec2 p = Screen_Point(from);
    st->Touch_Down(p);
    eng::Vec2 q = Screen_Point(to);
    st->Touch_Move(q);
    eng::Vec2 u = Screen_Point(to);
    st->Touch_Up(u);
}

bool Autoplay::Board_Waits()
{
    Stage* st = m_Scene.Get_Stage();
    return st->Get_State() == STAGE_PLAY && st->CHK_Match_Ready();
}

// Tests before each frame and once more after the last, so a condition that already holds costs no
// frame. Needs a step function, which the per-frame constructor does not set.
bool Autoplay::Until(const std::function<bool()>& done, int max_frames)
{
    for (int i = 0; i < max_frames; ++i) {
        if (done())
            return true;
        m_Step();
        ++m_Frames;
    }
    return done();
}

bool Autoplay::Turn(int max_frames)
{
    Stage* st = m_Scene.Get_Stage();
    if (!Until([&] { return Board_Waits(); }, max_frames))
        return false;
    Slot* from = nullptr;
    Slot* to = nullptr;
    if (!Find_Swap(from, to))
        return false;
    Swipe(from, to);
    ++m_Moves;
    int start = m_Frames;
    // One frame always runs after the swipe, so that Until does not take a board that still looks
    // idle for a finished turn. It counts towards the turn's length.
    m_Step();
    ++m_Frames;
    bool rested = Until([&] { return Ended(st->Get_State()) || Board_Waits(); }, max_frames);
    m_Longest = std::max(m_Longest, m_Frames - start);
    return rested;
}

Autoplay_Result Autoplay::Play(int max_turns)
{
    Stage* st = m_Scene.Get_Stage();
    for (int t = 0; t < max_turns && !Ended(st->Get_State()); ++t)
        if (!Turn())
            break;
    return Result();
}

// Frame does the counting, so this loop must not add to m_Frames. The cap applies to the player's
// total, including frames from earlier turns.
Autoplay_Result Autoplay::Play_To_End(int frame_cap)
{
    while (m_Frames < frame_cap) {
        Slot* from = nullptr;
        Slot* to = nullptr;
        Move move = Frame(from, to);
        if (move == Move::ENDED)
            break;
        if (move == Move::SWIPE)
            Swipe(from, to);
        m_Step();
    }
    return Result();
}

Autoplay::Move Autoplay::Frame(Slot*& from, Slot*& to, bool ready)
{
    const bool ended = Ended(m_Scene.Get_Stage()->Get_State());
    const bool waits = !ended && Board_Waits();
    // Closes the running turn before anything else, so the last turn is measured even when the
    // stage ends in it.
    if (m_In_Turn && (ended || waits)) {
        m_In_Turn = false;
        m_Longest = std::max(m_Longest, m_Frames - m_Turn_Start);
    }
    if (ended)
        return Move::ENDED;
    ++m_Frames;
    // The board is searched only when a swipe could be made now.
    if (m_In_Turn || !waits || !ready || !Find_Swap(from, to))
        return Move::WAIT;
    ++m_Moves;
    m_In_Turn = true;
    // m_Frames already includes the coming frame, the first of the turn. Swiping at count 10 makes
    // it 11 and stores 10; if the board waits again at 45, the turn took 35.
    m_Turn_Start = m_Frames - 1;
    return Move::SWIPE;
}

Autoplay_Result Autoplay::Result() const
{
    uint8_t state = m_Scene.Get_Stage()->Get_State();
    Autoplay_Result r;
    r.Moves_Played = m_Moves;
    r.Score = m_Scene.Get_Score();
    r.Result = Ended(state) ? state : 0;
    r.Frames = m_Frames;
    r.Moves_Left = m_Scene.Get_Moves();
    r.Longest_Resolution = m_Longest;
    return r;
}

// One text line per column index, from 8 down to 0. A dot is a cell not in use, an underscore a
// usable cell without a block. Without an area the text is empty.
std::string Autoplay::Board_Text() const
{
    Area* a = m_Scene.Get_Stage()->Get_Area();
    std::string out;
    for (int col = 8; a && col >= 0; --col) {
        for (int row = 0; row < 9; ++row) {
            Slot* s = a->Get_Slot(col, row, true);
            CBlock* b = s && s->Get_Use() ? s->Get_Block() : nullptr;
            char cell[32];
            if (!s || !s->Get_Use())
                std::snprintf(cell, sizeof(cell), " .");
            else if (!b)
                std::snprintf(cell, sizeof(cell), " _");
            else
                std::snprintf(cell, sizeof(cell), " %d/%d/%d", b->Get_Kind(), b->Get_Bomb(), b->Get_Overlap_Kind());
            out += cell;
        }
        out += "\n";
    }
    return out;
}
