#pragma once

#include <cstdint>
#include <vector>

#include "korvane/compile/plane_cells.h"
#include "korvane/compile/rib_decrease.h"

namespace korvane {

// What distinguishes the two visible-decrease passes; the walk over the marker rows,
// the room check and the row insertion are shared.
struct DecreasePass {
    // The pass's marker codes are lo..hi.
    uint8_t lo;
    uint8_t hi;
    // Rows the row's runs need above the marker row, by the pass's counting rule.
    int (*rowsToInsert)(const std::vector<MarkerRun>& runs);
    // Writes the runs' sequences for marker row r, given the rows inserted above it.
    void (*write)(PlaneCells& cells, int r, int inserted, const std::vector<MarkerRun>& runs);
};

// Appends the runs of codes lo..hi of one row.
void FindMarkerRuns(std::vector<MarkerRun>& runs, const uint8_t* row, int width, uint8_t lo,
                    uint8_t hi);

int RunDecreasePass(const DecreasePass& pass, uint8_t* const* planes, int width, uint8_t* rows,
                    int rowLen, int height, int endRow);

}  // namespace korvane
