// The colour fills, selvedge marks and mark-table marks of a piece, and its strip values.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/cell_code_entries.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_selvedge_test {

using korvane::CellCodeList;
using korvane::CMould;
using korvane::kMarkKind;
using korvane::ShapeRowList;
using korvane::ShapeRowPair;
using korvane::tagSHAPEROW;
using mould_fixture::Step;
namespace id = korvane::mould_id;

using cell_code_entries::Entries;
using cell_code_entries::Entry;
using cell_code_entries::Of;

tagSHAPEROW Coloured(tagSHAPEROW s, int colour) {
    s.colour = static_cast<uint8_t>(colour);
    return s;
}

class MouldSelvedge : public mould_fixture::MouldTest {
protected:
    // A piece `width` cells wide whose edges are built from `outline`.
    CMould& Piece(const std::string& ini, int width, const ShapeRowPair& outline,
                  int leftOverhang = 0) {
        CMould& form = Make(ini);
        form.SetText(id::kStartWidth, std::to_string(width));
        form.SetText(id::kLeftOverhang, std::to_string(leftOverhang));
        Maker().BuildEdges(outline, ShapeRowPair{});
        return form;
    }

    // The codes of the form as it stands now, over the edges built when it was made.
    CellCodeList Selvedge(const CMould& form, const ShapeRowPair& outline,
                          const ShapeRowPair& vneck = ShapeRowPair{}) {
        korvane::PieceBuilder piece = form.Builder();
        piece.m_vLeftEdge = Maker().m_vLeftEdge;
        piece.m_vRightEdge = Maker().m_vRightEdge;
        CellCodeList codes;
        piece.MakeSelvedgeCodes(codes, outline, vneck);
        return codes;
    }
};

TEST_F(MouldSelvedge, ColourCodeFillsTheBodyOverItsStepsRows) {
    const ShapeRowPair outline{
        {{Step('0', 2), Coloured(Step('0', 3), 5), Step('0', 5)}, {Step('0', 10)}}};
    CMould& form = Piece("", 40, outline);
    ASSERT_EQ(Maker().m_vLeftEdge.size(), 20U);
    // Rows 4 .. 9 of the body counted from its first row, that is y 15 .. 10.
    Entries expected;
    for (int y = 15; y >= 10; --y) {
        for (int x = 0; x < 40; ++x) expected.emplace_back(x, y, 5);
    }
    EXPECT_EQ(Of(Selvedge(form, outline)), expected);
}

TEST_F(MouldSelvedge, EdgeMarksStandOnTheLastRowOfEachRepetition) {
    struct Case {
        const char* ini;
        bool right;
        Entries expected;
    };
    const Case cases[] = {
        // Rows 4-5 and 6-7: marks on rows 5 and 7 (y 6 and 4), one cell inside the edge.
        {"", false, {{1, 6, 61}, {1, 4, 61}}},
        {"[StitchSgn]\nLeftBian=2\n", false, {{1, 6, 2}, {1, 5, 2}, {1, 4, 2}, {1, 3, 2}}},
        {"[StitchSgn]\nLeftBian=256\n", false, {}},  // a low byte of 0 writes nothing
        {"", true, {{8, 6, 71}, {8, 4, 71}}},
        {"[StitchSgn]\nRghtBian=1\n", true, {{8, 6, 1}, {8, 5, 1}, {8, 4, 1}, {8, 3, 1}}},
    };
    for (const Case& c : cases) {
        const ShapeRowList marked{Step('0', 2), Step('B', 1, 0, 2), Step('0', 2)};
        const ShapeRowPair outline = c.right ? ShapeRowPair{{{Step('0', 6)}, marked}}
                                             : ShapeRowPair{{marked, {Step('0', 6)}}};
        CMould& form = Piece(c.ini, 10, outline);
        EXPECT_EQ(Of(Selvedge(form, outline)), c.expected) << c.ini << c.right;
    }
}

