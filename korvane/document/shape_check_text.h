#pragma once
// The texts of the check-result dialog "检查结果": one per figure of the shaping check,
// in the order of its fields.

#include <array>
#include <string>

#include "korvane/document/shape_records.h"

namespace korvane {

inline constexpr int kShapeCheckFields = 11;

// The first eleven figures in decimal; the start-width/rib match as "是" or "否"; for an
// asymmetric piece (the right side's rows below the arm-hole non-zero) the rows below
// and above the arm-hole as "left, right".
std::array<std::string, kShapeCheckFields> ShapeCheckTexts(const tagSHAPECHECK& check);

}  // namespace korvane
