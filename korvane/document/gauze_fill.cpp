#include "korvane/document/gauze_fill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

// Counts beyond this are all the same to the fill: it stops at the design's top
// (at most kMaxCanvasHeight rows) long before.
constexpr int64_t kCountCap = int64_t{1} << 62;
// The rows of one block pass count up to this at most (above any design's height), so
// that huge repeats cost no more than the rows they could ever fill.
constexpr float kBlockRowsCap = 65536.0f;
// The table total T is a 16-bit value; larger totals saturate.
constexpr int64_t kTotalCap = 65535;

// trunc(v) as a count: 0 for negative and NaN values, saturated above.
int64_t WholeCount(float v) {
    if (!(v > 0)) return 0;
    if (v >= 9.0e18f) return kCountCap;
    return std::min(static_cast<int64_t>(v), kCountCap);
}

int64_t AddCount(int64_t count, double extra) {
    const double sum = static_cast<double>(count) + extra;
    return sum >= static_cast<double>(kCountCap) ? kCountCap : static_cast<int64_t>(sum);
}

float Frac(float v) { return v - std::trunc(v); }

// The rows of the group starting at row i (0 when i is not a row): rows with a zero
// repeat are passed over, a row with another repeat 1 ends it, and the group covers as
// many consecutive rows as it counted.
int GroupLen(const GauzeFillRows& rows, int i) {
    const int n = static_cast<int>(rows.size());
    if (i < 0 || i >= n) return 0;
    int count = 1;
    for (int k = i + 1; k < n; ++k) {
        if (rows[k].fRepeat1 == 0 || rows[k].fRepeat2 == 0) continue;
        if (rows[k].fRepeat1 != rows[i].fRepeat1) break;
        ++count;
    }
    return count;
}

// Strip rows of one pass of the group at i (g rows).
float GroupRows(const GauzeFillRows& rows, int i, int g) {
    float s = 0;
    for (int k = i; k < i + g; ++k) s = std::trunc(2.0f * rows[k].fTurns + s);
    return s;
}

// Strip rows of one pass of a block, counted up to `cap` (which is no more than
// kBlockRowsCap).
float BlockRows(const GauzeFillRows& rows, const GauzeFillBlock& block, float cap) {
    cap = std::min(cap, kBlockRowsCap);
    float s = 0;
    for (int i = block.first, g = 0; i <= block.last; i += g) {
        g = GroupLen(rows, i);
        if (g == 0) break;
        const float q1 = rows[i].fRepeat1;
        const float passes = std::trunc(q1);
        for (double p = 0; p < passes; ++p) {
            const float before = s;
            for (int k = i; k < i + g; ++k) s = std::trunc(s + 2.0f * rows[k].fTurns);
            if (s >= cap) return cap;
            if (s == before) break;  // the other passes add nothing either
        }
        // The fraction: one row per strip row of the group's rows until F rows.
        const int64_t f = WholeCount(Frac(q1) * GroupRows(rows, i, g));
        int64_t c = 0;
        for (int k = i; k < i + g && c < f; ++k) {
            const int64_t n = std::min(WholeCount(std::ceil(2.0f * rows[k].fTurns)), f - c);
            c += n;
            if (static_cast<double>(s) + static_cast<double>(n) >= cap) return cap;
            s += static_cast<float>(n);
        }
    }
    return s;
}

// One run of the fill over one piece's rows. Writes go upwards only, so the run stops
// for good at the first row at or above the design's height.
class FillRun {
public:
    FillRun(uint8_t* strip, int32_t height, const GauzeFillRows& rows, int32_t startRow)
        : strip_(strip), height_(height), rows_(rows) {
        r_ = std::clamp<int64_t>(int64_t{startRow} - 1, 0, height - 1);
        for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
            if (it->fHeight != 0) {
                t_ = std::min(WholeCount(std::trunc(2.0f * it->fHeight)), kTotalCap);
                break;
            }
        }
    }

    void Run() {
        for (const GauzeFillBlock& block : BuildBlocks(rows_)) {
            WholeOuterPasses(block);
            if (stopped_) return;
            OuterFraction(block);
            if (stopped_) return;
        }
    }

