// The interface sparkles and the skeleton bursts, through the scene's
// forwarders and its own pools on a real board: three sparkles left, right
// and up, none for n below 1, the ninth sharing the first's sprite, the
// sparkles of a collect flight's arrival; bursts by kind hidden once played,
// kinds of no burst, missing files and animations, and the 33rd burst
// removing the first.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Board_Pool.h"
#include "platform/action/ActionManager.h"
#include "platform/scene/Director.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "stage/effects/Effect_SPI.h"
#include "stage/effects/Effect_Tresure.h"
#include "stage/effects/Effect_UI_Twinkle.h"

namespace {

class Effect_UI_Twinkle_Peek : public Effect_UI_Twinkle
{
public:
    using Effect_UI_Twinkle::m_Sparkle;
};

class Effect_SPI_Peek : public Effect_SPI
{
public:
    using Effect_SPI::m_Burst;
    using Effect_SPI::m_Index;
};

class Burst : public Board_Pool_Test
{
protected:
    enum class Files { ALL, NO_SPARK, NONE };

    // The burst skeleton in the test's content: as it ships, without its
    // "spark", or not there at all.
    void Write_Burst(Files files)
    {
        namespace fs = std::filesystem;
        if (files == Files::NONE)
            return;
        std::ifstream in(KZQ_FIXTURES_DIR "/skeletons/effect_01.json", std::ios::binary);
        std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (files == Files::NO_SPARK)
            json.replace(json.find("\"spark\""), 7, "\"spork\"");
        std::ofstream(Images() + "/effect_01.json", std::ios::binary) << json;
        fs::copy_file(KZQ_FIXTURES_DIR "/skeletons/effect_01.atlas", Images() + "/effect_01.atlas",
                      fs::copy_options::overwrite_existing);
        fs::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                      fs::copy_options::overwrite_existing);
    }

    void Load_Burst(Files files = Files::ALL)
    {
        Write_Burst(files);
        Load(Still_Board({}));
    }

    eng::Sprite* Sparkle(int i) { return (Scene->m_Effect_UI_Twinkle.*(&Effect_UI_Twinkle_Peek::m_Sparkle)).Get(i); }
    int Sparkle_Index() { return (Scene->m_Effect_UI_Twinkle.*(&Effect_UI_Twinkle_Peek::m_Sparkle)).Get_Index(); }
    int Visible_Sparkles()
    {
        int n = 0;
        for (int i = 0; i < Effect_UI_Twinkle::SPARKLES; ++i)
            n += Sparkle(i) && Sparkle(i)->isVisible();
        return n;
    }
    eng::SkeletonAnimation* Skeleton(int i) { return (Scene->m_Effect_SPI.*(&Effect_SPI_Peek::m_Burst))[i]; }
    int Burst_Index() { return (Scene->m_Effect_SPI.*(&Effect_SPI_Peek::m_Index)).Get(); }
    size_t UI_Children() { return Scene->Layer_UI->getChildren().size(); }

    static void Act(int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            eng::Director::getInstance()->getActionManager()->update(DT);
    }
};

} // namespace

