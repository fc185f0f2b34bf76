/*
 * Turns numbers into little-endian bytes and back, and moves whole save files to and from disk. A
 * record is read with the same sequence of field types it was written with, since no tags or
 * lengths are stored. Loaders that know their record size use the Read_Save_File taking need,
 * which reads the file and then tests its length.
 */
#include "core/Save_Bytes.h"

#include "platform/files/FileUtils.h"

#include <cstdio>

void Byte_Writer::Put_U16(uint16_t v)
{
    // The low byte goes first: 0x1234 is stored as 34 12.
    Put_U8(static_cast<uint8_t>(v));
    Put_U8(static_cast<uint8_t>(v >> 8));
}

void Byte_Writer::Put_I32(int32_t v)
{
    // Shifting the unsigned copy keeps negative values well defined; -2 becomes FE FF FF FF.
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        Put_U8(static_cast<uint8_t>(u >> (8 * i)));
}

void Byte_Writer::Put_I64(int64_t v)
{
    uint64_t u = static_cast<uint64_t>(v);
    for (int i = 0; i < 8; ++i)
        Put_U8(static_cast<uint8_t>(u >> (8 * i)));
}

bool Byte_Reader::Get_U8(uint8_t& v)
{
    // The length is tested before Pos moves, so a failed read leaves both v and the position as
    // they were.
    if (Left() < 1)
        return false;
    v = static_cast<uint8_t>(Data[Pos++]);
    return true;
}

bool Byte_Reader::Get_U16(uint16_t& v)
{
    if (Left() < 2)
        return false;
    uint16_t u = 0;
    // The cast to uint8_t stops a byte of 0x80 or more from being sign-extended over the other
    // bits.
    for (int i = 0; i < 2; ++i)
        u = static_cast<uint16_t>(u | (static_cast<uint8_t>(Data[Pos++]) << (8 * i)));
    v = u;
    return true;
}

bool Byte_Reader::Get_I32(int32_t& v)
{
    if (Left() < 4)
        return false;
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(static_cast<uint8_t>(Data[Pos++])) << (8 * i);
    v = static_cast<int32_t>(u);
    return true;
}

bool Byte_Reader::Get_I64(int64_t& v)
{
    if (Left() < 8)
        return false;
    uint64_t u = 0;
    for (int i = 0; i < 8; ++i)
        u |= static_cast<uint64_t>(static_cast<uint8_t>(Data[Pos++])) << (8 * i);
    v = static_cast<int64_t>(u);
    return true;
}

bool Byte_Reader::Get_Bytes(void* p, size_t n)
{
    // Comparing n with what is left, rather than adding it to Pos, cannot overflow for a huge n.
    if (Left() < n)
        return false;
    Data.copy(static_cast<char*>(p), n, Pos);
    Pos += n;
    return true;
}

bool Byte_Reader::Skip(size_t n)
{
    if (Left() < n)
        return false;
    Pos += n;
    return true;
}

bool Read_Save_File(const std::string& path, std::string& out)
{
    return eng::FileUtils::readOwnFile(path, out, Save_File_Max);
}

bool Save_File_Cut_Short(const std::string& path, const std::string& data, size_t need)
{
    // Extra bytes are accepted; just a shorter file is set aside.
    if (data.size() >= need)
        return false;
    eng::FileUtils::setAside(path, data.empty() ? std::string("is empty")
                                                : "is cut short (" + std::to_string(data.size()) + " of " +
                                                      std::to_string(need) + " bytes)");
    return true;
}

bool Read_Save_File(const std::string& path, std::string& out, size_t need)
{
    if (!Read_Save_File(path, out))
        return false;
    if (!Save_File_Cut_Short(path, out, need))
        return true;
    // Clearing out keeps the caller from using part of a record after a false result.
    out.clear();
    return false;
}

bool Write_Save_File(const std::string& path, const std::string& bytes)
{
    return eng::FileUtils::getInstance()->writeFileAtomically(path, bytes);
}
