/*
 * Builds and reads a packet held in one fixed buffer, a header with an ID and a payload length
 * followed by the payload. Writes go through WriteData, which moves m_Write and raises the length
 * in the header; reads move m_Read separately and stop at Payload_End. Values carry no type marks,
 * so they must be read in the order and with the types they were written. The stream operators
 * return the packet, not success: a value that does not fit is left out, and a number that cannot
 * be read keeps its old value.
 */
#include "core/host/PN_Packet.h"

#include <algorithm>
#include <cstring>
#include <cwchar>

namespace {

// The image is little-endian whatever the machine.
template <typename T>
void Put_LE(uint8_t* p, T v, int n)
{
    // Negative values are sign-extended here, and the loop then keeps the low n bytes. 0x1234 with
    // n of 2 is stored as 0x34, 0x12.
    uint64_t u = static_cast<uint64_t>(v);
    for (int k = 0; k < n; ++k)
        p[k] = static_cast<uint8_t>(u >> (8 * k));
}

uint64_t Get_LE(const uint8_t* p, int n)
{
    uint64_t u = 0;
    for (int k = 0; k < n; ++k)
        u |= static_cast<uint64_t>(p[k]) << (8 * k);
    return u;
}

} // namespace

PN_Packet::PN_Packet()
{
    Clear();
}

PN_Packet::PN_Packet(uint16_t id)
{
    Clear();
    Set_ID(id);
}

// Takes the whole image with its ID and length, unlike assignment, but not the other packet's read
// and write positions.
PN_Packet::PN_Packet(const PN_Packet& other)
{
    std::memcpy(m_Buffer, other.m_Buffer, Size);
    m_Written = other.m_Written;
}

PN_Packet& PN_Packet::operator=(const PN_Packet& other)
{
    // the other's payload only; this header and positions stay
    if (this != &other) {
        // The length comes from the other packet's header, which may claim more than a payload can
        // hold.
        int n = std::min<int>(other.Get_Payload_Length(), Payload_Max);
        std::memmove(m_Buffer + m_Start, other.m_Buffer + other.m_Start, static_cast<size_t>(n));
    }
    return *this;
}

void PN_Packet::Clear()
{
    std::memset(m_Buffer, 0, Size);
    m_Start = m_Read = m_Write = Header_Size;
    m_End = Size;
    m_Written = 0;
}

// Rewinds the positions only. The bytes, the ID and the payload length stay, so the payload can be
// read again from its start.
void PN_Packet::ReUse()
{
    m_Start = m_Read = m_Write = Header_Size;
}

void PN_Packet::CopyToBuffer(const void* bytes, int len)
{
    Clear();
    // Bad input still leaves a cleared packet, not the earlier contents.
    if (len < 0 || bytes == nullptr)
        return;
    int n = std::min(len, Size);
    std::memcpy(m_Buffer, bytes, static_cast<size_t>(n));
    // Counts payload bytes only, so an image no longer than the header gives 0. Reading begins at
    // the first payload byte, where Clear put the position.
    m_Written = std::max(0, n - Header_Size);
}

uint16_t PN_Packet::Get_Payload_Length() const
{
    return static_cast<uint16_t>(Get_LE(m_Buffer + m_Length_Pos, 2));
}

void PN_Packet::Set_Payload_Length(uint16_t n)
{
    Put_LE(m_Buffer + m_Length_Pos, n, 2);
}

uint16_t PN_Packet::Get_ID() const
{
    return static_cast<uint16_t>(Get_LE(m_Buffer + m_ID_Pos, 2));
}

void PN_Packet::Set_ID(uint16_t id)
{
    Put_LE(m_Buffer + m_ID_Pos, id, 2);
}

int PN_Packet::Payload_End() const
{
    // a copied-in header may claim more than the buffer holds
    return std::min(m_Start + static_cast<int>(Get_Payload_Length()), m_End);
}

bool PN_Packet::Can_Read(int n) const
{
    // what is left, never position + n: a length near the largest int would wrap
    return n >= 0 && n <= Payload_End() - m_Read;
}

