// The star box: the seeded draw over many openings, the prize credited once
// as the box is built, the box's and the card's animations chained by their
// completion events, OK and the back key, and the road from the real lobby's
// star box to a new lobby flying the prize in.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/ui/Ex_Menu.h"
#include "lobby/Scene_Main.h"
#include "platform/scene/Director.h"
#include "platform/scene/Event.h"
#include "platform/scene/TransitionFade.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "store/Scene_Box.h"
#include "support/Audio_Log.h"
#include "support/lobby/Lobby_Test.h"
#include "support/stage/Goal_Fixture.h"
#include "Store_Peek.h"

namespace {

using Phase = eng::Director::TouchPhase;

// The item index each prize adds one to.
const std::map<int, int> PRIZE_ITEM = {{0, 3}, {1, 0}, {2, 1}, {3, 2}, {5, 4}, {6, 5}, {9, 6}};

class Star_Box : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Write_Skeleton("boxani", {"starbox_s01", "starbox_s02", "starbox_s03", "starbox01", "starbox02", "starbox03",
                                  "starbox04"});
        Write_Skeleton("card_ani", {"back", "idle", "turn", "flash", "front"});
        Pictures.Add("btn_short_blue.png", eng::Size(200, 90));
        g_Box_Open_Item = -1;
    }

    void TearDown() override
    {
        g_Box_Open_Item = -1;
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    std::vector<int> Items() const
    {
        std::vector<int> out;
        for (int i = 0; i < 7; ++i)
            out.push_back(G.Info.Get_Item_Count(i));
        return out;
    }

    // The running scene once no fade is under way, and its one layer.
    eng::Node* Settled_Layer()
    {
        for (int f = 0; f < 120 && Fading(); ++f)
            Frame();
        eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
        if (Fading() || scene->getChildrenCount() != 1)
            return nullptr;
        return scene->getChildren()[0];
    }

    static eng::TransitionFade* Fading()
    {
        return dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
    }

    void Tap_At(const eng::Vec2& p)
    {
        eng::Director::getInstance()->queueTouch(Phase::BEGAN, p);
        Frame();
        eng::Director::getInstance()->queueTouch(Phase::ENDED, p);
        Frame();
    }

    void Back()
    {
        eng::Director::getInstance()->queueKeyReleased(eng::KeyCode::BACK);
        Frame();
    }

    // From a settled lobby at the box's price, through its star box, to the
    // box on screen; the items as they were before the tap.
    Scene_Box* Open_From_Lobby(std::vector<int>& before)
    {
        G.Info.Set_Star(G.Edit.Box_Open_Star);
        Scene_Main* lobby = Settled();
        if (!lobby || !lobby->Star_Box)
            return nullptr;
        before = Items();
        const eng::Rect star_box = lobby->Star_Box->getBoundingBox();
        Tap_At(eng::Vec2(star_box.getMidX(), star_box.getMidY()));
        eng::TransitionFade* fade = Fading();
        if (!fade)
            return nullptr;
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.7f);
        return dynamic_cast<Scene_Box*>(Settled_Layer());
    }

    static std::string Playing(eng::SkeletonAnimation* s)
    {
        eng::TrackEntry* e = s ? s->getCurrent(0) : nullptr;
        return e ? e->getAnimationName() : "";
    }

    // Frames, until the card is revealed when asked; the animations the box
    // and the card start on the way are added to the lists, in order.
    void Watch(Scene_Box* box, int frames, bool until_open)
    {
        for (int f = 0; f < frames && !(until_open && Peek(box, Box_Peek::Open)); ++f) {
            Frame();
            for (auto [s, played] : {std::pair{Peek(box, Box_Peek::Box), &Box_Played},
                                     std::pair{Peek(box, Box_Peek::Card), &Card_Played}}) {
                const std::string now = Playing(s);
                if (!now.empty() && (played->empty() || played->back() != now))
                    played->push_back(now);
            }
        }
    }

    void Press_OK(Scene_Box* box)
    {
        Tap_At(Peek(box, Box_Peek::OK)->getChildren()[0]->getPosition());
        Frames(20);
    }

    std::vector<std::string> Box_Played;
    std::vector<std::string> Card_Played;
    Goal_Frames Pictures;
};

