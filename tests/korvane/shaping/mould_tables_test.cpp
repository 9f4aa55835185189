// The form's measures that combine tables with its parameters: the piece's reach beyond
// the start width, the top width, the heights the list shows and the V-neck shoulder.

#include <gtest/gtest.h>

#include <string>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_tables_test {

using korvane::CMould;
using korvane::kOutlineKind;
using korvane::kVNeckKind;
using korvane::ShapeRowList;
using korvane::ShapeRowPair;
using mould_fixture::Step;
namespace id = korvane::mould_id;

// Each test fills in texts or tables, or passes row lists directly, and asks Builder() for one
// measure to compare with a figure worked out by hand. Values set through the reference from
// Make() show in results read through form_, so both reach the same piece.
class MouldTables : public mould_fixture::MouldTest {};

// The result is the largest of three reaches: the farthest point of the edge, the edge's end plus
// the overhang, and the neck. In the first case the edge runs 5 × 3 = 15 out, comes back 4 × 2 to
// 7, and the overhang of 10 makes 17. With an overhang of 2 the end lies at 9 only, so 15 wins. An
// edge that only narrows gives 0, not a negative reach.
TEST_F(MouldTables, LeftExtensionIsTheFarthestReachOfEdgeOverhangOrNeck) {
    struct Case {
        const char* what;
        ShapeRowList outline;
        const char* overhang;
        ShapeRowList vneck;
        const char* base;
        const char* start;
        int extension;
    };
    // In the last rows outline and overhang are empty and the neck alone decides: its widening
    // plus half of base less start, plus 0.5. Base 11 on start 10 gives 0.5 + 0.5 = 1, base 10 on
    // start 11 gives 0, and base 12 on start 9 gives 1.5 + 0.5 = 2.
    const Case cases[] = {
        // Widening runs to 15, then back to 7; the overhang adds to the end: 17.
        {"edge with overhang", {Step('+', 1, 5, 3), Step('-', 1, 4, 2)}, "10", {}, "10", "200", 17},
        {"edge beyond overhang", {Step('+', 1, 5, 3), Step('-', 1, 4, 2)}, "2", {}, "10", "200", 15},
        {"narrowing only", {Step('-', 1, 4, 2), Step('P', 1, 3, 4)}, "-3", {}, "0", "200", 0},
        {"bind-off with repeats", {Step('+', 1, 20), Step('P', 1, 3, 4)}, "0", {}, "0", "200", 20},
        // The neck: 6 + 100 - 5 + 0.5, truncated.
        {"neck wider than start", {}, "0", {Step('-', 1, 3, 2)}, "200", "10", 101},
        {"odd base", {}, "0", {}, "11", "10", 1},
        {"odd start", {}, "0", {}, "10", "11", 0},
        {"both", {}, "0", {}, "12", "9", 2},
    };
    for (const Case& c : cases) {
        CMould& form = Make();
        form.SetText(id::kStartWidth, c.start);
        form.SetText(id::kBaseWidth, c.base);
        form.SetText(id::kLeftOverhang, c.overhang);
        const ShapeRowPair outline = {c.outline, ShapeRowList{}};
        const ShapeRowPair vneck = {c.vneck, ShapeRowList{}};
        EXPECT_EQ(form.Builder().GetLeftExtension(outline, vneck), c.extension) << c.what;
    }
}

TEST_F(MouldTables, RightExtensionAndNeckReach) {
    CMould& form = Make();
    form.SetText(id::kStartWidth, "9");
    form.SetText(id::kBaseWidth, "12");
    form.SetText(id::kLeftOverhang, "0");
    form.SetText(id::kRightOverhang, "0");
    ShapeRowPair outline;
    ShapeRowPair vneck;
    // The neck reaches 12 - 1 needles from its left end, which lies 2 left of the start:
    // 11 - 9 - 2 + 1 = 1 beyond the start width's right end.
    EXPECT_EQ(form_->Builder().GetNeckRightReach(vneck), 11);
    EXPECT_EQ(form.Builder().GetLeftExtension(outline, vneck), 2);
    EXPECT_EQ(form_->Builder().GetRightExtension(outline, vneck), 1);
    // Four needles out on the right edge exceed the neck's 1. The overhang of 6 set next adds to
    // the edge's end, 4 + 6 = 10.
    outline[1] = {Step('+', 1, 4)};
    EXPECT_EQ(form_->Builder().GetRightExtension(outline, vneck), 4);
    form.SetText(id::kRightOverhang, "6");
    EXPECT_EQ(form_->Builder().GetRightExtension(outline, vneck), 10);
    // Only the left V-neck edge counts, for both reaches.
    vneck[0] = {Step('-', 1, 5)};
    vneck[1] = {Step('-', 1, 50)};
    // The left neck edge's 5 needles move this reach from 11 to 16 and the left extension from 2
    // to 7. The two cancel in the right extension, where the neck term stays at 1 and the
    // outline's 10 still wins.
    EXPECT_EQ(form_->Builder().GetNeckRightReach(vneck), 16);
    EXPECT_EQ(form.Builder().GetLeftExtension(outline, vneck), 7);
    EXPECT_EQ(form_->Builder().GetRightExtension(outline, vneck), 10);
    outline[1].clear();
    EXPECT_EQ(form_->Builder().GetRightExtension(outline, vneck), 6);  // the overhang alone
    form.SetText(id::kRightOverhang, "0");
    EXPECT_EQ(form_->Builder().GetRightExtension(outline, vneck), 1);  // 16 - 9 - 7 + 1
}

