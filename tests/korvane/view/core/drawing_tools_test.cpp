// The drawing tools driven event by event as the pattern view drives them, over a
// design whose layer 0 they draw on; every commit is stored as the view stores it.

#include "korvane/view/core/drawing_tools.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/tool_modifiers.h"
#include "korvane/view/core/tool_action.h"
#include "libs/draw/curve_points.h"

namespace korvane {
namespace core_drawing_tools_test {

// Drives the press, move and commit handlers of the drawing tools on a small design and compares
// the resulting cells as rows of characters. A handler draws into the working canvas held by Bench
// and reports whether to commit; the test then stores that canvas into layer 0, as the view would.
// State, canvas and saved copy are shared between handler calls through one context, so each test
// is a sequence whose order matters. The reach tests instead compare the rows a drawing really
// writes with the rectangle predicted for it. All strokes use code 9, which prints as a 9.
constexpr uint8_t kCode = 9;

char CharOf(uint8_t code) { return code == 0 ? '.' : code < 10 ? static_cast<char>('0' + code) : '#'; }

// A design of width x height, its layer 0 under the drawing tools.
struct Bench {
    CKorvaneDoc doc;
    CDrawTool drawTool;
    PatternViewState state;
    std::vector<uint8_t> canvas;
    CodeBlock savedCanvas;
    // The context refers to the members above rather than holding its own, so what a handler
    // changes can be read straight from state, canvas and savedCanvas. They must be declared
    // before it.
    DrawToolContext ctx{.state = state, .canvas = canvas, .savedCanvas = savedCanvas};

    Bench(int32_t width, int32_t height) {
        EXPECT_TRUE(doc.CreateCanvas(width, height));
        ctx.drawTool = &drawTool;
        // Taken only after CreateCanvas, since the plane it points to belongs to the design made
        // there.
        ctx.layer = doc.GetPlane(0);
        ctx.width = width;
        ctx.height = height;
        ctx.currentCode = kCode;
    }
    // Cells are 1-based and row 1 comes first in memory, though it is the bottom row on screen.
    // With a stride of 8, cell (4, 1) is byte 3 and cell (4, 2) is byte 11.
    uint8_t& Cell(int32_t x, int32_t y) { return doc.GetPlane(0)[(y - 1) * doc.GetRowStride() + x - 1]; }
    // A grid's rows as characters, the top row first as on screen; '.' is 0.
    std::vector<std::string> Rows(const uint8_t* grid) const {
        std::vector<std::string> rows;
        for (int32_t y = ctx.height; y >= 1; --y) {
            std::string row;
            // Steps by the row stride and not the width, because rows may carry padding bytes
            // after their last cell. The grid must therefore have the layout of a plane.
            for (int32_t x = 1; x <= ctx.width; ++x) row += CharOf(grid[(y - 1) * doc.GetRowStride() + x - 1]);
            rows.push_back(row);
        }
        return rows;
    }
    std::vector<std::string> Layer() const { return Rows(doc.GetPlane(0)); }
    std::vector<std::string> Working() const { return Rows(canvas.data()); }
    int Steps() const { return doc.UndoRing().GetUndoCount(); }
    // What the view does when a handler asks for the commit.
    void Store(bool commit) {
        // A handler that returns false leaves the layer and the undo count alone; on true the
        // whole canvas goes to layer 0 and storing it has to succeed.
        if (commit) { EXPECT_TRUE(StoreCanvas(doc, 0, canvas)); }
    }
    // A move as the view sends it: the previous cell is the last event's.
    void Move(void (*handler)(DrawToolContext&, zt::POINT), zt::POINT cell) {
        handler(ctx, cell);
        state.previousCell = cell;
    }
    bool Padded() const { return ctx.width % 4 != 0; }
    // Looks at the bytes from the width up to the stride of each row, which Rows never prints. A
    // write one column too far would show here and not in the pictures.
    bool PaddingIsZero() const {
        const int32_t stride = doc.GetRowStride();
        for (int32_t y = 0; y < ctx.height; ++y)
            for (int32_t x = ctx.width; x < stride; ++x)
                if (doc.GetPlane(0)[y * stride + x] != 0) return false;
        return true;
    }
};

// The brush grows right and up from the pressed cell: 2 x 3 at (2, 1) covers columns 2 to 3 and
// rows 1 to 3.
TEST(DrawingTools, APointWithoutAMoveStoresOneBrush) {
    Bench b(6, 4);
    b.drawTool.Settings().g_nPointWidth = 2;
    b.drawTool.Settings().g_nPointHeight = 3;
    PointPress(b.ctx, {2, 1});
    // The test records the cell itself, as the sender of the events does, so that the next move
    // knows where it starts.
    b.state.previousCell = {2, 1};
    EXPECT_FALSE(b.state.idle);
    // Rows are listed top first, so index 3 of a design four rows high is row 1, the row that was
    // pressed.
    EXPECT_EQ(b.Layer()[3], "......");  // nothing stored before the release
    PointMove(b.ctx, {5, 1}, false);     // no button held: no stroke
    ASSERT_TRUE(StoreCanvas(b.doc, 0, b.canvas));
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{"......", ".99...", ".99...", ".99..."}));
    EXPECT_EQ(b.Steps(), 1);
}

