// The lobby's start button and what stands behind it: the press's chain to
// the streak popup, the missing-map toast, the chapter reward or the ready
// popup; the time machine's random stage and background; the stage picker's
// hook; the ice of the winter chapter and era; the streak popup itself and
// the wait overlay.
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "support/Avatar_Figure.h"
#include "core/Game_Info.h"
#include "core/data/Content_Info.h"
#include "core/data/Map_File.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Sub_Menu.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/Event.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "platform/text/Label.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"

namespace {

// Effect_Plays counts plays by this file name, so each test can tell a press that was taken from
// one that was ignored.
const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
const int BACK = static_cast<int>(eng::KeyCode::BACK);

// Builds the small world these tests share: named pictures with sizes but no art, a handful of
// texts, full hearts and backgrounds. A test sets the selection, the furthest stage and the era in
// G.Info, writes the map files it wants to exist, and then calls Settled for a lobby that has
// finished loading. It calls the lobby's callbacks directly and reads the result from the popups,
// the toast, the recorded sounds and G.Info. Stages are zero-based indices throughout, while file
// names and labels count from one.
class Lobby_Start : public Lobby_Test
{
protected:
    // The base fixture goes first, since the pictures, texts and G values here are laid over what
    // it sets up.
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("popup_common.png", eng::Size(600, 360));
        Pictures.Add("btn_long_blue.png", eng::Size(360, 110));
        Pictures.Add("title_bg.png", eng::Size(420, 80));
        Pictures.Add("img_gold2345.png", eng::Size(360, 140));
        Pictures.Add("block_special_color.png", eng::Size(76, 76));
        Load_Texts({{3, "Stage %d"},
                    {65, "OK"},
                    {129, "Please wait"},
                    {248, "Loading"},
                    {488, "Streak"},
                    {489, "Win in a row"}});
        // Maximum and current hearts are both 5, so a start is not held up for want of a heart.
        G.Edit.Heart_Max = 5;
        G.Info.Set_Heart(5);
        Write_Backgrounds();
    }

