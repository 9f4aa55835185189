#include <algorithm>
#include <cstring>
#include <vector>

#include "korvane/document/grid_ops.h"
#include "korvane/document/small_pics_block.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

constexpr uint8_t kTiledRow = 255;
constexpr uint8_t kPlane2Copied = 33;  // plane-2 cells below this travel with the figure
// InsertGridRows: move the rows up but leave the rows at the insertion point as they are.
constexpr int kLeaveInsertedRows = -1;

using RecordMerge = void (*)(uint8_t* dest, const uint8_t* body, int rowWidth);

// Every non-zero byte of the body row's record except the module mark.
void MergeBodyRecord(uint8_t* dest, const uint8_t* body, int rowWidth) {
    for (int i = 0; i < rowWidth; ++i) {
        if (i != kSmallPicMarkCol && body[i] != 0) dest[i] = body[i];
    }
}

// Writes the cells of one run, each from a body row's code column to a destination row
// and a column of the run. Rows outside row..top and columns outside the run are left
// alone, so a figure never spills into its neighbours or past its reserved rows. A
// destination row takes the record of the first body row that reaches it.
class RunWriter {
public:
    RunWriter(const SmallPicWork& work, const tagSMALLPICRUN& run, int row, int top,
              bool copyPlanes, RecordMerge merge)
        : m_work(work),
          m_run(run),
          m_row(row),
          m_top(std::min(top, work.height)),
          m_copyPlanes(copyPlanes),
          m_merge(merge),
          m_merged(static_cast<size_t>(std::max(m_top - row + 1, 0)), false) {}

    int Width() const { return m_run.nLast - m_run.nFirst + 1; }
    int CodeWidth() const { return m_run.nCodeLast - m_run.nCodeFirst + 1; }

    // Code column index (0-based) of body row `body` to offset (0-based) of the run.
    void Put(int dest, int offset, int index, int body) {
        if (dest < m_row || dest > m_top || offset < 0 || offset >= Width() || index < 0 ||
            index >= CodeWidth()) {
            return;
        }
        const int col = m_run.nFirst + offset;
        const int from = m_run.nCodeFirst + index;
        m_work.PlaneRow(0, dest)[col - 1] = m_work.SourceCell(0, body, from);
        if (m_copyPlanes) {
            const uint8_t v1 = m_work.SourceCell(1, body, from);
            const uint8_t v2 = m_work.SourceCell(2, body, from);
            if (v1 != 0) m_work.PlaneRow(1, dest)[col - 1] = v1;
            if (v2 < kPlane2Copied) m_work.PlaneRow(2, dest)[col - 1] = v2;
        }
        const size_t k = static_cast<size_t>(dest - m_row);
        const uint8_t* rec = m_work.SourceRecord(body);
        if (!m_merged[k] && rec != nullptr) {
            m_merge(m_work.Record(dest), rec, m_work.rowWidth);
            m_merged[k] = true;
        }
    }

    // Code columns [from, to) at the run's left end, at the same offsets.
    void PutLeft(int dest, int body, int from, int to) {
        for (int i = from; i < to; ++i) Put(dest, i, i, body);
    }
    // Code columns [from, to) at the run's right end.
    void PutRight(int dest, int body, int from, int to) {
        for (int i = from; i < to; ++i) Put(dest, Width() - (CodeWidth() - i), i, body);
    }
    // Offsets [from, to) filled with the repeat, from the left or from the right.
    void Tile(int dest, int body, int from, int to, SmallPicRepeat rep, bool fromRight) {
        for (int g = 0; g < to - from; ++g) {
            if (fromRight) {
                Put(dest, to - 1 - g, rep.end - 1 - g % rep.Width(), body);
            } else {
                Put(dest, from + g, rep.first + g % rep.Width(), body);
            }
        }
    }

private:
    const SmallPicWork& m_work;
    const tagSMALLPICRUN& m_run;
    int m_row;
    int m_top;
    bool m_copyPlanes;
    RecordMerge m_merge;
    std::vector<bool> m_merged;
};

uint8_t OffsetCodeOf(const SmallPicWork& work, int body) {
    const uint8_t* rec = work.SourceRecord(body);
    return rec == nullptr ? 0 : rec[kSmallPicOffsetCol];
}

