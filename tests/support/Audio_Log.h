#pragma once
// What the game asked of the audio recorder, counted by kind and name.
#include <string>

#include "platform/media/AudioEngine.h"
#include "platform/media/AudioRecorder.h"

inline eng::AudioRecorder* Audio_Recorder()
{
    return dynamic_cast<eng::AudioRecorder*>(eng::AudioEngine::getInstance()->getDevice());
}

// Requests of that kind, of that name ("" for any name).
inline int Audio_Count(eng::AudioRequest::Kind kind, const std::string& name = "")
{
    eng::AudioRecorder* r = Audio_Recorder();
    int n = 0;
    if (r)
        for (const eng::AudioRequest& q : r->requests())
            if (q.kind == kind && (name.empty() || q.name == name))
                ++n;
    return n;
}

inline int Effect_Plays(const std::string& name)
{
    return Audio_Count(eng::AudioRequest::Kind::PlayEffect, name);
}
