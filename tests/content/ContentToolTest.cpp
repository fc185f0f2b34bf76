// The content tool's maps command on the fixture stages that break on purpose:
// checked, it refuses them all and writes nothing; with --no-check it writes
// them as they stand. Its player command, and its contact sheet.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/Game_Info.h"
#include "core/_G.h"
#include "core/data/Map_File.h"
#include "platform/base/Clock.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "support/TempDir.h"

namespace {

const std::string Tool = std::string(KZQ_BINARY_DIR) + "/tools/kzq_content_tool";
const std::string Broken = std::string(KZQ_FIXTURES_DIR) + "/stage_text";

// Runs the tool with args; its exit code, and its stderr in err.
int Run_Tool(const TempDir& dir, const std::string& args, std::string& err)
{
    std::string cmd = "'" + Tool + "' " + args + " >'" + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
    int status = std::system(cmd.c_str());
    err = dir.read("err.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Map_Files(const std::string& dir)
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir))
        n += e.path().filename().string().rfind("Map_", 0) == 0;
    return n;
}

} // namespace

TEST(Content_Tool, MapsRefusesUnwinnableStagesUnlessTheCheckIsOff)
{
    TempDir dir;
    std::filesystem::create_directories(dir.file("maps"));
    const std::string colour = Broken + "/undealt_colour/Stage_001.txt";
    const std::string type_7 = Broken + "/goal_type_7/Stage_002.txt";
    const std::string tables = " --tables '" + std::string(KZQ_SOURCE_DIR) + "/content/Images'";
    const std::string out = " '" + dir.file("maps") + "/' ";
    std::string err;

    EXPECT_EQ(Run_Tool(dir, "maps" + tables + out + "'" + colour + "' '" + type_7 + "'", err), 1);
    EXPECT_EQ(err, colour + ": line 3: goal 5 15: blue blocks: the stage deals colours 1-4 and the map holds none\n" +
                       type_7 + ": line 2: goal 7 10: no goal is of type 7\n");
    EXPECT_EQ(Map_Files(dir.file("maps")), 0);

    // no tables to check against
    EXPECT_EQ(Run_Tool(dir, "maps" + out + "'" + type_7 + "'", err), 1);
    EXPECT_NE(err.find("Monster.txt"), std::string::npos) << err;

    EXPECT_EQ(Run_Tool(dir, "maps --no-check" + out + "'" + colour + "' '" + type_7 + "'", err), 0);
    EXPECT_EQ(err, "");
    EXPECT_EQ(Map_Files(dir.file("maps")), 2 * Map_File::KIND_COUNT);
    std::string main = dir.read("maps/Map_002.txt");
    MAP_INFO info{};
    int32_t areas = 0;
    ASSERT_TRUE(Map_File::Read_Goals(main.data(), main.size(), info, areas));
    EXPECT_EQ(info.Target_Type_0, 7);
    EXPECT_EQ(info.Target_Count_0, 10);

    EXPECT_EQ(Run_Tool(dir, "maps --no-such-flag" + out + "'" + type_7 + "'", err), 2);
    EXPECT_EQ(err.rfind("usage: kzq_content_tool maps [--no-check] [--tables DIR] OUT_DIR/", 0), 0u) << err;
}

