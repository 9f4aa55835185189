// The shoe outline drawn into plane 0: where the outline cells land, in single
// precision, and nothing beyond the canvas.

#include "korvane/document/shoe_outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "tests/korvane/document/doc_contents.h"

namespace korvane {
namespace shoe_outline_test {

using korvane_test::Contents;

class Recorder : public DocListener {
public:
    void OnDocChanged(const DocChange& change) override { changes.push_back(change); }
    std::vector<DocChange> changes;
};

// A 10 × 6 canvas (rows of 12 bytes) whose planes and strip all hold 7.
CKorvaneDoc FilledDoc() {
    CKorvaneDoc doc;
    doc.CreateCanvas(10, 6, 7);
    std::fill_n(doc.GetPlane(1), doc.GetPlaneSize(), uint8_t{7});
    std::fill_n(doc.GetPlane(2), doc.GetPlaneSize(), uint8_t{7});
    std::fill_n(doc.GetOptData(), doc.GetOptSize(), uint8_t{7});
    return doc;
}

korvane_test::Parts WithPlane0(korvane_test::Parts parts, const std::vector<uint8_t>& plane) {
    parts[0] = plane;
    return parts;
}

// Grid 4 × 3 onto 10 × 6 cells: columns × 2.5, rows × 2. Only code 3 draws.
TEST(ShoeOutline, ClearsThePlaneAndScalesTheOutlineCells) {
    CKorvaneDoc doc = FilledDoc();
    Recorder recorder;
    doc.AddListener(&recorder);
    const uint8_t grid[] = {
        3, 0, 2, 3,    // y 0: columns 0 and 7 of row 0
        0, 3, 255, 0,  // y 1: column 2 of row 2
        0, 0, 0, 3,    // y 2: column 7 of row 4
    };
    std::vector<uint8_t> want(doc.GetPlaneSize(), 0);
    for (const auto& [col, row] : {std::pair{0, 0}, {7, 0}, {2, 2}, {7, 4}})
        want[row * 12 + col] = 255;
    const auto others = Contents(doc);

    DrawShoeOutline(doc, grid, 4, 3, 10, 6);
    EXPECT_EQ(Contents(doc), WithPlane0(others, want));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.UndoRing().GetCurIndex(), 0);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0], WholeChange(doc, kUndoFlagPlane0));
    doc.RemoveListener(&recorder);
}

// 7 × (62 / 14) is 31 exactly but 30 with the ratio as a float; 3 × (10 / 6) gives 5
// in single precision and 4 when the product is taken in double.
TEST(ShoeOutline, ScalesInSinglePrecision) {
    struct Case {
        int32_t gridWidth;
        int32_t x;
        int32_t targetWidth;
        int32_t col;
    };
    for (const Case& c : {Case{14, 7, 62, 30}, Case{6, 3, 10, 5}}) {
        CKorvaneDoc doc;
        doc.CreateCanvas(64, 1);
        std::vector<uint8_t> grid(c.gridWidth, 0);
        grid[c.x] = 3;
        DrawShoeOutline(doc, grid.data(), c.gridWidth, 1, c.targetWidth, 1);
        std::vector<uint8_t> want(doc.GetPlaneSize(), 0);
        want[c.col] = 255;
        EXPECT_EQ(std::vector<uint8_t>(doc.GetPlane(0), doc.GetPlane(0) + doc.GetPlaneSize()), want)
            << c.targetWidth << " / " << c.gridWidth;
    }
}

// An outline scaled beyond the canvas is cut at its edges: not into the row padding,
// not past the last row.
TEST(ShoeOutline, CellsBeyondTheCanvasAreDropped) {
    CKorvaneDoc doc = FilledDoc();
    const std::vector<uint8_t> grid(4 * 3, 3);
    std::vector<uint8_t> want(doc.GetPlaneSize(), 0);
    for (int row : {0, 4})
        for (int col : {0, 5}) want[row * 12 + col] = 255;  // × 5 and × 4
    const auto others = Contents(doc);
    DrawShoeOutline(doc, grid.data(), 4, 3, 20, 12);
    EXPECT_EQ(Contents(doc), WithPlane0(others, want));
}

}  // namespace shoe_outline_test
}  // namespace korvane
