#include "platform/base/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/scene/Director.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using eng::LogLevel;

namespace {

// What one block of log calls wrote to stderr.
template <class Fn>
std::string stderrOf(Fn fn)
{
    testing::internal::CaptureStderr();
    fn();
    return testing::internal::GetCapturedStderr();
}

struct VerboseGuard
{
    explicit VerboseGuard(bool on) : was(eng::isLogVerbose()) { eng::setLogVerbose(on); }
    ~VerboseGuard() { eng::setLogVerbose(was); }
    bool was;
};

} // namespace

TEST(LogTest, ErrorsAlwaysInfoOnlyWhenVerbose)
{
    VerboseGuard quiet(false);
    EXPECT_EQ(stderrOf([] {
                  eng::log(LogLevel::Error, "cannot save %s: %s", "/d/Game.txt", "Is a directory");
                  eng::log(LogLevel::Info, "saved %s", "/d/Option.txt");
              }),
              "kzq: cannot save /d/Game.txt: Is a directory\n");
    eng::setLogVerbose(true);
    EXPECT_EQ(stderrOf([] { eng::log(LogLevel::Info, "scene %s", "HelloWorld"); }), "kzq: scene HelloWorld\n");
}

TEST(LogTest, EveryCallIsOneLine)
{
    // a reason from a library may carry its own line breaks
    EXPECT_EQ(stderrOf([] { eng::log(LogLevel::Error, "GET failed: %s", "first\nsecond\r\n"); }),
              "kzq: GET failed: first second  \n");
}

TEST(LogTest, ALongMessageIsCutNeverOverrun)
{
    // 'x' fills up to a two-byte character that straddles the cut: it goes whole
    const size_t room = eng::kLogLineSize - 5 - 1 - 3;
    std::string message(room - 1, 'x');
    message += "\xC3\xA9";
    message += std::string(4000, 'y');
    std::string out = stderrOf([&] { eng::log(LogLevel::Error, "%s", message.c_str()); });
    ASSERT_EQ(out.size(), eng::kLogLineSize - 1);
    EXPECT_EQ(out.compare(0, 5, "kzq: "), 0);
    EXPECT_EQ(out.substr(out.size() - 4), "...\n");
    EXPECT_EQ(out.find('y'), std::string::npos);
    EXPECT_EQ(out.find('\xC3'), std::string::npos);
    EXPECT_EQ(out.find('\n'), out.size() - 1);

    // one that just fits is not cut
    std::string fits(eng::kLogLineSize - 5 - 1, 'z');
    EXPECT_EQ(stderrOf([&] { eng::log(LogLevel::Error, "%s", fits.c_str()); }), "kzq: " + fits + "\n");
}

namespace {

void sayAtExit()
{
    eng::log(LogLevel::Error, "said after the platform closed");
}

} // namespace

TEST(LogDeathTest, ACallAfterThePlatformClosedStillReachesStderr)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            // registered before the services exist, so it runs after they are destroyed at exit
            std::atexit(sayAtExit);
            eng::HttpClient::getInstance();
            eng::Director::getInstance()->reset();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "kzq: said after the platform closed");
}