bool PN_Packet::WriteData(const void* bytes, int n)
{
    // Compares with the room left, so a huge n cannot overflow a sum. A refused write changes
    // neither the position nor the length.
    if (n < 0 || n > m_End - m_Write)
        return false;
    if (n > 0)
        std::memcpy(m_Buffer + m_Write, bytes, static_cast<size_t>(n));
    m_Write += n;
    m_Written += n;
    Set_Payload_Length(static_cast<uint16_t>(Get_Payload_Length() + n));
    return true;
}

bool PN_Packet::ReadData(void* bytes, int n)
{
    if (!Can_Read(n))
        return false;
    if (n > 0)
        std::memcpy(bytes, m_Buffer + m_Read, static_cast<size_t>(n));
    m_Read += n;
    return true;
}

// ---- writes

namespace {

template <typename T>
void Write_LE(PN_Packet& p, T v, int n)
{
    // Eight bytes is the widest value, so n must not exceed 8.
    uint8_t b[8];
    Put_LE(b, v, n);
    p.WriteData(b, n);
}

} // namespace

PN_Packet& PN_Packet::operator<<(bool v)
{
    Write_LE(*this, v ? 1 : 0, 1);
    return *this;
}

PN_Packet& PN_Packet::operator<<(unsigned char v)
{
    Write_LE(*this, v, 1);
    return *this;
}

PN_Packet& PN_Packet::operator<<(short v)
{
    Write_LE(*this, static_cast<uint16_t>(v), 2);
    return *this;
}

PN_Packet& PN_Packet::operator<<(unsigned short v)
{
    Write_LE(*this, v, 2);
    return *this;
}

PN_Packet& PN_Packet::operator<<(int v)
{
    Write_LE(*this, static_cast<uint32_t>(v), 4);
    return *this;
}

PN_Packet& PN_Packet::operator<<(float v)
{
    uint32_t u;
    // Copies the bit pattern, so the float comes back exactly as it was written.
    std::memcpy(&u, &v, 4);
    Write_LE(*this, u, 4);
    return *this;
}

PN_Packet& PN_Packet::operator<<(long v)
{
    // Always eight bytes, also on platforms where long has four, so the image does not depend on
    // the machine.
    Write_LE(*this, static_cast<uint64_t>(v), 8);
    return *this;
}

PN_Packet& PN_Packet::operator<<(unsigned long v)
{
    Write_LE(*this, static_cast<uint64_t>(v), 8);
    return *this;
}

PN_Packet& PN_Packet::operator<<(const char* text)
{
    if (text == nullptr)
        text = "";
    // The terminator is written too, because Read_Text needs it to find the end: "abc" takes 4
    // bytes. A text too long for a payload is left out whole, not cut.
    size_t n = std::strlen(text) + 1;
    if (n <= static_cast<size_t>(Payload_Max))
        WriteData(text, static_cast<int>(n));
    return *this;
}

PN_Packet& PN_Packet::operator<<(const wchar_t* text)
{
    if (text == nullptr)
        text = L"";
    // Each unit takes four bytes whatever the size of wchar_t, so a text of two characters takes
    // 12 with its terminator.
    size_t units = std::wcslen(text) + 1;
    if (units > static_cast<size_t>(Payload_Max / 4))
        return *this;
    uint8_t b[Payload_Max];
    for (size_t k = 0; k < units; ++k)
        Put_LE(b + 4 * k, static_cast<uint32_t>(text[k]), 4);
    WriteData(b, static_cast<int>(units * 4));
    return *this;
}

// Writes the ID and the length as four-byte ints before the payload, so a nested payload of 10
// bytes takes 18. The reading operator expects exactly this layout.
PN_Packet& PN_Packet::operator<<(const PN_Packet& nested)
{
    int n = std::min<int>(nested.Get_Payload_Length(), Payload_Max);
    *this << static_cast<int>(nested.Get_ID());
    *this << n;
    WriteData(nested.m_Buffer + nested.m_Start, n);
    return *this;
}

// ---- reads

