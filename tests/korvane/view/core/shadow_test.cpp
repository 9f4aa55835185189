// The shadow of a base colour along the edges of its areas, by direction, gap, width
// and line type.

#include "korvane/view/core/shadow.h"

#include <gtest/gtest.h>

#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {
namespace shadow_test {

uint8_t& Cell(CKorvaneDoc& doc, int32_t x, int32_t y) {
    return doc.GetPlane(0)[static_cast<size_t>(y - 1) * doc.GetRowStride() + (x - 1)];
}

// Cells 1..8 of a line: an area of 5 at 5-6 and a 7 (not the cover code 0) at 3.
const std::vector<uint8_t> kLine = {0, 0, 7, 0, 5, 5, 0, 0};
constexpr ShadowRule kRule{1, 5, 9, 0};

// The line as column 2 (directions top and bottom) or row 2 (left and right).
std::vector<uint8_t> RunOnLine(int direction, int width, int gap, const ShadowRule& rule = kRule) {
    const bool vertical = direction == kShadowTop || direction == kShadowBottom;
    CKorvaneDoc doc;
    EXPECT_TRUE(doc.CreateCanvas(8, 8));
    for (int32_t i = 1; i <= 8; ++i) (vertical ? Cell(doc, 2, i) : Cell(doc, i, 2)) = kLine[i - 1];
    ShadowTable table{};
    table[3] = rule;
    ApplyShadow(doc, std::nullopt, table, ShadowParams{direction, width, gap, kShadowAllLines});
    EXPECT_EQ(doc.UndoRing().GetUndoCount(), 1) << "always one step";
    std::vector<uint8_t> line;
    for (int32_t i = 1; i <= 8; ++i) line.push_back(vertical ? Cell(doc, 2, i) : Cell(doc, i, 2));
    return line;
}

TEST(ApplyShadow, DirectionsGapsAndCover) {
    struct Case { int direction, width, gap; std::vector<uint8_t> line; };
    const std::vector<Case> cases = {
        // Gap 0 starts in the first cell outside the area; the 7 is passed over.
        {kShadowTop, 3, 0, {0, 9, 7, 9, 5, 5, 0, 0}},
        {kShadowTop, 2, 2, {9, 9, 7, 0, 5, 5, 0, 0}},
        {kShadowBottom, 3, 0, {0, 0, 7, 0, 5, 5, 9, 9}},
        {kShadowBottom, 1, 1, {0, 0, 7, 0, 5, 5, 0, 9}},
        {kShadowRight, 3, 0, {0, 9, 7, 9, 5, 5, 0, 0}},
        {kShadowLeft, 2, 0, {0, 0, 7, 0, 5, 5, 9, 9}},
        {kShadowTopLeft, 3, 0, kLine},
        {kShadowBottomRight, 3, 0, kLine},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunOnLine(c.direction, c.width, c.gap), c.line) << c.direction << " " << c.width << " " << c.gap;
    EXPECT_EQ(RunOnLine(kShadowTop, 3, 0, ShadowRule{0, 5, 9, 0}), kLine) << "a rule not enabled";
}

TEST(ApplyShadow, LineTypesAndBox) {
    // Areas of 5 in row 3 of columns 1-4; the top direction shades row 2 of the lines taken.
    struct Case { int lines; std::optional<zt::RECT> box; std::vector<uint8_t> row2; };
    const std::vector<Case> cases = {
        {kShadowAllLines, std::nullopt, {9, 9, 9, 9}},
        {kShadowEvenLines, std::nullopt, {0, 9, 0, 9}},
        {kShadowOddLines, std::nullopt, {9, 0, 9, 0}},
        {kShadowAllLines, zt::RECT{2, 4, 3, 1}, {0, 9, 9, 0}},
        // The box holds the area's edge pair; the shadow reaches below the box.
        {kShadowAllLines, zt::RECT{1, 3, 4, 2}, {9, 9, 9, 9}},
        {kShadowAllLines, zt::RECT{1, 4, 4, 3}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        CKorvaneDoc doc;
        ASSERT_TRUE(doc.CreateCanvas(4, 4));
        for (int32_t x = 1; x <= 4; ++x) Cell(doc, x, 3) = 5;
        ShadowTable table{};
        table[0] = kRule;
        ApplyShadow(doc, c.box, table, ShadowParams{kShadowTop, 2, 0, c.lines});
        std::vector<uint8_t> row2;
        for (int32_t x = 1; x <= 4; ++x) row2.push_back(Cell(doc, x, 2));
        EXPECT_EQ(row2, c.row2) << c.lines;
    }
}

}  // namespace shadow_test
}  // namespace korvane
