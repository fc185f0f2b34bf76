// The script's commands on the scene: the background, the figures, the box,
// the fades and shakes, and the sounds.
#include <string>
#include <vector>

#include "Story_Test.h"

namespace {

using Command_Test = Story_Test;

// Counts the StopMusic requests on their own; stops of sound effects are recorded under other
// kinds and do not enter the number.
int Music_Stops()
{
    return Audio_Count(eng::AudioRequest::Kind::StopMusic);
}

TEST_F(Command_Test, TheBackgroundStandsAtTheCentreScaledAndTwoOfThemStopTheMusic)
{
    struct Case
    {
        int story;
        const char* file;
        int stops;
    };
    // The music stops only when story and file match as a pair: story 3 with bg_lobby_04, or story
    // 2 with bg_lobby_03. The next two rows swap the files and expect 0, so neither the story nor
    // the file is enough alone.
    const std::vector<Case> cases = {
        {3, "bg_lobby_04.jpg", 1}, {2, "bg_lobby_03.jpg", 1}, {2, "bg_lobby_04.jpg", 0},
        {3, "bg_lobby_03.jpg", 0}, {0, "bg_lobby_04.jpg", 0}, {3, "bg_lobby_01.jpg", 0},
    };
    for (const Case& c : cases) {
        Next_Case();
        Set_Screen_Geometry(eng::Size(800.f, 1280.f));
        Write(c.file, Fixture("../art_look/look.png"));
        Story_Peek* s = Play(c.story, {std::string("BG_ ") + c.file, "DLY 9", "NAM held"});
        ASSERT_NE(s, nullptr);
        // the empty one it starts with
        EXPECT_FALSE(s->m_BG->isVisible());
        // Play returns before the first command has run, so the starting background can still be
        // seen here; the Frame below runs BG_.
        EXPECT_EQ(s->m_BG->getTexture(), nullptr);
        Frame();
        // Counts the direct children that are sprites at order 0. A command that added the new
        // picture without removing the starting one would give 2. The cast leaves out nodes of
        // other kinds that share the order.
        size_t backgrounds = 0;
        for (eng::Node* n : s->getChildren())
            if (n->getLocalZOrder() == 0 && dynamic_cast<eng::Sprite*>(n))
                ++backgrounds;
        EXPECT_EQ(backgrounds, 1u) << c.file;
        EXPECT_EQ(s->m_BG->getParent(), s);
        EXPECT_TRUE(s->m_BG->isVisible());
        EXPECT_NE(s->m_BG->getTexture(), nullptr) << c.file;
        EXPECT_EQ(s->m_BG->getPosition(), G.Win_Center);
        EXPECT_FLOAT_EQ(s->m_BG->getScale(), G.BG_Scale);
        EXPECT_EQ(s->m_BG->getLocalZOrder(), 0);
        EXPECT_EQ(Music_Stops(), c.stops) << "story " << c.story << " " << c.file;
    }
}

TEST_F(Command_Test, AMissingBackgroundPictureLeavesAnEmptyOne)
{
    // One command runs per frame, so two frames cover BG_ and NAM. The name "after" proves that
    // the script went on past the failed picture, and m_BG must still be an object that later code
    // can use.
    Story_Peek* s = Play(0, {"BG_ no_such_picture.jpg", "NAM after"});
    ASSERT_NE(s, nullptr);
    Frames(2);
    ASSERT_NE(s->m_BG, nullptr);
    EXPECT_TRUE(s->m_BG->isMissing());
    EXPECT_EQ(s->m_Name, "after");
}

TEST_F(Command_Test, TheCharacterSlidesInFromTheSideChiNamesAndFadesIn)
{
    Write_Skeleton("story_fig");
    const float home = G.Win_Center.x - 360.f;
    // The second value is the starting offset from home: rt begins 200 to the right, lf 200 to the
    // left, and both end at home.
    const std::vector<std::pair<std::string, float>> cases = {{"rt", 200.f}, {"lf", -200.f}};
    for (const auto& c : cases) {
        Next_Case();
        Write_Skeleton("story_fig");
        Story_Peek* s =
            Play(0, {"LOD story_fig", "CHI " + c.first, "ANI jump", "DLY 0.5", "ANL jump", "DLY 9", "NAM held"});
        ASSERT_NE(s, nullptr);
        // The three frames run LOD, CHI and ANI. ANI starts the slide, so the figure already
        // stands at its offset, visible but at opacity 0.
        Frames(3);
        ASSERT_NE(s->m_Char, nullptr);
        EXPECT_TRUE(s->m_Char->isVisible());
        EXPECT_NEAR(s->m_Char->getPositionX(), home + c.second, 1.f) << c.first;
        EXPECT_EQ(s->m_Char->getOpacity(), 0);
        Seconds(0.1f);
        // After 0.1 s the figure is about halfway, for rt near home + 100. The margin of 20 allows
        // for whole frames; by 0.25 s the slide and the fade must be over.
        EXPECT_NEAR(s->m_Char->getPositionX(), home + c.second / 2, 20.f) << c.first;
        Seconds(0.15f);
        EXPECT_NEAR(s->m_Char->getPositionX(), home, 0.5f) << c.first;
        EXPECT_EQ(s->m_Char->getOpacity(), 255);
        // the next animation plays in place
        Seconds(0.5f);
        // ANL has run by now, after the 0.5 s delay. It must not start the slide or the fade
        // again, so position and opacity stay at their end values.
        EXPECT_NEAR(s->m_Char->getPositionX(), home, 0.5f);
        EXPECT_EQ(s->m_Char->getOpacity(), 255);
        ASSERT_NE(s->m_Char->getCurrent(0), nullptr);
    }
}

TEST_F(Command_Test, TheFiguresShowHideAndPlayOnTheirTracks)
{
    Write_Skeleton("story_fig");
    Story_Peek* s =
        Play(0, {"LOD story_fig", "LOB story_fig", "OBH ", "OBL jump", "ANL jump", "ANH ", "DLY 9", "NAM held"});
    ASSERT_NE(s, nullptr);
    Frames(2);
    ASSERT_NE(s->m_Char, nullptr);
    ASSERT_NE(s->m_Prop, nullptr);
    // The figure at 2 is drawn over the prop at 1, and both over the background at 0.
    EXPECT_EQ(s->m_Char->getLocalZOrder(), 2);
    EXPECT_EQ(s->m_Prop->getLocalZOrder(), 1);
    Frames(2);
    EXPECT_FALSE(s->m_Prop->isVisible());
    // the prop's animation leaves it hidden
    ASSERT_NE(s->m_Prop->getCurrent(0), nullptr);
    EXPECT_FALSE(s->m_Prop->isVisible());
    // The fifth frame runs ANL, which shows the character; the sixth runs ANH, which hides it
    // again.
    Frame();
    EXPECT_TRUE(s->m_Char->isVisible());
    Frame();
    EXPECT_FALSE(s->m_Char->isVisible());
}

TEST_F(Command_Test, ABadOrMissingSkeletonGivesNoFigureAndItsCommandsDoNothing)
{
    Write_Skeleton("story_fig");
    // A path that climbs out of the folder, a name with no files, and a subfolder. The skeleton
    // story_fig does exist, so a loader that cut the path down to its last part would find it and
    // fail the test.
    for (const char* name : {"../Images/story_fig", "no_such_skeleton", "sub/story_fig"}) {
        Next_Case();
        Write_Skeleton("story_fig");
        Story_Peek* s = Play(0, {std::string("LOD ") + name, std::string("LOB ") + name, "CHI lf", "ANI jump",
                                 "ANL jump", "ANH ", "OBJ jump", "OBA jump", "OBL jump", "OBH ", "NAM after"});
        ASSERT_NE(s, nullptr);
        // Eleven lines, eleven frames: a command without its figure still takes just one frame and
        // does not hold the script.
        Frames(11);
        EXPECT_EQ(s->m_Char, nullptr) << name;
        EXPECT_EQ(s->m_Prop, nullptr) << name;
        EXPECT_EQ(s->m_Name, "after") << name;
    }
}

TEST_F(Command_Test, TheDialogueBoxRisesOnAndHidesOff)
{
    Story_Peek* s = Play(0, {"DLG old", "DBX on", "NAM on", "DBX off", "DBX sideways", "NAM end", "DLY 9", "NAM held"});
    ASSERT_NE(s, nullptr);
    Frame();
    ASSERT_GT(s->m_Box->getChildrenCount(), 0u);
    Frame();
    // DBX on empties the box of the old line and holds the script while the box rises, so "NAM on"
    // has to wait.
    EXPECT_TRUE(s->m_Wait_Script);
    EXPECT_EQ(s->m_Box->getChildrenCount(), 0u);
    EXPECT_EQ(s->m_Label_Text, nullptr);
    EXPECT_TRUE(s->m_Box->isVisible());
    // the line that typed on is gone with its label
    Frames(3, 0.05f);
    Frames(2, 0.05f);
    EXPECT_EQ(s->m_Name, "on");
    // The rise ends at y 200 within the five frames of 0.05 s, and NAM has run after it.
    EXPECT_NEAR(s->m_Box->getPositionY(), 200.f, 0.5f);
    // One frame each for off, sideways and NAM. The unknown word neither shows the box again nor
    // holds the script.
    Frames(3);
    EXPECT_FALSE(s->m_Box->isVisible());
    EXPECT_EQ(s->m_Name, "end");
}

TEST_F(Command_Test, FadesAndShakesHoldTheScriptForTheirTime)
{
    struct Case
    {
        const char* line;
        float released; // seconds
        bool overlay_shown;
        // The overlay's final opacity; -1 means that the row does not check it.
        int overlay_opacity;
    };
    const std::vector<Case> cases = {
        {"FI_ 1.0", 1.0f, false, 0}, {"FO_ 0.5", 0.5f, true, 255}, {"SHK 2", 0.4f, false, -1},
        {"SHG 2", 0.0f, false, -1},  {"DLY 0.3", 0.3f, false, -1},
    };
    for (const Case& c : cases) {
        Next_Case();
        Story_Peek* s = Play(0, {"NAM a", c.line, "NAM after", "DLY 9", "NAM held"});
        ASSERT_NE(s, nullptr);
        Frames(2);
        if (c.released > 0.f) {
            EXPECT_TRUE(s->m_Wait_Script) << c.line;
            // Brackets the release from both sides: for FI_ 1.0 the name is still "a" at 0.95 s
            // and "after" at 1.05 s. SHG holds nothing, so its row needs just one more frame.
            Seconds(c.released - 0.05f);
            EXPECT_EQ(s->m_Name, "a") << c.line;
            Seconds(0.1f);
        } else {
            Frame();
        }
        EXPECT_EQ(s->m_Name, "after") << c.line;
        EXPECT_EQ(s->m_Black->isVisible(), c.overlay_shown) << c.line;
        if (c.overlay_opacity >= 0)
            EXPECT_EQ(s->m_Black->getOpacity(), c.overlay_opacity) << c.line;
        Seconds(0.5f);
        // A shake moves the whole scene, so it must end exactly at the origin or everything would
        // stay shifted.
        EXPECT_EQ(s->getPosition(), eng::Vec2(0.f, 0.f)) << c.line;
    }
}

TEST_F(Command_Test, ThePortalSoundStartsTheLobbyMusicOnceInTheOpening)
{
    Story_Peek* s = Play(0, {"EFF portalopen.wav", "EFF portalopen.wav", "DLY 9", "NAM held"});
    ASSERT_NE(s, nullptr);
    Frames(3);
    EXPECT_EQ(Effect_Plays("portalopen.wav"), 2);
    // Both lines play the sound, but the first one sets Cur_Music to 1, and that keeps the second
    // from starting the music again.
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::PlayMusic, "MUSIC_LOBBY.mp3"), 1);
    EXPECT_EQ(G.Cur_Music, 1);

    // in another story, or with the lobby music already on, none starts
    for (int story : {1, 0}) {
        Next_Case();
        // Each case breaks one condition alone: story 1 with no music on, then story 0 with the
        // lobby music already on.
        G.Cur_Music = story == 0 ? 1 : 0;
        s = Play(story, {"EFF portalopen.wav", "DLY 9", "NAM held"});
        ASSERT_NE(s, nullptr);
        Frames(2);
        EXPECT_EQ(Effect_Plays("portalopen.wav"), 1);
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::PlayMusic), 0) << story;
    }
}

