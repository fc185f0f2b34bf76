/*
 * Drives the audio, option and small-file code of the global G and checks what it leaves behind.
 * The fixture installs an AudioRecorder as the engine's device before each test, so play calls end
 * up as a list of requests that a test can count and inspect. Option values, files and engine
 * volumes are read back directly. Requests pile up until clear(), so a test that counts more than
 * one scenario has to clear between them.
 */
#include "Core_Test.h"

#include <cstdio>
#include <string>

#include "platform/base/AutoreleasePool.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "support/stage/Goal_Fixture.h"

namespace {

using Kind = eng::AudioRequest::Kind;

class OptionSound : public Core_Test
{
protected:
    void SetUp() override
    {
        Core_Test::SetUp();
        // The raw pointer must be taken before the move, which leaves rec empty. Ownership passes
        // on with the move, so Rec only borrows the recorder.
        auto rec = std::make_unique<eng::AudioRecorder>();
        Rec = rec.get();
        eng::AudioEngine::getInstance()->setDevice(std::move(rec));
    }

    void TearDown() override
    {
        // Takes the recorder off the engine while the base fixture is still up; Rec must not be
        // used from here on.
        eng::AudioEngine::getInstance()->setDevice(nullptr);
        Core_Test::TearDown();
    }

    // Counts the requests of one kind since the last clear(), each comparison adding 0 or 1.
    int Count(Kind k) const
    {
        int n = 0;
        for (const auto& r : Rec->requests())
            n += r.kind == k;
        return n;
    }

