#pragma once

#include "engine/platform/Application.h"

// A small stand-in application: a portrait design resolution and a scene of
// coloured squares that follow the finger, so the host can be tried out
// before the game is there.
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
