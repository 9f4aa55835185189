// The STD, XYQ and QDB tail writers on hand-made frames over a plane whose cells start
// as 77, so that every cell a writer leaves alone shows.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_section.h"
#include "tests/korvane/shaping/mould_fixture.h"

namespace tail_writers_test {

using korvane::CMould;
using korvane::TailFrame;
namespace id = korvane::mould_id;

constexpr uint8_t kKept = 77;

class TailWriters : public mould_fixture::MouldTest {
protected:
    // A frame of `n` tail rows in a width × height plane of 77s, piece column 0 at plane
    // column x0 and tail row 0 at plane row tailBase.
    TailFrame Frame(int32_t width, int32_t height, int32_t x0, int32_t tailBase, int32_t n) {
        stride_ = (width + 3) / 4 * 4;
        plane_.assign(static_cast<size_t>(stride_) * static_cast<size_t>(height), kKept);
        TailFrame frame;
        frame.plane = plane_.data();
        frame.width = width;
        frame.height = height;
        frame.stride = stride_;
        frame.x0 = x0;
        frame.tailBase = tailBase;
        frame.n = n;
        return frame;
    }

    // The codes of tail row t over piece columns from .. to.
    std::vector<int> Row(const TailFrame& frame, int t, int from, int to) const {
        std::vector<int> codes;
        for (int x = from; x <= to; ++x) codes.push_back(frame.At(x, t));
        return codes;
    }

