#include "core/data/Content_File.h"

#include "core/data/Map_File.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

bool Content_File_Read(const std::string& name, std::string& text)
{
    // read as bytes, so the CR LF line ends reach the line reader as written
    return eng::FileUtils::readWholeFile(eng::FileUtils::getInstance()->fullPathForFilename(name), text);
}

bool Content_Table_Read(const std::string& name, std::string& text)
{
    if (Content_File_Read(name, text))
        return true;
    eng::log(eng::LogLevel::Error, "content table %s cannot be read; it stays empty", name.c_str());
    return false;
}

bool Content_Map_Check(int stage, std::string& error)
{
    const std::string name = Map_File::File_Name(stage, Map_File::MAIN);
    std::string text;
    Map_Stage map;
    if (Content_File_Read(name, text) && Map_File::Read_Main(text.data(), text.size(), map))
        return true;
    error = "stage " + std::to_string(stage) + ": cannot read " + name;
    return false;
}
