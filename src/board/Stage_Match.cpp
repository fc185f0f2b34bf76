// Stage: matching. Lines along rows and columns, 2 x 2 squares on the
// time-machine stages, the specials they make, and the hand-over of every
// marked block to its next state.
#include "board/Stage.h"

#include <vector>

#include "board/Area.h"
#include "board/CBlock.h"
#include "board/JAM.h"
#include "board/Slot.h"
#include "core/_G.h"
#include "stage/Scene_Stage.h"

namespace {

// Gives null both for a missing slot and for an empty one, so the match code needs a single test.
// Neighbours off the board are asked for as well, which relies on Get_Slot returning null there.
CBlock* Block_At(Area* a, int col, int row)
{
    Slot* s = a->Get_Slot(col, row, false);
    return s ? s->Get_Block() : nullptr;
}

// A timebomb's kind is its full code, so its colour is taken from the extra kind. Without this it
// would start a line of its own code instead of its colour.
uint8_t Colour_Of(const CBlock* b)
{
    uint8_t k = b->Get_Kind();
    return k >= KIND_TIMEBOMB_FIRST && k <= KIND_TIMEBOMB_LAST ? b->Get_Kind_Ex() : k;
}

// A block of colour k still on its way to (col, row): a line beside it waits
// until it lands.
bool Coming(Area* a, int col, int row, uint8_t k)
{
    CBlock* b = Block_At(a, col, row);
    return b && b->CHK_Matching(k);
}

// A candidate line from (col, row) on, in steps of (dc, dr): the blocks of
// colour k one after the other, or none when a block of k is still coming
// into the cell before the start. (The blocks of the line are at rest, so
// none of them is one still coming.) end is where the scan stopped, counted
// along the step: the row of a line, the col of a column.
std::vector<CBlock*> Grow_Line(Area* a, int col, int row, int dc, int dr, uint8_t k, int& end)
{
    // An empty result leaves end untouched. Callers therefore give it a start value and check the
    // length of the line before they rely on it.
    if (Coming(a, col - dc, row - dr, k))
        return {};
    std::vector<CBlock*> line;
    int c = col, r = row;
    for (; c >= 0 && c < 9 && r >= 0 && r < 9; c += dc, r += dr) {
        CBlock* b = Block_At(a, c, r);
        if (!b || !b->CHK_Match(k))
            break;
        line.push_back(b);
    }
    // This is the first position not in the line: blocks at rows 2, 3 and 4 give 5, and stepping
    // down from col 8 over three blocks gives 5 as well.
    end = dc != 0 ? c : r;
    return line;
}

size_t Base_Of(const std::vector<CBlock*>& line)
{
    // The first block flagged as base becomes the special. Without a flag it is index 0, the cell
    // where the scan began. The index is valid only for a line that is not empty.
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i]->Get_Bomb_Make_Base() == 1)
            return i;
    return 0;
}

} // namespace

bool Stage::Match()
{
    Area* a = Get_Area();
    if (!a)
        return false;
    // The order matters. Match_Rows leaves its marks on the blocks, Match_Cols reads them to find
    // where two lines cross, and Match_Squares leaves alone what either has taken. The hand-over
    // comes last because it clears the marks.
    Match_Rows(a);
    Match_Cols(a);
    if (G.Info.Get_Stage_Select() > 499)
        Match_Squares(a);
    return Match_Hand_Over(a);
}

