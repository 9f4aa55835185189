// The tail section above the body: its mode from the head-yarn style, overhangs, top
// width and neck; its height; and the three lists of its outline.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_tail_test {

using korvane::CMould;
using korvane::kVNeckKind;
using mould_fixture::Step;
namespace id = korvane::mould_id;

using Style = mould_fixture::TailStyle;
using enum mould_fixture::TailStyle;

using Points = std::vector<std::pair<int, int>>;

// Turns the builder's points into pairs, which gtest can compare and print when an expectation
// fails.
Points Of(const korvane::PieceBuilder::PointList& list) {
    Points points;
    for (const zt::POINT& p : list) points.emplace_back(p.x, p.y);
    return points;
}

// Cells (from .. to, y), either way along the row.
Points Row(int from, int to, int y) {
    Points points;
    // Both ends are included, so equal ends give one cell: Row(5, 5, 7) is (5, 7) alone. The order
    // of the cells counts too, since the lists are compared element by element.
    for (int x = from; from <= to ? x <= to : x >= to; x += from <= to ? 1 : -1)
        points.emplace_back(x, y);
    return points;
}

// Cells (x, from) down to (x, to): rows counted downwards, so the column rises.
Points Column(int x, int from, int to) {
    Points points;
    // Both ends are included here as well, so Column(0, 23, 0) holds 24 points. A start above the
    // end, from < to, would give an empty list.
    for (int y = from; y >= to; --y) points.emplace_back(x, y);
    return points;
}

