// Stage: the frame around the cells in play of each area, composed from
// twelve pieces and rendered once into one sprite.
#include "board/Stage.h"

#include <cstdio>

#include "board/Area.h"
#include "board/Slot.h"
#include "core/_G.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"

namespace {

// The values index the side array in Border_Pieces and the columns of the table in
// Border_Neighbour_Position, so the order must match both.
enum Side { RIGHT, LEFT, ABOVE, BELOW };

// Which of the eight cells around one cell exist. A is col + 1 and B is col - 1, L is row - 1 and
// R is row + 1: here col counts upwards and row counts to the right.
struct Around
{
    bool A, B, L, R, AL, AR, BL, BR;
};

// Pieces for the edges and outer corners of one cell, in drawing order.
void Edge_Pieces(const Around& n, std::vector<int>& out)
{
    // Counts the straight neighbours that are missing. Odd pieces are edges (1 top, 3 right, 5
    // bottom, 7 left) and even ones the outer corners between them (0 top left, 2 top right, 4
    // bottom right, 6 bottom left).
    int open = !n.A + !n.B + !n.L + !n.R;
    if (open == 0)
        return;
    if (open == 1) {
        out.push_back(!n.A ? 1 : !n.L ? 7 : !n.R ? 3 : 5);
        return;
    }
    if (open == 4) {
        if (n.AL || n.AR || n.BL || n.BR)
            out.push_back(1);
        else
            out.insert(out.end(), {1, 3, 5, 7, 0, 2, 4, 6});
        return;
    }
    // Two or three sides are open here. The pairs are tested first, so a test for a single
    // neighbour further down means the other three are missing. With only B and R present the top
    // and left are open, which gives edges 1 and 7 and their corner 0.
    if (n.L && n.R && !n.A && !n.B)
        out.insert(out.end(), {1, 5});
    else if (n.A && n.B)
        out.insert(out.end(), {3, 7});
    else if (n.B && n.R)
        out.insert(out.end(), {1, 7, 0});
    else if (n.B && n.L)
        out.insert(out.end(), {1, 3, 2});
    else if (n.A && n.L)
        out.insert(out.end(), {5, 3, 4});
    else if (n.A && n.R)
        out.insert(out.end(), {5, 7, 6});
    else if (n.B)
        out.insert(out.end(), {1, 3, 7, 0, 2});
    else if (n.A)
        out.insert(out.end(), {5, 3, 7, 4, 6});
    else if (n.L)
        out.insert(out.end(), {1, 3, 5, 2, 4});
    else if (n.R)
        out.insert(out.end(), {1, 5, 7, 0, 6});
}

// Anchor inside the piece's picture, then the offset of that anchor from the cell's position.
// Piece 1 has its top middle 69 above the cell; piece 0 has its top left corner 50 to the left and
// 50 up.
struct Piece_Place
{
    float ax, ay, dx, dy;
};

const Piece_Place kPlace[12] = {
    {0, 1, -50, 50},      {0.5f, 1, 0, 69},      {1, 1, 50, 50},         {1, 0.5f, 69, 0},
    {1, 0, 50, -50},      {0.5f, 0, 0, -69},     {0, 0, -50, -50},       {0, 0.5f, -69, 0},
    {0.5f, 0.5f, 45, 31}, {0.5f, 0.5f, -45, 31}, {0.5f, 0.5f, -45, -31}, {0.5f, 0.5f, 45, -31},
};

} // namespace

// The areas lie in two lines of three, 0 to 2 below and 3 to 5 above. Position 4 has 5 to the
// right, 3 to the left, nothing above and 1 below. The answer -1 means no neighbour.
int Stage::Border_Neighbour_Position(int position, int side)
{
    static const int table[6][4] = {
        {1, -1, 3, -1}, {2, 0, 4, -1}, {-1, 1, 5, -1}, {4, -1, -1, 0}, {5, 3, -1, 1}, {-1, 4, -1, 2},
    };
    if (position < 0 || position > 5 || side < 0 || side > 3)
        return -1;
    return table[position][side];
}