// Seeded draws give only the seven booster kinds, about as often each.
TEST_F(Star_Box, SevenThousandDrawsGiveTheSevenBoostersEvenly)
{
    std::srand(7);
    std::map<int, int> seen;
    for (int n = 0; n < 7000; ++n)
        ++seen[Scene_Box::Draw_Prize()];
    ASSERT_EQ(seen.size(), 7u);
    for (const auto& [kind, times] : seen) {
        EXPECT_EQ(PRIZE_ITEM.count(kind), 1u) << "kind " << kind;
        EXPECT_GE(times, 900) << "kind " << kind;
        EXPECT_LE(times, 1100) << "kind " << kind;
    }
}

// Each box built hands its kind over and credits that one item by one, as it
// is built; every kind comes up over a few dozen boxes.
TEST_F(Star_Box, EachBoxCreditsTheKindItHandsOverOnceAsItIsBuilt)
{
    std::srand(3);
    std::map<int, int> seen;
    for (int n = 0; n < 40; ++n) {
        g_Box_Open_Item = -1;
        const std::vector<int> before = Items();
        auto* box = new Scene_Box();
        ASSERT_TRUE(box->init());
        const int kind = g_Box_Open_Item;
        ++seen[kind];
        ASSERT_EQ(PRIZE_ITEM.count(kind), 1u) << "kind " << kind;
        EXPECT_EQ(Peek(box, Box_Peek::Card_Item).Get_Type(), kind);
        std::vector<int> after = before;
        after[PRIZE_ITEM.at(kind)] += 1;
        ASSERT_EQ(Items(), after) << "kind " << kind;
        box->release();
    }
    EXPECT_EQ(seen.size(), 7u);
}

// From the lobby's star box at its price: the stars spent and the prize
// credited before the box has played a frame, in one save; the box opens
// ("starbox01" to "03"), the card turns and flashes on the box's events,
// then the box loops "starbox04" under the revealed card, which credits
// nothing more. Touches and the back key do nothing until OK shows.
TEST_F(Star_Box, TheLobbysStarBoxOpensTheBoxWhichCreditsOnceAndRevealsOnItsEvents)
{
    std::vector<int> before;
    Scene_Box* box = Open_From_Lobby(before);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(G.Info.Get_Star(), 0);
    const int kind = g_Box_Open_Item;
    ASSERT_EQ(PRIZE_ITEM.count(kind), 1u) << kind;
    std::vector<int> credited = before;
    credited[PRIZE_ITEM.at(kind)] += 1;
    EXPECT_EQ(Items(), credited);
    EXPECT_EQ(Peek(box, Box_Peek::Card_Item).Get_Type(), kind);
    EXPECT_FALSE(Peek(box, Box_Peek::Card_Item).Get_Icon()->isVisible());
    ASSERT_NE(Peek(box, Box_Peek::Box), nullptr);
    ASSERT_NE(Peek(box, Box_Peek::Card), nullptr);
    EXPECT_EQ(Peek(box, Box_Peek::Box)->getPosition(), Peek(box, Box_Peek::At_Box));
    EXPECT_FALSE(Peek(box, Box_Peek::OK)->isVisible());

    // before the reveal: the back key and a tap where OK will stand do nothing
    Back();
    Press_OK(box);
    EXPECT_FALSE(Fading());
    EXPECT_FALSE(Peek(box, Box_Peek::Open));

    Watch(box, 60 * 30, true);
    ASSERT_TRUE(Peek(box, Box_Peek::Open));
    EXPECT_EQ(Card_Played, (std::vector<std::string>{"turn", "flash", "front"}));
    EXPECT_TRUE(Peek(box, Box_Peek::OK)->isVisible());
    EXPECT_EQ(Effect_Plays("SOUND_STAR_BOX.wav"), 1);
    EXPECT_EQ(Effect_Plays("SOUND_BUG_FLY.wav"), 1);
    EXPECT_EQ(Effect_Plays("SOUND_BLOCK_CHANGE_BOMB.wav"), 1);
    // the card rose 370 from 200 over the box; the prize stands over it
    const eng::Vec2 card = Peek(box, Box_Peek::Card)->getPosition();
    EXPECT_NEAR(card.y, Peek(box, Box_Peek::At_Box).y + 570.f, 0.5f);
    CItem& item = Peek(box, Box_Peek::Card_Item);
    EXPECT_TRUE(item.Get_Icon()->isVisible());
    EXPECT_NEAR(item.Get_Icon()->getPosition().y, card.y + 20.f, 0.01f);
    EXPECT_EQ(Items(), credited);

    // the box goes on looping its last animation
    Watch(box, 60 * 5, false);
    EXPECT_EQ(Box_Played, (std::vector<std::string>{"starbox01", "starbox02", "starbox03", "starbox04"}));
    EXPECT_EQ(Playing(Peek(box, Box_Peek::Box)), "starbox04");
    EXPECT_TRUE(Peek(box, Box_Peek::Box)->getCurrent(0)->getLoop());
    EXPECT_EQ(Effect_Plays("SOUND_BLOCK_CHANGE_BOMB.wav"), 1);
    EXPECT_EQ(Items(), credited);
}

