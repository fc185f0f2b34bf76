// Content tool.
//   kzq_content_tool maps OUT_DIR/ Stage_NNN.txt...   six map files per stage
//   kzq_content_tool settings PATH                      KZQ_Edit.txt with the defaults
// A stage's file number is the NNN of its description's name.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "Stage_Text.h"
#include "core/data/Edit_File.h"
#include "core/data/Map_File.h"

namespace {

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

int Maps(int argc, char** argv)
{
    std::string dir = argv[2];
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    for (int k = 3; k < argc; ++k) {
        int n = Map_Number(argv[k]);
        std::ifstream in(argv[k], std::ios::binary);
        if (n < 0 || !in) {
            std::fprintf(stderr, "%s: not a readable Stage_NNN.txt\n", argv[k]);
            return 1;
        }
        std::stringstream text;
        text << in.rdbuf();
        Map_Stage stage;
        std::string error;
        if (!Stage_Text_Parse(text.str(), stage, error)) {
            std::fprintf(stderr, "%s: %s\n", argv[k], error.c_str());
            return 1;
        }
        if (Map_File::Save(dir, n, stage) != Map_File::KIND_COUNT) {
            std::fprintf(stderr, "%s: cannot write the map files into %s\n", argv[k], dir.c_str());
            return 1;
        }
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
    std::fprintf(stderr, "usage: kzq_content_tool maps OUT_DIR/ Stage_NNN.txt... | settings PATH\n");
    return 2;
}
