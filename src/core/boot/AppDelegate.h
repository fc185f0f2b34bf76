#pragma once

#include "platform/app/Application.h"

// The game's entry into the application life cycle.
class AppDelegate : public eng::Application
{
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
