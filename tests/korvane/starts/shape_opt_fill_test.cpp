// The function strip of a placed piece: the start rows appended to the rib's option
// rows, the body rows of the reference side's table, the marks in column 95, and the
// straight piece filled whole.

#include "korvane/starts/shape_opt_fill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/module_file.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/shaping/shape_tables.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/support/temp_folder.h"

namespace shape_opt_fill_test {

using korvane::AppendRibEdgeRows;
using korvane::AutoFillShapeOpt;
using korvane::CMould;
using korvane::MdlOptData;
using korvane::ModuleFile;
using mould_fixture::Step;
namespace id = korvane::mould_id;

// Stride of a strip row and width of every row the append returns. Module rows in these tests are
// mostly 130 wide, so columns 130 and 131 show whether a row was widened with zeros or left alone.
constexpr int kRow = 132;
// Differs from the block bytes and from every value the tests expect the fill to write, so a cell
// that still holds it was never written.
constexpr uint8_t kUntouched = 0xEE;

using Row = std::vector<uint8_t>;

// A 132-byte row of zeros with the given columns set.
Row MakeRow(const std::map<int, uint8_t>& cells) {
    // Columns are used as indexes without a check, so they must lie in 0 to 131.
    Row row(kRow, 0);
    for (const auto& [column, value] : cells) row[static_cast<size_t>(column)] = value;
    return row;
}

// The rows every appended start row shares: columns 51, 91, 101, 104, 108 = 1, 105 = 2.
std::map<int, uint8_t> StartRowCells(std::map<int, uint8_t> cells) {
    // Takes the map by value and writes the shared cells last, so they win over a caller's entry
    // for the same column.
    for (const int column : {51, 91, 101, 104, 108}) cells[column] = 1;
    cells[105] = 2;
    return cells;
}

// The appended rows under default settings and DumuBuzheng `lock`, merge count `merge`.
Row TransferRow(uint8_t merge, uint8_t lock = 0) {
    // The numbers are the defaults of settings that SettingsReachTheirColumns changes one by one:
    // 8 is Dumu1, 23 is Dumu2, 20 is SLOW_TRAN and 21 in column 45 is HIGH_ROLL. Column 12 holds
    // the merge count, which the two knit rows leave at 0.
    return MakeRow(StartRowCells({{12, merge}, {24, 8}, {35, 8}, {39, 8}, {43, 8}, {47, 8}, {37, 2},
                                  {45, 21}, {25, 23}, {26, lock}, {36, 20}, {40, 20}, {44, 20},
                                  {48, 20}}));
}
Row ClosingKnitRow(uint8_t lock = 0) {
    // Unlike the transfer row it names a carrier in column 59 (Gauze1, 3 by default), has Dumu2 in
    // columns 36, 40 and 48, and repeats the HIGH_ROLL value of column 45 in column 44.
    return MakeRow(StartRowCells({{24, 8}, {35, 8}, {39, 8}, {43, 8}, {47, 8}, {59, 3}, {37, 2},
                                  {45, 21}, {25, 23}, {26, lock}, {36, 23}, {40, 23}, {48, 23},
                                  {44, 21}}));
}
Row SingleKnitRow(uint8_t lock = 0) {
    // The closing knit row without its high-roll cells: columns 37 and 45 stay 0 and column 44
    // holds Dumu2 like its neighbours.
    return MakeRow(StartRowCells({{24, 8}, {35, 8}, {39, 8}, {43, 8}, {47, 8}, {59, 3}, {25, 23},
                                  {26, lock}, {36, 23}, {40, 23}, {44, 23}, {48, 23}}));
}

// An option block of `width` × `height` bytes, 100 to 189: none is a value the fill
// writes.
MdlOptData MakeBlock(int width, int height) {
    MdlOptData block;
    block.width = static_cast<uint16_t>(width);
    block.height = static_cast<uint16_t>(height);
    for (int r = 0; r < height; ++r) {
        // Each row starts 7 further along the cycle of 90, so neighbouring rows differ in every
        // column and a row pasted from the wrong place shows. Row 0 column 95 is 95 % 90 + 100 =
        // 105; row 1 column 0 is 107.
        for (int c = 0; c < width; ++c) block.bytes.push_back(static_cast<uint8_t>((r * 7 + c) % 90 + 100));
    }
    return block;
}

Row BlockRow(const MdlOptData& block, int r) {
    // The block must really hold row r, since nothing is checked here. The copy is block.width
    // long, not kRow, so callers resize it before comparing it with a strip row.
    const auto* first = block.bytes.data() + static_cast<size_t>(r) * block.width;
    return Row(first, first + block.width);
}

Row StripRow(const std::vector<uint8_t>& strip, int r) {
    // Counts r from 0, while the fill's y counts from 1: a piece placed at y has its first row at
    // r = y - 1.
    const auto* first = strip.data() + static_cast<size_t>(r) * kRow;
    return Row(first, first + kRow);
}

uint8_t At(const std::vector<uint8_t>& strip, int r, int column) {
    return strip[static_cast<size_t>(r) * kRow + static_cast<size_t>(column)];
}

// ---- GetRibStartRows, GetStripRibKind ----

TEST(RibStartRowsTest, ModeAndFlagFollowBothStartKinds) {
    // The table lists the right kind first, but GetRibStartRows takes the left one first.
    struct Case {
        int right, left, mode;
        bool quick;
    };
    // Right 3 gives mode 3 and right 2 gives mode 2 whatever the left is here. Right 1 gives mode
    // 3 if the left is 2 or 3, otherwise mode 1. Any other right kind, 7 included, gives mode 2 if
    // the left is 2 or 3, otherwise 0. The quick flag goes with mode 2 alone.
    const Case cases[] = {
        {3, 0, 3, false}, {3, 2, 3, false}, {1, 2, 3, false}, {1, 3, 3, false}, {1, 0, 1, false},
        {1, 1, 1, false}, {2, 0, 2, true},  {2, 3, 2, true},  {0, 2, 2, true},  {0, 3, 2, true},
        {7, 2, 2, true},  {0, 0, 0, false}, {0, 1, 0, false}, {7, 1, 0, false},
    };
    for (const Case& c : cases) {
        const korvane::RibStartRows rows = korvane::GetRibStartRows(c.left, c.right);
        EXPECT_EQ(rows.mode, c.mode) << "R " << c.right << " L " << c.left;
        EXPECT_EQ(rows.quickNarrowing, c.quick) << "R " << c.right << " L " << c.left;
    }
}

TEST(StripRibKindTest, NamesHolding1x1Or2x1) {
    // The match is on a part of the name and accepts either case of the x, so prefixes and
    // suffixes do no harm. Everything else, the empty name included, is kind 0.
    const std::pair<const char*, int> cases[] = {
        {"1x1", 1}, {"1x1T", 1}, {"My1X1rib", 1}, {"2x1", 2}, {"2X1", 2},
        {"2x2", 0}, {"3x2", 0},  {"圆筒", 0},     {"4P", 0},  {"", 0},
    };
    for (const auto& [name, kind] : cases) EXPECT_EQ(korvane::GetStripRibKind(name), kind) << name;
}

// ---- AppendRibEdgeRows ----

class AppendRibEdgeRowsTest : public mould_fixture::MouldTest {};

TEST_F(AppendRibEdgeRowsTest, AppendedRowsByModeUnderDefaults) {
    // Make has to come first: CurrentShapingSettings returns the settings loaded by it, here the
    // defaults.
    Make();
    const MdlOptData block = MakeBlock(130, 2);
    struct Case {
        int mode;
        std::vector<Row> added;
    };
    const Case cases[] = {
        {1, {SingleKnitRow()}},
        {2, {TransferRow(107)}},
        {3, {TransferRow(107), ClosingKnitRow()}},
    };
    for (const Case& c : cases) {
        // Rib kind 1 with the default MAX_ROCK of 7 is what makes the expected merge count 107.
        const MdlOptData out = AppendRibEdgeRows(block, c.mode, 1, korvane::CurrentShapingSettings());
        ASSERT_EQ(out.width, kRow) << c.mode;
        ASSERT_EQ(out.height, 2 + c.added.size()) << c.mode;
        ASSERT_EQ(out.bytes.size(), static_cast<size_t>(out.height) * kRow) << c.mode;
        for (int r = 0; r < 2; ++r) {
            // The stored rows change too, not just the appended ones: they gain two zero columns,
            // and column 26 is overwritten with DumuBuzheng, which is 0 by default.
            Row expected = BlockRow(block, r);
            expected.resize(kRow, 0);
            expected[26] = 0;  // DumuBuzheng
            EXPECT_EQ(StripRow(out.bytes, r), expected) << "mode " << c.mode << " row " << r;
        }
        for (size_t a = 0; a < c.added.size(); ++a)
            EXPECT_EQ(StripRow(out.bytes, 2 + static_cast<int>(a)), c.added[a]) << "mode " << c.mode;
    }
}

TEST_F(AppendRibEdgeRowsTest, MergeCountByRibKindAsOneByte) {
    struct Case {
        const char* ini;
        int ribKind;
        uint8_t merge;
    };
    // The count is 100 times the rib kind plus MAX_ROCK, which is 7 unless the ini sets it: 2 *
    // 100 + 7 = 207, and 100 + 12 = 112. For 2 * 100 + 60 = 260 the column keeps 260 - 256 = 4.
    const Case cases[] = {
        {"", 1, 107},
        {"", 2, 207},
        {"", 0, 7},
        {"[InitData]\nMAX_ROCK=12\n", 1, 112},
        {"[InitData]\nMAX_ROCK=60\n", 2, 4},  // 260 kept as a byte
    };
    for (const Case& c : cases) {
        Make(c.ini);
        const MdlOptData out = AppendRibEdgeRows(MakeBlock(130, 1), 2, c.ribKind, korvane::CurrentShapingSettings());
        // The block has one row, so row 1 is the appended transfer row.
        EXPECT_EQ(At(out.bytes, 1, 12), c.merge) << c.ini << " kind " << c.ribKind;
    }
}

TEST_F(AppendRibEdgeRowsTest, SettingsReachTheirColumns) {
    // Each setting gets a value of its own, so a column fed from the wrong setting fails.
    Make("[InitData]\nGauze1=10\nDumu1=5\nDumu2=6\n[AutoFill]\nDumuBuzheng=4\n"
         "[Density]\nHIGH_ROLL=9\nSLOW_TRAN=11\n");
    // Mode 3 on three stored rows gives five: 0 to 2 from the block, 3 the transfer row, 4 the
    // closing knit row.
    const MdlOptData out = AppendRibEdgeRows(MakeBlock(130, 3), 3, 0, korvane::CurrentShapingSettings());
    ASSERT_EQ(out.height, 5);
    // DumuBuzheng goes into stored and appended rows alike.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(At(out.bytes, r, 26), 4) << r;
    const Row transfer = StripRow(out.bytes, 3);
    for (const int column : {24, 35, 39, 43, 47}) EXPECT_EQ(transfer[column], 5) << column;
    for (const int column : {36, 40, 44, 48}) EXPECT_EQ(transfer[column], 11) << column;
    EXPECT_EQ(transfer[25], 6);
    EXPECT_EQ(transfer[45], 9);
    const Row closing = StripRow(out.bytes, 4);
    EXPECT_EQ(closing[59], 10);  // Gauze1 as zt.ini holds it, not as a strip carrier
    for (const int column : {25, 36, 40, 48}) EXPECT_EQ(closing[column], 6) << column;
    EXPECT_EQ(closing[44], 9);
    EXPECT_EQ(closing[45], 9);
}

TEST_F(AppendRibEdgeRowsTest, WiderRowsKeepTheirFirst132Bytes) {
    Make();
    // 140 is wider than a strip row, so the last 8 bytes of each row must be dropped and the next
    // row must still be read from offset 140, not 132.
    const MdlOptData block = MakeBlock(140, 2);
    const MdlOptData out = AppendRibEdgeRows(block, 1, 0, korvane::CurrentShapingSettings());
    ASSERT_EQ(out.width, kRow);
    ASSERT_EQ(out.height, 3);
    for (int r = 0; r < 2; ++r) {
        Row expected = BlockRow(block, r);
        expected.resize(kRow);
        expected[26] = 0;
        EXPECT_EQ(StripRow(out.bytes, r), expected) << r;
    }
    EXPECT_EQ(StripRow(out.bytes, 2), SingleKnitRow());
}

TEST_F(AppendRibEdgeRowsTest, BlockShorterThanItsSizesKeepsTheRowsItHolds) {
    Make();
    MdlOptData block = MakeBlock(130, 3);
    // 310 bytes hold two whole rows and 50 bytes of a third, although the height still says 3. The
    // partial row is dropped, so the result has 2 + 1 = 3 rows and the transfer row sits at index
    // 2.
    block.bytes.resize(130 * 2 + 50);
    const MdlOptData out = AppendRibEdgeRows(block, 2, 0, korvane::CurrentShapingSettings());
    ASSERT_EQ(out.height, 3);
    ASSERT_EQ(out.bytes.size(), 3U * kRow);
    EXPECT_EQ(At(out.bytes, 1, 0), block.bytes[130]);
    EXPECT_EQ(StripRow(out.bytes, 2), TransferRow(7));
}

// ---- The fill of a placed fixture piece ----

// A piece of `bodyTurns` plain turns on both edges over a rib module of 3 option rows
// (130 wide), placed at row y of a strip prefilled with kUntouched.
class ShapeOptFillTest : public mould_fixture::MouldTest {
protected:
    // Used for the pattern and the option block alike, so that both parts of the module have the
    // same number of rows.
    static constexpr int kModuleRows = 3;