// The player command: what it writes is what the game reads, it prints the
// keys back as read, and a key or value it cannot keep writes nothing.
TEST(Content_Tool, PlayerWritesThroughTheGamesSaveCodeAndPrintsItBack)
{
    TempDir dir;
    const std::string data = dir.file("data");
    const std::string now = " --date 2026-03-02T10:00 ";
    std::string err;
    ASSERT_EQ(
        Run_Tool(
            dir,
            "player" + now + "'" + data +
                "' stage=41 select=40 gold=1234 hearts=2 keys=3 heart_time=2026-03-02T09:45 first_run=0 attendance=1",
            err),
        0)
        << err;
    EXPECT_EQ(err, "");
    const std::string written =
        "stage=41\nselect=40\ngold=1234\nhearts=2\nkeys=3\nheart_time=2026-03-02T09:45\nfirst_run=0\n"
        "attendance=1\nattendance_count=0\nstars=0\nstar_total=0\nstage_stars=\nitems=1+1+1+1+1+1+1\nparts=\noutfit=0+0+0+0+0+0\n"
        "ticket0=0\nticket1=0\nticket2=0\nticket3=0\nticket4=0\nticket5=0\nmessages=0\n";
    EXPECT_EQ(dir.read("out.txt"), written);

    // the game's own readers see the same, on the same day
    eng::Clock::instance().setVirtual(true);
    int64_t at = 0;
    ASSERT_TRUE(eng::parseLocalTime("2026-03-02T10:00", at));
    eng::Clock::instance().setNow(static_cast<double>(at));
    eng::FileUtils::getInstance()->setWritablePath(data);
    G.Info.Load();
    G.Info.Load_Heart_Time();
    G.Info.Load_Attendance();
    EXPECT_EQ(G.Info.Get_Stage(), 41);
    EXPECT_EQ(G.Info.Get_Stage_Select(), 40);
    EXPECT_EQ(G.Info.Get_Jewel(), 1234);
    EXPECT_EQ(G.Info.Get_Heart(), 2);
    EXPECT_EQ(G.Info.Get_Key(), 3);
    EXPECT_EQ(G.Info.Heart_Time, at - 15 * 60);
    EXPECT_EQ(G.Info.Get_Attendance_Able(), 0);
    EXPECT_FALSE(G.Info.CHK_Once());
    eng::FileUtils::getInstance()->reset();

    // printed again without a key, the same; then the other way round
    ASSERT_EQ(Run_Tool(dir, "player" + now + "'" + data + "'", err), 0) << err;
    EXPECT_EQ(dir.read("out.txt"), written);
    ASSERT_EQ(Run_Tool(dir, "player" + now + "'" + data + "' first_run=1 attendance=0 stage=0", err), 0) << err;
    EXPECT_EQ(
        dir.read("out.txt"),
        "stage=0\nselect=40\ngold=1234\nhearts=2\nkeys=3\nheart_time=2026-03-02T09:45\nfirst_run=1\n"
        "attendance=0\nattendance_count=0\nstars=0\nstar_total=0\nstage_stars=\nitems=1+1+1+1+1+1+1\nparts=\noutfit=0+0+0+0+0+0\n"
        "ticket0=0\nticket1=0\nticket2=0\nticket3=0\nticket4=0\nticket5=0\nmessages=0\n");

    // refused: nothing written, the key named
    const struct
    {
        const char* Args;
        int Rc;
        const char* Err; // how stderr starts
    } refused[] = {
        {"bogus=1", 2, "player: unknown key \"bogus\"; nothing written"},
        {"gold", 2, "player: unknown key \"gold\"; nothing written"},
        {"gold=1000000000", 2, "player: gold needs a whole number from 0 to 999999999, got \"1000000000\"; nothing"},
        {"hearts=-1", 2, "player: hearts needs a whole number from 0 to 999999999, got \"-1\"; nothing written"},
        {"stage=1000", 2, "player: stage needs a whole number from 0 to 999, got \"1000\"; nothing written"},
        {"select=4x", 2, "player: select needs a whole number from 0 to 999, got \"4x\"; nothing written"},
        {"first_run=2", 2, "player: first_run needs a whole number from 0 to 1, got \"2\"; nothing written"},
        {"heart_time=2026-03-02T10:01", 2, "player: heart_time is after now, got \"2026-03-02T10:01\"; nothing"},
        {"heart_time=soon", 2, "player: heart_time needs a time as YYYY-MM-DD or YYYY-MM-DDTHH:MM, got \"soon\""},
        // a good key before the bad one is not written either
        {"gold=5 attendance=7", 2, "player: attendance needs a whole number from 0 to 1, got \"7\"; nothing"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Args);
        const std::string fresh = dir.file("fresh");
        EXPECT_EQ(Run_Tool(dir, "player" + now + "'" + fresh + "' " + r.Args, err), r.Rc);
        EXPECT_EQ(err.rfind(r.Err, 0), 0u) << err;
        EXPECT_FALSE(std::filesystem::exists(fresh));
        EXPECT_EQ(Run_Tool(dir, "player" + now + "'" + data + "' " + r.Args, err), r.Rc);
        ASSERT_EQ(Run_Tool(dir, "player" + now + "'" + data + "'", err), 0) << err;
        EXPECT_EQ(dir.read("out.txt"),
                  "stage=0\nselect=40\ngold=1234\nhearts=2\nkeys=3\nheart_time=2026-03-02T09:45\n"
                  "first_run=1\nattendance=0\nattendance_count=0\nstars=0\nstar_total=0\nstage_stars=\n"
                  "items=1+1+1+1+1+1+1\nparts=\noutfit=0+0+0+0+0+0\n"
                  "ticket0=0\nticket1=0\nticket2=0\nticket3=0\nticket4=0\nticket5=0\nmessages=0\n");
    }
    EXPECT_EQ(Run_Tool(dir, "player --date yesterday '" + data + "'", err), 2);
    EXPECT_EQ(err.rfind("player: --date yesterday cannot be read", 0), 0u) << err;

    // the star box's stars and costume tickets, as the game reads them; the
    // attendance stays untaken
    ASSERT_EQ(Run_Tool(dir, "player" + now + "'" + data + "' stars=20 ticket2=4 ticket5=1", err), 0) << err;
    const std::string out = dir.read("out.txt");
    EXPECT_NE(out.find("\nattendance=0\nattendance_count=0\nstars=20\nstar_total=0\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nticket0=0\nticket1=0\nticket2=4\nticket3=0\nticket4=0\nticket5=1\n"), std::string::npos)
        << out;
    eng::FileUtils::getInstance()->setWritablePath(data);
    G.Info.Load();
    G.Info.Load_Attendance();
    EXPECT_EQ(G.Info.Get_Star(), 20);
    EXPECT_EQ(G.Info.Get_Jewel(), 1234);
    EXPECT_EQ(G.Info.Get_Avata_Tiket(2), 4);
    EXPECT_EQ(G.Info.Get_Avata_Tiket(5), 1);
    EXPECT_EQ(G.Info.Get_Attendance_Able(), 1);
    eng::FileUtils::getInstance()->reset();
}

