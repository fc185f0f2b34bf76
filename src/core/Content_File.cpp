#include "core/Content_File.h"

#include <cstdio>

#include "platform/files/FileUtils.h"

bool Content_File_Read(const std::string& name, std::string& text)
{
    text.clear();
    std::string path = eng::FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty())
        return false;
    // binary, so the CR LF line ends reach the line reader as written
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        return false;
    char buf[8192];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0)
        text.append(buf, n);
    bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}
