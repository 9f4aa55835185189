/*
 * Finds a machine row by its 1-based number in one flat byte array, giving an empty span outside
 * the grid, and treats a pass as drawable when neither of its rows comes back empty.
 */
#include "dezad/core/buildup_picture.h"

#include <utility>

namespace dezad {

NeedleGrid::NeedleGrid(int width, int rows, std::vector<uint8_t> cells)
    : m_nWidth(width), m_nRows(rows), m_pCells(std::move(cells)) {}

std::span<const uint8_t> NeedleGrid::Row(int row) const {
    if (row < 1 || row > m_nRows) return {};
    const size_t w = static_cast<size_t>(m_nWidth);
    return std::span<const uint8_t>(m_pCells).subspan(static_cast<size_t>(row - 1) * w, w);
}

bool IsShownPass(const BuildupPicture& picture, const tagPASSDATA& pass) {
    return !picture.grid.Row(pass.wBackRow).empty() && !picture.grid.Row(pass.wFrontRow).empty();
}

}  // namespace dezad