private:
    // The carriers of table row k at strip row `row`; false (and the run stops) above the
    // design.
    bool Put(int64_t row, int k) {
        if (row >= height_) {
            stopped_ = true;
            return false;
        }
        uint8_t* opt = strip_ + row * ZT_OPT::kSize;
        opt[ZT_OPT::kGauze1] = rows_[k].bGauze1;
        opt[ZT_OPT::kWideGauze1] = rows_[k].bGauze2;
        return true;
    }

    void AdvanceTo(float next) {
        if (!(next < static_cast<float>(height_))) {
            stopped_ = true;
            return;
        }
        r_ = static_cast<int64_t>(next);
    }

    void WholeOuterPasses(const GauzeFillBlock& block) {
        const float passes = std::trunc(block.repeat2);
        for (double p = 0; p < passes; ++p) {
            const int64_t r0 = r_;
            const int64_t w0 = w_;
            for (int i = block.first, g = 0; i <= block.last; i += g) {
                g = GroupLen(rows_, i);
                if (g == 0) break;
                WholeInnerPasses(i, g);
                if (stopped_) return;
                InnerFraction(i, g);
                if (stopped_) return;
            }
            if (r_ == r0) {  // the other passes write the same rows again
                w_ = AddCount(w_, (static_cast<double>(passes) - p - 1) * static_cast<double>(w_ - w0));
                return;
            }
        }
    }

    void WholeInnerPasses(int i, int g) {
        const float passes = std::trunc(rows_[i].fRepeat1);
        for (double p = 0; p < passes; ++p) {
            const int64_t r0 = r_;
            const int64_t w0 = w_;
            for (int k = i; k < i + g; ++k) {
                const float two = 2.0f * rows_[k].fTurns;
                for (int64_t c = 0; static_cast<float>(c) < two; ++c) {
                    if (!Put(r_ + c, k)) return;
                    ++w_;
                }
                AdvanceTo(std::trunc(static_cast<float>(r_) + two));
                if (stopped_) return;
            }
            if (r_ == r0) {
                w_ = AddCount(w_, (static_cast<double>(passes) - p - 1) * static_cast<double>(w_ - w0));
                return;
            }
        }
    }

    // Fractional repeat 1 in a whole outer pass: the group again, row by row, until F
    // rows are written and the produced rows reach the table total.
    void InnerFraction(int i, int g) {
        const float f = Frac(rows_[i].fRepeat1) * GroupRows(rows_, i, g);
        if (!(f > 0)) return;
        const int64_t limit = WholeCount(f);
        int64_t c2 = 0;
        for (;;) {
            const int64_t r0 = r_;
            for (int k = i; k < i + g; ++k) {
                const float two = 2.0f * rows_[k].fTurns;
                for (int64_t c = 0; static_cast<float>(c) < two; ++c) {
                    if (!Put(r_, k)) return;
                    ++c2, ++r_, ++w_;
                    if (c2 >= limit && w_ >= t_) return;
                }
            }
            if (r_ == r0) return;  // nothing to write: it would go round for ever
        }
    }

    // Fractional repeat 2: the block again until its share of rows (and the table total)
    // is written; f is the last inner fraction's.
    void OuterFraction(const GauzeFillBlock& block) {
        const float q = block.repeat2;
        if (Frac(q) == 0) return;
        // Past (height + 1) / fraction rows the block's share is more than the design
        // can take: counting further changes nothing.
        float f = Frac(q) * BlockRows(rows_, block, static_cast<float>(height_ + 1) / Frac(q) + 1);
        const int64_t limitB = WholeCount(f);
        int64_t cB = 0;
        for (double j = 0; j < q && f > 0; ++j) {
            const int64_t r0 = r_;
            for (int i = block.first, g = 0; i <= block.last; i += g) {
                g = GroupLen(rows_, i);
                if (g == 0) break;
                const float q1 = rows_[i].fRepeat1;
                const float passes = std::trunc(q1);
                bool leave = false;
                for (double p = 0; p < passes && !leave; ++p) {
                    const int64_t rp = r_;
                    for (int k = i; k < i + g && !leave; ++k) {
                        const float two = 2.0f * rows_[k].fTurns;
                        for (int64_t c = 0; static_cast<float>(c) < two; ++c) {
                            if (!Put(r_, k)) return;
                            ++r_, ++w_, ++cB;
                            if (cB >= limitB && w_ >= t_) {
                                leave = true;
                                break;
                            }
                        }
                    }
                    if (r_ == rp) break;
                }
                f = Frac(q1) * GroupRows(rows_, i, g);
                const int64_t limit = WholeCount(f);
                int64_t c2 = 0;
                bool done = false;
                while (f > 0 && !done) {
                    const int64_t rp = r_;
                    for (int k = i; k < i + g && !done; ++k) {
                        const float two = 2.0f * rows_[k].fTurns;
                        for (int64_t c = 0; static_cast<float>(c) < two; ++c) {
                            if (!Put(r_, k)) return;
                            ++c2, ++cB, ++r_, ++w_;
                            if ((c2 >= limit || cB >= limitB) && w_ >= t_) {
                                done = true;
                                break;
                            }
                        }
                    }
                    if (r_ == rp) break;
                }
            }
            if (r_ == r0) return;
        }
    }

    uint8_t* strip_;
    int64_t height_;
    const GauzeFillRows& rows_;
    int64_t r_ = 0;  // the next strip row, 0-based
    int64_t w_ = 0;  // rows produced
    int64_t t_ = 0;  // the table total in rows
    bool stopped_ = false;
};

}  // namespace

