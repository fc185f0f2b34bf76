/*
 * Checks a fixed-size message packet and the byte queue that packets are appended to. Values go in
 * with << and come back in the same order with >>, both working on one payload behind a 4-byte
 * header whose first two bytes hold the payload length. The tests push each side to its limit and
 * expect an operation that does not fit to change nothing. The queue is driven through a numbered
 * operation code and needs its buffers set up first.
 */
#include "core/host/NT_Packet_Buffer.h"
#include "core/host/PN_Packet.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace {

// Reads the length from the raw header, low byte first, so the stored bytes are checked apart from
// the getter. 508 is 0xFC, 0x01.
int Length_Word(const PN_Packet& p)
{
    return p.Get_Buffer()[0] | (p.Get_Buffer()[1] << 8);
}

} // namespace

TEST(PN_Packet, IntsFillThePayloadAndTheNextIsDroppedWhole)
{
    PN_Packet p(7);
    // 127 ints of 4 bytes make 508, which with the 4-byte header fills the 512-byte packet
    // exactly.
    for (int k = 0; k < 127; ++k)
        p << k;
    EXPECT_EQ(p.Get_Payload_Length(), 508);
    p << 999;
    EXPECT_EQ(p.Get_Payload_Length(), 508);
    EXPECT_EQ(p.Get_Written(), 508);
    EXPECT_EQ(Length_Word(p), 508);
    EXPECT_EQ(p.Get_ID(), 7);
    int last = -1;
    for (int k = 0; k < 127; ++k)
        p >> last;
    EXPECT_EQ(last, 126);
    p >> last; // past the payload
    EXPECT_EQ(last, 126);
}

TEST(PN_Packet, SmallerValuesStillFitAfterADroppedOne)
{
    // the cloud blob: eleven words, then 500 star bytes of which 464 fit
    PN_Packet p;
    for (int k = 0; k < 11; ++k)
        p << k;
    int stored = 0;
    for (int k = 0; k < 500; ++k) {
        int before = p.Get_Payload_Length();
        p << static_cast<unsigned char>(k);
        stored += p.Get_Payload_Length() - before;
    }
    // Eleven ints take 44 bytes, and 508 - 44 = 464. The remaining 36 one-byte writes must leave
    // the length as it is.
    EXPECT_EQ(stored, 464);
    PN_Packet q;
    // 126 ints are 504 bytes, so the float ends exactly at 508 and even a one-byte bool is then
    // refused.
    for (int k = 0; k < 126; ++k)
        q << k;
    q << 1.5f; // 508: full
    q << true;
    EXPECT_EQ(q.Get_Payload_Length(), 508);
    PN_Packet r;
    for (int k = 0; k < 125; ++k)
        r << k;
    r << 5L; // 500 + 8 = 508
    r << static_cast<unsigned char>(1);
    EXPECT_EQ(r.Get_Payload_Length(), 508);
}

TEST(PN_Packet, ReadsStayWithinThePayload)
{
    PN_Packet p;
    p << static_cast<unsigned short>(0x1234);
    int v = 42;
    // The refused 4-byte read must not move the read position either, or the short below would no
    // longer be found whole.
    p >> v; // payload length 2
    EXPECT_EQ(v, 42);
    unsigned short u = 0;
    p >> u;
    EXPECT_EQ(u, 0x1234);

    // a copied image whose header claims more than the buffer holds
    uint8_t image[PN_Packet::Size] = {};
    // The length word becomes 65535. Reads must be held to the 508 bytes that exist, so 127 ints
    // come out and the 128th leaves v alone.
    image[0] = 0xFF;
    image[1] = 0xFF;
    PN_Packet c;
    c.CopyToBuffer(image, sizeof(image));
    for (int k = 0; k < 127; ++k)
        c >> v;
    v = 42;
    c >> v;
    EXPECT_EQ(v, 42);
}

