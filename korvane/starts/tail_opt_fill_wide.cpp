// The tail fill routines of the head yarn as wide as the body or wider (tail modes 1 to
// 16). Mode 8 writes the carriers as zt.ini holds them, the others as the strip holds
// them.
#include "korvane/starts/tail_opt_fill_block.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

constexpr int kWideKeep = kTailKeep;

// Modes 12 and 16: two systems without FSYN3 or FSYN4.
bool WideTailFsyn34Unset(const TailBlock& b) {
    // One missing carrier is enough. With one system this is false whatever the settings, so
    // callers test S() == 1 separately.
    return b.S() == 2 && (b.Set().f3 == 0 || b.Set().f4 == 0);
}

}  // namespace

void FillTailMode12(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set, b.S() == 1);
    const bool u = WideTailFsyn34Unset(b);
    const bool early = u || b.S() == 1;
    const int last = b.Last();
    if (early) {
        b.E(11, 12, 24);
        b.E(13, 16, 2);
    } else {
        b.E(10, 13, 12);
        b.E(14, 17, 2);
    }
    b.E(22, last, 1);
    b.D(0, 19, 11);
    b.D(20, last, set.caix);
    b.R(0, 19);
    b.L(0, 11, 5);
    b.L(12, last, set.buzheng);
    // The case moves the splits by one: with early set the K ranges are 0 to 8, 9 to 12 and 13 to
    // 19, otherwise 0 to 9, 10 to 13 and 14 to 19.
    const int k1 = early ? 9 : 10;
    const int k2 = early ? 13 : 14;
    b.K(0, k1 - 1, set.zsqd);
    b.K(k1, k2 - 1, 11);
    b.K(k2, 19, set.wysp);
    b.K(20, 21, 11, set.dumu2);
    b.K(22, last, 11, set.caix);
    // Since u implies two systems, the last branch is left with two systems that have both f3 and
    // f4 set.
    if (b.S() == 1)
        b.Y(0, 19, c.f2, kWideKeep);
    else if (u)
        b.Y(0, 19, c.f2, 0);
    else
        b.Y(0, 19, c.f3, c.f4);
    b.Y(20, last, c.f1, kWideKeep);
    b.Z(0, 19, 3);
    b.Z(20, 21, 2);
    b.Z(22, last, 1);
}

// The system count shapes the start: two systems use g1 and g2 for 0 to 1 and 22 to 23, one system
// uses g1 for 0 and 23. The calls after the branch serve both cases.
void FillTailMode8(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = RawTailCarriers(set);
    const int s = b.S();
    const int last = b.Last();
    if (s == 2) {
        b.E(10, 13, 12);
        b.E(14, 17, 2);
        b.Y(0, 1, c.g1, c.g2);
        b.Y(22, 23, c.g1, c.g2);
        b.Y(2, 21, c.f1, c.f2);
        b.Y(24, last, c.f1, kWideKeep);
        b.D(0, 1, set.dumu1);
        b.D(2, 19, 11);
        b.K(0, 1, set.dumu1);
        b.K(2, 9, set.zsqd);
        b.K(10, 13, 11);
        b.K(14, 19, set.wysp);
    } else {
        b.E(13, 14, 24);
        b.E(15, 18, 2);
        // Goes first: the calls for 0 and 23 lay g1 over this full range and would be lost if it
        // came after them.
        b.Y(0, last, c.f1, kWideKeep);
        b.Y(0, 0, c.g1, kWideKeep);
        b.Y(23, 23, c.g1, kWideKeep);
        b.D(0, 0, set.dumu1);
        b.D(1, 19, 11);
        b.K(0, 0, set.dumu1);
        b.K(1, 10, set.zsqd);
        b.K(11, 14, 11);
        b.K(15, 19, set.wysp);
    }
    b.E(26, last, 1);
    b.D(20, last, set.caix);
    b.K(20, 23, 11, set.wysp);
    b.K(24, 25, 11, set.dumu2);
    b.K(26, last, 11, set.caix);
    // The split falls at 14 with one system (0 to 13, then 14 to last) and at 12 with two (0 to
    // 11, then 12 to last).
    const int locked = s == 1 ? 14 : 12;
    b.L(0, locked - 1, 5);
    b.L(locked, last, set.buzheng);
    b.R(s, 19);
    b.Z(0, s - 1, 1);
    b.Z(s, 19, 3);
    b.Z(20, 23, 1);
    b.Z(24, 25, 2);
    b.Z(26, last, 1);
}

