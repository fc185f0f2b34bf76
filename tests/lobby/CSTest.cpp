// The customer-service lookup from the options over a loaded lobby: the
// request a loopback HTTPS server sees, every kind of reply, the answer's two
// pages, and the back key. Replies are the server's Base64 bytes as they come.
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "support/lobby/Lobby_Test.h"
#include "core/Game_Info.h"
#include "core/host/Service_Settings.h"
#include "core/ui/Ex_Menu.h"
#include "core/ui/Sub_Menu.h"
#include "platform/HttpTestServer.h"
#include "platform/net/HttpClient.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/LayerColor.h"
#include "platform/scene/MenuItem.h"
#include "support/Text_Table.h"
#include "support/stage/Goal_Fixture.h"

namespace {

// Eleven lower-case letters. The form matters: the same letters in upper case are one of the ids
// for which WithoutACompleteServiceNothingIsAsked expects no request.
const char* const GAME_ID = "abcdefghijk";
// Ends in "?q=", so a full target is this plus the Base64 query. Serve uses the sum as its route,
// and the request test compares it with the target the server saw.
const char* const PATH = "/velmora/cs.php?q=";
// {"gid":"abcdefghijk", "csid":""}
const char* const QUERY_NO_ID = "eyJnaWQiOiJhYmNkZWZnaGlqayIsICJjc2lkIjoiIn0=";

// Replies, each the Base64 of the JSON beside it.
// {"result":100,"csid":"Z9y8X7w6V5u4T"}
const char* const NEW_ID = "eyJyZXN1bHQiOjEwMCwiY3NpZCI6Ilo5eThYN3c2VjV1NFQifQ==";
// {"result":200,"items":[{"gold":500}]}
const char* const GOLD_500 = "eyJyZXN1bHQiOjIwMCwiaXRlbXMiOlt7ImdvbGQiOjUwMH1dfQ==";

// Opened as binary so that the bytes compare exactly as stored. A file that cannot be opened reads
// as an empty string, the same as an empty file, so a test that cares whether id.txt is there asks
// the file system instead.
std::string Read_File(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Runs the lookup from end to end: a real HTTPS client in the lobby's process talks to a loopback
// server on its own thread. The usual order is Serve, Options, Callback_CS, Drain, and then the
// checks. The client and the service settings are shared by the whole process, so TearDown has to
// put them back.
class Lobby_CS : public Lobby_Test
{
protected:
    void SetUp() override
    {
        Lobby_Test::SetUp();
        Pictures.Add("popup_common.png", eng::Size(600, 360));
        Pictures.Add("popup_large_line.png", eng::Size(560, 8));
        Pictures.Add("btn_circle_green.png", eng::Size(120, 120));
        Pictures.Add("btn_long_green.png", eng::Size(360, 110));
        Pictures.Add("btn_facebook.png", eng::Size(300, 80));
        Pictures.Add("bg_photo.png", eng::Size(110, 110));
        Pictures.Add("p_001.png", eng::Size(100, 100));
        Pictures.Add("btn_circle_yellow.png", eng::Size(96, 96));
        Pictures.Add("btn_long_blue.png", eng::Size(360, 100));
        Pictures.Add("slot_item_big.png", eng::Size(120, 120));
        for (const char* f : {"icon_sound.png", "icon_sound_off.png", "icon_bgm.png", "icon_bgm_off.png",
                              "icon_notice.png", "icon_notice_off.png", "icon_language.png", "icon_movie.png",
                              "icon_cs.png", "icon_close.png", "item_gold.png"})
            Pictures.Add(f, eng::Size(40, 40));
        // Eighty wide letters make text 110 too wide for the answer popup, so the first page has
        // to shrink it. The page test measures the shrunk width.
        Texts(std::string(80, 'w'));
        G.Option.Set_Language(13);
        G.Edit.Heart_Max = 5;
        G.Info.Set_Heart(5);
        // The gold the reply rows start from: a reply of 500 makes it 1000, and a reply of -700
        // would make it -200 but must stop at 0.
        G.Info.Set_Jewel(500);
        G.FB_Login = 0;
        Host->answer("checkingEEAUser", "()Z", eng::HostValue::Boolean(false), false);
        Host->answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", eng::HostValue());
        Host->answer("FBSave_Int", "(Ljava/lang/String;I)V", eng::HostValue());
        const HttpTestServer::Certificate& cert = HttpTestServer::sharedCertificate();
        // A fatal failure in SetUp makes googletest skip the test body and still run TearDown, so
        // without a certificate no test goes on to a server that cannot speak TLS.
        ASSERT_FALSE(cert.cert.empty()) << "openssl could not make a test certificate";
        // The certificate the server presents is also the client's CA file. Without it the client
        // has no ground to accept the loopback server, and every row that expects an answer would
        // end like a refused connection.
        eng::HttpClient::getInstance()->setCaFile(cert.cert);
        eng::HttpClient::attachToDirector();
        g_Service_Settings().Game_ID = GAME_ID;
    }

    void TearDown() override
    {
        // Requests are cancelled first, while the server and the lobby still exist, so that no
        // reply can arrive for options that are being torn down.
        eng::HttpClient::getInstance()->cancelAll();
        Server.reset();
        // Back to default settings, so that the next test does not inherit this one's game id or
        // the address of a server that is gone.
        g_Service_Settings() = Service_Settings();
        Pictures.Remove_All();
        Lobby_Test::TearDown();
    }

    // Text 110 as given; the others short.
    static void Texts(const std::string& first)
    {
        // Texts 109 to 111 are the answer's messages: 110 on the first page, then 109 on the
        // second page after gold or 111 after an answer without gold.
        Load_Texts({{5, "Settings"},
                    {7, "ID: %s"},
                    {27, "Close"},
                    {65, "OK"},
                    {108, "Customer Service"},
                    {109, "Your gold"},
                    {110, first},
                    {111, "Thank you"},
                    {223, "Logged in"},
                    {248, "Loading"}});
    }

    // A fresh server answering the lookup of query with status and body, the
    // service pointed at it.
    void Serve(const std::string& query, int status, const std::string& body)
    {
        // Replaces the server of the row before, so requestsSeen counts from zero in each row of a
        // table.
        Server = std::make_unique<HttpTestServer>();
        Server->useTls(HttpTestServer::sharedCertificate().cert, HttpTestServer::sharedCertificate().key);
        // The query is part of the route, so the given status and body belong to exactly this
        // lookup and not to the path in general.
        Server->setRoute(PATH + query, status, body);
        // A fatal assertion leaves just this function; the calling test goes on, with Base_URL not
        // pointed at the new server.
        ASSERT_TRUE(Server->start());
        // Asked of the running server, since the address includes the port it listens on.
        g_Service_Settings().Base_URL = Server->url("");
    }

    // A lobby run by its own frame up to the end of its slide-in, the options
    // open over it and their entrance over.
    Popup_Option* Options()
    {
        // googletest's fatal assertions work only in functions returning void, so a lobby that did
        // not start is reported as null and the caller asserts on it.
        Lobby = Start();
        if (!Lobby)
            return nullptr;
        // Gives loading at most 20 frames to reach phase 10, so a lobby that hangs cannot hang the
        // test. Running out is not reported here; it shows up in the checks that follow.
        for (int f = 0; f < 20 && Lobby->Phase != 10; ++f)
            Frame();
        Frames(30);
        Lobby->Callback_Option(nullptr);
        Frames(60);
        // Loading and opening the options may have made host calls of their own. Clearing them
        // here lets cloudPairs hold just what the lookup causes, which the reply test compares as
        // a complete list.
        Host->clearRecords();
        // Points into the lobby, so it is good only as long as that lobby lives. Each row of a
        // table asks for a new one.
        return &Lobby->m_Popup_Option;
    }

    // The options open, the lookup asked (its answer gold 500) and the back
    // key pressed while it runs.
    Popup_Option* Back_During_The_Lookup()
    {
        Serve(QUERY_NO_ID, 200, GOLD_500);
        Popup_Option* o = Options();
        if (!o)
            return nullptr;
        o->Callback_CS(nullptr);
        // No frame runs between the request and the key, so the reply cannot have been handled
        // before the options close. The key goes through the lobby's own handler, as a real press
        // would.
        Lobby->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr);
        return o;
    }

    // Frames until every request is answered (the server runs on its own thread).
    void Drain()
    {
        // The frame lets the client take in what has arrived, and the sleep gives the server's
        // thread real time to answer. 600 rounds of 5 ms allow at least 3 seconds before the
        // assertion below reports a request still pending.
        for (int i = 0; i < 600 && eng::HttpClient::getInstance()->pendingCount() > 0; ++i) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
    }

    // The player file as it stands on disk, read before and after a lookup to show whether the
    // reply caused a save.
    std::string Game_File() const { return Read_File(Data() + "/Game.txt"); }

    Goal_Frames Pictures;
    std::unique_ptr<HttpTestServer> Server;
    // Null until Options has run. Tests use it after checking that Options returned something.
    Scene_Main* Lobby = nullptr;
};

// ---- the request ----

TEST_F(Lobby_CS, TheRequestCarriesTheGameIdAndTheCustomerServiceId)
{
    // Id_File is a std::string because one row holds a zero byte, at which a C string would end.
    // The explicit length 13 keeps it whole: 6 characters, the zero, 6 more.
    const struct
    {
        const char* Name;
        std::string Id_File; // "" no id.txt
        const char* Query;
    } rows[] = {
        {"no id.txt", "", QUERY_NO_ID},
        // {"gid":"abcdefghijk", "csid":"A1b2C3d4E5f6G"}
        {"an id", "A1b2C3d4E5f6G", "eyJnaWQiOiJhYmNkZWZnaGlqayIsICJjc2lkIjoiQTFiMkMzZDRFNWY2RyJ9"},
        // {"gid":"abcdefghijk", "csid":"ab\"c\\d>>>???~"}: escaped, and "+", "/" and "=" as they are
        {"an id to escape", "ab\"c\\d>>>???~", "eyJnaWQiOiJhYmNkZWZnaGlqayIsICJjc2lkIjoiYWJcImNcXGQ+Pj4/Pz9+In0="},
        // an id.txt that holds no usable id counts as none
        {"a control byte", std::string("A1b2C3\nd4E5f6", 13), QUERY_NO_ID},
        {"a zero inside", std::string("A1b2C3\0d4E5f6", 13), QUERY_NO_ID},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        // This test is about the target alone, so the route is one the lookup does not ask for.
        // Drain finishes whatever the server replies.
        Serve("unused", 200, "");
        // Written before Options builds the lobby, so the id is on disk whether it is read while
        // loading or when the lookup is asked.
        if (!r.Id_File.empty())
            std::ofstream(Data() + "/id.txt", std::ios::binary) << r.Id_File;
        Popup_Option* o = Options();
        ASSERT_NE(o, nullptr);

        o->Callback_CS(nullptr);
        // waiting: off screen, connecting, the menu off
        EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 1);
        EXPECT_FLOAT_EQ(Peek(o, Option_Peek::Panel)->getPositionY(), -1000.f);
        EXPECT_TRUE(Peek(o, Option_Peek::Font_Connecting).Get_Visible());
        EXPECT_FALSE(Peek(o, Option_Peek::Menu)->isEnabled());
        Drain();
        // lastTarget alone would not show that the lookup had been sent twice.
        EXPECT_EQ(Server->requestsSeen(), 1);
        EXPECT_EQ(Server->lastTarget(), PATH + std::string(r.Query));
    }
}

