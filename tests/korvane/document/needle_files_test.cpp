/*
 * Checks the block files a design exports and the needle files it imports, byte by byte.
 * EncodeBlockFile and DecodeNeedleFile work on bytes in memory, while ExportBlockFile and
 * ImportNeedleFile add the file, the message box and the change of tool. Blocks hold one code per
 * byte, bottom row first. The packed and pat forms put two codes in a byte, the left one in the
 * high half, so odd widths gain a column. Later tests feed encoded files back to the decoder,
 * whole and damaged, so a change to either side must keep both in step.
 */
#include "korvane/document/needle_files.h"

#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "korvane/document/korvane_doc.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/box_cells.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace document_needle_files_test {

using Bytes = std::vector<uint8_t>;

// The bytes of a file from `offset`, `count` of them.
Bytes Slice(const Bytes& file, size_t offset, size_t count) {
    // There is no range check: offset + count must not pass the end of the file. The tests assert
    // the file size before they slice.
    return Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset),
                 file.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// A 3 × 2 block: codes 1, 2, 3 in its bottom row, 4, 5, 6 above.
const Bytes kBlock3x2 = {1, 2, 3, 4, 5, 6};

TEST(BlockFileForm, FollowsTheFileTypeAndTheControllerType) {
    EXPECT_EQ(BlockFileFormFor(1, 0), BlockFileForm::kBmp);
    EXPECT_EQ(BlockFileFormFor(2, 0), BlockFileForm::kByteDat);
    // The controller type matters only for file type 2: 0 gives one byte per code, 1 to 5 the
    // packed form. Types 1 and 3 keep their form whatever the controller.
    for (int type = 1; type <= 5; ++type)
        EXPECT_EQ(BlockFileFormFor(2, type), BlockFileForm::kPackedDat) << type;
    EXPECT_EQ(BlockFileFormFor(3, 0), BlockFileForm::kPat);
    EXPECT_EQ(BlockFileFormFor(3, 2), BlockFileForm::kPat);
}

TEST(EncodeBlockFile, PackedDatRoundsTheWidthUpAndPacksFromByte16) {
    const auto file = EncodeBlockFile(BlockFileForm::kPackedDat, kBlock3x2, 3, 2);
    ASSERT_TRUE(file.has_value());
    ASSERT_EQ(file->size(), 16u + 2 * 2);
    EXPECT_EQ(Slice(*file, 0, 4), (Bytes{4, 0, 2, 0}));
    EXPECT_EQ(Slice(*file, 4, 12), Bytes(12, 0));
    // Width 3 is stored as 4, so a row takes 2 bytes. Codes 1, 2, 3 become 0x12 0x30, where the
    // last 0 is the added empty cell.
    EXPECT_EQ(Slice(*file, 16, 4), (Bytes{0x12, 0x30, 0x45, 0x60}));
}

TEST(EncodeBlockFile, PatRowsStartAtHalfTheWidthButNotBefore16) {
    const auto small = EncodeBlockFile(BlockFileForm::kPat, kBlock3x2, 3, 2);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(*small, *EncodeBlockFile(BlockFileForm::kPackedDat, kBlock3x2, 3, 2));

    Bytes wide(40 * 2, 0);
    wide[0] = 7;        // bottom row, first cell
    wide[40 + 39] = 9;  // top row, last cell
    const auto file = EncodeBlockFile(BlockFileForm::kPat, wide, 40, 2);
    ASSERT_TRUE(file.has_value());
    // Half of 40 is 20, which is past 16, so the rows start at byte 20. Each row takes 20 bytes,
    // 60 in all. The first cell is the high half of byte 20, the last one the low half of byte 59.
    // At width 3 the start stays at 16, which makes the small file equal to the packed one.
    ASSERT_EQ(file->size(), 20u + 2 * 20);
    EXPECT_EQ(Slice(*file, 0, 4), (Bytes{40, 0, 2, 0}));
    EXPECT_EQ(Slice(*file, 4, 16), Bytes(16, 0));
    EXPECT_EQ((*file)[20], 0x70);
    EXPECT_EQ((*file)[59], 0x09);
}

