#pragma once

#include <cstddef>
#include <cstdint>

// A fixed 512-byte message: a 4-byte header (payload length, id) and a payload
// filled and read through typed stream operators. A value that does not fit is
// dropped whole; a read past the written payload leaves its variable as it was.
class PN_Packet
{
public:
    static constexpr int Size = 512;
    static constexpr int Header_Size = 4;
    static constexpr int Payload_Max = Size - Header_Size;

    PN_Packet();
    explicit PN_Packet(uint16_t id);
    PN_Packet(const PN_Packet& other);
    PN_Packet& operator=(const PN_Packet& other);
    ~PN_Packet() {}

    void Clear();
    void ReUse();
    void CopyToBuffer(const void* bytes, int len);
    bool WriteData(const void* bytes, int n);
    bool ReadData(void* bytes, int n);
    void Make_4Byte() {}

    const uint8_t* Get_Buffer() const { return m_Buffer; }
    uint16_t Get_Payload_Length() const;
    uint16_t Get_ID() const;
    void Set_ID(uint16_t id);
    // Header plus payload: the bytes a queue or the host takes.
    int Get_Packet_Size() const { return Header_Size + Get_Payload_Length(); }
    int32_t Get_Written() const { return m_Written; }

    PN_Packet& operator<<(bool v);
    PN_Packet& operator<<(unsigned char v);
    PN_Packet& operator<<(short v);
    PN_Packet& operator<<(unsigned short v);
    PN_Packet& operator<<(int v);
    PN_Packet& operator<<(float v);
    PN_Packet& operator<<(long v);
    PN_Packet& operator<<(unsigned long v);
    PN_Packet& operator<<(const char* text);
    PN_Packet& operator<<(const wchar_t* text);
    PN_Packet& operator<<(const PN_Packet& nested);

    PN_Packet& operator>>(bool& v);
    PN_Packet& operator>>(unsigned char& v);
    PN_Packet& operator>>(short& v);
    PN_Packet& operator>>(unsigned short& v);
    PN_Packet& operator>>(int& v);
    PN_Packet& operator>>(float& v);
    PN_Packet& operator>>(long& v);
    PN_Packet& operator>>(unsigned long& v);
    PN_Packet& operator>>(PN_Packet& nested);
    // Texts are read only when they end inside the payload and fit the destination.
    template <size_t N>
    PN_Packet& operator>>(char (&text)[N])
    {
        Read_Text(text, N);
        return *this;
    }
    template <size_t N>
    PN_Packet& operator>>(wchar_t (&text)[N])
    {
        Read_Text(text, N);
        return *this;
    }
    bool Read_Text(char* text, size_t size);
    bool Read_Text(wchar_t* text, size_t units);

private:
    void Set_Payload_Length(uint16_t n);
    // Offset one past the written payload.
    int Payload_End() const;
    bool Can_Read(int n) const;

    uint8_t m_Buffer[Size];
    int m_Start = Header_Size;
    int m_Read = Header_Size;
    int m_Write = Header_Size;
    int m_End = Size;
    int32_t m_Written = 0;
    int m_Length_Pos = 0;
    int m_ID_Pos = 2;
};
