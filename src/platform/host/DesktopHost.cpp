/*
 * Plays the part of a phone's host for the desktop program: it answers the game's host calls from
 * local files, options and the environment. start() settles the storage directory, loads the cloud
 * record and the log, then fills the shared method table with lambdas that capture this object. A
 * call that needs an answer later queues it in later_, and frame(), run as the host's frame hook,
 * counts the wait down and posts what is due to the entry queue. Calls that merely leave a trace
 * end in a capped log, kept in memory and on disk together. start() has to run before the table is
 * used, because the lambdas rely on storage_ and cloud_.
 */
#include "platform/host/DesktopHost.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HostEntries.h"
#include "platform/host/HostToast.h"
#include "platform/host/LocalCloud.h"
#include "platform/host/LocalSocial.h"
#include "platform/host/Utf8.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace eng {

// The class name that registerMethods() files its methods under.
const char* const DesktopHost::kActivityClass = "org/nerolan/lumo/AppActivity";
// answerNow() and answerLater() put this in front of the short entry name, so the rest of the code
// can say "FriendList".
const char* const DesktopHost::kEntryPrefix = "Java_org_nerolan_lumo_AppActivity_";

namespace {

// These names start with "/" because they are appended to storage_, which carries no trailing
// slash.
const char* const kSocialFile = "/Host_Social.json";
const char* const kCloudFile = "/Host_Cloud.json";
const char* const kLogFile = "/Host_Log.txt";

// Store prices of products 0-10 as the desktop's pretend store shows them.
const char* const kPrices[11] = {"$0.99",  "$1.99", "$4.99", "$9.99",  "$19.99", "$49.99",
                                 "$99.99", "$2.99", "$2.99", "$29.99", "$3.99"};

// True for a directory as well as a file. A path that stat cannot reach, for instance behind a
// folder without search permission, counts as absent.
bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The person's parts as integers, in their stored order. Friend, ranking and message rows all end
// with them, so join() appends them after the row's own fields.
HostArgs personArgs(const LocalSocial::Person& p)
{
    HostArgs a;
    for (int v : p.parts)
        a.push_back(HostValue::Int(v));
    return a;
}

// head is taken by value, so appending changes this function's copy and the caller's list stays as
// it was.
HostArgs join(HostArgs head, const HostArgs& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Checks the half-open range [from, to) for ASCII-style letters and a length between least and
// most. from must not exceed to, since the unsigned difference would wrap to a huge length.
bool letters(const std::string& s, size_t from, size_t to, size_t least, size_t most)
{
    if (to - from < least || to - from > most)
        return false;
    // The cast matters for bytes above 127: isalpha is undefined for a negative char.
    for (size_t n = from; n < to; ++n)
        if (!std::isalpha(static_cast<unsigned char>(s[n])))
            return false;
    return true;
}

// A non-empty run of letters, digits, "-" and "_", which is what a codeset or modifier may be made
// of. An empty range fails, and that is how "en_US." is turned down: its dot is at 5, so the
// codeset range is 6 to 6.
bool word(const std::string& s, size_t from, size_t to)
{
    if (from >= to)
        return false;
    for (size_t n = from; n < to; ++n)
        if (!std::isalnum(static_cast<unsigned char>(s[n])) && s[n] != '-' && s[n] != '_')
            return false;
    return true;
}

// language[_REGION][.codeset][@modifier], or C or POSIX with a codeset
bool isLocaleName(const std::string& v)
{
    // The name is taken apart from its end: the modifier first, then the codeset, so that base
    // holds just the language and region. "ca_ES.UTF-8@valencia" leaves "ca_ES".
    size_t at = v.find('@');
    if (at != std::string::npos && !word(v, at + 1, v.size()))
        return false;
    size_t end = at == std::string::npos ? v.size() : at;
    size_t dot = v.find('.');
    if (dot != std::string::npos && (dot > end || !word(v, dot + 1, end)))
        return false;
    end = dot == std::string::npos ? end : dot;
    std::string base = v.substr(0, end);
    if (base == "C" || base == "POSIX")
        return true;
    // The language must be two or three letters, which rejects "english" (seven) and "12" (no
    // letters).
    size_t sep = base.find_first_of("_-");
    if (!letters(base, 0, sep == std::string::npos ? base.size() : sep, 2, 3))
        return false;
    if (sep == std::string::npos)
        return true;
    // a country of two letters, or a region of three digits ("es_419")
    bool digits = base.size() - sep - 1 == 3;
    // digits starts true just for a region of three characters and stays true while they are
    // digits. "es_419" has 6 - 2 - 1 = 3 and passes here; "en_US" has 2 and is left to the letter
    // check below.
    for (size_t n = sep + 1; digits && n < base.size(); ++n)
        digits = std::isdigit(static_cast<unsigned char>(base[n])) != 0;
    return digits || letters(base, sep + 1, base.size(), 2, 2);
}

// Recognises C and POSIX with or without a codeset, so "C.UTF-8" counts as plain. An empty string
// does not, which lets environmentLanguage() still look at LANGUAGE when no locale is set.
bool isPlainLocale(const std::string& v)
{
    std::string base = v.substr(0, v.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

} // namespace

// Country and language are kept apart because the environment can set them separately: LANG=de_DE
// with LANGUAGE=en reports country "de" and language "en". A locale given in the options decides
// both and the environment is not read.
DesktopHost::DesktopHost(const Options& options) : options_(options)
{
    locale_ = options.locale.empty() ? environmentLocale() : options.locale;
    language_ = options.locale.empty() ? environmentLanguage() : options.locale;
}

// The frame hook and the registered lambdas hold a bare this, so both must be gone before the
// members are destroyed. The destructor is defined here, where LocalCloud is a complete type, as
// unique_ptr needs to delete it.
DesktopHost::~DesktopHost()
{
    HostEntries::instance().setHostFrame(nullptr);
    HostBridge::instance().removeAllMethods();
}

std::string DesktopHost::environmentLocale(const Variables& get)
{
    // The first variable holding a usable name wins. An unset, empty or malformed one does not
    // stop the search: LC_ALL=english with LANG=ko_KR.UTF-8 gives "ko_KR.UTF-8". When none fits
    // the result is empty.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = get(name);
        if (v && isLocaleName(v))
            return v;
    }
    return "";
}

std::string DesktopHost::environmentLanguage(const Variables& get)
{
    std::string locale = environmentLocale(get);
    if (isPlainLocale(locale))
        return locale;
    // LANGUAGE is a colon-separated list, of which the first entry alone is considered: "fr:en"
    // gives "fr". Without a colon, find returns npos and substr keeps the whole text.
    const char* list = get("LANGUAGE");
    std::string first = list ? std::string(list).substr(0, std::string(list).find(':')) : std::string();
    // A malformed or plain first entry falls back to the locale, and later entries of the list are
    // not tried.
    return isLocaleName(first) && !isPlainLocale(first) ? first : locale;
}

std::string DesktopHost::languageFromLocale(const std::string& locale)
{
    // "ko_KR.UTF-8" -> "ko"; Chinese keeps its region the way phones name it
    std::string lang, region;
    // Reads letters up to the first other character, so "ko_KR.UTF-8" gives "ko" and then, past
    // the separator, "KR"; the dot ends the region.
    size_t n = 0;
    while (n < locale.size() && std::isalpha(static_cast<unsigned char>(locale[n])))
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[n++])));
    if (n < locale.size() && (locale[n] == '_' || locale[n] == '-')) {
        ++n;
        while (n < locale.size() && std::isalpha(static_cast<unsigned char>(locale[n])))
            region += static_cast<char>(std::toupper(static_cast<unsigned char>(locale[n++])));
    }
    // "C.UTF-8" arrives here as "c", and an unset environment as an empty string; both report
    // English.
    if (lang.empty() || lang == "c" || lang == "posix")
        return "en";
    // The region counts for Chinese alone. A bare "zh" has none and reports "zh-rCN".
    if (lang == "zh")
        return (region == "TW" || region == "HK" || region == "MO") ? "zh-rTW" : "zh-rCN";
    return lang;
}

