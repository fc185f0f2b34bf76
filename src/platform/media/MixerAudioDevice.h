#pragma once

#include "platform/media/AudioDevice.h"

#include <map>
#include <string>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Plays through SDL2_mixer. Pitch is accepted and ignored: the mixer has no
// resampling per channel, and the game only ever asks for 1.0.
class MixerAudioDevice : public AudioDevice
{
public:
    MixerAudioDevice();
    ~MixerAudioDevice() override;

    // False when no audio device could be opened; it then plays nothing.
    bool isOpen() const { return open_; }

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

private:
    struct Channel
    {
        unsigned int id = 0;
        Mix_Chunk* chunk = nullptr;
        float gain = 1.0f;
    };

    Mix_Chunk* chunkFor(const std::string& path);
    void applyVolume(int channel);

    bool open_ = false;
    std::map<std::string, Mix_Chunk*> chunks_; // by full path
    std::vector<Channel> channels_;
    float effectsVolume_ = 1.0f;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
};

} // namespace eng