TEST(PN_Packet, EveryKindRoundTrips)
{
    PN_Packet p;
    p << true << static_cast<unsigned char>(200) << static_cast<short>(-3) << static_cast<unsigned short>(60000) << -5
      << 2.25f << -7L << 9UL << "abc" << L"w\u00e9";
    bool b = false;
    unsigned char uc = 0;
    short s = 0;
    unsigned short us = 0;
    int i = 0;
    float f = 0;
    long l = 0;
    unsigned long ul = 0;
    char text[8] = {};
    wchar_t wide[4] = {};
    p >> b >> uc >> s >> us >> i >> f >> l >> ul >> text >> wide;
    EXPECT_TRUE(b);
    EXPECT_EQ(uc, 200);
    EXPECT_EQ(s, -3);
    EXPECT_EQ(us, 60000);
    EXPECT_EQ(i, -5);
    EXPECT_EQ(f, 2.25f);
    EXPECT_EQ(l, -7L);
    EXPECT_EQ(ul, 9UL);
    EXPECT_STREQ(text, "abc");
    EXPECT_EQ(std::wstring(wide), L"w\u00e9");
    // Text is stored with its terminator: "abc" takes 4 bytes, and the two wide characters plus
    // terminator take 3 * 4 = 12.
    EXPECT_EQ(p.Get_Payload_Length(), 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 12);
}

TEST(PN_Packet, TextReadsAreBoundedByTheDestinationAndThePayload)
{
    PN_Packet p;
    p << "longer than four";
    char small[4] = "xy";
    // The stored text needs 17 bytes with its terminator. A destination of 4 gets nothing rather
    // than a cut text, and the read position stays, so the larger array below still reads it from
    // the start.
    p >> small;
    EXPECT_STREQ(small, "xy");
    char big[32] = {};
    p >> big;
    EXPECT_STREQ(big, "longer than four");

    // no terminator inside the payload
    PN_Packet q;
    q.WriteData("abc", 3);
    char out[8] = "keep";
    q >> out;
    EXPECT_STREQ(out, "keep");
}

TEST(PN_Packet, NestedPacketCarriesIdLengthAndPayload)
{
    PN_Packet inner(9);
    inner << 11 << 22;
    PN_Packet outer;
    outer << inner;
    // A nested packet is written as a 4-byte id, a 4-byte length and then its payload, here two
    // ints.
    EXPECT_EQ(outer.Get_Payload_Length(), 4 + 4 + 8);
    PN_Packet back;
    outer >> back;
    EXPECT_EQ(back.Get_ID(), 9);
    int a = 0, b = 0;
    back >> a >> b;
    EXPECT_EQ(a, 11);
    EXPECT_EQ(b, 22);
}

// A nested length near the largest int wrapped the bounds check, and a 2 GiB
// copy ran past the buffer.
TEST(PN_Packet, LengthsNearTheLargestIntAreRefused)
{
    uint8_t image[PN_Packet::Size] = {};
    image[0] = 0xFC; // payload length 508
    image[1] = 0x01;
    image[4] = 7; // the nested packet's id, then its length
    const uint8_t length[4] = {0xFF, 0xFF, 0xFF, 0x7F};
    // Offset 8 is past the outer header and the nested id. The four bytes, low byte first, are
    // 0x7FFFFFFF.
    std::memcpy(image + 8, length, 4);
    PN_Packet p;
    p.CopyToBuffer(image, sizeof(image));
    PN_Packet nested;
    p >> nested;
    EXPECT_EQ(nested.Get_Payload_Length(), 0);
    EXPECT_EQ(nested.Get_ID(), 0);

    uint8_t buffer[16] = {};
    // Adding a position of 4 to either of the first two values passes the int range and turns
    // negative, which a plain "position + n > limit" test would let through. The third does not
    // wrap with 4 but is still far too long.
    for (int n : {INT32_MAX, INT32_MAX - 3, INT32_MAX - PN_Packet::Size}) {
        EXPECT_FALSE(p.ReadData(buffer, n)) << n;
        EXPECT_FALSE(nested.WriteData(buffer, n)) << n;
    }
    EXPECT_EQ(nested.Get_Payload_Length(), 0);
}

