/*
 * Runs draw::ConvertMac in place over flat buffers of kCntLineSize-byte records and compares every
 * byte afterwards. The table lists only the bytes that matter: the input is laid over zeros, and
 * the expected buffer is a copy of that input with the listed changes on top, so a byte not listed
 * must keep its value. A separate record filled with 14 makes the steps meet, which ties down
 * their order.
 */
#include "libs/draw/convert_mac.h"

#include <gtest/gtest.h>

#include <vector>

namespace convert_mac_test {

// One byte of a buffer, found at record * kCntLineSize + offset.
struct Byte {
    int record;
    int offset;
    uint8_t value;
};

struct ConvertCase {
    const char* name;
    int controllerType;
    int count;
    std::vector<Byte> input;     // over records of zeros
    std::vector<Byte> expected;  // changes to the input; every other byte stays
};

// In the g cases, bytes 117 and 118 form g, low byte first, and 122 and 123 receive g + 1: 0x34
// and 0x12 make 0x1234, stored as 0x35, 0x12. For byte 85, 105 receives the place of the first set
// bit among the even bits and 106 that among the odd ones, counted from 1: 0x50 has bit 4 set, the
// third even bit, so 105 becomes 3.
const ConvertCase kCases[] = {
    {"bit orders reversed, zero stays zero",
     0,
     1,
     {{0, 81, 0x03}, {0, 84, 0x01}, {0, 87, 0xF0}, {0, 90, 0x00}},
     {{0, 81, 0xC0}, {0, 84, 0x80}, {0, 87, 0x0F}}},
    {"byte 121 from 113 without bit 7", 0, 1, {{0, 113, 0xFF}}, {{0, 121, 0x7F}}},
    {"g = 0 keeps 122-126 but clears 125 into 102",
     0,
     1,
     {{0, 122, 0x11}, {0, 123, 0x22}, {0, 124, 0x33}, {0, 125, 0x44}, {0, 126, 0x55}},
     {{0, 102, 0x44}, {0, 125, 0x00}}},
    {"g != 0 in the second record, type 1 copies 91 after 126 took 119",
     1,
     2,
     {{1, 117, 0x34}, {1, 118, 0x12}, {1, 125, 0x44}, {1, 119, 0x77}, {1, 91, 0x99}},
     {{1, 102, 0x44},
      {1, 122, 0x35},
      {1, 123, 0x12},
      {1, 124, 0x02},
      {1, 125, 0x00},
      {1, 126, 0x77},
      {1, 119, 0x99}}},
    {"g = 0x00FF carries into the high byte",
     0,
     1,
     {{0, 117, 0xFF}, {0, 119, 0x21}},
     {{0, 122, 0x00}, {0, 123, 0x01}, {0, 124, 0x01}, {0, 126, 0x21}}},
    {"type 4 copies 91 into 119", 4, 1, {{0, 91, 0x5C}, {0, 119, 0x01}}, {{0, 119, 0x5C}}},
    {"type 0 keeps 119", 0, 1, {{0, 91, 0x5C}, {0, 119, 0x01}}, {}},
    {"type 2 keeps 119", 2, 1, {{0, 91, 0x5C}, {0, 119, 0x01}}, {}},
    {"bit 7 of 95 and 96 cleared",
     0,
     1,
     {{0, 95, 0xFF}, {0, 96, 0x80}},
     {{0, 95, 0x7F}, {0, 96, 0x00}}},
    {"even and odd bits of 85: 4 and 6", 0, 1, {{0, 85, 0x50}}, {{0, 105, 3}}},
    {"even and odd bits of 85: 7 only", 0, 1, {{0, 85, 0x80}}, {{0, 106, 4}}},
    {"even and odd bits of 85: 2 and 3", 0, 1, {{0, 85, 0x0C}}, {{0, 105, 2}, {0, 106, 2}}},
    {"even and odd bits of 85: 0 and 1",
     0,
     1,
     {{0, 85, 0x03}, {0, 105, 9}, {0, 106, 9}},
     {{0, 105, 1}, {0, 106, 1}}},
    {"first of bits 0-3 of 99", 0, 1, {{0, 99, 0x08}}, {{0, 110, 4}}},
    {"bits 0-3 of 99 clear, 110 cleared", 0, 1, {{0, 99, 0xF0}, {0, 110, 7}}, {{0, 110, 0}}},
    {"bits 1 and 2 of 99", 0, 1, {{0, 99, 0x06}}, {{0, 110, 2}}},
    {"14 becomes 24 in the slot bytes only",
     0,
     1,
     {{0, 2, 14},
      {0, 6, 14},
      {0, 12, 14},
      {0, 16, 14},
      {0, 22, 14},
      {0, 26, 14},
      {0, 32, 14},
      {0, 36, 14},
      {0, 42, 14},
      {0, 46, 14},
      {0, 52, 14},
      {0, 56, 14},
      {0, 3, 14},
      {0, 1, 14},
      {0, 57, 14},
      {0, 7, 15}},
     {{0, 2, 24},
      {0, 6, 24},
      {0, 12, 24},
      {0, 16, 24},
      {0, 22, 24},
      {0, 26, 24},
      {0, 32, 24},
      {0, 36, 24},
      {0, 42, 24},
      {0, 46, 24},
      {0, 52, 24},
      {0, 56, 24}}},
    {"type 1 swaps bits 0 and 1 of 100 in every record",
     1,
     3,
     {{0, 100, 0x01}, {1, 100, 0x03}, {2, 100, 0xFD}},
     {{0, 100, 0x02}, {2, 100, 0xFE}}},
    {"type 2 leaves 100 alone", 2, 2, {{0, 100, 0x01}, {1, 100, 0x02}}, {}},
};

TEST(ConvertMac, RecordEdgeCases) {
    for (const ConvertCase& test : kCases) {
        SCOPED_TRACE(test.name);
        std::vector<uint8_t> records(test.count * kCntLineSize + 1, 0);
        records.back() = 0xA5;  // must survive: nothing past the last record is touched
        for (const Byte& b : test.input) records[b.record * kCntLineSize + b.offset] = b.value;
        // Copied after the input is written and before the conversion, so it holds the unconverted
        // bytes, guard byte included.
        std::vector<uint8_t> expected = records;
        for (const Byte& b : test.expected) expected[b.record * kCntLineSize + b.offset] = b.value;

        draw::ConvertMac(records.data(), test.count, test.controllerType);
        // The loop also covers the guard byte; damage to it is reported as byte 0 of a record
        // numbered count.
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i], expected[i])
                << "record " << i / kCntLineSize << " byte " << i % kCntLineSize;
    }
}

