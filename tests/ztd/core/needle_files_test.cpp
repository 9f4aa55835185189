/*
 * Writes needle code files byte by byte into a temporary folder and checks what three readers make
 * of them: one byte per needle, packed half bytes after a fixed head, and packed rows whose start
 * depends on the width. Fixture builders produce the well-formed files, and ReadAs carries the
 * bytes through the disk to whichever reader it is given. The refusal test then damages the same
 * builders' output, so each bad file differs from a readable one by a small change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/temp_folder.h"
#include "tests/ztd/core/machine_fixtures.h"
#include "ztd/core/needle_files.h"

namespace ztd {
namespace core_needle_files_test {

using namespace ztd_test;
using zt_test::TempFolder;
using zt_test::WriteBinaryFile;

// Two rows of five needles: the odd width leaves half a byte over in each packed row, and 15 and 0
// are the extremes of a four-bit code.
const Bytes kCodes5x2 = {1, 2, 3, 4, 5, 15, 0, 7, 8, 9};

// A failed write also gives nullopt, so a test that expects a refusal can't tell the two apart.
// Calls sharing a folder reuse one file name and rely on each write replacing the last.
std::optional<NeedleRows> ReadAs(const TempFolder& dir, const Bytes& file,
                                 std::optional<NeedleRows> (*reader)(const std::string&)) {
    const std::string path = dir / "p.dat";
    if (!WriteBinaryFile(path, file)) return std::nullopt;
    return reader(path);
}

TEST(ZtdNeedleFiles, OneBytePerNeedleKeepsTheLowFourBits) {
    TempFolder dir;
    Bytes codes = kCodes5x2;
    codes[0] = 0xF1;  // both nibbles written, as intarsia rows do
    const auto rows = ReadAs(dir, NeedleBytesFile(5, 2, codes), ReadDatBytes);
    ASSERT_TRUE(rows);
    // The expectation uses the unmodified codes, because 0xF1 & 0x0F is 1, the code needle 0 had
    // before.
    EXPECT_EQ(*rows, (NeedleRows{5, 2, kCodes5x2}));
}

TEST(ZtdNeedleFiles, PackedRowsOfOddWidth) {
    TempFolder dir;
    Bytes file = PackedNeedleFile(5, 2, kCodes5x2, 16);
    ASSERT_EQ(file.size(), 16u + 2 * 3);
    EXPECT_EQ(file[16 + 2], 0x50);  // needle 4 (0-based) is the high nibble of byte 3
    // Controller type 5 follows the rows with its auxiliary block.
    const Bytes aux = {0xAA, 'f', 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // The packed reader must accept bytes after the rows, whereas one surplus byte makes the plain
    // and pat readers refuse.
    file.insert(file.end(), aux.begin(), aux.end());
    const auto rows = ReadAs(dir, file, ReadDatPacked);
    ASSERT_TRUE(rows);
    EXPECT_EQ(*rows, (NeedleRows{5, 2, kCodes5x2}));
}

TEST(ZtdNeedleFiles, PatRowsStartAtHalfTheWidthButNotBefore16) {
    TempFolder dir;
    // Half of 20 is 10, which is raised to 16; 40 and 41 both start at 20, but a row of 41 needles
    // takes 21 bytes instead of 20.
    for (const int width : {20, 40, 41}) {
        Bytes codes(static_cast<size_t>(width) * 3);
        for (size_t i = 0; i < codes.size(); ++i) codes[i] = static_cast<uint8_t>((i * 7 + 3) % 16);
        const Bytes file = PatNeedleFile(width, 3, codes);
        const size_t start = width == 20 ? 16 : 20;
        ASSERT_EQ(file.size(), start + 3 * static_cast<size_t>((width + 1) / 2)) << width;
        EXPECT_EQ(file[start], (codes[0] << 4) | codes[1]) << width;
        const auto rows = ReadAs(dir, file, ReadPatFile);
        ASSERT_TRUE(rows) << width;
        EXPECT_EQ(*rows, (NeedleRows{width, 3, codes})) << width;
    }
}

// Files that do not hold what their head says are refused, whatever the layout.
TEST(ZtdNeedleFiles, MalformedFilesAreRefused) {
    using Reader = std::optional<NeedleRows> (*)(const std::string&);
    struct Case {
        const char* what;
        Reader reader;
        Bytes file;
    };
    const Bytes plain = NeedleBytesFile(5, 2, kCodes5x2);
    const Bytes packed = PackedNeedleFile(5, 2, kCodes5x2, 16);
    const Bytes pat = PatNeedleFile(40, 1, Bytes(40, 3));
    const auto cut = [](Bytes b, size_t n) { b.resize(b.size() - n); return b; };
    const auto flip = [](Bytes b, size_t at, uint8_t bit) { b[at] ^= bit; return b; };
    const auto grow = [](Bytes b) { b.push_back(0); return b; };
    // The flips keep the file size and change only the head: 5 ^ 4 claims width 1, and 40 ^ 2
    // claims width 42, whose rows would start at 21 and end at 42 in a file of 40 bytes.
    const Case cases[] = {
        {"plain empty", ReadDatBytes, {}},
        {"plain head only half", ReadDatBytes, {5, 0, 2}},
        {"plain one byte short", ReadDatBytes, cut(plain, 1)},
        {"plain one byte long", ReadDatBytes, grow(plain)},
        {"plain width 0", ReadDatBytes, NeedleBytesFile(0, 2, {})},
        {"plain height 0", ReadDatBytes, NeedleBytesFile(5, 0, {})},
        {"plain height flipped up", ReadDatBytes, flip(plain, 3, 0x01)},
        {"plain width flipped down", ReadDatBytes, flip(plain, 0, 0x04)},
        {"packed one byte short", ReadDatPacked, cut(packed, 1)},
        {"packed head cut", ReadDatPacked, Bytes(packed.begin(), packed.begin() + 10)},
        {"packed width flipped up", ReadDatPacked, flip(packed, 1, 0x01)},
        {"pat one byte short", ReadPatFile, cut(pat, 1)},
        {"pat one byte long", ReadPatFile, grow(pat)},
        {"pat width flipped", ReadPatFile, flip(pat, 0, 0x02)},
    };
    TempFolder dir;
    for (const Case& c : cases) EXPECT_FALSE(ReadAs(dir, c.file, c.reader)) << c.what;
    // This goes straight to the reader, since ReadAs would create the file first.
    EXPECT_FALSE(ReadDatBytes(dir / "missing.dat"));
}

}  // namespace core_needle_files_test
}  // namespace ztd
