#include "core/data/Content_File.h"

#include "core/data/Content_Tables.h"
#include "core/data/Map_File.h"
#include "core/data/Map_State.h"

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

bool Content_Map_Read(const std::string& name, std::string& text)
{
    if (Content_File_Read(name, text))
        return true;
    // there but unreadable: an empty text, which no map reader takes
    text.clear();
    return eng::FileUtils::getInstance()->isFileExist(name);
}

bool Content_Map_Check(int stage, std::string& error)
{
    // the tables only decide which entries are placed, never whether a map plays
    static const Content_Tables no_tables;
    Map_Fault fault;
    if (Map_State::Map_Check(stage - 1, no_tables, Content_Map_Read, fault))
        return true;
    error = fault.Line(stage);
    return false;
}
