/*
 * Stamps one section byte, picked from the shaping settings by row kind, over a clipped run of
 * strip rows, and for body rows a second byte into the transfer columns.
 */
#include "korvane/starts/row_sections.h"

#include <algorithm>

#include "korvane/document/korvane_doc.h"

namespace korvane {

namespace {

constexpr int kKnitSectionColumns[] = {24, 35, 39, 43, 47};
constexpr int kTransferSectionColumns[] = {25, 36, 40, 44, 48};

uint8_t SectionOf(int kind, const ShapingSettings& settings) {
    switch (static_cast<RowKind>(kind)) {
    case RowKind::kBody: return static_cast<uint8_t>(settings.bodyDumu & 0xFF);
    case RowKind::kFinalBindOff: return static_cast<uint8_t>(settings.finalBindOffDumu & 0xFF);
    case RowKind::kVNeck: return static_cast<uint8_t>(settings.vNeckDumu & 0xFF);
    case RowKind::kWasteYarn: return static_cast<uint8_t>(settings.fssp & 0xFF);
    }
    return 0;
}

}  // namespace

void SetRowSections(uint8_t* strip, int height, int first, int count, int kind, const ShapingSettings& settings) {
    if (strip == nullptr || count <= 0) return;
    // The range is checked before SectionOf casts to the 8-bit RowKind, where a kind of 256 would
    // wrap to kBody.
    const uint8_t section = kind >= 0 && kind <= 3 ? SectionOf(kind, settings) : 0;
    const int transfer = kind == 0 ? settings.bodyDumu2 : 0;
    // The sum is taken in 64 bits so that a huge count cannot overflow before the cut to height:
    // first 5, count 3, height 6 writes rows 5 and 6.
    const int last = static_cast<int>(std::min<int64_t>(static_cast<int64_t>(first) + count - 1, height));
    for (int row = std::max(first, 1); row <= last; ++row) {
        uint8_t* bytes = strip + static_cast<size_t>(row - 1) * kStripStride;
        for (int column : kKnitSectionColumns) bytes[column] = section;
        if (transfer != 0)
            for (int column : kTransferSectionColumns) bytes[column] = static_cast<uint8_t>(transfer & 0xFF);
    }
}

}  // namespace korvane
