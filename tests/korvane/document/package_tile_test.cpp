// Package tiling: bands of a module inserted up the current plane, with and without a
// box, mirrored, and the module file as the tiling reads it.

#include "korvane/document/package_tile.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "platform/win/atomic_file.h"
#include "tests/korvane/document/box_cells.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace package_tile_test {

// Tiles a small module into an 8 x 12 canvas and reads back where each row ended up. The fixture
// numbers the rows in two columns and in one strip byte, so a moved, overwritten or lost row shows
// by its number. Most tests hand TilePackage a module built in memory; one goes through
// OnPackageTile and a file in the package folder, and the last feeds ReadModuleFile whole and
// damaged files. In-memory and on-disk modules have the same 3 x 2 pattern, so the same row values
// are expected from both.
constexpr int kW = 8;
constexpr int kH = 12;

// Row and column count from 1. The step between rows is the document's own stride, not kW, and the
// returned reference writes straight into plane 0 without making an undo step.
uint8_t& Cell(CKorvaneDoc& doc, int row, int col) {
    return doc.GetPlane(0)[static_cast<size_t>(row - 1) * doc.GetRowStride() + col - 1];
}
// Here only the row counts from 1; the byte within the strip row counts from 0.
uint8_t& Strip(CKorvaneDoc& doc, int row, int byte) {
    return doc.GetOptData()[static_cast<size_t>(row - 1) * kStripStride + byte];
}

// 3 x 2 module: rows {1, 2, 3} and {4, 5, 6}; strip rows of 130 bytes with 50 + i in
// byte 0 and 60 + i in byte 129.
ModuleFile Module() {
    ModuleFile m;
    m.pattern = {3, 2, {1, 2, 3, 4, 5, 6}};
    m.options = {130, 2, std::vector<uint8_t>(260, 0)};
    for (int i = 0; i < 2; ++i) {
        // The strip rows are 130 bytes apart, so i * 130 and i * 130 + 129 are the first and last
        // byte of row i. Marking both ends shows that a whole strip row is copied, not just its
        // start.
        m.options.bytes[i * 130] = static_cast<uint8_t>(50 + i);
        m.options.bytes[i * 130 + 129] = static_cast<uint8_t>(60 + i);
    }
    return m;
}

// Builds a module file: width and height as 16-bit values with the low byte first, the pattern
// codes, the strip width and height, then the strip bytes. For 3 x 2 with a 130 x 2 strip that
// makes 4 + 6 + 4 + 260 = 274 bytes.
std::vector<uint8_t> ModuleFileBytes(int16_t w, int16_t h, int16_t sw, int16_t sh, size_t cut = 0) {
    std::vector<uint8_t> bytes{static_cast<uint8_t>(w), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(h),
                               static_cast<uint8_t>(h >> 8)};
    // A zero or negative width makes the product at most 0, so the file then simply has no pattern
    // bytes.
    for (int i = 0; i < w * h; ++i) bytes.push_back(static_cast<uint8_t>(i + 1));
    for (int16_t v : {sw, sh}) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    }
    // The remainder keeps the values within 200-249, so each fits a byte.
    for (int i = 0; i < sw * sh; ++i) bytes.push_back(static_cast<uint8_t>(200 + i % 50));
    // Drops `cut` bytes from the end. It must not exceed the size built so far, because the
    // unsigned subtraction would wrap.
    bytes.resize(bytes.size() - cut);
    return bytes;
}

// Column 8 and strip byte 10 of every row hold the row number.
class PackageTile : public ::testing::Test {
protected:
    PackageTile() {
        doc_.CreateCanvas(kW, kH);
        for (int r = 1; r <= kH; ++r) {
            Cell(doc_, r, 8) = static_cast<uint8_t>(r);
            // Column 2 lies inside the boxes used below and column 8 outside them, so the two tell
            // rows moved within a box from rows left alone.
            Cell(doc_, r, 2) = static_cast<uint8_t>(r);
            Strip(doc_, r, 10) = static_cast<uint8_t>(r);
        }
    }
    std::vector<int> Column(int col) {
        std::vector<int> out;
        for (int r = 1; r <= kH; ++r) out.push_back(Cell(doc_, r, col));
        return out;
    }
    std::vector<int> Row(int row) {
        std::vector<int> out;
        for (int c = 1; c <= kW; ++c) out.push_back(Cell(doc_, row, c));
        return out;
    }

    CKorvaneDoc doc_;
    DocRect noBox_;
};

