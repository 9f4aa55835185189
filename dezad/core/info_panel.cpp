/*
 * Computes where the panel's boxes and text lines lie, finds the box under a point and builds the
 * texts shown there. LayOutInfoPanel fills the layout that InfoBoxAt searches, and PenOfBox turns
 * the box found into a pen number.
 */
#include "dezad/core/info_panel.h"

#include "dezad/core/buildup_pens.h"

namespace dezad {

InfoPanelLayout LayOutInfoPanel(int left, int top, int right, int bottom, int textHeight) {
    InfoPanelLayout layout;
    const int m = (right - left - 90) / 3;
    auto& boxes = layout.boxes;
    boxes[kImportBox] = {left + m, top + 5, left + 45, top + 30};
    boxes[kVersionBox] = {right - m - 45, top + 5, right - m, top + 30};
    boxes[kCarrierConfigBox] = {left + m, top + 35, right - m, top + 60};

    layout.valuesX = left + m;
    layout.valuesTop = top + 65;
    layout.lineStep = textHeight + 3;

    int y = layout.valuesTop + kInfoValueCount * layout.lineStep + 5;
    for (int k = 0; k < 5; ++k, y += 33)
        boxes[static_cast<size_t>(kFirstLegendBox + k)] = {left + m, y, left + 45, y + 30};

    // The carriers start 50 pixels below the top of the last legend box, so 20 below its bottom.
    // With top 0 and textHeight 12, nine value lines put the legend at 205, its last box at 337
    // and the first carrier at 387.
    y = boxes[kFirstLegendBox + 4].top + 15 + 35;
    for (int i = 0; i < 16; ++i, y += 23)
        boxes[static_cast<size_t>(kFirstCarrierBox + i)] = {left + m, y, left + m + 30, y + 20};
    return layout;
}

int InfoBoxAt(const InfoPanelLayout& layout, int x, int y) {
    for (int box = 0; box < kInfoBoxCount; ++box) {
        if (layout.boxes[static_cast<size_t>(box)].Contains(x, y)) return box;
    }
    return -1;
}

int PenOfBox(int box) {
    // The box order carries the mapping: 2 gives pen 0, 7 gives pen 5 for carrier 1, 22 gives pen
    // 20, and 23 falls outside.
    if (box < kFirstLegendBox || box >= kFirstCarrierBox + 16) return -1;
    return box - kFirstLegendBox;
}

std::string InfoLine(int i, const InfoValues& values) {
    return std::string(kInfoLabels[static_cast<size_t>(i)]) + "  " + values[static_cast<size_t>(i)];
}

std::string CarrierShareText(int carrier, int share) {
    return CarrierLabel(carrier) + "-" + std::to_string(share) + "%";
}

std::array<CarrierRow, kCarriers> CarrierRows(const CarrierShares& shares) {
    std::array<CarrierRow, kCarriers> rows;
    for (int c = 1; c <= kCarriers; ++c)
        rows[static_cast<size_t>(c - 1)] = {c, CarrierLabel(c), std::to_string(shares.Share(c))};
    return rows;
}

InfoValues SelectedPassValues(const BuildupGeometry& view, const BuildupPicture& picture,
                              int selectedRow) {
    if (selectedRow < 0 || picture.passes.empty()) return ClearedInfoValues();
    const int pass = view.PassOfRow(selectedRow);
    // A row can lead to an index outside the pass list, so the range is tested before the access.
    if (pass < 0 || static_cast<size_t>(pass) >= picture.passes.size()) return ClearedInfoValues();
    return PassInfoValues(picture.passes[static_cast<size_t>(pass)]);
}

}  // namespace dezad