// Keeps the parts in the order given, because an outline with the right cells in another order
// does not compare equal.
Points Join(std::initializer_list<Points> parts) {
    Points all;
    for (const Points& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The tests set up a piece with TailPiece() or by hand after Make(). They then either read mode,
// name and rows from Builder(), or let Maker() build the outline and compare its three lists
// m_vTailLeft, m_vTailRight and m_vTailLines. The number of rows ties both halves together, as
// each side list holds one point per row.
class MouldTail : public mould_fixture::MouldTest {};

// The style picks the family of modes first, then the signs and sizes of both overhangs, the top
// width and the neck pick the mode within it. Two systems and a custom rib leave the mode alone
// and change the rows only.
TEST_F(MouldTail, ModeAndRowsFollowStyleOverhangsWidthAndNeck) {
    struct Case {
        Style style;
        int left, right, topWidth;
        bool neck, twoSystems, customRib;
        const char* ini;
        int mode, rows;
    };
    // Neighbouring rows differ in little, to show what moves the result. ZTT with 8/3 is mode 11
    // and with 10/3 mode 10; with 3/3 a top of 18 gives mode 6. A neck turns the standard style's
    // -3/-7 from mode 17 into 26. The kQdb rows give mode 3 and 16 rows with or without a neck,
    // and kNo gives 0 for both.
    const Case cases[] = {
        {kZtt, 8, 3, 200, false, false, false, "", 11, 8},
        {kZtt, 10, 3, 200, false, false, false, "", 10, 12},
        {kZtt, 8, 13, 200, false, false, false, "", 9, 30},
        {kZtt, 8, 13, 200, false, false, true, "", 9, 30},
        {kZtt, 3, 3, 18, false, false, false, "", 6, 24},
        {kZtt, 3, 3, 18, false, true, true, "", 6, 17},
        {kZtt, 3, 3, 18, false, false, true, "", 6, 24},
        {kZtt, 13, 6, 200, false, false, false, "", 7, 30},
        {kZtt, 13, 6, 200, false, true, false, "[InitData]\nFSYN3=0\n", 7, 19},
        {kZtt, 13, 4, 200, false, false, false, "", 8, 28},
        {kZtt, 2, 13, 200, false, false, false, "", 12, 24},
        {kZtt, 2, 10, 200, false, false, true, "", 13, 13},
        {kZtt, 2, 6, 200, false, false, false, "", 14, 8},
        {kZtt, 5, 5, 200, false, false, true, "", 15, 5},
        {kZtt, 5, 5, 200, false, true, false, "", 15, 4},
        {kZtt, 3, 3, 200, true, false, false, "", 4, 16},
        {kZtt, 3, 3, 200, true, true, true, "", 4, 17},
        {kZtt, 3, 3, 200, true, false, false, "[InitData]\nNEW_SINK=0\n", 1, 20},
        {kZtt, -1, 3, 200, true, false, false, "", 4,
         16},  // one negative side over a neck: ZTT's rule
        {kStd, -3, -7, 200, false, false, false, "", 17, 34},
        {kStd, -3, -7, 200, false, true, false, "", 17, 38},
        {kStd, -3, -7, 200, true, false, false, "", 26, 23},
        {kStd, -3, -2, 200, true, false, false, "", 24, 13},
        {kStd, -6, -2, 200, true, true, true, "", 25, 32},
        {kStd, -6, -7, 200, true, false, false, "", 22, 39},
        {kXyq, -3, -4, 200, false, false, true, "", 23, 6},
        {kStd, -1, 3, 200, true, false, false, "", 1, 20},
        {kXyq, 2, 1, 200, false, false, false, "", 2, 20},
        {kQdb, -3, -7, 200, false, false, false, "", 3, 16},
        {kQdb, -3, -7, 200, true, true, true, "", 3, 16},
        {kZtt, -6, 10, 200, false, true, true, "", 18, 25},
        {kZtt, -6, 10, 200, false, true, false, "", 18, 26},
        {kZtt, -6, 7, 200, false, false, false, "", 18, 18},
        {kZtt, -6, 13, 200, false, false, false, "", 20, 40},
        {kZtt, -2, 13, 200, false, false, false, "", 28, 14},
        {kZtt, -2, 9, 200, false, true, false, "", 30, 8},
        {kZtt, 9, -2, 200, false, false, false, "", 29, 8},
        {kZtt, 6, -2, 200, false, true, true, "", 29, 5},
        {kZtt, 9, -2, 200, false, true, true, "", 29, 9},
        {kZtt, 10, -6, 200, false, false, false, "", 19, 22},
        {kZtt, 13, -6, 200, false, true, false, "", 21, 34},
        {kZtt, 13, -2, 200, false, true, true, "", 27, 17},
        {kNo, -3, 20, 200, true, true, true, "", 0, 0},
    };
    for (const Case& c : cases) {
        // TailPiece() takes the neck as its last argument, while the table lists it before the two
        // systems, so the flags must not be passed in the table's order.
        CMould& form =
            TailPiece(c.ini, c.style, c.left, c.right, c.topWidth, c.twoSystems, c.customRib, c.neck);
        const std::string label = form.Builder().GetTailName() + " " + std::to_string(c.left) + "/" +
                                  std::to_string(c.right) + (c.neck ? " neck" : "") +
                                  (c.twoSystems ? " 2口" : "") + (c.customRib ? " custom" : "") +
                                  " " + c.ini;
        // 99 is no overhang of the table, so a side that GetTailMode() failed to write would show.
        // Other tests call it without the two pointers.
        int16_t left = 99;
        int16_t right = 99;
        EXPECT_EQ(form.Builder().GetTailMode(&left, &right), c.mode) << label;
        EXPECT_EQ(left, c.left) << label;
        EXPECT_EQ(right, c.right) << label;
        EXPECT_EQ(form.Builder().GetTailRows(), c.rows) << label;
    }
}

// A cut or netted neck, a neck without V-neck shaping and a piece without a neck row
// knit the tail as a piece without a neck.
TEST_F(MouldTail, OnlyAShapedNeckCountsForTheMode) {
    // The overhangs -3/-7 tell the two outcomes apart: mode 26 with a neck that counts, mode 17
    // without.
    for (const int neckSelection : {1, 2}) {
        CMould& form = TailPiece("", kStd, -3, -7, 200, false, false, true);
        form.SetSelection(id::kNeckMode, neckSelection);
        EXPECT_EQ(form.Builder().GetTailMode(), 17) << neckSelection;
    }
    CMould& plain = TailPiece("", kStd, -3, -7, 200, false, false, true);
    // A plain step replaces the neck's shaping. The neck itself is still asked for, but without
    // narrowing it no longer counts for the mode.
    plain.Table(kVNeckKind, 0)[0] = Step('0', 2);
    EXPECT_EQ(plain.Builder().GetTailMode(), 17);
    // Built step by step instead of with TailPiece(), so that the neck keeps its shaping while its
    // position is 0. Only the missing neck row can then lead to mode 17.
    CMould& noRow = Make();
    ShapedNeck(noRow);
    noRow.SetText(id::kNeckPosition, "0");
    noRow.SetSelection(id::kTailStyle, kStd);
    noRow.SetText(id::kLeftOverhang, "-3");
    noRow.SetText(id::kRightOverhang, "-7");
    EXPECT_EQ(noRow.Builder().GetTailMode(), 17);
    EXPECT_EQ(TailPiece("", kZtt, 2, 2).Builder().GetTailName(), "ZTT");
}

TEST_F(MouldTail, Fsyn34MattersForTwoSystemsOnItsModesOnly) {
    struct Case {
        const char* ini;
        bool twoSystems;
        int left, right, result;
    };
    // The result is 1 when three things meet: two systems, FSYN3 or FSYN4 set to 0, and one of the
    // modes shown with 1. The last three rows each take away one of them.
    const Case cases[] = {
        {"[InitData]\nFSYN4=0\n", true, 13, 6, 1},  // mode 7
        {"[InitData]\nFSYN3=0\n", true, 8, 13, 1},  // mode 9
        {"[InitData]\nFSYN3=0\n", true, 2, 13, 1},  // mode 12, still 24 rows
        {"[InitData]\nFSYN3=0\n", false, 13, 6, 0},
        {"[InitData]\nFSYN3=0\n", true, 13, 4, 0},  // mode 8
        {"", true, 13, 6, 0},
    };
    for (const Case& c : cases) {
        CMould& form = TailPiece(c.ini, kZtt, c.left, c.right, 200, c.twoSystems);
        EXPECT_EQ(form.Builder().IsFsyn34Unset(), c.result) << c.ini << c.left << "/" << c.right;
    }
    // The flag is set here, yet the height stays at mode 12's 24 rows. In mode 7 the same setting
    // goes with 19 rows, against 30 for a single system.
    EXPECT_EQ(TailPiece("[InitData]\nFSYN3=0\n", kZtt, 2, 13, 200, true).Builder().GetTailRows(), 24);
}

// The outlines of a top 4 cells wide with overhangs 2 and 1: the body's top runs from
// column 2 (the left extension is the left overhang) to 5, the tail reaches 0 .. 6.
TEST_F(MouldTail, OutlinesOfEachKind) {
    struct Case {
        Style style;
        int topWidth;
        bool twoSystems;
        Points left, right, lines;
    };
    // Each side list has one point per row, from the bottom row up to row 0. For the standard
    // style the left side is 1 + 12 + 7 = 20 points: (0, 19), column 2 from 18 to 7, then column 0
    // from 6 to 0. The lines hold the cells that join the sides across a row, such as 1 .. 5
    // between the edges 0 and 6.
    const Case cases[] = {
        {kZtt, 4, false, Column(0, 23, 0), Column(6, 23, 0), Join({Row(1, 5, 23), Row(1, 5, 0)})},
        {kQdb, 4, false, Column(2, 15, 0), Column(5, 15, 0), Join({Row(3, 4, 15), Row(3, 4, 0)})},
        {kStd, 4, false, Join({{{0, 19}}, Column(2, 18, 7), Column(0, 6, 0)}),
         Join({Column(5, 19, 8), Column(6, 7, 0)}),
         Join({Row(0, 5, 19), Row(2, 1, 6), Row(5, 5, 7), Row(1, 5, 0)})},
        {kStd, 4, true, Join({{{0, 19}, {0, 18}}, Column(2, 17, 6), Column(0, 5, 0)}),
         Join({Column(5, 19, 8), Column(6, 7, 0)}),
         Join({Row(0, 5, 19), Row(1, 2, 18), Row(2, 1, 5), Row(5, 5, 7), Row(1, 5, 0)})},
        {kXyq, 4, false, Column(0, 19, 0), Join({{{5, 19}}, Column(6, 18, 16), Column(6, 15, 0)}),
         Join({Row(0, 5, 19), {{5, 18}}, Row(1, 5, 0)})},
    };
    for (const Case& c : cases) {
        CMould& form = TailPiece("", c.style, 2, 1, c.topWidth, c.twoSystems);
        // Empty edges have no net change and no reach of their own, so the left extension is the
        // overhang of 2 and the body's top begins in column 2.
        const korvane::ShapeRowPair none{};
        Maker().m_vTailLines.push_back({99, 99});  // a build starts from empty lists
        Maker().BuildTailOutline(none, none);
        const std::string label = form.Builder().GetTailName() + (c.twoSystems ? " 2口" : "");
        EXPECT_EQ(Of(Maker().m_vTailLeft), c.left) << label;
        EXPECT_EQ(Of(Maker().m_vTailRight), c.right) << label;
        EXPECT_EQ(Of(Maker().m_vTailLines), c.lines) << label;
    }
}

// The body's top-left cell is the left extension less the left edge's net change, and
// an overhang that lies inside the body leaves the plain outline on the body's edge.
TEST_F(MouldTail, PlainOutlineStandsOnTheBodysTopCorners) {
    CMould& form = Make();
    form.SetText(id::kStartWidth, "10");
    form.SetSelection(id::kTailStyle, kZtt);
    form.SetText(id::kLeftOverhang, "3");
    form.SetText(id::kRightOverhang, "-2");
    form.SetText(id::kTopWidth, "6");
    korvane::ShapeRowPair outline{};
    // 2 needles × 2 repeats. The edge's end plus the overhang is -4 + 3 = -1, so the left
    // extension asserted below is 0.
    outline[0] = {Step('0', 2), Step('-', 1, 2, 2)};  // narrows 4 cells in
    outline[1] = {Step('0', 4)};
    const korvane::ShapeRowPair vneck{};
    // The columns and rows expected below hold for this mode and this extension only, so the test
    // stops here if either differs.
    ASSERT_EQ(form.Builder().GetTailMode(), 29);
    ASSERT_EQ(form.Builder().GetLeftExtension(outline, vneck), 0);
    Maker().BuildTailOutline(outline, vneck);
    // b = 0 + 4, c = b + 6 - 1, e = b - 3.
    EXPECT_EQ(Of(Maker().m_vTailLeft), Column(1, 5, 0));
    // b = 4, c = 9 and e = 1. The right overhang of -2 would end at column 7, but the edge stays
    // at c = 9; the six points are mode 29's six rows.
    EXPECT_EQ(Of(Maker().m_vTailRight), Column(9, 5, 0));
    EXPECT_EQ(Of(Maker().m_vTailLines), Join({Row(2, 8, 5), Row(2, 8, 0)}));
}

TEST_F(MouldTail, NoHeadYarnBuildsNoOutline) {
    TailPiece("", kNo, 5, 5);
    // A point left from before must go even though this style builds nothing: the lists are
    // emptied before the style is looked at or in spite of it.
    Maker().m_vTailLeft.push_back({1, 1});
    const korvane::ShapeRowPair none{};
    Maker().BuildTailOutline(none, none);
    EXPECT_TRUE(Maker().m_vTailLeft.empty());
    EXPECT_TRUE(Maker().m_vTailRight.empty());
    EXPECT_TRUE(Maker().m_vTailLines.empty());
}

// Overhangs far wider than the body give long lines and nothing else.
TEST_F(MouldTail, WideOverhangsBuildWholeLists) {
    for (const Style style : {kStd, kXyq, kQdb, kZtt}) {
        // The pairs cover a wide side on the left, on the right and on both, each over a body only
        // 4 cells wide and with two systems and a neck.
        for (const auto& [left, right] :
             {std::pair{2000, -2000}, std::pair{-2000, 2000}, std::pair{2000, 2000}}) {
            CMould& form = TailPiece("", style, left, right, 4, true, false, true);
            const korvane::ShapeRowPair none{};
            Maker().BuildTailOutline(none, none);
            // The rows come from the mode and not from the overhang, so 2000 needles may lengthen
            // the lines but must not add or drop a point in the side lists.
            const size_t rows = static_cast<size_t>(form.Builder().GetTailRows());
            EXPECT_EQ(Maker().m_vTailLeft.size(), rows) << style << " " << left;
            EXPECT_EQ(Maker().m_vTailRight.size(), rows) << style << " " << left;
        }
    }
}

}  // namespace mould_tail_test