// The two steps on row 2, at columns 2 and 3, overlap under a brush two cells wide and give the
// three cells 2 to 4.
TEST(DrawingTools, APointStrokeDrawsBrushLinesWhileTheButtonIsHeld) {
    Bench b(6, 3);
    b.drawTool.Settings().g_nPointWidth = 2;
    PointPress(b.ctx, {1, 1});
    b.state.previousCell = {1, 1};
    PointMove(b.ctx, {4, 3}, true);
    // The brush steps along (1, 1), (2, 2), (3, 2), (4, 3).
    EXPECT_EQ(b.Working(), (std::vector<std::string>{"...99.", ".999..", "99...."}));
}

// A move's reach holds every cell the move writes, and no more rows than its brush line
// needs while no row is hidden: up or down, a tall brush, the canvas' top, a mirror, a
// hidden row pushing the brush up.
TEST(DrawingTools, APointMoveWritesOnlyWithinItsReach) {
    struct Case {
        zt::POINT from, to;
        uint16_t brushHeight;
        bool mirror, hideRows;
        // Case 4 shows the cut at the top: from row 8 to 9 with a brush 4 high the rows would be 8
        // to 12, but the canvas ends at 10, which leaves 3 rows from 0-based row 7. With a hidden
        // row the reach runs on to the top of the canvas, 9 rows from 0-based row 1.
        DocRect reach;  // 0-based rows over the whole width
    };
    const Case cases[] = {
        {{2, 3}, {6, 5}, 1, false, false, {0, 2, 8, 3}},
        {{6, 5}, {2, 3}, 1, false, false, {0, 2, 8, 3}},
        {{3, 4}, {3, 4}, 3, false, false, {0, 3, 8, 3}},
        {{1, 8}, {4, 9}, 4, false, false, {0, 7, 8, 3}},
        {{2, 2}, {3, 2}, 1, true, false, {0, 1, 8, 1}},
        {{2, 2}, {3, 4}, 1, false, true, {0, 1, 8, 9}},
    };
    for (const Case& c : cases) {
        Bench b(8, 10);
        // Filling the layer with 1 makes each cell written with 9 stand out, whichever row it is
        // on.
        for (int32_t y = 1; y <= 10; ++y)
            for (int32_t x = 1; x <= 8; ++x) b.Cell(x, y) = 1;
        b.drawTool.Settings().g_nPointWidth = 2;
        b.drawTool.Settings().g_nPointHeight = c.brushHeight;
        b.drawTool.Context().symmetric = c.mirror;
        b.drawTool.Context().centreColumn = 5.0f;
        // Row 4 hidden: a brush on row 3 is pushed over it.
        b.doc.GetOptData()[3 * kStripStride + kHiddenRowByte] = 1;
        b.drawTool.Context().stripRows = b.doc.GetOptData();
        b.drawTool.Context().stripRowCount = 10;
        b.drawTool.Context().hideEmptyRows = c.hideRows;
        PointPress(b.ctx, c.from);
        // Puts the canvas back to the layer after the press, so the brush drawn by the press is
        // not counted as a write of the move.
        b.canvas.assign(b.doc.GetPlane(0), b.doc.GetPlane(0) + b.doc.GetPlaneSize());
        b.state.previousCell = c.from;
        PointMove(b.ctx, c.to, true);
        // Asked with the same tool, settings and cells as the move itself; the prediction depends
        // on them, so they must not change in between.
        const DocRect reach = PointMoveReach(b.drawTool, c.from, c.to, 8, 10);
        EXPECT_EQ(reach, c.reach) << c.from.y << " to " << c.to.y;
        int written = 0;
        for (int32_t row = 0; row < 10; ++row) {
            for (int32_t x = 0; x < 8; ++x) {
                if (b.canvas[static_cast<size_t>(row * b.doc.GetRowStride() + x)] == 1) continue;
                ++written;
                EXPECT_TRUE(row >= reach.row && row < reach.row + reach.rows)
                    << "row " << row << " of a move from row " << c.from.y << " to " << c.to.y;
            }
        }
        // Without this a move that drew nothing would pass, as the loop above would have no
        // written cell to check.
        EXPECT_GT(written, 0);
    }
}