GauzeFillTables BlankGauzeFillTables() {
    GauzeFillTables tables;
    AddBlankRows(tables, kFillBlankRows);
    return tables;
}

void AddBlankRows(GauzeFillTables& tables, size_t n) {
    for (GauzeFillRows& rows : tables.pieces) rows.resize(rows.size() + n);
}

void CopyFrontToBack(GauzeFillTables& tables) {
    const GauzeFillRows& front = tables.pieces[kFillFront];
    GauzeFillRows& back = tables.pieces[kFillBack];
    std::copy_n(front.begin(), std::min(front.size(), back.size()), back.begin());
}

void InsertFillRow(GauzeFillRows& rows, long s) {
    if (s < 0 || s >= static_cast<long>(rows.size())) return;
    std::copy_backward(rows.begin() + s, rows.end() - 1, rows.end());
    rows[s] = {};
}

void DeleteFillRow(GauzeFillRows& rows, long s) {
    if (s < 0 || s >= static_cast<long>(rows.size())) return;
    std::copy(rows.begin() + s + 1, rows.end(), rows.begin() + s);
    rows.back() = {};
}

void ResetFillRow(GauzeFillRows& rows, long s) {
    if (s >= 0 && s < static_cast<long>(rows.size())) rows[s] = {};
}

void ResetFillRows(GauzeFillRows& rows) { std::fill(rows.begin(), rows.end(), tagGAUZEFILL{}); }

std::optional<uint8_t> ParseFillGauze(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    if (text.size() > 2) return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > kFillMaxGauze) return std::nullopt;
    return static_cast<uint8_t>(value);
}

bool SetFillCell(tagGAUZEFILL& row, int column, std::string_view text) {
    const std::string s(text);
    if (IsFillGauzeColumn(column)) {
        const std::optional<uint8_t> gauze = ParseFillGauze(text);
        if (!gauze) return false;
        (column == 2 ? row.bGauze1 : row.bGauze2) = *gauze;
        return true;
    }
    float* target = column == 1 ? &row.fTurns : column == 4 ? &row.fRepeat1 : column == 5 ? &row.fRepeat2 : nullptr;
    if (target == nullptr) return true;
    float value = std::strtof(s.c_str(), nullptr);
    if (!std::isfinite(value) || value < 0) return false;
    if (value == 0) value = 0;  // no "-0"
    *target = value;
    return true;
}

void CalcHeights(GauzeFillRows& rows) {
    const size_t n = rows.size();
    float a = 0;
    for (size_t k = 0; k < n; ++k) {
        tagGAUZEFILL& row = rows[k];
        if (row.fTurns == 0) {
            row.fHeight = 0;
            continue;
        }
        a = a + row.fTurns * row.fRepeat1 * row.fRepeat2;
        tagGAUZEFILL next;
        next.fRepeat1 = next.fRepeat2 = 0;
        if (k + 1 < n) next = rows[k + 1];
        const bool runGoesOn =
            row.fRepeat1 == next.fRepeat1 && row.fRepeat2 == next.fRepeat2 && next.fTurns != 0;
        row.fHeight = runGoesOn ? 0 : a;
    }
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (std::trunc(it->fHeight) == it->fHeight) continue;
        it->fHeight = std::trunc(it->fHeight) + 1;
        break;
    }
}

std::vector<GauzeFillBlock> BuildBlocks(const GauzeFillRows& rows) {
    std::vector<GauzeFillBlock> blocks;
    const int n = static_cast<int>(rows.size());
    if (n == 0) return blocks;
    GauzeFillBlock block{0, 0, rows[0].fRepeat2};
    float p = rows[0].fRepeat2;
    for (int i = 0; i < n; ++i) {
        if (rows[i].fRepeat2 == 0 || rows[i].fRepeat1 == 0) continue;
        if (rows[i].fRepeat2 == p && i != n - 1) continue;
        const int e = i == n - 1 ? i : std::max(i - 1, 0);
        block.last = e;
        block.repeat2 = rows[e].fRepeat2;
        if (block.repeat2 != 0) blocks.push_back(block);
        block = {i, i, rows[i].fRepeat2};
        p = rows[i].fRepeat2;
    }
    return blocks;
}

void FillStrip(uint8_t* strip, int32_t height, const GauzeFillRows& rows, int32_t startRow) {
    if (strip == nullptr || height <= 0) return;
    FillRun(strip, height, rows, startRow).Run();
}

}  // namespace korvane
