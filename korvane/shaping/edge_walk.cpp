#include "korvane/shaping/edge_walk.h"

#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

bool IsWalkedStep(const tagSHAPEROW& step) {
    if (step.turns > 0) return true;
    return step.op != '0' && step.op != 'B' && step.op != 'D' && GetRowNeedles(&step) != 0;
}

int StepBlocks(const tagSHAPEROW& step) { return step.op == 'P' || step.op == 'L' ? 1 : step.repeat; }

int NarrowingMove(const tagSHAPEROW& step, bool outerAdd) {
    const int needles = GetRowNeedles(&step);
    switch (step.op) {
        case '-':
        case 'F':
        case 'G':
        case 'P':
        case 'L': return needles;
        case '+': return -needles;
        case 'W': return outerAdd ? -needles : 0;
        default: return 0;
    }
}

void PushCellRun(CMould::PointList& list, int x, int y, int dir, int first, int last) {
    for (int i = first; i <= last; ++i) list.push_back({x + dir * i, y});
}

bool HasEdgeRows(const ShapeRowPair& outline, const ShapeRowPair& vneck) {
    return GetEdgePairRows(outline) >= 1 || GetEdgePairRows(vneck) >= 1;
}

bool HasSecondSystem(const CMould& mould) {
    const int carrier = TheSettings().Int(setting::kInitDataGauze2) & 0xFF;
    return mould.GetSystemNum() == 2 && carrier >= 1 && carrier <= 16;
}

NeckBase GetNeckBase(const CMould& mould, const ShapeRowPair& outline, const ShapeRowPair& vneck) {
    const int base = mould.GetBaseWidth();
    NeckBase neck;
    neck.centre = static_cast<int>(mould.GetStartWidth() / 2.0 + 0.5) + mould.GetLeftExtension(outline, vneck) +
                  mould.GetOffset() - 1;
    neck.left = neck.centre - static_cast<int>(base / 2.0 + 0.5);
    neck.right = neck.centre + 1 + base / 2;
    neck.row = mould.GetBodyRows(outline, vneck) - mould.GetNeckRow();
    return neck;
}

}  // namespace korvane
