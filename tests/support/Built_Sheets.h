#pragma once
// A headless picture in the game's own art: the GL surface at 720 x 1280,
// the content root at the built content and its sheets loaded; and their
// unloading, textures and all, so the next test loads them afresh.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/FileUtils.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessGL.h"

template <class Sheets>
void Load_Built_Sheets(const Sheets& sheets)
{
    std::string why;
    ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
    eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
    for (const char* sheet : sheets)
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet)) << sheet;
}

template <class Sheets>
void Unload_Built_Sheets(const Sheets& sheets)
{
    for (const char* sheet : sheets)
        eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(sheet);
    eng::TextureCache::getInstance().removeAllTextures();
}
