// Tail modes 20, 21, 27 and 28: one side narrower than the body, the other reaching 13
// needles or more beyond it. The wide side starts with a block of column patterns over
// its outer needles and then knits its extension every other needle.
#include <algorithm>
#include <array>

#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_mode_parts.h"

namespace korvane {

namespace {

// The column patterns of the right start block, entry t for tail row t.
template <size_t N>
struct RightBlockPatterns {
    std::array<uint8_t, N> outer;   // the tail's last column
    std::array<uint8_t, N> second;  // two in from each group's start
    std::array<uint8_t, N> inner;   // a group's inner column
    std::array<uint8_t, N> last;    // the inner column of the innermost group
};

constexpr RightBlockPatterns<20> kRightBlock20 = {
    {186, 8, 8, 8, 186, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 8},
    {186, 9, 9, 0, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 40},
    {186, 8, 8, 8, 0, 8, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
    {8, 8, 8, 8, 186, 8, 8, 186, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8},
};

constexpr RightBlockPatterns<8> kRightBlock8 = {
    {8, 186, 8, 8, 8, 186, 8, 186},
    {9, 9, 0, 9, 9, 9, 9, 9},
    {8, 0, 8, 8, 8, 8, 8, 8},
    {8, 186, 8, 8, 186, 8, 186, 8},
};

// The left start block's patterns, entries 0-14; their last entries are the codes the
// block's columns keep in the rows that knit the extension.
constexpr std::array<uint8_t, 15> kLeftBlockOuter = {0, 0,   8, 186, 8, 186, 8, 186,
                                                     8, 186, 8, 8,   8, 8,   8};
constexpr std::array<uint8_t, 15> kLeftBlockSecond = {0, 0, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr std::array<uint8_t, 15> kLeftBlockInner = {0, 0, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr std::array<uint8_t, 15> kLeftBlockLast = {0,   0, 8, 186, 8, 8, 186, 8,
                                                    186, 8, 8, 8,   8, 8, 8};

// The start block's groups of four needles over a wide overhang `e`; the first writer of
// mode 20 keeps one needle more free at 13.
int WideBlockGroups(int e, bool mode20) {
    int free = 8;
    if (e == 13) free = mode20 ? 6 : 5;
    if (e == 14) free = 5;
    if (e == 15) free = 6;
    return std::max(0, (e - free) / 4);
}

template <size_t N>
void RightBlockRow(const TailFrame& f, int t, const RightBlockPatterns<N>& p, int q) {
    using namespace tail_mode;
    Fill(f, t, f.TL, f.TR, kEmpty);
    f.Put(f.TR, t, PatternEntry(p.outer, t));
    // Groups left of the plane write nothing.
    for (int g = 0; g < q && f.x0 + f.TR - 4 * g - 1 >= 0; ++g) {
        const int x = f.TR - 4 * g;
        f.Put(x - 2, t, PatternEntry(p.second, t));
        f.Put(x - 4, t, PatternEntry(g < q - 1 ? p.inner : p.last, t));
    }
}

// The left start block of modes 21 and 27 and the gap it leaves to the body.
struct LeftWide {
    int q;
    int shift;  // one system reads the inner patterns one entry on
    int s;      // 1 with two systems: the rows after the block start one later
};

LeftWide LeftWideOf(const TailFrame& f) {
    return {WideBlockGroups(f.L, false), f.systems == 1 ? 1 : 0, f.systems == 2 ? 1 : 0};
}

// The block's columns on row t (past the block their steady codes) and, from row 9 + s,
// the gap alternating 9 and 8.
void LeftBlockColumns(const TailFrame& f, const LeftWide& w, int t) {
    using namespace tail_mode;
    f.Put(f.TL, t, PatternEntry(kLeftBlockOuter, t));
    const int e = t + w.shift;
    for (int g = 0; g < w.q && f.x0 + f.TL + 4 * g + 1 < f.width; ++g) {
        const int x = f.TL + 4 * g;
        f.Put(x + 2, t, PatternEntry(kLeftBlockSecond, e));
        f.Put(x + 4, t, PatternEntry(g < w.q - 1 ? kLeftBlockInner : kLeftBlockLast, e));
    }
    const int gap = f.TL + 4 * w.q + 1;
    if (t >= 9 + w.s)
        Alternate(f, t, gap, f.BL - 1, gap, ZtStitch::kBackKnitNoLink, ZtStitch::kFrontKnitNoLink);
}

// Rows 0 to 9 + 2s of modes 21 and 27: the block, and the few needles of the body that
// hold still (186) on rows 0 and 9 + s, and with two systems on rows 1 and 11.
void LeftStartRow(const TailFrame& f, const LeftWide& w, int t) {
    using namespace tail_mode;
    Fill(f, t, f.TL, f.TR, kEmpty);
    LeftBlockColumns(f, w, t);
    if (t == 0 || t == 9 + w.s) Fill(f, t, f.BL, f.BL + 1, ZtStitch::kBackNoSelect);
    if (w.s == 1 && (t == 1 || t == 11)) Fill(f, t, f.BL, f.BL + 4, ZtStitch::kBackNoSelect);
}

// A row knitting BL..to with the extension.
void LeftExtensionRow(const TailFrame& f, const LeftWide& w, int t, int to) {
    using namespace tail_mode;
    Fill(f, t, f.TL, f.TR, kEmpty);
    LeftBlockColumns(f, w, t);
    Fill(f, t, f.BL, to, ZtStitch::kFrontKnitNoLink);
}

// The marks of these writers: a tuck mark's second cell only where the row below it
// already holds a stitch. The centre mark only on columns lo..hi.
void WideCentreMark(const PieceBuilder& form, const TailFrame& f, int c, int lo, int hi, int r1, int r2) {
    const uint8_t code = form.GetCentreMarkCode();
    if (code == 0 || c < lo || c > hi) return;
    f.Put(c, r1, code);
    if (code == ZtStitch::kFrontTuck && f.At(c, r2) != 0) f.Put(c, r2, ZtStitch::kFrontTuck);
}

void WideSizeMarks(const PieceBuilder& form, const TailFrame& f, int start, int limit, int r1, int r2) {
    const int count = form.GetSizeMarkCount();
    const uint8_t code = form.GetMarkCode();
    if (count <= 0 || code == 0) return;
    for (int i = 0, x = start; i < count && x <= limit; ++i, x += 3) {
        f.Put(x, r1, code);
        if (code == ZtStitch::kFrontTuck && f.At(x, r2) != 0) f.Put(x, r2, ZtStitch::kFrontTuck);
    }
}

// Where the size marks start between P and Q, the columns where head and body meet: on
// the right-hand wide side (modes 20 and 28) and on the left-hand one (21 and 27).
int SizeStartRightWide(const PieceBuilder& form, const TailFrame& f, int P, int Q) {
    const int c3 = 3 * form.GetSizeMarkCount();
    if (Q < c3 + P) return std::max(f.TL, std::min(f.TL + 5, Q - c3 + 2));
    if (c3 < (Q - P) / 2) return ((P + Q) / 2 + P) / 2;
    return std::max(P, std::min(P + 5, Q - c3 + 2));
}

int SizeStartLeftWide(const PieceBuilder& form, const TailFrame& f, int P, int Q) {
    const int c3 = 3 * form.GetSizeMarkCount();
    if (c3 < (Q - P) / 2) return ((P + Q) / 2 + P) / 2;
    if (c3 < Q - P) return std::max(P, std::min(P + 5, Q - c3 + 2));
    if (Q < P) return std::max(Q, std::min(Q + 5, f.TR - c3 + 2));
    return std::max(P, std::min(P + 5, f.TR - c3 + 2));
}

// Marks of modes 20 and 28, on the head over the body HL..BR; a head beyond the body
// (HL > BR) has no centre mark.
void RightWideMarks(const PieceBuilder& form, const TailFrame& f, int r1, int r2) {
    const int HL = tail_mode::HeadLeft(f);
    WideSizeMarks(form, f, SizeStartRightWide(form, f, HL, f.BR), f.BR, r1, r2);
    WideCentreMark(form, f, (HL + f.TR) / 2, HL, f.BR, r1, r2);
}

// Marks of modes 21 and 27, on the head over the body BL..HR.
void LeftWideMarks(const PieceBuilder& form, const TailFrame& f, int centre1, int centre2, int size1,
                   int size2) {
    const int HR = tail_mode::HeadRight(f);
    WideSizeMarks(form, f, SizeStartLeftWide(form, f, f.BL, HR), f.TR, size1, size2);
    WideCentreMark(form, f, (f.BL + f.TR) / 2, f.BL, HR, centre1, centre2);
}

// The extension BR + 1..TR of row t: `odd` where t + (column − BR) is odd, `even` where it
// is even.
void RightExtension(const TailFrame& f, int t, uint8_t odd, uint8_t even) {
    tail_mode::Alternate(f, t, f.BR + 1, f.TR, f.BR, odd, even);
}

// Rows 0 to 10 of mode 28 and of mode 20 with a custom rib: the 8-row start block, then
// three rows knitting TL..BR with the extension 8 and 9. Returns the next row.
int RightEightRowStart(const TailFrame& f) {
    using namespace tail_mode;
    const int q = WideBlockGroups(f.R, false);
    int t = 0;
    for (; t < 8; ++t) RightBlockRow(f, t, kRightBlock8, q);
    for (; t < 11; ++t) {
        Row(f, t, f.TL, f.BR);
        RightExtension(f, t, ZtStitch::kFrontKnitNoLink, ZtStitch::kBackKnitNoLink);
    }
    return t;
}

// A row of the head beyond the body: the left part `left` (8 or nothing) and 8 on HL..TR
// where t + (column − HL) is odd.
void BeyondBodyRow(const TailFrame& f, int t, bool left) {
    using namespace tail_mode;
    const int HL = HeadLeft(f);
    Row(f, t, f.TL, left ? HL - 1 : f.TL - 1);
    Alternate(f, t, HL, f.TR, HL, ZtStitch::kFrontKnitNoLink, kEmpty);
}

}  // namespace

void WriteTailMode20(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int HL = HeadLeft(f);
    const bool beyond = HL > f.BR;  // the head does not meet the body
    const int q = WideBlockGroups(f.R, true);
    int t = 0;
    for (; t < 20; ++t) RightBlockRow(f, t, kRightBlock20, q);
    for (; t < 20 + 2 * f.systems; ++t) {
        Row(f, t, f.TL, f.BR);
        RightExtension(f, t, ZtStitch::kFrontKnitNoLink, kEmpty);
    }
    if (!beyond) f.Put(HL - 1, 21, kEdgeMark);
    for (; t < 28; ++t) Row(f, t, f.TL, HL - 1);
    for (; t < 28 + f.systems; ++t) {
        if (beyond) {
            BeyondBodyRow(f, t, true);
            continue;
        }
        Row(f, t, f.TL, f.BR);
        if (f.systems == 1) RightExtension(f, t, ZtStitch::kFrontKnitNoLink, kEmpty);
    }
    for (; t < 36 + f.systems; ++t) Row(f, t, f.TL, HL - 1, ZtStitch::kFrontDrop);
    for (; t < 40; ++t) {
        if (beyond) {
            BeyondBodyRow(f, t, false);
            continue;
        }
        Row(f, t, HL, f.BR);
        // Row 37 holds the extension on its even needles (k = column − BR even).
        if (t == 37) Alternate(f, t, f.BR + 1, f.TR, f.BR + t, kEmpty, ZtStitch::kFrontKnitNoLink);
    }
    RightWideMarks(form, f, 21, 22);
}

void WriteTailMode20Custom(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int HL = HeadLeft(f);
    const bool beyond = HL > f.BR;
    int t = RightEightRowStart(f);
    if (!beyond) f.Put(HL - 1, 9, kEdgeMark);
    for (; t < 19; ++t) Row(f, t, f.TL, HL - 1);
    for (; t < 21; ++t) {
        if (beyond) {
            BeyondBodyRow(f, t, true);
            continue;
        }
        Row(f, t, f.TL, f.BR);
        RightExtension(f, t, ZtStitch::kFrontKnitNoLink, kEmpty);
    }
    for (; t < 29; ++t) Row(f, t, f.TL, HL - 1, ZtStitch::kFrontDrop);
    for (; t < 31; ++t) {
        if (beyond) {
            BeyondBodyRow(f, t, false);
            continue;
        }
        Row(f, t, HL, f.BR);
        RightExtension(f, t, kEmpty, ZtStitch::kFrontKnitNoLink);
    }
    RightWideMarks(form, f, 10, 19);
}

void WriteTailMode28(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const int HL = HeadLeft(f);
    const int n = f.systems == 2 && f.customRib ? 15 : 14;
    int t = RightEightRowStart(f);
    for (; t < n; ++t) {
        Row(f, t, HL, f.BR);
        RightExtension(f, t, kEmpty, ZtStitch::kFrontKnitNoLink);
    }
    LeftNarrowing(f, 9);
    RightWideMarks(form, f, 10, 11);
}

void WriteTailMode27(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const LeftWide w = LeftWideOf(f);
    int n = 16;
    if (f.systems == 2) n = f.customRib ? 17 : 18;
    const int across = 10 + 2 * w.s;
    for (int t = 0; t < n; ++t) {
        if (t < across) {
            LeftStartRow(f, w, t);
        } else {
            LeftExtensionRow(f, w, t, t < across + 2 ? f.TR : HeadRight(f));
        }
    }
    RightNarrowing(f, 11 + 2 * w.s);
    if (w.s == 0) {
        LeftWideMarks(form, f, 12, 13, 13, 14);
    } else {
        LeftWideMarks(form, f, 14, 15, 14, 15);
    }
}

void WriteTailMode21(const PieceBuilder& form, const TailFrame& f) {
    using namespace tail_mode;
    const LeftWide w = LeftWideOf(f);
    const int HR = HeadRight(f);
    int t = 0;
    for (; t < 10 + 2 * w.s; ++t) LeftStartRow(f, w, t);
    const int first = f.systems == 1 || f.customRib ? 3 : 2;
    for (int i = 0; i < first; ++i, ++t) LeftExtensionRow(f, w, t, f.TR);
    f.Put(HR + 1, t - 1, kEdgeMark);
    for (int i = 0; i < 8; ++i, ++t) Row(f, t, HR + 1, f.TR);
    for (int i = 0; i < f.systems; ++i, ++t) LeftExtensionRow(f, w, t, f.TR);
    for (int i = 0; i < 4 * f.systems; ++i, ++t) Row(f, t, HR + 1, f.TR, ZtStitch::kFrontDrop);
    for (int i = 0; i < 2; ++i, ++t) LeftExtensionRow(f, w, t, HR);

    int r1 = 12;
    int r2 = 21;
    if (f.systems == 2) {
        r1 = f.customRib ? 23 : 22;
        r2 = r1 + 1;
    }
    LeftWideMarks(form, f, r1, r2, r1, r2);
}

}  // namespace korvane