std::string DesktopHost::countryFromLocale(const std::string& locale)
{
    // "ko_KR.UTF-8" gives "kr". Without a separator the loop starts at the end and the country
    // stays empty, as it does for a numeric region such as "es_419".
    size_t sep = locale.find_first_of("_-");
    std::string region;
    for (size_t n = sep == std::string::npos ? locale.size() : sep + 1;
         n < locale.size() && std::isalpha(static_cast<unsigned char>(locale[n])); ++n)
        region += static_cast<char>(std::tolower(static_cast<unsigned char>(locale[n])));
    return region;
}

// Depends on storage_, so the path is meaningful once start() has set it.
std::string DesktopHost::logPath() const
{
    return storage_ + kLogFile;
}

void DesktopHost::start()
{
    FileUtils* fu = FileUtils::getInstance();
    storage_ = fu->getStorageDirectory();
    // Must be asked before the next line creates the directory. The default social file is written
    // just for a new directory, so an existing one keeps the social data it has.
    bool fresh = !exists(storage_);
    // Creates parents too, so this one call makes the storage directory along with the folder
    // inside it.
    FileUtils::createDirectories(storage_ + "/KZQ_Tool");
    if (fresh)
        fu->writeFileAtomically(storage_ + kSocialFile, LocalSocial::defaultFileText());
    cloud_.reset(new LocalCloud(storage_ + kCloudFile));
    loadLog();

    // The cloud record and the log are in place by now, because the methods registered here use
    // both as soon as the game calls them.
    registerMethods();
    HostEntries::instance().setHostFrame([this] { frame(); });
    postLaunchEntries();
}