// The eight sparkles stand ready on the interface layer. Three thrown from
// a point go left, right and up whatever the generator gives, then fade and
// hide; n of 0 or less throws none and draws nothing; a ninth restarts the
// first's sprite.
TEST_F(Burst, ThreeSparklesGoLeftRightAndUpAndNoneShowsNothing)
{
    Load_Burst();
    for (int i = 0; i < Effect_UI_Twinkle::SPARKLES; ++i) {
        eng::Sprite* s = Sparkle(i);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->getParent(), Scene->Layer_UI);
        EXPECT_EQ(s->getLocalZOrder(), 999999);
        EXPECT_EQ(s->getBlendFunc(), (eng::BlendFunc{eng::gl::SRC_ALPHA, eng::gl::ONE}));
        EXPECT_EQ(s->getPosition(), eng::Vec2(240, 400));
        EXPECT_TRUE(s->isFrameDisplayed(eng::SpriteFrameCache::getInstance().getSpriteFrameByName("eff_twinkle.png")));
        EXPECT_FALSE(s->isVisible());
    }

    const eng::Vec2 from(360, 1100);
    for (unsigned seed : {1u, 5u, 77u, 4242u}) {
        SCOPED_TRACE(seed);
        const int base = Sparkle_Index();
        auto nth = [&](int i) { return Sparkle((base + i) % Effect_UI_Twinkle::SPARKLES); };
        std::srand(seed);
        Scene->Set_Effect_UI_Star(from.x, from.y, 3);
        EXPECT_EQ(Visible_Sparkles(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(nth(i)->getPosition(), from);
        Act(48); // 0.8 s: every flight is over, the fades are not
        EXPECT_LT(nth(0)->getPositionX(), from.x) << "the first goes left";
        EXPECT_GT(nth(1)->getPositionX(), from.x) << "the second goes right";
        EXPECT_GT(nth(2)->getPositionY(), from.y) << "the third goes up";
        Act(12);
        EXPECT_EQ(Visible_Sparkles(), 0) << "faded and hidden after 1 s";
        EXPECT_EQ(Sparkle_Index(), (base + 3) % Effect_UI_Twinkle::SPARKLES);
    }

    for (int n : {0, -2}) {
        std::srand(9);
        const int first = std::rand();
        std::srand(9);
        Scene->Set_Effect_UI_Star(from.x, from.y, n);
        EXPECT_EQ(Visible_Sparkles(), 0) << n;
        EXPECT_EQ(std::rand(), first) << "nothing drawn for " << n;
    }

    const size_t children = UI_Children();
    const int before = Sparkle_Index();
    Scene->Set_Effect_UI_Star(from.x, from.y, 9);
    EXPECT_EQ(Sparkle_Index(), (before + 9) % Effect_UI_Twinkle::SPARKLES) << "the ninth took the first's sprite";
    EXPECT_EQ(UI_Children(), children) << "no sprite beyond the eight";
    EXPECT_EQ(Visible_Sparkles(), 8);
}

// A red reaching its goal icon bursts three sparkles right there, as it counts.
TEST_F(Burst, ACollectFlightsArrivalThrowsThreeSparklesAtTheIcon)
{
    Load_Burst();
    Scene->m_Effect_Tresure.Process(1.0f);
    eng::Sprite* red = eng::Sprite::createWithSpriteFrameName("block_red.png");
    red->retain();
    Scene->Set_Effect_Tresure(red, KIND_RED, 300.0f, 500.0f, 0);
    const eng::Vec2 icon(Scene->Get_Target_Icon_PosX(0), Scene->Get_Target_Icon_PosY(0));
    int frames = 0;
    for (; frames < 120 && Scene->Get_TARGET_TEXT(0)->Get_Count() == 0; ++frames) {
        EXPECT_EQ(Visible_Sparkles(), 0);
        Act();
        Scene->m_Effect_Tresure.Process(DT);
    }
    red->release();
    ASSERT_EQ(Scene->Get_TARGET_TEXT(0)->Get_Count(), 1);
    EXPECT_EQ(Visible_Sparkles(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Sparkle(i)->getPosition(), icon) << i;
}

// A burst is a new "effect_01" on the interface layer at z 99, at its scale
// and point, playing its kind's animation once; it hides on the frame its
// track time reaches the animation's end, and stays on the layer.
TEST_F(Burst, ABurstPlaysItsKindsAnimationOnceAndHidesWhenItHasPlayed)
{
    const struct
    {
        int32_t kind;
        const char* animation;
        float scale, seconds;
    } cases[] = {{1, "spark", 1.0f, 0.5f}, {0, "bomb_eff", 1.5f, 0.75f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.animation);
        Next_Case();
        Load_Sheet();
        Load_Burst();
        Scene->Set_Effect_SPI(c.kind, 200.0f, 700.0f, c.scale);
        eng::SkeletonAnimation* s = Skeleton(0);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(Burst_Index(), 1);
        EXPECT_EQ(s->getParent(), Scene->Layer_UI);
        EXPECT_EQ(s->getLocalZOrder(), 99);
        EXPECT_EQ(s->getScale(), c.scale);
        EXPECT_EQ(s->getPosition(), eng::Vec2(200.0f, 700.0f));
        ASSERT_NE(s->getCurrent(0), nullptr);
        EXPECT_EQ(s->getCurrent(0)->getAnimationName(), c.animation);
        EXPECT_FALSE(s->getCurrent(0)->getLoop());
        // steps of 1/8 s end exactly on the animation's end
        const float step = 0.125f;
        const int end = static_cast<int>(c.seconds / step);
        int hidden_at = -1;
        for (int f = 1; f <= end + 3 && hidden_at < 0; ++f) {
            s->update(step);
            Scene->m_Effect_SPI.Process(step);
            if (!s->isVisible())
                hidden_at = f;
        }
        EXPECT_EQ(hidden_at, end) << "on the step its track time reaches the end";
        EXPECT_EQ(s->getParent(), Scene->Layer_UI) << "kept until its slot comes round";
    }
}

// A kind of no burst makes nothing and takes no slot; without the skeleton
// file no burst shows; without its animation the burst stands on an empty
// track and hides at the next look.
TEST_F(Burst, BadKindsMissingFilesAndMissingAnimationsShowNoBurst)
{
    Load_Burst();
    const size_t children = UI_Children();
    for (int32_t kind : {2, -1, 99}) {
        Scene->Set_Effect_SPI(kind, 10.0f, 10.0f, 1.0f);
        EXPECT_EQ(Burst_Index(), 0) << kind;
        EXPECT_EQ(Skeleton(0), nullptr) << kind;
        EXPECT_EQ(UI_Children(), children) << kind;
    }

    const struct
    {
        const char* name;
        Files files;
    } cases[] = {{"no skeleton files", Files::NONE}, {"no spark in the skeleton", Files::NO_SPARK}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Next_Case();
        Load_Sheet();
        Load_Burst(c.files);
        Scene->Set_Effect_SPI(1, 10.0f, 10.0f, 1.0f);
        Scene->m_Effect_SPI.Process(DT);
        EXPECT_EQ(Burst_Index(), 1);
        if (eng::SkeletonAnimation* s = Skeleton(0)) {
            EXPECT_EQ(c.files, Files::NO_SPARK);
            EXPECT_EQ(s->getCurrent(0), nullptr);
            EXPECT_FALSE(s->isVisible());
        } else {
            EXPECT_EQ(c.files, Files::NONE);
        }
    }

    Effect_SPI never;
    never.Make_Effect_SPI(0, 1.0f, 1.0f, 1.0f);
    never.Process(DT);
}

// Thirty-two bursts fill the ring; the 33rd removes the first one's
// skeleton from the layer and takes its slot.
TEST_F(Burst, TheThirtyThirdBurstRemovesTheFirstSlotsSkeleton)
{
    Load_Burst();
    Scene->Set_Effect_SPI(0, 50.0f, 50.0f, 1.0f);
    eng::SkeletonAnimation* first = Skeleton(0);
    ASSERT_NE(first, nullptr);
    first->retain();
    for (int i = 1; i < Effect_SPI::BURSTS; ++i)
        Scene->Set_Effect_SPI(i % 2, 50.0f + i, 50.0f, 1.0f);
    EXPECT_EQ(Burst_Index(), 0);
    EXPECT_EQ(first->getParent(), Scene->Layer_UI);
    const size_t children = UI_Children();

    Scene->Set_Effect_SPI(1, 400.0f, 400.0f, 1.0f);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_NE(Skeleton(0), first);
    EXPECT_EQ(Skeleton(0)->getPosition(), eng::Vec2(400.0f, 400.0f));
    EXPECT_EQ(UI_Children(), children) << "one out, one in";
    EXPECT_EQ(Burst_Index(), 1);
    first->release();
}
