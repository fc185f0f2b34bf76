#include "Boot_Test.h"

#include "platform/HttpTestServer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

const char* const kGame = "kzq0test0id";
const char* const kKey = "cfg0key0001";
const std::string kPath = std::string("/velmora/?cfg=") + kGame + "_" + kKey;

class RemoteConfigTest : public Boot_Test
{
protected:
    void SetUp() override
    {
        Boot_Test::SetUp();
        // a content root of the test's own: one kind with seventeen pick groups
        Images = Dir / "content" / "Images";
        std::filesystem::create_directories(Images);
        std::ofstream(Images / "Parts_Pick_Mgr.txt", std::ios::binary)
            << "Hat\t17\r\nShirt\t1\r\nPants\t1\r\nGlasses\t1\r\nBeard\t1\r\nSuit\t1\r\n";
    }

    // A boot layer that never joined a scene, for the reply rules alone.
    HelloWorld* Layer()
    {
        eng::FileUtils::getInstance()->setContentRoot((Dir / "content").string());
        G.Info.Read_Pick_Info();
        HelloWorld* h = HelloWorld::create();
        h->retain();
        Layers.push_back(h);
        return h;
    }

    void TearDown() override
    {
        for (HelloWorld* h : Layers)
            h->release();
        Boot_Test::TearDown();
    }

    std::vector<std::string> Host_Configs()
    {
        std::vector<std::string> out;
        for (const auto& c : Host->callsTo("setConfigJSONOnJAVA"))
            out.push_back(c.args[0].s);
        return out;
    }

    std::vector<int> Open_Hat_Groups()
    {
        std::vector<int> out;
        const Part_Pick_Info& hats = G.Info.Get_PART_PICK_INFO()[0];
        for (int g = 0; g < hats.Count; ++g)
            if (hats.Open[static_cast<size_t>(g)])
                out.push_back(g);
        return out;
    }

    bool Serve(int status, const std::string& body)
    {
        TempDir = Dir / "tls";
        std::filesystem::create_directories(TempDir);
        std::string cert = (TempDir / "cert.pem").string(), key = (TempDir / "key.pem").string();
        if (!HttpTestServer::makeCertificate(cert, key))
            return false;
        Server.useTls(cert, key);
        Server.setRoute(kPath, status, body);
        if (!Server.start())
            return false;
        eng::HttpClient::getInstance()->setCaFile(cert);
        g_Service_Settings() = Service_Settings{Server.url(""), kGame, kKey};
        return true;
    }

