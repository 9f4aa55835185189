#include "stovik/core/transfer_merge.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/win/message_box.h"
#include "stovik/core/transfer_pass_lines.h"
#include "tests/stovik/core/control_line_bytes.h"

namespace transfer_merge_test {

using stovik::MergeTransferPasses;
using stovik::MergeTransferPassesSingle;
using stovik::NeedleRowsView;
using stovik::TransferMergeSettings;
using stovik_test::FromLines;
using stovik_test::LineBytes;
using stovik_test::SetHalfBlock;
using stovik_test::SetLoop;
using stovik_test::ToLines;

constexpr uint16_t kCode1 = 0x0002;
constexpr uint16_t kCode2 = 0x0004;

// Needle rows with runs of colour codes.
class Pattern {
public:
    Pattern(int width, int height) : width_(width), height_(height), codes_(width * height, 0) {}
    // Needles from ... to (0-based, inclusive) of 1-based row get code.
    Pattern& Fill(int row, int from, int to, uint8_t code) {
        for (int x = from; x <= to; ++x) codes_[(row - 1) * width_ + x] = code;
        return *this;
    }
    NeedleRowsView View() const { return {codes_, width_, height_}; }
    std::vector<uint8_t>& Codes() { return codes_; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> codes_;
};

const TransferMergeSettings kSettings{27.5f, 0, 12};

// A line that transfers the colour-1 needles of its row on the front bed.
LineBytes TransferLine(uint16_t row) {
    LineBytes line{};
    SetHalfBlock(line, 0, row, 1, kCode1);
    return line;
}

// A line that knits with carrier 1.
LineBytes KnitLine(uint16_t row) {
    LineBytes line{};
    SetHalfBlock(line, 0, row, 2, kCode2);
    line[81] = 0x80;
    return line;
}

// Line bytes with the given bytes changed.
LineBytes With(LineBytes line, std::initializer_list<std::pair<int, uint8_t>> changes) {
    for (const auto& [at, value] : changes) line[at] = value;
    return line;
}

// The worked example: row 1 holds needles 10-40, row 2 needles 300-330.
Pattern ExamplePattern() {
    Pattern p(400, 4);
    p.Fill(1, 10, 40, 1).Fill(2, 300, 330, 1).Fill(3, 0, 399, 2);
    return p;
}

// Two transfer passes, an empty return pass, then three knitting lines, the third of
// which closes a repeat block over the two before it (lines 4-5 when unmerged).
struct Example {
    LineBytes left;
    LineBytes right;
    std::vector<LineBytes> lines;
};

Example BuildExample(bool leadingLine) {
    Example e;
    e.left = With(TransferLine(1), {{45, 0x11}});
    e.right = TransferLine(2);
    SetHalfBlock(e.right, 1, 2, 4, 0, kCode1);
    e.right[5] = 0x22;  // a carrier byte of the pass, not copied
    e.right[100] = 0x80;
    e.right[101] = 0x02;
    const LineBytes knit = KnitLine(3);
    LineBytes closing = KnitLine(3);
    const uint16_t shift = leadingLine ? 1 : 0;
    SetLoop(closing, 4 + shift, 5 + shift, 3);
    if (leadingLine) e.lines.push_back(KnitLine(3));
    e.lines.insert(e.lines.end(), {e.left, e.right, LineBytes{}, knit, closing, knit});
    return e;
}

// `target` with the passes of `other` in systems 3 and 4: rows, commands and masks of
// its four half-blocks, its racking bytes in 113 and 117.
LineBytes SecondPassExpected(LineBytes target, const LineBytes& other) {
    for (int hb = 0; hb < 4; ++hb) {
        for (const int k : {0, 1, 2, 3, 4, 6, 7, 8}) target[40 + 10 * hb + k] = other[10 * hb + k];
    }
    target[113] = other[100];
    target[117] = other[101];
    return target;
}

TEST(TransferMergeHeadSpan, ConvertsCentimetresAndAddsClearance) {
    struct Case {
        float cm;
        int gauge;
        int inches;
        int span;
    } const cases[] = {
        {27.5f, 12, 5, 190},  // two-system merge
        {27.5f, 12, 6, 202},  // single-system merge
        {27.5f, 7, 5, 111},
        {10.0f, 12, 5, 108},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(stovik::HeadSpan(c.cm, c.gauge, c.inches), c.span) << c.cm << " " << c.gauge;
    }
}

TEST(TransferMerge, PairAtEvenLineLeftPassLeadsAndLaterLoopsShrink) {
    zt::ScriptedMessageBoxes boxes;
    Example e = BuildExample(false);
    const Pattern p = ExamplePattern();
    std::vector<tagCNTLINE> lines = ToLines(e.lines);

    ASSERT_EQ(MergeTransferPasses(lines, p.View(), kSettings), 4);
    const std::vector<LineBytes> out = FromLines(lines);
    ASSERT_EQ(out.size(), 4u);
    const LineBytes merged = SecondPassExpected(e.left, e.right);
    EXPECT_EQ(merged[40], 2);
    EXPECT_EQ(merged[45], 0x11);  // the target's carrier byte stays
    EXPECT_EQ(out[0], merged);
    EXPECT_EQ(out[1], e.lines[3]);
    LineBytes closing = e.lines[4];
    SetLoop(closing, 2, 3, 3);
    EXPECT_EQ(out[2], closing);
    EXPECT_EQ(out[3], e.lines[5]);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST(TransferMerge, PairAtOddLineRightPassLeads) {
    zt::ScriptedMessageBoxes boxes;
    Example e = BuildExample(true);
    const Pattern p = ExamplePattern();
    std::vector<tagCNTLINE> lines = ToLines(e.lines);

    ASSERT_EQ(MergeTransferPasses(lines, p.View(), kSettings), 5);
    const std::vector<LineBytes> out = FromLines(lines);
    EXPECT_EQ(out[0], e.lines[0]);
    EXPECT_EQ(out[1], SecondPassExpected(e.right, e.left));
    LineBytes closing = e.lines[5];
    SetLoop(closing, 3, 4, 3);
    EXPECT_EQ(out[3], closing);
}

TEST(TransferMerge, EachPassMovesWithItsWorkingSystemFirst) {
    zt::ScriptedMessageBoxes boxes;
    const Pattern p = ExamplePattern();
    for (const int leftSystem : {1, 2}) {
        for (const int rightSystem : {1, 2}) {
            LineBytes left{};
            SetHalfBlock(left, 2 * (leftSystem - 1), 1, 1, kCode1);
            LineBytes right{};
            SetHalfBlock(right, 2 * (rightSystem - 1), 2, 1, kCode1);
            std::vector<tagCNTLINE> lines = ToLines({left, right, LineBytes{}, KnitLine(3)});
            ASSERT_EQ(MergeTransferPasses(lines, p.View(), kSettings), 2);
            LineBytes expected{};
            SetHalfBlock(expected, 0, 1, 1, kCode1);
            SetHalfBlock(expected, 4, 2, 1, kCode1);
            EXPECT_EQ(FromLines(lines)[0], expected) << leftSystem << "/" << rightSystem;
        }
    }
}

TEST(TransferMerge, GapMustExceedHeadSpanPlusGaugeForRackingThree) {
    zt::ScriptedMessageBoxes boxes;
    struct Case {
        uint8_t rack0;
        uint8_t rack1;
        int gap;  // first needle of the second pass minus last of the first
        bool merges;
    } const cases[] = {
        {0, 0, 191, true}, {0, 0, 190, false}, {0, 3, 202, false}, {0, 3, 203, true},
        {3, 0, 203, true}, {2, 2, 191, true},  {4, 0, 300, false},
    };
    for (const Case& c : cases) {
        Pattern p(400, 3);
        p.Fill(1, 10, 40, 1).Fill(2, 40 + c.gap, 40 + c.gap + 30, 1);
        std::vector<tagCNTLINE> lines =
            ToLines({With(TransferLine(1), {{101, c.rack0}}), With(TransferLine(2), {{101, c.rack1}}),
                     LineBytes{}, KnitLine(3)});
        EXPECT_EQ(MergeTransferPasses(lines, p.View(), kSettings), c.merges ? 2 : 4)
            << int(c.rack0) << "/" << int(c.rack1) << " gap " << c.gap;
    }
}

TEST(TransferMerge, CarrierBytesOfSystemsOneAndTwo) {
    zt::ScriptedMessageBoxes boxes;
    const Pattern p = ExamplePattern();
    struct Case {
        std::initializer_list<std::pair<int, uint8_t>> bytes;
        bool merges;
    } const cases[] = {
        {{{80, 0x80}, {83, 0x80}}, true},   // the writers' constant without the 0xAA mark
        {{{80, 0x80}, {98, 0xAA}}, false},  // carrier 9
        {{{83, 0x40}}, false},
        {{{81, 0x01}}, false},
        {{{84, 0x80}}, false},
        {{{86, 0x80}, {87, 0x80}}, true},   // systems 3 and 4 do not count
    };
    for (const Case& c : cases) {
        Example e = BuildExample(false);
        e.lines[0] = With(e.lines[0], c.bytes);
        std::vector<tagCNTLINE> lines = ToLines(e.lines);
        EXPECT_EQ(MergeTransferPasses(lines, p.View(), kSettings), c.merges ? 4 : 6)
            << c.bytes.begin()->first;
    }
}

TEST(TransferMerge, RepeatBlocksKeepTheirLines) {
    zt::ScriptedMessageBoxes boxes;
    const Pattern p = ExamplePattern();
    struct Case {
        uint16_t first;  // of a block closed by line 6
        bool merges;
        uint16_t newFirst;
        uint16_t newLast;
    } const cases[] = {
        {1, true, 1, 4},   // merged lines inside the block
        {4, true, 2, 4},   // block after them
        {2, false, 2, 6},  // block begins on a merged line
        {3, false, 3, 6},  // block begins on the dropped line
    };
    for (const Case& c : cases) {
        Example e = BuildExample(false);
        SetLoop(e.lines[4], 0, 0, 0);
        SetLoop(e.lines[5], c.first, 6, 2);
        std::vector<tagCNTLINE> lines = ToLines(e.lines);
        EXPECT_EQ(MergeTransferPasses(lines, p.View(), kSettings), c.merges ? 4 : 6) << c.first;
        const LineBytes last = FromLines(lines).back();
        EXPECT_EQ(zt::GetU16LE(&last[122]), c.newFirst) << c.first;
        EXPECT_EQ(zt::GetU16LE(&last[124]), c.newLast) << c.first;
        EXPECT_EQ(zt::GetU16LE(&last[126]), 2) << c.first;
    }
}

TEST(TransferMerge, LineWithFlagsIsNotMerged) {
    zt::ScriptedMessageBoxes boxes;
    const Pattern p = ExamplePattern();
    for (const int index : {0, 1, 2}) {
        Example e = BuildExample(false);
        e.lines[index][116] = 0x10;  // the line has a density section
        const std::vector<LineBytes> before = e.lines;
        std::vector<tagCNTLINE> lines = ToLines(e.lines);
        EXPECT_EQ(MergeTransferPasses(lines, p.View(), kSettings), 6) << index;
        EXPECT_EQ(FromLines(lines), before) << index;
    }
}

TEST(TransferMerge, LinesAtTheEndWithoutTheirFollowersAreCopied) {
    zt::ScriptedMessageBoxes boxes;
    const Pattern p = ExamplePattern();
    Example e = BuildExample(false);
    e.lines.resize(3);  // no line after the empty return pass
    std::vector<tagCNTLINE> lines = ToLines(e.lines);
    EXPECT_EQ(MergeTransferPasses(lines, p.View(), kSettings), 3);
    EXPECT_EQ(FromLines(lines), e.lines);
}

TEST(TransferMerge, RefusalsLeaveTheLinesAsLoaded) {
    const Pattern p = ExamplePattern();
    const std::vector<uint8_t> shortRows(400 * 4 - 1, 0);
    struct Case {
        const char* name;
        TransferMergeSettings settings;
        bool noLines;
        bool badRows;
        const char* message;  // nullptr: none
    } const cases[] = {
        {"gauge 0", {27.5f, 0, 0}, false, false, nullptr},
        {"head below 1 cm", {0.9f, 0, 12}, false, false, "请先设置选针器距离"},
        {"negative head", {-27.5f, 0, 12}, false, false, "请先设置选针器距离"},
        {"racking side 2", {27.5f, 2, 12}, false, false, nullptr},
        {"no lines", kSettings, true, false, "pConData info is null"},
        {"rows short of their size", kSettings, false, true, "translator is null\n"},
    };
    for (const Case& c : cases) {
        for (const bool single : {false, true}) {
            zt::ScriptedMessageBoxes boxes;
            const std::vector<LineBytes> before = c.noLines ? std::vector<LineBytes>{}
                                                            : BuildExample(false).lines;
            std::vector<tagCNTLINE> lines = ToLines(before);
            const NeedleRowsView rows =
                c.badRows ? NeedleRowsView{shortRows, 400, 4} : p.View();
            const int n = single ? MergeTransferPassesSingle(lines, rows, c.settings)
                                 : MergeTransferPasses(lines, rows, c.settings);
            EXPECT_EQ(n, 0) << c.name;
            EXPECT_EQ(FromLines(lines), before) << c.name;
            if (c.message == nullptr) {
                EXPECT_TRUE(boxes.shown.empty()) << c.name;
            } else {
                ASSERT_EQ(boxes.shown.size(), 1u) << c.name;
                EXPECT_EQ(boxes.shown[0].text, c.message);
                EXPECT_EQ(boxes.shown[0].caption, "警告");
                EXPECT_EQ(boxes.shown[0].type, zt::MB_OK);
            }
        }
    }
}

// Three transfer passes and an empty return pass: the middle pass works on two runs of
// needles, each merged with the outer pass it lies apart from.
TEST(TransferMerge, TripleSplitsTheMiddlePassByItsRuns) {
    zt::ScriptedMessageBoxes boxes;
    Pattern p(600, 4);
    p.Fill(1, 0, 20, 1).Fill(2, 0, 20, 1).Fill(2, 250, 270, 2).Fill(3, 250, 270, 1);
    p.Fill(4, 400, 450, 1);
    const LineBytes c0 = TransferLine(1);
    LineBytes c1{};
    SetHalfBlock(c1, 0, 2, 1, kCode1 | kCode2);
    SetHalfBlock(c1, 1, 2, 4, 0, kCode1 | kCode2);
    SetHalfBlock(c1, 3, 2, 4, 0, kCode1 | kCode2);  // cleared by the split, row too
    c1[100] = 0x80;
    c1[101] = 0x01;
    const LineBytes c2 = TransferLine(3);
    const LineBytes c4 = KnitLine(4);
    std::vector<tagCNTLINE> lines = ToLines({c0, c1, c2, LineBytes{}, c4});

    ASSERT_EQ(MergeTransferPasses(lines, p.View(), kSettings), 3);
    const std::vector<LineBytes> out = FromLines(lines);

    // The left line leads on line 0 and takes the right run (colour 2); the right line
    // leads on line 1 and takes the left run (colour 1). The split pass transfers its run
    // off the front bed; its system 2, with no colour left, gets the opposite commands
    // and row 0.
    const auto expected = [&](const LineBytes& lead, uint8_t mask) {
        LineBytes e = lead;
        const std::pair<int, uint8_t> bytes[] = {
            {40, 2}, {42, 1}, {43, mask}, {46, 1}, {50, 2}, {52, 4}, {56, 4}, {57, mask},
            {62, 4}, {66, 4}, {72, 1}, {76, 1}, {113, 0x80}, {117, 0x01},
        };
        for (const auto& [at, v] : bytes) e[at] = v;
        return e;
    };
    EXPECT_EQ(out[0], expected(c0, kCode2));
    EXPECT_EQ(out[1], expected(c2, kCode1));
    EXPECT_EQ(out[2], c4);

    // A flag on the dropped return pass keeps all four lines.
    lines = ToLines({c0, c1, c2, With(LineBytes{}, {{116, 0x10}}), c4});
    EXPECT_EQ(MergeTransferPasses(lines, p.View(), kSettings), 5);
}

TEST(TransferMerge, FindRunsBridgesGapsOfUpToNineNeedles) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> filled;  // needles of code 1
        std::vector<std::pair<int, int>> runs;
    } const cases[] = {
        {"gap of nine", {{10, 19}, {29, 35}}, {{10, 35}}},
        {"gap of ten", {{10, 19}, {30, 35}}, {{10, 19}, {30, 35}}},
        {"to the last needle", {{5, 8}, {190, 199}}, {{5, 8}, {190, 199}}},
        {"gap before the end", {{5, 8}, {190, 195}}, {{5, 8}, {190, 195}}},
        {"no needle", {}, {}},
    };
    for (const Case& c : cases) {
        Pattern p(200, 1);
        for (const auto& [from, to] : c.filled) p.Fill(1, from, to, 1);
        stovik::MergePattern pattern(p.View());
        const auto runs = stovik::FindRuns(pattern, 1, kCode1);
        std::vector<std::pair<int, int>> got;
        for (const auto& r : runs) got.emplace_back(r.first, r.last);
        EXPECT_EQ(got, c.runs) << c.name;
    }
}

TEST(TransferMerge, FindRunsMarksEmptyNeedlesInsideARunAsColourFifteen) {
    Pattern p(60, 2);
    p.Fill(1, 10, 14, 1).Fill(1, 17, 18, 3).Fill(1, 20, 24, 1);
    stovik::MergePattern pattern(p.View());
    const auto runs = stovik::FindRuns(pattern, 1, kCode1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].first, 10);
    EXPECT_EQ(runs[0].last, 24);
    const uint8_t expected[] = {1, 15, 15, 3, 3, 15, 1};  // needles 14-20
    for (int x = 14; x <= 20; ++x) EXPECT_EQ(pattern.Code(1, x), expected[x - 14]) << x;
    EXPECT_EQ(pattern.Code(1, 9), 0);
    EXPECT_EQ(pattern.Code(1, 25), 0);
    EXPECT_TRUE(stovik::FindRuns(pattern, 3, kCode1).empty());  // no row 3
    EXPECT_TRUE(stovik::FindRuns(pattern, 0, kCode1).empty());
}

