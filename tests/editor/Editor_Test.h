#pragma once
// The editor's test harness: a fresh G on a 720 x 1280 screen, a data folder
// of the test's own as the writable directory, a frame of its own under every
// picture name a cell shows, and an editor scene with its stage made (New)
// but not entered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/_G.h"
#include "editor/Scene_Make.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/files/MessageBox.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/Director.h"
#include "support/Reset_G.h"
#include "support/TempDir.h"

// Reads what the tests look at in the editor scene.
class Scene_Make_Peek : public Scene_Make
{
public:
    using Scene_Make::m_Stage;
};

class Editor_Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Reset_G();
        Set_Screen_Geometry(eng::Size(720.f, 1280.f));
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->reset();
        std::filesystem::create_directories(Data());
        eng::FileUtils::getInstance()->setWritablePath(Data());
        eng::Clock::instance().setVirtual(false);
        eng::Clock::instance().setVirtual(true);
        eng::clearMessageBoxRecords();
        std::srand(1);
        Frames();
        Editor = new Scene_Make_Peek();
        Editor->New();
    }

    void TearDown() override
    {
        Editor->release();
        Editor = nullptr;
        eng::AutoreleasePool::instance().drain();
        eng::SpriteFrameCache::getInstance().removeSpriteFrames();
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->reset();
    }

    std::string Data() const { return Dir.path() + "/data"; }
    std::string Data_File(const std::string& name) const { return Data() + "/" + name; }

    // A frame of its own for each picture, so a sprite's frame tells its name.
    static void Frames()
    {
        static const char* const names[] = {
            "block_red.png",           "block_orange.png",     "block_yellow.png",
            "block_green.png",         "block_blue.png",       "block_purple.png",
            "block_rocket_yellow.png", "block_chain.png",      "block_jelly_pink_timer.png",
            "block_box_a_02.png",      "block_box_ice_02.png", "block_dish_holygrail.png",
            "block_slate_02.png",      "block_goldroad.png",   "link_12.png",
            "block_fixed_live.png",    "block_ice.png",
        };
        auto* sheet = new eng::Texture2D();
        sheet->initEmpty(64, 64);
        for (const char* n : names)
            eng::SpriteFrameCache::getInstance().addSpriteFrame(
                eng::SpriteFrame::create(sheet, eng::Rect(0, 0, 52, 52), false, eng::Vec2(), eng::Size(52, 52)), n);
        sheet->release();
    }

    static eng::SpriteFrame* Frame(const char* name)
    {
        return eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }

    TempDir Dir;
    Scene_Make_Peek* Editor = nullptr;
};
