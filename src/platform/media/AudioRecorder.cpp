/*
 * Each command appends one request through push() and fills in the fields that matter to it,
 * leaving the rest at their defaults. Music commands also update a track name and two flags, and
 * isMusicPlaying() answers from the flags alone. Clearing the list of requests therefore leaves
 * the music state as it was.
 */
#include "platform/media/AudioRecorder.h"

namespace eng {

// The reference points into the vector, so fill it in before the next push, which may reallocate
// and leave it dangling.
AudioRequest& AudioRecorder::push(AudioRequest::Kind kind)
{
    requests_.push_back(AudioRequest{kind, {}, {}});
    return requests_.back();
}

void AudioRecorder::preloadEffect(const std::string& name, const std::string& path)
{
    AudioRequest& r = push(AudioRequest::Kind::PreloadEffect);
    r.name = name;
    r.path = path;
}

void AudioRecorder::unloadEffect(const std::string& name, const std::string& path)
{
    AudioRequest& r = push(AudioRequest::Kind::UnloadEffect);
    r.name = name;
    r.path = path;
}

void AudioRecorder::playEffect(unsigned int id, const std::string& name, const std::string& path, bool loop,
                               float pitch, float pan, float gain)
{
    AudioRequest& r = push(AudioRequest::Kind::PlayEffect);
    r.id = id;
    r.name = name;
    r.path = path;
    r.loop = loop;
    r.pitch = pitch;
    r.pan = pan;
    r.gain = gain;
}

void AudioRecorder::stopEffect(unsigned int id)
{
    push(AudioRequest::Kind::StopEffect).id = id;
}

void AudioRecorder::stopAllEffects()
{
    push(AudioRequest::Kind::StopAllEffects);
}

void AudioRecorder::setEffectsVolume(float volume)
{
    push(AudioRequest::Kind::EffectsVolume).volume = volume;
}

void AudioRecorder::playMusic(const std::string& name, const std::string& path, bool loop)
{
    AudioRequest& r = push(AudioRequest::Kind::PlayMusic);
    r.name = name;
    r.path = path;
    r.loop = loop;
    // a missing file plays nothing, as on the real device
    music_ = path.empty() ? std::string() : name;
    // An empty path also ends the track that was on, so isMusicPlaying() turns false.
    musicOn_ = !path.empty();
    musicPaused_ = false;
}

void AudioRecorder::stopMusic(bool releaseData)
{
    push(AudioRequest::Kind::StopMusic).releaseData = releaseData;
    musicOn_ = false;
    musicPaused_ = false;
    // Without releaseData the name stays, so currentMusic() still reports a track that is stopped.
    if (releaseData)
        music_.clear();
}

void AudioRecorder::pauseMusic()
{
    push(AudioRequest::Kind::PauseMusic);
    if (musicOn_)
        musicPaused_ = true;
}

void AudioRecorder::resumeMusic()
{
    push(AudioRequest::Kind::ResumeMusic);
    // Resuming after a stop starts nothing, because musicOn_ is still false.
    musicPaused_ = false;
}

void AudioRecorder::setMusicVolume(float volume)
{
    push(AudioRequest::Kind::MusicVolume).volume = volume;
}

bool AudioRecorder::isMusicPlaying() const
{
    return musicOn_ && !musicPaused_;
}

} // namespace eng