// Count code above 100: every body row at its own row, the repeat following the canvas
// columns so neighbouring runs line up.
void WriteTiled(RunWriter& out, const tagSMALLPICRUN& run, int row, const SmallPicSegment& seg,
                SmallPicRepeat rep) {
    const int w = out.Width();
    const int cw = out.CodeWidth();
    for (int k = 0; k < seg.Count(); ++k) {
        const int body = seg.first + k;
        out.PutLeft(row + k, body, 0, rep.first);
        out.PutRight(row + k, body, rep.end, cw);
        for (int off = rep.first; off < w - (cw - rep.end); ++off) {
            const int canvas = run.nFirst - 1 + off;
            out.Put(row + k, off, rep.first + canvas % rep.Width(), body);
        }
    }
}

// A run no wider than its code takes part of it; numbered runs climb one above another.
void WriteCutOut(RunWriter& out, const SmallPicWork& work, const tagSMALLPIC& def,
                 const tagSMALLPICRUN& run, int row, const SmallPicSegment& seg) {
    const int w = out.Width();
    const int first = IsRightToLeft(seg.offset) ? out.CodeWidth() - w : 0;
    const int raise = run.wNumber * SmallPicExtraRows(work, def, run.nCodeFirst);
    for (int k = 0; k < seg.Count(); ++k) {
        for (int x = 0; x < w; ++x) out.Put(row + raise + k, x, first + x, seg.first + k);
    }
}

// Mark 100: the offset rows are copied step by step across the surplus, each repeat
// column climbing by its extra rows per copy; rows below them stay at the bottom and rows
// above them sit on the highest copy.
void WriteStepped(RunWriter& out, const SmallPicWork& work, const tagSMALLPIC& def,
                  const tagSMALLPICRUN& run, int row, int added, const SmallPicSegment& seg,
                  SmallPicRepeat rep) {
    const int w = out.Width();
    const int cw = out.CodeWidth();
    const bool rtl = IsRightToLeft(seg.offset);
    int firstOffset = -1;
    int lastOffset = -1;
    for (int k = 0; k < seg.Count(); ++k) {
        if (!IsOffsetCode(OffsetCodeOf(work, seg.first + k))) continue;
        if (firstOffset < 0) firstOffset = k;
        lastOffset = k;
    }
    // A lower or upper row: code columns before `split` at the left end, the rest at the
    // right end, and a tiled row's gap filled with the repeat.
    const auto putPlain = [&](int dest, int k, int split) {
        const int body = seg.first + k;
        out.PutLeft(dest, body, 0, split);
        out.PutRight(dest, body, split, cw);
        if (OffsetCodeOf(work, body) == kTiledRow)
            out.Tile(dest, body, split, w - (cw - split), rep, rtl);
    };
    for (int k = 0; k < firstOffset; ++k)
        putPlain(k == 0 ? row : row + added + k, k, rtl ? rep.first : rep.end);

    const int step = SmallPicStep(seg.offset);
    const int copies = (w - cw - 1 + step) / step + 1;
    std::vector<int> climb(static_cast<size_t>(cw), 0);
    int highest = 0;
    for (int t = 0; t < copies; ++t) {
        for (int j = 0; j < rep.Width(); ++j) {
            const int i = rtl ? rep.end - 1 - j : rep.first + j;
            const int off = rtl ? w - cw + i - t * step : i + t * step;
            for (int k = firstOffset; k <= lastOffset; ++k) {
                out.Put(row + added + k + climb[i], off, i, seg.first + k);
            }
            highest = std::max(highest, climb[i]);
            climb[i] += SmallPicExtraRows(work, def, run.nCodeFirst + i);
        }
    }
    for (int k = lastOffset + 1; k < seg.Count(); ++k) {
        putPlain(row + added + k + highest, k, rtl ? rep.end : rep.first);
    }
}

// The repeat fills the surplus, each complete repeat of a row with an offset code raising
// the next by the extra rows; rows without one sit above the highest climb so far.
void WriteClimbing(RunWriter& out, const SmallPicWork& work, const tagSMALLPIC& def,
                   const tagSMALLPICRUN& run, int row, int added, const SmallPicSegment& seg,
                   SmallPicRepeat rep) {
    const int w = out.Width();
    const int cw = out.CodeWidth();
    const bool rtl = IsRightToLeft(seg.offset);
    const int gapFrom = rep.first;
    const int gapTo = w - (cw - rep.end);
    int highest = 0;
    for (int k = 0; k < seg.Count(); ++k) {
        const int body = seg.first + k;
        const bool climbs = OffsetCodeOf(work, body) != 0;
        int base = row + k + (k > 0 ? added : 0);
        if (climbs) {
            highest = 0;
        } else {
            base += highest;
        }
        out.PutLeft(base, body, 0, rep.first);
        out.PutRight(base, body, rep.end, cw);
        std::vector<int> climb(static_cast<size_t>(cw), 0);
        for (int g = 0; g < gapTo - gapFrom; ++g) {
            const int i = rtl ? rep.end - 1 - g % rep.Width() : rep.first + g % rep.Width();
            out.Put(base + climb[i], rtl ? gapTo - 1 - g : gapFrom + g, i, body);
            if (!climbs) continue;
            highest = std::max(highest, climb[i]);
            if (g % rep.Width() == rep.Width() - 1) {
                for (int r = rep.first; r < rep.end; ++r) {
                    climb[r] += SmallPicExtraRows(work, def, run.nCodeFirst + r);
                }
            }
        }
    }
}

}  // namespace

