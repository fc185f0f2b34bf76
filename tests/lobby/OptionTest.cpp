// The options popup over a loaded lobby: its switches and what Option.txt
// then holds, the id line, the language relabel, the profile picture from a
// loopback HTTPS server, the consent reset, the back key, the Facebook and
// picture buttons and the tool-mode doors. The buttons' pictures are test
// frames of known sizes; the store, social, story and editor neighbours are
// the recording doubles.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/Game_Info.h"
#include "core/host/Service_Settings.h"
#include "core/ui/Ex_Menu.h"
#include "platform/HttpTestServer.h"
#include "social/Social_Peek.h"
#include "platform/media/AudioRecorder.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Image.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture2D.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/MenuItem.h"
#include "platform/scene/TransitionFade.h"
#include "support/Text_Table.h"
#include "support/doubles/Boot_Next_Calls.h"
#include "support/stage/Goal_Fixture.h"

namespace {

// Clicks() counts the recorded plays of this effect, so a button's sound under another name would
// read as no click.
const char* const SOUND_BUTTON = "SOUND_BUTTON.wav";
// What follows the id in a picture request. The server's routes and the URL check in
// WithoutAPictureHostNothingIsAsked both use it, so the path and query have to match it to the
// letter.
const char* const PICTURE_QUERY = "/picture/?type=large&return_ssl_resources=1";

// Reads in binary so that PNG bytes and the zero bytes in Option.txt arrive unchanged. A file that
// cannot be opened gives an empty string, which then fails the caller's comparison.
std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A picture of w x h in one colour, as PNG bytes.
std::string Png(const std::string& dir, int w, int h)
{
    // The buffer starts as zeros and the loop sets only red and alpha, so each pixel becomes 200,
    // 0, 0, 255. The cast makes the product a size_t before it is multiplied out.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 200;
        rgba[i + 3] = 255;
    }
    eng::Image img;
    EXPECT_TRUE(img.initWithRawData(rgba.data(), w, h));
    // Each call writes over the same made.png, so the bytes are read back before returning and
    // nothing may rely on the file afterwards.
    const std::string path = dir + "/made.png";
    EXPECT_TRUE(img.saveToFile(path));
    return Read_File(path);
}

// The calls among these whose text starts with word.
std::vector<std::string> Calls_Of(const std::vector<std::string>& calls, const std::string& word)
{
    // Matches by prefix and keeps the order of the calls. A call shorter than word compares
    // unequal, so it is left out without a length check.
    std::vector<std::string> out;
    for (const std::string& c : calls)
        if (c.compare(0, word.size(), word) == 0)
            out.push_back(c);
    return out;
}

// The pictures in a folder.
int Png_Files(const std::string& dir)
{
    // Looks at the folder itself and not at its subfolders. A folder that does not exist makes the
    // iterator throw.
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().extension() == ".png" ? 1 : 0;
    return n;
}

// Compares the frame object itself and not its name or size, so the frame must still be in the
// cache under that name. The icons all measure 40 x 40, and only this identity tells the on and
// off pictures apart. A null sprite shows nothing.
bool Shows_Frame(eng::Sprite* s, const char* frame)
{
    return s && s->getSpriteFrame() == eng::SpriteFrameCache::getInstance().getSpriteFrameByName(frame);
}

