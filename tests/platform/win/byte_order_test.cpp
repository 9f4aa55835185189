/*
 * Pins the byte layout of the fixed-width put and get functions and the failure rule of the reader
 * that walks a buffer. The reader moves past what it reads; a request for more than is left gives
 * zero or an empty span and marks it failed for good. A caller can therefore read a whole record
 * and ask Ok() once at the end.
 */
#include "platform/win/byte_order.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace byte_order_test {

using Bytes = std::vector<uint8_t>;

TEST(ByteOrder, PutsExactBytes) {
    uint8_t b[4] = {};
    zt::PutU16LE(b, 0x1234);
    EXPECT_EQ(Bytes(b, b + 2), (Bytes{0x34, 0x12}));
    // In two's complement -2 is 0xFFFE, stored low byte first as FE FF.
    zt::PutI16LE(b, -2);
    EXPECT_EQ(Bytes(b, b + 2), (Bytes{0xFE, 0xFF}));
    zt::PutU32LE(b, 0x12345678);
    EXPECT_EQ(Bytes(b, b + 4), (Bytes{0x78, 0x56, 0x34, 0x12}));
    zt::PutI32LE(b, -123456789);  // 0xF8A432EB
    EXPECT_EQ(Bytes(b, b + 4), (Bytes{0xEB, 0x32, 0xA4, 0xF8}));
    zt::PutU16BE(b, 0xABCD);
    EXPECT_EQ(Bytes(b, b + 2), (Bytes{0xAB, 0xCD}));
}

TEST(ByteOrder, GetsExactValues) {
    // The last byte, 0x82, sets the top bit of both the 32-bit value and the 16-bit one at offset
    // 2, so the signed reads must come out negative: 0x8234 is -32204.
    const uint8_t b[] = {0x78, 0x56, 0x34, 0x82};
    EXPECT_EQ(zt::GetU16LE(b), 0x5678);
    EXPECT_EQ(zt::GetU16BE(b), 0x7856);
    EXPECT_EQ(zt::GetU32LE(b), 0x82345678u);
    EXPECT_EQ(zt::GetI32LE(b), static_cast<int32_t>(0x82345678u));
    EXPECT_EQ(zt::GetI16LE(b + 2), static_cast<int16_t>(0x8234));
    const uint8_t minus1[] = {0xFF, 0xFF, 0xFF, 0xFF};
    // Without sign extension this would be 65535.
    EXPECT_EQ(zt::GetI16LE(minus1), -1);
    EXPECT_EQ(zt::GetI32LE(minus1), -1);
}

TEST(ByteReader, ReadsFieldsInSequence) {
    // The reads below take 1 + 2 + 2 + 4 + 1 + 2 = 12 bytes, exactly the whole buffer.
    const Bytes data = {0x01, 0x02, 0x03, 0xFE, 0xFF, 0x78, 0x56, 0x34, 0x12, 0x00, 0xAA, 0xBB};
    zt::ByteReader r(data);
    EXPECT_EQ(r.U8(), 0x01);
    EXPECT_EQ(r.U16(), 0x0302);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.U32(), 0x12345678u);
    r.Skip(1);
    const auto tail = r.Bytes(2);
    EXPECT_EQ(Bytes(tail.begin(), tail.end()), (Bytes{0xAA, 0xBB}));
    EXPECT_TRUE(r.Ok());
    // Asking for nothing at the very end is no failure; the one-byte read after it is.
    EXPECT_TRUE(r.Bytes(0).empty());
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.U8(), 0);
    EXPECT_FALSE(r.Ok());
}

TEST(ByteReader, TruncationGivesZeroAndStaysFailed) {
    // The huge cases guard the bounds check: a pointer plus SIZE_MAX typically wraps to just
    // before itself and would seem in range, so the count has to be compared with the bytes left.
    enum class Read { U8, U16, I16, U32, Bytes3, Skip3, BytesHuge, SkipHuge };
    struct Case {
        const char* label;
        size_t size;  // bytes available
        Read read;
    };
    const Case cases[] = {
        {"U8 of nothing", 0, Read::U8},      {"U16 of one byte", 1, Read::U16},
        {"I16 of one byte", 1, Read::I16},   {"U32 of three bytes", 3, Read::U32},
        {"Bytes(3) of two", 2, Read::Bytes3}, {"Skip(3) of two", 2, Read::Skip3},
        {"Bytes(max)", 2, Read::BytesHuge},  {"Skip(max)", 2, Read::SkipHuge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Exactly sized, so a read past the end would be a read outside the buffer.
        const Bytes data(c.size, 0xEE);
        zt::ByteReader r(data);
        // The filler is 0xEE, so a zero result cannot come from the data, and a value pieced
        // together from too few bytes would show.
        switch (c.read) {
            case Read::U8: EXPECT_EQ(r.U8(), 0); break;
            case Read::U16: EXPECT_EQ(r.U16(), 0); break;
            case Read::I16: EXPECT_EQ(r.I16(), 0); break;
            case Read::U32: EXPECT_EQ(r.U32(), 0u); break;
            case Read::Bytes3: EXPECT_TRUE(r.Bytes(3).empty()); break;
            case Read::Skip3: r.Skip(3); break;
            case Read::BytesHuge: EXPECT_TRUE(r.Bytes(SIZE_MAX).empty()); break;
            case Read::SkipHuge: r.Skip(SIZE_MAX); break;
        }
        EXPECT_FALSE(r.Ok());
        // A later read that the remaining bytes would have held still fails.
        EXPECT_EQ(r.U8(), 0);
        // An empty request, fine on a healthy reader, does not clear the failure.
        EXPECT_TRUE(r.Bytes(0).empty());
        EXPECT_FALSE(r.Ok());
    }
}

TEST(ByteReader, ReadsARecordOfExactLength) {
    // A big-endian field inside a little-endian record.
    Bytes record(6);
    zt::PutU32LE(record.data(), 0xCAFEBABE);
    zt::PutU16BE(record.data() + 4, 0x0102);
    zt::ByteReader r(record);
    EXPECT_EQ(r.U32(), 0xCAFEBABEu);
    // U16() is little-endian and would give 0x0201 here, so the field is taken as raw bytes and
    // decoded separately.
    const auto be = r.Bytes(2);
    ASSERT_EQ(be.size(), 2u);
    EXPECT_EQ(zt::GetU16BE(be.data()), 0x0102);
    EXPECT_TRUE(r.Ok());
}

TEST(ByteOrder, ReverseBitsMirrorsTheByte) {
    EXPECT_EQ(zt::ReverseBits(0x80), 0x01);
    EXPECT_EQ(zt::ReverseBits(0x01), 0x80);
    // 1100 0100 mirrored is 0010 0011; swapping only the two halves would give 0x4C.
    EXPECT_EQ(zt::ReverseBits(0xC4), 0x23);
    EXPECT_EQ(zt::ReverseBits(0x00), 0x00);
}

}  // namespace byte_order_test
