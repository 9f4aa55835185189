#include "stovik/core/transfer_merge.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "stovik/core/transfer_pass_lines.h"

namespace stovik {
namespace {

constexpr char kCaption[] = "警告";
constexpr int kLoopFirstAt = 122;
constexpr int kLoopLastAt = 124;
constexpr int kFlagsAt = 116;

// Clearance beyond the head: the single-system merge keeps one inch more.
constexpr int kClearanceTwoSystems = 5;
constexpr int kClearanceSingle = 6;

// A repeat block as its closing line names it, 1-based lines.
struct RepeatBlock {
    int first;
    int last;
};

std::vector<ControlLineBytes> ToBytes(const std::vector<tagCNTLINE>& lines) {
    std::vector<ControlLineBytes> out(lines.size());
    for (size_t k = 0; k < lines.size(); ++k) std::memcpy(out[k].data(), &lines[k], sizeof(tagCNTLINE));
    return out;
}

std::vector<tagCNTLINE> FromBytes(const std::vector<ControlLineBytes>& lines) {
    std::vector<tagCNTLINE> out(lines.size());
    for (size_t k = 0; k < lines.size(); ++k) std::memcpy(&out[k], lines[k].data(), sizeof(tagCNTLINE));
    return out;
}

// The checks before a walk; false (with its message where it has one) when the merge
// cannot run.
bool CanMerge(const std::vector<tagCNTLINE>& lines, const NeedleRowsView& rows,
              const TransferMergeSettings& settings) {
    if (settings.nGauge < 1) return false;
    if (!(settings.fHeadLength >= 1.0f)) {
        zt::MessageBox("请先设置选针器距离", kCaption, zt::MB_OK);
        return false;
    }
    if (settings.nRockType < 0 || settings.nRockType > 1) return false;
    if (lines.empty()) {
        zt::MessageBox("pConData info is null", kCaption, zt::MB_OK);
        return false;
    }
    if (!rows.Valid()) {
        zt::MessageBox("translator is null\n", kCaption, zt::MB_OK);
        return false;
    }
    return true;
}

// State of one walk: the source lines, the lines written so far and where each source
// line went.
class MergeWalk {
public:
    MergeWalk(const std::vector<tagCNTLINE>& lines, const NeedleRowsView& rows,
              const TransferMergeSettings& settings)
        : src_(ToBytes(lines)), outIndex_(src_.size(), 0), pattern_(rows), settings_(settings) {
        for (const ControlLineBytes& line : src_) {
            const int first = zt::GetU16LE(&line[kLoopFirstAt]);
            const int last = zt::GetU16LE(&line[kLoopLastAt]);
            if (first >= 1 && first <= last && last <= Count()) blocks_.push_back({first, last});
        }
    }

    int Count() const { return static_cast<int>(src_.size()); }
    int OutCount() const { return static_cast<int>(out_.size()); }
    const ControlLineBytes& Line(int i) const { return src_[i]; }
    MergePattern& Pattern() { return pattern_; }
    const TransferMergeSettings& Settings() const { return settings_; }

    // Source lines first ... last (0-based) may become fewer lines: no repeat block
    // begins after the first of them or ends among them, and none carries a flag.
    bool MayMerge(int first, int last) const {
        for (int i = first; i <= last; ++i) {
            if (src_[i][kFlagsAt] != 0) return false;
        }
        const int a = first + 1;
        const int b = last + 1;
        for (const RepeatBlock& block : blocks_) {
            const bool before = b < block.first;
            const bool after = a > block.last;
            const bool inside = block.first <= a && b < block.last;
            if (!before && !after && !inside) return false;
        }
        return true;
    }

    void Copy(int i) { Emit(src_[i], i, i); }

    // Writes a line built from source lines first ... last.
    void Emit(const ControlLineBytes& line, int first, int last) {
        for (int i = first; i <= last; ++i) outIndex_[i] = OutCount();
        out_.push_back(line);
    }

    // The written lines, their loop fields pointing at the lines they now name.
    std::vector<tagCNTLINE> Finish() {
        for (ControlLineBytes& line : out_) {
            if (zt::GetU16LE(&line[kLoopFirstAt]) == 0) continue;
            for (const int at : {kLoopFirstAt, kLoopLastAt}) {
                zt::PutU16LE(&line[at], NewNumber(zt::GetU16LE(&line[at])));
            }
        }
        return FromBytes(out_);
    }

private:
    uint16_t NewNumber(int line) const {
        if (line < 1 || line > Count()) return static_cast<uint16_t>(line);
        return static_cast<uint16_t>(outIndex_[line - 1] + 1);
    }

