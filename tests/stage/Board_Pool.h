#pragma once
// The stage's effect pools on a real board: a fixture stage loaded through the
// scene's steps with the board's pictures at their real sizes (blocks 76 px,
// bullets 36 x 110, the blast circle 90 x 90), its blocks put at rest from the
// text form, and pools of the test's own hung on the board's temporary layer.
// The frame loop is not running, so nothing moves but what a test steps.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "board/Area.h"
#include "board/Board_Codes.h"
#include "board/CBlock.h"
#include "board/Slot.h"
#include "board/Stage.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "stage/effects/Effect_Arrow.h"
#include "stage/effects/Effect_Explosion.h"
#include "support/board/Board_Place.h"
#include "support/stage/Scene_Stage_Peek.h"
#include "support/stage/Stage_Test.h"

// A pool's slots, readable.
class Effect_Arrow_Peek : public Effect_Arrow
{
public:
    using Effect_Arrow::m_Block;
    using Effect_Arrow::m_Bullet;
    using Effect_Arrow::m_Gold;
    using Effect_Arrow::m_ID;
};

class Effect_Explosion_Peek : public Effect_Explosion
{
public:
    using Effect_Explosion::m_Blast;
    using Effect_Explosion::m_Block;
    using Effect_Explosion::m_Gold;
    using Effect_Explosion::m_Target;
};

using Cell_Set = std::set<std::pair<int, int>>;

class Board_Pool_Test : public Stage_Test
{
protected:
    static constexpr const char* SHEET = KZQ_TEST_CONTENT_DIR "/Images/00_IMG_Game.plist";

    void SetUp() override
    {
        Stage_Test::SetUp();
        Load_Sheet();
    }

    // The sheet with a texture of its own, made now (on the GPU once a test
    // has made its headless GL surface).
    static void Load_Sheet()
    {
        eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(SHEET);
        eng::TextureCache::getInstance().removeTextureForKey(KZQ_TEST_CONTENT_DIR "/Images/00_IMG_Game.png");
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(SHEET));
    }

    void TearDown() override
    {
        Stage_Test::TearDown();
        eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(SHEET);
    }

    // Loads the stage of goal type goal0 whose one area is text (Still_Board
    // and its kin), puts exactly its blocks at rest and hangs the test's pools
    // on the board's temporary layer.
    void Load(const std::string& text, uint8_t goal0 = 1)
    {
        Fixture_Stage f;
        f.Goal(0, goal0, 10);
        Load(f, text);
    }

    // The same with the goals the fixture names.
    void Load(Fixture_Stage f, const std::string& text)
    {
        f.Header(3, 20, 3000).Area(0, text);
        Load_Stage(f, text);
    }

    // The same for a fixture that holds its header and its area (text)
    // already, as stage index `index`.
    void Load_Stage(const Fixture_Stage& f, const std::string& text, int index = 0)
    {
        Select(f, index);
        Write_Companions(); // the success companion the loading takes
        Scene = Start<Scene_Stage_Peek>();
        ASSERT_NE(Scene, nullptr);
        Frame();
        ASSERT_TRUE(Run_Loading(Scene));
        Board = Scene->Get_Stage();
        Place_Blocks(*Board, text);
        Arrow.Init_Effect_Arrow(Board->Get_Layer_Temp(), Board);
        Blast.Init_Effect_Explosion(Board->Get_Layer_Temp(), Board);
    }

    CBlock* Block(int col, int row) const
    {
        Slot* s = Board->Get_Area()->Get_Slot(col, row, true);
        return s ? s->Get_Block() : nullptr;
    }

    // Whether the board marked b since the last look; its mark and hit lists
    // are cleared, so the next report can mark it again.
    static bool Hit(CBlock* b)
    {
        bool hit = b->Get_Match() == MARK_DESTROY;
        b->Set_Match(MARK_NONE);
        b->Reset_SPR();
        return hit;
    }

    // The cells whose blocks the board marked for destruction.
    Cell_Set Marked() const
    {
        Cell_Set cells;
        for (int col = 0; col < AREA_COLS; ++col)
            for (int row = 0; row < AREA_ROWS; ++row)
                if (CBlock* b = Block(col, row))
                    if (b->Get_Match() == MARK_DESTROY)
                        cells.insert({col, row});
        return cells;
    }

    void Fire(CBlock* from, float scale, uint8_t direction, int32_t id)
    {
        Arrow.Set_Effect_Arrow(from->Get_Pos_X(), from->Get_Pos_Y(), from, scale, direction, id);
    }

    void Step(float dt, int frames = 1)
    {
        for (int i = 0; i < frames; ++i) {
            Arrow.Process(dt);
            Blast.Process(dt);
        }
    }

    Scene_Stage_Peek* Scene = nullptr;
    Stage* Board = nullptr;
    Effect_Arrow_Peek Arrow;
    Effect_Explosion_Peek Blast;
};
