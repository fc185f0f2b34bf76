#pragma once

#include <string>
#include <utility>
#include <vector>

namespace eng {

// The XML property lists sprite-sheet packers write, read into a small tree.
struct PlistValue
{
    enum Type { NONE, STRING, INTEGER, REAL, BOOL, DICT, ARRAY } type = NONE;
    std::string text; // strings, and the digits of numbers
    double number = 0.0;
    bool flag = false;
    std::vector<std::pair<std::string, PlistValue>> dict;
    std::vector<PlistValue> array;

    // nullptr when absent or not a dictionary.
    const PlistValue* find(const std::string& key) const;
    bool isDict() const { return type == DICT; }
    double asNumber(double fallback = 0.0) const;
    bool asBool(bool fallback = false) const;
    const std::string& asString() const { return text; }
};

// false with error set on bytes that are not a well-formed plist.
bool parsePlist(const char* data, size_t size, PlistValue& out, std::string& error);

// "{1,2}" and "{{1,2},{3,4}}" as packers write points, sizes and rects.
bool parsePlistNumbers(const std::string& text, float* out, int count);

} // namespace eng
