#pragma once

#include "Look.h"

#include <map>
#include <string>
#include <vector>

namespace artgen {

// One asset line of content/art/manifest.txt.
struct Entry
{
    std::string kind;  // frame, picture, charmap, sound, music, skeleton
    std::string name;  // the file or frame name the code uses
    std::string sheet; // frames: the sheet they go into
    int line = 0;
    int width = 0, height = 0;
    Look look;
    float seconds = 0.f, hz = 0.f;
    std::map<std::string, std::string> options; // key=value words
};

// Reads the manifest. Names in braces expand: "a_{01..03}.png" gives three
// entries, and "{}" in their caption becomes the number as written, "{n}"
// its value. A line it cannot read stops it, the error naming source (the
// manifest's file) and the line: "FILE:LINE: what".
bool readManifest(const std::string& text, const std::string& source, std::vector<Entry>& out, std::string& error);

// The words of a comma list, empty words dropped.
std::vector<std::string> splitList(const std::string& s);
// An option's comma list; empty when the entry lacks the option.
std::vector<std::string> listOption(const Entry& e, const std::string& key);

} // namespace artgen
