// The goal items' flights through the scene's forwarders and its own pools on
// a real board, with fixture skeletons whose clips have lengths of their own:
// the crown's phases follow its clips (the butterfly clips in the amber skin),
// seeds, grails and objects keep their fixed times; each flies to the middle,
// on to the icon of its goal and counts one as it lands; a tap finishes every
// running flight at once; a thirteenth flight hands the count of the one it
// replaces over; a family the map does not use is never built; an object's
// skeleton name that is no plain name makes no skeleton.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Board_Pool.h"
#include "board/Board_Codes.h"
#include "core/_G.h"
#include "core/data/Content_Info.h"
#include "platform/action/ActionManager.h"
#include "platform/media/AudioEngine.h"
#include "platform/scene/Director.h"
#include "platform/scene/Touch.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/skeleton/TrackEntry.h"
#include "stage/effects/Effect_Object.h"
#include "stage/effects/Effect_UI_Twinkle.h"
#include "stage/effects/Goal_Flight.h"
#include "support/Audio_Log.h"

namespace {

class Goal_Item_Flights_Peek : public Goal_Item_Flights
{
public:
    using Goal_Item_Flights::m_Flight;
};

class Effect_Object_Peek : public Effect_Object
{
public:
    using Effect_Object::m_Flight;
};

class Effect_UI_Twinkle_Peek : public Effect_UI_Twinkle
{
public:
    using Effect_UI_Twinkle::m_Sparkle;
};

constexpr const char* START = "SOUND_BOX_GET.wav";
constexpr const char* GRAIL_START = "SOUND_MISSION_HOLYGRAIL.wav";
constexpr const char* STAR = "SOUND_RESULT_STAR.wav";
constexpr uint8_t GIFT_ID = 103;

// One 2 x 2 object the test's board can hold: the gift box of the fixture
// skeletons.
constexpr const char* OBJECTS =
    "Object_Total\t1\r\n"
    "Label\tID\tWidth\tHeight\tSPR\tANI\tGET_ANI\tHP\tStages\tIcon\tName\tHit\tBreak\tE1\tE2\tE3\r\n"
    "OBJ_GIFT\t103\t2\t2\tgift_box\tgift_\tgift_get_\t3\t1\ticon_obj_gift.png\t560\tSOUND_OBJ_"
    "HIT.wav\tSOUND_OBJ_BREAK.wav\t0\t0\t0\r\n"
    "Label\tSound\tPart\tX\tY\tFlag\r\n"
    "STAGE_1\tSOUND_OBJ_CRACK.wav\t1\t0\t0\t0\r\n";

class Goal_Flight : public Board_Pool_Test
{
protected:
    void SetUp() override
    {
        Board_Pool_Test::SetUp();
        eng::AudioEngine::getInstance()->setDevice(std::make_unique<eng::AudioRecorder>());
        namespace fs = std::filesystem;
        for (const char* name : {"chainbox", "seed01", "gift_box"})
            Copy_Skeleton(name);
        fs::copy_file(KZQ_FIXTURES_DIR "/skeletons/stage_avatar.png", Images() + "/stage_avatar.png",
                      fs::copy_options::overwrite_existing);
        std::ofstream(Images() + "/Object.txt", std::ios::binary) << OBJECTS;
        G.Info.Init_Game_Info();
    }

    void Copy_Skeleton(const std::string& name)
    {
        namespace fs = std::filesystem;
        for (const char* ext : {".json", ".atlas"})
            fs::copy_file(std::string(KZQ_FIXTURES_DIR "/skeletons/") + name + ext, Images() + "/" + name + ext,
                          fs::copy_options::overwrite_existing);
    }

    static Fixture_Stage Goals(uint8_t g0, int32_t n0, uint8_t g1 = 0, int32_t n1 = 0)
    {
        Fixture_Stage f;
        f.Goal(0, g0, n0);
        if (g1)
            f.Goal(1, g1, n1);
        return f;
    }

    // A board holding the gift box, so the object flights are built.
    void Load_Object(Fixture_Stage f, std::initializer_list<Cell_Put> more = {})
    {
        std::vector<Cell_Put> puts = {{0, 0, "j3"}, {0, 1, "j3"}, {1, 0, "j3"}, {1, 1, "j3"}};
        puts.insert(puts.end(), more.begin(), more.end());
        std::string text = Format_Area_Text(Still_Board());
        for (const Cell_Put& p : puts)
            text = Put(text, p);
        f.Header(3, 20, 3000).Area(0, text).Object(0, 0, 0, 0);
        Load_Stage(f, text);
    }

