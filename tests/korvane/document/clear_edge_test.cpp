// Clear edge: which stitches a piece's edges give up, where the narrowing and selvedge
// cells go, and the command's one undo step.

#include "korvane/document/clear_edge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "tests/support/program_folder.h"

namespace korvane {
namespace clear_edge_test {

constexpr int kW = 30;
constexpr int kH = 20;
constexpr int kStride = 32;

// A plane of kW × kH cells filled with one code; the row padding holds 0xEE.
struct Plane {
    explicit Plane(uint8_t fill) : cells(static_cast<size_t>(kStride) * kH, 0xEE) {
        for (int y = 0; y < kH; ++y) std::memset(&cells[static_cast<size_t>(y) * kStride], fill, kW);
    }
    uint8_t& At(int x, int y) { return cells[static_cast<size_t>(y) * kStride + x]; }
    FillGrid Grid() { return FillGrid{cells.data(), kW, kH, {}}; }
    std::vector<uint8_t> cells;
};

tagSHAPEROW Step(float turns, char op, int needles = 0, uint8_t narrowing = 0, uint8_t steal = 0,
                 uint8_t repeat = 1) {
    tagSHAPEROW s;
    s.turns = turns;
    s.op = static_cast<uint8_t>(op);
    s.needlesLow = static_cast<uint8_t>(needles);
    s.narrowing = narrowing;
    s.steal = steal;
    s.repeat = repeat;
    return s;  // 2 rows per turn
}

// A piece 10 needles wide without neck, one rib row, at origin (3, 2): its left edge is
// column 2, its right edge column 11, its first body row row 2 (0-based cells).
// Left: 2 plain rows, a narrowing by 1 over 2 rows moving 2 stitches, an edge mark
// after 2 more rows. Right: 4 plain rows, a narrowing by 1 over 2 rows moving 1 stitch
// with 1 stolen.
ShapePiece WorkedShape(uint8_t markRepeat = 1) {
    ShapePiece shape;
    shape.info.startWidth = 10;
    shape.info.bodyRows = 8;
    shape.info.ribRows = 1;
    shape.outline[0] = {Step(1, '0'), Step(1, '-', 1, 2), Step(1, 'B', 0, 0, 0, markRepeat)};
    shape.outline[1] = {Step(2, '0'), Step(1, '-', 1, 1, 1)};
    return shape;
}

ClearEdgePiece Placed(const ShapePiece& shape, int column = 3, int row = 2) {
    ClearEdgePiece piece;
    piece.shape = &shape;
    piece.originColumn = column;
    piece.originRow = row;
    return piece;
}

// Action steps of the codes the fixtures use: 1 knits front, 2 knits back, 3 racks 'a'.
const ActStepTable& Table() {
    static ActStepTable table = {};
    static const bool filled = [] {
        const uint8_t records[][6] = {{1, 1, 1, 0, 0, 1}, {2, 2, 2, 0, 0, 2}, {3, 0, 'a', 0, 0, 0}};
        for (const auto& r : records) std::memcpy(table[r[0]], r + 1, 5);
        return true;
    }();
    (void)filled;
    return table;
}

// The rows 0..9, columns 0..13 of the plane: '.' the fill code, '9' the plain code 9,
// 'M' the mark 61, '0' empty; row 0 first.
std::vector<std::string> Picture(Plane& plane, uint8_t fill) {
    std::vector<std::string> rows;
    for (int y = 0; y < 10; ++y) {
        std::string row;
        for (int x = 0; x < 14; ++x) {
            const uint8_t c = plane.At(x, y);
            row += c == fill ? '.' : c == 9 ? '9' : c == 61 ? 'M' : c == 0 ? '0' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

constexpr const char* kAllActsOff = "Act1=0\nAct2=0\nAct4=0\nAct5=0\nAct17=0\nAct0=0\nAct187=0\n";

class ClearEdgeTest : public ::testing::Test {
protected:
    void Ini(const std::string& clearEdge, const std::string& stitchSgn = "") {
        // The first of two equal keys counts: the case's keys come before the fixture's.
        ASSERT_TRUE(m_folder.WriteIni("[ClearEdge]\n" + clearEdge + "Range=2\nDesColor=9\n" +
                                      "[StitchSgn]\n" + stitchSgn));
    }
    zt_test::ScopedProgramFolder m_folder;
};

TEST_F(ClearEdgeTest, WorkedPieceOnKnitStitches) {
    struct Case {
        const char* name;
        std::string ini;
        std::vector<std::string> picture;
    };
    const std::vector<std::string> untouched(10, "..............");
    const Case cases[] = {
        // The edge needle and the next are cleared, the innermost position keeps its
        // plain stitch; a narrowing's own row takes the cells the stitches move to.
        {"defaults", "",
         {"..............",
          "..............",
          "..99......99..",
          "..99......99..",
          "..99......99..",
          "....99....99..",
          "...99.....99..",
          "...9M...99....",
          "..............",
          ".............."}},
        // Nothing is clearable: only the narrowing cells, the stolen stitch and the mark.
        {"all acts off", kAllActsOff,
         {"..............",
          "..............",
          "..............",
          "..............",
          "..............",
          "....99........",
          "..........9...",
          "....M...99....",
          "..............",
          ".............."}},
        {"range 0", "Range=0\n", untouched},
    };
    for (const Case& c : cases) {
        Ini(c.ini);
        Plane plane(1);
        const ShapePiece shape = WorkedShape();
        ClearPieceEdge(plane.Grid(), Placed(shape), Table());
        EXPECT_EQ(Picture(plane, 1), c.picture) << c.name;
        for (int y = 0; y < kH; ++y) {
            for (int x = 14; x < kStride; ++x) {
                ASSERT_EQ(plane.At(x, y), x < kW ? 1 : 0xEE) << c.name << " " << x << "," << y;
            }
        }
        for (int y = 10; y < kH; ++y) {
            for (int x = 0; x < 14; ++x) ASSERT_EQ(plane.At(x, y), 1) << c.name;
        }
    }
}

TEST_F(ClearEdgeTest, NarrowingCellsOfEachEdgeKind) {
    // Nothing is clearable, so only the cells a narrowing writes change; where they land
    // shows how the edge was walked. The piece is the worked one's frame: edges at
    // columns 2 and 11, first body row 2.
    struct Case {
        const char* name;
        ShapeRowList left, right, neckRight, neckLeft;
        int16_t neckRow, neckMode;
        uint32_t flags;
        std::vector<std::pair<int, int>> cells;
    };
    const Case cases[] = {
        // A flat bind-off: its 2 needles and, 1 stitch in, the narrowing cells.
        {"flat bind-off", {Step(1, '0'), Step(1, 'P', 2, 1)}, {}, {}, {}, 0, 0, 0,
         {{2, 5}, {3, 5}, {4, 5}}},
        // Without a neck a shoulder row counts one row less, the row after it one more.
        {"shoulder", {Step(1, 'G', 1), Step(1, '0'), Step(1, '-', 1)}, {}, {}, {}, 0, 0, 0,
         {{2, 2}, {3, 2}, {3, 7}, {4, 7}}},
        {"right", {}, {Step(1, '0'), Step(1, '-', 1)}, {}, {}, 0, 0, 0, {{11, 5}, {10, 5}}},
        // The split flag gives the right edge's narrowing row one row more.
        {"right split", {}, {Step(1, '0'), Step(1, '-', 1)}, {}, {}, 0, 0, kShapeInfoSplit,
         {{11, 6}, {10, 6}}},
        // Neck mode 3: the narrowing that reaches the neck row gets one row more.
        {"left at neck row", {Step(1, '0'), Step(1, '-', 1)}, {}, {}, {}, 4, 3, 0,
         {{2, 6}, {3, 6}}},
        {"left below neck of mode 5", {Step(1, '0'), Step(1, '-', 1)}, {}, {}, {}, 4, 5, 0,
         {{2, 5}, {3, 5}}},
        // The neck (base 2, columns 5..8) from row 6: the first table's edge at column 8
        // narrows rightward, the second's at column 5 leftward, each by 1 stitch.
        {"neck", {}, {}, {Step(1, '-', 1, 1)}, {Step(1, 'F', 1, 1)}, 4, 5, 0,
         {{9, 7}, {10, 7}, {4, 7}, {3, 7}}},
    };
    for (const Case& c : cases) {
        Ini(kAllActsOff);
        Plane plane(1);
        ShapePiece shape;
        shape.info.startWidth = 10;
        shape.info.bodyRows = 10;
        shape.info.ribRows = 1;
        shape.info.baseWidth = 2;
        shape.info.neckRow = c.neckRow;
        shape.info.neckMode = c.neckMode;
        shape.info.flags = c.flags;
        shape.outline = {c.left, c.right};
        shape.vneck = {c.neckRight, c.neckLeft};
        ClearPieceEdge(plane.Grid(), Placed(shape), Table());
        Plane want(1);
        for (const auto& [x, y] : c.cells) want.At(x, y) = 9;
        EXPECT_EQ(Picture(plane, 1), Picture(want, 1)) << c.name;
        EXPECT_EQ(plane.cells, want.cells) << c.name;
    }
}

TEST_F(ClearEdgeTest, PieceWithoutBodyRowsIsLeft) {
    Ini("");
    Plane plane(1);
    ShapePiece shape = WorkedShape();
    shape.info.bodyRows = 0;
    const std::vector<uint8_t> before = plane.cells;
    ClearPieceEdge(plane.Grid(), Placed(shape), Table());
    EXPECT_EQ(plane.cells, before);
}

TEST_F(ClearEdgeTest, EmptyCellsAreFilledOnlyWithActZero) {
    for (const bool act0 : {true, false}) {
        Ini(act0 ? "Act0=1\n" : "Act0=0\n");
        Plane plane(0);
        const ShapePiece shape = WorkedShape();
        ClearPieceEdge(plane.Grid(), Placed(shape), Table());
        const uint8_t filled = act0 ? 9 : 0;
        EXPECT_EQ(plane.At(2, 2), filled) << act0;   // edge needle
        EXPECT_EQ(plane.At(4, 2), filled) << act0;   // innermost position
        EXPECT_EQ(plane.At(9, 3), filled) << act0;   // right edge, innermost
        EXPECT_EQ(plane.At(5, 2), 0) << act0;        // beyond the range
        EXPECT_EQ(plane.At(4, 5), 9) << act0;        // narrowing cells skip the test
        EXPECT_EQ(plane.At(4, 7), 61) << act0;
    }
}

TEST_F(ClearEdgeTest, LeftBianOneMarksTwoRowsAtEveryLeftPoint) {
    struct Case {
        const char* bian;
        uint8_t mark;
        bool twoRows;
    };
    for (const Case& c : {Case{"LeftBian=1\n", 1, true}, Case{"", 61, false},
                          Case{"LeftBian=2\n", 2, true}, Case{"LeftBian=5\n", 5, false}}) {
        Ini(kAllActsOff, c.bian);
        Plane plane(7);
        const ShapePiece shape = WorkedShape(2);  // the edge mark twice: rows 7 and 9
        ClearPieceEdge(plane.Grid(), Placed(shape), Table());
        for (int y = 6; y <= 11; ++y) {
            const bool point = y == 7 || y == 9;
            const bool marked = point || (c.twoRows && (y == 8 || y == 10));
            EXPECT_EQ(plane.At(4, y), marked ? c.mark : 7) << c.bian << " row " << y;
        }
        EXPECT_EQ(plane.At(3, 7), 7);
        EXPECT_EQ(plane.At(5, 7), 7);
    }
}

TEST_F(ClearEdgeTest, TwoRowMarksNeedARowAboveAndOneBelow) {
    // The points at rows 18 and 20 (above the plane): with mark 1 the row-18 point still
    // has its row 19, the one at 20 is skipped.
    Ini(kAllActsOff, "LeftBian=1\n");
    Plane plane(7);
    const ShapePiece shape = WorkedShape(2);
    ClearPieceEdge(plane.Grid(), Placed(shape, 3, 13), Table());
    EXPECT_EQ(plane.At(4, 18), 1);
    EXPECT_EQ(plane.At(4, 19), 1);
    EXPECT_EQ(plane.At(4, 17), 7);
}

TEST_F(ClearEdgeTest, NeckBandOnlyWithANeckRow) {
    // No body tables: only the band of the neck's base (4 needles and one either side,
    // columns 4..9 around the centre column 6) in the two rows below the neck row.
    struct Case {
        int16_t neckRow;
        int16_t neckMode;
        uint32_t flags;
        bool band;
    };
    for (const Case& c : {Case{0, 3, 0, false}, Case{6, 1, 0, false}, Case{6, 11, 0, false},
                          Case{6, 3, 0, true}, Case{6, 3, kShapeInfoCentreNeedle, true}}) {
        Ini("Yrange=2\n");
        Plane plane(1);
        ShapePiece shape;
        shape.info.startWidth = 10;
        shape.info.bodyRows = 8;
        shape.info.ribRows = 1;
        shape.info.baseWidth = 4;
        shape.info.neckRow = c.neckRow;
        shape.info.neckMode = c.neckMode;
        shape.info.flags = c.flags;
        ClearPieceEdge(plane.Grid(), Placed(shape), Table());
        for (int y = 0; y < kH; ++y) {
            for (int x = 0; x < kW; ++x) {
                const bool centreKept = (c.flags & kShapeInfoCentreNeedle) != 0 && x == 6;
                const bool cleared = c.band && (y == 6 || y == 7) && x >= 4 && x <= 9 && !centreKept;
                ASSERT_EQ(plane.At(x, y), cleared ? 9 : 1)
                    << "neck " << c.neckRow << " mode " << c.neckMode << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(ClearEdgeTest, TopRowsKeepTheNeckOpeningEmpty) {
    // Top 8 needles from column 3 (centre 6), shoulders of 2: indices 2..5 are the
    // opening, columns 5..8. Top body row 9.
    Ini("");
    Plane plane(0);
    plane.At(3, 9) = 1;
    plane.At(6, 9) = 1;  // a stitch in the opening is cleared like any other
    plane.At(4, 8) = 1;  // below the Yrange rows
    ShapePiece shape;
    shape.info.startWidth = 10;
    shape.info.bodyRows = 8;
    shape.info.ribRows = 1;
    ClearEdgePiece piece = Placed(shape);
    piece.check.topWidth = 8;
    piece.check.leftShoulder = 2;
    piece.check.rightShoulder = 2;
    ClearPieceEdge(plane.Grid(), piece, Table());
    const uint8_t want[14] = {0, 0, 0, 9, 9, 0, 9, 0, 0, 9, 9, 0, 0, 0};
    for (int x = 0; x < 14; ++x) EXPECT_EQ(plane.At(x, 9), want[x]) << x;
    EXPECT_EQ(plane.At(4, 8), 1);
}

TEST_F(ClearEdgeTest, NothingIsWrittenOutsideThePlane) {
    // The piece reaches past the right and top sides and a huge range; the plane's
    // padding keeps its bytes.
    Ini("Range=100000\nYrange=100000\n");
    Plane plane(1);
    ShapePiece shape = WorkedShape(3);
    shape.info.neckRow = 3;
    shape.info.neckMode = 3;
    shape.info.baseWidth = 40;
    shape.vneck[0] = {Step(2, '-', 3, 1, 2, 5)};
    shape.vneck[1] = {Step(2, 'F', 3, 1, 2, 5)};
    ClearEdgePiece piece = Placed(shape, 25, 15);
    piece.check.topWidth = 1000;
    ClearPieceEdge(plane.Grid(), piece, Table());
    for (int y = 0; y < kH; ++y) {
        for (int x = kW; x < kStride; ++x) ASSERT_EQ(plane.At(x, y), 0xEE) << x << "," << y;
    }
}

TEST_F(ClearEdgeTest, ClearActsFollowTheKeys) {
    Ini("");
    EXPECT_EQ(GetClearActs(), (std::vector<int>{1, 2, 4, 5, 17, 0, 187}));
    Ini("Act2=0\nAct0=0\nAct187=0\nAct17=5\n");
    EXPECT_EQ(GetClearActs(), (std::vector<int>{1, 4, 5, 17}));
    Ini(kAllActsOff);
    EXPECT_TRUE(GetClearActs().empty());
}

TEST(ClearEdge, ClearableByTheThreeActionSteps) {
    ActStepTable table = {};
    const uint8_t records[][6] = {
        {10, 0, 1, 0, 0, 0},     {11, 0, 0, 0, 44, 0},  {12, 0, 27, 0, 0, 0},
        {13, 0, 13, 0, 0, 0},    {14, 0, 'c', 0, 0, 0}, {15, 0, 0, 191, 0, 0},
        {16, 0, 'z', 0, 0, 0},   {17, 3, 0, 0, 0, 3},   {18, 0, 159, 0, 0, 0},
        {19, 0, 0x80, 0, 0, 0},
    };
    for (const auto& r : records) std::memcpy(table[r[0]], r + 1, 5);
    const std::vector<int> all = {1, 2, 4, 5, 17, 0, 187};
    struct Case {
        uint8_t code;
        int position;  // of range 3
        int side;
        std::vector<int> acts;
        bool clearable;
    };
    const Case cases[] = {
        {10, 0, 0, {1}, true},        {10, 0, 0, {2, 4, 5, 17, 0, 187}, false},
        {11, 1, 0, {2}, true},        {11, 1, 0, {1}, false},
        {12, 2, 0, {187}, true},      {12, 2, 0, {1, 2}, false},
        {13, 0, 1, {4}, true},        {13, 0, 1, {5}, true},        {13, 0, 1, {1}, false},
        {14, 0, 0, {17}, true},       {16, 0, 0, {17}, true},       {19, 0, 0, {17}, false},
        // Innermost: only racking toward the inside, by the side.
        {10, 3, 0, all, false},       {14, 3, 1, all, true},        {14, 3, 0, all, false},
        {18, 3, 0, all, true},        {18, 3, 1, all, false},       {15, 3, 0, all, true},
        {16, 3, 1, all, false},       {14, 3, 1, {1, 2, 4, 5, 0, 187}, false},
        // The record's bed bytes are not actions.
        {17, 0, 0, all, false},
        {0, 0, 0, {0}, true},         {0, 3, 1, {0}, true},         {0, 0, 0, {1, 17}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsClearable(c.code, 3, c.position, c.acts, c.side, table), c.clearable)
            << "code " << int(c.code) << " position " << c.position << " side " << c.side;
    }
}

TEST(ClearEdge, BindOffPointsFollowTheEdgeInward) {
    tagSHAPEINFO info;
    info.leftExtension = 3;
    info.startWidth = 20;
    info.ribRows = 4;
    tagSHAPEROW grouped = Step(1, '-', 2, 0, 0, 2);
    grouped.economiser = 3;
    grouped.flags = kShapeRowMovedRepeat;  // 2 × 3 × (2 + 1) - 2 = 16 needles
    const ShapeRowList list = {
        Step(2, '0'),                   // 4 rows
        grouped,                        // 4 rows
        Step(1, '+', 5),                // 2 rows, 5 needles outward
        Step(1.5F, 'B', 0, 0, 0, 3),    // 3 rows, three points
        Step(1, 'P', 4, 0, 0, 2),       // 2 rows, 8 needles inward
        Step(1, 'B'),                   // 2 rows
    };
    const std::vector<zt::POINT> left = GetBindOffPoints(list, 0, info);
    const std::vector<zt::POINT> right = GetBindOffPoints(list, 1, info);
    // Left: column 3 + 16 - 5 = 14, one inside 15; rows from 4 + 10.
    const std::vector<std::pair<int, int>> wantLeft = {{15, 17}, {15, 20}, {15, 23}, {23, 27}};
    // Right: column 22 - 16 + 5 = 11, one inside 10.
    const std::vector<std::pair<int, int>> wantRight = {{10, 17}, {10, 20}, {10, 23}, {2, 27}};
    ASSERT_EQ(left.size(), wantLeft.size());
    ASSERT_EQ(right.size(), wantRight.size());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(std::make_pair(left[i].x, left[i].y), wantLeft[i]) << i;
        EXPECT_EQ(std::make_pair(right[i].x, right[i].y), wantRight[i]) << i;
    }
}

TEST_F(ClearEdgeTest, CommandIsOneUndoStepOverAllPieces) {
    Ini("");
    CKorvaneDoc doc;
    ASSERT_TRUE(doc.CreateCanvas(kW, kH, 1));
    const std::vector<uint8_t> before(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize());
    const ShapePiece front = WorkedShape();
    const ShapePiece back = WorkedShape();
    const ClearEdgePiece pieces[] = {Placed(front), Placed(back, 15, 4)};
    OnRunClearEdge(doc, pieces);

    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1);
    EXPECT_EQ(doc.UndoRing().GetSlotFlags(doc.UndoRing().GetCurIndex()), kUndoFlagPlane0);
    const uint8_t* plane = doc.GetPlane(0);
    const auto cell = [&](int x, int y) { return plane[static_cast<size_t>(y) * kStride + x]; };
    EXPECT_EQ(cell(4, 7), 61);       // front's mark
    EXPECT_EQ(cell(4 + 12, 7 + 2), 61);  // back's mark, 12 columns right, 2 rows up

    ASSERT_TRUE(OnUndo(doc));
    EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize()), before);
}

TEST_F(ClearEdgeTest, CommandWithoutCanvasDoesNothing) {
    Ini("");
    CKorvaneDoc doc;
    const ShapePiece front = WorkedShape();
    const ClearEdgePiece pieces[] = {Placed(front)};
    OnRunClearEdge(doc, pieces);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 0);
}

}  // namespace clear_edge_test
}  // namespace korvane