// A shape's reach holds every row the shape writes, whatever its reference point, fixed
// size, SHIFT form or hidden rows, and no more than the rows between its two cells where
// nothing carries it beyond them.
TEST(DrawingTools, AShapeWritesOnlyWithinItsReach) {
    struct Case {
        const char* name;
        int type;
        zt::POINT from, to;
        int16_t base;
        bool sized, shift, hideRows;
        // Where it is empty only containment is checked, so the predicted reach may be larger than
        // the shape. A line from row 20 to row 26 is known exactly: 0-based row 19 and 7 rows.
        std::optional<DocRect> reach;  // when it is known to the row
    };
    const Case cases[] = {
        {"line", 4, {3, 20}, {30, 26}, 0, false, false, false, DocRect{0, 19, 40, 7}},
        {"line down", 4, {30, 26}, {3, 20}, 0, false, false, false, DocRect{0, 19, 40, 7}},
        {"filled rectangle", 6, {5, 10}, {12, 4}, 0, false, false, false, DocRect{0, 3, 40, 7}},
        {"square", 5, {5, 10}, {22, 4}, 0, false, true, false, std::nullopt},
        {"ellipse", 7, {5, 10}, {22, 30}, 0, false, false, false, DocRect{0, 9, 40, 21}},
        {"ellipse about its centre", 8, {20, 20}, {30, 28}, 3, false, false, false, std::nullopt},
        {"ellipse about the second row", 7, {20, 20}, {30, 28}, 1, false, false, false, std::nullopt},
        {"circle", 8, {20, 20}, {30, 36}, 2, false, true, false, std::nullopt},
        {"ellipse of a fixed size", 8, {20, 20}, {8, 30}, 0, true, false, false, std::nullopt},
        {"diamond", 9, {5, 5}, {25, 35}, 0, false, false, false, DocRect{0, 4, 40, 31}},
        {"diamond about its centre", 10, {20, 20}, {26, 30}, 3, false, false, false, std::nullopt},
        {"regular diamond", 10, {20, 20}, {24, 36}, 0, false, true, false, std::nullopt},
        {"regular diamond downwards", 9, {20, 30}, {34, 24}, 0, false, true, false, std::nullopt},
        {"regular diamond about its centre", 9, {20, 20}, {22, 27}, 3, false, true, false, std::nullopt},
        {"regular diamond about a side", 10, {20, 20}, {30, 23}, 2, false, true, false, std::nullopt},
        {"diamond of a fixed size", 10, {3, 3}, {6, 8}, 0, true, false, false, std::nullopt},
        {"line over hidden rows", 4, {3, 4}, {9, 6}, 0, false, false, true, DocRect{0, 3, 40, 37}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bench b(40, 40);
        DrawSettings& s = b.drawTool.Settings();
        s.g_nShapeBase = c.base;
        s.g_bShapeSized = c.sized ? 1 : 0;
        s.g_nShapeWidth = 11;
        s.g_nShapeHeight = 9;
        s.g_nShapeDeltaX = 2;
        s.g_nShapeDeltaY = 3;
        // Replaces the source of the modifier keys, so SHIFT follows the case and not the keyboard
        // of the machine that runs the test.
        b.drawTool.SetModifierQuery([&c] { return Modifiers{.shift = c.shift}; });
        // Row 5 hidden: a cell on it is pushed up.
        b.doc.GetOptData()[4 * kStripStride + kHiddenRowByte] = 1;
        b.drawTool.Context().stripRows = b.doc.GetOptData();
        b.drawTool.Context().stripRowCount = 40;
        b.drawTool.Context().hideEmptyRows = c.hideRows;
        std::vector<uint8_t> grid(b.doc.GetPlaneSize(), 0);
        b.drawTool.ForgetWritten();
        // Draws straight into an empty grid without a press or a move, so every cell that is not 0
        // afterwards was written by this one shape.
        b.drawTool.DrawShape(c.from.x, c.from.y, c.to.x, c.to.y, kCode, 40, 40, grid.data(), c.type,
                             CDrawTool::kSingleCell);
        const DocRect reach = ShapeReach(b.drawTool, c.type, c.from, c.to, 40, 40);
        if (c.reach) EXPECT_EQ(reach, *c.reach);
        int written = 0;
        for (int32_t row = 0; row < 40; ++row) {
            for (int32_t x = 0; x < 40; ++x) {
                if (grid[static_cast<size_t>(row * b.doc.GetRowStride() + x)] == 0) continue;
                ++written;
                EXPECT_TRUE(row >= reach.row && row < reach.row + reach.rows) << "row " << row;
            }
        }
        EXPECT_GT(written, 0);
    }
}

// The first press only starts the line and returns false; the second ends it and asks for the
// commit. With no move between them both ends are (3, 2).
TEST(DrawingTools, ALineClickedTwiceOnOneCellStoresOneCell) {
    Bench b(5, 3);
    EXPECT_FALSE(ShapePress(b.ctx, 4, {3, 2}));
    b.Store(ShapePress(b.ctx, 4, {3, 2}));
    EXPECT_TRUE(b.state.idle);
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{".....", "..9..", "....."}));
    EXPECT_EQ(b.Steps(), 1);
}

