// The lobby's reward fly-in on its own: the pool on the dim layer, the coins'
// jumps and landings, the gold split, the item and ticket icons with their
// pictures and destinations, the ending step, and the inputs that fly nothing.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/ui/Sub_Menu.h"
#include "lobby/Effect_Mgr.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/LayerColor.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "support/stage/Goal_Fixture.h"

namespace {

const char* const GOLD_MAKE = "SOUND_GOLD_make.wav";
const char* const GOLD_ENTER = "SOUND_GOLD_enter.wav";
const char* const ITEM_MAKE = "SOUND_ITEM_MAKE.wav";
const char* const ITEM_LAND = "SOUND_BLOCK_EXPLOSION.wav";

// The screen centre of the 720 x 1280 lobby.
const eng::Vec2 CENTRE(360.f, 640.f);
// Where the test's destinations stand: the gold icon at (60, 40) in a 200 x 80
// frame centred on (500, 1200); the start copy (anchor at its bottom, 120
// high) at (360, 150); the dress copy at (620, 1000).
const eng::Vec2 GOLD_AT(460.f, 1200.f);
const eng::Vec2 ITEM_AT(360.f, 210.f);
const eng::Vec2 TICKET_AT(620.f, 1000.f);

void Expect_At(const eng::Vec2& got, const eng::Vec2& want, const std::string& what)
{
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
}

class Lobby_Fly_In : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        for (const char* picture : {"coin01.png", "item_rocket_color.png", "item_hammer_normal.png",
                                    "item_hammer_cross.png", "item_hammer_color.png", "item_colorball.png",
                                    "item_bomb_color.png", "block_move_05.png", "item_giftcard_costume.png"})
            Pictures.Add(picture, eng::Size(60, 60));
        Write_Skeleton("star_eff", {"star_eff"});
    }

    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // A settled lobby whose fly-in aims at the test's own destinations on the dim layer.
    Scene_Main* With_Targets()
    {
        Scene_Main* lobby = Settled();
        if (!lobby)
            return nullptr;
        Frame_Node = eng::Sprite::create();
        Frame_Node->setContentSize(eng::Size(200.f, 80.f));
        Frame_Node->setPosition(500.f, 1200.f);
        Icon_Node = eng::Sprite::create();
        Icon_Node->setPosition(60.f, 40.f);
        Frame_Node->addChild(Icon_Node);
        Item_Node = eng::Sprite::create();
        Item_Node->setContentSize(eng::Size(160.f, 120.f));
        Item_Node->setAnchorPoint(eng::Vec2(0.5f, 0.f));
        Item_Node->setPosition(360.f, 150.f);
        Ticket_Node = eng::Sprite::create();
        Ticket_Node->setContentSize(eng::Size(110.f, 110.f));
        Ticket_Node->setPosition(TICKET_AT);
        for (eng::Node* n : {static_cast<eng::Node*>(Frame_Node), static_cast<eng::Node*>(Item_Node),
                             static_cast<eng::Node*>(Ticket_Node)})
            lobby->Dim_Layer->addChild(n, 10);
        lobby->m_Effect_Mgr.Set_Target(Frame_Node, Icon_Node, Item_Node, Ticket_Node);
        return lobby;
    }

    static bool Usable(Scene_Main* lobby) { return lobby->Run && lobby->Btn_Menu->isEnabled(); }

    static bool Shows(const eng::Sprite* s, const char* picture)
    {
        return s->getSpriteFrame() &&
               s->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(picture);
    }

    static int Visible_Icons(Scene_Main* lobby)
    {
        int n = 0;
        for (int s = 0; s < Effect_Mgr::POOL; ++s)
            n += lobby->m_Effect_Mgr.Get_Pool(s)->isVisible();
        return n;
    }

    static std::vector<eng::SkeletonAnimation*> Star_Bursts(Scene_Main* lobby)
    {
        std::vector<eng::SkeletonAnimation*> out;
        for (eng::Node* n : lobby->Dim_Layer->getChildren())
            if (auto* star = dynamic_cast<eng::SkeletonAnimation*>(n))
                out.push_back(star);
        return out;
    }

    // Frames until seconds have passed since the effect started.
    void Until(float seconds)
    {
        while (Elapsed + DT * 0.5f < seconds) {
            Frame();
            Elapsed += DT;
        }
    }

    Goal_Frames Pictures;
    eng::Sprite* Frame_Node = nullptr;
    eng::Sprite* Icon_Node = nullptr;
    eng::Sprite* Item_Node = nullptr;
    eng::Sprite* Ticket_Node = nullptr;
    float Elapsed = 0.f;
};

// ---- the pool ----

