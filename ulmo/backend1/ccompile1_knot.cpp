#include <cstring>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/yarn_knot.h"
#include "ulmo/model/zt_opt.h"

using ulmo::FindKnotEdge;
using ulmo::FirstKnotRow;
using ulmo::IsValidGauze;
using ulmo::KnotEdge;
using ulmo::SecondKnotRow;

namespace {

// Knot action of the first record for the knot mode.
uint8_t FirstAction(const KnotEdge& edge, uint8_t mode) {
    switch (mode) {
        case 0: return edge.knotBed == 2 ? 5 : 4;
        case 1: return edge.knotBed == 2 ? 2 : 1;
        case 2: return edge.partnerBed;  // knits on the bed of the partner's loop, 0 without
        default: return 0;
    }
}

// The needle-row side of closing a knot pass: the state changes that closing the
// control record makes on the other side, without the record.
void CloseDat(CCompile1& e, uint8_t rule) {
    e.CloseDatPass(rule);
    e.m_nAutoMacDrop &= ~uint32_t{2};
}

// Both twins of a knot: the needle-row side writes the knot rows, the control side
// records the matching actions. Both leave the carrier where the needle rows do.
class KnotWalk1 {
public:
    KnotWalk1(CCompile1& e, bool con, int16_t row, uint8_t carrier)
        : e_(e),
          con_(con),
          row_(row),
          carrier_(carrier),
          rule_(e.OptByte(e.m_pOptRows, e.m_nOptLen, row, ZT_OPT::kSystemSelect)) {}

    void Run() {
        if (!IsValidGauze(carrier_)) return;
        if (e_.m_Gauze.CheckGauzePos(carrier_, e_.m_bDirection) == 2) EmptyPass();
        const KnotEdge edge = FindKnotEdge(e_);
        if (edge.knot < 0) return;  // no loop to knot on: no pass

        // From the carrier to the edge loop.
        Pass(FirstKnotRow(e_, edge, carrier_),
             {{FirstAction(edge, e_.m_nYarnKnotMode), 4}, kNoneAct}, edge.knot);

        // Back over the edge loops.
        std::vector<tagACTINFO> acts;
        if (e_.m_nYarnKnotMode == 2) {
            acts.push_back({static_cast<uint8_t>(edge.knotBed == 2 ? 5 : 4), 4});
        }
        acts.push_back(kNoneAct);
        Pass(SecondKnotRow(e_, edge), acts, edge.partner >= 0 ? edge.partner : edge.knot);
    }

private:
    // A carriage pass that takes no carrier, before the knot when the carrier stands
    // on the other side.
    void EmptyPass() {
        if (!con_) {
            CloseDat(e_, rule_);
            return;
        }
        std::memset(e_.m_nSysDatLine, 0, sizeof(e_.m_nSysDatLine));
        for (std::vector<tagACTINFO>& acts : e_.m_vActInfo) acts.clear();
        e_.m_nPassRock = 0;
        e_.FillConline(rule_);
    }

    // One knot pass of the carrier, which ends at the 0-based needle `end`. The
    // actions are recorded as they are, an action of 0 included.
    void Pass(const std::vector<uint8_t>& knot, const std::vector<tagACTINFO>& acts, int end) {
        std::memset(e_.m_bSysGauze[0], 0, sizeof(e_.m_bSysGauze[0]));
        e_.m_bSysGauze[0][0] = carrier_;
        e_.m_Gauze.ShiftGauzeDrt(carrier_);
        e_.m_Gauze.ChangeGauzePos(carrier_, static_cast<int16_t>(end + 1));
        if (!con_) {
            e_.StoreCarrierLine(knot.data(), carrier_);
            CloseDat(e_, rule_);
            return;
        }
        e_.m_vActInfo[0] = acts;
        e_.m_nSysOptRow[0] = row_;
        e_.SetPassStart(static_cast<uint16_t>(e_.m_nDatCount + 1));
        e_.m_nPassRock = 0;
        // Bits 0-2 name the cam system whose density is the yarn-knot density.
        e_.m_nCompileFlags = (e_.m_nCompileFlags & ~uint32_t{7}) | 1u;
        e_.FillConline(rule_);
        ++e_.m_nDatCount;
    }

    CCompile1& e_;
    const bool con_;
    const int16_t row_;
    const uint8_t carrier_;
    const uint8_t rule_;
};

}  // namespace

void CCompile1::YarnKnotDat(int16_t row, uint8_t carrier) {
    KnotWalk1(*this, false, row, carrier).Run();
}

void CCompile1::YarnKnotCon(int16_t row, uint8_t carrier) {
    KnotWalk1(*this, true, row, carrier).Run();
}
