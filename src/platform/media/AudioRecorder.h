#pragma once

#include "platform/media/AudioDevice.h"

#include <string>
#include <vector>

namespace eng {

// Every request the game makes of the audio engine, in order.
struct AudioRequest
{
    enum class Kind {
        PreloadEffect,
        UnloadEffect,
        PlayEffect,
        StopEffect,
        StopAllEffects,
        EffectsVolume,
        PlayMusic,
        StopMusic,
        PauseMusic,
        ResumeMusic,
        MusicVolume
    };
    Kind kind;
    std::string name;    // file name as asked
    std::string path;    // full path found, "" when missing
    unsigned int id = 0; // effects
    bool loop = false;
    float pitch = 1.0f, pan = 0.0f, gain = 1.0f;
    float volume = 0.0f; // volume requests
    bool releaseData = false;
};

// The audio device of headless runs and tests: plays nothing, keeps the music
// state a real device would have, and records everything.
class AudioRecorder : public AudioDevice
{
public:
    void preloadEffect(const std::string& name, const std::string& path) override;
    void unloadEffect(const std::string& name, const std::string& path) override;
    void playEffect(unsigned int id, const std::string& name, const std::string& path, bool loop, float pitch,
                    float pan, float gain) override;
    void stopEffect(unsigned int id) override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    void playMusic(const std::string& name, const std::string& path, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;

    const std::vector<AudioRequest>& requests() const { return requests_; }
    void clear() { requests_.clear(); }
    const std::string& currentMusic() const { return music_; }

private:
    AudioRequest& push(AudioRequest::Kind kind);

    std::vector<AudioRequest> requests_;
    std::string music_; // name of the loaded track, "" when none
    bool musicOn_ = false;
    bool musicPaused_ = false;
};

} // namespace eng
