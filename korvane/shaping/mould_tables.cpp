// The form's measures that combine the tables with its parameters.
#include <algorithm>
#include <cmath>

#include "korvane/shaping/piece_builder.h"

namespace korvane {

namespace {

// The farthest an outline edge reaches outwards: the running width change at every step,
// and at the end with the head yarn's overhang on that side.
int OutlineReach(const ShapeRowList& list, int overhang) {
    int sum = 0;
    int most = 0;
    for (const tagSHAPEROW& s : list) {
        const int needles = GetRowNeedles(&s) * s.repeat;
        if (s.op == '+') {
            sum += needles;
        } else if (s.op == '-' || s.op == 'F' || s.op == 'G' || s.op == 'L' || s.op == 'P') {
            sum -= needles;
        }
        most = std::max(most, sum);
    }
    return std::max(most, sum + overhang);
}

}  // namespace

int16_t PieceBuilder::GetLeftExtension(const ShapeRowPair& outline, const ShapeRowPair& vneck) const {
    const double edge = OutlineReach(outline[0], GetOverhang(0));
    // The neck's left edge, from the centre of the start width.
    const double neck = GetMaxNarrowing(vneck[0]) + GetBaseWidth() / 2.0 - GetStartWidth() / 2.0 + 0.5;
    return static_cast<int16_t>(std::trunc(std::max(edge, neck)));
}

int16_t PieceBuilder::GetRightExtension(const ShapeRowPair& outline, const ShapeRowPair& vneck) const {
    const int edge = OutlineReach(outline[1], GetOverhang(1));
    const int neck = GetNeckRightReach(vneck) - GetStartWidth() - GetLeftExtension(outline, vneck) + 1;
    return static_cast<int16_t>(std::max(edge, neck));
}

int16_t PieceBuilder::GetNeckRightReach(const ShapeRowPair& vneck) const {
    return static_cast<int16_t>(GetMaxNarrowing(vneck[0]) + GetBaseWidth() - 1);
}

int16_t PieceBuilder::GetTopWidth(const ShapeRowPair& outline) const {
    return static_cast<int16_t>(GetStartWidth() + GetNetWidthChange(outline[0]) + GetNetWidthChange(outline[1]));
}

int16_t PieceBuilder::GetListRowHeight(const ShapeTable& table, int kind, int step) const {
    if (step < 0 || step >= kShapeTableSteps) return 0;
    const tagSHAPEROW& s = table[static_cast<size_t>(step)];
    if (s.turns == 0 && GetRowNeedles(&s) == 0 && s.economiser == 0) return 0;
    const int neck = kind == kVNeckKind ? GetNeckRow() : 0;
    return static_cast<int16_t>(GetTableHeight(table, step) + neck);
}

bool PieceBuilder::IsVNeckShoulderOnly() const {
    return HasNoVNeckShaping(Table(kVNeckKind, 0), Table(kVNeckKind, 1)) && HasVNeckShoulder();
}

bool PieceBuilder::HasVNeckShoulder() const {
    const auto shoulder = [](const tagSHAPEROW& s) { return s.op == 'G'; };
    const ShapeTable& left = Table(kVNeckKind, 0);
    const ShapeTable& right = Table(kVNeckKind, 1);
    return std::any_of(left.begin(), left.end(), shoulder) || std::any_of(right.begin(), right.end(), shoulder);
}

}  // namespace korvane
