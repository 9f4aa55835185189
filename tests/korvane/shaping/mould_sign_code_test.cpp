#include <gtest/gtest.h>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace mould_sign_code_test {

using SignCodeTest = mould_fixture::MouldTest;

TEST_F(SignCodeTest, TheSymbolOfEachEdgeAndWidthComesFromItsOwnKey) {
    Make(
        "[StitchSgn]\nShapeLeft1=239\nShapeRght7=241\nVcllrLeft3=237\nVcllrRght2=300\nShapeLeft8=9\n"
        "ShapeLeft0=9\n");
    struct Case {
        int needles, kind, side;
        int code;
    };
    const Case cases[] = {
        {1, 0, 0, 239}, {7, 0, 1, 241}, {3, 1, 0, 237},
        {2, 1, 1, 300 & 0xFF},  // the low byte of what is stored
        // A key that is missing gives no symbol, whatever the options page shows for it.
        {2, 0, 0, 0}, {1, 1, 1, 0},
        // Narrowings of no needle or of more than seven have none.
        {8, 0, 0, 0}, {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.needles << " needles, kind " << c.kind << ", side " << c.side);
        EXPECT_EQ(form_->Builder().GetSignCode(c.needles, c.kind, c.side, 0), c.code);
        EXPECT_EQ(form_->Builder().GetSignCode(c.needles, c.kind, c.side, 5), c.code);
    }
}

}  // namespace mould_sign_code_test
