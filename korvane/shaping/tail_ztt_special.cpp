// The special ZTT head-yarn tails: over a neck, with two waste-yarn carriers, the stair
// over a custom rib and the narrow top over a custom rib.
#include "korvane/document/shape_records.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_ztt_parts.h"

namespace korvane {

namespace {

using ztt::Column;

constexpr Column kNeckE{8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8};
constexpr Column kNeckBO{8, 8, 8, 8, 61, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Column kNeckRE{8, 8, 8, 8, 186, 8, 186, 8, 8, 8, 186, 8, 8, 8, 8, 186, 8};
constexpr Column kNeckRG4{8, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr Column kNeckRG2{9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr Column kNeckRO{0, 0, 0, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr Column kNeckNines = Column::Filled(17, 9);   // G2, O and K4
constexpr Column kNeckEights = Column::Filled(17, 8);  // G4, BE and K2

// The L tables serve the left block, the R tables the right, one entry for each of 19 rows. The D
// and F tables stay 0 until row 12 on the left and row 14 on the right; from there one has 8 where
// the other has 9 or, in the last three rows, 0.
constexpr Column kTwoEL{0, 0, 0, 8, 186, 8, 8, 8, 186, 8, 8, 0, 8, 8, 8, 8, 8, 8, 8};
constexpr Column kTwoAL{0, 0, 0, 9, 9, 0, 9, 9, 9, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9};
constexpr Column kTwoBL{0, 0, 0, 8, 0, 8, 8, 8, 8, 8, 8, 0, 8, 8, 8, 8, 8, 8, 8};
constexpr Column kTwoCL{0, 0, 0, 8, 186, 8, 186, 186, 8, 186, 8, 0, 8, 8, 8, 8, 8, 8, 8};
constexpr Column kTwoDL{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9, 8, 9, 8, 0, 8};
constexpr Column kTwoFL{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 8, 9, 8, 0, 8, 0};
constexpr Column kTwoER{0, 0, 8, 186, 8, 186, 8, 186, 8, 186, 8, 8, 0, 0, 8, 8, 8, 8, 8};
constexpr Column kTwoAR{0, 0, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 0, 0, 9, 9, 9, 9, 9};
constexpr Column kTwoBR{0, 0, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 0, 0, 8, 8, 8, 8, 8};
constexpr Column kTwoCR{0, 0, 8, 186, 8, 186, 8, 8, 186, 8, 8, 8, 0, 0, 8, 8, 8, 8, 8};
constexpr Column kTwoDR{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8, 9, 8, 0, 8};
constexpr Column kTwoFR{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9, 8, 0, 8, 0};

constexpr Column kRibE1{8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8};
constexpr Column kRibE2{8, 8, 8, 8, 186, 8, 186, 8, 8, 8, 186, 8, 8, 8, 8, 186, 8};
constexpr Column kRibA = Column::Filled(17, 8);
constexpr Column kRibB = Column::Filled(17, 9);
constexpr Column kRibBO{8, 8, 8, 8, 61, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// A table of the two-carrier writer with its 8s and 9s on rows first..10 bound to carrier c.
Column Carried(const Column& table, int c, int first = 3) {
    // The shared table stays untouched. Passing c twice binds even and odd rows alike: for carrier
    // 1 an 8 becomes 161 and a 9 becomes 141, while 0, 186 and rows from 11 on keep their codes.
    Column carried = table;
    carried.Carry(first, 10, c, c);
    return carried;
}

// The number of needles of the 4-needle groups of one overhang block.
int TwoCarrierGroups(int overhang) {
    // From an overhang of 9 up, the division leaves 5 to 8 columns beyond the four edge columns
    // and the groups. If fewer than 8 are left, one group is given back unless it is the only one:
    // 17 goes from 8 to 4, 20 keeps 8. An overhang of 5 or less gives a negative result.
    int m = 4 * ((overhang - 9) / 4);
    if (overhang - 4 - m < 8 && m > 4) m -= 4;
    return m;
}

// One overhang block of the two-carrier writer on tail row t, from the edge column inwards.
struct TwoCarrierBlock {
    Column edge, a, b, c, d, fill;
};

void WriteTwoCarrierBlock(const TailFrame& f, int t, int edgeColumn, int dir, int overhang,
                          const TwoCarrierBlock& block) {
    const auto put = [&](int j, uint8_t code) { f.Put(edgeColumn + dir * j, t, code); };
    put(0, block.edge.At(t));
    put(1, 0);
    put(2, block.a.At(t));
    put(3, 0);
    const int m = TwoCarrierGroups(overhang);
    for (int g = 0; g < m; g += 4) {
        put(4 + g, block.b.At(t));
        put(5 + g, 0);
        put(6 + g, block.a.At(t));
        put(7 + g, 0);
    }
    // A negative m means no groups, so c lands on column 4. For an overhang of 17, m is 4: the
    // group takes columns 4 to 7, c column 8, and fill and d alternate over columns 9 to 16.
    const int p = m > 0 ? m : 0;
    put(4 + p, block.c.At(t));
    for (int j = p + 1; j < overhang - 4; ++j) put(4 + j, j % 2 == 0 ? block.d.At(t) : block.fill.At(t));
}

}  // namespace

void WriteTailZttNeck(const PieceBuilder& form, const TailFrame& f) {
    const bool twoSystems = ((ztt::StoredInfo(f).flags & kShapeInfoSystems) >> 2) == 2;
    const bool tall = form.IsCustomRib() && twoSystems;
    // The row count and the offset o belong together: 17 rows from entry 0 and 16 rows from entry
    // 1 both end on entry 16, the last of the tables. The offset also brings the 61 of kNeckBO
    // down from tail row 4 to 3.
    const int rows = tall ? 17 : 16;
    const int o = tall ? 0 : 1;
    const ztt::NeckWindow neck = ztt::StoredNeckWindow(f);
    const int bodyLeft = f.TL + f.L;
    const int bodyRight = f.TR - f.R;
    for (int t = 0; t < rows; ++t) {
        f.Put(f.TL, t, kNeckE.At(t));
        ztt::WriteOverhangColumns(f, t, f.TL, 1, f.L, kNeckEights, kNeckNines, kNeckNines, true);
        for (int x = bodyLeft; x <= neck.first - 1; ++x)
            f.Put(x, t, (x - bodyLeft) % 2 == 0 ? kNeckEights.At(t) : kNeckBO.At(t + o));
        f.Put(f.TR, t, kNeckRE.At(t + o));
        // Only the last odd column reads its table one entry on.
        for (int j = 1; j <= f.R - 1; ++j) {
            // With R = 6 the last column is j = 5 and takes kNeckRO; with R = 8 it is j = 7 and
            // stays 0.
            uint8_t code = 0;
            if (j % 4 == 0)
                code = kNeckRG4.At(t);
            else if (j % 4 == 2)
                code = kNeckRG2.At(t);
            else if (j % 4 == 1 && j == f.R - 1)
                code = kNeckRO.At(t + o);
            f.Put(f.TR - j, t, code);
        }
        for (int x = bodyRight; x >= neck.last + 1; --x)
            f.Put(x, t, (bodyRight - x) % 2 == 0 ? kNeckEights.At(t + o) : kNeckBO.At(t + o));
        for (int x = neck.first; x <= neck.last; ++x) {
            const int j = x - neck.first;
            f.Put(x, t, j % 4 == 0 ? kNeckNines.At(t) : j % 4 == 2 ? kNeckEights.At(t) : 0);
        }
    }
    // The marks come after the loop, which writes the same body columns on row 2 and would replace
    // them. Adding x0 turns the tail column into the plane column the helper expects.
    ztt::SizeMarksOnRow(form, f, f.x0 + f.TL + f.L, 2);
}

void WriteTailZttTwoCarrier(const PieceBuilder& form, const TailFrame& f) {
    const ShapingSettings& settings = form.Settings();
    // The carriers come straight from the settings, without the raise by 8 that ReadCarriers makes
    // for a piece stored with one system.
    const int cL = settings.fsyn[0] & 0xFF;
    const int cR = settings.fsyn[1] & 0xFF;
    const TwoCarrierBlock left{Carried(kTwoEL, cL), Carried(kTwoAL, cL), Carried(kTwoBL, cL),
                               Carried(kTwoCL, cL), kTwoDL, kTwoFL};
    const TwoCarrierBlock right{Carried(kTwoER, cR), Carried(kTwoAR, cR), Carried(kTwoBR, cR),
                                Carried(kTwoCR, cR, 4), kTwoDR, kTwoFR};
    const int bodyLeft = f.TL + f.L;
    const int bodyRight = f.TR - f.R;
    for (int t = 0; t < 19; ++t) {
        WriteTwoCarrierBlock(f, t, f.TL, 1, f.L, left);
        const uint8_t middle = t <= 13 ? 0 : 8;
        for (int x = bodyLeft; x <= f.centre - 1; ++x) {
            const int d = x - bodyLeft;
            uint8_t code = middle;
            // Rows 0 and 12 get two 186s at the body's left edge; the next test widens that to
            // five on rows 1 and 13.
            if ((t == 0 || t == 1 || t == 12 || t == 13) && d < 2) code = 186;
            if ((t == 1 || t == 13) && d < 5) code = 186;
            f.Put(x, t, code);
        }
        ztt::Run(f, t, f.centre, bodyRight, middle);
        WriteTwoCarrierBlock(f, t, f.TR, -1, f.R, right);
    }
    // The centre mark is written last and so wins where the two meet. Its column is the midpoint
    // of the body, not f.centre, which only divides the loops above.
    ztt::SizeMarksOnRow(form, f, f.x0 + f.TL + f.L, f.n - 3);
    ztt::SingleCentreMark(form, f, f.x0 + (bodyLeft + bodyRight) / 2, f.n - 3);
}

void WriteTailZttStairRib(const PieceBuilder& form, const TailFrame& frame) {
    // The extra row makes the stair 5, 9 or 13 rows high.
    ztt::WriteStair(form, frame, 1, 2, true);
}

void WriteTailZttNarrowRib(const PieceBuilder& /*form*/, const TailFrame& f) {
    const auto side = [&](int t, int edge, int dir, int overhang, const Column& first) {
        // The order of the tests decides the last column: for an overhang of 4 it is j = 3 and
        // takes a 9, for 5 it is j = 4 and keeps its 8.
        for (int j = 0; j <= overhang - 1; ++j) {
            uint8_t code = 0;
            if (j % 4 == 0)
                code = j == 0 ? first.At(t) : kRibA.At(t);
            else if (j % 4 == 2 || j == overhang - 1)
                code = kRibB.At(t);
            f.Put(edge + dir * j, t, code);
        }
    };
    // The tables hold 17 entries, so a taller tail would get 0 from row 17 on.
    for (int t = 0; t < f.n; ++t) {
        side(t, f.TL, 1, f.L, kRibE1);
        side(t, f.TR, -1, f.R, kRibE2);
        for (int x = f.TL + f.L; x <= f.TR - f.R; ++x)
            f.Put(x, t, (x - f.TL - f.L) % 2 == 0 ? kRibA.At(t) : kRibBO.At(t));
    }
}

}  // namespace korvane