    static std::string Put(const std::string& text, const Cell_Put& p)
    {
        Area_Text a = Area_From_Text(text);
        a.At(p.col, p.row) = Area_From_Text(Still_Board({{0, 0, p.token}})).At(0, 0);
        return Format_Area_Text(a);
    }

    static eng::Node* Slot(Goal_Item_Flights& pool, int i)
    {
        return (pool.*(&Goal_Item_Flights_Peek::m_Flight)).Get(i);
    }
    eng::Node* Object_Slot(int i) { return (Scene->m_Effect_Object.*(&Effect_Object_Peek::m_Flight))[i]; }

    static std::string Clip(eng::Node* n)
    {
        auto* s = dynamic_cast<eng::SkeletonAnimation*>(n);
        const eng::TrackEntry* e = s ? s->getCurrent(0) : nullptr;
        return e ? e->getAnimationName() + (e->getLoop() ? " (loop)" : "") : "(none)";
    }

    int32_t Count(int d) { return Scene->Get_TARGET_TEXT(d)->Get_Count(); }
    eng::Vec2 Icon(int d) { return eng::Vec2(Scene->Get_Target_Icon_PosX(d), Scene->Get_Target_Icon_PosY(d)); }
    static eng::Vec2 Centre() { return eng::Vec2(360, 640); }

    // Interface sparkles showing at p (they stand there until the next step).
    int Sparkles_At(const eng::Vec2& p)
    {
        int n = 0;
        for (int i = 0; i < Effect_UI_Twinkle::SPARKLES; ++i) {
            eng::Sprite* s = (Scene->m_Effect_UI_Twinkle.*(&Effect_UI_Twinkle_Peek::m_Sparkle)).Get(i);
            n += s && s->isVisible() && s->getPosition() == p;
        }
        return n;
    }

    // One step of the engine's actions. A phase's next action starts at the
    // next step, so a step of exactly a phase's length ends that phase.
    static void Act(float seconds) { eng::Director::getInstance()->getActionManager()->update(seconds); }
    // The three phases of a flight, the last one short by eps.
    static void Phases(float a, float b, float c, float eps = 0)
    {
        Act(a);
        Act(b);
        Act(c - eps);
    }
    // Seconds of 0.01 s steps (each phase may end up to a step late).
    static void Run(float seconds)
    {
        for (float t = 0; t < seconds; t += 0.01f)
            Act(0.01f);
    }

    void Tap()
    {
        eng::Touch t;
        t.setTouchInfo(0, eng::Vec2(20, 20));
        Scene->onTouchBegan(&t, nullptr);
    }

    static Object_Info Record(int32_t id, const char* skeleton, const char* clips)
    {
        Object_Info info;
        info.ID = id;
        std::strncpy(info.SPR_Name, skeleton, sizeof(info.SPR_Name) - 1);
        std::strncpy(info.Get_ANI_Name, clips, sizeof(info.Get_ANI_Name) - 1);
        return info;
    }
};

} // namespace

