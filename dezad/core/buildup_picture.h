#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "dezad/core/pass_data.h"

// What one load of a project's machine files gives the build-up picture: the needle
// grid and the pass list. A load builds a whole new picture; the document swaps it in
// only when every file was sound.
namespace dezad {

// One byte per needle of every machine row, row 1 first, needle 1 first in a row.
class NeedleGrid {
public:
    NeedleGrid() = default;
    // cells holds width × rows bytes.
    NeedleGrid(int width, int rows, std::vector<uint8_t> cells);

    int Width() const { return m_nWidth; }
    int Rows() const { return m_nRows; }
    bool Empty() const { return m_nWidth == 0 || m_nRows == 0; }
    // Machine row `row` (1-based); an empty span for 0 ("none") and beyond the grid.
    std::span<const uint8_t> Row(int row) const;

private:
    int m_nWidth = 0;
    int m_nRows = 0;
    std::vector<uint8_t> m_pCells;
};

struct BuildupPicture {
    NeedleGrid grid;
    std::vector<tagPASSDATA> passes;
};

// Whether the picture draws the pass: both its needle rows lie in the grid. A row 0
// ("none") or a row beyond the grid leaves the pass out of the picture, the carrier
// shares and the tips alike.
bool IsShownPass(const BuildupPicture& picture, const tagPASSDATA& pass);

}  // namespace dezad
