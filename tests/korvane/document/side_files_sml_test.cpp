/*
 * Checks the backup of a design's three planes and its strip as four bitmap files named after the
 * project with _SML added. The backup needs a save path, writes the files in a fixed order and
 * stops at the first one that fails. It also changes the document: section markers are cleared
 * from the strip itself, while carrier numbers are lowered in the written copy alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/side_files.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace side_files_sml_test {

namespace fs = std::filesystem;
using korvane::CKorvaneDoc;
using Bytes = std::vector<uint8_t>;

// That is 14 + 40 + 256 × 4 bytes, so pixel rows start at this offset in each of the four files.
constexpr size_t kPixels = 1078;  // file header, info block and palette

Bytes Read(const std::string& path) { return zt_test::ReadAll(path).value_or(Bytes{}); }

TEST(SmallPicBackup, WritesThePlanesAndTheStripBesideTheProject) {
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(5, 3, 7));
    // Two dots in the name show that just the last extension is dropped before _SML is added,
    // giving b.c_SML.
    doc.SetSavePath(folder / "b.c.sch");
    for (int n = 0; n < 3; ++n) doc.GetPlane(n)[4 * n + 1] = static_cast<uint8_t>(100 + n);
    uint8_t* strip = doc.GetOptData();
    strip[0] = 201;             // section marker of 201, row 1
    strip[132 * 2 + 8] = 202;   // section marker of 202, row 3
    strip[60] = 13;             // carrier 13 of system 2, shown number
    strip[132 + 69] = 18;
    strip[132 + 70] = 13;       // not a carrier column
    strip[132 * 2 + 59] = 8;

    ASSERT_TRUE(korvane::BackupSmallPicFiles(doc));

    const char* const planeFiles[] = {"b.c_SML.bmp", "b.c_SML.flw", "b.c_SML.tlz"};
    for (int n = 0; n < 3; ++n) {
        const Bytes file = Read(folder / planeFiles[n]);
        ASSERT_EQ(file.size(), kPixels + 8 * 3) << planeFiles[n];
        // In a bitmap the width is stored at byte 18 and the height at byte 22. The width is the 5
        // real cells, though each row takes 8 bytes with its padding.
        EXPECT_EQ(zt::GetI32LE(&file[18]), 5);
        EXPECT_EQ(zt::GetI32LE(&file[22]), 3);
        EXPECT_EQ(Bytes(file.begin() + kPixels, file.end()),
                  Bytes(doc.GetPlane(n), doc.GetPlane(n) + doc.GetPlaneSize()))
            << planeFiles[n];
    }

    const Bytes lst = Read(folder / "b.c_SML.lst");
    ASSERT_EQ(lst.size(), kPixels + 132 * 3);
    EXPECT_EQ(zt::GetI32LE(&lst[18]), 130);
    const uint8_t* rows = lst.data() + kPixels;
    EXPECT_EQ(rows[0], 0);
    EXPECT_EQ(rows[132 * 2 + 8], 0);
    // Carrier numbers in the file are 2 lower than shown, so 13 becomes 11 and 18 becomes 16,
    // while the 8 stays as it is. Column 70 keeps its 13.
    EXPECT_EQ(rows[60], 11);
    EXPECT_EQ(rows[132 + 69], 16);
    EXPECT_EQ(rows[132 + 70], 13);
    EXPECT_EQ(rows[132 * 2 + 59], 8);

    // The document keeps its carrier numbers and loses its section markers.
    EXPECT_EQ(strip[60], 13);
    EXPECT_EQ(strip[132 + 69], 18);
    EXPECT_EQ(strip[0], 0);
    EXPECT_EQ(strip[132 * 2 + 8], 0);
}

TEST(SmallPicBackup, DoesNothingWithoutASavePath) {
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(4, 2, 1));
    doc.GetOptData()[0] = 201;
    EXPECT_FALSE(korvane::BackupSmallPicFiles(doc));
    // The marker is still there, so the missing path is noticed before the strip is touched.
    EXPECT_EQ(doc.GetOptData()[0], 201);
}

TEST(SmallPicBackup, StopsAtTheFirstFailedWrite) {
    zt_test::TempFolder folder;
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(4, 2, 1));
    doc.SetSavePath(folder / "p.sch");
    // The first file is written and stays on disk after the failure; the two that follow the
    // blocked one are never started.
    fs::create_directories(folder / "p_SML.flw");  // a folder in the way of the second file
    EXPECT_FALSE(korvane::BackupSmallPicFiles(doc));
    EXPECT_TRUE(fs::exists(folder / "p_SML.bmp"));
    EXPECT_FALSE(fs::exists(folder / "p_SML.tlz"));
    EXPECT_FALSE(fs::exists(folder / "p_SML.lst"));
}

}  // namespace side_files_sml_test
