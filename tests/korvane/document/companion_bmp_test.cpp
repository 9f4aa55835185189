#include "korvane/document/companion_bmp.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "tests/support/temp_folder.h"

extern char** environ;

namespace companion_bmp_test {

using Bytes = std::vector<uint8_t>;
using korvane::BmpCodes;

uint32_t U32(const Bytes& b, size_t at) { return zt::GetU32LE(b.data() + at); }
uint16_t U16(const Bytes& b, size_t at) { return zt::GetU16LE(b.data() + at); }

// A 5 × 3 picture: rows of 8 bytes, row r holding 10r + column, padding 0xEE.
Bytes SampleRows() {
    Bytes rows(8 * 3, 0xEE);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 5; ++c) rows[8 * r + c] = static_cast<uint8_t>(10 * r + c);
    }
    return rows;
}

TEST(CompanionBmp, HeaderBytesOfAFiveByThreePicture) {
    const Bytes file = korvane::EncodeCompanionBmp(SampleRows(), 5, 3);
    ASSERT_EQ(file.size(), 1078u + 24u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
    struct Field {
        size_t offset;
        int size;
        uint32_t value;
    };
    const Field fields[] = {
        {2, 4, 1102},  // file size: pixel data + 1078
        {6, 4, 0},     {10, 4, 1078}, {14, 4, 40},  {18, 4, 5},  {22, 4, 3},
        {26, 2, 1},    {28, 2, 8},    {30, 4, 0},   {34, 4, 24},  // 3 rows of 8 bytes
        {38, 4, 0},    {42, 4, 0},    {46, 4, 256}, {50, 4, 0},
    };
    for (const Field& f : fields) {
        const uint32_t got = f.size == 2 ? U16(file, f.offset) : U32(file, f.offset);
        EXPECT_EQ(got, f.value) << "offset " << f.offset;
    }
    // Pixel rows as given, row 1 first, padding included.
    EXPECT_EQ(Bytes(file.begin() + 1078, file.end()), SampleRows());
}

TEST(CompanionBmp, PaletteIsTheColourTableAsBlueGreenRed) {
    const Bytes file = korvane::EncodeCompanionBmp(Bytes(4, 0), 1, 1);
    ASSERT_EQ(file.size(), 1082u);
    // Colour table entries (00BBGGRR) of a few codes, as the palette stores them.
    struct Entry {
        int code;
        uint8_t blue, green, red;
    };
    const Entry entries[] = {
        {0, 0x00, 0x00, 0x00},   {1, 0x00, 0x00, 0x80},   {9, 0xF0, 0xCA, 0xA6},
        {25, 0xD8, 0x06, 0x01},  {103, 0x5E, 0xFF, 0xFF}, {200, 0x40, 0xBF, 0x1F},
        {247, 0xA4, 0xA0, 0xA0}, {254, 0xFF, 0xFF, 0x00}, {255, 0xFF, 0xFF, 0xFF},
    };
    for (const Entry& e : entries) {
        const size_t at = 54 + 4 * e.code;
        EXPECT_EQ(file[at], e.blue) << "code " << e.code;
        EXPECT_EQ(file[at + 1], e.green) << "code " << e.code;
        EXPECT_EQ(file[at + 2], e.red) << "code " << e.code;
        EXPECT_EQ(file[at + 3], 0) << "code " << e.code;
    }
}

TEST(CompanionBmp, EightBitPictureReadsBackItsBytes) {
    const Bytes rows = SampleRows();
    BmpCodes picture;
    ASSERT_TRUE(korvane::DecodeBmpCodes(korvane::EncodeCompanionBmp(rows, 5, 3), picture));
    EXPECT_EQ(picture.width, 5);
    EXPECT_EQ(picture.height, 3);
    EXPECT_EQ(picture.codes, rows);
}

// A picture file of another depth: 54-byte header, rows of width × bytes per pixel
// padded to 4 bytes.
Bytes PlainBmp(int32_t width, int32_t height, int bits, const Bytes& pixels) {
    Bytes file(54 + pixels.size(), 0);
    std::copy(pixels.begin(), pixels.end(), file.begin() + 54);
    file[0] = 'B';
    file[1] = 'M';
    zt::PutU32LE(&file[2], static_cast<uint32_t>(54 + pixels.size()));
    zt::PutU32LE(&file[10], 54);
    zt::PutU32LE(&file[14], 40);
    zt::PutI32LE(&file[18], width);
    zt::PutI32LE(&file[22], height);
    zt::PutU16LE(&file[26], 1);
    zt::PutU16LE(&file[28], static_cast<uint16_t>(bits));
    return file;
}

TEST(CompanionBmp, OtherDepthsBecomeTheNearestOfTheFirstCodes) {
    // 24-bit, 3 pixels a row (9 bytes, padded to 12): the row padding must be skipped.
    // Pure table colours: code 10 (red DF), code 2 (green 80), code 4 (blue 80).
    const Bytes rows24 = {0x00, 0x00, 0xDF, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 9, 9, 9,
                          0x80, 0x00, 0x00, 0x00, 0x00, 0xDF, 0x00, 0x00, 0x00, 9, 9, 9};
    BmpCodes picture;
    ASSERT_TRUE(korvane::DecodeBmpCodes(PlainBmp(3, 2, 24, rows24), picture));
    EXPECT_EQ(picture.codes, (Bytes{10, 2, 4, 0, 4, 10, 0, 0}));

    // 32-bit: blue, green, red, unused.
    const Bytes rows32 = {0x00, 0x80, 0x00, 0x77, 0xFF, 0xFF, 0xFF, 0x00};
    ASSERT_TRUE(korvane::DecodeBmpCodes(PlainBmp(2, 1, 32, rows32), picture));
    EXPECT_EQ(picture.codes, (Bytes{2, 255, 0, 0}));

    // 16-bit 5-5-5, each channel times 8: red 16 → 0x80 (code 1), green 16 (code 2),
    // blue 16 (code 4); width 3 pads the row to 8 bytes.
    Bytes rows16(8, 0xAA);
    zt::PutU16LE(&rows16[0], 16 << 10);
    zt::PutU16LE(&rows16[2], 16 << 5);
    zt::PutU16LE(&rows16[4], 16);
    ASSERT_TRUE(korvane::DecodeBmpCodes(PlainBmp(3, 1, 16, rows16), picture));
    EXPECT_EQ(picture.codes, (Bytes{1, 2, 4, 0}));
}

TEST(CompanionBmp, UnreadablePicturesAreRefused) {
    const Bytes good = korvane::EncodeCompanionBmp(SampleRows(), 5, 3);
    auto with = [&good](size_t at, uint32_t value, int size) {
        Bytes b = good;
        if (size == 2) zt::PutU16LE(&b[at], static_cast<uint16_t>(value));
        else zt::PutU32LE(&b[at], value);
        return b;
    };
    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"no signature", with(0, 0x4142, 2)},
        {"4-bit pixels", with(28, 4, 2)},
        {"1-bit pixels", with(28, 1, 2)},
        {"12-bit pixels", with(28, 12, 2)},
        {"zero width", with(18, 0, 4)},
        {"negative height", with(22, static_cast<uint32_t>(-3), 4)},
        {"width beyond the file's rows", with(18, 9, 4)},
        {"huge size", with(18, 60000, 4)},
        {"one byte short", Bytes(good.begin(), good.end() - 1)},
        {"header only", Bytes(good.begin(), good.begin() + 54)},
        {"empty", Bytes()},
    };
    for (const Case& c : cases) {
        BmpCodes picture;
        picture.width = 77;
        EXPECT_FALSE(korvane::DecodeBmpCodes(c.file, picture)) << c.what;
        EXPECT_EQ(picture.width, 77) << c.what;
    }
    // A 1-pixel-high 24-bit picture whose only row lacks its padding is short too.
    BmpCodes picture;
    EXPECT_FALSE(korvane::DecodeBmpCodes(PlainBmp(1, 1, 24, {1, 2, 3}), picture));
}

