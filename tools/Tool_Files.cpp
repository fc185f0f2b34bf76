/*
 * Reads whole files into strings and feeds two of them to the tables' parsers. Both files must be
 * read before either parser runs, so a failed read leaves the tables untouched.
 */
#include "Tool_Files.h"

#include <fstream>
#include <sstream>

#include "core/data/Content_Tables.h"

bool Tool_Read_File(const std::string& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

bool Tool_Read_Tables(std::string dir, Content_Tables& tables, std::string& unread)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    std::string monsters, objects;
    // The first letter picks the buffer, so a further name needs its own case.
    for (const char* name : {"Monster.txt", "Object.txt"})
        if (!Tool_Read_File(dir + name, name[0] == 'M' ? monsters : objects)) {
            unread = dir + name;
            return false;
        }
    tables.Read_Monster(monsters.data(), monsters.size());
    tables.Read_Object(objects.data(), objects.size());
    return true;
}
