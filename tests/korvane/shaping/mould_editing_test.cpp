/*
 * These tests drive the editing side of the shape form: inserting, deleting, resetting, copying
 * and pasting steps, typing cells, and switching unit, table and symmetry. Each one builds a form,
 * writes steps straight into its tables or types them through a cell, calls the handler under
 * test, and reads back the stored steps or the shown text. Direct table writes bypass the
 * handlers, so mirroring and derived values show up only after the next typed cell or handler
 * call. The clipboard and the unit outlive a single form, and one test checks this with a second
 * form on another document.
 */
#include <gtest/gtest.h>

#include <string>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_editing_test {

using korvane::CMould;
using korvane::kMarkKind;
using korvane::kOutlineKind;
using korvane::kVNeckKind;
using korvane::ShapeTable;
using korvane::tagSHAPEROW;
using mould_fixture::SameSteps;
using mould_fixture::Step;
namespace id = korvane::mould_id;

// The helpers work through form_, so a test has to call Make() before using them.
class MouldEditing : public mould_fixture::MouldTest {
protected:
    // Steps 0..n-1 of the left outline numbered by their needles (1..n).
    void NumberSteps(int n) {
        // A step's needle count tells where it came from after a move, and since numbering starts
        // at 1, a count of 0 cannot be a numbered step. Only the left table is written, so numbers
        // found on the right got there by mirroring.
        for (int i = 0; i < n; ++i) form_->Table(kOutlineKind, 0)[static_cast<size_t>(i)] = Step('-', 1, i + 1);
    }
    int NeedlesAt(int kind, int side, int step) const {
        return korvane::GetRowNeedles(&form_->Table(kind, side)[static_cast<size_t>(step)]);
    }
    bool IsFresh(const tagSHAPEROW& step) const {
        // A fresh step repeats once, not zero times, and its rows per turn follow the current
        // unit, so this check also holds after a unit change.
        return step.op == '0' && step.turns == 0 && korvane::GetRowNeedles(&step) == 0 && step.repeat == 1 &&
               step.rowsPerTurn == korvane::ShapeUnit() && step.speed == 8;
    }
    void Select(int first, int last) {
        // The old selection is replaced, not extended.
        form_->TableList().selectedRows.clear();
        for (int row = first; row <= last; ++row) form_->TableList().selectedRows.push_back(row);
    }
};

TEST_F(MouldEditing, InsertAndDeleteOnTheLastRowLeaveAFreshStep) {
    Make();
    Asymmetric();
    NumberSteps(50);
    form_->TableList().currentRow = 49;
    form_->OnInsertRow();
    EXPECT_TRUE(IsFresh(form_->Table(kOutlineKind, 0)[49]));
    EXPECT_EQ(NeedlesAt(kOutlineKind, 0, 48), 49);
    // Numbered again because the insert already left step 49 fresh, and the delete would otherwise
    // prove nothing.
    NumberSteps(50);
    form_->OnDeleteRow();
    EXPECT_TRUE(IsFresh(form_->Table(kOutlineKind, 0)[49]));
    EXPECT_EQ(NeedlesAt(kOutlineKind, 0, 48), 49);
}

TEST_F(MouldEditing, InsertDeleteAndResetMoveTheStepsAndMirrorWhenSymmetric) {
    Make();
    NumberSteps(5);
    form_->TableList().currentRow = 1;
    form_->OnInsertRow();
    EXPECT_TRUE(IsFresh(form_->Table(kOutlineKind, 0)[1]));
    // Old step 1, with 2 needles, moved down to step 2; the last numbered step, with 5, moved from
    // step 4 to step 5.
    EXPECT_EQ(NeedlesAt(kOutlineKind, 0, 2), 2);
    EXPECT_EQ(NeedlesAt(kOutlineKind, 0, 5), 5);
    EXPECT_EQ(NeedlesAt(kOutlineKind, 1, 5), 5);  // the whole right table follows
    form_->OnDeleteRow();
    EXPECT_EQ(NeedlesAt(kOutlineKind, 0, 1), 2);
    EXPECT_EQ(NeedlesAt(kOutlineKind, 1, 4), 5);
    form_->OnResetRow();
    EXPECT_TRUE(IsFresh(form_->Table(kOutlineKind, 1)[1]));
    // Resetting clears the current step in place: step 2 keeps its 3 needles and nothing moves up.
    EXPECT_EQ(NeedlesAt(kOutlineKind, 1, 2), 3);
    form_->OnResetPage();
    EXPECT_TRUE(IsFresh(form_->Table(kOutlineKind, 0)[2]));
    EXPECT_TRUE(IsFresh(form_->Table(kOutlineKind, 1)[2]));
}

TEST_F(MouldEditing, PasteNeverWritesPastTheLastStep) {
    Make();
    Asymmetric();
    NumberSteps(10);
    // Steps 3 to 5 carry 4, 5 and 6 needles. Pasted at step 48, only the first two fit, and the 6
    // is dropped.
    Select(3, 5);
    form_->OnCopyRows();
    const ShapeTable before = form_->Table(kOutlineKind, 0);
    Select(48, 48);
    form_->OnPasteRows();
    EXPECT_EQ(NeedlesAt(kOutlineKind, 0, 48), 4);
    EXPECT_EQ(NeedlesAt(kOutlineKind, 0, 49), 5);
    EXPECT_TRUE(SameSteps(form_->Table(kOutlineKind, 0), before, 0, 47));
}