// The local heart messages: Msg.txt as its table lays it out (int32 count,
// then each message in use: name and id of 128 bytes each, int32 type, an
// int32 0, int64 due time, little end first), printed back in slot order and
// read by the game's loader; one the game would not queue is refused and
// nothing is written.
TEST(Content_Tool, PlayerQueuesLocalHeartMessages)
{
    TempDir dir;
    const std::string data = dir.file("data");
    const std::string now = " --date 2026-03-02T10:00 ";
    std::string err;
    ASSERT_EQ(Run_Tool(dir,
                       "player" + now + "'" + data +
                           "' message=3+1001+2026-03-02T09:00 message=2+1002+2026-03-03T10:30 hearts=4",
                       err),
              0)
        << err;
    const std::string out = dir.read("out.txt");
    EXPECT_NE(out.find("\nhearts=4\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\nmessages=2\nmessage=3+1001+2026-03-02T09:00\nmessage=2+1002+2026-03-03T10:30\n"),
              std::string::npos)
        << out;

    int64_t due = 0, later = 0;
    ASSERT_TRUE(eng::parseLocalTime("2026-03-02T09:00", due));
    ASSERT_TRUE(eng::parseLocalTime("2026-03-03T10:30", later));
    auto message = [](const char* id, int32_t type, int64_t time) {
        std::string m(128, '\0');
        m.replace(0, std::strlen(id), id);
        std::string r = m + m;
        for (int k = 0; k < 4; ++k)
            r += static_cast<char>((type >> (8 * k)) & 0xff);
        r += std::string(4, '\0');
        for (int k = 0; k < 8; ++k)
            r += static_cast<char>((time >> (8 * k)) & 0xff);
        return r;
    };
    EXPECT_EQ(dir.read("data/Msg.txt"),
              std::string("\x02\x00\x00\x00", 4) + message("1001", 3, due) + message("1002", 2, later));

    eng::FileUtils::getInstance()->setWritablePath(data);
    G.Info.Load_MSG_Mgr();
    EXPECT_STREQ(G.Info.Get_MSG_Mgr()[0].ID, "1001");
    EXPECT_STREQ(G.Info.Get_MSG_Mgr()[0].Name, "1001");
    EXPECT_EQ(G.Info.Get_MSG_Mgr()[0].Type, 3);
    EXPECT_EQ(G.Info.Get_MSG_Mgr()[0].Time, due);
    EXPECT_EQ(G.Info.Get_MSG_Mgr()[1].Time, later);
    eng::FileUtils::getInstance()->reset();

    // a third after them, the two kept
    ASSERT_EQ(Run_Tool(dir, "player" + now + "'" + data + "' message=3+1003+2026-03-01", err), 0) << err;
    EXPECT_NE(
        dir.read("out.txt").find("\nmessages=3\nmessage=3+1001+2026-03-02T09:00\nmessage=2+1002+2026-03-03T10:30\n"
                                 "message=3+1003+2026-03-01T00:00\n"),
        std::string::npos)
        << dir.read("out.txt");

    const std::string need = "player: message needs TYPE+SENDER+DUE: 2 or 3, an id of 1-32 digits and a time";
    std::string eleven;
    for (int k = 0; k < 11; ++k)
        eleven += " message=3+" + std::to_string(2000 + k) + "+2026-03-02";
    const struct
    {
        std::string Args;
        std::string Err; // how stderr starts
    } refused[] = {
        {"message=4+1001+2026-03-02", need},
        {"message=3+10x1+2026-03-02", need},
        {"message=3++2026-03-02", need},
        {"message=3+1001", need},
        {"message=3+1001+soon", need},
        {"message=3+" + std::string(33, '1') + "+2026-03-02", need},
        {"gold=5 message=3+1001+2026-03-02 message=3+1001+2026-03-03",
         "player: message from 1001: ten are queued or one from that sender is; nothing written"},
        {eleven, "player: message from 2010: ten are queued or one from that sender is; nothing written"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Args);
        const std::string fresh = dir.file("fresh");
        EXPECT_EQ(Run_Tool(dir, "player" + now + "'" + fresh + "' " + r.Args, err), 2);
        EXPECT_EQ(err.rfind(r.Err, 0), 0u) << err;
        EXPECT_FALSE(std::filesystem::exists(fresh + "/Msg.txt"));
        EXPECT_FALSE(std::filesystem::exists(fresh + "/Game.txt"));
    }
}

