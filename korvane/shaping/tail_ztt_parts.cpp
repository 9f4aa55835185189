// The pieces the ZTT head-yarn writers share.
#include "korvane/shaping/tail_ztt_parts.h"

#include <algorithm>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane::ztt {

namespace {

// The integer part of v / 2 + 0.5.
int ZttHalf(int v) { return static_cast<int>(v / 2.0 + 0.5); }

// Only the low byte counts: a setting of 258 reads as carrier 2, and 256 as 0, which ReadCarriers
// treats as missing.
uint8_t CarrierSetting(int value) { return static_cast<uint8_t>(value & 0xFF); }

// The narrow-top tables, one entry per tail row.
constexpr Column kNarrowNE{8, 8, 8, 186, 0, 0, 0, 0, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186};
// The left and body tables are empty on rows 4 to 7, where RE, RB and RA already have codes. On
// rows 0 to 3 it is the other way round, apart from the 9 on row 3 of RC.
constexpr Column kNarrowNB{9, 9, 0, 9, 0, 0, 0, 0, 9, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr Column kNarrowNA{8, 8, 8, 0, 0, 0, 0, 0, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr Column kNarrowNC{9, 9, 9, 9, 0, 0, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr Column kNarrowBE{8, 8, 8, 8, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr Column kNarrowBO{8, 8, 8, 61, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr Column kNarrowRE{0, 0, 0, 0, 8, 8, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8};
constexpr Column kNarrowRB{0, 0, 0, 0, 9, 9, 0, 9, 9, 0, 9, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};
constexpr Column kNarrowRA{0, 0, 0, 0, 8, 8, 8, 0, 8, 8, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr Column kNarrowRC{0, 0, 0, 9, 0, 0, 0, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9};

}  // namespace

// One set is built on first use and shared by all callers. A caller that needs to adjust a column
// must work on its own copy.
const NarrowTables& NarrowTopTables() {
    static const NarrowTables tables{kNarrowNE, kNarrowNB, kNarrowNA, kNarrowNC, kNarrowBE,
                                     kNarrowBO, kNarrowRE, kNarrowRB, kNarrowRA, kNarrowRC};
    return tables;
}

// The codes go through a buffer because source and target ranges overlap: Move(3, 21, 2) would
// otherwise read entries it had already replaced. Entries that are not overwritten keep their old
// code, so after a move down by one the last two are equal. Source entries the table lacks are
// skipped, and the range must fit the capacity.
void Column::Move(int first, int last, int dest) {
    if (first > last) return;
    std::array<uint8_t, kCapacity> moved{};
    const int count = last - first + 1;
    for (int i = 0; i < count; ++i) moved[static_cast<size_t>(i)] = At(first + i);
    for (int i = 0; i < count; ++i) {
        if (Has(first + i)) Set(dest + i, moved[static_cast<size_t>(i)]);
    }
}

// The carrier follows the parity of the entry's index, not its place in the range. Carry(4, 21, 3,
// 5) turns an 8 at entry 6 into 163, an 8 at entry 7 into 165 and a 9 at entry 7 into 145. With
// eightsOnly the 9s stay plain.
void Column::Carry(int first, int last, int a, int b, bool eightsOnly) {
    for (int i = std::max(first, 0); i <= last && i < size_; ++i) {
        const int carrier = i % 2 == 0 ? a : b;
        uint8_t& code = codes_[static_cast<size_t>(i)];
        if (code == 8)
            code = static_cast<uint8_t>(160 + carrier);
        else if (code == 9 && !eightsOnly)
            code = static_cast<uint8_t>(140 + carrier);
    }
}

// The system count comes from the stored record's flags, not from frame.systems, which the writers
// test separately. Without a record the flags are 0, so the piece counts as one system and
// missing34 is false.
Carriers ReadCarriers(const PieceBuilder& form, const TailFrame& frame) {
    const bool twoSystems = ((StoredInfo(frame).flags & kShapeInfoSystems) >> 2) == 2;
    Carriers carriers;
    const ShapingSettings& settings = form.Settings();
    carriers.fsyn1 = CarrierSetting(settings.fsyn[0]);
    carriers.fsyn2 = CarrierSetting(settings.fsyn[1]);
    carriers.fsyn3 = CarrierSetting(settings.fsyn[2]);
    carriers.fsyn4 = CarrierSetting(settings.fsyn[3]);
    // With one system, a second carrier from 1 to 8 is moved to 9 to 16, so 3 becomes 11. A 0 or a
    // number above 8 stays as it is.
    if (!twoSystems && carriers.fsyn2 >= 1 && carriers.fsyn2 <= 8) carriers.fsyn2 += 8;
    carriers.missing34 = twoSystems && (carriers.fsyn3 == 0 || carriers.fsyn4 == 0);
    return carriers;
}

// A frame without records gets a zeroed static record, so callers can read fields without a null
// test and the reference stays valid.
const tagSHAPEINFO& StoredInfo(const TailFrame& frame) {
    static const tagSHAPEINFO kNone{};
    return frame.records != nullptr ? frame.records->info : kNone;
}

NeckWindow StoredNeckWindow(const TailFrame& frame) {
    static const ShapePiece kNone{};
    const ShapePiece& records = frame.records != nullptr ? *frame.records : kNone;
    const tagSHAPEINFO& info = records.info;
    NeckWindow window;
    // The lowest neck width is centred, then widened to the left by the largest narrowing. With
    // centre 20, offset 0, base width 4 and narrowing 3, first is 20 - 2 - 3 + 1 = 16; a top width
    // of 10 then makes last 25. Both ends belong to the window.
    window.first = frame.centre + info.offset - ZttHalf(info.baseWidth) - GetMaxNarrowing(records.vneck[0]) + 1;
    window.last = window.first + GetNeckTopWidth(records.vneck, info.neckMode, info.baseWidth) - 1;
    return window;
}

// Modes 1, 2, 10 and 11 count as having no neck even when a neck row is stored. A frame without
// records has neck row 0 and gives false.
bool HasStoredNeck(const TailFrame& frame) {
    const tagSHAPEINFO& info = StoredInfo(frame);
    const int mode = info.neckMode;
    return info.neckRow >= 1 && mode != 1 && mode != 2 && mode != 10 && mode != 11;
}

// Both ends are included, and lo > hi writes nothing. Callers rely on that for empty parts, such
// as half of a one-column overhang.
void Run(const TailFrame& frame, int t, int lo, int hi, uint8_t code) {
    for (int x = lo; x <= hi; ++x) frame.Put(x, t, code);
}

void Pen::Repeat(uint8_t code, int rows) {
    for (int i = 0; i < rows; ++i) Put(code);
}

void Pen::Entries(const Column& table, int first, int last) {
    for (int i = first; i <= last; ++i) {
        // A missing entry still moves the pen up one row and leaves the cell alone, so what is put
        // afterwards keeps its height.
        if (table.Has(i))
            Put(table.At(i));
        else
            ++t_;
    }
}

// `col` is a plane column, already including x0, while `t` is a tail row. Code 0 means no mark,
// and code 4 fills two cells, one above the other.
void SingleCentreMark(const PieceBuilder& form, const TailFrame& frame, int col, int t) {
    const uint8_t code = form.GetCentreMarkCode();
    if (code == 0) return;
    frame.PutCell(col, frame.tailBase + t, code);
    if (code == 4) frame.PutCell(col, frame.tailBase + t + 1, 4);
}

void SizeMarksOnRow(const PieceBuilder& form, const TailFrame& frame, int baseColumn, int t) {
    WriteSizeMarks(form, frame, baseColumn, frame.tailBase + t, frame.tailBase + t + 1);
}

// The width set aside from the groups of four: the callers divide w less this value by 4. Widths 6
// to 13 give one group and 14 gives two; from 16 on the reserve is 8. Callers need w of 6 or more
// to get at least one group.
int GroupWidth(int w) {
    static constexpr std::array<int, 10> kWidths{2, 3, 4, 5, 6, 7, 8, 6, 5, 6};
    return w >= 6 && w <= 15 ? kWidths[static_cast<size_t>(w - 6)] : 8;
}

void WriteBothNegative(const PieceBuilder& form, const TailFrame& f) {
    // Both overhangs are negative here, so a and b are positive widths. The layout is always 32
    // rows, whatever frame.n is.
    const int a = -f.L;
    const int b = -f.R;
    const int tl = f.TL;
    const int tr = f.TR;
    for (int t = 0; t <= 3; ++t) Run(f, t, tl, tr, 8);
    // Each run of zeros starts on the last column of the run before it.
    for (int t = 4; t <= 11; ++t) {
        // The order of the two runs decides the shared column. With a = 3 the 8s go on TL to TL +
        // 3, then the zeros take TL + 3 back, leaving exactly three columns.
        Run(f, t, tl, tl + a, 8);
        Run(f, t, tl + a, tr, 0);
    }
    for (int t = 12; t <= 13; ++t) Run(f, t, tl, tr, 8);
    for (int t = 14; t <= 21; ++t) {
        Run(f, t, tr - b, tr, 8);
        Run(f, t, tl, tr - b, 0);
    }
    for (int t = 22; t <= 25; ++t) {
        Run(f, t, tl, tl + a, 15);
        Run(f, t, tl + a, tr, 0);
    }
    for (int t = 26; t <= 27; ++t) {
        // Here the zeros are written first, so the shared column TL + a ends up as 8.
        Run(f, t, tl, tl + a, 0);
        Run(f, t, tl + a, tr, 8);
    }
    for (int t = 28; t <= 31; ++t) {
        Run(f, t, tr - b, tr, 15);
        Run(f, t, tl, tr - b, 0);
    }
    // The midpoint of TL + a and TR - b, the body between the two overhangs.
    SingleCentreMark(form, f, f.x0 + (tl + tr - f.L + f.R) / 2, 1);
    SizeMarksOnRow(form, f, f.x0 + tl + f.L, 1);
}

void WriteOverhangColumns(const TailFrame& f, int t, int edge, int dir, int overhang, const Column& by0,
                          const Column& by2, const Column& lastOdd, bool lastOddOnlyRem1) {
    // Goes inward from the edge, with dir 1 on the left and -1 on the right. Odd columns are empty
    // except the last, j = overhang - 1, which takes lastOdd. With an overhang of 4 that column is
    // j = 3, and lastOddOnlyRem1 leaves it empty; with 6 it is j = 5, which passes either way.
    // Overhangs of 1 or less write nothing.
    for (int j = 1; j <= overhang - 1; ++j) {
        uint8_t code = 0;
        if (j % 4 == 0)
            code = by0.At(t);
        else if (j % 4 == 2)
            code = by2.At(t);
        else if (j == overhang - 1 && (!lastOddOnlyRem1 || j % 4 == 1))
            code = lastOdd.At(t);
        f.Put(edge + dir * j, t, code);
    }
}

void WriteNarrowTop(const TailFrame& f) {
    const NarrowTables& n = NarrowTopTables();
    for (int t = 0; t < 24; ++t) {
        f.Put(f.TL, t, n.ne.At(t));
        WriteOverhangColumns(f, t, f.TL, 1, f.L, n.na, n.nb, n.nc, false);
        // Comes after the left columns of this row because it clears the outer half of them. With
        // L = 6, columns TL to TL + 2 become 0.
        if (t == 0) Run(f, 0, f.TL, f.TL + f.L / 2 - 1, 0);
        f.Put(f.TR, t, n.re.At(t));
        WriteOverhangColumns(f, t, f.TR, -1, f.R, n.ra, n.rb, n.rc, false);
        if (t == 4) Run(f, 4, f.TR - f.R / 2 + 1, f.TR, 0);
        // Unlike the neck layout, the body alternates from its left edge all the way across, so
        // the code at its right edge depends on the width. No centre or size marks are written
        // here.
        for (int x = f.TL + f.L; x <= f.TR - f.R; ++x) f.Put(x, t, (x - f.TL - f.L) % 2 == 0 ? n.be.At(t) : n.bo.At(t));
    }
}

void WriteStair(const PieceBuilder& form, const TailFrame& f, int extraRows, int markRow, bool sizeFirst) {
    const int m = std::max(f.L, f.R);
    // The wider overhang sets the height: 5 gives 4 rows, 9 gives 8, and anything from 10 on gives
    // 12, before extraRows.
    const int rows = (m < 6 ? 4 : m < 10 ? 8 : 12) + extraRows;
    for (int t = 0; t < rows; ++t) {
        // Each row reaches one column further out on both sides until it meets TL or TR. With L =
        // 5 the left edge goes from TL + 4 on row 0 to TL + 1 on row 3.
        const int lft = std::max(f.TL, f.TL + f.L - 1 - t);
        const int rgt = std::min(f.TR - f.R + 1 + t, f.TR);
        Run(f, t, f.TL, lft - 1, 0);
        Run(f, t, lft, rgt, 8);
        Run(f, t, rgt + 1, f.TR, 0);
        // The needle next to each growing edge stays empty.
        if (t > 0 && f.TL + f.L - 1 - t >= f.TL) f.Put(lft + 1, t, 0);
        // The test uses the unclamped edge, so the gap stops once the stair has passed the end of
        // the tail. It must follow the run of 8s, which would fill it again.
        if (t > 0 && f.TR - f.R + 1 + t <= f.TR) f.Put(rgt - 1, t, 0);
    }
    // Where the two marks share a cell the later one stays, so sizeFirst decides which wins.
    if (sizeFirst) SizeMarksOnRow(form, f, f.x0 + f.TL + f.L, markRow);
    SingleCentreMark(form, f, f.x0 + (f.TL + f.TR) / 2, markRow);
    if (!sizeFirst) SizeMarksOnRow(form, f, f.x0 + f.TL + f.L, markRow);
}

// Writes BL to BL + 4, the columns WriteTwoBlockMiddle leaves out when L is 6 or more. The rows
// add up to 2 + (22 - sL) + 2 + 4, so the last four rows of 8 line up with the middle's: rows 26
// to 29 for a wide right overhang, 24 to 27 for a narrow one.
void WriteFiveColumns(const TailFrame& f) {
    const int sL = f.R < 6 ? 2 : 0;
    const bool one = f.systems == 1;
    for (int m = 0; m <= 4; ++m) {
        Pen pen(f, f.BL + m);
        pen.Put(m < 2 ? 186 : 0);
        pen.Put(one ? 0 : 186);
        pen.Repeat(0, 22 - sL);
        if (one) {
            pen.Put(0);
            pen.Put(m < 2 ? 186 : 0);
        } else {
            pen.Put(m < 2 ? 186 : 0);
            pen.Put(186);
        }
        pen.Repeat(8, 4);
    }
}

namespace {

void WriteTwoBlockLeftNarrow(const TailFrame& f) {
    for (int x = f.BL - 1; x >= f.TL; --x) {
        Pen pen(f, x);
        pen.Repeat(0, 20);
        pen.Repeat(8, 4);
    }
    // Cuts a stair into the four rows of 8, one row more per column outward. L is below 6 here, so
    // j is at most 4 and the clearing never goes past row 23.
    for (int j = 1; j <= f.L - 1; ++j) {
        Pen pen(f, f.BL - 1 - j, 20);
        pen.Repeat(0, j);
    }
}

// The number of empty rows under the middle's last four. It has to agree with the blocks on both
// sides: 20 for a narrow left, 26 when both are wide, 24 for a wide left with a narrow right.
int TwoBlockMiddleRows(const TailFrame& f) { return f.L < 6 ? 20 : f.R >= 6 ? 26 : 24; }

void WriteTwoBlockMiddle(const TailFrame& f) {
    const int h = TwoBlockMiddleRows(f);
    for (int x = f.BL + (f.L < 6 ? 0 : 5); x <= f.BR; ++x) {
        Pen pen(f, x);
        pen.Repeat(0, h);
        pen.Repeat(8, 4);
    }
}

void WriteTwoBlockRightNarrow(const TailFrame& f) {
    for (int x = f.BR + 1; x <= f.TR; ++x) {
        Pen pen(f, x);
        // This block is used beside a wide left overhang, where the middle also has 24 empty rows.
        pen.Repeat(0, 24);
        pen.Repeat(8, 4);
    }
    for (int j = 1; j <= f.R - 1; ++j) {
        Pen pen(f, f.BR + 1 + j, 24);
        pen.Repeat(0, j);
    }
}

}  // namespace

// Picks a narrow or wide writer for each side by the limit of 6. The order matters: afterRight
// overwrites cells of the finished blocks, and the marks come last so that nothing covers them.
void WriteTwoBlock(const PieceBuilder& form, const TailFrame& f, const Carriers& carriers,
                   const TwoBlockWriters& writers) {
    if (f.L < 6)
        WriteTwoBlockLeftNarrow(f);
    else
        writers.leftWide(f, carriers);
    WriteTwoBlockMiddle(f);
    if (f.R < 6)
        WriteTwoBlockRightNarrow(f);
    else
        writers.rightWide(f, carriers);
    if (writers.afterRight != nullptr) writers.afterRight(f, carriers);
    // The size marks go to the same row whether or not a centre mark is written.
    const int h = TwoBlockMiddleRows(f);
    // Row h + 1 is the second of the middle's four rows of 8, so a centre mark of two cells still
    // lies within them.
    SingleCentreMark(form, f, f.x0 + (f.BL + f.BR) / 2, h + 1);
    SizeMarksOnRow(form, f, f.x0 + f.BL, h + 1);
}

}  // namespace korvane::ztt
