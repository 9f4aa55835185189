// The block tools: region select, move, multi copy and paste, driven click by click as
// the view drives them.

#include "korvane/view/core/block_tools.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace block_tools_test {

constexpr uint8_t kPad = 0xEE;  // row padding; no tool may write it

// Digits stand for 0 to 9 and letters from 'A' on for 10 and up, so 'B' is 11. CharOf is the
// inverse, which lets expected rows be compared as text.
uint8_t CodeOf(char c) { return static_cast<uint8_t>(c <= '9' ? c - '0' : c - 'A' + 10); }
char CharOf(uint8_t code) { return static_cast<char>(code < 10 ? '0' + code : 'A' + code - 10); }

// Mirror pairs 1 and 5, 2 and 7; the rest of the table pairs 200 with itself.
const std::array<uint8_t, 120>& Pairs() {
    // Built once and kept for the whole run: each bench hands the bare data pointer to its box
    // context, so the table must outlive them.
    static const std::array<uint8_t, 120> pairs = [] {
        std::array<uint8_t, 120> p{};
        p.fill(200);
        // Partners sit side by side, so this must come after the fill, which would overwrite them.
        p[0] = 1, p[1] = 5, p[2] = 2, p[3] = 7;
        return p;
    }();
    return pairs;
}

// The box as (left, bottom, right, top).
std::array<int32_t, 4> Corners(const CSelectBox& box) {
    // Rows count upwards, so bottom is the smaller row number and comes first here.
    const zt::RECT r = box.GetRect();
    return {r.left, r.bottom, r.right, r.top};
}

// One view's layer, box and tool state, written and read as rows of code characters,
// row 1 first.
struct Bench {
    // width and height must stay declared before layer and rowRecords: members are initialised in
    // declaration order, and Stride() already reads width while layer is being sized.
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> layer;
    CSelectBox box;
    PatternViewState state;
    std::vector<uint8_t> canvas;
    BlockBuffers buffers;
    std::vector<uint8_t> rowRecords;
    std::vector<uint8_t> codeList;
    // The tools work on this bench's own state, canvas and buffers through ctx, which is why the
    // tests can read the results from the members. Together with the pointers set in the
    // constructor this ties ctx to one object, so a Bench must not be copied.
    BlockToolContext ctx{.state = state, .canvas = canvas, .buffers = buffers};

