/*
 * Turns device calls into SDL_mixer calls, with loaded sounds kept in a map by path and one music
 * track loaded at a time. An effect goes through chunkFor(), which loads on first use, then onto a
 * mixer channel whose entry in channels_ remembers id, sound and gain for later stops and volume
 * changes. If opening fails, open_ stays false and both chunks_ and channels_ stay empty, so
 * lookups and loops over them find nothing.
 */
#include "platform/media/MixerAudioDevice.h"

#include "platform/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace eng {

namespace {

const int kChannels = 32;

// Maps 0..1 to the mixer's 0..128 scale, rounding to nearest: 0.5 gives 64.
int mixVolume(float v)
{
    return static_cast<int>(std::lround(v * MIX_MAX_VOLUME));
}

} // namespace

MixerAudioDevice::MixerAudioDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log(LogLevel::Error, "no audio: %s", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log(LogLevel::Error, "no audio: %s", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    open_ = true;
    // Sized by what the mixer reports it allocated, so an index into channels_ is also a mixer
    // channel number.
    channels_.resize(static_cast<size_t>(Mix_AllocateChannels(kChannels)));
}

MixerAudioDevice::~MixerAudioDevice()
{
    if (!open_)
        return;
    // Playback is halted before anything is freed, so no channel reads freed samples, and the
    // mixer closes after the frees.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_)
        Mix_FreeMusic(music_);
    for (auto& c : chunks_)
        Mix_FreeChunk(c.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudioDevice::chunkFor(const std::string& path)
{
    if (!open_ || path.empty())
        return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end())
        return it->second;
    // the format is detected from the bytes, whatever the name says
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    // A failed load is not cached: the next request for this path tries, and logs, again.
    if (!chunk) {
        log(LogLevel::Error, "cannot load sound %s: %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    log(LogLevel::Info, "loaded sound %s", path.c_str());
    chunks_[path] = chunk;
    return chunk;
}

void MixerAudioDevice::applyVolume(int channel)
{
    // The two factors multiply: gain 0.5 at effects volume 0.5 is 0.25, or 32 of 128.
    Mix_Volume(channel, mixVolume(channels_[static_cast<size_t>(channel)].gain * effectsVolume_));
}

void MixerAudioDevice::preloadEffect(const std::string&, const std::string& path)
{
    chunkFor(path);
}

void MixerAudioDevice::unloadEffect(const std::string&, const std::string& path)
{
    auto it = chunks_.find(path);
    if (it == chunks_.end())
        return;
    // Channels holding this sound are halted and their entries cleared first, so none keeps a
    // pointer to the freed chunk.
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].chunk == it->second) {
            Mix_HaltChannel(static_cast<int>(i));
            channels_[i] = Channel();
        }
    }
    Mix_FreeChunk(it->second);
    chunks_.erase(it);
}

void MixerAudioDevice::playEffect(unsigned int id, const std::string&, const std::string& path, bool loop, float,
                                  float pan, float gain)
{
    Mix_Chunk* chunk = chunkFor(path);
    if (!chunk)
        return;
    // Channel -1 asks for a free one; when all are busy the call returns -1 and the sound is
    // dropped. A loop count of 0 plays once, -1 repeats without end.
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || static_cast<size_t>(ch) >= channels_.size())
        return;
    channels_[static_cast<size_t>(ch)] = Channel{id, chunk, gain};
    applyVolume(ch);
    // Panning lowers the far side and leaves the near one full: 0.5 gives left 128, right 255, and
    // -1 gives left 255, right 0. The formula needs pan within -1..1 to fit a byte.
    Uint8 left = static_cast<Uint8>(pan > 0 ? std::lround(255 * (1 - pan)) : 255);
    Uint8 right = static_cast<Uint8>(pan < 0 ? std::lround(255 * (1 + pan)) : 255);
    Mix_SetPanning(ch, left, right);
}

void MixerAudioDevice::stopEffect(unsigned int id)
{
    for (size_t i = 0; i < channels_.size(); ++i) {
        if (channels_[i].id == id) {
            // the channel may have finished and been reused; the id tells
            Mix_HaltChannel(static_cast<int>(i));
            channels_[i] = Channel();
        }
    }
}

void MixerAudioDevice::stopAllEffects()
{
    if (!open_)
        return;
    Mix_HaltChannel(-1);
    for (Channel& c : channels_)
        c = Channel();
}

void MixerAudioDevice::setEffectsVolume(float volume)
{
    effectsVolume_ = volume;
    for (size_t i = 0; i < channels_.size(); ++i)
        applyVolume(static_cast<int>(i));
}

void MixerAudioDevice::playMusic(const std::string&, const std::string& path, bool loop)
{
    if (!open_)
        return;
    Mix_HaltMusic();
    // The same path keeps the loaded track, which then restarts from the beginning. An empty path
    // frees the old track and plays nothing.
    if (music_ && path != musicPath_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
    if (!music_ && !path.empty()) {
        // by content: "MUSIC.mp3" may hold any format the pack generated
        music_ = Mix_LoadMUS_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
        if (!music_) {
            log(LogLevel::Error, "cannot load music %s: %s", path.c_str(), Mix_GetError());
            return;
        }
        log(LogLevel::Info, "loaded music %s", path.c_str());
        musicPath_ = path;
    }
    // For music 1 means play once, unlike the channel call, where the number counts repeats.
    if (music_)
        Mix_PlayMusic(music_, loop ? -1 : 1);
}

void MixerAudioDevice::stopMusic(bool releaseData)
{
    if (!open_)
        return;
    Mix_HaltMusic();
    // Without releaseData the track stays loaded, so playing the same path again skips the load.
    if (releaseData && music_) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
        musicPath_.clear();
    }
}

void MixerAudioDevice::pauseMusic()
{
    if (open_)
        Mix_PauseMusic();
}

void MixerAudioDevice::resumeMusic()
{
    if (open_)
        Mix_ResumeMusic();
}

void MixerAudioDevice::setMusicVolume(float volume)
{
    if (open_)
        Mix_VolumeMusic(mixVolume(volume));
}

bool MixerAudioDevice::isMusicPlaying() const
{
    // The mixer still reports paused music as playing, hence the second test.
    return open_ && Mix_PlayingMusic() && !Mix_PausedMusic();
}

} // namespace eng
