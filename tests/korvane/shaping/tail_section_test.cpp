// The tail frame of an executed piece, the centre and size marks, and the dispatcher:
// which writer each tail mode reaches (recorded), and the straight piece's whole tail.

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/tail_frame.h"
#include "korvane/shaping/tail_section.h"
#include "tests/korvane/shaping/straight_piece.h"

namespace tail_section_test {

using korvane::CMould;
using korvane::TailFrame;
namespace id = korvane::mould_id;

using Style = mould_fixture::TailStyle;
using enum mould_fixture::TailStyle;

// Writers that record their call instead of writing.
enum Writer {
    kNone,
    kStdWriter,
    kXyqWriter,
    kQdbWriter,
    kZttWriter,
    kZttNeck,
    kZttTwoCarrier,
    kZttStairRib,
    kZttNarrowRib,
    kZttOldSink,
    kMode20Custom,
    kMode17,  // kMode17 + m - 17 for modes 17 to 30
};

struct Call {
    int writer = kNone;
    const korvane::XyqTable* table = nullptr;
    int32_t x0 = 0;
    int32_t y0 = 0;
};

std::vector<Call>& Calls() {
    static std::vector<Call> calls;
    return calls;
}

template <int W>
void Record(const korvane::PieceBuilder& /*form*/, const TailFrame& frame) {
    Calls().push_back({W, nullptr, frame.x0, frame.y0});
}

void RecordXyq(const korvane::PieceBuilder& /*form*/, const TailFrame& frame, const korvane::XyqTable& table) {
    Calls().push_back({kXyqWriter, &table, frame.x0, frame.y0});
}

template <size_t... I>
void SetNegative(korvane::TailWriters& writers, std::index_sequence<I...> /*modes*/) {
    ((writers.negative[I] = &Record<kMode17 + static_cast<int>(I)>), ...);
}

korvane::TailWriters Recorders() {
    korvane::TailWriters w;
    w.std = &Record<kStdWriter>;
    w.xyq = &RecordXyq;
    w.qdb = &Record<kQdbWriter>;
    w.ztt = &Record<kZttWriter>;
    w.zttNeck = &Record<kZttNeck>;
    w.zttTwoCarrier = &Record<kZttTwoCarrier>;
    w.zttStairRib = &Record<kZttStairRib>;
    w.zttNarrowRib = &Record<kZttNarrowRib>;
    w.zttOldSink = &Record<kZttOldSink>;
    w.mode20Custom = &Record<kMode20Custom>;
    SetNegative(w, std::make_index_sequence<14>{});
    return w;
}

class TailSection : public straight_piece::StraightPieceTest {
protected:
    TailSection() { Calls().clear(); }

