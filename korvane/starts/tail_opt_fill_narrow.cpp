// The tail fill routines of the head yarn narrower than the body (tail modes 17 to 30).
// They write the carriers as zt.ini holds them, but mode 20's FSYN3 and FSYN4 on two
// systems.
#include "korvane/starts/tail_opt_fill_block.h"

namespace korvane {

namespace {

constexpr int kNarrowKeep = kTailKeep;

// Every row knitted at CAIX with the sinker at 1.
void NarrowTailCaixRows(TailBlock& b) {
    const uint8_t caix = b.Set().caix;
    b.D(0, b.Last(), caix);
    b.L(0, b.Last(), 1);
    b.K(0, b.Last(), caix);
    b.Z(0, b.Last(), 1);
}

// Two systems knit the last rows in pairs of groups of four: when `count` rows of F1/F2
// end the block two more than a multiple of four, its last two rows lose their F2.
void NarrowTailDropLastPair(TailBlock& b, int count) {
    if (count > 0 && count % 4 == 2) b.Put(b.N() - 2, b.Last(), 60, 0);
}

// Modes 18 and 19: the rows where their carriers and E differ. With two systems rows
// 13-20 (custom rib) or 12-19 (standard rib) carry nothing and the later rows F1/F2.
struct NarrowTailWide {
    int oneGap;      // s = 1: rows oneGap..oneGap+3 carry nothing
    int oneE;        // s = 1: E = 1 from this row, four rows
    int customBoth;  // s = 2, custom rib: F1/F2 from this row on to row 12
    int customE;
    int standardBoth;  // s = 2, standard rib: F1/F2 from this row on to row 11
    int standardE;
};

void NarrowTailWideRoutine(TailBlock& b, const NarrowTailWide& w) {
    const TailCarriers c = RawTailCarriers(b.Set());
    NarrowTailCaixRows(b);
    const int last = b.Last();
    if (b.S() != 2) {
        b.Y(0, w.oneGap - 1, c.f1, kNarrowKeep);
        b.Y(w.oneGap + 4, last, c.f1, kNarrowKeep);
        b.E(w.oneE, w.oneE + 3, 1);
    } else if (b.Custom()) {
        b.Y(0, 0, kNarrowKeep, c.f2);
        b.Y(1, w.customBoth - 1, c.f1, kNarrowKeep);
        b.Y(w.customBoth, 12, c.f1, c.f2);
        b.Y(21, last, c.f1, c.f2);
        b.E(w.customE, w.customE + 3, 1);
        NarrowTailDropLastPair(b, b.N() - 21);
    } else {
        b.Y(0, w.standardBoth - 1, c.f1, kNarrowKeep);
        b.Y(w.standardBoth, 11, c.f1, c.f2);
        b.Y(20, last, c.f1, c.f2);
        b.E(w.standardE, w.standardE + 3, 1);
        NarrowTailDropLastPair(b, b.N() - 20);
    }
    b.EndMark();
}

// What modes 27 and 21 share: the frame of the rows below 2s + 8.
void NarrowTailMode27Frame(TailBlock& b, const TailCarriers& c) {
    const TailSettings& set = b.Set();
    const int s = b.S();
    const int last = b.Last();
    b.E(s + 4, s + 5, 20);
    b.D(0, 9, 11);
    b.D(10, last, set.caix);
    b.L(0, 3, 5);
    b.L(4, last, 1);
    b.K(0, s - 1, set.zsqd);
    b.K(s, s + 7, 11);
    b.K(s + 8, last, set.caix);
    b.Put(s + 8, 2 * s + 7, 35, set.zsqd);
    if (b.TwoCustom()) b.Put(12, 35, set.zsqd);
    b.Z(0, 1, 1);
    b.Z(2, 9, 3);
    b.Z(10, last, 1);
    const int g2 = s == 2 ? c.g2 : kNarrowKeep;
    b.Y(0, s - 1, c.g1, g2);
    b.Y(s, s + 7, c.f1, kNarrowKeep);
    b.Y(s + 8, 2 * s + 7, c.g1, g2);
}

// What modes 25, 24, 26 and 22 share: E = 25, the start rows 0..frameLast with R and
// D = 11, L and K. With `sinkerFrame` the start rows have Z = 3 and the later 1, else
// every row Z = 1.
void NarrowTailMode25Frame(TailBlock& b, int frameLast, bool sinkerFrame) {
    const TailSettings& set = b.Set();
    const bool c2 = b.TwoCustom();
    const int last = b.Last();
    b.E(c2 ? 5 : 4, c2 ? 6 : 5, 25);
    b.R(0, frameLast);
    b.D(0, frameLast, 11);
    b.D(frameLast + 1, last, set.caix);
    if (sinkerFrame) {
        b.Z(0, frameLast, 3);
        b.Z(frameLast + 1, last, 1);
    } else {
        b.Z(0, last, 1);
    }
    b.L(0, 3, 5);
    b.L(4, last, 1);
    const int knitLast = c2 ? 8 : 7;
    b.K(0, 3, set.zsqd);
    b.K(4, knitLast, 11);
    b.K(knitLast + 1, last, set.caix);
}

// Two systems in modes 25, 24, 26 and 22: the carriers up to row 10 + d.
void NarrowTailMode25TwoStart(TailBlock& b, const TailCarriers& c, int d) {
    b.Y(0, 7 + d, c.f2, kNarrowKeep);
    b.Y(8 + d, 9 + d, c.f1, c.f2);
    b.Y(10 + d, 10 + d, kNarrowKeep, c.g1);
}

// The carriers of modes 25 (`mode24` false) and 24 and 26.
void NarrowTailMode25Carriers(TailBlock& b, bool mode24) {
    const TailCarriers c = RawTailCarriers(b.Set());
    const int last = b.Last();
    if (b.S() != 2) {
        b.Y(0, last, c.f1, kNarrowKeep);
        b.Y(9, 9, c.g1, kNarrowKeep);
        return;
    }
    const int d = b.Custom() ? 1 : 0;
    NarrowTailMode25TwoStart(b, c, d);
    if (mode24) {
        b.Y(11 + d, 20 + d, c.f1, c.f2);
        b.Y(29 + d, last, c.f1, c.f2);
    } else {
        b.Y(11 + d, 16 + d, c.f1, c.f2);
        b.Y(17 + d, 18 + d, c.f1, kNarrowKeep);
        b.Y(19 + d, last, c.f1, c.f2);
    }
}

}  // namespace

void FillTailMode17(TailBlock& b) {
    const TailCarriers c = RawTailCarriers(b.Set());
    NarrowTailCaixRows(b);
    const int n = b.N();
    if (b.S() == 2) {
        b.Y(n - 2, n - 1, c.f1, c.f2);
        b.Y(n - 12, n - 11, c.f1, c.f2);
        b.Y(n - 22, n - 21, c.f1, kNarrowKeep);
        b.Y(n - 38, n - 23, c.f1, c.f2);
        b.Y(0, n - 39, kNarrowKeep, c.f2);
        b.E(n - 26, n - 23, 1);
        b.E(n - 34, n - 31, 1);
    } else {
        b.Y(0, 12, c.f1, kNarrowKeep);
        b.Y(17, 27, c.f1, kNarrowKeep);
        b.Y(32, n - 1, c.f1, kNarrowKeep);
    }
    b.EndMark();
}

void FillTailMode23(TailBlock& b) {
    const TailCarriers c = RawTailCarriers(b.Set());
    NarrowTailCaixRows(b);
    const int n = b.N();
    b.Y(n - 2, n - 1, c.f1, kNarrowKeep);
    b.Y(n - 6, n - 3, c.f1, b.S() == 2 ? c.f2 : kNarrowKeep);
    b.Y(0, n - 7, kNarrowKeep, c.f2);
    b.EndMark();
}

// Two systems with a standard rib knit as the mirror image, mode 19: F1/F2 from row 0 and
// E on rows 4-7. F1 alone on rows 0-1 left F2 ten rows, five passes, and the carriage on
// the right after the tail; with E from row 2 the loop would start inside a pass.
void FillTailMode18(TailBlock& b) { NarrowTailWideRoutine(b, {11, 2, 3, 3, 0, 4}); }

void FillTailMode19(TailBlock& b) { NarrowTailWideRoutine(b, {12, 4, 1, 5, 0, 4}); }

void FillTailMode29(TailBlock& b) {
    const TailCarriers c = RawTailCarriers(b.Set());
    NarrowTailCaixRows(b);
    const int last = b.Last();
    if (b.S() != 2) {
        b.Y(0, last, c.f1, kNarrowKeep);
    } else if (b.Custom()) {
        b.Y(0, 0, kNarrowKeep, c.f2);
        b.Y(1, last, c.f1, c.f2);
        NarrowTailDropLastPair(b, b.N() - 1);
    } else {
        b.Y(0, last, c.f1, c.f2);
        b.E(4, 7, 1);
        NarrowTailDropLastPair(b, b.N());
    }
    b.EndMark();
}

void FillTailMode20(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers raw = RawTailCarriers(set);
    const TailCarriers strip = StripTailCarriers(set);
    const int last = b.Last();
    b.E(10, 13, 12);
    b.E(14, 17, 2);
    b.E(24, 27, 2);
    b.D(0, 19, 11);
    b.D(20, last, set.caix);
    b.L(0, 11, 5);
    b.L(12, last, 1);
    b.K(0, 9, set.zsqd);
    b.K(10, 13, 11);
    b.K(14, 19, set.wysp);
    b.K(20, 21, set.dumu2);
    b.K(22, last, set.caix);
    b.Z(0, 19, 3);
    b.Z(20, last, 1);
    if (b.S() == 2) {
        b.Y(0, 19, strip.f3, strip.f4);
        b.Y(20, 29, raw.f1, raw.f2);
        b.Y(38, last, raw.f1, raw.f2);
    } else {
        // One system knits a row a pass, and the loops on rows 10-13 and 14-17 must start
        // on a pass to the right: the start block knits F2, from the left as in mode 28.
        // FSYN3 stands on the right, so its first row followed an empty pass and put the
        // loops on passes to the left.
        b.Y(0, 19, raw.f2, kNarrowKeep);
        b.Y(20, 28, raw.f1, kNarrowKeep);
        b.Y(37, last, raw.f1, kNarrowKeep);
    }
    if (b.N() > 39) b.Put(39, 95, 6);
}

void FillTailMode20Custom(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = RawTailCarriers(set);
    const int last = b.Last();
    b.E(5, 6, 20);
    b.E(11, 14, 1);
    b.D(0, 7, 11);
    b.D(8, last, set.caix);
    b.L(0, 3, 5);
    b.L(4, last, 1);
    b.K(0, 2, set.zsqd);
    b.K(3, 10, 11);
    b.K(11, 19, set.wysp);
    b.K(20, last, set.caix);
    b.Z(0, 7, 3);
    b.Z(8, last, 1);
    b.Put(0, last, 60, c.f2);
    b.Put(11, last, 59, c.f1);
    b.EndMark();
}

void FillTailMode28(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = RawTailCarriers(set);
    const int last = b.Last();
    // The loop of the start block's rows 4-5, as mode 27 loops its block: F2 starts from
    // home, knitting one row a pass, so a loop on rows 5-6 would begin on a pass to the
    // left, which no machine can repeat.
    b.E(4, 5, 20);
    b.D(0, 7, 11);
    b.K(0, 7, 11);
    b.D(8, last, set.caix);
    b.K(8, last, set.caix);
    b.L(0, 3, 5);
    b.L(4, last, 1);
    b.Z(0, 7, 3);
    b.Z(8, last, 1);
    b.Y(0, 10, c.f2, kNarrowKeep);
    b.Y(11, last, c.f1, c.f2);
    // Three closing rows of F1/F2 make one pass on a machine of three systems and leave
    // the carriage on the right: the last of an odd number of them knits F1 alone.
    if ((b.N() - 11) % 2 == 1) b.Put(last, 60, 0);
    // One system knits a row a pass: F2 knits the first closing row too, so that F2 and F1
    // each knit an even number of rows and come home.
    if (b.S() == 1) b.Y(11, 11, c.f2, kNarrowKeep);
    b.EndMark();
}

void FillTailMode27(TailBlock& b) {
    const TailCarriers c = RawTailCarriers(b.Set());
    NarrowTailMode27Frame(b, c);
    const int from = 2 * b.S() + 8;
    const int last = b.Last();
    if (b.S() != 2) {
        b.Y(from, last, c.f1, kNarrowKeep);
    } else if (b.Custom()) {
        b.Put(from, last, 60, c.f2);
        b.Put(13, last, 59, c.f1);
    } else {
        b.Y(from, 15, c.f1, c.f2);
        b.Y(16, last, c.f1, kNarrowKeep);
    }
    b.EndMark();
}

void FillTailMode21(TailBlock& b) {
    const TailCarriers c = RawTailCarriers(b.Set());
    NarrowTailMode27Frame(b, c);
    const int last = b.Last();
    if (b.TwoCustom())
        b.E(17, 20, 1);
    else
        b.E(16, 19, 1);
    if (b.S() != 2) {
        b.Y(10, 21, c.f1, kNarrowKeep);
        b.Y(26, last, c.f1, kNarrowKeep);
    } else if (b.Custom()) {
        b.Y(12, 12, kNarrowKeep, c.f2);
        b.Y(13, 24, c.f1, c.f2);
        b.Y(33, last, c.f1, kNarrowKeep);
    } else {
        b.Y(12, 23, c.f1, c.f2);
        b.Y(32, last, c.f1, kNarrowKeep);
    }
    b.EndMark();
}

void FillTailMode25(TailBlock& b) {
    NarrowTailMode25Frame(b, b.TwoCustom() ? 8 : 7, true);
    NarrowTailMode25Carriers(b, false);
    b.EndMark();
}

void FillTailMode24(TailBlock& b) {
    NarrowTailMode25Frame(b, b.TwoCustom() ? 7 : 6, true);
    NarrowTailMode25Carriers(b, true);
    b.EndMark();
}

void FillTailMode22(TailBlock& b) {
    const TailCarriers c = RawTailCarriers(b.Set());
    const bool c2 = b.TwoCustom();
    const int d = b.Custom() ? 1 : 0;
    NarrowTailMode25Frame(b, c2 ? 7 : 6, false);
    b.E(c2 ? 14 : 13, c2 ? 17 : 16, 1);
    const int late = b.S() != 2 ? 25 : (c2 ? 30 : 29);
    b.E(late, late + 3, 1);
    if (b.S() != 2) {
        b.Y(0, 8, c.f1, kNarrowKeep);
        b.Y(9, 9, c.g1, kNarrowKeep);
        b.Y(10, 18, c.f1, kNarrowKeep);
        b.Y(23, 29, c.f1, kNarrowKeep);
        b.Y(34, 38, c.f1, kNarrowKeep);
    } else {
        NarrowTailMode25TwoStart(b, c, d);
        b.Y(11 + d, 20 + d, c.f1, c.f2);
        b.Y(29 + d, 32 + d, c.f1, c.f2);
        b.Y(33 + d, 34 + d, c.f1, kNarrowKeep);
        b.Y(35 + d, 36 + d, c.f1, c.f2);
        b.Y(45 + d, b.Last(), c.f1, c.f2);
    }
    if (b.N() > 52) b.Put(52, 95, 6);
}

}  // namespace korvane