// The crown's three phases last exactly as long as the clips it sets, the
// butterfly clips in story 4 and in hidden area 4: at the middle of the
// screen after the first, its target clip after the second, at the icon,
// hidden, counted, sparkling and sounding after the third, and not a moment
// before any of them.
TEST_F(Goal_Flight, ACrownsPhasesFollowItsClipsAndTheAmberSkinPlaysTheButterflyClips)
{
    const struct
    {
        int32_t select;
        int ha;
        const char* clip[3];
        float time[3];
    } rows[] = {
        {10, 0, {"crown01", "crown02", "crown03"}, {0.3f, 0.45f, 0.2f}},
        {400, 0, {"bf01", "bf02", "bf03"}, {0.4f, 0.6f, 0.35f}},
        {950, 0, {"bf01", "bf02", "bf03"}, {0.4f, 0.6f, 0.35f}},
        {10, 4, {"bf01", "bf02", "bf03"}, {0.4f, 0.6f, 0.35f}},
        {500, 3, {"crown01", "crown02", "crown03"}, {0.3f, 0.45f, 0.2f}},
    };
    const float eps = 0.01f;
    for (const auto& r : rows) {
        SCOPED_TRACE(r.select);
        Next_Case();
        Load(Goals(GOAL_CROWN, 3), Still_Board({{8, 8, "c"}}));
        G.Info.Set_Stage_Select(r.select);
        G.Info.Set_HA_Index(r.ha);
        Audio_Recorder()->clear();

        Scene->Set_Effect_Tresure(nullptr, KIND_CROWN, 100, 300, 0);
        eng::Node* crown = Slot(Scene->m_Effect_Crown, 0);
        ASSERT_NE(dynamic_cast<eng::SkeletonAnimation*>(crown), nullptr);
        EXPECT_EQ(crown->getParent(), Board->Get_Layer_Effect());
        EXPECT_EQ(crown->getLocalZOrder(), 999999);
        EXPECT_EQ(crown->getTag(), 0);
        EXPECT_TRUE(crown->isVisible());
        EXPECT_EQ(crown->getPosition(), eng::Vec2(100, 300));
        EXPECT_EQ(Clip(crown), r.clip[0]);
        EXPECT_EQ(Effect_Plays(START), 1);

        Act(r.time[0] - eps);
        EXPECT_NE(crown->getPosition(), Centre());
        Act(eps);
        EXPECT_EQ(crown->getPosition(), Centre());
        EXPECT_EQ(Clip(crown), r.clip[1]);
        Act(r.time[1] - eps);
        EXPECT_EQ(Clip(crown), r.clip[1]);
        Act(eps);
        EXPECT_EQ(Clip(crown), r.clip[2]);
        Act(r.time[2] - eps);
        EXPECT_TRUE(crown->isVisible());
        EXPECT_EQ(Count(0), 0);
        EXPECT_EQ(Effect_Plays(STAR), 0);
        Act(eps);
        EXPECT_FALSE(crown->isVisible());
        EXPECT_EQ(crown->getPosition(), Icon(0));
        EXPECT_EQ(Count(0), 1);
        EXPECT_EQ(Sparkles_At(Icon(0)), 3);
        EXPECT_EQ(Effect_Plays(STAR), 1);
        EXPECT_FALSE(Scene->m_Effect_Crown.Process(DT));
    }
}

// A seed keeps its fixed times whatever its clips last (0.25 s each here):
// 0.66 s to the middle, 1.16 s there, 0.86 s to the seed goal's icon (the
// second goal), 2.68 s in all, and counts goal 230.
TEST_F(Goal_Flight, ASeedLandsAfterItsFixedTimesAndCountsTheSeedGoal)
{
    Load(Goals(GOAL_COLOR_FIRST, 10, GOAL_SEED, 4), Still_Board({{8, 8, "z"}}));
    ASSERT_NE(Slot(Scene->m_Effect_Seed, 11), nullptr) << "all twelve built at loading";
    EXPECT_EQ(Clip(Slot(Scene->m_Effect_Seed, 11)), "seed01");
    EXPECT_FALSE(Slot(Scene->m_Effect_Seed, 11)->isVisible());
    Audio_Recorder()->clear();

    Scene->Set_Effect_Tresure(nullptr, KIND_SEED, 500, 200, 0);
    eng::Node* seed = Slot(Scene->m_Effect_Seed, 0);
    EXPECT_EQ(Effect_Plays(START), 1);
    EXPECT_EQ(Clip(seed), "seed01");
    Act(0.65f);
    EXPECT_NE(seed->getPosition(), Centre());
    Act(0.01f);
    EXPECT_EQ(seed->getPosition(), Centre());
    EXPECT_EQ(Clip(seed), "seed02");
    Act(1.15f);
    EXPECT_EQ(Clip(seed), "seed02");
    Act(0.01f);
    EXPECT_EQ(Clip(seed), "seed03");
    Act(0.85f);
    EXPECT_TRUE(seed->isVisible());
    EXPECT_EQ(Count(1), 0);
    Act(0.01f);
    EXPECT_FALSE(seed->isVisible());
    EXPECT_EQ(seed->getPosition(), Icon(1));
    EXPECT_EQ(Count(1), 1);
    EXPECT_EQ(Count(0), 0);
    EXPECT_EQ(Sparkles_At(Icon(1)), 3);
    EXPECT_EQ(Effect_Plays(STAR), 1);
}

