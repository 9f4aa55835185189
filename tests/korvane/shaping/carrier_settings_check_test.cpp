// "执行" refuses a piece whose carrier settings its codes cannot hold, naming the setting,
// before anything of the design changes.

#include <gtest/gtest.h>

#include <string>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/straight_piece.h"

namespace carrier_settings_check_test {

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
        EXPECT_FALSE(form_->OnOK(pieces_, doc_)) << c.ini;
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

}  // namespace carrier_settings_check_test