// The usual order in a test is: set the state in G, the texts and the host's answers, call
// Settled(), then Open(), then a Callback_ method directly, and read the result through Peek, the
// recorders and the globals. Calling the callbacks directly skips the menu, so a hidden or
// disabled button can still be driven. Tests with several rows call Next_Case() first, which sets
// the fixture up afresh, so a row's own settings have to come after it.
class Lobby_Option : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        // The sizes are inputs to the layout test: its expected positions come from the 600 x 360
        // panel and the 110 high long button. Changing one here changes those numbers.
        Pictures.Add("popup_common.png", eng::Size(600, 360));
        Pictures.Add("popup_large_line.png", eng::Size(560, 8));
        Pictures.Add("btn_circle_green.png", eng::Size(120, 120));
        Pictures.Add("btn_long_green.png", eng::Size(360, 110));
        Pictures.Add("btn_facebook.png", eng::Size(300, 80));
        Pictures.Add("bg_photo.png", eng::Size(110, 110));
        Pictures.Add("p_001.png", eng::Size(100, 100));
        for (const char* f :
             {"icon_sound.png", "icon_sound_off.png", "icon_bgm.png", "icon_bgm_off.png", "icon_notice.png",
              "icon_notice_off.png", "icon_language.png", "icon_movie.png", "icon_cs.png"})
            Pictures.Add(f, eng::Size(40, 40));
        Texts();
        // 13 is the 0x0d that opens the expected Option.txt in the switch test.
        G.Option.Set_Language(13);
        G.Edit.Heart_Max = 5;
        G.Info.Set_Heart(5);
        G.FB_Login = 0;
        // These globals outlive a case, so each one is put back here. -1 is also the value the
        // popup leaves in g_Reset_GDPR once a consent reset has ended.
        g_Reset_GDPR = -1;
        g_Ready_GDPR = 0;
        g_Scene_GDPR_Init_Calls = 0;
        g_SceneStory_Init_Calls = 0;
        Host->answer("HeartAlarmPush", "(Ljava/lang/String;)V", eng::HostValue());
        Host->answer("AlarmPush", "(Ljava/lang/String;II)V", eng::HostValue());
        Host->answer("ResetGDPR", "()V", eng::HostValue(), false);
        // Outside the EEA is the default. A test that needs the reset button calls Eea(true) after
        // this and before the lobby starts.
        Eea(false);
    }

    void TearDown() override
    {
        // Requests are dropped first, while the scene and the pictures they may report to are
        // still there. The service settings are global, so without the next line a picture host
        // set by one test would reach the next.
        eng::HttpClient::getInstance()->cancelAll();
        g_Service_Settings() = Service_Settings();
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // Loading a table changes the words but not the labels already on screen. The language test
    // relies on this: it loads new words while the lobby is up and then checks which labels
    // follow, and when.
    static void Texts(const std::string& mail = "Mail", const std::string& id_line = "ID: %s")
    {
        Load_Texts({{1, mail},
                    {5, "Settings"},
                    {7, id_line},
                    {27, "Close"},
                    {223, "Logged in"},
                    {248, "Loading"},
                    {301, "Notifications off"},
                    {302, "Notifications on"},
                    {303, "Hearts full"},
                    {498, "Come back"},
                    {499, "We miss you"}});
    }

    // Sets what the host will answer from now on. A lobby already started keeps its earlier view,
    // as OutsideTheEeaTheResetNeverShows checks.
    void Eea(bool eea) { Host->answer("checkingEEAUser", "()Z", eng::HostValue::Boolean(eea), false); }

    // A lobby run by its own frame up to the end of its slide-in.
    Scene_Main* Settled()
    {
        // A lobby that does not start gives nullptr, which callers must check with ASSERT_NE
        // before going on.
        Scene_Main* lobby = Start();
        if (!lobby)
            return nullptr;
        // Stops at phase 10 or after 20 frames, whichever comes first. Not reaching the phase is
        // no failure here; it would show up in the checks that follow.
        for (int f = 0; f < 20 && lobby->Phase != 10; ++f)
            Frame();
        Frames(30);
        // From here on the records hold only what the test itself causes: Seen marks the end of
        // the neighbours' calls so far, and the audio and host records are emptied.
        Seen = g_Neighbours.Calls.size();
        Audio_Recorder()->clear();
        Host->clearRecords();
        return lobby;
    }

    // The options open over a settled lobby, their entrance over.
    Popup_Option* Open(Scene_Main* lobby)
    {
        // Sixty frames are one second at the rate of 60 a second that the consent test counts
        // with. The audio record is emptied afterwards, so Clicks() leaves out any sound made by
        // opening; the host's record is kept. The pointer leads into the lobby and is good only as
        // long as that lobby lives.
        lobby->Callback_Option(nullptr);
        Frames(60);
        Audio_Recorder()->clear();
        return &lobby->m_Popup_Option;
    }

    // The cache file for an id, and also the key its texture is stored under, so tests use the
    // same string to plant a file and to drop a texture.
    std::string Picture_File(const char* id) const
    {
        return eng::FileUtils::getInstance()->getWritablePath() + id + ".png";
    }

    // Frames until every request is answered (the server runs on its own thread).
    void Drain()
    {
        // At most 600 turns with a 5 ms sleep each, so a stuck request is given at least 3
        // seconds. The sleep lets the server's thread work.
        for (int i = 0; i < 600 && eng::HttpClient::getInstance()->pendingCount() > 0; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // A fatal check in a helper leaves only the helper; the calling test carries on with its
        // own checks.
        ASSERT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
    }

    // Counts since the audio record was last emptied, by Open() or, where the panel is not opened,
    // by Settled().
    int Clicks() const { return Effect_Plays(SOUND_BUTTON); }

    Goal_Frames Pictures;
    // Index of the first neighbour call that New_Calls(Seen) should return. Settled() sets it, and
    // a test may move it on after Open().
    size_t Seen = 0;
};

// ---- the switches ----

TEST_F(Lobby_Option, EachSwitchTurnsSavesAndIsHeardAsItShould)
{
    enum Which { SOUND, MUSIC, ALARM };
    const struct
    {
        Which Switch;
        // An unknown stored value is treated differently by switch: sound and music keep a 7,
        // while the notifications turn it into 1, as if it had been off.
        uint8_t From, To;
        const char* Icon;
        // False only for the row that turns the sound off; turning it on is heard.
        bool Heard;
        // True only when music goes from 0 to 1. An unknown value that stays as it is starts
        // nothing.
        bool Replay;
        // The line shown in the panel after the turn; nullptr skips that check for sound and
        // music.
        const char* Notice;
    } rows[] = {
        {SOUND, 1, 0, "icon_sound_off.png", false, false, nullptr},
        {SOUND, 0, 1, "icon_sound.png", true, false, nullptr},
        // a stored value the switch does not know stays, and is saved
        {SOUND, 7, 7, "icon_sound.png", true, false, nullptr},
        {MUSIC, 1, 0, "icon_bgm_off.png", true, false, nullptr},
        {MUSIC, 0, 1, "icon_bgm.png", true, true, nullptr},
        {MUSIC, 7, 7, "icon_bgm.png", true, false, nullptr},
        {ALARM, 1, 0, "icon_notice_off.png", true, false, "Notifications off"},
        {ALARM, 0, 1, "icon_notice.png", true, false, "Notifications on"},
        {ALARM, 7, 1, "icon_notice.png", true, false, "Notifications on"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << "switch " << r.Switch << " from " << int(r.From));
        Next_Case();
        // The conditional picks one of the three variables and assigns to it, so the switch under
        // test starts at From and the other two at 1. The same form further down stores To, which
        // turns the three into the expected file contents.
        uint8_t music = 1, sound = 1, alarm = 1;
        (r.Switch == SOUND ? sound : r.Switch == MUSIC ? music : alarm) = r.From;
        G.Option.Set_Volume_Music(music);
        G.Option.Set_Volume_Sound(sound);
        G.Option.Set_Alarm(alarm);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        std::snprintf(G.Music_Name, sizeof(G.Music_Name), "%s", "MUSIC_LOBBY.mp3");
        Popup_Option* o = Open(lobby);
        // Taken after Open(), which empties the audio record, so the difference holds only the
        // plays the callback asks for.
        const int music_plays = Audio_Count(eng::AudioRequest::Kind::PlayMusic);

        if (r.Switch == SOUND)
            o->Callback_Sound(nullptr);
        else if (r.Switch == MUSIC)
            o->Callback_Music(nullptr);
        else
            o->Callback_Alarm(nullptr);

        const uint8_t now = r.Switch == SOUND   ? G.Option.Get_Volume_Sound()
                            : r.Switch == MUSIC ? G.Option.Get_Volume_Music()
                                                : G.Option.Get_Alarm();
        EXPECT_EQ(now, r.To);
        eng::Sprite* icon = r.Switch == SOUND   ? Peek(o, Option_Peek::Icon_Sound)
                            : r.Switch == MUSIC ? Peek(o, Option_Peek::Icon_Music)
                                                : Peek(o, Option_Peek::Icon_Alarm);
        EXPECT_TRUE(Shows_Frame(icon, r.Icon)) << r.Icon;
        EXPECT_EQ(Clicks(), r.Heard ? 1 : 0);
        EXPECT_EQ(Audio_Count(eng::AudioRequest::Kind::PlayMusic) - music_plays, r.Replay ? 1 : 0);
        if (r.Notice) {
            EXPECT_EQ(Text_Of(Peek(o, Option_Peek::Font_Notice)), r.Notice);
            EXPECT_TRUE(Peek(o, Option_Peek::Font_Notice).Get_Visible());
        }
        // Option.txt: the language (int32, little-endian), then music, sound and the notifications
        (r.Switch == SOUND ? sound : r.Switch == MUSIC ? music : alarm) = r.To;
        // Built from a list of characters because a plain string literal would end at the first
        // zero byte. For music turned from 1 to 0 the seven bytes are 0d 00 00 00, then 00 for
        // music, 01 for sound and 01 for the notifications.
        const std::string want{
            '\x0d', '\0', '\0', '\0', static_cast<char>(music), static_cast<char>(sound), static_cast<char>(alarm)};
        EXPECT_EQ(Read_File(eng::FileUtils::getInstance()->getWritablePath() + "Option.txt"), want);
    }
}

// ---- the id line and the relabel ----

TEST_F(Lobby_Option, TheIdLineShowsTheCustomerServiceIdOrNone)
{
    const struct
    {
        const char* Format;
        const char* Id; // nullptr: no id.txt
        const char* Line;
    } rows[] = {
        {"ID: %s", nullptr, "ID: None"},
        {"ID: %s", "ABCDEFGHIJKLM", "ID: ABCDEFGHIJKLM"},
        // the text carries one string; other conversions stand as written
        {"%d%n %s 100%%", "ABCDEFGHIJKLM", "%d%n ABCDEFGHIJKLM 100%"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Format);
        Next_Case();
        // Has to follow Next_Case(), whose set-up loads the default texts again, and come before
        // the lobby builds its labels.
        Texts("Mail", r.Format);
        if (r.Id)
            G.Set_UUID(r.Id);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        Popup_Option* o = Open(lobby);
        EXPECT_EQ(Text_Of(Peek(o, Option_Peek::Font_ID)), r.Line);
        EXPECT_EQ(Text_Of(Peek(o, Option_Peek::Font_Title)), "Settings");
    }
}

TEST_F(Lobby_Option, AnUnreadableIdFileShowsNone)
{
    // The temporary stream closes at the end of this statement, so the five bytes are on disk
    // before the lobby starts. The line must then read as if there were no file, with no part of
    // the bad id in it.
    std::ofstream(Data() + "/id.txt", std::ios::binary) << "short";
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(Text_Of(Peek(Open(lobby), Option_Peek::Font_ID)), "ID: None");
}

TEST_F(Lobby_Option, ClosingAfterALanguageChangeRelabelsTheLobbyAndOnlyThen)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_Option* o = Open(lobby);

    // the picker switched the language: new words, then the options relabel
    Texts("Post", "Id %s");
    // Only the popup's own labels change here. The lobby's label still says Mail until
    // Callback_Close() passes the change on.
    o->Refresh_Language();
    EXPECT_EQ(Text_Of(Peek(o, Option_Peek::Font_ID)), "Id None");
    EXPECT_EQ(Text_Of(lobby->Font_Msg), "Mail");
    // Each push is flattened to one line of text so that names, texts, numbers and order are
    // checked in one comparison. HeartAlarmPush carries a single argument, hence the size test
    // before the two numbers are read. The host's record has been growing since Settled(), so
    // pushes made while opening would show up here too.
    std::vector<std::string> pushes;
    for (const auto& c : Host->calls())
        if (c.name == "HeartAlarmPush" || c.name == "AlarmPush")
            pushes.push_back(
                c.name + " " + c.args[0].s +
                (c.args.size() > 1 ? " " + std::to_string(c.args[1].i) + " " + std::to_string(c.args[2].i) : ""));
    EXPECT_EQ(pushes, (std::vector<std::string>{"HeartAlarmPush Hearts full", "AlarmPush Come back 86400 0",
                                                "AlarmPush We miss you 259200 1"}));
    o->Callback_Close(nullptr);
    EXPECT_EQ(Text_Of(lobby->Font_Msg), "Post");

    // opened and closed again with no change: the lobby keeps its words
    Frames(60);
    // New words are loaded again, but without Refresh_Language(). The lobby must therefore keep
    // Post and not pick up Letters, which shows that the mark left by the first change was cleared
    // on closing.
    o = Open(lobby);
    Texts("Letters");
    o->Callback_Close(nullptr);
    EXPECT_EQ(Text_Of(lobby->Font_Msg), "Post");
}

