#pragma once

#include <string>
#include <vector>

// One small PNG of many screenshots: each shrunk by a whole factor (a box
// filter, so text stays legible as a shape) and laid out in rows of
// `columns` on a dark ground, in the order given. Pictures of other sizes
// are shrunk by the same factor and top-aligned in their cell. False, with
// error naming the file, when one cannot be read or the sheet not written.
bool Write_Contact_Sheet(const std::string& out, const std::vector<std::string>& shots, int shrink, int columns,
                         std::string& error);
