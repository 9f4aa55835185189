#include "korvane/document/row_col_tools.h"

#include <algorithm>
#include <string>

#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_rows.h"
#include "korvane/document/undo_ring.h"
#include "korvane/settings/zt_settings.h"

namespace korvane {
namespace {

constexpr int kDeleteCols = 16;
constexpr int kInsertEmptyCols = 17;
constexpr int kInsertCopiedCols = 18;
constexpr int kDeleteRows = 19;
constexpr int kInsertEmptyRows = 20;
constexpr int kInsertCopiedRows = 21;

bool IsColTool(int tool) { return tool >= kDeleteCols && tool <= kInsertCopiedCols; }

// repeat × count, at most `limit` (the units the grid has there), 0 when not positive;
// the product of a batch and a setting may pass the range of int.
int32_t Units(int32_t repeat, int32_t count, int32_t limit) {
    const int64_t units = static_cast<int64_t>(repeat) * count;
    return units < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(units, limit));
}

// Inserts or deletes `count` rows at `row` (1-based) of the planes and, when strip, of
// the strip rows; tool 19 deletes, 20 inserts empty rows, 21 copied ones. stripMode is
// the strip's InsertOptRows mode. False when the rows were refused.
bool ChangeRows(CKorvaneDoc& doc, int tool, int32_t row, int32_t count, bool planes, bool strip,
                int stripMode) {
    const int32_t width = doc.GetWidth();
    const int32_t height = doc.GetHeight();
    if (count < 1 || row < 1 || row > height) return false;
    if (tool == kDeleteRows) {
        for (int p = 0; planes && p < kPlaneCount; ++p)
            DeleteGridRows(row, count, width, height, doc.GetPlane(p));
        if (strip) DeleteGridRows(row, count, kStripWidth, height, doc.GetOptData());
        return true;
    }
    // Rows pushed past the top are lost, but the insertion itself must fit below it.
    if (row + count > height) return false;
    const int planeMode = tool == kInsertCopiedRows ? 1 : 0;
    for (int p = 0; planes && p < kPlaneCount; ++p)
        InsertGridRows(row, count, width, height, doc.GetPlane(p), planeMode);
    if (strip) InsertOptRows(row, count, kStripWidth, height, doc.GetOptData(), stripMode);
    return true;
}

bool InsertDeleteRows(CKorvaneDoc& doc, const RowColRequest& r) {
    const int32_t row = r.cell.y;
    const int32_t rowsFromRow = doc.GetHeight() - row + 1;
    const int32_t count = r.tool == kDeleteRows ? Units(r.repeat, r.counts.deleteRows, rowsFromRow)
                                                : Units(r.repeat, r.counts.insertRows, rowsFromRow);
    // From the pattern view an empty row still continues the strip row's settings; only
    // its carriers go with its one-row marks.
    const int stripMode = r.tool == kInsertCopiedRows ? 1 : 2;
    return ChangeRows(doc, r.tool, row, count, true, r.stripView && !r.keys.shift, stripMode);
}

bool InsertDeleteCols(CKorvaneDoc& doc, const RowColRequest& r) {
    const int32_t width = doc.GetWidth();
    const int32_t height = doc.GetHeight();
    const int32_t column = r.cell.x;
    if (!IsColTool(r.tool) || column < 1 || column > width) return false;
    if (r.tool == kDeleteCols) {
        const int32_t count = Units(r.repeat, r.counts.deleteCols, width - column + 1);
        for (int p = 0; count > 0 && p < kPlaneCount; ++p)
            DeleteGridCols(column, count, width, height, doc.GetPlane(p));
        return count > 0;
    }
    // The insertion column itself stays: at most the columns right of it are new.
    const int32_t count = Units(r.repeat, r.counts.insertCols, width - column);
    const int mode = r.tool == kInsertCopiedCols ? 1 : 0;
    for (int p = 0; count > 0 && p < kPlaneCount; ++p)
        InsertGridCols(column, count, width, height, doc.GetPlane(p), mode);
    return count > 0;
}

}  // namespace

bool IsRowTool(int tool) { return tool >= kDeleteRows && tool <= kInsertCopiedRows; }

RowColCounts ReadRowColCounts() {
    using namespace setting;
    const auto read = [](const zt::SettingKey& key) { return TheSettings().Int(key); };
    return {read(kInsertDelSetInsertRowNum), read(kInsertDelSetDelRowNum),
            read(kInsertDelSetInsertColNum), read(kInsertDelSetDelColNum)};
}

uint8_t RowColToolParts(const RowColRequest& request) {
    constexpr uint8_t kPlanes = kUndoFlagPlane0 | kUndoFlagPlane1 | kUndoFlagPlane2;
    if (IsRowTool(request.tool))
        return request.stripView && !request.keys.shift ? kUndoFlagAll : kPlanes;
    return IsColTool(request.tool) ? kPlanes : 0;
}

bool RunRowColTool(CKorvaneDoc& doc, const RowColRequest& request) {
    if (!doc.HasCanvas()) return false;
    return IsRowTool(request.tool) ? InsertDeleteRows(doc, request)
                                   : InsertDeleteCols(doc, request);
}

bool StripInsertDeleteRows(CKorvaneDoc& doc, int tool, int32_t row, const RowColCounts& counts,
                           Modifiers keys) {
    if (!doc.HasCanvas() || !IsRowTool(tool)) return false;
    const int32_t rowsFromRow = doc.GetHeight() - row + 1;
    const int32_t count =
        Units(1, tool == kDeleteRows ? counts.deleteRows : counts.insertRows, rowsFromRow);
    // Empty strip rows from the strip view's own tool 20.
    const int stripMode = tool == kInsertCopiedRows ? 1 : 0;
    return ChangeRows(doc, tool, row, count, !keys.shift, true, stripMode);
}

}  // namespace korvane
