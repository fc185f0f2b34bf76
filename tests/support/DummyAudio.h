#pragma once

#include <cstdlib>
#include <string>

// A real mixer in a test runs on SDL's dummy audio driver while this lives: no
// sound card is needed and nothing reaches the speakers, whatever the run's
// environment says. Make it before the mixer device; the old setting comes back
// when it goes.
class DummyAudioDriver
{
public:
    DummyAudioDriver()
    {
        const char* old = std::getenv(kName);
        hadOld_ = old != nullptr;
        old_ = old ? old : "";
        ::setenv(kName, "dummy", 1);
    }
    ~DummyAudioDriver()
    {
        if (hadOld_)
            ::setenv(kName, old_.c_str(), 1);
        else
            ::unsetenv(kName);
    }
    DummyAudioDriver(const DummyAudioDriver&) = delete;
    DummyAudioDriver& operator=(const DummyAudioDriver&) = delete;

private:
    static constexpr const char* kName = "SDL_AUDIODRIVER";
    bool hadOld_ = false;
    std::string old_;
};
