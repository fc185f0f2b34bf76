// The reward fly-in as the lobby starts it: gold through the lobby's own
// start, over the bright pendant copy whose figure counts up; items and
// tickets onto the start and dress-room copies; the first Facebook login's
// bonus; a prize flown in by the last loading step; and what flies nothing.
#include <algorithm>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/Game_Info.h"
#include "core/ui/Sub_Menu.h"
#include "lobby/Effect_Mgr.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"

namespace {

const char* const GOLD_MAKE = "SOUND_GOLD_make.wav";
const char* const GOLD_ENTER = "SOUND_GOLD_enter.wav";
const char* const ITEM_LAND = "SOUND_BLOCK_EXPLOSION.wav";

class Lobby_Fly_In_Lobby : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("btn_start.png", eng::Size(360, 110));
        Pictures.Add("btn_circle_blue.png", eng::Size(110, 110));
        Pictures.Add("btn_circle_yellow.png", eng::Size(96, 96));
        Pictures.Add("pendant_gold.png", eng::Size(260, 70));
        Pictures.Add("item_gold.png", eng::Size(120, 120));
        for (const char* picture :
             {"coin01.png", "item_hammer_color.png", "item_bomb_color.png", "item_giftcard_costume.png"})
            Pictures.Add(picture, eng::Size(60, 60));
        Load_Texts({{2, "Dress up"}, {3, "Stage %d"}, {248, "Loading"}});
        G.Info.Set_Jewel(5000);
    }

    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    static bool Usable(Scene_Main* lobby) { return lobby->Run && lobby->Btn_Menu->isEnabled(); }

    static bool Shows(const eng::Sprite* s, const char* picture)
    {
        return s->getSpriteFrame() &&
               s->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(picture);
    }

    // Where an item lands: the start copy's centre.
    static eng::Vec2 Start_Copy_Centre(Scene_Main* lobby)
    {
        return lobby->m_Copy_Start->getPosition() + eng::Vec2(0.f, 0.5f * lobby->m_Copy_Start->getContentSize().height);
    }

    // The gold copy's figure at every change, from the first frame on, for seconds.
    std::vector<std::string> Copy_Figures(Scene_Main* lobby, float seconds)
    {
        std::vector<std::string> out{Text_Of(lobby->Font_Copy_Gold)};
        for (int f = 0; f < static_cast<int>(seconds * 60.f); ++f) {
            Frame();
            if (out.back() != Text_Of(lobby->Font_Copy_Gold))
                out.push_back(Text_Of(lobby->Font_Copy_Gold));
        }
        return out;
    }

    Goal_Frames Pictures;
};

// The split as the lobby starts it with an amount already in the gold: the
// pendant copy counts from gold - amount by the coin's share and the lobby's
// own figure ends at exactly the gold; one coin makes no burst sound.
TEST_F(Lobby_Fly_In_Lobby, GoldFromTheLobbyCountsUpToTheExactGold)
{
    const struct
    {
        int Amount, Coins, Step;
    } rows[] = {{300, 6, 50}, {700, 14, 50}, {2000, 14, 142}, {1000, 14, 71}, {50, 1, 50}, {99, 1, 50}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Amount);
        Next_Case();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        const int start = 5000 - row.Amount;
        lobby->Set_Effect(Effect_Mgr::KIND_GOLD, row.Amount);
        EXPECT_FALSE(Usable(lobby));
        EXPECT_TRUE(lobby->Dim_Layer->isVisible());
        EXPECT_TRUE(lobby->m_Copy_Pendant->isVisible());
        EXPECT_TRUE(lobby->m_Copy_Gold_Btn->isVisible());
        EXPECT_FALSE(lobby->m_Copy_Start->isVisible());
        EXPECT_FALSE(lobby->m_Copy_Dress->isVisible());
        EXPECT_EQ(lobby->m_Effect_Mgr.Get_Coin_Count(), row.Coins);

        std::vector<std::string> want{std::to_string(start)};
        for (int c = 1; c <= row.Coins; ++c)
            want.push_back(std::to_string(std::min(5000, start + c * row.Step)));
        EXPECT_EQ(Copy_Figures(lobby, 0.04f * row.Coins + 1.7f), want);
        EXPECT_TRUE(Usable(lobby));
        EXPECT_EQ(Text_Of(lobby->Font_Gold), "5000");
        EXPECT_FALSE(lobby->Dim_Layer->isVisible());
        EXPECT_FALSE(lobby->m_Copy_Pendant->isVisible());
        EXPECT_EQ(Effect_Plays(GOLD_ENTER), row.Coins);
        EXPECT_EQ(Effect_Plays(GOLD_MAKE), row.Coins > 1 ? 1 : 0);
    }
}