// Here col is fixed and the row index runs, which is the x direction on screen. Three in a line
// are only destroyed, four make a rocket, five or more a colour bomb.
void Stage::Match_Rows(Area* a)
{
    for (int col = 8; col >= 0; --col) {
        int r = 0;
        while (r < 9) {
            CBlock* first = Block_At(a, col, r);
            if (!first) {
                ++r;
                continue;
            }
            uint8_t k = Colour_Of(first);
            int c = 0;
            std::vector<CBlock*> line = Grow_Line(a, col, r, 0, 1, k, c);
            size_t n = line.size();
            // a same-colour block still moving beside the line: wait until it lands
            bool taken = n >= 3 && !Coming(a, col, c + 1, k);
            if (!taken) {
                ++r;
                continue;
            }
            size_t base_i = Base_Of(line);
            CBlock* base = line[base_i];
            if (n == 3) {
                for (CBlock* b : line) {
                    b->Set_Match(MARK_DESTROY);
                    b->Set_Bomb_Make_Count(3);
                }
            } else {
                // The special already on the base is about to be overwritten, so its effect is
                // fired first. Bomb_Explosion reads the kind of special from the block and would
                // see the new one if it were called later.
                if (base->Get_Bomb() != SPECIAL_NONE)
                    Bomb_Explosion(base);
                base->Set_Bomb(n == 4 ? SPECIAL_ROCKET_COL : SPECIAL_COLOR_BOMB);
                base->Set_Bomb_Make_Create(1);
                base->Set_Bomb_Make_Direction(DIR_NONE, 0, false);
                base->Set_Match(MARK_SPECIAL);
                if (n >= 5) {
                    // the base's column goes too, as far as the colour runs
                    for (int up = base->Get_Col() + 1; up < 9; ++up) {
                        CBlock* b = Block_At(a, up, base->Get_Row());
                        if (!b || !b->CHK_Match(k))
                            break;
                        b->Set_Match(MARK_DESTROY);
                    }
                    for (int down = base->Get_Col() - 1; down >= 0; --down) {
                        CBlock* b = Block_At(a, down, base->Get_Row());
                        if (!b || !b->CHK_Match(k))
                            break;
                        b->Set_Match(MARK_DESTROY);
                    }
                }
                for (size_t i = 0; i < n; ++i) {
                    CBlock* b = line[i];
                    if (i != base_i) {
                        // Blocks after the base have a higher row index and lie to its right, so
                        // they move left to its x; those before it move right.
                        if (n == 4 || b->Get_Fix() != 1)
                            b->Set_Bomb_Make_Direction(i > base_i ? DIR_LEFT : DIR_RIGHT, base->Get_Pos_X(), false);
                        b->Set_Match(MARK_DESTROY);
                    }
                    b->Set_Bomb_Make_Count(static_cast<uint8_t>(n));
                }
            }
            // Goes on at the cell where the line ended, so no block starts a second line in this
            // pass. After rows 2 to 4 the next start is row 5.
            r = c;
        }
    }
}

// Runs along col from 8 down to 0 for each row, after Match_Rows has set its marks. A block that
// is already marked is where a horizontal and a vertical line meet, and this is what makes a bomb
// out of an L, T or cross.
void Stage::Match_Cols(Area* a)
{
    for (int r = 0; r < 9; ++r) {
        int h = 8;
        while (h >= 0) {
            CBlock* first = Block_At(a, h, r);
            if (!first) {
                --h;
                continue;
            }
            uint8_t k = Colour_Of(first);
            int t = h;
            std::vector<CBlock*> line = Grow_Line(a, h, r, -1, 0, k, t);
            size_t n = line.size();
            bool taken = n >= 3 && !Coming(a, t - 1, r, k);
            if (!taken) {
                --h;
                continue;
            }
            size_t base_i = Base_Of(line);
            CBlock* base = line[base_i];
            if (n == 3) {
                CBlock* cross = nullptr;
                for (CBlock* b : line)
                    if (b->Get_Match() != MARK_NONE) {
                        cross = b;
                        break;
                    }
                if (cross) {
                    // The create flag is set when a match makes a special. Only with 0 is it one
                    // the block brought along, and only that one is fired before being replaced.
                    if (cross->Get_Bomb() != SPECIAL_NONE && cross->Get_Bomb_Make_Create() == 0)
                        Bomb_Explosion(cross);
                    uint8_t k2 = Colour_Of(cross);
                    int cc = cross->Get_Col(), cr = cross->Get_Row();
                    // dc and dr lead away from the crossing while dir points back to it: the arm
                    // at row - 1 lies to the left, so its blocks move right. along_x chooses
                    // whether the target coordinate is the x or the y of the crossing.
                    struct Arm
                    {
                        int dc, dr;
                        uint8_t dir;
                        bool along_x;
                    } arms[4] = {{0, -1, DIR_RIGHT, true},
                                 {0, 1, DIR_LEFT, true},
                                 {1, 0, DIR_DOWN, false},
                                 {-1, 0, DIR_UP, false}};
                    for (const Arm& arm : arms)
                        for (int c2 = cc + arm.dc, r2 = cr + arm.dr; c2 >= 0 && c2 < 9 && r2 >= 0 && r2 < 9;
                             c2 += arm.dc, r2 += arm.dr) {
                            CBlock* b = Block_At(a, c2, r2);
                            if (!b || !b->CHK_Match(k2))
                                break;
                            // a chained block of an arm stays put; the arm goes on past it
                            if (b->Get_Fix() != 1)
                                b->Set_Bomb_Make_Direction(
                                    arm.dir, arm.along_x ? cross->Get_Pos_X() : cross->Get_Pos_Y(), false);
                        }
                    cross->Set_Bomb_Make_Create(1);
                    cross->Set_Bomb(SPECIAL_BOMB);
                    cross->Set_Bomb_Make_Direction(DIR_NONE, 0, false);
                    cross->Set_Match(MARK_SPECIAL);
                }
                // The crossing keeps MARK_SPECIAL. Without a crossing the pointer is null and all
                // three blocks are destroyed.
                for (CBlock* b : line)
                    if (b != cross)
                        b->Set_Match(MARK_DESTROY);
            } else {
                if (base->Get_Bomb() != SPECIAL_NONE && base->Get_Bomb_Make_Create() == 0)
                    Bomb_Explosion(base);
                // The mark still tells whether the base is part of a horizontal line: if so four
                // give a bomb, otherwise a rocket. It must be read before Set_Match below replaces
                // it.
                if (n == 4)
                    base->Set_Bomb(base->Get_Match() != MARK_NONE ? SPECIAL_BOMB : SPECIAL_ROCKET_ROW);
                else
                    base->Set_Bomb(SPECIAL_COLOR_BOMB);
                base->Set_Bomb_Make_Create(1);
                base->Set_Bomb_Make_Direction(DIR_NONE, 0, false);
                base->Set_Match(MARK_SPECIAL);
                for (size_t i = 0; i < n; ++i) {
                    CBlock* b = line[i];
                    if (i != base_i) {
                        // The line was gathered from the top down, so a block after the base lies
                        // below it and moves up.
                        b->Set_Bomb_Make_Direction(i > base_i ? DIR_UP : DIR_DOWN, base->Get_Pos_Y(), false);
                        b->Set_Match(MARK_DESTROY);
                    }
                    b->Set_Bomb_Make_Count(static_cast<uint8_t>(n));
                }
            }
            h = t;
        }
    }
}

