// The content tool's maps command on the fixture stages that break on purpose:
// checked, it refuses them all and writes nothing; with --no-check it writes
// them as they stand.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/data/Map_File.h"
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
