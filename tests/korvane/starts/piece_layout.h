#pragma once
// Garment pieces laid out side by side on one design, each compared with the same piece
// expanded alone. A piece of an expanded design takes as many columns as alone, from
// its first column holding cells to its last, empty columns between included; its
// knitting is the sequence of its non-empty rows, each the cells of its columns in the
// three planes and the strip row beside it. Pieces side by
// side share the strip rows where both knit (each row has one strip row), so a piece's
// rows may stand at other row indexes than alone, with the other piece's rows between
// them: what is compared is the sequence, cell for cell and strip byte for strip byte. The
// end marker ("结束点", strip byte 95) stands on the design's top row alone, so it is
// left out.

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "korvane/document/korvane_doc.h"

namespace piece_layout {

struct PieceRows {
    std::vector<std::vector<uint8_t>> cells;  // per non-empty row: plane 0, 1, 2 of its columns
    std::vector<std::vector<uint8_t>> strip;  // the strip row beside it, byte 95 cleared
};

inline const uint8_t* CellsAt(const korvane::CKorvaneDoc& doc, int plane, int row) {
    return doc.GetPlane(plane) + static_cast<size_t>(row) * static_cast<size_t>(doc.GetRowStride());
}

inline bool ColumnUsed(const korvane::CKorvaneDoc& doc, int column) {
    for (int plane = 0; plane < korvane::kPlaneCount; ++plane)
        for (int row = 0; row < doc.GetHeight(); ++row)
            if (CellsAt(doc, plane, row)[column] != 0) return true;
    return false;
}

// The columns from the first holding cells to the last ({0, -1} for none). A piece's
// columns need not be one run: a two-system piece's carrier columns stand apart from its
// body, with empty columns between.
inline std::pair<int, int> UsedColumns(const korvane::CKorvaneDoc& doc) {
    std::pair<int, int> used{0, -1};
    for (int column = 0; column < doc.GetWidth(); ++column) {
        if (!ColumnUsed(doc, column)) continue;
        if (used.second < used.first) used.first = column;
        used.second = column;
    }
    return used;
}

// The columns of pieces laid left to right, each as wide as `widths` says (its columns
// alone): each from the first column holding cells after the piece before it. Enter
// trims the empty columns left of the pieces, so a piece stands elsewhere than alone.
inline std::vector<std::pair<int, int>> LaidColumns(const korvane::CKorvaneDoc& doc, const std::vector<int>& widths) {
    std::vector<std::pair<int, int>> laid;
    int column = 0;
    for (const int width : widths) {
        while (column < doc.GetWidth() && !ColumnUsed(doc, column)) ++column;
        laid.emplace_back(column, column + width - 1);
        column += width;
    }
    return laid;
}

// The columns holding cells outside all of `pieces`.
inline std::vector<int> StrayColumns(const korvane::CKorvaneDoc& doc, const std::vector<std::pair<int, int>>& pieces) {
    std::vector<int> stray;
    for (int column = 0; column < doc.GetWidth(); ++column) {
        const bool owned = std::any_of(pieces.begin(), pieces.end(), [&](const std::pair<int, int>& piece) {
            return column >= piece.first && column <= piece.second;
        });
        if (!owned && ColumnUsed(doc, column)) stray.push_back(column);
    }
    return stray;
}

// The non-empty rows of the columns first … last, bottom up.
inline PieceRows RowsOf(const korvane::CKorvaneDoc& doc, std::pair<int, int> columns) {
    PieceRows rows;
    const auto [first, last] = columns;
    for (int row = 0; row < doc.GetHeight(); ++row) {
        std::vector<uint8_t> cells;
        bool used = false;
        for (int plane = 0; plane < korvane::kPlaneCount; ++plane) {
            const uint8_t* at = CellsAt(doc, plane, row);
            for (int column = first; column <= last; ++column) {
                cells.push_back(at[column]);
                used = used || at[column] != 0;
            }
        }
        if (!used) continue;
        const uint8_t* strip = doc.GetOptData() + static_cast<size_t>(row) * korvane::kStripStride;
        std::vector<uint8_t> settings(strip, strip + korvane::kStripWidth);
        settings[95] = 0;
        rows.cells.push_back(std::move(cells));
        rows.strip.push_back(std::move(settings));
    }
    return rows;
}

// The piece's rows in a design that holds it alone, and how many columns they take.
struct AlonePiece {
    PieceRows rows;
    int width = 0;
};
inline AlonePiece Alone(const korvane::CKorvaneDoc& doc) {
    const std::pair<int, int> columns = UsedColumns(doc);
    return {RowsOf(doc, columns), columns.second - columns.first + 1};
}

// Empty when the two are the same knitting; otherwise where they first part.
inline std::string Difference(const PieceRows& laid, const PieceRows& alone) {
    std::ostringstream text;
    if (laid.cells.size() != alone.cells.size())
        text << laid.cells.size() << " rows laid out, " << alone.cells.size() << " alone; ";
    const size_t rows = std::min(laid.cells.size(), alone.cells.size());
    for (size_t row = 0; row < rows; ++row) {
        if (laid.cells[row] != alone.cells[row]) {
            text << "cells first differ in the piece's non-empty row " << row;
            return text.str();
        }
        if (laid.strip[row] != alone.strip[row]) {
            for (size_t at = 0; at < laid.strip[row].size(); ++at) {
                if (laid.strip[row][at] == alone.strip[row][at]) continue;
                text << "strip first differs in the piece's non-empty row " << row << ", byte " << at << ": "
                     << int{laid.strip[row][at]} << " laid out, " << int{alone.strip[row][at]} << " alone";
                return text.str();
            }
        }
    }
    return text.str();
}

}  // namespace piece_layout