// A V-neck edge mark goes to the outline's edge at the neck step's height.
TEST_F(MouldSelvedge, VNeckMarksGoToTheOutlineEdges) {
    const ShapeRowPair outline{{{Step('0', 10)}, {Step('0', 10)}}};
    CMould& form = Piece("", 10, outline);
    form.SetText(id::kNeckPosition, "3");
    form.SetSelection(id::kNeckMode, 1);
    ASSERT_EQ(form.Builder().GetNeckRow(), 6);
    const ShapeRowPair vneck{{{Step('0', 1), Step('B', 1)}, {Step('B', 2)}}};
    // Both marks on index 9: the neck row, the rows below the step, its last row.
    EXPECT_EQ(Of(Selvedge(form, outline, vneck)), (Entries{{1, 10, 61}, {8, 10, 71}}));
}

TEST_F(MouldSelvedge, MarkTableEdgeMarksKnitTwoRowsOrNothing) {
    const ShapeRowPair outline{{{Step('0', 10)}, {Step('0', 10)}}};
    for (const auto& [ini, expected] :
         {std::pair<const char*, Entries>{"", {}},
          std::pair<const char*, Entries>{"[StitchSgn]\nRghtBian=2\n", {{8, 14, 2}, {8, 13, 2}}},
          std::pair<const char*, Entries>{"[StitchSgn]\nLeftBian=1\nRghtBian=2\n",
                                          {{1, 14, 1}, {1, 13, 1}, {8, 14, 2}, {8, 13, 2}}}}) {
        CMould& form = Piece(ini, 10, outline);
        form.Table(kMarkKind, 0)[0] = Step('B', 3);  // its own six rows: index 5
        EXPECT_EQ(Of(Selvedge(form, outline)), expected) << ini;
    }
}

TEST_F(MouldSelvedge, MarkTableJStepsPutTucksAroundTheMark) {
    // Edges at columns 10 and 50: the left overhang puts the rib's left edge at 10.
    const ShapeRowPair outline{{{Step('0', 10)}, {Step('0', 10)}}};
    CMould& form = Piece("", 41, outline, 10);
    ASSERT_EQ(Maker().m_vLeftEdge.front().x, 10);
    ASSERT_EQ(Maker().m_vRightEdge.front().x, 50);
    tagSHAPEROW mark = Step('J', 2, 6);
    form.Table(kMarkKind, 0)[0] = Step('0', 5);  // no mark, no rows
    form.Table(kMarkKind, 0)[1] = mark;          // rows 1-4: the mark on index 3, y 16
    EXPECT_EQ(Of(Selvedge(form, outline)),
              (Entries{{27, 17, 4}, {27, 15, 4}, {34, 15, 4}, {34, 17, 4}}));

    mark.narrowing = 2;
    mark.repeat = 2;
    form.Table(kMarkKind, 0)[1] = mark;  // and again on index 7, y 12
    const Entries second{{27, 13, 4}, {24, 13, 4}, {27, 11, 4}, {24, 11, 4},
                         {34, 11, 4}, {37, 11, 4}, {34, 13, 4}, {37, 13, 4}};
    const Entries all = Of(Selvedge(form, outline));
    ASSERT_EQ(all.size(), 16U);
    EXPECT_EQ(Entries(all.begin() + 8, all.end()), second);
}

// Marks naming rows that the edge lists do not have are left out: here the edges are six
// rows tall and the lists name rows far beyond them.
TEST_F(MouldSelvedge, MarksPastTheEdgeListsAreSkipped) {
    const ShapeRowPair built{{{Step('0', 3)}, {Step('0', 3)}}};
    CMould& form = Piece("[StitchSgn]\nRghtBian=2\n", 10, built);
    form.Table(kMarkKind, 0)[0] = Step('B', 40);
    form.Table(kMarkKind, 0)[1] = Step('J', 40, 3);
    form.SetText(id::kNeckPosition, "50");
    const ShapeRowList marked{Step('0', 2), Coloured(Step('B', 1, 0, 3), 9)};
    const ShapeRowPair vneck{{{Step('B', 30)}, {Step('B', 30)}}};
    Entries expected;
    for (int y = 1; y >= 0; --y) {
        for (int x = 0; x < 10; ++x) expected.emplace_back(x, y, 9);  // rows 4 and 5 only
    }
    expected.insert(expected.end(), {{1, 0, 61}, {8, 0, 2}, {8, -1, 2}});
    EXPECT_EQ(Of(Selvedge(form, ShapeRowPair{{marked, marked}}, vneck)), expected);

    CMould& none = Piece("", 10, ShapeRowPair{});
    EXPECT_TRUE(Selvedge(none, built).empty());
}