TEST(EncodeBlockFile, ByteDatIsTheHeadAndOneBytePerCode) {
    const auto file = EncodeBlockFile(BlockFileForm::kByteDat, kBlock3x2, 3, 2);
    ASSERT_TRUE(file.has_value());
    // The width is not rounded here: 4 head bytes and 3 × 2 codes make 10.
    EXPECT_EQ(*file, (Bytes{3, 0, 2, 0, 1, 2, 3, 4, 5, 6}));
}

TEST(EncodeBlockFile, CodesAbove15GoOnlyIntoThePicture) {
    const Bytes block = {1, 17, 3, 4, 5, 255};
    for (BlockFileForm form :
         {BlockFileForm::kPackedDat, BlockFileForm::kByteDat, BlockFileForm::kPat}) {
        // 17 and 255 do not fit in four bits. The byte form has room for them but refuses them as
        // well, since its reader keeps just the low four bits.
        EXPECT_FALSE(EncodeBlockFile(form, block, 3, 2).has_value());
    }
    const auto bmp = EncodeBlockFile(BlockFileForm::kBmp, block, 3, 2);
    ASSERT_TRUE(bmp.has_value());
    // Rows padded to 4 bytes, bottom row first, after the 1,078-byte head.
    ASSERT_EQ(bmp->size(), 1078u + 8);
    EXPECT_EQ(Slice(*bmp, 0, 2), (Bytes{'B', 'M'}));
    // The BMP file size is stored low byte first: 1,078 + 2 rows of 4 bytes = 1,086 = 0x043E.
    EXPECT_EQ(Slice(*bmp, 2, 4), (Bytes{0x3E, 0x04, 0, 0}));  // 1,086
    EXPECT_EQ(Slice(*bmp, 1078, 8), (Bytes{1, 17, 3, 0, 4, 5, 255, 0}));
}

TEST(EncodeBlockFile, RefusesABlockThatIsNotWhole) {
    // Six codes cannot fill 3 × 3 cells. The next case has a width of 0, which is refused even
    // though an empty block matches it in length.
    EXPECT_FALSE(EncodeBlockFile(BlockFileForm::kByteDat, kBlock3x2, 3, 3).has_value());
    EXPECT_FALSE(EncodeBlockFile(BlockFileForm::kBmp, {}, 0, 2).has_value());
}

// A 10 × 6 design with a box given by its corners in reverse order; it covers columns 3 to 4 and
// rows 2 to 3. The 17 in cell (3, 2) of plane 1 makes needle exports fail until a test overwrites
// it.
class BlockExportTest : public ::testing::Test {
protected:
    BlockExportTest() {
        EXPECT_TRUE(doc_.CreateCanvas(10, 6));
        uint8_t* plane = doc_.GetPlane(1);
        plane[doc_.GetRowStride() * 1 + 2] = 17;  // cell (3, 2) of plane 1
        plane[doc_.GetRowStride() * 1 + 3] = 5;   // cell (4, 2)
    }

    zt_test::TempFolder folder_;
    zt::ScriptedMessageBoxes boxes_;
    CKorvaneDoc doc_;
    DocRect box_ = korvane_test::BoxCells(4, 3, 3, 2);
};

TEST_F(BlockExportTest, ACodeAbove15LeavesAnOldFileAsItWasAndMakesNoNewOne) {
    const std::string old = folder_ / "old.dat";
    const Bytes before(40, 0xAB);
    ASSERT_TRUE(zt_test::WriteBinaryFile(old, before));
    EXPECT_EQ(ExportBlockFile(doc_, box_, 1, old, BlockFileForm::kPackedDat),
              BlockExport::kCodeAbove15);
    EXPECT_EQ(zt_test::ReadAll(old), before);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "信息");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    // The mask keeps the icon bits of the message box type, so the check does not depend on its
    // buttons or other flags.
    EXPECT_EQ(boxes_.shown[0].type & 0xF0, zt::MB_ICONERROR);

    const std::string fresh = folder_ / "new.pat";
    EXPECT_EQ(ExportBlockFile(doc_, box_, 1, fresh, BlockFileForm::kPat),
              BlockExport::kCodeAbove15);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    // old.dat is the one entry left, so neither refused export leaves a partial or temporary file
    // behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_.Path()), {}), 1);
}