TEST_F(Lobby_Fly_In, ThePoolIsThirtyTwoHiddenSpritesOnTheDimLayer)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Effect_Mgr& fly = lobby->m_Effect_Mgr;
    for (int s = 0; s < Effect_Mgr::POOL; ++s) {
        eng::Sprite* sprite = fly.Get_Pool(s);
        ASSERT_NE(sprite, nullptr) << s;
        EXPECT_EQ(sprite->getParent(), lobby->Dim_Layer) << s;
        EXPECT_EQ(sprite->getLocalZOrder(), 100) << s;
        EXPECT_FALSE(sprite->isVisible()) << s;
        for (int t = 0; t < s; ++t)
            EXPECT_NE(fly.Get_Pool(t), sprite) << s << " and " << t;
    }
    EXPECT_EQ(fly.Get_Pool(Effect_Mgr::POOL), nullptr);
    EXPECT_EQ(fly.Get_Next_Slot(), 0);
}

// ---- gold ----

// Fourteen coins of 700: each shows 0.04 s after the one before, jumps apart
// by its slot's offset, holds, and lands on the gold icon 1.6 s after it
// showed; each landing counts 50 more.
TEST_F(Lobby_Fly_In, CoinsJumpByTheirOffsetsAndLandOneAfterAnother)
{
    const eng::Vec2 offsets[14] = {{-47, 30},   {55, 30},  {-60, -55}, {75, 70}, {-85, 65}, {3, 75},   {90, -35},
                                   {-103, -40}, {113, 45}, {-75, 45},  {75, 40}, {40, 47},  {-52, 67}, {55, 60}};
    Scene_Main* lobby = With_Targets();
    ASSERT_NE(lobby, nullptr);
    Effect_Mgr& fly = lobby->m_Effect_Mgr;
    fly.Get_Gold(1000, 700);
    ASSERT_EQ(fly.Get_Coin_Count(), 14);
    Expect_At(fly.Get_Target_Pos(), GOLD_AT, "the gold icon on the screen");
    for (int s = 0; s < 14; ++s) {
        EXPECT_TRUE(Shows(fly.Get_Pool(s), "coin01.png")) << s;
        EXPECT_FLOAT_EQ(fly.Get_Pool(s)->getScale(), 0.8f) << s;
        Expect_At(fly.Get_Pool(s)->getPosition(), CENTRE, "launched from the centre");
    }
    EXPECT_FALSE(fly.Get_Pool(14)->isVisible());

    std::vector<float> shown_at(14, -1.f), landed_at;
    int last_shown = fly.Get_Gold_Shown();
    bool held_checked = false;
    while (Elapsed < 2.5f) {
        Until(Elapsed + DT);
        for (int s = 0; s < 14; ++s)
            if (shown_at[s] < 0.f && fly.Get_Pool(s)->isVisible())
                shown_at[s] = Elapsed;
        if (fly.Get_Gold_Shown() != last_shown) {
            EXPECT_EQ(fly.Get_Gold_Shown(), last_shown + 50);
            last_shown = fly.Get_Gold_Shown();
            landed_at.push_back(Elapsed);
        }
        // At 1.2 s every coin has jumped and is holding.
        if (!held_checked && Elapsed >= 1.2f) {
            held_checked = true;
            for (int s = 0; s < 14; ++s)
                Expect_At(fly.Get_Pool(s)->getPosition(), CENTRE + offsets[s], "coin " + std::to_string(s));
        }
    }
    for (int s = 0; s < 14; ++s)
        EXPECT_NEAR(shown_at[s], 0.04f * s, DT * 1.01f) << s;
    ASSERT_EQ(landed_at.size(), 14u);
    for (int s = 0; s < 14; ++s) {
        EXPECT_NEAR(landed_at[s], 0.04f * s + 1.6f, DT * 1.01f) << s;
        Expect_At(fly.Get_Pool(s)->getPosition(), GOLD_AT, "landed");
        EXPECT_FALSE(fly.Get_Pool(s)->isVisible()) << s;
    }
    EXPECT_EQ(fly.Get_Gold_Shown(), 1700);
    EXPECT_EQ(Effect_Plays(GOLD_ENTER), 14);
    EXPECT_EQ(Effect_Plays(GOLD_MAKE), 1);
}