TEST_F(PackageTile, WithoutABoxBandsClimbGapRowsApartAndTheStripStays) {
    PackageTileSettings settings;
    // Each band is inserted, not painted over: with two module rows and a gap of 2 the bands start
    // 4 rows apart. Three insertions of two rows lift the old rows 3-4 to 5-6 and 5-6 to 9-10, and
    // push the old rows 7-12 out at the top.
    settings.gap = 2;
    settings.writeOptions = true;
    ASSERT_TRUE(TilePackage(doc_, 0, noBox_, Module(), settings));
    // Bands at rows 3-4, 7-8 and 11-12 (the last one pushes the top rows out).
    EXPECT_EQ(Column(8), (std::vector<int>{1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0}));
    // Columns 1 .. width - 2 repeat the module; the rightmost two stay empty.
    EXPECT_EQ(Row(3), (std::vector<int>{1, 2, 3, 1, 2, 3, 0, 0}));
    EXPECT_EQ(Row(12), (std::vector<int>{4, 5, 6, 4, 5, 6, 0, 0}));
    // The strip does not move: its band rows take the module's strip rows.
    std::vector<int> byte10, byte0, byte129;
    for (int r = 1; r <= kH; ++r) {
        byte10.push_back(Strip(doc_, r, 10));
        byte0.push_back(Strip(doc_, r, 0));
        byte129.push_back(Strip(doc_, r, 129));
    }
    // Row 5 still holds 5 here, while plane 0 has its old row 3 there. The zeros are the module's
    // own byte 10, which overwrote the band rows.
    EXPECT_EQ(byte10, (std::vector<int>{1, 2, 0, 0, 5, 6, 0, 0, 9, 10, 0, 0}));
    EXPECT_EQ(byte0, (std::vector<int>{0, 0, 50, 51, 0, 0, 50, 51, 0, 0, 50, 51}));
    EXPECT_EQ(byte129, (std::vector<int>{0, 0, 60, 61, 0, 0, 60, 61, 0, 0, 60, 61}));
    // The undo step covers the strip only because writeOptions is set; without it the step holds
    // plane 0 alone, as the mirrored test checks.
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagPlane0 | kUndoFlagStrip);
}

TEST_F(PackageTile, MirroredLeavesTheLeftmostColumnsEmpty) {
    PackageTileSettings settings;
    // The band takes rows 10-11. A second one would start at 11 + 9 + 1 = 21, above the canvas, so
    // there is just one.
    settings.gap = 9;
    settings.mirrored = true;
    const auto strip = korvane_test::Contents(doc_)[3];
    ASSERT_TRUE(TilePackage(doc_, 0, noBox_, Module(), settings));
    // Mirroring moves the two empty columns to the left side; the module's codes still read 1, 2,
    // 3 from left to right.
    EXPECT_EQ(Row(10), (std::vector<int>{0, 0, 1, 2, 3, 1, 2, 3}));
    EXPECT_EQ(Row(11), (std::vector<int>{0, 0, 4, 5, 6, 4, 5, 6}));
    // The old row 10 sits two rows higher after the insertion, and the old rows 11 and 12 are
    // gone.
    EXPECT_EQ(Cell(doc_, 12, 8), 10);
    EXPECT_EQ(korvane_test::Contents(doc_)[3], strip);  // no options written
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagPlane0);
}

TEST_F(PackageTile, GapZeroInABoxStacksAsManyBandsAsBoxRows) {
    // The box limits the columns and sets where the bands start and how many there are, but not
    // how high they reach: four bands of two rows fill rows 2-9 although the box ends at row 5.
    const DocRect box = korvane_test::BoxCells(2, 5, 5, 2);  // columns 2-5, rows 2-5
    PackageTileSettings settings;
    settings.gap = 0;
    ASSERT_TRUE(TilePackage(doc_, 0, box, Module(), settings));
    // Four bands at rows 2, 4, 6, 8; the box's old rows above them moved up by 8.
    EXPECT_EQ(Column(2), (std::vector<int>{1, 1, 4, 1, 4, 1, 4, 1, 4, 2, 3, 4}));
    // Inside the box the module repeats over the full width, with no empty columns, and is cut at
    // the edge: 1, 2, 3, 1 in columns 2-5. Column 8 keeps its row number.
    EXPECT_EQ(Row(2), (std::vector<int>{0, 1, 2, 3, 1, 0, 0, 2}));
    EXPECT_EQ(Column(8), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));  // outside the box

    settings.mirrored = true;
    settings.gap = 3;  // 4 / 3: one band, at row 5
    // A new, empty document, because doc_ already holds the four bands.
    CKorvaneDoc other;
    other.CreateCanvas(kW, kH);
    ASSERT_TRUE(TilePackage(other, 0, box, Module(), settings));
    // Mirrored, the repeat is lined up with the right edge of the box: column 5 gets the module's
    // last column and the cut falls on the left, giving 3, 1, 2, 3.
    EXPECT_EQ(Cell(other, 5, 2), 3);
    EXPECT_EQ(Cell(other, 5, 3), 1);
    EXPECT_EQ(Cell(other, 5, 4), 2);
    EXPECT_EQ(Cell(other, 5, 5), 3);
    EXPECT_EQ(Cell(other, 7, 5), 0);  // no second band
}

