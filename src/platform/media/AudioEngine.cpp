/*
 * Passes the game's sound calls to a replaceable AudioDevice, after turning file names into full
 * paths, limiting volumes and giving each effect an id. The engine remembers both volumes so that
 * a new device can be given them. There is a device from construction on, an AudioRecorder by
 * default, so the calls need no null check.
 */
#include "platform/media/AudioEngine.h"

#include "platform/files/FileUtils.h"
#include "platform/media/AudioRecorder.h"

#include <algorithm>

namespace eng {

namespace {

float clamp01(float v)
{
    return std::min(1.0f, std::max(0.0f, v));
}

std::string pathOf(const std::string& file)
{
    return FileUtils::getInstance()->fullPathForFilename(file);
}

} // namespace

AudioEngine* AudioEngine::getInstance()
{
    static AudioEngine instance;
    return &instance;
}

AudioEngine::AudioEngine() : device_(new AudioRecorder) {}

AudioEngine::~AudioEngine() = default;

void AudioEngine::setDevice(std::unique_ptr<AudioDevice> device)
{
    // The old device's music is stopped before the device is destroyed, and it is not started
    // again on the new one.
    if (device_)
        device_->stopMusic(true);
    // A null device brings back the recorder, which keeps device_ usable.
    device_ = device ? std::move(device) : std::unique_ptr<AudioDevice>(new AudioRecorder);
    device_->setEffectsVolume(effectsVolume_);
    device_->setMusicVolume(musicVolume_);
}

void AudioEngine::preloadEffect(const std::string& file)
{
    device_->preloadEffect(file, pathOf(file));
}

void AudioEngine::unloadEffect(const std::string& file)
{
    device_->unloadEffect(file, pathOf(file));
}

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain)
{
    unsigned int id = nextId_++;
    // -1 (all bits) means "no sound" to the game, 0 is never handed out
    if (nextId_ == 0u - 1u)
        nextId_ = 1;
    // Pan is held to -1..1 and gain to 0..1, so a gain of 1.5 plays as 1; pitch goes through
    // unchanged.
    device_->playEffect(id, file, pathOf(file), loop, pitch, std::min(1.0f, std::max(-1.0f, pan)), clamp01(gain));
    return id;
}

void AudioEngine::stopEffect(unsigned int id)
{
    device_->stopEffect(id);
}

void AudioEngine::stopAllEffects()
{
    device_->stopAllEffects();
}

void AudioEngine::setEffectsVolume(float volume)
{
    effectsVolume_ = clamp01(volume);
    device_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop)
{
    device_->playMusic(file, pathOf(file), loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData)
{
    device_->stopMusic(releaseData);
}

void AudioEngine::pauseBackgroundMusic()
{
    device_->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic()
{
    device_->resumeMusic();
}

void AudioEngine::setBackgroundMusicVolume(float volume)
{
    // The limited value is the one stored, so setDevice() later hands on the same volume.
    musicVolume_ = clamp01(volume);
    device_->setMusicVolume(musicVolume_);
}

bool AudioEngine::isBackgroundMusicPlaying() const
{
    return device_->isMusicPlaying();
}

} // namespace eng