// The split and the ending: coins of 50 up to 14 of them, else 14 equal
// shares; the figure climbs by the share, never above the total, and the
// ending writes the exact total; a single coin makes no burst sound.
TEST_F(Lobby_Fly_In, GoldSplitsIntoCoinsAndEndsAtTheExactTotal)
{
    const struct
    {
        int Amount, Coins, Step;
    } rows[] = {{300, 6, 50}, {700, 14, 50}, {2000, 14, 142}, {1000, 14, 71}, {50, 1, 50}, {99, 1, 50}, {750, 14, 53}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Amount);
        Next_Case();
        Elapsed = 0.f;
        Scene_Main* lobby = With_Targets();
        ASSERT_NE(lobby, nullptr);
        Effect_Mgr& fly = lobby->m_Effect_Mgr;
        const int start = 1000, total = start + row.Amount;
        fly.Get_Gold(start, row.Amount);
        EXPECT_EQ(fly.Get_Coin_Count(), row.Coins);
        EXPECT_EQ(fly.Get_Gold_Step(), row.Step);
        EXPECT_EQ(fly.Get_Gold_Total(), total);
        EXPECT_EQ(fly.Get_Gold_Shown(), start);
        EXPECT_EQ(fly.Get_Next_Slot(), row.Coins);
        EXPECT_FALSE(Usable(lobby));
        EXPECT_TRUE(fly.Is_Running());

        // The last coin lands 0.04 s per slot after 1.6 s; until then the lobby stays off.
        const float last = 0.04f * (row.Coins - 1) + 1.6f;
        int highest = 0;
        while (Elapsed < last - 2 * DT) {
            Until(Elapsed + DT);
            highest = std::max(highest, fly.Get_Gold_Shown());
            ASSERT_FALSE(Usable(lobby)) << Elapsed;
        }
        Until(last + 2 * DT);
        EXPECT_TRUE(Usable(lobby));
        EXPECT_FALSE(fly.Is_Running());
        EXPECT_LE(highest, total);
        EXPECT_EQ(fly.Get_Gold_Shown(), std::min(total, start + row.Coins * row.Step));
        EXPECT_EQ(Text_Of(lobby->Font_Gold), std::to_string(total));
        EXPECT_EQ(Effect_Plays(GOLD_ENTER), row.Coins);
        EXPECT_EQ(Effect_Plays(GOLD_MAKE), row.Coins > 1 ? 1 : 0);
        EXPECT_FALSE(lobby->Dim_Layer->isVisible());
        EXPECT_FALSE(Frame_Node->isVisible());
        EXPECT_FALSE(Item_Node->isVisible());
        EXPECT_EQ(Visible_Icons(lobby), 0);
    }
}

// Coins launched beyond the split (the lobby launches its own) still stop the
// figure at the total.
TEST_F(Lobby_Fly_In, ExtraCoinsNeverLiftTheFigureAboveTheTotal)
{
    Scene_Main* lobby = With_Targets();
    ASSERT_NE(lobby, nullptr);
    Effect_Mgr& fly = lobby->m_Effect_Mgr;
    fly.Get_Gold(1000, 99);
    fly.Add_Effect(Effect_Mgr::KIND_GOLD, false);
    fly.Add_Effect(Effect_Mgr::KIND_GOLD, false);
    std::vector<int> figures;
    while (Elapsed < 2.f) {
        Until(Elapsed + DT);
        if (figures.empty() || figures.back() != fly.Get_Gold_Shown())
            figures.push_back(fly.Get_Gold_Shown());
    }
    EXPECT_EQ(figures, (std::vector<int>{1000, 1050, 1099}));
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "1099");
}

// ---- items and tickets ----