TEST_F(Lobby_CS, WithoutACompleteServiceNothingIsAsked)
{
    const struct
    {
        const char* Name;
        bool Url;
        const char* Game_Id;
    } rows[] = {
        {"nothing", false, ""},
        {"no game id", true, ""},
        {"a game id of another form", true, "ABCDEFGHIJK"},
        {"no service URL", false, GAME_ID},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        // The server is up and would grant 500 gold. No request seen and gold still at 500
        // therefore mean that nothing was asked, not that asking failed.
        Serve(QUERY_NO_ID, 200, GOLD_500);
        // Has to follow Serve, which fills in Base_URL.
        if (!r.Url)
            g_Service_Settings().Base_URL = "";
        g_Service_Settings().Game_ID = r.Game_Id;
        Popup_Option* o = Options();
        ASSERT_NE(o, nullptr);

        o->Callback_CS(nullptr);
        // back at once
        EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
        // No frame has run since the call, so the panel must be back at rest by the time
        // Callback_CS returns, with no slide and no wait.
        EXPECT_FLOAT_EQ(Peek(o, Option_Peek::Panel)->getPositionY(), Peek(o, Option_Peek::Panel_Rest_Y));
        EXPECT_FALSE(Peek(o, Option_Peek::Font_Connecting).Get_Visible());
        EXPECT_TRUE(Peek(o, Option_Peek::Menu)->isEnabled());
        Drain();
        EXPECT_EQ(Server->requestsSeen(), 0);
        EXPECT_EQ(G.Info.Get_Jewel(), 500);
    }
    // nor over plain HTTP
    EXPECT_EQ(Service_CS_URL(Service_Settings{"http://127.0.0.1:1", GAME_ID, "", ""}, "x"), "");
}

