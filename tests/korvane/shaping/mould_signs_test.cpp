// The narrowing symbols and marks of the outline and V-neck edges, and the shift of a
// code list.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/cell_code_entries.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_signs_test {

using korvane::CellCodeList;
using korvane::CMould;
using korvane::ShapeRowPair;
using korvane::tagSHAPEROW;
using mould_fixture::Step;
namespace id = korvane::mould_id;

using cell_code_entries::Entries;
using cell_code_entries::Entry;
using cell_code_entries::Of;

std::vector<std::pair<int, int>> Cells(const korvane::PieceBuilder::PointList& list) {
    std::vector<std::pair<int, int>> cells;
    for (const zt::POINT& p : list) cells.emplace_back(p.x, p.y);
    return cells;
}

tagSHAPEROW Narrowing(char op, float turns, int needles, int stitches, int steal = 0) {
    tagSHAPEROW s = Step(op, turns, needles);
    s.narrowing = static_cast<uint8_t>(stitches);
    s.steal = static_cast<uint8_t>(steal);
    return s;
}

class MouldSigns : public mould_fixture::MouldTest {
protected:
    // A piece 10 cells wide at the start, without a neck.
    CMould& Piece(const std::string& ini) {
        CMould& form = Make(ini);
        form.SetText(id::kStartWidth, "10");
        return form;
    }

    // The neck: the mode's combo entry, the base width and the neck position in turns.
    static void Neck(CMould& form, int selection, const char* base, const char* position) {
        form.SetSelection(id::kNeckMode, selection);
        form.SetText(id::kBaseWidth, base);
        form.SetText(id::kNeckPosition, position);
    }

    CellCodeList EdgeSigns(CMould& form, const ShapeRowPair& outline) {
        CellCodeList codes;
        Maker().MakeEdgeSigns(codes, outline, ShapeRowPair{});
        return codes;
    }
};

// Ten turns of plain knitting, then the step, on the left; a plain right edge as tall.
ShapeRowPair LeftStep(const tagSHAPEROW& step) {
    return {{{Step('0', 10), step}, {Step('0', 10 + step.turns)}}};
}

ShapeRowPair RightStep(const tagSHAPEROW& step) {
    return {{{Step('0', 10 + step.turns)}, {Step('0', 10), step}}};
}

