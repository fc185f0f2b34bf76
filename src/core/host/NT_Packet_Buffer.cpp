/*
 * Queues packets back to back in one fixed byte array. New packets go in at m_Used, and taking one
 * off the front moves the rest down, so the oldest always starts at offset 0.
 * Init_NT_Packet_Buffer has to run first, because Operation refuses everything while there is no
 * array.
 */
#include "core/host/NT_Packet_Buffer.h"

#include "core/host/PN_Packet.h"

#include <algorithm>
#include <cstring>

NT_Packet_Buffer g_NT_Packet_Buffer;
std::mutex g_NT_Packet_Buffer_Mutex;

void NT_Packet_Buffer::Init_NT_Packet_Buffer(int size)
{
    // The first positive size is final: later calls only zero the existing arrays and empty the
    // queue.
    if (!m_Data && size > 0) {
        m_Data.reset(new uint8_t[static_cast<size_t>(size)]);
        m_Scratch.reset(new uint8_t[static_cast<size_t>(size)]);
        m_Size = size;
    }
    if (m_Data) {
        std::memset(m_Data.get(), 0, static_cast<size_t>(m_Size));
        std::memset(m_Scratch.get(), 0, static_cast<size_t>(m_Size));
    }
    m_Used = 0;
    m_Read = 0;
    m_Clear = 0;
}

bool NT_Packet_Buffer::Operation(uint8_t type, PN_Packet* packet)
{
    std::lock_guard<std::mutex> lock(g_NT_Packet_Buffer_Mutex);
    if (!m_Data)
        return false;
    switch (type) {
    case 0: {
        if (packet == nullptr)
            return false;
        int n = packet->Get_Packet_Size();
        // With a size of 100 and 90 bytes used, a packet of 12 is refused and one of 10 still
        // fits.
        if (n > m_Size - m_Used)
            return false;
        std::memcpy(m_Data.get() + m_Used, packet->Get_Buffer(), static_cast<size_t>(n));
        m_Used += n;
        return true;
    }
    case 1: {
        if (packet == nullptr || m_Used <= 0)
            return false;
        // The packet serves only as a measure; its contents are not compared with the front of the
        // queue.
        int n = packet->Get_Packet_Size();
        if (n > m_Used)
            return false;
        int rest = m_Used - n;
        // Goes through the scratch array because the source and target ranges can overlap, which
        // memcpy does not allow.
        std::memcpy(m_Scratch.get(), m_Data.get() + n, static_cast<size_t>(rest));
        std::memcpy(m_Data.get(), m_Scratch.get(), static_cast<size_t>(rest));
        m_Used = rest;
        m_Read = std::min(m_Read, m_Used);
        return true;
    }
    case 2: {
        size_t n = static_cast<size_t>(std::clamp(m_Clear, 0, m_Size));
        std::memset(m_Data.get(), 0, n);
        std::memset(m_Scratch.get(), 0, n);
        m_Used = 0;
        m_Read = 0;
        return true;
    }
    default: return false;
    }
}

void NT_Packet_Buffer::Delete_Right(PN_Packet& packet)
{
    // keeps the first packet; never claims bytes that were not queued
    m_Used = std::min(m_Used, packet.Get_Packet_Size());
    m_Read = std::min(m_Read, m_Used);
}

void NT_Packet_Buffer::Delete_Right()
{
    m_Used = 0;
    m_Read = 0;
}

uint8_t* NT_Packet_Buffer::Get_Buffer_Current()
{
    if (!m_Data || m_Read >= m_Used)
        return nullptr;
    return m_Data.get() + m_Read;
}

int NT_Packet_Buffer::Get_Buffer_PacketSize_Current()
{
    if (!m_Data || m_Read + 2 > m_Used)
        return 0;
    const uint8_t* p = m_Data.get() + m_Read;
    // The length is stored low byte first: bytes 10 and 1 give 10 + 256 = 266, and with the 4
    // added the packet takes 270.
    return (p[0] | (p[1] << 8)) + 4;
}