TEST_F(PackageTile, AModuleTallerThanTheRoomLeftIsNotInserted) {
    const auto before = korvane_test::Contents(doc_);
    PackageTileSettings settings;
    // The module is two rows high and would need row 13 as well, so nothing fits.
    settings.gap = 11;  // the first band would start at row 12
    EXPECT_FALSE(TilePackage(doc_, 0, noBox_, Module(), settings));
    // The largest gap must be refused too; adding even 1 to it in 32 bits would overflow.
    settings.gap = INT32_MAX;
    EXPECT_FALSE(TilePackage(doc_, 0, noBox_, Module(), settings));
    // The gap counts from the bottom row of the box: 11 + 1 = 12, which again leaves one row for a
    // module of two.
    const DocRect box = korvane_test::BoxCells(2, 11, 3, 12);
    settings.gap = 1;
    EXPECT_FALSE(TilePackage(doc_, 0, box, Module(), settings));
    // A refusal must leave no trace: the same contents, no undo step and no modified mark.
    EXPECT_EQ(korvane_test::Contents(doc_), before);
    EXPECT_FALSE(doc_.UndoRing().CanUndo());
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(PackageTile, ANegativeGapCountsAsZero) {
    PackageTileSettings settings;
    settings.gap = -5;
    // With the gap taken as 0, six bands of two rows fill all 12 rows. The second argument picks
    // the plane.
    ASSERT_TRUE(TilePackage(doc_, 1, noBox_, Module(), settings));
    std::vector<int> col1;
    for (int r = 1; r <= kH; ++r) col1.push_back(doc_.GetPlane(1)[(r - 1) * doc_.GetRowStride()]);
    EXPECT_EQ(col1, (std::vector<int>{1, 4, 1, 4, 1, 4, 1, 4, 1, 4, 1, 4}));
    EXPECT_EQ(Cell(doc_, 1, 2), 1);  // plane 0 untouched
}

TEST_F(PackageTile, ReadsTheNamedModuleOfThePackageLibrary) {
    zt_test::ScopedProgramFolder folder({"package"});
    const std::string file = folder / "package/Band.MDL";
    ASSERT_TRUE(zt::WriteFileAtomic(file, ModuleFileBytes(3, 2, 130, 2)));
    PackageTileSettings settings;
    // The name is given without the extension and in another case than the file Band.MDL, and must
    // still find it.
    settings.name = "band";
    ASSERT_TRUE(OnPackageTile(doc_, 0, noBox_, settings));
    // No gap is set here, so this relies on the default of 1: the first band starts at row 2 with
    // the module's first row.
    EXPECT_EQ(Row(2), (std::vector<int>{1, 2, 3, 1, 2, 3, 0, 0}));

    // An empty name, a name that leads out of the package folder and one without a file must all
    // be refused.
    for (const std::string name : {"", "../band", "missing"}) {
        settings.name = name;
        EXPECT_FALSE(OnPackageTile(doc_, 0, noBox_, settings)) << name;
    }
}

TEST(PackageModuleFile, TheTilingTakesOnlyWholeModulesWithTheirStripRows) {
    zt_test::ScopedProgramFolder folder;
    const std::string file = folder / "m.mdl";
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
    };
    // Cutting 264 bytes off the 274 leaves the 10 bytes of width, height and pattern, so the file
    // ends where the strip block should begin. As a signed 16-bit value 0x8000 is -32768.
    const Case cases[] = {
        {"whole", ModuleFileBytes(3, 2, 130, 2), true},
        {"one strip byte short", ModuleFileBytes(3, 2, 130, 2, 1), false},
        {"no strip block", ModuleFileBytes(3, 2, 130, 2, 264), false},
        {"width 0", ModuleFileBytes(0, 2, 130, 2), false},
        {"width 0x8000", ModuleFileBytes(static_cast<int16_t>(0x8000), 1, 130, 1), false},
        {"no strip rows", ModuleFileBytes(3, 2, 130, 0), false},
        {"strip width -1", ModuleFileBytes(3, 2, -1, 2), false},
        {"empty file", {}, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(zt::WriteFileAtomic(file, c.bytes)) << c.name;
        const std::optional<ModuleFile> m = ReadModuleFile(file);
        EXPECT_EQ(m.has_value(), c.ok) << c.name;
    }
    // The last case left an empty file behind, so the whole module is written again before its
    // contents are checked.
    ASSERT_TRUE(zt::WriteFileAtomic(file, ModuleFileBytes(3, 2, 130, 2)));
    const ModuleFile m = *ReadModuleFile(file);
    EXPECT_EQ(m.pattern.codes, (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(m.options.bytes.size(), 260u);
    EXPECT_EQ(m.options.bytes[0], 200);
    // The last strip byte is 200 + 9 = 209, which proves that the block was read to its end.
    EXPECT_EQ(m.options.bytes[259], 200 + 259 % 50);
}

}  // namespace package_tile_test
}  // namespace korvane