// One shape from first press to commit: from is the first press, moved the last move and pressed
// the second press. The last two differ where a case shows which of them counts. The rows are the
// expected layer, top first.
struct ShapeCase {
    const char* name;
    int tool;
    bool shift;
    zt::POINT from, moved, pressed;
    std::vector<std::string> rows;
};

// The hollow rectangle is pressed at (6, 5) after a last move to (5, 3), and the stored one ends
// at (5, 3). With SHIFT the filled one from (1, 1) to (6, 3) takes its shorter side and becomes 3
// x 3.
TEST(DrawingTools, TheSecondPressStoresWhatTheLastMoveDrewFromTheStartPoint) {
    const ShapeCase cases[] = {
        {"shift makes a diagonal line vertical", 4, true, {1, 1}, {5, 5}, {5, 5},
         {"9.....", "9.....", "9.....", "9.....", "9....."}},
        {"line", 4, false, {1, 1}, {5, 3}, {5, 3},
         {"......", "......", "...99.", ".99...", "9....."}},
        {"hollow rectangle, pressed elsewhere", 5, false, {2, 1}, {5, 3}, {6, 5},
         {"......", "......", ".9999.", ".9..9.", ".9999."}},
        {"filled rectangle, shift squares it", 6, true, {1, 1}, {6, 3}, {6, 3},
         {"......", "......", "999...", "999...", "999..."}},
    };
    for (const ShapeCase& c : cases) {
        Bench b(6, 5);
        b.drawTool.SetModifierQuery([&] { return Modifiers{.shift = c.shift}; });
        EXPECT_FALSE(ShapePress(b.ctx, c.tool, c.from)) << c.name;
        // An intermediate shape that must vanish at the next move. For the hollow rectangle from
        // (2, 1) it covers (3, 2), which the expected picture shows empty.
        ShapeMove(b.ctx, c.tool, {3, 3});
        ShapeMove(b.ctx, c.tool, c.moved);
        b.Store(ShapePress(b.ctx, c.tool, c.pressed));
        EXPECT_EQ(b.Layer(), c.rows) << c.name;
        EXPECT_EQ(b.Steps(), 1) << c.name;
    }
}

