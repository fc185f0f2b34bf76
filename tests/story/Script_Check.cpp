/*
 * Checks a story script without playing it, and lists what is wrong with it. The JSON shape comes
 * first, and a fault there ends the check; after that one pass goes over the lines in order. The
 * lines are read and split by the player's own functions, so both agree on what a line is. The
 * pass remembers the current character and prop skeletons and whether a dialogue line still awaits
 * its tap, so a line is judged by those before it. Files are looked up through the shared
 * FileUtils, whose content root must be set beforehand.
 */
#include "Script_Check.h"

#include <map>
#include <set>

#include "Story_Test.h"
#include "core/Util.h"
#include "platform/base/Json.h"
#include "platform/files/FileUtils.h"
#include "platform/skeleton/SkeletonAnimation.h"

namespace {

// The lines the player itself reads of text.
std::vector<std::string> Read_Lines(const std::string& text)
{
    // This scene is never started; it serves only as the parser, and its lines are copied out
    // before it goes.
    Story_Peek reader;
    reader.readJSON(text);
    return reader.m_Lines;
}

// A waiting command other than WAT: the end of its wait takes away the tap
// a dialogue line before it awaits, so no WAT may lean on that line after it.
bool Ends_A_Wait(const std::string& command, const std::string& argument)
{
    // DBX counts as a wait only with "on". With DLG, "DLY 0.5" and WAT in a row, the DLY clears
    // the awaited tap and the WAT is reported.
    return command == "DLY" || command == "FI_" || command == "FO_" || command == "SHK" ||
           (command == "DBX" && argument == "on");
}

// The skeletons a script loads, each read once; null for one that does not load.
class Skeletons
{
public:
    ~Skeletons()
    {
        // Gives back the one reference Get took for each skeleton that loaded; names that failed
        // are stored as null and skipped.
        for (auto& n : m_Read)
            if (n.second)
                n.second->release();
    }
    eng::SkeletonAnimation* Get(const std::string& name)
    {
        auto at = m_Read.find(name);
        if (at != m_Read.end())
            return at->second;
        eng::SkeletonAnimation* s = nullptr;
        // Only a plain file name is handed to the loader; anything else counts as a skeleton that
        // does not load.
        if (Is_Plain_File_Name(name.c_str()))
            s = eng::SkeletonAnimation::createWithJsonFile(name + ".json", name + ".atlas", 1.f);
        // The map keeps the pointer beyond this call, so it needs a reference of its own.
        if (s)
            s->retain();
        // A failure is stored too, so a bad name is tried once however many lines use it.
        m_Read[name] = s;
        return s;
    }
    bool Has(const std::string& skeleton, const std::string& animation)
    {
        eng::SkeletonAnimation* s = Get(skeleton);
        // A skeleton that did not load has no animations, so each later line that names one is
        // reported as well.
        return s && s->findAnimation(animation) != nullptr;
    }

private:
    std::map<std::string, eng::SkeletonAnimation*> m_Read;
};

// The room a dialogue line has in the box: it starts 50 in from the box's
// left edge and ends as far from the right.
float Box_Room()
{
    eng::Image box;
    const std::string path = eng::FileUtils::getInstance()->fullPathForFilename("base_slot.png");
    // Without a readable picture the room is 0, and every dialogue line with any width is then
    // reported as too wide.
    if (path.empty() || !box.initWithImageFile(path))
        return 0.f;
    // 50 on each side: a picture 640 wide leaves 540 for the text.
    return static_cast<float>(box.getWidth()) - 100.f;
}

} // namespace

std::vector<std::string> Script_Faults(const std::string& name, const std::string& text)
{
    std::vector<std::string> faults;
    rapidjson::Document doc;
    std::string error;
    if (!eng::parseJson(doc, text, eng::JsonLimits{1 << 20, true}, error))
        return {name + ": not JSON: " + error};
    if (!doc.IsObject() || !doc.HasMember("script") || !doc["script"].IsArray())
        return {name + ": no \"script\" array"};
    const rapidjson::Value& array = doc["script"];
    for (rapidjson::SizeType i = 0; i < array.Size(); ++i)
        if (!array[i].IsString())
            faults.push_back(name + ": line " + std::to_string(i + 1) + ": not a string");
    if (array.Empty())
        faults.push_back(name + ": no lines");
    // The pass below must not start with these faults present: the reader drops elements that are
    // not strings, so its line numbers would no longer match the array.
    if (!faults.empty())
        return faults;

    // Taken from the player's own table, so a command added there is known here too.
    std::set<std::string> commands;
    for (const auto& c : Story_Peek::COMMANDS)
        commands.insert(c.Name);
    eng::FileUtils* files = eng::FileUtils::getInstance();
    Skeletons skeletons;
    std::string character = "skeleton", prop = "skeleton";
    bool line_awaits_tap = false;
    const float room = Box_Room();
    const std::vector<std::string> lines = Read_Lines(text);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const std::string at = name + ": line " + std::to_string(i + 1) + " \"" + line + "\": ";
        auto fault = [&](const std::string& what) { faults.push_back(at + what); };
        std::string command, argument;
        // The checks below look at the fourth character and subtract 4 from the length, so a
        // shorter line must not reach them.
        if (!SceneStory::Split_Line(line, command, argument)) {
            fault("shorter than four characters");
            continue;
        }
        if (line[3] != ' ')
            fault("no blank after the command");
        // Measured on the whole line, because Split_Line has already cut the argument: 1000 bytes
        // after the fourth are reported, 999 are not.
        if (line.size() - 4 > 999)
            fault("an argument over 999 characters");
        if (!commands.count(command)) {
            fault("unknown command");
            continue;
        }
        if (command == "WAT") {
            if (!line_awaits_tap)
                fault("a WAT with no DLG before it since the last wait");
            // The WAT uses up the tap, so a second one straight after it is reported.
            line_awaits_tap = false;
        } else if (command == "DLG") {
            line_awaits_tap = true;
            // Measured with the breaks already in place, so a long text split over several rows
            // can still fit.
            eng::Label* label = eng::Label::createWithSystemFont(SceneStory::removeDblSlash(argument), "", 40.f);
            if (label->getContentSize().width > room)
                fault("wider than the dialogue box");
        } else if (Ends_A_Wait(command, argument)) {
            line_awaits_tap = false;
        }
        // "EFL off" names no file, so it is left out of the lookup.
        if ((command == "BG_" || command == "EFF" || (command == "EFL" && argument != "off")) &&
            !files->isFileExist(argument))
            fault("no file " + argument);
        if (command == "LOD" || command == "LOB") {
            for (const char* end : {".json", ".atlas"})
                if (!files->isFileExist(argument + end))
                    fault("no file " + argument + end);
            // The name becomes the current one even if it failed to load, so later animation lines
            // are checked against the skeleton the script asked for.
            if (!skeletons.Get(argument))
                fault("the skeleton " + argument + " does not load");
            (command == "LOD" ? character : prop) = argument;
        }
        if ((command == "ANI" || command == "ANL") && !skeletons.Has(character, argument))
            fault("the character " + character + " has no animation " + argument);
        if ((command == "OBJ" || command == "OBA" || command == "OBL") && !skeletons.Has(prop, argument))
            fault("the prop " + prop + " has no animation " + argument);
    }
    return faults;
}

std::vector<std::string> Script_Commands(const std::string& text)
{
    std::vector<std::string> out;
    // Nothing is checked here: unknown commands are listed too, and a line under three characters
    // is given whole.
    for (const std::string& line : Read_Lines(text))
        out.push_back(line.substr(0, 3));
    return out;
}