    // rows must hold at least one row, or rows.at(0) throws, and the others must be as long as the
    // first. Only the real cells are filled in; the bytes up to the stride keep kPad.
    explicit Bench(const std::vector<std::string>& rows)
        : width(static_cast<int32_t>(rows.at(0).size())),
          height(static_cast<int32_t>(rows.size())),
          layer(static_cast<size_t>(Stride()) * rows.size(), kPad),
          rowRecords(static_cast<size_t>(kStripStride) * rows.size(), 0) {
        for (int32_t r = 0; r < height; ++r) {
            for (int32_t c = 0; c < width; ++c) layer[r * Stride() + c] = CodeOf(rows[r][c]);
        }
        ctx.box = &box;
        ctx.layer = layer.data();
        ctx.width = width;
        ctx.height = height;
        box.Context().mirrorPairs = Pairs().data();
        box.Context().mirrorReplace = true;
        box.Context().rowRecords = rowRecords;
    }
    // Rounded up to a multiple of four: 10 columns give 12 bytes, two of them padding, while 4
    // columns have none.
    int32_t Stride() const { return (width + 3) / 4 * 4; }
    // Byte 13 of a row's record is the hidden mark. It may be set after construction, because the
    // box context looks at the same records.
    void Hide(int32_t row) { rowRecords[static_cast<size_t>(row - 1) * kStripStride + 13] = 1; }
    // Takes any buffer laid out like the layer, so it also reads the canvas during a drag. The
    // canvas must have been filled by then.
    std::vector<std::string> Rows(const std::vector<uint8_t>& grid) const {
        std::vector<std::string> rows;
        for (int32_t r = 0; r < height; ++r) {
            std::string row;
            for (int32_t c = 0; c < width; ++c) row += CharOf(grid[r * Stride() + c]);
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> Rows() const { return Rows(layer); }
    bool PaddingIntact() const {
        for (int32_t r = 0; r < height; ++r) {
            for (int32_t c = width; c < Stride(); ++c) {
                if (layer[r * Stride() + c] != kPad) return false;
            }
        }
        return true;
    }
    // Draws the box with tool `tool`: press, drag to the far corner, press.
    void DrawBox(int tool, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        // Neither press may report a commit: the first sets a corner, the second finishes the box.
        // The start must lie outside an existing box, otherwise the press grabs that box's
        // contents.
        EXPECT_FALSE(Press(tool, x1, y1));
        BlockDrag(ctx, x2, y2);
        EXPECT_FALSE(Press(tool, x2, y2));
    }
    // The result is true for a press that commits to the layer and false for one that starts a box
    // or a grab. Multi copy, tool 23, has its own press handler but shares BlockDrag with copy (2)
    // and move (22).
    bool Press(int tool, int32_t x, int32_t y) {
        return tool == 23 ? MultiCopyPress(ctx, x, y) : BlockPress(ctx, tool, x, y);
    }
    // Grabs at `from` with the keys, drags to `to` and commits there.
    bool Carry(int tool, zt::POINT from, zt::POINT to, Modifiers keys) {
        // The keys are held for the grab only and cleared before the drag, so what they choose has
        // to be remembered from the first press until the commit.
        ctx.keys = keys;
        EXPECT_FALSE(Press(tool, from.x, from.y));
        ctx.keys = {};
        BlockDrag(ctx, to.x, to.y);
        return Press(tool, to.x, to.y);
    }
};

// The first string is row 1, the bottom one: code 1 is at column 2, row 2, and code 4 at column 3,
// row 3.
const std::vector<std::string> kTwoByTwo = {
    "0000000000",
    "0120000000",
    "0340000000",
    "0000000000",
};

// row2 and row3 are the layer's rows after the commit; rows 1 and 4 must stay empty.
struct CarryCase {
    const char* name;
    int tool;
    Modifiers keys;
    std::string row2, row3;
};

TEST(BlockTools, GrabDragCommitFollowsTheKeys) {
    // Mirroring reverses each row and then swaps partners: 1 2 becomes 2 1 and then 7 5, while 3 4
    // only becomes 4 3, as neither has a partner. Flipping exchanges the two rows. With ALT the
    // source stays even if CTRL is down, and with the move tool SHIFT alone also keeps it.
    const CarryCase cases[] = {
        {"copy", 2, {}, "0120012000", "0340034000"},
        {"ctrl moves", 2, {.ctrl = true}, "0000012000", "0000034000"},
        {"shift mirrors with partners", 2, {.shift = true}, "0120075000", "0340043000"},
        {"alt flips", 2, {.alt = true}, "0120034000", "0340012000"},
        {"shift ctrl both ways", 2, {.shift = true, .ctrl = true}, "0120043000", "0340075000"},
        {"alt before ctrl", 2, {.ctrl = true, .alt = true}, "0120034000", "0340012000"},
        {"move clears", 22, {}, "0000012000", "0000034000"},
        {"move mirrored keeps source", 22, {.shift = true}, "0120075000", "0340043000"},
    };
    for (const CarryCase& k : cases) {
        SCOPED_TRACE(k.name);
        Bench b(kTwoByTwo);
        b.DrawBox(k.tool, 2, 2, 3, 3);
        EXPECT_EQ(b.Rows(), kTwoByTwo) << "drawing a box writes nothing";
        EXPECT_TRUE(b.Carry(k.tool, {2, 2}, {6, 2}, k.keys));
        EXPECT_EQ(b.Rows(), (std::vector<std::string>{"0000000000", k.row2, k.row3, "0000000000"}));
        EXPECT_TRUE(b.state.idle);
        // A commit drops both the carried block and the source to be cleared, or the next action
        // would start with stale cells.
        EXPECT_TRUE(b.buffers.block.codes.empty());
        EXPECT_TRUE(b.buffers.moveClear.codes.empty());
        // The box goes along with the block, four columns to the right, so the same contents can
        // be grabbed again at the new place.
        EXPECT_EQ(Corners(b.box), (std::array<int32_t, 4>{6, 2, 7, 3}));
        EXPECT_EQ(b.state.anchorOffset.x, 4);
        EXPECT_EQ(b.state.anchorOffset.y, 0);
    }
}

// Whether the source is cleared depends on the tool that grabs, not on the one that drew the box.
// Nothing recorded while drawing with tool 22 may empty columns 2-3 once tool 2 has copied them.
TEST(BlockTools, NewBoxDrawnWithMoveThenCopiedKeepsItsSource) {
    Bench b(kTwoByTwo);
    b.DrawBox(22, 5, 1, 6, 4);
    b.DrawBox(22, 2, 2, 3, 3);  // the first press lay in the old box's rows, not in it
    EXPECT_TRUE(b.Carry(2, {2, 2}, {6, 2}, {}));
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"0000000000", "0120012000", "0340034000",
                                                  "0000000000"}));
}