    // Starts a case afresh: form, settings, module file, rib part and body. Tests that change the
    // form or the outline call it first, and loops call it again for each case.
    CMould& MakePiece(const std::string& ini = {}, int piece = 0) {
        CMould& form = Make(ini);
        form.CheckRadio(id::kFrontPiece, id::kBackPiece, piece == 1 ? id::kBackPiece : id::kFrontPiece);
        form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        form.SetSelection(id::kRibType, 2);  // "1x1"
        block_ = MakeBlock(korvane::kModuleStripWidth, kModuleRows);
        ModuleFile module;
        module.pattern = {4, kModuleRows, std::vector<uint8_t>(4 * kModuleRows, 1)};
        module.options = block_;
        EXPECT_TRUE(korvane::WriteModuleFile(form.GetRibFilePath(), module));
        // The rib part is needed for the rib rows to be pasted; NoRibRowsWithoutAModuleOrARibPart
        // clears it to show that.
        outline_.m_vRib = {{4, kModuleRows}};
        // Ten turns are 20 body rows, two to a turn. Tests that count to the last body row rely on
        // this.
        SetBody({Step('0', 10)});
        return form;
    }

    // Both edges of the document's piece become `steps`.
    void SetBody(const korvane::ShapeRowList& steps, int piece = -1) {
        // A negative piece means the side the form has selected, with 0 the front and 1 the back.
        korvane::ShapePiece& slot = doc_.GetShapePiece(piece < 0 ? form_->IsBackPiece() : piece);
        slot.outline = {steps, steps};
        // The summary is kept in step with the outline by hand, because the document's piece is
        // written directly here rather than built by the form.
        slot.info.bodyRows = korvane::GetTableRows(steps, static_cast<int>(steps.size()) - 1);
        slot.info.ribRows = form_->GetRibHeight();
    }

