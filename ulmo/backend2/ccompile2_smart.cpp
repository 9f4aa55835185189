#include <algorithm>
#include <functional>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/quor.h"
#include "ulmo/smart/air_bulge.h"
#include "ulmo/smart/auto_neck.h"
#include "ulmo/smart/auto_trocar.h"
#include "ulmo/smart/complex_split.h"
#include "ulmo/smart/inlay_expand.h"
#include "ulmo/smart/neck_marker.h"
#include "ulmo/smart/part_tflw_expand.h"
#include "ulmo/smart/tflw_expand.h"

using ulmo::IsValidGauze;

namespace {

constexpr int kPartTflwSystem = 1;
constexpr int kInlaySystem = 2;
constexpr int kTflwSystem = 3;
constexpr int kRefusedBacking = -122;
constexpr int kNeckSystem = 4;
constexpr int kTrocarSystem = 5;
constexpr int kAirBulgeSystem = 6;
constexpr int kComplexSystem = 7;

// The one of systems 1, 2, 3, 6 and 7 that starts at a row with knit type t0, the next
// two rows t1 and t2; 0 none.
int PrePassSystem(uint8_t t0, uint8_t t1, uint8_t t2) {
    if (t2 == ZtKnit::kTflwSpread) return 1;
    if (t0 == ZtKnit::kHangInlay || t0 == ZtKnit::kAutoInlay) return 2;
    if (t1 == ZtKnit::kTflwAll || t1 == ZtKnit::kTflwAuto) return 3;
    if (t0 == ZtKnit::kAirLayer) return 6;
    if (t0 == ZtKnit::kComplex) return 7;
    return 0;
}

// The knit type of row r of the look-ahead: 0 at and past the height.
uint8_t LookAheadType(const CCompile2& e, const uint8_t* opt, int optWidth, int r) {
    return r < e.m_nHeight ? e.OptByte(opt, optWidth, r, ZT_OPT::kKnitType) : uint8_t{0};
}

// The status value that names smart system n.
int32_t SystemValue(int n) { return static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(n)); }

// Runs one system and examines its result: a stop it left names its row, any other
// failure is a full canvas. Afterwards the height and the carrier plan are taken
// again. 0 stops the walk after its status.
int RunSmartSystem(CCompile2& e, uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                   int system, const std::function<int()>& expand) {
    SmartContext& s = e.m_Smart;
    CCPL::SendStatus(ZT_ST_SMART_START, SystemValue(system));
    s.m_bYarnLock = e.m_nYarnLock;
    s.m_nStopStatus = 0;
    const int result = expand();
    if (s.m_nStopStatus != 0) {
        CCPL::SendStatus(s.m_nStopStatus, CCompile::SrcRow(opt, optWidth, s.m_nStopRow));
        return 0;
    }
    if (result < 0) {
        CCPL::SendStatus(ZT_ST_BEYOND_HEIGHT, 0);
        return 0;
    }
    if (const int height = CCPL::GetHeight(opt, optWidth, rows); height > 0) {
        e.m_nHeight = static_cast<int16_t>(height);
    }
    CCPL::SendStatus(ZT_ST_SMART_END, SystemValue(system));
    e.ShowGauzeDrt(planes, opt, width, optWidth, e.m_nHeight, e.m_pGauzeInfo.data(), 0);
    return 1;
}

// Smart system 1 for the run that starts on row i + 2. The carriers of rows i and i + 1
// stand where those rows' planned passes leave them, the others where the back end has
// them; the two planned directions go into the rows' byte 65.
int ExpandPartTflw(CCompile2& e, uint8_t* const* planes, uint8_t* opt, int width, int optWidth, int rows,
                   int i, const uint8_t* sides) {
    uint8_t drt[16];
    int16_t pos[16];
    std::copy_n(sides, 16, drt);
    e.m_Gauze.GetGauzePos(pos);
    for (int r = i; r <= i + 1 && static_cast<size_t>(r) < e.m_pGauzeInfo.size(); ++r) {
        const tagGAUZEINFO& plan = e.m_pGauzeInfo[static_cast<size_t>(r)];
        opt[static_cast<size_t>(r) * ulmo::RowStride(optWidth) + ZT_OPT::kGauzeDrt] = plan.bDrt;
        for (int c = 1; c <= 16; ++c) {
            if ((plan.wGauzeMask & CCPL::GetMaskFromGauze(c)) == 0) continue;
            drt[c - 1] = plan.bDrt == 1 ? 1 : 0;
            pos[c - 1] = plan.bDrt == 1 ? plan.nRghtEnd : plan.nLeftStart;
        }
    }
    e.m_Smart.m_pGauzeInfo = e.m_pGauzeInfo.data();
    return ExpandSmartPartTflw(e.m_Smart, planes, width, rows, opt, drt, pos, CCPL::m_nTflwTuckSafe,
                               static_cast<int>(e.m_nModeFlags & 1u), i + 1);
}

