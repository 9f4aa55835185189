#include "ulmo/engine/ccompile.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"

using ulmo::RowStride;

// A loop must begin on a pass in direction 0 and end on a pass in direction 1, so
// that the machine is back at its start side when it repeats the loop.
int CCompile::CheckLoop(const uint8_t* opt, int optWidth, int) {
    if (opt == nullptr) return 1;
    const int stride = RowStride(optWidth);
    const int systems = m_nSysCams < 4 ? m_nSysCams : 4;
    for (int s = 0; s < systems; ++s) {
        const int row = m_nSysOptRow[s];
        if (s > 0 && row == m_nSysOptRow[s - 1]) continue;
        // A system's row outside the option rows has no loop marks to read.
        if (row < 0 || row >= m_nRows) continue;
        const uint8_t* cur = opt + static_cast<size_t>(row) * stride;
        const uint8_t* prev = row > 0 ? cur - stride : cur;
        for (int level = 0; level < 2; ++level) {
            const int32_t status = level == 0 ? ZT_ST_ECONOMY1_ROW : ZT_ST_ECONOMY2_ROW;
            const uint8_t mark = cur[1 + level];
            const uint8_t prevMark = prev[1 + level];
            std::vector<tagLOOPINFO>& loops = m_vLoop[level];
            if (mark != prevMark && prevMark != 0 && !loops.empty()) {
                tagLOOPINFO& last = loops.back();
                if (last.bStartDrt != last.bEndFlag) {
                    // Source row of the row before: 1-based, that is `row`.
                    SendStatus(status, CCheck::GetSrcLine(opt, optWidth, row));
                    return 0;
                }
                last.bClosed = 1;
            }
            if (mark == 0) continue;
            if (loops.empty() || loops.back().bClosed) {
                if (m_bDirection == 1) {
                    // An empty pass in direction 1 lets the loop start on the next one.
                    if (IsNullRow()) continue;
                    SendStatus(status, CCheck::GetSrcLine(opt, optWidth, row + 1));
                    return 0;
                }
                loops.push_back(tagLOOPINFO{0, 0, 1, static_cast<uint16_t>(m_nConCount + 1), 0,
                                            mark});
            }
            tagLOOPINFO& last = loops.back();
            last.wLastLine = static_cast<uint16_t>(m_nConCount + 1);
            last.bEndFlag = m_bDirection == 0 ? 1 : 0;
        }
    }
    return 1;
}
