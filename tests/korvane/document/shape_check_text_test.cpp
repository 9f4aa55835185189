// The texts of the check-result dialog: the figures in field order, the rib match as a
// word and the left, right pairs of an asymmetric piece.

#include "korvane/document/shape_check_text.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace shape_check_text_test {

using korvane::tagSHAPECHECK;
using Texts = std::array<std::string, korvane::kShapeCheckFields>;

tagSHAPECHECK Figures(int32_t ribMatch, int32_t rightBelow, int32_t rightAbove) {
    return {240, 150, 90, 31, 29, 180, 60, 40, ribMatch, -5, 7, rightBelow, rightAbove};
}

TEST(ShapeCheckText, FieldsInOrderWithTheMatchAsAWordAndPairsOnlyForAnAsymmetricPiece) {
    struct Case {
        const char* what;
        tagSHAPECHECK check;
        Texts texts;
    };
    const Case cases[] = {
        {"symmetric, matching",
         Figures(1, 0, 0),
         {"240", "150", "90", "31", "29", "180", "60", "40", "是", "-5", "7"}},
        {"any non-zero flag matches",
         Figures(-3, 0, 0),
         {"240", "150", "90", "31", "29", "180", "60", "40", "是", "-5", "7"}},
        {"asymmetric, not matching",
         Figures(0, 144, 96),
         {"240", "150, 144", "90, 96", "31", "29", "180", "60", "40", "否", "-5", "7"}},
        // Rows above on the right alone do not make a pair: the rows below decide.
        {"right rows above alone",
         Figures(0, 0, 96),
         {"240", "150", "90", "31", "29", "180", "60", "40", "否", "-5", "7"}},
        {"all zero", tagSHAPECHECK{}, {"0", "0", "0", "0", "0", "0", "0", "0", "否", "0", "0"}},
    };
    for (const Case& c : cases) EXPECT_EQ(korvane::ShapeCheckTexts(c.check), c.texts) << c.what;
}

}  // namespace shape_check_text_test