// ---- the entrance, the back key and the lobby's popup test ----

TEST_F(Lobby_Option, TheBackKeyClosesThePanelAndAStepAsideHidesIt)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_Option* o = Open(lobby);
    const float cx = G.Win_Center.x;
    ASSERT_NE(Peek(o, Option_Peek::Panel), nullptr);
    EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionX(), cx, 0.01f);
    // The entrance ends at 0.55 x 1280 = 704. This is neither the 711.5 of Panel_Rest_Y in the
    // layout test nor the screen's centre, where the panel lands after Set_Hide(false).
    EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionY(), 0.55f * 1280.f, 0.01f);
    EXPECT_TRUE(o->Get_Visible());
    EXPECT_TRUE(Peek(o, Option_Peek::Btn_Close)->isVisible());
    EXPECT_TRUE(Peek(o, Option_Peek::Menu)->isEnabled());
    // The lobby's own run is paused while the panel is open, and only closing brings it back.
    EXPECT_FALSE(lobby->Run);
    EXPECT_TRUE(lobby->isPopup());

    // a child steps it aside: the lobby sees no popup, the menu is off
    o->Set_Hide(true);
    EXPECT_FALSE(o->Get_Visible());
    EXPECT_FALSE(Peek(o, Option_Peek::Menu)->isEnabled());
    EXPECT_FALSE(lobby->isPopup());
    // and brings it back to the screen's centre
    o->Set_Hide(false);
    Frames(60);
    EXPECT_TRUE(o->Get_Visible());
    EXPECT_TRUE(Peek(o, Option_Peek::Menu)->isEnabled());
    EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionY(), G.Win_Center.y, 0.01f);

    // no child is up: the key closes the panel and gives the lobby back
    EXPECT_TRUE(o->CHK_Back_Key());
    EXPECT_FALSE(o->Get_Visible());
    EXPECT_TRUE(lobby->Run);
    EXPECT_FALSE(o->CHK_Back_Key());
}