TEST_F(MouldEditing, PasteWithoutSelectionOrClipboardChangesNothing) {
    Make();
    NumberSteps(10);
    const ShapeTable before = form_->Table(kOutlineKind, 0);
    Select(2, 2);
    form_->OnPasteRows();  // nothing copied yet
    form_->TableList().selectedRows.clear();
    form_->OnCopyRows();
    form_->OnPasteRows();
    Select(0, 1);
    form_->OnCopyRows();
    form_->TableList().selectedRows.clear();
    form_->OnPasteRows();  // copied, but no row selected
    EXPECT_TRUE(SameSteps(form_->Table(kOutlineKind, 0), before));
}

TEST_F(MouldEditing, TheClipboardAndTheUnitAreSharedByEveryForm) {
    Make();
    NumberSteps(3);
    Select(0, 2);
    form_->OnCopyRows();
    // The list index is one less than the unit, so index 2 means 3 rows a turn.
    form_->SetSelection(id::kUnit, 2);
    form_->OnSelchangeUnit();
    EXPECT_EQ(korvane::ShapeUnit(), 3);
    // Step 7 of the mark table was never edited, so the unit change reaches untouched steps and
    // tables that are not shown.
    EXPECT_EQ(form_->Table(kMarkKind, 0)[7].rowsPerTurn, 3);

    korvane::CKorvaneDoc otherDoc;
    CMould other(otherDoc, false);
    EXPECT_EQ(other.Selection(id::kUnit), 2);
    EXPECT_EQ(other.Table(kVNeckKind, 1)[0].rowsPerTurn, 3);
    // Three copied steps pasted from row 10 fill steps 10 to 12, so the last one, with 3 needles,
    // lands on step 12.
    other.TableList().selectedRows = {10};
    other.OnPasteRows();
    EXPECT_EQ(korvane::GetRowNeedles(&other.Table(kOutlineKind, 0)[12]), 3);
    EXPECT_EQ(korvane::GetRowNeedles(&other.Table(kOutlineKind, 1)[12]), 3);  // symmetric
}

TEST_F(MouldEditing, TypedCellsAreStoredAsTheColumnSays) {
    Make();
    struct Case {
        int column;
        const char* text;
        int (*read)(const tagSHAPEROW&);
        int value;
    };
    // Values too large for their field lose the high part: 1500 − 1024 = 476 needles and 258 − 256
    // = 2 repeats. An operation keeps only the first character typed, and text that is no number
    // gives 0 needles.
    const Case cases[] = {
        {2, "p", [](const tagSHAPEROW& s) { return int(s.op); }, 'p'},
        {2, "-5", [](const tagSHAPEROW& s) { return int(s.op); }, '-'},
        {3, "1500", [](const tagSHAPEROW& s) { return korvane::GetRowNeedles(&s); }, 476},
        {3, "x", [](const tagSHAPEROW& s) { return korvane::GetRowNeedles(&s); }, 0},
        {4, "258", [](const tagSHAPEROW& s) { return int(s.repeat); }, 2},
        {5, "3", [](const tagSHAPEROW& s) { return int(s.narrowing); }, 3},
        {6, "2", [](const tagSHAPEROW& s) { return int(s.steal); }, 2},
        {7, "9", [](const tagSHAPEROW& s) { return int(s.speed); }, 9},
        {8, "61", [](const tagSHAPEROW& s) { return int(s.colour); }, 61},
        {9, "3", [](const tagSHAPEROW& s) { return int(s.economiser); }, 3},
    };
    // All cases type into the same step, so the order matters: the '-' and the 0 needles expected
    // in the cells after the loop are left by the last case of columns 2 and 3.
    for (const Case& c : cases) {
        Type(2, c.column, c.text);
        EXPECT_EQ(c.read(form_->Table(kOutlineKind, 0)[2]), c.value) << c.column << " " << c.text;
    }
    Type(2, 1, "2.5");
    EXPECT_FLOAT_EQ(form_->Table(kOutlineKind, 0)[2].turns, 2.5F);
    EXPECT_EQ(form_->TableList().cells[2][1], "2.5");
    EXPECT_EQ(form_->TableList().cells[2][2], "-");
    EXPECT_EQ(form_->TableList().cells[2][3], "0");
}