void DesktopHost::frame()
{
    // due answers go out in the order they were asked
    std::vector<Later> due;
    // Splitting into two lists keeps the asking order in both. With a wait of 30 an answer goes
    // out on the 30th frame() after it was queued; a wait of 0 or 1 means the next one.
    std::vector<Later> still;
    for (Later& l : later_) {
        if (--l.frames <= 0)
            due.push_back(std::move(l));
        else
            still.push_back(std::move(l));
    }
    // later_ is replaced before the posting starts, and the loop below runs over the local list,
    // so an answer queued meanwhile would join the waiting ones without disturbing it.
    later_.swap(still);
    for (const Later& l : due)
        HostEntries::instance().post(l.entry, l.args);
}

// The log's last lines; a longer log is cut to them at once.
void DesktopHost::loadLog()
{
    // A missing file makes the stream fail at once and simply leaves the log empty.
    logLines_.clear();
    std::ifstream in(logPath(), std::ios::binary);
    bool cut = false;
    for (std::string line; std::getline(in, line);) {
        logLines_.push_back(std::move(line));
        // Trimming while reading keeps no more than kLogLines in memory however long the file is.
        // From 1003 lines the first 3 go, and cut makes the file follow.
        if (logLines_.size() > kLogLines) {
            logLines_.pop_front();
            cut = true;
        }
    }
    if (cut)
        writeLog();
}