TEST_F(Lobby_Option, TheLayoutFollowsThePanel)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_Option* o = Open(lobby);
    // rest y = 640 + (360 + 1.3 x 110) / 2 - 360 / 2
    EXPECT_NEAR(Peek(o, Option_Peek::Panel_Rest_Y), 640.f + 71.5f, 0.01f);
    // Positions of the buttons are relative to the panel, so a negative y lies below its lower
    // edge.
    EXPECT_NEAR(Peek(o, Option_Peek::Btn_Close)->getPositionY(), -77.f, 0.01f);
    EXPECT_NEAR(Peek(o, Option_Peek::Btn_FaceBook)->getPositionY(), -242.f, 0.01f);
    // 468 is 0.78 x 600, the same share of the panel's width as entry 6 in the table below.
    EXPECT_NEAR(Peek(o, Option_Peek::Btn_MP)->getPositionX(), 468.f, 0.01f);
    EXPECT_NEAR(Peek(o, Option_Peek::Btn_MP)->getPositionY(), 122.4f, 0.01f);
    // language, sound, music, notifications, customer service, replays, picture, Facebook, close, reset
    const std::vector<eng::Node*>& items = Peek(o, Option_Peek::Menu)->getChildren();
    // A fatal check, because the loop and the lines after it index ten entries.
    ASSERT_EQ(items.size(), 10u);
    // Shares of the panel's width of 600, in the order of the menu's children: the third, 0.405,
    // gives 243. Adding or moving a button shifts this order, and the four identity checks at the
    // end then say which one moved.
    const float x[10] = {0.78f, 0.22f, 0.405f, 0.595f, 0.405f, 0.22f, 0.78f, 0.5f, 0.5f, 0.595f};
    for (size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(items[i]->getPositionX(), x[i] * 600.f, 0.01f) << i;
    EXPECT_EQ(items[6], Peek(o, Option_Peek::Btn_MP));
    EXPECT_EQ(items[7], Peek(o, Option_Peek::Btn_FaceBook));
    EXPECT_EQ(items[8], Peek(o, Option_Peek::Btn_Close));
    EXPECT_EQ(items[9], Peek(o, Option_Peek::Btn_Reset));
}

