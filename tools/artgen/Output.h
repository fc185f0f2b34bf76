#pragma once

#include "Canvas.h"
#include "Manifest.h"

#include <string>
#include <vector>

namespace artgen {

bool savePng(const Canvas& c, const std::string& path, std::string& error);
bool saveJpg(const Canvas& c, const std::string& path, std::string& error);

struct PackedFrame
{
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};
// Shelf-packs the sizes into one page; fills x, y and the page size.
void pack(std::vector<PackedFrame>& frames, int& pageW, int& pageH);

// A sprite sheet: the PNG and its plist (format 2).
bool writeSheet(const std::string& sheet, const std::vector<const Entry*>& frames, const std::string& dir,
                std::string& error);
bool writePicture(const Entry& e, const std::string& dir, std::string& error);
// A row of character cells for a character-map label.
bool writeCharmap(const Entry& e, const std::string& dir, std::string& error);
// A short tone, or for music a little tune, as 16-bit mono WAV.
bool writeSound(const Entry& e, const std::string& dir, std::string& error);
// NAME.json, NAME.atlas and NAME.png for the skeleton runtime.
bool writeSkeleton(const Entry& e, const std::string& dir, std::string& error);

} // namespace artgen
