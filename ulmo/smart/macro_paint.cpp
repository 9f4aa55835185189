/*
 * Turns one macro run into a list of cells and record merges, and later writes that list into the
 * design. PlanMacroRun has a Painter split the source columns into a left fixed part, a repeating
 * unit and a right fixed part; Paint then picks one of four drawings, which all place their cells
 * through Put. PaintMacroRun applies the result once the caller has inserted the rows, so a plan
 * can be dropped without a trace. Cells are written in list order, so where two overlap the later
 * one stays.
 */
#include "ulmo/smart/macro_paint.h"

#include <algorithm>
#include <vector>

#include "ulmo/model/row_stride.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;

namespace {

constexpr int16_t kWrapCountCode = 100;  // colour-count codes above it wrap
constexpr uint8_t kBlockMark = 100;      // module mark of block stretching
constexpr uint8_t kRepeatMark = 1;       // repeat-mark cells of the unit
constexpr uint8_t kFillRow = 255;        // byte 5 of a head or tail row filled with the unit

bool IsRightAnchored(uint8_t z) { return z >= 10 && z <= 19; }

// The geometry of one run against its source columns, and the cells it collects.
class Painter {
public:
    Painter(const MacroSource& src, const MacroRun& run, const tagSMALLPIC& module, MacroPaint& out)
        : src_(src), module_(module), out_(out), p_(run.first), q_(run.last), u_(run.srcFirst),
          ws_(run.srcLast - run.srcFirst + 1), wt_(run.last - run.first + 1) {
        a_ = 0;
        e_ = ws_ - 1;
        int first = -1, last = -1;
        // The outermost repeat marks bound the unit, whatever lies between them. For 8 source
        // columns with marks at offsets 2 and 4, a_ is 2, e_ is 4, wu_ is 3 and rf_ is 3. Without
        // marks the whole width is the unit and there are no fixed parts.
        for (int j = 0; j < ws_; ++j) {
            if (src_.Code(MacroRepeatRow(module_), u_ + j) != kRepeatMark) continue;
            if (first < 0) first = j;
            last = j;
        }
        if (first >= 0) {
            a_ = first;
            e_ = last;
        }
        wu_ = e_ - a_ + 1;
        rf_ = ws_ - 1 - e_;
    }

    // Source offset j of row s at needle n of expansion row k; needles off the run are
    // left alone.
    void Put(int k, int n, int s, int j) {
        if (n < p_ || n > q_) return;
        out_.cells.push_back({k, n, src_.Code(s, u_ + j)});
        out_.top = std::max(out_.top, k);
        // Each expansion row takes its record from one source row, the first that puts a cell on
        // it.
        if (std::none_of(out_.merges.begin(), out_.merges.end(), [&](const auto& m) { return m.first == k; })) {
            out_.merges.emplace_back(k, s);
        }
    }
    uint8_t Inc(int j) const { return src_.Code(MacroIncrementRow(module_), u_ + j); }
    uint8_t RowMode(int s) const { return src_.OptByte(s, ZT_OPT::kSmallPicShift); }

    // Offsets 0..a-1 from P and the right fixed part ending at Q, on row k.
    void LeftFixed(int k, int s) {
        for (int j = 0; j < a_ && j < wt_; ++j) Put(k, p_ + j, s, j);
    }
    void RightFixed(int k, int s) {
        for (int j = 0; j < rf_ && j < wt_; ++j) Put(k, q_ - j, s, ws_ - 1 - j);
    }
    // The unit leftwards from needle `from` down to `to` (e, e-1, ..., a, e, ...) or
    // rightwards (a, ..., e, a, ...).
    void UnitLeftwards(int k, int s, int from, int to) {
        for (int n = from, t = 0; n >= to; --n, ++t) Put(k, n, s, e_ - t % wu_);
    }
    void UnitRightwards(int k, int s, int from, int to) {
        for (int n = from, t = 0; n <= to; ++n, ++t) Put(k, n, s, a_ + t % wu_);
    }

    // The height stays that of the segment. With a_ = 2 and wu_ = 3, needle 10 takes offset 2 + 9
    // % 3 = 2 wherever the run starts.
    void Wrap(const MacroSegment& seg) {
        for (int s = seg.first; s <= seg.last; ++s) {
            const int k = s - seg.first;
            LeftFixed(k, s);
            RightFixed(k, s);
            // The unit keeps step with the needle bed, not with the run's start.
            for (int n = p_ + a_; n <= q_ - rf_; ++n) Put(k, n, s, a_ + (n - 1) % wu_);
        }
    }