    // Polls until every request is done (the server runs on its own thread).
    void Drain(bool frames)
    {
        for (int i = 0; i < 600 && eng::HttpClient::getInstance()->pendingCount() > 0; ++i) {
            if (frames)
                Frame();
            else
                eng::HttpClient::getInstance()->poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
    }

    std::filesystem::path Images, TempDir;
    std::vector<HelloWorld*> Layers;
    HttpTestServer Server;
};

const std::string kReply =
    "{\"goldBonusPercent\": 20, \"offheart_rate\": 70, \"event_etc_music\": 1, \"seasondate\": \"Dec 1 - Dec 31\","
    " \"hat_group_open\": \"2,5,16,x\", \"sale_avatarbox_pants\": true, \"sale_avatarbox_hat\": 1,"
    " \"giftCode\": \"GIFT-0123456789-TOO-LONG\", \"notice_on_andro\": false, \"notice_en\": \"hello\","
    " \"storestage_andro\": 120}";

TEST_F(RemoteConfigTest, AReplyIsReadKeyByKey)
{
    HelloWorld* h = Layer();
    std::string received = kReply + "\r\n<!-- server debris -->";
    h->readJSON(received + std::string(1, '\0') + "after the zero");
    EXPECT_EQ(G.Gold_Bonus_Percent, 20);
    EXPECT_EQ(G.AD_Show_Play_Count, 0); // missing: 0, not back to 4
    EXPECT_EQ(G.Off_Heart_Rate, 70);
    EXPECT_EQ(G.Off_Heart_Time_Max, 0);
    EXPECT_EQ(G.Event_Music, 0); // a number is not true
    EXPECT_STREQ(G.Season_Date, "Dec 1 - Dec 31");
    EXPECT_EQ(G.Store_Stage, 120);
    EXPECT_EQ(G.Sale_Avatar_Box[0], 0);
    EXPECT_EQ(G.Sale_Avatar_Box[2], 1);
    EXPECT_STREQ(G.Gift_ID, "GIFT-0123456789"); // cut to its field
    EXPECT_FALSE(G.Notice_On);
    EXPECT_STREQ(G.Notice_Text[0], "");
    // 2 and 5 open, 16 is skipped, x reads as 0
    EXPECT_EQ(Open_Hat_Groups(), (std::vector<int>{0, 2, 5}));
    // the host gets the text as received, debris and all, up to the zero
    EXPECT_EQ(Host_Configs(), (std::vector<std::string>{received}));
}

// A reply with every key and all seven notice languages
// (tests/fixtures/remote_config): each value lands in its own member and slot.
TEST_F(RemoteConfigTest, EveryKeyOfAFullReplyLandsInItsMember)
{
    std::ofstream(Images / "Parts_Pick_Mgr.txt", std::ios::binary)
        << "Hat\t8\r\nShirt\t8\r\nPants\t8\r\nGlasses\t8\r\nBeard\t8\r\nSuit\t8\r\n";
    HelloWorld* h = Layer();
    std::string reply;
    ASSERT_TRUE(
        eng::FileUtils::readWholeFile(std::string(KZQ_FIXTURES_DIR) + "/remote_config/Reply_Every_Key.json", reply));
    h->readJSON(reply);

    struct Value
    {
        const char* key;
        int got, want;
    } values[] = {
        {"goldBonusPercent", G.Gold_Bonus_Percent, 30},
        {"adshowplaycount", G.AD_Show_Play_Count, 6},
        {"offheart_rate", G.Off_Heart_Rate, 65},
        {"offheart_time_min", G.Off_Heart_Time_Min, 15},
        {"offheart_time_max", G.Off_Heart_Time_Max, 90},
        {"seasonnumber", G.Season_Number, 7},
        {"event_etc_music", G.Event_Music, 1},
        {"event_etc_snowpower", G.Event_Snow_Power, 2},
        {"storestage_andro", G.Store_Stage, 240},
        {"sale_avatarbox_hat", G.Sale_Avatar_Box[0], 1},
        {"sale_avatarbox_shirt", G.Sale_Avatar_Box[1], 0},
        {"sale_avatarbox_pants", G.Sale_Avatar_Box[2], 1},
        {"sale_avatarbox_glasses", G.Sale_Avatar_Box[3], 0},
        {"sale_avatarbox_beard", G.Sale_Avatar_Box[4], 1},
        {"sale_avatarbox_suit", G.Sale_Avatar_Box[5], 0},
        {"banner_profile", G.Banner_Profile, 1},
        {"banner_fail", G.Banner_Fail, 2},
        {"giftItemType", G.Gift_Item_Type, 3},
        {"giftItemCount", G.Gift_Item_Count, 500},
        {"notice_on_andro", G.Notice_On ? 1 : 0, 1},
    };
    for (const Value& v : values)
        EXPECT_EQ(v.got, v.want) << v.key;
    EXPECT_STREQ(G.Season_Date, "2026.12.01 ~ 2026.12.31");
    EXPECT_STREQ(G.Gift_ID, "XMAS2026");

    // group 0 of each kind is open from the start
    const std::vector<int> groups[6] = {{0, 1, 3}, {0, 2}, {0, 4, 5}, {0, 6}, {0, 1, 7}, {0, 2, 3}};
    const char* kinds[6] = {"hat", "shirt", "pants", "glasses", "beard", "suit"};
    for (int kind = 0; kind < 6; ++kind) {
        const Part_Pick_Info& pick = G.Info.Get_PART_PICK_INFO()[kind];
        std::vector<int> open;
        for (int g = 0; g < pick.Count; ++g)
            if (pick.Open[static_cast<size_t>(g)])
                open.push_back(g);
        EXPECT_EQ(open, groups[kind]) << kinds[kind] << "_group_open";
    }

    const char* notices[7][2] = {
        {"notice_en", "Winter sale: every costume box at 80 %"},
        {"notice_ja", "冬のセール：コスチュームボックスが80％"},
        {"notice_kr", "겨울 세일: 모든 의상 상자 80 %"},
        {"notice_de", "Winterschlussverkauf: jede Kostümkiste zu 80 %"},
        {"notice_fr", "Soldes d'hiver : chaque coffre de costumes à 80 %"},
        {"notice_zht", "冬季特賣：所有服裝箱八折"},
        {"notice_zhs", "冬季特卖：所有服装箱八折"},
    };
    for (int slot = 0; slot < 7; ++slot)
        EXPECT_STREQ(G.Notice_Text[slot], notices[slot][1]) << "slot " << slot << ", " << notices[slot][0];
    for (int slot = 7; slot < 14; ++slot)
        EXPECT_STREQ(G.Notice_Text[slot], "") << "slot " << slot << " is no reply key's";
    EXPECT_EQ(Host_Configs(), (std::vector<std::string>{reply}));
}

TEST_F(RemoteConfigTest, NoticesOpenOnlyThroughTheirGate)
{
    HelloWorld* h = Layer();
    std::snprintf(G.Notice_Text[3], sizeof(G.Notice_Text[3]), "%s", "old");
    h->readJSON("{\"notice_on_andro\": true, \"notice_kr\": \"annyeong\", \"notice_en\": \"hello\","
                " \"notice_zhs\": \"ni hao\"}");
    EXPECT_TRUE(G.Notice_On);
    EXPECT_STREQ(G.Notice_Text[0], "hello");
    EXPECT_STREQ(G.Notice_Text[2], "annyeong");
    EXPECT_STREQ(G.Notice_Text[6], "ni hao");
    EXPECT_STREQ(G.Notice_Text[3], ""); // missing: empty
    // a later reply without the gate keeps them
    h->readJSON("{\"notice_en\": \"changed\"}");
    EXPECT_TRUE(G.Notice_On);
    EXPECT_STREQ(G.Notice_Text[0], "hello");
    // a long notice is cut whole characters short of its slot
    std::string big = "{\"notice_on_andro\": true, \"notice_en\": \"";
    for (int i = 0; i < 300; ++i)
        big += "\xc3\xa9"; // two bytes each
    h->readJSON(big + "\"}");
    EXPECT_EQ(std::strlen(G.Notice_Text[0]), 510u);
}

TEST_F(RemoteConfigTest, ASecondReplyOverwritesEverything)
{
    HelloWorld* h = Layer();
    h->readJSON(kReply);
    h->readJSON("{\"adshowplaycount\": 7}");
    EXPECT_EQ(G.Gold_Bonus_Percent, 0);
    EXPECT_EQ(G.AD_Show_Play_Count, 7);
    EXPECT_STREQ(G.Season_Date, "");
    EXPECT_EQ(G.Sale_Avatar_Box[2], 0);
    EXPECT_EQ(G.Store_Stage, 0);
    EXPECT_EQ(Host_Configs().size(), 2u);
}

TEST_F(RemoteConfigTest, AnUnreadableReplyChangesNothing)
{
    HelloWorld* h = Layer();
    for (const char* bad : {"", "no brace at all", "{\"goldBonusPercent\": 20,,}", "[1, 2, {}]", "} {", "\"text\" }"}) {
        SCOPED_TRACE(bad);
        h->readJSON(bad);
        EXPECT_EQ(G.AD_Show_Play_Count, 4);
        EXPECT_EQ(G.Gold_Bonus_Percent, 0);
        EXPECT_EQ(G.Store_Stage, -1);
    }
    EXPECT_TRUE(Host_Configs().empty());
}

// Deep nesting (some 200,000 levels) overflowed the stack of a recursive parse; a reply
// far bigger than any configuration was parsed whole. Each is one line now.
TEST_F(RemoteConfigTest, ADeepOrHugeReplyIsRefusedInOneLine)
{
    HelloWorld* h = Layer();
    const std::string deep = "{\"goldBonusPercent\": 20, \"a\": " + std::string(300000, '[') + "}";
    const std::string huge = "{\"goldBonusPercent\": 20, \"a\": \"" + std::string(1u << 20, 'x') + "\"}";
    const std::pair<std::string, std::string> cases[] = {
        {deep, "kzq: the remote configuration is not valid JSON (nested deeper than 64 levels at byte "},
        {huge, "kzq: the remote configuration is larger than 1048576 bytes (" + std::to_string(huge.size()) +
                   "); the defaults stay\n"},
    };
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        h->readJSON(c.first);
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.compare(0, c.second.size(), c.second), 0) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(G.Gold_Bonus_Percent, 0);
    }
    EXPECT_TRUE(Host_Configs().empty());
}

