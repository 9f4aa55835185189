/*
 * Inserts and deletes rows in the planes and the strip of a design together, so that they stay in
 * step. An insertion first checks that the rows it pushes off the top are empty, and changes
 * nothing if they are not. After each change the active RowTrace, reached through a file-wide
 * pointer, makes the same shift in its own list of row origins.
 */
#include "korvane/document/design_rows.h"

#include <algorithm>

#include "korvane/document/auto_fill.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/strip_rows.h"

namespace korvane {

namespace {

// The trace that follows the rows; the program runs on one thread.
RowTrace* g_trace = nullptr;

}  // namespace

DesignGrids GridsOf(CKorvaneDoc& doc) {
    // The result only borrows the document's buffers, so it is good only while they stay in place.
    DesignGrids grids;
    if (!doc.HasCanvas()) return grids;
    for (int plane = 0; plane < kPlaneCount; ++plane) grids.planes[static_cast<size_t>(plane)] = doc.GetPlane(plane);
    grids.strip = doc.GetOptData();
    grids.width = doc.GetWidth();
    grids.height = doc.GetHeight();
    return grids;
}

bool HasRoomForRows(const DesignGrids& grids, int row, int count, NewStripRows strip) {
    if (grids.strip == nullptr || grids.width <= 0 || count < 0) return false;
    if (std::any_of(grids.planes.begin(), grids.planes.end(), [](const uint8_t* p) { return p == nullptr; })) return false;
    // kCopyOfBelow copies strip row r - 1, which row 1 does not have.
    const int lowest = strip == NewStripRows::kCopyOfBelow ? 2 : 1;
    // With height 100 and count 3, row 97 is the highest accepted: 98 + 3 passes 100.
    if (row < lowest || row + count > grids.height) return false;
    const size_t stride = PlaneStride(grids);
    // These are the rows that would be lost: 98 to 100 for height 100 and count 3. Only the first
    // width cells of a row are tested, not its padding. With count 0 the loop does not run.
    for (int r = grids.height - count + 1; r <= grids.height; ++r) {
        for (const uint8_t* plane : grids.planes) {
            const uint8_t* cells = plane + static_cast<size_t>(r - 1) * stride;
            if (std::any_of(cells, cells + grids.width, [](uint8_t v) { return v != 0; })) return false;
        }
        if (!IsBlankStripRow(grids.strip + static_cast<size_t>(r - 1) * kStripStride)) return false;
    }
    return true;
}

bool InsertDesignRows(const DesignGrids& grids, int row, int count, NewStripRows strip) {
    if (!HasRoomForRows(grids, row, count, strip)) return false;
    if (count == 0) return true;
    for (uint8_t* plane : grids.planes) InsertGridRows(row, count, grids.width, grids.height, plane, 0);
    switch (strip) {
    case NewStripRows::kCopyOfPushed:
        InsertOptRows(row, count, kStripWidth, grids.height, grids.strip, 1);
        break;
    case NewStripRows::kCopyOfBelow:
        // Passing row - 1 keeps that strip row in place and puts its copies from row up, level
        // with the new plane rows.
        InsertGridRowsClearCtrl(row - 1, count, kStripWidth, grids.height, grids.strip, 2);
        break;
    case NewStripRows::kCopyOfPushedKept:
        InsertGridRowsClearCtrl(row, count, kStripWidth, grids.height, grids.strip, 2);
        break;
    }
    if (g_trace != nullptr) g_trace->Inserted(grids, row, count);
    return true;
}

void DeleteDesignRows(const DesignGrids& grids, int row, int count) {
    if (row < 1 || row > grids.height || count <= 0) return;
    for (uint8_t* plane : grids.planes) DeleteGridRows(row, count, grids.width, grids.height, plane);
    DeleteGridRows(row, count, kStripWidth, grids.height, grids.strip);
    if (g_trace != nullptr) g_trace->Deleted(grids, row, count);
}

RowTrace::RowTrace(const DesignGrids& grids) : strip_(grids.strip), origins_(static_cast<size_t>(grids.height)) {
    for (size_t row = 0; row < origins_.size(); ++row) origins_[row] = static_cast<int>(row);
    // A newer trace takes the pointer over, and the older one is told nothing more.
    g_trace = this;
}

RowTrace::~RowTrace() {
    // Clears the pointer only if it is still this trace's own, so that a newer trace goes on being
    // told.
    if (g_trace == this) g_trace = nullptr;
}

void RowTrace::Inserted(const DesignGrids& grids, int row, int count) {
    // The strip pointer identifies the design; changes to another design must not shift these
    // origins.
    if (grids.strip != strip_) return;
    const size_t height = origins_.size();
    // Origins 0 1 2 3 4 with 2 rows inserted at row 2 become 0 -1 -1 1 2: the resize cuts off 3
    // and 4, as the canvas height is fixed.
    origins_.insert(origins_.begin() + (row - 1), static_cast<size_t>(count), kNewRow);
    origins_.resize(height);
}

void RowTrace::Deleted(const DesignGrids& grids, int row, int count) {
    if (grids.strip != strip_) return;
    const size_t height = origins_.size();
    const auto first = origins_.begin() + (row - 1);
    // Origins 0 1 2 3 4 with 2 rows deleted at row 2 become 0 3 4 -1 -1. The minimum keeps the
    // erase inside the list when count reaches past the top row.
    origins_.erase(first, first + std::min<ptrdiff_t>(count, origins_.end() - first));
    origins_.resize(height, kNewRow);
}

}  // namespace korvane