TEST_F(Command_Test, OffStopsTheLastLoopOnlyAndSkipStopsBoth)
{
    G.Option.Set_Volume_Sound(0);
    Story_Peek* s = Play(1, {"EFL off", "EFL rain.wav", "EFL wind.wav", "EFL off", "DLY 9", "NAM held"});
    ASSERT_NE(s, nullptr);
    Frame();
    // off with none started stops nothing
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopEffect), 0);
    Frames(3);
    std::vector<unsigned int> loops;
    std::vector<unsigned int> stopped;
    // Collects ids in the order of the requests, so loops[0] is rain.wav and loops[1] is wind.wav.
    // Only the second may be in the stopped list.
    for (const eng::AudioRequest& q : Audio_Recorder()->requests()) {
        if (q.kind == eng::AudioRequest::Kind::PlayEffect && q.loop)
            loops.push_back(q.id);
        if (q.kind == eng::AudioRequest::Kind::StopEffect)
            stopped.push_back(q.id);
    }
    ASSERT_EQ(loops.size(), 2u);
    EXPECT_EQ(stopped, std::vector<unsigned int>{loops[1]});
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopMusic), 0);

    s->Callback_Skip(nullptr);
    // The rain loop's id was not stopped by EFL off, so skip has to end it with a request that
    // covers all effects.
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopAllEffects), 1);
}

TEST_F(Command_Test, TheSchoolLoopStopsTheMusicInTheSchoolStoryOnly)
{
    // The same sound file in two stories, so the story number alone decides whether the music
    // stops.
    for (int story : {1, 2}) {
        Next_Case();
        Story_Peek* s = Play(story, {"EFL school_loop.wav", "DLY 9", "NAM held"});
        ASSERT_NE(s, nullptr);
        Frames(2);
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopMusic), story == 1 ? 1 : 0) << story;
    }
}

} // namespace
