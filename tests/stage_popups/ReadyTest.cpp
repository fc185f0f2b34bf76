// The ready popup on a lobby double and a hidden-area map double, with the
// real goal preview and the real stage scene it starts; the item shop, the
// hearts and keys shops and the story are doubles. One frame of 1/60 s at a
// time on the virtual clock.
#include "Ready_Test.h"

// A show slides the panel in from the right with the slide sound; its
// buttons, the pop-in of start and the back key wait 0.07 s.
TEST_F(Ready_Test, ShowSlidesInAndTakesTheBackKeyOnlyOnceStartShows)
{
    Lobby();
    Ready->Set_Visible(true, true);
    EXPECT_FLOAT_EQ(Ready->m_BG->getPositionX(), 720 + W);
    EXPECT_FLOAT_EQ(Ready->m_BG->getPositionY(), 640 + 90);
    EXPECT_TRUE(Ready->m_BG->isVisible());
    EXPECT_EQ(Ready->m_Layer->getParent(), Running());
    EXPECT_EQ(Ready->m_Layer->getLocalZOrder(), Popup_Ready::Z_POPUP);
    EXPECT_EQ(Effect_Plays(SLIDE), 1);

    Seconds(0.05f);
    EXPECT_FALSE(Ready->m_Menu->isEnabled());
    EXPECT_FALSE(Ready->m_Btn_Start->isVisible());
    EXPECT_FALSE(Ready->CHK_Back_Key());
    EXPECT_TRUE(Ready->Get_Visible());

    Seconds(0.0333f);
    EXPECT_TRUE(Ready->m_Menu->isEnabled());
    EXPECT_TRUE(Ready->m_Btn_Start->isVisible());
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(Ready->m_BG->getPositionX(), 360);
    EXPECT_FLOAT_EQ(Ready->m_Btn_Start->getScale(), 1.0f);

    // the item shop is asked first; while it takes the key the popup stays
    g_Neighbours.State(&Ready->m_Shop_Item).Back_Key = true;
    EXPECT_TRUE(Ready->CHK_Back_Key());
    EXPECT_TRUE(Ready->Get_Visible());
    EXPECT_EQ(g_Neighbours.State(&Ready->m_Shop_Item).Calls.back(), "Popup_Shop_Item::CHK_Back_Key");
    g_Neighbours.State(&Ready->m_Shop_Item).Back_Key = false;
    EXPECT_TRUE(Ready->CHK_Back_Key());
    EXPECT_FALSE(Ready->Get_Visible());
    EXPECT_FALSE(Ready->CHK_Back_Key());
}

// The lobby hides and gives up its input while the popup shows, and gets
// both back, with its pending coins, when it closes.
TEST_F(Ready_Test, TheOwnerHidesWhileItShowsAndComesBackWhenItCloses)
{
    Scene_Main* lobby = Lobby();
    lobby->Ready_From_Start = true;
    Shown();
    EXPECT_EQ(g_Scene_Main_Calls, (std::vector<std::string>{"Set_Visible(0, 1)", "Set_Run(0)"}));
    EXPECT_TRUE(lobby->Ready_From_Start);
    g_Scene_Main_Calls.clear();
    Ready->Callback_Close(nullptr);
    EXPECT_EQ(g_Scene_Main_Calls, (std::vector<std::string>{"Set_Visible(1, 1)", "Set_Run(1)", "CHK_Gold_Add_Once"}));
    EXPECT_FALSE(lobby->Ready_From_Start);
    EXPECT_FALSE(Ready->Get_Visible());

    Next_Case();
    Scene_HA* map = Map();
    Shown();
    Ready->Set_Visible(false, true);
    EXPECT_EQ(g_Neighbours.State(map).Calls,
              (std::vector<std::string>{"Scene_HA::init", "Scene_HA::Set_Visible(0)", "Scene_HA::Set_Run(0)",
                                        "Scene_HA::Set_Visible(1)", "Scene_HA::Set_Run(1)"}));
}

// The title: the stage's number, the time machine's level, the hidden area's
// name, or nothing for an area the table does not know.
TEST_F(Ready_Test, TitleNamesTheStageTheLevelOrTheArea)
{
    Lobby();
    Shown();
    EXPECT_EQ(Ready->m_Title.Front_Label->getString(), "Level 5");
    G.Info.Set_TM_Select(2);
    G.Info.Set_Level(37);
    Shown();
    EXPECT_EQ(Ready->m_Title.Front_Label->getString(), "Level 37");
    EXPECT_EQ(Ready->m_Secret, nullptr);

    Next_Case();
    Map();
    Shown();
    EXPECT_EQ(Ready->m_Title.Front_Label->getString(), "");
    // the goals stay a secret on the map
    ASSERT_NE(Ready->m_Secret, nullptr);
    EXPECT_TRUE(Ready->m_Secret->isVisible());
    EXPECT_FALSE(Ready->m_Target.Get_Frame(0)->isVisible());
}