// ---- the picture and Facebook buttons ----

TEST_F(Lobby_Option, ThePictureAndFacebookButtonsFollowTheLogin)
{
    const struct
    {
        int Login;
        bool Facebook_Shown;
        std::vector<std::string> Picture;
        // Whether pressing the picture button closes the options. It also decides the expected
        // click, since the button is silent when it does nothing.
        bool Picture_Closes;
        int32_t Login_State; // the login popup's state its button opens
        size_t Logged_Out;   // the host's log-outs
        bool Option_Stays;
    } rows[] = {
        {0, false, {"Popup_My_Pic::Set_Visible(1)"}, true, Popup_FaceBook::PROMPT, 0, true},
        // logged in: the picture button does nothing; Facebook logs out, the options close
        {1, true, {}, false, Popup_FaceBook::LOGGED_OUT, 1, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Login);
        Next_Case();
        G.FB_Login = r.Login;
        Host->answer("FacebookLogOut", "()V", eng::HostValue());
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        // Set again after the lobby has started, so that Open() sees this login whatever the start
        // left in G.
        G.FB_Login = r.Login;
        Popup_Option* o = Open(lobby);
        // Moved on past the calls made by opening, so that only the picture button's calls are
        // compared.
        Seen = g_Neighbours.Calls.size();
        EXPECT_EQ(Peek(o, Option_Peek::Btn_FaceBook)->isVisible(), r.Facebook_Shown);

        o->Callback_MP(nullptr);
        EXPECT_EQ(Calls_Of(New_Calls(Seen), "Popup_My_Pic::Set"), r.Picture);
        EXPECT_EQ(Clicks(), r.Picture_Closes ? 1 : 0);
        EXPECT_EQ(o->Get_Visible(), !r.Picture_Closes);

        // Without a login the picture button has closed the options. The picture popup is a
        // recording double, so its visible flag is cleared by hand before the panel is opened
        // again for the Facebook step.
        if (!o->Get_Visible()) {
            g_Neighbours.State(&lobby->m_Popup_My_Pic).Visible = false;
            o = Open(lobby);
        }
        ASSERT_TRUE(o->Get_Visible());
        o->Callback_FaceBook(nullptr);
        // the login popup opens over the options, or in their place after a log-out
        Popup_FaceBook& login = lobby->m_Popup_FaceBook;
        EXPECT_TRUE(login.Get_Visible());
        EXPECT_EQ(Peek(login, FaceBook_Peek::State), r.Login_State);
        EXPECT_EQ(Host->callsTo("FacebookLogOut").size(), r.Logged_Out);
        EXPECT_EQ(o->Get_Visible(), r.Option_Stays);
        // Logging out must clear the login state in G as well as call the host.
        if (r.Login == 1)
            EXPECT_EQ(G.FB_Login, 0);
    }
}

// ---- the profile picture ----

class Lobby_Option_Picture : public Lobby_Option
{
protected:
    // Every case starts here (Next_Case too); the server is started once.
    void SetUp() override
    {
        Lobby_Option::SetUp();
        // The port is 0 until the server has started, so the certificate, the routes and the start
        // happen once per test and not for each row.
        if (Server.port() == 0) {
            const HttpTestServer::Certificate& cert = HttpTestServer::sharedCertificate();
            ASSERT_FALSE(cert.cert.empty()) << "openssl could not make a test certificate";
            Picture = Png(Dir.path(), 40, 20);
            // A good picture followed by 5 MB of zeros: the image data at its front is the same as
            // in the accepted answer, so the size of the body is what sets this row apart.
            std::string padded = Picture + std::string(5 * 1024 * 1024, '\0');
            Server.useTls(cert.cert, cert.key);
            Server.setRoute(std::string("/123") + PICTURE_QUERY, 200, Picture);
            Server.setRoute(std::string("/555") + PICTURE_QUERY, 200, padded);
            // Only 4000 x 1 pixels, so the file is small and a single side is over the limit of
            // 2048.
            Server.setRoute(std::string("/444") + PICTURE_QUERY, 200, Png(Dir.path(), 4000, 1));
            // The body is a good picture, so only the 404 status can be the reason to refuse it.
            Server.setRoute(std::string("/777") + PICTURE_QUERY, 404, Picture);
            Server.setRoute(std::string("/888") + PICTURE_QUERY, 200, "not a picture");
            Server.setRoute(std::string("/333") + PICTURE_QUERY, 200, Huge_Sides());
            ASSERT_TRUE(Server.start());
            // The test certificate has to be made known to the client, or the HTTPS requests to
            // the loopback server would fail.
            eng::HttpClient::getInstance()->setCaFile(cert.cert);
        }
        eng::HttpClient::attachToDirector();
        // Outside the block above because TearDown() resets the service settings, so the host has
        // to be set again for each row.
        g_Service_Settings().Picture_Host = Server.url("");
    }