    // The start kinds, in the form's tables (the rib height) and the piece's summary.
    void SetStartKinds(int left, int right) {
        // Side 0 is the left edge, side 1 the right. Kind 3 is the kind 2 narrowing followed by an
        // 'N' step; the other kinds leave the table's second step as it was.
        for (int side = 0; side < 2; ++side) {
            korvane::ShapeTable& table = form_->Table(korvane::kOutlineKind, side);
            switch (side == 0 ? left : right) {
                case 1: table[0] = Step('N', 0, 1); break;
                case 2: table[0] = Step('-', 0.25F, 1); break;
                case 3:
                    table[0] = Step('-', 0.25F, 1);
                    table[1] = Step('N', 1, 1);
                    break;
                default: table[0] = Step('0', 10); break;
            }
        }
        // The summary gets the same kinds as the tables. The rib height is read last, since the
        // steps written above change it: kinds 0 and 3 make it 3 + 2 = 5.
        korvane::ShapePiece& slot = doc_.GetShapePiece(form_->IsBackPiece());
        slot.info.leftStartKind = static_cast<uint8_t>(left);
        slot.info.rightStartKind = static_cast<uint8_t>(right);
        slot.info.ribRows = form_->GetRibHeight();
    }

    // The strip is refilled before each call, so nothing from an earlier fill can satisfy a check.
    // y counts from 1 and may be below it; rows is the height of the strip, not of the piece.
    void Fill(int y = 1, int rows = 40) {
        strip_.assign(static_cast<size_t>(rows) * kRow, kUntouched);
        AutoFillShapeOpt(MadeNow(), &outline_, 1, y, strip_, rows);
    }

