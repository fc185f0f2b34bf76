#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Little-endian records written and read field by field, so the bytes on disk never
// depend on the compiler's padding.
class Byte_Writer
{
public:
    void Put_U8(uint8_t v) { Data.push_back(static_cast<char>(v)); }
    void Put_U16(uint16_t v);
    void Put_I32(int32_t v);
    void Put_I64(int64_t v);
    void Put_Bytes(const void* p, size_t n) { Data.append(static_cast<const char*>(p), n); }
    const std::string& Bytes() const { return Data; }

private:
    std::string Data;
};

// Reads whole fields only: a field cut by the end of the data is left untouched.
class Byte_Reader
{
public:
    Byte_Reader(const std::string& data) : Data(data) {}
    bool Get_U8(uint8_t& v);
    bool Get_U16(uint16_t& v);
    bool Get_I32(int32_t& v);
    bool Get_I64(int64_t& v);
    bool Get_Bytes(void* p, size_t n);
    bool Skip(size_t n);
    size_t Left() const { return Data.size() - Pos; }

private:
    const std::string& Data;
    size_t Pos = 0;
};

// The biggest save is a ranking cache of some 30 KB; a file far past that is not one.
const size_t Save_File_Max = 1u << 20;

// Whole file, false when it is not there. A save that is there but cannot be
// used (unreadable, bigger than any save, or cut short below) is set aside:
// kept beside itself as "<name>.bad-<date>", with one line saying so, so the
// next save cannot overwrite it; its loader then goes on as with no file.
bool Read_Save_File(const std::string& path, std::string& out);
// True, after setting the file aside, when data is shorter than its record.
bool Save_File_Cut_Short(const std::string& path, const std::string& data, size_t need);
// Both at once: false when absent, unusable or shorter than need bytes.
bool Read_Save_File(const std::string& path, std::string& out, size_t need);
// Through a temporary file renamed over the old one; false when nothing was written.
bool Write_Save_File(const std::string& path, const std::string& bytes);
