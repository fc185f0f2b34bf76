#pragma once

#include "core/_G.h"
#include "support/Reset_G.h"

#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

// Every test gets a fresh writable directory and a G as it is at process start.
class Core_Test : public ::testing::Test
{
protected:
    void SetUp() override { Fresh_Case(); }

    void TearDown() override
    {
        eng::FileUtils::getInstance()->reset();
        Reset_G();
    }

    // The writable directory emptied and G as at process start.
    void Fresh_Case()
    {
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        Dir = std::filesystem::path(KZQ_BINARY_DIR) / "test_core_data" /
              (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(Dir);
        std::filesystem::create_directories(Dir);
        eng::FileUtils::getInstance()->reset();
        eng::FileUtils::getInstance()->setWritablePath(Dir.string());
        Reset_G();
    }

    // The virtual clock on a day, with no zone offset; at noon unless told.
    static void Set_Day(int year, int month, int day, int hour = 12)
    {
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = hour;
        eng::Clock& clock = eng::Clock::instance();
        clock.setVirtual(true);
        clock.setTimeZoneOffsetSeconds(0);
        clock.setNow(static_cast<double>(timegm(&t)));
    }

    std::string Path(const std::string& name) const { return (Dir / name).string(); }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }

    std::string Read(const std::string& name) const
    {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    bool Exists(const std::string& name) const { return std::filesystem::exists(Dir / name); }

    std::filesystem::path Dir;
};

// Content comes from Images/ under a content root of the test's own.
class Core_Content_Test : public Core_Test
{
protected:
    void SetUp() override
    {
        Core_Test::SetUp();
        Content_Root();
    }

    // A table of cases starts each one here: fresh folders, an empty content root.
    void Next_Case()
    {
        Fresh_Case();
        Content_Root();
    }

    void Content_Root()
    {
        Images = Dir / "content" / "Images";
        std::filesystem::create_directories(Images);
        eng::FileUtils::getInstance()->setContentRoot((Dir / "content").string());
    }

    void Content(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Images / name, std::ios::binary) << bytes;
    }

    std::filesystem::path Images;
};