// After the reveal OK and the back key alike fade over to a new lobby in
// 0.7 s; a second press during the fade hands over nothing more. The new
// lobby flies the prize in and credits nothing; one scene runs.
TEST_F(Star_Box, OkOrTheBackKeyAfterTheRevealGivesANewLobbyFlyingThePrizeOnce)
{
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "the back key");
        Next_Case();
        std::vector<int> before;
        Scene_Box* box = Open_From_Lobby(before);
        ASSERT_NE(box, nullptr);
        const int kind = g_Box_Open_Item;
        Watch(box, 60 * 30, true);
        ASSERT_TRUE(Peek(box, Box_Peek::Open));
        const std::vector<int> credited = Items();
        const int saves = G.Info.Get_Save_Count();
        Audio_Recorder()->clear();

        auto press = [&] {
            if (ok)
                Press_OK(box);
            else
                Back();
        };
        press();
        eng::TransitionFade* fade = Fading();
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->getDuration(), 0.7f);
        eng::Scene* in = fade->getInScene();
        press();
        EXPECT_EQ(Fading(), fade);
        EXPECT_EQ(Effect_Plays("SOUND_BUTTON.wav"), 1);
        auto* lobby = dynamic_cast<Scene_Main*>(Settled_Layer());
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), in);
        for (int f = 0; f < 30 && lobby->Phase != 10; ++f)
            Frame();
        EXPECT_EQ(lobby->m_Effect_Mgr.Get_Kind(), kind);
        EXPECT_EQ(g_Box_Open_Item, -1);
        Frames(60 * 4);
        EXPECT_EQ(Items(), credited);
        EXPECT_EQ(G.Info.Get_Save_Count(), saves);
    }
}

// A box built on its own (no lobby, no skeletons): the card shows at once
// with OK, never a screen the player cannot leave.
TEST_F(Star_Box, ABoxWithoutItsSkeletonsShowsTheCardAndOkAtOnce)
{
    for (const char* missing : {"boxani", "card_ani"}) {
        SCOPED_TRACE(missing);
        Next_Case();
        eng::SkeletonAnimation::purgeCache();
        std::filesystem::remove(Images() + "/" + missing + ".json");
        eng::Scene* scene = Scene_Box::createScene();
        ASSERT_NE(scene, nullptr);
        eng::Director::getInstance()->runWithScene(scene);
        auto* box = dynamic_cast<Scene_Box*>(scene->getChildren()[0]);
        ASSERT_NE(box, nullptr);
        Frames(60 * 10);
        EXPECT_TRUE(Peek(box, Box_Peek::Open));
        EXPECT_TRUE(Peek(box, Box_Peek::OK)->isVisible());
        EXPECT_TRUE(Peek(box, Box_Peek::Card_Item).Get_Icon()->isVisible());
    }
}

} // namespace
