// Sound effects and music, gated by the player's switches.
#include "core/_G.h"

#include "platform/media/AudioEngine.h"
#include "platform/render/Sprite.h"

#include <cstdio>

unsigned int _G::Sound_Play(const char* file, bool loop)
{
    // With sound off or no file, the caller gets the largest unsigned value in place of an effect
    // id.
    if (!Option.Get_Volume_Sound() || file == nullptr)
        return static_cast<unsigned int>(-1);
    return eng::AudioEngine::getInstance()->playEffect(file, loop, 1.0f, 0.0f, 1.0f);
}

void _G::Sound_Stop(unsigned int id)
{
    eng::AudioEngine::getInstance()->stopEffect(id);
}

void _G::Sound_Stop_All()
{
    eng::AudioEngine::getInstance()->stopAllEffects();
}

void _G::Sound_Preload(const char* file)
{
    if (file)
        eng::AudioEngine::getInstance()->preloadEffect(file);
}

void _G::Sound_Unload(const char* file)
{
    if (file)
        eng::AudioEngine::getInstance()->unloadEffect(file);
}

void _G::Music_Play(const char* file, bool loop)
{
    // The name is kept even when music is off, so Music_RePlay can start the tune once the player
    // turns music on. A null file clears the name and starts nothing.
    std::snprintf(Music_Name, sizeof(Music_Name), "%s", file ? file : "");
    if (Option.Get_Volume_Music() == 1 && file != nullptr)
        eng::AudioEngine::getInstance()->playBackgroundMusic(file, loop);
}

// The file argument is ignored: whatever background music plays is stopped. Music_Name stays, so
// Music_RePlay can still bring the tune back.
void _G::Music_Stop(const char*)
{
    eng::AudioEngine::getInstance()->stopBackgroundMusic(true);
}

void _G::Music_Pause()
{
    eng::AudioEngine::getInstance()->pauseBackgroundMusic();
}

void _G::Music_Resume()
{
    eng::AudioEngine::getInstance()->resumeBackgroundMusic();
}

void _G::Music_RePlay()
{
    // Does not look at the music switch, so the caller has to. The tune is looped here even if
    // Music_Play was asked to play it once.
    if (Music_Name[0] != '\0')
        eng::AudioEngine::getInstance()->playBackgroundMusic(Music_Name, true);
}

void _G::Press_Switch(Switch which, eng::Sprite* icon, bool replay)
{
    // Off and on, by switch.
    static const char* const FRAMES[2][2] = {{"icon_sound_off.png", "icon_sound.png"},
                                             {"icon_bgm_off.png", "icon_bgm.png"}};
    const bool music = which == SWITCH_MUSIC;
    const uint8_t v = music ? Option.Get_Volume_Music() : Option.Get_Volume_Sound();
    if (v == 0 || v == 1) {
        const uint8_t now = v == 1 ? 0 : 1;
        if (music)
            Option.Set_Volume_Music(now);
        else
            Option.Set_Volume_Sound(now);
        // Replays only on the change from 0 to 1; with no remembered tune, Music_RePlay does
        // nothing.
        if (music && now == 1 && replay)
            Music_RePlay();
        if (icon)
            icon->setSpriteFrame(FRAMES[music ? 1 : 0][now]);
    }
    Option.Save();
    Sound_Play("SOUND_BUTTON.wav", false);
}