std::vector<Stage::Border_Piece> Stage::Border_Pieces(int area) const
{
    std::vector<Border_Piece> out;
    Area* a = Get_Area(area);
    if (!a)
        return out;
    Game_Info& info = G.Info;
    Area* side[4] = {};
    if (m_Area_Count > 1)
        for (int k = 0; k < 4; ++k) {
            int pos = Border_Neighbour_Position(info.Get_Area(area), k);
            // Areas are numbered apart from their positions, so the position is looked up, moved
            // one step and turned back into an area.
            side[k] = pos >= 0 ? Get_Area(info.Find_Area(pos)) : nullptr;
        }
    auto in = [](Area* x, int col, int row) { return x && x->Get_Slot(col, row, false) != nullptr; };
    std::vector<int> pieces;
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            if (!a->Get_Slot(col, row, false))
                continue;
            Around n;
            // The first and last lines ask for indices -1 and 9, so Get_Slot has to answer null
            // outside the grid.
            n.A = in(a, col + 1, row);
            n.B = in(a, col - 1, row);
            n.L = in(a, col, row - 1);
            n.R = in(a, col, row + 1);
            n.AL = in(a, col + 1, row - 1);
            n.AR = in(a, col + 1, row + 1);
            n.BL = in(a, col - 1, row - 1);
            n.BR = in(a, col - 1, row + 1);
            // across a seam the neighbour area's cells count
            if (row == 8 && side[RIGHT]) {
                // For cell (4, 8) the right neighbour is cell (4, 0) of the next area. Without
                // this a border would be drawn through the middle of a board that goes on across
                // the seam.
                n.R = in(side[RIGHT], col, 0);
                n.AR = in(side[RIGHT], col + 1, 0);
                n.BR = in(side[RIGHT], col - 1, 0);
            } else if (row == 0 && side[LEFT]) {
                n.L = in(side[LEFT], col, 8);
                n.AL = in(side[LEFT], col + 1, 8);
                n.BL = in(side[LEFT], col - 1, 8);
            }
            if (col == 8 && side[ABOVE]) {
                n.AL = in(side[ABOVE], 0, row - 1);
                n.A = in(side[ABOVE], 0, row);
                n.AR = in(side[ABOVE], 0, row + 1);
            } else if (col == 0 && side[BELOW]) {
                n.BL = in(side[BELOW], 8, row - 1);
                n.B = in(side[BELOW], 8, row);
                n.BR = in(side[BELOW], 8, row + 1);
            }
            pieces.clear();
            Edge_Pieces(n, pieces);
            for (int p : pieces)
                out.push_back({p, col, row});
        }
    // A pass of its own for the inner corners, so they are added after all edges. One is needed
    // where the board bends round a gap: the cell above and the one above left exist but the left
    // one does not, which gives piece 9.
    for (int col = 0; col < 9; ++col)
        for (int row = 0; row < 9; ++row) {
            if (!a->Get_Slot(col, row, false))
                continue;
            bool A = in(a, col + 1, row), B = in(a, col - 1, row), L = in(a, col, row - 1), R = in(a, col, row + 1);
            if (in(a, col + 1, row - 1) && A && !L)
                out.push_back({9, col, row});
            if (B && in(a, col - 1, row - 1) && !L)
                out.push_back({10, col, row});
            if (in(a, col + 1, row + 1) && A && !R)
                out.push_back({8, col, row});
            if (B && in(a, col - 1, row + 1) && !R)
                out.push_back({11, col, row});
        }
    return out;
}

void Stage::Set_Boarder(eng::Node* layer, int piece, Slot* cell, float scale, int area)
{
    if (!layer || !cell || piece < 0 || piece > 11)
        return;
    char name[32];
    std::snprintf(name, sizeof(name), "border_%.3d.png", piece + 1);
    eng::Sprite* sp = eng::Sprite::createWithSpriteFrameName(name);
    int pos = G.Info.Get_Area(area);
    // The 12 is the margin left and below inside the rendered picture. Make_Boarder sets the
    // finished sprite back by the same 12, so the two must change together.
    float cx = cell->Get_Pos_X() - G.Area_X(pos) + 12;
    float cy = cell->Get_Pos_Y() - G.Area_Y(pos) + 12;
    const Piece_Place& p = kPlace[piece];
    sp->setAnchorPoint(eng::Vec2(p.ax, p.ay));
    sp->setPosition(cx + p.dx, cy + p.dy);
    // Only edges stretch, along their own direction; corners keep their size.
    if (piece == 1 || piece == 5)
        sp->setScaleX(scale);
    else if (piece == 3 || piece == 7)
        sp->setScaleY(scale);
    layer->addChild(sp, 1);
}

eng::Sprite* Stage::Make_Boarder(int area)
{
    Area* a = Get_Area(area);
    if (!a || !m_Layer_Temp)
        return nullptr;
    eng::RenderTexture* rt = eng::RenderTexture::create(708, 708);
    // A helper node that holds the pieces just long enough to be drawn, so that a single sprite
    // stays on the layer.
    eng::Node* drawing = eng::Node::create();
    m_Layer_Temp->addChild(drawing, 99999);
    int pos = G.Info.Get_Area(area);
    eng::Sprite* frame = eng::Sprite::create();
    // A render texture holds its picture upside down, so the sprite turns it back.
    frame->setFlippedY(true);
    frame->setAnchorPoint(eng::Vec2(0, 0));
    frame->setPosition(G.Area_X(pos) - 12, G.Area_Y(pos) - 12);
    m_Layer_Temp->addChild(frame, 1);
    for (const Border_Piece& p : Border_Pieces(area))
        Set_Boarder(drawing, p.Piece, a->Get_Slot(p.Col, p.Row, false), 1.0f, area);
    // Cleared to full transparency, so the board shows through wherever no piece is drawn.
    rt->beginWithClear(0, 0, 0, 0);
    drawing->visit(eng::Renderer::getInstance(), eng::AffineTransform::IDENTITY, 0);
    rt->end();
    if (eng::Texture2D* tex = rt->getTexture()) {
        tex->setAliasTexParameters();
        frame->setTexture(tex);
        // The sprite was created without a picture and has no size of its own yet, so the area to
        // show is set by hand.
        frame->setTextureRect(eng::Rect(0, 0, 708, 708));
    }
    drawing->removeFromParent();
    return frame;
}
