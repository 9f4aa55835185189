#include <algorithm>
#include <cstring>
#include <string>

#include "korvane/document/small_pics_block.h"
#include "korvane/document/strip_rows.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/macro_block.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsEndRowMark;
using ulmo::IsMacroColor;

namespace korvane {

namespace {

constexpr int kMaxPasses = 5;

// One expansion over the buffers of `work`. Rows are handled from the top of the design
// down and written from the top of the canvas down, so the rows still to be read always
// lie below the write cursor: each row's figure is checked to fit under the canvas top
// before it is written.
class Expansion {
public:
    Expansion(const SmallPicWork& work, int endRow, const SmallPicProgress& progress)
        : m_work(work), m_rows(endRow), m_progress(progress) {}

    // False after showing why; the buffers are then half expanded.
    bool Run() {
        if (!SequentialPass()) return false;
        for (int pass = 1;; ++pass) {
            if (!MainPass()) return false;
            int code = 0;
            const int row = FindLeftoverCode(code);
            if (row == 0) break;
            if (pass == kMaxPasses) {
                ShowSmallPicFault("第" + std::to_string(row) + "行色码" + std::to_string(code) +
                                  "缺少定义");
                return false;
            }
        }
        for (int row = 1; row <= m_rows; ++row) {
            uint8_t* rec = m_work.Record(row);
            if (IsSmallPicExemptRow(rec)) continue;
            rec[kSmallPicMarkCol] = rec[kSmallPicSegmentCol] = rec[kSmallPicOffsetCol] = 0;
        }
        return true;
    }

private:
    // Mark-101 blocks: each run's figure gets rows of its own inserted above the design
    // row, the runs of a row stacked one above another.
    bool SequentialPass() {
        const int endRow = m_rows;
        for (int row = endRow; row >= 1; --row) {
            const uint8_t* rec = m_work.Record(row);
            if (rec[ZT_OPT::kMacro] != 0) continue;
            std::vector<tagSMALLPICRUN> runs =
                CollectMacroRuns(m_work.PlaneRow(0, row), m_work.usedWidth);
            MatchSeqSmallPics(m_work, runs);
            const bool fromRight = rec[kSmallPicOffsetCol] == 1;
            if (fromRight) std::reverse(runs.begin(), runs.end());
            for (const tagSMALLPICRUN& run : runs) {
                const int added = ExpandSeqSmallPic(m_work, row, run, m_rows);
                if (added < 0) return OutOfCanvas();
                if (added == 0) continue;
                m_rows += added;
                // The rest of the row rides on top of this figure.
                const int first = fromRight ? run.nLast + 1 : 1;
                const int last = fromRight ? m_work.usedWidth : run.nFirst - 1;
                if (last < first) continue;
                const size_t count = static_cast<size_t>(last - first + 1);
                uint8_t* from = m_work.PlaneRow(0, row) + first - 1;
                std::memcpy(m_work.PlaneRow(0, row + added) + first - 1, from, count);
                std::memset(from, 0, count);
            }
        }
        return true;
    }

    bool MainPass() {
        AssignSmallPicSegments(m_work, m_rows);
        m_cursor = m_work.height;
        m_pendingEnd = 0;
        for (int row = m_rows; row >= 1; --row) {
            if (m_progress) m_progress();
            if (!ExpandRow(row)) return false;
        }
        // The collected rows go down to row 1; everything above them is cleared.
        const int kept = m_work.height - m_cursor;
        for (uint8_t* plane : m_work.planes) MoveRowsDown(plane, m_work.Stride(), kept);
        MoveRowsDown(m_work.rows, m_work.RecordStride(), kept);
        m_rows = kept;
        return true;
    }

    bool ExpandRow(int row) {
        uint8_t* rec = m_work.Record(row);
        std::vector<tagSMALLPICRUN> runs;
        if (!IsSmallPicExemptRow(rec))
            runs = CollectMacroRuns(m_work.PlaneRow(0, row), m_work.usedWidth);
        if (runs.empty()) {
            CopyToCursor(row);
            return true;
        }
        const uint8_t segment = rec[kSmallPicSegmentCol];
        if (!MatchSmallPicCodes(m_work, segment, runs)) {
            ShowSmallPicFault("第" + std::to_string(row) + "行色码缺少定义");
            return false;
        }
        NumberSmallPicRuns(m_work, runs);
        int added = 0;
        for (size_t def = 0; def < m_work.defs->size(); ++def) {
            const int need = GetSmallPicRows(m_work, def, runs, segment);
            if (need < 0) continue;
            m_rows += need;
            if (m_rows > m_work.height) return OutOfCanvas();
            if (need > 0) ReserveRows(row, added, need);
            for (const tagSMALLPICRUN& run : runs) {
                if (run.wDef == def) WriteSmallPic(m_work, row, run, added, row + added + need);
            }
            added += need;
        }
        for (int r = row + added; r >= row; --r) {
            if (CCheck::IsNull(m_work.PlaneRow(0, r), 1, m_work.usedWidth) == 0) {
                CopyToCursor(r);
                continue;
            }
            // An empty row is dropped, but the end mark it may carry stays with the design.
            const uint8_t mark = m_work.Record(r)[ZT_OPT::kEndMark];
            if (IsEndRowMark(mark)) m_pendingEnd = mark;
            --m_rows;
        }
        return true;
    }