    // Runs the dispatcher with the recorders on a small plane; the writers it called.
    std::vector<int> Dispatch(const CMould& form, zt::POINT origin = {1, 1}) {
        Calls().clear();
        std::vector<uint8_t> plane(64 * 64, 0);
        korvane::WriteTailSection(Placed(form), plane.data(), 64, 64, origin, Recorders());
        std::vector<int> writers;
        for (const Call& call : Calls()) writers.push_back(call.writer);
        return writers;
    }
};

TEST_F(TailSection, DispatchPicksOneWriterByModeSystemsRibAndSink) {
    const std::string oldSink = "[InitData]\nNEW_SINK=0\n";
    const std::string fsyn3Unset = "[InitData]\nFSYN3=0\n";
    struct Case {
        const char* what;
        std::string ini;
        Style style;
        int left, right, topWidth;
        bool twoSystems, customRib, neck;
        std::vector<int> writers;
    };
    const std::vector<Case> cases = {
        {"NO", "", kNo, 3, 3, 200, false, false, false, {}},
        {"STD", "", kStd, 3, 3, 200, false, false, false, {kStdWriter}},
        {"QDB with negative overhangs", "", kQdb, -3, -7, 200, false, false, false, {kQdbWriter}},
        {"mode 6, two systems, custom rib", "", kZtt, 2, 2, 18, true, true, false, {kZttNarrowRib}},
        {"mode 6, one system, custom rib", "", kZtt, 2, 2, 18, false, true, false, {kZttWriter}},
        {"mode 6, one system, custom rib, old sink", oldSink, kZtt, 2, 2, 18, false, true, false, {kZttOldSink}},
        {"mode 7, FSYN3 0", fsyn3Unset, kZtt, 13, 6, 200, true, false, false, {kZttTwoCarrier}},
        {"mode 9, FSYN3 0", fsyn3Unset, kZtt, 8, 13, 200, true, false, false, {kZttTwoCarrier}},
        {"mode 7, FSYN3 set", "", kZtt, 13, 6, 200, true, false, false, {kZttWriter}},
        {"mode 7, one system, FSYN3 0", fsyn3Unset, kZtt, 13, 6, 200, false, false, false, {kZttWriter}},
        {"mode 7, FSYN3 0, old sink", oldSink + "FSYN3=0\n", kZtt, 13, 6, 200, true, false, false, {kZttOldSink}},
        {"mode 10, two systems, custom rib", "", kZtt, 10, 3, 200, true, true, false, {kZttStairRib}},
        {"mode 15, two systems, custom rib", "", kZtt, 3, 3, 200, true, true, false, {kZttStairRib}},
        {"mode 10, two systems, standard rib", "", kZtt, 10, 3, 200, true, false, false, {kZttWriter}},
        {"mode 12, old sink", oldSink, kZtt, 3, 13, 200, false, false, false, {kZttOldSink}},
        {"ZTT with the neck flag", "", kZtt, 3, 3, 200, false, false, true, {kZttNeck}},
        {"ZTT with the neck flag, old sink", oldSink, kZtt, 3, 3, 200, false, false, true, {kStdWriter}},
        {"mode 17", "", kStd, -3, -7, 200, false, false, false, {kMode17}},
        {"mode 20", "", kStd, -6, 13, 200, true, false, false, {kMode17 + 3}},
        {"mode 20, two systems, custom rib", "", kStd, -6, 13, 200, true, true, false, {kMode20Custom}},
        {"mode 30", "", kXyq, -2, 4, 200, false, false, false, {kMode17 + 13}},
    };
    for (const Case& c : cases) {
        const CMould& form = TailPiece(c.ini, c.style, c.left, c.right, c.topWidth, c.twoSystems, c.customRib, c.neck);
        EXPECT_EQ(Dispatch(form), c.writers) << c.what << " (tail mode " << form.Builder().GetTailMode() << ")";
    }
}

TEST_F(TailSection, XyqGetsTheTableOfItsSystemsAndOriginIsOneBased) {
    for (bool twoSystems : {false, true}) {
        const CMould& form = TailPiece("", kXyq, 3, 3, 200, twoSystems, false, false);
        ASSERT_EQ(Dispatch(form, {7, 4}), std::vector<int>{kXyqWriter});
        const Call& call = Calls().front();
        EXPECT_EQ(call.table, twoSystems ? &korvane::XyqTableTwoSystems() : &korvane::XyqTableOneSystem());
        EXPECT_EQ(call.x0, 6);
        EXPECT_EQ(call.y0, 3);
    }
}

TEST_F(TailSection, NewSinkIsReadOnEveryCall) {
    const CMould& form = TailPiece("", kZtt, 3, 3, 200, false, false, false);
    EXPECT_EQ(Dispatch(form), std::vector<int>{kZttWriter});
    folder_.WriteIni("[InitData]\nNEW_SINK=0\n");
    EXPECT_EQ(Dispatch(form), std::vector<int>{kZttOldSink});
}

TEST_F(TailSection, FrameOfTheExecutedStraightPiece) {
    MakeStraightPiece();
    ASSERT_TRUE(Execute());
    std::vector<uint8_t> plane(60 * 200, 0);
    const TailFrame frame = korvane::MakeTailFrame(form_->Builder(), doc_.GetShapePiece(0), form_->GetRibHeight(), plane.data(), 58, 200, 20, 7);
    EXPECT_EQ(frame.stride, 60);
    EXPECT_EQ(frame.n, straight_piece::kTailRows);
    EXPECT_EQ(frame.tailBase, 7 + straight_piece::kRibRows + straight_piece::kBodyRows);
    EXPECT_EQ(frame.systems, 1);
    EXPECT_EQ(frame.topWidth, 12);
    EXPECT_EQ(frame.BL, 0);
    EXPECT_EQ(frame.BR, 11);
    EXPECT_EQ(frame.centre, 5);  // half of 12, less one
    EXPECT_FALSE(frame.hasNeck);

    // The first points of the tail's edges by tail mode; the bounding box takes in a
    // left overhang, so with L = 3 the body starts at BL = 3 (BR = 14).
    struct Case {
        Style style;
        int left, right, tl, tr;
    };
    const Case cases[] = {
        {kStd, 3, 4, 0, 14},  {kXyq, 3, 4, 0, 14}, {kQdb, 3, 4, 3, 14},
        {kZtt, 3, 4, 0, 18},  // mode 6, the plain outline
        {kStd, -2, 4, 0, 15},  // mode 30
    };
    for (const Case& c : cases) {
        form_->SetSelection(id::kTailStyle, c.style);
        form_->SetText(id::kLeftOverhang, std::to_string(c.left));
        form_->SetText(id::kRightOverhang, std::to_string(c.right));
        const TailFrame f = korvane::MakeTailFrame(form_->Builder(), doc_.GetShapePiece(0), form_->GetRibHeight(), plane.data(), 58, 200, 20, 7);
        EXPECT_EQ(f.TL, c.tl) << form_->Builder().GetTailMode();
        EXPECT_EQ(f.TR, c.tr) << form_->Builder().GetTailMode();
        EXPECT_EQ(f.L, c.left);
        EXPECT_EQ(f.R, c.right);
    }
}

TEST_F(TailSection, NeckWindowOfAnExecutedPiece) {
    // The straight piece with a neck of base width 4 whose edges narrow 3 needles each:
    // the neck stays within the start width, so the centre is half(12) - 1 and the window
    // runs from 5 - half(4) - 3 + 1 over 4 + 3 + 3 needles.
    CMould& form = MakeStraightPiece();
    straight_piece::SetNarrowingNeck(form);
    ASSERT_TRUE(Execute());
    std::vector<uint8_t> plane(60 * 200, 0);
    const korvane::PieceResult& made = *doc_.Pieces()[0].made;
    const TailFrame frame = korvane::MakeTailFrame(korvane::PieceBuilder(made.spec, made.settings), made.records,
                                                   made.figures.ribHeight, plane.data(), 60, 200, 0, 0);
    ASSERT_TRUE(frame.hasNeck);
    EXPECT_EQ(frame.centre, 5);
    EXPECT_EQ(frame.NL1, 1);
    EXPECT_EQ(frame.NL2, 10);
}

// The tail is the one of the piece as it was made: a form showing another head yarn and
// a zt.ini changed since change nothing of what is placed.
TEST_F(TailSection, ThePlacedTailIsThePieceAsMade) {
    MakeStraightPiece();
    ASSERT_TRUE(Execute());
    const auto place = [this] {
        std::vector<uint8_t> plane(60 * 200, 0);
        korvane::WriteTailSection(*doc_.Pieces()[0].made, plane.data(), 60, 200, {21, 1});
        return plane;
    };
    const std::vector<uint8_t> made = place();
    ASSERT_NE(std::count(made.begin(), made.end(), 8), 0);
    form_->SetSelection(id::kTailStyle, mould_fixture::kNo);
    form_->SetText(id::kLeftOverhang, "-5");
    ASSERT_TRUE(folder_.WriteIni("[InitData]\nNEW_SINK=0\nFSYN1=3\n"));
    EXPECT_EQ(place(), made);
}

// The straight piece's tail written at `origin` into a width × height plane of zeros with
// rows of 60 bytes, checked byte by byte against expected(column, row).
struct CanvasCase {
    const char* what;
    int32_t width, height;
    zt::POINT origin;
    int (*expected)(int col, int row);
};

TEST_F(TailSection, StraightPieceTailOnTheCanvas) {
    const CanvasCase cases[] = {
        // Tail rows 123-134 front knitting over columns 20-31, rows 135-142 both beds
        // alternating; nothing else.
        {"inside", 60, 200, {21, 1},
         [](int col, int row) {
             if (col < 20 || col > 31 || row < 123 || row > 142) return 0;
             return row <= 134 ? 8 : 8 + (row - 123 + col - 20) % 2;
         }},
        // 58 columns and 130 rows: of the tail's columns 56-67 and rows 123-142 only
        // columns 56 and 57 of rows 123-129 remain; the row padding stays.
        {"cut off", 58, 130, {57, 1}, [](int col, int row) { return col >= 56 && col <= 57 && row >= 123 ? 8 : 0; }},
    };
    for (const CanvasCase& c : cases) {
        MakeStraightPiece();
        ASSERT_TRUE(Execute());
        std::vector<uint8_t> plane(static_cast<size_t>(60 * c.height), 0);
        korvane::WriteTailSection(*doc_.Pieces()[0].made, plane.data(), c.width, c.height, c.origin);
        for (int row = 0; row < c.height; ++row) {
            for (int col = 0; col < 60; ++col)
                ASSERT_EQ(plane[static_cast<size_t>(row * 60 + col)], c.expected(col, row)) << c.what << " " << col << "," << row;
        }
    }
}

// A frame over a 40 × 20 plane of zeros: centre column 10 of a piece at plane column 4,
// tail row 0 at plane row 2.
class TailMarks : public mould_fixture::MouldTest {
protected:
    TailFrame Frame() {
        plane_.assign(40 * 20, 0);
        TailFrame frame;
        frame.plane = plane_.data();
        frame.width = 40;
        frame.height = 20;
        frame.stride = 40;
        frame.x0 = 4;
        frame.tailBase = 2;
        frame.n = 20;
        frame.centre = 10;
        return frame;
    }

