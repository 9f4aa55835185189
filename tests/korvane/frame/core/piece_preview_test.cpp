#include "korvane/frame/core/piece_preview.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "korvane/document/app_helpers.h"
#include "korvane/document/companion_bmp.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace piece_preview_test {

uint32_t CodeColour(uint8_t code) { return draw::XrgbFromColorRef(GetColorTable()[code]); }

void Put32(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

// A picture file of another pixel size: file and information header, then the rows.
std::vector<uint8_t> PictureFile(int32_t width, int32_t height, uint16_t bitCount, const std::vector<uint8_t>& rows) {
    std::vector<uint8_t> file(54 + rows.size(), 0);
    std::copy(rows.begin(), rows.end(), file.begin() + 54);
    file[0] = 'B';
    file[1] = 'M';
    Put32(file, 2, static_cast<uint32_t>(54 + rows.size()));
    Put32(file, 10, 54);
    Put32(file, 14, 40);
    Put32(file, 18, static_cast<uint32_t>(width));
    Put32(file, 22, static_cast<uint32_t>(height));
    file[26] = 1;
    file[28] = static_cast<uint8_t>(bitCount);
    return file;
}

class PiecePreviewTest : public ::testing::Test {
protected:
    PiecePreview Read(const std::vector<uint8_t>& file) {
        EXPECT_TRUE(zt_test::WriteBinaryFile(temp_ / "piece.bmp", file));
        return ReadPiecePreview(temp_ / "piece.bmp");
    }

    zt_test::TempFolder temp_;
};

TEST_F(PiecePreviewTest, APlanePictureShowsItsUsedPartFromTheBottomLeft) {
    // 300 x 200 cells; codes only in the lower-left 100 x 50: four quadrants of 50 x 25.
    const int width = 300, height = 200, stride = 300;
    std::vector<uint8_t> rows(static_cast<size_t>(stride * height), 0);
    for (int row = 0; row < 50; ++row)
        for (int column = 0; column < 100; ++column)
            rows[static_cast<size_t>(row * stride + column)] = static_cast<uint8_t>(1 + (column >= 50) + 2 * (row >= 25));
    const PiecePreview preview = Read(EncodeCompanionBmp(rows, width, height));
    ASSERT_EQ(preview.picture.width(), 100);
    ASSERT_EQ(preview.picture.height(), 50);
    EXPECT_FALSE(preview.lowDepth);
    // Top row first: the stored rows 25-49 are on top.
    EXPECT_EQ(preview.picture.At(0, 49), CodeColour(1));
    EXPECT_EQ(preview.picture.At(99, 49), CodeColour(2));
    EXPECT_EQ(preview.picture.At(0, 0), CodeColour(3));
    EXPECT_EQ(preview.picture.At(99, 0), CodeColour(4));
    EXPECT_EQ(preview.picture.At(49, 24), CodeColour(3));
    EXPECT_EQ(preview.picture.At(50, 25), CodeColour(2));
}

TEST_F(PiecePreviewTest, TheUsedPartIsBoundedByTheHighestRowAndColumnInThoseRows) {
    // 6 x 4: code 9 at stored row 2, column 1; code 7 at row 0, column 4.
    std::vector<uint8_t> rows(8 * 4, 0);
    rows[2 * 8 + 1] = 9;
    rows[0 * 8 + 4] = 7;
    const PiecePreview preview = Read(EncodeCompanionBmp(rows, 6, 4));
    ASSERT_EQ(preview.picture.width(), 5);
    ASSERT_EQ(preview.picture.height(), 3);
    EXPECT_EQ(preview.picture.At(1, 0), CodeColour(9));
    EXPECT_EQ(preview.picture.At(4, 2), CodeColour(7));
    EXPECT_EQ(preview.picture.At(0, 2), CodeColour(0));
}

TEST_F(PiecePreviewTest, AnEmptyPlaneShowsWhole) {
    const PiecePreview preview = Read(EncodeCompanionBmp(std::vector<uint8_t>(8 * 3, 0), 5, 3));
    EXPECT_EQ(preview.picture.width(), 5);
    EXPECT_EQ(preview.picture.height(), 3);
}

TEST_F(PiecePreviewTest, ATrueColourPictureOfWidthThreeReadsRowsOfTwelveBytes) {
    // Blue, green, red per pixel and 3 bytes of padding, which must be skipped.
    const std::vector<uint8_t> rows = {
        1, 2, 3, 4, 5, 6, 7, 8, 9, 0xEE, 0xEE, 0xEE,              // bottom row
        10, 11, 12, 13, 14, 15, 16, 17, 18, 0xEE, 0xEE, 0xEE,     // top row
    };
    const PiecePreview preview = Read(PictureFile(3, 2, 24, rows));
    ASSERT_EQ(preview.picture.width(), 3);
    ASSERT_EQ(preview.picture.height(), 2);
    EXPECT_EQ(preview.picture.At(0, 0), draw::Xrgb(12, 11, 10));
    EXPECT_EQ(preview.picture.At(2, 0), draw::Xrgb(18, 17, 16));
    EXPECT_EQ(preview.picture.At(0, 1), draw::Xrgb(3, 2, 1));
    EXPECT_EQ(preview.picture.At(2, 1), draw::Xrgb(9, 8, 7));
    // One byte short of the announced rows: nothing.
    std::vector<uint8_t> shorter = rows;
    shorter.pop_back();
    EXPECT_EQ(Read(PictureFile(3, 2, 24, shorter)).picture.width(), 0);
}

TEST_F(PiecePreviewTest, SixteenAndThirtyTwoBitPixels) {
    // 5-5-5: pure red, pure blue; 2 pixels of 2 bytes fill the row of 4.
    const PiecePreview rgb555 = Read(PictureFile(2, 1, 16, {0x00, 0x7C, 0x1F, 0x00}));
    ASSERT_EQ(rgb555.picture.width(), 2);
    EXPECT_EQ(rgb555.picture.At(0, 0), draw::Xrgb(255, 0, 0));
    EXPECT_EQ(rgb555.picture.At(1, 0), draw::Xrgb(0, 0, 255));
    const PiecePreview rgb32 = Read(PictureFile(1, 1, 32, {30, 20, 10, 0xFF}));
    ASSERT_EQ(rgb32.picture.width(), 1);
    EXPECT_EQ(rgb32.picture.At(0, 0), draw::Xrgb(10, 20, 30));
}

TEST_F(PiecePreviewTest, AShortOrLyingFilePreviewsNothing) {
    std::vector<uint8_t> plane = EncodeCompanionBmp(std::vector<uint8_t>(8 * 3, 1), 5, 3);
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"header cut", std::vector<uint8_t>(plane.begin(), plane.begin() + 50)});
    cases.push_back({"rows cut", std::vector<uint8_t>(plane.begin(), plane.end() - 1)});
    auto lying = [&](size_t at, uint32_t value) {
        std::vector<uint8_t> file = plane;
        Put32(file, at, value);
        return file;
    };
    cases.push_back({"huge width", lying(18, 0x7FFFFFFF)});
    cases.push_back({"huge height", lying(22, 0x7FFFFFFF)});
    cases.push_back({"negative height", lying(22, 0xFFFFFFFD)});
    cases.push_back({"zero width", lying(18, 0)});
    cases.push_back({"12 bits", lying(28, 12)});
    for (const Case& c : cases) {
        const PiecePreview preview = Read(c.file);
        EXPECT_EQ(preview.picture.width(), 0) << c.what;
        EXPECT_FALSE(preview.lowDepth) << c.what;
    }
    EXPECT_EQ(ReadPiecePreview(temp_ / "missing.bmp").picture.width(), 0);
    // No picture file at all: not waited on, not read.
    ASSERT_EQ(mkfifo((temp_ / "pipe.bmp").c_str(), 0600), 0);
    EXPECT_EQ(ReadPiecePreview(temp_ / "pipe.bmp").picture.width(), 0);
    std::filesystem::create_symlink("/dev/zero", temp_ / "zero.bmp");
    EXPECT_EQ(ReadPiecePreview(temp_ / "zero.bmp").picture.width(), 0);
}

TEST_F(PiecePreviewTest, AMonochromePictureIsLeftToThePictureSupportWhenItsRowsFit) {
    // 2 palette entries after the headers, then 2 rows of 4 bytes.
    std::vector<uint8_t> file = PictureFile(9, 2, 1, std::vector<uint8_t>(8 + 8, 0));
    Put32(file, 10, 62);
    EXPECT_TRUE(Read(file).lowDepth);
    EXPECT_EQ(Read(file).picture.width(), 0);
    file.resize(file.size() - 1);
    EXPECT_FALSE(Read(file).lowDepth);
}

}  // namespace piece_preview_test
}  // namespace korvane