    // Clears the rows a block needs above those already added and gives them the design
    // row's record; the end mark moves to the top of all the rows added.
    void ReserveRows(int row, int added, int need) {
        const int first = row + added + 1;
        for (int n = 0; n < 3; ++n) {
            std::memset(m_work.PlaneRow(n, first), 0, static_cast<size_t>(need) * m_work.Stride());
        }
        InitOptRows(m_work.Record(first), m_work.Record(row), need, true);
        uint8_t& held = m_work.Record(row + added)[ZT_OPT::kEndMark];
        if (added > 0 && held != 0) {
            m_work.Record(row + added + need)[ZT_OPT::kEndMark] = held;
            held = 0;
        }
    }

    void CopyToCursor(int row) {
        if (row != m_cursor) {
            for (int n = 0; n < 3; ++n) {
                std::memcpy(m_work.PlaneRow(n, m_cursor), m_work.PlaneRow(n, row), m_work.Stride());
            }
            std::memcpy(m_work.Record(m_cursor), m_work.Record(row), m_work.RecordStride());
        }
        if (m_pendingEnd != 0) {
            m_work.Record(m_cursor)[ZT_OPT::kEndMark] = m_pendingEnd;
            m_pendingEnd = 0;
        }
        --m_cursor;
    }

    // The top `kept` rows of a grid become its rows 1..kept; the rows above are cleared.
    void MoveRowsDown(uint8_t* grid, size_t stride, int kept) const {
        const size_t keptBytes = static_cast<size_t>(kept) * stride;
        const size_t total = static_cast<size_t>(m_work.height) * stride;
        std::memmove(grid, grid + total - keptBytes, keptBytes);
        std::memset(grid + keptBytes, 0, total - keptBytes);
    }

    // The highest design row that still holds a figure code outside the exempt rows.
    int FindLeftoverCode(int& code) const {
        for (int row = m_rows; row >= 1; --row) {
            if (IsSmallPicExemptRow(m_work.Record(row))) continue;
            const uint8_t* cells = m_work.PlaneRow(0, row);
            for (int col = 1; col <= m_work.width; ++col) {
                if (!IsMacroColor(cells[col - 1])) continue;
                code = cells[col - 1];
                return row;
            }
        }
        return 0;
    }

    static bool OutOfCanvas() {
        ShowSmallPicFault("超出画布范围");
        return false;
    }

    const SmallPicWork& m_work;
    int m_rows;  // rows the design fills now
    int m_cursor = 0;
    uint8_t m_pendingEnd = 0;
    const SmallPicProgress& m_progress;
};

}  // namespace

int ExpandSmallPics(const std::array<uint8_t*, 3>& planes, const std::array<uint8_t*, 3>& scratch,
                    int width, int height, uint8_t* rows, uint8_t* rowsCopy, int rowWidth,
                    const std::vector<tagSMALLPIC>& defs, int endRow, int usedWidth,
                    const SmallPicProgress& progress) {
    SmallPicWork work;
    work.width = width;
    work.height = height;
    work.rowWidth = rowWidth;
    // The new rows' records are filled as whole 132-byte rows.
    if (width <= 0 || height <= 0 || endRow < 1 || endRow > height ||
        work.RecordStride() != static_cast<size_t>(ZT_OPT::kSize) || rows == nullptr ||
        rowsCopy == nullptr || std::ranges::count(planes, nullptr) != 0 ||
        std::ranges::count(scratch, nullptr) != 0) {
        return 0;
    }
    const size_t planeBytes = work.Stride() * static_cast<size_t>(height);
    const size_t rowBytes = work.RecordStride() * static_cast<size_t>(height);
    for (int n = 0; n < 3; ++n) {
        std::memcpy(scratch[n], planes[n], planeBytes);
        work.planes[n] = planes[n];
        work.source[n] = scratch[n];
    }
    std::memcpy(rowsCopy, rows, rowBytes);
    work.rows = rows;
    work.sourceRows = rowsCopy;
    work.usedWidth = std::clamp(usedWidth, 0, width);
    work.defs = &defs;

    // The definitions are read from the copies from now on.
    const size_t above = static_cast<size_t>(height - endRow);
    std::memset(work.PlaneRow(0, endRow + 1), 0, above * work.Stride());
    std::memset(work.Record(endRow + 1), 0, above * work.RecordStride());

    if (Expansion(work, endRow, progress).Run()) return 1;
    for (int n = 0; n < 3; ++n) std::memcpy(planes[n], scratch[n], planeBytes);
    std::memcpy(rows, rowsCopy, rowBytes);
    return 0;
}

}  // namespace korvane
