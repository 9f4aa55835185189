#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_edges_test {

using korvane::CMould;
using korvane::ShapeRowList;
using korvane::ShapeRowPair;
using mould_fixture::Step;
namespace id = korvane::mould_id;

using Points = std::vector<std::pair<int, int>>;

Points Of(const korvane::PieceBuilder::PointList& list) {
    Points points;
    points.reserve(list.size());
    for (const zt::POINT& p : list) points.emplace_back(p.x, p.y);
    return points;
}

// The cells of column x from row `from` down the list's order to row `to` (from ≥ to: upwards
// on the piece, as the edges run).
Points Column(int x, int from, int to) {
    Points points;
    for (int y = from; y >= to; --y) points.emplace_back(x, y);
    return points;
}

// The cells of row y from column `from` to `to`, either way round.
Points Row(int from, int to, int y) {
    Points points;
    const int dir = from <= to ? 1 : -1;
    for (int x = from; x != to + dir; x += dir) points.emplace_back(x, y);
    return points;
}

Points Join(std::initializer_list<Points> parts) {
    Points all;
    for (const Points& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::pair<int, int> At(const zt::POINT& p) { return {p.x, p.y}; }

class MouldEdgesTest : public mould_fixture::MouldTest {
protected:
    CMould& Form(int startWidth, const std::string& ini = {}) {
        CMould& form = Make(ini);
        form.SetText(id::kStartWidth, std::to_string(startWidth));
        return form;
    }

    // A neck of `turns` turns at 2 rows a turn, cut (neck mode 1: its rows as typed).
    static void CutNeck(CMould& form, int baseWidth, float turns) {
        form.SetSelection(id::kNeckMode, 1);
        form.SetText(id::kBaseWidth, std::to_string(baseWidth));
        form.SetText(id::kNeckPosition, std::to_string(turns));
    }

    static void TwoSystems(CMould& form) { form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems); }

    ShapeRowPair outline_;
    ShapeRowPair vneck_;
};

TEST_F(MouldEdgesTest, AStraightPieceHasOneColumnPerEdgeClosedAlongItsTopAndBottomRows) {
    CMould& form = Form(40);
    outline_ = {ShapeRowList{Step('0', 50)}, ShapeRowList{Step('0', 50)}};
    ASSERT_EQ(form.Builder().GetBodyRows(outline_, vneck_), 100);
    ASSERT_EQ(form.Builder().GetLeftExtension(outline_, vneck_), 0);
    Maker().BuildEdges(outline_, vneck_);

    EXPECT_EQ(Of(Maker().m_vLeftEdge), Column(0, 99, 0));
    EXPECT_EQ(Of(Maker().m_vRightEdge), Column(39, 99, 0));
    EXPECT_EQ(Of(Maker().m_vLeftSteps), Points({{0, 0}}));
    EXPECT_EQ(Of(Maker().m_vRightSteps), Points({{39, 0}}));
    EXPECT_EQ(At(Maker().m_ptLeftEnd), std::make_pair(0, 0));
    EXPECT_EQ(At(Maker().m_ptRightEnd), std::make_pair(39, 0));
    // Both steps, the top line (no edge needed raising) and the bottom line inside the edges.
    EXPECT_EQ(Of(Maker().m_vEdgeSteps), Join({{{0, 0}, {39, 0}}, Row(0, 39, 0), Row(1, 38, 99)}));
    EXPECT_TRUE(Maker().m_vNeckLeftEdge.empty() && Maker().m_vNeckRightEdge.empty() && Maker().m_vNeckSteps.empty());
    EXPECT_TRUE(Maker().m_vInnerLeft.empty() && Maker().m_vInnerRight.empty() && Maker().m_vInnerJoin.empty());
}

TEST_F(MouldEdgesTest, ANarrowingMovesTheEdgeInAfterEachBlockWithItsStepOnTheBlocksTopRow) {
    Form(20);
    outline_ = {ShapeRowList{Step('0', 10), Step('-', 1, 1, 3)}, ShapeRowList{Step('0', 13)}};
    Maker().BuildEdges(outline_, vneck_);

    EXPECT_EQ(Of(Maker().m_vLeftEdge), Join({Column(0, 25, 4), Column(1, 3, 2), Column(2, 1, 0)}));
    EXPECT_EQ(Of(Maker().m_vLeftSteps), Points({{0, 6}, {0, 4}, {1, 4}, {1, 2}, {2, 2}, {2, 0}, {3, 0}}));
    EXPECT_EQ(At(Maker().m_ptLeftEnd), std::make_pair(3, 0));
    EXPECT_EQ(Of(Maker().m_vRightEdge), Column(19, 25, 0));
    EXPECT_EQ(Of(Maker().m_vEdgeSteps), Join({Of(Maker().m_vLeftSteps), {{19, 0}}, Row(3, 19, 0), Row(1, 18, 25)}));
}

TEST_F(MouldEdgesTest, AWideningDrawsItsStepOneRowAboveItsBlock) {
    CMould& form = Form(20);
    outline_ = {ShapeRowList{Step('0', 5), Step('+', 1, 1), Step('0', 5)},
                ShapeRowList{Step('0', 5), Step('+', 1, 1), Step('0', 5)}};
    ASSERT_EQ(form.Builder().GetLeftExtension(outline_, vneck_), 1);
    Maker().BuildEdges(outline_, vneck_);

    // Left: the '+' block keeps its two rows; its cells lie on the row above it, outwards.
    EXPECT_EQ(Of(Maker().m_vLeftEdge), Join({Column(1, 21, 10), Column(0, 9, 0)}));
    EXPECT_EQ(Of(Maker().m_vLeftSteps), Points({{1, 12}, {1, 9}, {0, 9}, {0, 0}}));
    // Right: a widening takes a row more, and the step after it one less.
    EXPECT_EQ(Of(Maker().m_vRightEdge), Join({Column(20, 21, 9), Column(21, 8, 0)}));
    EXPECT_EQ(Of(Maker().m_vRightSteps), Points({{20, 12}, {20, 8}, {21, 8}, {21, 0}}));
}

// How many consecutive points of an edge lie in each column, bottom up.
std::vector<std::pair<int, int>> Runs(const korvane::PieceBuilder::PointList& edge) {
    std::vector<std::pair<int, int>> runs;
    for (const zt::POINT& p : edge) {
        if (runs.empty() || runs.back().first != p.x) runs.emplace_back(p.x, 0);
        ++runs.back().second;
    }
    return runs;
}

TEST_F(MouldEdgesTest, AOneSystemShoulderIsARowShorterOnTheLeftAndTheStepAfterItARowLonger) {
    Form(20);
    const ShapeRowList side = {Step('0', 5), Step('G', 1, 2), Step('0', 5)};
    outline_ = {side, side};
    Maker().BuildEdges(outline_, vneck_);
    EXPECT_EQ(Runs(Maker().m_vLeftEdge), (Points{{0, 11}, {2, 11}}));
    EXPECT_EQ(Runs(Maker().m_vRightEdge), (Points{{19, 12}, {17, 10}}));
}

TEST_F(MouldEdgesTest, ATwoSystemShoulderTakesRowsThatTheNextStepGetsBackOnce) {
    CMould& form = Form(20, "[InitData]\nGauze2=6\n");
    TwoSystems(form);
    const ShapeRowList side = {Step('0', 5), Step('G', 2, 2), Step('0', 5), Step('0', 1)};
    outline_ = {side, side};
    Maker().BuildEdges(outline_, vneck_);
    // Ten rows knitted (10 mod 4 = 2): the left shoulder loses 2 rows, the right one 4; the
    // next plain step gets 2 back on each side, the one after it nothing. The right edge,
    // 2 rows short, is raised to the left's top.
    EXPECT_EQ(Runs(Maker().m_vLeftEdge), (Points{{0, 12}, {2, 14}}));
    EXPECT_EQ(Runs(Maker().m_vRightEdge), (Points{{19, 10}, {17, 14 + 2}}));
    EXPECT_EQ(At(Maker().m_ptRightEnd), std::make_pair(17, 0));
}

TEST_F(MouldEdgesTest, A2x1NarrowingSymbolDrawsItsWiderStep) {
    Form(20, "[StitchSgn]\nShapeLeft1=242\nShapeRght1=241\n");
    korvane::tagSHAPEROW narrowing = Step('-', 1, 1);
    narrowing.narrowing = 8;
    outline_ = {ShapeRowList{Step('0', 5), narrowing}, ShapeRowList{Step('0', 5), narrowing}};
    Maker().BuildEdges(outline_, vneck_);
    // (8 − 8) / 3 + 7 cells on the left, 6 on the right, each moved out by (8 − 5) / 3.
    EXPECT_EQ(Of(Maker().m_vLeftSteps), Join({{{0, 2}}, Row(-1, 5, 0)}));
    EXPECT_EQ(Of(Maker().m_vRightSteps), Join({{{19, 2}}, Row(20, 15, 0)}));
}

// A two-system piece whose flat bind-off took a shoulder step of `shoulderTurns` turns of 3
// needles: 'P' of 6 needles knitted 9 rows, after `plainTurns` turns.
struct BindOffCase {
    const char* name;
    int side;
    float plainTurns;
    float shoulderTurns;
    int gjColor;
    std::vector<int> columns;  // the edge's column on each of the bind-off's 9 rows
    int fix;                   // the side's bind-off correction
};

const BindOffCase kBindOffCases[] = {
    // 12 + 9 rows: 1 mod 4; the two-turn shoulder ends on the block's row 4 − 2.
    {"left, no jog", 0, 6, 2, 0, {0, 0, 3, 3, 3, 3, 3, 3, 0}, 0},
    {"left, jog out and back in", 0, 6, 2, 1, {0, 0, 2, 3, 3, 4, 3, 3, 0}, 0},
    {"left, any GJ_COLOR but 0 jogs", 0, 6, 2, 5, {0, 0, 2, 3, 3, 4, 3, 3, 0}, 0},
    // A one-turn shoulder ends on row 2 and hands its needles to the bind-off record.
    {"left, one-turn shoulder", 0, 6, 1, 0, {0, 0, 3, 3, 3, 3, 3, 3, 0}, -3},
    // 10 + 9 rows: 3 mod 4 on the right.
    {"right, jog out and back in", 1, 5, 2, 1, {19, 17, 16, 16, 15, 16, 16, 16, 19}, 0},
    {"right, one-turn shoulder", 1, 5, 1, 0, {19, 19, 16, 16, 16, 16, 16, 16, 19}, -3},
};

TEST_F(MouldEdgesTest, ATwoSystemBindOffShiftsTheEdgeWhereTheShoulderEndsAndBackOnItsLastRow) {
    for (const BindOffCase& c : kBindOffCases) {
        SCOPED_TRACE(c.name);
        CMould& form = Form(20, "[InitData]\nGauze2=6\n[StitchSgn]\nGJ_COLOR=" + std::to_string(c.gjColor) + "\n");
        TwoSystems(form);
        const auto side = static_cast<size_t>(c.side);
        outline_ = {ShapeRowList{Step('0', 1)}, ShapeRowList{Step('0', 1)}};
        outline_[side] = {Step('0', c.plainTurns), Step('P', 4.5F, 6, 2)};
        Maker().m_vFlatShoulder = {};
        Maker().m_vFlatShoulder[side] = {Step('G', c.shoulderTurns, 3)};
        Maker().BuildEdges(outline_, vneck_);

        const korvane::PieceBuilder::PointList& edge = c.side == 0 ? Maker().m_vLeftEdge : Maker().m_vRightEdge;
        const auto plainRows = static_cast<size_t>(2 * c.plainTurns);
        ASSERT_EQ(edge.size(), plainRows + 9);
        std::vector<int> columns;
        for (size_t k = plainRows; k < edge.size(); ++k) columns.push_back(edge[k].x);
        EXPECT_EQ(columns, c.columns);
        EXPECT_EQ(c.side == 0 ? Maker().m_nLeftBindOffFix : Maker().m_nRightBindOffFix, c.fix);
        EXPECT_EQ(c.side == 0 ? Maker().m_nRightBindOffFix : Maker().m_nLeftBindOffFix, 0);
    }
}

TEST_F(MouldEdgesTest, InnerAddsRaiseAColumnFromTheEdgesFirstCellsAndCloseItAtTheTop) {
    CMould& form = Form(20);
    const ShapeRowList side = {Step('N', 2, 3), Step('0', 10)};
    outline_ = {side, side};
    // The right table starts with an inner add: the left column starts a row lower.
    form.Table(korvane::kOutlineKind, 1)[0] = Step('N', 2, 3);
    Maker().BuildEdges(outline_, vneck_);

    const int h = 24;
    EXPECT_EQ(Of(Maker().m_vInnerLeft), Column(2, h, h - 3));
    EXPECT_EQ(Of(Maker().m_vInnerRight), Column(17, h, h - 3));
    EXPECT_EQ(Of(Maker().m_vInnerJoin), Join({Row(0, 2, h), Row(19, 17, h), Row(2, 17, h - 3)}));
}

TEST_F(MouldEdgesTest, TheVNeckStartsFromItsBaseLineAndItsEdgesRiseToTheOutlinesTop) {
    CMould& form = Form(100);
    CutNeck(form, 10, 15);
    ASSERT_EQ(form.Builder().GetNeckRow(), 30);
    outline_ = {ShapeRowList{Step('0', 40)}, ShapeRowList{Step('0', 40)}};
    vneck_ = {ShapeRowList{Step('-', 2, 2, 2)}, ShapeRowList{Step('-', 2, 2, 2)}};
    ASSERT_EQ(form.Builder().GetLeftExtension(outline_, vneck_), 0);
    Maker().BuildEdges(outline_, vneck_);

    // H = 80, the base on row 80 − 30 from 49 − 5 to 49 + 1 + 5; each side widens the
    // opening by 2 after every 4 rows and then rises along the outline's top to row 0.
    Points left = Join({Column(44, 49, 46), Column(42, 45, 42)});
    for (int y = 0; y < 42; ++y) left.emplace_back(40, y);
    Points right = Join({Column(55, 49, 46), Column(57, 45, 42)});
    for (int y = 0; y < 42; ++y) right.emplace_back(59, y);
    EXPECT_EQ(Of(Maker().m_vNeckLeftEdge), left);
    EXPECT_EQ(Of(Maker().m_vNeckRightEdge), right);
    EXPECT_EQ(Of(Maker().m_vNeckSteps),
              Join({Row(44, 55, 50), Row(43, 42, 46), Row(41, 40, 42), Row(56, 57, 46), Row(58, 59, 42)}));
    EXPECT_EQ(At(Maker().m_ptNeckLeftEnd), std::make_pair(40, 42));
    EXPECT_EQ(At(Maker().m_ptNeckRightEnd), std::make_pair(59, 42));
    EXPECT_EQ(Of(Maker().m_vEdgeSteps), Join({{{0, 0}, {99, 0}}, Row(0, 40, 0), Row(59, 99, 0), Row(1, 98, 79)}));
}

TEST_F(MouldEdgesTest, AnOutlineThatEndsLowerRisesToTheOtherAndBothRiseToANeckAboveThem) {
    CMould& form = Form(100);
    CutNeck(form, 10, 50);  // an empty V-neck on row 100, above both edges
    outline_ = {ShapeRowList{Step('0', 47.5F)}, ShapeRowList{Step('0', 46)}};
    Maker().BuildEdges(outline_, vneck_);

    // The right edge ends on row 8 and gains rows 7, 6, 5; then both rise from row 5 to the
    // neck's ends on row 0 (pushed from the top), and the shoulder tops run along row 0.
    EXPECT_EQ(Of(Maker().m_vLeftEdge), Join({Column(0, 99, 5), {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}}));
    EXPECT_EQ(Of(Maker().m_vRightEdge),
              Join({Column(99, 99, 8), Column(99, 7, 5), {{99, 0}, {99, 1}, {99, 2}, {99, 3}, {99, 4}}}));
    EXPECT_EQ(At(Maker().m_ptRightEnd), std::make_pair(99, 5));
    EXPECT_EQ(Of(Maker().m_vNeckSteps), Row(44, 55, 0));
    EXPECT_TRUE(Maker().m_vNeckLeftEdge.empty() && Maker().m_vNeckRightEdge.empty());
    EXPECT_EQ(Of(Maker().m_vEdgeSteps), Join({{{0, 5}, {99, 8}}, Row(0, 44, 0), Row(99, 55, 0), Row(1, 98, 99)}));
}

TEST_F(MouldEdgesTest, NeckEdgesThatEndOnDifferentRowsAreJoinedInTheLowerOnesColumn) {
    CMould& form = Form(100);
    CutNeck(form, 10, 15);
    outline_ = {ShapeRowList{Step('0', 40)}, ShapeRowList{Step('0', 40)}};
    vneck_ = {ShapeRowList{Step('-', 2, 2)}, ShapeRowList{Step('-', 3, 2)}};
    Maker().BuildEdges(outline_, vneck_);
    // Left ends on row 46 at column 42, right on row 44: the left rises in column 42.
    const Points left = Of(Maker().m_vNeckLeftEdge);
    ASSERT_GE(left.size(), 6U);
    EXPECT_EQ(Points(left.begin(), left.begin() + 6), Join({Column(44, 49, 46), Column(42, 45, 44)}));
    EXPECT_EQ(At(Maker().m_ptNeckLeftEnd), std::make_pair(42, 44));
    EXPECT_EQ(At(Maker().m_ptNeckRightEnd), std::make_pair(57, 44));
}

// The V-neck's rows by neck mode: "普通开领" with NECK_MODE 2 (mode 9), 0 with split rows
// (mode 3), two systems with yarn pairs (mode 15), and a neck from a point (mode 4).
struct NeckModeCase {
    const char* name;
    std::string ini;
    bool twoSystems;
    bool split;
    int baseWidth;
    int neckRow;
    ShapeRowList vneck;
    Points leftRuns;   // (column, rows) of the neck's left edge, the rise to the top included
    Points rightRuns;
};

TEST_F(MouldEdgesTest, TheNeckEdgesTakeOrGiveARowWhereTheirSlopeTurnsByNeckMode) {
    const ShapeRowList slope = {Step('-', 2, 1, 2), Step('0', 3)};
    const NeckModeCase cases[] = {
        {"mode 9", "[Compile]\nNECK_MODE=2\n", false, false, 10, 30, slope,
         {{44, 5}, {43, 4}, {42, 5 + 36}}, {{55, 4}, {56, 4}, {57, 6 + 36}}},
        {"mode 3, split rows", "", false, true, 10, 29, slope,
         {{44, 5}, {43, 4}, {42, 5 + 37}}, {{55, 5}, {56, 4}, {57, 5 + 37}}},
        {"mode 15", "[InitData]\nGauze2=6\nYARN1_PAIR=3\nYARN2_PAIR=4\n", true, false, 10, 30, slope,
         {{44, 5}, {43, 4}, {42, 5 + 36}}, {{55, 3}, {56, 4}, {57, 7 + 36}}},
        // Three rows, then one, then two; the left ends a row lower and rises first.
        {"mode 4", "", false, false, 2, 30, {Step('-', 1, 1, 3)},
         {{48, 2}, {47, 1}, {46, 2}, {45, 1 + 44}}, {{51, 2}, {52, 2}, {53, 2}, {54, 44}}},
    };
    for (const NeckModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        CMould& form = Form(100, c.ini);
        if (c.twoSystems) TwoSystems(form);
        if (c.split) form.CheckRadio(id::kSameRows, id::kSplitRows, id::kSplitRows);
        form.SetSelection(id::kNeckMode, 3);
        form.SetText(id::kBaseWidth, std::to_string(c.baseWidth));
        form.SetText(id::kNeckPosition, "15");
        ASSERT_EQ(form.Builder().GetNeckRow(), c.neckRow);
        outline_ = {ShapeRowList{Step('0', 40)}, ShapeRowList{Step('0', 40)}};
        vneck_ = {c.vneck, c.vneck};
        Maker().BuildEdges(outline_, vneck_);
        EXPECT_EQ(Runs(Maker().m_vNeckLeftEdge), c.leftRuns);
        EXPECT_EQ(Runs(Maker().m_vNeckRightEdge), c.rightRuns);
    }
}

TEST_F(MouldEdgesTest, AboveTheNeckRowTheLeftEdgeTakesARowAtItsFirstNarrowingAndGivesItBackAfter) {
    CMould& form = Form(100, "[Compile]\nNECK_MODE=2\n");
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "10");
    form.SetText(id::kNeckPosition, "15");
    outline_ = {ShapeRowList{Step('0', 10), Step('-', 2, 1, 3), Step('0', 10)}, ShapeRowList{Step('0', 26)}};
    Maker().BuildEdges(outline_, vneck_);
    // The block that reaches row 30 is a row longer; the plain step after the narrowing a
    // row shorter.
    EXPECT_EQ(Runs(Maker().m_vLeftEdge), (Points{{0, 24}, {1, 4}, {2, 5}, {3, 19}}));
    EXPECT_EQ(Runs(Maker().m_vRightEdge), (Points{{99, 52}}));
}

