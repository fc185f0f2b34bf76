#pragma once
// The lobby harness drawing headless in the game's own content: its sheet and
// its texts in English, and a loaded lobby with its bar slid in.
#include <fstream>
#include <iterator>
#include <string>

#include "support/lobby/Lobby_Test.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "support/HeadlessGL.h"

class Lobby_Screenshot : public Lobby_Test
{
protected:
    // The game's own content, sheet and texts in English, drawn headless.
    void Real_Content()
    {
        std::string why;
        ASSERT_NE(headlessGL(720, 1280, &why), nullptr) << why;
        eng::FileUtils::getInstance()->setContentRoot(KZQ_TEST_CONTENT_DIR);
        ASSERT_TRUE(eng::SpriteFrameCache::getInstance().addSpriteFramesWithFile("sub.plist"));
        std::ifstream in(std::string(KZQ_TEST_CONTENT_DIR) + "/Images/Text_Data.txt", std::ios::binary);
        const std::string texts((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(G.Text.Load_Data(texts.data(), static_cast<long>(texts.size()), 13));
        G.Text.Set_Country(13);
    }

    void TearDown() override
    {
        eng::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("sub.plist");
        eng::TextureCache::getInstance().removeAllTextures();
        Lobby_Test::TearDown();
    }

    // A loaded lobby with its bar slid in.
    Scene_Main* Slid_In()
    {
        Scene_Main* lobby = Start();
        if (!lobby)
            return nullptr;
        Load_All(lobby);
        lobby->Loading_Cover->setVisible(false);
        lobby->Font_Loading.Set_Visible(false);
        lobby->Appear(true);
        Frames(60);
        return lobby;
    }
};
