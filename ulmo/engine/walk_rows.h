#pragma once
// What the row walks of both back ends share: their work rows and the loop over the
// rows with its progress messages.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "ulmo/engine/ccompile.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"

// The work rows of one walk, width bytes each: the current and next rows of the three
// planes, the machine row, the needles' steps and the loop-bed map.
struct WalkRows {
    explicit WalkRows(int width) {
        for (auto* rows : {&cur, &next}) {
            for (auto& r : *rows) r.assign(static_cast<size_t>(width), 0);
        }
        machine.assign(static_cast<size_t>(width), 0);
        step.assign(static_cast<size_t>(width), 1);
        bed.assign(static_cast<size_t>(width), 0);
        for (int p = 0; p < 3; ++p) curPtr[p] = cur[p].data();
    }
    // Row row of the planes (of the given width) into the current rows; the next rows,
    // the machine row and the loop-bed map empty, every needle at its first step.
    void Load(uint8_t* const* planes, int width, int row);
    std::array<std::vector<uint8_t>, 3> cur, next;
    std::vector<uint8_t> machine, step, bed;
    uint8_t* curPtr[3] = {};
};

// Row row of a plane of the given width, as far as out reaches.
inline void CopyPlaneRow(std::vector<uint8_t>& out, const uint8_t* plane, int width, int row) {
    std::copy_n(plane + static_cast<size_t>(row) * ulmo::RowStride(width), out.size(), out.begin());
}

inline void WalkRows::Load(uint8_t* const* planes, int width, int row) {
    for (int p = 0; p < 3; ++p) {
        std::fill(next[p].begin(), next[p].end(), uint8_t{0});
        CopyPlaneRow(cur[p], planes[p], width, row);
    }
    std::fill(machine.begin(), machine.end(), uint8_t{0});
    std::fill(bed.begin(), bed.end(), uint8_t{0});
    std::fill(step.begin(), step.end(), uint8_t{1});
}

// Before each sweep over the row: an empty machine row and cam list, and whether the
// sweep transfers first or knits.
inline void StartSweep(CCompile& e, WalkRows& w) {
    std::fill(w.machine.begin(), w.machine.end(), uint8_t{0});
    e.m_Cam.ClearCodeInfo();
    const uint8_t* cur0 = w.cur[0].data();
    const int first = e.GetFanzhenFirst(cur0, w.step.data());
    e.m_bTranFirst = first >= 0 && first < e.m_nWidth ? 1 : 0;
    e.m_bKnitPass = !e.m_bTranFirst &&
                    CCompile::AnyKnitAt(cur0, w.step.data(), 1, e.m_nWidth, CCPL::m_bActStep,
                                        e.m_nRowKnitOpt, nullptr);
}

// The progress of a walk at row i of height rows, in whole percent.
inline int WalkPercent(int i, int height) {
    return static_cast<int>(static_cast<double>(i) / height * 100.0);
}

// Walks rows 0 .. m_nHeight - 1 through walkRow(i), which returns the rows it took
// from i on (a row compiled with the next takes both), or 0 to end the walk (after its
// own status). Progress 0 opens the line; each new whole percent, or each row walked
// when everyRow is set, replaces it.
template <class WalkRow>
int WalkEveryRow(const CCompile& e, bool everyRow, WalkRow&& walkRow) {
    int lastPercent = -1;
    for (int i = 0; i < e.m_nHeight; ++i) {
        const int percent = WalkPercent(i, e.m_nHeight);
        if (everyRow || percent != lastPercent) {
            CCPL::SendStatus(ZT_ST_PROGRESS, ulmo::StatusProgress(percent, i != 0));
            lastPercent = percent;
        }
        const int taken = walkRow(static_cast<int16_t>(i));
        if (taken <= 0) return 0;
        i += taken - 1;
    }
    return 1;
}
