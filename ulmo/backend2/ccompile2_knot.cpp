#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/yarn_knot.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"

using ulmo::FindKnotEdge;
using ulmo::FirstKnotRow;
using ulmo::IsValidGauze;
using ulmo::KnotEdge;
using ulmo::KnotLoopBed;
using ulmo::SecondKnotRow;

namespace {

using Side = CCompile2::Side;

constexpr uint8_t kCatchCam = 4;  // the cam of the knot code 4

uint8_t TuckOnBed(uint8_t bed) { return bed == 2 ? 5 : 4; }
uint8_t KnitOnBed(uint8_t bed) { return bed == 2 ? 2 : 1; }

// Both twins of a knot: the needle side writes the two knot rows, the control side
// records the matching actions; both make the same passes and leave the carrier on
// the same needle, so the walks stay in step.
class KnotWalk {
public:
    KnotWalk(CCompile2& e, Side side, int16_t row, uint8_t carrier)
        : e_(e),
          con_(side == Side::Con),
          side_(side),
          row_(row),
          carrier_(carrier),
          rule_(e.OptByte(e.m_pOptRows, e.m_nOptLen, row, ZT_OPT::kSystemSelect)) {}

    int Run() {
        if (!IsValidGauze(carrier_)) return 1;
        if (e_.m_Gauze.CheckGauzePos(carrier_, e_.m_bDirection) == 2 && !EmptyPass()) return 0;
        const KnotEdge edge = FindKnotEdge(e_);
        // No loop to knot on: the needle side has no row to write, so neither side
        // makes a pass.
        if (edge.knot < 0) return 1;

        // From the carrier to the knot needle; the pass always turns after it.
        const std::vector<uint8_t> runIn = FirstKnotRow(e_, edge, carrier_);
        Sweep({{FirstAction(edge), kCatchCam}, kNoneAct});
        e_.m_Gauze.ChangeGauzePos(carrier_, static_cast<int16_t>(edge.knot + 1));
        if (!con_) e_.StoreCarrierLine(runIn.data(), carrier_);
        if (!Turn()) return 0;
        CountRow();

        // Back over the knot needle and its partner; the carrier may wait further on
        // where the rows that follow want it.
        std::vector<uint8_t> knot = SecondKnotRow(e_, edge);
        std::vector<tagACTINFO> acts;
        if (e_.m_nYarnKnotMode == 2) acts.push_back({TuckOnBed(edge.knotBed), kCatchCam});
        acts.push_back(kNoneAct);
        Sweep(acts);
        int end = (edge.partner >= 0 ? edge.partner : edge.knot) + 1;
        const int park = e_.GetGauzeSafePos(carrier_, row_ + 1, e_.m_bDirection);
        if (park >= 1 && park <= e_.m_nWidth && (e_.m_bDirection == 0 ? park > end : park < end)) {
            knot[static_cast<size_t>(park - 1)] = 15;
            end = park;
        }
        e_.m_Gauze.ChangeGauzePos(carrier_, static_cast<int16_t>(end));
        if (!con_) e_.StoreCarrierLine(knot.data(), carrier_);
        if (e_.IsNeedTurn(rule_) && !Turn()) return 0;
        CountRow();
        return 1;
    }

private:
    // The knot action of the first pass. Modes other than 1 and 2 tuck like mode 0, as
    // the needle side writes them.
    uint8_t FirstAction(const KnotEdge& edge) const {
        if (e_.m_nYarnKnotMode == 1) return KnitOnBed(edge.knotBed);
        if (e_.m_nYarnKnotMode != 2) return TuckOnBed(edge.knotBed);
        // Mode 2 knits on the bed of the needle beside the knot needle, whatever the
        // partner holds; at the bed's end there is none.
        const int beside = edge.knot + (e_.m_bDirection == 0 ? 1 : -1);
        const int width = std::min<int>(e_.m_nWidth, static_cast<int>(e_.m_pLoopOrigin.size()));
        if (beside < 0 || beside >= width) return 0;
        return KnitOnBed(KnotLoopBed(e_.m_pLoopOrigin[static_cast<size_t>(beside)]));
    }

    // The carriage turns before the knot when the carrier waits on the other side: an
    // empty pass. Source rows of its systems follow the control walk's rule; an empty
    // pass at the first system takes rows 0-3.
    int EmptyPass() {
        if (e_.m_nCurSys == 1) {
            for (int k = 0; k < 4; ++k) e_.m_nSysOptRow[k] = static_cast<int16_t>(k);
        }
        return Turn();
    }

    // One knot sweep of the carrier in the current cam system. The knot's actions go
    // into the system's list as they are, an action of 0 included (both walks keep the
    // lists: a rule change turns only a pass that holds actions); the system knits at
    // the yarn-knot density.
    void Sweep(const std::vector<tagACTINFO>& acts) {
        const int sys = std::clamp<int>(e_.m_nCurSys, 1, 4) - 1;
        std::memset(e_.m_bSysGauze[sys], 0, sizeof(e_.m_bSysGauze[sys]));
        e_.m_bSysGauze[sys][0] = carrier_;
        e_.m_Gauze.ShiftGauzeDrt(carrier_);
        e_.m_vActInfo[sys].insert(e_.m_vActInfo[sys].end(), acts.begin(), acts.end());
        e_.m_nSysOptRow[sys] = row_;
        e_.m_nSysDatLine[sys][0] = e_.m_nSysDatLine[sys][1] =
            static_cast<uint16_t>(e_.m_nDatCount + 1);
        e_.m_nCompileFlags = (e_.m_nCompileFlags & ~uint32_t{7}) | static_cast<uint32_t>(sys + 1);
        ++e_.m_nCurSys;
    }

    int Turn() {
        e_.m_nPassRock = 0;
        return e_.TurnPass(side_, rule_);
    }

    // The needle side stores its rows as it goes; the control side counts them.
    void CountRow() {
        if (con_) ++e_.m_nDatCount;
    }

    CCompile2& e_;
    const bool con_;
    const Side side_;
    const int16_t row_;
    const uint8_t carrier_;
    const uint8_t rule_;
};

}  // namespace

int CCompile2::YarnKnotDat(int16_t row, uint8_t carrier) {
    return KnotWalk(*this, Side::Dat, row, carrier).Run();
}

int CCompile2::YarnKnotCon(int16_t row, uint8_t carrier) {
    return KnotWalk(*this, Side::Con, row, carrier).Run();
}