TEST(TransferMerge, FindRunsRecordsAtMostSixteen) {
    Pattern p(400, 1);
    for (int k = 0; k < 20; ++k) p.Fill(1, 20 * k, 20 * k + 2, 1);
    stovik::MergePattern pattern(p.View());
    const auto runs = stovik::FindRuns(pattern, 1, kCode1);
    ASSERT_EQ(runs.size(), 16u);
    EXPECT_EQ(runs[15].first, 300);
    EXPECT_EQ(runs[15].last, 302);
}

// Single-system merge: the right pass leads on an even line, the left one on an odd
// line; only system 1 of the other pass moves, into system 3.
TEST(TransferMergeSingle, TwoPairsBecomeTwoLines) {
    zt::ScriptedMessageBoxes boxes;
    Pattern p(400, 3);
    p.Fill(1, 300, 330, 1).Fill(2, 10, 40, 1).Fill(3, 0, 399, 2);
    const LineBytes right = With(TransferLine(1), {{45, 0x11}, {62, 0x07}});
    const LineBytes left = With(TransferLine(2), {{100, 0x40}, {101, 0x03}});
    const LineBytes knit = KnitLine(3);
    std::vector<tagCNTLINE> lines = ToLines({right, left, left, right, knit});

    ASSERT_EQ(MergeTransferPassesSingle(lines, p.View(), kSettings), 3);
    const std::vector<LineBytes> out = FromLines(lines);
    EXPECT_EQ(out[0], With(right, {{40, 2}, {42, 1}, {43, 2}, {46, 1}, {113, 0x40}, {117, 0x03}}));
    EXPECT_EQ(out[1], With(left, {{40, 1}, {42, 1}, {43, 2}, {46, 1}, {113, 0}, {117, 0}}));
    EXPECT_EQ(out[2], knit);
}

