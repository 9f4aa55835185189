// Intarsia rows: every carrier area of the carrier line (plane 1) is knitted in a
// carriage pass of its own, the areas taken against the carriers' direction of travel,
// with an empty traverse wherever the carriage stands on the other side from the next
// area's carrier.
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_area_walk.h"
#include "ulmo/engine/yinta_runs.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

// Only this sub-mode has passes in this back end.
constexpr uint8_t kAreaPasses = 2;

int YintaWalk(CCompile1& e, CAreaWalk::Side side, uint8_t* opt, int optWidth,
              uint8_t** planeRows, uint8_t* stepRow, int16_t row, int16_t width0) {
    CAreaWalk walk(e, side, row);
    const int width = walk.Width(width0);
    std::vector<tagSUOGU> areas;
    if (width > 0) CGauze::ReadYintaGauze(planeRows[1], areas, 0, width - 1);
    if (!e.m_Gauze.IsGauzeSameDrt(areas)) {
        CCPL::SendStatus(ZT_ST_YINTA_DRT_DIFFER, CCompile1::SrcRow(opt, optWidth, row));
        return 0;
    }
    // Every area is a pass of its own; its carrier ends at the far end of its travel.
    const auto closeArea = [&](uint8_t carrier, int first) {
        walk.MarkCarrier(carrier, 1, width);
        walk.MoveCarrier(carrier, static_cast<int16_t>(first + 1));
        return walk.ClosePass();
    };
    if (!ulmo::KnitIntarsiaRuns(
            e, walk, [&] { return walk.EmptyTraverse(); }, closeArea, planeRows, stepRow, row,
            width, areas)) {
        return 0;
    }
    return walk.Finish(opt, optWidth);
}

}  // namespace

int CCompile1::ProcessYintaDat(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t*, uint8_t* stepRow, int16_t row, int16_t width0,
                               int16_t) {
    if (OptByte(opt, optWidth, row, ZT_OPT::kStyle) != kAreaPasses) {
        return CAreaWalk::KnitTypeError(opt, optWidth, row);
    }
    return ProcessYintaDat2(opt, optWidth, rows, planeRows, stepRow, row, width0) ? 1 : 0;
}

int CCompile1::ProcessYintaCon(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t*, uint8_t* stepRow, int16_t row, int16_t width0,
                               int16_t) {
    if (OptByte(opt, optWidth, row, ZT_OPT::kStyle) != kAreaPasses) {
        return CAreaWalk::KnitTypeError(opt, optWidth, row);
    }
    return ProcessYintaCon2(opt, optWidth, rows, planeRows, stepRow, row, width0) ? 1 : 0;
}

int CCompile1::ProcessYintaDat2(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                                uint8_t* stepRow, int16_t row, int16_t width0) {
    return YintaWalk(*this, CAreaWalk::kDat, opt, optWidth, planeRows, stepRow, row, width0);
}

int CCompile1::ProcessYintaCon2(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                                uint8_t* stepRow, int16_t row, int16_t width0) {
    return YintaWalk(*this, CAreaWalk::kCon, opt, optWidth, planeRows, stepRow, row, width0);
}
