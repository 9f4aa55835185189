// The ZTT head-yarn tails: the general writer's layouts, the special writers and the
// writer for the earlier sinker setting, each checked cell by cell on a frame made by hand.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_section.h"
#include "korvane/shaping/tail_ztt_parts.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/korvane/shaping/straight_piece.h"

namespace tail_ztt_test {

using korvane::CMould;
using korvane::TailFrame;
using Codes = std::vector<int>;
namespace id = korvane::mould_id;

constexpr uint8_t kUntouched = 77;

// A plane of `width` × `height` cells filled with kUntouched, framed by guard rows below
// and above and by padding right of every row, so that a write outside the plane shows.
class Canvas {
public:
    static constexpr int kGuardRows = 3;
    static constexpr int kPadding = 8;

    Canvas(int width, int height)
        : width_(width), height_(height), stride_(width + kPadding),
          buffer_(static_cast<size_t>((height + 2 * kGuardRows) * (width + kPadding)), kUntouched) {}

    TailFrame Frame() {
        TailFrame frame;
        frame.plane = buffer_.data() + static_cast<size_t>(kGuardRows * stride_);
        frame.width = width_;
        frame.height = height_;
        frame.stride = stride_;
        return frame;
    }

    // Whether every byte outside the plane still holds kUntouched.
    bool OutsideUntouched() const {
        for (int row = 0; row < height_ + 2 * kGuardRows; ++row) {
            const bool inside = row >= kGuardRows && row < kGuardRows + height_;
            for (int col = 0; col < stride_; ++col) {
                if (inside && col < width_) continue;
                if (buffer_[static_cast<size_t>(row * stride_ + col)] != kUntouched) return false;
            }
        }
        return true;
    }

private:
    int width_;
    int height_;
    int stride_;
    std::vector<uint8_t> buffer_;
};

// The piece's tail frame with the ZTT edge columns.
struct Piece {
    int L = 0;
    int R = 0;
    int BL = 20;
    int topWidth = 30;
    int systems = 1;
    bool customRib = false;
    int x0 = 5;
    int tailBase = 10;
    int n = 32;
};

TailFrame FrameOf(Canvas& canvas, const Piece& p) {
    TailFrame f = canvas.Frame();
    f.x0 = p.x0;
    f.tailBase = p.tailBase;
    f.n = p.n;
    f.systems = p.systems;
    f.customRib = p.customRib;
    f.L = p.L;
    f.R = p.R;
    f.topWidth = p.topWidth;
    f.BL = p.BL;
    f.BR = p.BL + p.topWidth - 1;
    f.TL = p.L >= 0 ? f.BL - p.L : f.BL;
    f.TR = p.R >= 0 ? f.BR + p.R : f.BR;
    f.centre = p.BL + p.topWidth / 2;
    return f;
}

// Tail rows from..from + count - 1 of piece column x.
Codes ColumnCodes(const TailFrame& f, int x, int from, int count) {
    Codes codes;
    for (int t = from; t < from + count; ++t) codes.push_back(f.At(x, t));
    return codes;
}

// Piece columns from..to of tail row t.
Codes RowCodes(const TailFrame& f, int t, int from, int to) {
    Codes codes;
    for (int x = from; x <= to; ++x) codes.push_back(f.At(x, t));
    return codes;
}

Codes Join(std::initializer_list<Codes> parts) {
    Codes all;
    for (const Codes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

Codes Repeat(int code, int count) { return Codes(static_cast<size_t>(count), code); }

class TailZtt : public mould_fixture::MouldTest {
protected:
    // A form under `ini` whose executed piece was stored with `systems` systems and,
    // when neckMode is set, a neck row.
    CMould& Form(const std::string& ini, int systems, int neckMode = 0) {
        CMould& form = Make(ini);
        korvane::tagSHAPEINFO& info = doc_.GetShapePiece(0).info;
        info = {};
        info.flags = static_cast<uint32_t>(systems) << 2;
        if (neckMode != 0) {
            info.neckRow = 10;
            info.neckMode = static_cast<int16_t>(neckMode);
            info.baseWidth = 6;
            info.offset = 0;
        }
        return form;
    }

    // A frame with the piece's records as stored in the design.
    TailFrame Stored(TailFrame frame) const {
        frame.records = &doc_.GetShapePiece(0);
        return frame;
    }

    Canvas canvas_{80, 60};
};

TEST_F(TailZtt, TwoBlockWithOneSystemCarriesTheRaisedFsyn2InTheRightBlock) {
    struct Case {
        const char* ini;
        int carrier;
    };
    for (const Case& c : {Case{"[InitData]\nFSYN2=3\n", 11}, Case{"[InitData]\nFSYN2=12\n", 12}}) {
        SCOPED_TRACE(c.ini);
        canvas_ = Canvas(80, 60);
        CMould& form = Form(c.ini, 1);
        const TailFrame f = FrameOf(canvas_, {.L = 13, .R = 6});
        korvane::WriteTailZtt(form.Builder(), Stored(f));
        const int c8 = 160 + c.carrier;
        const int c9 = 140 + c.carrier;
        // The edge column: RA moved up one entry, carried from entry 2, four empty rows
        // and the closing 0 8 0 8.
        const Codes edge = {0,  186, c8, c8,  c8, 186, c8, c8, 186, c8, c8, c8, 186, c8, c8,
                            c8, 186, c8, c8, c8, c8, 0,  0,  0,   0,  0,  0,  8,   0,  8};
        EXPECT_EQ(ColumnCodes(f, f.TR, 0, 30), edge);
        const Codes second = Join({{0, 186, c9, c9, 0, c9, c9, 0}, Repeat(c9, 13), {110, 0, 0, 0, 0, 0, 8, 0, 8}});
        EXPECT_EQ(ColumnCodes(f, f.TR - 2, 0, 30), second);
    }
}

TEST_F(TailZtt, TwoBlockMode12WithMissingCarriersKeepsPlainCodesAndAddsRows18And19) {
    CMould& form = Form("[InitData]\nFSYN3=0\n", 2);
    const TailFrame f = FrameOf(canvas_, {.L = 2, .R = 13, .systems = 2});
    korvane::WriteTailZtt(form.Builder(), Stored(f));
    // RA from entry 2, no carriers; row 19 of the edge column is the extra row's 0.
    const Codes edge = {186, 8, 8, 8, 186, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 186, 8, 8, 8, 0, 0, 8, 0, 8};
    EXPECT_EQ(ColumnCodes(f, f.TR, 0, 24), edge);
    for (int x = f.BR + 1; x <= f.TR; ++x) {
        for (int t = 0; t < 24; ++t) {
            const int code = f.At(x, t);
            EXPECT_FALSE(code > 140 && code <= 176) << "carrier at " << x << ", " << t;
        }
    }
    // Row 18: the remaining columns alternate from 0, the middle knits, the left overhang tucks.
    EXPECT_EQ(RowCodes(f, 18, f.TR - 12, f.TR - 5), (Codes{8, 0, 8, 0, 8, 0, 8, 0}));
    EXPECT_EQ(RowCodes(f, 18, f.BL, f.BR), Repeat(8, 30));
    EXPECT_EQ(RowCodes(f, 18, f.TL, f.BL - 1), (Codes{186, 186}));
    EXPECT_EQ(RowCodes(f, 19, f.TR - 12, f.TR), (Codes{0, 110, 0, 110, 0, 110, 0, 110, 0, 110, 0, 110, 0}));
}

TEST_F(TailZtt, TwoBlockSizeMarksGoAboveTheMiddleWithOrWithoutACentreMark) {
    for (const bool dialogNeck : {false, true}) {
        SCOPED_TRACE(dialogNeck);
        canvas_ = Canvas(80, 60);
        CMould& form = Form("", 2);
        form.SetSelection(id::kMarkStyle, 1);  // "挑孔"
        form.SetSelection(id::kSizeMarks, 4);  // "M"
        if (dialogNeck) {  // a neck in the dialog takes the centre mark away
            form.SetSelection(id::kNeckMode, 3);
            form.SetText(id::kNeckPosition, "10");
        }
        form.SetText(id::kLeftShoulder, "14");
        const TailFrame f = FrameOf(canvas_, {.L = 2, .R = 13, .systems = 2});
        korvane::WriteTailZtt(form.Builder(), Stored(f));
        // h = 20: the marks on tail row 21, (14 - 12) / 2 = 1 needle in from BL + 1.
        for (int x : {22, 25, 28, 31}) EXPECT_EQ(f.At(x, 21), 61) << x;
        EXPECT_EQ(f.At((f.BL + f.BR) / 2, 21), dialogNeck ? 8 : 61);
        EXPECT_EQ(f.At(22, 22), 8);  // no second row for a hole mark
    }
}

TEST_F(TailZtt, BothNegativeKeepsTheOverhangColumnsOfTheBody) {
    CMould& form = Form("", 1);
    const TailFrame f = FrameOf(canvas_, {.L = -3, .R = -2});
    korvane::WriteTailZtt(form.Builder(), Stored(f));
    for (int t = 4; t <= 11; ++t) EXPECT_EQ(RowCodes(f, t, f.TL, f.TR), Join({Repeat(8, 3), Repeat(0, 27)})) << t;
    EXPECT_EQ(RowCodes(f, 14, f.TL, f.TR), Join({Repeat(0, 28), Repeat(8, 2)}));
    EXPECT_EQ(RowCodes(f, 22, f.TL, f.TR), Join({Repeat(15, 3), Repeat(0, 27)}));
    EXPECT_EQ(RowCodes(f, 26, f.TL, f.TR), Join({Repeat(0, 3), Repeat(8, 27)}));
    EXPECT_EQ(RowCodes(f, 31, f.TL, f.TR), Join({Repeat(0, 28), Repeat(15, 2)}));
    EXPECT_EQ(f.At(f.TL, 32), kUntouched);
}

TEST_F(TailZtt, StairWidensByANeedleARowFromBeyondTheBodyEdge) {
    CMould& form = Form("", 1);
    const TailFrame f = FrameOf(canvas_, {.L = 7, .R = 4});
    korvane::WriteTailZtt(form.Builder(), Stored(f));
    // TL = 13, BL = 20, BR = 49, TR = 53.
    EXPECT_EQ(RowCodes(f, 0, 13, 53), Join({Repeat(0, 6), Repeat(8, 32), Repeat(0, 3)}));
    EXPECT_EQ(RowCodes(f, 1, 13, 53), Join({Repeat(0, 5), {8, 0}, Repeat(8, 30), {0, 8}, Repeat(0, 2)}));
    EXPECT_EQ(RowCodes(f, 7, 13, 53), Repeat(8, 41));
    EXPECT_EQ(RowCodes(f, 8, 13, 53), Repeat(kUntouched, 41));  // 8 rows for m = 7
}

TEST_F(TailZtt, NarrowTopWithOneNeedleOverhangStartsTheBodyNextToTheEdge) {
    CMould& form = Form("", 1);
    const TailFrame f = FrameOf(canvas_, {.L = 1, .R = 2, .topWidth = 12});
    korvane::WriteTailZtt(form.Builder(), Stored(f));
    // TL = 19: NE, then BE and BO from TL + 1; the right edge TR = 33 with one RC column.
    EXPECT_EQ(RowCodes(f, 0, 19, 22), (Codes{8, 8, 8, 8}));
    EXPECT_EQ(RowCodes(f, 3, 19, 22), (Codes{186, 8, 61, 8}));
    EXPECT_EQ(RowCodes(f, 3, 30, 33), (Codes{8, 61, 9, 0}));
    EXPECT_EQ(RowCodes(f, 4, 19, 33), (Codes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(f.At(19, 24), kUntouched);
}

TEST_F(TailZtt, NeckLayoutWritesItsTwentyFourRowsWhateverTheTailHeight) {
    CMould& form = Form("", 1, 3);
    const TailFrame f = FrameOf(canvas_, {.L = 4, .R = 4, .n = 16});
    korvane::WriteTailZtt(form.Builder(), Stored(f));
    // The neck window: centre 35 - half(6) + 1 = 33 to 38, KA, 0, KB, 0, KA, 0.
    EXPECT_EQ(RowCodes(f, 1, 33, 38), (Codes{9, 0, 0, 0, 9, 0}));
    EXPECT_EQ(RowCodes(f, 2, 33, 38), (Codes{9, 0, 8, 0, 9, 0}));
    EXPECT_EQ(f.At(33, 23), 9);
    EXPECT_EQ(f.At(33, 24), kUntouched);
    // L = 4 > 2: row 0 from TL to TL + 1 is cleared after the rows.
    EXPECT_EQ(RowCodes(f, 0, f.TL, f.TL + 3), (Codes{0, 0, 9, 0}));
}

TEST_F(TailZtt, NeckLayoutWithMissingCarriersShiftsItsTables) {
    for (const bool missing : {false, true}) {
        SCOPED_TRACE(missing);
        canvas_ = Canvas(80, 60);
        CMould& form = Form(missing ? "[InitData]\nFSYN3=0\n" : "", 2, 3);
        const TailFrame f = FrameOf(canvas_, {.L = 4, .R = 4, .systems = 2});
        korvane::WriteTailZtt(form.Builder(), Stored(f));
        // NE entries 9 to 14 one row down; RE entries 1 to 22 one row up.
        // (Row 0 of the edge is cleared afterwards for L > 2.)
        const Codes ne = missing ? Codes{0, 8, 8, 186, 0, 0, 0, 0, 8, 8, 186, 8, 8, 8, 8, 186}
                                 : Codes{0, 8, 8, 186, 0, 0, 0, 0, 8, 8, 8, 186, 8, 8, 8, 186};
        EXPECT_EQ(ColumnCodes(f, f.TL, 0, 16), ne);
        const Codes re = missing ? Codes{0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 186, 8, 8, 8, 186}
                                 : Codes{0, 0, 0, 0, 0, 8, 8, 8, 8, 186, 8, 8, 8, 186, 8};
        EXPECT_EQ(ColumnCodes(f, f.TR, 0, 15), re);
        // BO[3] and BO[4] become 8 and 61 on the body's second column.
        EXPECT_EQ(ColumnCodes(f, f.BL + 1, 3, 2), missing ? (Codes{8, 61}) : (Codes{61, 0}));
    }
}

TEST_F(TailZtt, NeckWriterReadsItsShiftedTablesOneEntryOnUnlessTall) {
    struct Case {
        bool customRib;
        int systems;
        int rows;
    };
    const Codes re = {8, 8, 8, 8, 186, 8, 186, 8, 8, 8, 186, 8, 8, 8, 8, 186, 8};
    for (const Case& c : {Case{false, 1, 16}, Case{true, 1, 16}, Case{false, 2, 16}, Case{true, 2, 17}}) {
        SCOPED_TRACE(testing::Message() << c.customRib << " " << c.systems);
        canvas_ = Canvas(80, 60);
        CMould& form = Form("", c.systems, 3);
        if (c.customRib) form.CheckRadio(id::kStandardRib, id::kCustomRibRadio, id::kCustomRibRadio);
        const TailFrame f = FrameOf(canvas_, {.L = 4, .R = 4, .systems = c.systems, .customRib = c.customRib});
        korvane::WriteTailZttNeck(form.Builder(), Stored(f));
        const int o = c.rows == 17 ? 0 : 1;
        EXPECT_EQ(ColumnCodes(f, f.TR, 0, c.rows), Codes(re.begin() + o, re.end()));
        EXPECT_EQ(f.At(f.TR, c.rows), kUntouched);
    }
}

TEST_F(TailZtt, TwoCarrierGroupsAndClosingColumns) {
    struct Case {
        int L;
        Codes row6;
        Codes row13;
    };
    const Case cases[] = {
        {13, {161, 0, 141, 0, 161, 0, 141, 0, 186, 0, 0, 0, 0, 0}, {8, 0, 9, 0, 8, 0, 9, 0, 8, 8, 9, 8, 9, 186}},
        {21,
         Join({{161, 0, 141, 0, 161, 0, 141, 0, 161, 0, 141, 0, 186}, Repeat(0, 9)}),
         Join({{8, 0, 9, 0, 8, 0, 9, 0, 8, 0, 9, 0, 8}, {8, 9, 8, 9, 8, 9, 8, 9}, {186}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.L);
        canvas_ = Canvas(80, 60);
        CMould& form = Form("[InitData]\nFSYN3=0\n", 2);
        const TailFrame f = FrameOf(canvas_, {.L = c.L, .R = 6, .systems = 2, .n = 19});
        korvane::WriteTailZttTwoCarrier(form.Builder(), Stored(f));
        EXPECT_EQ(RowCodes(f, 6, f.TL, f.TL + c.L), c.row6);
        EXPECT_EQ(RowCodes(f, 13, f.TL, f.TL + c.L), c.row13);
        EXPECT_EQ(f.At(f.TL, 19), kUntouched);
    }
}

TEST_F(TailZtt, StairRibWritesOneRowMoreThanTheStair) {
    CMould& form = Form("", 2);
    const TailFrame f = FrameOf(canvas_, {.L = 12, .R = 3, .systems = 2, .customRib = true});
    korvane::WriteTailZttStairRib(form.Builder(), Stored(f));
    EXPECT_EQ(RowCodes(f, 12, f.TL, f.TR), Repeat(8, 45));
    EXPECT_EQ(f.At(f.TL, 13), kUntouched);
}

TEST_F(TailZtt, NarrowRibOverhangColumns) {
    CMould& form = Form("", 2);
    const TailFrame f = FrameOf(canvas_, {.L = 6, .R = 6, .topWidth = 12, .systems = 2, .customRib = true, .n = 17});
    korvane::WriteTailZttNarrowRib(form.Builder(), Stored(f));
    EXPECT_EQ(RowCodes(f, 0, f.TL, f.TL + 5), (Codes{8, 0, 9, 0, 8, 9}));
    EXPECT_EQ(RowCodes(f, 2, f.TL, f.TL + 5), (Codes{186, 0, 9, 0, 8, 9}));
    EXPECT_EQ(RowCodes(f, 4, f.TR - 5, f.TR), (Codes{9, 8, 0, 9, 0, 186}));
    EXPECT_EQ(RowCodes(f, 4, f.BL, f.BL + 1), (Codes{8, 61}));
    EXPECT_EQ(f.At(f.TL, 17), kUntouched);
}

TEST_F(TailZtt, OldSinkLeavesATailOverANeckAlone) {
    CMould& form = Form("[InitData]\nNEW_SINK=0\n", 1, 3);
    const TailFrame f = FrameOf(canvas_, {.L = 4, .R = 4});
    korvane::WriteTailZttOldSink(form.Builder(), Stored(f));
    for (int t = 0; t < 32; ++t) EXPECT_EQ(RowCodes(f, t, 0, 74), Repeat(kUntouched, 75)) << t;
}

TEST_F(TailZtt, OldSinkOneSystemStairAlternatesByPlaneParity) {
    for (const int x0 : {5, 6}) {
        SCOPED_TRACE(x0);
        canvas_ = Canvas(80, 60);
        CMould& form = Form("", 1);
        const TailFrame f = FrameOf(canvas_, {.L = 2, .R = 2, .x0 = x0, .n = 4});
        korvane::WriteTailZttOldSink(form.Builder(), Stored(f));
        const bool odd = (x0 + f.TL) % 2 != 0;
        EXPECT_EQ(RowCodes(f, 0, f.TL, f.TL + 2), odd ? (Codes{8, 9, 8}) : (Codes{9, 8, 8}));
        EXPECT_EQ(RowCodes(f, 1, f.TL, f.TL + 2), odd ? (Codes{9, 8, 8}) : (Codes{8, 9, 8}));
        EXPECT_EQ(f.At(f.TL, 4), kUntouched);
    }
}

TEST_F(TailZtt, OldSinkTwoSystemsTucksTheLastLeftColumnOverItsCarrier) {
    struct Case {
        int L;
        int row4;
    };
    // L odd: the column is LO with a plain 9 on row 5; L even: LE with a carried 8.
    for (const Case& c : {Case{13, 143}, Case{14, 163}}) {
        SCOPED_TRACE(c.L);
        canvas_ = Canvas(80, 60);
        CMould& form = Form("[InitData]\nFSYN1=3\nFSYN2=5\n", 2);
        const TailFrame f = FrameOf(canvas_, {.L = c.L, .R = 13, .systems = 2});
        korvane::WriteTailZttOldSink(form.Builder(), Stored(f));
        EXPECT_EQ(ColumnCodes(f, f.BL - 1, 3, 3), (Codes{0, c.row4, 186}));
    }
}

TEST_F(TailZtt, OldSinkOneSystemLeftBlockEndsOnTheTransfer) {
    CMould& form = Form("", 1);
    const TailFrame f = FrameOf(canvas_, {.L = 13, .R = 13});
    korvane::WriteTailZttOldSink(form.Builder(), Stored(f));
    EXPECT_EQ(RowCodes(f, 21, f.TL, f.TL + 2), (Codes{110, 0, 110}));
    // LT with carrier 1 on its 8s, 9s plain.
    EXPECT_EQ(ColumnCodes(f, f.TL, 0, 8), (Codes{0, 0, 161, 9, 186, 9, 161, 186}));
}

TEST(TailZttColumn, ReadsAndWritesStayWithinTheTable) {
    korvane::ztt::Column column{8, 9, 8, 9, 40};
    EXPECT_EQ(column.Size(), 5);
    EXPECT_EQ(column.At(-1), 0);
    EXPECT_EQ(column.At(5), 0);
    column.Set(5, 7);
    column.Set(-1, 7);
    column.Carry(-2, 30, 4, 5);
    column.Move(1, 3, 3);  // entries 1..3 to 3..5: entry 5 lies past the end
    EXPECT_EQ((Codes{column.At(0), column.At(1), column.At(2), column.At(3), column.At(4)}),
              (Codes{164, 145, 164, 145, 164}));
    korvane::ztt::Column knit{8, 9, 8, 9};
    knit.Carry(0, 9, 1, 2, true);
    EXPECT_EQ((Codes{knit.At(0), knit.At(1), knit.At(2), knit.At(3)}), (Codes{161, 9, 161, 9}));
}

// Every ZTT writer on a 40-needle plane with overhangs the layouts do not foresee writes
// inside the plane only.
TEST_F(TailZtt, OddOverhangsWriteInsideThePlaneOnly) {
    using Writer = void (*)(const korvane::PieceBuilder&, const TailFrame&);
    const Writer writers[] = {korvane::WriteTailZtt,          korvane::WriteTailZttNeck,
                              korvane::WriteTailZttTwoCarrier, korvane::WriteTailZttStairRib,
                              korvane::WriteTailZttNarrowRib,  korvane::WriteTailZttOldSink};
    const int overhangs[] = {-30, -1, 0, 1, 13, 30};
    for (int systems = 1; systems <= 2; ++systems) {
        for (const int neckMode : {0, 3}) {
            CMould& form = Form(systems == 2 ? "[InitData]\nFSYN4=0\n" : "", systems, neckMode);
            // Tuck marks, the most of them, so that the marks reach beyond the piece too.
            form.SetSelection(id::kMarkStyle, 2);
            form.SetSelection(id::kSizeMarks, 8);
            form.SetText(id::kLeftShoulder, "60");
            for (const bool customRib : {false, true}) {
                for (const int topWidth : {12, 30}) {
                    for (const int L : overhangs) {
                        for (const int R : overhangs) {
                            for (const Writer writer : writers) {
                                for (const int x0 : {-5, 3, 30}) {
                                    Canvas canvas(40, 30);
                                    const TailFrame f = FrameOf(canvas, {.L = L, .R = R, .BL = 8, .topWidth = topWidth,
                                                                         .systems = systems, .customRib = customRib,
                                                                         .x0 = x0, .tailBase = 5, .n = 48});
                                    writer(form.Builder(), Stored(f));
                                    ASSERT_TRUE(canvas.OutsideUntouched())
                                        << systems << " " << neckMode << " " << customRib << " " << topWidth << " "
                                        << L << " " << R << " " << x0;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

}  // namespace tail_ztt_test

namespace tail_ztt_test {

// The straight piece with the ZTT head yarn, executed and placed through the dispatcher.
class TailZttPlaced : public straight_piece::StraightPieceTest {};

TEST_F(TailZttPlaced, NarrowTopPieceGetsItsTwentyFourRowsAboveTheBody) {
    CMould& form = MakeStraightPiece();
    form.SetSelection(id::kTailStyle, 4);  // "ZTT"
    form.SetText(id::kLeftOverhang, "3");
    form.SetText(id::kRightOverhang, "3");
    ASSERT_TRUE(Execute());
    ASSERT_EQ(form.Builder().GetTailMode(), 6);
    constexpr int kWidth = 24;
    constexpr int kHeight = 160;
    std::vector<uint8_t> plane(static_cast<size_t>(kWidth * kHeight), kUntouched);
    korvane::WriteTailSection(*doc_.Pieces()[0].made, plane.data(), kWidth, kHeight, zt::POINT{5, 1});
    // Tail row 0 lies on plane row 123 (23 rib and 100 body rows); the piece's box starts
    // with the left overhang, so the tail's left edge is on plane column 4 and the body's
    // first column on 7.
    const auto row = [&](int r, int from, int to) {
        Codes codes;
        for (int c = from; c <= to; ++c) codes.push_back(plane[static_cast<size_t>(r * kWidth + c)]);
        return codes;
    };
    EXPECT_EQ(row(123 + 3, 4, 8), (Codes{186, 0, 9, 8, 61}));
    EXPECT_EQ(row(123 + 3, 17, 21), (Codes{8, 61, 0, 0, 0}));
    EXPECT_EQ(row(123 + 23, 4, 21), (Codes{186, 0, 9, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 8, 0, 9, 0, 8}));
    EXPECT_EQ(row(123 + 24, 0, 23), Repeat(kUntouched, 24));
    EXPECT_EQ(row(122, 0, 23), Repeat(kUntouched, 24));
}

}  // namespace tail_ztt_test
