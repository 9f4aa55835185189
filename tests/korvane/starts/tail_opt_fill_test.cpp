// The tail rows of a placed piece's strip: the choice between a fill routine and a tail
// template, the template's name, bounds and placeholders, the ZTT columns laid over it,
// the shipped templates, and the straight piece's tail rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "korvane/document/split_tail_rows.h"
#include "korvane/starts/tail_opt_fill.h"
#include "korvane/starts/tail_opt_fill_block.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/support/build_paths.h"

namespace tail_opt_fill_test {

using korvane::CMould;
using korvane::TailBlock;
namespace id = korvane::mould_id;

constexpr int kRow = TailBlock::kStride;
using Style = mould_fixture::TailStyle;
using enum mould_fixture::TailStyle;
constexpr uint8_t kUntouched = 0xAA;

using Bytes = std::vector<uint8_t>;

// A template file: the two sizes, then the bytes as given.
Bytes TemplateFile(int16_t w, int16_t h, const Bytes& cells) {
    Bytes file{static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>((w >> 8) & 0xFF),
               static_cast<uint8_t>(h & 0xFF), static_cast<uint8_t>((h >> 8) & 0xFF)};
    file.insert(file.end(), cells.begin(), cells.end());
    return file;
}

// A 132-wide template of `rows` rows, every row's column 2 = marker.
Bytes MarkedTemplate(int rows, uint8_t marker) {
    Bytes cells(static_cast<size_t>(rows) * kRow, 0);
    for (int r = 0; r < rows; ++r) cells[static_cast<size_t>(r) * kRow + 2] = marker;
    return TemplateFile(kRow, static_cast<int16_t>(rows), cells);
}

class TailFill : public mould_fixture::MouldTest {
protected:
    TailFill() { std::filesystem::create_directories(folder_ / "Tail"); }

    // A form whose head yarn, overhangs and top width give the wanted tail mode.
    CMould& Piece(const std::string& ini, Style style, int left, int right, int topWidth = 200,
                  bool twoSystems = false, bool customRib = false, bool neck = false) {
        return TailPiece(ini, style, left, right, topWidth, twoSystems, customRib, neck);
    }

