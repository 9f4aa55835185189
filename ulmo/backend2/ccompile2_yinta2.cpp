// Intarsia rows of mode 2: each carrier run a machine row of its own on the next cam
// system of the pass, the carriage turning when the systems are used up.
#include <algorithm>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/row_pass.h"
#include "ulmo/engine/yinta_runs.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"

namespace {

using Side = CCompile2::Side;

// The checks keep carrier-line values outside 1-16 out of a compile; such a run has no
// carrier to move, so a row handed over without the checks stops here.
bool NamesCarriers(const std::vector<tagSUOGU>& runs) {
    return std::all_of(runs.begin(), runs.end(),
                       [](const tagSUOGU& r) { return ulmo::IsValidGauze(r.bValue); });
}

int YintaWalk2(CCompile2& e, Side side, uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* step,
               int16_t row, int16_t wd0) {
    CRowPass pass(e, side, opt, optWidth, row);
    // An intarsia row starts on a fresh pass.
    if (e.m_nCurSys > 1 && !pass.Turn()) return 0;

    const int extent = std::clamp<int>(wd0, 0, e.m_nWidth);
    std::vector<tagSUOGU> runs;
    if (extent > 0) CGauze::ReadYintaGauze(cur[1], runs, 0, extent - 1);
    if (!NamesCarriers(runs)) {
        CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, pass.SrcRow());
        return 0;
    }
    if (!e.m_Gauze.IsGauzeSameDrt(runs)) {
        CCPL::SendStatus(ZT_ST_YINTA_DRT_DIFFER, pass.SrcRow());
        return 0;
    }
    // The run's carrier ends at the far end of its travel; its system names the machine
    // row, and a full pass turns.
    const auto closeRun = [&](uint8_t carrier, int first) {
        pass.MarkCarrier(carrier, 1, e.m_nWidth);
        pass.StoreRow();
        e.m_Gauze.ChangeGauzePos(carrier, static_cast<int16_t>(first + 1));
        e.m_Gauze.ShiftGauzeDrt(carrier);
        pass.NameLine(true);
        ++e.m_nCurSys;
        if (!pass.TurnIfFull()) return 0;
        ++e.m_nDatCount;
        return 1;
    };
    return ulmo::KnitIntarsiaRuns(
        e, pass, [&] { return pass.TurnWrongSide(); }, closeRun, cur, step, row, extent, runs);
}

}  // namespace

int CCompile2::ProcessYintaDat2(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                int16_t row, int16_t wd0) {
    return YintaWalk2(*this, Side::Dat, opt, optWidth, cur, step, row, wd0);
}

int CCompile2::ProcessYintaCon2(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                int16_t row, int16_t wd0) {
    return YintaWalk2(*this, Side::Con, opt, optWidth, cur, step, row, wd0);
}
