#pragma once
// The purely visual pools (sparkles, rings, match sparkles and debris) of the
// test's own, on a loaded fixture board: sparkles and rings on the board's
// temporary layer, debris on its effect layer, as the scene hangs its own.
// Only the engine's actions run, in steps of STEP seconds, so a time of the
// C generator's (a multiple of 0.01 s) ends on a step of its own.
#include <cstdlib>
#include <string>
#include <vector>

#include "Board_Pool.h"
#include "platform/action/ActionManager.h"
#include "platform/render/SpriteFrame.h"
#include "stage/effects/Effect_Circle.h"
#include "stage/effects/Effect_Part.h"
#include "stage/effects/Effect_Split.h"
#include "stage/effects/Effect_Twinkle.h"

class Effect_Twinkle_Peek : public Effect_Twinkle
{
public:
    using Effect_Twinkle::m_Sparkle;
};

class Effect_Circle_Peek : public Effect_Circle
{
public:
    using Effect_Circle::m_Ring;
};

class Effect_Part_Peek : public Effect_Part
{
public:
    using Effect_Part::m_Piece;
};

class Sparkle_Pool_Test : public Board_Pool_Test
{
protected:
    static constexpr float STEP = 0.01f;
    // the ring picture stands in the sheet the boot loads for the touch rings
    static constexpr const char* BASIC = KZQ_TEST_CONTENT_DIR "/Images/basic.plist";

    void SetUp() override
    {
        Board_Pool_Test::SetUp();
        Load_Basic();
    }

    void TearDown() override
    {
        Board_Pool_Test::TearDown();
        eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(BASIC);
    }

    static void Load_Basic()
    {
        eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(BASIC);
        eng::TextureCache::getInstance().removeTextureForKey(KZQ_TEST_CONTENT_DIR "/Images/basic.png");
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(BASIC));
    }

    // Loads the board and hangs the test's four pools where the scene hangs its own.
    void Load_Pools(const std::string& text = Still_Board({}), uint8_t goal0 = 1)
    {
        Load(text, goal0);
        eng::SpriteFrameCache* frames = &eng::SpriteFrameCache::getInstance();
        Twinkle.Init_Effect_Twinkle(Board->Get_Layer_Temp(), frames);
        Circle.Init_Effect_Circle(Board->Get_Layer_Temp(), frames);
        Split.Init_Effect_Split(Board->Get_Layer_Temp(), frames, &Twinkle);
        Part.Init_Effect_Part(Board->Get_Layer_Effect(), frames);
    }

    // The engine's actions alone, `steps` times STEP.
    static void Act(int steps, float dt = STEP)
    {
        for (int i = 0; i < steps; ++i)
            eng::Director::getInstance()->getActionManager()->update(dt);
    }
    // Seconds as a count of STEP.
    static int Steps(float seconds) { return static_cast<int>(seconds / STEP + 0.5f); }

    static eng::SpriteFrame* Frame_Of(const std::string& name)
    {
        return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }
    // The picture a pooled sprite shows: its frame's name among `names`, "" for
    // none at all, "?" for anything else.
    static std::string Picture(const eng::Sprite* s, const std::vector<std::string>& names)
    {
        if (!s->getTexture() && s->getTextureRect().size.width <= 0.0f)
            return "";
        for (const std::string& n : names)
            if (eng::SpriteFrame* f = Frame_Of(n))
                if (s->isFrameDisplayed(f))
                    return n;
        return "?";
    }

    // The next value of the C generator after `draws` draws from `seed`.
    static int After(unsigned seed, int draws)
    {
        std::srand(seed);
        for (int i = 0; i < draws; ++i)
            std::rand();
        return std::rand();
    }

    Effect_Twinkle_Peek Twinkle;
    Effect_Circle_Peek Circle;
    Effect_Split Split;
    Effect_Part_Peek Part;
};