    // 74 bytes of PNG whose header claims 100000 x 100000 pixels.
    static std::string Huge_Sides() { return Read_File(KZQ_FIXTURES_DIR "/damaged/picture_huge_sides.png"); }

    HttpTestServer Server;
    std::string Picture;
};

TEST_F(Lobby_Option_Picture, ThePictureComesFromTheCacheOrADownload)
{
    enum Shown { BUILT_IN, CACHED, DOWNLOADED, NONE };
    const struct
    {
        const char* Name;
        int Login;
        const char* Id;
        bool Online;
        bool Cached;
        Shown Picture;
        // Counts requests that reach the server. For 33 digits, letters or a path it must stay
        // false: such an id is turned down before a request is made.
        bool Asked;
        // In these rows the button is off exactly when a picture was asked for, and it stays off
        // after the answer, even a refused one.
        bool Button_On;
    } rows[] = {
        {"not logged in", 0, "123", true, true, BUILT_IN, false, true},
        {"cached", 1, "123", true, true, CACHED, false, true},
        {"downloaded", 1, "123", true, false, DOWNLOADED, true, false},
        {"offline", 1, "123", false, false, NONE, false, true},
        {"no id", 1, "", true, false, NONE, false, true},
        {"refused answer", 1, "777", true, false, NONE, true, false},
        {"not a picture", 1, "888", true, false, NONE, true, false},
        {"5 MB body", 1, "555", true, false, NONE, true, false},
        {"4000 px picture", 1, "444", true, false, NONE, true, false},
        // only 1-32 digits go into a URL or a file name
        {"33 digits", 1, "123456789012345678901234567890123", true, false, NONE, false, true},
        {"letters", 1, "12ab", true, false, NONE, false, true},
        {"a path", 1, "../123", true, false, NONE, false, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        G.FB_Login = r.Login;
        G.Info.Set_FBID(r.Id);
        Online(r.Online);
        // A texture left in memory by an earlier row would be shown without reading the file or
        // asking the server. Only 123 needs this, as no other id in the table ever yields a
        // picture.
        eng::TextureCache::getInstance().removeTextureForKey(Picture_File("123"));
        // 46 x 23, where the server's picture is 40 x 20, so the width of the texture shows which
        // source was used.
        if (r.Cached)
            std::ofstream(Picture_File(r.Id), std::ios::binary) << Png(Dir.path(), 46, 23);
        // The server keeps counting over all rows, so each row looks at the difference.
        const int asked_before = Server.requestsSeen();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        G.FB_Login = r.Login;
        Popup_Option* o = Open(lobby);
        Drain();

        EXPECT_EQ(Server.requestsSeen() - asked_before, r.Asked ? 1 : 0);
        EXPECT_EQ(Peek(o, Option_Peek::Btn_MP)->isEnabled(), r.Button_On);
        eng::Sprite* p = Peek(o, Option_Peek::MP_Picture);
        switch (r.Picture) {
        case BUILT_IN:
            EXPECT_TRUE(Shows_Frame(p, "p_001.png"));
            EXPECT_TRUE(p->isVisible());
            EXPECT_FLOAT_EQ(p->getScaleX(), 1.f);
            break;
        case CACHED:
        case DOWNLOADED: {
            // The picture is stretched to 92 x 92 whatever its shape: 46 x 23 is scaled by 2 and
            // 4, and 40 x 20 by 2.3 and 4.6.
            const float w = r.Picture == CACHED ? 46.f : 40.f, h = r.Picture == CACHED ? 23.f : 20.f;
            ASSERT_NE(p->getTexture(), nullptr);
            EXPECT_EQ(p->getTexture()->getPixelsWide(), static_cast<int>(w));
            EXPECT_TRUE(p->isVisible());
            EXPECT_FLOAT_EQ(p->getScaleX(), 92.f / w);
            EXPECT_FLOAT_EQ(p->getScaleY(), 92.f / h);
            break;
        }
        case NONE: EXPECT_EQ(p->getTexture(), nullptr); break;
        }
        if (r.Picture == DOWNLOADED) {
            // kept as the cache file the next show loads: a PNG without alpha
            const std::string saved = Read_File(Picture_File(r.Id));
            // Guards the read of byte 25, the colour type: 8 bytes of signature, 8 of chunk length
            // and name, 8 of width and height and 1 of bit depth come before it.
            ASSERT_GE(saved.size(), 26u);
            EXPECT_EQ(saved.substr(0, 8), "\x89PNG\r\n\x1a\n");
            EXPECT_EQ(saved[25], '\x02') << "colour type RGB";
        } else if (!r.Cached) {
            // A refused or unasked picture must leave no file behind, or the next show would take
            // it from the cache.
            EXPECT_EQ(Png_Files(Data()), 0);
        }
    }
}

// The header is read before the pixels: a picture that claims huge sides is
// refused with one line, downloaded or cached, and never decoded. A refused
// cache file is asked for again.
TEST_F(Lobby_Option_Picture, AHugePictureIsRefusedByItsHeader)
{
    const struct
    {
        const char* Name;
        const char* Id;
        bool Cached;
        const char* Said;
        // The cached row ends at 40, the width served for 123: the refused file is replaced by a
        // download.
        int Shown_Width; // 0: nothing shown
    } rows[] = {
        {"downloaded", "333", false, "a profile picture from the picture host is refused: 100000 x 100000", 0},
        {"cached", "123", true, "a profile picture in the cache is refused: 100000 x 100000", 40},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        G.FB_Login = 1;
        G.Info.Set_FBID(r.Id);
        Online(true);
        eng::TextureCache::getInstance().removeTextureForKey(Picture_File(r.Id));
        if (r.Cached)
            std::ofstream(Picture_File(r.Id), std::ios::binary) << Huge_Sides();
        const int asked_before = Server.requestsSeen();
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        G.FB_Login = 1;
        // Started after the lobby has settled, so the log holds only what opening the panel and
        // the answers write. The capture has to be ended by GetCapturedStderr() before another row
        // can start one.
        testing::internal::CaptureStderr();
        Popup_Option* o = Open(lobby);
        Drain();
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find(std::string("kzq: ") + r.Said + " is larger than 2048 a side\n"), std::string::npos) << log;
        // One request in both rows. For the cached one it is the proof that the refused file was
        // not taken as a hit.
        EXPECT_EQ(Server.requestsSeen() - asked_before, 1);
        eng::Sprite* p = Peek(o, Option_Peek::MP_Picture);
        if (r.Shown_Width == 0) {
            EXPECT_EQ(p->getTexture(), nullptr);
        } else {
            ASSERT_NE(p->getTexture(), nullptr);
            EXPECT_EQ(p->getTexture()->getPixelsWide(), r.Shown_Width);
        }
    }
}

