/*
 * Turns the shaping check's figures into display texts: all eleven are written as decimals first,
 * then the entries that read differently are overwritten by index.
 */
#include "korvane/document/shape_check_text.h"

namespace korvane {

std::array<std::string, kShapeCheckFields> ShapeCheckTexts(const tagSHAPECHECK& check) {
    const int32_t figures[kShapeCheckFields] = {
        check.totalRows,     check.rowsBelowArmhole, check.rowsAboveArmhole, check.leftShoulder,
        check.rightShoulder, check.armholeWidth,     check.topWidth,         check.neckRows,
        check.ribMatch,      check.leftOffset,       check.rightOffset,
    };
    std::array<std::string, kShapeCheckFields> texts;
    for (int i = 0; i < kShapeCheckFields; ++i)
        texts[static_cast<size_t>(i)] = std::to_string(figures[i]);
    // Index 8 is ribMatch's place in figures; reordering that list means changing this index and
    // those below.
    texts[8] = check.ribMatch != 0 ? "是" : "否";
    if (check.rightRowsBelowArmhole != 0) {
        // Left 120 and right 124 become "120, 124".
        texts[1] = std::to_string(check.rowsBelowArmhole) + ", " +
                   std::to_string(check.rightRowsBelowArmhole);
        texts[2] = std::to_string(check.rowsAboveArmhole) + ", " +
                   std::to_string(check.rightRowsAboveArmhole);
    }
    return texts;
}

}  // namespace korvane