    int32_t stride_ = 0;
    std::vector<uint8_t> plane_;
};

// The STD frame: top width 10 from piece column 5, overhangs 3 and 2.
TailFrame StdFrame(TailFrame frame, int systems, int left, int right) {
    frame.systems = systems;
    frame.L = left;
    frame.R = right;
    frame.topWidth = 10;
    frame.BL = 5;
    frame.BR = 14;
    frame.TL = left >= 0 ? frame.BL - left : frame.BL;
    frame.TR = frame.BR;
    frame.centre = 9;
    return frame;
}

// One character per cell: '.' kept, '8' and '9', 'F' for 197.
std::string Text(const std::vector<int>& codes) {
    std::string text;
    for (int code : codes) text += code == kKept ? '.' : code == 197 ? 'F' : static_cast<char>('0' + code);
    return text;
}

// Tail rows of the STD worked frames over piece columns 0 to 17 (TL = 2 and A = 5 with
// L = 3; TL = A = 5 with L = -3; TR = 14).
struct StdCase {
    int systems, left, right;
    std::vector<std::pair<int, std::string>> rows;
};

TEST_F(TailWriters, StdRowsForEachSystemCountAndOverhangSign) {
    const std::string plain = ".....8888888888...";
    const std::vector<StdCase> cases = {
        // Row 0 reads 9, 8, 9 leftward from A - 1 and row 1 keeps its codes; from row 12
        // 8 and 9 alternate, from A on row 12 and from TL above it, up to E = 16.
        {1, 3, 2,
         {{0, "..9898888888888..."}, {1, plain}, {11, plain}, {12, ".....898989898989."},
          {13, "..898989898989898."}, {14, "..989898989898989."}, {19, "..898989898989898."},
          {20, ".................."}}},
        // Two systems: row 1 gets 8, 9, 8 over the overhang and row 13 still starts at A.
        {2, 3, 2,
         {{0, "..9898888888888..."}, {1, "..8988888888888..."}, {12, ".....898989898989."},
          {13, ".....989898989898."}, {14, "..989898989898989."}}},
        // A negative right overhang: 197 on row 11 right of E = 12, the rows above end at E.
        {1, 3, -2, {{10, plain}, {11, ".....88888888FF..."}, {12, ".....89898989....."}}},
        // A negative left overhang: |L| columns from A get 197 on row 12 only.
        {1, -3, 2,
         {{0, plain}, {11, plain}, {12, ".....FFF989898989."}, {13, "........898989898."},
          {19, "........898989898."}}},
        {2, -3, 2,
         {{12, ".....888989898989."}, {13, ".....FFF898989898."}, {14, "........989898989."}}},
    };
    for (const StdCase& c : cases) {
        CMould& form = Make();
        const TailFrame frame = StdFrame(Frame(40, 30, 4, 3, 20), c.systems, c.left, c.right);
        korvane::WriteTailStd(form.Builder(), frame);
        for (const auto& [t, text] : c.rows)
            EXPECT_EQ(Text(Row(frame, t, 0, 17)), text) << c.systems << " systems, L " << c.left << ", R "
                                                       << c.right << ", row " << t;
    }
}

TEST_F(TailWriters, StdNeckCheckerboardIsCentredOnTheTopEdge) {
    struct Case {
        int topWidth, neckWidth, offset;  // the checkerboard starts at A + offset
    };
    // (41 - 10) / 2 = 15, one more for an odd top width over an even neck.
    const Case cases[] = {{41, 10, 16}, {40, 10, 15}, {41, 9, 16}, {40, 9, 15}};
    for (const Case& c : cases) {
        CMould& form = Make();
        TailFrame frame = StdFrame(Frame(64, 30, 0, 0, 20), 1, 0, 0);
        frame.topWidth = c.topWidth;
        frame.BL = frame.TL = 2;
        frame.BR = frame.TR = 2 + c.topWidth - 1;
        frame.hasNeck = true;
        frame.NL1 = 20;
        frame.NL2 = 20 + c.neckWidth - 1;
        korvane::WriteTailStd(form.Builder(), frame);
        const int first = 2 + c.offset;
        const int last = first + c.neckWidth - 1;
        for (int t = 0; t < 12; ++t) {
            EXPECT_EQ(frame.At(first - 1, t), 8) << c.topWidth << "/" << c.neckWidth << " row " << t;
            EXPECT_EQ(frame.At(last + 1, t), 8) << c.topWidth << "/" << c.neckWidth << " row " << t;
            for (int x = first; x <= last; ++x)
                EXPECT_EQ(frame.At(x, t), 8 + (t + x) % 2) << c.topWidth << "/" << c.neckWidth << " " << x << "," << t;
        }
        // Row 12 alternates by t + x + L whatever the neck.
        EXPECT_EQ(frame.At(first, 12), 8 + (12 + first) % 2);
    }
}

TEST_F(TailWriters, StdClipsToThePlaneAndItsRowPadding) {
    CMould& form = Make();
    // Tail row 1 lies above the plane: the overhang pair writes nothing, row 0 included.
    TailFrame frame = StdFrame(Frame(40, 4, 4, 3, 20), 2, 3, 2);
    korvane::WriteTailStd(form.Builder(), frame);
    EXPECT_EQ(Text(Row(frame, 0, 0, 17)), ".....8888888888...");

    // Width 30 (rows of 32 bytes) with the piece from plane column 27: columns 30 and 31
    // are row padding and keep their bytes; the overhang pair's codes start at the first
    // column inside the plane.
    frame = StdFrame(Frame(30, 30, 27, 3, 20), 1, 3, 2);
    korvane::WriteTailStd(form.Builder(), frame);
    EXPECT_EQ(frame.At(2, 0), 9);  // plane column 29; piece columns 3 and 4 lie outside
    for (int row = 0; row < 30; ++row) {
        for (int col = 30; col < 32; ++col)
            EXPECT_EQ(plane_[static_cast<size_t>(row * stride_ + col)], kKept) << col << "," << row;
    }
}

// The XYQ frame: TL = 0, the left overhang L up to the body at E1 = L, the body to TR = 20,
// the right overhang R to E2 = 20 + R.
TailFrame XyqFrame(TailFrame frame, int left, int right) {
    frame.L = left;
    frame.R = right;
    frame.TL = 0;
    frame.BL = left;
    frame.BR = frame.TR = 20;
    frame.topWidth = 21 - left;
    frame.centre = 10;
    return frame;
}

TEST_F(TailWriters, XyqTablesHoldThePatterns) {
    const korvane::XyqTable& one = korvane::XyqTableOneSystem();
    const korvane::XyqTable& two = korvane::XyqTableTwoSystems();
    // table[t][c], a few cells of each table.
    EXPECT_EQ(one[3][8], 61);
    EXPECT_EQ(one[3][14], 61);
    EXPECT_EQ(one[9][2], 10);
    EXPECT_EQ(one[10][21], 8);
    EXPECT_EQ(one[18][15], 8);
    EXPECT_EQ(one[16][15], 0);
    EXPECT_EQ(two[4][17], 0);
    EXPECT_EQ(two[13][2], 10);
    EXPECT_EQ(two[17][19], 9);
    EXPECT_EQ(two[11][10], 9);
    EXPECT_EQ(two[19][21], 9);
    // The first four rows are the same for both.
    for (int t = 0; t < 4; ++t) {
        for (int c = 0; c < 22; ++c) EXPECT_EQ(one[t][c], two[t][c]) << t << "," << c;
    }
}

TEST_F(TailWriters, XyqLaysTheColumnGroupsOverTheTail) {
    CMould& form = Make();
    const TailFrame frame = XyqFrame(Frame(40, 30, 2, 5, 20), 5, 6);
    korvane::WriteTailXyq(form.Builder(), frame, korvane::XyqTableOneSystem());
    // Row 0: the left edge 8, 0, 9; table column 3; the boundary column 8; the body's
    // 8, 8; right of the body nothing yet.
    EXPECT_EQ(Row(frame, 0, 0, 27),
              (std::vector<int>{8, 0, 9, 0, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 77, 77, 77, 77, 77,
                                77, 77}));
    // Row 4: the right boundary column 21 is 8, the overhang 9, 0 and the edge 8, 0, 9.
    EXPECT_EQ(Row(frame, 4, 0, 27),
              (std::vector<int>{9, 0, 9, 0, 8, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 9, 0, 8, 0, 9, 77}));
    // The right boundary from row 1, the right edge and overhang from row 4.
    for (int t = 1; t < 4; ++t) {
        EXPECT_EQ(frame.At(21, t), 8) << t;
        EXPECT_EQ(Row(frame, t, 22, 26), std::vector<int>(5, kKept)) << t;
    }
    EXPECT_EQ(frame.At(20, 20), kKept);
}

TEST_F(TailWriters, XyqBoundaryColumnsFollowTheOverhangs) {
    struct Case {
        int overhang, left, right;  // the codes of columns E1 - 1 and TR + 1
    };
    // Left from table row 0 (L of 1 to 3 is table column L - 1), right from row 19; an
    // empty cell takes the other bed of its neighbour's 8.
    const Case cases[] = {{1, 8, 10}, {2, 9, 8}, {3, 9, 10}, {4, 8, 8}, {5, 8, 9}, {6, 9, 8}, {8, 8, 9}};
    for (const Case& c : cases) {
        CMould& form = Make();
        const TailFrame frame = XyqFrame(Frame(40, 30, 2, 5, 20), c.overhang, c.overhang);
        korvane::WriteTailXyq(form.Builder(), frame, korvane::XyqTableOneSystem());
        for (int t = 0; t < 20; ++t) {
            EXPECT_EQ(frame.At(c.overhang - 1, t), c.left) << c.overhang << " row " << t;
            EXPECT_EQ(frame.At(21, t), t == 0 ? kKept : c.right) << c.overhang << " row " << t;
        }
    }
}

TEST_F(TailWriters, XyqWithoutLeftOverhangHasTheBodyOnItsEdge) {
    CMould& form = Make();
    const TailFrame frame = XyqFrame(Frame(40, 30, 2, 5, 20), 0, 0);
    const korvane::XyqTable& table = korvane::XyqTableTwoSystems();
    korvane::WriteTailXyq(form.Builder(), frame, table);
    for (int t = 0; t < 20; ++t) {
        EXPECT_EQ(Row(frame, t, 0, 2), (std::vector<int>{table[t][7], table[t][8], table[t][7]})) << t;
        EXPECT_EQ(frame.At(-1, t), kKept) << t;
    }
}

TEST_F(TailWriters, XyqNeckWindowHasItsOwnRepeat) {
    CMould& form = Make();
    ShapedNeck(form);
    ASSERT_GT(form.Builder().GetNeckRow(), 0);
    TailFrame frame = XyqFrame(Frame(40, 30, 2, 5, 20), 0, 0);
    frame.hasNeck = true;
    frame.NL1 = 8;
    frame.NL2 = 13;
    const korvane::XyqTable& table = korvane::XyqTableOneSystem();
    korvane::WriteTailXyq(form.Builder(), frame, table);
    for (int t = 0; t < 20; ++t) {
        // 8 in NL1 whatever the table (its column 9 is empty); NL2 takes table row 0's
        // column 10, since column 9 there is neither 8 nor 9.
        EXPECT_EQ(frame.At(8, t), 8) << t;
        EXPECT_EQ(frame.At(13, t), 9) << t;
        EXPECT_EQ(Row(frame, t, 9, 12), (std::vector<int>{table[t][10], table[t][11], table[t][12], table[t][9]}))
            << t;
        EXPECT_EQ(Row(frame, t, 14, 15), (std::vector<int>{table[t][13], table[t][14]})) << t;
        EXPECT_EQ(Row(frame, t, 6, 7), (std::vector<int>{table[t][7], table[t][8]})) << t;
    }
}

TEST_F(TailWriters, QdbKnitsThenCastsOff) {
    for (bool neck : {false, true}) {
        CMould& form = Make();
        if (neck) ShapedNeck(form);
        TailFrame frame = Frame(30, 30, 3, 2, 16);
        frame.TL = 2;
        frame.TR = 12;
        frame.hasNeck = neck;
        frame.NL1 = 5;
        frame.NL2 = 8;
        korvane::WriteTailQdb(form.Builder(), frame);
        // Over the neck window only odd t + x knit; rows 12 to 15 cast off.
        EXPECT_EQ(Text(Row(frame, 0, 1, 13)), neck ? ".88880808888." : ".88888888888.");
        EXPECT_EQ(Text(Row(frame, 1, 1, 13)), neck ? ".88808088888." : ".88888888888.");
        for (int t = 12; t < 16; ++t) {
            EXPECT_EQ(Row(frame, t, 1, 13), (std::vector<int>{kKept, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, kKept}))
                << t;
        }
        EXPECT_EQ(Text(Row(frame, 16, 1, 13)), ".............");
    }
}

}  // namespace tail_writers_test