TEST_F(Lobby_Option_Picture, WithoutAPictureHostNothingIsAsked)
{
    // Overrides the host that SetUp() has just set, with the login and id otherwise good enough
    // for a download.
    g_Service_Settings().Picture_Host = "";
    G.FB_Login = 1;
    G.Info.Set_FBID("123");
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    G.FB_Login = 1;
    Popup_Option* o = Open(lobby);
    EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
    Drain();
    EXPECT_EQ(Server.requestsSeen(), 0);
    EXPECT_FALSE(Peek(o, Option_Peek::MP_Picture)->isVisible());
    EXPECT_FALSE(std::filesystem::exists(Picture_File("123")));

    // nor over plain HTTP
    EXPECT_EQ(Service_Picture_URL(Service_Settings{"", "", "", "http://127.0.0.1:1"}, "123"), "");
    // A host that ends in a slash gets no second one before the id.
    EXPECT_EQ(Service_Picture_URL(Service_Settings{"", "", "", "https://pics.example/"}, "123"),
              std::string("https://pics.example/123") + PICTURE_QUERY);
}

// ---- the consent reset ----

TEST_F(Lobby_Option, TheConsentResetWaitsForTheHost)
{
    enum Answer { REFUSED, DONE, NONE };
    for (Answer a : {REFUSED, DONE, NONE}) {
        SCOPED_TRACE(a);
        Next_Case();
        Eea(true);
        // Any age other than -1 will do; it makes the reset to -1 visible.
        G.Info.Set_Age(20);
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        Popup_Option* o = Open(lobby);
        ASSERT_TRUE(Peek(o, Option_Peek::Btn_Reset)->isVisible());

        o->Callback_Reset(nullptr);
        EXPECT_EQ(Host->callsTo("ResetGDPR").size(), 1u);
        EXPECT_EQ(G.Info.Get_Age(), -1);
        // The menu is locked while the host's answer is awaited, so the reset cannot be pressed
        // twice.
        EXPECT_FALSE(Peek(o, Option_Peek::Menu)->isEnabled());
        ASSERT_NE(Peek(o, Option_Peek::Reset_Spinner), nullptr);
        EXPECT_TRUE(Peek(o, Option_Peek::Reset_Spinner)->isVisible());
        EXPECT_EQ(Clicks(), 1);

        if (a == DONE) {
            // the word the host's entry point stores; the popup reads it in its frame step
            g_Reset_GDPR = 1;
            // Steps the popup alone and not a whole frame, so the lobby is still in place and the
            // popup can be examined before the consent scene takes over.
            o->Process(DT);
            EXPECT_EQ(g_Scene_GDPR_Init_Calls, 1);
            EXPECT_EQ(g_CHK_GDPR_Option, 1);
            EXPECT_EQ(g_Ready_GDPR, 1);
            EXPECT_EQ(g_Reset_GDPR, -1);
            EXPECT_EQ(Clicks(), 2);
            EXPECT_TRUE(Peek(o, Option_Peek::Menu)->isEnabled());
            // once for this opening, however often the word comes back
            g_Reset_GDPR = 1;
            o->Process(DT);
            EXPECT_EQ(g_Scene_GDPR_Init_Calls, 1);
            // the consent scene takes over at the frame's end, without a fade
            Frame();
            EXPECT_EQ(dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene()), nullptr);
            // The checks after the branches describe a reset that did not happen, so the finished
            // one leaves here.
            continue;
        }
        if (a == NONE) {
            // 30 s of frames without an answer count as a refusal, recorded nowhere
            Frames(30 * 60 - 2);
            EXPECT_FALSE(Peek(o, Option_Peek::Menu)->isEnabled());
            EXPECT_EQ(g_Reset_GDPR, 10);
            Frames(3);
        } else {
            g_Reset_GDPR = 0;
            Frame();
        }
        // A refusal and a timeout must end alike: menu back on, spinner hidden, no consent scene,
        // and the global at -1, ready for another try.
        EXPECT_EQ(g_Reset_GDPR, -1);
        EXPECT_TRUE(Peek(o, Option_Peek::Menu)->isEnabled());
        EXPECT_FALSE(Peek(o, Option_Peek::Reset_Spinner)->isVisible());
        EXPECT_EQ(g_Scene_GDPR_Init_Calls, 0);
        EXPECT_EQ(g_CHK_GDPR_Option, 0);
        EXPECT_EQ(g_Ready_GDPR, 0);
    }
}