// ---- the reply ----

TEST_F(Lobby_CS, EachReplyStoresGrantsOrShowsWhatItShould)
{
    // Status is the HTTP status, while the result is inside the body, and the two are judged
    // apart: a result of 404 under status 200 opens an answer, but status 404 opens none even with
    // a good id in the body. In the row near the int maximum, 500 + 2147483000 = 2147483500 still
    // fits an int, so that row tests the cap at Counter_Max and not an overflow.
    const struct
    {
        const char* Name;
        int Status;
        const char* Body;
        int Type;       // the answer popup's type, 0 none
        const char* Id; // the id stored, nullptr none
        int Gold;       // the gold after it, from 500
        bool Refused;   // no server listens
    } rows[] = {
        {"a new id", 200, NEW_ID, 1, "Z9y8X7w6V5u4T", 500, false},
        // {"result":100,"csid":"ABCDEFGHIJKLMNOPQRST"}
        {"a 20-character id", 200, "eyJyZXN1bHQiOjEwMCwiY3NpZCI6IkFCQ0RFRkdISUpLTE1OT1BRUlNUIn0=", 0, nullptr, 500,
         false},
        // {"result":100}
        {"no id", 200, "eyJyZXN1bHQiOjEwMH0=", 0, nullptr, 500, false},
        {"gold 500", 200, GOLD_500, 2, nullptr, 1000, false},
        // {"result":200,"items":[{"gold":-700}]}
        {"gold -700", 200, "eyJyZXN1bHQiOjIwMCwiaXRlbXMiOlt7ImdvbGQiOi03MDB9XX0=", 2, nullptr, 0, false},
        // {"result":200,"items":[{"gold":2147483000}]}: no more than the game counts
        {"gold near the int maximum", 200, "eyJyZXN1bHQiOjIwMCwiaXRlbXMiOlt7ImdvbGQiOjIxNDc0ODMwMDB9XX0=", 2, nullptr,
         Game_Info::Counter_Max, false},
        // {"result":200,"items":[{}]}
        {"no gold", 200, "eyJyZXN1bHQiOjIwMCwiaXRlbXMiOlt7fV19", 0, nullptr, 500, false},
        // {"result":200,"items":[{"gold":"500"}]}
        {"gold as a string", 200, "eyJyZXN1bHQiOjIwMCwiaXRlbXMiOlt7ImdvbGQiOiI1MDAifV19", 0, nullptr, 500, false},
        // {"result":"200","items":[{"gold":500}]}
        {"result as a string", 200, "eyJyZXN1bHQiOiIyMDAiLCJpdGVtcyI6W3siZ29sZCI6NTAwfV19", 0, nullptr, 500, false},
        // {"result":404}
        {"404", 200, "eyJyZXN1bHQiOjQwNH0=", 1, nullptr, 500, false},
        // {"result":999}
        {"999", 200, "eyJyZXN1bHQiOjk5OX0=", 1, nullptr, 500, false},
        // {"result":300}
        {"another result", 200, "eyJyZXN1bHQiOjMwMH0=", 0, nullptr, 500, false},
        // {"result":200,"items":[{"gold":500}
        {"malformed JSON", 200, "eyJyZXN1bHQiOjIwMCwiaXRlbXMiOlt7ImdvbGQiOjUwMH0=", 0, nullptr, 500, false},
        // the gold reply, then "\r\n  ": cut after the last "}"
        {"a line break after it", 200, "eyJyZXN1bHQiOjIwMCwiaXRlbXMiOlt7ImdvbGQiOjUwMH1dfQ0KICA=", 2, nullptr, 1000,
         false},
        // the gold reply, then "xyz"
        {"letters after it", 200, "eyJyZXN1bHQiOjIwMCwiaXRlbXMiOlt7ImdvbGQiOjUwMH1dfXh5eg==", 2, nullptr, 1000, false},
        // [1,2]
        {"no closing brace", 200, "WzEsMl0=", 0, nullptr, 500, false},
        {"not Base64", 200, "!!!!", 0, nullptr, 500, false},
        {"an empty body", 200, "", 0, nullptr, 500, false},
        {"status 500", 500, GOLD_500, 0, nullptr, 500, false},
        {"status 203", 203, GOLD_500, 0, nullptr, 500, false},
        {"status 404", 404, NEW_ID, 0, nullptr, 500, false},
        {"a refused connection", 200, GOLD_500, 0, nullptr, 500, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Name);
        Next_Case();
        Serve(QUERY_NO_ID, r.Status, r.Body);
        // The address stays a complete HTTPS one, so the lookup is really sent and fails on
        // connecting. An empty address would be turned down before any request and would test
        // something else.
        if (r.Refused)
            g_Service_Settings().Base_URL = "https://127.0.0.1:" + std::to_string(HttpTestServer::closedPort());
        Popup_Option* o = Options();
        ASSERT_NE(o, nullptr);
        // Read after Options, so that anything saved while loading is already in it and a
        // difference later can come only from the lookup.
        const std::string game_before = Game_File();

        o->Callback_CS(nullptr);
        Drain();

        // the options come back, whatever came
        EXPECT_FLOAT_EQ(Peek(o, Option_Peek::Panel)->getPositionY(), Peek(o, Option_Peek::Panel_Rest_Y));
        EXPECT_FALSE(Peek(o, Option_Peek::Font_Connecting).Get_Visible());
        Popup_CS& cs = Peek(o, Option_Peek::Popup_CS);
        EXPECT_EQ(cs.Get_Visible(), r.Type != 0);
        // under the answer they step aside, else they take input again
        EXPECT_EQ(o->Get_Visible(), r.Type == 0);
        EXPECT_EQ(Peek(o, Option_Peek::Menu)->isEnabled(), r.Type == 0);
        if (r.Type != 0)
            EXPECT_EQ(Peek(cs, CS_Peek::Type), r.Type);

        // Of these rows just the 13-character id is stored. The 20-character one leaves no id.txt
        // and no answer, although its result is 100 as well.
        if (r.Id) {
            EXPECT_EQ(Read_File(Data() + "/id.txt"), r.Id);
            EXPECT_EQ(Text_Of(Peek(o, Option_Peek::Font_ID)), std::string("User ID(") + r.Id + ")");
        } else {
            EXPECT_FALSE(std::filesystem::exists(Data() + "/id.txt"));
            EXPECT_EQ(Text_Of(Peek(o, Option_Peek::Font_ID)), "ID: None");
        }

        EXPECT_EQ(G.Info.Get_Jewel(), r.Gold);
        // Granted gold has to reach three places: the lobby's label, the cloud save and the player
        // file.
        if (r.Type == 2) {
            EXPECT_EQ(Text_Of(Lobby->Font_Gold), std::to_string(r.Gold));
            // Compared in order: the clear comes first and the send last, with the save count and
            // the gold between them, so both values belong to the batch that is sent.
            EXPECT_EQ(Host->cloudPairs(),
                      (std::vector<std::string>{"Clear=NONE", "Save_Count=" + std::to_string(G.Info.Get_Save_Count()),
                                                "Gold=" + std::to_string(r.Gold), "Send=NONE"}));
            // saved: the player file read back holds it
            G.Info.Set_Jewel(1);
            // Memory holds 1 at this point, so the right amount can come back only from the file.
            G.Info.Load();
            EXPECT_EQ(G.Info.Get_Jewel(), r.Gold);
        } else {
            // Holds for a new id too: it goes to id.txt and touches neither the cloud nor the
            // player file.
            EXPECT_TRUE(Host->cloudPairs().empty());
            EXPECT_EQ(Game_File(), game_before);
        }
    }
}

