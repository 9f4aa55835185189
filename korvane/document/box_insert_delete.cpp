/*
 * Runs the four commands that insert or delete rows or columns inside a box, on the three planes
 * and, for the row commands, the function strip. ReadInsertDelSettings turns the command's keys
 * into an interval and a count, which the caller hands to InsertDeleteInBox. That applies them
 * with the same box to each plane, so the planes stay aligned. The strip comes last, because how
 * much of it moves in a deletion depends on plane 0 after the change.
 */
#include "korvane/document/box_insert_delete.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/settings/zt_settings.h"
#include "ulmo/model/ccpl.h"

namespace korvane {
namespace {

// The first strip column that keeps its rows in a deletion while plane 0's end row
// still knits.
constexpr int32_t kStripKeptFrom = 91;

struct Keys {
    const zt::SettingKey* interval;
    const zt::SettingKey* count;
    const zt::SettingKey* all;  // null for the insertions
};

bool KeysOf(int command, Keys& keys) {
    using namespace setting;
    switch (command) {
        case kBoxInsertRows:
            keys = {&kInsertDelSetInsertRowInter, &kInsertDelSetInsertRowNum, nullptr};
            return true;
        case kBoxDeleteRows:
            keys = {&kInsertDelSetDelRowInter, &kInsertDelSetDelRowNum, &kInsertDelSetDelRowAll};
            return true;
        case kBoxInsertCols:
            keys = {&kInsertDelSetInsertColInter, &kInsertDelSetInsertColNum, nullptr};
            return true;
        case kBoxDeleteCols:
            keys = {&kInsertDelSetDelColInter, &kInsertDelSetDelColNum, &kInsertDelSetDelColAll};
            return true;
        default: return false;
    }
}

// The box operation of the command on one grid, from a copy of it.
void RunBoxOp(const DocRect& box, int command, uint8_t* grid, int32_t width, int32_t height,
              const InsertDelSettings& s) {
    using namespace cell_blocks;
    // The padded size: a width of 130 gives (130 + 3) / 4 * 4 = 132 bytes a row, so the copy
    // includes the padding and the same offsets fit both buffers.
    const size_t size = static_cast<size_t>((width + 3) / 4 * 4) * static_cast<size_t>(height);
    // The operations write the grid while reading from this copy; read in place, an insertion
    // would pick up rows it had already overwritten.
    const std::vector<uint8_t> backup(grid, grid + size);
    switch (command) {
        case kBoxInsertRows:
            InsertRowsInBox(box, grid, backup.data(), width, height, s.interval, s.count);
            break;
        case kBoxDeleteRows:
            DeleteRowsInBox(box, grid, backup.data(), width, height, s.interval, s.count);
            break;
        case kBoxInsertCols:
            InsertColsInBox(box, grid, backup.data(), width, height, s.interval, s.count);
            break;
        case kBoxDeleteCols:
            DeleteColsInBox(box, grid, backup.data(), width, height, s.interval, s.count);
            break;
        default: break;
    }
}

// Whether plane 0's row `row` (1-based) holds any code.
bool RowHasCode(const CKorvaneDoc& doc, int32_t row) {
    if (row < 1 || row > doc.GetHeight()) return false;
    const uint8_t* line = doc.GetPlane(0) + static_cast<size_t>(row - 1) * doc.GetRowStride();
    return std::any_of(line, line + doc.GetWidth(), [](uint8_t v) { return v != 0; });
}

}  // namespace

InsertDelSettings ReadInsertDelSettings(int command, const DocRect& box) {
    Keys keys{};
    InsertDelSettings settings;
    if (!KeysOf(command, keys)) return settings;
    settings.interval = TheSettings().Int(*keys.interval);
    settings.count = TheSettings().Int(*keys.count);
    // A count equal to the box's size makes the deletion drop the whole box at any interval from 1
    // up, so this replaces the stored count.
    if (keys.all != nullptr && TheSettings().Int(*keys.all) != 0)
        settings.count = command == kBoxDeleteRows ? box.rows : box.cols;
    return settings;
}

bool InsertDeleteInBox(CKorvaneDoc& doc, int command, const DocRect& box, DocRect* stripBox,
                       const InsertDelSettings& settings) {
    Keys keys{};
    if (!KeysOf(command, keys) || !cell_blocks::HasCells(box) || !doc.HasCanvas()) return false;
    DocEdit edit(doc, kUndoFlagAll);
    const int32_t width = doc.GetWidth();
    const int32_t height = doc.GetHeight();
    // Past the larger of the grid and the box an interval or count acts alike; cut
    // there, the box operations' row and column sums cannot overflow.
    const bool rows = command == kBoxInsertRows || command == kBoxDeleteRows;
    const int32_t limit = std::max(rows ? height : width, rows ? box.rows : box.cols) + 1;
    // The + 1 in limit keeps an oversized count distinct from the box's size: with 10 box rows in
    // a grid of 8 the limit is 11, so a count of 50 becomes 11 and is not taken for 10, the
    // delete-all count.
    const InsertDelSettings s{std::min(settings.interval, limit), std::min(settings.count, limit)};
    for (int plane = 0; plane < kPlaneCount; ++plane) RunBoxOp(box, command, doc.GetPlane(plane), width, height, s);
    if (stripBox != nullptr && rows) {
        int32_t right = kStripWidth;
        if (command == kBoxDeleteRows) {
            // Read after plane 0 has changed but before the strip moves: the strip still gives its
            // old end row, which is then looked up in the new pattern.
            const int endRow = CCPL::GetHeight(doc.GetOptData(), kStripStride, height);
            if (RowHasCode(doc, endRow)) right = kStripKeptFrom - 1;
        }
        *stripBox = DocRect{0, box.row, right, box.rows};
        RunBoxOp(*stripBox, command, doc.GetOptData(), kStripWidth, height, s);
    }
    edit.Commit();
    return true;
}

}  // namespace korvane