    void Copy(const MacroSegment& seg) {
        // Paint calls this for runs no wider than the source, so the shift is not negative. A run
        // of 5 on 8 source columns shows offsets 3 to 7 when right-anchored, else 0 to 4.
        const int shift = IsRightAnchored(seg.mode) ? ws_ - wt_ : 0;
        for (int s = seg.first; s <= seg.last; ++s) {
            for (int t = 0; t < wt_; ++t) Put(s - seg.first, p_ + t, s, shift + t);
        }
    }

    void Block(const MacroSegment& seg, int step) {
        const bool right = IsRightAnchored(seg.mode);
        // The stretched core goes from the first to the last row with a valid mode, including rows
        // between them that have none. Paint has checked the segment's mode, so at least one such
        // row exists.
        int sa = 0, sb = 0;
        for (int s = seg.first; s <= seg.last; ++s) {
            if (!IsSegmentMode(RowMode(s))) continue;
            if (sa == 0) sa = s;
            sb = s;
        }
        // Rows below the core are drawn once from the anchored side. The opposite fixed part goes
        // on last so that it covers a fill or copy that reaches into it.
        for (int s = seg.first; s < sa; ++s) {
            const int k = s - seg.first;
            if (right) {
                for (int j = ws_ - 1; j >= a_; --j) Put(k, q_ - (ws_ - 1 - j), s, j);
                if (RowMode(s) == kFillRow) UnitLeftwards(k, s, q_ - (ws_ - 1 - a_) - 1, p_ + a_);
                LeftFixed(k, s);
            } else {
                for (int j = 0; j <= e_; ++j) Put(k, p_ + j, s, j);
                if (RowMode(s) == kFillRow) UnitRightwards(k, s, p_ + e_ + 1, q_ - rf_);
                RightFixed(k, s);
            }
        }
        // The extra width is divided by the step and rounded up, plus one for the first copy: a
        // run of 20 on 8 source columns with step 5 gives 16 / 5 + 1 = 4 repeats.
        const int repeats = (wt_ - ws_ + step - 1) / step + 1;
        std::vector<int> h(static_cast<size_t>(ws_), 0);
        int high = 0;
        for (int r = 0; r < repeats; ++r) {
            for (int j = a_; j <= e_; ++j) {
                const int n = right ? q_ - rf_ - step * r - (e_ - j) : p_ + a_ + step * r + (j - a_);
                // Columns that fall off the run are skipped before their height grows, so they do
                // not raise the rows above the core.
                if (n < p_ || n > q_) continue;
                for (int s = sa; s <= sb; ++s) Put((sa - seg.first) + (s - sa) + h[j], n, s, j);
                // high is taken before the increment is added, so it is the height of a copy
                // really drawn: an increment of 2 over three repeats draws at 0, 2 and 4 and
                // leaves high at 4.
                high = std::max(high, h[j]);
                h[j] += Inc(j);
            }
        }
        for (int s = sb + 1; s <= seg.last; ++s) {
            // Places the rows above the core directly over its highest copy. With the segment
            // starting at 10, sb = 13 and high = 4, the core ends on row 7 and source row 14 goes
            // to row 8.
            const int k = (sb - seg.first) + high + 1 + (s - sb - 1);
            if (right) {
                RightFixed(k, s);
                if (RowMode(s) == kFillRow) UnitLeftwards(k, s, q_ - rf_, p_ + a_);
                for (int j = 0; j <= e_; ++j) Put(k, p_ + j, s, j);
            } else {
                // Here the source copy sits at the end away from the anchor, the reverse of the
                // rows below the core, and is drawn after the fill so that it wins where they
                // overlap.
                LeftFixed(k, s);
                if (RowMode(s) == kFillRow) UnitRightwards(k, s, p_ + a_, q_ - rf_);
                for (int j = a_; j < ws_; ++j) Put(k, q_ - (ws_ - 1 - j), s, j);
            }
        }
    }

    void Columns(const MacroSegment& seg) {
        const bool right = IsRightAnchored(seg.mode);
        int raise = 0;  // the height of the last climbing row, carried by the plain rows above it
        for (int s = seg.first; s <= seg.last; ++s) {
            const uint8_t y = RowMode(s);
            // Rows without a mode byte move up by the last climb so that they stay above it; a
            // climbing row starts from its own source height, and its climb replaces the earlier
            // one.
            const int base = s - seg.first + (y == 0 ? raise : 0);
            LeftFixed(base, s);
            RightFixed(base, s);
            int high = 0;
            const int cells = (q_ - rf_) - (p_ + a_) + 1;
            for (int t = 0; t < cells; ++t) {
                // Either way t counts from the anchored side, so an incomplete unit ends up at the
                // far side. With a unit of 3 and an increment of 2, cells 0 to 2 stay level, 3 to
                // 5 rise by 2 and 6 to 8 by 4.
                const int j = right ? e_ - t % wu_ : a_ + t % wu_;
                const int n = right ? q_ - rf_ - t : p_ + a_ + t;
                // Each complete pass over the unit lifts every column by its increment.
                const int hj = y != 0 ? (t / wu_) * Inc(j) : 0;
                Put(base + hj, n, s, j);
                high = std::max(high, hj);
            }
            if (y != 0) raise = high;
        }
    }

