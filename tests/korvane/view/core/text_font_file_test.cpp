// zt.fnt: one 60-byte logical-font record, little-endian.

#include "korvane/view/core/text_font_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "tests/support/temp_folder.h"

namespace korvane {
namespace text_font_file_test {

// Checks the font file by its raw bytes first, so that a mistake shared by writer and reader
// cannot hide, and then by reading it back. The second test covers files that are missing, one
// byte short or too long. Each test works in its own temporary folder.
std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(TextFontFileTest, TheRecordIsWrittenAndReadAsItsSixtyBytes) {
    zt_test::TempFolder folder;
    zt::LOGFONT font;
    font.lfHeight = -24;
    font.lfWidth = 0x01020304;
    font.lfWeight = 700;
    font.lfItalic = 1;
    font.lfStrikeOut = 1;
    font.lfCharSet = 134;
    std::memcpy(font.lfFaceName, "\xCB\xCE\xCC\xE5", 5);  // 宋体 in GBK
    const std::string path = folder / "zt.fnt";
    ASSERT_TRUE(WriteTextFont(path, font));

    // Five 32-bit numbers and eight single bytes take 28 bytes, then the face name fills the other
    // 32. -24 is stored as E8 FF FF FF and 700 (0x02BC) as BC 02 00 00.
    std::vector<uint8_t> expected(60, 0);
    const uint8_t head[] = {0xE8, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0, 0,
                            0xBC, 0x02, 0, 0, 1, 0, 1, 134, 0, 0, 0, 0, 0xCB, 0xCE, 0xCC, 0xE5};
    std::copy(std::begin(head), std::end(head), expected.begin());
    EXPECT_EQ(ReadBytes(path), expected);

    const std::optional<zt::LOGFONT> back = ReadTextFont(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(std::memcmp(&*back, &font, sizeof font), 0);
}

TEST(TextFontFileTest, AMissingOrShortFileGivesNoRecord) {
    zt_test::TempFolder folder;
    EXPECT_FALSE(ReadTextFont(folder / "zt.fnt"));
    ASSERT_TRUE(zt_test::WriteTextFile(folder / "zt.fnt", std::string(59, 'x')));
    EXPECT_FALSE(ReadTextFont(folder / "zt.fnt"));
    // A longer file: its first record counts.
    ASSERT_TRUE(zt_test::WriteTextFile(folder / "ZT.FNT", std::string(70, '\x01')));
    std::filesystem::remove(folder / "zt.fnt");
    // The file left is named ZT.FNT, so this read must find it whatever the case of its letters.
    const std::optional<zt::LOGFONT> font = ReadTextFont(folder / "zt.fnt");
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lfHeight, 0x01010101);
    // The file holds 1 in this last name byte, so the reader itself must end the name with a zero.
    EXPECT_EQ(font->lfFaceName[31], '\0');
}

}  // namespace text_font_file_test
}  // namespace korvane