TEST(BlockTools, DragShowsTheBlockInTheWorkingCopyOnly) {
    Bench b(kTwoByTwo);
    b.DrawBox(22, 2, 2, 3, 3);
    b.ctx.keys = {};
    EXPECT_FALSE(b.Press(22, 3, 3));  // grabbed by its top-right cell
    // The grabbed cell stays under the pointer: from (3, 3) to (6, 4) is three columns and one
    // row, so the block's bottom-left cell goes from (2, 2) to (5, 3). As this is a move, the
    // canvas also shows the source empty.
    BlockDrag(b.ctx, 6, 4);
    EXPECT_EQ(b.Rows(), kTwoByTwo);
    EXPECT_EQ(b.Rows(b.canvas),
              (std::vector<std::string>{"0000000000", "0000000000", "0000120000", "0000340000"}));
}

TEST(BlockTools, FinishedBoxRecordsItsCellsWithoutRowOne) {
    Bench b({"1200", "3400", "0000"});
    b.DrawBox(2, 1, 1, 2, 2);
    // Row 1 still counts in the size, but its codes 1 and 2 are recorded as 0.
    EXPECT_EQ(b.buffers.selection.width, 2);
    EXPECT_EQ(b.buffers.selection.height, 2);
    EXPECT_EQ(b.buffers.selection.codes, (std::vector<uint8_t>{0, 0, 3, 4}));
}

struct HiddenDragCase {
    const char* name;
    bool collapsedDisplay;
    std::vector<std::string> rows;
};

// Row 2 hidden with the hide-empty-rows flag on: the box (1, 1)-(1, 2) and the target
// are counted in shown rows, and the block lands on rows 1 and 3.
TEST(BlockTools, DragWithHiddenRowsSkipsThem) {
    // The two shown rows of the target are real rows 1 and 3. What is carried there depends on
    // collapsedDisplay: off, the block is read from stored rows 1 and 2 and brings codes 1 and 2;
    // on, it is read from rows 1 and 3 and brings 1 and 3.
    const HiddenDragCase cases[] = {
        {"source as stored", false, {"1010", "2000", "3020", "4000"}},
        {"source as displayed", true, {"1010", "2000", "3030", "4000"}},
    };
    for (const HiddenDragCase& k : cases) {
        SCOPED_TRACE(k.name);
        Bench b({"1000", "2000", "3000", "4000"});
        b.Hide(2);
        b.box.Context().hideEmptyRows = true;
        b.ctx.collapsedDisplay = k.collapsedDisplay;
        b.DrawBox(2, 1, 1, 1, 2);
        EXPECT_TRUE(b.Carry(2, {1, 1}, {3, 1}, {}));
        EXPECT_EQ(b.Rows(), k.rows);
    }
    // A target above a hidden row moves up by one.
    Bench b({"1000", "0000", "0000", "0000"});
    b.Hide(2);
    b.box.Context().hideEmptyRows = true;
    b.DrawBox(2, 1, 1, 1, 1);
    EXPECT_TRUE(b.Carry(2, {1, 1}, {3, 2}, {}));
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"1000", "0000", "0010", "0000"}));
}

// hiddenAfter lists all hidden rows, including those hidden beforehand.
struct HideCase {
    const char* name;
    std::vector<int32_t> hiddenBefore;
    std::vector<int32_t> hiddenAfter;
};

