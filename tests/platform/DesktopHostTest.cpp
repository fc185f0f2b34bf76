/*
 * Plays the game's part against DesktopHost, which answers on the desktop the calls a phone's
 * activity would. Requests go out through HostBridge by class, method name and signature; answers
 * come back as named HostEntries, which the fixture replaces with recorders that append to fired.
 * Many answers are delayed, so a test usually calls, runs some frames and then looks at what has
 * fired. The host keeps its cloud, social and log files in a storage directory under a temporary
 * writable path, and the tests write or read those files directly to check formats, damage
 * handling and limits.
 */
#include "platform/files/FileUtils.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostEntries.h"
#include "platform/host/HostToast.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

using eng::DesktopHost;
using eng::HostArgs;
using eng::HostBridge;
using eng::HostEntries;
using eng::HostMethodInfo;
using eng::HostValue;

namespace {

// Class path in the slash form JNI uses; call() passes it with each method lookup.
const char* const C = "org/nerolan/lumo/AppActivity";
// The entries to record. SetUp defines each of them and TearDown takes them away again. They are
// looked up by exact text, so the spellings have to stay as the host fires them, "ContryMy" and
// "SetMessgeList" included.
const char* const kEntries[] = {"LanguageMy",
                                "ContryMy",
                                "StorageDirectory",
                                "ItemPrice",
                                "ReadyGDPR",
                                "lumoOKtoGiveV4VCReward",
                                "lumoRewardAdCanceled",
                                "InterstitialAdClose",
                                "InAppBillingResult",
                                "MyfbID",
                                "FaceBookAuth",
                                "FaceBookLoad",
                                "SetFriendInfo",
                                "FriendList",
                                "SetRankInfoWorld",
                                "RankResultWorld",
                                "SetRankInfoCountry",
                                "RankResultCountry",
                                "SetMessgeList",
                                "MessageListResult",
                                "MessageTotalResult",
                                "ResetGDPR"};

bool isDir(const std::string& p)
{
    // A path that does not exist makes stat fail and so counts as no directory. A symbolic link
    // counts as what it points to.
    struct stat st;
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Records every entry the host fires, by its short name.
class DesktopHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        eng::FileUtils::getInstance()->reset();
        eng::FileUtils::getInstance()->setWritablePath(data.path());
        for (const char* name : kEntries) {
            std::string n = name;
            // The name is captured by value because n ends with this pass of the loop. The fixture
            // is captured by pointer, so these entries must be undefined before it goes away.
            HostEntries::instance().define(DesktopHost::kEntryPrefix + n, [this, n](const HostArgs& a) {
                fired.push_back({n, a});
                return HostValue();
            });
        }
    }
    void TearDown() override
    {
        // The host goes first so that it can queue nothing more, then the answers still waiting
        // are dropped, and only then are the recorders removed. In another order an answer could
        // reach an entry that is already gone.
        host.reset();
        HostEntries::instance().clearQueue();
        for (const char* name : kEntries)
            HostEntries::instance().undefine(DesktopHost::kEntryPrefix + std::string(name));
        eng::FileUtils::getInstance()->reset();
    }

