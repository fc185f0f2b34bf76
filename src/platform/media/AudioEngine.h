#pragma once

#include <memory>
#include <string>

namespace eng {

class AudioDevice;

// Sound effects by file name and one background music track. Names are
// looked up through the search paths; a missing or unreadable file is silent.
// The device is a recorder until the program opens the mixer.
class AudioEngine
{
public:
    static AudioEngine* getInstance();

    // Takes ownership. Null goes back to a fresh recorder.
    void setDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice* getDevice() const { return device_.get(); }

    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Returns the id of the sound, good for stopEffect.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                            float gain = 1.0f);
    void stopEffect(unsigned int id);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }
    bool isBackgroundMusicPlaying() const;

private:
    AudioEngine();
    ~AudioEngine();

    std::unique_ptr<AudioDevice> device_;
    unsigned int nextId_ = 1;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
};

} // namespace eng
