#include "core/data/Content_File.h"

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
