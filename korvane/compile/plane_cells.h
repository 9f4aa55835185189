#pragma once

#include <climits>
#include <cstdint>

namespace korvane {

// Plane-0 cells and their compile rows as the pre-compile expansions rewrite them: rows
// are 0-based from the bottom, columns 1-based. Writes outside the plane are skipped, so
// a sequence that runs past an edge never touches memory outside the buffers. Every
// write, kept or skipped, widens the span of rows touched; a measuring instance writes
// nothing and only tracks that span, which lets a pass find the rows a sequence needs
// before it changes anything.
class PlaneCells {
public:
    PlaneCells(uint8_t* plane, int width, int height, uint8_t* records, int recordStride);
    // Writes nothing; reads see an empty plane.
    static PlaneCells Measuring(int width);

    int Width() const { return m_width; }

    uint8_t Get(int row, int column) const;
    void Set(int row, int column, uint8_t code);
    // Columns first..last; nothing when last < first.
    void Fill(int row, int first, int last, uint8_t code);
    // count columns from first; nothing when count <= 0.
    void Run(int row, int first, int count, uint8_t code) {
        Fill(row, first, first + count - 1, code);
    }

    uint8_t GetRecord(int row, int byte) const;
    void SetRecord(int row, int byte, uint8_t value);

    // Lowest and highest row touched so far (INT_MAX and INT_MIN before any write).
    int LowestRow() const { return m_lowest; }
    int HighestRow() const { return m_highest; }

private:
    void Touch(int row);
    bool InPlane(int row, int column) const;
    bool InRecords(int row, int byte) const;

    uint8_t* m_plane;
    int m_width;
    int m_height;
    int m_stride;
    uint8_t* m_records;
    int m_recordStride;
    int m_lowest = INT_MAX;
    int m_highest = INT_MIN;
};

}  // namespace korvane