// A box of column 2, rows 1-4: rows whose cell in that column is empty become hidden;
// with row 1 already hidden the box's rows are real rows 2-5.
TEST(BlockTools, FinishedBoxHidesItsEmptyRows) {
    const HideCase cases[] = {
        {"none hidden", {}, {2, 4}},
        {"row 1 hidden", {1}, {1, 2, 4, 5}},
    };
    for (const HideCase& k : cases) {
        SCOPED_TRACE(k.name);
        Bench b({"0100", "1010", "0200", "3033", "0000", "0000"});
        for (const int32_t r : k.hiddenBefore) b.Hide(r);
        // Drawn from the top down, so the start holds the larger row number; the box must work
        // with its corners in either order. Only its own column counts: row 2 has codes in columns
        // 1 and 3 and is hidden all the same.
        b.box.SetStartPoint(2, 4);
        b.box.SetEndPoint(2, 1);
        EXPECT_TRUE(HideEmptyBoxRows(b.box, b.layer.data(), b.width, b.height, b.rowRecords));
        std::vector<int32_t> hidden;
        for (int32_t r = 1; r <= b.height; ++r) {
            if (b.rowRecords[static_cast<size_t>(r - 1) * kStripStride + 13] == 1) hidden.push_back(r);
        }
        EXPECT_EQ(hidden, k.hiddenAfter);
    }
    Bench b({"0100"});
    b.box.SetStartPoint(1, 1);
    b.box.SetEndPoint(2, 1);
    // False means that no row was hidden: column 1 is empty, but the code in column 2 keeps the
    // row.
    EXPECT_FALSE(HideEmptyBoxRows(b.box, b.layer.data(), b.width, b.height, b.rowRecords));
}

struct DropCase {
    const char* name;
    int pasteMode;
    std::vector<uint8_t> codeList;
    uint8_t currentCode;
    std::string row2, row3;
};

// The move empties the source first and then writes the block through the paste mode, so a code
// that the mode holds back is lost even though the block did not move. With {1, 4} listed, 2 and 3
// disappear. With an empty list the current code decides, and only 3 comes back.
TEST(BlockTools, MoveDroppedInPlaceKeepsOnlyWhatThePasteModeLets) {
    const DropCase cases[] = {
        {"plain", cell_blocks::kPastePlain, {1, 4}, 0, "0120000000", "0340000000"},
        {"listed", cell_blocks::kPasteListed, {1, 4}, 0, "0100000000", "0040000000"},
        {"listed, current code", cell_blocks::kPasteListed, {}, 3, "0000000000", "0300000000"},
    };
    for (const DropCase& k : cases) {
        SCOPED_TRACE(k.name);
        Bench b(kTwoByTwo);
        b.codeList = k.codeList;
        b.ctx.codeList = b.codeList;
        b.ctx.currentCode = k.currentCode;
        b.ctx.pasteMode = k.pasteMode;
        b.DrawBox(22, 2, 2, 3, 3);
        EXPECT_TRUE(b.Carry(22, {2, 2}, {2, 2}, {}));
        EXPECT_EQ(b.Rows(), (std::vector<std::string>{"0000000000", k.row2, k.row3, "0000000000"}));
    }
}

TEST(BlockTools, MultiCopyPutsEachFurtherCopyTenColumnsOn) {
    const std::string empty(40, '0');
    Bench b({empty, "0120" + std::string(36, '0'), empty});
    b.DrawBox(23, 2, 2, 3, 2);
    EXPECT_TRUE(b.Carry(23, {2, 2}, {12, 2}, {.ctrl = true}));
    // The first commit leaves the tool stamping instead of ending the action, so each later press
    // writes at once without a new grab.
    EXPECT_TRUE(b.state.stamping);
    EXPECT_EQ(b.Rows()[1], "0000000000012" + std::string(27, '0'));
    // Further clicks stamp wherever they land; moves do nothing meanwhile.
    BlockDrag(b.ctx, 30, 3);
    EXPECT_TRUE(b.Press(23, 40, 3));
    EXPECT_TRUE(b.Press(23, 1, 1));
    // The copies start at columns 12, 22 and 32, all in row 2: the presses at (40, 3) and (1, 1)
    // only trigger a stamp and do not place it. CTRL on the grab has cleared the source at column
    // 2.
    EXPECT_EQ(b.Rows()[1], "0000000000012000000001200000000120000000");
    EXPECT_EQ(b.Rows()[0], empty);
    EXPECT_EQ(b.Rows()[2], empty);
    EXPECT_EQ(Corners(b.box), (std::array<int32_t, 4>{32, 2, 33, 2}));
}