TEST_F(MouldSigns, NarrowingWithoutSymbolKeysEmptiesItsCells) {
    CMould& form = Piece("");
    const CellCodeList codes = EdgeSigns(form, LeftStep(Narrowing('-', 1, 1, 2, 1)));
    // The block's two rows end on row 0; the narrowing moves the left edge right from 0.
    EXPECT_EQ(Of(codes), (Entries{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_EQ(Cells(Maker().m_vSignCells), (std::vector<std::pair<int, int>>{{0, 0}, {1, 0}, {2, 0}}));
}

TEST_F(MouldSigns, SymbolsOfTheOptionsWithTheirSpecialCases) {
    struct Case {
        const char* ini;
        bool right;
        tagSHAPEROW step;
        Entries expected;
    };
    const Case cases[] = {
        // "四平左边明收1针" over a narrowing of all its stitches becomes 230.
        {"[StitchSgn]\nShapeLeft2=239\n",
         false,
         Narrowing('-', 1, 2, 2),
         {{0, 0, 230}, {1, 0, 230}}},
        {"[StitchSgn]\nShapeLeft2=239\n",
         false,
         Narrowing('-', 1, 2, 3),
         {{0, 0, 239}, {1, 0, 239}, {2, 0, 239}}},
        // "四平右边明收1针" takes one cell more, or becomes 234 when it moves all its stitches.
        {"[StitchSgn]\nShapeRght1=237\n",
         true,
         Narrowing('-', 1, 1, 2),
         {{9, 0, 237}, {8, 0, 237}, {7, 0, 237}}},
        {"[StitchSgn]\nShapeRght1=237\n", true, Narrowing('-', 1, 1, 1), {{9, 0, 234}}},
        // Steal cells after the symbol cells are emptied.
        {"[StitchSgn]\nShapeRght3=77\n",
         true,
         Narrowing('-', 1, 3, 1, 2),
         {{9, 0, 77}, {8, 0, 0}, {7, 0, 0}}},
        // A bind-off writes its symbols on the right only.
        {"[StitchSgn]\nShapeLeft2=5\n", false, Narrowing('P', 1, 2, 2), {}},
        {"[StitchSgn]\nShapeRght2=5\n", true, Narrowing('P', 1, 2, 2), {{9, 0, 5}, {8, 0, 5}}},
        // A widening's cells lie one row above its block, going outwards from the edge,
        // which starts one column in (the piece reaches the widening's needle further left).
        {"[StitchSgn]\nShapeLeft1=9\n", false, Narrowing('+', 1, 1, 1), {{1, -1, 9}}},
        // More than seven needles have no symbol.
        {"[StitchSgn]\nShapeLeft1=9\n", false, Narrowing('-', 1, 8, 1), {{0, 0, 0}}},
    };
    for (const Case& c : cases) {
        CMould& form = Piece(c.ini);
        const CellCodeList codes = EdgeSigns(form, c.right ? RightStep(c.step) : LeftStep(c.step));
        EXPECT_EQ(Of(codes), c.expected) << c.ini << " " << c.step.op << c.step.narrowing;
        EXPECT_EQ(Maker().m_vSignCells.size(), c.expected.size()) << c.ini;
    }
}

// A 2x1 symbol widens the step outwards and adds its transfer mark.
TEST_F(MouldSigns, TwoByOneSymbolsSpreadOutwards) {
    CMould& left = Piece("[StitchSgn]\nShapeLeft1=242\n");
    // 8 stitches: 10 cells, moved (8 - 5) / 3 = 1 column left; 69 above the cell 6 to the right.
    Entries expected{{6, 1, 69}};
    for (int i = 0; i < 10; ++i) expected.emplace_back(i - 1, 0, i < 8 + 2 ? 242 : 0);
    EXPECT_EQ(Of(EdgeSigns(left, LeftStep(Narrowing('-', 1, 1, 8)))), expected);

    CMould& right = Piece("[StitchSgn]\nShapeRght1=241\n");
    // 8 stitches on the right: one cell more, moved one column right; 41 above the cell 7 to the
    // left.
    expected = {{2, 1, 41}};
    for (int i = 0; i < 9; ++i) expected.emplace_back(9 - i + 1, 0, 241);
    EXPECT_EQ(Of(EdgeSigns(right, RightStep(Narrowing('-', 1, 1, 8)))), expected);
}

TEST_F(MouldSigns, ShoulderMarksTakeTheirCodeFromGjColor) {
    const ShapeRowPair shoulders{{{Step('0', 10), Step('G', 1, 2), Step('0', 5)},
                                  {Step('0', 10), Step('G', 1, 2), Step('0', 5)}}};
    for (const auto& [ini, code] : {std::pair{"", 4}, std::pair{"[StitchSgn]\nGJ_COLOR=1\n", 8},
                                    std::pair{"[StitchSgn]\nGJ_COLOR=2\n", 4}}) {
        CMould& form = Piece(ini);
        // The mark stands on the top row of the block after the shoulder, one column inside
        // the shoulder's new edge on each side.
        EXPECT_EQ(Of(EdgeSigns(form, shoulders)), (Entries{{1, 0, code}, {8, 0, code}})) << ini;
        EXPECT_EQ(Cells(Maker().m_vSignCells), (std::vector<std::pair<int, int>>{{1, 0}, {8, 0}}))
            << ini;
    }
}

TEST_F(MouldSigns, OuterAddsAndDoubleMissMarks) {
    // A second outer add is a step of its own: a tuck outside the new edge.
    CMould& adds = Piece("");
    const ShapeRowPair outerAdds{{{Step('0', 10), Step('W', 1, 2), Step('W', 1, 3)},
                                  {Step('0', 10), Step('W', 1, 2), Step('W', 1, 3)}}};
    // The header takes the next outer add's needles; the second one's tuck is one column
    // beyond that on its step row.
    EXPECT_EQ(Of(EdgeSigns(adds, outerAdds)), (Entries{{2, -1, 4}, {7, 0, 4}}));

    CMould& dblmiss = Piece("[InitData]\nDBLMISS=1\n");
    // The left edge starts at column 2 and widens to 0; the empty cell is above the new edge.
    EXPECT_EQ(Of(EdgeSigns(dblmiss, LeftStep(Step('+', 1, 2)))), (Entries{{0, -2, 0}}));
    EXPECT_EQ(Of(EdgeSigns(dblmiss, RightStep(Step('+', 1, 2)))), (Entries{{11, -3, 0}}));
    // After a shoulder step the widening leaves its neighbour alone.
    CMould& afterShoulder = Piece("[InitData]\nDBLMISS=1\n");
    const CellCodeList codes = EdgeSigns(
        afterShoulder, {{{Step('0', 10), Step('G', 1, 1), Step('+', 1, 2)}, {Step('0', 12)}}});
    EXPECT_TRUE(std::none_of(codes.begin(), codes.end(),
                             [](const korvane::tagCELLCODE& c) { return c.code == 0; }));
}

// The cut neck (mode 1) with a base over 6 cells: two tucks at the centre, the ladder up
// both edges and the opening knitted (code 1).
TEST_F(MouldSigns, CutNeckLaddersAndKnitsTheOpening) {
    CMould& form = Piece("");
    Neck(form, 1, "7", "5");
    ASSERT_EQ(form.Builder().GetNeckMode(), 1);
    ASSERT_EQ(form.Builder().GetNeckRow(), 10);
    const ShapeRowPair outline{{{Step('0', 20)}, {Step('0', 20)}}};
    const ShapeRowPair vneck{{{Step('-', 1, 1, 3)}, {Step('-', 1, 1, 3)}}};
    Maker().BuildEdges(outline, vneck);
    CellCodeList codes;
    Maker().MakeNeckSigns(codes, outline, vneck);

    // H 40, the base on row 30; x0 2 (the neck reaches 3 + 3.5 - 5 + 0.5 left), centre 6.
    const Entries entries = Of(codes);
    EXPECT_NE(std::find(entries.begin(), entries.end(), Entry{6, 30, 4}), entries.end());
    EXPECT_NE(std::find(entries.begin(), entries.end(), Entry{6, 28, 4}), entries.end());
    ASSERT_FALSE(Maker().m_vNeckLeftEdge.empty());
    size_t opening = 0;
    const size_t pairs = std::min(Maker().m_vNeckLeftEdge.size(), Maker().m_vNeckRightEdge.size());
    for (size_t i = 0; i < pairs; ++i) {
        const zt::POINT& l = Maker().m_vNeckLeftEdge[i];
        const zt::POINT& r = Maker().m_vNeckRightEdge[i];
        for (int x = l.x + 1; x < r.x; ++x) {
            ++opening;
            EXPECT_NE(std::find(entries.begin(), entries.end(), Entry{x, l.y, 1}), entries.end())
                << x << "," << l.y;
        }
    }
    EXPECT_EQ(
        static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                          [](const Entry& e) { return std::get<2>(e) == 1; })),
        opening);
    // Every other code is a tuck of the ladder, on the edges' columns or the centre.
    for (const Entry& e : entries) {
        if (std::get<2>(e) != 1) {
            EXPECT_EQ(std::get<2>(e), 4);
        }
    }
    EXPECT_TRUE(Maker().m_vSignCells.empty());
}

// An ordinary neck: the V-neck narrowings' symbols on their blocks' tops, the opening
// emptied.
TEST_F(MouldSigns, OrdinaryNeckWritesSymbolsAndEmptiesTheOpening) {
    CMould& form = Piece("[StitchSgn]\nVcllrLeft1=237\nVcllrRght1=239\n");
    Neck(form, 3, "4", "5");
    ASSERT_EQ(form.Builder().GetNeckMode(), 3);
    ASSERT_EQ(form.Builder().GetNeckRow(), 9);
    const ShapeRowPair outline{{{Step('0', 10)}, {Step('0', 10)}}};
    const ShapeRowPair vneck{{{Narrowing('-', 1, 1, 2)}, {Narrowing('-', 1, 1, 1)}}};
    Maker().BuildEdges(outline, vneck);
    CellCodeList codes;
    Maker().MakeNeckSigns(codes, outline, vneck);
    // Base on row 20 - 9 = 11, centre 5 + 0 - 1 = 4: edges at 2 and 7. Mode 3 gives the
    // right edge's first narrowing one row more (rows 10 .. 8), the left's keeps two. On
    // the left 237 takes a cell more than its two stitches; on the right one needle of one
    // stitch turns 239 into 230.
    const Entries symbols{{2, 9, 237}, {1, 9, 237}, {0, 9, 237}, {7, 8, 230}};
    const Entries entries = Of(codes);
    ASSERT_GT(entries.size(), symbols.size());
    EXPECT_EQ(Entries(entries.begin(), entries.begin() + 4), symbols);
    for (size_t i = symbols.size(); i < entries.size(); ++i) EXPECT_EQ(std::get<2>(entries[i]), 0);
    EXPECT_EQ(Cells(Maker().m_vSignCells),
              (std::vector<std::pair<int, int>>{{2, 9}, {1, 9}, {0, 9}, {7, 8}}));
}

// Shoulders that run out at the opening's edges: the last step of each takes the needles
// beside the opening, so no needle is left for a mark; neither side writes one there.
TEST_F(MouldSigns, AShoulderRunningOutAtTheNeckLeavesNoMarkOnTheOpening) {
    CMould& form = Piece("");
    Neck(form, 3, "2", "3");
    const ShapeRowPair outline{{{Step('0', 5), Step('G', 1, 2, 2), Step('0', 1)},
                                {Step('0', 5), Step('G', 1, 2, 2), Step('0', 1)}}};
    const ShapeRowPair vneck{{{Step('0', 2)}, {Step('0', 2)}}};
    Maker().BuildEdges(outline, vneck);
    ASSERT_EQ(Maker().m_vNeckLeftEdge.back().x, 3);
    ASSERT_EQ(Maker().m_vNeckRightEdge.back().x, 6);
    CellCodeList codes;
    Maker().MakeEdgeSigns(codes, outline, vneck);
    EXPECT_EQ(Of(codes), (Entries{{1, 2, 4}, {8, 2, 4}}));
}

// An edge pull ('T') on the right empties the cell after the symbol cells of an even
// narrowing.
TEST_F(MouldSigns, EdgePullEmptiesTheCellAfterAnEvenNarrowing) {
    CMould& form = Piece("[StitchSgn]\nShapeRght1=237\n");
    const ShapeRowPair outline{
        {{Step('0', 11)}, {Step('0', 10), Narrowing('-', 1, 1, 2), Step('T', 0)}}};
    EXPECT_EQ(Of(EdgeSigns(form, outline)), (Entries{{9, 0, 237}, {8, 0, 237}, {7, 0, 0}}));
}

// Under a shaped neck (mode 3) a narrowing at or above the neck row takes one row more,
// once per step, so its symbols lie a row higher.
TEST_F(MouldSigns, NeckRowRulesMoveTheLeftSymbols) {
    const ShapeRowPair outline{{{Step('0', 10), Narrowing('-', 1, 1, 1)}, {Step('0', 11)}}};
    CMould& plain = Piece("[StitchSgn]\nShapeLeft1=9\n");
    EXPECT_EQ(Of(EdgeSigns(plain, outline)), (Entries{{0, 0, 9}}));

    CMould& neck = Piece("[StitchSgn]\nShapeLeft1=9\n");
    Neck(neck, 3, "10", "10");
    ASSERT_EQ(neck.Builder().GetNeckMode(), 3);
    ASSERT_EQ(neck.Builder().GetNeckRow(), 19);
    EXPECT_EQ(Of(EdgeSigns(neck, outline)), (Entries{{0, -1, 9}}));
}

// A two-system final bind-off ('L' holding its shoulder) marks the shoulder's steps with
// tucks, on the left without the last repetition of the step nearest the bind-off; not
// when GJ_COLOR is 1.
TEST_F(MouldSigns, TwoSystemFinalBindOffMarksItsShoulderSteps) {
    tagSHAPEROW bindOff = Step('L', 1, 2, 2);
    const ShapeRowPair outline{{{Step('0', 1.5F), bindOff}, {Step('0', 1.5F), bindOff}}};
    const korvane::ShapeRowList shoulder{Step('G', 1, 3), Step('G', 1, 1, 2)};
    for (const auto& [ini, expected] :
         {std::pair<const char*, Entries>{
              "", {{0, -2, 4}, {1, -4, 4}, {9, -1, 4}, {8, -3, 4}, {5, -5, 4}}},
          std::pair<const char*, Entries>{"[StitchSgn]\nGJ_COLOR=1\n", {}}}) {
        CMould& form = Piece(ini);
        Maker().m_vFinalShoulder = {shoulder, shoulder};
        EXPECT_EQ(Of(EdgeSigns(form, outline)), expected) << ini;
        EXPECT_EQ(Maker().m_vSignCells.size(), expected.size()) << ini;
    }
}

// The shoulder mark of a two-system piece: two rows of 186 over emptied cells, the rest
// of the row to the other side's limit emptied.
TEST_F(MouldSigns, TwoSystemShoulderRowsRunToTheOtherEdge) {
    tagSHAPEROW left = Step('G', 1, 2);
    left.flags = korvane::kShapeRowShoulderMark;
    CMould& form = Piece("");
    const CellCodeList codes = EdgeSigns(form, {{{Step('0', 0.5F), left}, {Step('0', 1.5F)}}});
    Entries expected{{0, 1, 186}, {1, 0, 0}, {1, 1, 186}, {2, 0, 0}};
    for (int x = 2; x <= 9; ++x) expected.insert(expected.end(), {{x, 1, 0}, {x, 0, 0}});
    EXPECT_EQ(Of(codes), expected);
    EXPECT_TRUE(Maker().m_vSignCells.empty());

    tagSHAPEROW right = left;
    CMould& mirrored = Piece("");
    const CellCodeList rightCodes =
        EdgeSigns(mirrored, {{{Step('0', 1.5F)}, {right, Step('0', 0.5F)}}});
    expected = {{9, 3, 186}, {8, 2, 0}, {8, 3, 186}, {7, 2, 0}};
    for (int x = 7; x >= 0; --x) expected.insert(expected.end(), {{x, 3, 0}, {x, 2, 0}});
    expected.emplace_back(8, 0, 4);  // the shoulder's own mark on the next block
    EXPECT_EQ(Of(rightCodes), expected);
    // Each entry of the shoulder rows marks the cell above its column's first entry.
    ASSERT_EQ(Maker().m_vSignCells.size(), expected.size());
    EXPECT_EQ(Maker().m_vSignCells[1].x, 9);
    EXPECT_EQ(Maker().m_vSignCells[1].y, 3);
}

// The netted neck (mode 2): on its first block every other column of the opening gets a
// transfer below the block and is emptied upwards, the columns between are knitted; each
// narrowing edge gets its transfer and its narrowed needles knitted above.
TEST_F(MouldSigns, NettedNeckCodesItsArea) {
    CMould& form = Piece("");
    Neck(form, 2, "6", "2");
    ASSERT_EQ(form.Builder().GetNeckMode(), 2);
    ASSERT_EQ(form.Builder().GetNeckRow(), 4);
    const ShapeRowPair outline{{{Step('0', 4)}, {Step('0', 4)}}};
    const ShapeRowPair vneck{{{Step('-', 1, 2)}, {Step('-', 1, 2)}}};
    CellCodeList codes;
    Maker().MakeNeckSigns(codes, outline, vneck);
    // Base on row 4 from column 1 to 8; the first blocks cover rows 3 and 2.
    Entries expected;
    for (const int x : {3, 5}) {
        expected.emplace_back(x, 4, 61);
        for (int y = 3; y >= 0; --y) expected.emplace_back(x, y, 0);
    }
    for (const int x : {2, 4, 6}) {
        for (int y = 3; y >= 0; --y) expected.emplace_back(x, y, 1);
    }
    expected.insert(expected.end(), {{1, 2, 61}, {1, 1, 0}, {0, 1, 1}, {1, 0, 0}, {0, 0, 1}});
    expected.insert(expected.end(), {{8, 2, 71}, {8, 1, 0}, {9, 1, 1}, {8, 0, 0}, {9, 0, 1}});
    EXPECT_EQ(Of(codes), expected);
    EXPECT_TRUE(Maker().m_vSignCells.empty());
}

TEST_F(MouldSigns, NothingWithoutRowsOrANeckRow) {
    Piece("[StitchSgn]\nShapeLeft1=9\n");
    CellCodeList codes;
    Maker().MakeEdgeSigns(codes, ShapeRowPair{}, ShapeRowPair{});
    Maker().MakeNeckSigns(codes, LeftStep(Narrowing('-', 1, 1, 1)), LeftStep(Narrowing('-', 1, 1, 1)));
    EXPECT_TRUE(codes.empty());
    EXPECT_TRUE(Maker().m_vSignCells.empty());
}

// Pieces the form would refuse or never make: a neck row far above the body, overhangs of
// ±2000 and marks beyond every edge. Each builder stays within its lists (the sanitizer
// build checks the reads) and ends.
TEST_F(MouldSigns, EveryBuilderTakesOddPieces) {
    struct Case {
        const char* neckPosition;
        int neckSelection;
        const char* left;
        const char* right;
    };
    const Case cases[] = {
        {"100", 3, "2000", "-2000"}, {"100", 1, "-2000", "2000"}, {"100", 2, "0", "0"},
        {"3", 4, "-2000", "-2000"},  {"0", 0, "2000", "2000"},
    };
    const ShapeRowPair outline{
        {{Step('0', 5), Narrowing('-', 1, 3, 4, 2), Step('B', 40, 0, 3), Step('G', 1, 2, 2)},
         {Step('W', 1, 3), Step('+', 2, 2), Step('B', 30), Step('P', 1, 4, 3)}}};
    const ShapeRowPair vneck{{{Narrowing('-', 1, 2, 3), Step('G', 2, 1), Step('B', 50)},
                              {Narrowing('F', 1, 1, 2), Step('+', 1, 1), Step('B', 60)}}};
    for (const Case& c : cases) {
        CMould& form = Piece(
            "[StitchSgn]\nShapeLeft3=242\nShapeRght2=241\nVcllrLeft2=237\n[InitData]\nDBLMISS=1\n");
        Neck(form, c.neckSelection, "4", c.neckPosition);
        form.SetSelection(id::kTailStyle, 1);
        form.SetText(id::kLeftOverhang, c.left);
        form.SetText(id::kRightOverhang, c.right);
        form.Table(korvane::kMarkKind, 0)[0] = Step('B', 90);
        form.Table(korvane::kMarkKind, 0)[1] = Step('J', 45, 900, 3);
        Maker().m_vFinalShoulder = {{{Step('G', 1, 5, 3)}, {Step('G', 1, 5, 3)}}};

        Maker().BuildEdges(outline, vneck);
        CellCodeList pattern;
        CellCodeList strip;
        Maker().MakeSelvedgeCodes(pattern, outline, vneck);
        Maker().MakeEdgeSigns(pattern, outline, vneck);
        Maker().MakeNeckSigns(pattern, outline, vneck);
        Maker().MakeStripCodes(strip, outline, vneck);
        Maker().BuildTailOutline(outline, vneck);
        const int rows = form.Builder().GetTailRows();
        korvane::PieceBuilder::ShiftCellCodes(pattern, rows);
        korvane::PieceBuilder::ShiftCellCodes(strip, rows);
        EXPECT_FALSE(pattern.empty()) << c.neckPosition << " " << c.left;
        EXPECT_FALSE(strip.empty()) << c.neckPosition << " " << c.left;
        EXPECT_EQ(Maker().m_vTailLeft.size(), static_cast<size_t>(rows))
            << c.neckPosition << " " << c.left;
    }
}

TEST_F(MouldSigns, ShiftMovesEveryEntryDownInSixteenBits) {
    CellCodeList codes{{3, -2, 5}, {4, 32767, 6}};
    korvane::PieceBuilder::ShiftCellCodes(codes, 10);
    EXPECT_EQ(Of(codes), (Entries{{3, 8, 5}, {4, -32759, 6}}));
}

}  // namespace mould_signs_test