// The sheet command: each shot shrunk by four into its cell, four to a row,
// in the order given, on the dark ground; one it cannot read fails it.
TEST(Content_Tool, SheetShrinksEachShotIntoItsCellInOrder)
{
    TempDir dir;
    auto solid = [&](const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
        std::vector<uint8_t> px(size_t(w) * size_t(h) * 4);
        for (size_t i = 0; i < px.size(); i += 4) {
            px[i] = r;
            px[i + 1] = g;
            px[i + 2] = b;
            px[i + 3] = 255;
        }
        eng::Image img;
        ASSERT_TRUE(img.initWithRawData(px.data(), w, h));
        ASSERT_TRUE(img.saveToFile(dir.file(name)));
    };
    solid("a.png", 8, 8, 200, 0, 0);
    solid("b.png", 8, 4, 0, 0, 200);
    std::string err;
    ASSERT_EQ(Run_Tool(dir,
                       "sheet '" + dir.file("sheet.png") + "' '" + dir.file("a.png") + "' '" + dir.file("b.png") + "'",
                       err),
              0)
        << err;
    eng::Image sheet;
    ASSERT_TRUE(sheet.initWithImageFile(dir.file("sheet.png")));
    // a gap of 8, a cell of 2 x 2 (the tallest shot's), a gap, a cell, a gap
    EXPECT_EQ(sheet.getWidth(), 8 + 2 * (2 + 8));
    EXPECT_EQ(sheet.getHeight(), 8 + 2 + 8);
    const uint32_t ground = 0x181A20FF, red = 0xC80000FF, blue = 0x0000C8FF;
    EXPECT_EQ(sheet.pixelAt(0, 0), ground);
    EXPECT_EQ(sheet.pixelAt(8, 8), red);
    EXPECT_EQ(sheet.pixelAt(9, 9), red);
    EXPECT_EQ(sheet.pixelAt(10, 8), ground);
    EXPECT_EQ(sheet.pixelAt(18, 8), blue);
    EXPECT_EQ(sheet.pixelAt(18, 9), ground) << "the shorter shot is top-aligned in its cell";

    EXPECT_EQ(Run_Tool(dir,
                       "sheet '" + dir.file("x.png") + "' '" + dir.file("a.png") + "' '" + dir.file("none.png") + "'",
                       err),
              1);
    EXPECT_EQ(err.rfind("kzq_content_tool: cannot read " + dir.file("none.png"), 0), 0u) << err;
    EXPECT_FALSE(std::filesystem::exists(dir.file("x.png")));
}

