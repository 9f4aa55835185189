/*
 * Drives a shaping form through its controls and checks the texts, tables, radio buttons and
 * message boxes that result. Each test calls Make, which writes zt.ini before building the form,
 * so the settings are in place when the form reads them. SetText runs the form's edit handling at
 * once, while a write through Table() only changes the step, and dependent figures follow at
 * UpdateFigures or a later edit. Messages gather in boxes_ for the whole test, so the expected
 * counts are running totals.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/temp_folder.h"

namespace mould_form_test {

using korvane::CMould;
using korvane::kOutlineKind;
using korvane::kVNeckKind;
using mould_fixture::Step;
namespace id = korvane::mould_id;

class MouldForm : public mould_fixture::MouldTest {};

TEST_F(MouldForm, ANewFormShowsTheInitialState) {
    CMould& form = Make();
    for (const int edit : {id::kStartWidth, id::kTailMaxWidth, id::kTopWidth}) EXPECT_EQ(form.Text(edit), "200");
    for (const int figure : {id::kLeftOverhang, id::kRightOverhang, id::kLeftShoulder, id::kRightShoulder,
                             id::kOffset, id::kBaseWidth, id::kNeckPosition})
        EXPECT_EQ(form.Text(figure), "0") << figure;
    EXPECT_EQ(form.Text(id::kIdleTurns), "1.5");
    EXPECT_EQ(form.Text(id::kRibTurns), "10");
    EXPECT_EQ(form.Selection(id::kRibType), 1);
    EXPECT_EQ(form.Builder().GetRibName(), "圆筒");
    EXPECT_EQ(form.Selection(id::kUnit), 1);
    // The unit lives outside the form as shared state, which the fixture resets around each test.
    // Combo index 1 stands for the unit value 2, so the two numbers differ on purpose.
    EXPECT_EQ(korvane::ShapeUnit(), 2);
    EXPECT_EQ(form.Selection(id::kTailStyle), 1);
    EXPECT_EQ(form.Control(id::kTableTab).items, (std::vector<std::string>{"外形", "V领", "记号"}));
    // A new form is symmetric, so just the left side has a tab.
    EXPECT_EQ(form.Control(id::kSideTab).items, (std::vector<std::string>{"左侧"}));
    EXPECT_EQ(form.Control(id::kCastOff).items.front(), "自动");
    for (const int radio : {id::kSymmetric, id::kSameRows, id::kOneSystem, id::kBaseLeft, id::kFrontPiece,
                            id::kStandardRib})
        EXPECT_TRUE(form.IsChecked(radio)) << radio;
    // The left base is checked above yet disabled here: the choice is held while the control can't
    // be used.
    EXPECT_FALSE(form.IsEnabled(id::kBaseLeft));
    EXPECT_FALSE(form.IsEnabled(id::kBaseRight));
    EXPECT_TRUE(form.IsEnabled(id::kNeckPosition));
    EXPECT_EQ(form.ModeFlags(), 0U);
    // Steps are indexed from 0 but shown from 1, so index 49 is the row labelled 50 below.
    const korvane::tagSHAPEROW& step = form.Table(kOutlineKind, 0)[49];
    EXPECT_EQ(step.op, '0');
    EXPECT_EQ(step.rowsPerTurn, 2);
    EXPECT_EQ(step.repeat, 1);
    EXPECT_EQ(step.speed, 8);
    EXPECT_EQ(form.Table(korvane::kMarkKind, 0)[0].speed, 0);
    EXPECT_EQ(form.TableList().titles[5], "收针目数");
    EXPECT_EQ(form.TableList().cells[49][0], "50");
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(MouldForm, HeadYarnStyleComesFromTheSettingAsWritten) {
    // The match is case-sensitive: "ZTT" gives index 4, but "ztt", like an unknown or empty value,
    // falls back to 1, the standard style.
    const std::pair<const char*, int> cases[] = {
        {"NO", 0}, {"XYQ", 2}, {"QDB", 3}, {"ZTT", 4}, {"ztt", 1}, {"other", 1}, {"", 1}};
    for (const auto& [stored, index] : cases) {
        Make(std::string("[TAIL]\nTAIL=") + stored + "\n");
        EXPECT_EQ(form_->Selection(id::kTailStyle), index) << stored;
    }
}

TEST_F(MouldForm, ModeFlagsComeFromTheSettings) {
    CMould& form = Make("[InitData]\nMUSHU=1\nAUTONECK=1\n");
    EXPECT_EQ(form.ModeFlags(), 3U);
    EXPECT_EQ(form.TableList().titles[5], "几支边");
    EXPECT_FALSE(form.IsEnabled(id::kNeckPosition));
    // Rewriting zt.ini doesn't touch the open form by itself; OnNew reads the settings again,
    // which clears both flags and brings back the column title and the neck position field.
    folder_.WriteIni("");
    form.OnNew();
    EXPECT_EQ(form.ModeFlags(), 0U);
    EXPECT_EQ(form.TableList().titles[5], "收针目数");
    EXPECT_TRUE(form.IsEnabled(id::kNeckPosition));
}

TEST_F(MouldForm, OverhangsShareTheSpareWidth) {
    struct Case {
        const char* maxWidth;
        const char* left;
        const char* right;
    };
    // The spare is the maximum width less the start width of 200. The left gets half, cut toward
    // zero, and the right gets the rest: 221 leaves 21, split 10 and 11; 199 leaves -1, split 0
    // and -1.
    const Case cases[] = {{"220", "10", "10"}, {"221", "10", "11"}, {"199", "0", "-1"}};
    CMould& form = Make();
    for (const Case& c : cases) {
        form.SetText(id::kTailMaxWidth, c.maxWidth);
        EXPECT_EQ(form.Text(id::kLeftOverhang), c.left) << c.maxWidth;
        EXPECT_EQ(form.Text(id::kRightOverhang), c.right) << c.maxWidth;
        EXPECT_EQ(form.Builder().GetOverhang(1), std::stoi(c.right));
    }
}

TEST_F(MouldForm, ShouldersSplitTheStartWidth) {
    CMould& form = Make();
    form.SetText(id::kStartWidth, "201");
    EXPECT_EQ(form.Text(id::kLeftShoulder), "100");
    EXPECT_EQ(form.Text(id::kRightShoulder), "101");
    EXPECT_EQ(form.Text(id::kTopWidth), "201");
    // The offset moves needles from one shoulder to the other and keeps their sum: 100 + 3 = 103
    // and 101 - 3 = 98, still 201.
    form.SetText(id::kOffset, "3");
    EXPECT_EQ(form.Text(id::kLeftShoulder), "103");
    EXPECT_EQ(form.Text(id::kRightShoulder), "98");
    // A narrowing of 5 × 2 at the left (mirrored to the right) takes 10 needles a side.
    form.Table(kOutlineKind, 0)[0] = Step('-', 1, 5, 2);
    form.Table(kOutlineKind, 0)[0].narrowing = 2;
    form.Table(kOutlineKind, 1) = form.Table(kOutlineKind, 0);
    // The steps were written straight into the tables, so the figures must be recalculated here.
    // The top width becomes 201 - 20 = 181, and each shoulder loses 10: 103 to 93 and 98 to 88.
    form.UpdateFigures();
    EXPECT_EQ(form.Text(id::kTopWidth), "181");
    EXPECT_EQ(form.Text(id::kLeftShoulder), "93");
    EXPECT_EQ(form.Text(id::kRightShoulder), "88");
}

TEST_F(MouldForm, StartWidthCarriesTheMaximumWidthAsTheDigitsArrive) {
    CMould& form = Make();
    // Each text is one more keystroke of 150, so the unfinished values 1 and 15 must pass without
    // a message.
    for (const char* text : {"1", "15", "150"}) {
        form.SetText(id::kStartWidth, text);
        EXPECT_EQ(form.Text(id::kTailMaxWidth), text);
        EXPECT_EQ(form.Text(id::kTopWidth), text);
    }
    EXPECT_TRUE(boxes_.shown.empty());
    // Clearing the field counts as zero and is refused, and the dependent widths keep their last
    // good value, 150.
    form.SetText(id::kStartWidth, "");
    ASSERT_EQ(boxes_.shown.size(), 1U);
    EXPECT_EQ(boxes_.shown[0].text, "数据必须大于0");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_EQ(boxes_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
    EXPECT_EQ(form.Text(id::kTailMaxWidth), "150");
    EXPECT_EQ(form.Text(id::kTopWidth), "150");
}

TEST_F(MouldForm, NeckPositionMustNotBeNegative) {
    CMould& form = Make();
    form.SetText(id::kNeckPosition, "-1");
    ASSERT_EQ(boxes_.shown.size(), 1U);
    EXPECT_EQ(boxes_.shown[0].text, "数据不能小于0");

    Make("[InitData]\nAUTONECK=1\n");
    // Make has replaced the form, so the earlier reference is dangling and form_ must be used. The
    // count stays at 1 because boxes_ still holds the first form's message.
    form_->SetText(id::kNeckPosition, "-1");
    EXPECT_EQ(boxes_.shown.size(), 1U);  // automatic: the handler does nothing
}

TEST_F(MouldForm, SwappingSidesTwiceRestoresEverything) {
    CMould& form = Make();
    Asymmetric();
    form.Table(kOutlineKind, 0)[0] = Step('-', 1, 2, 3);
    form.Table(kVNeckKind, 1)[2] = Step('+', 2, 1);
    form.SetText(id::kOffset, "7");
    form.SetText(id::kTailMaxWidth, "221");
    const CMould& shown = form;
    // These are copies, not references, because the swap exchanges the live tables.
    const korvane::ShapeTable left = shown.Table(kOutlineKind, 0);
    const korvane::ShapeTable neckRight = shown.Table(kVNeckKind, 1);
    const std::string leftOverhang = form.Text(id::kLeftOverhang);
    const std::string rightOverhang = form.Text(id::kRightOverhang);
    EXPECT_EQ(leftOverhang, "16");  // 10 and the 6 needles narrowed at the left

    // One swap mirrors the whole piece: tables change sides, the offset changes sign, and the
    // base, the front or back choice and the current side all flip.
    form.OnSwapSides();
    EXPECT_EQ(form.Table(kOutlineKind, 1)[0].op, '-');
    EXPECT_EQ(form.Table(kVNeckKind, 0)[2].op, '+');
    EXPECT_EQ(form.Text(id::kOffset), "-7");
    EXPECT_TRUE(form.IsChecked(id::kBaseRight));
    EXPECT_FALSE(form.IsChecked(id::kBaseLeft));
    EXPECT_TRUE(form.IsChecked(id::kBackPiece));
    EXPECT_EQ(form.CurrentSide(), 1);

    form.OnSwapSides();
    EXPECT_TRUE(mould_fixture::SameSteps(form.Table(kOutlineKind, 0), left));
    EXPECT_TRUE(mould_fixture::SameSteps(form.Table(kVNeckKind, 1), neckRight));
    EXPECT_EQ(form.Text(id::kOffset), "7");
    EXPECT_EQ(form.Text(id::kLeftOverhang), leftOverhang);
    EXPECT_EQ(form.Text(id::kRightOverhang), rightOverhang);
    EXPECT_TRUE(form.IsChecked(id::kBaseLeft));
    EXPECT_TRUE(form.IsChecked(id::kFrontPiece));
    EXPECT_FALSE(form.IsChecked(id::kBackPiece));
    EXPECT_EQ(form.CurrentSide(), 0);
}

TEST_F(MouldForm, NewResetsTablesAndMainTextsAndRemovesTheAutomaticFile) {
    CMould& form = Make();
    // Must succeed, or the later check that the file is gone would pass without OnNew removing
    // anything.
    ASSERT_TRUE(zt_test::WriteTextFile(folder_ / "Src/zt.art", "x"));
    form.Table(kOutlineKind, 0)[3] = Step('-', 1, 2);
    form.SetText(id::kStartWidth, "150");
    form.SetText(id::kRibTurns, "4");
    form.SetSelection(id::kNeckMode, 3);
    form.OnNew();
    EXPECT_EQ(form.Table(kOutlineKind, 0)[3].op, '0');
    EXPECT_EQ(form.Text(id::kStartWidth), "200");
    EXPECT_EQ(form.Text(id::kTailMaxWidth), "200");
    EXPECT_EQ(form.Text(id::kRibTurns), "10");
    EXPECT_EQ(form.Selection(id::kNeckMode), 3);  // the other controls keep their state
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Src/zt.art"));
    form.OnNew();  // nothing left to remove: no message
    EXPECT_TRUE(boxes_.shown.empty());
}


TEST_F(MouldForm, DecMissHandedToTheFormCompletesSteals) {
    struct Case {
        bool decMiss;
        int needles;
        int steal;
    };
    // With the option on, the steal makes up the needles beyond the one stitch moved: 3 - 1 = 2
    // and 2 - 1 = 1. Four needles get none, and neither does any step with the option off.
    const Case cases[] = {{true, 3, 2}, {true, 2, 1}, {true, 4, 0}, {false, 3, 0}};
    for (const Case& c : cases) {
        CMould& form = Make({}, c.decMiss);
        korvane::ShapeTable source = form.Table(kOutlineKind, 0);
        source[0] = Step('-', 1, c.needles);
        source[0].narrowing = 1;
        korvane::ShapeTable normalised{};
        // Maker keeps the builder from its first use, and Make drops it, so each case is worked
        // out with its own decMiss.
        Maker().NormaliseOutline(normalised, source, 0);
        EXPECT_EQ(normalised[0].steal, c.steal) << c.decMiss << " " << c.needles;
    }
}

TEST_F(MouldForm, AStartWidthThatIsNoNumberReadsZeroAndFailsValidation) {
    CMould& form = Make();
    form.SetText(id::kStartWidth, "x");
    EXPECT_EQ(form.Builder().GetStartWidth(), 0);
    // This first message comes from the edit itself; Validate adds its own below.
    ASSERT_EQ(boxes_.shown.size(), 1U);
    EXPECT_EQ(boxes_.shown[0].text, "数据必须大于0");
    EXPECT_FALSE(Validate());
    ASSERT_EQ(boxes_.shown.size(), 2U);
    EXPECT_EQ(boxes_.shown[1].text, "起针宽度错误");

    // The start width is still wrong, yet the step's message is the one shown, so the outline
    // steps are checked before the width. Index 2 is reported as No.3.
    form.Table(kOutlineKind, 0)[2] = Step('+', 1, 0);
    EXPECT_FALSE(Validate());
    ASSERT_EQ(boxes_.shown.size(), 3U);
    EXPECT_EQ(boxes_.shown[2].text, "外形No.3针数不能为0");
}

}  // namespace mould_form_test