// A refused setting is named, never repeated: the key and a URL's user part are secrets.
TEST_F(RemoteConfigTest, TheRequestNeedsAServiceOverHttps)
{
    const std::string url_refused = "the game service URL is refused: only https://host[:port] is used";
    const std::string id_refused = "the game id is refused: it is 11 lower-case letters and digits";
    const std::string key_refused = "the configuration key is refused: it is 11 lower-case letters and digits";
    struct Case
    {
        Service_Settings s;
        std::string url;
        std::string problem;
    } cases[] = {
        {{"https://cfg.example.net", kGame, kKey}, std::string("https://cfg.example.net") + kPath, ""},
        {{"https://cfg.example.net:8443/", kGame, kKey}, std::string("https://cfg.example.net:8443") + kPath, ""},
        {{"", "", ""}, "", ""},
        {{"", kGame, kKey}, "", "the game service URL is missing (--service-url or KZQ_SERVICE_URL)"},
        {{"http://cfg.example.net", kGame, kKey}, "", url_refused},
        {{"https://cfg.example.net/other?x=1", kGame, kKey}, "", url_refused},
        {{"https://user:secret0pass@cfg.example.net", kGame, kKey}, "", url_refused},
        {{"https://cfg.example.net", "", kKey}, "", "the game id is missing (--game-id or KZQ_GAME_ID)"},
        {{"https://cfg.example.net", "short", kKey}, "", id_refused},
        {{"https://cfg.example.net", kGame, ""},
         "",
         "the configuration key is missing (--config-key or KZQ_CONFIG_KEY)"},
        {{"https://cfg.example.net", kGame, "CFG0KEY0001"}, "", key_refused},
        {{"https://cfg.example.net", kGame, "cfg0key&x=1"}, "", key_refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s.Base_URL + " " + c.s.Game_ID + " " + c.s.Config_Key);
        EXPECT_EQ(Service_Config_URL(c.s), c.url);
        EXPECT_EQ(Service_Settings_Problem(c.s), c.problem);
    }
}

