/*
 * Checks AudioEngine from both sides of its device. With an AudioRecorder installed, calls on the
 * engine turn into a list of requests that the tests compare by position, kind and arguments; with
 * a MixerAudioDevice on a dummy driver, real WAV data is loaded and the playing state is watched.
 * The engine and FileUtils are shared singletons, so the fixture points them at a temporary
 * content root and puts device, volumes and file settings back after each test.
 */
#include "platform/files/FileUtils.h"
#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"
#include "platform/media/MixerAudioDevice.h"
#include "support/DummyAudio.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>

using eng::AudioEngine;
using eng::AudioRecorder;
using eng::AudioRequest;
using Kind = eng::AudioRequest::Kind;

namespace {

// A mono 16-bit PCM WAV of the given length: something the mixer can really load.
std::string wavBytes(int samples)
{
    // WAV numbers are little-endian, so the low byte goes first. The braces build the string from
    // a list of chars, which keeps zero bytes that a C string would end at.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t rate = 22050, dataLen = uint32_t(samples) * 2;
    // The RIFF size leaves out its own eight-byte header: 2000 samples are 4000 data bytes, giving
    // 4036 in a file of 4044 bytes.
    std::string s = "RIFF" + u32(36 + dataLen) + "WAVE";
    s += "fmt " + u32(16) + u16(1) + u16(1) + u32(rate) + u32(rate * 2) + u16(2) + u16(16);
    s += "data" + u32(dataLen);
    // A sawtooth that repeats every 50 samples, 441 times a second at this rate. Its peak is 49 *
    // 400 = 19600, which fits a signed 16-bit sample.
    for (int i = 0; i < samples; ++i)
        s += u16(uint16_t((i % 50) * 400));
    return s;
}

class AudioEngineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eng::FileUtils::getInstance()->reset();
        eng::FileUtils::getInstance()->setContentRoot(root.path());
        ::mkdir(root.file("Images").c_str(), 0755);
        root.write("Images/S_NEXT.wav", wavBytes(2000));
        root.write("Images/MUSIC.mp3", wavBytes(22050));
        recorder = new AudioRecorder;
        // The engine takes ownership here; recorder stays behind as a plain pointer for the tests
        // to read through, valid only while this device is installed.
        audio()->setDevice(std::unique_ptr<eng::AudioDevice>(recorder));
        // Drops whatever installing the device may have recorded, so the first call of a test is
        // requests()[0].
        recorder->clear();
    }
    void TearDown() override
    {
        audio()->setDevice(nullptr);
        // The volumes live in the shared engine, not in the device, so a test that set them to 0
        // would otherwise mute the next one.
        audio()->setEffectsVolume(1);
        audio()->setBackgroundMusicVolume(1);
        eng::FileUtils::getInstance()->reset();
    }
    static AudioEngine* audio() { return AudioEngine::getInstance(); }

    TempDir root;
    AudioRecorder* recorder = nullptr;
};

} // namespace

TEST_F(AudioEngineTest, EffectRequestsReachTheRecorderWithTheirArguments)
{
    audio()->preloadEffect("S_NEXT.wav");
    unsigned int a = audio()->playEffect("S_NEXT.wav", true, 1.0f, -0.5f, 0.25f);
    unsigned int b = audio()->playEffect("S_NEXT.wav");
    audio()->stopEffect(a);
    audio()->setEffectsVolume(0.0f);
    audio()->stopAllEffects();
    audio()->unloadEffect("S_NEXT.wav");

    EXPECT_NE(a, b);
    EXPECT_NE(a, 0u - 1u); // -1 means "no sound" to callers
    const auto& r = recorder->requests();
    // Seven calls, seven requests, in call order. The second play passes only a name, so r[2]
    // shows the defaults: no loop and a gain of 1.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].kind, Kind::PreloadEffect);
    EXPECT_EQ(r[0].path, root.file("Images/S_NEXT.wav"));
    EXPECT_EQ(r[1].kind, Kind::PlayEffect);
    EXPECT_EQ(r[1].name, "S_NEXT.wav");
    EXPECT_EQ(r[1].id, a);
    EXPECT_TRUE(r[1].loop);
    EXPECT_FLOAT_EQ(r[1].pitch, 1.0f);
    EXPECT_FLOAT_EQ(r[1].pan, -0.5f);
    EXPECT_FLOAT_EQ(r[1].gain, 0.25f);
    EXPECT_EQ(r[2].id, b);
    EXPECT_FALSE(r[2].loop);
    EXPECT_FLOAT_EQ(r[2].gain, 1.0f);
    EXPECT_EQ(r[3].kind, Kind::StopEffect);
    EXPECT_EQ(r[3].id, a);
    EXPECT_EQ(r[4].kind, Kind::EffectsVolume);
    EXPECT_FLOAT_EQ(r[4].volume, 0.0f);
    EXPECT_EQ(r[5].kind, Kind::StopAllEffects);
    EXPECT_EQ(r[6].kind, Kind::UnloadEffect);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);
}

