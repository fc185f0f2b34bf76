// The options' two lists over a loaded lobby: the language picker (a press
// switches the language, saves it, reloads both text tables and relabels;
// where it opens scrolled; closing) and the story replay list (which rows
// the progress unlocks, a press that leaves for the story player, the back
// key, and the lobby that comes back with the list open). The text tables are
// files of the test's own whose every cell says its id and language column,
// so a text shows which table and column it came from.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/Game_Info.h"
#include "core/ui/Ex_Menu.h"
#include "platform/media/AudioRecorder.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/scene/Event.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/TransitionFade.h"
#include "story/SceneStory.h"
#include "support/doubles/Boot_Next_Calls.h"
#include "support/stage/Goal_Fixture.h"

namespace {

const float PANEL_W = 600.f, PANEL_H = 800.f;
const int TEXT_IDS[] = {5,  7,   9,   10,  11,  12,  13,  14,  15,  16,  17,  18,  19,  20,  21, 22,
                        27, 223, 248, 301, 302, 303, 353, 356, 492, 493, 494, 495, 496, 498, 499};

// "id@column": the cell of text id in the column of that language.
std::string Cell(int id, int language)
{
    return std::to_string(id) + (id == 7 ? "%s" : "") + "@" + std::to_string(language);
}

std::string Table(const char* head, const std::vector<int>& ids)
{
    std::string t = std::string(head) + "\t" + std::to_string(ids.size()) + "\r\nID";
    for (int l = 0; l < 14; ++l)
        t += "\tL" + std::to_string(l);
    t += "\r\n";
    for (int id : ids) {
        t += std::to_string(id);
        for (int l = 0; l < 14; ++l)
            t += "\t" + Cell(id, l);
        t += "\r\n";
    }
    return t;
}

std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool Shows_Frame(eng::Sprite* s, const char* frame)
{
    return s && s->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

class Lobby_Lists : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("popup_large.png", eng::Size(PANEL_W, PANEL_H));
        Pictures.Add("popup_common.png", eng::Size(600, 360));
        Pictures.Add("popup_large_line.png", eng::Size(560, 8));
        Pictures.Add("btn_circle_green.png", eng::Size(120, 120));
        Pictures.Add("btn_circle_yellow.png", eng::Size(96, 96));
        Pictures.Add("btn_long_green.png", eng::Size(360, 110));
        for (const char* f : {"icon_checkbox_on.png", "icon_checkbox_off.png", "icon_movie_play.png"})
            Pictures.Add(f, eng::Size(40, 40));
        std::ofstream(Images() + "/Text_Data.txt", std::ios::binary)
            << Table("TEXT_DATA", std::vector<int>(std::begin(TEXT_IDS), std::end(TEXT_IDS)));
        std::ofstream(Images() + "/Text_Avatar.txt", std::ios::binary) << Table("TEXT_AVATAR", {1});
        G.Option.Set_Language(13);
        G.Text.Set_Country(13);
        G.Avatar_Text.Set_Country(13);
        G.Edit.Heart_Max = 5;
        G.Info.Set_Heart(5);
        G.Edit.Open_Hidden_Area = 40;
        g_SceneStory_Init_Calls = 0;
        g_SceneStory_Story_Index = -1;
        g_SceneStory_Init_Fails = false;
        G.Story_Replay = 0;
        Host->answer("HeartAlarmPush", "(Ljava/lang/String;)V", eng::HostValue());
        Host->answer("AlarmPush", "(Ljava/lang/String;II)V", eng::HostValue());
        Host->answer("checkingEEAUser", "()Z", eng::HostValue::Boolean(false), false);
    }