TEST(CompanionBmp, CopyTakesWhatBothSizesHold) {
    BmpCodes picture;
    ASSERT_TRUE(korvane::DecodeBmpCodes(korvane::EncodeCompanionBmp(SampleRows(), 5, 3), picture));

    // Same width: whole rows, padding included; the buffer's fourth row stays.
    Bytes same(8 * 4, 0x55);
    korvane::CopyBmpCodes(picture, same.data(), 5, 4);
    Bytes expected = SampleRows();
    expected.insert(expected.end(), 8, 0x55);
    EXPECT_EQ(same, expected);

    // Narrower and lower buffer: 3 columns of 2 rows; the padding stays.
    Bytes small(4 * 2, 0x55);
    korvane::CopyBmpCodes(picture, small.data(), 3, 2);
    EXPECT_EQ(small, (Bytes{0, 1, 2, 0x55, 10, 11, 12, 0x55}));

    // Wider buffer: 5 codes a row, nothing from the picture's padding.
    Bytes wide(8 * 1, 0x55);
    korvane::CopyBmpCodes(picture, wide.data(), 7, 1);
    EXPECT_EQ(wide, (Bytes{0, 1, 2, 3, 4, 0x55, 0x55, 0x55}));
}

TEST(CompanionBmp, WriteAndReadThroughFilesFoundInAnyCase) {
    zt_test::TempFolder dir;
    const Bytes rows = SampleRows();
    ASSERT_EQ(korvane::WriteBmp(dir / "a.BMP", rows, 5, 3), 1);
    Bytes buffer(8 * 3, 0);
    ASSERT_EQ(korvane::ReadBmpCodes(dir / "a.bmp", buffer.data(), 5, 3), 1);
    EXPECT_EQ(buffer, rows);
    EXPECT_EQ(korvane::ReadBmpCodes(dir / "missing.bmp", buffer.data(), 5, 3), 0);
    // Too few rows given: nothing written.
    EXPECT_EQ(korvane::WriteBmp(dir / "b.bmp", Bytes(10, 0), 5, 3), 0);
    EXPECT_FALSE(std::filesystem::exists(dir / "b.bmp"));
    // A folder that does not exist.
    EXPECT_EQ(korvane::WriteBmp(dir / "no/c.bmp", rows, 5, 3), 0);
}