// A second show for another stage refreshes what it shows and builds no node;
// with reset it clears the selection, without it keeps the ticks.
TEST_F(Ready_Test, ASecondShowBuildsNothingAndResetDecidesTheSelection)
{
    Lobby();
    Shown();
    const int nodes = Nodes_Under(Ready->m_Layer);
    Tap_Slot(0);
    EXPECT_EQ(Badge(0), "icon_mark_ok.png");
    EXPECT_FLOAT_EQ(Ready->m_Slot[0].Badge->getScale(), 1.0f);
    EXPECT_FALSE(Count_Shown(0));

    Ready->Set_Visible(false, true);
    Select_Stage(7);
    G.Info.Set_Item_Count(3, 9);
    Shown();
    EXPECT_EQ(Nodes_Under(Ready->m_Layer), nodes);
    EXPECT_EQ(Ready->m_Title.Front_Label->getString(), "Level 8");
    EXPECT_EQ(Badge(0), "icon_red_bg.png");
    EXPECT_FLOAT_EQ(Ready->m_Slot[0].Badge->getScale(), 0.7f);
    EXPECT_TRUE(Count_Shown(0));
    EXPECT_EQ(Ready->m_Slot[0].Count.Front_Label->getString(), "9");

    // the hearts shop reopens it without reset: the ticks stay
    Tap_Slot(1);
    Tap_Slot(3);
    Ready->Set_Visible(false, true);
    Shown(false);
    for (int i = 0; i < Popup_Ready::SLOTS; ++i)
        EXPECT_EQ(Badge(i), i == 1 || i == 3 ? "icon_mark_ok.png" : "icon_red_bg.png") << i;
    EXPECT_EQ(Nodes_Under(Ready->m_Layer), nodes);
}

// A booster the player has none of shows no badge, and its tap opens the
// item shop for it instead of selecting it.
TEST_F(Ready_Test, ASlotWithNoneOpensTheItemShopForItsItem)
{
    for (int slot = 0; slot < Popup_Ready::SLOTS; ++slot) {
        Next_Case();
        const int item = std::vector<int>{3, 5, 4, 6}[slot];
        G.Info.Set_Item_Count(item, 0);
        Lobby();
        Shown();
        EXPECT_EQ(Badge(slot), "") << slot;
        EXPECT_FALSE(Count_Shown(slot)) << slot;
        Tap_Slot(slot);
        EXPECT_EQ(g_Neighbours.State(&Ready->m_Shop_Item).Calls.back(),
                  "Popup_Shop_Item::Set_Visible(1, " + std::to_string(item) + ")")
            << slot;
        EXPECT_EQ(Ready->m_Slot[slot].Select, 0) << slot;
        EXPECT_EQ(Badge(slot), "") << slot;
    }
}

// After a purchase the item's slot shows its count; a count of 0 and an item
// that is not a booster change nothing; a selected slot keeps its tick.
TEST_F(Ready_Test, UpdateItemShowsTheBoughtCountOnItsSlot)
{
    struct Case
    {
        int item, count, slot;
    } cases[] = {{3, 4, 0}, {4, 5, 2}, {5, 6, 1}, {6, 7, 3}, {4, 0, -1}, {7, 8, -1}, {2, 8, -1}};
    for (const Case& c : cases) {
        Next_Case();
        for (int i = 0; i < 7; ++i)
            G.Info.Set_Item_Count(i, 0);
        Lobby();
        Shown();
        G.Info.Set_Item_Count(c.item, c.count);
        Ready->Update_Item(c.item);
        for (int s = 0; s < Popup_Ready::SLOTS; ++s) {
            EXPECT_EQ(Badge(s), s == c.slot ? "icon_red_bg.png" : "") << c.item << " slot " << s;
            EXPECT_EQ(Count_Shown(s), s == c.slot) << c.item << " slot " << s;
        }
        if (c.slot >= 0)
            EXPECT_EQ(Ready->m_Slot[c.slot].Count.Front_Label->getString(), std::to_string(c.count));
    }
    // bought while selected: the tick stays, the count stays hidden
    Next_Case();
    Lobby();
    Shown();
    Tap_Slot(2);
    G.Info.Set_Item_Count(4, 12);
    Ready->Update_Item(4);
    EXPECT_EQ(Badge(2), "icon_mark_ok.png");
    EXPECT_FALSE(Count_Shown(2));
    EXPECT_EQ(Ready->m_Slot[2].Count.Front_Label->getString(), "12");
}