// Two grails tapped during their show at the middle: both count at once, the
// star sound plays once and one burst of three sparkles stands at the grail
// goal's icon; a tap with nothing in the air does nothing.
TEST_F(Goal_Flight, ATapDuringTheShowCountsBothGrailsWithOneSoundAndOneBurst)
{
    Load(Goals(GOAL_HOLYGRAIL, 2), Still_Board({{8, 8, "h"}, {8, 7, "h"}}));
    Audio_Recorder()->clear();
    Scene->Set_Effect_Tresure(nullptr, KIND_HOLYGRAIL, 100, 300, 0);
    Scene->Set_Effect_Tresure(nullptr, KIND_HOLYGRAIL, 200, 300, 0);
    EXPECT_EQ(Effect_Plays(GRAIL_START), 2);
    EXPECT_EQ(Effect_Plays(START), 0);
    Act(0.66f);
    Act(0.5f);
    ASSERT_EQ(Clip(Slot(Scene->m_Effect_Holygrail, 1)), "holygrail02");
    EXPECT_TRUE(Scene->m_Effect_Holygrail.Process(DT));

    Tap();
    EXPECT_EQ(Count(0), 2);
    EXPECT_EQ(Effect_Plays(STAR), 1);
    EXPECT_EQ(Sparkles_At(Icon(0)), 3);
    EXPECT_FALSE(Slot(Scene->m_Effect_Holygrail, 0)->isVisible());
    EXPECT_FALSE(Slot(Scene->m_Effect_Holygrail, 1)->isVisible());
    EXPECT_FALSE(Scene->m_Effect_Holygrail.Process(DT));

    // stopped: nothing of theirs lands later, and another tap is silent
    Act(3.0f);
    Tap();
    EXPECT_EQ(Count(0), 2);
    EXPECT_EQ(Effect_Plays(STAR), 1);
}

// Thirteen seeds before the first lands: the thirteenth takes slot 0 again
// and the flight it cuts short counts at once, so all thirteen count.
TEST_F(Goal_Flight, TheThirteenthSeedCountsTheFlightItReplaces)
{
    Load(Goals(GOAL_SEED, 13), Still_Board({{8, 8, "z"}}));
    for (int i = 0; i < 12; ++i)
        Scene->Set_Effect_Tresure(nullptr, KIND_SEED, 50.0f + 10 * i, 200, 0);
    Run(1.0f);
    EXPECT_EQ(Count(0), 0);
    Scene->Set_Effect_Tresure(nullptr, KIND_SEED, 600, 100, 0);
    EXPECT_EQ(Count(0), 1);
    EXPECT_EQ(Slot(Scene->m_Effect_Seed, 0)->getPosition(), eng::Vec2(600, 100));
    EXPECT_EQ(Clip(Slot(Scene->m_Effect_Seed, 0)), "seed01");
    Run(1.75f);
    EXPECT_EQ(Count(0), 12) << "the other eleven of the first twelve";
    EXPECT_TRUE(Scene->m_Effect_Seed.Process(DT));
    Run(1.0f);
    EXPECT_EQ(Count(0), 13);
    EXPECT_FALSE(Scene->m_Effect_Seed.Process(DT));
}

// An object flight makes the record's own skeleton on the interface layer and
// plays its clips by name. One whose id is no goal flies to (0, 0), bursts
// there and still reaches the panel with its id (a score goal first: the
// panel adds it there, its rule); a goal's own object lands on its icon. A
// second flight on a slot removes the slot's old skeleton.
TEST_F(Goal_Flight, AnObjectOfNoGoalFliesToTheCornerAndStillReachesThePanel)
{
    Load_Object(Goals(GOAL_SCORE, 50000, GIFT_ID, 2));
    const Object_Info stray = Record(107, "gift_box", "gift_get_");
    Audio_Recorder()->clear();
    Scene->Set_Effect_Object(&stray, 300, 400);
    eng::Node* n = Object_Slot(0);
    ASSERT_NE(dynamic_cast<eng::SkeletonAnimation*>(n), nullptr);
    EXPECT_EQ(n->getParent(), Scene->Layer_UI);
    EXPECT_EQ(n->getLocalZOrder(), 999999);
    EXPECT_EQ(n->getTag(), 0);
    EXPECT_EQ(Clip(n), "gift_get_01");
    EXPECT_EQ(Effect_Plays(START), 1);
    Act(0.66f);
    EXPECT_EQ(Clip(n), "gift_get_02");
    Act(1.16f);
    EXPECT_EQ(Clip(n), "gift_get_03");
    Act(0.86f);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(n->getPosition(), eng::Vec2::ZERO);
    EXPECT_EQ(Sparkles_At(eng::Vec2::ZERO), 3);
    EXPECT_EQ(Count(0), 1) << "the call reached the panel";
    EXPECT_EQ(Count(1), 0);

    // the table's own record, a goal: to its icon
    Next_Case();
    Load_Object(Goals(GIFT_ID, 2));
    const Object_Info* gift = G.Info.Tables.Get_OBJECT_INFO(0);
    ASSERT_NE(gift, nullptr);
    for (int i = 0; i < Effect_Object::FLIGHTS; ++i)
        Scene->Set_Effect_Object(gift, 300, 400);
    Run(2.8f);
    EXPECT_EQ(Count(0), 2) << "a goal of two counts no further";
    eng::Node* first = Object_Slot(0);
    EXPECT_EQ(first->getPosition(), Icon(0));
    first->retain();
    Scene->Set_Effect_Object(gift, 300, 400);
    EXPECT_EQ(first->getParent(), nullptr) << "the old skeleton goes";
    EXPECT_NE(Object_Slot(0), first);
    EXPECT_EQ(Object_Slot(0)->getParent(), Scene->Layer_UI);
    first->release();
}