// The owned parts and the outfit: Parts.txt as its table lays it out (int32
// version 0, uint16 count, the owned ids, the six worn ids, uint16 each, little
// end first), read back by the game's loader; a list the game would not keep
// as written is refused and nothing is written.
TEST(Content_Tool, PlayerSetsTheOwnedPartsAndTheOutfit)
{
    TempDir dir;
    const std::string data = dir.file("data");
    const std::string now = " --date 2026-03-02T10:00 ";
    std::string err;
    ASSERT_EQ(Run_Tool(dir, "player" + now + "'" + data + "' parts=2+1001+2001+5002 outfit=2+1001+2001+0+0+0", err), 0)
        << err;
    const std::string out = dir.read("out.txt");
    EXPECT_NE(out.find("\nparts=2+1001+2001+5002\noutfit=2+1001+2001+0+0+0\n"), std::string::npos) << out;
    const std::string parts("\x00\x00\x00\x00"
                            "\x04\x00"
                            "\x02\x00\xe9\x03\xd1\x07\x8a\x13"
                            "\x02\x00\xe9\x03\xd1\x07\x00\x00\x00\x00\x00\x00",
                            26);
    EXPECT_EQ(dir.read("data/Parts.txt"), parts);

    // the suit on, the list kept; the game's own reader sees the same
    ASSERT_EQ(Run_Tool(dir, "player" + now + "'" + data + "' outfit=2+0+0+0+0+5002", err), 0) << err;
    EXPECT_NE(dir.read("out.txt").find("\nparts=2+1001+2001+5002\noutfit=2+0+0+0+0+5002\n"), std::string::npos);
    eng::FileUtils::getInstance()->setWritablePath(data);
    G.Info.Load_DR_Tutorial();
    G.Info.Load_Parts();
    EXPECT_EQ(G.Info.Get_Parts_Total(), 4);
    EXPECT_EQ(G.Info.Get_Parts_Index(3), 5002);
    EXPECT_EQ(G.Info.Get_My_Part(0), 2);
    EXPECT_EQ(G.Info.Get_My_Part(1), 0);
    EXPECT_EQ(G.Info.Get_My_Part(5), 5002);
    eng::FileUtils::getInstance()->reset();

    // none owned
    ASSERT_EQ(Run_Tool(dir, "player" + now + "'" + data + "' parts=", err), 0) << err;
    EXPECT_NE(dir.read("out.txt").find("\nparts=\noutfit=2+0+0+0+0+5002\n"), std::string::npos);

    const struct
    {
        const char* Args;
        const char* Err; // how stderr starts
    } refused[] = {
        {"parts=2+x", "player: parts needs distinct part ids 1-5999 joined by +, got \"2+x\"; nothing written"},
        {"parts=2++3", "player: parts needs distinct part ids 1-5999 joined by +, got \"2++3\""},
        {"parts=2+2", "player: parts needs distinct part ids 1-5999 joined by +, got \"2+2\""},
        {"parts=0", "player: parts needs distinct part ids 1-5999 joined by +, got \"0\""},
        {"parts=6000", "player: parts needs distinct part ids 1-5999 joined by +, got \"6000\""},
        {"parts=2+", "player: parts needs distinct part ids 1-5999 joined by +, got \"2+\""},
        {"parts=1", "player: parts: part 1 comes with the dress room's first visit, got \"1\"; nothing written"},
        {"outfit=0+0+0+0+0+5001", "player: outfit: part 5001 comes with the dress room's first visit"},
        {"outfit=2+1001", "player: outfit needs six part ids 0-5999 joined by +, got \"2+1001\""},
        {"outfit=0+0+0+0+0+0+0", "player: outfit needs six part ids 0-5999 joined by +"},
        {"outfit=0+0+0+0+0+-1", "player: outfit needs six part ids 0-5999 joined by +"},
        {"gold=5 outfit=", "player: outfit needs six part ids 0-5999 joined by +, got \"\"; nothing written"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.Args);
        const std::string fresh = dir.file("fresh");
        EXPECT_EQ(Run_Tool(dir, "player" + now + "'" + fresh + "' " + r.Args, err), 2);
        EXPECT_EQ(err.rfind(r.Err, 0), 0u) << err;
        EXPECT_FALSE(std::filesystem::exists(fresh));
    }
}
