/*
 * Writes a made piece into a plane in layers, each over the one before: rib block, outline codes,
 * tail section, centre needle. Between the first two, the rib's top row is turned into transfer
 * codes according to the plane row above it. Origins are 1-based while plane rows and columns
 * count from 0, hence the small subtractions throughout.
 */
#include "korvane/shaping/piece_write.h"

#include <algorithm>
#include <cstddef>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/shape_records.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/shaping/tail_section.h"

namespace korvane {
namespace {

constexpr uint8_t kCentreNeedleCode = 71;

bool KnitsFront(uint8_t code) { return code == 1 || code == 8 || (code >= 161 && code <= 176); }
bool KnitsBack(uint8_t code) { return code == 2 || code == 9 || (code >= 141 && code <= 156); }

// Start kinds 2 and 3 bring their own transfers, as does a knit type other than plain.
bool ConvertsBoundary(const tagSHAPEINFO& info) {
    // One such kind on either side switches the conversion off for the whole row.
    const auto own = [](uint8_t kind) { return kind == 2 || kind == 3; };
    return !own(info.leftStartKind) && !own(info.rightStartKind) && info.knitType == 0;
}

}  // namespace

uint8_t BoundaryCode(uint8_t above, uint8_t rib) {
    // Front stitch 1 above rib code 2 gives 40, while 1 above 1 stays 1. The four codes returned
    // here are not matched as rib codes, so a second pass changes nothing.
    if (KnitsFront(above)) {
        if (rib == 2 || rib == 9) return 40;   // 后编织,翻针至前
        if (rib == 3 || rib == 10) return 69;  // 前后编织,翻针至前
    } else if (KnitsBack(above)) {
        if (rib == 1 || rib == 8) return 20;   // 前编织,翻针至后
        if (rib == 3 || rib == 10) return 68;  // 前后编织,翻针至后
    }
    return rib;
}

void ApplyRibAndStart(const PieceResult& made, const CShapeOutline& outline, const tagSHAPEINFO& info, zt::POINT origin,
                      const CodeBlock& rib, uint8_t* plane, int32_t width, int32_t height) {
    if (plane == nullptr || width <= 0 || height <= 0 || outline.IsEmpty(false)) return;
    // Rows are padded to a multiple of 4 bytes: a width of 5 gives a stride of 8.
    const size_t stride = (static_cast<size_t>(width) + 3) / 4 * 4;
    const auto cell = [&](int32_t c, int32_t r) -> uint8_t& { return plane[static_cast<size_t>(r) * stride + c]; };
    const auto put = [&](int32_t c, int32_t r, uint8_t code) {
        if (c >= 0 && c < width && r >= 0 && r < height) cell(c, r) = code;
    };

    if (!rib.codes.empty() && rib.width > 0 && rib.height > 0 && !outline.m_vRib.empty()) {
        const int32_t bx = origin.x + outline.m_vRib.front().x;
        const int32_t by = origin.y;
        cell_blocks::PasteBlock(rib.codes.data(), bx, by, rib.width, rib.height, width, height, plane, {},
                                cell_blocks::kPastePlain, 0.0F, {});
        // The block's highest row, counted from 0: with by = 1 and 10 rib rows it is 9. The test
        // below also keeps the row above it inside the plane.
        const int32_t top = by + rib.height - 2;
        if (ConvertsBoundary(info) && top >= 0 && top < height - 1) {
            // Clips the 1-based block to the plane, because cell() checks no bounds. With bx = -1
            // and a rib 6 wide, columns 0 to 3 are converted.
            for (int32_t c = std::max(bx, 1) - 1; c <= std::min(bx + rib.width - 1, width) - 1; ++c)
                cell(c, top) = BoundaryCode(cell(c, top + 1), cell(c, top));
        }
    }

    // Stamped only after the conversion, which would otherwise read a sign in the first body row
    // as the stitch above.
    outline.StampCodes({origin.x, origin.y, width, height}, {plane, stride * static_cast<size_t>(height)}, false);
    WriteTailSection(made, plane, width, height, origin);

    if ((info.flags & kShapeInfoCentreNeedle) != 0) {
        // With origin.x = 1, no extension and a start width of 101, c is 50, the middle of columns
        // 0 to 100. An even width of 100 gives 49, the left one of the two middle columns.
        const int32_t c = origin.x + info.leftExtension + (info.startWidth + 1) / 2 - 2;
        const int32_t r = origin.y + info.ribRows - 1;
        put(c, r, kCentreNeedleCode);
        // Clears the column above the needle code, through the remaining body and tail rows.
        for (int32_t i = 1; i < info.bodyRows + info.tailRows; ++i) put(c, r + i, 0);
    }
}

}  // namespace korvane
