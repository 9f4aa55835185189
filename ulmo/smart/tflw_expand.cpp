#include "ulmo/smart/tflw_expand.h"

#include <algorithm>

#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/tflw_expand_run.h"
#include "ulmo/smart/tflw_rebuild.h"

namespace {

constexpr int kEntryFlags = 131;  // bit 0: the row before a global run needs its entry marks

// Row r of the run; 0 to go on, else the status that stops the run. A row of another
// knit type ends the run without a status.
int WalkTflwRow(TflwRun& run, int r) {
    TflwRowView v = ReadTflwRow(run, r);
    if (!IsTflwRunType(v.type)) {
        run.endRow = r;
        return 0;
    }
    // The backing of one knit type does not follow on from another's.
    if (r > 0 && v.type != run.prevType) {
        std::fill(run.s.m_pNeedleMask.begin(), run.s.m_pNeedleMask.end(), uint16_t{0});
    }
    if (v.type != ZtKnit::kTflwAll) run.mainSet = run.pairSet = 0;
    DecideTflwSplit(run, v);
    LoadTflwNextRow(run, v);
    const int status = run.leftEnd >= 1 ? ExpandTflwSplitRow(run, v) : ExpandTflwWholeRow(run, v);
    run.prevType = v.type;
    return status;
}

}  // namespace

int ExpandSmartTflw(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                    int firstRow, int rowCount, const uint8_t* sides) {
    if (planes == nullptr || planes[0] == nullptr || opt == nullptr || width < 1 || rows < 1) return 0;
    rowCount = std::min(rowCount, rows);
    if (firstRow < 1 || firstRow > rowCount) return 0;
    SmartRunLists release(s);
    const SmartDesign design{planes, width, rows, opt};
    TflwRun run(s, design, rowCount);
    const uint8_t none[16] = {};
    SetSmartGauzeDrt(s, sides != nullptr ? sides : none);
    s.m_nSmartSystem = 0;

    int status = 0;
    for (int r = firstRow - 1; status == 0 && r < run.endRow; ++r) status = WalkTflwRow(run, r);
    if (firstRow >= 2 && (design.Record(firstRow - 2)[kEntryFlags] & 1) != 0) {
        SetTflwEntryRow(s, design, firstRow);
    }
    if (status != 0) return status;
    return RebuildTflwRun(s, design, rowCount, run.endRow, run.marks);
}
