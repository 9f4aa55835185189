// V-neck rows with a wide opening whose sides knit in one machine row: the carriers of
// both sides travel in the same pass on one cam system. Each cam code stands for one
// action of one carrier, so that the controller tells the two sides' yarns apart.
#include <algorithm>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/row_pass.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/line_data.h"
#include "ulmo/engine/park_carriers.h"
#include "ulmo/engine/vneck_sides.h"
#include "ulmo/engine/ztv_act.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"

namespace {

using Side = CCompile2::Side;

// Codes are counted from 1 and written as one nibble: 15 of them fit.
constexpr int kMaxCodes = 15;
constexpr uint8_t kPlainKnit = 1;

void FillFree(uint8_t* work, int first, int last) {
    for (int n = first; n <= last; ++n) {
        if (work[n - 1] == 0) work[n - 1] = ulmo::kNoSelectionByte;
    }
}

// Closes one side after its knitting: its free needles (the first excepted) are not
// selected, its carriers turn and stop at its far end in their travel, on controller
// type 5 beyond it where the rows that follow leave them room.
void EndSide(CCompile2& e, CRowPass& pass, const tagSUOGU& s, bool leftToRight) {
    uint8_t* work = pass.Work();
    FillFree(work, s.nStart + 1, s.nEnd);
    const uint8_t carriers[2] = {s.bValue, s.bValue2};
    for (const uint8_t c : carriers) e.m_Gauze.ShiftGauzeDrt(c);
    int stop = leftToRight ? s.nEnd : s.nStart;
    if (e.m_nMacType == 5) {
        stop = ulmo::SafeParkingNeedle(e, carriers, stop, pass.Row());
        // The control walk moves the carriers alike but has no machine row to mark.
        if (!pass.Con() && stop >= 1 && stop <= e.m_nWidth) {
            if (e.m_bDirection == 0) {
                FillFree(work, s.nEnd + 1, stop);
            } else {
                FillFree(work, stop, s.nStart - 1);
            }
        }
    }
    for (const uint8_t c : carriers) {
        e.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(stop));
        pass.MarkCarrier(c, s.nStart, s.nEnd);
    }
}

int ZTVCllrWalk2(CCompile2& e, Side side, uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* step,
                 int16_t row, int16_t wd0) {
    CRowPass pass(e, side, opt, optWidth, row);
    std::vector<tagSUOGU> sides;
    if (!ulmo::ReadTwoVNeckSides(e, opt, optWidth, cur[1], row, wd0, sides)) return 0;
    // A carrier line value that names no carrier would go into the record as one.
    if (!ulmo::IsValidGauze(sides[0].bValue) || !ulmo::IsValidGauze(sides[1].bValue)) {
        CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, pass.SrcRow());
        return 0;
    }
    // The systems the pass used may not take plain knitting against their actions.
    if (e.m_nCurSys > 1 && (e.m_nKnitAgainstTran & 1) != 0 &&
        e.IsActConflictToPreCams(kPlainKnit, 0, 0) != 0 && !pass.Turn()) {
        return 0;
    }

    CGauze::ReadGauze(pass.Block(), sides[0]);
    if (e.m_Gauze.CheckGauzePos(sides[0].bValue, e.m_bDirection) == 2 && !pass.TurnWrongSide()) {
        return 0;
    }
    const uint8_t rule = pass.Rule();
    if ((rule == CCompile2::kRuleKnitCam1 || rule == CCompile2::kRuleKnitCam2) &&
        !e.IsRightKnitCam(rule)) {
        if (!pass.TurnWrongSide()) return 0;
        e.IsRightKnitCam(rule);  // may only move the knitting on to system 2
    }

    const uint8_t* codes = cur[0];
    uint8_t* work = pass.Work();
    std::vector<tagZTVACT> acts;
    uint8_t code = 1;
    const int extent = std::clamp<int>(wd0, 0, e.m_nWidth);
    for (int j = 0; j < extent; ++j) {
        const uint8_t action = ulmo::CurrentAction(codes, step, j);
        e.ProcessZTVAct(acts, cur, work, step, j, code);
        pass.AddAction(action, static_cast<uint8_t>(work[j] & 0x0F));
        CCompile::StepOn(codes, step, j);
    }
    if (code - 1 > kMaxCodes) {
        CCPL::SendStatus(ZT_ST_TOO_MANY_CODES, pass.SrcRow());
        return 0;
    }
    if (pass.WorkEmpty()) return 1;

    // The carrier record lists the sides' pairs in the order of the carriers' travel.
    const bool leftToRight = e.m_Gauze.GetYarnDrt(sides[0].bValue) == 0;
    uint8_t* block = pass.Block();
    for (size_t k = 0; k < sides.size(); ++k) {
        const tagSUOGU& s = sides[k];
        const size_t pair = leftToRight ? k : sides.size() - 1 - k;
        block[2 * pair] = s.bValue;
        block[2 * pair + 1] = s.bValue2;
        EndSide(e, pass, s, leftToRight);
    }
    pass.NameLine(true);
    if (pass.Con()) {
        e.m_bYintaPass = 1;
    } else {
        e.HeadLine().bRowKind = ulmo::kRowKindVNeck;
        pass.StoreRow();
    }
    ++e.m_nDatCount;
    ++e.m_nCurSys;
    return pass.TurnIfFull();
}

}  // namespace

int CCompile2::ProcessZTVCllrDat2(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                  int16_t row, int16_t wd0) {
    return ZTVCllrWalk2(*this, Side::Dat, opt, optWidth, cur, step, row, wd0);
}

int CCompile2::ProcessZTVCllrCon2(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                  int16_t row, int16_t wd0) {
    return ZTVCllrWalk2(*this, Side::Con, opt, optWidth, cur, step, row, wd0);
}