TEST(PN_Packet, CopyToBufferTakesAtMost512Bytes)
{
    std::vector<uint8_t> bytes(600, 0xAB);
    bytes[0] = 8;
    bytes[1] = 0;
    PN_Packet p;
    p << 5;
    p.CopyToBuffer(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(std::memcmp(p.Get_Buffer(), bytes.data(), PN_Packet::Size), 0);
    EXPECT_EQ(p.Get_Payload_Length(), 8);
    // A negative size leaves an empty packet with its old bytes zeroed, not the previous contents.
    p.CopyToBuffer(bytes.data(), -1);
    EXPECT_EQ(p.Get_Payload_Length(), 0);
    EXPECT_EQ(p.Get_Buffer()[4], 0);
}

TEST(PN_Packet, CopyAndAssignment)
{
    PN_Packet a(3);
    a << 1 << 2;
    PN_Packet b(a);
    EXPECT_EQ(b.Get_ID(), 3);
    int v = 0;
    b >> v;
    EXPECT_EQ(v, 1);

    // assignment moves the payload bytes only; this header stays
    PN_Packet c(4);
    c << 7;
    c = a;
    EXPECT_EQ(c.Get_ID(), 4);
    // c held one int, so its length stays 4 although a carries 8 bytes. Only the first of a's
    // values can be read from c.
    EXPECT_EQ(c.Get_Payload_Length(), 4);
    c >> v;
    EXPECT_EQ(v, 1);
}

TEST(NT_Packet_Buffer, QueueNeverWritesPastItsSize)
{
    NT_Packet_Buffer q;
    PN_Packet p;
    EXPECT_FALSE(q.Operation(0, &p)); // no buffers yet
    q.Init_NT_Packet_Buffer(100);
    for (int k = 0; k < 11; ++k)
        p << k; // 48 bytes with the header
    // Two packets of 48 bytes fill 96 of the 100; a third would need 144 and is refused whole.
    EXPECT_TRUE(q.Operation(0, &p));
    EXPECT_TRUE(q.Operation(0, &p));
    EXPECT_EQ(q.Get_Used(), 96);
    EXPECT_FALSE(q.Operation(0, &p));
    EXPECT_EQ(q.Get_Used(), 96);
    EXPECT_EQ(q.Get_Buffer_PacketSize_Current(), 48);

    PN_Packet big;
    for (int k = 0; k < 30; ++k)
        big << k;
    // 30 ints and the header make 124 bytes, more than the 96 queued, so nothing may be removed.
    EXPECT_FALSE(q.Operation(1, &big)); // larger than what is queued
    EXPECT_EQ(q.Get_Used(), 96);
    EXPECT_TRUE(q.Operation(1, &p));
    EXPECT_EQ(q.Get_Used(), 48);
    EXPECT_NE(q.Get_Buffer_Current(), nullptr);
    EXPECT_TRUE(q.Operation(2, nullptr));
    EXPECT_EQ(q.Get_Used(), 0);
    EXPECT_EQ(q.Get_Buffer_Current(), nullptr);
    EXPECT_FALSE(q.Operation(1, &p)); // empty: nothing to take
    EXPECT_EQ(q.Get_Used(), 0);

    q.Operation(0, &p);
    PN_Packet one;
    // The empty packet is 4 bytes, a bare header, and 4 of the 48 queued bytes stay, not 44.
    q.Delete_Right(one);
    EXPECT_EQ(q.Get_Used(), 4);
    q.Delete_Right();
    EXPECT_EQ(q.Get_Used(), 0);
}

TEST(NT_Packet_Buffer, TwoThreadsAppendUnderTheLock)
{
    NT_Packet_Buffer q;
    q.Init_NT_Packet_Buffer(8192);
    PN_Packet p;
    p << 1; // 8 bytes
    // Both threads only read p, while q is changed by both. They offer 1200 * 8 = 9600 bytes, so
    // the queue must end exactly full; an update lost between the threads could show as a wrong
    // count.
    auto add = [&q, &p] {
        for (int k = 0; k < 600; ++k)
            q.Operation(0, &p);
    };
    std::thread t(add);
    add();
    t.join();
    EXPECT_EQ(q.Get_Used(), 8192); // 1024 fit, the rest were refused
}