TEST_F(MouldEditing, SymmetricTypingReplacesTheOtherTableButNeverInTheMarkTable) {
    Make();
    // A step far from the typed one, present only on the right, shows that the whole table is
    // replaced and not just the edited step.
    form_->Table(kOutlineKind, 1)[20] = Step('+', 3, 4);
    Type(3, 3, "6");
    EXPECT_TRUE(SameSteps(form_->Table(kOutlineKind, 1), form_->Table(kOutlineKind, 0)));
    EXPECT_EQ(NeedlesAt(kOutlineKind, 1, 3), 6);

    form_->SetSelection(id::kTableTab, kMarkKind);
    form_->OnSelchangeTableTab();
    EXPECT_EQ(form_->TableList().titles[5], "隔针");
    const ShapeTable outline = form_->Table(kOutlineKind, 0);
    Type(4, 3, "7");
    EXPECT_EQ(NeedlesAt(kMarkKind, 0, 4), 7);
    EXPECT_TRUE(SameSteps(form_->Table(kOutlineKind, 0), outline));
    // Right of "隔针" the mark table stores nothing; the cell keeps the typed text.
    Type(4, 7, "12");
    EXPECT_EQ(form_->Table(kMarkKind, 0)[4].speed, 0);
    EXPECT_EQ(form_->TableList().cells[4][7], "12");

    form_->SetSelection(id::kTableTab, kOutlineKind);
    form_->OnSelchangeTableTab();
    EXPECT_EQ(form_->TableList().titles[5], "收针目数");
}

TEST_F(MouldEditing, AutomaticNeckPositionIsTheRowsAboveTheVNeck) {
    Make("[InitData]\nAUTONECK=1\n");
    Asymmetric();
    form_->Table(kOutlineKind, 0)[0] = Step('0', 100);
    form_->Table(kOutlineKind, 1)[0] = Step('0', 95);
    Type(0, 1, "100");
    EXPECT_EQ(form_->Text(id::kNeckPosition), "0");  // no V-neck steps
    form_->Table(kVNeckKind, 0)[0] = Step('0', 20);
    // Typing the same value again is what recalculates the position after the direct write to the
    // V-neck table. The result is 100 − 20 = 80, not 95 − 20 from the shorter right edge.
    Type(0, 1, "100");
    EXPECT_EQ(form_->Text(id::kNeckPosition), "80");
    form_->OnResetAll();
    EXPECT_EQ(form_->Text(id::kNeckPosition), "0");
}

TEST_F(MouldEditing, HeightColumnShowsTurnsAtEveryUnit) {
    Make();
    Type(0, 1, "6");
    EXPECT_EQ(form_->TableList().cells[0][10], "6");
    // A step without turns shows 0, not the 6 of the step before it.
    EXPECT_EQ(form_->TableList().cells[1][10], "0");
    EXPECT_EQ(form_->Table(kOutlineKind, 0)[0].height, 12);
    form_->SetSelection(id::kUnit, 2);
    form_->OnSelchangeUnit();
    EXPECT_EQ(form_->TableList().cells[0][10], "6");
    EXPECT_EQ(form_->Table(kOutlineKind, 0)[0].height, 18);
    // Height is stored in whole rows: 2.5 turns × 3 rows = 7.5, cut to 7, which is shown as 7 / 3
    // = 2.33333 turns.
    Type(0, 1, "2.5");
    EXPECT_EQ(form_->TableList().cells[0][10], "2.33333");
    EXPECT_EQ(form_->Table(kOutlineKind, 0)[0].height, 7);
}

TEST_F(MouldEditing, SymmetryCopiesTheReferenceSideOfTheShownKind) {
    Make();
    Asymmetric();
    EXPECT_EQ(form_->Control(id::kSideTab).items.size(), 2U);
    EXPECT_TRUE(form_->IsEnabled(id::kBaseRight));
    form_->CheckRadio(id::kBaseLeft, id::kBaseRight, id::kBaseRight);
    form_->OnBaseRight();
    EXPECT_EQ(form_->CurrentSide(), 1);
    // Only the right side gets steps, in both kinds, so the checks below can tell which way the
    // copy ran and which kind it covered.
    form_->Table(kOutlineKind, 1)[0] = Step('-', 1, 3);
    form_->Table(kVNeckKind, 1)[0] = Step('-', 1, 4);
    form_->CheckRadio(id::kSymmetric, id::kAsymmetric, id::kSymmetric);
    form_->OnSymmetric();
    EXPECT_EQ(form_->Control(id::kSideTab).items, (std::vector<std::string>{"右侧"}));
    EXPECT_FALSE(form_->IsEnabled(id::kBaseLeft));
    EXPECT_EQ(NeedlesAt(kOutlineKind, 0, 0), 3);
    EXPECT_EQ(NeedlesAt(kVNeckKind, 0, 0), 0);  // the other kind is left as it is
    // The single remaining tab still stands for side 1, so the tab's index cannot be taken as the
    // side.
    EXPECT_EQ(form_->CurrentSide(), 1);
}

TEST_F(MouldEditing, AnInvalidUnitChoiceFallsBackToTwo) {
    Make();
    // An index of −1 would give a unit of 0 by the index-plus-one rule; the form instead takes 2
    // and moves the list to index 1 to match.
    form_->SetSelection(id::kUnit, -1);
    form_->OnSelchangeUnit();
    EXPECT_EQ(korvane::ShapeUnit(), 2);
    EXPECT_EQ(form_->Selection(id::kUnit), 1);
}

}  // namespace mould_editing_test