// Three items leave from the left, the right and the left of the centre, 0.3 s
// apart, each with its sound and star burst, and jump onto the start copy,
// which bounces at each landing; the lobby comes back after the third.
TEST_F(Lobby_Fly_In, ThreeItemsFlyFromLeftRightLeftOneFromTheCentre)
{
    const struct
    {
        int Count;
        std::vector<eng::Vec2> From;
    } rows[] = {
        {3, {CENTRE + eng::Vec2(-80, 0), CENTRE + eng::Vec2(80, 0), CENTRE + eng::Vec2(-80, 0)}},
        {1, {CENTRE}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Count);
        Next_Case();
        Elapsed = 0.f;
        Scene_Main* lobby = With_Targets();
        ASSERT_NE(lobby, nullptr);
        Effect_Mgr& fly = lobby->m_Effect_Mgr;
        fly.Set_Effect(2, row.Count);
        EXPECT_FALSE(Usable(lobby));
        Expect_At(fly.Get_Target_Pos(), ITEM_AT, "the start copy raised by half its height");
        for (int s = 0; s < row.Count; ++s) {
            Expect_At(fly.Get_Pool(s)->getPosition(), row.From[s], "from " + std::to_string(s));
            EXPECT_TRUE(Shows(fly.Get_Pool(s), "item_hammer_cross.png")) << s;
            EXPECT_FLOAT_EQ(fly.Get_Pool(s)->getScale(), 0.8f) << s;
        }
        EXPECT_FALSE(fly.Get_Pool(row.Count)->isVisible());

        std::vector<float> shown_at(row.Count, -1.f);
        std::vector<eng::SkeletonAnimation*> stars;
        int landings = 0;
        float biggest = 1.f;
        const float last = 0.3f * (row.Count - 1) + 1.05f;
        while (Elapsed < last + 0.3f) {
            Until(Elapsed + DT);
            for (int s = 0; s < row.Count; ++s)
                if (shown_at[s] < 0.f && fly.Get_Pool(s)->isVisible())
                    shown_at[s] = Elapsed;
            const int landed = Effect_Plays(ITEM_LAND);
            if (landed > landings) {
                Expect_At(fly.Get_Pool(landings)->getPosition(), ITEM_AT, "landed");
                landings = landed;
            }
            biggest = std::max(biggest, Item_Node->getScale());
            for (eng::SkeletonAnimation* star : Star_Bursts(lobby))
                if (std::find(stars.begin(), stars.end(), star) == stars.end()) {
                    Expect_At(star->getPosition(), row.From[stars.size() % row.From.size()],
                              "the star burst where the icon showed");
                    EXPECT_EQ(star->getLocalZOrder(), 100);
                    stars.push_back(star);
                }
            if (Elapsed < last - 2 * DT)
                ASSERT_FALSE(Usable(lobby)) << Elapsed;
        }
        for (int s = 0; s < row.Count; ++s)
            EXPECT_NEAR(shown_at[s], 0.3f * s, DT * 1.01f) << s;
        EXPECT_EQ(landings, row.Count);
        EXPECT_EQ(Effect_Plays(ITEM_MAKE), row.Count);
        EXPECT_EQ(stars.size(), static_cast<size_t>(row.Count));
        EXPECT_GT(biggest, 1.03f);
        EXPECT_LE(biggest, 1.05f + 1e-4f);
        EXPECT_TRUE(Usable(lobby));
        EXPECT_FALSE(lobby->Dim_Layer->isVisible());
        EXPECT_FALSE(Item_Node->isVisible());
        EXPECT_EQ(Visible_Icons(lobby), 0);
        // Each burst goes once it has played.
        Until(Elapsed + 3.f);
        EXPECT_TRUE(Star_Bursts(lobby).empty());
    }
}

// Each kind's picture and destination: items onto the start copy, tickets
// onto the dress copy, which stays still while the start copy bounces.
TEST_F(Lobby_Fly_In, EachKindShowsItsPictureAndFliesToItsButton)
{
    const struct
    {
        int Kind;
        const char* Picture;
        bool Ticket;
    } rows[] = {
        {0, "item_rocket_color.png", false},     {1, "item_hammer_normal.png", false},
        {2, "item_hammer_cross.png", false},     {3, "item_hammer_color.png", false},
        {5, "item_colorball.png", false},        {6, "item_bomb_color.png", false},
        {9, "block_move_05.png", false},         {10, "item_giftcard_costume.png", true},
        {12, "item_giftcard_costume.png", true}, {15, "item_giftcard_costume.png", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Kind);
        Next_Case();
        Elapsed = 0.f;
        Scene_Main* lobby = With_Targets();
        ASSERT_NE(lobby, nullptr);
        Effect_Mgr& fly = lobby->m_Effect_Mgr;
        fly.Set_Effect(row.Kind, 1);
        EXPECT_TRUE(Shows(fly.Get_Pool(0), row.Picture));
        Expect_At(fly.Get_Target_Pos(), row.Ticket ? TICKET_AT : ITEM_AT, "destination");
        float item_scale = 1.f, ticket_scale = 1.f;
        while (Elapsed < 1.3f) {
            Until(Elapsed + DT);
            item_scale = std::max(item_scale, Item_Node->getScale());
            ticket_scale = std::max(ticket_scale, Ticket_Node->getScale());
        }
        Expect_At(fly.Get_Pool(0)->getPosition(), row.Ticket ? TICKET_AT : ITEM_AT, "landed");
        EXPECT_GT(item_scale, 1.03f);
        EXPECT_FLOAT_EQ(ticket_scale, 1.f);
        EXPECT_TRUE(Usable(lobby));
    }
}

// ---- what flies nothing ----

