/*
 * Drives a boot layer frame by frame and checks its loading steps, its side effects and the scene
 * it hands over to. A boot test prepares the globals and files that the boot reads, calls
 * Start_Boot, which leaves the layer running at step 0, and then steps frames; 14 of them carry
 * loading through to the hand-over. Results are read from the layer's fields, the host's recorded
 * calls and the counters of the scene doubles. Table tests call Next_Case before they set a row's
 * inputs, because it resets that state.
 */
#include "Boot_Test.h"

#include "core/host/JNI_Bridge.h"

#include "platform/files/FileUtils.h"
#include "platform/render/ImageLoader.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Event.h"
#include "platform/scene/LayerColor.h"

#include <cstdio>
#include <vector>

namespace {

class BootTest : public Boot_Test
{
};

// The code has to match in full and in case: "pt" gives 4 but "pt-rBR" falls through to 13, as do
// "KO", the empty string and null. "zh" alone also gives 13, while its two regional forms have
// numbers of their own.
TEST_F(BootTest, DeviceLanguageIsMatchedWhole)
{
    struct Case
    {
        const char* code;
        int language;
    } cases[] = {{"ko", 0},      {"ja", 1},  {"pt", 4},  {"pt-rBR", 13}, {"in", 9}, {"zh-rCN", 11},
                 {"zh-rTW", 12}, {"zh", 13}, {"en", 13}, {"", 13},       {"KO", 13}};
    for (const Case& c : cases)
        EXPECT_EQ(HelloWorld::Language_Of_Device(c.code), c.language) << c.code;
    EXPECT_EQ(HelloWorld::Language_Of_Device(nullptr), 13);
}

TEST_F(BootTest, FirstStartChoosesTheLanguageAndLoadsOneStepAFrame)
{
    // Set before the boot starts, because step 0 turns the device code into the language option:
    // "pt" becomes 4 below.
    std::snprintf(G.Device_Language, sizeof(G.Device_Language), "%s", "pt");
    Start_Boot();
    // "Images" is searched from launch: the boot's set-up already finds the pick groups
    EXPECT_EQ(G.Info.Get_PART_PICK_INFO()[0].Count, 2);
    // gauge value after each frame's step; step 13 and the hand-over share a frame
    const float gauge[] = {0, 5, 9, 16, 20, 30, 42, 60, 67, 70, 80, 90, 100, 100};
    for (int step = 0; step < 14; ++step) {
        // A fatal check, since once the step and the loop index part, each later gauge comparison
        // would be against the wrong entry.
        ASSERT_EQ(Boot->Load_Step, step);
        Frame();
        EXPECT_FLOAT_EQ(Boot->Gage_Value, gauge[step]) << "step " << step;
        EXPECT_EQ(Boot->Load_Step, step + 1);
        EXPECT_EQ(g_SceneStory_Init_Calls, step == 13 ? 1 : 0);
        if (step == 0) {
            EXPECT_EQ(G.Option.Get_Language(), 4);
            EXPECT_EQ(G.Info.Get_Age(), 99);
            EXPECT_TRUE(Boot->Back_Layer->isVisible());
            EXPECT_FALSE(Boot->Load_Gage.Frame->isVisible());
        }
        if (step == 1)
            EXPECT_TRUE(Boot->Load_Gage.Frame->isVisible());
    }
    EXPECT_EQ(G.Boot_Done, 1);
    // Both flags read -1 once the hand-over is done. Load_Done is 1 while a finished load still
    // waits for the entry transition.
    EXPECT_EQ(Boot->Enter_Done, -1);
    EXPECT_EQ(Boot->Load_Done, -1);
    EXPECT_EQ(Boot->Load_Gage.Fill->getContentSize().width, Boot->Load_Gage.Width);
    EXPECT_EQ(g_SceneStory_Story_Index, 0);
    EXPECT_TRUE(Exists("Game.txt"));
    EXPECT_TRUE(Exists("Once_Info.txt"));

    // the three notifications, once
    auto heart = Host->callsTo("HeartAlarmPush");
    ASSERT_EQ(heart.size(), 1u);
    EXPECT_EQ(heart[0].args[0].s, G.Text.Get_Text(303));
    // Without this, a text table that failed to load would pass the check above, with empty equal
    // to empty.
    EXPECT_NE(heart[0].args[0].s, "");
    auto alarms = Host->callsTo("AlarmPush");
    ASSERT_EQ(alarms.size(), 2u);
    // The last argument tells the two alarms apart, 0 and 1, and 259200 is three times 86400.
    // Whole argument lists are compared, so order and types count too.
    EXPECT_EQ(alarms[0].args, (eng::HostArgs{eng::HostValue::String(G.Text.Get_Text(498)), eng::HostValue::Int(86400),
                                             eng::HostValue::Int(0)}));
    EXPECT_EQ(alarms[1].args, (eng::HostArgs{eng::HostValue::String(G.Text.Get_Text(499)), eng::HostValue::Int(259200),
                                             eng::HostValue::Int(1)}));
    // Keeps the finished boot stepping to show that neither the notifications nor the hand-over
    // repeat.
    Frames(40);
    EXPECT_EQ(Host->callsTo("AlarmPush").size(), 2u);
    EXPECT_EQ(g_SceneStory_Init_Calls, 1);
    EXPECT_EQ(Host->callsTo("ThirdPratyInitializingAndSetConsentStatus").size(), 1u);
}

// The big pictures decode ahead from the set-up on, and each is taken by the
// step that loads it (one left waiting would be decoded for nothing and kept).
TEST_F(BootTest, TheBigPicturesAreDecodedAheadAndTakenByTheirSteps)
{
    eng::ImageLoader& loader = eng::ImageLoader::getInstance();
    loader.stop();
    // The caches are shared by the whole process. A picture left by an earlier test could satisfy
    // the texture checks at the end without this boot having loaded it.
    eng::SpriteFrameCache::getInstance().removeSpriteFrames();
    eng::TextureCache::getInstance().removeAllTextures();
    auto path = [](const char* file) { return eng::FileUtils::getInstance()->fullPathForFilename(file); };
    const char* const pictures[] = {"sub.png",         "basic.png",        "char01.png",
                                    "00_IMG_Game.png", "window_dress.png", "flag.png"};
    Start_Boot();
    // The boot is still at step 0 here, so the requests come from its set-up and no loading step
    // has taken one yet.
    for (const char* p : pictures)
        EXPECT_TRUE(loader.isRequested(path(p))) << p;
    Frames(20);
    EXPECT_EQ(G.Boot_Done, 1);
    for (const char* p : pictures) {
        // A request that is gone could also have been dropped, so the texture must be in the cache
        // as well. Both lookups use the full path as key.
        EXPECT_FALSE(loader.isRequested(path(p))) << p;
        EXPECT_NE(eng::TextureCache::getInstance().getTextureForKey(path(p)), nullptr) << p;
    }
    const BG_Info* bg = G.Info.Get_BG_INFO(1);
    ASSERT_NE(bg, nullptr);
    EXPECT_FALSE(loader.isRequested(path(bg->File_Name)));
    EXPECT_NE(eng::TextureCache::getInstance().getTextureForKey(path(bg->File_Name)), nullptr);
}

// Where the boot goes: consent before loading, then terms, story or lobby.
TEST_F(BootTest, RoutingTable)
{
    enum Next { GDPR, TERM, STORY, LOBBY };
    struct Case
    {
        const char* what;
        int age; // -1: the first start's own age (99)
        bool eea;
        int ready; // g_Ready_GDPR
        const char* device;
        bool terms;     // Terms.txt in the writable directory
        bool seen_once; // Once_Info.txt exists
        Next next;
    } cases[] = {
        {"age 0 opens consent whatever the EEA answer", 0, false, 2, "en", false, false, GDPR},
        {"EEA without consent", -1, true, 0, "en", false, false, GDPR},
        {"EEA with consent recorded", -1, true, 2, "en", false, false, STORY},
        {"Korean without Terms.txt", -1, false, 0, "ko", false, false, TERM},
        {"Korean with Terms.txt", -1, false, 0, "ko", true, false, STORY},
        {"first start", -1, false, 0, "en", false, false, STORY},
        {"later start", -1, false, 0, "en", false, true, LOBBY},
        {"later start in Korean", -1, false, 0, "ko", true, true, LOBBY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Next_Case();
        // The host's answer reads EEA when the boot asks, so it must be set before Start_Boot.
        // Next_Case leaves EEA alone but sets g_Ready_GDPR to 0, which is why the row's values are
        // written after it.
        EEA = c.eea;
        g_Ready_GDPR = c.ready;
        std::snprintf(G.Device_Language, sizeof(G.Device_Language), "%s", c.device);
        if (c.terms)
            Write("Terms.txt", "1");
        if (c.seen_once)
            G.Info.CHK_Once();
        if (c.age >= 0) {
            // a boot built again by the consent scene: no first-time part
            g_Load_Once = 1;
            // With the first-time part skipped, the device code is no longer read, so the language
            // is set by hand. If that part ran, the row's age of 0 would give way to 99 and the
            // consent route would not be tested.
            G.Option.Set_Language(HelloWorld::Language_Of_Device(c.device));
            G.Info.Set_Age(c.age);
        }
        Start_Boot();
        // Loading needs 14 frames; the other 6 would expose a second hand-over.
        Frames(20);
        // All four counters are checked for each row, so a boot that opens the right scene and
        // another one besides still fails.
        EXPECT_EQ(g_Scene_GDPR_Init_Calls, c.next == GDPR ? 1 : 0);
        EXPECT_EQ(g_Scene_Term_Init_Calls, c.next == TERM ? 1 : 0);
        EXPECT_EQ(g_SceneStory_Init_Calls, c.next == STORY ? 1 : 0);
        EXPECT_EQ(g_Scene_Main_Init_Calls, c.next == LOBBY ? 1 : 0);
        if (c.next == GDPR) {
            // loading stops before it starts
            EXPECT_EQ(Boot->Scene_Switched, 1);
            EXPECT_EQ(Boot->Load_Step, 0);
            EXPECT_EQ(G.Boot_Done, 0);
            EXPECT_FALSE(Exists("Game.txt"));
        }
        if (c.next == TERM)
            EXPECT_FALSE(Exists("Once_Info.txt")); // the terms scene decides story or lobby
    }
}

// A next scene that cannot be built leaves the boot showing, not an empty
// screen, and the boot does not try again frame after frame.
TEST_F(BootTest, AHandOverWhoseSceneFailsKeepsTheBoot)
{
    // Each row points at the failure switch and the call counter of one scene double, so the same
    // body serves both routes.
    struct Case
    {
        const char* what;
        bool seen_once;
        bool* fails;
        int* init_calls;
    } cases[] = {
        {"the opening story", false, &g_SceneStory_Init_Fails, &g_SceneStory_Init_Calls},
        {"the lobby", true, &g_Scene_Main_Init_Fails, &g_Scene_Main_Init_Calls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Next_Case();
        if (c.seen_once)
            G.Info.CHK_Once();
        *c.fails = true;
        Start_Boot();
        Frames(20);
        *c.fails = false;
        // The load itself counts as done and the scene was tried once. The switch is already off
        // again, so a retry in the 40 frames below would succeed and show up as a second call or
        // another running layer.
        EXPECT_EQ(G.Boot_Done, 1);
        EXPECT_EQ(*c.init_calls, 1);
        EXPECT_EQ(Running_Layer(), Boot);
        EXPECT_TRUE(Boot->isRunning());
        Frames(40);
        EXPECT_EQ(*c.init_calls, 1);
        EXPECT_EQ(Running_Layer(), Boot);
    }
}

TEST_F(BootTest, ASecondBootSkipsTheFirstTimePart)
{
    g_Load_Once = 1;
    G.Option.Set_Language(13);
    // "ja" would give language 1, so a language that stays 13 shows that the device code was not
    // read. In the same way an age of 20 would have become 99.
    std::snprintf(G.Device_Language, sizeof(G.Device_Language), "%s", "ja");
    G.Info.Set_Age(20);
    Start_Boot();
    Frame();
    EXPECT_EQ(G.Option.Get_Language(), 13);
    EXPECT_EQ(G.Info.Get_Age(), 20); // not reloaded
    EXPECT_EQ(Boot->Load_Step, 1);
    Frames(20);
    EXPECT_EQ(G.Boot_Done, 1);
    EXPECT_EQ(g_SceneStory_Init_Calls, 1);
}

TEST_F(BootTest, TheHandOverWaitsForTheEntryTransition)
{
    Start_Boot();
    Boot->Enter_Done = 0; // as if the entry fade were still running
    Frames(20);
    // Loading is complete after 14 frames but the value stays at 1. The notifications belong to
    // the hand-over, so they are held back with the scene, and one frame after Enter_Done turns 1
    // the story opens.
    EXPECT_EQ(Boot->Load_Done, 1);
    EXPECT_EQ(g_SceneStory_Init_Calls, 0);
    EXPECT_TRUE(Host->callsTo("HeartAlarmPush").empty());
    Boot->Enter_Done = 1;
    Frame();
    EXPECT_EQ(g_SceneStory_Init_Calls, 1);
}

TEST_F(BootTest, BackKeyEndsTheApplicationAfterTheButtonSound)
{
    Start_Boot();
    Frames(3);
    Boot->onKeyReleased(eng::KeyCode::MENU, nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->isEnding());
    Boot->onKeyReleased(eng::KeyCode::BACK, nullptr);
    EXPECT_TRUE(eng::Director::getInstance()->isEnding());
    // The whole log is searched, because other sounds may have been requested around the button's.
    bool button = false;
    for (const auto& r : Rec->requests())
        button |= r.kind == eng::AudioRequest::Kind::PlayEffect && r.name == "SOUND_BUTTON.wav";
    EXPECT_TRUE(button);
}

TEST_F(BootTest, GaugeFillFollowsItsTotal)
{
    Util_Load_Gage gage;
    eng::Node* parent = eng::Node::create();
    // Both gauges are built on this node, so the test holds its own reference until the last
    // check.
    parent->retain();
    gage.Init_Util_Load_Gage(parent, 10.f, 20.f, 200.f, 10.f, 100);
    gage.Set_Gage(50);
    // Half of the total fills half of the width: 50 / 100 * 200 = 100. The frame is 4.5 wider than
    // the bar, 204.5 in all.
    EXPECT_FLOAT_EQ(gage.Fill->getContentSize().width, 100.f);
    EXPECT_FLOAT_EQ(gage.Frame->getContentSize().width, 204.5f);
    Util_Load_Gage empty;
    empty.Init_Util_Load_Gage(parent, 0.f, 0.f, 200.f, 10.f, 0);
    empty.Set_Gage(50); // no total: an empty bar, not a division by zero
    EXPECT_FLOAT_EQ(empty.Fill->getContentSize().width, 0.f);
    parent->release();
}

} // namespace