// The box button: with no box it opens the box shop; with boxes its tick
// lives in the player data.
TEST_F(Ready_Test, TheBoxButtonKeepsItsSelectionInThePlayerData)
{
    G.Info.Set_Random_Booster(2);
    G.Info.Set_Random_Booster_CHK(true);
    Lobby();
    Shown();
    EXPECT_EQ(Sheet->Shown(Ready->m_Box_Badge), "icon_mark_ok.png");
    EXPECT_FALSE(Ready->m_Box_Count.Get_Visible());
    Ready->Callback_Boostar_Random(nullptr);
    EXPECT_FALSE(G.Info.Get_Random_Booster_CHK());
    EXPECT_EQ(Sheet->Shown(Ready->m_Box_Badge), "icon_red_bg.png");
    EXPECT_EQ(Ready->m_Box_Count.Front_Label->getString(), "2");
    G.Info.Set_Random_Booster(0);
    Ready->Update_Booster_Random();
    EXPECT_EQ(Sheet->Shown(Ready->m_Box_Badge), "");
    EXPECT_FALSE(Ready->m_Box_Count.Get_Visible());
}

// Start from the lobby, by hearts, stage, special-bonus flag and counter.
TEST_F(Ready_Test, StartFromTheLobbyGoesWhereTheStageAsks)
{
    enum Next { STAGE, STORY, HEARTS, STAY };
    struct Case
    {
        int hearts, stage, flag, counter;
        bool story_fails;
        Next next;
        int story, gold, counter_after, flag_after;
    } cases[] = {
        {1, 5, 0, 0, false, STAGE, 0, 1000, 0, 0},   {0, 5, 0, 0, false, HEARTS, 0, 1000, 0, 0},
        {1, 99, 0, 0, false, STAGE, 0, 1000, 0, 0},  {1, 100, 0, 0, false, STORY, 1, 1000, 0, 0},
        {1, 200, 0, 0, false, STORY, 2, 1000, 0, 0}, {1, 300, 0, 0, false, STORY, 3, 1000, 0, 0},
        {1, 400, 0, 0, false, STORY, 4, 1000, 0, 0}, {1, 401, 0, 0, false, STAGE, 0, 1000, 0, 0},
        {1, 5, 1, 10, false, STAGE, 0, 1300, 0, 0},  {1, 5, 1, 9, false, STAGE, 0, 1000, 9, 1},
        {1, 5, 0, 12, false, STAGE, 0, 1000, 12, 0}, {1, 100, 0, 0, true, STAY, 1, 1000, 0, 0},
    };
    for (const Case& c : cases) {
        Next_Case();
        SCOPED_TRACE("hearts " + std::to_string(c.hearts) + " stage " + std::to_string(c.stage) + " flag " +
                     std::to_string(c.flag) + " counter " + std::to_string(c.counter));
        Select_Stage(c.stage);
        G.Info.Set_Heart(c.hearts);
        G.Info.Set_Jewel(1000);
        G.Info.Set_Special_Bonus(c.counter);
        G.Cur_Music = 1;
        g_Specil_Bonus = c.flag;
        g_SceneStory_Init_Fails = c.story_fails;
        Scene_Main* lobby = Lobby();
        Shown();
        Tap_Slot(0);
        Tap_Slot(2);
        Audio_Recorder()->clear();
        eng::Node* before = Running();

        Ready->Callback_Start(Ready->m_Btn_Start);
        // the boosters go into the player data on every road, in slot order
        EXPECT_EQ(G.Info.Get_Booster(0), 1);
        EXPECT_EQ(G.Info.Get_Booster(1), 0);
        EXPECT_EQ(G.Info.Get_Booster(2), 1);
        EXPECT_EQ(G.Info.Get_Booster(3), 0);
        EXPECT_EQ(G.Info.Get_Heart(), c.hearts);
        EXPECT_EQ(G.Info.Get_Jewel(), c.gold);
        EXPECT_EQ(G.Info.Get_Special_Bonus(), c.counter_after);
        EXPECT_EQ(g_Specil_Bonus, c.flag_after);
        if (c.gold != 1000) {
            EXPECT_EQ(Saved("Special_Bonus.txt"), std::string(4, '\0'));
            EXPECT_EQ(Effect_Plays("SOUND_GOLD_10.wav"), 1);
        } else {
            EXPECT_EQ(Saved("Special_Bonus.txt"), "");
        }
        const bool leaves = c.next == STAGE || c.next == STORY;
        EXPECT_EQ(Ready->m_Menu->isEnabled(), !leaves);
        EXPECT_EQ(g_Neighbours.State(lobby->Get_Popup_Coin()).Visible, c.next == HEARTS);
        EXPECT_EQ(G.Story_Index, c.story);
        // only the way to a stage stops the lobby's music; the word stays
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopMusic), c.next == STAGE ? 1 : 0);
        EXPECT_EQ(G.Cur_Music, 1);

        Frame();
        eng::Node* now = Running();
        EXPECT_EQ(dynamic_cast<Scene_Stage*>(now) != nullptr, c.next == STAGE);
        EXPECT_EQ(g_SceneStory_Init_Calls, c.next == STORY || c.story_fails ? 1 : 0);
        if (c.next == STORY)
            EXPECT_EQ(g_SceneStory_Story_Index, c.story);
        if (c.next == HEARTS || c.next == STAY)
            EXPECT_EQ(now, before);
    }
}

