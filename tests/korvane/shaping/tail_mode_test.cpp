// The tail writers of a head yarn narrower than the body (tail modes 17-30): their rows,
// staircases, narrowing groups, start and neck blocks and marks, their heights against the
// form's tail height, and their clipping at the plane's edges.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_section.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/korvane/shaping/straight_piece.h"

namespace tail_mode_test {

using korvane::CMould;
using korvane::TailFrame;
using korvane::TailWriter;
using mould_fixture::Step;
namespace id = korvane::mould_id;

constexpr uint8_t kUntouched = 0xEE;
constexpr int kGuard = 64;

// Where a piece stands: its body's top edge, the overhangs and the neck window.
struct Placement {
    int BL = 10;
    int W = 30;
    int L = 0;
    int R = 0;
    int systems = 1;
    bool custom = false;
    bool neck = false;
    int NL1 = 0;
    int NL2 = -1;
};

// A plane filled with a code no writer writes, between guard bytes.
class Canvas {
public:
    Canvas(int width, int height, int x0, int tailBase)
        : width_(width),
          height_(height),
          stride_((width + 3) / 4 * 4),
          x0_(x0),
          tailBase_(tailBase),
          bytes_(static_cast<size_t>(2 * kGuard + stride_ * height), kUntouched) {}

    TailFrame Frame(const Placement& p) {
        TailFrame f;
        f.plane = bytes_.data() + kGuard;
        f.width = width_;
        f.height = height_;
        f.stride = stride_;
        f.x0 = x0_;
        f.tailBase = tailBase_;
        f.systems = p.systems;
        f.customRib = p.custom;
        f.L = p.L;
        f.R = p.R;
        f.topWidth = p.W;
        f.BL = p.BL;
        f.BR = p.BL + p.W - 1;
        f.TL = p.L >= 0 ? f.BL - p.L : f.BL;
        f.TR = p.R >= 0 ? f.BR + p.R : f.BR;
        f.centre = p.BL + p.W / 2;
        f.hasNeck = p.neck;
        f.NL1 = p.NL1;
        f.NL2 = p.NL2;
        return f;
    }

    // The code of piece column x on tail row t.
    int At(int x, int t) const {
        return bytes_[static_cast<size_t>(kGuard + (tailBase_ + t) * stride_ + x0_ + x)];
    }
    std::vector<int> Cells(int t, int from, int to) const {
        std::vector<int> cells;
        for (int x = from; x <= to; ++x) cells.push_back(At(x, t));
        return cells;
    }