    // Undone in the reverse order of SetUp: the pictures go before the base fixture takes down
    // what they were added to.
    void TearDown() override
    {
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // The header of stage index n's map, as the editor writes it: one goal, one area.
    void Write_Map(int n)
    {
        // Index 5 gives the number 6 and so the Map_006 files. Binary mode keeps the written \r\n
        // as it is on every platform. Each stream is a temporary that closes at the end of its
        // statement, so both files are complete on disk when the function returns.
        std::ofstream(Images() + "/" + Map_File::File_Name(n + 1, Map_File::MAIN), std::ios::binary)
            << "Target_Type_0\tTarget_Count_0\tTarget_Type_1\tTarget_Count_1\tTarget_Type_2\tTarget_Count_2\r\n"
               "1\t10\t0\t0\t0\t0\r\n"
               "Block_Kind_Count\tMove_Count\tRank_Score_1\tRank_Score_2\tRank_Score_3\r\n"
               "5\t20\t1000\t2000\t3000\r\n"
               "Area_Total\t1\r\n";
        // the whole area in play, refilled from its top line
        std::ofstream(Images() + "/" + Map_File::File_Name(n + 1, Map_File::AREA_LIST), std::ios::binary)
            << "Area\t0\r\nArea_Mask_Total\t1\r\n0\t0\t0\t8\t8\r\nArea_Block_Create_Total\t1\r\n0\t8\t0\r\n"
               "Area_Block_Connect_Total\t0\r\nArea_Block_Box_Total\t0\r\n";
    }

    // A toast counts only while its band shows, so a text left on a hidden band reads as empty.
    // The label is tested first, which keeps the band from being touched when there is no label
    // yet.
    static std::string Toast_Of(Scene_Main* lobby)
    {
        const eng::Label* label = lobby->Alarm.Get_Label();
        return label && lobby->Alarm.Get_Band()->isVisible() ? label->getString() : std::string();
    }

    // The ice pairs standing, and how many of them show.
    static void Ice(Scene_Main* lobby, int& made, int& shown)
    {
        // A pair is one node under the lobby and one under its background, each with its own tag,
        // so both child lists are walked. One standing pair gives made 2; shown is 2 when both are
        // visible and 0 when both are hidden.
        made = shown = 0;
        for (eng::Node* n : lobby->getChildren())
            if (n->getTag() == Scene_Main::TAG_ICE_SCENE) {
                ++made;
                shown += n->isVisible();
            }
        for (eng::Node* n : lobby->BG->getChildren())
            if (n->getTag() == Scene_Main::TAG_ICE_BG) {
                ++made;
                shown += n->isVisible();
            }
    }

    // Holds the picture names added in SetUp; TearDown must empty it so that none reach the next
    // test.
    Goal_Frames Pictures;
};

// ---- the start press ----

// A map that reads but cannot be played: no ready popup and no stage, the
// toast says so in the player's language, one line names the file and what is
// wrong, and the heart stays.
TEST_F(Lobby_Start, AnUnplayableMapIsRefusedWithItsToastAndOneLine)
{
    G.Info.Set_Stage_Select(5);
    G.Info.Set_Stage(5);
    // This writes a complete, playable map; the area list is then overwritten with one that has no
    // refill entry. The header still reads well, so the missing spawn point is the one thing the
    // start can complain about.
    Write_Map(5);
    // the whole area in play, and nothing to refill it from
    std::ofstream(Images() + "/Map_006_A.txt", std::ios::binary)
        << "Area\t0\r\nArea_Mask_Total\t1\r\n0\t0\t0\t8\t8\r\nArea_Block_Create_Total\t0\r\n"
           "Area_Block_Connect_Total\t0\r\nArea_Block_Box_Total\t0\r\n";
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    // The text is put in after the lobby stands, so the toast has to look it up at the moment of
    // the press.
    Text(562, "Not playable");
    const int hearts = G.Info.Get_Heart();

    // Capture spans the press alone, so output from loading the lobby cannot mix in and the exact
    // comparison below also proves that nothing else was printed.
    testing::internal::CaptureStderr();
    lobby->Callback_Stage_Start(nullptr);
    const std::string said = testing::internal::GetCapturedStderr();

    // The message counts stages from one, like the file name: index 5 is reported as stage 6.
    EXPECT_EQ(said, "kzq: stage 6: Map_006_A.txt: area 0 has no spawn point\n");
    EXPECT_EQ(Toast_Of(lobby), "Not playable");
    EXPECT_FALSE(lobby->m_Popup_Ready.Get_Visible());
    EXPECT_EQ(G.Info.Get_Heart(), hearts);
    EXPECT_EQ(G.Info.Get_Stage_Select(), 5);
}

// The rows pin down the order of the press's decisions. An open popup swallows it; a streak of 2
// or more at index 1 opens the streak popup; a missing map gives the toast; a furthest stage of
// 101, 201, 301 or 401 gives the chapter reward; otherwise the ready popup opens.
TEST_F(Lobby_Start, APressOpensTheStreakPopupTheToastTheChapterRewardOrTheReadyPopup)
{
    enum class Then { Nothing, Streak, Toast, Reward, Ready };
    const struct
    {
        const char* Name;
        bool Popup_Up;
        // Era and Pick are -1 for normal mode and for no picked stage; Map is the index whose
        // files are written, or -1 to write none. Furthest is separate from Select because the
        // reward follows the furthest stage: with 201 reached and 150 selected, reward 1 is still
        // due.
        int Streak, Select, Era, Pick, Map, Furthest;
        Then Result;
        int Reward; // the chapter reward's index
        // Equal to Select in each row: a press moves the selection only when an era has no pick,
        // which the next test covers.
        int Selected_After;
    } rows[] = {
        {"a popup shows", true, 1, 5, -1, -1, 5, 5, Then::Nothing, 0, 5},
        {"a streak of 2 at stage index 1", false, 2, 1, -1, -1, 1, 1, Then::Streak, 0, 1},
        {"a streak of 5 at stage index 1", false, 5, 1, -1, -1, 1, 1, Then::Streak, 0, 1},
        {"a streak of 2 at another stage", false, 2, 2, -1, -1, 2, 2, Then::Ready, 0, 2},
        {"no streak at stage index 1", false, 1, 1, -1, -1, 1, 1, Then::Ready, 0, 1},
        {"the map is missing", false, 1, 5, -1, -1, -1, 5, Then::Toast, 0, 5},
        {"furthest 101", false, 1, 101, -1, -1, 101, 101, Then::Reward, 0, 101},
        {"furthest 201", false, 1, 150, -1, -1, 150, 201, Then::Reward, 1, 150},
        {"furthest 301", false, 1, 301, -1, -1, 301, 301, Then::Reward, 2, 301},
        {"furthest 401", false, 1, 401, -1, -1, 401, 401, Then::Reward, 3, 401},
        {"furthest 100", false, 1, 100, -1, -1, 100, 100, Then::Ready, 0, 100},
        {"furthest 202", false, 1, 202, -1, -1, 202, 202, Then::Ready, 0, 202},
        {"the missing map comes before the chapter reward", false, 1, 201, -1, -1, -1, 201, Then::Toast, 0, 201},
        {"a picked era stage", false, 1, 742, 2, 742, 742, 600, Then::Ready, 0, 742},
        {"a picked era stage without its map", false, 1, 742, 2, 742, -1, 600, Then::Toast, 0, 742},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // Each row needs a fresh start: the missing-map row selects index 5, whose map the first
        // row wrote, and would open the ready popup if that file were still there.
        Next_Case();
        G.Info.Set_Victory_Combo_Bonus(row.Streak);
        G.Info.Set_Stage_Select(row.Select);
        G.Info.Set_Stage(row.Furthest);
        G.Info.Set_TM_Select(row.Era);
        if (row.Map >= 0)
            Write_Map(row.Map);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        // Set after Settled, because a freshly loaded lobby has its pick at -1.
        lobby->TM_Pick = row.Pick;
        // The gift popup is a recorded neighbour here, so marking its state visible is enough to
        // make the lobby believe a popup is up.
        if (row.Popup_Up)
            g_Neighbours.State(&lobby->m_Popup_Gift).Visible = true;

        lobby->Callback_Stage_Start(nullptr);

        // The click sounds even when the press ends in a toast; it stays silent only when a popup
        // was already showing.
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), row.Result == Then::Nothing ? 0 : 1);
        EXPECT_EQ(G.Info.Get_Stage_Select(), row.Selected_After);
        EXPECT_EQ(lobby->m_Popup_VCB.Get_Visible(), row.Result == Then::Streak);
        const std::string map_name = Map_File::File_Name(row.Selected_After + 1, Map_File::MAIN);
        EXPECT_EQ(Toast_Of(lobby), row.Result == Then::Toast ? Data() + "/" + map_name : std::string());
        // Other neighbours may be called too, so the record is narrowed to the chapter reward.
        // Comparing the whole list proves a single call with the right index, for example "(1, 2)"
        // at furthest 301, and no call at all in the other rows.
        std::vector<std::string> rewards;
        for (const std::string& c : New_Calls(Seen))
            if (c.find("Popup_Chapter_Reward::") == 0)
                rewards.push_back(c);
        EXPECT_EQ(rewards, row.Result == Then::Reward
                               ? std::vector<std::string>{"Popup_Chapter_Reward::Set_Visible(1, " +
                                                          std::to_string(row.Reward) + ")"}
                               : std::vector<std::string>{});
        EXPECT_EQ(lobby->m_Popup_Ready.Get_Visible(), row.Result == Then::Ready);
        EXPECT_EQ(lobby->Ready_From_Start, row.Result == Then::Ready);
    }
}