    // The option rows as written to the module file, against which the pasted rib rows are
    // compared.
    MdlOptData block_;
    // Handed to the fill directly, so a test can change it without touching the document's piece.
    korvane::CShapeOutline outline_;
    std::vector<uint8_t> strip_;
};

TEST_F(ShapeOptFillTest, NothingWithoutAnOutlineOrWithAnEmptyOne) {
    MakePiece();
    strip_.assign(40 * kRow, kUntouched);
    AutoFillShapeOpt(MadeNow(), nullptr, 1, 1, strip_, 40);
    // The form, module and body are all in place here, so the outline alone stops the fill.
    korvane::CShapeOutline empty;
    AutoFillShapeOpt(MadeNow(), &empty, 1, 1, strip_, 40);
    EXPECT_EQ(strip_, std::vector<uint8_t>(40 * kRow, kUntouched));
}

TEST_F(ShapeOptFillTest, StartRowsAppendedByTheEdgeStartKinds) {
    struct Case {
        int left, right;
        std::vector<Row> added;
    };
    const Case cases[] = {
        {0, 3, {TransferRow(107), ClosingKnitRow()}},  // narrowing under 0.4 turn, then 'N'
        {0, 2, {TransferRow(107)}},                    // the narrowing alone
        {0, 1, {SingleKnitRow()}},                     // 'N' on the right
        {1, 0, {}},                                    // 'N' on the left adds nothing
    };
    for (const Case& c : cases) {
        MakePiece();
        SetStartKinds(c.left, c.right);
        // An origin other than 1 shows that y is honoured: the rib starts at strip row 2, and with
        // two added rows the body starts at 2 + 5 = 7.
        const int y = 3;
        Fill(y);
        const int ribHeight = form_->GetRibHeight();
        // The form's own rib height must already count the added rows, or the body would overwrite
        // them.
        ASSERT_EQ(ribHeight, kModuleRows + static_cast<int>(c.added.size()));
        for (int r = 0; r < kModuleRows; ++r) {
            Row expected = BlockRow(block_, r);
            if (c.added.empty()) {
                // Mode 0: the stored 130 bytes, column 26 as stored, the rest untouched.
                expected.resize(kRow, kUntouched);
            } else {
                expected.resize(kRow, 0);
                expected[26] = 0;
            }
            EXPECT_EQ(StripRow(strip_, y - 1 + r), expected) << "R " << c.right << " row " << r;
        }
        for (size_t a = 0; a < c.added.size(); ++a) {
            EXPECT_EQ(StripRow(strip_, y - 1 + kModuleRows + static_cast<int>(a)), c.added[a])
                << "R " << c.right << " added " << a;
        }
        // The body follows the rib's rows.
        EXPECT_EQ(At(strip_, y - 1 + ribHeight, 24), 8) << "R " << c.right;
    }
}

TEST_F(ShapeOptFillTest, RightInnerAddWithLeftQuickNarrowingPutsTheKnitRowOnTheFirstBodyRow) {
    // The rib height counts one start row, the start rows are two: the closing knit row
    // lands on the first body row, as pasted after the body.
    MakePiece();
    // Left 2 with right 1 is mode 3, which appends two rows.
    SetStartKinds(2, 1);
    ASSERT_EQ(form_->GetRibHeight(), kModuleRows + 1);
    Fill(1);
    EXPECT_EQ(StripRow(strip_, kModuleRows), TransferRow(107));
    // The whole 132 columns are compared, so the pasted row replaces everything the body wrote on
    // its first row.
    EXPECT_EQ(StripRow(strip_, kModuleRows + 1), ClosingKnitRow());
    EXPECT_EQ(At(strip_, kModuleRows + 2, 24), 8);  // the second body row is the body's
    EXPECT_EQ(At(strip_, kModuleRows + 2, 59), 3);
}

TEST_F(ShapeOptFillTest, StartRowModeOtherThan0SetsColumn26OnEveryRibRow) {
    MakePiece("[AutoFill]\nDumuBuzheng=5\n");
    SetStartKinds(0, 2);
    Fill(1);
    // Rows 0 to 2 are the stored ones and row 3 is the transfer row, hence the inclusive bound.
    for (int r = 0; r <= kModuleRows; ++r) EXPECT_EQ(At(strip_, r, 26), 5) << r;
    // The quick narrowing marks the first body row for the high roller.
    EXPECT_EQ(At(strip_, kModuleRows + 1, 37), 2);
    EXPECT_EQ(At(strip_, kModuleRows + 1, 44), 21);
    // The mark covers one row: column 37 of the second body row is not written.
    EXPECT_EQ(At(strip_, kModuleRows + 2, 37), kUntouched);
}

TEST_F(ShapeOptFillTest, MergeCountFollowsTheRibName) {
    // 1x1, 1x1T, 2x1, 2x2, 圆筒
    const std::pair<int, uint8_t> cases[] = {{2, 107}, {6, 107}, {3, 207}, {4, 7}, {1, 7}};
    for (const auto& [ribType, merge] : cases) {
        MakePiece();
        form_->SetSelection(id::kRibType, ribType);
        SetStartKinds(0, 2);
        Fill(1);
        // With three stored rows and one appended, the transfer row is strip row 3.
        EXPECT_EQ(At(strip_, kModuleRows, 12), merge) << form_->Builder().GetRibName();
    }
}

TEST_F(ShapeOptFillTest, NoRibRowsWithoutAModuleOrARibPart) {
    MakePiece();
    std::remove(form_->GetRibFilePath().c_str());
    Fill(1);
    // Without the module the rib has no rows: the body starts at the origin's row.
    for (int r = 0; r < kModuleRows; ++r) {
        // Columns 0 and 26 are written by rib rows but not by body rows, while column 24 is
        // written by both. Together they show that body rows, not rib rows, lie here.
        EXPECT_EQ(At(strip_, r, 24), 8) << r;
        EXPECT_EQ(At(strip_, r, 0), kUntouched) << r;
        EXPECT_EQ(At(strip_, r, 26), kUntouched) << r;
    }

    MakePiece();
    outline_.m_vRib.clear();
    // With the rib part cleared the outline would equal a default one, on which the fill does
    // nothing at all. The strip code makes it differ, so the missing rib part itself is tested.
    outline_.m_stripCodes.push_back({});
    Fill(1);
    // Unlike the case without a module, the body does not move up into the rib's rows.
    for (int r = 0; r < kModuleRows; ++r) EXPECT_EQ(StripRow(strip_, r), Row(kRow, kUntouched)) << r;
}

TEST_F(ShapeOptFillTest, DamagedModuleFilePastesNoRibRows) {
    MakePiece();
    const std::string path = form_->GetRibFilePath();
    const std::vector<uint8_t> whole = korvane::EncodeModuleFile({{4, kModuleRows, std::vector<uint8_t>(12, 1)}, block_});
    // Four bytes of pattern sizes, 12 pattern bytes and four bytes of option sizes come before the
    // option rows, so those start at offset 20.
    const size_t optionStart = 4 + 12 + 4;
    std::vector<std::vector<uint8_t>> damaged;
    // The cuts fall inside the pattern sizes, right after them, one byte short of the option
    // sizes, right after those, after one whole option row of 130, and one byte before the end.
    for (const size_t cut : {size_t{3}, size_t{4}, optionStart - 1, optionStart, optionStart + 130, whole.size() - 1})
        damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    for (const size_t at : {size_t{16}, size_t{17}, size_t{18}, size_t{19}}) {  // the option sizes
        // On the width's low byte, 130, the flips give 131 and 2; on the height's, 3, they give 2
        // and 131. On a high byte they add 256 or 32768, far more than the file holds.
        for (const uint8_t flip : {uint8_t{0x01}, uint8_t{0x80}}) {
            std::vector<uint8_t> bytes = whole;
            bytes[at] ^= flip;
            damaged.push_back(bytes);
        }
    }
    for (size_t d = 0; d < damaged.size(); ++d) {
        ASSERT_TRUE(zt_test::WriteBinaryFile(path, damaged[d]));
        Fill(1);
        // The same reader decides what to expect, so no outcome is fixed for each damaged file.
        const std::optional<MdlOptData> read = korvane::ReadMdlOptData(path);
        // Whatever is read is pasted whole; a file that holds no block pastes nothing.
        for (int r = 0; r < kModuleRows; ++r) {
            // Only rows the reader did not deliver are checked. Column 0 serves because body rows
            // never write it.
            if (read && r < read->height) continue;
            EXPECT_EQ(At(strip_, r, 0), kUntouched) << d << " row " << r;
        }
    }
}

TEST_F(ShapeOptFillTest, EndMarks) {
    // The back piece marks its first rib row with 5; tail modes 17-22 leave the last body
    // row (rib rows + 20 body rows + y − 2) without its 6.
    struct Case {
        int piece;
        const char* left;
        const char* right;
        int tailMode;
    };
    const Case cases[] = {
        {0, "0", "0", 1},   {1, "0", "0", 1},   {0, "-6", "-6", 17}, {0, "-6", "20", 20},
        {1, "20", "-6", 21}, {0, "-1", "-1", 23}, {0, "-1", "20", 28},
    };
    const int y = 4;
    for (const Case& c : cases) {
        MakePiece({}, c.piece);
        form_->SetSelection(id::kTailStyle, 1);  // "STD"
        form_->SetText(id::kLeftOverhang, c.left);
        form_->SetText(id::kRightOverhang, c.right);
        // Makes sure the two overhangs really lead to the tail mode the case is about, so that a
        // later failure points at the marks.
        ASSERT_EQ(form_->Builder().GetTailMode(), c.tailMode);
        Fill(y);
        // The front piece keeps the module's own byte, 105, so the 5 must come from the back piece
        // alone.
        EXPECT_EQ(At(strip_, y - 1, 95), c.piece == 1 ? 5 : block_.bytes[95]) << c.tailMode;
        // With y = 4 the rib takes strip rows 3 to 5 and the 20 body rows take 6 to 25, so last is
        // 3 + 20 + 4 - 2 = 25.
        const int last = kModuleRows + 20 + y - 2;
        EXPECT_EQ(At(strip_, last, 95), c.tailMode >= 17 && c.tailMode <= 22 ? kUntouched : 6)
            << c.tailMode;
        // The mark must not slip to the row before.
        EXPECT_EQ(At(strip_, last - 1, 95), kUntouched) << c.tailMode;
    }
}

TEST_F(ShapeOptFillTest, RowsOutsideTheStripAreSkipped) {
    MakePiece({}, 1);
    // Placed below the strip: the first two rib rows and the mark 5 fall outside.
    Fill(-1, 12);
    EXPECT_EQ(StripRow(strip_, 0), [&] {
        Row expected = BlockRow(block_, 2);
        expected.resize(kRow, kUntouched);
        return expected;
    }());
    EXPECT_EQ(At(strip_, 1, 24), 8);
    // The strip ends inside the body: no mark 6 and nothing written beyond it.
    Fill(1, 10);
    EXPECT_EQ(At(strip_, 9, 24), 8);
    EXPECT_EQ(At(strip_, 9, 95), kUntouched);
    EXPECT_EQ(At(strip_, 0, 95), 5);
}

// ---- Body rows ----

TEST_F(ShapeOptFillTest, SecondCarrierOnlyOnTwoSystemPieces) {
    // Gauze2=9 appears in column 60 as strip carrier 11. With one system the column is still
    // written, but with 0.
    const std::pair<bool, uint8_t> cases[] = {{true, 11}, {false, 0}};
    for (const auto& [twoSystems, carrier] : cases) {
        MakePiece("[InitData]\nGauze2=9\n");
        form_->CheckRadio(id::kOneSystem, id::kTwoSystems, twoSystems ? id::kTwoSystems : id::kOneSystem);
        SetBody({Step('0', 6)});  // 12 rows: the groups of four close on the last row
        Fill(1);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(At(strip_, kModuleRows + i, 60), carrier) << i;
    }
}

TEST_F(ShapeOptFillTest, TemplateColumnsOfEveryBodyRow) {
    MakePiece("[InitData]\nDumu1=4\nDumu2=17\nGauze1=9\n");
    korvane::tagSHAPEROW step = Step('0', 10);
    // The step's speed has a value apart from Dumu1, which shows that columns 35, 39, 43 and 47
    // follow the step while 24 and 115 follow the setting.
    step.speed = 13;
    SetBody({step});
    Fill(1);
    const Row expected = [] {
        Row row(kRow, kUntouched);
        // Gauze1=9 becomes carrier 11 in column 59, and column 60 is 0 although the piece has two
        // systems, because Gauze2 is not set. Columns not listed must stay unwritten.
        for (const auto& [column, value] : std::map<int, uint8_t>{
                 {24, 4}, {25, 17}, {35, 13}, {36, 17}, {39, 13}, {40, 17}, {43, 13}, {44, 17},
                 {47, 13}, {48, 17}, {59, 11}, {60, 0}, {115, 4}, {116, 17}}) {
            row[static_cast<size_t>(column)] = value;
        }
        return row;
    }();
    for (int i = 0; i < 20; ++i) {
        Row row = StripRow(strip_, kModuleRows + i);
        // Cleared before comparing, so that one expected row serves all 20; EndMarks tests the
        // mark itself.
        if (i == 19) row[95] = kUntouched;  // the last body row's mark
        EXPECT_EQ(row, expected) << i;
    }
}

TEST_F(ShapeOptFillTest, GroupOfFourClosesTheLastTwoSystemRow) {
    // Body rows n: the last row's place in its group of four decides how many rows below
    // it knit with one system; the last row itself keeps its column 60 then.
    struct Case {
        float turns;
        std::vector<uint8_t> column60;
    };
    // The remainder modulo 4 decides. 9 rows leave 1: the last row is not written and none below
    // it changes. 10 leave 2: one row gets 0. 11 leave 3: two rows get 0. 12 leave 0, so every row
    // keeps carrier 11.
    const Case cases[] = {
        {4.5F, {11, 11, 11, 11, 11, 11, 11, 11, kUntouched}},
        {5.0F, {11, 11, 11, 11, 11, 11, 11, 11, 0, kUntouched}},
        {5.5F, {11, 11, 11, 11, 11, 11, 11, 11, 0, 0, kUntouched}},
        {6.0F, {11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11, 11}},
    };
    for (const Case& c : cases) {
        MakePiece("[InitData]\nGauze2=9\n");
        SetBody({Step('0', c.turns)});
        Fill(1);
        for (size_t i = 0; i < c.column60.size(); ++i)
            EXPECT_EQ(At(strip_, kModuleRows + static_cast<int>(i), 60), c.column60[i]) << c.turns << " " << i;
    }
}

TEST_F(ShapeOptFillTest, OuterAddRowsRestartTheGroups) {
    MakePiece("[InitData]\nGauze2=9\n");
    // A header 'W', one 'W' of 2 rows, 8 plain rows: the groups start after the adds, so
    // the 10th row ends a group.
    SetBody({Step('W', 1, 1), Step('W', 1, 1), Step('0', 4)});
    Fill(1);
    const std::vector<uint8_t> expected = {0, 0, 11, 11, 11, 11, 11, 11, 11, 11};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(At(strip_, kModuleRows + static_cast<int>(i), 60), expected[i]) << i;
}

TEST_F(ShapeOptFillTest, NeckRowEndsTheTwoSystemRowsByNeckMode) {
    // Neck at 3 turns over 20 body rows. Modes 3 and 10 end at the neck row, modes 1, 2
    // and 11 ignore it, the others end one row above it; rows from the end on keep
    // their column 60.
    constexpr uint8_t U = kUntouched;
    struct Case {
        int selection;
        const char* compile;
        int mode, neckRow;
        std::vector<uint8_t> column60;
    };
    // Row 5 in mode 3 leaves 5 mod 4 = 1, so rows 1 to 4 keep the carrier. Mode 5 ends at row 6,
    // remainder 2, so row 5 gets 0. Mode 12 ends at row 7, remainder 3, so rows 5 and 6 get 0.
    const Case cases[] = {
        {1, "", 1, 6, {11, 11, 11, 11, 11, 11, 11, 11}},
        {3, "", 3, 5, {11, 11, 11, 11, U, U, U, U}},
        {3, "[Compile]\nNECK_MODE=1\n", 5, 5, {11, 11, 11, 11, 0, U, U, U}},
        {4, "", 12, 6, {11, 11, 11, 11, 0, 0, U, U}},
    };
    for (const Case& c : cases) {
        MakePiece(std::string("[InitData]\nGauze2=9\n") + c.compile);
        form_->SetText(id::kBaseWidth, "6");
        form_->SetSelection(id::kNeckMode, c.selection);
        form_->SetText(id::kNeckPosition, "3");
        // Both are checked first, since the expected columns depend on this mode and this row.
        ASSERT_EQ(form_->Builder().GetNeckMode(), c.mode);
        ASSERT_EQ(form_->Builder().GetNeckRow(), c.neckRow);
        Fill(1);
        for (size_t i = 0; i < c.column60.size(); ++i)
            EXPECT_EQ(At(strip_, kModuleRows + static_cast<int>(i), 60), c.column60[i]) << c.mode << " " << i;
    }
}

TEST_F(ShapeOptFillTest, ShoulderEndsTheTwoSystemRowsAndInnerAddsKnitWithOne) {
    MakePiece("[InitData]\nGauze2=9\n");
    const korvane::ShapeRowList body = {Step('N', 1, 1), Step('0', 4), Step('G', 1, 2)};
    ASSERT_EQ(korvane::GetShoulderRow(body), 12);
    SetBody(body);
    Fill(1);
    // The two-system rows end one row below the shoulder row, their last group closed.
    constexpr uint8_t U = kUntouched;
    // The end is row 12 - 1 = 11, and 11 mod 4 = 3 gives rows 9 and 10 a 0 and leaves row 11
    // unwritten. The groups count from the first row here: unlike outer adds, the two inner-add
    // rows do not restart them.
    const std::vector<uint8_t> expected = {0, 0, 11, 11, 11, 11, 11, 11, 0, 0, U, U};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(At(strip_, kModuleRows + static_cast<int>(i), 60), expected[i]) << i;
}

TEST_F(ShapeOptFillTest, ShoulderMarkSwapsTheCarriersOfItsLastTwoRows) {
    struct Case {
        float turns;  // of the step below the marked one-turn step
        uint8_t c59Lower, c60Lower, c59Upper, c60Upper;
    };
    // Usually column 59 holds carrier 3 and column 60 carrier 11. At remainder 0 the lower row has
    // 11 in column 59 and the upper row 3 in column 60, each with 0 in the other column. At
    // remainder 2 both rows lose column 59 and keep 11 in column 60.
    const Case cases[] = {
        {3.0F, 11, 0, 0, 3},  // 8 rows: 8 mod 4 = 0
        {2.0F, 0, 11, 0, 11},  // 6 rows: 6 mod 4 = 2
    };
    for (const Case& c : cases) {
        MakePiece("[InitData]\nGauze2=9\n");
        korvane::tagSHAPEROW marked = Step('0', 1);
        marked.flags = korvane::kShapeRowShoulderMark;
        SetBody({Step('0', c.turns), marked});
        Fill(1);
        // Strip row of the last body row: for 3 turns, 3 + 6 + 1 = 10, so the marked step covers
        // rows 9 and 10.
        const int top = kModuleRows + static_cast<int>(c.turns * 2) + 1;
        EXPECT_EQ(At(strip_, top - 1, 59), c.c59Lower) << c.turns;
        EXPECT_EQ(At(strip_, top - 1, 60), c.c60Lower) << c.turns;
        EXPECT_EQ(At(strip_, top, 59), c.c59Upper) << c.turns;
        EXPECT_EQ(At(strip_, top, 60), c.c60Upper) << c.turns;
    }
}

TEST_F(ShapeOptFillTest, FirstBodyRowSettings) {
    struct Case {
        const char* ini;
        uint8_t c35, c59, c60, nextC59, nextC60;
    };
    // The fixture's steps have speed 0, so column 35 shows 0 unless StartSpeed is accepted.
    const Case cases[] = {
        {"[InitData]\nGauze2=9\nStartSpeed=5\n", 5, 3, 11, 3, 11},
        {"[InitData]\nGauze2=9\nStartSpeed=33\n", 0, 3, 11, 3, 11},  // out of range: ignored
        {"[InitData]\nGauze2=9\nEXYN=1\n", 0, 11, 3, 11, 3},          // the carriers swap
        {"[InitData]\nEXYN=1\n", 0, 3, 0, 3, 0},                      // one carrier: no swap
    };
    for (const Case& c : cases) {
        MakePiece(c.ini);
        Fill(1);
        EXPECT_EQ(At(strip_, kModuleRows, 35), c.c35) << c.ini;
        EXPECT_EQ(At(strip_, kModuleRows, 59), c.c59) << c.ini;
        EXPECT_EQ(At(strip_, kModuleRows, 60), c.c60) << c.ini;
        EXPECT_EQ(At(strip_, kModuleRows + 1, 59), c.nextC59) << c.ini;
        EXPECT_EQ(At(strip_, kModuleRows + 1, 60), c.nextC60) << c.ini;
        // StartSpeed must not reach the third body row.
        EXPECT_EQ(At(strip_, kModuleRows + 2, 35), 0) << c.ini;
    }
}

TEST_F(ShapeOptFillTest, PulledRollerFromTheNeckRowOn) {
    MakePiece("[VType]\nLALI=9\n");
    form_->SetSelection(id::kNeckMode, 3);  // "普通开领"
    form_->SetText(id::kNeckPosition, "3");
    const int neckRow = form_->Builder().GetNeckRow();
    // Keeps the neck inside the 20 rows, so the loop meets rows on both sides of the change.
    ASSERT_GT(neckRow, 0);
    ASSERT_LT(neckRow, 19);
    Fill(1);
    for (int i = 0; i < 20; ++i) {
        for (const int column : {39, 43, 47})
            EXPECT_EQ(At(strip_, kModuleRows + i, column), i >= neckRow ? 9 : 0) << i << " " << column;
    }
}

// ---- The straight piece ----

class StraightPieceFillTest : public straight_piece::StraightPieceTest {};

TEST_F(StraightPieceFillTest, PlacedAtRow1) {
    CMould& form = MakeStraightPiece();
    // A step typed into a new table knits at section Dumu1.
    for (int side = 0; side < 2; ++side) form.Table(korvane::kOutlineKind, side)[0].speed = 8;
    ASSERT_TRUE(Execute());
    const std::optional<MdlOptData> rib = korvane::ReadMdlOptData(form.GetRibFilePath());
    ASSERT_TRUE(rib);
    ASSERT_EQ(rib->height, straight_piece::kRibRows);
    ASSERT_EQ(rib->width, korvane::kModuleStripWidth);

    const int rows = straight_piece::kHeight;
    // Zeros instead of kUntouched: cells the fill leaves alone read 0 here, and the expected
    // values below count on it.
    std::vector<uint8_t> strip(static_cast<size_t>(rows) * kRow, 0);
    // Uses the piece and outline that Execute put in the document, where the other tests hand in
    // an outline of their own.
    AutoFillShapeOpt(*doc_.Pieces()[0].made, doc_.Pieces()[0].outline.get(), 1, 1, strip, rows);

    for (int r = 0; r < straight_piece::kRibRows; ++r) {
        Row expected = BlockRow(*rib, r);
        expected.resize(kRow, 0);
        EXPECT_EQ(StripRow(strip, r), expected) << r;
    }
    // Fixed values beside the comparison with the module file above, which by itself would also
    // pass if the file held the wrong rows.
    const uint8_t column24[] = {1, 1, 1, 1, 2, 3, 3, 3, 3, 4, 5, 5, 5, 6};
    for (int r = 0; r < 14; ++r) EXPECT_EQ(At(strip, r, 24), column24[r]) << r;
    EXPECT_EQ(At(strip, 22, 24), 7);

    // The 100 body rows, right after the 23 rib rows 0 to 22.
    for (int r = 23; r <= 122; ++r) {
        for (const int column : {24, 35, 115}) EXPECT_EQ(At(strip, r, column), 8) << r << " " << column;
        for (const int column : {25, 116}) EXPECT_EQ(At(strip, r, column), 23) << r << " " << column;
        EXPECT_EQ(At(strip, r, 59), 3) << r;
        EXPECT_EQ(At(strip, r, 60), 0) << r;
        EXPECT_EQ(At(strip, r, 95), r == 122 ? 6 : 0) << r;
    }

    // The tail rows of head yarn "STD" (tail mode 1).
    for (int r = 123; r <= 142; ++r) {
        EXPECT_EQ(At(strip, r, 95), r == 123 ? 3 : 0) << r;
        EXPECT_EQ(At(strip, r, 59), 1) << r;
        // The 20 tail rows split into 12 with value 3 (123 to 134) and 8 with value 1 (135 to
        // 142); column 1 is set on the last four.
        for (const int column : {24, 35, 39, 43, 47})
            EXPECT_EQ(At(strip, r, column), r <= 134 ? 3 : 1) << r << " " << column;
        EXPECT_EQ(At(strip, r, 1), r >= 139 ? 15 : 0) << r;
        for (const int column : {25, 36, 40, 44, 48}) EXPECT_EQ(At(strip, r, column), 23) << r << " " << column;
    }
}

}  // namespace shape_opt_fill_test