// The presses still flip the idle flag, so the two-click rhythm survives, but the second one
// returns false and no step is recorded.
TEST(DrawingTools, WithoutTheDrawToolShapePressesOnlyToggleTheIdleFlag) {
    Bench b(5, 3);
    b.ctx.drawTool = nullptr;
    EXPECT_FALSE(ShapePress(b.ctx, 6, {1, 1}));
    EXPECT_FALSE(b.state.idle);
    ShapeMove(b.ctx, 6, {4, 3});
    EXPECT_FALSE(ShapePress(b.ctx, 6, {4, 3}));
    EXPECT_TRUE(b.state.idle);
    EXPECT_EQ(b.Steps(), 0);
}

TEST(DrawingTools, APolylineDoubleClickedAfterItsFirstClickStoresItsStartCell) {
    Bench b(5, 3);
    PolylinePress(b.ctx, {2, 2});
    // A second press of the same cell before the double click adds nothing.
    PolylinePress(b.ctx, {2, 2});
    b.Store(CommitPolyline(b.ctx));
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{".....", ".9...", "....."}));
    EXPECT_EQ(b.Steps(), 1);
    // The commit also gives up the saved copy of the canvas, so nothing of this polyline is left
    // for the next one to restore.
    EXPECT_EQ(b.savedCanvas.width, 0);
    EXPECT_TRUE(b.savedCanvas.codes.empty());
    EXPECT_FALSE(CommitPolyline(b.ctx));  // idle: nothing more
}

// The moves to (2, 4) and (3, 4) are only rubber bands: their cells must be gone once the pointer
// moves on, while the segment fixed by the press at (6, 1) stays.
TEST(DrawingTools, APolylineKeepsEachFixedSegmentAndRubberBandsTheLast) {
    Bench b(6, 4);
    PolylinePress(b.ctx, {1, 1});
    PolylineMove(b.ctx, {2, 4});
    PolylineMove(b.ctx, {6, 1});
    PolylinePress(b.ctx, {6, 1});
    PolylineMove(b.ctx, {3, 4});
    PolylineMove(b.ctx, {6, 4});
    EXPECT_EQ(b.Working(), (std::vector<std::string>{".....9", ".....9", ".....9", "999999"}));
    EXPECT_EQ(b.Layer()[3], "......");
    // No press fixes (6, 4) first: the commit takes the segment last shown, from (6, 1) up to the
    // pointer.
    b.Store(CommitPolyline(b.ctx));
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{".....9", ".....9", ".....9", "999999"}));
    EXPECT_EQ(b.Steps(), 1);
    // Both segments went in with one store, so a single undo clears them together.
    ASSERT_TRUE(OnUndo(b.doc));
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{"......", "......", "......", "......"}));
}

// The cells the spline through three points sets, drawn alone.
std::vector<uint8_t> CurveCells(Bench& b, zt::POINT p1, zt::POINT p2, zt::POINT p3) {
    // The points are flattened to x, y pairs, and the count asked for first gives the size of the
    // buffer, two numbers for each curve point.
    const int32_t through[6] = {p1.x, p1.y, p2.x, p2.y, p3.x, p3.y};
    const int count = draw::GetCurvePointsCount(through, 3);
    std::vector<int32_t> xy(static_cast<size_t>(count) * 2);
    draw::GetCurvePoints(through, 3, xy.data(), count);
    std::vector<zt::POINT> points;
    for (int i = 0; i < count; ++i) points.push_back({xy[2 * i], xy[2 * i + 1]});
    std::vector<uint8_t> grid(b.doc.GetPlaneSize(), 0);
    // A fresh tool, so that no setting, colour map or replacement source of the bench's tool
    // affects the expected cells.
    CDrawTool tool;
    tool.DrawPolyline(0, count - 1, points, kCode, b.ctx.width, b.ctx.height, grid.data());
    return grid;
}

// The whole plane with its padding bytes, which makes it comparable byte for byte with the grid
// from CurveCells.
std::vector<uint8_t> LayerBytes(const Bench& b) {
    return {b.doc.GetPlane(0), b.doc.GetPlane(0) + b.doc.GetPlaneSize()};
}

