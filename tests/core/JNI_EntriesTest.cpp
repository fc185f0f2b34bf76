/*
 * Plays the host side of the game through a scripted host and checks what each entry leaves in the
 * global G, in its record and in the save files. Fire is the usual path: the call is queued, one
 * frame is run, and the entry's body works on G inside that frame; the heart time is asked for
 * with callNow, which answers at once. The fixture defines the entries and pins the clock before
 * each test, so figures that depend on the time repeat. Rows, totals and texts are pushed past
 * their limits on purpose, to show that the neighbouring data stays as it was.
 */
#include "Core_Test.h"

#include "core/Globals.h"
#include "core/host/JNI_Entries.h"
#include "core/host/PN_Packet.h"
#include "support/ScriptedHost.h"

#include "platform/base/Clock.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostEntries.h"

#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

using eng::HostArgs;
using eng::HostValue;

namespace {

HostValue S(const std::string& s)
{
    return HostValue::String(s);
}

HostValue I(int v)
{
    return HostValue::Int(v);
}

// Entries go through the platform's queue and run in the next frame's host slot.
class JNI_Entries : public Core_Test
{
protected:
    void SetUp() override
    {
        // The base fixture goes first here and last in TearDown, so the values set below are laid
        // over its state and put back before it is taken down.
        Core_Test::SetUp();
        Define_Host_Entries();
        eng::Clock::instance().setVirtual(true);
        // The time is held at 1,800,000,000 s because the message and heart tests compute from it:
        // a message stamped 1,799,999,000 is 1000 s old on each run.
        eng::Clock::instance().setNow(1'800'000'000.0);
        // These two words are globals of their own, not members of G, so they are put back by hand
        // both before and after a test.
        g_Ready_GDPR = 0;
        g_Reset_GDPR = -1;
    }

    void TearDown() override
    {
        g_Ready_GDPR = 0;
        g_Reset_GDPR = -1;
        Core_Test::TearDown();
    }

    void Fire(const std::string& entry, const HostArgs& args = HostArgs())
    {
        // This only queues the call. Without runFrame nothing would have reached G when the caller
        // makes its checks.
        Host.fire(entry, args);
        eng::HostEntries::instance().runFrame();
    }

    // Six numbers in a row, so that a part stored in the wrong place shows: Parts(10) gives 10 to
    // 15, and Parts[1] must then be 11.
    HostArgs Parts(int base)
    {
        HostArgs a;
        for (int k = 0; k < 6; ++k)
            a.push_back(I(base + k));
        return a;
    }

    // The head is taken by value because it is the list that grows; the tail is only read.
    HostArgs Join(HostArgs head, const HostArgs& tail)
    {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    }

    ScriptedHost Host;
};

} // namespace

TEST_F(JNI_Entries, ResultWordsTakeTheHostsValue)
{
    struct Case
    {
        const char* entry;
        int32_t* word;
    };
    // Each case holds the address of the word its entry must write. The value -7 differs from both
    // 0 and -1, which the GDPR words start from, so an entry that writes nothing fails.
    for (const Case& c :
         {Case{"InAppBillingResult", &G.IAB_Result}, Case{"TestSignIn", &G.Test_SignIn_Result},
          Case{"ContryKr", &G.Country_KR}, Case{"InterstitialAdClose", &G.Inters_AD_Close},
          Case{"GoogleCloudSaveResult", &G.Cloud_Save_Result}, Case{"GoogleCloudLoadResult", &G.Cloud_Load_Result},
          Case{"FaceBookAuth", &G.FB_Auth_Result}, Case{"ReadyGDPR", &g_Ready_GDPR}, Case{"ResetGDPR", &g_Reset_GDPR},
          Case{"Java_org_nerolan_lumo_GameHelper_GooglePlayDisconnectFinish", &G.GP_Disconnect_Result}}) {
        Fire(c.entry, {I(-7)});
        EXPECT_EQ(*c.word, -7) << c.entry;
    }
    // These two carry no argument; the call itself is the news, and it sets a flag to 1.
    Fire("lumoOKtoGiveV4VCReward");
    Fire("lumoRewardAdCanceled");
    EXPECT_EQ(G.Reward_AD_OK, 1);
    EXPECT_EQ(G.Reward_AD_Cancel, 1);
}

TEST_F(JNI_Entries, TextsAreCutToTheirMembers)
{
    // 63 of 100 letters stay here and 511 of 600 below. The cut text must still end in a zero
    // byte, or reading it back would run on into the next member.
    Fire("LanguageMy", {S(std::string(100, 'l'))});
    EXPECT_EQ(std::string(G.Device_Language), std::string(63, 'l'));
    Fire("StorageDirectory", {S(std::string(600, 'd'))});
    EXPECT_EQ(std::strlen(G.Storage_Dir), 511u);
    Fire("GoogleCloudDate", {S("2026-07-19")});
    EXPECT_STREQ(G.Cloud_Date, "2026-07-19");
    EXPECT_EQ(G.Cloud_Date_On, 1);

    // An empty country turns into "un", while an empty language further down is stored as empty.
    // The two entries differ, so one cannot stand in for the other.
    Fire("ContryMy", {S("")});
    EXPECT_STREQ(G.Country_Code, "un");
    Fire("ContryMy", {S("kr")});
    EXPECT_STREQ(G.Country_Code, "kr");
    Fire("LanguageMy", {S("")});
    EXPECT_STREQ(G.Device_Language, "");

    // Slot 10 is the last one. Indexes 11 and -1 are dropped rather than clamped: clamping would
    // put "x" into slot 10 or slot 0, and both are checked afterwards.
    Fire("ItemPrice", {I(10), S("$3.99")});
    EXPECT_STREQ(G.IAB_Price[10], "$3.99");
    Fire("ItemPrice", {I(11), S("x")});
    Fire("ItemPrice", {I(-1), S("x")});
    for (int p = 0; p < 10; ++p)
        EXPECT_STREQ(G.IAB_Price[p], "") << p;
    EXPECT_STREQ(G.IAB_Price[10], "$3.99");
}

TEST_F(JNI_Entries, FriendAndRankingRows)
{
    G.Info.Load(); // the social tables come with the record
    // The arguments run row, stage, name, id, then six parts. Row 99 is the last of 100, and the
    // 200-letter name is cut to 127.
    Fire("SetFriendInfo", Join({I(99), I(42), S(std::string(200, 'n')), S("fb99")}, Parts(70000)));
    const Friend_Info& f = G.Info.Get_FRIEND_INFO()[99];
    EXPECT_EQ(f.Stage, 42);
    EXPECT_EQ(std::string(f.Name), std::string(127, 'n'));
    EXPECT_STREQ(f.ID, "fb99");
    // Parts are kept in 16 bits, so 70000 wraps to 70000 - 65536 = 4464 and 70005 to 4469.
    EXPECT_EQ(f.Parts[0], static_cast<uint16_t>(70000));
    EXPECT_EQ(f.Parts[5], static_cast<uint16_t>(70005));
    // Rows 100 and -1 lie just outside the table. Row 0 must stay at stage 0, which it would not
    // if -1 were clamped.
    Fire("SetFriendInfo", Join({I(100), I(1), S("x"), S("y")}, Parts(1)));
    Fire("SetFriendInfo", Join({I(-1), I(1), S("x"), S("y")}, Parts(1)));
    EXPECT_EQ(G.Info.Get_FRIEND_INFO()[0].Stage, 0);

    Fire("SetRankInfoCountry", Join({I(104), I(9000), S("KOR123456"), S("id4"), S("name4")}, Parts(5)));
    const Rank_Info& r = G.Info.Get_RANK_INFO_Country()[104];
    EXPECT_EQ(r.Score, 9000);
    // The nine letters sent as the country are cut to seven. Row 104 is the last row of a ranking,
    // and row 105 below is dropped.
    EXPECT_STREQ(r.Country, "KOR1234");
    EXPECT_STREQ(r.ID, "id4");
    EXPECT_STREQ(r.Name, "name4");
    EXPECT_EQ(r.Parts[2], 7);
    Fire("SetRankInfoWorld", Join({I(105), I(1), S("kr"), S("i"), S("n")}, Parts(5)));
    EXPECT_EQ(G.Info.Get_RANK_INFO_World()[0].Score, 0);

    // totals are clamped to their tables; the rankings are written out
    Fire("FriendList", {I(10), I(500)});
    EXPECT_EQ(G.Friend_List_Result, 10);
    EXPECT_EQ(G.Info.Get_FRIEND_INFO_Total(), 100);
    Fire("RankResultWorld", {I(10), I(500)});
    EXPECT_EQ(G.Rank_Result, 10);
    EXPECT_EQ(G.Info.Get_RANK_INFO_World_Total(), 105);
    EXPECT_TRUE(Exists("Rank_World.txt"));
    // A negative total is raised to 0, and the ranking file is written even though it has no rows.
    Fire("RankResultCountry", {I(1), I(-3)});
    EXPECT_EQ(G.Info.Get_RANK_INFO_Country_Total(), 0);
    EXPECT_TRUE(Exists("Rank_Country.txt"));
}

TEST_F(JNI_Entries, MessageSlotsAndTotals)
{
    G.Info.Load();
    // Stamped 1000 s before the pinned time, so this local message counts as due and is added to
    // the totals the host reports further down.
    Msg_Mgr_Info local{};
    std::snprintf(local.ID, sizeof(local.ID), "grandpa");
    local.Type = 3;
    local.Time = 1'799'999'000; // due
    G.Info.Add_MSG(&local);

    G.Info.Set_MSG_Total(3);
    G.MSG_Skip_Count = 1;
    // The slot is the running total plus the index less the skipped count: 3 + 0 - 1 = 2. The
    // number after the index is the value and the next one the type.
    Fire("SetMessgeList", Join({I(0), I(5), I(2), S("bob"), S("Bob")}, Parts(10)));
    const Msg_Info& m = G.Info.Get_MSG()[2];
    EXPECT_STREQ(m.ID, "bob");
    EXPECT_STREQ(m.Name, "Bob");
    EXPECT_EQ(m.Type, 2);
    EXPECT_EQ(m.Value, 5);
    EXPECT_EQ(m.Parts[1], 11);

    // a sender a local message already stands for is skipped
    Fire("SetMessgeList", Join({I(1), I(5), I(2), S("grandpa"), S("G")}, Parts(10)));
    // The count goes from 1 to 2, and slot 3 + 1 - 1 = 3, where the message would have gone, stays
    // empty.
    EXPECT_EQ(G.MSG_Skip_Count, 2);
    EXPECT_STREQ(G.Info.Get_MSG()[3].ID, "");

    G.Info.Set_MSG_Total(0);
    G.MSG_Skip_Count = 0;
    // Index 100 is past the last slot and is dropped without being counted as skipped; otherwise
    // "last" would land in slot 98 instead of 99.
    Fire("SetMessgeList", Join({I(100), I(5), I(2), S("far"), S("F")}, Parts(10)));
    Fire("SetMessgeList", Join({I(99), I(5), I(2), S("last"), S("L")}, Parts(10)));
    EXPECT_STREQ(G.Info.Get_MSG()[99].ID, "last");

    G.MSG_Skip_Count = 5;
    Fire("MessageListResult", {I(10), I(4)});
    EXPECT_EQ(G.MSG_List_Result, 10);
    EXPECT_EQ(G.Info.Get_MSG_Total(), 4 + 1); // plus the one due local message
    // The due local message is added here too: 2 from the host and 1 of our own make 3.
    Fire("MessageTotalResult", {I(10), I(2)});
    EXPECT_EQ(G.MSG_Total_Result, 10);
    EXPECT_EQ(G.MSG_Total, 3);
    // 500 + 1 is held to the 100 slots.
    Fire("MessageListResult", {I(10), I(500)});
    EXPECT_EQ(G.Info.Get_MSG_Total(), 100);
}

TEST_F(JNI_Entries, HeartTimeFollowsTheNotificationSwitch)
{
    // Two hearts are missing out of five. The one being charged began 100 s ago and needs 500 s
    // more, the next a full 600 s, so the answer is 1100.
    G.Edit.Heart_Max = 5;
    G.Edit.Heart_Charge_Time = 600;
    G.Info.Set_Heart(3);
    G.Info.Heart_Time = static_cast<int64_t>(eng::Clock::instance().wallTime()) - 100;
    HostValue on = eng::HostEntries::instance().callNow("Java_org_nerolan_lumo_AppActivity_HeartTime");
    EXPECT_EQ(on.i, 600 + 500);
    // With the alarm off the answer is still a number, 0, and not an empty value; the kind is
    // checked for that reason.
    G.Option.Set_Alarm(0);
    HostValue off = eng::HostEntries::instance().callNow("Java_org_nerolan_lumo_AppActivity_HeartTime");
    EXPECT_EQ(off.kind, eng::HostKind::Int);
    EXPECT_EQ(off.i, 0);
}

TEST_F(JNI_Entries, CloudValuesComeBackAsTextOrNumber)
{
    // Starting from 50 shows that text without digits is really stored as 0 and not ignored. The
    // key "Gold" sets the jewel count.
    G.Info.Set_Jewel(50);
    Fire("FaceBookLoad", {S("Gold"), S("abc")});
    EXPECT_EQ(G.Info.Get_Jewel(), 0);
    // Leading blanks are passed over, the sign is taken, and reading stops at the first character
    // that is not a digit, which gives -12.
    Fire("FaceBookLoad", {S("Stage"), S("  -12xyz")});
    EXPECT_EQ(G.Info.Get_Stage(), -12);
    Fire("FaceBookLoad", {S("Stage"), S("99999999999")});
    EXPECT_EQ(G.Info.Get_Stage(), INT32_MAX);
    Fire("FaceBookLoad", {S("Gold"), S("99999999999")}); // and gold is held to what the game counts
    EXPECT_EQ(G.Info.Get_Jewel(), Game_Info::Counter_Max);
    // This key is kept as text, so the blank and the letter that a number would lose stay.
    Fire("FaceBookLoad", {S("Gift_Code"), S(" 12x")});
    EXPECT_STREQ(G.Info.Get_GIFT_INFO(), " 12x");
    // One digit for each item, counted from 0: item 1 of "0110000" is 1. In the same way the
    // second digit of "13" gives stage 1 its 3 stars.
    Fire("FaceBookLoad", {S("H1"), S("0110000")});
    EXPECT_EQ(G.Info.Get_HA_Item(1, 1), 1);
    Fire("FaceBookLoad", {S("Stage_Rank"), S("13")});
    EXPECT_EQ(G.Info.Get_Stage_Star(1), 3);

    // The count goes one past the host's, 41 to 42, and is saved as four bytes with the lowest
    // first.
    Fire("CloudSaveCount", {I(41)});
    EXPECT_EQ(G.Info.Get_Save_Count(), 42);
    EXPECT_EQ(Read("Save_Count.txt").size(), 4u);
    EXPECT_EQ(static_cast<uint8_t>(Read("Save_Count.txt")[0]), 42);
}

TEST_F(JNI_Entries, CloudBlobFromTheHost)
{
    G.Info.Set_Stage(17);
    G.Info.Set_Jewel(321);
    PN_Packet blob;
    G.Info.Write_Cloud(blob);
    // The length is given explicitly because the packet is binary and may hold zero bytes, at
    // which a plain C string would end.
    std::string bytes(reinterpret_cast<const char*>(blob.Get_Buffer()), PN_Packet::Size);
    bytes += std::string(100, '\x7f'); // more than a packet: the rest is not read
    // Without a reset here 17 and 321 would still stand from the lines above, and the load would
    // prove nothing.
    Reset_G();
    Define_Host_Entries();
    Fire("GoogleCloudLoad", {S(bytes)});
    EXPECT_EQ(G.Info.Get_Stage(), 17);
    EXPECT_EQ(G.Info.Get_Jewel(), 321);
    EXPECT_TRUE(Exists("Game.txt"));
    Fire("GoogleCloudLoad", {S("")}); // empty: nothing restored, nothing broken
    EXPECT_EQ(G.Info.Get_Stage(), 17);
}

TEST_F(JNI_Entries, SaveAllSendsItsFourBatchesInOrder)
{
    // The answers are set per name and JNI signature: text with text, text with int, and a call
    // without arguments that returns a boolean.
    Host.answer("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", HostValue());
    Host.answer("FBSave_Int", "(Ljava/lang/String;I)V", HostValue());
    Host.answer("IsOnline", "()Z", HostValue::Boolean(true));
    G.Info.Set_HA_Index(1);
    Fire("FaceBookSaveAll");
    std::vector<std::string> firsts;
    auto calls = Host.calls();
    // A batch opens with a "Clear" call, so the first argument of the call after it names the
    // batch. The bound k + 1 keeps that look-ahead inside the list, also when no call was made.
    for (size_t k = 0; k + 1 < calls.size(); ++k)
        if (calls[k].args.size() == 2 && calls[k].args[0].s == "Clear")
            firsts.push_back(calls[k + 1].args[0].s);
    EXPECT_EQ(firsts, (std::vector<std::string>{"Version", "P_Version", "HA_Total", "K0"})) << Host.transcript();
    EXPECT_EQ(G.Info.Get_Save_Count(), 2);
    EXPECT_TRUE(Exists("Game.txt"));
    EXPECT_TRUE(Exists("Parts.txt"));
    EXPECT_TRUE(Exists("HA.txt"));
}

TEST_F(JNI_Entries, SignInWritesTheLoginFlagOnlyOnChange)
{
    const char* connect = "Java_org_nerolan_lumo_GameHelper_GooglePlayConnectFinish";
    // A result of -1 is stored but leaves the flag alone, so no file appears; 0 sets the flag.
    Fire(connect, {I(-1)});
    EXPECT_EQ(G.GP_Connect_Result, -1);
    EXPECT_FALSE(Exists("LogIn.txt"));
    Fire(connect, {I(0)});
    EXPECT_EQ(G.Get_GooglePlay_LogIn(), 1);
    ASSERT_TRUE(Exists("LogIn.txt"));
    // The file is removed so that finding it later can only mean a new write.
    std::filesystem::remove(Path("LogIn.txt"));
    Fire(connect, {I(0)}); // already 1: no file
    EXPECT_FALSE(Exists("LogIn.txt"));
    Fire("Java_org_nerolan_lumo_GameHelper_GooglePlayDisconnectFinish", {I(0)});
    EXPECT_EQ(G.Get_GooglePlay_LogIn(), 0);
    EXPECT_TRUE(Exists("LogIn.txt"));
}

TEST_F(JNI_Entries, AnotherThreadsCallReachesGOnlyInTheFrame)
{
    std::thread host([this] {
        Host.fire("InAppBillingResult", {I(1)});
        Host.fire("LanguageMy", {S("ko")});
    });
    // Joined before the checks, so both calls are surely queued and G is unchanged because no
    // frame has run, not because the thread was late.
    host.join();
    EXPECT_EQ(G.IAB_Result, -1);
    EXPECT_STREQ(G.Device_Language, "");
    eng::HostEntries::instance().runFrame();
    EXPECT_EQ(G.IAB_Result, 1);
    EXPECT_STREQ(G.Device_Language, "ko");
}

TEST_F(JNI_Entries, ShortArgumentListsAreHarmless)
{
    // With the record loaded, the row entries have tables they could write to. Missing text then
    // counts as empty, which makes the country "un".
    G.Info.Load();
    for (const char* e : {"SetFriendInfo", "SetRankInfoWorld", "SetMessgeList", "FaceBookLoad", "ItemPrice", "MyfbID",
                          "lumoReturnNativeAdElements", "GoogleCloudLoad", "ContryMy"})
        Fire(e);
    EXPECT_STREQ(G.Country_Code, "un");
    EXPECT_STREQ(G.IAB_Price[0], "");
}

namespace {

// The environment's locale for one test, put back afterwards.
class Locale_Env
{
public:
    Locale_Env(const char* lang)
    {
        for (const char* n : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* v = std::getenv(n);
            // The text is copied before unsetenv, since the pointer from getenv need not outlive a
            // change of the environment. The flag tells a variable that was empty from one that
            // was not set.
            Saved.push_back({n, v ? v : "", v != nullptr});
            unsetenv(n);
        }
        // LC_ALL and LC_MESSAGES outrank LANG, so all three had to be cleared for this value to
        // count.
        setenv("LANG", lang, 1);
    }
    ~Locale_Env()
    {
        for (const Var& v : Saved) {
            if (v.set)
                setenv(v.name, v.value.c_str(), 1);
            else
                unsetenv(v.name);
        }
    }

private:
    struct Var
    {
        const char* name;
        std::string value;
        bool set;
    };
    std::vector<Var> Saved;
};

} // namespace

TEST_F(JNI_Entries, DesktopHostLaunchReachesG)
{
    Locale_Env env("de_AT.UTF-8");
    {
        // Made after the locale is set, since start reports it: "de_AT.UTF-8" arrives as language
        // "de" and, in small letters, country "at".
        eng::DesktopHost desktop(eng::DesktopHost::Options{});
        desktop.start();
        eng::HostEntries::instance().runFrame();
        EXPECT_STREQ(G.Device_Language, "de");
        EXPECT_STREQ(G.Country_Code, "at");
        EXPECT_EQ(std::string(G.Storage_Dir), desktop.storageDirectory());
        for (int p = 0; p <= 10; ++p)
            EXPECT_NE(G.IAB_Price[p][0], 0) << p;
    }
    // Calls still waiting are dropped, so that the first frame of a later test does not run them.
    eng::HostEntries::instance().clearQueue();
}
