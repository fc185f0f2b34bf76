#pragma once

#include "platform/app/Application.h"

// Stands in for the game's delegate until the game is built: same screen
// geometry, and one scene that says the game is not there yet.
class PendingApp : public eng::Application
{
public:
    static const char* note();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
