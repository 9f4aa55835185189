// The checks before a piece is made, in their order and with their texts, and the check
// figures of "检查".

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/temp_folder.h"

namespace mould_validate_test {

using korvane::CMould;
using korvane::kOutlineKind;
using korvane::kVNeckKind;
using korvane::ShapeRowList;
using korvane::ShapeRowPair;
using korvane::tagSHAPECHECK;
using korvane::tagSHAPEROW;
using mould_fixture::Step;
namespace id = korvane::mould_id;

// Most tests make one value of a form wrong and compare the single message box that Validate()
// shows. The row list checks call the builder directly, and the check figures come from
// GetCheckInfo(), so neither of these needs a box.
class MouldValidate : public mould_fixture::MouldTest {
protected:
    // Validates and gives the one message shown, empty when none was.
    std::string Failure(bool expected = false) {
        // Boxes of an earlier call are dropped first, so that a test may call this several times
        // on one form. The argument is the result expected of Validate(); with true the text
        // should come back empty.
        boxes_.shown.clear();
        EXPECT_EQ(Validate(), expected);
        // Validation ends at its first complaint, so a second box would mean that the checks ran
        // on.
        EXPECT_LE(boxes_.shown.size(), 1U);
        if (boxes_.shown.empty()) return {};
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        return boxes_.shown[0].text;
    }
};

// Step() takes no stitch count, so it is set afterwards. It is kept in 8 bits, so values above 255
// would wrap.
tagSHAPEROW Narrowing(float turns, int needles, int stitches, int repeat = 1) {
    tagSHAPEROW s = Step('-', turns, needles, repeat);
    s.narrowing = static_cast<uint8_t>(stitches);
    return s;
}

TEST_F(MouldValidate, TableStepsInOrder) {
    struct Case {
        const char* what;
        int kind, side;
        std::vector<tagSHAPEROW> steps;
        const char* message;  // null: passes
    };
    // The same bind-off twice, alike but for the repeat: with 2 repeats its stitch count is
    // accepted, with 1 it is refused.
    tagSHAPEROW bindOff = Step('P', 1, 3, 2);
    bindOff.narrowing = 4;
    tagSHAPEROW once = bindOff;
    once.repeat = 1;
    // The numbers in the messages count from 1, so the widening at index 2 is No.3. The plain top
    // is measured above the last shaping step: half a turn is too little, and 0.5 with 4 repeats
    // still counts as 0.5. A mark's turns do count, so 'J' and '0' with 0.5 each make the full
    // turn.
    const Case cases[] = {
        {"no needles", kOutlineKind, 0, {Step('0', 1), Narrowing(1, 1, 1), Step('+', 1), Step('0', 2)},
         "外形No.3针数不能为0"},
        {"marks need none", kOutlineKind, 1,
         {Step('B', 1), Step('J', 1), Step('K', 1), Step('T', 1), Step('D', 1), Step('0', 1)}, nullptr},
        {"right table too", kOutlineKind, 1, {Step('0', 1), Step('W', 1)}, "外形No.2针数不能为0"},
        {"repeated bind-off has stitches", kOutlineKind, 0, {bindOff, Step('0', 1)}, nullptr},
        {"single bind-off has none", kOutlineKind, 0, {once, Step('0', 1)}, "No.1不是收针没有收针目数"},
        {"narrowing without stitches", kOutlineKind, 0, {Narrowing(1, 2, 0), Step('0', 1)},
         "No.1收针目数不能为0"},
        {"half a turn above", kOutlineKind, 0, {Narrowing(1, 2, 1), Step('0', 0.5F)},
         "收针,放针,平收,落布收以后至少1转平摇"},
        {"a turn above", kOutlineKind, 0, {Narrowing(1, 2, 1), Step('0', 1)}, nullptr},
        {"repeats do not count", kOutlineKind, 1, {Step('L', 1, 2), Step('0', 0.5F, 0, 4)},
         "收针,放针,平收,落布收以后至少1转平摇"},
        {"marks above count", kOutlineKind, 0, {Step('+', 1, 2), Step('J', 0.5F), Step('0', 0.5F)}, nullptr},
        {"V-neck", kVNeckKind, 1, {Step('0', 1), Step('G', 1)}, "V领No.2针数不能为0"},
        {"V-neck marks", kVNeckKind, 0, {Step('B', 1), Step('D', 1)}, nullptr},
    };
    for (const Case& c : cases) {
        CMould& form = Make();
        if (c.side == 1) Asymmetric();
        for (size_t i = 0; i < c.steps.size(); ++i) form.Table(c.kind, c.side)[i] = c.steps[i];
        EXPECT_EQ(Failure(c.message == nullptr), c.message == nullptr ? "" : c.message) << c.what;
    }
}

TEST_F(MouldValidate, TheStepChecksComeBeforeThePlainTop) {
    CMould& form = Make();
    // Three values are wrong at once, and each is put right after its message to bring out the
    // next. The order is the steps of the outline, the plain top of the outline, then the steps of
    // the V-neck, although the plain top fails in the right table and the stitches in the left.
    form.Table(kOutlineKind, 1)[0] = Narrowing(1, 2, 1);  // nothing above it
    form.Table(kOutlineKind, 0)[4] = Narrowing(1, 2, 0);
    form.Table(kVNeckKind, 0)[2] = Step('-', 1);
    EXPECT_EQ(Failure(), "No.5收针目数不能为0");
    form.Table(kOutlineKind, 0)[4] = Step('0', 0);
    EXPECT_EQ(Failure(), "收针,放针,平收,落布收以后至少1转平摇");
    form.Table(kOutlineKind, 1)[1] = Step('0', 1);
    EXPECT_EQ(Failure(), "V领No.3针数不能为0");
}

TEST_F(MouldValidate, SelvedgeCountNeedsNoStitches) {
    CMould& form = Make("[InitData]\nMUSHU=1\n");
    // The same step is refused with No.1 when MUSHU is not set, as the table of step checks shows.
    form.Table(kOutlineKind, 0)[0] = Narrowing(1, 2, 0);
    form.Table(kOutlineKind, 0)[1] = Step('0', 1);
    EXPECT_EQ(Failure(true), "");
}

TEST_F(MouldValidate, StartWidthWithoutANumberFails) {
    CMould& form = Make();
    form.SetText(id::kStartWidth, "x");
    // Text without a number reads as 0, and the check refuses that width instead of asking about
    // the rib.
    EXPECT_EQ(form.Builder().GetStartWidth(), 0);
    EXPECT_EQ(Failure(), "起针宽度错误");
}

TEST_F(MouldValidate, AStartWidthThatDoesNotSuitTheRibAsks) {
    struct Case {
        const char* what;
        int rib;  // standard rib type index
        const char* width;
        bool asks;
    };
    // 1x1 wants an odd width. 2x1 takes 120, a multiple of 3, and asks at 121; 3x2 takes 120, a
    // multiple of 5, and asks at 121. 2x2 asks at 122, which 4 does not divide. The tubular rib
    // takes even a width of 7.
    const Case cases[] = {
        {"1x1 even", 2, "120", true}, {"1x1 odd", 2, "121", false}, {"1x1T even", 6, "120", true},
        {"2x1", 3, "121", true},      {"2x1", 3, "120", false},     {"2x2", 4, "122", true},
        {"3x2", 5, "120", false},     {"3x2", 5, "121", true},      {"圆筒", 1, "7", false},
    };
    for (const Case& c : cases) {
        CMould& form = Make();
        form.SetSelection(id::kRibType, c.rib);
        form.SetText(id::kStartWidth, c.width);
        EXPECT_EQ(form_->Builder().IsStartWidthRibMatch(), c.asks ? 0 : 1) << c.what << c.width;
        boxes_.shown.clear();
        Validate();
        // Asserted, not just expected, because the lines below read the first box. For widths that
        // suit, it also shows that the rest of the form passes without a message.
        ASSERT_EQ(boxes_.shown.empty(), !c.asks) << c.what << c.width;
        if (c.asks) {
            EXPECT_EQ(boxes_.shown[0].text, "起针宽度与罗纹不匹配，是否继续(对角针)？");
            EXPECT_EQ(boxes_.shown[0].type, zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION);
        }
    }
}

TEST_F(MouldValidate, YesToTheRibQuestionSkipsTheLaterChecks) {
    CMould& form = Make();
    form.SetSelection(id::kRibType, 2);  // "1x1"
    form.SetText(id::kStartWidth, "120");
    // Both values are wrong on purpose and would each stop the validation later on.
    form.SetText(id::kTailMaxWidth, "0");
    form.SetText(id::kRibTurns, "-1");
    // Yes returns true with one box shown, although the head yarn's width is still 0. No and
    // cancel both return false.
    for (const int answer : {zt::IDYES, zt::IDNO, zt::IDCANCEL}) {
        boxes_.shown.clear();
        boxes_.Answer(answer);
        EXPECT_EQ(Validate(), answer == zt::IDYES) << answer;
        EXPECT_EQ(boxes_.shown.size(), 1U) << answer;
    }
    // An odd width suits 1x1, so no question comes and the later checks run. The rib turns are
    // still -1, which shows that the head yarn's width is looked at before them.
    form.SetText(id::kStartWidth, "121");
    form.SetText(id::kTailMaxWidth, "0");
    EXPECT_EQ(Failure(), "机头纱最大宽度错误");
}

TEST_F(MouldValidate, ACustomRibIsMatchedByItsName) {
    // The file is written before the form is made, so that the form can find it. It is empty: the
    // name Rib3X3 is all the match needs, and 120 = 20 × 6 fits where 121 does not.
    ASSERT_TRUE(zt_test::WriteTextFile(folder_ / "Rib/Custom/Rib3X3.mdl", ""));
    CMould& form = Make();
    form.SetRibKind(0x80);
    ASSERT_EQ(form.Builder().GetRibName(), "Rib3X3");
    form.SetText(id::kStartWidth, "121");
    boxes_.Answer(zt::IDNO);
    EXPECT_EQ(Failure(), "起针宽度与罗纹不匹配，是否继续(对角针)？");
    form.SetText(id::kStartWidth, "120");
    EXPECT_EQ(Failure(true), "");
}

TEST_F(MouldValidate, HeadYarnAndRibFields) {
    struct Case {
        int tailStyle;
        const char* maxWidth;
        const char* idle;
        const char* turns;
        const char* message;
    };
    // Idle turns are judged in rows, 2 to a turn: -0.5 is one row below zero and fails, while -0.4
    // is -0.8 rows and is cut to 0. Text without a number counts as 0 and passes for both fields.
    const Case cases[] = {
        {1, "0", "1.5", "10", "机头纱最大宽度错误"},
        {0, "0", "1.5", "10", nullptr},  // "NO" needs no width
        {1, "200", "-0.5", "10", "罗纹空转错误"},
        {1, "200", "-0.4", "10", nullptr},  // less than a row
        {1, "200", "1.5", "-1", "罗纹转数错误"},
        {1, "200", "abc", "x", nullptr},
    };
    for (const Case& c : cases) {
        CMould& form = Make();
        form.SetSelection(id::kTailStyle, c.tailStyle);
        form.SetText(id::kTailMaxWidth, c.maxWidth);
        form.SetText(id::kIdleTurns, c.idle);
        form.SetText(id::kRibTurns, c.turns);
        EXPECT_EQ(Failure(c.message == nullptr), c.message == nullptr ? "" : c.message) << c.idle << c.turns;
    }
}

TEST_F(MouldValidate, RowListChecks) {
    struct Case {
        const char* what;
        const char* ini;
        const char* neckTurns;
        ShapeRowList left, right;
        const char* message;
    };
    // 18 turns are 36 rows, so 'D' ends at row 38 with a full turn and at row 37 with half a turn.
    // Against a neck at row 40, 38 is refused and 37 passes.
    const ShapeRowList hangAt38 = {Step('0', 18), Step('D', 1)};
    const ShapeRowList hangAt37 = {Step('0', 18), Step('D', 0.5F)};
    // A 'K' needs a 'T', except when it ends at row 0, which counts as no start. A 'T' without a
    // 'K' is refused only with DrawoutLine=0. A neck at row 0 switches the hang line check off.
    const Case cases[] = {
        {"negative neck", "", "-1", {}, {}, "V领高度错误"},
        {"hang line under the neck", "", "20", hangAt38, {}, "由于开领太低,请将掉线改成边记!"},
        {"hang line on the right", "", "20", {}, hangAt38, "由于开领太低,请将掉线改成边记!"},
        {"hang line low enough", "", "20", hangAt37, hangAt37, nullptr},
        {"hang line without neck", "", "0", hangAt38, {}, nullptr},
        {"stop without start", "", "0", {Step('0', 1), Step('T', 1)}, {}, nullptr},
        {"stop without start, no line", "[InitData]\nDrawoutLine=0\n", "0", {}, {Step('T', 1)},
         "抽边数据设置有误"},
        {"start without stop", "", "0", {Step('K', 1)}, {}, "抽边数据设置有误"},
        {"start at row 0", "", "0", {Step('K', 0)}, {}, nullptr},
        {"start and stop", "[InitData]\nDrawoutLine=0\n", "0", {Step('K', 1), Step('T', 2)}, {}, nullptr},
    };
    for (const Case& c : cases) {
        CMould& form = Make(c.ini);
        form.SetText(id::kNeckPosition, c.neckTurns);  // neck mode "空": twice the turns
        const ShapeRowPair outline = {c.left, c.right};
        // Works on the lists passed in, not on the form's tables; only the neck's row comes from
        // the form. No value means that the lists pass, and the text is returned instead of shown
        // in a box.
        const std::optional<std::string> refusal = form_->Builder().ValidateRowLists(outline, ShapeRowPair{});
        EXPECT_EQ(refusal.value_or(""), c.message == nullptr ? "" : c.message) << c.what;
    }
}

TEST_F(MouldValidate, CheckFiguresLieWhereTheRecordKeepsThem) {
    CMould& form = Make();
    // Three different figures, so that two fields in exchanged places would show. They come back
    // as typed, since nothing here recalculates them.
    form.SetText(id::kLeftShoulder, "30");
    form.SetText(id::kRightShoulder, "32");
    form.SetText(id::kTopWidth, "60");
    tagSHAPECHECK check;
    form.GetCheckInfo(check);
    uint8_t bytes[sizeof check];
    std::memcpy(bytes, &check, sizeof check);
    // Reads through a copy, since the byte array need not be aligned for a 32-bit value. The
    // offsets themselves are what is tested: reading the members by name would pass for any
    // layout.
    const auto at = [&](size_t offset) {
        int32_t value;
        std::memcpy(&value, bytes + offset, sizeof value);
        return value;
    };
    EXPECT_EQ(at(12), 30);
    EXPECT_EQ(at(16), 32);
    EXPECT_EQ(at(24), 60);
}

TEST_F(MouldValidate, CheckFiguresOfAPiece) {
    // 10 plain turns merged into a narrowing of 2 needles × 3, a flat bind-off of 5, then
    // 3 plain turns: 20 + 4 + 2 + 6 rows; the right edge binds off a row earlier.
    CMould& form = Make();
    form.SetText(id::kStartWidth, "100");
    korvane::ShapeTable& left = form.Table(kOutlineKind, 0);
    left[0] = Step('0', 10);
    left[1] = Narrowing(1, 2, 1, 3);
    left[2] = Step('P', 1, 5);
    left[3] = Step('0', 3);
    form.Table(kOutlineKind, 1) = left;
    // GetCheckInfo() takes the shoulders and the top width from their texts, so these have to be
    // worked out from the tables before it is called.
    form.UpdateFigures();

    tagSHAPECHECK check;
    form.GetCheckInfo(check);
    EXPECT_EQ(check.totalRows, 32);
    // 20 + 4 + 2 rows up to and with the bind-off, which leaves the 6 plain rows above it.
    EXPECT_EQ(check.rowsBelowArmhole, 26);
    EXPECT_EQ(check.rowsAboveArmhole, 6);
    EXPECT_EQ(check.leftShoulder, 39);  // (100 - 0) / 2 - 6 - 5
    EXPECT_EQ(check.rightShoulder, 39);
    EXPECT_EQ(check.armholeWidth, 100 - 6 - 6);
    // 100 less 6 + 5 on each side; the same 11 needles appear below as the offsets of both edges.
    EXPECT_EQ(check.topWidth, 78);
    EXPECT_EQ(check.neckRows, 0);
    EXPECT_EQ(check.ribMatch, 1);
    EXPECT_EQ(check.leftOffset, -11);
    EXPECT_EQ(check.rightOffset, -11);
    EXPECT_EQ(check.rightRowsBelowArmhole, 0);
    EXPECT_EQ(check.rightRowsAboveArmhole, 0);  // not written while symmetric

    // Not symmetric, the right edge narrowing 3 a time after 11 plain turns; a neck of
    // 16 rows at row 20 below both bind-offs, which then fall on odd rows.
    Asymmetric();
    // The right edge now binds off after 22 + 4 + 2 = 28 rows against the left's 26. Less the one
    // row for the odd start, these are the 27 and 25 below.
    form.Table(kOutlineKind, 1)[0] = Step('0', 11);
    form.Table(kOutlineKind, 1)[1] = Narrowing(1, 3, 1, 3);
    // 2 turns × 4 repeats are 8 turns, or 16 rows. From row 20 the neck ends at 36, above the left
    // edge's 32 and the right edge's 34, so it sets the total.
    form.Table(kVNeckKind, 0)[0] = Narrowing(2, 1, 1, 4);
    form.SetText(id::kNeckPosition, "10");
    form.GetCheckInfo(check);
    EXPECT_EQ(check.totalRows, 36);
    EXPECT_EQ(check.neckRows, 16);
    EXPECT_EQ(check.rowsBelowArmhole, 25);
    // The rows above are the total less the rows below: 36 - 25 = 11 on the left and 36 - 27 = 9
    // on the right.
    EXPECT_EQ(check.rowsAboveArmhole, 11);
    EXPECT_EQ(check.rightRowsBelowArmhole, 27);
    EXPECT_EQ(check.rightRowsAboveArmhole, 9);
    EXPECT_EQ(check.armholeWidth, 100 - 6 - 9);
    EXPECT_EQ(check.ribMatch, 1);
}

TEST_F(MouldValidate, CheckFiguresRebuildTheShoulderLists) {
    CMould& form = Make();
    form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
    form.Table(kOutlineKind, 1)[3] = Step('G', 1, 2);
    form.Table(kOutlineKind, 1)[4] = Step('P', 1, 6);
    // Emptied first, so the one entry found afterwards can only come from GetCheckInfo(). The left
    // side has no such steps, and its list has to stay empty.
    Maker().m_vFlatShoulder[1].clear();
    tagSHAPECHECK check;
    Maker().GetCheckInfo(check);
    EXPECT_EQ(Maker().m_vFlatShoulder[1].size(), 1U);
    EXPECT_TRUE(Maker().m_vFlatShoulder[0].empty());
}

}  // namespace mould_validate_test
