// Normalising the form's tables: plain knitting merged, steals and selvedges completed,
// the two-system shoulder taken out, the shoulder closed and the bind-offs aligned.

#include <gtest/gtest.h>

#include <string>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/row_list.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_normalise_test {

using korvane::CMould;
using korvane::GetRowNeedles;
using korvane::kOutlineKind;
using korvane::kShapeRowHalfTurnMask;
using korvane::kShapeRowMovedRepeat;
using korvane::kShapeRowReturnStep;
using korvane::kShapeRowShoulderMark;
using korvane::kVNeckKind;
using korvane::ShapeTable;
using korvane::tagSHAPEROW;
using mould_fixture::SameSteps;
using mould_fixture::Step;
namespace id = korvane::mould_id;

// The tests set up a form, run NormaliseOutline or NormaliseVNeck into a separate table and
// compare that table step by step; AlignBindOffRows is also called directly on a bare table.
class MouldNormalise : public mould_fixture::MouldTest {
protected:
    // Acts on form_, so it has to follow Make. It sets the radio only; a test that also wants a
    // second carrier gives Gauze2 in the settings.
    void TwoSystems() { form_->CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems); }

    // Retakes the builder at each call, so a test may change the form between two calls and have
    // the change seen. The shoulder lists read through Maker() are those of the latest call,
    // whichever side it was for.
    ShapeTable Outline(int side) {
        ShapeTable dst{};
        Retake();  // the form as it stands now
        Maker().NormaliseOutline(dst, form_->Table(kOutlineKind, side), side);
        return dst;
    }
};

// Leaves narrowing, steal, flags and height to the caller, because the merging and the bind-off
// alignment treat them by rules of their own.
void ExpectStep(const tagSHAPEROW& s, char op, float turns, int needles, int repeat, const std::string& what) {
    EXPECT_EQ(s.op, op) << what;
    EXPECT_EQ(s.turns, turns) << what;
    EXPECT_EQ(GetRowNeedles(&s), needles) << what;
    EXPECT_EQ(s.repeat, repeat) << what;
}

// An empty step still has the letter '0' and repeat 1. A step cleared to zero bytes fails this
// check, and the two occur in different places: above a closed shoulder and at the end of a
// shortened table.
bool IsEmptyStep(const tagSHAPEROW& s) {
    return s.op == '0' && s.turns == 0 && GetRowNeedles(&s) == 0 && s.repeat == 1 && s.narrowing == 0 &&
           s.steal == 0;
}

TEST_F(MouldNormalise, PlainKnittingMergesIntoTheNextStep) {
    CMould& form = Make();
    tagSHAPEROW narrow = Step('-', 1, 2, 5);
    narrow.narrowing = 2;
    narrow.steal = 1;
    for (const int kind : {kOutlineKind, kVNeckKind}) {
        ShapeTable& table = form.Table(kind, 0);
        // 4 turns knitted twice make 8 turns. They take over the first of the narrowing's five
        // repetitions and leave four at 1 turn, so the needles narrowed stay 5 × 2 = 10.
        table[0] = Step('0', 4, 0, 2);
        table[1] = narrow;
        table[2] = Step('0', 1);
        table[3] = Step('N', 1, 1, 3);  // not a shaping letter: stays
        table[4] = Step('B', 0);
    }
    ShapeTable dst = Outline(0);
    ExpectStep(dst[0], '-', 8, 2, 1, "merged");
    // The merged step now does a full repetition of the narrowing, so it must carry the narrowing
    // and steal as well. The flag goes to the step that gave the repetition up, not to this one.
    EXPECT_EQ(dst[0].narrowing, 2);
    EXPECT_EQ(dst[0].steal, 1);
    EXPECT_EQ(dst[0].flags, 0);
    ExpectStep(dst[1], '-', 1, 2, 4, "one repetition less");
    EXPECT_EQ(dst[1].flags, kShapeRowMovedRepeat);
    // An 'N' does not turn the plain step into a step of its own kind: the '0' keeps its letter
    // and its 1 turn, even though the 'N' drops from 3 repetitions to 2.
    ExpectStep(dst[2], '0', 1, 0, 1, "plain before an inner add");
    // The step after plain knitting always gives a repetition to it.
    ExpectStep(dst[3], 'N', 1, 1, 2, "inner add");

    Maker().NormaliseVNeck(dst, form.Table(kVNeckKind, 0), 0);
    ExpectStep(dst[0], '-', 8, 2, 1, "V-neck merged");
    ExpectStep(dst[1], '-', 1, 2, 4, "V-neck");
    EXPECT_EQ(dst[1].flags, 0);  // not marked in a V-neck table
}

