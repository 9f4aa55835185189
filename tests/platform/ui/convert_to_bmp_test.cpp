#include "platform/ui/convert_to_bmp.h"

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/win/atomic_file.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace convert_to_bmp_test {

using zt::ui::ConvertToBmp;

// A bound far above the pictures made here.
constexpr uint64_t kAnyPicture = uint64_t{1} << 20;

void SaveImage(const wxImage& image, const std::string& path, wxBitmapType type) {
    {
        wxLogNull quiet;
        wxInitAllImageHandlers();
    }
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(path), type));
}

// 5 x 3 pixels, each different in all three channels.
wxImage Pattern() {
    wxImage image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(10 + 40 * x), static_cast<unsigned char>(20 + 70 * y),
                         static_cast<unsigned char>(250 - 10 * x - 3 * y));
    return image;
}

std::vector<uint8_t> ReadAll(const std::string& path) { return zt_test::ReadAll(path).value_or(std::vector<uint8_t>{}); }

TEST(ConvertToBmpTest, PngBecomesA24BitBottomUpBmp) {
    zt_test::TempFolder folder;
    SaveImage(Pattern(), folder / "in.png", wxBITMAP_TYPE_PNG);
    ASSERT_EQ(ConvertToBmp(folder / "in.png", folder / "out.bmp", kAnyPicture), 0);

    const std::vector<uint8_t> file = ReadAll(folder / "out.bmp");
    // 54 header bytes, then 3 rows of 15 pixel bytes padded to 16.
    const std::vector<uint8_t> header = {
        'B', 'M', 102, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,           // file header
        40, 0, 0, 0, 5, 0, 0, 0, 3, 0, 0, 0, 1, 0, 24, 0,          // size, width, height, planes, bits
        0, 0, 0, 0, 48, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,           // compression, image size, resolution
        0, 0, 0, 0, 0, 0, 0, 0};                                   // colours used, important
    ASSERT_EQ(file.size(), 102u);
    EXPECT_EQ(std::vector<uint8_t>(file.begin(), file.begin() + 54), header);
    const wxImage image = Pattern();
    for (int row = 0; row < 3; ++row) {
        const uint8_t* line = file.data() + 54 + 16 * row;
        const int y = 2 - row;  // the file's first row is the picture's bottom row
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(line[3 * x], image.GetBlue(x, y)) << x << "," << y;
            EXPECT_EQ(line[3 * x + 1], image.GetGreen(x, y)) << x << "," << y;
            EXPECT_EQ(line[3 * x + 2], image.GetRed(x, y)) << x << "," << y;
        }
        EXPECT_EQ(line[15], 0) << "padding of row " << row;
    }
}

TEST(ConvertToBmpTest, JpegBecomesABmpOfItsSize) {
    zt_test::TempFolder folder;
    wxImage solid(16, 8);
    solid.SetRGB(wxRect(0, 0, 16, 8), 200, 100, 50);
    SaveImage(solid, folder / "in.jpg", wxBITMAP_TYPE_JPEG);
    ASSERT_EQ(ConvertToBmp(folder / "in.jpg", folder / "out.bmp", kAnyPicture), 0);

    const std::vector<uint8_t> file = ReadAll(folder / "out.bmp");
    ASSERT_EQ(file.size(), 54u + 48u * 8u);
    EXPECT_EQ(file[18], 16);  // width
    EXPECT_EQ(file[22], 8);   // height
    EXPECT_EQ(file[28], 24);  // bits per pixel
    // A flat colour survives JPEG within a few levels; blue comes first.
    EXPECT_NEAR(file[54], 50, 4);
    EXPECT_NEAR(file[55], 100, 4);
    EXPECT_NEAR(file[56], 200, 4);
}

TEST(ConvertToBmpTest, FailureLeavesTheTargetAsItWas) {
    zt_test::TempFolder folder;
    SaveImage(Pattern(), folder / "whole.png", wxBITMAP_TYPE_PNG);
    const std::vector<uint8_t> png = ReadAll(folder / "whole.png");
    ASSERT_GT(png.size(), 40u);
    ASSERT_TRUE(zt::WriteFileAtomic(folder / "cut.png",
                                    std::span<const uint8_t>(png.data(), png.size() / 2)));
    ASSERT_TRUE(zt::WriteFileAtomic(folder / "noise.png", std::string_view("not a picture")));
    const std::vector<uint8_t> old = {'k', 'e', 'e', 'p', 0, 1, 2};
    ASSERT_TRUE(zt::WriteFileAtomic(folder / "out.bmp", old));

    for (const char* source : {"cut.png", "noise.png", "missing.png"}) {
        SCOPED_TRACE(source);
        EXPECT_EQ(ConvertToBmp(folder / source, folder / "out.bmp", kAnyPicture), 1);
        EXPECT_EQ(ReadAll(folder / "out.bmp"), old);
    }
    // A target that cannot be written.
    EXPECT_EQ(ConvertToBmp(folder / "whole.png", folder / "no/such/folder/out.bmp", kAnyPicture), 2);
    // Nothing else was left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++entries;
    EXPECT_EQ(entries, 4);
}

// The source is whatever the user picked: a FIFO is not waited on, and a file larger than
// the bound is not read; both fail as a source that does not decode.
TEST(ConvertToBmpTest, ASourceThatIsNoFileOrLargerThanTheBoundIsNotRead) {
    zt_test::TempFolder folder;
    SaveImage(Pattern(), folder / "big.png", wxBITMAP_TYPE_PNG);
    const uint64_t png = std::filesystem::file_size(folder / "big.png");
    // A whole picture followed by a long sparse tail.
    std::filesystem::resize_file(folder / "big.png", uint64_t{1} << 34);
    ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    const std::vector<uint8_t> old = {'k', 'e', 'e', 'p'};
    ASSERT_TRUE(zt::WriteFileAtomic(folder / "out.bmp", old));

    for (const char* source : {"pipe.png", "big.png"}) {
        SCOPED_TRACE(source);
        EXPECT_EQ(ConvertToBmp(folder / source, folder / "out.bmp", png + 4096), 1);
        EXPECT_EQ(ReadAll(folder / "out.bmp"), old);
    }
    std::filesystem::resize_file(folder / "big.png", png);
    EXPECT_EQ(ConvertToBmp(folder / "big.png", folder / "out.bmp", png), 0);
}

}  // namespace convert_to_bmp_test
