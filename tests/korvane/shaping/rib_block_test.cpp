// The shaped piece's rib block: the mark row over the rib module.

#include "korvane/shaping/rib_block.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace korvane {
namespace rib_block_test {

// A w × h module of zeros, lowest row first.
struct Module {
    int32_t w, h;
    std::vector<uint8_t> codes;
    Module(int32_t width, int32_t height) : w(width), h(height), codes(static_cast<size_t>(width) * height, 0) {}
    uint8_t& At(int32_t col, int32_t row) { return codes[static_cast<size_t>(row) * w + col]; }
};

// The row as runs: code and first..last cell.
struct Span {
    uint8_t code;
    int32_t first, last;
};
std::vector<uint8_t> Expect(int32_t w, const std::vector<Span>& runs) {
    std::vector<uint8_t> row(static_cast<size_t>(w), 182);
    for (const Span& r : runs) {
        for (int32_t i = r.first; i <= r.last; ++i) row[static_cast<size_t>(i)] = r.code;
    }
    return row;
}

TEST(RibKind, NamesAreComparedInLowerCase) {
    EXPECT_EQ(RibKindOf("1x1"), kBlockRib1x1);
    EXPECT_EQ(RibKindOf("2X1"), kBlockRib2x1);
    EXPECT_EQ(RibKindOf("2x2"), kBlockRibOther);
    EXPECT_EQ(RibKindOf("2x1 "), kBlockRibOther);
    EXPECT_EQ(RibKindOf(""), kBlockRibOther);
}

TEST(MarkRow, BothEdgesMarkTheirCellsAndTheScannedMiddle) {
    // w = 40: the left scan reads column (40 − 1) / 2 − 6 = 13, the right one column
    // 40 / 2 − u + 6, each from row h − 3 downwards.
    Module m(40, 6);
    m.At(13, 4) = 1;  // above the scan's first row: not seen
    m.At(13, 3) = 9;  // first seen: a back stitch, 2 for a 2x1 rib
    m.At(13, 1) = 1;
    m.At(24, 2) = 2;  // right = 26 − 2 = 24, a back stitch: one further right
    EXPECT_EQ(MarkRow(m.codes, m.w, m.h, 3, 3, kBlockRib2x1),
              Expect(40, {{183, 0, 2}, {183, 37, 39}, {180, 15, 25}}));
    // A 1x1 rib counts no back stitch on the left (left 13, right 26); column 26 is empty.
    EXPECT_EQ(MarkRow(m.codes, m.w, m.h, 3, 3, kBlockRib1x1),
              Expect(40, {{183, 0, 2}, {183, 37, 39}, {180, 13, 26}}));
}

TEST(MarkRow, ScanCodesMoveTheRangeByRibKind) {
    struct Case {
        uint8_t left, right;  // codes in column 13 and in the right column
        int rib;
        int32_t first, last;
    };
    const Case cases[] = {
        {0, 0, kBlockRib2x1, 13, 26},  {8, 0, kBlockRib2x1, 14, 25},  {10, 0, kBlockRib2x1, 13, 26},
        {0, 1, kBlockRib1x1, 13, 25},  {0, 8, kBlockRib2x1, 13, 26},  {0, 3, kBlockRib2x1, 13, 25},
        {0, 9, kBlockRib1x1, 13, 26},  {2, 0, kBlockRib1x1, 13, 26},
    };
    for (const Case& c : cases) {
        Module m(40, 4);
        m.At(13, 0) = c.left;
        const int32_t u = c.left == 8 ? 1 : 0;
        m.At(26 - u, 1) = c.right;
        EXPECT_EQ(MarkRow(m.codes, m.w, m.h, 3, 3, c.rib),
                  Expect(40, {{183, 0, 2}, {183, 37, 39}, {180, c.first, c.last}}))
            << int(c.left) << " " << int(c.right) << " rib " << c.rib;
    }
}

TEST(MarkRow, OneEdgeMarksSixOrMoreCellsAtTheOtherEnd) {
    struct Case {
        int32_t a, b;
        uint8_t code;  // in column w − 6 (only a) or 5 (only b)
        int rib;
        std::vector<Span> runs;
    };
    const Case cases[] = {
        {2, 0, 0, kBlockRib2x1, {{183, 0, 1}, {180, 14, 19}}},
        {2, 0, 1, kBlockRib2x1, {{183, 0, 1}, {180, 12, 19}}},
        {2, 0, 1, kBlockRib1x1, {{183, 0, 1}, {180, 13, 19}}},
        {2, 0, 9, kBlockRib2x1, {{183, 0, 1}, {180, 13, 19}}},
        {2, 0, 3, kBlockRib2x1, {{183, 0, 1}, {180, 14, 19}}},
        {0, 2, 0, kBlockRib2x1, {{183, 18, 19}, {180, 0, 5}}},
        {0, 2, 1, kBlockRib1x1, {{183, 18, 19}, {180, 0, 6}}},
        {0, 2, 1, kBlockRib2x1, {{183, 18, 19}, {180, 0, 5}}},
        {0, 2, 2, kBlockRib2x1, {{183, 18, 19}, {180, 0, 6}}},
        {0, 2, 10, kBlockRib1x1, {{183, 18, 19}, {180, 0, 7}}},
    };
    for (const Case& c : cases) {
        Module m(20, 3);
        m.At(c.a != 0 ? 14 : 5, 0) = c.code;
        EXPECT_EQ(MarkRow(m.codes, m.w, m.h, c.a, c.b, c.rib), Expect(20, c.runs))
            << c.a << " " << c.b << " code " << int(c.code) << " rib " << c.rib;
    }
}

TEST(MarkRow, ANarrowModuleIsNeitherReadNorWrittenOutside) {
    // w = 4: the left scan column is negative, the ranges reach past both ends, and
    // the counts are larger than the row.
    Module m(4, 2);
    EXPECT_EQ(MarkRow(m.codes, m.w, m.h, 9, 9, kBlockRib2x1), Expect(4, {{180, 0, 3}}));
    EXPECT_EQ(MarkRow(m.codes, m.w, m.h, 9, 0, kBlockRib2x1), Expect(4, {{180, 0, 3}}));
    EXPECT_EQ(MarkRow(m.codes, m.w, m.h, 0, 1, kBlockRib2x1), Expect(4, {{180, 0, 3}}));
    EXPECT_TRUE(MarkRow(m.codes, m.w, 3, 1, 1, kBlockRib2x1).empty());  // fewer codes than w × h
}

TEST(RibBlock, EdgeKindsTwoOrThreeAddTheMarkRowOnTop) {
    MdlData module{40, 2, std::vector<uint8_t>(80, 1)};
    PieceShape shape{.firstEdgeKind = 0, .firstEdgeCount = 3, .secondEdgeKind = 0, .secondEdgeCount = 3};
    const CodeBlock plain = RibBlock(module, shape, kBlockRib2x1);
    EXPECT_EQ(plain.width, 40);
    EXPECT_EQ(plain.height, 2);
    EXPECT_EQ(plain.codes, module.codes);

    for (const uint8_t kind : {2, 3}) {
        shape.firstEdgeKind = 0, shape.secondEdgeKind = kind;
        const CodeBlock marked = RibBlock(module, shape, kBlockRib2x1);
        ASSERT_EQ(marked.height, 3);
        ASSERT_EQ(marked.codes.size(), 120u);
        EXPECT_TRUE(std::equal(module.codes.begin(), module.codes.end(), marked.codes.begin()));
        EXPECT_EQ(marked.codes[80], 183);
        EXPECT_EQ(marked.codes[119], 183);
    }
    shape.firstEdgeKind = 1, shape.secondEdgeKind = 4;
    EXPECT_EQ(RibBlock(module, shape, kBlockRib2x1).height, 2);
}

}  // namespace rib_block_test
}  // namespace korvane