TEST_F(MouldNormalise, StealsAreCompletedWithDecMiss) {
    struct Case {
        bool decMiss;
        char op;
        int needles, steal, expected;
    };
    // With decMiss on, a '-' or 'F' without a steal gets one less than its needles when it takes
    // two or three: 3 gives 2, 2 gives 1. One needle or four give none, a steal already entered
    // stays (5), and a widening is left alone. With decMiss off nothing is filled in.
    const Case cases[] = {
        {true, '-', 3, 0, 2}, {true, '-', 4, 0, 0}, {true, 'F', 2, 0, 1}, {true, '-', 1, 0, 0},
        {true, '-', 3, 5, 5}, {true, '+', 3, 0, 0}, {false, '-', 3, 0, 0}, {false, 'F', 2, 0, 0},
    };
    for (const Case& c : cases) {
        CMould& form = Make("", c.decMiss);
        tagSHAPEROW step = Step(c.op, 1, c.needles);
        step.steal = static_cast<uint8_t>(c.steal);
        // The same step goes into an outline table and a V-neck table, on different sides, because
        // both normalisers have to complete steals alike.
        form.Table(kOutlineKind, 0)[3] = step;
        form.Table(kVNeckKind, 1)[3] = step;
        EXPECT_EQ(Outline(0)[3].steal, c.expected) << c.decMiss << c.op << c.needles;
        ShapeTable dst{};
        Maker().NormaliseVNeck(dst, form.Table(kVNeckKind, 1), 1);
        EXPECT_EQ(dst[3].steal, c.expected) << c.decMiss << c.op << c.needles;
    }
    // A completed steal reaches the repetition that plain knitting merged into.
    CMould& form = Make("", true);
    form.Table(kOutlineKind, 0)[0] = Step('0', 2);
    form.Table(kOutlineKind, 0)[1] = Step('-', 1, 3, 2);
    const ShapeTable dst = Outline(0);
    // The 2-turn merged step and the one repetition left over both narrow three needles, so both
    // need the steal of 2.
    EXPECT_EQ(dst[0].steal, 2);
    EXPECT_EQ(dst[1].steal, 2);
}

TEST_F(MouldNormalise, SelvedgeCountAddsTheNeedles) {
    CMould& form = Make("[InitData]\nMUSHU=1\n");
    tagSHAPEROW step = Step('F', 1, 3);
    // With MUSHU=1 the step's own needles are added to its narrowing, 2 + 3 = 5, in the outline
    // and in the V-neck. The '+' step also has three needles but keeps 0, since a widening takes
    // no part in this.
    step.narrowing = 2;
    form.Table(kOutlineKind, 1)[0] = step;
    form.Table(kOutlineKind, 1)[1] = Step('+', 1, 3);
    form.Table(kVNeckKind, 0)[0] = step;
    EXPECT_EQ(Outline(1)[0].narrowing, 5);
    EXPECT_EQ(Outline(1)[1].narrowing, 0);
    ShapeTable dst{};
    Maker().NormaliseVNeck(dst, form.Table(kVNeckKind, 0), 0);
    EXPECT_EQ(dst[0].narrowing, 5);
    // Make renews form_, which is what Outline reads, so the same step is now normalised without
    // the setting and keeps its 2.
    CMould& plain = Make();
    plain.Table(kOutlineKind, 1)[0] = step;
    EXPECT_EQ(Outline(1)[0].narrowing, 2);
}