    // The marked cells as (column, row, code).
    std::vector<std::vector<int>> Marks() const {
        std::vector<std::vector<int>> marks;
        for (int row = 0; row < 20; ++row) {
            for (int col = 0; col < 40; ++col) {
                const int code = plane_[static_cast<size_t>(row * 40 + col)];
                if (code != 0) marks.push_back({col, row, code});
            }
        }
        return marks;
    }

    std::vector<uint8_t> plane_;
};

TEST_F(TailMarks, CentreMarksLieSpacingNeedlesApart) {
    struct Case {
        int kind;  // "棉纱记号": 1 "挑孔", 2 "吊目"
        const char* spacing;
        std::vector<std::vector<int>> marks;
    };
    // c = 4 + 10 = 14 on plane row 3.
    const Case cases[] = {
        {1, "0", {{14, 3, 61}}},
        {1, "3", {{12, 3, 61}, {16, 3, 61}}},  // c - 2 and c + 2
        {1, "4", {{12, 3, 61}, {17, 3, 61}}},
        {2, "3", {{12, 3, 4}, {16, 3, 4}, {12, 4, 4}, {16, 4, 4}}},  // a tuck mark is doubled
        {0, "3", {}},
    };
    for (const Case& c : cases) {
        CMould& form = Make();
        form.SetSelection(id::kMarkStyle, c.kind);
        form.SetText(id::kMarkSpacing, c.spacing);
        korvane::WriteCentreMarks(form.Builder(), Frame());
        EXPECT_EQ(Marks(), c.marks) << c.kind << " spacing " << c.spacing;
    }

    // No centre mark over a neck that is neither mode 1 nor 2.
    CMould& form = Make();
    form.SetSelection(id::kMarkStyle, 1);
    form.SetSelection(id::kNeckMode, 3);
    form.SetText(id::kNeckPosition, "10");
    ASSERT_GT(form.Builder().GetNeckRow(), 0);
    korvane::WriteCentreMarks(form.Builder(), Frame());
    EXPECT_TRUE(Marks().empty());
}

TEST_F(TailMarks, SizeMarksCentreOverTheLeftShoulder) {
    struct Case {
        int kind, size;
        const char* shoulder;
        std::vector<std::vector<int>> marks;
    };
    const Case cases[] = {
        // Span 10, count 8: (10 - 24) / 2 is negative, so the marks start at base + 1.
        {1, 8, "10", {{6, 5, 61}, {9, 5, 61}, {12, 5, 61}, {15, 5, 61}, {18, 5, 61}, {21, 5, 61}, {24, 5, 61}, {27, 5, 61}}},
        // Span 19, count 4: (19 - 12) / 2 = 3.
        {1, 4, "19", {{9, 5, 61}, {12, 5, 61}, {15, 5, 61}, {18, 5, 61}}},
        {2, 2, "19", {{12, 5, 4}, {15, 5, 4}, {12, 7, 4}, {15, 7, 4}}},  // row2 gets the tuck's second mark
        {1, 0, "19", {}},
        {1, 4, "0", {}},
        {0, 4, "19", {}},
    };
    for (const Case& c : cases) {
        CMould& form = Make();
        form.SetSelection(id::kMarkStyle, c.kind);
        form.SetSelection(id::kSizeMarks, c.size);
        form.SetText(id::kLeftShoulder, c.shoulder);
        korvane::WriteSizeMarks(form.Builder(), Frame(), 5, 5, 7);
        EXPECT_EQ(Marks(), c.marks) << c.kind << " size " << c.size << " shoulder " << c.shoulder;
    }
}

}  // namespace tail_section_test