// Sets up two similar stretches, s to 21 and 24 to 43, with 22 to 23 between them and 44 to last
// after them. The case moves the splits inside the stretches, not their upper ends.
void FillTailMode16(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set, b.S() == 1);
    const bool u = WideTailFsyn34Unset(b);
    const int s = b.S();
    const int last = b.Last();
    const uint8_t td = set.tailDumu;
    b.D(0, s - 1, set.zsqd);
    b.D(s, 21, td);
    b.D(22, 23, set.caix);
    b.D(24, 43, td);
    b.D(44, last, set.caix);
    b.R(s, 21);
    b.R(24, 43);
    const int tailDumuTo = s == 2 ? 13 : 12;
    // One system splits the second stretch into 24 to 33, 34 to 36 and 37 to 43. Two systems give
    // 24 to 33, 34 to 37 and 38 to 43, or with u 24 to 32, 33 to 36 and 37 to 43. Each part starts
    // one past the end of the part before it.
    const int zsqdTo = u ? 32 : 33;
    const int secondTo = s == 2 && !u ? 37 : 36;
    b.K(0, 9, set.zsqd);
    b.K(10, tailDumuTo, td);
    b.K(tailDumuTo + 1, 23, set.wysp);
    b.K(24, zsqdTo, set.zsqd);
    b.K(zsqdTo + 1, secondTo, td);
    b.K(secondTo + 1, 43, set.wysp);
    b.K(44, 45, td, set.zsqd);
    b.K(46, last, set.caix);
    // The full range comes first, since the next two calls replace parts of it: 0 to 11 (0 to 12
    // with u) and 24 to 35.
    b.L(0, last, set.buzheng);
    b.L(0, (u ? 13 : 12) - 1, 5);
    b.L(24, 35, 5);
    b.Z(0, s - 1, 1);
    b.Z(s, 21, 3);
    b.Z(22, 23, 1);
    b.Z(24, 43, 3);
    b.Z(44, 45, 2);
    b.Z(46, last, 1);
    if (s == 2) {
        b.E(14, 17, 2);
        if (u) {
            b.E(12, 13, 30);
            b.E(35, 36, 30);
            b.E(37, 40, 2);
        } else {
            b.E(10, 13, 15);
            b.E(34, 37, 15);
            b.E(38, 41, 2);
        }
        b.Y(0, 1, c.g1, c.g2);
        b.Y(22, 23, c.g1, c.g2);
        if (u) {
            b.Y(2, 21, c.f1, kWideKeep);
            b.Y(24, 43, c.f2, kWideKeep);
            b.Y(45, last, c.f2, kWideKeep);
        } else {
            b.Y(2, 21, c.f1, c.f2);
            b.Y(24, 43, c.f3, c.f4);
            b.Y(44, last, c.f1, kWideKeep);
        }
    } else {
        b.E(11, 12, 30);
        b.E(35, 36, 30);
        b.E(13, 16, 2);
        b.E(37, 40, 2);
        b.Y(0, 0, c.g1, kWideKeep);
        b.Y(1, 22, c.f1, kWideKeep);
        b.Y(23, 23, c.g1, kWideKeep);
        b.Y(24, 43, c.f2, kWideKeep);
        b.Y(44, last, c.f1, kWideKeep);
    }
    b.E(last - 1, last, 1);
}

void FillTailMode7(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set, b.S() == 1);
    const int s = b.S();
    const int last = b.Last();
    const uint8_t td = set.tailDumu;
    b.E(12, 15, 15);
    b.E(16, 19, 2);
    b.E(last - 1, last, 1);
    b.D(0, 1, set.zsqd);
    b.D(2, 21, td);
    b.D(22, last, set.caix);
    b.L(0, 13, 5);
    b.L(14, last, set.buzheng);
    b.R(s, 21);
    b.K(0, 11, set.zsqd);
    b.K(12, 15, td);
    b.K(16, 21, set.wysp);
    b.K(22, 25, td, set.wysp);
    b.K(26, 27, td, set.zsqd);
    b.K(28, last, td, set.caix);
    b.Z(0, s - 1, 1);
    b.Z(s, 21, 3);
    b.Z(22, last, 1);
    // Lies inside 22 to last, so it has to follow the call for that range.
    b.Z(26, 27, 2);
    if (s == 2) {
        b.Y(0, 1, c.g1, c.g2);
        b.Y(2, 3, c.f3, c.f4);
        b.KnitType(4, 21, ZtKnit::kVNeckSidesInOneRow);
        b.Y(22, 22, c.f1, kWideKeep);
        b.Y(23, 23, c.f2, kWideKeep);
        b.Y(24, 25, c.g1, c.g2);
        b.Y(26, last, c.f1, kWideKeep);
    } else {
        b.Y(0, 0, c.g1, kWideKeep);
        b.Y(1, 1, c.f2, kWideKeep);
        b.KnitType(2, 20, ZtKnit::kVNeckSidesInOneRow);
        b.Y(22, last, c.f1, kWideKeep);
        // 25 lies inside the range of the call above; in the other order c.g1 would be
        // overwritten.
        b.Y(25, 25, c.g1, kWideKeep);
    }
}

