#include "ulmo/smart/air_bulge.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/ccheck.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/air_bulge_pass.h"
#include "ulmo/smart/air_bulge_rebuild.h"
#include "ulmo/smart/air_bulge_sect.h"

using ulmo::IsValidGauze;

namespace {

BulgeRow BulgeRowOf(const SmartDesign& d, int height, int p) {
    const uint8_t* codes = d.Row(0, p);
    return {&d, height, p, codes, CCheck::GetLeftStart0_16(codes, 1, d.width),
            CCheck::GetRghtEnd0_16(codes, 1, d.width)};
}

// The passes of the bulge row; its byte 67 is used up. 0, or the status of the stop
// that a row the passes cannot knit whole makes.
int ExpandBulgeRow(SmartContext& s, const BulgeRow& b) {
    uint8_t* rec = b.d->Record(b.row);
    const uint8_t back = rec[ZT_OPT::kYarnGroup];
    const uint8_t tuck = rec[ZT_OPT::kWideGauze1];
    rec[ZT_OPT::kWideGauze1] = 0;
    std::vector<tagSUOGU> sections = ReadBulgeSections(b.codes, b.left, b.right);
    // Both-bed colours have no pass, and stitches without any carrier would be dropped
    // with the row: either would lose the row's stitches.
    const bool both = std::any_of(sections.begin(), sections.end(),
                                  [](const tagSUOGU& t) { return t.bValue2 == kBulgeBoth; });
    const auto whole = [&](uint8_t c, uint8_t kind) {
        sections.push_back({static_cast<uint8_t>(160 + c), static_cast<int16_t>(b.left),
                            static_cast<int16_t>(b.right), kind});
    };
    if (IsValidGauze(back)) whole(back, kBulgeBack);
    if (IsValidGauze(tuck)) whole(tuck, kBulgeTuck);
    if (both || (sections.empty() && b.left <= b.right)) {
        s.Stop(ZT_ST_KNIT_TYPE_ERROR, b.row);
        return s.m_nStopStatus;
    }
    return MakeBulgeRowPasses(s, b, sections);
}

}  // namespace

int ExpandSmartAirBulge(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                        int firstRow, int height) {
    if (planes == nullptr || opt == nullptr || width < 1 || rows < 1) return 0;
    const SmartDesign d{planes, width, rows, opt};
    if (firstRow < 1 || firstRow > height || height > rows ||
        d.Record(firstRow - 1)[ZT_OPT::kKnitType] != ZtKnit::kAirLayer) {
        return 0;
    }
    SmartRunLists release(s);
    s.m_pInsRows.assign(static_cast<size_t>(rows), {});
    s.m_pGauzeRows.assign(static_cast<size_t>(rows), {});
    s.m_pNeedleMask.assign(static_cast<size_t>(width), 0);
    std::copy_n(s.m_nSrcGauzeDrt, 16, s.m_nGauzeShift);
    s.m_wInMask = 0;
    s.m_nPassDrt = 0;

    const int first = firstRow - 1;
    int end = first;
    for (; end < height; ++end) {
        const BulgeRow b = BulgeRowOf(d, height, end);
        if (d.Record(end)[ZT_OPT::kKnitType] != ZtKnit::kAirLayer) {
            // The row after the run; it keeps its byte 67.
            AddBulgeEndRows(s, s.m_pGauzeRows[static_cast<size_t>(end - 1)], b.left, b.right, width);
            break;
        }
        if (ExpandBulgeRow(s, b) != 0) return s.m_nStopStatus;
    }
    return RebuildAirBulge(s, d, first, end, height);
}