// Era 2 spans the indices 700 to 799. With no pick, each press must draw from that range and must
// not repeat the stage selected just before, the initial 700 included.
TEST_F(Lobby_Start, AnEraWithoutAPickDrawsAStageOfItsOwnOnEveryPress)
{
    G.Info.Set_TM_Select(2);
    G.Info.Set_Stage_Select(700);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    std::set<int> drawn;
    for (int press = 0; press < 6; ++press) {
        const int before = G.Info.Get_Stage_Select();
        lobby->Callback_Stage_Start(nullptr);
        const int stage = G.Info.Get_Stage_Select();
        EXPECT_GE(stage, 700);
        EXPECT_LE(stage, 799);
        EXPECT_NE(stage, before) << "press " << press;
        drawn.insert(stage);
        // No map in this content: the toast names the drawn stage, which stays selected.
        EXPECT_EQ(Toast_Of(lobby), Data() + "/" + Map_File::File_Name(stage + 1, Map_File::MAIN));
        EXPECT_FALSE(lobby->m_Popup_Ready.Get_Visible());
    }
    // Which stages come up is left to chance, so the test asks for no more than two different ones
    // in six presses.
    EXPECT_GT(drawn.size(), 1u);
}

// ---- the stage picker's hook ----

TEST_F(Lobby_Start, APickedStageIsPlayedAndLabelled)
{
    const struct
    {
        const char* Name;
        // Level matters in the time machine alone: there the stage label shows the level, 17,
        // while normal mode shows the picked index plus one, 42 becoming "Stage 43".
        int Era, Level, Pick;
        const char* Label;
        bool Map_Pick_Shows;
        const char* Map_Pick;
        // Normal mode takes the picture from the chapter, 250 / 100 = 2; the time machine takes it
        // from the era, so 642 in era 1 gives 1. The pick is remembered only in the time machine,
        // where it must hold off the random draw.
        int Picture, Pick_After;
    } rows[] = {
        {"normal mode, chapter 1", -1, 500, 42, "Stage 43", false, "랜덤선택", 0, -1},
        {"normal mode, chapter 3", -1, 500, 250, "Stage 251", false, "랜덤선택", 2, -1},
        {"time machine", 1, 17, 642, "Stage 17", true, "선택한 맵 : 643", 1, 642},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        G.Info.Set_TM_Select(row.Era);
        G.Info.Set_Level(row.Level);
        // Starts away from the picked stage, so the checks below can pass only if Select_Stage
        // moved the selection.
        G.Info.Set_Stage_Select(row.Era == -1 ? 5 : 600);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        lobby->Select_Stage(row.Pick);
        EXPECT_EQ(G.Info.Get_Stage(), row.Pick);
        EXPECT_EQ(G.Info.Get_Stage_Select(), row.Pick);
        EXPECT_EQ(lobby->TM_Pick, row.Pick_After);
        EXPECT_EQ(Text_Of(lobby->Font_Stage), row.Label);
        EXPECT_EQ(lobby->Font_Map_Pick.Get_Visible(), row.Map_Pick_Shows);
        EXPECT_EQ(Text_Of(lobby->Font_Map_Pick), row.Map_Pick);
        EXPECT_EQ(Background_Of(lobby->BG), row.Picture);
        // The start plays exactly the picked stage.
        Write_Map(row.Pick);
        // The map is written just before this press, as picking alone does not need it. None of
        // the picks is a chapter reward's furthest stage, so the ready popup is what opens.
        lobby->Callback_Stage_Start(nullptr);
        EXPECT_EQ(G.Info.Get_Stage_Select(), row.Pick);
        EXPECT_TRUE(lobby->m_Popup_Ready.Get_Visible());
    }
}

