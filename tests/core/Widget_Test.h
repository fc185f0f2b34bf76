#pragma once

// Helpers for the widget tests: frames made up on the spot, frames of the
// director on the virtual clock, and a running screen to put widgets on.

#include <gtest/gtest.h>

#include <string>

#include "core/_G.h"

#include "platform/base/Clock.h"
#include "platform/base/Types.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"

namespace widget_test {

inline eng::Texture2D* Sheet()
{
    static eng::Texture2D* sheet = [] {
        auto* t = new eng::Texture2D();
        t->initEmpty(1024, 1024);
        return t;
    }();
    return sheet;
}

// A frame of the given upright size; rotated frames lie sideways in the sheet.
inline eng::SpriteFrame* Add_Frame(const std::string& name, float w, float h, bool rotated = false)
{
    eng::SpriteFrame* f =
        eng::SpriteFrame::create(Sheet(), eng::Rect(0, 0, w, h), rotated, eng::Vec2(), eng::Size(w, h));
    eng::SpriteFrameCache::getInstance().addSpriteFrame(f, name);
    return f;
}

inline void Remove_Frame(const std::string& name)
{
    eng::SpriteFrameCache::getInstance().removeSpriteFrameByName(name);
}

// Runs n frames of dt seconds through the director.
inline void Frames(int n, float dt = 1.0f / 60)
{
    for (int i = 0; i < n; ++i)
        eng::Director::getInstance()->mainLoopStep(dt);
}

inline void Seconds(float seconds, float dt = 1.0f / 60)
{
    Frames(static_cast<int>(seconds / dt + 0.5f), dt);
}

// A running 720 x 1280 scene with one layer, G's window size to match.
class Screen_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eng::Director* d = eng::Director::getInstance();
        d->reset();
        d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
        G.Win_Size = eng::Size(720, 1280);
        G.Win_Center = eng::Vec2(360, 640);
        scene = eng::Scene::create();
        layer = eng::Layer::create();
        scene->addChild(layer);
        d->runWithScene(scene);
        Frames(1);
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    eng::Scene* scene = nullptr;
    eng::Layer* layer = nullptr;
};

} // namespace widget_test