// Smart system 2 from row i. A hanging-thread area (its run of type-50 rows) becomes
// an automatic one first. The transfers that row i - 1's loops need before the area
// knits go into a row of their own in front of it once the area is expanded.
int ExpandInlay(CCompile2& e, uint8_t* const* planes, uint8_t* opt, int width, int optWidth,
                int rows, int i, const uint8_t* sides) {
    const auto row = [&](int r) { return planes[0] + static_cast<size_t>(r) * ulmo::RowStride(width); };
    std::vector<uint8_t> tran(static_cast<size_t>(width), 0);
    const int hasTran = i > 0 ? CCPL::GetAutoTranData(tran.data(), row(i - 1), row(i), width, CCPL::m_bActStep) : 0;
    SmartContext& s = e.m_Smart;
    s.m_pGauzeInfo = e.m_pGauzeInfo.data();
    uint8_t* type = opt + static_cast<size_t>(i) * ulmo::RowStride(optWidth) + ZT_OPT::kKnitType;
    s.m_bHangInlay = *type == ZtKnit::kHangInlay ? 1 : 0;
    for (int r = i; s.m_bHangInlay != 0 && r < e.m_nHeight && *type == ZtKnit::kHangInlay; ++r) {
        *type = ZtKnit::kAutoInlay;
        type += ulmo::RowStride(optWidth);
    }
    const int result = ExpandSmartInlay(s, planes, width, rows, opt, sides);
    if (result < 0 || hasTran == 0) return result;
    // The expansion keeps the last canvas row free, so the row fits.
    const int height = CCPL::GetHeight(opt, optWidth, rows);
    if (height < 1 || height >= rows) return -110;
    for (int p = 0; p < 3; ++p) CCompile::InsertRow(i + 1, 1, width, rows, planes[p], 0);
    CCompile::InsertRow(i + 1, 1, optWidth, rows, opt, 2);
    std::copy(tran.begin(), tran.end(), row(i));
    return result;
}

// Smart system 3 for the run that starts on row i + 1. Row i's carriers stand where its
// planned pass leaves them; the others where the back end has them. A refused backing
// stops the compile at the row it names.
int ExpandTflw(CCompile2& e, uint8_t* const* planes, uint8_t* opt, int width, int optWidth,
               int rows, int i, const uint8_t* sides) {
    uint8_t drt[16];
    std::copy_n(sides, 16, drt);
    if (static_cast<size_t>(i) < e.m_pGauzeInfo.size()) {
        const tagGAUZEINFO& plan = e.m_pGauzeInfo[static_cast<size_t>(i)];
        opt[static_cast<size_t>(i) * ulmo::RowStride(optWidth) + ZT_OPT::kGauzeDrt] = plan.bDrt;
        for (int c = 1; c <= 16; ++c) {
            if ((plan.wGauzeMask & CCPL::GetMaskFromGauze(c)) != 0) drt[c - 1] = plan.bDrt == 1 ? 1 : 0;
        }
    }
    const int result = ExpandSmartTflw(e.m_Smart, planes, width, rows, opt, i + 2, e.m_nHeight, drt);
    if (result == kRefusedBacking) e.m_Smart.Stop(ZT_ST_TFLW_BACK_EMPTY, CQUOR::m_stError.nRow - 1);
    return result;
}

// Systems 6 and 7 start from where the back end has its carriers.
void PublishCarriers(CCompile2& e, const uint8_t* sides) {
    int16_t pos[16];
    e.m_Gauze.GetGauzePos(pos);
    SetSmartGauzeDrt(e.m_Smart, sides);
    SetSmartGauzePos(e.m_Smart, pos);
}

}  // namespace