namespace {

bool Read_LE(PN_Packet& p, uint64_t& u, int n)
{
    uint8_t b[8];
    if (!p.ReadData(b, n))
        return false;
    u = Get_LE(b, n);
    return true;
}

} // namespace

PN_Packet& PN_Packet::operator>>(bool& v)
{
    uint64_t u;
    if (Read_LE(*this, u, 1))
        v = u != 0;
    return *this;
}

PN_Packet& PN_Packet::operator>>(unsigned char& v)
{
    uint64_t u;
    if (Read_LE(*this, u, 1))
        v = static_cast<unsigned char>(u);
    return *this;
}

PN_Packet& PN_Packet::operator>>(short& v)
{
    uint64_t u;
    if (Read_LE(*this, u, 2))
        v = static_cast<short>(static_cast<uint16_t>(u));
    return *this;
}

PN_Packet& PN_Packet::operator>>(unsigned short& v)
{
    uint64_t u;
    if (Read_LE(*this, u, 2))
        v = static_cast<unsigned short>(u);
    return *this;
}

PN_Packet& PN_Packet::operator>>(int& v)
{
    uint64_t u;
    if (Read_LE(*this, u, 4))
        v = static_cast<int>(static_cast<uint32_t>(u));
    return *this;
}

PN_Packet& PN_Packet::operator>>(float& v)
{
    uint64_t u;
    if (Read_LE(*this, u, 4)) {
        uint32_t w = static_cast<uint32_t>(u);
        std::memcpy(&v, &w, 4);
    }
    return *this;
}

PN_Packet& PN_Packet::operator>>(long& v)
{
    uint64_t u;
    if (Read_LE(*this, u, 8))
        v = static_cast<long>(u);
    return *this;
}

PN_Packet& PN_Packet::operator>>(unsigned long& v)
{
    uint64_t u;
    if (Read_LE(*this, u, 8))
        v = static_cast<unsigned long>(u);
    return *this;
}

// Checks before each step that the bytes are there. The position moves past each field as it is
// taken, so stopping at a later check leaves it behind the fields already read.
PN_Packet& PN_Packet::operator>>(PN_Packet& nested)
{
    int id = 0;
    int n = 0;
    if (!Can_Read(4))
        return *this;
    *this >> id;
    if (!Can_Read(4))
        return *this;
    *this >> n;
    // n comes from the packet's own bytes, so it is tested before it is used as a size.
    if (n < 0 || !Can_Read(n))
        return *this;
    nested.Set_ID(static_cast<uint16_t>(id));
    // Appends at the nested packet's write position and adds to its length, so pass in an empty
    // packet to get just this payload.
    nested.WriteData(m_Buffer + m_Read, n);
    m_Read += n;
    return *this;
}

// size counts the terminator: "abc" needs room for 4 and moves the position by 4. On failure
// neither the text nor the position changes, so the caller can still try another read.
bool PN_Packet::Read_Text(char* text, size_t size)
{
    int end = Payload_End();
    int n = 0;
    while (m_Read + n < end && m_Buffer[m_Read + n] != 0)
        ++n;
    // no terminator inside the payload, or more than the caller can hold
    if (m_Read + n >= end || static_cast<size_t>(n) + 1 > size)
        return false;
    return ReadData(text, n + 1);
}

bool PN_Packet::Read_Text(wchar_t* text, size_t units)
{
    int end = Payload_End();
    int n = 0;
    // Steps through whole four-byte units, so a unit cut off by the end of the payload is never
    // read.
    while (m_Read + 4 * n + 4 <= end && Get_LE(m_Buffer + m_Read + 4 * n, 4) != 0)
        ++n;
    if (m_Read + 4 * n + 4 > end || static_cast<size_t>(n) + 1 > units)
        return false;
    // Runs up to and including n, which copies the terminator as well.
    for (int k = 0; k <= n; ++k)
        text[k] = static_cast<wchar_t>(Get_LE(m_Buffer + m_Read + 4 * k, 4));
    m_Read += 4 * (n + 1);
    return true;
}
