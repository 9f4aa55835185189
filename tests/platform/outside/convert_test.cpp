/*
 * Feeds small needle files, a four byte head with width and height followed by one byte per
 * needle, to Convert2PAT and compares the whole output. The expected files are built by hand: a
 * zeroed head with the same width and height, then rows with two needles to a byte. Bad input must
 * give an empty result.
 */
#include "platform/outside/convert.h"

#include <gtest/gtest.h>

#include <vector>

namespace convert_test {

using Bytes = std::vector<uint8_t>;

// Five needles, two rows: the high nibbles of the codes must not reach the output.
const Bytes kDat5x2 = {5, 0, 2, 0,
                                              0x01, 0x23, 0xF4, 0x05, 0x16,
                                              0x0F, 0x00, 0x3A, 0xB7, 0x4C};

// Five needles round up to 3 bytes a row, so the file has 16 + 2 * 3 = 22 bytes. The first needle
// of a pair takes the high nibble: 0x01, 0x23 give 0x13, and the odd last 0x16 gives 0x60.
Bytes Packed5x2() {
    Bytes out(16 + 2 * 3, 0);
    out[0] = 5;
    out[2] = 2;
    const uint8_t rows[] = {0x13, 0x45, 0x60, 0xF0, 0xA7, 0xC0};
    std::copy(std::begin(rows), std::end(rows), out.begin() + 16);
    return out;
}

TEST(Convert2PAT, PacksAnOddWidthTwoNeedlesToAByte) {
    // Below 32 needles the ".pat" rows start at byte 16 as well.
    for (uint8_t kind = 0; kind <= 4; ++kind) {
        EXPECT_EQ(Convert2PAT(kDat5x2, kind), Packed5x2()) << int{kind};
    }
}

TEST(Convert2PAT, PatRowsStartAtHalfTheWidthFromFortyNeedles) {
    Bytes dat = {40, 0, 1, 0};
    for (int i = 0; i < 40; ++i) dat.push_back(static_cast<uint8_t>(i % 16));

    Bytes row;
    for (int i = 0; i < 40; i += 2) row.push_back(static_cast<uint8_t>((i % 16) << 4 | (i + 1) % 16));
    const struct {
        uint8_t kind;
        // Kind 0 keeps the rows at 16; for the other two kinds they start at 40 / 2 = 20.
        size_t start;
    } cases[] = {{0, 16}, {1, 20}, {3, 20}};
    for (const auto& c : cases) {
        Bytes expected(c.start, 0);
        expected[0] = 40;
        expected[2] = 1;
        expected.insert(expected.end(), row.begin(), row.end());
        EXPECT_EQ(Convert2PAT(dat, c.kind), expected) << int{c.kind};
    }
}

TEST(Convert2PAT, ANeedleFileShorterThanItsHeadOrAnUnknownKindGivesNothing) {
    // A whole kDat5x2 has 4 + 5 * 2 = 14 bytes, so the cut row leaves 13.
    const struct {
        const char* what;
        Bytes dat;
        uint8_t kind;
    } cases[] = {
        {"no bytes", {}, 0},
        {"head cut short", {5, 0, 2}, 0},
        {"last row cut short", Bytes(kDat5x2.begin(), kDat5x2.end() - 1), 1},
        {"unknown kind", kDat5x2, 5},
    };
    for (const auto& c : cases) EXPECT_EQ(Convert2PAT(c.dat, c.kind), Bytes()) << c.what;
}

}  // namespace convert_test