    void start(DesktopHost::Options o = DesktopHost::Options())
    {
        // Fixed for every test, whatever the caller passed: a delayed answer comes on the third
        // frame after its request. The locale is filled in only when empty, so the results do not
        // follow the settings of the machine.
        o.waitFrames = 3;
        o.locale = o.locale.empty() ? "ko_KR.UTF-8" : o.locale;
        // If a host is already running, the new one is built before the old one is deleted. Tests
        // in which the first must be gone before the second reads its files call host.reset()
        // themselves.
        host.reset(new DesktopHost(o));
        host->start();
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            HostEntries::instance().runFrame();
    }
    // Calls a host method the way the game does: look it up by name and signature, call it,
    // release the reference the lookup gave. The signature takes part in the lookup, so it has to
    // match the host's declaration to the letter.
    HostValue call(const char* name, const char* sig, const HostArgs& args = HostArgs(), bool instance = false)
    {
        HostBridge& b = HostBridge::instance();
        HostMethodInfo info;
        if (instance) {
            // An instance method needs an object, so the activity is first fetched through the
            // static getActivity, with a lookup and release of its own.
            HostMethodInfo get;
            if (!b.getStaticMethodInfo(get, C, "getActivity", "()Ljava/lang/Object;"))
                return HostValue();
            HostValue activity = b.callStatic(get);
            b.deleteLocalRef(get);
            if (!b.getMethodInfo(info, C, name, sig))
                return HostValue();
            HostValue v = b.callInstance(activity, info, args);
            b.deleteLocalRef(info);
            return v;
        }
        // A static method that is not found fails the test at this point, with its name and
        // signature, instead of showing up later as a puzzling empty value.
        if (!b.getStaticMethodInfo(info, C, name, sig)) {
            ADD_FAILURE() << "no host method " << name << sig;
            return HostValue();
        }
        HostValue v = b.callStatic(info, args);
        b.deleteLocalRef(info);
        return v;
    }
    // Gives copies in firing order, so index 0 is the first answer of that name and the result
    // stays good after fired is cleared.
    std::vector<std::pair<std::string, HostArgs>> firedNamed(const std::string& name) const
    {
        std::vector<std::pair<std::string, HostArgs>> out;
        for (const auto& f : fired)
            if (f.first == name)
                out.push_back(f);
        return out;
    }

    TempDir data;
    std::unique_ptr<DesktopHost> host;
    std::vector<std::pair<std::string, HostArgs>> fired;
};

} // namespace

TEST_F(DesktopHostTest, LaunchCreatesTheStorageAndFiresWhatAPhoneFires)
{
    start();
    // The directory is checked before any frame has run: start() itself has to create it.
    EXPECT_TRUE(isDir(data.file("storage/KZQ_Tool")));
    EXPECT_EQ(host->storageDirectory(), data.file("storage"));
    frames(1);
    // Language, country and storage directory make three, the eleven prices fourteen. The first
    // three are then checked by position, so their order matters as well.
    ASSERT_GE(fired.size(), 14u);
    EXPECT_EQ(fired[0].first, "LanguageMy");
    EXPECT_EQ(fired[0].second, HostArgs{HostValue::String("ko")});
    EXPECT_EQ(fired[1].second, HostArgs{HostValue::String("kr")});
    EXPECT_EQ(fired[2].second, HostArgs{HostValue::String(data.file("storage"))});
    auto prices = firedNamed("ItemPrice");
    ASSERT_EQ(prices.size(), 11u);
    for (int n = 0; n < 11; ++n) {
        EXPECT_EQ(prices[size_t(n)].second[0], HostValue::Int(n));
        EXPECT_FALSE(prices[size_t(n)].second[1].s.empty());
    }
    // consent not recorded: the consent scene need not wait for an answer
    ASSERT_EQ(firedNamed("ReadyGDPR").size(), 1u);
    EXPECT_EQ(firedNamed("ReadyGDPR")[0].second, HostArgs{HostValue::Int(1)});
}

