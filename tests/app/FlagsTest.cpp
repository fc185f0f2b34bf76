#include "app/Flags.h"

#include <gtest/gtest.h>

TEST(Flags, ReadsEveryFlag)
{
    Flags f = parseFlags({"--headless", "--frames", "600", "--data", "/tmp/d", "--content", "c", "--script", "s.txt",
                          "--screenshot", "a.png", "--show-missing", "--verbose"});
    EXPECT_TRUE(f.error.empty());
    EXPECT_TRUE(f.headless);
    EXPECT_EQ(f.frames, 600);
    EXPECT_EQ(f.dataDir, "/tmp/d");
    EXPECT_EQ(f.contentDir, "c");
    EXPECT_EQ(f.script, "s.txt");
    EXPECT_EQ(f.screenshot, "a.png");
    EXPECT_TRUE(f.showMissing);
    EXPECT_TRUE(f.verbose);
}

TEST(Flags, RefusesWhatItCannotRead)
{
    struct Case
    {
        std::vector<std::string> args;
        const char* why;
    };
    const Case cases[] = {
        {{"--frames"}, "needs a value"}, {{"--frames", "ten"}, "whole number"}, {{"--frames", "-3"}, "whole number"},
        {{"--data"}, "needs a value"},   {{"--bogus"}, "unknown flag"},
    };
    for (const Case& c : cases) {
        Flags f = parseFlags(c.args);
        EXPECT_NE(f.error.find(c.why), std::string::npos) << c.args[0] << ": " << f.error;
    }
}

TEST(Flags, DesktopHostAnswers)
{
    Flags none = parseFlags({});
    EXPECT_FALSE(none.eea);
    EXPECT_FALSE(none.consented);
    EXPECT_FALSE(none.cancelAds);
    Flags f = parseFlags({"--eea", "--consented", "--cancel-ads"});
    EXPECT_TRUE(f.error.empty());
    EXPECT_TRUE(f.eea);
    EXPECT_TRUE(f.consented);
    EXPECT_TRUE(f.cancelAds);
}