TEST_F(MouldNormalise, TwoSystemsTakeTheShoulderBelowTheFlatBindOffOut) {
    CMould& form = Make();
    TwoSystems();
    ShapeTable& table = form.Table(kOutlineKind, 0);
    // The run of 'G' steps directly below a 'P' is what two systems take out. The needles 1, 2 and
    // 3 differ so that the order in the list can be told.
    table[7] = Step('G', 1, 1);
    table[8] = Step('G', 1, 2);
    table[9] = Step('G', 1, 3);
    table[10] = Step('P', 0.5F, 5);
    table[11] = Step('-', 1, 6);
    table[49] = Step('J', 1, 7);
    const ShapeTable dst = Outline(0);
    ASSERT_EQ(Maker().m_vFlatShoulder[0].size(), 3U);
    // The list runs from the top of the shoulder down: the step next to the bind-off, with 3
    // needles, comes first.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(GetRowNeedles(&Maker().m_vFlatShoulder[0][static_cast<size_t>(i)]), 3 - i) << i;
    }
    // A shoulder under 'P' goes to the flat list; the final list is for one under 'L', so it has
    // to stay empty here.
    EXPECT_TRUE(Maker().m_vFinalShoulder[0].empty());
    // The bind-off takes over the turns of the steps removed, 1 + 1 + 1 + 0.5 = 3.5, so the height
    // below step 11 is not lost. It moves down to where the shoulder began, and its repeat becomes
    // 2.
    ExpectStep(dst[7], 'P', 3.5F, 5, 2, "bind-off with the shoulder");
    ExpectStep(dst[8], '-', 1, 6, 1, "former step 11");
    ExpectStep(dst[46], 'J', 1, 7, 1, "former step 49");
    // Three steps went out, so the rest moved down by three and the last three places are free.
    // They hold zero bytes, with a letter of 0 and not '0', so a loop over the table must not take
    // them for plain steps.
    for (size_t i = 47; i < 50; ++i) {
        EXPECT_EQ(dst[i].op, 0) << i;  // cleared to zero bytes
        EXPECT_EQ(dst[i].repeat, 0) << i;
        EXPECT_EQ(dst[i].rowsPerTurn, 0) << i;
    }
    // One system keeps the shoulder in the table and empties the lists.
    form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kOneSystem);
    // Normalising wrote to dst only, so the form's table still has its three 'G' steps and can be
    // normalised again under the other setting.
    const ShapeTable one = Outline(0);
    EXPECT_TRUE(Maker().m_vFlatShoulder[0].empty());
    ExpectStep(one[9], 'G', 1, 3, 1, "shoulder kept");
}

TEST_F(MouldNormalise, TheFinalBindOffsShoulderOnTheRightEndsEarlyUnderALowNeck) {
    for (const bool neck : {false, true}) {
        CMould& form = Make();
        TwoSystems();
        if (neck) {
            form.SetSelection(id::kNeckMode, 3);
            form.SetText(id::kBaseWidth, "10");
            form.SetText(id::kNeckPosition, "2");  // row 3, below the bind-off at row 9
        }
        ShapeTable& table = form.Table(kOutlineKind, 1);
        // The 2 plain turns absorb the narrowing's single repetition and give 4 rows. The shoulder
        // adds 2 × 1 + 0.5 turns, another 5 rows, which puts the bind-off at row 9.
        table[0] = Step('0', 2);
        table[1] = Step('-', 1, 1);
        table[2] = Step('G', 1, 2, 2);
        table[3] = Step('G', 0.5F, 3);
        table[4] = Step('L', 0, 4);
        const ShapeTable dst = Outline(1);
        ASSERT_EQ(Maker().m_vFinalShoulder[1].size(), 2U) << neck;
        EXPECT_EQ(Maker().m_vFinalShoulder[1][0].turns, 0.5F) << neck;
        // Entry 1 is the lower 'G' step, as the list starts at the top. On the right edge a neck
        // row below the bind-off cuts its turns from 1 to 0.5; without a neck it keeps the turns
        // of the table.
        EXPECT_EQ(Maker().m_vFinalShoulder[1][1].turns, neck ? 0.5F : 1.0F) << neck;
        // The shortened list entry does not change the table: the bind-off gets 2 + 0.5 + 0 = 2.5
        // turns with a neck or without.
        ExpectStep(dst[2], 'L', 2.5F, 4, 2, "final bind-off with the shoulder");
    }
}

