#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

class PN_Packet;

// A byte queue of packets. Operation is the one call that may come from two
// threads, so it alone takes the lock.
class NT_Packet_Buffer
{
public:
    NT_Packet_Buffer() {}
    ~NT_Packet_Buffer() {}
    NT_Packet_Buffer(const NT_Packet_Buffer&) = delete;
    NT_Packet_Buffer& operator=(const NT_Packet_Buffer&) = delete;

    void Init_NT_Packet_Buffer(int size);
    // 0 append the packet, 1 take one packet of its size off the front, 2 empty.
    // A request that does not fit the queue is refused and changes nothing.
    bool Operation(uint8_t type, PN_Packet* packet);
    void Delete_Right(PN_Packet& packet);
    void Delete_Right();
    uint8_t* Get_Buffer_Current();
    int Get_Buffer_PacketSize_Current();

    int Get_Used() const { return m_Used; }
    int Get_Size() const { return m_Size; }

private:
    std::unique_ptr<uint8_t[]> m_Data;
    std::unique_ptr<uint8_t[]> m_Scratch;
    int32_t m_Used = 0;
    int32_t m_Read = 0;
    int32_t m_Clear = 0;
    int32_t m_Size = 0;
};

extern NT_Packet_Buffer g_NT_Packet_Buffer;
extern std::mutex g_NT_Packet_Buffer_Mutex;