    void TearDown() override
    {
        g_SceneStory_Init_Fails = false;
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // A lobby run by its own frame to the end of its slide-in, its options open.
    Popup_Option* Options()
    {
        Lobby = Start();
        if (!Lobby)
            return nullptr;
        for (int f = 0; f < 20 && Lobby->Phase != 10; ++f)
            Frame();
        Frames(30);
        Lobby->Callback_Option(nullptr);
        Frames(60);
        Audio_Recorder()->clear();
        Host->clearRecords();
        return &Lobby->m_Popup_Option;
    }

    // The options, then the picker over them, its entrance over.
    Popup_Language* Picker()
    {
        Popup_Option* o = Options();
        if (!o)
            return nullptr;
        o->Callback_Language(nullptr);
        Frames(60);
        Audio_Recorder()->clear();
        return &Peek(o, Option_Peek::Popup_Language);
    }

    Popup_Movie* Movies()
    {
        Popup_Option* o = Options();
        if (!o)
            return nullptr;
        o->Callback_Movie(nullptr);
        Frames(60);
        Audio_Recorder()->clear();
        return &Peek(o, Option_Peek::Popup_Movie);
    }

    // The rows whose check box is on.
    static std::vector<int> Checked(const Popup_Language& p)
    {
        std::vector<int> on;
        for (int i = 0; i < Popup_Language::ROWS; ++i)
            if (Shows_Frame(Peek(p, Language_Peek::Row_Check)[i], "icon_checkbox_on.png"))
                on.push_back(i);
        return on;
    }

    std::vector<std::string> Pushes() const
    {
        std::vector<std::string> out;
        for (const auto& c : Host->calls())
            if (c.name == "HeartAlarmPush" || c.name == "AlarmPush")
                out.push_back(c.args[0].s);
        return out;
    }

    std::string Option_File() const { return Read_File(Data() + "/Option.txt"); }

    int Clicks() const { return Effect_Plays("SOUND_BUTTON.wav"); }

    Goal_Frames Pictures;
    Scene_Main* Lobby = nullptr;
};

// ---- the language picker ----

TEST_F(Lobby_Lists, APickSwitchesTheLanguageAtOnce)
{
    Popup_Language* p = Picker();
    ASSERT_NE(p, nullptr);
    Popup_Option* o = &Lobby->m_Popup_Option;
    ASSERT_TRUE(p->Get_Visible());
    EXPECT_FALSE(o->Get_Visible());
    EXPECT_EQ(Text_Of(Peek(p, Language_Peek::Font_Title)), Cell(22, 13));
    EXPECT_EQ(Checked(*p), std::vector<int>{0});

    // the Japanese row
    ASSERT_EQ(Peek(p, Language_Peek::Row_Language)[1], 1);
    p->Callback_Btn(Peek(p, Language_Peek::Btn_Row)[1]);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_EQ(G.Option.Get_Language(), 1);
    // Option.txt: the language (int32, little-endian), then music, sound and the notifications
    EXPECT_EQ(Option_File(), std::string("\x01\0\0\0\x01\x01\x01", 7));
    // both tables now read the Japanese column
    EXPECT_EQ(G.Text.Get_Text(303), Cell(303, 1));
    EXPECT_EQ(G.Avatar_Text.Get_Text(1), Cell(1, 1));
    EXPECT_EQ(Text_Of(Peek(p, Language_Peek::Font_Title)), Cell(10, 1));
    EXPECT_EQ(Text_Of(Peek(p, Language_Peek::Font_Close)), Cell(27, 1));
    EXPECT_EQ(Text_Of(Peek(o, Option_Peek::Font_Close)), Cell(27, 1));
    EXPECT_EQ(Text_Of(Peek(o, Option_Peek::Font_Title)), Cell(5, 1));
    // the rows keep the names they were built with
    EXPECT_EQ(Text_Of(Peek(p, Language_Peek::Font_Row)[1]), Cell(10, 13));
    EXPECT_EQ(Text_Of(Peek(p, Language_Peek::Font_Row)[13]), Cell(19, 13));
    EXPECT_EQ(Checked(*p), std::vector<int>{1});
    EXPECT_EQ(Peek(o, Option_Peek::Language_Changed), 1);
    EXPECT_EQ(Pushes(), (std::vector<std::string>{Cell(303, 1), Cell(498, 1), Cell(499, 1)}));
    EXPECT_TRUE(p->Get_Visible());

    // the row in use again: saved and reloaded again, the mark stays
    std::filesystem::remove(Data() + "/Option.txt");
    Host->clearRecords();
    p->Callback_Btn(Peek(p, Language_Peek::Btn_Row)[1]);
    EXPECT_EQ(Option_File(), std::string("\x01\0\0\0\x01\x01\x01", 7));
    EXPECT_EQ(Checked(*p), std::vector<int>{1});
    EXPECT_EQ(Text_Of(Peek(p, Language_Peek::Font_Title)), Cell(10, 1));
    EXPECT_EQ(Pushes().size(), 3u);

    // closing the options then relabels the lobby in Japanese
    p->Callback_Close(nullptr);
    Frames(60);
    o->Callback_Close(nullptr);
    EXPECT_EQ(G.Text.Get_Text(5), Cell(5, 1));
    EXPECT_TRUE(Lobby->Run);
}

TEST_F(Lobby_Lists, ThePickerOpensOnTheLanguageInUse)
{
    // rows stand at 800 - 180 - 100 x row; the list scrolls that row to 400, within [0, 1535 - 800]
    const struct
    {
        int Language;
        int Row;
        float Scroll;
        int Checked;
    } rows[] = {
        {13, 0, 0.f, 0},     // English, at the top already
        {5, 8, 580.f, 8},    // German
        {10, 13, 735.f, 13}, // Vietnamese, held at the limit
        // an id no row holds marks the first row; above 13 it scrolls to the last
        {20, 13, 735.f, 0},
        {-3, 0, 0.f, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Language);
        Next_Case();
        G.Option.Set_Language(r.Language);
        Popup_Language* p = Picker();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Row_Of(r.Language), r.Row);
        EXPECT_FLOAT_EQ(Peek(p, Language_Peek::Slid).Get_Limit(), 1535.f - PANEL_H);
        EXPECT_FLOAT_EQ(Peek(p, Language_Peek::Slid_Layer)->getPositionY(), r.Scroll);
        EXPECT_EQ(Checked(*p), std::vector<int>{r.Checked});
        EXPECT_FLOAT_EQ(Peek(p, Language_Peek::Row_BG)[r.Row]->getPositionY(), PANEL_H - 180.f - 100.f * r.Row);
    }
}