TEST_F(MouldNormalise, TheShoulderClosesWithAReturnAndAPlainStep) {
    CMould& form = Make();
    ShapeTable& table = form.Table(kOutlineKind, 0);
    table[18] = Step('G', 1, 2);
    table[19] = Step('G', 1, 3, 2);
    table[19].flags = kShapeRowMovedRepeat;  // 3 × ((2 + 1) × 2 − 1): knitted in a group of 2
    table[19].economiser = 2;
    table[20] = Step('G', 1, 4);
    table[20].flags = 0x0020;
    // Steps 25 and 30 lie above the shoulder. Closing it ends the edge there, so they must come
    // out empty and not be knitted after the closing step.
    table[25] = Step('-', 1, 1);
    table[25].narrowing = 1;
    table[30] = Step('+', 2, 9);
    const ShapeTable dst = Outline(0);
    // The return step gives back the needles the whole shoulder took: 2 from step 18, 3 × 5 = 15
    // from step 19 and 4 from step 20, 21 in all. Leaving out the moved repetition or the
    // economiser would give fewer.
    ExpectStep(dst[21], '+', 0.5F, 2 + 15 + 4, 1, "return step");
    EXPECT_EQ(dst[21].flags, kShapeRowReturnStep);
    ExpectStep(dst[22], '0', 1.5F, 0, 1, "closing step");
    EXPECT_EQ(dst[22].flags, 0);
    for (size_t i = 23; i < 50; ++i) EXPECT_TRUE(IsEmptyStep(dst[i])) << i;
    // In rows from the bottom: 2 for step 18, 10 for step 19, 3 for step 20, 1 for the half-turn
    // return and 3 for the closing 1.5 turns, 19 in all.
    EXPECT_EQ(korvane::GetTableHeight(dst, 49), 2 + (4 + 6) + 3 + 1 + 3);

    // No room above: at 48 only the return step, at 49 nothing.
    table = ShapeTable{};
    table[48] = Step('G', 1, 4);
    ShapeTable top = Outline(0);
    ExpectStep(top[49], '+', 0.5F, 4, 1, "return step at 49");
    table[48] = Step('0', 0);
    table[49] = Step('G', 1, 4);
    top = Outline(0);
    ExpectStep(top[49], 'G', 1, 4, 1, "shoulder at 49");
    // A final bind-off above the shoulder stops both.
    table[49] = Step('L', 1, 4);
    table[20] = Step('G', 1, 4);
    top = Outline(0);
    ExpectStep(top[21], '0', 0, 0, 1, "nothing closed");
}

TEST_F(MouldNormalise, ALongTwoSystemShoulderMarksItsClosingStep) {
    for (const char* turns : {"1.5", "2"}) {
        CMould& form = Make("[InitData]\nGauze2=2\n");
        TwoSystems();
        // No bind-off lies above this shoulder, so it stays in the table even with two systems.
        // The return step lands at 6 and the closing step at 7.
        form.Table(kOutlineKind, 0)[5] = Step('G', std::stof(turns), 4);
        const ShapeTable dst = Outline(0);
        const bool marked = std::string(turns) == "2";
        EXPECT_EQ(dst[7].flags & kShapeRowShoulderMark, marked ? kShapeRowShoulderMark : 0) << turns;
        korvane::ShapeRowList list;
        korvane::BuildRowList(list, dst);
        // The mark set at 2 turns makes GetShoulderRow answer -1, as if there were no shoulder; at
        // 1.5 turns it still finds row 3. Callers must expect the -1.
        EXPECT_EQ(korvane::GetShoulderRow(list), marked ? -1 : 3) << turns;
    }
}

