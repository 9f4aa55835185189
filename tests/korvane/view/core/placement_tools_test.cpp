// The block placement tools 25, 27 and 40, driven click by click as the view drives
// them, the module's strip rows and the module tiling.

#include "korvane/view/core/placement_tools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "tests/korvane/view/core/block_tool_bench.h"

namespace korvane {
namespace placement_tools_test {

using korvane_test::Bench;
using korvane_test::kPad;
using korvane_test::Rows;

// 2 × 2: 1 2 in its lowest row, 3 4 above.
const std::vector<uint8_t> kCodes = {1, 2, 3, 4};
// The codes run row by row from the lowest row, so code 1 sits on the clicked cell and the block
// grows to the right and upwards.
const PlacedBlock kBlock{kCodes, 2, 2};
const Rows kEmpty = {".....", ".....", ".....", "....."};

// The first press only draws the block in the shown copy and leaves the action pending. The second
// press writes it to the grid, returns true and makes the state idle again. Code 1 is drawn as X
// in the rows compared here.
TEST(PlacementTools, FirstClickShowsSecondClickWritesAtItsCell) {
    Bench b(kEmpty);
    EXPECT_FALSE(PlacePress(b.ctx, kBlock, 1, 1, HiddenRows::kWhileHiding));
    EXPECT_FALSE(b.state.idle);
    EXPECT_EQ(b.Shown(), (Rows{".....", ".....", "34...", "X2..."}));
    EXPECT_EQ(b.grid.Rows(), kEmpty) << "nothing is stored before the second click";

    // A move takes the earlier picture back before drawing the new one, so nothing remains at (1,
    // 1).
    PlaceMove(b.ctx, kBlock, 4, 3, HiddenRows::kWhileHiding);
    EXPECT_EQ(b.Shown(), (Rows{"...34", "...X2", ".....", "....."}));
    // The block reaches past the canvas's top-right corner: those cells are left out.
    EXPECT_TRUE(PlacePress(b.ctx, kBlock, 5, 4, HiddenRows::kWhileHiding));
    EXPECT_TRUE(b.state.idle);
    EXPECT_EQ(b.grid.Rows(), (Rows{"....X", ".....", ".....", "....."}));
    // The byte at index 5 of each row follows the last of its five columns. It must keep its
    // padding value, which shows that the cut-off code 2 did not run on past the row's end.
    for (int32_t y = 1; y <= b.grid.height; ++y) EXPECT_EQ(b.grid.bytes[(y - 1) * b.grid.stride + 5], kPad);
}

// Row 2 is hidden. Where the tool skips it, the block's second row goes to row 3 and the reach
// grows from 2 rows to 3, with the hidden row inside it. kWhileHiding skips only while
// hideEmptyRows is set; kAlways skips even without it.
TEST(PlacementTools, HiddenRowsAreSkippedAsTheToolSays) {
    struct Case {
        const char* name;
        HiddenRows hidden;
        bool hiding;
        Rows after;
        DocRect reach;  // the rows a move writes
    };
    const Case cases[] = {
        {"25 and 27 while hiding", HiddenRows::kWhileHiding, true, {".....", "34...", ".....", "X2..."}, {0, 0, 5, 3}},
        {"25 and 27 not hiding", HiddenRows::kWhileHiding, false, {".....", ".....", "34...", "X2..."}, {0, 0, 5, 2}},
        {"40 always", HiddenRows::kAlways, false, {".....", "34...", ".....", "X2..."}, {0, 0, 5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b(kEmpty);
        b.Hide(2);
        b.box.Context().hideEmptyRows = c.hiding;
        PlacePress(b.ctx, kBlock, 1, 1, c.hidden);
        EXPECT_EQ(b.Shown(), c.after);
        // The reach is asked for by row alone, so it spans the full width of 5 columns.
        EXPECT_EQ(PlaceMoveReach(b.ctx, kBlock, 1, c.hidden), c.reach);
        EXPECT_TRUE(PlacePress(b.ctx, kBlock, 1, 1, c.hidden));
        EXPECT_EQ(b.grid.Rows(), c.after);
    }
}

// A block is usable only if it has cells and enough codes for them: 2 × 2 needs four, and three
// are refused. The state stays idle, so a refused press does not count as the first click.
TEST(PlacementTools, WithoutAUsableBlockNothingHappens) {
    Bench b(kEmpty);
    const std::vector<uint8_t> short_codes = {1, 2, 3};
    for (const PlacedBlock& block : {PlacedBlock{}, PlacedBlock{short_codes, 2, 2}}) {
        EXPECT_FALSE(PlacePress(b.ctx, block, 1, 1, HiddenRows::kAlways));
        EXPECT_TRUE(b.state.idle);
    }
    EXPECT_EQ(b.grid.Rows(), kEmpty);
}

TEST(ModuleStrip, OptionRowsGoFromTheRowUpAtColumnOne) {
    const int32_t rows = 25;
    std::vector<uint8_t> strip(static_cast<size_t>(kStripStride) * rows, 0xAA);
    // Three rows of 131 bytes: row i holds i + 1 everywhere, its last byte 9.
    MdlOptData options{131, 3, {}};
    for (int i = 0; i < 3; ++i) {
        options.bytes.insert(options.bytes.end(), 130, static_cast<uint8_t>(i + 1));
        // The 9 is in the 131st byte, so it would show up in the strip if that column were copied
        // too.
        options.bytes.push_back(9);
    }
    EXPECT_TRUE(PasteModuleStrip(strip, rows, options, 20));
    for (int32_t r = 1; r <= rows; ++r) {
        const uint8_t* record = strip.data() + static_cast<size_t>(r - 1) * kStripStride;
        // Option row i holds i + 1 and lands on strip row 20 + i, so row r must hold r - 19; all
        // other rows keep the fill value.
        const uint8_t want = r >= 20 && r <= 22 ? static_cast<uint8_t>(r - 19) : 0xAA;
        EXPECT_EQ(record[0], want) << "row " << r;
        EXPECT_EQ(record[129], want) << "row " << r;
        EXPECT_EQ(record[130], 0xAA) << "column 131 lies outside the strip, row " << r;
        EXPECT_EQ(record[131], 0xAA);
    }
    // From row 24 only two rows are inside; from row 26 none.
    EXPECT_TRUE(PasteModuleStrip(strip, rows, options, 24));
    // Index 24 is row 25, the last one. It takes the second option row, whose value is 2, and the
    // third is dropped; the paste still counts as done because some rows fitted.
    EXPECT_EQ(strip[static_cast<size_t>(24) * kStripStride], 2);
    EXPECT_FALSE(PasteModuleStrip(strip, rows, options, 26));
    // 130 × 2 needs 260 bytes. With 259 the paste is refused as a whole, although row 1 is a valid
    // start.
    EXPECT_FALSE(PasteModuleStrip(strip, rows, MdlOptData{130, 2, std::vector<uint8_t>(259)}, 1));
}

TEST(TileModule, RepeatsTheModuleInBothDirections) {
    const MdlData module{3, 2, {1, 2, 3, 4, 5, 6}};
    const std::optional<CodeBlock> tiled = TileModule(module, 5, 3);
    ASSERT_TRUE(tiled);
    EXPECT_EQ(tiled->width, 5);
    EXPECT_EQ(tiled->height, 3);
    // Columns repeat every 3 and rows every 2: each row is cut after its second copy's second
    // code, and the third row is the module's first row again.
    EXPECT_EQ(tiled->codes, (std::vector<uint8_t>{1, 2, 3, 1, 2, 4, 5, 6, 4, 5, 1, 2, 3, 1, 2}));
    // A size of 0 × 0 stands for the module's own size.
    const std::optional<CodeBlock> own = TileModule(module, 0, 0);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->codes, module.codes);
    EXPECT_FALSE(TileModule(MdlData{0, 2, {}}, 4, 4));
    // Six codes are needed and two are given, so there is no result rather than a partly filled
    // block.
    EXPECT_FALSE(TileModule(MdlData{3, 2, {1, 2}}, 4, 4));
}

}  // namespace placement_tools_test
}  // namespace korvane
