#pragma once

#include <string>

namespace eng {

// Counting and cutting by code point, on UTF-8 as it stands. A byte that does
// not start a well-formed sequence counts as one character, so nothing is lost.
int utf8Length(const std::string& text);
std::string utf8Prefix(const std::string& text, int characters);

} // namespace eng
