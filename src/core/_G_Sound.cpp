// Sound effects and music, gated by the player's switches.
#include "core/_G.h"

#include "platform/media/AudioEngine.h"

#include <cstdio>

unsigned int _G::Sound_Play(const char* file, bool loop)
{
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
    std::snprintf(Music_Name, sizeof(Music_Name), "%s", file ? file : "");
    if (Option.Get_Volume_Music() == 1 && file != nullptr)
        eng::AudioEngine::getInstance()->playBackgroundMusic(file, loop);
}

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
    if (Music_Name[0] != '\0')
        eng::AudioEngine::getInstance()->playBackgroundMusic(Music_Name, true);
}