// Does not look at the system count. The Y and KnitType ranges meet without gap or overlap: 0 to
// 1, 2, 3 to 10, 11, 12 to 13, 14 and 15 to last. Moving one bound means moving its neighbour too.
void FillTailMode7Unset(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set);
    const int last = b.Last();
    const uint8_t td = set.tailDumu;
    b.E(7, 8, 20);
    b.D(0, 1, set.zsqd);
    b.D(2, 13, td);
    b.D(14, last, set.caix);
    b.L(0, 5, 5);
    b.L(6, last, set.buzheng);
    b.R(2, 11);
    b.K(0, 6, set.zsqd);
    b.K(7, 11, td);
    b.K(12, 14, set.zsqd);
    b.K(15, last, td, set.caix);
    b.Y(0, 1, c.g1, c.g2);
    b.Y(12, 13, c.g1, c.g2);
    for (const int row : {2, 11, 14}) b.Y(row, row, c.f2, kWideKeep);
    b.KnitType(3, 10, ZtKnit::kVNeckSidesApart);
    b.Y(15, last, c.f1, c.f2);
    b.Z(0, 1, 1);
    b.Z(2, 11, 3);
    b.Z(12, 13, 1);
    b.Z(14, 15, 2);
    b.Z(16, last, 1);
}

void FillTailMode1(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set);
    const int last = b.Last();
    b.E(last - 3, last, 15);
    // Unless there are two systems, kWideKeep takes the place of the second carrier.
    b.Y(0, last, c.f1, b.S() == 2 ? c.f2 : kWideKeep);
    b.D(0, 11, set.caix);
    b.K(0, 11, set.caix);
    b.D(12, last, set.wysp);
    b.K(12, last, set.wysp);
    b.L(0, last, set.buzheng);
    b.Z(0, last, 1);
}

// Counts most bounds back from the end, so they move with the row count: for n = 24, D splits at
// 12, L at 14, and K runs 0 to 5, 6 to 19 and 20 to last. With 16 rows or fewer the bound n - 17
// drops below 0.
void FillTailMode4(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set);
    const int n = b.N();
    const int last = b.Last();
    b.E(n - 4, last, 2);
    b.E(n - 8, n - 5, 10);
    b.D(0, n - 13, set.caix);
    b.D(n - 12, last, set.tailDumu);
    b.L(0, n - 11, 1);
    b.L(n - 10, last, 5);
    b.K(6, n - 5, set.tailDumu);
    b.K(0, 5, set.zsqd);
    b.K(n - 4, last, set.wysp);
    b.Y(0, n - 17, kWideKeep, c.f2);
    // Without a second system this passes 0, where modes 1 and 10 pass kWideKeep.
    b.Y(n - 16, last, c.f1, b.S() == 2 ? c.f2 : 0);
    b.R(0, last);
    b.Z(0, n - 13, 1);
    b.Z(n - 12, last, 3);
}

void FillTailMode10(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set);
    const int last = b.Last();
    b.D(0, last, set.caix);
    b.K(0, last, set.caix);
    b.Y(0, last, c.f1, b.S() == 2 ? c.f2 : kWideKeep);
    b.Z(0, last, 3);
    b.L(0, last, set.buzheng);
    // Replaces what the full-range call gave row 0, so it must follow that call.
    if (b.TwoCustom()) b.Y(0, 0, c.f2, 0);
    if (b.S() == 1 && !set.newSink) b.E(last - 1, last, 20);
}

// Has no cases: each call spans 0 to last, whatever the system count.
void FillTailMode15(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set);
    const int last = b.Last();
    b.D(0, last, set.zsqd);
    b.K(0, last, set.zsqd);
    b.Y(0, last, c.f1, kWideKeep);
    b.Z(0, last, 3);
    b.L(0, last, set.buzheng);
}

void FillTailMode6Custom(TailBlock& b) {
    const TailSettings& set = b.Set();
    const TailCarriers c = StripTailCarriers(set);
    const int last = b.Last();
    b.E(9, 12, 12);
    b.D(0, 4, set.fssp);
    b.D(5, last, set.tailDumu);
    b.K(0, 4, set.zsqd);
    b.K(5, last, set.tailDumu);
    b.R(0, last);
    // The two columns are put separately because their ranges differ: 60 starts at row 0 and 59 at
    // row 1.
    b.Put(0, last, 60, c.f2);
    b.Put(1, last, 59, c.f1);
    b.Z(0, 4, 1);
    b.Z(5, last, 3);
    b.L(0, last, set.buzheng);
}

}  // namespace korvane