    eng::AudioRecorder* Rec = nullptr;
};

TEST_F(OptionSound, SoundAndMusicFollowTheSwitches)
{
    struct Case
    {
        uint8_t sound, music;
        int effects, musics;
    };
    // The two switches treat 2 differently: sound 2 still plays the effect, while music 2 plays
    // nothing. With {2, 2, 1, 0} one effect and no music are recorded.
    for (const Case& c : {Case{1, 1, 1, 1}, Case{0, 1, 0, 1}, Case{2, 2, 1, 0}, Case{1, 0, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << "sound " << int(c.sound) << " music " << int(c.music));
        Rec->clear();
        G.Option.Sound = c.sound;
        G.Option.Music = c.music;
        unsigned int id = G.Sound_Play("SOUND_BUTTON.wav", false);
        G.Music_Play("MUSIC.mp3", true);
        EXPECT_EQ(Count(Kind::PlayEffect), c.effects);
        EXPECT_EQ(Count(Kind::PlayMusic), c.musics);
        // A muted effect has no sound to refer to, so the returned id is all ones.
        if (!c.effects)
            EXPECT_EQ(id, 0xFFFFFFFFu);
        // The name is stored even when music is off, which is what lets Music_RePlay start it
        // later.
        EXPECT_STREQ(G.Music_Name, "MUSIC.mp3");
    }
}

TEST_F(OptionSound, ReplayStartsTheRememberedMusicLooping)
{
    G.Option.Set_Volume_Music(0);
    // Asked for without looping and while muted, so the looping request further down can come only
    // from Music_RePlay.
    G.Music_Play("MUSIC_LOBBY.mp3", false);
    EXPECT_EQ(Count(Kind::PlayMusic), 0);
    G.Option.Set_Volume_Music(1);
    G.Music_RePlay();
    ASSERT_EQ(Count(Kind::PlayMusic), 1);
    EXPECT_EQ(Rec->requests().back().name, "MUSIC_LOBBY.mp3");
    EXPECT_TRUE(Rec->requests().back().loop);

    Reset_G();
    Rec->clear();
    G.Music_RePlay(); // nothing remembered yet
    EXPECT_EQ(Count(Kind::PlayMusic), 0);
}

TEST_F(OptionSound, ASwitchPressTurnsItSavesAndThenClicks)
{
    // Gives the sprites named frames to show, and lets Shown() turn an icon back into the frame
    // name it displays.
    Goal_Frames sheet;
    for (const char* f : {"before.png", "icon_sound.png", "icon_sound_off.png", "icon_bgm.png", "icon_bgm_off.png"})
        sheet.Add(f, eng::Size(40, 40));
    const struct
    {
        _G::Switch Which;
        uint8_t From;
        bool Replay;
        uint8_t To;
        const char* Icon;
        int Clicks, Replays;
    } rows[] = {
        // the click comes after the switch: sound turned off is silent
        {_G::SWITCH_SOUND, 1, false, 0, "icon_sound_off.png", 0, 0},
        {_G::SWITCH_SOUND, 0, false, 1, "icon_sound.png", 1, 0},
        // a value the switch does not know stays, icon and all, and is saved
        {_G::SWITCH_SOUND, 7, false, 7, "before.png", 1, 0},
        {_G::SWITCH_MUSIC, 1, true, 0, "icon_bgm_off.png", 1, 0},
        {_G::SWITCH_MUSIC, 0, true, 1, "icon_bgm.png", 1, 1},
        {_G::SWITCH_MUSIC, 0, false, 1, "icon_bgm.png", 1, 0},
        {_G::SWITCH_MUSIC, 7, true, 7, "before.png", 1, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "switch " << r.Which << " from " << int(r.From) << " replay " << r.Replay);
        Fresh_Case();
        Rec->clear();
        const bool music = r.Which == _G::SWITCH_MUSIC;
        G.Option.Set_Language(13);
        // The switch not under test stays at 1, so the click is audible in the music rows and the
        // other saved byte is known.
        G.Option.Set_Volume_Music(music ? r.From : 1);
        G.Option.Set_Volume_Sound(music ? 1 : r.From);
        // Music_RePlay needs a remembered name; without one the row expecting a replay would
        // record no music.
        std::snprintf(G.Music_Name, sizeof(G.Music_Name), "%s", "MUSIC_LOBBY.mp3");
        // Starts on a frame that neither switch uses, so an icon left alone can be told from one
        // that was set.
        eng::Sprite* icon = eng::Sprite::createWithSpriteFrameName("before.png");

        G.Press_Switch(r.Which, icon, r.Replay);

        EXPECT_EQ(music ? G.Option.Get_Volume_Music() : G.Option.Get_Volume_Sound(), r.To);
        EXPECT_EQ(sheet.Shown(icon), r.Icon);
        EXPECT_EQ(Count(Kind::PlayEffect), r.Clicks);
        EXPECT_EQ(Count(Kind::PlayMusic), r.Replays);
        // Option.txt: the language (int32, little-endian), music, sound, notifications
        const char m = static_cast<char>(music ? r.To : 1), s = static_cast<char>(music ? 1 : r.To);
        // Turning sound from 1 to 0 gives the bytes 0d 00 00 00 01 00 01. The character list keeps
        // the zero bytes, at which a plain string literal would be cut short.
        EXPECT_EQ(Read("Option.txt"), std::string({'\x0d', '\0', '\0', '\0', m, s, '\x01'}));
        eng::AutoreleasePool::instance().drain();
    }
    // no icon to turn: the switch still works
    G.Option.Set_Volume_Sound(1);
    G.Press_Switch(_G::SWITCH_SOUND, nullptr, false);
    EXPECT_EQ(G.Option.Get_Volume_Sound(), 0);
}

TEST_F(OptionSound, SettersSetTheEngineVolumes)
{
    G.Option.Set_Volume_Music(0);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.f);
    // The engine gets full volume for 2, yet the option keeps the raw 2.
    G.Option.Set_Volume_Sound(2);
    EXPECT_FLOAT_EQ(eng::AudioEngine::getInstance()->getEffectsVolume(), 1.f);
    EXPECT_EQ(G.Option.Get_Volume_Sound(), 2);
}

TEST_F(OptionSound, OptionFileFirstStartAndShortFile)
{
    // first start: the boot's language choice survives and the file is written
    G.Option.Set_Language(1);
    G.Option.Load();
    ASSERT_TRUE(G.Option.Save());
    // The explicit length of 7 is needed because the text holds zero bytes.
    EXPECT_EQ(Read("Option.txt"), std::string("\x01\x00\x00\x00\x01\x01\x01", 7));

    // a later start with another device language keeps the stored one
    Reset_G();
    // Differs from the stored 1, so the check shows that Load overwrites it.
    G.Option.Set_Language(0);
    G.Option.Load();
    EXPECT_EQ(G.Option.Get_Language(), 1);

    // a music byte of 2 stays 2
    Write("Option.txt", std::string("\x03\x00\x00\x00\x02\x00\x01", 7));
    Reset_G();
    G.Option.Load();
    EXPECT_EQ(G.Option.Get_Language(), 3);
    EXPECT_EQ(G.Option.Get_Volume_Music(), 2);
    EXPECT_EQ(G.Option.Get_Volume_Sound(), 0);
    EXPECT_EQ(G.Option.Get_Alarm(), 1);
}

TEST_F(OptionSound, InitDefineWritesOptionsAndLogIn)
{
    eng::FileUtils::getInstance()->setContentRoot(KZQ_SOURCE_DIR "/content");
    G.Option.Set_Language(13);
    G.Init_Define();
    EXPECT_TRUE(Exists("Option.txt"));
    EXPECT_EQ(Read("LogIn.txt"), std::string(4, '\0'));
    EXPECT_STREQ(G.Cloud_Date, "00/00/0000");
    EXPECT_STRNE(G.Text.Get_Text(0), "");

    // A stored 1 must survive the second Init_Define, not be reset to the four zero bytes written
    // on the first run.
    Write("LogIn.txt", std::string("\x01\x00\x00\x00", 4));
    G.Init_Define();
    EXPECT_EQ(G.Get_GooglePlay_LogIn(), 1);
}

TEST_F(OptionSound, SmallFilesAndFlags)
{
    G.Set_GooglePlay_Auto_LogIn(0);
    EXPECT_EQ(G.Get_GooglePlay_Auto_LogIn(), 1); // while not logged in
    // The auto flag is not set again here: the 0 given earlier was kept and shows once the login
    // flag is 1.
    G.Set_GooglePlay_LogIn(1);
    EXPECT_EQ(G.Get_GooglePlay_Auto_LogIn(), 0);

    EXPECT_EQ(G.Get_UUID(), nullptr);
    G.Set_UUID("ABCDEFGHIJKLMNOPQRST");
    // Twenty letters go in and the first thirteen are kept.
    EXPECT_EQ(Read("id.txt"), "ABCDEFGHIJKLM");
    // Empties the copy in memory, so the id has to come back from the file.
    std::memset(G.CS_ID, 0, sizeof(G.CS_ID));
    EXPECT_STREQ(G.Get_UUID(), "ABCDEFGHIJKLM");

    G.AD_Value = 5;
    G.Load_AD(); // no file: unchanged
    EXPECT_EQ(G.AD_Value, 5);
    G.Save_AD();
    G.AD_Value = 0;
    G.Load_AD();
    EXPECT_EQ(G.AD_Value, 5);

    std::snprintf(G.Cloud_Date, sizeof(G.Cloud_Date), "12/31/2025");
    G.Google_Cloud_Date_Load(); // absent: created with the current date
    // The file has a fixed size of 128 bytes, though the date takes only ten characters.
    EXPECT_EQ(Read("Cloud.txt").size(), 128u);
    std::snprintf(G.Cloud_Date, sizeof(G.Cloud_Date), "x");
    G.Google_Cloud_Date_Load();
    EXPECT_STREQ(G.Cloud_Date, "12/31/2025");

    uint8_t b = 0;
    // Bits count from the most significant end: index 0 is 0x80 and index 7 is 0x01. Indexes
    // outside 0 to 7 read as 0, even from 0xFF.
    G.Set_Bit(b, 0, 1);
    EXPECT_EQ(b, 0x80);
    EXPECT_EQ(G.Get_Bit(0x80, 0), 1);
    EXPECT_EQ(G.Get_Bit(0x80, 7), 0);
    EXPECT_EQ(G.Get_Bit(0xFF, 8), 0);
    EXPECT_EQ(G.Get_Bit(0xFF, -1), 0);
}

TEST_F(OptionSound, PathsJoinWithoutSeparator)
{
    EXPECT_EQ(g_Get_File_Path("Game.txt"), Dir.string() + "/Game.txt");
    std::snprintf(G.Storage_Dir, sizeof(G.Storage_Dir), "/store");
    // The storage path is joined as is, so the caller supplies the leading slash, whereas
    // g_Get_File_Path puts one in itself.
    EXPECT_EQ(g_Get_Storage_Path("/KZQ_Tool/x"), "/store/KZQ_Tool/x");
    EXPECT_EQ(g_Get_File_Length(Path("none").c_str()), -1);
    Write("five", "12345");
    EXPECT_EQ(g_Get_File_Length(Path("five").c_str()), 5);
}

} // namespace
