// A clipboard picture becomes the paste block of colour codes.

#include "korvane/frame/core/clipboard_codes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "korvane/document/app_helpers.h"

namespace korvane {
namespace clipboard_codes_test {

// A COLORREF holds red in its low byte, then green, then blue, so shifts of 0, 8 and 16 give the
// byte order R, G, B: 0x00030201 becomes 1, 2, 3.
std::vector<uint8_t> Rgb(const std::vector<zt::COLORREF>& colors) {
    std::vector<uint8_t> rgb;
    for (const zt::COLORREF c : colors) {
        rgb.push_back(uint8_t(c));
        rgb.push_back(uint8_t(c >> 8));
        rgb.push_back(uint8_t(c >> 16));
    }
    return rgb;
}

TEST(ClipboardCodesTest, EachPixelBecomesItsNearestCodeRowByRow) {
    const auto& table = GetColorTable();
    // 3 × 2: row 0 codes 5, 32, 0; row 1 codes 17, 1 and white.
    const std::vector<uint8_t> rgb =
        Rgb({table[5], table[32], table[0], table[17], table[1], 0xFFFFFF});
    // The rows follow each other without padding: 3 x 2 pixels are exactly 18 bytes, and the
    // fourth triple starts row 1.
    const std::vector<uint8_t> codes = PictureToCodes(rgb.data(), 3, 2);
    const std::vector<uint8_t> want = {5, 32, 0, 17, 1, 255};
    EXPECT_EQ(codes, want);
}

TEST(ClipboardCodesTest, OnlyTheFirst33CodesAndWhite) {
    const auto& table = GetColorTable();
    // White (entry 255) is code 255 whatever the search.
    std::vector<zt::COLORREF> colors(table.begin() + 33, table.end() - 1);
    // These are table entries 33 to 254, laid out as one row. White is left out because its code
    // 255 would fail the limit below.
    const std::vector<uint8_t> rgb = Rgb(colors);
    const std::vector<uint8_t> codes = PictureToCodes(rgb.data(), int(colors.size()), 1);
    ASSERT_EQ(codes.size(), colors.size());
    // A colour that equals a later table entry exactly still gets the nearest of codes 0 to 32.
    for (const uint8_t code : codes) EXPECT_LE(code, 32);
}

TEST(ClipboardCodesTest, SizeIsWidthTimesHeight) {
    const std::vector<uint8_t> rgb(7 * 5 * 3, 0x80);
    EXPECT_EQ(PictureToCodes(rgb.data(), 7, 5).size(), 35u);
    // A side of 0 or less, or a null picture, yields an empty result instead of a read through the
    // pointer.
    EXPECT_TRUE(PictureToCodes(rgb.data(), 0, 5).empty());
    EXPECT_TRUE(PictureToCodes(rgb.data(), 7, -1).empty());
    EXPECT_TRUE(PictureToCodes(nullptr, 7, 5).empty());
}

}  // namespace clipboard_codes_test
}  // namespace korvane
