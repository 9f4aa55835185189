// The general ZTT head-yarn tail: the neck, both-negative, narrow-top, stair and
// two-block layouts.
#include <algorithm>

#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_ztt_parts.h"

namespace korvane {

namespace {

using ztt::Carriers;
using ztt::Column;
using ztt::Pen;

// These two columns fill the neck window in WriteNeckLayout, one entry per tail row. kNeckKA goes
// on offsets 0, 4, 8 and so on from the window's first column, kNeckKB on offsets 2, 6, 10; the
// odd offsets get 0.
constexpr Column kNeckKA{9, 9, 9, 0, 0, 0, 0, 0, 9, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr Column kNeckKB{8, 0, 8, 8, 0, 0, 0, 0, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};

// Left block tables, read upward from the first tail row. LA is the outer edge column, LB the
// second column of each group of four, LC the fourth column of every group but the last, and LD
// the fourth column of the last. LA stops at entry 21 because the edge goes on with its own 8 and
// 186 pairs.
constexpr Column kLeftLA{0, 0, 0, 0, 186, 8, 8, 8, 186, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8};
constexpr Column kLeftLB{0, 0, 0, 0, 186, 9, 9, 0, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 40, 8, 0};
constexpr Column kLeftLC{0, 0, 0, 0, 186, 8, 8, 8, 0, 8, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 0};
constexpr Column kLeftLD{0, 0, 0, 0, 8, 8, 8, 8, 186, 8, 8, 186, 8, 186, 8, 8, 8, 186, 8, 8, 8, 8, 8, 186};

// The right block's tables play the same parts, mirrored from TR inward. Their first 186 or 8
// stands at entry 2 instead of 4, and they hold 22 entries, which the writer tops up with rows of
// 0 when the left overhang is wide.
constexpr Column kRightRA{0, 0, 186, 8, 8, 8, 186, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 8};
constexpr Column kRightRB{0, 0, 186, 9, 9, 0, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 40};
constexpr Column kRightRC{0, 0, 186, 8, 8, 8, 0, 8, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr Column kRightRD{0, 0, 8, 8, 8, 8, 186, 8, 8, 186, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8};

// P: the pair the blocks alternate on their last rows.
constexpr uint8_t kZttPair[2] = {8, 0};
// The double remainder keeps the index at 0 or 1 even for a negative i. Even i gives 8 and odd i
// gives 0, so shifting the argument by one between neighbouring columns makes a checkerboard.
uint8_t ZttPair(int i) { return kZttPair[((i % 2) + 2) % 2]; }

void WriteNeckLayout(const PieceBuilder& form, const TailFrame& f, const Carriers& carriers) {
    const ztt::NeckWindow neck = ztt::StoredNeckWindow(f);
    // This has to be a copy: NarrowTopTables returns one shared static set, and the moves below
    // would otherwise change the tables WriteNarrowTop reads.
    ztt::NarrowTables n = ztt::NarrowTopTables();
    Column ka = kNeckKA;
    Column kb = kNeckKB;
    if (carriers.missing34 && f.systems == 2) {
        // Entries 9 to 14 drop one row and entry 14 keeps its old code, so in `ne` the 186 of row
        // 11 lands on row 10. The 61 of `bo` goes up from row 3 to row 4, and the right-hand and
        // neck tables also move up one row, losing their old entry 23.
        for (Column* table : {&n.ne, &n.nb, &n.na, &n.nc, &n.be, &n.bo}) table->Move(9, 14, 8);
        n.bo.Set(3, 8);
        n.bo.Set(4, 61);
        for (Column* table : {&n.re, &n.rb, &n.ra, &n.rc}) table->Move(1, 22, 2);
        ka.Move(4, 22, 5);
        kb.Move(4, 22, 5);
    }
    const int bodyLeft = f.TL + f.L;
    const int bodyRight = f.TR - f.R;
    for (int t = 0; t < 24; ++t) {
        f.Put(f.TL, t, n.ne.At(t));
        ztt::WriteOverhangColumns(f, t, f.TL, 1, f.L, n.na, n.nb, n.nc, true);
        // The body is counted from its outer edge on each side, so both edges start with `be`
        // whatever the distance to the neck window.
        for (int x = bodyLeft; x <= neck.first - 1; ++x)
            f.Put(x, t, (x - bodyLeft) % 2 == 0 ? n.be.At(t) : n.bo.At(t));
        f.Put(f.TR, t, n.re.At(t));
        ztt::WriteOverhangColumns(f, t, f.TR, -1, f.R, n.ra, n.rb, n.rc, true);
        for (int x = bodyRight; x >= neck.last + 1; --x)
            f.Put(x, t, (bodyRight - x) % 2 == 0 ? n.be.At(t) : n.bo.At(t));
        for (int x = neck.first; x <= neck.last; ++x) {
            const int j = x - neck.first;
            f.Put(x, t, j % 4 == 0 ? ka.At(t) : j % 4 == 2 ? kb.At(t) : 0);
        }
    }
    // Must follow the row loop, since it clears cells the loop has filled. With L = 7 the three
    // columns TL to TL + 2 become 0 on row 0; the right overhang loses its outer R / 2 columns on
    // row 4.
    if (f.L > 2) ztt::Run(f, 0, f.TL, f.TL + f.L / 2 - 1, 0);
    if (f.R > 2) ztt::Run(f, 4, f.TR - f.R / 2 + 1, f.TR, 0);
    ztt::SizeMarksOnRow(form, f, f.x0 + f.TL + f.L, 1);
}

// The first six assignments of the left block's adjustments.
void RaiseLeftStart(Column& la, Column& lb, Column& lc) {
    // The 186 of `la` and `lb` comes down from entry 4 to entry 3, with a stitch code taking its
    // old place. `lc` differs: its 186 stays on entry 4 and gains an 8 below it. The fourth table
    // is left to the caller.
    la.Set(3, 186);
    la.Set(4, 8);
    lb.Set(3, 186);
    lb.Set(4, 9);
    lc.Set(3, 8);
    lc.Set(4, 186);
}

// One system knits the block a row earlier: entries from `first` on move one row down,
// the second column ends on the transfer 110, and from entry 2 on the block takes `carrier`.
void ShiftForOneSystem(Column& a, Column& b, Column& c, Column& d, int first, int carrier) {
    // `b` moves only up to entry 20, so its closing 40 at entry 21 is not carried down but
    // replaced by 110. The 9 set at entry 20 has to be in place before Carry, which turns it into
    // 140 + carrier; 0, 110 and 186 pass through Carry unchanged.
    for (Column* table : {&a, &c, &d}) table->Move(first, 21, first - 1);
    b.Move(first, 20, first - 1);
    a.Set(21, 0);
    b.Set(20, 9);
    b.Set(21, 110);
    c.Set(21, 0);
    d.Set(21, 0);
    for (Column* table : {&a, &b, &c, &d}) table->Carry(2, 21, carrier, carrier);
}

// Runs only for L of 6 or more. The carriers come in only when the right overhang is wide as well:
// one system or missing carriers put the whole block on fsyn1, otherwise even entries take fsyn1
// and odd ones fsyn2.
void WriteLeftWide(const TailFrame& f, const Carriers& carriers) {
    Column la = kLeftLA;
    Column lb = kLeftLB;
    Column lc = kLeftLC;
    Column ld = kLeftLD;
    const bool one = f.systems == 1;
    if (f.R < 6) {
        if (one) {
            RaiseLeftStart(la, lb, lc);
            ld.Set(3, 8);
            ld.Set(4, 186);
        }
    } else if (one) {
        RaiseLeftStart(la, lb, lc);
        ShiftForOneSystem(la, lb, lc, ld, 3, carriers.fsyn1);
    } else if (!carriers.missing34) {
        for (Column* table : {&la, &lb, &lc, &ld}) table->Carry(4, 21, carriers.fsyn1, carriers.fsyn2);
    } else {
        RaiseLeftStart(la, lb, lc);
        for (Column* table : {&la, &lb, &lc, &ld}) table->Carry(3, 21, carriers.fsyn1, carriers.fsyn1);
    }

    // A narrow right overhang skips the first two entries, so the whole block sits two rows lower.
    // Every column here comes to 30 - sL rows, the same height as WriteFiveColumns and the middle;
    // a change to one count must be made in all.
    const int sL = f.R < 6 ? 2 : 0;
    Pen edge(f, f.TL);
    edge.Entries(la, sL, 21);
    for (int i = 0; i < 4; ++i) {
        edge.Put(8);
        edge.Put(186);
    }

    // q is the number of groups of four after the edge column. L = 14 gives (14 - 5) / 4 = 2
    // groups on TL + 1 to TL + 8, leaving TL + 9 to TL + 13 for the plain columns below.
    const int q = (f.L - ztt::GroupWidth(f.L)) / 4;
    const int last = std::max(q - 1, 0);
    const auto group = [&](int g, const Column& fourth) {
        const int base = f.TL + 4 * g;
        for (int col : {1, 3}) {
            Pen pen(f, base + col);
            pen.Repeat(0, 23 - sL);
            pen.Put(8);
            for (int r = 0; r < 6; ++r) pen.Put(ZttPair(r + 1));
        }
        Pen second(f, base + 2);
        second.Entries(lb, sL, 23);
        for (int r = 0; r < 6; ++r) second.Put(ZttPair(r));
        Pen fourthPen(f, base + 4);
        fourthPen.Entries(fourth, sL, 23);
        for (int r = 0; r < 6; ++r) fourthPen.Put(ZttPair(r));
    };
    for (int g = 0; g <= q - 2; ++g) group(g, lc);
    group(last, ld);

    // The leftover columns carry on the checkerboard: j = 0 starts on 0 beside the fourth column's
    // 8. One system leaves the first of these six rows empty.
    for (int x = f.TL + 1 + 4 * q, j = 0; x <= f.TL + f.L - 1; ++x, ++j) {
        Pen pen(f, x);
        pen.Repeat(0, 24 - sL);
        for (int r = 0; r < 6; ++r) pen.Put(one && r == 0 ? 0 : ZttPair(j + 1 + r));
    }
    ztt::WriteFiveColumns(f);
}

void WriteRightWide(const TailFrame& f, const Carriers& carriers) {
    Column ra = kRightRA;
    Column rb = kRightRB;
    Column rc = kRightRC;
    Column rd = kRightRD;
    if (f.L >= 6) {
        if (f.systems == 1)
            ShiftForOneSystem(ra, rb, rc, rd, 2, carriers.fsyn2); else if (!carriers.missing34) {
            for (Column* table : {&ra, &rb, &rc, &rd}) table->Carry(4, 21, carriers.fsyn3, carriers.fsyn4);
        } else {
            for (Column* table : {&ra, &rb, &rc, &rd}) table->Carry(3, 21, carriers.fsyn2, carriers.fsyn2);
        }
    }

    // These keep the right block level with the rest: 20 + 4 = 24 rows beside a narrow left
    // overhang, 26 + 4 = 30 beside a wide one. The table columns reach the same sums as 20 + 0 + 4
    // and 22 + 4 + 4.
    const int sR = f.L < 6 ? 2 : 0;
    const int z = f.L >= 6 ? 4 : 0;
    const int zeros = 26 - (f.L < 6 ? 6 : 0);
    Pen edge(f, f.TR);
    edge.Entries(ra, sR, 21);
    edge.Repeat(0, z);
    for (int r = 0; r < 4; ++r) edge.Put(ZttPair(r + 1));

    const int q = (f.R - ztt::GroupWidth(f.R)) / 4;
    const int last = std::max(q - 1, 0);
    const auto group = [&](int g, const Column& fourth) {
        const int base = f.TR - 4 * g;
        for (int col : {1, 3}) {
            Pen pen(f, base - col);
            pen.Repeat(0, zeros);
            for (int r = 0; r < 4; ++r) pen.Put(ZttPair(r));
        }
        Pen second(f, base - 2);
        second.Entries(rb, sR, 21);
        second.Repeat(0, z);
        for (int r = 0; r < 4; ++r) second.Put(ZttPair(r + 1));
        Pen fourthPen(f, base - 4);
        fourthPen.Entries(fourth, sR, 21);
        fourthPen.Repeat(0, z);
        for (int r = 0; r < 4; ++r) fourthPen.Put(ZttPair(r + 1));
    };
    for (int g = 0; g <= q - 2; ++g) group(g, rc);
    group(last, rd);

    for (int x = f.TR - 1 - 4 * q, j = 0; x >= f.TR - f.R + 1; --x, ++j) {
        Pen pen(f, x);
        pen.Repeat(0, zeros);
        for (int r = 0; r < 4; ++r) pen.Put(ZttPair(r + j));
    }
}

// The rows a piece with two systems gets when carriers 3 and 4 are missing.
void WriteMissingCarrierRows(const TailFrame& f) {
    // Runs after both blocks and overwrites their cells. The rows follow the height of the middle,
    // which has 20 empty rows when L is below 6 and up to 26 otherwise, so 18 and 25 lie near the
    // top of that empty stretch when both counts apply.
    if (f.L < 6) {
        const int q = (f.R - ztt::GroupWidth(f.R)) / 4;
        int j = 0;
        for (int x = f.TR - 1 - 4 * q; x >= f.TR - f.R + 1; --x, ++j) f.Put(x, 18, j % 2 == 0 ? 0 : 8);
        ztt::Run(f, 18, f.BL, f.TR - f.R, 8);
        ztt::Run(f, 18, f.TL, f.BL - 1, 186);
        for (int x = f.TR - f.R + 1, k = 0; x <= f.TR; ++x, ++k) f.Put(x, 19, k % 2 != 0 ? 110 : 0);
    } else {
        for (int x = f.TR - f.R + 1, k = 1; x <= f.TR; ++x, ++k) f.Put(x, 25, k % 2 == 0 ? 8 : 0);
        ztt::Run(f, 25, f.BL, f.TR - f.R, 8);
    }
}

void WriteMissingCarrierRowsIfSet(const TailFrame& f, const Carriers& carriers) {
    if (carriers.missing34 && f.systems == 2) WriteMissingCarrierRows(f);
}

}  // namespace

// The order of the tests matters: a stored neck wins over every overhang or width, and two
// negative overhangs win over a narrow top. The two-block layout is therefore reached only with at
// least one overhang of 13 or more, so at least one of its sides is wide.
void WriteTailZtt(const PieceBuilder& form, const TailFrame& frame) {
    const Carriers carriers = ztt::ReadCarriers(form, frame);
    if (ztt::HasStoredNeck(frame))
        WriteNeckLayout(form, frame, carriers);
    else if (frame.L < 0 && frame.R < 0)
        ztt::WriteBothNegative(form, frame);
    else if (frame.topWidth < 20)
        ztt::WriteNarrowTop(frame);
    else if (frame.L < 13 && frame.R < 13)
        ztt::WriteStair(form, frame, 0, 1, false);
    else
        ztt::WriteTwoBlock(form, frame, carriers, {WriteLeftWide, WriteRightWide, WriteMissingCarrierRowsIfSet});
}

}  // namespace korvane