TEST_F(DesktopHostTest, LanguageAndCountryComeFromTheLocale)
{
    // Each row gives a locale, then the language and country expected from it. The encoding after
    // the dot and the modifier after the at sign are dropped, and the country comes out in lower
    // case. Only the Chinese rows keep the region in the language: "zh_TW" gives "zh-rTW" and
    // "tw". "C" and the empty locale both mean English with no country.
    struct Case
    {
        const char* locale;
        const char* language;
        const char* country;
    } cases[] = {
        {"ko_KR.UTF-8", "ko", "kr"},
        {"ja_JP.UTF-8", "ja", "jp"},
        {"zh_CN.UTF-8", "zh-rCN", "cn"},
        {"zh_TW", "zh-rTW", "tw"},
        {"en_US", "en", "us"},
        {"C", "en", ""},
        {"", "en", ""},
        {"de", "de", ""},
        {"fr_FR@euro", "fr", "fr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(DesktopHost::languageFromLocale(c.locale), c.language);
        EXPECT_EQ(DesktopHost::countryFromLocale(c.locale), c.country);
    }
}

// LANGUAGE was never read. The device language follows it, then LC_ALL,
// LC_MESSAGES and LANG, as gettext does; a value that names no locale falls
// to the next one. The country stays with the locale.
TEST_F(DesktopHostTest, LanguageFollowsTheVariablesInGettextsOrder)
{
    // Two rows are easy to misread. For ":fr" the list starts empty, so the whole of LANGUAGE is
    // passed over and LANG decides: the result is "ko", not "fr". With LC_ALL set to "C", LANGUAGE
    // and LANG are both ignored and the result is "en" without a country.
    struct Case
    {
        const char* name;
        const char* language_list; // LANGUAGE; null: not set
        const char* lc_all;
        const char* lc_messages;
        const char* lang;
        const char* language; // what LanguageMy says
        const char* country;  // what ContryMy says
    } cases[] = {
        {"nothing set", nullptr, nullptr, nullptr, nullptr, "en", ""},
        {"LANG alone", nullptr, nullptr, nullptr, "ko_KR.UTF-8", "ko", "kr"},
        {"LC_MESSAGES over LANG", nullptr, nullptr, "ja_JP.UTF-8", "ko_KR.UTF-8", "ja", "jp"},
        {"LC_ALL over both", nullptr, "de_DE.UTF-8", "ja_JP.UTF-8", "ko_KR.UTF-8", "de", "de"},
        {"LANGUAGE over all, country kept", "fr", "de_DE.UTF-8", nullptr, nullptr, "fr", "de"},
        {"first entry of the list", "zh_TW:zh_CN:en", nullptr, nullptr, "en_US.UTF-8", "zh-rTW", "us"},
        {"empty LANGUAGE", "", nullptr, nullptr, "ko_KR.UTF-8", "ko", "kr"},
        {"list that starts empty", ":fr", nullptr, nullptr, "ko_KR.UTF-8", "ko", "kr"},
        {"malformed LANGUAGE", "12", nullptr, nullptr, "ko_KR.UTF-8", "ko", "kr"},
        {"word that is no locale", "english", nullptr, nullptr, "ja_JP", "ja", "jp"},
        {"malformed LC_ALL", nullptr, "ko_KR.", "ja_JP.UTF-8", nullptr, "ja", "jp"},
        {"malformed LC_MESSAGES", nullptr, nullptr, "@euro", "fr_FR@euro", "fr", "fr"},
        {"region of three digits, no country", nullptr, nullptr, nullptr, "es_419.UTF-8", "es", ""},
        {"LC_ALL=C keeps LANGUAGE out", "fr", "C", nullptr, "ko_KR.UTF-8", "en", ""},
        {"C.UTF-8 too", "fr", nullptr, nullptr, "C.UTF-8", "en", ""},
        {"C in LANGUAGE names no language", "C", nullptr, nullptr, "ko_KR.UTF-8", "ko", "kr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes the place of getenv, so the rows do not touch the environment of the test process.
        // A null pointer means the variable is not set, which the table keeps apart from an empty
        // text.
        auto get = [&c](const char* name) -> const char* {
            std::string n = name;
            return n == "LANGUAGE"      ? c.language_list
                   : n == "LC_ALL"      ? c.lc_all
                   : n == "LC_MESSAGES" ? c.lc_messages
                   : n == "LANG"        ? c.lang
                                        : nullptr;
        };
        // Language and country are worked out along separate paths, and LANGUAGE counts only for
        // the first. With LANGUAGE "fr" and LC_ALL "de_DE.UTF-8" this line expects "fr" and the
        // next one "de".
        EXPECT_EQ(DesktopHost::languageFromLocale(DesktopHost::environmentLanguage(get)), c.language);
        EXPECT_EQ(DesktopHost::countryFromLocale(DesktopHost::environmentLocale(get)), c.country);
    }
}

TEST_F(DesktopHostTest, AdsAndPurchasesAnswerAfterAShortWait)
{
    start();
    frames(1);
    // The launch entries have fired by now. Without this clear they would spoil the checks for an
    // empty list and for fixed positions below.
    fired.clear();
    EXPECT_EQ(call("IsOnline", "()Z"), HostValue::Boolean(true));
    EXPECT_EQ(call("isRewardADReady", "()I"), HostValue::Int(1));
    call("showRewardAD", "()V", {}, true);
    call("showMediatedInters", "()V");
    call("purchaseIAB", "(I)V", {HostValue::Int(4)});
    // One frame short of the wait of three, so nothing may have come yet; the next frame brings
    // all three answers, in the order of the requests.
    frames(2);
    EXPECT_TRUE(fired.empty());
    frames(1);
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(fired[0].first, "lumoOKtoGiveV4VCReward");
    EXPECT_EQ(fired[1].first, "InterstitialAdClose");
    EXPECT_EQ(fired[1].second, HostArgs{HostValue::Int(1)});
    EXPECT_EQ(fired[2].first, "InAppBillingResult");
    EXPECT_EQ(fired[2].second, HostArgs{HostValue::Int(1)});
}

TEST_F(DesktopHostTest, FlagsDecideConsentEeaAndCancelledAds)
{
    DesktopHost::Options o;
    o.eea = true;
    o.consented = true;
    o.cancelAds = true;
    start(o);
    frames(1);
    ASSERT_EQ(firedNamed("ReadyGDPR").size(), 1u);
    // With these options the launch reports 2, where a launch without them reports 1.
    EXPECT_EQ(firedNamed("ReadyGDPR")[0].second, HostArgs{HostValue::Int(2)});
    EXPECT_EQ(call("checkingEEAUser", "()Z", {}, true), HostValue::Boolean(true));
    EXPECT_EQ(call("CHKAgreed", "()Ljava/lang/String;"), HostValue::String("YES"));
    call("showRewardAD", "()V", {}, true);
    frames(3);
    // A cancelled ad fires its own entry in place of the reward, never both.
    EXPECT_EQ(firedNamed("lumoRewardAdCanceled").size(), 1u);
    EXPECT_TRUE(firedNamed("lumoOKtoGiveV4VCReward").empty());
}

TEST_F(DesktopHostTest, SocialListsComeFromTheStorageFile)
{
    // The test writes no social file of its own, so the rows checked below are the ones the host
    // provides after a plain start.
    start();
    frames(1);
    call("getFriendSuggestFromDB", "(Ljava/lang/String;I)V", {HostValue::String("kr"), HostValue::Int(120000)});
    call("getGlobalRankFromDB", "()V");
    call("fbaseMsgGetList", "()V");
    frames(3);
    auto rows = firedNamed("SetFriendInfo");
    auto done = firedNamed("FriendList");
    ASSERT_EQ(done.size(), 1u);
    // A list arrives as one entry for each row and then a closing entry whose second number is how
    // many rows were sent.
    EXPECT_EQ(done[0].second, (HostArgs{HostValue::Int(10), HostValue::Int(static_cast<int>(rows.size()))}));
    ASSERT_FALSE(rows.empty());
    // row, stage, name, id, six parts
    ASSERT_EQ(rows[0].second.size(), 10u);
    EXPECT_EQ(rows[0].second[0], HostValue::Int(0));
    EXPECT_EQ(rows[0].second[2].kind, eng::HostKind::String);
    EXPECT_FALSE(firedNamed("SetRankInfoWorld").empty());
    EXPECT_EQ(firedNamed("RankResultWorld")[0].second[0], HostValue::Int(10));
    EXPECT_FALSE(firedNamed("SetMessgeList").empty());
    EXPECT_EQ(firedNamed("MessageListResult")[0].second[0], HostValue::Int(10));
}

TEST_F(DesktopHostTest, MissingOrMalformedSocialFileMeansEmptyLists)
{
    // In order: an empty file, broken JSON, an array at the top, lists of the wrong type or with
    // elements that are no objects, and an entry with fields of the wrong type. The three elements
    // 1, "x" and null in "world" must give no row at all, so the closing count stays 0.
    for (const char* content : {"", "{ not json", "[1,2,3]", "{\"friends\": 5, \"world\": [1, \"x\", null]}",
                                "{\"friends\": [{\"name\": 3, \"parts\": \"no\"}]}"}) {
        SCOPED_TRACE(content);
        start();
        // Written after start() and still seen by the calls below, so the social file is read when
        // a list is asked for and not just at launch.
        data.write("storage/Host_Social.json", content);
        fired.clear();
        call("getGlobalRankFromDB", "()V");
        call("fbaseMsgGetTotal", "()V");
        // Other entries may fire during these frames too, so the checks pick theirs by name and
        // not by position in fired.
        frames(3);
        EXPECT_TRUE(firedNamed("SetRankInfoWorld").empty());
        ASSERT_EQ(firedNamed("RankResultWorld").size(), 1u);
        EXPECT_EQ(firedNamed("RankResultWorld")[0].second[1], HostValue::Int(0));
        EXPECT_EQ(firedNamed("MessageTotalResult")[0].second, (HostArgs{HostValue::Int(10), HostValue::Int(0)}));
    }
    // an entry of the wrong shape is read with empty fields, never dropped into garbage
    start();
    data.write("storage/Host_Social.json", "{\"friends\": [{\"name\": 3, \"parts\": \"no\"}]}");
    fired.clear();
    call("getFriendSuggestFromDB", "(Ljava/lang/String;I)V", {HostValue::String("kr"), HostValue::Int(0)});
    frames(3);
    ASSERT_EQ(firedNamed("SetFriendInfo").size(), 1u);
    EXPECT_EQ(firedNamed("SetFriendInfo")[0].second[2], HostValue::String(""));
    ::unlink(data.file("storage/Host_Social.json").c_str());
    fired.clear();
    call("getFriendSuggestFromDB", "(Ljava/lang/String;I)V", {HostValue::String("kr"), HostValue::Int(0)});
    frames(3);
    EXPECT_TRUE(firedNamed("SetFriendInfo").empty());
}

TEST_F(DesktopHostTest, CloudBatchesAreKeptAndRestoredAtLogin)
{
    start();
    // The keys "Clear" and "Send" are commands, not data: the first opens a batch and the second
    // stores it. Values in between wait in the host until then.
    auto str = [&](const char* k, const char* v) {
        call("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", {HostValue::String(k), HostValue::String(v)});
    };
    auto num = [&](const char* k, int v) {
        call("FBSave_Int", "(Ljava/lang/String;I)V", {HostValue::String(k), HostValue::Int(v)});
    };
    str("Clear", "NONE");
    num("Gold", 1200);
    str("Stage_Rank", "3210");
    str("Send", "NONE");
    str("Clear", "NONE");
    num("Gold", 900); // a later batch overwrites
    str("Send", "NONE");
    str("Clear", "NONE");
    num("Heart", 5); // never sent: not kept

    // a new run reads the file back
    host.reset();
    start();
    frames(1);
    fired.clear();
    call("initFacebook", "()V");
    frames(3);
    ASSERT_EQ(firedNamed("FaceBookAuth").size(), 1u);
    EXPECT_EQ(firedNamed("FaceBookAuth")[0].second, HostArgs{HostValue::Int(1)});
    auto loads = firedNamed("FaceBookLoad");
    ASSERT_EQ(loads.size(), 2u);
    // Gold was sent as a number but comes back as text. The second batch replaced its value and
    // left its place in the list, and Stage_Rank survives although that batch did not name it:
    // opening a batch does not empty the store.
    EXPECT_EQ(loads[0].second, (HostArgs{HostValue::String("Gold"), HostValue::String("900")}));
    EXPECT_EQ(loads[1].second, (HostArgs{HostValue::String("Stage_Rank"), HostValue::String("3210")}));

    // a broken cloud file restores nothing
    data.write("storage/Host_Cloud.json", "{\"values\": [");
    host.reset();
    start();
    fired.clear();
    call("initFacebook", "()V");
    frames(3);
    EXPECT_TRUE(firedNamed("FaceBookLoad").empty());
}

// Host_Cloud.json as the README lays it out: "saveCount", the last count the game
// reported (kept across runs, so a batch never writes it back as 0), and
// "values", every pair a text, in the order first stored.
TEST_F(DesktopHostTest, TheCloudFileKeepsItsKeys)
{
    std::string stored, after;
    ASSERT_TRUE(eng::FileUtils::readWholeFile(KZQ_FIXTURES_DIR "/host_cloud/Host_Cloud.json", stored));
    ASSERT_TRUE(eng::FileUtils::readWholeFile(KZQ_FIXTURES_DIR "/host_cloud/Host_Cloud_after_batch.json", after));
    // The host normally makes this directory in start(), but the cloud file has to be in place
    // before that, as it is read at start.
    ASSERT_TRUE(eng::FileUtils::createDirectories(data.file("storage")));
    data.write("storage/Host_Cloud.json", stored);
    start();
    fired.clear();
    call("initFacebook", "()V");
    frames(3);
    auto loads = firedNamed("FaceBookLoad");
    ASSERT_EQ(loads.size(), 3u);
    // This "Save_Count" is an ordinary stored value and not the "saveCount" field of the file,
    // which is 17 and is not sent to the game here.
    EXPECT_EQ(loads[0].second, (HostArgs{HostValue::String("Save_Count"), HostValue::String("41")}));
    EXPECT_EQ(loads[1].second, (HostArgs{HostValue::String("Gold"), HostValue::String("1200")}));
    EXPECT_EQ(loads[2].second, (HostArgs{HostValue::String("Nick"), HostValue::String("Mina")}));

    auto str = [&](const char* k, const char* v) {
        call("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", {HostValue::String(k), HostValue::String(v)});
    };
    str("Clear", "NONE");
    call("FBSave_Int", "(Ljava/lang/String;I)V", {HostValue::String("Gold"), HostValue::Int(1300)});
    str("Stage", "12");
    str("Send", "NONE");
    // Compared byte for byte, so key order, spacing and line ends are part of the format. A
    // deliberate change of layout needs a new fixture.
    EXPECT_EQ(data.read("storage/Host_Cloud.json"), after);

    // the game's report changes the count and nothing else
    call("ClientSaveCount", "(I)V", {HostValue::Int(23)});
    std::string counted = after;
    const std::string was = "\"saveCount\": 17,";
    // Stops the test if the fixture no longer holds this exact text; without it, replace would be
    // called with npos and throw.
    ASSERT_NE(counted.find(was), std::string::npos);
    counted.replace(counted.find(was), was.size(), "\"saveCount\": 23,");
    // No batch and no frame lies between the report and this read, so the count has to be written
    // to the file within the call.
    EXPECT_EQ(data.read("storage/Host_Cloud.json"), counted);
}

// A damaged Host_Cloud.json (read at every start) came back as an empty store
// that the next batch wrote over, with nothing said; Host_Social.json alike.
TEST_F(DesktopHostTest, ADamagedHostFileIsSetAsideNeverWrittenOver)
{
    // Gives an empty string when the file cannot be read; the assertion at the top of the loop
    // tells that from the fixture that is meant to be empty.
    auto fixture = [](const char* name) {
        std::string bytes;
        eng::FileUtils::readWholeFile(std::string(KZQ_FIXTURES_DIR) + "/damaged/" + name, bytes);
        return bytes;
    };
    struct Case
    {
        const char* file;
        std::string bytes;
        std::string why;
    };
    // The generated rows each aim at one limit. 300000 open brackets stay far below the size
    // limit, so it is the nesting depth that gets reported; 2^20 + 1 spaces are one byte over
    // 1048576, so the size is what counts there. Where "why" ends in an open bracket, the parser's
    // own words follow and are not compared.
    const Case cases[] = {
        {"Host_Cloud.json", fixture("Host_Cloud_truncated.json"), "is not valid JSON ("},
        {"Host_Cloud.json", fixture("Host_Cloud_random_bytes.json"), "is not valid JSON ("},
        {"Host_Cloud.json", fixture("Host_Cloud_not_utf8.json"), "is not valid JSON (Invalid encoding in string."},
        {"Host_Cloud.json", fixture("Host_Cloud_wrong_type.json"), "is not a JSON object; kept as "},
        {"Host_Cloud.json", fixture("Host_Cloud_value_not_text.json"), "has a value that is not a text; kept as "},
        {"Host_Cloud.json", fixture("Host_Cloud_empty.json"), "is empty; kept as "},
        {"Host_Cloud.json", "{\"values\": " + std::string(300000, '['), "is not valid JSON (nested deeper than 64"},
        {"Host_Cloud.json", std::string((1u << 20) + 1, ' '), "is larger than 1048576 bytes; kept as "},
        {"Host_Social.json", fixture("Host_Social_truncated.json"), "is not valid JSON ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Eight is the length of "is empty": only a case with that reason may have no bytes.
        ASSERT_FALSE(c.bytes.empty() && c.why.compare(0, 8, "is empty") != 0) << "fixture missing";
        host.reset();
        // Clears out the set-aside copy of the case before, which the search for a ".bad-" file
        // below would otherwise find.
        std::filesystem::remove_all(data.file("storage"));
        std::filesystem::create_directories(data.file("storage"));
        data.write(std::string("storage/") + c.file, c.bytes);
        // Capturing begins before start(), since the cloud file is read there and its message
        // would be missed later.
        testing::internal::CaptureStderr();
        start();
        call("getGlobalRankFromDB", "()V"); // reads the social file
        frames(3);
        std::string said = testing::internal::GetCapturedStderr();

        std::string path = data.file("storage/") + c.file;
        std::string line = "kzq: " + path + " " + c.why;
        // Only the beginning is compared here, as the parser's words and the name of the copy
        // vary. The end of the message is checked further down, once that name is known.
        EXPECT_EQ(said.compare(0, line.size(), line), 0) << said;
        // One line break means one message, however often the host looks at the file in this run.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        std::string kept;
        // Looks for a name that starts with the file's own name and ".bad-"; what follows is left
        // open.
        for (const auto& e : std::filesystem::directory_iterator(data.file("storage")))
            if (e.path().filename().string().rfind(std::string(c.file) + ".bad-", 0) == 0)
                kept = e.path().string();
        ASSERT_FALSE(kept.empty());
        EXPECT_NE(said.find("; kept as " + kept + ", going on without it\n"), std::string::npos) << said;

        // the next batch writes a new file; the copy stays as it was
        call("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V",
             {HostValue::String("Clear"), HostValue::String("NONE")});
        call("FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V",
             {HostValue::String("Send"), HostValue::String("NONE")});
        std::string copy;
        eng::FileUtils::readWholeFile(kept, copy);
        EXPECT_EQ(copy, c.bytes);
    }
}

TEST_F(DesktopHostTest, TextsAreMeasuredNativelyAndOtherRequestsAreLogged)
{
    start();
    // Five Hangul syllables take fifteen bytes in UTF-8, so the 5 shows that characters are
    // counted. The cut after 2 likewise keeps two whole syllables, six bytes.
    EXPECT_EQ(call("getUCLength", "(Ljava/lang/String;)I", {HostValue::String("안녕하세요")}), HostValue::Int(5));
    EXPECT_EQ(call("getUCSubString", "(Ljava/lang/String;I)Ljava/lang/String;",
                   {HostValue::String("안녕하세요"), HostValue::Int(2)}),
              HostValue::String("안녕"));
    EXPECT_EQ(call("getVersionStr", "()Ljava/lang/String;").kind, eng::HostKind::String);
    call("sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V", {HostValue::String("WIN"), HostValue::Int(12)});
    call("AlarmPush", "(Ljava/lang/String;II)V",
         {HostValue::String("come back"), HostValue::Int(86400), HostValue::Int(0)});
    call("ReviewView", "()V");
    call("MessageShow", "(Ljava/lang/String;)V", {HostValue::String("saved")});
    std::string log = data.read("storage/Host_Log.txt");
    // A logged call reads as its name with the arguments in brackets, texts quoted and numbers
    // bare. The log is read while the host is still running, so lines may not wait for its end.
    EXPECT_NE(log.find("sendEventToFirebaseAnalytics(\"WIN\", 12)"), std::string::npos) << log;
    EXPECT_NE(log.find("AlarmPush(\"come back\", 86400, 0)"), std::string::npos);
    EXPECT_NE(log.find("ReviewView()"), std::string::npos);
    EXPECT_NE(log.find("MessageShow(\"saved\")"), std::string::npos);

    // with the game's toast band the message is shown, not logged
    std::string shown;
    // Returning true tells the host that the message was taken, which keeps it out of the log.
    eng::setHostToastHandler([&](const std::string& t) {
        shown = t;
        return true;
    });
    call("MessageShow", "(Ljava/lang/String;)V", {HostValue::String("toasted")});
    EXPECT_EQ(shown, "toasted");
    EXPECT_EQ(data.read("storage/Host_Log.txt").find("toasted"), std::string::npos);
    // The handler refers to the local string above, so it has to be removed before the test
    // returns.
    eng::setHostToastHandler(nullptr);
}

// The log grew by every start without end; it keeps its last lines, counted
// as the file's lines, whether it was long before the start or grows past
// the cap in the run.
TEST_F(DesktopHostTest, TheLogKeepsItsLastThousandLines)
{
    // First is Old plus the new lines minus 1000, and at least 0. 1200 old lines and two messages
    // make 1202, so "old 202" is the first one left. A message with a line break takes two lines,
    // so 998 + 4 = 1002 drops two.
    struct
    {
        const char* Name;
        int Old;             // "old N" lines the log held before the start
        const char* Message; // then logged by MessageShow, twice
        int First;           // the first old line left; -1: none
    } cases[] = {
        {"short log, all kept", 10, "hello", 0},
        {"long log cut at start", 1200, "hello", 202},
        {"filled to the cap exactly", 998, "hello", 0},
        {"past the cap", 999, "hello", 1},
        {"a message of two lines counts two", 998, "one\ntwo", 2},
        {"the run's own lines alone", 0, "hello", 0},
    };
    for (const auto& c : cases) {
        std::string before;
        for (int n = 0; n < c.Old; ++n)
            before += "old " + std::to_string(n) + "\n";
        ::mkdir(data.file("storage").c_str(), 0755);
        // The log is put in place before the host starts, as the old lines have to look like those
        // of an earlier run.
        data.write("storage/Host_Log.txt", before);
        // The expected counts hold only the two messages, so start() may add no line of its own to
        // the log.
        start();
        call("MessageShow", "(Ljava/lang/String;)V", {HostValue::String(c.Message)});
        call("MessageShow", "(Ljava/lang/String;)V", {HostValue::String(c.Message)});
        host.reset();

        const std::string shown = "MessageShow(\"" + std::string(c.Message) + "\")\n";
        std::string want;
        // The check for n >= 0 is for a First of -1: the loop then ends at once and no old line is
        // expected.
        for (int n = c.First; n >= 0 && n < c.Old; ++n)
            want += "old " + std::to_string(n) + "\n";
        want += shown + shown;
        std::string log = data.read("storage/Host_Log.txt");
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'),
                  std::min(1000, c.Old + 2 * static_cast<int>(std::count(shown.begin(), shown.end(), '\n'))))
            << c.Name;
        // Compared as a plain condition, so a mismatch prints forty characters and not two texts
        // of up to a thousand lines.
        EXPECT_TRUE(log == want) << c.Name << ": starts " << log.substr(0, 40);
    }
}

TEST_F(DesktopHostTest, ARemovedMessageIsGoneFromTheNextList)
{
    start();
    data.write("storage/Host_Social.json",
               "{\"messages\": [{\"name\": \"A\", \"id\": \"1\", \"type\": 2, \"value\": 4},"
               " {\"name\": \"A\", \"id\": \"1\", \"type\": 3, \"value\": 4},"
               " {\"name\": \"B\", \"id\": \"2\", \"type\": 3, \"value\": 9}]}");
    // Id and type must both match: of the two messages with id "1" only the one of type 3 goes.
    // The next call names an id that is not in the list and must change nothing.
    call("fbaseMsgRemove", "(Ljava/lang/String;I)V", {HostValue::String("1"), HostValue::Int(3)});
    call("fbaseMsgRemove", "(Ljava/lang/String;I)V", {HostValue::String("7"), HostValue::Int(3)});
    fired.clear();
    call("fbaseMsgGetList", "()V");
    frames(3);
    auto rows = firedNamed("SetMessgeList");
    ASSERT_EQ(rows.size(), 2u);
    // index, value, type, id, name, parts
    EXPECT_EQ(rows[0].second[2], HostValue::Int(2));
    EXPECT_EQ(rows[0].second[3], HostValue::String("1"));
    EXPECT_EQ(rows[1].second[3], HostValue::String("2"));
    // Rows are numbered afresh for each list: B stood third in the file and is now row 1, with no
    // gap where the removed message was.
    EXPECT_EQ(rows[1].second[0], HostValue::Int(1));
    EXPECT_EQ(firedNamed("MessageListResult")[0].second, (HostArgs{HostValue::Int(10), HostValue::Int(2)}));
}