    void WriteTemplate(const std::string& name, const Bytes& bytes) {
        std::ofstream(folder_ / ("Tail/" + name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // The strip after the fill of the piece the form would make, at origin row 1: `rows`
    // rows, all kUntouched before.
    Bytes Fill(int rows = 64) {
        Bytes strip(static_cast<size_t>(rows) * kRow, kUntouched);
        korvane::FillTailOpt(MadeNow(), 1, strip, rows);
        return strip;
    }

    // The tail values of the zt.ini of now.
    static korvane::TailSettings Tail() { return korvane::TailSettings::Of(korvane::CurrentShapingSettings()); }

    static uint8_t At(const Bytes& strip, int row, int column) {
        return strip[static_cast<size_t>(row) * kRow + static_cast<size_t>(column)];
    }
};

TEST_F(TailFill, TemplateNameFollowsHeadYarnAndSystems) {
    struct Case {
        Style style;
        int left, right;
        bool twoSystems;
        const char* ini;
        int mode;
        const char* file;  // the one read, or nullptr for a fill routine
    };
    const Case cases[] = {
        {kXyq, 0, 0, true, "", 2, "XYQ2"},
        {kXyq, 0, 0, false, "", 2, "XYQ"},
        {kQdb, 0, 0, true, "", 3, "QDB"},
        {kQdb, 0, 0, false, "", 3, "QDB"},
        {kZtt, 8, 13, true, "", 9, "ZTT30"},
        {kZtt, 8, 13, true, "[InitData]\r\nFSYN3=0\r\n", 9, nullptr},
        {kZtt, 8, 13, true, "[InitData]\r\nFSYN4=0\r\n", 9, nullptr},
        {kZtt, 8, 6, false, "", 11, "ZTT8"},
        {kZtt, 0, 0, false, "", 15, nullptr},
        {kZtt, 0, 0, true, "", 15, "ZTT4"},
    };
    const char* names[] = {"STD", "STD2", "XYQ", "XYQ2", "QDB", "ZTT30", "ZTT8", "ZTT4", "ZTT19"};
    for (const Case& c : cases) {
        CMould& form = Piece(c.ini, c.style, c.left, c.right, 200, c.twoSystems);
        ASSERT_EQ(form.Builder().GetTailMode(), c.mode);
        for (uint8_t i = 0; i < std::size(names); ++i) WriteTemplate(names[i], MarkedTemplate(48, 100 + i));
        const Bytes strip = Fill();
        uint8_t expected = 0;
        for (uint8_t i = 0; i < std::size(names); ++i) {
            if (c.file != nullptr && std::string(names[i]) == c.file) expected = 100 + i;
        }
        for (int r = 0; r < form.Builder().GetTailRows(); ++r)
            EXPECT_EQ(At(strip, r, 2), expected) << "mode " << c.mode << " row " << r;
        EXPECT_EQ(At(strip, form.Builder().GetTailRows(), 2), kUntouched);
    }
}

// The strip's tail holds rows that knit both sides of a split row in one pass (knit type
// 91, style 2), inside its start mark, only for the wide ZTT tail (mode 7) with FSYN3 and
// FSYN4 set, or for a template that holds such rows.
TEST_F(TailFill, TwoCarrierRowsAreThoseOfTheWideZttTail) {
    Bytes split(30 * static_cast<size_t>(kRow), 0);
    split[static_cast<size_t>(5) * kRow + 54] = 91;
    split[static_cast<size_t>(5) * kRow + 55] = 2;
    Bytes oneCarrier = split;
    oneCarrier[static_cast<size_t>(5) * kRow + 55] = 1;
    struct Case {
        Style style;
        int left, right;
        bool twoSystems;
        const char* ini;
        const Bytes* zttTemplate;  // ZTT30, none when null
        bool twoCarrierRows;
    };
    const Case cases[] = {
        {kZtt, 15, 8, true, "", nullptr, true},                              // mode 7
        {kZtt, 15, 8, false, "", nullptr, true},                             // on one system too
        {kZtt, 15, 8, true, "[InitData]\r\nFSYN4=0\r\n", nullptr, false},  // one carrier a side
        {kZtt, 8, 13, true, "", nullptr, false},                             // mode 9, no ZTT30
        {kZtt, 8, 13, true, "", &split, true},
        {kZtt, 8, 13, true, "", &oneCarrier, false},
        {kStd, 15, 8, true, "", nullptr, false},
    };
    for (const Case& c : cases) {
        Piece(c.ini, c.style, c.left, c.right, 200, c.twoSystems);
        std::filesystem::remove(folder_ / "Tail/ZTT30");
        if (c.zttTemplate != nullptr) WriteTemplate("ZTT30", TemplateFile(kRow, 30, *c.zttTemplate));
        const korvane::SplitRowPlaces split = korvane::FindSplitRows(Fill(), 64);
        EXPECT_FALSE(split.outsideTails);
        EXPECT_EQ(split.inTail, c.twoCarrierRows)
            << c.left << " and " << c.right << ", " << (c.twoSystems ? 2 : 1) << " systems, " << c.ini;
    }
}

TEST_F(TailFill, ZttModesWithARoutineReadNoFile) {
    struct Case {
        int left, right;
        bool twoSystems, neck;
        int mode;
    };
    const Case cases[] = {
        {0, 0, false, true, 4}, {13, 6, true, false, 7},  {13, 0, false, false, 8},
        {10, 0, false, false, 10}, {0, 13, true, false, 12},
    };
    for (const Case& c : cases) {
        CMould& form = Piece("", kZtt, c.left, c.right, 200, c.twoSystems, false, c.neck);
        ASSERT_EQ(form.Builder().GetTailMode(), c.mode);
        for (int n = 1; n <= 48; ++n) WriteTemplate("ZTT" + std::to_string(n), MarkedTemplate(48, 77));
        const Bytes strip = Fill();
        for (int r = 0; r < form.Builder().GetTailRows(); ++r) {
            EXPECT_NE(At(strip, r, 2), 77) << "mode " << c.mode << " row " << r;
            EXPECT_EQ(At(strip, r, 25), 23) << "mode " << c.mode << " row " << r;
        }
        EXPECT_EQ(At(strip, 0, 95), 3);
    }
}

// The 30-row ZTT block: G2 unset becomes 255 on rows 0-1 and 24-25; a knit-type row keeps
// the file's carriers where another row takes F1/0; Dumu2 lands in its five columns.
TEST_F(TailFill, ZttColumnsOverTheThirtyRowTemplate) {
    CMould& form = Piece("[InitData]\r\nDumu2=20\r\n", kZtt, 8, 13, 200, true);
    ASSERT_EQ(form.Builder().GetTailRows(), 30);
    Bytes cells(30 * kRow, 0);
    cells[10 * kRow + 54] = 91;
    cells[10 * kRow + 59] = 5;
    cells[10 * kRow + 60] = 6;
    cells[11 * kRow + 59] = 5;
    cells[11 * kRow + 60] = 6;
    WriteTemplate("ZTT30", TemplateFile(kRow, 30, cells));
    const Bytes strip = Fill();
    for (const int r : {0, 1, 24, 25}) {
        EXPECT_EQ(At(strip, r, 59), 3) << r;  // Gauze1 raw
        EXPECT_EQ(At(strip, r, 60), 255) << r;
    }
    EXPECT_EQ(At(strip, 10, 59), 5);
    EXPECT_EQ(At(strip, 10, 60), 6);
    EXPECT_EQ(At(strip, 11, 59), 1);
    EXPECT_EQ(At(strip, 11, 60), 0);
    EXPECT_EQ(At(strip, 2, 59), 14);  // F3 12 as the strip holds it
    EXPECT_EQ(At(strip, 2, 60), 17);
    EXPECT_EQ(At(strip, 22, 59), 8);  // F2/F1
    EXPECT_EQ(At(strip, 22, 60), 1);
    for (int r = 0; r < 30; ++r) {
        for (const int column : {25, 36, 40, 44, 48}) EXPECT_EQ(At(strip, r, column), 20) << r;
    }
    EXPECT_EQ(At(strip, 0, 95), 3);
}

// The placeholders are the file's: a carrier the ZTT columns write is not replaced again
// (FSYN1 = 12 stays carrier 12, as the strip holds it, and does not become FSYN3).
TEST_F(TailFill, ZttColumnsAreNotTakenForPlaceholders) {
    CMould& form = Piece("[InitData]\r\nFSYN1=12\r\nFSYN3=13\r\nFSYN4=16\r\n", kZtt, 8, 13, 200, true);
    ASSERT_EQ(form.Builder().GetTailRows(), 30);
    Bytes cells(30 * kRow, 0);
    cells[5 * kRow + 59] = 14;
    WriteTemplate("ZTT30", TemplateFile(kRow, 30, cells));
    const Bytes strip = Fill();
    EXPECT_EQ(At(strip, 11, 59), 14);
    EXPECT_EQ(At(strip, 22, 60), 14);
    EXPECT_EQ(At(strip, 2, 59), 15);  // F3 13
    EXPECT_EQ(At(strip, 2, 60), 18);  // F4 16
}

TEST_F(TailFill, ZttColumnsOfTheTwentyFourRowBlock) {
    // hasNeck, top width: rows 0-3 D, rows 4-7 Y, row 20 K and E, row 0 Z.
    struct Case {
        bool neck;
        int topWidth;
        int d0, y4, y8, k20, e20, z0, r22;
    };
    const Case cases[] = {
        {true, 30, 3, 14, 1, 1, 2, 1, 1},
        {false, 19, 2, 14, 1, 1, 10, 1, 1},
        {false, 20, 0, 14, 14, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        zt_test::ScopedProgramFolder folder;
        TailBlock block(24, 2, false, Tail());
        korvane::ApplyZttColumns(block, c.neck, c.topWidth);
        EXPECT_EQ(block.At(0, 24), c.d0) << c.neck << c.topWidth;
        EXPECT_EQ(block.At(4, 59), c.y4) << c.neck << c.topWidth;
        EXPECT_EQ(block.At(8, 59), c.y8) << c.neck << c.topWidth;
        EXPECT_EQ(block.At(20, 35), c.k20) << c.neck << c.topWidth;
        EXPECT_EQ(block.At(20, 1), c.e20) << c.neck << c.topWidth;
        EXPECT_EQ(block.At(0, 104), c.z0) << c.neck << c.topWidth;
        EXPECT_EQ(block.At(22, 30), c.r22) << c.neck << c.topWidth;
    }
}

TEST_F(TailFill, PlaceholdersResolveToTheSettings) {
    struct Case {
        const char* ini;
        int column;
        uint8_t value, expected;
    };
    const Case cases[] = {
        {"", 59, 14, 14},
        {"[InitData]\r\nFSYN3=9\r\n", 59, 14, 11},
        {"[InitData]\r\nFSYN1=9\r\n", 59, 1, 11},
        {"", 59, 1, 1},
        {"", 59, 8, 8},
        {"[InitData]\r\nFSYN2=16\r\n", 60, 8, 18},
        {"[InitData]\r\nFSYN4=4\r\n", 60, 17, 4},
        {"[InitData]\r\nFSYN4=4\r\n", 60, 1, 1},
        {"[Density]\r\nCAIX=9\r\n", 24, 2, 9},
        {"[Density]\r\nCAIX=9\r\n", 47, 2, 9},
        {"[Density]\r\nCAIX=9\r\n", 25, 2, 2},
        {"[Density]\r\nCAIX=9\r\n", 35, 3, 3},
    };
    for (const Case& c : cases) {
        Make(c.ini);
        Bytes block(2 * kRow, 0);
        block[kRow + static_cast<size_t>(c.column)] = c.value;
        korvane::ResolveTailCodes(block, 2, Tail());
        EXPECT_EQ(block[kRow + static_cast<size_t>(c.column)], c.expected) << c.ini << c.column;
        // The row count is held to the block.
        korvane::ResolveTailCodes(block, 1000, Tail());
    }
}

TEST_F(TailFill, ModeTwentyMarksRowThirtyNineOfFortyRowsOnly) {
    for (const int rows : {39, 40, 41}) {
        TailBlock block(rows, 1, false, Tail());
        block.Common();
        korvane::FillTailMode20(block);
        EXPECT_EQ(block.At(39, 95), rows > 39 ? 6 : 0) << rows;
        EXPECT_EQ(block.At(38, 95), 0) << rows;
    }
}

TEST_F(TailFill, OneSystemWritesALowF2PlusTen) {
    Make("[InitData]\r\nFSYN2=5\r\n");
    for (const int systems : {1, 2}) {
        TailBlock block(24, systems, false, Tail());
        block.Common();
        korvane::FillTailMode12(block);
        EXPECT_EQ(block.At(0, 59), systems == 1 ? 15 : 14) << systems;  // F2 + 10, or F3
    }
}

// A template that lies about its size pastes nothing; a zero size clears the tail rows;
// a wider and taller one gives its top-left corner.
TEST_F(TailFill, TemplateBounds) {
    Bytes full(20 * kRow, 9);
    struct Case {
        const char* what;
        Bytes file;
        int pasted;  // -1 nothing, else the value of column 131 on row 0
    };
    Bytes wide(25 * 140, 0);
    for (int r = 0; r < 25; ++r) {
        for (int c = 0; c < 140; ++c) wide[static_cast<size_t>(r) * 140 + c] = static_cast<uint8_t>(c == 131 ? 40 + r : 0);
    }
    const Case cases[] = {
        {"negative width", TemplateFile(-1, 20, full), -1},
        {"negative height", TemplateFile(kRow, -20, full), -1},
        {"more than it holds", TemplateFile(kRow, 21, full), -1},
        {"short header", Bytes{132, 0, 20}, -1},
        {"zero size", TemplateFile(0, 20, full), 0},
        {"wider and taller", TemplateFile(140, 25, wide), 40},
    };
    for (const Case& c : cases) {
        Piece("", kXyq, 0, 0);
        WriteTemplate("XYQ", c.file);
        const Bytes strip = Fill();
        if (c.pasted < 0) {
            EXPECT_EQ(strip, Bytes(strip.size(), kUntouched)) << c.what;
            continue;
        }
        EXPECT_EQ(At(strip, 0, 131), c.pasted) << c.what;
        EXPECT_EQ(At(strip, 19, 131), c.pasted == 0 ? 0 : c.pasted + 19) << c.what;
        EXPECT_EQ(At(strip, 19, 0), 0) << c.what;
        EXPECT_EQ(At(strip, 20, 0), kUntouched) << c.what;
    }
    // No file: nothing.
    Piece("", kQdb, 0, 0);
    const Bytes strip = Fill();
    EXPECT_EQ(strip, Bytes(strip.size(), kUntouched));
}

// Every cut and every flipped bit of a template: the fill either pastes the 20 rows or
// leaves the strip as it was, and reads nothing beyond the file.
TEST_F(TailFill, TruncatedAndBitFlippedTemplates) {
    const Bytes good = MarkedTemplate(20, 5);
    Piece("", kXyq, 0, 0);
    const auto check = [&](const Bytes& file, const std::string& what) {
        WriteTemplate("XYQ", file);
        const Bytes strip = Fill(24);
        const bool pasted = At(strip, 0, 0) != kUntouched;
        for (int r = 0; r < 20; ++r) EXPECT_EQ(At(strip, r, 0) != kUntouched, pasted) << what;
        EXPECT_EQ(At(strip, 20, 0), kUntouched) << what;
    };
    for (size_t size = 0; size < good.size(); size += 97) check(Bytes(good.begin(), good.begin() + size), "cut");
    for (size_t byte = 0; byte < 4; ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            Bytes file = good;
            file[byte] ^= static_cast<uint8_t>(1 << bit);
            check(file, "flip " + std::to_string(byte) + "." + std::to_string(bit));
        }
    }
}

TEST_F(TailFill, ShippedTemplatesFillTheirBlocks) {
    Make();
    const std::filesystem::path shipped = std::filesystem::path(zt_test::SourceRoot()) / "data/Tail";
    const std::pair<const char*, int> files[] = {{"STD", 20},  {"STD2", 20},  {"XYQ", 20},  {"XYQ2", 20},
                                                 {"QDB", 16},  {"ZTT4", 4},   {"ZTT8", 8},  {"ZTT9", 9},
                                                 {"ZTT12", 12}, {"ZTT13", 13}, {"ZTT24", 24}, {"ZTT30", 30},
                                                 {"ZTT32", 32}};
    for (const auto& [name, rows] : files) {
        std::filesystem::copy_file(shipped / name, std::filesystem::path(folder_ / "Tail") / name);
        TailBlock block(rows, 2, false, Tail());
        ASSERT_EQ(korvane::LoadTailTemplate(block, name), std::optional<bool>(true)) << name;
        korvane::ResolveTailCodes(block.Bytes(), rows, block.Set());
        for (int r = 0; r < rows; ++r) {
            // ZTT30's rows 4-21 knit both overhangs in one pass, with the plane's carriers.
            const bool split = std::string(name) == "ZTT30" && r >= 4 && r <= 21;
            EXPECT_EQ(block.At(r, 24), 3) << name << " row " << r;  // CAIX
            EXPECT_EQ(block.At(r, 59), split ? 0 : r == 2 || r == 3 ? (name[0] == 'Z' ? 14 : 1) : 1)
                << name << " row " << r;
            EXPECT_EQ(block.At(r, 54), split ? 91 : 0) << name << " row " << r;
            EXPECT_EQ(block.At(r, 105), 2) << name << " row " << r;
        }
        EXPECT_EQ(block.At(0, 95), 3) << name;
    }
}

// The 30-row template's tail (mode 9) has the two-block layout of mode 7 over the plane,
// so the shipped file knits it as mode 7's routine does: the overhang blocks' rows 4-21
// as split rows carrying the plane's carriers, with mode 7's economiser and sinker
// columns. Read as plain rows of FSYN1, those rows left the carriage on the right.
TEST_F(TailFill, ShippedThirtyRowTemplateKnitsTheBlocksAsModeSeven) {
    const std::filesystem::path shipped = std::filesystem::path(zt_test::SourceRoot()) / "data/Tail/ZTT30";
    std::filesystem::copy_file(shipped, folder_ / "Tail/ZTT30");
    ASSERT_EQ(Piece("", kZtt, 15, 8, 200, true).Builder().GetTailMode(), 7);
    const Bytes mode7 = Fill();
    ASSERT_EQ(Piece("", kZtt, 8, 15, 200, true).Builder().GetTailMode(), 9);
    const Bytes mode9 = Fill();
    for (int r = 0; r < 30; ++r) {
        for (const int column : {1, 54, 55, 104})
            EXPECT_EQ(At(mode9, r, column), At(mode7, r, column)) << "row " << r << ", column " << column;
        if (r >= 4 && r <= 21) {
            EXPECT_EQ(At(mode9, r, 59), 0) << r;
            EXPECT_EQ(At(mode9, r, 60), 0) << r;
        }
    }
    EXPECT_TRUE(korvane::FindSplitRows(mode9, 64).inTail);
}

// The straight piece placed at row 1: its tail rows 123-142 are mode 1's.
class StraightTail : public straight_piece::StraightPieceTest {};

TEST_F(StraightTail, ModeOneRowsAboveTheBody) {
    CMould& form = MakeStraightPiece();
    ASSERT_TRUE(Execute());
    ASSERT_EQ(form.Builder().GetTailMode(), 1);
    const int rows = straight_piece::kHeight;
    Bytes strip(static_cast<size_t>(rows) * kRow, 0);
    korvane::FillTailOpt(*doc_.Pieces()[0].made, 1, strip, rows);
    const auto at = [&](int r, int c) { return strip[static_cast<size_t>(r) * kRow + static_cast<size_t>(c)]; };
    for (int r = 0; r < 123; ++r) {
        for (int c = 0; c < kRow; ++c) ASSERT_EQ(at(r, c), 0) << r << "," << c;
    }
    EXPECT_EQ(at(123, 95), 3);
    for (int r = 123; r < rows; ++r) {
        EXPECT_EQ(at(r, 59), 1) << r;
        EXPECT_EQ(at(r, 60), 0) << r;
        for (const int c : {24, 35, 39, 43, 47}) EXPECT_EQ(at(r, c), r <= 134 ? 3 : 1) << r << "," << c;
        EXPECT_EQ(at(r, 1), r >= 139 ? 15 : 0) << r;
        for (const int c : {25, 36, 40, 44, 48}) EXPECT_EQ(at(r, c), 23) << r << "," << c;
        if (r > 123) {
            EXPECT_EQ(at(r, 95), 0) << r;
        }
    }
}

}  // namespace tail_opt_fill_test
