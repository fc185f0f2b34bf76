#pragma once
// What the tests of the goal preview and the goal panel share: test frames,
// each in a place of its own on one sheet so a sprite tells which it shows;
// an object table; the loaded map's goals and object list written in place;
// and the game's own sheets for the pictures drawn headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/_G.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrame.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Director.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/Scene.h"
#include "support/HeadlessGL.h"

using Goal = std::pair<uint8_t, int32_t>;

// The three goals of the loaded map, as type and count.
inline void Map_Goals(Goal a, Goal b = {0, 0}, Goal c = {0, 0})
{
    MAP_INFO& m = G.Info.Map.Map_Info;
    m.Target_Type_0 = a.first;
    m.Target_Count_0 = a.second;
    m.Target_Type_1 = b.first;
    m.Target_Count_1 = b.second;
    m.Target_Type_2 = c.first;
    m.Target_Count_2 = c.second;
}

// The map's object list: these table positions, then -1 where room is left.
inline void Map_Object_List(std::initializer_list<int32_t> entries)
{
    int32_t* list = G.Info.Map.Map_Object_List;
    for (int i = 0; i < 16; ++i)
        list[i] = -1;
    int i = 0;
    for (int32_t e : entries)
        list[i++] = e;
}

// Object k of the table is goal type 101 + k % 9, named by text 560 + k, drawn as icon_obj_k.png.
inline std::string Object_Table(int count)
{
    std::string t = "Object_Total\t" + std::to_string(count) + "\r\n";
    t += "Label\tID\tW\tH\tSPR\tANI\tGET\tHP\tStages\tIcon\tName\tHit\tBreak\tE1\tE2\tE3\r\n";
    for (int k = 0; k < count; ++k) {
        t += "OBJ_" + std::to_string(k) + "\t" + std::to_string(101 + k % 9) +
             "\t1\t1\tobj\tani_\tget_\t1\t0\ticon_obj_" + std::to_string(k) + ".png\t" + std::to_string(560 + k) +
             "\tSOUND_HIT.wav\tSOUND_BREAK.wav\t0\t0\t0\r\n";
        t += "Label\tSound\tPart\tX\tY\tFlag\r\n";
    }
    return t;
}

inline void Read_Objects(int count)
{
    std::string t = Object_Table(count);
    G.Info.Tables.Read_Object(t.data(), t.size());
    ASSERT_EQ(G.Info.Get_Object_Total(), count);
}

// Frames of a test, on one sheet of its own, each in its own place.
class Goal_Frames
{
public:
    static constexpr float SHEET = 1024;

    Goal_Frames()
    {
        m_Sheet = new eng::Texture2D();
        m_Sheet->initEmpty(static_cast<int>(SHEET), static_cast<int>(SHEET));
    }
    ~Goal_Frames()
    {
        Remove_All();
        m_Sheet->release();
    }
    Goal_Frames(const Goal_Frames&) = delete;
    Goal_Frames& operator=(const Goal_Frames&) = delete;

    // Shelf by shelf, left to right, with a gap, so no two frames share a texel.
    void Add(const std::string& name, eng::Size size)
    {
        if (m_X + size.width > SHEET) {
            m_X = 0;
            m_Y += m_Shelf + 4;
            m_Shelf = 0;
        }
        eng::Rect rect(eng::Vec2(m_X, m_Y), size);
        eng::SpriteFrameCache::getInstance().addSpriteFrame(
            eng::SpriteFrame::create(m_Sheet, rect, false, eng::Vec2(), size), name);
        m_X += size.width + 4;
        m_Shelf = std::max(m_Shelf, size.height);
        m_Names.push_back(name);
    }

    // Every picture a goal can show, in every chapter's dress, and three object icons.
    void Add_Goal_Pictures()
    {
        const eng::Size size(76, 76);
        for (const char* colour : {"red", "orange", "yellow", "green", "blue", "purple"})
            for (const char* dress : {"", "_special", "_potion", "_scroll", "_snow", "_fruit"})
                Add(std::string("block_") + colour + dress + ".png", size);
        for (const char* name :
             {"icon_star.png", "block_slate_01.png", "block_holygrail.png", "block_slate_live.png",
              "block_rocket_color.png", "block_bomb_color.png", "block_special_color.png", "block_fixed_live.png",
              "block_crown.png", "block_crown_amber.png", "block_goldroad.png", "block_bf.png", "block_monster.png",
              "block_seed_01.png", "icon_obj_0.png", "icon_obj_1.png", "icon_obj_2.png"})
            Add(name, size);
    }

    void Remove_All()
    {
        for (const std::string& name : m_Names)
            eng::SpriteFrameCache::getInstance().removeSpriteFrameByName(name);
        m_Names.clear();
    }

    // Which of these frames the sprite shows; "" when it is hidden.
    std::string Shown(const eng::Sprite* s) const
    {
        if (!s->isVisible())
            return "";
        for (const std::string& name : m_Names)
            if (s->isFrameDisplayed(eng::SpriteFrameCache::getInstance().getSpriteFrameByName(name)))
                return name;
        return s->isMissing() ? "(missing)" : "(other)";
    }

private:
    eng::Texture2D* m_Sheet = nullptr;
    std::vector<std::string> m_Names;
    float m_X = 0;
    float m_Y = 0;
    float m_Shelf = 0;
};

// The game's own sheets that hold the goal pictures, from the built content
// (the content root must be the built content).
constexpr const char* GOAL_SHEETS[] = {"sub.plist", "00_IMG_Game.plist"};

inline void Load_Goal_Sheets()
{
    for (const char* s : GOAL_SHEETS)
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(s)) << s;
}

// The frames go, and so do their textures: loaded with or without a renderer,
// the next test loads them afresh.
inline void Unload_Goal_Sheets()
{
    for (const char* s : GOAL_SHEETS)
        eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(s);
    eng::TextureCache::getInstance().removeAllTextures();
}

// A screen for a headless screenshot in the game's own content: a renderer,
// the built content's goal sheets in place of the test's frames, English
// texts, the 720 x 1280 design and a dark background. The test runs it.
inline void Goal_Screenshot_Scene(Goal_Frames& test_frames, eng::Scene*& scene)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    test_frames.Remove_All();
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    Load_Goal_Sheets();
    G.Text.Set_Country(13);
    eng::Director* d = eng::Director::getInstance();
    d->reset();
    d->setDesignResolutionSize(720, 1280, eng::ResolutionPolicy::SHOW_ALL);
    scene = eng::Scene::create();
    scene->addChild(eng::LayerColor::create(eng::Color4B(40, 44, 60, 255)));
}

// Draws the scene and saves it as <build>/file.
inline void Goal_Screenshot(eng::Scene* scene, const std::string& file, eng::Image& shot)
{
    ASSERT_TRUE(drawFrame(scene).readFrame(shot));
    ASSERT_TRUE(shot.saveToFile(std::string(KZQ_BINARY_DIR) + "/" + file));
}