TEST_F(MouldNormalise, ClosingTurnsDependOnTheNeck) {
    // back is the turns of the return step and plain those of the closing step above it. In most
    // cases they add up to 2; on the left edge in modes 3 and 9 the return has no turns and the
    // sum is 1.
    struct Case {
        const char* ini;
        int selection;
        const char* base;
        const char* position;
        int side;
        int mode;
        float back, plain;
        float shoulderTurns;  // the shoulder step as normalised
    };
    const char* modeOne = "[Compile]\nNECK_MODE=1\n";
    const char* modeTwo = "[Compile]\nNECK_MODE=2\n";
    const Case cases[] = {
        {"", 0, "0", "0", 0, 0, 0.5F, 1.5F, 1},
        {"", 3, "10", "10", 0, 3, 0, 1, 1},
        {"", 3, "10", "10", 1, 3, 0.5F, 1.5F, 1},
        {modeTwo, 3, "10", "10", 0, 9, 0, 1, 1},
        {modeOne, 3, "10", "10", 0, 5, 1, 1, 1},
        {"", 3, "2", "10", 0, 4, 1.5F, 0.5F, 1},
        {"", 4, "10", "10", 1, 12, 0, 2, 1},
        {"", 4, "10", "10", 0, 12, 0.5F, 1.5F, 1},
        {"", 1, "10", "10", 0, 1, 0.5F, 1.5F, 1},
        {"", 3, "10", "0", 0, 3, 0.5F, 1.5F, 1},  // no neck row: no neck
    };
    for (const Case& c : cases) {
        CMould& form = Make(c.ini);
        form.SetSelection(id::kNeckMode, c.selection);
        form.SetText(id::kBaseWidth, c.base);
        form.SetText(id::kNeckPosition, c.position);
        // Checked first because the mode comes from the combo, the base width and the settings
        // together; a wrong mode would make the turns below meaningless.
        ASSERT_EQ(form.Builder().GetNeckMode(), c.mode);
        form.Table(kOutlineKind, c.side)[10] = Step('G', 1, 4);
        const ShapeTable dst = Outline(c.side);
        const std::string what = std::to_string(c.mode) + " side " + std::to_string(c.side);
        EXPECT_EQ(dst[10].turns, c.shoulderTurns) << what;
        EXPECT_EQ(dst[11].turns, c.back) << what;
        EXPECT_EQ(dst[12].turns, c.plain) << what;
    }
    // The V-neck shoulder only (mode 10).
    CMould& form = Make();
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "10");
    form.SetText(id::kNeckPosition, "10");
    // A 'G' in the V-neck table turns mode 3 into mode 10, and the outline then closes with 1 turn
    // each way.
    form.Table(kVNeckKind, 1)[0] = Step('G', 1, 2);
    ASSERT_EQ(form.Builder().GetNeckMode(), 10);
    form.Table(kOutlineKind, 0)[10] = Step('G', 1, 4);
    const ShapeTable dst = Outline(0);
    EXPECT_EQ(dst[11].turns, 1.0F);
    EXPECT_EQ(dst[12].turns, 1.0F);
}

// The shoulder steps of a neck piece keep the turns of the table on both edges, so that a
// symmetric piece's shoulders slope alike: the left one starts no later than the right.
TEST_F(MouldNormalise, ANecksShouldersKeepTheirTurnsOnBothEdges) {
    for (const char* ini : {"", "[Compile]\nNECK_MODE=2\n"}) {
        CMould& form = Make(ini);
        form.SetSelection(id::kNeckMode, 3);
        form.SetText(id::kBaseWidth, "10");
        form.SetText(id::kNeckPosition, "10");
        ASSERT_TRUE(form.Builder().GetNeckMode() == 3 || form.Builder().GetNeckMode() == 9);
        for (const int side : {0, 1}) {
            ShapeTable& table = form.Table(kOutlineKind, side);
            table[0] = Step('G', 1, 1);
            table[4] = Step('G', 1, 2, 3);
            table[5] = Step('G', 1, 2);
        }
        const ShapeTable left = Outline(0);
        const ShapeTable right = Outline(1);
        // Equal input tables must give equal shoulders although the closing steps above them
        // differ between the edges in these modes. A half turn shifted on one side would show in
        // the turns or in the mask.
        EXPECT_TRUE(SameSteps(left, right, 0, 5)) << form.Builder().GetNeckMode();
        EXPECT_EQ(left[4].flags & kShapeRowHalfTurnMask, 0) << form.Builder().GetNeckMode();
        EXPECT_EQ(left[4].turns, 1.0F);
        EXPECT_EQ(left[5].turns, 1.0F);
    }
}

TEST_F(MouldNormalise, AutomaticNeckJudgesTheNeckByTheVNeckTables) {
    CMould& form = Make("[InitData]\nAUTONECK=1\n");
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "10");
    form.Table(kOutlineKind, 0)[10] = Step('G', 1, 4);
    EXPECT_EQ(Outline(0)[11].turns, 0.5F);  // no V-neck rows: no neck
    // No neck position is entered. One row in the right V-neck table is enough for the left
    // outline to close as under a neck.
    form.Table(kVNeckKind, 1)[0] = Step('-', 1, 2);
    EXPECT_EQ(Outline(0)[11].turns, 0.0F);
}