TEST(BlockTools, PasteSkipsHiddenRowsWithHidingOff) {
    Bench b({"00000", "00000", "00000", "00000"});
    b.Hide(2);
    const CodeBlock clip{2, 2, {1, 2, 3, 4}};
    // The first paste press only starts carrying the picture, and the move shows it in the canvas;
    // the layer stays as it was until the second press.
    EXPECT_FALSE(PastePress(b.ctx, clip, 1, 1));
    PasteDrag(b.ctx, clip, 2, 1);
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"00000", "00000", "00000", "00000"}));
    // The committing press writes what the last move showed.
    EXPECT_TRUE(PastePress(b.ctx, clip, 5, 4));
    // The picture stands at column 2, where the move left it, not at (5, 4). Its second row goes
    // to row 3, as row 2 is hidden.
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"01200", "00000", "03400", "00000"}));
    EXPECT_TRUE(b.state.idle);
}

TEST(BlockTools, PasteWithoutAPictureDoesNothing) {
    Bench b({"0000"});
    EXPECT_FALSE(PastePress(b.ctx, CodeBlock{}, 1, 1));
    // A block of 2 × 2 needs four codes; accepting one would mean reading past the end of the
    // vector.
    EXPECT_FALSE(PastePress(b.ctx, CodeBlock{2, 2, {1}}, 1, 1));  // codes short of its size
    EXPECT_TRUE(b.state.idle);
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"0000"}));
}

TEST(BlockTools, NothingIsWrittenOutsideTheCanvas) {
    Bench b(kTwoByTwo);
    b.DrawBox(2, 2, 2, 3, 3);
    // Dragged past the top-right corner: only the block's bottom-left cell lands.
    EXPECT_TRUE(b.Carry(2, {2, 2}, {10, 4}, {}));
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"0000000000", "0120000000", "0340000000",
                                                  "0000000001"}));
    EXPECT_TRUE(b.PaddingIntact());
    EXPECT_EQ(Corners(b.box), (std::array<int32_t, 4>{10, 4, 10, 4}));  // cut at the edge

    // Presses and moves far outside, with the paste tool too.
    b.state = {};
    for (const zt::POINT p : {zt::POINT{-5, -5}, zt::POINT{0, 0}, zt::POINT{99, 99}}) {
        b.Press(2, p.x, p.y);
        BlockDrag(b.ctx, p.x, p.y);
    }
    // Drops whatever action the stray presses left open, so that paste begins with its first
    // press.
    b.state = {};
    const CodeBlock clip{3, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1}};
    EXPECT_FALSE(PastePress(b.ctx, clip, -1, -1));
    EXPECT_TRUE(PastePress(b.ctx, clip, 0, 0));
    // The commit writes the picture as placed by the press at (-1, -1): its 3 × 3 cells cover
    // columns and rows -1 to 1, so only (1, 1) is on the canvas. Placed at (0, 0) it would have
    // filled four cells.
    EXPECT_EQ(b.Rows(), (std::vector<std::string>{"1000000000", "0120000000", "0340000000",
                                                  "0000000001"}));
    EXPECT_TRUE(b.PaddingIntact());
}

// A null box has to be refused before anything starts: even the working copy is not made.
TEST(BlockTools, WithoutABoxNothingHappens) {
    Bench b(kTwoByTwo);
    b.ctx.box = nullptr;
    EXPECT_FALSE(b.Press(2, 2, 2));
    EXPECT_FALSE(b.Press(23, 2, 2));
    BlockDrag(b.ctx, 3, 3);
    EXPECT_TRUE(b.state.idle);
    EXPECT_TRUE(b.canvas.empty());
    EXPECT_EQ(b.Rows(), kTwoByTwo);
}

// The rows of the canvas that differ from the layer (0-based), each inside `reach`.
void ExpectWithin(const Bench& b, const DocRect& reach, const char* what) {
    // Counted so that the check cannot pass on a canvas equal to the layer, where no cell would be
    // compared with the reach. Only the rows are checked, not the columns.
    int differing = 0;
    for (int32_t r = 0; r < b.height; ++r) {
        for (int32_t c = 0; c < b.width; ++c) {
            if (b.canvas[static_cast<size_t>(r * b.Stride() + c)] == b.layer[static_cast<size_t>(r * b.Stride() + c)])
                continue;
            ++differing;
            EXPECT_TRUE(r >= reach.row && r < reach.row + reach.rows) << what << ": row " << r;
        }
    }
    EXPECT_GT(differing, 0) << what;
}

