/*
 * Gives each test a freshly reset world and hands it an editor scene through the Editor member.
 * SetUp resets the shared singletons, points file writing at a folder inside the test's TempDir,
 * registers blank picture frames and then builds the editor; TearDown releases the editor first
 * and clears the singletons after it. The peek classes add no data: they lift the access of
 * inherited members so that tests can read and set them. The scene is not initialised here, so a
 * test that needs the screen calls init itself.
 */
#pragma once
// The editor's test harness: a fresh G on a 720 x 1280 screen, a data folder
// of the test's own as the writable directory, a frame of its own under every
// picture name a cell shows, and an editor scene with its stage made (New)
// but not entered.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "core/_G.h"
#include "editor/Make_Area.h"
#include "editor/Make_Slot.h"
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
    using Scene_Make::Btn_Area;
    using Scene_Make::Btn_Direction;
    using Scene_Make::Btn_Direction_All;
    using Scene_Make::Btn_Info;
    using Scene_Make::Btn_Match_Mode;
    using Scene_Make::Btn_Shape;
    using Scene_Make::Btn_Shape_Count;
    using Scene_Make::Common_Menu;
    using Scene_Make::m_Area_Current;
    using Scene_Make::m_Area_View;
    using Scene_Make::m_Code;
    using Scene_Make::m_Direction;
    using Scene_Make::m_Make_Box_Area;
    using Scene_Make::m_Make_Box_Block;
    using Scene_Make::m_Make_Box_HA_Stage;
    using Scene_Make::m_Mon_Slot;
    using Scene_Make::m_Run;
    using Scene_Make::m_Shape_Tool;
    using Scene_Make::m_Stage;
    using Scene_Make::m_Step;
    using Scene_Make::m_Tap_Timer;
    using Scene_Make::Mon_Preview;
    using Scene_Make::Spr_Tab;
    using Scene_Make::Spr_Tile_Preview;
    using Scene_Make::Step_Layer;
    using Scene_Make::Step_Menu;
    using Scene_Make::TTF_HA;
    using Scene_Make::TTF_Mon;
    using Scene_Make::TTF_Tab_Bomb_Time;
    using Scene_Make::TTF_Tile;
    using Scene_Make::TTF_Title;
};

// Tests view the scene's own areas through this type by a cast, so it must stay free of fields of
// its own.
class Area_Peek : public Make_Area
{
public:
    using Make_Area::Ani_Object;
    using Make_Area::Cells;
    using Make_Area::Mon;
    using Make_Area::Spr_Tile;
};

// The nodes of a cell, read as cell.*Cell_Nodes::Block.
class Cell_Nodes : public Make_Slot
{
public:
    // If the node is protected, its address may be taken only when named through the deriving
    // class, hence Cell_Nodes:: and not Make_Slot::.
    static constexpr auto Mask = &Cell_Nodes::Spr_Mask;
    static constexpr auto Block = &Cell_Nodes::Spr_Block;
    static constexpr auto Top = &Cell_Nodes::Spr_Top;
    static constexpr auto Bottom = &Cell_Nodes::Spr_Bottom;
    static constexpr auto Box = &Cell_Nodes::Spr_Box;
    static constexpr auto Bomb = &Cell_Nodes::TTF_Bomb_Time;
    static constexpr auto Link = &Cell_Nodes::TTF_Connect;
    static constexpr auto Spawn = &Cell_Nodes::TTF_Create;
    static constexpr auto Arrow = &Cell_Nodes::Font_Direction;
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
        // Off first, so that turning it on is a real switch even if the last test left the clock
        // virtual.
        eng::Clock::instance().setVirtual(false);
        eng::Clock::instance().setVirtual(true);
        eng::clearMessageBoxRecords();
        std::srand(1);
        // Registered before the editor is made, so that the pictures are there when New or a later
        // init looks them up by name.
        Frames();
        Editor = new Scene_Make_Peek();
        Editor->New();
    }

    void TearDown() override
    {
        // The reference that new gave the fixture goes back while the frames and the director are
        // still in place; the pool is drained before those are cleared.
        Editor->release();
        Editor = nullptr;
        eng::AutoreleasePool::instance().drain();
        eng::SpriteFrameCache::getInstance().removeSpriteFrames();
        eng::Director::getInstance()->reset();
        eng::FileUtils::getInstance()->reset();
    }

    // The next case of a table, from a fresh start.
    void Next_Case()
    {
        // Both calls are virtual, so a derived fixture's set-up runs again too. Pointers into the
        // old editor are dead afterwards, and Dir is not renewed: files saved by one case are
        // still on disk in the next.
        TearDown();
        SetUp();
    }

    std::string Data() const { return Dir.path() + "/data"; }
    std::string Data_File(const std::string& name) const { return Data() + "/" + name; }

    // A frame of its own for each picture, so a sprite's frame tells its name.
    static void Frames()
    {
        Add_Frames({
            "block_red.png",
            "block_orange.png",
            "block_yellow.png",
            "block_green.png",
            "block_blue.png",
            "block_purple.png",
            "block_rocket_yellow.png",
            "block_chain.png",
            "block_jelly_pink_timer.png",
            "block_box_a_02.png",
            "block_box_ice_02.png",
            "block_dish_holygrail.png",
            "block_slate_02.png",
            "block_goldroad.png",
            "link_12.png",
            "block_fixed_live.png",
            "block_ice.png",
        });
    }

    // The frames share one sheet and one rectangle; what tells them apart is the frame object
    // itself, so tests compare pointers.
    static void Add_Frames(std::initializer_list<const char*> names)
    {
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

    // Belongs to the fixture object, which GoogleTest makes anew for each test, so tests do not
    // share a folder.
    TempDir Dir;
    Scene_Make_Peek* Editor = nullptr;
};