// Takes pairs of exactly two along the row index and looks for a second pair directly above or
// below. Runs after both line passes and gives way to them.
void Stage::Match_Squares(Area* a)
{
    for (int col = 8; col >= 0; --col) {
        int r = 0;
        while (r < 9) {
            CBlock* first = Block_At(a, col, r);
            if (!first) {
                ++r;
                continue;
            }
            uint8_t k = Colour_Of(first);
            int c = 0;
            std::vector<CBlock*> line = Grow_Line(a, col, r, 0, 1, k, c);
            if (line.size() >= 3 && c + 1 <= 8) {
                ++r;
                continue;
            }
            if (line.size() != 2) {
                ++r;
                continue;
            }
            // Steps past the pair before any of the tests, so each continue below goes on with the
            // next cell after it.
            r += 2;
            CBlock* A = line[0];
            CBlock* B = line[1];
            // A block that already has a direction is moving towards a special or belongs to an
            // earlier square, so it cannot be used again.
            if (A->Get_Bomb_Make_Direction() != DIR_NONE || B->Get_Bomb_Make_Direction() != DIR_NONE)
                continue;
            CBlock* C = nullptr;
            CBlock* D = nullptr;
            float cy = 0;
            CBlock* up_a = Block_At(a, A->Get_Col() + 1, A->Get_Row());
            CBlock* up_b = Block_At(a, B->Get_Col() + 1, B->Get_Row());
            CBlock* dn_a = Block_At(a, A->Get_Col() - 1, A->Get_Row());
            CBlock* dn_b = Block_At(a, B->Get_Col() - 1, B->Get_Row());
            // The pair above is preferred; the one below is tried only when that fails. Both
            // blocks of the second pair must match, as one alone makes no square.
            if (up_a && up_b && up_a->CHK_Box_Match(k) && up_b->CHK_Box_Match(k)) {
                C = up_a;
                D = up_b;
                cy = A->Get_Pos_Y() + CELL_HALF;
            } else if (dn_a && dn_b && dn_a->CHK_Box_Match(k) && dn_b->CHK_Box_Match(k)) {
                C = dn_a;
                D = dn_b;
                cy = A->Get_Pos_Y() - CELL_HALF;
            } else {
                continue;
            }
            // a square that shares a block with a line already taken is the line's:
            // one block never goes into a line and a square in the same scan
            if (A->Get_Match() != MARK_NONE || B->Get_Match() != MARK_NONE || C->Get_Match() != MARK_NONE ||
                D->Get_Match() != MARK_NONE)
                continue;
            // A is the left block of its pair, so the middle is half a cell to its right. cy is
            // half a cell up or down, depending on which side the second pair was found.
            float cx = A->Get_Pos_X() + CELL_HALF;
            CBlock* square[4] = {A, B, C, D};
            CBlock* leader = nullptr;
            for (CBlock* b : square) {
                b->Set_Match(MARK_DESTROY);
                b->Set_Bomb_Make_Count(2);
                b->Set_Vec2_Center(cx, cy);
                if (b->Get_Fix() != 1) {
                    // The last argument is true for exactly one block, the first that is not
                    // fixed, which becomes the leader. Fixed blocks are destroyed with the square
                    // but get no direction.
                    b->Set_Bomb_Make_Direction(DIR_SQUARE, 0, leader == nullptr);
                    if (!leader)
                        leader = b;
                }
            }
            bool gold = false;
            for (CBlock* b : square) {
                if (b->Get_Fix() == 1)
                    continue;
                JAM* j = b->Get_Slot() ? b->Get_Slot()->Get_JAM() : nullptr;
                if (j) {
                    // The first unfixed block whose slot has a JAM decides for the whole square;
                    // the others are not asked after that.
                    gold = j->Get_CHK() == 1;
                    break;
                }
            }
            // With four fixed blocks there is no leader, hence the second test.
            if (gold && leader)
                leader->Set_Boom_Effect(BOOM_GOLD);
        }
    }
}