    // Whether plane row `row` has a written cell.
    bool RowWritten(int row) const {
        for (int c = 0; c < width_; ++c)
            if (bytes_[static_cast<size_t>(kGuard + row * stride_ + c)] != kUntouched) return true;
        return false;
    }
    // The tail rows written, as a count when they run from tail row 0 without a gap and
    // nothing is written below the tail; -1 otherwise.
    int TailRows() const {
        for (int row = 0; row < tailBase_; ++row)
            if (RowWritten(row)) return -1;
        int rows = 0;
        while (tailBase_ + rows < height_ && RowWritten(tailBase_ + rows)) ++rows;
        for (int row = tailBase_ + rows; row < height_; ++row)
            if (RowWritten(row)) return -1;
        return rows;
    }
    bool GuardsIntact() const {
        for (int i = 0; i < kGuard; ++i)
            if (bytes_[static_cast<size_t>(i)] != kUntouched ||
                bytes_[bytes_.size() - 1 - static_cast<size_t>(i)] != kUntouched)
                return false;
        // The padding of each row past the width.
        for (int row = 0; row < height_; ++row)
            for (int c = width_; c < stride_; ++c)
                if (bytes_[static_cast<size_t>(kGuard + row * stride_ + c)] != kUntouched)
                    return false;
        return true;
    }

private:
    int width_;
    int height_;
    int stride_;
    int x0_;
    int tailBase_;
    std::vector<uint8_t> bytes_;
};

// A row of TL..TR as the tables describe it: 0, then each run's code over its columns.
struct Cells {
    int from;
    int to;
    int code;
};
std::vector<int> Expect(const TailFrame& f, std::initializer_list<Cells> runs) {
    std::vector<int> row(static_cast<size_t>(f.TR - f.TL + 1), 0);
    for (const Cells& run : runs)
        for (int x = run.from; x <= run.to; ++x) row[static_cast<size_t>(x - f.TL)] = run.code;
    return row;
}

TailWriter WriterOf(int mode, int systems, bool custom) {
    switch (mode) {
        case 17: return korvane::WriteTailMode17;
        case 18: return korvane::WriteTailMode18;
        case 19: return korvane::WriteTailMode19;
        case 20:
            return systems == 2 && custom ? korvane::WriteTailMode20Custom
                                          : korvane::WriteTailMode20;
        case 21: return korvane::WriteTailMode21;
        case 22: return korvane::WriteTailMode22;
        case 23: return korvane::WriteTailMode23;
        case 24: return korvane::WriteTailMode24;
        case 25: return korvane::WriteTailMode25;
        case 26: return korvane::WriteTailMode26;
        case 27: return korvane::WriteTailMode27;
        case 28: return korvane::WriteTailMode28;
        case 29: return korvane::WriteTailMode29;
        default: return korvane::WriteTailMode30;
    }
}

enum MarkKind { kNoMark = 0, kHole = 1, kTuck = 2 };

class TailModeTest : public mould_fixture::MouldTest {
protected:
    // A form whose head yarn is "STD" over the given overhangs, with marks of `kind`.
    CMould& Form(int left = 0, int right = 0, int systems = 1, bool custom = false,
                 bool neck = false, MarkKind kind = kNoMark, int sizeCount = 0) {
        CMould& form = Make();
        if (neck) {
            form.SetSelection(id::kNeckMode, 3);
            form.SetText(id::kBaseWidth, "10");
            form.SetText(id::kNeckPosition, "10");
            form.Table(korvane::kVNeckKind, 0)[0] = Step('-', 2, 1);
        }
        form.SetSelection(id::kTailStyle, 1);
        form.SetText(id::kLeftOverhang, std::to_string(left));
        form.SetText(id::kRightOverhang, std::to_string(right));
        form.SetText(id::kTopWidth, "30");
        if (systems == 2) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
        if (custom) form.CheckRadio(id::kStandardRib, id::kCustomRibRadio, id::kCustomRibRadio);
        form.SetSelection(id::kMarkStyle, kind);
        form.SetSelection(id::kSizeMarks, sizeCount);
        form.SetText(id::kLeftShoulder, "40");
        return form;
    }