TEST_F(MouldTables, TopWidthAddsBothEdgesNetChange) {
    CMould& form = Make();
    const ShapeRowPair outline = {ShapeRowList{Step('-', 1, 2, 3), Step('P', 1, 5, 2)},
                                  ShapeRowList{Step('+', 1, 1, 4)}};
    // The narrowing counts with its repeats, 2 × 3 = 6, but the bind-off counts once, 5 and not
    // 10, which gives 193.
    EXPECT_EQ(form.Builder().GetTopWidth(outline), 200 - 6 - 5 + 4);
    form.SetText(id::kStartWidth, "x");  // no number: 0
    // The net change of -6 - 5 + 4 remains as it is: a negative top width is not raised to 0.
    EXPECT_EQ(form.Builder().GetTopWidth(outline), -7);
}

TEST_F(MouldTables, ListRowHeightShowsStepsWithContent) {
    CMould& form = Make();
    form.SetText(id::kNeckPosition, "10");  // neck mode "空": row 20
    korvane::ShapeTable table{};
    table[0] = Step('0', 2);
    table[1] = Step('-', 0, 1);        // needles only
    table[2] = Step('0', 0);           // nothing: shows 0
    table[3] = Step('0', 0);
    table[3].economiser = 2;           // an economiser value alone
    table[4] = Step('+', 1.5F, 0, 2);  // 3 rows twice
    struct Case {
        int step, outline, vneck;
    };
    // Heights add up from the first step at 2 rows a turn: step 0 ends at 4 and step 4 at 4 + 3 ×
    // 2 = 10. The V-neck list adds the neck's row 20 to them. A step without content shows 0 in
    // both lists, as do the indices -1 and 50.
    for (const Case& c : {Case{0, 4, 24}, Case{1, 4, 24}, Case{2, 0, 0}, Case{3, 4, 24}, Case{4, 10, 30},
                          Case{5, 0, 0}, Case{-1, 0, 0}, Case{50, 0, 0}}) {
        EXPECT_EQ(form_->Builder().GetListRowHeight(table, kOutlineKind, c.step), c.outline) << c.step;
        EXPECT_EQ(form_->Builder().GetListRowHeight(table, kVNeckKind, c.step), c.vneck) << c.step;
    }
}

TEST_F(MouldTables, VNeckShoulder) {
    struct Case {
        char left, right;
        bool only, has;
    };
    // One 'G' on either side is enough for HasVNeckShoulder(). IsVNeckShoulderOnly() is also true
    // beside a plain '0' step, but not beside a narrowing.
    for (const Case& c : {Case{'0', '0', false, false}, Case{'0', 'G', true, true}, Case{'G', 'G', true, true},
                          Case{'G', '-', false, true}, Case{'B', '0', false, false}}) {
        CMould& form = Make();
        // The two steps lie at unlike places, 7 and 30, so the search has to go well into both
        // tables.
        form.Table(kVNeckKind, 0)[7] = Step(c.left, 1, 2);
        form.Table(kVNeckKind, 1)[30] = Step(c.right, 1, 2);
        EXPECT_EQ(form_->Builder().IsVNeckShoulderOnly(), c.only) << c.left << c.right;
        EXPECT_EQ(form_->Builder().HasVNeckShoulder(), c.has) << c.left << c.right;
    }
}

}  // namespace mould_tables_test
