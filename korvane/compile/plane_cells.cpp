/*
 * Maps rows and columns to byte offsets in two flat buffers, one of plane cells and one of
 * records, with a bounds test at each access. Set and SetRecord widen the touched span before that
 * test, so a skipped write still counts; reads leave the span alone and give 0 when out of range.
 */
#include "korvane/compile/plane_cells.h"

#include <algorithm>
#include <cstddef>

#include "ulmo/model/row_stride.h"

using ulmo::RowStride;

namespace korvane {

PlaneCells::PlaneCells(uint8_t* plane, int width, int height, uint8_t* records, int recordStride)
    : m_plane(plane),
      m_width(width),
      m_height(height),
      m_stride(RowStride(width)),
      m_records(records),
      m_recordStride(RowStride(recordStride)) {}

// The null buffers make both bounds tests fail, while Touch still records rows.
PlaneCells PlaneCells::Measuring(int width) { return PlaneCells(nullptr, width, 0, nullptr, 0); }

bool PlaneCells::InPlane(int row, int column) const {
    return m_plane != nullptr && row >= 0 && row < m_height && column >= 1 && column <= m_width;
}

bool PlaneCells::InRecords(int row, int byte) const {
    return m_records != nullptr && row >= 0 && row < m_height && byte >= 0 && byte < m_recordStride;
}

void PlaneCells::Touch(int row) {
    m_lowest = std::min(m_lowest, row);
    m_highest = std::max(m_highest, row);
}

uint8_t PlaneCells::Get(int row, int column) const {
    if (!InPlane(row, column)) return 0;
    // The row is widened to size_t before multiplying, so a large canvas does not overflow int;
    // InPlane has already ruled out negative rows.
    return m_plane[static_cast<size_t>(row) * m_stride + (column - 1)];
}

void PlaneCells::Set(int row, int column, uint8_t code) {
    Touch(row);
    if (InPlane(row, column)) m_plane[static_cast<size_t>(row) * m_stride + (column - 1)] = code;
}

void PlaneCells::Fill(int row, int first, int last, uint8_t code) {
    if (last < first) return;
    // Needed because clipping can leave the loop empty: columns -3 to 0 write no cell, yet the row
    // counts as touched.
    Touch(row);
    for (int column = std::max(first, 1); column <= std::min(last, m_width); ++column) {
        Set(row, column, code);
    }
}

uint8_t PlaneCells::GetRecord(int row, int byte) const {
    if (!InRecords(row, byte)) return 0;
    return m_records[static_cast<size_t>(row) * m_recordStride + byte];
}

void PlaneCells::SetRecord(int row, int byte, uint8_t value) {
    Touch(row);
    if (InRecords(row, byte)) m_records[static_cast<size_t>(row) * m_recordStride + byte] = value;
}

}  // namespace korvane
