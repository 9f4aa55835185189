/*
 * Flips a block of the strip or clears the whole of it, writing the document's strip bytes in
 * place between opening and committing a DocEdit. FlipStripBlock checks the command, the data and
 * the box first, so a refused call opens no edit.
 */
#include "korvane/view/core/strip_edits.h"

#include <algorithm>

#include "korvane/document/app_helpers.h"
#include "korvane/document/auto_fill.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

constexpr unsigned kFlipLeftRight = 32809;
constexpr unsigned kFlipTopBottom = 32810;

bool InsideStrip(const DocRect& box, int32_t height) {
    return box.cols > 0 && box.rows > 0 && box.col >= 0 && box.row >= 0 &&
           box.col + box.cols <= kStripWidth && box.row + box.rows <= height;
}

}  // namespace

bool FlipStripBlock(CKorvaneDoc& doc, const DocRect& box, unsigned command, const uint8_t* mirrorPairs) {
    if (command != kFlipLeftRight && command != kFlipTopBottom) return false;
    if (doc.GetOptData() == nullptr || !InsideStrip(box, doc.GetHeight())) return false;
    DocEdit edit(doc, kUndoFlagStrip);
    uint8_t* first = doc.GetOptData() + static_cast<size_t>(box.row) * kStripStride + box.col;
    const auto row = [&](int32_t i) { return first + static_cast<size_t>(i) * kStripStride; };
    if (command == kFlipTopBottom) {
        // Half the rows are enough: of 5, row 0 swaps with 4 and 1 with 3, and the middle row
        // stays.
        for (int32_t i = 0; i < box.rows / 2; ++i) std::swap_ranges(row(i), row(i) + box.cols, row(box.rows - 1 - i));
    } else {
        for (int32_t i = 0; i < box.rows; ++i) {
            std::reverse(row(i), row(i) + box.cols);
            if (mirrorPairs == nullptr) continue;
            // Works on the values themselves, so a box one column wide can still change although
            // reversing it does nothing.
            for (uint8_t* cell = row(i); cell != row(i) + box.cols; ++cell) *cell = GetMirrorCode(*cell, mirrorPairs);
        }
    }
    edit.Commit(box);
    return true;
}

void ClearStrip(CKorvaneDoc& doc) {
    if (doc.GetOptData() == nullptr) return;
    DocEdit edit(doc, kUndoFlagStrip);
    std::fill_n(doc.GetOptData(), doc.GetOptSize(), 0);
    // Must follow the zeroing, which would otherwise wipe the default entries. Sharing the edit
    // keeps both in one undo step.
    if (TheSettings().Int(setting::kAutoFillAutoFill) != 0) {
        AutoFillOptRows(doc.GetOptData(), 1, doc.GetHeight());
    }
    edit.Commit();
}

}  // namespace korvane