// A plane read straight from its picture: the exact bytes of an 8-bit picture of the
// plane's size, other depths converted; refused otherwise, the plane untouched.
TEST(CompanionBmp, APlaneIsReadFromAPictureOfItsOwnSizeOnly) {
    zt_test::TempFolder dir;
    const Bytes rows = SampleRows();
    const Bytes good = korvane::EncodeCompanionBmp(rows, 5, 3);
    const Bytes rows24 = {0x00, 0x00, 0xDF, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 9, 9, 9,
                          0x80, 0x00, 0x00, 0x00, 0x00, 0xDF, 0x00, 0x00, 0x00, 9, 9, 9};
    const Bytes untouched(8 * 3, 0x55);
    struct Case {
        const char* what;
        Bytes file;
        int width, height;
        int result;
        Bytes plane;
    };
    const Case cases[] = {
        {"8-bit, its size", good, 5, 3, 1, rows},
        // Rows of 4 bytes, padding included.
        {"24-bit, its size", PlainBmp(3, 2, 24, rows24), 3, 2, 1, Bytes{10, 2, 4, 0, 4, 10, 0, 0}},
        {"narrower plane", good, 4, 3, 0, untouched},
        {"lower plane", good, 5, 2, 0, Bytes(untouched.begin(), untouched.begin() + 16)},
        {"no picture", Bytes(1102, 'x'), 5, 3, 0, untouched},
        {"header only", Bytes(good.begin(), good.begin() + 54), 5, 3, 0, untouched},
        {"pixels one byte short", Bytes(good.begin(), good.end() - 1), 5, 3, 0, untouched},
    };
    for (const Case& c : cases) {
        const std::string path = dir / "plane.flw";
        ASSERT_TRUE(zt::WriteFileAtomic(path, c.file)) << c.what;
        Bytes plane(c.plane.size(), 0x55);
        EXPECT_EQ(korvane::ReadBmpPlane(dir / "PLANE.FLW", plane.data(), c.width, c.height), c.result) << c.what;
        EXPECT_EQ(plane, c.plane) << c.what;
    }
    Bytes plane(8 * 3, 0x55);
    EXPECT_EQ(korvane::ReadBmpPlane(dir / "missing.flw", plane.data(), 5, 3), 0);
    EXPECT_EQ(plane, untouched);
}

