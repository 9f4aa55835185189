// The ZTT head-yarn tail for the earlier sinker setting (NEW_SINK 0): the general layouts
// with plain alternating overhang blocks and no tail over a neck.
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_ztt_parts.h"

namespace korvane {

namespace {

using ztt::Carriers;
using ztt::Column;
using ztt::Pen;

// LT is the edge column; LE and LO alternate inward from it, beginning with LE. Their 8s and 9s
// are in opposite phase, so neighbouring columns use opposite beds on a row, and their closing 40
// falls on entry 20 in LE and 21 in LO.
constexpr Column kOldLT{0, 0, 0, 0, 186, 9, 8, 186, 8, 9, 8, 186, 8, 9, 8, 186, 8, 9, 8, 186, 8, 40};
constexpr Column kOldLO{0, 0, 0, 0, 186, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 40, 8, 0};
constexpr Column kOldLE{0, 0, 0, 0, 186, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 40, 8, 0, 8};

// The right block's tables, used the same way from TR inward. The first 186 is at entry 2, and
// here RO has its 40 at entry 20 and RE at 21.
constexpr Column kOldRT{0, 0, 186, 8, 186, 8, 9, 8, 9, 186, 9, 8, 186, 8, 9, 8, 9, 186, 9, 8, 40, 8};
constexpr Column kOldRO{0, 0, 186, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 40, 8};
constexpr Column kOldRE{0, 0, 186, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 9, 8, 40};

constexpr uint8_t kOldPair[2] = {8, 0};
uint8_t OldP(int i) { return kOldPair[((i % 2) + 2) % 2]; }

// Matches the codes Column::Carry makes from an 8, which are 160 + carrier, for carriers 1 to 16.
bool IsCarrierFront(uint8_t code) { return code >= 161 && code <= 176; }

bool InPlane(const TailFrame& f, int x, int t) {
    const int col = f.x0 + x;
    const int row = f.tailBase + t;
    return col >= 0 && col < f.width && row >= 0 && row < f.height;
}

// Tail row `to` of column x takes the code of row `from`, which then becomes 186; nothing
// when either cell lies outside the plane.
void LiftAndTuck(const TailFrame& f, int x, int to, int from, uint8_t replaceCarrier = 0) {
    // Both cells are checked first so that a tail cut off by the plane's border never gets half of
    // the exchange.
    if (!InPlane(f, x, from) || !InPlane(f, x, to)) return;
    uint8_t code = f.At(x, from);
    if (replaceCarrier != 0 && IsCarrierFront(code)) code = replaceCarrier;
    f.Put(x, to, code);
    f.Put(x, from, 186);
}

void WriteOldLeftWide(const TailFrame& f, const Carriers& carriers) {
    Column lt = kOldLT;
    Column lo = kOldLO;
    Column le = kOldLE;
    const bool one = f.systems == 1;
    // Starts the block one row lower, with 186 on entry 3. Entry 4 takes the bed opposite to entry
    // 5 of the same table, so the alternation is unbroken.
    if (carriers.missing34 && f.R >= 6) {
        lt.Set(3, 186);
        lt.Set(4, 8);
        lo.Set(3, 186);
        lo.Set(4, 8);
        le.Set(3, 186);
        le.Set(4, 9);
    }
    if (f.R < 6) {
        if (one) {
            // Only the edge column keeps its 186 at entry 4. The other two start alternating at
            // entry 3 with no 186 at all.
            lt.Set(3, 9);
            lo.Set(3, 9);
            lo.Set(4, 8);
            le.Set(3, 8);
            le.Set(4, 9);
        }
    } else if (one) {
        // The knitting starts at entry 2, and the closing 40 of `lt` and `lo` gives way to 110.
        // These settings come before Carry so that the added 8s take the carrier as well; the 9s
        // stay plain because eightsOnly is set.
        lt.Set(2, 8);
        lt.Set(3, 9);
        lt.Set(21, 110);
        lo.Set(2, 8);
        lo.Set(3, 9);
        lo.Set(4, 8);
        lo.Set(21, 110);
        le.Set(2, 9);
        le.Set(3, 8);
        le.Set(4, 9);
        le.Set(21, 0);
        for (Column* table : {&lt, &lo, &le}) table->Carry(2, 21, carriers.fsyn1, carriers.fsyn1, true);
    } else if (!carriers.missing34) {
        for (Column* table : {&lt, &lo, &le}) table->Carry(4, 21, carriers.fsyn1, carriers.fsyn2, true);
    } else {
        for (Column* table : {&lt, &lo, &le}) table->Carry(3, 21, carriers.fsyn1, carriers.fsyn1, true);
    }

    // Same heights as in the general tail: the edge and each inner column come to 30 - sL rows,
    // level with WriteFiveColumns.
    const int sL = f.R < 6 ? 2 : 0;
    Pen edge(f, f.TL);
    edge.Entries(lt, sL, 21);
    for (int i = 0; i < 4; ++i) {
        edge.Put(8);
        edge.Put(186);
    }
    for (int x = f.TL + 1, j = 0; x <= f.BL - 1; ++x, ++j) {
        Pen pen(f, x);
        pen.Entries(j % 2 == 0 ? le : lo, sL, 23);
        for (int r = 0; r < 6; ++r) pen.Put(OldP(r + 1 + j));
    }
    if (f.systems == 2) {
        const int x = f.BL - 1;
        if (f.R < 6) {
            // With two entries skipped, row 2 holds the 186 of entry 4 and row 3 the first stitch.
            // The exchange leaves the stitch on row 2 and 186 on row 3.
            LiftAndTuck(f, x, 2, 3);
        } else {
            // r0 is the row holding the column's first 186. Copying the code above would bring the
            // wrong carrier when rows alternate, so the code is rebuilt on fsyn1. With fsyn1 = 3
            // and fsyn2 = 5, a 165 above gives 163 and a plain 9 gives 143.
            const int r0 = carriers.missing34 ? 3 : 4;
            if (InPlane(f, x, r0 + 1) && InPlane(f, x, r0)) {
                const int c = carriers.fsyn1;
                f.Put(x, r0, static_cast<uint8_t>(IsCarrierFront(f.At(x, r0 + 1)) ? 160 + c : 140 + c));
                f.Put(x, r0 + 1, 186);
            }
        }
    }
    ztt::WriteFiveColumns(f);
}

void WriteOldRightWide(const TailFrame& f, const Carriers& carriers) {
    Column rt = kOldRT;
    Column ro = kOldRO;
    Column re = kOldRE;
    const bool one = f.systems == 1;
    if (f.L < 6) {
        if (one) {
            // Replaces the 186 at entry 2 by the bed opposite to entry 3; the edge column keeps
            // its 186.
            ro.Set(2, 9);
            re.Set(2, 8);
        }
    } else if (one) {
        rt.Set(1, 8);
        rt.Set(21, 0);
        ro.Set(1, 8);
        ro.Set(2, 9);
        ro.Set(21, 0);
        re.Set(1, 9);
        re.Set(2, 8);
        re.Set(21, 110);
        for (Column* table : {&rt, &ro, &re}) table->Carry(2, 21, carriers.fsyn2, carriers.fsyn2, true);
    } else if (!carriers.missing34) {
        for (Column* table : {&rt, &ro, &re}) table->Carry(4, 21, carriers.fsyn3, carriers.fsyn4, true);
    } else {
        for (Column* table : {&rt, &ro, &re}) table->Carry(3, 21, carriers.fsyn2, carriers.fsyn2, true);
    }

    // As on the left, these counts level the block with the middle: 20 + 0 + 4 = 24 rows for a
    // narrow left overhang, 22 + 4 + 4 = 30 for a wide one.
    const int sR = f.L < 6 ? 2 : 0;
    const int z = f.L >= 6 ? 4 : 0;
    Pen edge(f, f.TR);
    edge.Entries(rt, sR, 21);
    edge.Repeat(0, z);
    for (int i = 0; i < 2; ++i) {
        edge.Put(186);
        edge.Put(8);
    }
    for (int x = f.TR - 1, j = 0; x >= f.BR + 1; --x, ++j) {
        Pen pen(f, x);
        pen.Entries(j % 2 == 0 ? re : ro, sR, 21);
        pen.Repeat(0, z);
        for (int r = 0; r < 4; ++r) pen.Put(OldP(r + j));
    }
    if (f.systems != 2) return;
    const int x = f.BR + 1;
    if (f.L < 6) {
        // Beside a narrow left overhang entry 2 lands on row 0, so the exchange is between rows 0
        // and 1.
        LiftAndTuck(f, x, 0, 1);
        if (carriers.missing34) {
            ztt::Run(f, 18, f.BL, f.BR, 8);
            ztt::Run(f, 18, f.TL, f.BL - 1, 186);
            for (int c = f.BR + 1, j = 0; c <= f.TR; ++c, ++j) f.Put(c, 19, j % 2 == 0 ? 110 : 0);
        }
    } else {
        // When carriers are missing, Carry starts at entry 3 and row 3 may hold a carrier code;
        // the 8 passed here keeps row 2 plain.
        LiftAndTuck(f, x, 2, 3, 8);
        if (carriers.missing34) {
            ztt::Run(f, 25, f.BL, f.BR, 8);
            for (int c = f.BR + 1, j = 0; c <= f.TR; ++c, ++j) f.Put(c, 25, j % 2 != 0 ? 8 : 0);
        }
    }
}

void WriteOldOnePlaneStair(const PieceBuilder& form, const TailFrame& f) {
    // The overhangs alternate back and front by the parity of the plane column and row.
    const auto overhang = [&](int x, int t) { return (f.x0 + x + t) % 2 == 0 ? 9 : 8; };
    // Fills all n rows at full width, with no stair. The test against 0 also holds for a negative
    // plane column, where an odd sum leaves -1 and still gives 8.
    for (int t = 0; t < f.n; ++t) {
        for (int x = f.TL; x <= f.TL + f.L - 1; ++x) f.Put(x, t, static_cast<uint8_t>(overhang(x, t)));
        for (int x = f.TR - f.R + 1; x <= f.TR; ++x) f.Put(x, t, static_cast<uint8_t>(overhang(x, t)));
        ztt::Run(f, t, f.TL + f.L, f.TR - f.R, 8);
    }
    ztt::SingleCentreMark(form, f, f.x0 + (f.TL + f.TR) / 2, 1);
    ztt::SizeMarksOnRow(form, f, f.x0 + f.TL + f.L, 1);
}

}  // namespace

// A stored neck returns before anything is written, marks included. The other cases are tested in
// the same order as in WriteTailZtt; only the one-system stair and the two wide blocks differ.
void WriteTailZttOldSink(const PieceBuilder& form, const TailFrame& f) {
    if (ztt::HasStoredNeck(f)) return;
    const Carriers carriers = ztt::ReadCarriers(form, f);
    if (f.L < 0 && f.R < 0) {
        ztt::WriteBothNegative(form, f);
    } else if (f.topWidth < 20) {
        ztt::WriteNarrowTop(f);
    } else if (f.L < 13 && f.R < 13) {
        if (f.systems == 2)
            ztt::WriteStair(form, f, 0, 1, false);
        else
            WriteOldOnePlaneStair(form, f);
    } else {
        // There is no third writer because WriteOldRightWide adds the rows for missing carriers
        // itself, and so only when the right overhang is 6 or more.
        ztt::WriteTwoBlock(form, f, carriers, {WriteOldLeftWide, WriteOldRightWide, nullptr});
    }
}

}  // namespace korvane