// On the hidden-area map start spends a key, turns it, and starts the stage
// once the turn is over, even when the back key closed the popup meanwhile.
TEST_F(Ready_Test, StartOnTheMapSpendsAKeyAndStartsAfterItsTurn)
{
    struct Case
    {
        int missing; // a hidden object not found yet, -1 none
        bool back_key;
        int done;
    } cases[] = {{-1, false, 1}, {3, false, 0}, {6, true, 0}, {-1, true, 1}};
    for (const Case& c : cases) {
        Next_Case();
        SCOPED_TRACE("missing " + std::to_string(c.missing) + (c.back_key ? ", back key" : ""));
        Write_Skeleton("gkey", "gkey_use");
        for (int i = 0; i < 7; ++i)
            G.Info.Set_HA_Item(1, i, i == c.missing ? 0 : 1);
        G.Info.Set_Key(2);
        G.HA_Area_Done = 5;
        Map();
        Shown();
        Tap_Slot(3);
        Audio_Recorder()->clear();
        eng::Node* map = Running();

        Ready->Callback_Start(Ready->m_Btn_Start);
        EXPECT_FALSE(Ready->m_Menu->isEnabled());
        EXPECT_EQ(G.Info.Get_Key(), 1);
        EXPECT_EQ(G.HA_Area_Done, c.done);
        EXPECT_EQ(G.Info.Get_Booster(3), 1);
        EXPECT_EQ(Effect_Plays("SOUND_GKEY_USE.wav"), 1);
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopMusic), 1);
        G.Info.Set_Key(9);
        G.Info.Load();
        EXPECT_EQ(G.Info.Get_Key(), 1) << "the spent key is saved";
        if (c.back_key) {
            EXPECT_TRUE(Ready->CHK_Back_Key());
            EXPECT_FALSE(Ready->Get_Visible());
        }
        // the turn lasts 1.0 s, then 0.3 s more
        Seconds(1.3f - DT);
        EXPECT_EQ(Running(), map);
        Frames(2);
        EXPECT_NE(dynamic_cast<Scene_Stage*>(Running()), nullptr);
        EXPECT_EQ(G.Info.Get_Key(), 1);
    }
}

// No key: the popup closes, the map's keys shop opens, nothing is spent and
// the music plays on.
TEST_F(Ready_Test, StartOnTheMapWithoutAKeyOpensTheKeysShop)
{
    G.Info.Set_Key(0);
    Scene_HA* map = Map();
    Shown();
    Audio_Recorder()->clear();
    Ready->Callback_Start(Ready->m_Btn_Start);
    EXPECT_FALSE(Ready->Get_Visible());
    EXPECT_TRUE(g_Neighbours.State(map->Get_Popup_Key()).Visible);
    EXPECT_EQ(G.Info.Get_Key(), 0);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::StopMusic), 0);
    EXPECT_EQ(Effect_Plays("SOUND_GKEY_USE.wav"), 0);
    Seconds(2.0f);
    EXPECT_EQ(Running(), map);
}

// The popup over a lobby in the game's own art: slid in, the rocket selected.
TEST_F(Ready_Test, ScreenshotOfTheReadyPopup)
{
    eng::Scene* scene = nullptr;
    Goal_Screenshot_Scene(*Sheet, scene);
    ASSERT_NE(scene, nullptr);
    Map_Goals({1, 25}, {20, 7});
    G.Info.Set_Random_Booster(3);
    auto* lobby = new Scene_Main();
    lobby->init();
    lobby->autorelease();
    scene->addChild(lobby);
    eng::Director::getInstance()->runWithScene(scene);
    Frame();
    Ready = std::make_unique<Ready_Peek>();
    Ready->Init_Popup_Ready(lobby, lobby, nullptr, nullptr);
    Shown();
    Tap_Slot(0);
    Seconds(0.5f);

    eng::Image shot;
    Goal_Screenshot(scene, "ready_popup.png", shot);
    // the panel stands at its rest, the start button's label below it
    const uint32_t panel = shot.pixelAt(360 - 200, 1279 - 800);
    EXPECT_GT(colourDistance(panel, 0x282c3cff), 40);
}