TEST_F(RemoteConfigTest, WithoutAServiceNoRequestGoesOut)
{
    ASSERT_TRUE(Serve(200, kReply));
    g_Service_Settings() = Service_Settings();
    eng::HttpClient::attachToDirector();
    Start_Boot();
    EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 0);
    Frames(20);
    EXPECT_EQ(Server.requestsSeen(), 0);
    EXPECT_EQ(G.AD_Show_Play_Count, 4);
}

TEST_F(RemoteConfigTest, TheBootAppliesA200Reply)
{
    ASSERT_TRUE(Serve(200, kReply + "\n"));
    eng::HttpClient::attachToDirector();
    Start_Boot();
    Drain(true);
    EXPECT_EQ(Server.requestsSeen(), 1);
    EXPECT_EQ(G.Gold_Bonus_Percent, 20);
    EXPECT_EQ(G.AD_Show_Play_Count, 0);
    EXPECT_EQ(Host_Configs(), (std::vector<std::string>{kReply + "\n"}));
}

TEST_F(RemoteConfigTest, AnotherStatusChangesNothing)
{
    ASSERT_TRUE(Serve(404, kReply));
    eng::HttpClient::attachToDirector();
    Start_Boot();
    Drain(true);
    EXPECT_EQ(Server.requestsSeen(), 1);
    EXPECT_EQ(G.Gold_Bonus_Percent, 0);
    EXPECT_EQ(G.AD_Show_Play_Count, 4);
    EXPECT_TRUE(Host_Configs().empty());
}

TEST_F(RemoteConfigTest, AReplyAfterTheHandOverIsStillApplied)
{
    ASSERT_TRUE(Serve(200, kReply));
    // the reply is not polled while the boot runs
    Start_Boot();
    Frames(40);
    ASSERT_EQ(g_SceneStory_Init_Calls, 1);
    ASSERT_NE(Running_Layer(), Boot);
    EXPECT_EQ(eng::HttpClient::getInstance()->pendingCount(), 1);
    // only the request keeps the boot layer now
    Boot->release();
    Boot = nullptr;
    Drain(false);
    EXPECT_EQ(G.Gold_Bonus_Percent, 20);
    EXPECT_EQ(Host_Configs().size(), 1u);
}

} // namespace