// ---- the answer's pages ----

TEST_F(Lobby_CS, OkTurnsThePageAndOkCloseOrBackCloses)
{
    // Says how the popup is closed and on which page. The page 0 rows leave Second null, so the
    // block that turns the page is skipped for them.
    enum Close { OK_ON_PAGE_1, CLOSE_ON_PAGE_0, BACK_ON_PAGE_0, BACK_ON_PAGE_1 };
    const struct
    {
        const char* Reply; // decoded
        Close How;
        const char* Second; // the second page's message
        float Second_Y;     // its height in the panel
        bool Gold_Box;
    } rows[] = {
        {"{\"result\":999}", OK_ON_PAGE_1, "Thank you", 0.4f, false},
        {"{\"result\":200,\"items\":[{\"gold\":500}]}", OK_ON_PAGE_1, "Your gold", 0.2f, true},
        {"{\"result\":404}", CLOSE_ON_PAGE_0, nullptr, 0.f, false},
        {"{\"result\":200,\"items\":[{\"gold\":500}]}", BACK_ON_PAGE_0, nullptr, 0.f, false},
        {"{\"result\":200,\"items\":[{\"gold\":500}]}", BACK_ON_PAGE_1, "Your gold", 0.2f, true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.Reply);
        // Three rows share the gold reply and differ in the way of closing, so the reply alone
        // would not tell which one failed.
        SCOPED_TRACE(r.How);
        Next_Case();
        Popup_Option* o = Options();
        ASSERT_NE(o, nullptr);
        // Hands over the decoded text directly, so this test needs no server, no Base64 and no
        // waiting: the answer is open when the call returns.
        o->readJSON(r.Reply);
        Popup_CS& cs = Peek(o, Option_Peek::Popup_CS);
        ASSERT_TRUE(cs.Get_Visible());
        const eng::Size ps = Peek(cs, CS_Peek::Panel)->getContentSize();

        // the first page: text 110 kept within 500, the close button up
        EXPECT_TRUE(Peek(cs, CS_Peek::Dim)->isVisible());
        // The dim belongs to the lobby and not to the options, so it can show while the options
        // are hidden under the answer.
        EXPECT_EQ(Peek(cs, CS_Peek::Dim)->getParent(), Lobby);
        EXPECT_EQ(Peek(cs, CS_Peek::Dim)->getLocalZOrder(), 100);
        EXPECT_EQ(Peek(cs, CS_Peek::Message)->getString(), std::string(80, 'w'));
        EXPECT_NEAR(Peek(cs, CS_Peek::Message)->getContentSize().width * Peek(cs, CS_Peek::Message)->getScaleX(), 500.f,
                    0.01f);
        EXPECT_NEAR(Peek(cs, CS_Peek::Message)->getPositionY(), 0.4f * ps.height, 0.01f);
        EXPECT_TRUE(Peek(cs, CS_Peek::Btn_Close)->isVisible());
        EXPECT_FALSE(Peek(cs, CS_Peek::Gold_Box)->isVisible());
        EXPECT_EQ(Peek(cs, CS_Peek::Page), 0);
        EXPECT_TRUE(Peek(cs, CS_Peek::Menu)->isEnabled());

        if (r.Second) {
            // The same button has two meanings: on page 0 it turns the page, on page 1 it closes
            // the popup.
            cs.Callback_Ok(nullptr);
            EXPECT_EQ(Peek(cs, CS_Peek::Page), 1);
            EXPECT_EQ(Peek(cs, CS_Peek::Message)->getString(), r.Second);
            // The shrink that fitted the long first message must be undone, or the short second
            // one would be drawn far too small.
            EXPECT_FLOAT_EQ(Peek(cs, CS_Peek::Message)->getScaleX(), 1.f);
            EXPECT_NEAR(Peek(cs, CS_Peek::Message)->getPositionY(), r.Second_Y * ps.height, 0.01f);
            EXPECT_FALSE(Peek(cs, CS_Peek::Btn_Close)->isVisible());
            EXPECT_EQ(Peek(cs, CS_Peek::Gold_Box)->isVisible(), r.Gold_Box);
            // The box shows the amount in the reply. The player's total after it would read 1000.
            if (r.Gold_Box)
                EXPECT_EQ(Text_Of(Peek(cs, CS_Peek::Font_Gold)), "500");
            EXPECT_TRUE(cs.Get_Visible());
        }

        // Both back rows go through the lobby's key handler, which has to pass the key to the open
        // answer. On page 1 back closes the popup and does not return to page 0.
        switch (r.How) {
        case OK_ON_PAGE_1: cs.Callback_Ok(nullptr); break;
        case CLOSE_ON_PAGE_0: cs.Callback_Close(nullptr); break;
        case BACK_ON_PAGE_0:
        case BACK_ON_PAGE_1: Lobby->onKeyReleased(static_cast<int>(eng::KeyCode::BACK), nullptr); break;
        }
        // Closing takes effect at once. Only the return of the options is animated, hence the
        // frames before they are checked.
        EXPECT_FALSE(cs.Get_Visible());
        EXPECT_FALSE(Peek(cs, CS_Peek::Dim)->isVisible());
        EXPECT_FALSE(Peek(cs, CS_Peek::Gold_Box)->isVisible());
        EXPECT_FALSE(Peek(cs, CS_Peek::Menu)->isEnabled());
        // the options slide back to the screen's centre and take input again
        Frames(60);
        EXPECT_TRUE(o->Get_Visible());
        EXPECT_TRUE(Peek(o, Option_Peek::Menu)->isEnabled());
        EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionY(), G.Win_Center.y, 0.01f);
        // a second answer starts on its first page again
        o->readJSON("{\"result\":404}");
        // The popup is one object used again for each answer, so what the last one left behind
        // must be reset on opening.
        EXPECT_EQ(Peek(cs, CS_Peek::Page), 0);
        EXPECT_TRUE(Peek(cs, CS_Peek::Btn_Close)->isVisible());
        // After the gold rows this would still be 500 if the amount were kept, though this reply
        // carries no gold.
        EXPECT_EQ(Peek(cs, CS_Peek::Gold), 0);
    }
}