TEST(TransferMergeSingle, EmptyThirdLineIsDroppedUnlessItEndsTheProgram) {
    zt::ScriptedMessageBoxes boxes;
    Pattern p(400, 3);
    p.Fill(1, 300, 330, 1).Fill(2, 10, 40, 1);
    const LineBytes right = TransferLine(1);
    const LineBytes left = TransferLine(2);
    struct Case {
        uint8_t flags;  // of the empty third line, the last one
        int count;
    } const cases[] = {{0, 1}, {1, 3}};
    for (const Case& c : cases) {
        LineBytes empty{};
        empty[116] = c.flags;
        std::vector<tagCNTLINE> lines = ToLines({right, left, empty});
        EXPECT_EQ(MergeTransferPassesSingle(lines, p.View(), kSettings), c.count) << int(c.flags);
    }
}

TEST(TransferMergeSingle, HeadSpanHasSixInchesOfClearance) {
    zt::ScriptedMessageBoxes boxes;
    for (const auto& [gap, merges] : {std::pair{202, false}, std::pair{203, true}}) {
        Pattern p(400, 2);
        p.Fill(1, 10, 40, 1).Fill(2, 40 + gap, 60 + gap, 1);
        // On an even line the right pass leads: it comes first here.
        std::vector<tagCNTLINE> lines = ToLines({TransferLine(2), TransferLine(1), LineBytes{}});
        EXPECT_EQ(MergeTransferPassesSingle(lines, p.View(), kSettings), merges ? 1 : 3) << gap;
    }
}

}  // namespace transfer_merge_test