int CCompile2::RunSmartSystems(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                               int16_t i) {
    const int system = PrePassSystem(LookAheadType(*this, opt, optWidth, i),
                                     LookAheadType(*this, opt, optWidth, i + 1),
                                     LookAheadType(*this, opt, optWidth, i + 2));
    // Partial and normal jacquard start from a row that knits with a carrier.
    if ((system == 1 || (system == 3 && OptByte(opt, optWidth, i + 1, ZT_OPT::kStyle) != 0)) &&
        !IsValidGauze(OptByte(opt, optWidth, i, ZT_OPT::kGauze1))) {
        SendStatus(ZT_ST_NO_KNIT_BEFORE_PART_TFLW, SrcRow(opt, optWidth, i));
        return 0;
    }
    // The systems move no carrier of the back end, so one copy of the sides serves all.
    uint8_t sides[16] = {};
    m_Gauze.GetGauzeDrt(sides);
    if (system == kPartTflwSystem &&
        !RunSmartSystem(*this, planes, opt, width, optWidth, rows, kPartTflwSystem, [&] {
            return ExpandPartTflw(*this, planes, opt, width, optWidth, rows, i, sides);
        })) {
        return 0;
    }
    if (system == kInlaySystem &&
        !RunSmartSystem(*this, planes, opt, width, optWidth, rows, kInlaySystem, [&] {
            return ExpandInlay(*this, planes, opt, width, optWidth, rows, i, sides);
        })) {
        return 0;
    }
    if (system == kTflwSystem &&
        !RunSmartSystem(*this, planes, opt, width, optWidth, rows, kTflwSystem, [&] {
            return ExpandTflw(*this, planes, opt, width, optWidth, rows, i, sides);
        })) {
        return 0;
    }
    if (system == kAirBulgeSystem &&
        !RunSmartSystem(*this, planes, opt, width, optWidth, rows, kAirBulgeSystem, [&] {
            PublishCarriers(*this, sides);
            return ExpandSmartAirBulge(m_Smart, planes, width, rows, opt, i + 1, m_nHeight);
        })) {
        return 0;
    }
    if (system == kComplexSystem &&
        !RunSmartSystem(*this, planes, opt, width, optWidth, rows, kComplexSystem, [&] {
            PublishCarriers(*this, sides);
            return SplitComplexRows(m_Smart, planes, width, rows, opt, i + 1, m_nHeight);
        })) {
        return 0;
    }

    const uint8_t* codes = planes[0] + static_cast<size_t>(i) * ulmo::RowStride(width);
    if (FindNeckMarker(m_Smart, codes, m_nWidth) &&
        !RunSmartSystem(*this, planes, opt, width, optWidth, rows, kNeckSystem, [&] {
            return ExpandSmartNeck(m_Smart, planes, width, rows, opt, m_nHeight, i, sides,
                                   m_pLoopOrigin.data());
        })) {
        return 0;
    }
    if (HasTrocarColor(codes, 1, m_nWidth) != 0) {
        const int slot =
            LookAheadType(*this, opt, optWidth, i) == 0 ? m_Cam.SetTrocarGauze(opt, i) : 0;
        if (!RunSmartSystem(*this, planes, opt, width, optWidth, rows, kTrocarSystem, [&] {
                return ExpandSmartTrocar(m_Smart, planes, width, rows, opt, m_nHeight, i, sides,
                                         m_pLoopOrigin.data(), slot);
            })) {
            return 0;
        }
    }
    return 1;
}

bool CCompile2::StartsSmartPrePass(const uint8_t* opt, int optWidth, int row) const {
    return PrePassSystem(LookAheadType(*this, opt, optWidth, row),
                         LookAheadType(*this, opt, optWidth, row + 1),
                         LookAheadType(*this, opt, optWidth, row + 2)) != 0;
}

bool CCompile2::IsSmartMark(uint8_t code) {
    // As FindNeckMarker and HasTrocarColor find them in a row.
    return HasMacroDropColor(&code, 1, 1) != 0 || HasTrocarColor(&code, 1, 1) != 0;
}