TEST_F(Lobby_Lists, TouchesPressTheRowsInTheWindowAndDragTheList)
{
    Popup_Language* p = Picker();
    ASSERT_NE(p, nullptr);
    eng::Director* d = eng::Director::getInstance();
    auto tap = [&](int row) {
        const eng::Vec2 at = Peek(p, Language_Peek::Btn_Row)[row]->getParent()->convertToWorldSpace(
            Peek(p, Language_Peek::Btn_Row)[row]->getPosition());
        d->queueTouch(eng::Director::TouchPhase::BEGAN, at);
        Frame();
        d->queueTouch(eng::Director::TouchPhase::ENDED, at);
        Frames(30);
    };
    tap(1);
    EXPECT_EQ(G.Option.Get_Language(), 1);
    EXPECT_EQ(Checked(*p), std::vector<int>{1});
    // the German row lies below the window, hidden: a tap where its button is does nothing
    Audio_Recorder()->clear();
    tap(8);
    EXPECT_EQ(G.Option.Get_Language(), 1);
    EXPECT_EQ(Clicks(), 0);

    // a drag up moves the list with the finger, held within its limit
    d->queueTouch(eng::Director::TouchPhase::BEGAN, eng::Vec2(200.f, 300.f));
    Frame();
    d->queueTouch(eng::Director::TouchPhase::MOVED, eng::Vec2(200.f, 500.f));
    Frame();
    EXPECT_FLOAT_EQ(Peek(p, Language_Peek::Slid_Layer)->getPositionY(), 200.f);
    d->queueTouch(eng::Director::TouchPhase::MOVED, eng::Vec2(200.f, 1200.f));
    Frame();
    EXPECT_FLOAT_EQ(Peek(p, Language_Peek::Slid_Layer)->getPositionY(), 1535.f - PANEL_H);
    d->queueTouch(eng::Director::TouchPhase::ENDED, eng::Vec2(200.f, 1200.f));
    Frames(30);
    // now it shows, and takes the press
    tap(8);
    EXPECT_EQ(G.Option.Get_Language(), 5);
}

TEST_F(Lobby_Lists, ClosingThePickerBringsTheOptionsBackAtTheCentre)
{
    Popup_Language* p = Picker();
    ASSERT_NE(p, nullptr);
    Popup_Option* o = &Lobby->m_Popup_Option;
    EXPECT_TRUE(Peek(p, Language_Peek::Btn_Close)->isVisible());
    EXPECT_TRUE(Peek(p, Language_Peek::Menu)->isEnabled());
    EXPECT_NEAR(Peek(p, Language_Peek::Panel)->getPositionX(), G.Win_Center.x, 0.01f);
    // the options hand their touches to the picker
    EXPECT_TRUE(o->Get_Touch_Use());

    p->Callback_Close(nullptr);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(p->Get_Visible());
    EXPECT_FALSE(Peek(p, Language_Peek::Menu)->isVisible());
    EXPECT_FALSE(o->Get_Touch_Use());
    Frames(60);
    EXPECT_TRUE(o->Get_Visible());
    EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionX(), G.Win_Center.x, 0.01f);
    EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionY(), G.Win_Center.y, 0.01f);
    // the language stays as it was
    EXPECT_EQ(G.Option.Get_Language(), 13);
    EXPECT_EQ(Peek(o, Option_Peek::Language_Changed), 0);
}