// Two objects in the air: a tap counts both, plays the star sound once and
// bursts once, where the first of them is.
TEST_F(Goal_Flight, ATapCountsEveryObjectWithOneBurstWhereTheFirstIs)
{
    Load_Object(Goals(GIFT_ID, 3));
    const Object_Info* gift = G.Info.Tables.Get_OBJECT_INFO(0);
    ASSERT_NE(gift, nullptr);
    Scene->Set_Effect_Object(gift, 100, 300);
    Scene->Set_Effect_Object(gift, 600, 300);
    Act(0.3f);
    const eng::Vec2 at = Object_Slot(0)->getPosition();
    Audio_Recorder()->clear();
    Tap();
    EXPECT_EQ(Count(0), 2);
    EXPECT_EQ(Effect_Plays(STAR), 1);
    EXPECT_EQ(Sparkles_At(at), 3);
    EXPECT_FALSE(Scene->m_Effect_Object.Process(DT));
}

// A skeleton name that is no plain name ("../x", "a/b") is never looked up,
// and a missing skeleton or one without the clips shows nothing: each flight
// still flies its time and counts when it lands.
TEST_F(Goal_Flight, AnObjectWithoutItsSkeletonOrClipsShowsNothingAndStillCounts)
{
    const struct
    {
        const char* skeleton;
        const char* clips;
        bool made;
    } rows[] = {
        {"../x", "gift_get_", false},
        {"a/b", "gift_get_", false},
        {"no_such_box", "gift_get_", false},
        {"gift_box", "gift_none_", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.skeleton);
        Next_Case();
        // real skeletons where "../x" and "a/b" would lead if they were looked up
        namespace fs = std::filesystem;
        fs::create_directories(Images() + "/a");
        for (const std::string& to : {Dir.path() + "/x", Images() + "/a/b"}) {
            fs::copy_file(Images() + "/gift_box.json", to + ".json", fs::copy_options::overwrite_existing);
            fs::copy_file(Images() + "/gift_box.atlas", to + ".atlas", fs::copy_options::overwrite_existing);
        }
        for (const std::string& to : {Dir.path() + "/stage_avatar.png", Images() + "/a/stage_avatar.png"})
            fs::copy_file(Images() + "/stage_avatar.png", to, fs::copy_options::overwrite_existing);
        Load_Object(Goals(GIFT_ID, 2));
        const Object_Info odd = Record(GIFT_ID, r.skeleton, r.clips);
        Scene->Set_Effect_Object(&odd, 300, 400);
        eng::Node* n = Object_Slot(0);
        ASSERT_NE(n, nullptr);
        auto* skeleton = dynamic_cast<eng::SkeletonAnimation*>(n);
        EXPECT_EQ(skeleton != nullptr, r.made);
        EXPECT_EQ(n->getParent(), Scene->Layer_UI);
        if (skeleton)
            EXPECT_EQ(skeleton->getOpacity(), 0);
        EXPECT_TRUE(Scene->m_Effect_Object.Process(DT));
        Phases(0.66f, 1.16f, 0.86f, 0.01f);
        EXPECT_EQ(Count(0), 0);
        Act(0.01f);
        EXPECT_EQ(Count(0), 1);
        EXPECT_FALSE(Scene->m_Effect_Object.Process(DT));
    }
}