    int Paint(const MacroSegment& seg) {
        // The order of the tests matters: wrapping applies at any width, and the two stretching
        // ways are reached by runs wider than the source alone.
        if (module_.nCountCode > kWrapCountCode) {
            Wrap(seg);
        } else if (wt_ <= ws_) {
            Copy(seg);
        } else if (module_.bMark == kBlockMark && IsSegmentMode(seg.mode)) {
            // The units digit is the step and the tens digit the anchor: 3 steps by 3 from the
            // left, 13 by 3 from the right. Mode 10 gives a step of 0, which would divide by zero
            // in Block.
            const int step = seg.mode % 10;
            if (step == 0) return kMacroOutOfRange;
            Block(seg, step);
        } else {
            Columns(seg);
        }
        return 0;
    }

private:
    const MacroSource& src_;
    const tagSMALLPIC& module_;
    MacroPaint& out_;
    int p_, q_, u_, ws_, wt_;
    int a_ = 0, e_ = 0, wu_ = 1, rf_ = 0;
};

}  // namespace

int PlanMacroRun(const MacroSource& src, const MacroRun& run, const tagSMALLPIC& module, uint8_t v,
                 MacroPaint& out) {
    // Cleared first, so a run or variant that cannot be drawn returns 0 with an empty plan and not
    // with leftovers.
    out = MacroPaint{};
    const MacroSegment seg = FindMacroSegment(src, module, v);
    if (seg.first == 0 || run.srcFirst < 1 || run.srcLast < run.srcFirst || run.first < 1 ||
        run.last < run.first) {
        return 0;
    }
    Painter painter(src, run, module, out);
    return painter.Paint(seg);
}

void PaintMacroRun(uint8_t* plane0, int width, uint8_t* opt, int optWidth, int rows, int row, int c,
                   const MacroSource& src, const MacroRun& run, const MacroPaint& paint) {
    const size_t stride = static_cast<size_t>(RowStride(width));
    const size_t optStride = static_cast<size_t>(RowStride(optWidth));
    const size_t srcStride = static_cast<size_t>(RowStride(src.optWidth));
    if (row < 0 || row >= rows || run.first < 1 || run.last > width) return;
    // Takes the macro codes out of the row itself, so needles the plan does not reach end up as 0.
    std::fill_n(plane0 + row * stride + (run.first - 1), run.last - run.first + 1, uint8_t{0});
    // Expansion row 0 is the macro row and the rest lie in the module's own block: with row 5 and
    // c = 2, k = 3 lands on row 10.
    const auto target = [&](int k) { return k == 0 ? row : row + c + k; };
    for (const MacroCell& cell : paint.cells) {
        const int r = target(cell.k);
        if (r >= rows || cell.needle < 1 || cell.needle > width) continue;
        plane0[r * stride + (cell.needle - 1)] = cell.code;
    }
    for (const auto& [k, s] : paint.merges) {
        const int r = target(k);
        if (r >= rows || src.opt == nullptr || s < 1 || s > src.rows) continue;
        MergeMacroRowRecord(opt + r * optStride, src.opt + (s - 1) * srcStride, optWidth);
    }
}

void MergeMacroRowRecord(uint8_t* target, const uint8_t* source, int optWidth) {
    const int bytes = std::min(optWidth, static_cast<int>(ZT_OPT::kSize));
    for (int b = 0; b < bytes; ++b) {
        // Zero source bytes leave the target alone, so merges from several runs add up, and the
        // later one wins where both set a byte.
        if (b != ZT_OPT::kSmallPicMark && source[b] != 0) target[b] = source[b];
    }
    // The wide carrier byte goes with its carrier even when it is 0; the loop alone would leave
    // the old value beside a new carrier.
    if (ZT_OPT::kWideGauze1 < bytes && source[ZT_OPT::kGauze1] != 0)
        target[ZT_OPT::kWideGauze1] = source[ZT_OPT::kWideGauze1];
}