TEST_F(Lobby_Lists, TheBackKeyClosesTheOpenChildFirst)
{
    enum Child { PICKER, MOVIES };
    for (Child c : {PICKER, MOVIES}) {
        SCOPED_TRACE(c);
        Next_Case();
        Popup_Option* o = Options();
        ASSERT_NE(o, nullptr);
        if (c == PICKER)
            o->Callback_Language(nullptr);
        else
            o->Callback_Movie(nullptr);
        Frames(60);
        auto child_shown = [&] {
            return c == PICKER ? Peek(o, Option_Peek::Popup_Language).Get_Visible()
                               : Peek(o, Option_Peek::Popup_Movie).Get_Visible();
        };
        ASSERT_TRUE(child_shown());

        // the lobby's back key: the child goes, the panel slides back
        Lobby->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
        EXPECT_FALSE(child_shown());
        Frames(60);
        EXPECT_TRUE(o->Get_Visible());
        EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionY(), G.Win_Center.y, 0.01f);
        EXPECT_FALSE(Lobby->Run);
        // then the panel itself
        Lobby->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
        EXPECT_FALSE(o->Get_Visible());
        EXPECT_TRUE(Lobby->Run);
    }
}

// ---- the story replay list ----

TEST_F(Lobby_Lists, TheProgressUnlocksTheStories)
{
    const char* const L = "???";
    const struct
    {
        int Progress;
        int Hidden_Area;
        std::vector<std::string> Labels;
    } rows[] = {
        {0, 40, {Cell(492, 13), L, L, L, L, L, L}},
        {99, 40, {Cell(492, 13), Cell(493, 13), L, L, L, L, L}},
        {100, 40, {Cell(492, 13), Cell(493, 13), Cell(494, 13), L, L, L, L}},
        // a hidden area that opens late: the second chapter's story first
        {120, 150, {Cell(492, 13), L, Cell(494, 13), L, L, L, L}},
        {150, 150, {Cell(492, 13), Cell(493, 13), Cell(494, 13), L, L, L, L}},
        {499, 40, {Cell(492, 13), Cell(493, 13), Cell(494, 13), Cell(495, 13), Cell(496, 13), Cell(353, 13), L}},
        {500,
         40,
         {Cell(492, 13), Cell(493, 13), Cell(494, 13), Cell(495, 13), Cell(496, 13), Cell(353, 13), Cell(356, 13)}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Progress);
        Next_Case();
        G.Info.Set_Stage_Select(r.Progress);
        G.Edit.Open_Hidden_Area = r.Hidden_Area;
        Popup_Movie* m = Movies();
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Get_Visible());
        EXPECT_FALSE(Lobby->m_Popup_Option.Get_Visible());
        for (int i = 0; i < Popup_Movie::ROWS; ++i) {
            EXPECT_EQ(Text_Of(Peek(m, Movie_Peek::Font_Row)[i]), r.Labels[i]) << i;
            EXPECT_EQ(Peek(m, Movie_Peek::Btn_Row)[i]->isVisible(), r.Labels[i] != L) << i;
        }
        EXPECT_FLOAT_EQ(Peek(m, Movie_Peek::Slid).Get_Limit(), 0.f);
    }
}

TEST_F(Lobby_Lists, TheRowsFollowTheStageSelectedAtEachShow)
{
    G.Info.Set_Stage_Select(500);
    Popup_Movie* m = Movies();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(Peek(m, Movie_Peek::Btn_Row)[6]->isVisible());
    m->Callback_Close(nullptr);
    Frames(60);

    G.Info.Set_Stage_Select(0);
    Lobby->m_Popup_Option.Callback_Movie(nullptr);
    Frames(60);
    EXPECT_EQ(Text_Of(Peek(m, Movie_Peek::Font_Row)[6]), "???");
    EXPECT_FALSE(Peek(m, Movie_Peek::Btn_Row)[6]->isVisible());
    m->Callback_Close(nullptr);
    Frames(60);

    // back in the time machine: the rows and their buttons open again
    G.Info.Set_Stage_Select(500);
    Lobby->m_Popup_Option.Callback_Movie(nullptr);
    Frames(60);
    EXPECT_EQ(Text_Of(Peek(m, Movie_Peek::Font_Row)[6]), Cell(356, 13));
    EXPECT_TRUE(Peek(m, Movie_Peek::Btn_Row)[6]->isVisible());
}