// Every byte holding 14: each step fires at once, and each reads its source
// before a later step writes over it.
TEST(ConvertMac, RecordOfFourteens) {
    std::vector<uint8_t> record(kCntLineSize, 14);
    // 14 is 0x0E, with bit 7 clear, so clearing that bit in 95 and 96 and copying 113 to 121 leave
    // 14 there and need no entry below.
    std::vector<uint8_t> expected = record;
    // 00001110 reversed is 01110000.
    for (int offset : {81, 84, 87, 90}) expected[offset] = 0x70;
    for (int offset : {2, 6, 12, 16, 22, 26, 32, 36, 42, 46, 52, 56}) expected[offset] = 24;
    // Taken from 125 before that byte is cleared.
    expected[102] = 14;
    expected[105] = 2;  // bits 1-3 set: bit 2 is the first even one
    // Bit 1 is the first of the odd bits.
    expected[106] = 1;
    // Bit 1 of byte 99 is the lowest one set, counted from 1.
    expected[110] = 2;
    // g + 1 is 0x0E0F, so only the low byte differs from 14.
    expected[122] = 0x0F;  // g = 0x0E0E
    expected[123] = 0x0E;
    expected[124] = 1;
    expected[125] = 0;
    expected[126] = 14;

    draw::ConvertMac(record.data(), 1, 0);
    EXPECT_EQ(record, expected);
}

}  // namespace convert_mac_test
