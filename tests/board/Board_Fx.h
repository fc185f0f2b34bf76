#pragma once
// A one-area board with hand-placed blocks, for the specials, damage,
// spreading and targeting tests.
#include <string>
#include <vector>

#include "Board_Fixture.h"
#include "Board_Fx_Place.h"
#include "Board_Test.h"
#include "board/Board_Codes.h"
#include "platform/render/Sprite.h"

class Board_Fx : public Board_Fixture
{
protected:
    // One-area stage with goal 0 (and goal 1 when given); the area holds text's blocks.
    Area& Board(const std::string& text, uint8_t goal0 = 1, int32_t count0 = 99, uint8_t goal1 = 0, int32_t count1 = 5)
    {
        g_Scene_Stage.Reset();
        Fixture_Stage f;
        f.Goal(0, goal0, count0);
        if (goal1)
            f.Goal(1, goal1, count1);
        f.Area(0, Grid("r"));
        Stage& s = Build(f);
        Place_Area(s, *s.Get_Area(), text);
        g_Scene_Stage.Log.clear();
        return *s.Get_Area();
    }
    Stage& St() { return *Scene->Get_Stage(); }

    // A board of all six colours without a ready line, with a few cells replaced.
    static std::string Mixed(std::initializer_list<Put> puts = {})
    {
        const char* colours[6] = {"r", "o", "y", "g", "b", "p"};
        Area_Text a;
        for (int col = 0; col < 9; ++col)
            for (int row = 0; row < 9; ++row)
                a.At(col, row) = Area_From_Text(Grid(colours[(row + 2 * col) % 6])).At(0, 0);
        Put_Cells(a, puts);
        return Format_Area_Text(a);
    }

    // A sprite of w x h centred on (x, y), kept alive by the test.
    eng::Sprite* Effect(float x, float y, float w = 71, float h = 71)
    {
        eng::Sprite* s = eng::Sprite::create();
        s->setTextureRect(eng::Rect(0, 0, w, h));
        s->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        s->setPosition(x, y);
        s->retain();
        Kept.push_back(s);
        return s;
    }
    void TearDown() override
    {
        for (eng::Sprite* s : Kept)
            s->release();
        Kept.clear();
        Board_Fixture::TearDown();
    }
    std::vector<eng::Sprite*> Kept;
};

inline Block_Setter T(CBlock* b)
{
    return Block_Setter{*b};
}
