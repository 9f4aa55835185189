// "执行" refuses a piece whose carrier settings its codes cannot hold, naming the setting,
// a one-system piece whose head-yarn tail needs two systems, and inner adds whose split
// rows' carriers could not meet, before anything of the design changes.

#include <gtest/gtest.h>

#include <string>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/straight_piece.h"
#include "tests/support/form_execute.h"

namespace execute_refusals_test {

using korvane::CMould;

class CarrierSettings : public straight_piece::StraightPieceTest {};

TEST_F(CarrierSettings, ACarrierOutsideTheRangeIsRefusedByName) {
    const struct {
        const char* ini;
        const char* message;
    } cases[] = {
        {"[InitData]\r\nGauze1=0\r\n", "纱嘴不是合理的值(1-16): Gauze1=0"},
        {"[InitData]\r\nGauze1=17\r\n", "纱嘴不是合理的值(1-16): Gauze1=17"},
        {"[InitData]\r\nFSYN1=20\r\n", "纱嘴不是合理的值(1-16): FSYN1=20"},
        {"[InitData]\r\nFSYN2=255\r\n", "纱嘴不是合理的值(1-16): FSYN2=255"},
        {"[InitData]\r\nFSYN4=17\r\n", "纱嘴不是合理的值(1-16): FSYN4=17"},
    };
    for (const auto& c : cases) {
        MakeStraightPiece(c.ini);
        doc_.SetCurTool(7);
        boxes_.shown.clear();
        EXPECT_FALSE(zt_test::ExecuteForm(*form_, doc_)) << c.ini;
        ASSERT_EQ(boxes_.shown.size(), 1U) << c.ini;
        EXPECT_EQ(boxes_.shown[0].text, c.message);
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        EXPECT_EQ(doc_.GetShapePiece(0).info.width, 0) << c.ini;
        EXPECT_EQ(doc_.GetCurTool(), 7) << c.ini;
    }
}

// Unset waste-yarn carriers (0) and a Gauze2 that names no carrier are the settings' own.
TEST_F(CarrierSettings, UnsetCarriersAreAccepted) {
    MakeStraightPiece("[InitData]\r\nGauze1=16\r\nFSYN3=0\r\nFSYN4=16\r\nGauze2=20\r\n");
    EXPECT_TRUE(Execute());
    EXPECT_EQ(doc_.GetShapePiece(0).info.width, straight_piece::kWidth);
}

// A "ZTT" tail whose overhangs knit with carriers of their own in the same rows (tail
// modes 7 and 9) is refused on one system and made on two.
TEST_F(CarrierSettings, AZttTailOfTwoCarriersNeedsTwoSystems) {
    const struct {
        int left, right;
        bool twoSystems;
        const char* message;  // none: made
    } cases[] = {
        {13, 7, false, "ZTT机头纱需要2口: 左超出13, 右超出7"},
        {7, 13, false, "ZTT机头纱需要2口: 左超出7, 右超出13"},
        {13, 7, true, nullptr},
        {3, 7, false, nullptr},
    };
    for (const auto& c : cases) {
        namespace id = korvane::mould_id;
        CMould& form = MakeStraightPiece();
        form.SetText(id::kStartWidth, "60");
        form.SetSelection(id::kTailStyle, mould_fixture::kZtt);
        form.SetText(id::kLeftOverhang, std::to_string(c.left));
        form.SetText(id::kRightOverhang, std::to_string(c.right));
        if (c.twoSystems) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        boxes_.shown.clear();
        boxes_.Answer(zt::IDYES);
        const bool made = zt_test::ExecuteForm(form, doc_);
        EXPECT_EQ(made, c.message == nullptr) << c.left << " " << c.right;
        if (c.message != nullptr) {
            ASSERT_FALSE(boxes_.shown.empty());
            EXPECT_EQ(boxes_.shown.back().text, c.message);
        }
    }
}

// Inner adds on both edges from the right edge's first step, without rib: the start row
// takes Gauze1 across alone, so the split rows' second carrier must start on the other
// side. With a rib, with SecondYarn starting on the right, or with inner adds on the
// right edge alone the piece is made.
TEST_F(CarrierSettings, InnerAddsFromTheStartWithoutRibNeedTheirCarriersToMeet) {
    const struct {
        int rib;               // rib type item: 0 "空", 2 "1x1"
        bool leftAdds;
        bool secondYarnRight;  // SecondYarn (6) starts on the right
        bool twoSystems;
        bool made;
    } cases[] = {
        {0, true, false, false, false}, {0, true, false, true, false}, {2, true, false, false, true},
        {0, true, true, false, true},   {0, false, false, false, true},
    };
    for (const auto& c : cases) {
        namespace id = korvane::mould_id;
        CMould& form = MakeStraightPiece();
        for (int side = 0; side < 2; ++side) {
            korvane::ShapeTable& table = form.Table(korvane::kOutlineKind, side);
            table[1] = table[0];
            table[0] = mould_fixture::Step(side == 1 || c.leftAdds ? 'N' : '0', 1, 2);
        }
        form.SetSelection(id::kRibType, c.rib);
        if (c.twoSystems) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        doc_.GauzeStartSides()[5] = c.secondYarnRight ? 1 : 0;
        form.UpdateFigures();
        boxes_.shown.clear();
        boxes_.Answer(zt::IDYES);
        const std::string what = std::to_string(c.rib) + " " + std::to_string(c.leftAdds) + " " +
                                 std::to_string(c.secondYarnRight) + " " + std::to_string(c.twoSystems);
        EXPECT_EQ(zt_test::ExecuteForm(form, doc_), c.made) << what;
        if (!c.made) {
            ASSERT_FALSE(boxes_.shown.empty()) << what;
            EXPECT_EQ(boxes_.shown.back().text, "罗纹为空时外形右边不能以内加开始");
            EXPECT_EQ(doc_.GetShapePiece(0).info.width, 0) << what;
        }
    }
}

}  // namespace execute_refusals_test