void DesktopHost::writeLog() const
{
    // "wb" empties the file first, so it ends up holding exactly logLines_. If it cannot be
    // opened, the lines stay in memory and nothing is reported.
    if (std::FILE* f = std::fopen(logPath().c_str(), "wb")) {
        for (const std::string& line : logLines_)
            std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

// Adds a call to the log in memory and on disk, keeping the two in step so that the cap counts
// what the file really holds.
void DesktopHost::log(const std::string& what, const HostArgs& args)
{
    std::string line = what + describeArgs(args);
    // counted as the file's lines: a text with line ends in it is several
    for (size_t from = 0, end = 0; end != std::string::npos; from = end + 1) {
        // "a\nb" is stored as "a" and "b". On the last piece end is npos, so from wraps to 0, but
        // the loop condition stops before it is used.
        end = line.find('\n', from);
        logLines_.push_back(line.substr(from, end == std::string::npos ? end : end - from));
    }
    if (logLines_.size() > kLogLines) {
        // full: the oldest lines go, and the file is written anew
        while (logLines_.size() > kLogLines)
            logLines_.pop_front();
        // logLines_ already contains the new lines, so the rewrite takes the place of the append
        // below; doing both would store them twice.
        writeLog();
    } else if (std::FILE* f = std::fopen(logPath().c_str(), "ab")) {
        // The text goes out whole: its own line ends split it in the file just as the loop above
        // split it in memory.
        std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
    // Qualified, because inside the class a plain log would mean this member function.
    eng::log(LogLevel::Info, "host: %s", line.c_str());
}

// Goes straight to the entry queue without waiting for frame(), which suits the launch entries.
void DesktopHost::answerNow(const std::string& entry, const HostArgs& args)
{
    HostEntries::instance().post(kEntryPrefix + entry, args);
}

// Each answer gets the same waitFrames, so answers queued one after another also come due in that
// order. The send methods count on this to have their rows arrive before the closing result.
void DesktopHost::answerLater(const std::string& entry, const HostArgs& args)
{
    later_.push_back(Later{options_.waitFrames, kEntryPrefix + entry, args});
}

void DesktopHost::postLaunchEntries()
{
    // The language comes from language_ and the country from locale_; swapping them would show
    // whenever LANGUAGE differs from the locale.
    answerNow("LanguageMy", {HostValue::String(languageFromLocale(language_))});
    answerNow("ContryMy", {HostValue::String(countryFromLocale(locale_))});
    answerNow("StorageDirectory", {HostValue::String(storage_)});
    // The bound has to match the length of kPrices, as n is both the product number and the index.
    for (int n = 0; n < 11; ++n)
        answerNow("ItemPrice", {HostValue::Int(n), HostValue::String(kPrices[n])});
    // 2: consent recorded, 1: not recorded, so an EEA user is asked at once
    answerNow("ReadyGDPR", {HostValue::Int(options_.consented ? 2 : 1)});
}

void DesktopHost::sendFriends()
{
    // The file is read afresh for each request, so a change made to it since the last one shows
    // up.
    LocalSocial s = LocalSocial::load(storage_ + kSocialFile);
    // row numbers the friends from 0 and ends as their count: three friends give rows 0, 1 and 2,
    // then FriendList with 10 and 3. With no friends just the closing FriendList goes out, with 0.
    int row = 0;
    for (const auto& p : s.friends) {
        answerLater("SetFriendInfo", join({HostValue::Int(row++), HostValue::Int(p.stage), HostValue::String(p.name),
                                           HostValue::String(p.id)},
                                          personArgs(p)));
    }
    answerLater("FriendList", {HostValue::Int(10), HostValue::Int(row)});
}

// Both rankings share one row layout and differ in list, entry names and result code. Here the id
// comes before the name, whereas a friend's row has the name first, so the two argument lists
// cannot be interchanged.
void DesktopHost::sendRanking(bool world)
{
    LocalSocial s = LocalSocial::load(storage_ + kSocialFile);
    const auto& list = world ? s.worldRanking : s.countryRanking;
    const char* setter = world ? "SetRankInfoWorld" : "SetRankInfoCountry";
    int row = 0;
    for (const auto& p : list) {
        answerLater(setter, join({HostValue::Int(row++), HostValue::Int(p.score), HostValue::String(p.country),
                                  HostValue::String(p.id), HostValue::String(p.name)},
                                 personArgs(p)));
    }
    // world answers 10, country 1, as the ranking popup expects
    answerLater(world ? "RankResultWorld" : "RankResultCountry", {HostValue::Int(world ? 10 : 1), HostValue::Int(row)});
}

// With listToo false just the number of messages is answered; otherwise one row per message goes
// out, followed by the result with the same count.
void DesktopHost::sendMessages(bool listToo)
{
    LocalSocial s = LocalSocial::load(storage_ + kSocialFile);
    int count = static_cast<int>(s.messages.size());
    if (!listToo) {
        answerLater("MessageTotalResult", {HostValue::Int(10), HostValue::Int(count)});
        return;
    }
    int index = 0;
    for (const auto& p : s.messages) {
        answerLater("SetMessgeList", join({HostValue::Int(index++), HostValue::Int(p.value), HostValue::Int(p.type),
                                           HostValue::String(p.id), HostValue::String(p.name)},
                                          personArgs(p)));
    }
    answerLater("MessageListResult", {HostValue::Int(10), HostValue::Int(count)});
}

void DesktopHost::registerMethods()
{
    HostBridge& b = HostBridge::instance();
    // Starting from an empty table means a second start() cannot leave methods behind from the
    // first.
    b.removeAllMethods();
    const std::string C = kActivityClass;
    // Builds a handler that records the call and returns an empty value. name is captured by value
    // because the handler lives in the table long after this function has returned.
    auto logged = [this](const std::string& name) {
        return [this, name](const HostArgs& a) {
            log(name, a);
            return HostValue();
        };
    };

    b.addStaticMethod(C, "getActivity", "()Ljava/lang/Object;", [](const HostArgs&) { return HostValue::Object(1); });
    b.addStaticMethod(C, "IsOnline", "()Z", [](const HostArgs&) { return HostValue::Boolean(true); });

    // pages, share, review, notifications and analytics only leave a trace
    for (const char* name :
         {"TermPageView", "CallGoogleHome", "CallShopView", "FanPageView", "ShareView", "ReviewView", "ShowAgreed"})
        b.addStaticMethod(C, name, "()V", logged(name));
    for (const char* name : {"QN_AD_ad", "Open_Page", "HeartAlarmPush"})
        b.addStaticMethod(C, name, "(Ljava/lang/String;)V", logged(name));
    b.addStaticMethod(C, "GDPRAge", "(I)V", logged("GDPRAge"));
    b.addStaticMethod(C, "sendEventToFirebaseAnalytics", "(Ljava/lang/String;I)V",
                      logged("sendEventToFirebaseAnalytics"));
    b.addStaticMethod(C, "AlarmPush", "(Ljava/lang/String;II)V", logged("AlarmPush"));
    // The signature promises a string and then an int, which is what lets the handler read a[0].s
    // and a[1].i without checking the count. The other handlers that index their arguments lean on
    // their signatures in the same way.
    b.addStaticMethod(C, "fbaseMsgRemove", "(Ljava/lang/String;I)V", [this](const HostArgs& a) {
        log("fbaseMsgRemove", a);
        LocalSocial::removeMessage(storage_ + kSocialFile, a[0].s, a[1].i);
        return HostValue();
    });
    for (const char* name : {"fbaseMsgSendHeart", "fbaseMsgSendRequest", "fbaseMsgReplyRequest"})
        b.addStaticMethod(C, name, "(Ljava/lang/String;IIIIIII)V", logged(name));
    // Just the length of the text is logged, so a large configuration does not fill the capped
    // log.
    b.addStaticMethod(C, "setConfigJSONOnJAVA", "(Ljava/lang/String;)V", [this](const HostArgs& a) {
        log("setConfigJSONOnJAVA", {HostValue::Int(static_cast<int32_t>(a[0].s.size()))});
        return HostValue();
    });
    b.addInstanceMethod(C, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                        logged("sendEvent"));
    for (const char* name : {"Send_Stage_Clear", "Send_Stage_Over", "Send_Multi"})
        b.addInstanceMethod(C, name, "(Ljava/lang/String;)V", logged(name));
    b.addInstanceMethod(C, "HeartAlarmPush_Second", "(I)V", logged("HeartAlarmPush_Second"));
    b.addInstanceMethod(C, "ThirdPratyInitializingAndSetConsentStatus", "()V",
                        logged("ThirdPratyInitializingAndSetConsentStatus"));

    b.addStaticMethod(C, "MessageShow", "(Ljava/lang/String;)V", [this](const HostArgs& a) {
        // the game's toast band when it has one (see HostToast.h), else the log
        if (!showHostToast(a[0].s))
            log("MessageShow", a);
        return HostValue();
    });

    // consent
    b.addInstanceMethod(C, "checkingEEAUser", "()Z",
                        [this](const HostArgs&) { return HostValue::Boolean(options_.eea); });
    b.addStaticMethod(C, "CHKAgreed", "()Ljava/lang/String;",
                      [this](const HostArgs&) { return HostValue::String(options_.consented ? "YES" : "NO"); });
    b.addInstanceMethod(C, "ResetGDPR", "()V", [this](const HostArgs& a) {
        log("ResetGDPR", a);
        // an EEA user is asked again (1); anyone else is simply done (0)
        answerLater("ResetGDPR", {HostValue::Int(options_.eea ? 1 : 0)});
        return HostValue();
    });

    // ads
    b.addStaticMethod(C, "isRewardADReady", "()I", [](const HostArgs&) { return HostValue::Int(1); });
    // One call leads to one of two entries, chosen by cancelAds, and it arrives after the usual
    // wait like a real ad's ending.
    b.addInstanceMethod(C, "showRewardAD", "()V", [this](const HostArgs& a) {
        log("showRewardAD", a);
        answerLater(options_.cancelAds ? "lumoRewardAdCanceled" : "lumoOKtoGiveV4VCReward");
        return HostValue();
    });
    b.addStaticMethod(C, "showMediatedInters", "()V", [this](const HostArgs& a) {
        log("showMediatedInters", a);
        answerLater("InterstitialAdClose", {HostValue::Int(1)});
        return HostValue();
    });

    // store
    b.addStaticMethod(C, "purchaseIAB", "(I)V", [this](const HostArgs& a) {
        log("purchaseIAB", a);
        answerLater("InAppBillingResult", {HostValue::Int(1)});
        return HostValue();
    });

    // social
    b.addStaticMethod(C, "initFacebook", "()V", [this](const HostArgs& a) {
        log("initFacebook", a);
        LocalSocial s = LocalSocial::load(storage_ + kSocialFile);
        answerLater("MyfbID", {HostValue::String(s.myId), HostValue::String(s.myName)});
        answerLater("FaceBookAuth", {HostValue::Int(1)});
        // a login brings the cloud record back, as on a phone
        for (const auto& p : cloud_->pairs())
            answerLater("FaceBookLoad", {HostValue::String(p.first), HostValue::String(p.second)});
        return HostValue();
    });
    b.addStaticMethod(C, "FacebookLogOut", "()V", [this](const HostArgs& a) {
        log("FacebookLogOut", a);
        answerLater("FaceBookAuth", {HostValue::Int(10)});
        return HostValue();
    });
    b.addStaticMethod(C, "getFriendSuggestFromDB", "(Ljava/lang/String;I)V", [this](const HostArgs& a) {
        log("getFriendSuggestFromDB", a);
        sendFriends();
        return HostValue();
    });
    b.addStaticMethod(C, "getGlobalRankFromDB", "()V", [this](const HostArgs& a) {
        log("getGlobalRankFromDB", a);
        sendRanking(true);
        return HostValue();
    });
    b.addStaticMethod(C, "getCountryRankFromDB", "(Ljava/lang/String;)V", [this](const HostArgs& a) {
        log("getCountryRankFromDB", a);
        sendRanking(false);
        return HostValue();
    });
    b.addStaticMethod(C, "fbaseMsgGetTotal", "()V", [this](const HostArgs&) {
        sendMessages(false);
        return HostValue();
    });
    b.addStaticMethod(C, "fbaseMsgGetList", "()V", [this](const HostArgs& a) {
        log("fbaseMsgGetList", a);
        sendMessages(true);
        return HostValue();
    });
    // countryFromLocale() returns lower case, hence the comparison with "kr". "ko_KR.UTF-8"
    // answers "YES"; a bare "ko" has no country and answers "NO".
    b.addStaticMethod(C, "GetContry", "()Ljava/lang/String;", [this](const HostArgs&) {
        return HostValue::String(countryFromLocale(locale_) == "kr" ? "YES" : "NO");
    });

    // cloud key-value batches
    b.addStaticMethod(C, "FBSave_String", "(Ljava/lang/String;Ljava/lang/String;)V", [this](const HostArgs& a) {
        cloud_->put(a[0].s, a[1].s);
        return HostValue();
    });
    // The cloud record holds text, so numbers are converted on the way in and come back as strings
    // through FaceBookLoad.
    b.addStaticMethod(C, "FBSave_Int", "(Ljava/lang/String;I)V", [this](const HostArgs& a) {
        cloud_->put(a[0].s, std::to_string(a[1].i));
        return HostValue();
    });
    b.addStaticMethod(C, "FBSave_Float", "(Ljava/lang/String;F)V", [this](const HostArgs& a) {
        // "%g" writes up to six significant digits, so 0.5 is stored as "0.5". Even a long result
        // such as "-1.23457e+38" fits the buffer easily.
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(a[1].f));
        cloud_->put(a[0].s, buf);
        return HostValue();
    });
    b.addStaticMethod(C, "ClientSaveCount", "(I)V", [this](const HostArgs& a) {
        cloud_->setSaveCount(a[0].i);
        return HostValue();
    });

    // text measuring, natively on UTF-8
    b.addStaticMethod(C, "getUCLength", "(Ljava/lang/String;)I",
                      [](const HostArgs& a) { return HostValue::Int(utf8Length(a[0].s)); });
    b.addStaticMethod(C, "getUCSubString", "(Ljava/lang/String;I)Ljava/lang/String;",
                      [](const HostArgs& a) { return HostValue::String(utf8Prefix(a[0].s, a[1].i)); });
    b.addStaticMethod(C, "getVersionStr", "()Ljava/lang/String;",
                      [](const HostArgs&) { return HostValue::String(KZQ_VERSION); });
}

} // namespace eng
