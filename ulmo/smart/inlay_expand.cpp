#include "ulmo/smart/inlay_expand.h"

#include <algorithm>

#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/inlay_expand_rebuild.h"
#include "ulmo/smart/inlay_expand_walk.h"
#include "ulmo/smart/splice_rows.h"
#include "ulmo/smart/trocar_type_rows.h"

namespace {

constexpr int kSystemInlay = 1;  // m_nSmartSystem of this system

void SetUp(SmartContext& s, int rows, const uint8_t* sides) {
    s.m_nSmartSystem = kSystemInlay;
    s.m_pInsRows.assign(static_cast<size_t>(rows), {});
    s.m_pDropRows.assign(static_cast<size_t>(rows), {});
    s.m_pMarkRows.assign(static_cast<size_t>(rows), std::nullopt);
    s.m_pTrocarRecs.assign(static_cast<size_t>(rows), {});
    const uint8_t left[16] = {};
    SetSmartGauzeDrt(s, sides != nullptr ? sides : left);
    std::fill(std::begin(s.m_nGauzePos), std::end(s.m_nGauzePos), int16_t{0});
    std::fill(std::begin(s.m_nGauzeShift), std::end(s.m_nGauzeShift), int16_t{0});
    std::fill(std::begin(s.m_stPendSect), std::end(s.m_stPendSect), tagPENDSECT{});
    s.m_wInMask = s.m_wAuxMask = 0;
    // A carry-over left by an earlier run would draw the rows before this area in.
    s.m_wCarryMask = 0;
    s.m_nBackPhase[0] = s.m_nBackPhase[1] = 1;
}

}  // namespace

int ExpandSmartInlay(SmartContext& s, uint8_t* const* planes, int width, int rows, uint8_t* opt,
                     const uint8_t* sides) {
    if (planes == nullptr || opt == nullptr || width < 1 || rows < 1) return 0;
    const int height = CCPL::GetHeight(opt, ZT_OPT::kSize, rows);
    if (height < 1) return 0;
    SmartRunLists release(s);
    SetUp(s, rows, sides);
    const SmartDesign design{planes, width, rows, opt};
    int aEnd = height;
    if (const int status = WalkInlayArea(s, design, height, aEnd); status != 0) return status;
    const int result = RebuildInlay(s, design, height, aEnd);
    if (result != 0) return result;
    return ExpandTrocarTypeRows(design);
}
