/*
 * Addresses, labels and clears carrier groups inside one flat byte array, and hands an edited
 * table back to the design. Cell lookups and group resets go through the same offset formula,
 * which takes group and row from 1 but the column from 0.
 */
#include "korvane/document/gauze_groups.h"

#include <algorithm>
#include <cstdio>

#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/multi_piece.h"

namespace korvane {

// Group 2, row 3, column 4 gives 96 + 2 * 6 + 4 = 112.
size_t GauzeCellOffset(int group, int row, int column) {
    return static_cast<size_t>(group - 1) * kGauzeGroupBytes +
           static_cast<size_t>((row - 1) * kGauzeGroupColumns + column);
}

int StepGauzeGroup(int group, int step) { return std::clamp(group + step, 1, kGauzeGroups); }

std::string GauzeGroupLabel(int group) { return std::to_string(group) + "/" + std::to_string(kGauzeGroups); }

std::string GauzeRowLabel(int row) {
    char text[16];
    std::snprintf(text, sizeof text, row % 2 != 0 ? "-->%2d" : "<--%2d", row);
    return text;
}

std::string GauzeCodeText(uint8_t code) {
    if (code == kMaxGauzeCode) return "9";
    return CarrierName(code);
}

void ResetGauzeGroup(YarnTable& table, int group) {
    // Row 1, column 0 is the group's first byte, so the fill covers exactly its 96.
    const auto first = table.begin() + static_cast<std::ptrdiff_t>(GauzeCellOffset(group, 1, 0));
    std::fill(first, first + kGauzeGroupBytes, uint8_t{0});
}

void StoreGauzeGroups(CKorvaneDoc& doc, const YarnTable& table) {
    DocEdit edit(doc, 0);
    doc.YarnTable() = table;
    edit.Commit();
}

}  // namespace korvane