// The first two clicks are the ends of the curve and the third is the point it bends through, so
// the spline runs first, third, second and not in the order of the clicks.
TEST(DrawingTools, TwoPointCurveCommitsOnTheThirdClickThroughFirstThirdAndSecond) {
    Bench b(16, 12);
    const zt::POINT first{2, 2}, second{14, 3}, third{7, 11};
    b.ctx.curveMode = kCurveTwoPoints;
    EXPECT_FALSE(CurvePress(b.ctx, first));
    CurveMove(b.ctx, {8, 2});
    CurveMove(b.ctx, second);
    EXPECT_FALSE(CurvePress(b.ctx, second));
    CurveMove(b.ctx, {9, 9});
    CurveMove(b.ctx, third);
    EXPECT_EQ(b.Steps(), 0);
    b.Store(CurvePress(b.ctx, third));
    EXPECT_TRUE(b.state.idle);
    EXPECT_EQ(b.Steps(), 1);
    const std::vector<uint8_t> expected = CurveCells(b, first, third, second);
    EXPECT_EQ(b.Layer(), b.Rows(expected.data()));
    // Shows that the order of the points matters here; if both orders gave the same cells, the
    // comparison above would prove nothing.
    EXPECT_NE(expected, CurveCells(b, first, second, third));
    // After the commit each remembered point is (-1, -1), the mark for no point, so the next curve
    // starts without old ones.
    for (const zt::POINT& p : b.state.curvePoints) EXPECT_EQ(std::pair(p.x, p.y), std::pair(-1, -1));
    EXPECT_TRUE(b.savedCanvas.codes.empty());
}

// Slot 1 holds the newest click and slot 0 the one before it. Were a repeated cell to advance
// them, the second press at (3, 3) would fill both slots with the same point.
TEST(DrawingTools, ManyPointCurveDoesNotAdvanceOnARepeatedCell) {
    Bench b(16, 12);
    b.ctx.curveMode = kCurveManyPoints;
    CurvePress(b.ctx, {3, 3});
    CurvePress(b.ctx, {3, 3});
    EXPECT_EQ(std::pair(b.state.curvePoints[0].x, b.state.curvePoints[0].y), std::pair(-1, -1));
    EXPECT_EQ(std::pair(b.state.curvePoints[1].x, b.state.curvePoints[1].y), std::pair(3, 3));
    CurveMove(b.ctx, {8, 10});
    CurvePress(b.ctx, {8, 10});
    CurvePress(b.ctx, {8, 10});
    EXPECT_EQ(std::pair(b.state.curvePoints[0].x, b.state.curvePoints[0].y), std::pair(3, 3));
    EXPECT_EQ(std::pair(b.state.curvePoints[1].x, b.state.curvePoints[1].y), std::pair(8, 10));
    EXPECT_FALSE(b.state.idle);
}

TEST(DrawingTools, ManyPointCurveRunsThroughEveryClickAndCommitsOnTheDoubleClick) {
    Bench b(16, 12);
    b.ctx.curveMode = kCurveManyPoints;
    const zt::POINT a{2, 2}, c{8, 10}, d{14, 3};
    CurvePress(b.ctx, a);
    CurveMove(b.ctx, c);
    CurvePress(b.ctx, c);
    CurveMove(b.ctx, d);
    // The preview is the curve through the two clicks and the pointer.
    EXPECT_EQ(b.canvas, CurveCells(b, a, c, d));
    // The double click's own press lands on the last cell before the commit arrives, and the curve
    // must come out the same as the preview.
    CurvePress(b.ctx, d);
    b.Store(CommitCurve(b.ctx));
    EXPECT_EQ(b.Steps(), 1);
    EXPECT_EQ(LayerBytes(b), CurveCells(b, a, c, d));
    // Row y is at index height minus y, and column x at x minus 1, so this is cell (2, 2).
    EXPECT_EQ(b.Layer()[12 - 2].substr(1, 1), "9");  // the first click
    EXPECT_EQ(b.Layer()[12 - 3].substr(13, 1), "9");  // the last
}

