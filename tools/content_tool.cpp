// Content tool.
//   kzq_content_tool maps [--no-check] [--tables DIR] OUT_DIR/ Stage_NNN.txt...
//       six map files per stage. Every goal is checked first against the
//       stage's own map, with the monster and object tables of DIR (OUT_DIR
//       unless given); one stage that cannot be won and nothing is written.
//       --no-check writes stages as they stand (fixtures that break on purpose).
//   kzq_content_tool settings PATH
//       KZQ_Edit.txt with the defaults
// A stage's file number is the NNN of its description's name.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Stage_Check.h"
#include "core/data/Content_Tables.h"
#include "core/data/Edit_File.h"
#include "core/data/Map_File.h"

namespace {

const char* const USAGE =
    "usage: kzq_content_tool maps [--no-check] [--tables DIR] OUT_DIR/ Stage_NNN.txt... | settings PATH\n";

int Map_Number(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    int n = 0;
    char tail[8] = {};
    if (std::sscanf(name.c_str(), "Stage_%3d.%4s", &n, tail) != 2 || std::strcmp(tail, "txt") != 0)
        return -1;
    return n >= 1 && n <= 999 ? n : -1;
}

bool Read_File(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool Read_Table(const std::string& path, std::string& text)
{
    if (Read_File(path, text))
        return true;
    std::fprintf(stderr, "cannot read %s, which the stage check needs (or --no-check)\n", path.c_str());
    return false;
}

bool Read_Tables(std::string dir, Content_Tables& tables)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    std::string monsters, objects;
    if (!Read_Table(dir + "Monster.txt", monsters) || !Read_Table(dir + "Object.txt", objects))
        return false;
    tables.Read_Monster(monsters.data(), monsters.size());
    tables.Read_Object(objects.data(), objects.size());
    return true;
}

int Maps(int argc, char** argv)
{
    bool check = true;
    std::string tables_dir;
    int k = 2;
    for (; k < argc && std::strncmp(argv[k], "--", 2) == 0; ++k) {
        if (std::strcmp(argv[k], "--no-check") == 0) {
            check = false;
        } else if (std::strcmp(argv[k], "--tables") == 0 && k + 1 < argc) {
            tables_dir = argv[++k];
        } else {
            std::fputs(USAGE, stderr);
            return 2;
        }
    }
    if (k >= argc) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    std::string dir = argv[k++];
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    Content_Tables tables;
    if (check && !Read_Tables(tables_dir.empty() ? dir : tables_dir, tables))
        return 1;
    // every stage read and checked before any is written
    std::vector<std::pair<int, Map_Stage>> stages;
    std::string messages;
    for (; k < argc; ++k) {
        int n = Map_Number(argv[k]);
        std::string text;
        if (n < 0 || !Read_File(argv[k], text)) {
            messages += std::string(argv[k]) + ": not a readable Stage_NNN.txt\n";
            continue;
        }
        stages.emplace_back(n, Map_Stage());
        Stage_Text_Read(argv[k], text, check ? &tables : nullptr, stages.back().second, messages);
    }
    if (!messages.empty()) {
        std::fputs(messages.c_str(), stderr);
        return 1;
    }
    for (const auto& s : stages)
        if (Map_File::Save(dir, s.first, s.second) != Map_File::KIND_COUNT) {
            std::fprintf(stderr, "Stage_%03d: cannot write the map files into %s\n", s.first, dir.c_str());
            return 1;
        }
    return 0;
}

int Settings(const char* path)
{
    // the settings editor's own defaults: 5000 gold and one of each item
    int items[7] = {1, 1, 1, 1, 1, 1, 1};
    if (!Edit_File_Write(path, Edit_File_Book_From(Edit_Info(), 5000, items))) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], "maps") == 0)
        return Maps(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "settings") == 0)
        return Settings(argv[2]);
    std::fputs(USAGE, stderr);
    return 2;
}