// Without its skeleton file a crown still flies, at once (its clips last
// nothing), and counts.
TEST_F(Goal_Flight, ACrownWithoutItsSkeletonStillCounts)
{
    std::filesystem::remove(Images() + "/chainbox.json");
    Load(Goals(GOAL_CROWN, 3), Still_Board({{8, 8, "c"}}));
    Scene->Set_Effect_Tresure(nullptr, KIND_CROWN, 100, 300, 0);
    eng::Node* crown = Slot(Scene->m_Effect_Crown, 0);
    ASSERT_NE(crown, nullptr);
    EXPECT_EQ(dynamic_cast<eng::SkeletonAnimation*>(crown), nullptr);
    for (int i = 0; i < 3; ++i)
        Act(DT);
    EXPECT_EQ(Count(0), 1);
}

// A map without crowns, seeds, grails or objects builds none of the four:
// nothing on the layers, Process false, a tap silent, and the forwarders
// start nothing and count nothing.
TEST_F(Goal_Flight, AFamilyTheMapDoesNotUseIsNeverBuilt)
{
    Load(Goals(GOAL_COLOR_FIRST, 10), Still_Board({}));
    EXPECT_EQ(Slot(Scene->m_Effect_Crown, 0), nullptr);
    EXPECT_EQ(Slot(Scene->m_Effect_Seed, 0), nullptr);
    EXPECT_EQ(Slot(Scene->m_Effect_Holygrail, 0), nullptr);
    const size_t ui = Scene->Layer_UI->getChildren().size();
    const size_t effects = Board->Get_Layer_Effect()->getChildren().size();
    Audio_Recorder()->clear();

    const Object_Info gift = Record(GOAL_COLOR_FIRST, "gift_box", "gift_get_");
    for (uint8_t kind : {KIND_CROWN, KIND_SEED, KIND_HOLYGRAIL})
        Scene->Set_Effect_Tresure(nullptr, kind, 100, 300, 0);
    Scene->Set_Effect_Object(&gift, 100, 300);
    Tap();
    Act(3.0f);
    EXPECT_EQ(Object_Slot(0), nullptr);
    EXPECT_EQ(Scene->Layer_UI->getChildren().size(), ui);
    EXPECT_EQ(Board->Get_Layer_Effect()->getChildren().size(), effects);
    EXPECT_FALSE(Scene->m_Effect_Object.Process(DT));
    EXPECT_FALSE(Scene->m_Effect_Crown.Process(DT));
    EXPECT_FALSE(Scene->m_Effect_Seed.Process(DT));
    EXPECT_FALSE(Scene->m_Effect_Holygrail.Process(DT));
    EXPECT_EQ(Effect_Plays(""), 0);
    EXPECT_EQ(Count(0), 0);
}

// Each family's flight alone holds the scene's busy chain, which stands before
// the monsters' step; once it has landed the chain lets go.
TEST_F(Goal_Flight, EachFamilyInTheAirHoldsTheBusyChain)
{
    Fixture_Stage f = Goals(GOAL_CROWN, 5, GOAL_SEED, 5);
    f.Goal(2, GIFT_ID, 5);
    Load_Object(f, {{8, 8, "c"}, {8, 7, "z"}, {8, 6, "h"}});
    const Object_Info* gift = G.Info.Tables.Get_OBJECT_INFO(0);
    ASSERT_NE(gift, nullptr);
    EXPECT_FALSE(Scene->Busy_Chain(DT));
    const struct
    {
        const char* family;
        std::function<void()> start;
        float time[3];
    } rows[] = {
        {"object", [&] { Scene->Set_Effect_Object(gift, 100, 300); }, {0.66f, 1.16f, 0.86f}},
        {"crown", [&] { Scene->Set_Effect_Tresure(nullptr, KIND_CROWN, 100, 300, 0); }, {0.3f, 0.45f, 0.2f}},
        {"seed", [&] { Scene->Set_Effect_Tresure(nullptr, KIND_SEED, 100, 300, 0); }, {0.66f, 1.16f, 0.86f}},
        {"grail", [&] { Scene->Set_Effect_Tresure(nullptr, KIND_HOLYGRAIL, 100, 300, 0); }, {0.66f, 1.16f, 0.86f}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.family);
        r.start();
        EXPECT_TRUE(Scene->Busy_Chain(DT));
        Phases(r.time[0], r.time[1], r.time[2], 0.01f);
        EXPECT_TRUE(Scene->Busy_Chain(DT));
        Act(0.01f);
        EXPECT_FALSE(Scene->Busy_Chain(DT));
    }
}