// Closing the options does not cancel the request: its reply is still handled, grants the gold and
// opens the answer.
TEST_F(Lobby_CS, AReplyAfterTheOptionsClosedStillOpensTheAnswer)
{
    Popup_Option* o = Back_During_The_Lookup();
    ASSERT_NE(o, nullptr);
    // the back key closed the waiting options and gave the lobby back
    EXPECT_FALSE(o->Get_Visible());
    EXPECT_TRUE(Lobby->Run);

    Drain();
    Popup_CS& cs = Peek(o, Option_Peek::Popup_CS);
    EXPECT_TRUE(cs.Get_Visible());
    EXPECT_EQ(G.Info.Get_Jewel(), 1000);
    // The answer opens by itself; the options the player closed do not come back along with it.
    EXPECT_FALSE(o->Get_Visible());

    // Closing the answer runs the same return as in the normal case, so the options slide in even
    // though the player had left them with the back key.
    cs.Callback_Close(nullptr);
    Frames(60);
    EXPECT_FALSE(cs.Get_Visible());
    EXPECT_TRUE(o->Get_Visible());
    EXPECT_NEAR(Peek(o, Option_Peek::Panel)->getPositionY(), G.Win_Center.y, 0.01f);
}

// The back key during the lookup gave the lobby its input back; the answer
// then came with its dim over a lobby whose buttons stayed live, and the
// options it reopened on closing left them live too.
TEST_F(Lobby_CS, AfterABackKeyDuringTheLookupTheAnswerAndTheReopenedOptionsHoldTheLobby)
{
    Popup_Option* o = Back_During_The_Lookup();
    ASSERT_NE(o, nullptr);
    // Makes sure the back key really did free the lobby. Otherwise the checks below could pass on
    // a lobby that had been held all along.
    ASSERT_TRUE(Lobby->Run);
    Drain();
    Popup_CS& cs = Peek(o, Option_Peek::Popup_CS);
    ASSERT_TRUE(cs.Get_Visible());
    EXPECT_FALSE(Lobby->Run) << "under the answer's dim";
    // Run and the button menu are two separate switches, so both are checked at every step.
    EXPECT_FALSE(Lobby->Btn_Menu->isEnabled());

    // Closing the answer must not free the lobby, because the options take its place on top. The
    // hold passes from one popup to the other.
    cs.Callback_Close(nullptr);
    Frames(60);
    ASSERT_TRUE(o->Get_Visible());
    EXPECT_FALSE(Lobby->Run) << "under the reopened options";
    EXPECT_FALSE(Lobby->Btn_Menu->isEnabled());
    EXPECT_FALSE(Lobby->UI_Layer->isVisible());
    // closing them gives the lobby back
    o->Callback_Close(nullptr);
    // All that was held comes back together: the input, the buttons and the UI layer hidden under
    // the options.
    EXPECT_TRUE(Lobby->Run);
    EXPECT_TRUE(Lobby->Btn_Menu->isEnabled());
    EXPECT_TRUE(Lobby->UI_Layer->isVisible());
}

} // namespace