// Strip rows read from a picture of their height: the first min(width, columns) codes of
// each row, the rest of every row (padding included) as it was.
TEST(CompanionBmp, ColumnsAreReadIntoRowsOfAnotherStride) {
    zt_test::TempFolder dir;
    const Bytes good = korvane::EncodeCompanionBmp(SampleRows(), 5, 3);
    const Bytes rows24 = {0x00, 0x00, 0xDF, 0x00, 0x80, 0x00, 0x80, 0x00, 0x00, 9, 9, 9,
                          0x80, 0x00, 0x00, 0x00, 0x00, 0xDF, 0x00, 0x00, 0x00, 9, 9, 9};
    constexpr uint8_t o = 0x55;  // a byte the read leaves as it was
    const Bytes untouched(6 * 3, o);
    struct Case {
        const char* what;
        Bytes file;
        int columns, height;
        int result;
        Bytes rows;  // 3 rows of 6 bytes
    };
    const Case cases[] = {
        {"all columns", good, 6, 3, 1, Bytes{0, 1, 2, 3, 4, o, 10, 11, 12, 13, 14, o, 20, 21, 22, 23, 24, o}},
        {"fewer columns", good, 2, 3, 1, Bytes{0, 1, o, o, o, o, 10, 11, o, o, o, o, 20, 21, o, o, o, o}},
        {"24-bit", PlainBmp(3, 2, 24, rows24), 6, 2, 1, Bytes{10, 2, 4, o, o, o, 4, 10, 0, o, o, o, o, o, o, o, o, o}},
        {"other height", good, 6, 2, 0, untouched},
        {"no picture", Bytes(1102, 'x'), 6, 3, 0, untouched},
        {"pixels one byte short", Bytes(good.begin(), good.end() - 1), 6, 3, 0, untouched},
    };
    for (const Case& c : cases) {
        const std::string path = dir / "strip.lst";
        ASSERT_TRUE(zt::WriteFileAtomic(path, c.file)) << c.what;
        Bytes rows(untouched);
        EXPECT_EQ(korvane::ReadBmpColumns(dir / "STRIP.LST", rows.data(), 6, c.columns, c.height), c.result)
            << c.what;
        EXPECT_EQ(rows, c.rows) << c.what;
    }
}

// The path of a program found on PATH, or nullopt.
std::optional<std::string> FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    if (!path) return std::nullopt;
    std::stringstream folders(path);
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::string candidate = folder + "/" + name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

// Runs program with args (no shell), its output into outFile; the exit status or -1.
int RunCaptured(const std::string& program, const std::vector<std::string>& args,
                const std::string& outFile) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

TEST(CompanionBmp, ImageMagickReadsTheCompanionPictures) {
    const std::optional<std::string> identify = FindOnPath("identify");
    if (!identify) GTEST_SKIP() << "ImageMagick's identify is not installed";
    zt_test::TempFolder dir;
    struct Case {
        int32_t width, height;
    };
    for (const Case c : {Case{5, 3}, Case{130, 7}, Case{106, 2}, Case{8, 1}}) {
        const size_t stride = static_cast<size_t>((c.width + 3) & ~3);
        Bytes rows(stride * static_cast<size_t>(c.height));
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = static_cast<uint8_t>(i * 37);
        const std::string picture = dir / "p.bmp";
        ASSERT_EQ(korvane::WriteBmp(picture, rows, c.width, c.height), 1);
        const std::string out = dir / "identify.txt";
        ASSERT_EQ(RunCaptured(*identify, {"-format", "%m %w %h %z", picture}, out), 0)
            << c.width << "x" << c.height;
        std::ifstream in(out);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "BMP3 " + std::to_string(c.width) + " " + std::to_string(c.height) + " 8");
    }
}

}  // namespace companion_bmp_test
