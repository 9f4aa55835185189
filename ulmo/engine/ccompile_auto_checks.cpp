/*
 * Checks made while rows are compiled, each standing on its own. The first asks IsConflict about
 * the earlier cam systems and hands back the first clash. The other two only report: one warns of
 * a loop left waiting on the opposite bed, the other sends status codes chosen from the mode
 * flags.
 */
#include <cstddef>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

namespace {

// A loop this many source rows old hangs too long.
constexpr int kHangRows = 7;

}  // namespace

int CCompile::IsActConflictToPreCams(uint8_t action, int8_t rock, int needle) {
    const int stride = RowStride(m_nOptLen);
    // m_nCurSys counts from 1: system 1 has nothing to compare with, system 3 looks at entries 0
    // and 1.
    for (int i = 0; i < m_nCurSys - 1 && i < 4; ++i) {
        const uint8_t des = GetDesAct(i);
        int8_t sysRock = 0;
        const int optRow = m_nSysOptRow[i];
        // The racking is read from the system's opt row and signed by kRockDrt, so 2 with a
        // nonzero direction becomes -2. With m_bSysRock set it stays 0.
        if (m_bSysRock[i] == 0 && m_pOptRows != nullptr && optRow >= 0 && optRow < m_nRows &&
            stride > ZT_OPT::kRockNum) {
            const uint8_t* opt = m_pOptRows + static_cast<size_t>(optRow) * stride;
            sysRock = static_cast<int8_t>(opt[ZT_OPT::kRockNum]);
            if (opt[ZT_OPT::kRockDrt] != 0) sysRock = static_cast<int8_t>(-sysRock);
        }
        const int conflict = IsConflict(action, rock, des, sysRock, needle);
        if (conflict != 0) return conflict;
    }
    return 0;
}

void CCompile::CheckNeedleHanged(uint8_t code, int needle, int row, const uint8_t* opt,
                                 int optWidth) {
    if (code != 1 && code != 2) return;
    if (needle < 0 || needle >= static_cast<int>(m_pLoopOrigin.size())) return;
    if (opt == nullptr || row < 0 || row + 1 > m_nRows) return;
    tagKNITINFO& org = m_pLoopOrigin[needle];
    // Knitting on one bed leaves the loop of the other bed hanging.
    const bool back = code == 1;
    const uint8_t present = back ? org.bBack : org.bFront;
    const uint16_t loopNeedle = back ? org.wBackNeedle : org.wFrontNeedle;
    const uint16_t loopRow = back ? org.wBackRow : org.wFrontRow;
    uint16_t& repNeedle = back ? org.wRepBackNeedle : org.wRepFrontNeedle;
    uint16_t& repRow = back ? org.wRepBackRow : org.wRepFrontRow;
    if (present == 0 || loopRow < 1 || loopRow > m_nRows) return;
    // Both sides in source rows: the loop's row counts compiled rows, which include
    // the rows the pre-passes inserted.
    const int loopSrc = CCheck::GetSrcLine(opt, optWidth, loopRow);
    // row counts from 0, GetSrcLine from 1. A loop made in source row 10 is reported from source
    // row 17 on.
    if (CCheck::GetSrcLine(opt, optWidth, row + 1) - loopSrc < kHangRows) return;
    // The loop last reported at this needle is not reported again, although it still counts as too
    // old on later rows.
    if (repNeedle == loopNeedle && repRow == loopRow) return;
    if (m_pWarnVct != nullptr) {
        m_pWarnVct->push_back(tagWarnInfo{loopNeedle, static_cast<uint16_t>(loopSrc),
                                          WARN_HANGING_STITCH});
    }
    repNeedle = loopNeedle;
    repRow = loopRow;
}

// Mode 1 with neither a width copy nor a mark sends nothing, and m_bMacDropDone then keeps its
// value.
void CCompile::CheckAutoMacDrop() {
    const int mode = static_cast<int>((m_nModeFlags >> kWidthMarkShift) & 3);
    const bool mark = (m_nModeFlags & kSecondPieceMark) != 0;
    const auto send = [this](int32_t code) {
        SendStatus(code, 0);
        m_bMacDropDone = 1;
    };
    if (mode == 2) {
        if (!mark) send(ZT_ST_DROP_NO_SECOND_START);
    } else if (mode == 1) {
        if (m_nWidthMarkCopy != 0) {
            send(ZT_ST_DROP_NO_BACK_WIDTH);
        } else if (mark) {
            send(ZT_ST_DROP_NO_FRONT_WIDTH);
        }
    } else {
        send(ZT_ST_DROP_NO_FRONT_WIDTH);
        if (mark) send(ZT_ST_DROP_NO_BACK_WIDTH);
    }
}
