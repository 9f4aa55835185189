#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/link_pass.h"
#include "ulmo/model/act_step.h"

namespace {

constexpr int kMaxLinkPasses = 4;

using WalkFiles = CCompile1::WalkFiles;

// Closes one transfer pass. The needle-row side makes the same state changes that
// closing the control record makes on the other side (carriage turned, pass state
// cleared, cam system 1 next), so that both walks go on from the same state.
int CloseLinkPass(CCompile1& e, WalkFiles files, int row) {
    if (files != WalkFiles::Dat) {
        e.SetPassStart(static_cast<uint16_t>(e.m_nDatCount + 1));
        e.m_bSysRock[0] = 1;
        return e.CloseConPass(static_cast<int16_t>(row));
    }
    e.CloseDatPass(0);
    return 1;
}

// The walk both twins share: files selects control records, the machine row or both.
int LinkWithNextRow(CCompile1& e, WalkFiles files, int row, const uint8_t* cur, const uint8_t* next,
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
    // Needles still to move: once none is left no later pass can select one.
    long waiting = std::count_if(link.begin(), link.end(), [](uint8_t kind) { return kind != 0; });

    for (int pass = 0;
         pass < kMaxLinkPasses && waiting > 0 && e.GetTransferStep(select.data(), link.data(), width);
         ++pass) {
        const int sys = std::clamp<int>(e.m_nCurSys, 1, 4);
        const uint8_t moved =
            link_pass::PlaceLinkPass(e, select.data(), link.data(), machine, width, sys, row, waiting);
        if (moved & link_pass::kPlaced) {
            if (waiting > 0) link_pass::NextLinkKinds(link, moved);
            if (!CloseLinkPass(e, files, row)) return 0;
        }
        std::fill(select.begin(), select.end(), 0);
    }

    // Every transfer pass of the link selects from this one machine row.
    if (files == WalkFiles::Con) {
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
    return LinkWithNextRow(*this, WalkFiles::Dat, row, cur, next, bed, machine);
}

int CCompile1::ProcessLinkWithNxtLineCon(uint8_t*, int, int, int row, const uint8_t* cur,
                                         const uint8_t* next, const uint8_t* bed,
                                         uint8_t* machine) {
    return LinkWithNextRow(*this, WalkFiles::Con, row, cur, next, bed, machine);
}

int CCompile1::ProcessLinkWithNxtLineBoth(int row, const uint8_t* cur, const uint8_t* next,
                                          const uint8_t* bed, uint8_t* machine) {
    return LinkWithNextRow(*this, WalkFiles::Both, row, cur, next, bed, machine);
}