TEST(DrawingTools, ACurveMoveWithoutAFittingSavedCopyDoesNothing) {
    Bench b(8, 4);
    b.ctx.curveMode = kCurveManyPoints;
    CurvePress(b.ctx, {1, 1});
    const std::vector<uint8_t> before = b.canvas;
    // The copy now claims width 4 for a layer 8 wide. A move has to restore the canvas from that
    // copy before it draws, so with a copy that does not fit it must leave the canvas untouched.
    b.savedCanvas.width = 4;  // made for another layer
    CurveMove(b.ctx, {8, 4});
    EXPECT_EQ(b.canvas, before);
}

struct ReplaceCase {
    const char* name;
    int tool;
    bool replace;
    std::string row;
};

// Layer row 1 holds 3 in columns 2 and 4; the dialog replaces 3 with 7. An earlier
// stroke left the draw tool a source; each action sets its own at its first press.
TEST(DrawingTools, EveryDrawingToolSetsItsReplacementSourceAtItsFirstPress) {
    // With replacement on, columns 2 and 4 held 3 and become 7 while the rest take 9; with it off
    // the stroke overwrites all six.
    const ReplaceCase cases[] = {
        {"line", 4, true, "979799"},          {"line, replacement off", 4, false, "999999"},
        {"polyline", 33, true, "979799"},     {"polyline, replacement off", 33, false, "999999"},
        {"curve", 34, true, "979799"},        {"curve, replacement off", 34, false, "999999"},
    };
    const std::vector<uint8_t> codes{3}, replacements{7};
    for (const ReplaceCase& c : cases) {
        Bench b(6, 2);
        b.Cell(2, 1) = 3;
        b.Cell(4, 1) = 3;
        // What an earlier stroke with replacement on may have left.
        const std::vector<uint8_t> earlier(b.doc.GetPlaneSize(), 3);
        b.drawTool.SetColorMap(codes, replacements);
        b.drawTool.SetReplaceSource(earlier.data());
        if (c.replace) b.ctx.replace = ReplaceLists{codes, replacements};
        bool commit = false;
        if (c.tool == 4) {
            ShapePress(b.ctx, 4, {1, 1});
            ShapeMove(b.ctx, 4, {6, 1});
            commit = ShapePress(b.ctx, 4, {6, 1});
        } else if (c.tool == 33) {
            PolylinePress(b.ctx, {1, 1});
            PolylineMove(b.ctx, {6, 1});
            PolylinePress(b.ctx, {6, 1});
            commit = CommitPolyline(b.ctx);
        } else {
            // All three clicks lie on row 1, so the curve stays a straight run of that row and can
            // share the expected picture with the other tools.
            b.ctx.curveMode = kCurveTwoPoints;
            CurvePress(b.ctx, {1, 1});
            CurveMove(b.ctx, {6, 1});
            CurvePress(b.ctx, {6, 1});
            CurveMove(b.ctx, {3, 1});
            commit = CurvePress(b.ctx, {3, 1});
        }
        b.Store(commit);
        EXPECT_EQ(b.Layer()[1], c.row) << c.name;
    }
}

// The width of 6 is no multiple of 4, which the test needs so that rows have padding to spill
// into. Of the rectangle from (4, 2) to (40, 30) only columns 4 to 6 of rows 2 and 3 remain.
TEST(DrawingTools, ShapesReachingBeyondTheCanvasWriteNothingOutsideIt) {
    Bench b(6, 3);
    ASSERT_TRUE(b.Padded());
    ShapePress(b.ctx, 6, {4, 2});
    ShapeMove(b.ctx, 6, {40, 30});
    b.Store(ShapePress(b.ctx, 6, {40, 30}));
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{"...999", "...999", "......"}));
    PolylinePress(b.ctx, {6, 3});
    PolylineMove(b.ctx, {-4, 9});
    b.Store(CommitPolyline(b.ctx));
    EXPECT_TRUE(b.PaddingIsZero());
    // A cell beyond the top must be dropped, not make room for itself by growing the canvas.
    EXPECT_EQ(b.canvas.size(), b.doc.GetPlaneSize());
}

// ---- The text tool

