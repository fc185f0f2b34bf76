// The story player's script reader on arbitrary files, and the line split on
// every line it keeps.
#include "story/SceneStory.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The reader's lines, without a scene around it.
class Reader : public SceneStory
{
public:
    const std::vector<std::string>& Lines() const { return m_Lines; }
    bool Loaded() const { return m_Script_Loaded; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader* reader = new Reader(); // never joins a scene
    reader->readJSON(std::string(reinterpret_cast<const char*>(data), size));
    // whatever it read, the story counts as loaded and so ends
    if (!reader->Loaded())
        std::abort();
    for (const std::string& line : reader->Lines()) {
        std::string command, argument;
        if (!SceneStory::Split_Line(line, command, argument))
            continue;
        if (command.size() != 3 || argument.size() > 999)
            std::abort();
        if (SceneStory::removeDblSlash(argument).find("\\n") != std::string::npos)
            std::abort();
    }
    delete reader;
    return 0;
}