TEST_F(Lobby_Option, OutsideTheEeaTheResetNeverShows)
{
    Scene_Main* lobby = Settled();
    ASSERT_NE(lobby, nullptr);
    Popup_Option* o = Open(lobby);
    EXPECT_FALSE(Peek(o, Option_Peek::Btn_Reset)->isVisible());
    o->Callback_Close(nullptr);
    // The host's answer changes while the lobby is up. Opening the panel again must not show the
    // button, so the answer from the earlier start still holds.
    Eea(true);
    Frames(10);
    o = Open(lobby);
    EXPECT_FALSE(Peek(o, Option_Peek::Btn_Reset)->isVisible());
}

// ---- the tool-mode doors ----

TEST_F(Lobby_Option, TheToolDoorsReplaceTheLobby)
{
    const struct
    {
        const char* Name;
        void (Popup_Option::*Door)(eng::Ref*);
        // -1 means the door leaves the mode alone, since each row starts with -1.
        int Tool_Mode;
        const char* Init; // the double's record, nullptr for the story
        float Fade;
    } rows[] = {
        {"map tool", &Popup_Option::Callback_Map_Tool, 0, "Scene_Make::init", 0.3f},
        {"hidden-area map tool", &Popup_Option::Callback_HA_Map_Tool, 1, "Scene_Make::init", 0.3f},
        {"intro", &Popup_Option::Callback_Intro, -1, nullptr, 0.f},
        {"settings editor", &Popup_Option::Callback_Edit, -1, "Scene_Edit::init", 0.7f},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        g_Game_Tool_Mode = -1;
        // Not 0, so that the 0 expected from the intro is a value the door chose and not the
        // current story index.
        G.Story_Index = 3;
        Scene_Main* lobby = Settled();
        ASSERT_NE(lobby, nullptr);
        (lobby->m_Popup_Option.*r.Door)(nullptr);
        // The door is called on a panel that was never opened, so this counts from Settled() on.
        EXPECT_EQ(Clicks(), 1);
        EXPECT_EQ(g_Game_Tool_Mode, r.Tool_Mode);
        if (r.Init) {
            // The whole list is compared: the door must start this one scene and touch no other
            // recorded neighbour.
            EXPECT_EQ(New_Calls(Seen), std::vector<std::string>{r.Init});
        } else {
            EXPECT_EQ(g_SceneStory_Init_Calls, 1);
            EXPECT_EQ(g_SceneStory_Story_Index, 0);
        }
        // The new scene takes over at the end of a frame. With a fade the running scene is then
        // the transition itself, which is how its length can be read; without one the cast gives
        // nullptr.
        Frame();
        auto* fade = dynamic_cast<eng::TransitionFade*>(eng::Director::getInstance()->getRunningScene());
        if (r.Fade > 0.f) {
            ASSERT_NE(fade, nullptr);
            EXPECT_FLOAT_EQ(fade->getDuration(), r.Fade);
        } else {
            EXPECT_EQ(fade, nullptr);
        }
    }
}

} // namespace