// A drag of the grabbed block and a paste move write only the rows their reach names:
// the cleared source and the block at the target, up over hidden rows, mirrored along
// its rows, in each paste mode.
TEST(BlockTools, ADragWritesOnlyWithinItsReach) {
    struct Case {
        const char* name;
        int tool;
        bool ctrl, hiding, symmetric;
        int pasteMode;
        zt::POINT to;
    };
    const Case cases[] = {
        {"copy up", 2, false, false, false, cell_blocks::kPastePlain, {9, 11}},
        {"copy down", 2, false, false, false, cell_blocks::kPastePlain, {4, 1}},
        {"move", 22, false, false, false, cell_blocks::kPastePlain, {10, 12}},
        {"copy moved with CTRL", 2, true, false, false, cell_blocks::kPastePlain, {3, 9}},
        {"over hidden rows", 22, false, true, false, cell_blocks::kPastePlain, {5, 6}},
        {"listed codes over hidden rows", 2, false, true, false, cell_blocks::kPasteListed, {5, 6}},
        {"mirrored", 2, false, false, true, cell_blocks::kPasteUnlisted, {2, 10}},
    };
    std::vector<std::string> rows;
    for (int32_t r = 0; r < 14; ++r) {
        std::string row;
        // Codes run from 1 to 9 and are never 0, so a cleared cell always shows as a difference.
        // Neighbours differ as well: a copy moved by 4 columns and 7 rows shifts the pattern by 4
        // + 21 = 25, which is not a multiple of 9, so each copied cell differs from the one it
        // covers.
        for (int32_t c = 0; c < 12; ++c) row += CharOf(static_cast<uint8_t>(1 + (c + 3 * r) % 9));
        rows.push_back(row);
    }
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Bench b(rows);
        b.Hide(7);
        b.Hide(8);
        b.box.Context().hideEmptyRows = k.hiding;
        b.ctx.pasteMode = k.pasteMode;
        b.codeList = {1, 2, 3};
        b.ctx.codeList = b.codeList;
        b.ctx.symmetric = k.symmetric;
        b.state.centreColumn = 6.0f;
        b.DrawBox(k.tool, 4, 3, 6, 5);
        b.ctx.keys.ctrl = k.ctrl;
        // Grabbed by the middle cell of the 3 × 3 box, so the block reaches one cell to each side
        // of the target: for (10, 12) it covers rows 11-13.
        EXPECT_FALSE(b.Press(k.tool, 5, 4));
        b.ctx.keys = {};
        // The reach is asked for before the drag, from the state of the grab, and must already
        // name each row the drag will change.
        const DocRect reach = BlockDragReach(b.ctx, k.to.x, k.to.y);
        BlockDrag(b.ctx, k.to.x, k.to.y);
        ExpectWithin(b, reach, "drag");
        // A reach of the whole plane would pass the check above without proving anything. The
        // longest here is the move from rows 3-5 to rows 11-13, which spans 11 rows.
        EXPECT_LE(reach.rows, 14 - 3);
    }
    // The clipboard carried by paste, hidden rows skipped whatever the flag.
    Bench b(rows);
    b.Hide(9);
    const CodeBlock clipboard{2, 3, {9, 9, 9, 9, 9, 9}};
    EXPECT_FALSE(PastePress(b.ctx, clipboard, 2, 2));
    const DocRect reach = PasteDragReach(b.ctx, clipboard, 6, 8);
    // Counted from 0, row 7 is row 8 of the plane. The three picture rows land on 8, 10 and 11
    // because 9 is hidden, so the reach spans four rows over the full width of 12.
    EXPECT_EQ(reach, (DocRect{0, 7, 12, 4}));
    PasteDrag(b.ctx, clipboard, 6, 8);
    // The picture was first placed at (2, 2), outside this reach, so the check also requires that
    // the move has taken it off the canvas there.
    ExpectWithin(b, reach, "paste");
}

}  // namespace block_tools_test
}  // namespace korvane
