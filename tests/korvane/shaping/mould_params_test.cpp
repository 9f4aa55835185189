/*
 * Checks the values the shaping form works out from its controls: neck mode and row, rib rows and
 * height, widths, mark codes and the rib chosen. A test gives settings text to Make, sets controls
 * or table steps, then reads the getters through the form or its Builder(). Other input comes from
 * the start sides in the form's document and from the module files in the fixture's folder. Make
 * fills the custom rib list, so those files have to be written before it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/temp_folder.h"

namespace mould_params_test {

using korvane::CMould;
using korvane::kOutlineKind;
using mould_fixture::Step;
namespace id = korvane::mould_id;

class MouldParams : public mould_fixture::MouldTest {};

// The ordinary neck opening of a piece whose neck position is `turns`.
void OrdinaryNeck(CMould& form, const std::string& turns) {
    // Selection 3 does not settle the mode by itself. With a base of 10 and no settings it is mode
    // 3; a base of 2, NECK_MODE or a pair of yarns leads to other modes.
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "10");
    form.SetText(id::kNeckPosition, turns);
}

struct NeckRowCase {
    const char* ini;
    bool twoSystems;
    const char* turns;
    int mode;
    int row;
};

TEST_F(MouldParams, NeckRowTakesTheParityOfItsMode) {
    // Turns are doubled to rows and then moved to the parity of the mode. 10.5 turns are 21 rows:
    // mode 3 wants odd and keeps them, mode 9 wants even and goes up to 22. 10 turns are 20 rows,
    // which mode 3 takes down to 19. Zero turns stay 0, meaning no neck row.
    const NeckRowCase cases[] = {
        {"", false, "10.5", 3, 21},
        {"[Compile]\nNECK_MODE=2\n", false, "10.5", 9, 22},
        {"", false, "10", 3, 19},
        {"[Compile]\nNECK_MODE=2\n[InitData]\nGauze2=2\nYARN1_PAIR=3\nYARN2_PAIR=4\n", true, "3", 18, 5},
        {"[Compile]\nNECK_MODE=1\n", false, "3", 5, 5},  // second carrier on the left: one less
        {"", false, "0", 3, 0},
    };
    for (const NeckRowCase& c : cases) {
        CMould& form = Make(c.ini);
        if (c.twoSystems) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        OrdinaryNeck(form, c.turns);
        EXPECT_EQ(form.Builder().GetNeckMode(), c.mode) << c.ini << c.turns;
        EXPECT_EQ(form.Builder().GetNeckRow(), c.row) << c.ini << c.turns;
    }
}

TEST_F(MouldParams, NeckModeFollowsTheComboTheBaseAndTheCarriers) {
    CMould& form = Make();
    // Selection 3 is skipped by the -1, as its mode depends on the base width and the carriers; it
    // is tried separately below.
    const int plain[] = {0, 1, 2, -1, 12, 16};
    for (int selection = 0; selection < 6; ++selection) {
        if (plain[selection] < 0) continue;
        form.SetSelection(id::kNeckMode, selection);
        EXPECT_EQ(form.Builder().GetNeckMode(), plain[selection]);
    }
    form.SetSelection(id::kNeckMode, -1);
    EXPECT_EQ(form.Builder().GetNeckMode(), -1);

    // A V-neck from a point: the second carrier (6 by default) starting right gives 6.
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "2");
    EXPECT_EQ(form.Builder().GetNeckMode(), 4);
    // Index 5 is carrier 6, since the array counts from 0.
    doc_.GauzeStartSides()[5] = 1;
    EXPECT_EQ(form.Builder().GetNeckMode(), 6);
    // Two systems without a second carrier count as one.
    form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
    EXPECT_EQ(form.Builder().GetNeckMode(), 6);
}

TEST_F(MouldParams, NeckModeWithYarnPairs) {
    CMould& form = Make("[InitData]\nGauze2=2\nYARN1_PAIR=3\nYARN2_PAIR=4\n");
    form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "2");
    // Two systems with a second carrier and both pairs give modes of their own, and the base width
    // again decides between the point (2 needles) and the wider neck (20).
    EXPECT_EQ(form.Builder().GetNeckMode(), 14);
    form.SetText(id::kBaseWidth, "20");
    EXPECT_EQ(form.Builder().GetNeckMode(), 15);
}

TEST_F(MouldParams, TheFormReadsOnlyItsOwnDocumentsStartSides) {
    CMould& form = Make();
    korvane::CKorvaneDoc other;
    // Mode 6 here would mean that the start sides are shared between documents; the form's own
    // document still has its default, so the answer stays 4.
    other.GauzeStartSides()[5] = 1;
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "2");
    EXPECT_EQ(form.Builder().GetNeckMode(), 4);
    EXPECT_EQ(&form.Document(), &doc_);
}

TEST_F(MouldParams, RibRowsAreOddAboveAnInnerAddAtTheRight) {
    struct Case {
        const char* turns;
        bool innerAdd;
        int rows;
        uint8_t flag;
    };
    // An 'N' as the right edge's first step calls for an odd count. 5 turns are 10 rows and go
    // down to 9, while 6 turns are 12 and go up to 13, so the correction is not in one direction.
    // The flag tells that the count was changed: 5.5 turns are 11 rows already and leave it 0.
    const Case cases[] = {{"5", true, 9, 1}, {"6", true, 13, 1}, {"5", false, 10, 0}, {"5.5", true, 11, 0}};
    for (const Case& c : cases) {
        CMould& form = Make();
        if (c.innerAdd) form.Table(kOutlineKind, 1)[0] = Step('N', 1, 2);
        form.SetText(id::kRibTurns, c.turns);
        uint8_t flag = 0;
        EXPECT_EQ(form.Builder().GetRibRows(&flag), c.rows) << c.turns;
        EXPECT_EQ(flag, c.flag) << c.turns;
    }
}

TEST_F(MouldParams, RibHeightAddsTheStartRowsToTheModule) {
    CMould& form = Make();
    EXPECT_EQ(form.GetRibHeight(), 0);  // no module yet
    // The module's width and height; the reader needs no more.
    ASSERT_TRUE(zt_test::WriteBinaryFile(folder_ / "Rib/Standard/UserRib.mdl", {2, 0, 40, 0}));
    EXPECT_EQ(form.GetRibHeight(), 40);
    form.Table(kOutlineKind, 1)[0] = Step('-', 0.2F, 1);
    form.Table(kOutlineKind, 1)[1] = Step('N', 1, 2);
    // The outline's start adds 2 rows to the module's 40 while the 'N' follows the short first
    // step, and 1 row once a plain step stands there.
    EXPECT_EQ(form.GetRibHeight(), 42);
    form.Table(kOutlineKind, 1)[1] = Step('0', 1);
    EXPECT_EQ(form.GetRibHeight(), 41);
}

TEST_F(MouldParams, GettersParseTheControlsAtEveryCall) {
    CMould& form = Make();
    form.SetText(id::kBaseWidth, "12");
    EXPECT_EQ(form.Builder().GetBaseWidth(), 12);
    form.SetText(id::kBaseWidth, "x");
    EXPECT_EQ(form.Builder().GetBaseWidth(), 0);
    // Only the leading number is read, so a unit after it does no harm, and text without a number
    // counts as 0. An offset may be negative; a shoulder width below zero is taken as 0.
    form.SetText(id::kOffset, "-5px");
    EXPECT_EQ(form.Builder().GetOffset(), -5);
    form.SetText(id::kStartWidth, "x");
    EXPECT_EQ(form.Builder().GetStartWidth(), 0);
    form.SetText(id::kIdleTurns, "2.5");
    EXPECT_EQ(form.Builder().GetIdleRows(), 5);
    form.SetText(id::kLycraTurns, "3");
    EXPECT_EQ(form.Builder().GetLycraRows(), 6);
    form.SetText(id::kLeftShoulder, "-4");
    EXPECT_EQ(form.Builder().GetLeftShoulderWidth(), 0);
    EXPECT_EQ(form.Builder().GetSystemNum(), 1);
    form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
    EXPECT_EQ(form.Builder().GetSystemNum(), 2);
    EXPECT_EQ(form.IsBackPiece(), 0);
    form.CheckRadio(id::kFrontPiece, id::kBackPiece, id::kBackPiece);
    EXPECT_EQ(form.IsBackPiece(), 1);
}

TEST_F(MouldParams, MarkCodes) {
    CMould& form = Make();
    const uint8_t codes[] = {0, 61, 4};
    for (int kind = 0; kind < 3; ++kind) {
        form.SetSelection(id::kMarkStyle, kind);
        EXPECT_EQ(form.Builder().GetMarkCode(), codes[kind]);
        EXPECT_EQ(form.Builder().GetCentreMarkCode(), codes[kind]);  // no neck row
    }
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kBaseWidth, "10");
    form.SetText(id::kNeckPosition, "10");
    // The mark style still selects code 4. It is the neck row that makes the centre mark 0.
    EXPECT_EQ(form.Builder().GetCentreMarkCode(), 0);
    form.SetSelection(id::kSizeMarks, 8);
    EXPECT_EQ(form.Builder().GetSizeMarkCount(), 8);
}

TEST_F(MouldParams, RibKindAndNameFollowTheRadios) {
    ASSERT_TRUE(zt_test::WriteTextFile(folder_ / "Rib/Custom/one.mdl", ""));
    ASSERT_TRUE(zt_test::WriteTextFile(folder_ / "Rib/Custom/two.mdl", ""));
    CMould& form = Make();
    EXPECT_EQ(form.Builder().GetRibKind(), 0x41);
    EXPECT_EQ(form.Builder().GetRibName(), "圆筒");
    struct Case {
        uint8_t kind;
        uint8_t readBack;
        const char* name;
        bool custom;
    };
    // All four kinds are set on one form in turn. 0x81 is the second custom name, counted from 0.
    // 0x07 reads back as 0x81, and 0x02 comes back as 0x42, so a caller must not expect the kind
    // it set.
    const Case cases[] = {{0x43, 0x43, "2x1", false},
                          {0x81, 0x81, "two", true},
                          {0x07, 0x81, "two", true},
                          {0x02, 0x42, "1x1", false}};
    for (const Case& c : cases) {
        form.SetRibKind(c.kind);
        EXPECT_EQ(form.Builder().GetRibKind(), c.readBack) << int(c.kind);
        EXPECT_EQ(form.Builder().GetRibName(), c.name) << int(c.kind);
        EXPECT_EQ(form.Builder().IsCustomRib(), c.custom);
        EXPECT_EQ(form.IsEnabled(id::kCustomRib), c.custom);
        EXPECT_EQ(form.IsEnabled(id::kRibType), !c.custom);
        EXPECT_EQ(form.IsEnabled(id::kIdleTurns), !c.custom);
    }
    form.SetSelection(id::kCustomRib, -1);
    form.SetCheck(id::kStandardRib, false);
    // With no custom name selected and the standard radio off there is no rib to name, so the kind
    // is 0x7F and the path falls back to UserRib.mdl.
    EXPECT_EQ(form.Builder().GetRibKind(), 0x7F);
    EXPECT_EQ(std::filesystem::path(form.GetRibFilePath()).filename(), "UserRib.mdl");
}

TEST_F(MouldParams, CustomRibListHoldsTheModulesSortedIgnoringCase) {
    for (const char* name : {"b.mdl", "A.mdl", "c.txt"})
        ASSERT_TRUE(zt_test::WriteTextFile(folder_ / (std::string("Rib/Custom/") + name), ""));
    CMould& form = Make();
    EXPECT_EQ(form.Control(id::kCustomRib).items, (std::vector<std::string>{"A", "b"}));
    EXPECT_EQ(form.Selection(id::kCustomRib), 0);
    form.SetSelection(id::kCustomRib, 1);
    std::filesystem::remove(folder_ / "Rib/Custom/b.mdl");
    // The result is one more than the names in the list: 2 with only A left, 1 with none. The
    // selection of 1 no longer exists and falls to 0, then to -1 when the list is empty.
    EXPECT_EQ(form.FillCustomRibList(), 2);
    EXPECT_EQ(form.Selection(id::kCustomRib), 0);  // kept within the names left
    std::filesystem::remove(folder_ / "Rib/Custom/A.mdl");
    EXPECT_EQ(form.FillCustomRibList(), 1);
    EXPECT_EQ(form.Selection(id::kCustomRib), -1);
    EXPECT_EQ(form.Builder().GetRibName(), "圆筒");
}

}  // namespace mould_params_test