TEST_F(MouldSelvedge, StripValuesOfEveryBodyRowOfTheReferenceSide) {
    struct Case {
        const char* ini;
        bool baseRight;
        int speed;
        Entries perRow;  // x and code; y filled in per row
        int rows;
    };
    const Case cases[] = {
        {"",
         false,
         0,
         {{24, 0, 8}, {25, 0, 23}, {36, 0, 23}, {40, 0, 23}, {44, 0, 23}, {48, 0, 23}, {59, 0, 3}},
         6},
        {"[InitData]\nDumu1=0\nGauze1=10\nGauze2=16\n",
         true,
         7,
         {{25, 0, 23},
          {35, 0, 7},
          {39, 0, 7},
          {43, 0, 7},
          {47, 0, 7},
          {36, 0, 23},
          {40, 0, 23},
          {44, 0, 23},
          {48, 0, 23},
          {59, 0, 12},
          {60, 0, 18}},
         4},
    };
    for (const Case& c : cases) {
        // The left edge is three turns tall, the right two: the reference side's rows only.
        tagSHAPEROW left = Step('0', 3);
        tagSHAPEROW right = Step('0', 2);
        left.speed = right.speed = static_cast<uint8_t>(c.speed);
        const ShapeRowPair outline{{{left}, {Step('0', 0), right}}};
        CMould& form = Make(c.ini);
        if (c.baseRight) form.CheckRadio(id::kBaseLeft, id::kBaseRight, id::kBaseRight);
        CellCodeList codes;
        Maker().MakeStripCodes(codes, outline, ShapeRowPair{});
        Entries expected;
        for (int r = 0; r < c.rows; ++r) {
            for (const Entry& e : c.perRow)
                expected.emplace_back(std::get<0>(e), 5 - r, std::get<2>(e));
        }
        EXPECT_EQ(Of(codes), expected) << c.ini;
    }
}

// A flat or final bind-off whose repeat holds a merged shoulder (two systems) is knitted
// once, as the body's height counts it: the strip rows end on the body's top row.
TEST_F(MouldSelvedge, StripRowsOfABindOffWithARepeatStayOnTheBody) {
    for (const char op : {'P', 'L'}) {
        tagSHAPEROW bindOff = Step(op, 1, 3);
        bindOff.repeat = 4;
        const ShapeRowPair outline{{{Step('0', 2), bindOff, Step('0', 1)}, {Step('0', 2), bindOff, Step('0', 1)}}};
        Make("");
        CellCodeList codes;
        Maker().MakeStripCodes(codes, outline, ShapeRowPair{});
        std::set<int> rows;
        for (const auto& code : codes) rows.insert(code.y);
        EXPECT_EQ(rows.size(), 8u) << op;
        EXPECT_EQ(*rows.begin(), 0) << op;
        EXPECT_EQ(*rows.rbegin(), 7) << op;
    }
}

TEST_F(MouldSelvedge, CellCodeRecordIsFiveBytes) {
    const korvane::tagCELLCODE code{-2, 300, 241};
    unsigned char bytes[sizeof code];
    std::memcpy(bytes, &code, sizeof code);
    const unsigned char expected[] = {0xFE, 0xFF, 0x2C, 0x01, 0xF1};
    ASSERT_EQ(sizeof code, sizeof expected);
    EXPECT_EQ(std::memcmp(bytes, expected, sizeof expected), 0);
}

}  // namespace mould_selvedge_test
