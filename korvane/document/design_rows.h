#pragma once
// Rows inserted into a whole design at once: the three planes and the function strip
// move together, and an insertion that would push anything of the design off the top of
// the canvas is refused instead of losing it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace korvane {

// The grids of a design: the planes (width × height, rows padded to 4) and the strip
// (height rows of kStripStride bytes).
struct DesignGrids {
    std::array<uint8_t*, kPlaneCount> planes{};
    uint8_t* strip = nullptr;
    int width = 0;
    int height = 0;
};

// The bytes of one plane row: the width padded to 4.
inline size_t PlaneStride(const DesignGrids& grids) { return (static_cast<size_t>(grids.width) + 3) / 4 * 4; }

// The document's grids; all null without a canvas.
DesignGrids GridsOf(CKorvaneDoc& doc);

// What the strip rows of an insertion at row r (1-based) hold. The planes always get
// empty rows at r … r + count − 1.
enum class NewStripRows : uint8_t {
    // Copies of the strip row that stood at r, its one-row marks cleared.
    kCopyOfPushed,
    // Copies of strip row r − 1 with the control, end and carrier-in/out bytes cleared:
    // each strip row stays beside its plane row.
    kCopyOfBelow,
    // Strip row r stays and the copies go above it (same clearing): the strip row that
    // belonged to the plane row pushed to r + count now stands beside the first new row.
    kCopyOfPushedKept,
};

// Whether count rows fit at row: r + count stays within the height and the count top
// rows the insertion pushes out are empty in every plane and blank in the strip (nothing
// but a new row's default entries, IsBlankStripRow).
// kCopyOfBelow also needs a row below r.
bool HasRoomForRows(const DesignGrids& grids, int row, int count, NewStripRows strip);

// Inserts count rows at the 1-based row in the planes and the strip. False, and nothing
// changed, when HasRoomForRows says no; count 0 inserts nothing and succeeds.
bool InsertDesignRows(const DesignGrids& grids, int row, int count, NewStripRows strip);

// Removes count rows from the 1-based row up in the planes and the strip (DeleteGridRows).
void DeleteDesignRows(const DesignGrids& grids, int row, int count);

// Where the rows of a design went through the insertions and deletions above, while the
// trace lives: per row index, the index the row had when the trace began, or kNewRow for
// a row inserted since (and for the empty rows a deletion brings in at the top). One
// trace at a time, of the design whose strip it was made with.
class RowTrace {
public:
    static constexpr int kNewRow = -1;
    explicit RowTrace(const DesignGrids& grids);
    ~RowTrace();
    RowTrace(const RowTrace&) = delete;
    RowTrace& operator=(const RowTrace&) = delete;

    const std::vector<int>& Origins() const { return origins_; }

    void Inserted(const DesignGrids& grids, int row, int count);
    void Deleted(const DesignGrids& grids, int row, int count);

private:
    const uint8_t* strip_;
    std::vector<int> origins_;
};

}  // namespace korvane