    std::vector<ControlLineBytes> src_;
    std::vector<ControlLineBytes> out_;
    std::vector<int> outIndex_;
    std::vector<RepeatBlock> blocks_;
    MergePattern pattern_;
    TransferMergeSettings settings_;
};

// Which of two passes leads their merged line: 1 the first, 2 the second, 0 when
// neither lies more than `span` needles right of the other.
int LeaderByGap(bool leftLeads, NeedleExtent a, NeedleExtent b, int64_t span) {
    const bool bRight = static_cast<int64_t>(b.first) - a.last > span;
    const bool aRight = static_cast<int64_t>(a.first) - b.last > span;
    if (!aRight && !bRight) return 0;
    return bRight == leftLeads ? 1 : 2;
}

ControlLineBytes Merged(const ControlLineBytes& c0, const ControlLineBytes& c1, int leader,
                        void (*merge)(ControlLineBytes&, const ControlLineBytes&)) {
    ControlLineBytes line = leader == 1 ? c0 : c1;
    merge(line, leader == 1 ? c1 : c0);
    return line;
}

// Two transfer passes and an empty return pass at i become one line.
bool TryPair(MergeWalk& walk, int i) {
    if (i + 3 >= walk.Count()) return false;
    const ControlLineBytes& c0 = walk.Line(i);
    const ControlLineBytes& c1 = walk.Line(i + 1);
    const ControlLineBytes& c2 = walk.Line(i + 2);
    const ControlLineBytes& c3 = walk.Line(i + 3);
    if (!IsCarrierFree(c0) || !IsCarrierFree(c1) || !IsCarrierFree(c2)) return false;
    if (!IsTransferLine(c0) || !IsTransferLine(c1) || !IsEmptyLine(c2)) return false;
    const int rock = walk.Settings().nRockType;
    if (rock == 0 && HalfBlockMask(c3, 1) != 0) return false;
    if (rock == 1 && HalfBlockMask(c3, 0) != 0) return false;
    const int r0 = RackingAmount(c0);
    const int r1 = RackingAmount(c1);
    if (r0 >= 4 || r1 >= 4) return false;

    const int gauge = walk.Settings().nGauge;
    int64_t span = HeadSpan(walk.Settings().fHeadLength, gauge, kClearanceTwoSystems);
    if (r0 == 3 || r1 == 3) span += gauge;
    const NeedleExtent e0 = ExtentOverBothSystems(c0, walk.Pattern());
    const NeedleExtent e1 = ExtentOverBothSystems(c1, walk.Pattern());
    if (e0.first < 0 || e1.first < 0) return false;
    // The left pass leads on an even line, the right one on an odd line.
    const int leader = LeaderByGap(i % 2 == 0, e0, e1, span);
    if (leader == 0 || !walk.MayMerge(i, i + 2)) return false;
    walk.Emit(Merged(c0, c1, leader, MergeInto), i, i + 2);
    return true;
}

// The one of two passes that leads a line at output index o: the left one on an even
// line, the right one on an odd line.
ControlLineBytes LedPair(const ControlLineBytes& a, int aLeft, const ControlLineBytes& b,
                         int bLeft, int o) {
    const bool aIsLeft = aLeft <= bLeft;
    return Merged(a, b, (o % 2 == 0) == aIsLeft ? 1 : 2, MergeInto);
}

// Three transfer passes and an empty return pass at i become two lines, the middle pass
// split between them by its two runs of needles.
bool TryTriple(MergeWalk& walk, int i) {
    if (i + 4 >= walk.Count()) return false;
    const ControlLineBytes& c0 = walk.Line(i);
    const ControlLineBytes& c1 = walk.Line(i + 1);
    const ControlLineBytes& c2 = walk.Line(i + 2);
    const ControlLineBytes& c3 = walk.Line(i + 3);
    const ControlLineBytes& c4 = walk.Line(i + 4);
    for (const ControlLineBytes* c : {&c0, &c1, &c2, &c3}) {
        if (!IsCarrierFree(*c)) return false;
    }
    if (!IsTransferLine(c0) || !IsTransferLine(c1) || !IsTransferLine(c2) || !IsEmptyLine(c3)) {
        return false;
    }
    if ((HalfBlockMask(c4, 0) & 0x7FFF) != 0 && (HalfBlockMask(c4, 1) & 0x7FFF) != 0) return false;

    MergePattern& pattern = walk.Pattern();
    const NeedleExtent e4 = ExtentOverSystem1(c4, pattern);
    const bool solid4 = IsSolidRun(c4, pattern);
    const int w = std::max(RackingAmount(c0), RackingAmount(c1));
    if (w >= 5) return false;
    const int64_t span = HeadSpan(walk.Settings().fHeadLength, walk.Settings().nGauge,
                                  kClearanceTwoSystems);
    const NeedleExtent e0 = ExtentOverSystem1(c0, pattern);
    const NeedleExtent e2 = ExtentOverSystem1(c2, pattern);

    int row = HalfBlockRow(c1, 0);
    if (row == 0) row = HalfBlockRow(c1, 1);
    if (row == 0) row = HalfBlockRow(c1, 2);
    if (row == 0) row = HalfBlockRow(c1, 3);
    const uint16_t mask = static_cast<uint16_t>(HalfBlockMask(c1, 0) | HalfBlockMask(c1, 1) |
                                                HalfBlockMask(c1, 2) | HalfBlockMask(c1, 3));
    const std::vector<NeedleRun> runs = FindRuns(pattern, row, mask);
    if (runs.size() != 2) return false;
    const NeedleRun run0 = runs[0];
    const NeedleRun run1 = runs[1];

    const int rock = walk.Settings().nRockType;
    if ((rock == 0 && HalfBlockMask(c4, 1) != 0) || (rock == 1 && HalfBlockMask(c4, 0) != 0)) {
        if (!solid4 || run0.last - e4.first < w || e4.last - run1.first < w) return false;
    }
    if (run0.first < 0 || run1.first < 0 || e0.first < 0 || e2.first < 0) return false;
    const auto apart = [span](int64_t right, int64_t left) { return right - left >= span; };
    if (e0.first < e2.first) {
        if (!apart(run1.first, e0.last) || !apart(run1.first, run0.last) ||
            !apart(e2.first, run0.last)) {
            return false;
        }
    } else if (!apart(e0.first, run0.last) || !apart(run1.first, run0.last) ||
               !apart(run1.first, e2.last)) {
        return false;
    }
    if (!walk.MayMerge(i, i + 3)) return false;

    ControlLineBytes part0 = c1;
    SplitRun(part0, pattern, run0);
    ControlLineBytes part1 = c1;
    SplitRun(part1, pattern, run1);
    const bool c0WithRun1 = e0.first < run1.first;
    const ControlLineBytes& with0 = c0WithRun1 ? part1 : part0;
    const NeedleRun& run0Of = c0WithRun1 ? run1 : run0;
    const ControlLineBytes& with2 = c0WithRun1 ? part0 : part1;
    const NeedleRun& run2Of = c0WithRun1 ? run0 : run1;

    const int o = walk.OutCount();
    const ControlLineBytes first = LedPair(c0, e0.first, with0, run0Of.first, o);
    const ControlLineBytes second = LedPair(c2, e2.first, with2, run2Of.first, o + 1);
    walk.Emit(first, i, i + 1);
    walk.Emit(second, i + 2, i + 3);
    return true;
}

// Which of two single-system transfer passes leads their merged line at output index
// o: 1 the first, 2 the second, 0 none.
int TestPairSingle(MergeWalk& walk, const ControlLineBytes& c0, const ControlLineBytes& c1, int o) {
    if (!IsCarrierFree(c0) || !IsCarrierFree(c1)) return 0;
    if (!IsTransferLine(c0) || !IsTransferLine(c1)) return 0;
    if (RackingAmount(c0) >= 4 || RackingAmount(c1) >= 4) return 0;
    const int64_t span = HeadSpan(walk.Settings().fHeadLength, walk.Settings().nGauge,
                                  kClearanceSingle);
    const NeedleExtent e0 = ExtentOverSystem1(c0, walk.Pattern());
    const NeedleExtent e1 = ExtentOverSystem1(c1, walk.Pattern());
    if (e0.first < 0 || e1.first < 0) return 0;
    // The right pass leads on an even line, the left one on an odd line.
    return LeaderByGap(o % 2 != 0, e0, e1, span);
}

}  // namespace

int MergeTransferPasses(std::vector<tagCNTLINE>& lines, const NeedleRowsView& rows,
                        const TransferMergeSettings& settings) {
    if (!CanMerge(lines, rows, settings)) return 0;
    MergeWalk walk(lines, rows, settings);
    for (int i = 0; i < walk.Count();) {
        if (TryPair(walk, i)) {
            i += 3;
        } else if (TryTriple(walk, i)) {
            i += 4;
        } else {
            walk.Copy(i);
            ++i;
        }
    }
    lines = walk.Finish();
    return static_cast<int>(lines.size());
}

int MergeTransferPassesSingle(std::vector<tagCNTLINE>& lines, const NeedleRowsView& rows,
                              const TransferMergeSettings& settings) {
    if (!CanMerge(lines, rows, settings)) return 0;
    MergeWalk walk(lines, rows, settings);
    const int n = walk.Count();
    for (int i = 0; i < n;) {
        const int o = walk.OutCount();
        const int h = i + 1 < n ? TestPairSingle(walk, walk.Line(i), walk.Line(i + 1), o) : 0;
        if (h != 0) {
            const int h2 =
                i + 3 < n ? TestPairSingle(walk, walk.Line(i + 2), walk.Line(i + 3), o + 1) : 0;
            if (h2 != 0 && walk.MayMerge(i, i + 3)) {
                walk.Emit(Merged(walk.Line(i), walk.Line(i + 1), h, MergeIntoSingle), i, i + 1);
                walk.Emit(Merged(walk.Line(i + 2), walk.Line(i + 3), h2, MergeIntoSingle), i + 2,
                          i + 3);
                i += 4;
                continue;
            }
            if (h2 == 0 && i + 2 < n && IsSystemEmpty(walk.Line(i + 2), 1) &&
                walk.MayMerge(i, i + 2)) {
                walk.Emit(Merged(walk.Line(i), walk.Line(i + 1), h, MergeIntoSingle), i, i + 2);
                i += 3;
                continue;
            }
        }
        walk.Copy(i);
        ++i;
    }
    lines = walk.Finish();
    return static_cast<int>(lines.size());
}

}  // namespace stovik