// Separate from the scans because they read each other's marks: a state changed too early could
// break a line not yet found. Returns whether a block was marked at all.
bool Stage::Match_Hand_Over(Area* a)
{
    bool any = false, destroyed = false;
    for (int col = 8; col >= 0; --col)
        for (int row = 0; row < 9; ++row) {
            CBlock* b = Block_At(a, col, row);
            if (!b || b->Get_Match() == MARK_NONE)
                continue;
            if (b->Get_Match() == MARK_SPECIAL) {
                b->Set_Match(MARK_NONE);
                b->Set_State(BLOCK_MAKE_SPECIAL, 0);
            } else {
                destroyed = true;
                // A special under a cover does not go off; its block goes to BLOCK_DESTROY like a
                // plain one.
                bool fire = b->Get_Bomb() != SPECIAL_NONE && b->Get_Overlap_Kind() == COVER_NONE;
                // Cleared so that the next scan does not take an old mark for a crossing.
                b->Set_Match(MARK_NONE);
                b->Set_State(fire ? BLOCK_EXPLODE : BLOCK_DESTROY, 0);
            }
            any = true;
        }
    if (!any)
        return false;
    // Waits until all marked blocks have their new state, and is skipped when nothing matched.
    for (int col = 8; col >= 0; --col)
        for (int row = 0; row < 9; ++row) {
            CBlock* b = Block_At(a, col, row);
            if (b && b->Get_Kind() == KIND_HOLYGRAIL)
                b->CHK_Artifact_To_Box();
        }
    // Added once per call, however many lines or squares were found together.
    if (destroyed)
        G.Combo_Score += G.Edit.Score_Combo;
    return true;
}

// Plays the effect and sound of the special b carries now, without changing its special, mark or
// state. Call it before Set_Bomb replaces the special. A colour bomb or a block without a special
// falls to default and shows nothing.
void Stage::Bomb_Explosion(CBlock* b)
{
    if (!b)
        return;
    float x = b->Get_Pos_X(), y = b->Get_Pos_Y();
    switch (b->Get_Bomb()) {
    case SPECIAL_ROCKET_COL:
    case SPECIAL_ROCKET_ROW:
        if (m_Scene)
            m_Scene->Set_Effect_Arrow(x, y, b, 0.3f, 0, -1);
        G.Sound_Play("SOUND_BLOCK_EXPLOSION_LINE.wav", false);
        break;
    case SPECIAL_BOMB:
        if (m_Scene) {
            m_Scene->Set_Effect_Circle(x, y, 1.0f, 0.25f);
            m_Scene->Set_Effect_Explosion(x, y, b, 2.0f);
            // This effect takes a position relative to the camera, unlike the two above: a block
            // at x 250 with the camera at 100 gives 150.
            m_Scene->Set_Effect_SPI(0, x - m_Camera_X, y - m_Camera_Y, 1.5f);
        }
        G.Sound_Play("SOUND_BLOCK_EXPLOSION_BOMB.wav", false);
        break;
    default: break;
    }
    // Runs for whatever special b has, also when the switch showed nothing.
    if (G.Info.Is_Map_Target_Special())
        b->CHK_Block_Fly(false, true);
}

// True means that the map counts specials and the block was handed to CHK_Block_Fly; false means
// that nothing was done.
bool Stage::CHK_Target_Bomb(CBlock* b, uint8_t unused)
{
    (void)unused;
    if (!b || !G.Info.Is_Map_Target_Special())
        return false;
    b->CHK_Block_Fly(false, true);
    return true;
}