void MergeSmallPicOptRow(uint8_t* dest, const uint8_t* body, int rowWidth) {
    MergeBodyRecord(dest, body, rowWidth);
    if (body[ZT_OPT::kGauze1] != 0) dest[ZT_OPT::kWideGauze1] = body[ZT_OPT::kWideGauze1];
}

void WriteSmallPic(const SmallPicWork& work, int row, const tagSMALLPICRUN& run, int added,
                   int top) {
    if (run.wDef >= work.defs->size() || run.nCodeFirst < 1 || !work.HasRow(row)) return;
    const tagSMALLPIC& def = (*work.defs)[run.wDef];
    const SmallPicSegment seg =
        FindSmallPicSegment(work, def, work.Record(row)[kSmallPicSegmentCol]);
    if (!seg.Found()) return;
    std::memset(work.PlaneRow(0, row) + run.nFirst - 1, 0,
                static_cast<size_t>(run.nLast - run.nFirst + 1));
    const SmallPicRepeat rep = FindSmallPicRepeat(work, def, run.nCodeFirst, run.nCodeLast);
    const int w = run.nLast - run.nFirst + 1;
    const int cw = run.nCodeLast - run.nCodeFirst + 1;
    if (def.nCountCode > 100) {
        RunWriter out(work, run, row, top, false, MergeBodyRecord);
        WriteTiled(out, run, row, seg, rep);
    } else if (w <= cw) {
        RunWriter out(work, run, row, top, true, MergeSmallPicOptRow);
        WriteCutOut(out, work, def, run, row, seg);
    } else if (def.bMark == kSmallPicStepped && IsOffsetCode(seg.offset)) {
        RunWriter out(work, run, row, top, false, MergeBodyRecord);
        WriteStepped(out, work, def, run, row, added, seg, rep);
    } else {
        RunWriter out(work, run, row, top, !IsRightToLeft(seg.offset), MergeBodyRecord);
        WriteClimbing(out, work, def, run, row, added, seg, rep);
    }
}

int ExpandSeqSmallPic(const SmallPicWork& work, int row, const tagSMALLPICRUN& run, int rowsInUse) {
    if (run.wDef >= work.defs->size() || run.nCodeFirst < 1 || !work.HasRow(row)) return 0;
    const tagSMALLPIC& def = (*work.defs)[run.wDef];
    const SmallPicSegment seg =
        FindSmallPicSegment(work, def, work.Record(row)[kSmallPicSegmentCol]);
    if (!seg.Found()) return 0;
    const int added = seg.Count() - 1;
    if (rowsInUse + added > work.height) return -1;

    std::memset(work.PlaneRow(0, row) + run.nFirst - 1, 0,
                static_cast<size_t>(run.nLast - run.nFirst + 1));
    if (added > 0) {
        for (uint8_t* plane : work.planes) {
            InsertGridRows(row, added, work.width, work.height, plane, kLeaveInsertedRows);
            std::memset(plane + static_cast<size_t>(row) * work.Stride(), 0,
                        static_cast<size_t>(added) * work.Stride());
        }
        InsertGridRowsClearCtrl(row, added, work.rowWidth, work.height, work.rows, 2);
    }
    const SmallPicRepeat rep = FindSmallPicRepeat(work, def, run.nCodeFirst, run.nCodeLast);
    RunWriter out(work, run, row, row + added, false, MergeBodyRecord);
    const int w = out.Width();
    const int cw = out.CodeWidth();
    for (int k = 0; k <= added; ++k) {
        out.PutLeft(row + k, seg.first + k, 0, rep.first);
        out.PutRight(row + k, seg.first + k, rep.end, cw);
        out.Tile(row + k, seg.first + k, rep.first, w - (cw - rep.end), rep, false);
    }
    return added;
}

}  // namespace korvane