TEST_F(AudioEngineTest, MissingEffectIsRecordedWithoutAPath)
{
    audio()->playEffect("nothing.wav");
    ASSERT_EQ(recorder->requests().size(), 1u);
    EXPECT_EQ(recorder->requests()[0].name, "nothing.wav");
    // The engine still passes the request on when the file is not found; the empty path is how the
    // device can tell.
    EXPECT_EQ(recorder->requests()[0].path, "");
}

TEST_F(AudioEngineTest, MusicStateFollowsTheRequests)
{
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->playBackgroundMusic("MUSIC.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->setBackgroundMusicVolume(0.0f);
    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder->currentMusic(), "");

    audio()->playBackgroundMusic("NO_SUCH.mp3", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    const auto& r = recorder->requests();
    // Only the six calls that change something are recorded. The isBackgroundMusicPlaying queries
    // between them add no request, and the last play is listed although it starts nothing.
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].kind, Kind::PlayMusic);
    EXPECT_EQ(r[0].name, "MUSIC.mp3");
    EXPECT_TRUE(r[0].loop);
    EXPECT_EQ(r[1].kind, Kind::PauseMusic);
    EXPECT_EQ(r[2].kind, Kind::ResumeMusic);
    EXPECT_EQ(r[3].kind, Kind::MusicVolume);
    EXPECT_FLOAT_EQ(r[3].volume, 0.0f);
    EXPECT_EQ(r[4].kind, Kind::StopMusic);
    EXPECT_TRUE(r[4].releaseData);
    EXPECT_EQ(r[5].kind, Kind::PlayMusic);
    EXPECT_EQ(r[5].path, "");
}

TEST_F(AudioEngineTest, MixerPlaysMusicByContentAndIgnoresMissingFiles)
{
    DummyAudioDriver noSoundCard;
    auto* mixer = new eng::MixerAudioDevice;
    // This hands the engine a new device in place of the recorder, so recorder must not be used in
    // the rest of this test.
    audio()->setDevice(std::unique_ptr<eng::AudioDevice>(mixer));
    ASSERT_TRUE(mixer->isOpen());

    // a WAV under an ".mp3" name still plays
    audio()->playBackgroundMusic("MUSIC.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    audio()->stopBackgroundMusic(true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    // missing, unreadable and garbage files are silent
    root.write("Images/broken.wav", "not a sound at all");
    audio()->playEffect("nothing.wav");
    audio()->playEffect("broken.wav");
    audio()->playBackgroundMusic("broken.wav", true);
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    // Looped, since 2000 samples last only about 0.09 s and the sound should still be there for
    // the volume change and the stop.
    unsigned int id = audio()->playEffect("S_NEXT.wav", true, 1.0f, 0.5f, 0.5f);
    audio()->setEffectsVolume(0.5f);
    audio()->stopEffect(id);
    // An id that this test never got from playEffect. These last calls have no expectation of
    // their own: they have to return without a crash.
    audio()->stopEffect(12345);
    audio()->unloadEffect("S_NEXT.wav");
    audio()->stopAllEffects();
}
