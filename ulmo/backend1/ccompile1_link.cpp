#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/model/act_step.h"

namespace {

constexpr int kMaxLinkPasses = 4;

// Closes one transfer pass. The needle-row side makes the same state changes that
// closing the control record makes on the other side (carriage turned, pass state
// cleared, cam system 1 next), so that both walks go on from the same state.
int CloseLinkPass(CCompile1& e, bool con, int row) {
    if (con) {
        e.SetPassStart(static_cast<uint16_t>(e.m_nDatCount + 1));
        e.m_bSysRock[0] = 1;
        return e.CloseConPass(static_cast<int16_t>(row));
    }
    e.CloseDatPass(0);
    return 1;
}

// The walk both twins share: con selects control records over the machine row.
int LinkWithNextRow(CCompile1& e, bool con, int row, const uint8_t* cur, const uint8_t* next,
                    const uint8_t* bed, uint8_t* machine) {
    e.m_Cam.ClearCodeInfo();
    e.m_vTransfer.clear();
    std::memset(e.m_bSysGauze[0], 0, sizeof(e.m_bSysGauze[0]));
    std::memset(e.m_bSysGauze[1], 0, sizeof(e.m_bSysGauze[1]));

    const int width = e.m_nWidth;
    if (width <= 0 || machine == nullptr) return 1;
    std::vector<uint8_t>& select = e.m_linkSelect;
    std::vector<uint8_t>& link = e.m_linkKinds;
    select.assign(static_cast<size_t>(width), 0);
    link.assign(static_cast<size_t>(width), 0);
    if (!e.GetTransfer4Link(link.data(), cur, next, bed, width, e.m_nNextRowKnitOpt)) return 1;

    for (int pass = 0;
         pass < kMaxLinkPasses && e.GetTransferStep(select.data(), link.data(), width); ++pass) {
        const int sys = std::clamp<int>(e.m_nCurSys, 1, 4);
        bool placed = false;
        bool movedToBack = false;
        bool movedToFront = false;
        for (int k = 0; k < width; ++k) {
            if (select[k] == 0) continue;
            const uint8_t kind = link[k];
            machine[k] = kind;
            placed = true;
            if (CCompile::IsLinkToFront(kind) || CCompile::IsLinkToBack(kind)) {
                const bool toFront = CCompile::IsLinkToFront(kind);
                CCompile::AddActInfo(
                    e.m_vActInfo[sys - 1],
                    tagACTINFO{toFront ? ulmo::ACT_TRAN_TO_FRONT : ulmo::ACT_TRAN_TO_BACK, kind});
                if (CCompile::IsLinkFake(kind)) e.m_Cam.AddJiaFZ(tagJIAFZ{kind, static_cast<uint8_t>(sys)});
                e.MoveLinkLoop(k, kind, row);
                movedToFront = movedToFront || toFront;
                movedToBack = movedToBack || !toFront;
            }
            link[k] = 0;
        }
        if (placed) {
            // Needles the grouping held back come in a later pass under the next kind.
            for (uint8_t& kind : link) {
                if ((movedToBack && CCompile::IsLinkToBack(kind)) || (movedToFront && CCompile::IsLinkToFront(kind))) kind += 2;
            }
            if (!CloseLinkPass(e, con, row)) return 0;
        }
        std::fill(select.begin(), select.end(), 0);
    }

    // Every transfer pass of the link selects from this one machine row.
    if (con) {
        ++e.m_nDatCount;
    } else {
        e.StoreLine(machine);
    }
    return 1;
}

}  // namespace

int CCompile1::ProcessLinkWithNxtLineDat(uint8_t*, int, int, int row, const uint8_t* cur,
                                         const uint8_t* next, const uint8_t* bed,
                                         uint8_t* machine) {
    return LinkWithNextRow(*this, false, row, cur, next, bed, machine);
}

int CCompile1::ProcessLinkWithNxtLineCon(uint8_t*, int, int, int row, const uint8_t* cur,
                                         const uint8_t* next, const uint8_t* bed,
                                         uint8_t* machine) {
    return LinkWithNextRow(*this, true, row, cur, next, bed, machine);
}
