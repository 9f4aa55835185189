// V-neck rows whose sides each take a machine row of their own: one cam system per
// side, the sides knitted against their carriers' travel, every carrier left at the
// far end of its side. Both walks run this code; CRowPass holds where they differ.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/row_pass.h"
#include "ulmo/engine/park_carriers.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/vneck_sides.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/warn_info.h"

namespace {

using Side = CCompile2::Side;

constexpr uint8_t kParked = 15;    // machine-row byte of the needle the carriers park at
constexpr uint8_t kLeftSide = 1;   // V-neck side byte of a cam system
constexpr uint8_t kRightSide = 2;

class VNeckRow1 {
public:
    VNeckRow1(CCompile2& e, Side side, uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* step,
              int16_t row)
        : e_(e), pass_(e, side, opt, optWidth, row), opt_(opt), optWidth_(optWidth), cur_(cur),
          step_(step) {}

    int Run(int16_t wd0) {
        // Both sides want a system of the same pass.
        if (e_.m_nCurSys > e_.m_nSysCams - 1 && !pass_.TurnKeepRock()) return 0;
        if (!ulmo::ReadTwoVNeckSides(e_, opt_, optWidth_, cur_[1], pass_.Row(), wd0, sides_)) {
            return 0;
        }
        const int extent = std::clamp<int>(wd0, 0, e_.m_nWidth);
        // Against the carriers' travel; a locked carrier at the right is met in its own
        // direction, from the right end, so that it enters at its own needle.
        const bool locked = e_.m_nYarnLock != 0;
        const bool atRight = e_.m_Gauze.GetYarnDrt(sides_.front().bValue) == 1;
        enterFirst_ = atRight && locked;
        const bool rightwards = atRight && !locked;
        const int stride = rightwards ? 1 : -1;
        const int last = rightwards ? extent - 1 : 0;
        return Walk(rightwards ? 0 : extent - 1, last, stride, rightwards);
    }

private:
    int Walk(int i, int last, int stride, bool leftNext) {
        const uint8_t* line = cur_[1];
        const uint8_t* codes = cur_[0];
        bool newRun = true;
        bool turned = false;  // the carriage turned for the run's carrier
        bool listed = false;  // a run has been met
        uint8_t carrier = 0;  // the run's carrier, 0 past the last side
        for (;;) {
            const uint8_t v = line[i];
            const bool lastNeedle = i == last;
            if (newRun && v != 0) {
                uint8_t* block = pass_.Block();
                block[0] = v;
                block[1] = sides_[leftNext ? 0 : 1].bValue2;
                if (e_.m_Gauze.CheckGauzePos(v, e_.m_bDirection) == 2) {
                    // A carrier that still faces away after a turn stops the row
                    // rather than turning the carriage again.
                    if (turned) {
                        CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, pass_.SrcRow());
                        return 0;
                    }
                    if (!pass_.TurnWrongSide()) return 0;
                    turned = true;
                    continue;
                }
                turned = false;
                if (pass_.Con()) e_.m_bSysVSide[pass_.System() - 1] = leftNext ? kLeftSide : kRightSide;
                leftNext = !leftNext;
                newRun = false;
                position_ = e_.m_Gauze.GetGauzePos(v);
                if (enterFirst_) entry_ = i + 1;
            }
            if (v == 0 && !lastNeedle) {
                i += stride;
                continue;
            }
            if (!listed) {
                carrier = v;
                listed = true;
            }
            if (v != 0 && v == carrier) {
                const uint8_t action = ulmo::CurrentAction(codes, step_, i);
                e_.ProcessYintaAct(cur_, pass_.Work(), step_, i, nextCam_, pass_.Row());
                pass_.Knitted(codes, step_, i, action);
                // Ends on the run's needle nearest to where its carrier stands.
                if (!enterFirst_) entry_ = i + 1;
            }
            if (v == carrier && !lastNeedle) {
                i += stride;
                continue;
            }
            if (!pass_.WorkEmpty() && !CloseSide(carrier)) return 0;
            const uint8_t ended = carrier;
            carrier = v;
            pass_.ClearWork();
            if (lastNeedle && (v == ended || v == 0)) return 1;
            newRun = true;
        }
    }

    // The side's machine row is done: its carriers turn and go to the far end of the
    // side, and the next system takes the next side. 0 when a pass close failed.
    int CloseSide(uint8_t carrier) {
        const uint8_t partner = pass_.Block()[1];
        if (!pass_.Con()) WarnLongFloat();
        e_.m_Gauze.ShiftGauzeDrt(carrier);
        e_.m_Gauze.ShiftGauzeDrt(partner);
        int stop = CCompile::GetGauzeStopPos(sides_, carrier, e_.m_bDirection == 1);
        if (e_.m_nMacType == 5) stop = Park(stop, carrier, partner);
        e_.m_Gauze.ChangeGauzePos(carrier, static_cast<int16_t>(stop));
        e_.m_Gauze.ChangeGauzePos(partner, static_cast<int16_t>(stop));
        pass_.MarkCarrier(carrier, 1, e_.m_nWidth);
        pass_.MarkCarrier(partner, 1, e_.m_nWidth);
        pass_.StoreRow();
        pass_.NameLine(true);
        ++e_.m_nCurSys;
        if (!pass_.TurnIfFull()) return 0;
        ++e_.m_nDatCount;
        return 1;
    }

    // Controller type 5: a carrier that must travel further than the stitch number and
    // the rail distance to its first stitch leaves a long float.
    void WarnLongFloat() const {
        if (e_.m_nMacType != 5 || e_.m_pWarnVct == nullptr) return;
        if (std::abs(entry_ - position_) + 1 <= e_.m_nStitchNum + e_.m_nAutoGauze[3]) return;
        e_.m_pWarnVct->push_back(tagWarnInfo{static_cast<uint16_t>(entry_),
                                             static_cast<uint16_t>(pass_.SrcRow()), WARN_LONG_FLOAT});
    }

    // Controller type 5: the carriers wait beyond the side where the rows that follow
    // leave them room. The needle walk marks that needle when it is free; both walks
    // move the carriers there. Returns the needle.
    int Park(int stop, uint8_t carrier, uint8_t partner) {
        const uint8_t pair[2] = {carrier, partner};
        stop = ulmo::SafeParkingNeedle(e_, pair, stop, pass_.Row());
        if (!pass_.Con() && stop >= 1 && stop <= e_.m_nWidth && pass_.Work()[stop - 1] == 0) {
            pass_.Work()[stop - 1] = kParked;
        }
        return stop;
    }

    CCompile2& e_;
    CRowPass pass_;
    uint8_t* opt_;
    int optWidth_;
    uint8_t** cur_;
    uint8_t* step_;
    std::vector<tagSUOGU> sides_;
    bool enterFirst_ = false;  // the run's entry needle is its first needle walked
    uint8_t nextCam_ = 4;      // one numbering for both sides
    int entry_ = 0;            // 1-based entry needle of the run
    int position_ = 0;         // where the run's carrier stood at its start
};

}  // namespace

int CCompile2::ProcessZTVCllrDat1(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                  int16_t row, int16_t wd0) {
    return VNeckRow1(*this, Side::Dat, opt, optWidth, cur, step, row).Run(wd0);
}

int CCompile2::ProcessZTVCllrCon1(uint8_t* opt, int optWidth, int, uint8_t** cur, uint8_t* step,
                                  int16_t row, int16_t wd0) {
    return VNeckRow1(*this, Side::Con, opt, optWidth, cur, step, row).Run(wd0);
}
