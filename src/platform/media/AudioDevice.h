#pragma once

#include <string>

namespace eng {

// What actually makes the sound. Paths are full paths ("" when the content
// has no such file); ids come from the audio engine.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    virtual void preloadEffect(const std::string& name, const std::string& path) = 0;
    virtual void unloadEffect(const std::string& name, const std::string& path) = 0;
    virtual void playEffect(unsigned int id, const std::string& name, const std::string& path, bool loop, float pitch,
                            float pan, float gain) = 0;
    virtual void stopEffect(unsigned int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(float volume) = 0;

    virtual void playMusic(const std::string& name, const std::string& path, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    virtual bool isMusicPlaying() const = 0;
};

} // namespace eng
