#pragma once
// Garment pieces laid side by side on one design, each expanded alone, put back together.
// Every row a piece's expansion inserts (bind-off blocks, neck rows, hang lines) is a row
// of that piece alone: the other pieces hold their stitches in it. The rows that were
// there before the expansion stay shared by the pieces that knit in them while their
// strip rows agree; where they do not (a neck's split rows beside the other piece's body
// rows), or where one carriage pass cannot knit their codes together, each piece knits
// that row in a row of its own, left to right, as the function strip has one entry per
// row. Rows of one piece wait where the others' rows would leave its carriers, or the
// turns of the carriers its plain rows name, otherwise than its rows alone do. So every
// piece keeps its rows in the order and with the cells and strip entries its expansion
// alone gave them. Rows are shared as they come, or, where that leaves the design's end
// row or a V-neck row without its carriers where its piece's rows alone find them, by
// runs that take each carrier across an even number of times, or not at all, or the
// pieces knit one after the other; where every way fails, the pieces want one carrier
// on both sides at once and are refused.

#include <array>
#include <cstdint>
#include <vector>

#include "korvane/document/design_rows.h"

namespace korvane {

// One piece expanded alone on a copy of the design.
struct AloneExpansion {
    std::array<std::vector<uint8_t>, kPlaneCount> planes;  // as the design's, rows padded
    std::vector<uint8_t> strip;                            // height rows of kStripStride
    std::vector<int> origins;  // per row, the row it was before the expansion (RowTrace)
    int firstColumn = 0;       // the columns the piece owns, 0-based, both included
    int lastColumn = -1;
    int endRow = -1;           // the row its end marker went to; -1 for none
};

// What the compile asks of the codes of a row knitted in one pass: the action-step table
// it is given, and whether it asks the front and back triangles apart (RDF).
struct PassCams {
    const uint8_t (*actStep)[5] = nullptr;
    bool rdf = false;
};

// Whether the pieces were merged, and why not.
struct MergeOutcome {
    enum Result {
        kMerged,
        kTooHigh,       // the rows need more than the design's height above what is empty
        kCarrierClash,  // no order of the rows found serves both pieces with `carrier`
    };
    Result result = kMerged;
    int carrier = 0;                 // kCarrierClash: the carrier, 1-16,
    std::array<size_t, 2> pieces{};  // and the pieces (indexes into the merged ones) wanting it
    explicit operator bool() const { return result == kMerged; }
};

// Writes the pieces, ordered left to right, into the design's grids: each owned column
// from its piece's rows, each strip row from a piece knitting in it. The end marker stays
// on the highest piece's. Nothing is written unless they are merged.
MergeOutcome MergeSideBySide(const DesignGrids& grids, const std::vector<AloneExpansion>& pieces, const PassCams& cams);

}  // namespace korvane