// Items over the start copy, which takes the start button's text; tickets over
// the dress copy, which takes the dress room's; the last landing hides the
// backdrop and gives the lobby its buttons and input back.
TEST_F(Lobby_Fly_In_Lobby, ItemsAndTicketsFlyOverTheirBrightCopy)
{
    const struct
    {
        int Kind, Count;
        bool Ticket;
        const char* Picture;
    } rows[] = {{3, 3, false, "item_hammer_color.png"},
                {6, 1, false, "item_bomb_color.png"},
                {12, 2, true, "item_giftcard_costume.png"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Kind);
        Next_Case();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        lobby->Set_Effect(row.Kind, row.Count);
        Effect_Mgr& fly = lobby->m_Effect_Mgr;
        EXPECT_FALSE(Usable(lobby));
        EXPECT_TRUE(lobby->Dim_Layer->isVisible());
        EXPECT_EQ(lobby->m_Copy_Start->isVisible(), !row.Ticket);
        EXPECT_EQ(lobby->m_Copy_Dress->isVisible(), row.Ticket);
        EXPECT_FALSE(lobby->m_Copy_Pendant->isVisible());
        if (row.Ticket) {
            EXPECT_EQ(Text_Of(lobby->Font_Copy_Dress), Text_Of(lobby->Font_Dress));
            EXPECT_EQ(fly.Get_Target_Pos(), lobby->m_Copy_Dress->getPosition());
        } else {
            EXPECT_EQ(Text_Of(lobby->Font_Copy_Stage), Text_Of(lobby->Font_Stage));
            EXPECT_EQ(fly.Get_Target_Pos(), Start_Copy_Centre(lobby));
        }
        EXPECT_TRUE(Shows(fly.Get_Pool(0), row.Picture));
        const float last = 0.3f * (row.Count - 1) + 1.05f;
        Frames(static_cast<int>((last - 0.05f) * 60.f));
        EXPECT_FALSE(Usable(lobby));
        Frames(6);
        EXPECT_EQ(Effect_Plays(ITEM_LAND), row.Count);
        EXPECT_TRUE(Usable(lobby));
        EXPECT_FALSE(lobby->Dim_Layer->isVisible());
        EXPECT_FALSE(lobby->m_Copy_Start->isVisible());
    }
}

// Gold below one coin, no icon and a kind the fly-in does not know leave the
// lobby usable at once, its backdrop gone and its gold exact.
TEST_F(Lobby_Fly_In_Lobby, WhatFliesNothingLeavesTheLobbyUsable)
{
    const struct
    {
        int Kind, Count;
    } rows[] = {{Effect_Mgr::KIND_GOLD, 5}, {Effect_Mgr::KIND_GOLD, 40}, {2, 0}, {42, 1}, {4, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.Kind) + " x " + std::to_string(row.Count));
        Next_Case();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        lobby->Set_Effect(row.Kind, row.Count);
        EXPECT_TRUE(Usable(lobby));
        EXPECT_FALSE(lobby->Dim_Layer->isVisible());
        EXPECT_EQ(Text_Of(lobby->Font_Gold), "5000");
    }
}

// The first login flies six coins from gold - 300 up to the new gold; a later
// one flies nothing.
TEST_F(Lobby_Fly_In_Lobby, TheFirstFacebookLoginFliesSixCoins)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(G.Info.Get_Free_Gold_FB(), 0);
    lobby->FB_Auth(true);
    EXPECT_EQ(G.Info.Get_Jewel(), 5300);
    EXPECT_EQ(lobby->m_Effect_Mgr.Get_Coin_Count(), 6);
    EXPECT_FALSE(Usable(lobby));
    EXPECT_EQ(Copy_Figures(lobby, 2.f),
              (std::vector<std::string>{"5000", "5050", "5100", "5150", "5200", "5250", "5300"}));
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "5300");
    EXPECT_TRUE(Usable(lobby));
    Audio_Recorder()->clear();
    lobby->FB_Auth(true);
    Frames(120);
    EXPECT_EQ(Effect_Plays(GOLD_ENTER), 0);
    EXPECT_EQ(G.Info.Get_Jewel(), 5300);
    EXPECT_TRUE(Usable(lobby));
}

// A colour hammer from the star box, handed over to the new lobby, flies from
// the centre onto the start copy once the last loading step ran; the lobby's
// buttons wait for it.
TEST_F(Lobby_Fly_In_Lobby, TheLastLoadingStepFliesTheBoxPrizeIn)
{
    g_Box_Open_Item = 3;
    Scene_Main* lobby = Loaded();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(g_Box_Open_Item, -1);
    Effect_Mgr& fly = lobby->m_Effect_Mgr;
    EXPECT_EQ(fly.Get_Kind(), 3);
    EXPECT_EQ(fly.Get_Next_Slot(), 1);
    EXPECT_TRUE(Shows(fly.Get_Pool(0), "item_hammer_color.png"));
    EXPECT_EQ(fly.Get_Target_Pos(), Start_Copy_Centre(lobby));
    EXPECT_TRUE(lobby->m_Copy_Start->isVisible());
    EXPECT_FALSE(Usable(lobby)) << "the end of loading leaves the buttons to the fly-in";
    Frames(66);
    EXPECT_EQ(Effect_Plays(ITEM_LAND), 1);
    EXPECT_EQ(fly.Get_Pool(0)->getPosition(), Start_Copy_Centre(lobby));
    EXPECT_TRUE(Usable(lobby));
    EXPECT_FALSE(lobby->Dim_Layer->isVisible());
}

} // namespace