TEST_F(MouldNormalise, BindOffsMoveToTheirRowParity) {
    struct Case {
        const char* what;
        bool twoSystems;
        int side;
        float turns;   // of the bind-off step, after 1 plain turn
        bool moved;    // a plain half turn inserted after it
        float after;   // its turns then
        int rowsPerTurn;
    };
    // One system wants the bind-off on an even row at the left and an odd row at the right; two
    // systems want an odd row. The step below is 2 rows, so it does not change the parity: 1.5
    // turns are 3 rows, odd, and 1 turn is 2, even.
    const Case cases[] = {
        {"one system left, odd", false, 0, 1.5F, true, 1.0F, 2},
        {"one system left, even", false, 0, 1, false, 1, 2},
        {"one system right, even", false, 1, 1, true, 0.5F, 2},
        {"one system right, odd", false, 1, 1.5F, false, 1.5F, 2},
        {"two systems, even", true, 0, 1, true, 0.5F, 2},
        {"two systems, odd", true, 1, 1.5F, false, 1.5F, 2},
    };
    for (const Case& c : cases) {
        for (const char letter : {'P', 'L'}) {
            Make("[InitData]\nGauze2=2\n");
            if (c.twoSystems) TwoSystems();
            ShapeTable table{};
            table[0] = Step('-', 1, 1);
            table[1] = Step(letter, c.turns, 4, 3);
            table[1].narrowing = 2;
            table[1].height = 7;
            table[2] = Step('-', 1, 5);
            table[49] = Step('J', 1, 9);
            form_->Builder().AlignBindOffRows(table, c.side);
            const std::string what = std::string(c.what) + " " + letter;
            EXPECT_EQ(table[1].turns, c.after) << what;
            EXPECT_EQ(table[1].rowsPerTurn, c.rowsPerTurn) << what;
            // The bind-off gives up half a turn, one row, and the inserted plain step takes it.
            // The step above therefore starts where it did before: the bind-off's height falls to
            // 6 and the plain step has the old 7.
            EXPECT_EQ(table[1].height, c.moved ? 6 : 7) << what;
            if (!c.moved) {
                ExpectStep(table[2], '-', 1, 5, 1, what);
                continue;
            }
            // With one system the inserted step keeps the bind-off's repeat of 3 and its narrowing
            // of 2; with two systems it is a bare single step.
            ExpectStep(table[2], '0', 0.5F, 0, c.twoSystems ? 1 : 3, what);
            EXPECT_EQ(table[2].narrowing, c.twoSystems ? 0 : 2) << what;
            EXPECT_EQ(table[2].height, 7) << what;
            ExpectStep(table[3], '-', 1, 5, 1, what);
            EXPECT_EQ(table[49].op, '0') << what;  // the old step 48; step 49 dropped
        }
    }
}

TEST_F(MouldNormalise, OneSystemBindOffsCountAtTwoRowsATurn) {
    Make();
    ShapeTable table{};
    table[0] = Step('P', 1, 4);
    table[0].rowsPerTurn = 3;  // 3 rows: odd on the left
    form_->Builder().AlignBindOffRows(table, 0);
    EXPECT_EQ(table[0].turns, 1.0F);  // 3 × 1 / 2 − 0.5
    EXPECT_EQ(table[0].rowsPerTurn, 2);
    EXPECT_EQ(table[1].rowsPerTurn, 2);
    // The bind-off's 1 turn now counts 2 rows and the inserted half turn 1, which keeps the 3 rows
    // it had at three rows a turn.
    EXPECT_EQ(korvane::GetTableHeight(table, 49), 3);
}

TEST_F(MouldNormalise, ANeckBelowTheBindOffCountsAsTwoSystems) {
    // Neck row 11 below the bind-off at row 24: the parity of two systems.
    CMould& form = Make();
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "10");
    form.SetText(id::kNeckPosition, "5.5");
    ASSERT_EQ(form.Builder().GetNeckRow(), 11);
    ShapeTable table{};
    table[0] = Step('0', 11);
    table[1] = Step('P', 1, 4);
    // 11 plain turns and 1 of bind-off end at row 24. The neck calls for an odd row, so the
    // bind-off stops at 23 and a plain half turn fills the last row.
    form_->Builder().AlignBindOffRows(table, 0);  // left, even: one system would leave it
    EXPECT_EQ(table[1].turns, 0.5F);
    EXPECT_EQ(table[2].op, '0');
    EXPECT_EQ(table[2].turns, 0.5F);
    // The cut neck does not count.
    form.SetSelection(id::kNeckMode, 1);
    table = ShapeTable{};
    table[0] = Step('0', 11);
    table[1] = Step('P', 1, 4);
    form_->Builder().AlignBindOffRows(table, 0);
    EXPECT_EQ(table[1].turns, 1.0F);
}

}  // namespace mould_normalise_test