// ---- backgrounds and the ice ----

TEST_F(Lobby_Start, TheEraOrChapterPictureAndItsIce)
{
    const struct
    {
        const char* Name;
        // An era with a record decides the picture itself; era 7 has none, so the selected stage
        // does, 350 / 100 = 3. That row shows picture 3 without ice, so the ice does not simply
        // follow from the picture.
        int Era, Select;
        int Picture; // on the background and the cover
        int Ice_Shown;
    } rows[] = {
        {"era 2", 2, 720, 2, 0},
        {"era 3", 3, 850, 3, 2},
        {"era 0", 0, 530, 0, 0},
        {"an era without a record", 7, 350, 3, 0},
        {"normal mode, chapter 4", -1, 320, 3, 2},
        {"normal mode, chapter 2", -1, 120, 1, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        // The ice is written for each row, including those that expect none, so its absence comes
        // from the era or chapter and not from missing files.
        Write_Ice();
        G.Info.Set_TM_Select(row.Era);
        G.Info.Set_Stage_Select(row.Select);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        EXPECT_EQ(Background_Of(lobby->BG), row.Picture);
        EXPECT_EQ(Background_Of(lobby->Loading_Cover), row.Picture);
        EXPECT_EQ(lobby->TM_Pick, -1);
        int made = 0, shown = 0;
        Ice(lobby, made, shown);
        EXPECT_EQ(shown, row.Ice_Shown);
        // Hidden ice may be built or not; what must not happen is a second pair.
        EXPECT_LE(made, 2);
    }
}

TEST_F(Lobby_Start, SwitchingErasKeepsOnePairOfIce)
{
    Write_Ice();
    G.Info.Set_TM_Select(1);
    G.Info.Set_Stage_Select(650);
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    // A stale pick, so that the reset to -1 in the first step can be seen.
    lobby->TM_Pick = 660;
    const struct
    {
        int Era;
        // Entering era 3 twice keeps one pair but plays the snow sound each time. Era 4 hides the
        // pair instead of removing it, so Made stays 2, and going back to era 3 shows it again.
        int Made, Shown, Snow_Sounds;
    } steps[] = {{3, 2, 2, 1}, {3, 2, 2, 1}, {4, 2, 0, 0}, {3, 2, 2, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Era);
        Audio_Recorder()->clear();
        // The era is stored before the switch because Set_TM_BG looks at it as well as at its
        // argument: with -1 stored, the call at the end leaves the ice alone.
        G.Info.Set_TM_Select(s.Era);
        lobby->Set_TM_BG(s.Era);
        int made = 0, shown = 0;
        Ice(lobby, made, shown);
        EXPECT_EQ(made, s.Made);
        EXPECT_EQ(shown, s.Shown);
        EXPECT_EQ(Effect_Plays("SOUND_EV_SNOW.wav"), s.Snow_Sounds);
        EXPECT_EQ(Background_Of(lobby->BG), s.Era);
        EXPECT_EQ(lobby->TM_Pick, -1);
    }
    // Back in normal mode the chapter's effects are left as they are.
    G.Info.Set_TM_Select(-1);
    // The last step left era 3's ice showing, so a count of 2 means this call did not hide it.
    lobby->Set_TM_BG(0);
    int made = 0, shown = 0;
    Ice(lobby, made, shown);
    EXPECT_EQ(shown, 2);
}

// ---- the streak popup ----

TEST_F(Lobby_Start, TheStreakPopup)
{
    enum class Open { From_Start, From_Button };
    enum class Close { Ok, Lobby_Back_Key, Own_Back_Key };
    const struct
    {
        const char* Name;
        Open How;
        Close By;
        // True only for OK on a popup opened by the start: closing then carries on with the
        // interrupted start. Any other way out, or opening it from its own button, leads back to
        // the lobby.
        bool Ready_After;
    } rows[] = {
        {"from the start, OK", Open::From_Start, Close::Ok, true},
        {"from the start, the lobby's back key", Open::From_Start, Close::Lobby_Back_Key, false},
        {"from the start, its own back-key test", Open::From_Start, Close::Own_Back_Key, false},
        {"from its button, OK", Open::From_Button, Close::Ok, false},
        {"from its button, the lobby's back key", Open::From_Button, Close::Lobby_Back_Key, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        Next_Case();
        G.Info.Set_Victory_Combo_Bonus(3);
        G.Info.Set_Stage_Select(1);
        // OK after a start goes on to the ready popup, which needs the stage's map to exist.
        Write_Map(1);
        // Gives the avatar a figure to build its node from; the visibility checks below go through
        // that node.
        Write_Avatar_Figure(Images());
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        ASSERT_NE(lobby->Avatar.Get_CHAR(), nullptr);
        if (row.How == Open::From_Start)
            lobby->Callback_Stage_Start(nullptr);
        else
            lobby->Callback_Victory_Combo(nullptr);

        // Over the whole lobby: its input off, its interface, avatar and streak button hidden.
        Popup_VCB& vcb = lobby->m_Popup_VCB;
        ASSERT_TRUE(vcb.Get_Visible());
        EXPECT_TRUE(Peek(vcb, VCB_Peek::Popup_Layer)->isVisible());
        EXPECT_EQ(Peek(vcb, VCB_Peek::Panel)->getParent(), lobby);
        EXPECT_EQ(Peek(vcb, VCB_Peek::Panel)->getLocalZOrder(), 100);
        EXPECT_EQ(Text_Of(Peek(vcb, VCB_Peek::Font_Title)), "Streak");
        EXPECT_EQ(Peek(vcb, VCB_Peek::Body)->getString(), "Win in a row");
        EXPECT_EQ(Text_Of(Peek(vcb, VCB_Peek::Font_OK)), "OK");
        // Panel and button centred together: cy + 0.55 of the button's 110.
        EXPECT_NEAR(Peek(vcb, VCB_Peek::Panel)->getPositionY(), 640.f + 60.5f, 0.01f);
        EXPECT_FALSE(lobby->Run);
        EXPECT_FALSE(lobby->Btn_Menu->isEnabled());
        EXPECT_FALSE(lobby->UI_Layer->isVisible());
        EXPECT_FALSE(lobby->Btn_VCB->isVisible());
        EXPECT_FALSE(lobby->Avatar.Get_CHAR()->isVisible());
        EXPECT_FALSE(lobby->m_Popup_Ready.Get_Visible());

        // Forgets the click that opened the popup, so the count below belongs to the closing
        // alone.
        Audio_Recorder()->clear();
        switch (row.By) {
        case Close::Ok: vcb.Callback_Close(nullptr); break;
        case Close::Lobby_Back_Key: lobby->onKeyReleased(BACK, nullptr); break;
        case Close::Own_Back_Key: EXPECT_TRUE(vcb.CHK_Back_Key()); break;
        }
        // OK and the lobby's key handler play the click; the popup's own back-key test closes
        // without a sound.
        EXPECT_EQ(Effect_Plays(SOUND_BUTTON), row.By == Close::Own_Back_Key ? 0 : 1);
        // With the popup closed the test answers false, so a further back key is left for others
        // to handle.
        EXPECT_FALSE(vcb.CHK_Back_Key());
        EXPECT_FALSE(vcb.Get_Visible());
        EXPECT_FALSE(Peek(vcb, VCB_Peek::Popup_Layer)->isVisible());
        EXPECT_EQ(lobby->m_Popup_Ready.Get_Visible(), row.Ready_After);
        // One back key closes one thing: the press that shut the streak popup must not also open
        // the exit popup.
        EXPECT_FALSE(lobby->m_Popup_Exit.Get_Visible());
        // The ready popup now covers the lobby, so the checks on its return do not apply.
        if (row.Ready_After)
            continue;
        // The lobby comes back and its bar slides in again.
        EXPECT_TRUE(lobby->Run);
        EXPECT_TRUE(lobby->Btn_Menu->isEnabled());
        EXPECT_TRUE(lobby->UI_Layer->isVisible());
        EXPECT_TRUE(lobby->Avatar.Get_CHAR()->isVisible());
        // Away from home right after closing and back there 60 frames later proves that the bar
        // really slid, rather than having stayed in place.
        EXPECT_NE(lobby->Btn_Start->getPosition(), lobby->Btn_Home[10]);
        Frames(60);
        EXPECT_EQ(lobby->Btn_Start->getPosition(), lobby->Btn_Home[10]);
    }
}

// ---- the wait overlay ----

TEST_F(Lobby_Start, TheWaitOverlayStandsBuiltAndHidden)
{
    // A popup that was never built ignores being shown and goes on reporting itself hidden.
    Popup_Wait before;
    before.Set_Visible(true);
    EXPECT_FALSE(before.Get_Visible());

    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_Wait& wait = lobby->m_Popup_Wait;
    ASSERT_NE(Peek(wait, Wait_Peek::Dim), nullptr);
    EXPECT_EQ(Peek(wait, Wait_Peek::Dim)->getParent(), lobby);
    // Far above the streak popup's 100, so the overlay covers an open popup as well.
    EXPECT_EQ(Peek(wait, Wait_Peek::Dim)->getLocalZOrder(), 999999);
    EXPECT_EQ(Peek(wait, Wait_Peek::Dim)->getOpacity(), 120);
    EXPECT_FALSE(Peek(wait, Wait_Peek::Dim)->isVisible());
    EXPECT_FALSE(wait.Get_Visible());
    EXPECT_EQ(Peek(wait, Wait_Peek::Block)->getPosition(), G.Win_Center);
    EXPECT_EQ(Text_Of(Peek(wait, Wait_Peek::Font_Text)), "Please wait");
    EXPECT_EQ(Peek(wait, Wait_Peek::Font_Text).Front_Label->getPositionY(), 640.f - 38.f);

    wait.Set_Visible(true);
    EXPECT_TRUE(wait.Get_Visible());
    EXPECT_TRUE(Peek(wait, Wait_Peek::Dim)->isVisible());
    // A turn a second, for ever.
    const float start = Peek(wait, Wait_Peek::Block)->getRotation();
    // At 60 frames a second, 30 frames are half a second and so half a turn, 180 degrees. One
    // frame turns it by 6 degrees, and the tolerance of 6.1 lets the count be off by one frame.
    Frames(30);
    EXPECT_NEAR(Peek(wait, Wait_Peek::Block)->getRotation() - start, 180.f, 6.1f);
    wait.Set_Visible(false);
    EXPECT_FALSE(wait.Get_Visible());
    EXPECT_FALSE(Peek(wait, Wait_Peek::Dim)->isVisible());
}

} // namespace