TEST_F(MouldEdgesTest, ATallPieceHasOnePointARowOnEachEdge) {
    CMould& form = Form(400);
    const ShapeRowList side(40, Step('-', 25, 2, 2));
    outline_ = {side, side};
    Maker().BuildEdges(outline_, vneck_);
    ASSERT_EQ(form.Builder().GetBodyRows(outline_, vneck_), 4000);
    EXPECT_EQ(Maker().m_vLeftEdge.size(), 4000U);
    EXPECT_EQ(Maker().m_vRightEdge.size(), 4000U);
    EXPECT_EQ(At(Maker().m_vLeftEdge.front()), std::make_pair(0, 3999));
    EXPECT_EQ(At(Maker().m_ptLeftEnd), std::make_pair(160, 0));
    EXPECT_EQ(At(Maker().m_ptRightEnd), std::make_pair(399 - 160, 0));
}

TEST_F(MouldEdgesTest, ShiftPointsMovesEveryPointDown) {
    korvane::PieceBuilder::PointList list = {{1, 2}, {3, -4}};
    korvane::PieceBuilder::ShiftPoints(list, 7);
    EXPECT_EQ(Of(list), Points({{1, 9}, {3, 3}}));
}

TEST_F(MouldEdgesTest, BadGeometryMakesShorterListsAndReadsNothingOutsideOne) {
    struct Case {
        const char* name;
        const char* leftOverhang;
        const char* rightOverhang;
        float neckTurns;
    };
    const Case cases[] = {
        {"a neck row above the body", "0", "0", 400},
        {"overhangs wider than the body", "2000", "-2000", 0},
        {"overhangs the other way", "-2000", "2000", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CMould& form = Form(20);
        form.SetText(id::kLeftOverhang, c.leftOverhang);
        form.SetText(id::kRightOverhang, c.rightOverhang);
        if (c.neckTurns > 0) CutNeck(form, 30, c.neckTurns);
        outline_ = {ShapeRowList{Step('0', 5), Step('-', 1, 3, 4)}, ShapeRowList{Step('N', 2, 40), Step('0', 3)}};
        vneck_ = {ShapeRowList{Step('-', 1, 5, 3)}, ShapeRowList{}};
        Maker().BuildEdges(outline_, vneck_);
        const int h = form.Builder().GetBodyRows(outline_, vneck_);
        // Whatever the numbers, every edge keeps one point a row inside the body's rows.
        for (const korvane::PieceBuilder::PointList* edge : {&Maker().m_vLeftEdge, &Maker().m_vRightEdge}) {
            EXPECT_EQ(static_cast<int>(edge->size()), h);
            for (const zt::POINT& p : *edge) EXPECT_TRUE(p.y >= 0 && p.y < h) << p.y;
        }
    }
}

}  // namespace mould_edges_test