TEST_F(Lobby_Lists, ARowLeavesForItsStory)
{
    const struct
    {
        int Row;
        int Progress;
        int32_t Story; // -1: the row is locked and the press does nothing
    } rows[] = {
        {0, 0, 0}, {1, 40, 10}, {2, 100, 1}, {5, 400, 4}, {6, 500, 5}, {3, 199, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Row);
        Next_Case();
        G.Info.Set_Stage_Select(r.Progress);
        G.Story_Index = 7;
        Popup_Movie* m = Movies();
        ASSERT_NE(m, nullptr);
        const int pauses = Audio_Count(eng::AudioRequest::Kind::PauseMusic);
        m->Callback_Btn(Peek(m, Movie_Peek::Btn_Row)[r.Row]);
        if (r.Story < 0) {
            EXPECT_EQ(Clicks(), 0);
            EXPECT_EQ(G.Story_Replay, 0);
            EXPECT_EQ(G.Story_Index, 7);
            Frame();
            EXPECT_EQ(g_SceneStory_Init_Calls, 0);
            EXPECT_TRUE(m->Get_Visible());
            continue;
        }
        EXPECT_EQ(Clicks(), 1);
        EXPECT_EQ(G.Story_Index, r.Story);
        EXPECT_EQ(G.Story_Replay, 1);
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::PauseMusic) - pauses, 1);
        EXPECT_FALSE(Peek(m, Movie_Peek::Menu)->isEnabled());
        EXPECT_EQ(g_SceneStory_Init_Calls, 1);
        EXPECT_EQ(g_SceneStory_Story_Index, r.Story);
        // the story takes over at the frame's end, without a fade
        Frame();
        eng::Scene* running = eng::Director::getInstance()->getRunningScene();
        EXPECT_EQ(dynamic_cast<eng::TransitionFade*>(running), nullptr);
        ASSERT_EQ(running->getChildren().size(), 1u);
        EXPECT_NE(dynamic_cast<SceneStory*>(running->getChildren()[0]), nullptr);
    }
}

TEST_F(Lobby_Lists, AStoryThatCannotBeBuiltLeavesTheListAsItWas)
{
    G.Info.Set_Stage_Select(500);
    Popup_Movie* m = Movies();
    ASSERT_NE(m, nullptr);
    g_SceneStory_Init_Fails = true;
    G.Story_Index = 7;
    m->Callback_Btn(Peek(m, Movie_Peek::Btn_Row)[2]);
    EXPECT_EQ(G.Story_Replay, 0);
    EXPECT_EQ(G.Story_Index, 7);
    EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::ResumeMusic), 1);
    EXPECT_TRUE(Peek(m, Movie_Peek::Menu)->isEnabled());
    Frame();
    EXPECT_EQ(eng::Director::getInstance()->getRunningScene(), Lobby->getParent());
    EXPECT_TRUE(m->Get_Visible());
}

TEST_F(Lobby_Lists, TheCloseButtonBringsTheOptionsBack)
{
    Popup_Movie* m = Movies();
    ASSERT_NE(m, nullptr);
    Popup_Option* o = &Lobby->m_Popup_Option;
    EXPECT_TRUE(Peek(m, Movie_Peek::Btn_Close)->isVisible());
    EXPECT_TRUE(Peek(m, Movie_Peek::Menu)->isEnabled());
    EXPECT_FALSE(Lobby->isPopup());
    m->Callback_Close(nullptr);
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(m->Get_Visible());
    // the back key finds it closed
    EXPECT_FALSE(m->CHK_Back_Key());
    Frames(60);
    EXPECT_TRUE(o->Get_Visible());
    EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionY(), G.Win_Center.y, 0.01f);
}

TEST_F(Lobby_Lists, TheLobbyAfterAReplayOpensTheList)
{
    G.Story_Replay = 1;
    G.Info.Set_Stage_Select(100);
    Lobby = Start();
    ASSERT_NE(Lobby, nullptr);
    Load_All(Lobby);
    EXPECT_EQ(G.Story_Replay, 0);
    Popup_Movie& m = Peek(Lobby->m_Popup_Option, Option_Peek::Popup_Movie);
    EXPECT_TRUE(m.Get_Visible());
    EXPECT_FALSE(Lobby->m_Popup_Option.Get_Visible());
    EXPECT_EQ(Text_Of(Peek(m, Movie_Peek::Font_Row)[2]), Cell(494, 13));
    EXPECT_FALSE(Lobby->Run);
    Frames(60);
    m.Callback_Close(nullptr);
    Frames(60);
    EXPECT_TRUE(Lobby->m_Popup_Option.Get_Visible());
}

} // namespace