// No icon, a negative count, a kind that does not fly, gold below one coin or
// below zero: the lobby is usable at once, nothing shows, nothing sounds, and
// gold still ends at its exact total.
TEST_F(Lobby_Fly_In, WhatFliesNothingGivesTheLobbyBackAtOnce)
{
    const struct
    {
        const char* Name;
        bool Gold;
        int Kind_Or_Start, N;
    } rows[] = {
        {"no item", false, 1, 0},  {"a negative count", false, 3, -3},
        {"kind 4", false, 4, 1},   {"kind 7", false, 7, 2},
        {"kind 8", false, 8, 1},   {"kind 16", false, 16, 1},
        {"kind -1", false, -1, 1}, {"kind 42", false, 42, 5},
        {"gold 5", true, 1000, 5}, {"gold 40", true, 1000, 40},
        {"gold 0", true, 1000, 0}, {"gold -100", true, 1000, -100},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        Scene_Main* lobby = With_Targets();
        ASSERT_NE(lobby, nullptr);
        Effect_Mgr& fly = lobby->m_Effect_Mgr;
        if (row.Gold)
            fly.Get_Gold(row.Kind_Or_Start, row.N);
        else
            fly.Set_Effect(row.Kind_Or_Start, row.N);
        EXPECT_TRUE(Usable(lobby));
        EXPECT_FALSE(fly.Is_Running());
        EXPECT_FALSE(lobby->Dim_Layer->isVisible());
        if (row.Gold)
            EXPECT_EQ(Text_Of(lobby->Font_Gold), std::to_string(row.Kind_Or_Start + row.N));
        Frames(180);
        EXPECT_EQ(Visible_Icons(lobby), 0);
        EXPECT_EQ(Audio_Recorder()->requests().size(), 0u);
        EXPECT_TRUE(Usable(lobby));
    }
}

// More icons than the pool holds take its sprites again in ring order; the
// effect still ends with the icon launched last and leaves nothing showing.
TEST_F(Lobby_Fly_In, MoreThanThirtyTwoIconsReuseThePoolInRingOrder)
{
    Scene_Main* lobby = With_Targets();
    ASSERT_NE(lobby, nullptr);
    Effect_Mgr& fly = lobby->m_Effect_Mgr;
    fly.Set_Effect(5, 34);
    EXPECT_EQ(fly.Get_Next_Slot(), 2);
    EXPECT_TRUE(Shows(fly.Get_Pool(0), "item_colorball.png"));
    // The 34th, on slot 1, lands 1.35 s in and ends the effect.
    Until(1.3f);
    EXPECT_FALSE(Usable(lobby));
    Until(1.4f);
    EXPECT_TRUE(Usable(lobby));
    Until(11.f);
    EXPECT_EQ(Visible_Icons(lobby), 0);
    EXPECT_TRUE(Usable(lobby));
    // A new effect starts at slot 0 again.
    fly.Set_Effect(5, 1);
    EXPECT_EQ(fly.Get_Next_Slot(), 1);
}

// A destination that was never set keeps the point where it was; the icon
// flies there and the ending step finds no node to hide.
TEST_F(Lobby_Fly_In, AMissingDestinationKeepsThePointAsItWas)
{
    Scene_Main* lobby = With_Targets();
    ASSERT_NE(lobby, nullptr);
    Effect_Mgr& fly = lobby->m_Effect_Mgr;
    fly.Set_Effect(1, 1);
    Until(1.3f);
    ASSERT_TRUE(Usable(lobby));
    fly.Set_Target(nullptr, nullptr, nullptr, nullptr);
    for (int kind : {10, 3, Effect_Mgr::KIND_GOLD}) {
        SCOPED_TRACE(kind);
        Elapsed = 0.f;
        if (kind == Effect_Mgr::KIND_GOLD)
            fly.Get_Gold(100, 100);
        else
            fly.Set_Effect(kind, 2);
        Expect_At(fly.Get_Target_Pos(), ITEM_AT, "unchanged");
        Until(2.f);
        Expect_At(fly.Get_Pool(1)->getPosition(), ITEM_AT, "landed on the old point");
        EXPECT_TRUE(Usable(lobby));
    }
    EXPECT_EQ(Text_Of(lobby->Font_Gold), "200");
}

// A fly-in whose lobby never initialised it does nothing.
TEST_F(Lobby_Fly_In, BeforeItsInitNothingHappens)
{
    Effect_Mgr fly;
    fly.Set_Effect(1, 3);
    fly.Get_Gold(0, 700);
    fly.Add_Effect(Effect_Mgr::KIND_GOLD, true);
    fly.Callback_Effect_Finsih(nullptr);
    EXPECT_EQ(fly.Get_Pool(0), nullptr);
    EXPECT_EQ(fly.Get_Gold_Total(), 0);
    EXPECT_EQ(Audio_Recorder()->requests().size(), 0u);
}

} // namespace