TEST_F(BlockExportTest, AnOldLongerFileHoldsExactlyTheNewBlock) {
    const std::string path = folder_ / "b.dat";
    ASSERT_TRUE(zt_test::WriteBinaryFile(path, Bytes(100, 0xEE)));
    // Replaces the 17 in cell (3, 2), after which the block can be written. The file then holds a
    // 2 × 2 head, row 2 as 1, 5 and row 3 as 0, 0: 8 bytes, with nothing left of the 100 old ones.
    doc_.GetPlane(1)[doc_.GetRowStride() + 2] = 1;
    EXPECT_EQ(ExportBlockFile(doc_, box_, 1, path, BlockFileForm::kByteDat), BlockExport::kWritten);
    EXPECT_EQ(zt_test::ReadAll(path), (Bytes{2, 0, 2, 0, 1, 5, 0, 0}));
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(BlockExportTest, CellsOutsideTheDesignAreEmpty) {
    // Of the four cells just (10, 6) lies inside the 10 × 6 design. The box keeps its full 2 × 2
    // size, and the other three cells are written as 0 rather than read from beyond the plane.
    box_ = korvane_test::BoxCells(10, 6, 11, 7);
    doc_.GetPlane(0)[doc_.GetRowStride() * 5 + 9] = 8;  // cell (10, 6)
    const std::string path = folder_ / "edge.dat";
    EXPECT_EQ(ExportBlockFile(doc_, box_, 0, path, BlockFileForm::kByteDat), BlockExport::kWritten);
    EXPECT_EQ(zt_test::ReadAll(path), (Bytes{2, 0, 2, 0, 8, 0, 0, 0}));
}

TEST_F(BlockExportTest, NothingWithoutAValidBox) {
    // A default box counts as invalid, so the export stops before it makes a file.
    box_ = {};
    const std::string path = folder_ / "none.bmp";
    EXPECT_EQ(ExportBlockFile(doc_, box_, 0, path, BlockFileForm::kBmp), BlockExport::kNotWritten);
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST(DatForm, OnlyAnUnconvertedFileHoldsOneBytePerNeedle) {
    const auto flags = [](uint32_t type, uint32_t kind) {
        return type << kControllerShift | kind << kMachineKindShift;
    };
    EXPECT_EQ(DatFormOf(flags(0, 1)), NeedleFileForm::kByteDat);
    // A cam-locked kind-2 machine compiles as kind 1 but its needle file is converted.
    EXPECT_EQ(DatFormOf(flags(0, 2) | kOptSingleLock0), NeedleFileForm::kPackedDat);
    EXPECT_EQ(DatFormOf(flags(5, 1)), NeedleFileForm::kPackedDat);
    EXPECT_EQ(DatFormOf(flags(0, 2)), NeedleFileForm::kPackedDat);
    EXPECT_EQ(DatFormOf(flags(0, 3)), NeedleFileForm::kPackedDat);
}

TEST(DecodeNeedleFile, FiveWidePackedRowsTakeThreeBytesTheLastCodeHigh) {
    Bytes file(16, 0);
    file[0] = 5;
    file[2] = 2;
    // Each row takes (5 + 1) / 2 = 3 bytes. The sixth half-byte is padding and is dropped whatever
    // it holds: 0xAF gives code 10 and its F is ignored. The width stays at the 5 of the head.
    for (uint8_t b : {0x12, 0x34, 0x50, 0x67, 0x89, 0xAF}) file.push_back(b);
    const NeedleRead read = DecodeNeedleFile(file, NeedleFileForm::kPackedDat);
    ASSERT_EQ(read.status, NeedleRead::Status::kRead);
    EXPECT_EQ(read.block.width, 5);
    EXPECT_EQ(read.block.height, 2);
    EXPECT_EQ(read.block.codes, (Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST(DecodeNeedleFile, TheByteFormKeepsTheLowFourBits) {
    const NeedleRead read =
        DecodeNeedleFile(Bytes{2, 0, 1, 0, 0x3A, 0xF1}, NeedleFileForm::kByteDat);
    ASSERT_EQ(read.status, NeedleRead::Status::kRead);
    EXPECT_EQ(read.block.codes, (Bytes{10, 1}));
}

TEST(DecodeNeedleFile, PatRowsStartAtHalfTheWidthButNotBefore16) {
    // Bytes 4 to 15 are 0xFF so that rows read from too early a start would show up as code 15.
    // Half of width 2 is 1, so the start stays at 16, and 0x4C gives 4 and 12.
    Bytes narrow(16, 0xFF);
    narrow[0] = 2, narrow[1] = 0, narrow[2] = 1, narrow[3] = 0;
    narrow.push_back(0x4C);
    EXPECT_EQ(DecodeNeedleFile(narrow, NeedleFileForm::kPat).block.codes, (Bytes{4, 12}));

    // 41 bytes for one row of 20 that starts at byte 20: the row ends at byte 39 and one byte is
    // left over, which the decoder accepts.
    Bytes wide(21 + 20, 0);
    wide[0] = 40, wide[2] = 1;
    wide[20] = 0x30;
    wide[39] = 0x02;
    const NeedleRead read = DecodeNeedleFile(wide, NeedleFileForm::kPat);
    ASSERT_EQ(read.status, NeedleRead::Status::kRead);
    EXPECT_EQ(read.block.codes[0], 3);
    EXPECT_EQ(read.block.codes[39], 2);
}

TEST(DecodeNeedleFile, SizesAreCheckedAgainstTheFile) {
    using Status = NeedleRead::Status;
    struct Case {
        Bytes head;
        size_t rowBytes;
        Status status;
    };
    // Width and height are read as signed 16-bit numbers, low byte first, so 0xFFFF is -1. The
    // sizes below one come with 6 row bytes, so their status is due to the size and not to a short
    // file. The last case is 0x0801 = 2,049 columns.
    const Case cases[] = {
        {{3, 0, 2, 0}, 6, Status::kRead},
        {{3, 0, 2, 0}, 5, Status::kFailed},              // a row short
        {{3, 0}, 0, Status::kFailed},                    // no head
        {{0, 0, 2, 0}, 6, Status::kSizeBelowOne},        // width 0
        {{3, 0, 0, 0}, 6, Status::kSizeBelowOne},        // height 0
        {{0xFF, 0xFF, 2, 0}, 6, Status::kSizeBelowOne},  // width -1
        {{3, 0, 0x00, 0x80}, 6, Status::kSizeBelowOne},  // height -32768
        {{0x01, 0x08, 1, 0}, 2049, Status::kRead},       // the import's limit, not the decoder's
    };
    for (const Case& c : cases) {
        Bytes file = c.head;
        file.resize(file.size() + c.rowBytes, 1);
        EXPECT_EQ(DecodeNeedleFile(file, NeedleFileForm::kByteDat).status, c.status) << c.rowBytes;
    }
}

// Each needle form brings back what it wrote; a packed odd block gains an empty column.
TEST(NeedleFiles, BlocksComeBackThroughEveryNeedleForm) {
    const std::tuple<BlockFileForm, NeedleFileForm> forms[] = {
        {BlockFileForm::kByteDat, NeedleFileForm::kByteDat},
        {BlockFileForm::kPackedDat, NeedleFileForm::kPackedDat},
        {BlockFileForm::kPat, NeedleFileForm::kPat},
    };
    // Widths around the point where the pat start moves: 31 and 32 both store 16 bytes a row and
    // start at byte 16, while 40 starts at byte 20. Odd widths test the added column.
    for (const int width : {3, 5, 31, 32, 40}) {
        const int height = 3;
        Bytes block(static_cast<size_t>(width) * height);
        // Steps of 7 modulo 16 run through all 16 codes before one repeats (3, 10, 1, 8, ...), so
        // a swapped or shifted half-byte changes the result.
        for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>((i * 7 + 3) % 16);
        for (const auto& [out, in] : forms) {
            const auto file = EncodeBlockFile(out, block, width, height);
            ASSERT_TRUE(file.has_value());
            const NeedleRead read = DecodeNeedleFile(*file, in);
            ASSERT_EQ(read.status, NeedleRead::Status::kRead);
            // The packed forms come back at the next even width, 5 as 6 and 31 as 32, and the
            // added column must read as 0. The byte form keeps the width as it was.
            const int stored = in == NeedleFileForm::kByteDat ? width : (width + 1) / 2 * 2;
            ASSERT_EQ(read.block.width, stored) << width;
            ASSERT_EQ(read.block.height, height);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < stored; ++x) {
                    const uint8_t expected =
                        x < width ? block[static_cast<size_t>(y) * width + x] : 0;
                    EXPECT_EQ(read.block.codes[static_cast<size_t>(y) * stored + x], expected)
                        << width << " " << x;
                }
            }
        }
    }
}

// Truncated and bit-flipped files decode or fail, never read outside themselves.
TEST(NeedleFiles, DamagedFilesFailCleanly) {
    Bytes block(31 * 4);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i % 16);
    for (BlockFileForm out :
         {BlockFileForm::kByteDat, BlockFileForm::kPackedDat, BlockFileForm::kPat}) {
        const Bytes file = *EncodeBlockFile(out, block, 31, 4);
        for (NeedleFileForm in :
             {NeedleFileForm::kByteDat, NeedleFileForm::kPackedDat, NeedleFileForm::kPat}) {
            // Each shorter length is tried, the empty file included, and in all three forms, so
            // files are also read in a form they were not written in. A cut file may still decode
            // there; its codes must then match its width and height.
            for (size_t size = 0; size < file.size(); ++size) {
                const NeedleRead read =
                    DecodeNeedleFile(Bytes(file.begin(), file.begin() + size), in);
                if (read.status == NeedleRead::Status::kRead) {
                    EXPECT_EQ(read.block.codes.size(),
                              static_cast<size_t>(read.block.width) * read.block.height);
                }
            }
            for (size_t bit = 0; bit < 8 * 8; ++bit) {
                Bytes flipped = file;
                // The 64 flips cover the 4 head bytes and the 4 after them. Flipping bit 2 of the
                // height turns 4 into 0; flipping bit 11 of a width of 31 gives 2,079, far more
                // than the file has bytes for.
                flipped[bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
                const NeedleRead read = DecodeNeedleFile(flipped, in);
                if (read.status == NeedleRead::Status::kRead) {
                    EXPECT_LE(read.block.width, kMaxCanvasWidth);
                    EXPECT_EQ(read.block.codes.size(),
                              static_cast<size_t>(read.block.width) * read.block.height);
                }
            }
        }
        // Cut inside its rows, the file's own form refuses it.
        const NeedleFileForm own = out == BlockFileForm::kByteDat ? NeedleFileForm::kByteDat
                                   : out == BlockFileForm::kPat   ? NeedleFileForm::kPat
                                                                  : NeedleFileForm::kPackedDat;
        // Just the file's own form is certain to fail. The byte file cut to 127 bytes still has
        // the 16 + 4 × 16 = 80 bytes that the packed form needs.
        EXPECT_EQ(DecodeNeedleFile(Bytes(file.begin(), file.end() - 1), own).status,
                  NeedleRead::Status::kFailed);
    }
}

// Starts from tool 3, previous tool 9 and copy mode 2, all different from what an import sets, so
// a change as well as its absence can be seen.
class NeedleImportTest : public ::testing::Test {
protected:
    NeedleImportTest() {
        EXPECT_TRUE(doc_.CreateCanvas(10, 6));
        doc_.SetCurTool(3);
        doc_.SetPrevTool(9);
        doc_.SetCopyMode(2);
    }
    std::string Write(const Bytes& bytes, const std::string& name = "n.dat") {
        const std::string path = folder_ / name;
        EXPECT_TRUE(zt_test::WriteBinaryFile(path, bytes));
        return path;
    }

    zt_test::TempFolder folder_;
    zt::ScriptedMessageBoxes boxes_;
    CKorvaneDoc doc_;
};

TEST_F(NeedleImportTest, AReadFileMakesThePlacingToolCurrent) {
    const NeedleRead read =
        ImportNeedleFile(doc_, Write({1, 0, 1, 0, 7}), NeedleFileForm::kByteDat);
    ASSERT_EQ(read.status, NeedleRead::Status::kRead);
    EXPECT_EQ(read.block.codes, Bytes{7});
    EXPECT_EQ(doc_.GetCurTool(), kNeedleFileTool);
    // The previous tool becomes the 3 that was current, replacing the 9. Reading a needle file
    // does not mark the design as modified, since no cell has changed yet.
    EXPECT_EQ(doc_.GetPrevTool(), 3);
    EXPECT_EQ(doc_.GetCopyMode(), 0);
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_FALSE(doc_.IsModified());
}

TEST_F(NeedleImportTest, AFileThatFailsSaysSoAndChangesNothing) {
    Bytes tooWide = {0x01, 0x08, 1, 0};  // 2,049 columns, one row
    tooWide.resize(tooWide.size() + 2049, 1);
    Bytes widest = {0x00, 0x08, 1, 0};
    widest.resize(widest.size() + 2048, 1);
    // 0x0800 = 2,048 columns are still taken and 2,049 are not; the limit belongs to the import,
    // as the decoder alone reads the wider file. This success changes the tool and copy mode, so
    // both are set back before the failing files.
    EXPECT_EQ(ImportNeedleFile(doc_, Write(widest, "widest.dat"), NeedleFileForm::kByteDat).status,
              NeedleRead::Status::kRead);
    doc_.SetCurTool(3);
    doc_.SetCopyMode(2);
    for (const std::string& path : {Write({4, 0, 1, 0, 7}, "short.dat"), Write(tooWide, "wide.dat"), folder_ / "missing.dat"}) {
        // Cleared on each pass so that the count of one box holds for each file: one with 1 of its
        // 4 codes, one too wide and one that does not exist.
        boxes_.shown.clear();
        EXPECT_EQ(ImportNeedleFile(doc_, path, NeedleFileForm::kByteDat).status,
                  NeedleRead::Status::kFailed);
        ASSERT_EQ(boxes_.shown.size(), 1u);
        EXPECT_EQ(boxes_.shown[0].text, "打开文件失败");
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        EXPECT_EQ(doc_.GetCurTool(), 3);
        EXPECT_EQ(doc_.GetCopyMode(), 2);
    }
}

TEST_F(NeedleImportTest, ASizeBelowOneLeavesTheToolForTheCallersMessage) {
    // The height of 0 is reported through the status alone. The caller has to show a message for
    // it, because the import shows none and leaves both tools as they were.
    EXPECT_EQ(ImportNeedleFile(doc_, Write({1, 0, 0, 0}), NeedleFileForm::kByteDat).status,
              NeedleRead::Status::kSizeBelowOne);
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_EQ(doc_.GetCurTool(), 3);
    EXPECT_EQ(doc_.GetPrevTool(), 9);
}

}  // namespace document_needle_files_test
}  // namespace korvane
