/*
 * Checks the readers of needle files by writing exact bytes to a temporary file, reading them back
 * and comparing the resulting grid cell by cell. Three forms are covered: one byte per needle, two
 * needles packed into a byte, and the .pat form, whose rows start further in when the pattern is
 * wide. The reader is chosen by the form and not by the file name. Incomplete files and files
 * without cells must give no grid at all, rather than a partly filled one.
 */
#include "dezad/core/needle_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "buildup_fixtures.h"
#include "tests/support/temp_folder.h"

namespace core_needle_files_test {

using zt_test::NeedleBytesFile;
using zt_test::PackedNeedleFile;

enum class Form { Bytes, PackedDat, Pat };

std::optional<dezad::NeedleGrid> ReadAs(const std::vector<uint8_t>& file, Form form) {
    // The folder object must live until the reader has returned, so it is declared outside the
    // switch.
    zt_test::TempFolder folder;
    const std::string path = folder / "x.dat";
    EXPECT_TRUE(zt_test::WriteBinaryFile(path, file));
    switch (form) {
        case Form::Bytes: return dezad::ReadDatFile(path, false);
        case Form::PackedDat: return dezad::ReadDatFile(path, true);
        case Form::Pat: return dezad::ReadPatFile(path);
    }
    return std::nullopt;
}

std::vector<uint8_t> Cells(const dezad::NeedleGrid& grid) {
    std::vector<uint8_t> out;
    // Grid rows count from 1, so the loop includes Rows() itself.
    for (int r = 1; r <= grid.Rows(); ++r) {
        const auto row = grid.Row(r);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

TEST(BuildupNeedleFiles, ExactLayouts) {
    struct Case {
        const char* name;
        Form form;
        std::vector<uint8_t> file;
        int width, rows;
        std::vector<uint8_t> cells;
    };
    // Width 3 needs two bytes per row, so two rows take 4 bytes after the 16 in front. 0x12 0x3F
    // gives 1, 2, 3 and 0x45 0x60 gives 4, 5, 6.
    std::vector<uint8_t> packed3(16 + 4, 0);
    packed3[0] = 3;
    packed3[2] = 2;
    packed3[16] = 0x12;
    packed3[17] = 0x3F;  // the odd width's last low nibble is padding
    packed3[18] = 0x45;
    packed3[19] = 0x60;
    std::vector<uint8_t> pat40(20 + 2 * 20, 0);
    pat40[0] = 40;
    pat40[2] = 2;
    pat40[20] = 0xAB;   // row 1 starts at 40 / 2 = 20
    // Byte 19 of the row holds needles 38 and 39, and the low nibble is the odd one, so only
    // needle 39 gets 0xC.
    pat40[39] = 0x0C;
    pat40[40] = 0xD0;   // row 2
    std::vector<uint8_t> pat40Cells(80, 0);
    pat40Cells[0] = 0xA;
    pat40Cells[1] = 0xB;
    pat40Cells[39] = 0xC;
    pat40Cells[40] = 0xD;
    // In the byte form 0x12 and 0xF6 must come back whole, which shows that the upper nibble is
    // not masked off there.
    const Case cases[] = {
        {"one whole byte per needle", Form::Bytes, NeedleBytesFile(3, 2, {1, 0x12, 3, 4, 5, 0xF6}), 3, 2,
         {1, 0x12, 3, 4, 5, 0xF6}},
        {"packed rows from 16, even needle high", Form::PackedDat, packed3, 3, 2, {1, 2, 3, 4, 5, 6}},
        {"narrow .pat rows from 16", Form::Pat, packed3, 3, 2, {1, 2, 3, 4, 5, 6}},
        {"wide .pat rows from W / 2", Form::Pat, pat40, 40, 2, pat40Cells},
        {"an auxiliary block after the rows is not read", Form::PackedDat,
         [&] {
             auto f = packed3;
             // Extra bytes at the end are allowed; only a file too short for its rows is refused.
             f.insert(f.end(), {0xAA, 'f', 0, 1});
             return f;
         }(),
         3, 2, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        const auto grid = ReadAs(c.file, c.form);
        // ASSERT stops the test here, because the checks below dereference the grid.
        ASSERT_TRUE(grid) << c.name;
        EXPECT_EQ(grid->Width(), c.width) << c.name;
        EXPECT_EQ(grid->Rows(), c.rows) << c.name;
        EXPECT_EQ(Cells(*grid), c.cells) << c.name;
    }
}

TEST(BuildupNeedleFiles, RefusedFiles) {
    const std::vector<uint8_t> cells = {1, 2, 3, 4, 5, 6};
    struct Case {
        const char* name;
        Form form;
        std::vector<uint8_t> file;
    };
    auto truncated = [](std::vector<uint8_t> f) {
        f.pop_back();
        return f;
    };
    auto withRows = [](std::vector<uint8_t> f, uint8_t rows) {
        f[2] = rows;
        return f;
    };
    // Width and row count are checked against the file's real size. A row count of 0x82 asks for
    // 130 rows of 3 needles, 390 cells, where only 6 were written.
    const Case cases[] = {
        {"shorter than its head", Form::Bytes, {3, 0, 2}},
        {"one byte missing", Form::Bytes, truncated(NeedleBytesFile(3, 2, cells))},
        {"a bit flip in the row count", Form::Bytes, withRows(NeedleBytesFile(3, 2, cells), 0x82)},
        {"no needle", Form::Bytes, NeedleBytesFile(0, 2, {})},
        {"no row", Form::Bytes, NeedleBytesFile(3, 0, {})},
        {"packed, one byte missing", Form::PackedDat, truncated(PackedNeedleFile(3, 2, cells, 16))},
        {"packed, head only", Form::PackedDat, std::vector<uint8_t>{3, 0, 2, 0}},
        {".pat, one byte missing", Form::Pat, truncated(PackedNeedleFile(40, 1, std::vector<uint8_t>(40, 1), 20))},
    };
    for (const Case& c : cases) EXPECT_FALSE(ReadAs(c.file, c.form)) << c.name;
    // A file that cannot be opened also gives an empty result.
    EXPECT_FALSE(dezad::ReadDatFile("/nonexistent/zt/x.dat", false));
}

TEST(BuildupNeedleFiles, RowOutsideTheGridIsEmpty) {
    const auto grid = ReadAs(NeedleBytesFile(2, 1, {7, 8}), Form::Bytes);
    ASSERT_TRUE(grid);
    // Row 0 and the row after the last return an empty range, so callers can ask for a row without
    // checking its number first.
    EXPECT_TRUE(grid->Row(0).empty());
    EXPECT_TRUE(grid->Row(2).empty());
    EXPECT_EQ(grid->Row(1).size(), 2u);
}

}  // namespace core_needle_files_test
