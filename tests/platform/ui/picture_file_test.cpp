#include "platform/ui/picture_file.h"

#include <cerrno>
#include <vector>

#include <gtest/gtest.h>
#include <wx/image.h>
#include <wx/log.h>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "tests/support/temp_folder.h"

namespace picture_file_test {

using zt::ui::LoadPictureFile;
using zt::ui::PictureSizeOf;

constexpr uint64_t kAnyPicture = uint64_t{1} << 20;

// A BMP head (file header and a 40-byte information header of 24 bits) for a picture of
// width x height, followed by `tail` zero bytes of pixels.
std::vector<uint8_t> BmpHead(int32_t width, int32_t height, size_t tail) {
    std::vector<uint8_t> f(54 + tail, 0);
    f[0] = 'B';
    f[1] = 'M';
    zt::PutU32LE(&f[2], static_cast<uint32_t>(f.size()));
    zt::PutU32LE(&f[10], 54);
    zt::PutU32LE(&f[14], 40);
    zt::PutI32LE(&f[18], width);
    zt::PutI32LE(&f[22], height);
    zt::PutU16LE(&f[26], 1);
    zt::PutU16LE(&f[28], 24);
    return f;
}

// The PNG signature and an IHDR chunk for width x height, 8-bit RGB, then `tail` bytes.
std::vector<uint8_t> PngHead(uint32_t width, uint32_t height, size_t tail) {
    std::vector<uint8_t> f = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (uint32_t v : {width, height})
        for (int shift : {24, 16, 8, 0}) f.push_back(static_cast<uint8_t>(v >> shift));
    f.insert(f.end(), {8, 2, 0, 0, 0, 0, 0, 0, 0});  // depth, colour, methods, CRC
    f.resize(f.size() + tail, 0);
    return f;
}

std::vector<uint8_t> Cut(std::vector<uint8_t> file, size_t size) {
    file.resize(size);
    return file;
}

TEST(PictureFile, TheSizeComesFromTheHead) {
    std::vector<uint8_t> core = BmpHead(0, 0, 0);
    zt::PutU32LE(&core[14], 12);  // the old core header: 16-bit sizes
    zt::PutU16LE(&core[18], 300);
    zt::PutU16LE(&core[20], 20);
    // A JPEG: start of image, an APP0 segment of 16 bytes, then a progressive start of
    // frame: length, precision, height 0x0102, width 0x0304.
    std::vector<uint8_t> jpeg = {0xFF, 0xD8, 0xFF, 0xE0, 0, 16};
    jpeg.resize(jpeg.size() + 14, 0);
    jpeg.insert(jpeg.end(), {0xFF, 0xC2, 0, 17, 8, 0x01, 0x02, 0x03, 0x04, 3});
    std::vector<uint8_t> huffmanFirst = {0xFF, 0xD8, 0xFF, 0xC4, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0, 7, 0, 9};
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        bool known;
        uint64_t width, height;
    } const cases[] = {
        {"bmp", BmpHead(60000, 60000, 0), true, 60000, 60000},
        {"bmp top first", BmpHead(5, -3, 0), true, 5, 3},
        {"bmp core header", core, true, 300, 20},
        {"png", PngHead(0xFFFFFFFF, 2, 0), true, 0xFFFFFFFF, 2},
        {"jpeg", jpeg, true, 0x0304, 0x0102},
        {"jpeg tables before the frame", huffmanFirst, true, 9, 7},
        {"bmp cut short", Cut(BmpHead(5, 3, 0), 25), false, 0, 0},
        {"png cut short", Cut(PngHead(5, 3, 0), 23), false, 0, 0},
        {"jpeg without a frame", {0xFF, 0xD8, 0xFF, 0xE0, 0, 2}, false, 0, 0},
        {"text", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c', 't', 'u', 'r', 'e'}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const auto size = PictureSizeOf(c.file);
        ASSERT_EQ(size.has_value(), c.known) << c.name;
        if (!size) continue;
        EXPECT_EQ(size->width, c.width) << c.name;
        EXPECT_EQ(size->height, c.height) << c.name;
    }
}

// A file of a few kilobytes whose head claims 60,000 x 60,000 pixels is refused as too
// large before anything is decoded; the image keeps what it held.
TEST(PictureFile, ASmallFileClaimingAHugePictureIsRefusedUndecoded) {
    zt_test::TempFolder folder;
    const wxImage kept(3, 2);
    for (const auto& [name, bytes] : {std::pair{"huge.bmp", BmpHead(60000, 60000, 4096)},
                                      std::pair{"huge.png", PngHead(60000, 60000, 4096)},
                                      std::pair{"wide.bmp", BmpHead(-2000000000, 1, 4096)}}) {
        ASSERT_TRUE(zt::WriteFileAtomic(folder / name, bytes));
        for (wxBitmapType type : {wxBITMAP_TYPE_ANY, wxBITMAP_TYPE_BMP}) {
            wxImage image = kept;
            errno = 0;
            EXPECT_FALSE(LoadPictureFile(folder / name, kAnyPicture, image, type)) << name;
            EXPECT_EQ(errno, EFBIG) << name;
            EXPECT_EQ(image.GetWidth(), 3) << name;
        }
    }
}

// The bound on the picture is its pixels at four bytes each: a flat 100 x 100 picture,
// a small file, loads under a bound of 40,000 bytes and is refused under one less.
TEST(PictureFile, ThePictureMayHoldAsManyPixelsAsTheBoundHasFourBytes) {
    zt_test::TempFolder folder;
    wxImage flat(100, 100);
    flat.SetRGB(wxRect(0, 0, 100, 100), 10, 20, 30);
    {
        wxLogNull quiet;
        wxInitAllImageHandlers();
    }
    ASSERT_TRUE(flat.SaveFile(wxString::FromUTF8(folder / "flat.png"), wxBITMAP_TYPE_PNG));
    wxImage image;
    EXPECT_TRUE(LoadPictureFile(folder / "flat.png", 40000, image));
    EXPECT_EQ(image.GetWidth(), 100);
    wxImage refused;
    errno = 0;
    EXPECT_FALSE(LoadPictureFile(folder / "flat.png", 39999, refused));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_FALSE(refused.IsOk());
}

}  // namespace picture_file_test
