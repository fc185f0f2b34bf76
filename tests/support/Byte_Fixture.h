#pragma once
// A binary fixture written by hand as text: a line per field, with the field's
// offset in decimal, its bytes in hex and, after '#', what it holds.
//
//   # Level.txt: 8 bytes
//   0    69 02 00 00  # level = 617
//   4    01 00 00 00  # time-machine select = 1
//
// Every line's offset must be where the bytes above it end, so a byte left out
// or written twice is caught at its own line, not as a shift of every field below.
#include <cctype>
#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>

// The bytes of a fixture; false with the reason in error when it cannot be read
// or a line is malformed.
inline bool Read_Byte_Fixture(const std::string& path, std::string& bytes, std::string& error)
{
    bytes.clear();
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::string where = path + ":" + std::to_string(number) + ": ";
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string offset;
        if (!(fields >> offset))
            continue; // a comment or an empty line
        size_t used = 0;
        unsigned long at = 0;
        try {
            at = std::stoul(offset, &used, 10);
        } catch (...) {
            used = 0;
        }
        if (used != offset.size()) {
            error = where + "the offset \"" + offset + "\" is not a decimal number";
            return false;
        }
        if (at != bytes.size()) {
            error = where + "offset " + offset + ", but the bytes above end at " + std::to_string(bytes.size());
            return false;
        }
        std::string byte;
        while (fields >> byte) {
            if (byte.size() != 2 || !std::isxdigit(static_cast<unsigned char>(byte[0])) ||
                !std::isxdigit(static_cast<unsigned char>(byte[1]))) {
                error = where + "\"" + byte + "\" is not a byte in two hex digits";
                return false;
            }
            bytes += static_cast<char>(std::stoi(byte, nullptr, 16));
        }
    }
    return true;
}

// The first offset at which two byte strings differ, or npos when they are equal.
inline size_t First_Difference(const std::string& a, const std::string& b)
{
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return i;
    return a.size() == b.size() ? std::string::npos : n;
}