TEST(DrawingTools, TheTextFrameOpensWithAPressAndPlacesTheBoxAtTheSecond) {
    // The frame runs from the pressed row 7 down to row 7 - 3 = 4 and prints as #, so its code is
    // 10 or more and not the drawing code.
    Bench b(10, 8);
    constexpr int32_t kHeight = 3;  // the text font's height in pixels: 3 rows of cells
    EXPECT_FALSE(TextFramePress(b.ctx, {2, 7}, {30, 40}, kHeight, false));
    EXPECT_FALSE(b.state.idle);
    TextFrameMove(b.ctx, {6, 7}, kHeight);
    // The rubber frame shows the rows the text will take below the press.
    EXPECT_EQ(b.Working(), (std::vector<std::string>{"..........", ".#####....", ".#...#....", ".#...#....",
                                                    ".#####....", "..........", "..........", ".........."}));
    // The box spans the x of both presses in either order, here 10 to 30. Its top is the y of the
    // first press, 40, and its bottom 40 + 3; the y of the second press, 50, plays no part.
    const std::optional<TextBoxPlace> place = TextFramePress(b.ctx, {1, 7}, {10, 50}, kHeight, false);
    EXPECT_TRUE(b.state.idle);
    ASSERT_TRUE(place);
    EXPECT_EQ(std::vector<int32_t>({place->rect.left, place->rect.top, place->rect.right, place->rect.bottom}),
              (std::vector<int32_t>{10, 40, 30, 43}));
    EXPECT_EQ(b.Steps(), 0);

    // With the box open a press moves it, its width kept, and does not toggle.
    const std::optional<TextBoxPlace> moved = TextFramePress(b.ctx, {5, 2}, {100, 70}, kHeight, true);
    ASSERT_TRUE(moved);
    EXPECT_EQ(std::vector<int32_t>({moved->rect.left, moved->rect.top, moved->rect.right, moved->rect.bottom}),
              (std::vector<int32_t>{100, 70, 120, 73}));
    EXPECT_TRUE(b.state.idle);
}

TEST(DrawingTools, ATextFrameOfNoSizeGetsNoBox) {
    Bench b(10, 8);
    TextFramePress(b.ctx, {2, 7}, {30, 40}, 0, false);
    // No box comes back, yet the press still ends the frame; otherwise the next press would count
    // as a second one.
    EXPECT_FALSE(TextFramePress(b.ctx, {2, 7}, {30, 40}, 0, false));
    EXPECT_TRUE(b.state.idle);
}

// A mask of three columns and two rows, for any text but the empty one.
zt::TextMask FakeMask(const zt::LOGFONT&, std::string_view text) {
    if (text.empty()) return {};
    // Listed top row first: columns 1 and 3, then columns 2 and 3. A fixed mask keeps the expected
    // cells independent of the fonts installed.
    return zt::TextMask{3, 2, {1, 0, 1, 0, 1, 1}};
}

// From the corner (2, 3) the mask sets columns 2 and 4 of row 3, then 3 and 4 of row 2. Its zeros
// leave the cells beneath as they are.
TEST(DrawingTools, TextWritesOnlyTheMasksCellsRightAndDownFromTheBoxCornerInOneStep) {
    Bench b(6, 4);
    b.Cell(1, 1) = 2;
    ASSERT_TRUE(CommitText(b.ctx, FakeMask, zt::LOGFONT{}, "A", {2, 3}));
    b.Store(true);
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{"......", ".9.9..", "..99..", "2....."}));
    EXPECT_EQ(b.Steps(), 1);
    ASSERT_TRUE(OnUndo(b.doc));
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{"......", "......", "......", "2....."}));
}

TEST(DrawingTools, TextThatChangesNoCellRecordsNoStep) {
    Bench b(6, 4);
    EXPECT_FALSE(CommitText(b.ctx, FakeMask, zt::LOGFONT{}, "", {2, 3}));  // empty mask
    // The mask wholly beyond the canvas.
    EXPECT_FALSE(CommitText(b.ctx, FakeMask, zt::LOGFONT{}, "A", {7, 3}));
    EXPECT_EQ(b.Steps(), 0);
    EXPECT_EQ(b.Layer(), (std::vector<std::string>{"......", "......", "......", "......"}));
}

}  // namespace core_drawing_tools_test
}  // namespace korvane