    // Writes `mode`'s tail for `p` into a fresh 80 × 80 plane, tail row 0 at plane row 5.
    Canvas Write(int mode, const Placement& p, MarkKind kind = kNoMark, int sizeCount = 0) {
        const CMould& form = Form(p.L, p.R, p.systems, p.custom, p.neck, kind, sizeCount);
        Canvas canvas(80, 80, 0, 5);
        WriterOf(mode, p.systems, p.custom)(form.Builder(), canvas.Frame(p));
        return canvas;
    }
};

// Mode 17 with one system, row by row: the outer parts knitted apart and dropped one after
// the other, the head closing alone.
TEST_F(TailModeTest, Mode17OneSystemKnitsAndDropsEachOuterPart) {
    const Placement p{.L = -6, .R = -5};  // TL 10, HL 16, HR 34, TR 39
    Canvas canvas = Write(17, p);
    const TailFrame f = canvas.Frame(p);
    struct Block {
        int first, last, left, head, right;
    };
    const Block blocks[] = {{0, 1, 8, 8, 8},    {2, 11, 8, 0, 0},  {12, 12, 8, 8, 8},
                            {13, 16, 15, 0, 0}, {17, 26, 0, 0, 8}, {27, 27, 0, 8, 8},
                            {28, 31, 0, 0, 15}, {32, 33, 0, 8, 0}};
    for (const Block& b : blocks) {
        for (int t = b.first; t <= b.last; ++t) {
            std::vector<int> row =
                Expect(f, {{10, 15, b.left}, {16, 34, b.head}, {35, 39, b.right}});
            if (t == 1) row[15 - 10] = row[35 - 10] = 61;  // the edge marks
            EXPECT_EQ(canvas.Cells(t, 10, 39), row) << "tail row " << t;
        }
    }
    EXPECT_EQ(canvas.TailRows(), 34);
}

// Two systems with a custom rib: three opening rows, the edge marks and the centre mark on
// the third.
TEST_F(TailModeTest, Mode17TwoSystemsCustomRibMarksRowTwo) {
    const Placement p{.L = -6, .R = -5, .systems = 2, .custom = true};
    Canvas canvas = Write(17, p, kHole);
    EXPECT_EQ(canvas.TailRows(), 39);
    std::vector<int> row2 =
        Expect(canvas.Frame(p), {{10, 39, 8}, {15, 15, 61}, {25, 25, 61}, {35, 35, 61}});
    EXPECT_EQ(canvas.Cells(2, 10, 39), row2);
    EXPECT_EQ(canvas.Cells(3, 10, 39), Expect(canvas.Frame(p), {{35, 39, 8}}));
}

// Mode 23: the narrowing groups on row n − 5, the left one a single move, the right one
// moving four needles in two steps.
TEST_F(TailModeTest, Mode23NarrowingGroups) {
    for (const bool custom : {false, true}) {
        const Placement p{
            .L = -1, .R = -4, .systems = custom ? 2 : 1, .custom = custom};  // HL 11, HR 35
        Canvas canvas = Write(23, p);
        const TailFrame f = canvas.Frame(p);
        const int n = custom ? 7 : 6;
        const int r = n - 5;
        EXPECT_EQ(canvas.TailRows(), n);
        EXPECT_EQ(canvas.Cells(r, 10, 39), Expect(f, {{12, 36, 8}, {10, 10, 71}, {38, 39, 62}}));
        EXPECT_EQ(canvas.Cells(r + 1, 10, 39), Expect(f, {{11, 37, 8}}));
        EXPECT_EQ(canvas.Cells(r + 2, 10, 39), Expect(f, {{11, 34, 8}, {36, 37, 62}}));
        EXPECT_EQ(canvas.Cells(n - 1, 10, 39), Expect(f, {{11, 35, 8}}));
        for (int t = 0; t < r; ++t) EXPECT_EQ(canvas.Cells(t, 10, 39), Expect(f, {{10, 39, 8}}));
    }
}

// The right staircase of mode 18 with R = 5: the stair rows end at BR + 2 .. BR + 5 with an
// empty needle just inside, then at BR again.
TEST_F(TailModeTest, Mode18StaircaseRows) {
    const Placement p{.L = -6, .R = 5};  // TL 10, HL 16, BR 39, TR 44
    Canvas canvas = Write(18, p);
    const TailFrame f = canvas.Frame(p);
    EXPECT_EQ(canvas.TailRows(), 18);
    EXPECT_EQ(canvas.Cells(0, 10, 44), Expect(f, {{10, 40, 8}}));
    EXPECT_EQ(canvas.Cells(1, 10, 44), Expect(f, {{10, 41, 8}, {40, 40, 0}, {15, 15, 61}}));
    for (int t = 2; t <= 9; ++t) EXPECT_EQ(canvas.Cells(t, 10, 44), Expect(f, {{10, 15, 8}}));
    EXPECT_EQ(canvas.Cells(10, 10, 44), Expect(f, {{10, 42, 8}, {41, 41, 0}}));
    for (int t = 11; t <= 14; ++t) EXPECT_EQ(canvas.Cells(t, 10, 44), Expect(f, {{10, 15, 15}}));
    EXPECT_EQ(canvas.Cells(15, 10, 44), Expect(f, {{16, 43, 8}, {42, 42, 0}}));
    EXPECT_EQ(canvas.Cells(16, 10, 44), Expect(f, {{16, 44, 8}, {43, 43, 0}}));
    EXPECT_EQ(canvas.Cells(17, 10, 44), Expect(f, {{16, 39, 8}}));
}

// R = 1: only the first row reaches past the body. R = 12 with two systems and a custom
// rib: the staircase stops one step before TR.
TEST_F(TailModeTest, Mode18StaircaseReach) {
    const auto lastKnit = [](const Canvas& canvas, int t) {
        int last = -1;
        for (int x = 0; x < 80; ++x)
            if (canvas.At(x, t) == 8) last = x;
        return last;
    };
    Canvas one = Write(18, {.L = -6, .R = 1});
    EXPECT_EQ(lastKnit(one, 0), 40);
    for (const int t : {1, 10, 15, 16, 17}) EXPECT_EQ(lastKnit(one, t), 39) << t;

    Canvas wide = Write(18, {.L = -6, .R = 12, .systems = 2, .custom = true});  // TR 51
    EXPECT_EQ(wide.TailRows(), 27);
    int reach = 0;
    for (int t = 0; t < 27; ++t) reach = std::max(reach, lastKnit(wide, t));
    EXPECT_EQ(reach, 50);
}

// Mode 19's first row starts at BL without a left overhang and one needle out with one.
TEST_F(TailModeTest, Mode19FirstRowStart) {
    for (const auto& [left, start] : {std::pair{0, 10}, std::pair{3, 9}}) {
        const Placement p{.L = left, .R = -6};
        Canvas canvas = Write(19, p);
        const TailFrame f = canvas.Frame(p);
        EXPECT_EQ(canvas.Cells(0, f.TL, f.TR), Expect(f, {{start, 39, 8}})) << left;
        EXPECT_EQ(canvas.At(34, 2), 61) << "right edge mark at HR + 1 on row 2";
    }
}

// Mode 30's left narrowing group sits on rows 1-3 over the staircase rows.
TEST_F(TailModeTest, Mode30NarrowingOverStaircase) {
    const Placement p{.L = -3, .R = 2};  // TL 10, HL 13, BR 39, TR 41
    Canvas canvas = Write(30, p);
    const TailFrame f = canvas.Frame(p);
    EXPECT_EQ(canvas.TailRows(), 6);
    EXPECT_EQ(canvas.Cells(0, 10, 41), Expect(f, {{10, 40, 8}}));
    EXPECT_EQ(canvas.Cells(1, 10, 41), Expect(f, {{13, 41, 8}, {10, 11, 72}, {40, 40, 0}}));
    EXPECT_EQ(canvas.Cells(2, 10, 41), Expect(f, {{12, 39, 8}}));
    EXPECT_EQ(canvas.Cells(3, 10, 41), Expect(f, {{14, 39, 8}, {12, 12, 71}}));
}

// The 20-row start block of mode 20 over R = 13 has one group (TR − 4 to TR); the 8-row
// block of mode 28 over R = 13 two.
TEST_F(TailModeTest, RightStartBlockGroups) {
    const std::vector<std::vector<int>> block20 = {
        {186, 8, 8, 8, 186, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 8},
        {186, 9, 9, 0, 9, 9, 0, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 40},
        {186, 8, 8, 8, 0, 8, 8, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8},
        {8, 8, 8, 8, 186, 8, 8, 186, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8}};
    const Placement p20{.L = -6, .R = 13};  // TR 52
    Canvas mode20 = Write(20, p20);
    const TailFrame f20 = mode20.Frame(p20);
    for (int t = 0; t < 20; ++t) {
        const auto u = static_cast<size_t>(t);
        EXPECT_EQ(mode20.Cells(t, 10, 52), Expect(f20, {{52, 52, block20[0][u]},
                                                        {50, 50, block20[1][u]},
                                                        {48, 48, block20[3][u]}}))
            << t;
    }

    const std::vector<std::vector<int>> block8 = {{8, 186, 8, 8, 8, 186, 8, 186},
                                                  {9, 9, 0, 9, 9, 9, 9, 9},
                                                  {8, 0, 8, 8, 8, 8, 8, 8},
                                                  {8, 186, 8, 8, 186, 8, 186, 8}};
    const Placement p28{.L = -2, .R = 13};
    Canvas mode28 = Write(28, p28);
    const TailFrame f28 = mode28.Frame(p28);
    for (int t = 0; t < 8; ++t) {
        const auto u = static_cast<size_t>(t);
        EXPECT_EQ(mode28.Cells(t, 10, 52), Expect(f28, {{52, 52, block8[0][u]},
                                                        {50, 50, block8[1][u]},
                                                        {48, 48, block8[2][u]},
                                                        {46, 46, block8[1][u]},
                                                        {44, 44, block8[3][u]}}))
            << t;
    }
    // After the block: 8/9 alternating on the extension, then every other needle.
    EXPECT_EQ(mode28.At(40, 8), 8);  // k = 1, t + k odd
    EXPECT_EQ(mode28.At(41, 8), 9);
    EXPECT_EQ(mode28.At(40, 11), 8);  // t + k even
    EXPECT_EQ(mode28.At(41, 11), 0);
}

// A tuck centre mark doubles only where its second row holds a stitch: with one system
// tail row 22 knits the left part only.
TEST_F(TailModeTest, Mode20TuckCentreMarkSecondCell) {
    for (const int systems : {1, 2}) {
        Canvas canvas = Write(20, {.L = -6, .R = 13, .systems = systems}, kTuck);
        const int centre = (16 + 52) / 2;
        EXPECT_EQ(canvas.At(centre, 21), 4) << systems;
        EXPECT_EQ(canvas.At(centre, 22), systems == 1 ? 0 : 4) << systems;
    }
}

// Size "M" with HL = 36 and BR = 49: four marks from column 39 on.
TEST_F(TailModeTest, Mode20SizeMarkPlacement) {
    Canvas canvas = Write(20, {.BL = 20, .W = 30, .L = -16, .R = 13}, kHole, 4);
    for (int x = 36; x <= 48; ++x) {
        const bool mark = x == 39 || x == 42 || x == 45 || x == 48;
        EXPECT_EQ(canvas.At(x, 21), mark ? 61 : 8) << x;
    }
    EXPECT_EQ(canvas.At(35, 21), 61);  // the edge mark
    EXPECT_EQ(canvas.At(49, 21), 61);  // the centre mark (36 + 62) / 2
}

// A head that does not meet the body (HL > BR) knits every other needle from HL on after
// the left part and has no edge or centre mark.
TEST_F(TailModeTest, Mode20HeadBeyondTheBody) {
    const Placement p{.BL = 10, .W = 10, .L = -12, .R = 14};  // BR 19, HL 22, TR 33
    Canvas canvas = Write(20, p, kHole);
    const TailFrame f = canvas.Frame(p);
    EXPECT_EQ(canvas.Cells(21, 10, 33), Expect(f, {{10, 19, 8},
                                                   {21, 21, 8},
                                                   {23, 23, 8},
                                                   {25, 25, 8},
                                                   {27, 27, 8},
                                                   {29, 29, 8},
                                                   {31, 31, 8},
                                                   {33, 33, 8}}));
    EXPECT_EQ(canvas.Cells(28, 10, 33), Expect(f, {{10, 21, 8},
                                                   {23, 23, 8},
                                                   {25, 25, 8},
                                                   {27, 27, 8},
                                                   {29, 29, 8},
                                                   {31, 31, 8},
                                                   {33, 33, 8}}));
    EXPECT_EQ(
        canvas.Cells(39, 10, 33),
        Expect(f, {{22, 22, 8}, {24, 24, 8}, {26, 26, 8}, {28, 28, 8}, {30, 30, 8}, {32, 32, 8}}));
}

// Mode 27 with one system reads the inner block patterns one entry on: row 0 holds only
// the two 186 at BL and BL + 1; the block's columns keep their steady codes afterwards.
TEST_F(TailModeTest, Mode27LeftStartBlock) {
    const Placement p{.BL = 20, .W = 20, .L = 14, .R = -2};  // TL 6, q = 2, BR = TR 39, HR 37
    Canvas canvas = Write(27, p);
    const TailFrame f = canvas.Frame(p);
    EXPECT_EQ(canvas.TailRows(), 16);
    EXPECT_EQ(canvas.Cells(0, 6, 39), Expect(f, {{20, 21, 186}}));
    // Row 3: b1 entry 3 on TL, b2 entry 4 on TL + 2 and + 6, b3 entry 4 on TL + 4, b4 entry 4 on TL
    // + 8.
    EXPECT_EQ(canvas.Cells(3, 6, 39),
              Expect(f, {{6, 6, 186}, {8, 8, 0}, {10, 10, 8}, {12, 12, 0}, {14, 14, 8}}));
    // Row 9: the gap TL + 9 .. BL − 1 alternates 9 (t + i odd) and 8.
    EXPECT_EQ(canvas.Cells(9, 6, 39), Expect(f, {{6, 6, 186},
                                                 {8, 8, 9},
                                                 {10, 10, 8},
                                                 {12, 12, 9},
                                                 {14, 14, 8},
                                                 {15, 15, 9},
                                                 {16, 16, 8},
                                                 {17, 17, 9},
                                                 {18, 18, 8},
                                                 {19, 19, 9},
                                                 {20, 21, 186}}));
    // Row 14 knits the head with the extension; row 12 carries the right group's last move.
    EXPECT_EQ(canvas.Cells(14, 6, 39), Expect(f, {{6, 6, 8},
                                                  {8, 8, 9},
                                                  {10, 10, 8},
                                                  {12, 12, 9},
                                                  {14, 14, 8},
                                                  {15, 15, 8},
                                                  {16, 16, 9},
                                                  {17, 17, 8},
                                                  {18, 18, 9},
                                                  {19, 19, 8},
                                                  {20, 37, 8}}));
    EXPECT_EQ(canvas.Cells(11, 36, 39), (std::vector<int>{8, 0, 62, 62}));
}

// Mode 21 over the left block: after the first ten rows the extension is knitted with the
// body; the right part is knitted apart, dropped, and the edge mark sits on row 12.
TEST_F(TailModeTest, Mode21RightPartRows) {
    const Placement p{.BL = 20, .W = 20, .L = 15, .R = -6};  // TL 5, HR 33, TR 39
    Canvas canvas = Write(21, p);
    const TailFrame f = canvas.Frame(p);
    EXPECT_EQ(canvas.TailRows(), 28);
    EXPECT_EQ(canvas.At(34, 12), 61);
    for (int t = 13; t <= 20; ++t) EXPECT_EQ(canvas.Cells(t, 5, 39), Expect(f, {{34, 39, 8}})) << t;
    for (int t = 22; t <= 25; ++t)
        EXPECT_EQ(canvas.Cells(t, 5, 39), Expect(f, {{34, 39, 15}})) << t;
    EXPECT_EQ(canvas.At(20, 27), 8);
    EXPECT_EQ(canvas.At(34, 27), 0);
}

// Mode 24 with L = −1 and R = −4: the right group on rows r to r + 2 in every system and
// rib case.
TEST_F(TailModeTest, Mode24RightNarrowingGroup) {
    for (const auto& [systems, custom] :
         {std::pair{1, false}, std::pair{2, false}, std::pair{2, true}}) {
        const Placement p{.L = -1,
                          .R = -4,
                          .systems = systems,
                          .custom = custom,
                          .neck = true,
                          .NL1 = 20,
                          .NL2 = 28};
        Canvas canvas = Write(24, p);
        const int r = systems == 2 && custom ? 10 : 9;
        EXPECT_EQ(canvas.Cells(r, 35, 39), (std::vector<int>{8, 8, 0, 62, 62}))
            << systems << custom;
        EXPECT_EQ(canvas.Cells(r + 1, 35, 39), (std::vector<int>{8, 8, 8, 0, 0}))
            << systems << custom;
        EXPECT_EQ(canvas.Cells(r + 2, 35, 39), (std::vector<int>{0, 62, 62, 0, 0}))
            << systems << custom;
        EXPECT_EQ(canvas.TailRows(), r + 4);
    }
}

// The neck block: each window column's pattern on rows 0-7, the shoulders joining on rows
// 7 and 8, the steady codes later. A window of even width leaves its last column empty;
// one of width 11 ends on the last-column pattern.
TEST_F(TailModeTest, NeckWindowColumns) {
    const std::vector<int> first = {9, 9, 186, 9, 186, 9, 186, 9};
    const std::vector<int> back = {9, 9, 0, 9, 9, 9, 9, 9};
    const std::vector<int> front = {8, 0, 8, 8, 8, 8, 8, 8};
    const std::vector<int> last = {8, 186, 8, 186, 8, 186, 8, 186};
    for (const int width : {10, 11}) {
        const Placement p{.L = -2, .R = -2, .neck = true, .NL1 = 20, .NL2 = 19 + width};
        Canvas canvas = Write(24, p);
        const TailFrame f = canvas.Frame(p);
        for (int t = 0; t < 8; ++t) {
            const auto u = static_cast<size_t>(t);
            std::vector<Cells> runs;
            if (t == 7) runs.push_back({10, 19, 8});  // the left shoulder from row 7
            runs.push_back({20, 20, first[u]});
            runs.push_back({22, 22, front[u]});
            runs.push_back({24, 24, back[u]});
            runs.push_back({26, 26, front[u]});
            runs.push_back({28, 28, back[u]});
            if (width == 11) runs.push_back({30, 30, last[u]});
            std::vector<int> row(30, 0);
            for (const Cells& c : runs)
                for (int x = c.from; x <= c.to; ++x) row[static_cast<size_t>(x - 10)] = c.code;
            EXPECT_EQ(canvas.Cells(t, 10, 39), row) << "width " << width << " row " << t;
        }
        // Row 8 knits across with the window's steady codes; the last column of the even
        // window stays empty.
        std::vector<int> across = Expect(f, {{10, 39, 8},
                                             {20, 20, 9},
                                             {22, 22, 8},
                                             {24, 24, 9},
                                             {26, 26, 8},
                                             {28, 28, 9},
                                             {30, 30, 8}});
        for (int x = 21; x < 20 + width; x += 2) across[static_cast<size_t>(x - 10)] = 0;
        EXPECT_EQ(canvas.Cells(8, 10, 39), across) << width;
    }
}

// Mode 26 with one system ends on its four drop rows.
TEST_F(TailModeTest, Mode26OneSystemEndsOnDrops) {
    const Placement p{.L = -2, .R = -6, .neck = true, .NL1 = 20, .NL2 = 28};  // HR 33
    Canvas canvas = Write(26, p);
    const TailFrame f = canvas.Frame(p);
    EXPECT_EQ(canvas.TailRows(), 23);
    for (int t = 19; t <= 22; ++t)
        EXPECT_EQ(canvas.Cells(t, 10, 39), Expect(f, {{34, 39, 15}})) << t;
    EXPECT_EQ(canvas.At(34, 9), 61);
}

// Mode 22 knits the right part apart first, then the left, and closes on the head.
TEST_F(TailModeTest, Mode22OneSystemOrder) {
    const Placement p{.L = -6, .R = -6, .neck = true, .NL1 = 20, .NL2 = 28};  // HL 16, HR 33
    Canvas canvas = Write(22, p);
    const TailFrame f = canvas.Frame(p);
    EXPECT_EQ(canvas.TailRows(), 39);
    EXPECT_EQ(canvas.At(34, 9), 61);
    EXPECT_EQ(canvas.At(15, 18), 61);
    EXPECT_EQ(canvas.Cells(12, 10, 39), Expect(f, {{34, 39, 8}}));
    EXPECT_EQ(canvas.Cells(20, 10, 39), Expect(f, {{34, 39, 15}}));
    EXPECT_EQ(canvas.Cells(25, 10, 39), Expect(f, {{10, 15, 8}}));
    EXPECT_EQ(canvas.Cells(31, 10, 39), Expect(f, {{10, 15, 15}}));
    EXPECT_EQ(canvas.Cells(38, 10, 39), Expect(f, {{16, 33, 8},
                                                   {20, 20, 9},
                                                   {21, 21, 0},
                                                   {23, 23, 0},
                                                   {25, 25, 0},
                                                   {27, 27, 0},
                                                   {24, 24, 9},
                                                   {28, 28, 9}}));
}

// Every writer writes exactly the form's tail height for its mode, systems and rib.
TEST_F(TailModeTest, RowsMatchTheTailHeight) {
    struct Case {
        int mode, left, right;
        bool neck;
    };
    std::vector<Case> cases = {{17, -6, -6, false}, {23, -2, -3, false}, {20, -6, 13, false},
                               {20, -6, 16, false}, {28, -2, 14, false}, {27, 14, -2, false},
                               {21, 15, -6, false}, {24, -2, -3, true},  {25, -6, -2, true},
                               {26, -2, -6, true},  {22, -6, -6, true}};
    for (const int v : {0, 1, 5, 6, 7, 8, 9, 10, 11, 12}) {
        cases.push_back({18, -6, v, false});
        cases.push_back({30, -2, v, false});
        cases.push_back({19, v, -6, false});
        cases.push_back({29, v, -2, false});
    }
    for (const Case& c : cases) {
        for (const auto& [systems, custom] :
             {std::pair{1, false}, std::pair{1, true}, std::pair{2, false}, std::pair{2, true}}) {
            const CMould& form = Form(c.left, c.right, systems, custom, c.neck);
            const std::string name = std::to_string(c.mode) + " L " + std::to_string(c.left) +
                                     " R " + std::to_string(c.right) + " systems " +
                                     std::to_string(systems) + (custom ? " custom" : "");
            ASSERT_EQ(form.Builder().GetTailMode(), c.mode) << name;
            const Placement p{.BL = 20,
                              .L = c.left,
                              .R = c.right,
                              .systems = systems,
                              .custom = custom,
                              .neck = c.neck,
                              .NL1 = 30,
                              .NL2 = 38};
            Canvas canvas(80, 80, 0, 5);
            WriterOf(c.mode, systems, custom)(form.Builder(), canvas.Frame(p));
            EXPECT_EQ(canvas.TailRows(), form.Builder().GetTailRows()) << name;
        }
    }
}

// A transfer step of a narrowing group that would leave the plane is not written at all.
TEST_F(TailModeTest, TransferStepAtThePlaneEdgeIsSkippedWhole) {
    const Placement p{.BL = 0, .W = 30, .L = -2, .R = -3};  // TL 0 at plane column −1
    const CMould& form = Form(p.L, p.R);
    Canvas canvas(40, 20, -1, 2);
    korvane::WriteTailMode23(form.Builder(), canvas.Frame(p));
    // Row 1 would start with 72, 72, 0 at columns −1, 0, 1: the row keeps its knitting;
    // the right group is whole (TR 29).
    EXPECT_EQ(canvas.Cells(1, 1, 3), (std::vector<int>{8, 8, 8}));
    EXPECT_EQ(canvas.Cells(1, 26, 29), (std::vector<int>{8, 0, 62, 62}));
    // The cells that are no transfer are still cleared one by one.
    EXPECT_EQ(canvas.Cells(3, 1, 3), (std::vector<int>{0, 8, 8}));
    EXPECT_EQ(canvas.Cells(3, 25, 29), (std::vector<int>{8, 0, 61, 0, 0}));
}

// Every writer on a 40-needle plane under any overhang, the piece reaching past every
// edge: nothing is written outside the plane or under the tail.
TEST_F(TailModeTest, OverhangSweepStaysInThePlane) {
    const int overhangs[] = {-30, -1, 0, 1, 13, 30};
    const TailWriter writers[] = {
        korvane::WriteTailMode17, korvane::WriteTailMode18,       korvane::WriteTailMode19,
        korvane::WriteTailMode20, korvane::WriteTailMode20Custom, korvane::WriteTailMode21,
        korvane::WriteTailMode22, korvane::WriteTailMode23,       korvane::WriteTailMode24,
        korvane::WriteTailMode25, korvane::WriteTailMode26,       korvane::WriteTailMode27,
        korvane::WriteTailMode28, korvane::WriteTailMode29,       korvane::WriteTailMode30};
    for (const auto& [systems, custom] :
         {std::pair{1, false}, std::pair{1, true}, std::pair{2, false}, std::pair{2, true}}) {
        const CMould& form = Form(0, 0, systems, custom, false, kTuck, 8);
        for (size_t w = 0; w < std::size(writers); ++w) {
            for (const int left : overhangs) {
                for (const int right : overhangs) {
                    for (const int x0 : {-3, 0, 6}) {
                        const Placement p{.BL = 5,
                                          .W = 30,
                                          .L = left,
                                          .R = right,
                                          .systems = systems,
                                          .custom = custom,
                                          .neck = true,
                                          .NL1 = 2,
                                          .NL2 = 45};
                        Canvas canvas(40, 50, x0, 20);
                        writers[w](form.Builder(), canvas.Frame(p));
                        const std::string name =
                            "writer " + std::to_string(w) + " L " + std::to_string(left) + " R " +
                            std::to_string(right) + " x0 " + std::to_string(x0);
                        ASSERT_TRUE(canvas.GuardsIntact()) << name;
                        for (int row = 0; row < 20; ++row)
                            ASSERT_FALSE(canvas.RowWritten(row)) << name;
                    }
                }
            }
        }
    }
}

// Placed through the tail dispatcher, an executed straight piece with a "STD" head yarn
// narrower than its body on both sides gets mode 17's rows right above its body.
class TailModePlacedTest : public straight_piece::StraightPieceTest {};

TEST_F(TailModePlacedTest, DispatcherWritesModeSeventeenAboveTheBody) {
    CMould& form = MakeStraightPiece();
    form.SetText(id::kLeftOverhang, "-5");
    form.SetText(id::kRightOverhang, "-2");
    ASSERT_TRUE(Execute());
    ASSERT_EQ(form.Builder().GetTailMode(), 17);
    ASSERT_EQ(form.Builder().GetTailRows(), 34);

    constexpr int kWidth = 20;
    constexpr int kHeight = 200;
    std::vector<uint8_t> plane(static_cast<size_t>(kWidth * kHeight), kUntouched);
    korvane::WriteTailSection(*doc_.Pieces()[0].made, plane.data(), kWidth, kHeight, {1, 1});
    const auto at = [&](int x, int row) {
        return static_cast<int>(plane[static_cast<size_t>(row * kWidth + x)]);
    };
    const int tailBase =
        straight_piece::kRibRows + straight_piece::kBodyRows;  // body columns 0-11, head 5-9
    for (int t = 13; t <= 16; ++t)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(at(x, tailBase + t), x < 5 ? 15 : 0) << t << " " << x;
    for (int x = 0; x < 12; ++x) EXPECT_EQ(at(x, tailBase + 33), x >= 5 && x <= 9 ? 8 : 0) << x;
    for (int row = 0; row < kHeight; ++row) {
        const bool tail = row >= tailBase && row < tailBase + 34;
        EXPECT_EQ(at(0, row) != kUntouched, tail) << row;
    }
}

}  // namespace tail_mode_test
