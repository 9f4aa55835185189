// The edge columns of a piece's bind-offs and hang line, and the carrier words of its
// bind-offs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_bindoff_test {

using korvane::CMould;
using korvane::ShapeRowList;
using korvane::ShapeRowPair;
using mould_fixture::Step;
namespace id = korvane::mould_id;

class MouldBindOff : public mould_fixture::MouldTest {};

// Both expected columns come from one sum s, the net needles one edge gains below the target step.
// With a left extension of 3 and 20 start needles, left is 3 - s and right is 3 + 20 + s. In the
// 'G' case s = 3 - 2 = 1, so the columns are 2 and 24. A list without the target step gives -1 on
// both sides.
struct ColumnCase {
    const char* name;
    ShapeRowList list;  // both sides; a leading add of 3 makes the left extension 3
    char target;        // 'P', 'L' or 'D'
    int left, right;    // start width 20
};

// What a step's repeat does depends on the column asked for: a final bind-off of 4 needles × 2
// below a 'P' takes off 8, but below a 'D' it takes off 4.
TEST_F(MouldBindOff, ColumnsCountTheWidthChangeBelowTheTargetStep) {
    const ColumnCase cases[] = {
        // 3 - 6 + 2 - 8 = -9 below the 'P': left 3 + 9, right 3 + 20 - 9.
        {"flat: adds, narrowings and final bind-offs × repeat",
         {Step('+', 1, 3), Step('0', 2), Step('-', 1, 2, 3), Step('+', 1, 1, 2), Step('L', 1, 4, 2),
          Step('P', 0.5F, 5)},
         'P',
         12,
         14},
        {"flat: a 'P' without needles is passed and counts nothing",
         {Step('+', 1, 3), Step('P', 1, 0), Step('G', 1, 1, 2), Step('P', 0.5F, 5)},
         'P',
         2,
         24},
        // 3 - 6 - 5 = -8: a flat bind-off counts its needles once.
        {"final: flat bind-offs count once",
         {Step('+', 1, 3), Step('-', 1, 2, 3), Step('P', 1, 5, 2), Step('L', 1, 4)},
         'L',
         11,
         15},
        // 3 - 6 - 4 - 5 = -12: the final bind-off counts once too.
        {"hang line: both bind-offs once",
         {Step('+', 1, 3), Step('-', 1, 2, 3), Step('L', 1, 4, 2), Step('P', 1, 5, 3),
          Step('D', 1)},
         'D',
         15,
         11},
        {"hang line: the first 'D' whatever its needles",
         {Step('+', 1, 3), Step('D', 1), Step('-', 1, 2), Step('D', 1)},
         'D',
         0,
         26},
        {"no target step", {Step('+', 1, 3), Step('-', 1, 2, 3)}, 'P', -1, -1},
    };
    CMould& form = Make();
    form.SetText(id::kStartWidth, "20");
    // With both V-neck lists empty, the columns depend on the outline alone.
    const ShapeRowPair vneck;
    for (const ColumnCase& c : cases) {
        const ShapeRowPair outline{c.list, c.list};
        // Every expected column is measured from this extension, so a different value ends the
        // test here before any column is compared.
        ASSERT_EQ(form.Builder().GetLeftExtension(outline, vneck), 3) << c.name;
        for (int side = 0; side < 2; ++side) {
            const int column = c.target == 'P'   ? form_->Builder().GetFlatBindOffColumn(outline, vneck, side)
                               : c.target == 'L' ? form_->Builder().GetFinalBindOffColumn(outline, vneck, side)
                                                 : form_->Builder().GetHangLineColumn(outline, vneck, side);
            EXPECT_EQ(column, side == 0 ? c.left : c.right) << c.name << " side " << side;
        }
    }
}

// Expected words in hex: the low byte is Gauze1 and the high byte is Gauze2 on two systems, else
// 0. A normal neck below the bind-off fills the high byte per side. With Gauze1=4 and SecondYarn=8
// the left is 0x8804, the second carrier twice, and the right is 0x4804, Gauze1 then the second
// carrier. On two systems Gauze2 takes SecondYarn's place there.
struct CarrierCase {
    const char* name;
    std::string ini;
    bool twoSystems;
    std::string neckTurns;  // neck row: 2 × turns, made odd for "普通开领"
    int neckSelection;      // 0 "空", 1 "裁剪", 3 "普通开领"
    int left, right;
};

// Ten turns make 20 rows, the 'P' adds one and the 'L' two. A neck at 5 turns starts near row 10,
// below both, and one at 12 turns starts past row 23, so it leaves the words unchanged.
TEST_F(MouldBindOff, CarrierWordsNameTheSystemsAndTheNeckSides) {
    // The 'P' and the 'L' end at rows 21 and 23.
    const CarrierCase cases[] = {
        {"one system", "", false, "0", 0, 0x0003, 0x0003},
        {"one system, neck below", "", false, "5", 3, 0x6603, 0x3603},
        {"one system, cut neck", "", false, "5", 1, 0x0003, 0x0003},
        {"one system, neck above", "", false, "12", 3, 0x0003, 0x0003},
        {"one system, own carriers", "[InitData]\nGauze1=4\nSecondYarn=8\n", false, "5", 3, 0x8804,
         0x4804},
        {"two systems", "[InitData]\nGauze2=2\n", true, "0", 0, 0x0203, 0x0203},
        {"two systems, neck below", "[InitData]\nGauze2=2\n", true, "5", 3, 0x2203, 0x3203},
        {"two systems without a second carrier", "", true, "0", 0, 0x0003, 0x0003},
    };
    for (const CarrierCase& c : cases) {
        CMould& form = Make(c.ini);
        if (c.twoSystems) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        form.SetText(id::kBaseWidth, "10");
        form.SetText(id::kNeckPosition, c.neckTurns);
        form.SetSelection(id::kNeckMode, c.neckSelection);
        korvane::ShapeTable table{};
        table[0] = Step('0', 10);
        table[1] = Step('P', 0.5F, 5);
        table[2] = Step('L', 1, 4);
        EXPECT_EQ(form_->Builder().GetFlatBindOffCarriers(table, 0), c.left) << c.name;
        EXPECT_EQ(form_->Builder().GetFlatBindOffCarriers(table, 1), c.right) << c.name;
        EXPECT_EQ(form_->Builder().GetFinalBindOffCarriers(table, 0), c.left) << c.name;
        EXPECT_EQ(form_->Builder().GetFinalBindOffCarriers(table, 1), c.right) << c.name;
        // Plain knitting of the same half turn keeps the row count, so only the flat bind-off
        // disappears: its word becomes 0 while the final one's must not change.
        table[1] = Step('0', 0.5F);  // the final bind-off stays at row 23
        EXPECT_EQ(form_->Builder().GetFlatBindOffCarriers(table, 0), 0) << c.name << ": no flat bind-off";
        EXPECT_EQ(form_->Builder().GetFinalBindOffCarriers(table, 1), c.right) << c.name;
    }
}

}  // namespace mould_bindoff_test
