#pragma once

#include "platform/host/HostValue.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class LocalCloud;

// The host activity of the desktop program: fills the method table with
// desktop behaviour and answers through the game's entry points, a short
// wait later, like a phone's host does.
class DesktopHost
{
public:
    struct Options
    {
        bool eea = false;       // answer "checkingEEAUser" with true
        bool consented = false; // consent recorded: "CHKAgreed" says "YES", ReadyGDPR 2 at launch
        bool cancelAds = false; // rewarded ads end cancelled instead of granted
        int waitFrames = 30;    // the "short wait" of ads, purchases and logins
        std::string locale;     // "" = LANGUAGE, LC_ALL, LC_MESSAGES or LANG
    };

    static const char* const kActivityClass;
    static const char* const kEntryPrefix;
    // Host_Log.txt keeps this many of its last lines.
    static const size_t kLogLines = 1000;

    explicit DesktopHost(const Options& options);
    ~DesktopHost();

    // Creates the storage directory (with "KZQ_Tool"), fills the method table,
    // hooks into the host frame and posts the launch entries.
    void start();
    // The host's frame: answers that are due go to the entry queue.
    void frame();

    const std::string& storageDirectory() const { return storage_; }
    std::string logPath() const;
    // Device language and country as a phone's host reports them ("ko", "zh-rCN"; "kr").
    static std::string languageFromLocale(const std::string& locale);
    static std::string countryFromLocale(const std::string& locale);
    // Reads an environment variable; null when it is not set.
    using Variables = std::function<const char*(const char* name)>;
    // The locale as gettext picks it: LC_ALL, LC_MESSAGES, then LANG; a value
    // that names no locale ("12", "en_US.", "english") is passed over.
    static std::string environmentLocale(const Variables& get = std::getenv);
    // The locale whose language the device reports: the first entry of
    // LANGUAGE's list when it names one, then environmentLocale(). An explicit
    // C or POSIX locale keeps LANGUAGE out, as gettext does.
    static std::string environmentLanguage(const Variables& get = std::getenv);

private:
    struct Later
    {
        int frames;
        std::string entry;
        HostArgs args;
    };

    void registerMethods();
    void postLaunchEntries();
    void loadLog();
    void writeLog() const;
    void log(const std::string& what, const HostArgs& args);
    void answerNow(const std::string& entry, const HostArgs& args = HostArgs());
    void answerLater(const std::string& entry, const HostArgs& args = HostArgs());
    void sendFriends();
    void sendRanking(bool world);
    void sendMessages(bool listToo);

    Options options_;
    std::string storage_;
    std::string locale_;   // the country's
    std::string language_; // the language's
    std::unique_ptr<LocalCloud> cloud_;
    std::vector<Later> later_;
    std::deque<std::string> logLines_; // what Host_Log.txt holds, without line ends
};

} // namespace eng
