// BMP files read as they are stored: rows top first whichever way the file holds them,
// the pixel size and colour table kept, and every file that does not hold what its
// headers promise refused.

#include "korvane/edit/bmp_picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/win/byte_order.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace bmp_picture_test {

// A BMP file: headers, `table` (one 32-bit entry each), then `pixels` as given.
std::vector<uint8_t> Bmp(int32_t width, int32_t height, uint16_t bits, const std::vector<uint32_t>& table,
                         const std::vector<uint8_t>& pixels, uint32_t used = 0) {
    // 14 bytes of file header and 40 of picture header. The rest starts as zeros, so the
    // compression field at 30 means uncompressed.
    std::vector<uint8_t> file(54 + 4 * table.size());
    file[0] = 'B';
    file[1] = 'M';
    // The pixels are not appended yet, so the present size is exactly where they will begin.
    zt::PutU32LE(&file[10], static_cast<uint32_t>(file.size()));
    zt::PutU32LE(&file[14], 40);
    zt::PutI32LE(&file[18], width);
    zt::PutI32LE(&file[22], height);
    zt::PutU16LE(&file[26], 1);
    zt::PutU16LE(&file[28], bits);
    // The count of table entries; 0 stands for the full table of the bit depth.
    zt::PutU32LE(&file[46], used);
    for (size_t i = 0; i < table.size(); ++i) zt::PutU32LE(&file[54 + 4 * i], table[i]);
    file.insert(file.end(), pixels.begin(), pixels.end());
    zt::PutU32LE(&file[2], static_cast<uint32_t>(file.size()));
    return file;
}

TEST(BmpPicture, EightBitsBottomUpComeTopFirstWithTheirTable) {
    // 3 × 2, two table entries; the stored first row is the picture's bottom.
    const auto file = Bmp(3, 2, 8, {0x00102030, 0x00405060}, {1, 0, 1, 9, 0, 1, 0, 9}, 2);
    PictureBits p;
    ASSERT_TRUE(DecodeBmpPicture(file, p));
    EXPECT_EQ(p.width, 3);
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.bitsPerPixel, 8);
    EXPECT_EQ(p.lineBytes, 4);
    // Whole lines change places, and the padding byte 9 moves along with each.
    EXPECT_EQ(p.bits, (std::vector<uint8_t>{0, 1, 0, 9, 1, 0, 1, 9}));
    EXPECT_EQ(p.colorTable, (std::vector<uint32_t>{0x00102030, 0x00405060}));
}

TEST(BmpPicture, TopDownAndTrueColourKeepTheirRows) {
    // 2 × 2 at 24 bits, stored top first (negative height): rows of 8 bytes.
    const std::vector<uint8_t> pixels = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    PictureBits p;
    ASSERT_TRUE(DecodeBmpPicture(Bmp(2, -2, 24, {}, pixels), p));
    // The negative height only tells the row order; the picture gets its absolute value.
    EXPECT_EQ(p.height, 2);
    EXPECT_EQ(p.lineBytes, 8);
    // Six bytes of pixels are padded to a line of 8, and rows already stored top first stay as
    // they are.
    EXPECT_EQ(p.bits, pixels);
    EXPECT_TRUE(p.colorTable.empty());
}

TEST(BmpPicture, OneBitPicturesGetAWholeTableWhenNoneIsCounted) {
    PictureBits p;
    // Nine pixels need two bytes, padded to a line of four. The count of entries is left at 0,
    // which at 1 bit means two.
    ASSERT_TRUE(DecodeBmpPicture(Bmp(9, 1, 1, {0, 0xFFFFFF}, {0x80, 0x80, 0, 0}), p));
    EXPECT_EQ(p.bitsPerPixel, 1);
    EXPECT_EQ(p.lineBytes, 4);
    EXPECT_EQ(p.colorTable.size(), 2u);
}

TEST(BmpPicture, FilesThatDoNotHoldWhatTheyPromiseAreRefused) {
    // 54 bytes of headers, 8 of table and 8 of pixels make 70, with nothing to spare: losing one
    // byte already cuts the last row.
    const auto good = Bmp(3, 2, 8, {1, 2}, std::vector<uint8_t>(8, 0), 2);
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    // Each edit spoils one thing in a fresh copy. INT_MIN is there because its absolute value does
    // not fit in 32 bits. A count of 0 at 8 bits asks for 256 entries, 1024 bytes, far more than
    // the file holds.
    const struct {
        const char* what;
        Edit edit;
    } cases[] = {
        {"not a BMP", [](auto& f) { f[1] = 'X'; }},
        {"a row short", [](auto& f) { f.pop_back(); }},
        {"headers cut", [](auto& f) { f.resize(50); }},
        {"an older header", [](auto& f) { zt::PutU32LE(&f[14], 12); }},
        {"a header past the end", [](auto& f) { zt::PutU32LE(&f[14], 4000); }},
        {"no width", [](auto& f) { zt::PutI32LE(&f[18], 0); }},
        {"no height", [](auto& f) { zt::PutI32LE(&f[22], 0); }},
        {"the least height", [](auto& f) { zt::PutI32LE(&f[22], INT_MIN); }},
        {"a huge width", [](auto& f) { zt::PutI32LE(&f[18], INT_MAX); }},
        {"12 bits", [](auto& f) { zt::PutU16LE(&f[28], 12); }},
        {"run-length coded", [](auto& f) { zt::PutU32LE(&f[30], 1); }},
        {"pixels past the end", [](auto& f) { zt::PutU32LE(&f[10], 70000); }},
        {"a table past the end", [](auto& f) { zt::PutU32LE(&f[46], 0); }},  // 256 entries
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> file = good;
        c.edit(file);
        PictureBits p;
        // A marker value: a refused file must leave the caller's picture as it was.
        p.width = 77;
        EXPECT_FALSE(DecodeBmpPicture(file, p)) << c.what;
        EXPECT_EQ(p.width, 77) << c.what;
    }
}

TEST(BmpPicture, ReadsTheFileWhateverTheCaseOfItsName) {
    zt_test::TempFolder folder;
    // One 32-bit pixel fills its line exactly, so there is no padding, and the fourth byte must
    // come back as well.
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder / "Shoe.BMP", Bmp(1, 1, 32, {}, {1, 2, 3, 4})));
    PictureBits p;
    ASSERT_TRUE(ReadBmpPicture(folder / "shoe.bmp", p));
    EXPECT_EQ(p.bits, (std::vector<uint8_t>{1, 2, 3, 4}));
    EXPECT_FALSE(ReadBmpPicture(folder / "none.bmp", p));
}

}  // namespace bmp_picture_test
}  // namespace korvane
