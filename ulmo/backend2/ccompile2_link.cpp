/*
 * Places transfers between two rows so that loops lie on the bed the next row knits them from. The
 * three public twins differ only in the side they pass to LinkWithNextRow, which gathers the
 * transfers, places them stage by stage in successive cam systems and closes a pass when the
 * system rule calls for it. Current system, carriers and source rows are state of the compile
 * object, so the link carries on from the system the walk has reached.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/link_pass.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/zt_opt.h"

namespace {

constexpr int kMaxLinkStages = 4;

bool IsKnitCode(uint8_t code) { return CCompile::LineHasKnit(&code, 1, CCPL::m_bActStep, 0) != 0; }

// Does some loop sit on a bed the next row cannot knit it from? Also true when the
// row handed its trailing transfers over to the link.
bool NeedsLink(const CCompile2& e, const uint8_t* cur, const uint8_t* next, const uint8_t* bed,
               uint8_t nextCancel) {
    if (e.m_bLinkHandOver) return true;
    for (int i = 0; i < e.m_nWidth; ++i) {
        const uint8_t wanted = CCPL::m_bActStep[next[i]][0];
        if (wanted == 0) continue;
        if (cur[i] != 0 && CCPL::m_bActStep[cur[i]][4] == 0) continue;
        if (IsKnitCode(next[i]) && nextCancel != 0 && CCompile::HasRock(next[i])) continue;
        // Bed 3 holds loops on both beds, so it needs a link for either wanted action; bed 1 with
        // wanted 1 needs none, bed 1 with wanted 2 does.
        if (((bed[i] == 1 || bed[i] == 3) && wanted == 2) || ((bed[i] == 2 || bed[i] == 3) && wanted == 1)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Returns 0 only when turning the pass or filling its record fails; 1 also covers a link with
// nothing to do.
int CCompile2::LinkWithNextRow(Side side, const uint8_t* opt, int optWidth, int row,
                               const uint8_t* cur, const uint8_t* next, const uint8_t* bed,
                               uint8_t* machine) {
    const uint8_t rule = OptByte(opt, optWidth, row, ZT_OPT::kSystemSelect);
    const uint8_t nextCancel = OptByte(opt, optWidth, row + 1, ZT_OPT::kCancelKnit);
    m_Cam.ClearCodeInfo();
    m_vTransfer.clear();
    if (m_nWidth <= 0 || machine == nullptr) return 1;

    // At system 1 no earlier system of the pass can conflict. NeedsLink is asked before the turn,
    // so that a row without a link does not cost one.
    if (m_nCurSys > 1 && IsActConflictToPreCams(ulmo::ACT_TRAN_TO_BACK, 0, 0)) {
        if (!NeedsLink(*this, cur, next, bed, nextCancel)) return 1;
        if (!TurnPass(side, rule)) return 0;
    }

    CPooledRow link(m_RowPool, static_cast<size_t>(m_nWidth));
    CPooledRow select(m_RowPool, static_cast<size_t>(m_nWidth));
    if (!GetTransfer4Link(link.data(), cur, next, bed, m_nWidth, nextCancel)) return 1;
    // Needles still to move: once none is left no later stage can select one.
    long waiting = std::count_if(link.begin(), link.end(), [](uint8_t kind) { return kind != 0; });

    bool movedAny = false;
    for (int stage = 0;
         stage < kMaxLinkStages && waiting > 0 && GetTransferStep(select.data(), link.data(), m_nWidth);
         ++stage) {
        const int sys = std::clamp<int>(m_nCurSys, 1, 4);
        const uint8_t moved =
            link_pass::PlaceLinkPass(*this, select.data(), link.data(), machine, m_nWidth, sys, row, waiting);
        movedAny = movedAny || (moved & link_pass::kPlaced) != 0;
        // Until a stage places something, no system is used up and the next stage tries the same
        // one; after that each stage takes a system.
        if (movedAny) {
            if (waiting > 0) link_pass::NextLinkKinds(link, moved);
            std::memset(m_bSysGauze[sys - 1], 0, sizeof m_bSysGauze[sys - 1]);
            if (side != Side::Dat) {
                // The row is counted only after the loop, so all stages name the same line: with
                // m_nDatCount at 12, each gets 13.
                m_nSysDatLine[sys - 1][0] = m_nSysDatLine[sys - 1][1] = static_cast<uint16_t>(m_nDatCount + 1);
                m_nSysOptRow[sys - 1] = static_cast<int16_t>(row);
            }
            ++m_nCurSys;
            if (IsNeedTurn(rule)) {
                if (side == Side::Dat) {
                    CloseDatPass(rule);
                } else {
                    m_nPassRock = 0;
                    if (!FillConline(rule)) return 0;
                }
            }
        }
        std::fill(select.begin(), select.end(), uint8_t{0});
    }

    if (side == Side::Con) {
        ++m_nDatCount;
    } else {
        StoreLine(machine);
    }
    return 1;
}

int CCompile2::ProcessLinkWithNxtLineDat(uint8_t* opt, int optWidth, int, int row,
                                         const uint8_t* cur, const uint8_t* next,
                                         const uint8_t* bed, uint8_t* machine) {
    return LinkWithNextRow(Side::Dat, opt, optWidth, row, cur, next, bed, machine);
}

int CCompile2::ProcessLinkWithNxtLineCon(uint8_t* opt, int optWidth, int, int row,
                                         const uint8_t* cur, const uint8_t* next,
                                         const uint8_t* bed, uint8_t* machine) {
    return LinkWithNextRow(Side::Con, opt, optWidth, row, cur, next, bed, machine);
}

// Side::Both takes the control branches inside the stage loop but the needle branch after it:
// records are filled, and the row is stored here, not counted.
int CCompile2::ProcessLinkWithNxtLineBoth(uint8_t* opt, int optWidth, int row, const uint8_t* cur,
                                          const uint8_t* next, const uint8_t* bed,
                                          uint8_t* machine) {
    return LinkWithNextRow(Side::Both, opt, optWidth, row, cur, next, bed, machine);
}
