/*
 * Turns the form's current tables into a small picture and works out where it goes in a frame.
 * DrawMouldPreview normalises the tables of both sides in a builder of its own, turns them into
 * row lists and sizes the picture from those. Only then does it have the builder make its edge
 * points, which DrawMouldPreviewPoints reads back and colours according to the form's selection.
 * PlaceMouldPreview is independent of the drawing and needs nothing but sizes.
 */
#include "korvane/shaping/mould_preview.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/row_list.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

namespace {

// The list bits a highlight may name: outline left/right, V-neck left/right.
constexpr int kPreviewOutlineLeft = 1;
constexpr int kPreviewOutlineRight = 2;
constexpr int kPreviewNeckLeft = 4;
constexpr int kPreviewNeckRight = 8;

// The largest height field of steps 0..last, at least 1.
int PreviewStepsHeight(const ShapeTable& table, int last) {
    // Starting at 1 also answers last = -1, so a selection from the first step begins at row 0
    // below.
    int height = 1;
    for (int step = 0; step <= last && step < kShapeTableSteps; ++step)
        height = std::max<int>(height, table[static_cast<size_t>(step)].height);
    return height;
}

// One direction of the placement.
void PlacePreviewAxis(int frame, int size, int& pos, int& extent) {
    pos = (frame - size) / 2;
    extent = size;
    // In a frame of 200, a size of 180 gives 10 and stays; 181 gives 9, so it becomes 180 pixels
    // from 10.
    if (pos < 10) {
        pos = 10;
        extent = frame - 20;
    }
}

}  // namespace

void DrawMouldPreviewPoints(const CMould& mould, const PieceBuilder& piece, draw::Raster& picture, int height) {
    const MouldTableList& list = mould.TableList();
    int first = list.currentRow;
    int last = list.currentRow;
    // Only the two ends of the selection count: steps between them turn red even if unselected,
    // and the list must be in ascending order.
    if (!list.selectedRows.empty()) {
        first = list.selectedRows.front();
        last = list.selectedRows.back();
    }

    int bits = 0;
    int lo = -1;
    int hi = -1;
    const int kind = mould.CurrentTableKind();
    if (first >= 0 && kind != kMarkKind) {
        // A symmetric piece takes its range from the left table, whichever side is shown, and
        // lights up both sides.
        const bool symmetric = piece.IsSymmetric();
        const int side = symmetric ? 0 : mould.CurrentSide();
        const ShapeTable& table = mould.Table(kind, side);
        if (kind == kOutlineKind)
            bits = symmetric ? kPreviewOutlineLeft | kPreviewOutlineRight
                             : (side == 0 ? kPreviewOutlineLeft : kPreviewOutlineRight);
        else
            bits = symmetric ? kPreviewNeckLeft | kPreviewNeckRight
                             : (side == 0 ? kPreviewNeckLeft : kPreviewNeckRight);
        // The range is half open, counted from the first knitted row: if the steps before reach 11
        // and the selected ones 21, rows 10 to 20 are red.
        lo = PreviewStepsHeight(table, first - 1) - 1;
        hi = PreviewStepsHeight(table, last);
    }

    const auto draw = [&](const PieceBuilder::PointList& points, uint32_t colour, int bit) {
        for (const zt::POINT& p : points) {
            // Picture y runs downwards while rows count upwards: with height 100, y = 99 is row 0.
            const int row = height - p.y - 1;
            const bool red = (bits & bit) != 0 && lo <= row && row < hi;
            picture.Set(p.x, p.y, red ? kPreviewHighlight : colour);
        }
    };
    draw(piece.m_vLeftEdge, kPreviewOutline, kPreviewOutlineLeft);
    draw(piece.m_vRightEdge, kPreviewOutline, kPreviewOutlineRight);
    // Bit 0 matches no highlight, so these points keep their colour whatever is selected.
    draw(piece.m_vEdgeSteps, kPreviewOutline, 0);
    draw(piece.m_vLeftSteps, kPreviewOutline, kPreviewOutlineLeft);
    draw(piece.m_vRightSteps, kPreviewOutline, kPreviewOutlineRight);
    draw(piece.m_vNeckLeftEdge, kPreviewVNeck, kPreviewNeckLeft);
    draw(piece.m_vNeckRightEdge, kPreviewVNeck, kPreviewNeckRight);
    draw(piece.m_vNeckLeftSteps, kPreviewVNeck, kPreviewNeckLeft);
    draw(piece.m_vNeckRightSteps, kPreviewVNeck, kPreviewNeckRight);
    draw(piece.m_vInnerLeft, kPreviewOutline, 0);
    draw(piece.m_vInnerRight, kPreviewOutline, 0);
    draw(piece.m_vInnerJoin, kPreviewOutline, 0);
}

draw::Raster DrawMouldPreview(const CMould& mould) {
    PieceBuilder piece = mould.Builder();
    std::array<ShapeTable, 2> outlineTables{};
    std::array<ShapeTable, 2> vneckTables{};
    ShapeRowPair outline;
    ShapeRowPair vneck;
    for (int side = 0; side < 2; ++side) {
        const size_t s = static_cast<size_t>(side);
        piece.NormaliseOutline(outlineTables[s], piece.Table(kOutlineKind, side), side);
        // Works on the table just normalised, so it has to come after that and before the row list
        // is built.
        piece.AlignBindOffRows(outlineTables[s], side);
        piece.NormaliseVNeck(vneckTables[s], piece.Table(kVNeckKind, side), side);
        BuildRowList(outline[s], outlineTables[s]);
        BuildRowList(vneck[s], vneckTables[s]);
    }

    const int16_t bodyWidth =
        static_cast<int16_t>(piece.GetStartWidth() + piece.GetLeftExtension(outline, vneck) +
                             piece.GetRightExtension(outline, vneck));
    const int16_t neckWidth = static_cast<int16_t>(
        piece.GetBaseWidth() + GetMaxNarrowing(vneck[0]) + GetMaxNarrowing(vneck[1]));
    const int width = std::max(bodyWidth, neckWidth);

    const int last = kShapeTableSteps - 1;
    int height =
        std::max(GetTableHeight(outlineTables[0], last), GetTableHeight(outlineTables[1], last));
    const int neck = piece.GetNeckRow();
    // Neck steps are counted from the neck row: an outline of 200 with a neck of 80 from row 150
    // needs 230 rows.
    if (neck > 0)
        height = std::max<int>(height, neck + std::max(GetTableHeight(vneckTables[0], last),
                                                       GetTableHeight(vneckTables[1], last)));

    // A picture that cannot be held shows as the empty frame, as an empty piece does.
    constexpr int64_t kMaxPreviewPixels = int64_t{1} << 26;
    // Widening before the multiplication keeps the product from overflowing; 8192 x 8192 is
    // exactly the limit and still passes.
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPreviewPixels) return {};
    draw::Raster picture(width, height, draw::kBlack);
    piece.BuildEdges(outline, vneck);
    DrawMouldPreviewPoints(mould, piece, picture, height);
    return picture;
}

// The directions are settled separately, so proportions may change: 100 x 500 in a 400 x 300 frame
// keeps its width at x = 150 but is squeezed to 280 high at y = 10.
MouldPreviewRect PlaceMouldPreview(int frameWidth, int frameHeight, int width, int height) {
    MouldPreviewRect rect;
    PlacePreviewAxis(frameWidth, width, rect.x, rect.width);
    PlacePreviewAxis(frameHeight, height, rect.y, rect.height);
    return rect;
}

}  // namespace korvane
