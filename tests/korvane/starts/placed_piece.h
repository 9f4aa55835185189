#pragma once
// A garment piece as the placing tool leaves it on a design: its record, its rib and body
// cells and the strip rows beside them, under a zt.ini of the test's own. The body
// cells hold 1, 2, 3 by column (column c holds 1 + c mod 3), so every binding shows; the
// neck opening, base-width columns centred on the neck centre, is empty from the neck
// row up. The strip rows of the piece hold section 9 in column 24 and carrier 3.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shaping_settings.h"
#include "tests/support/program_folder.h"

namespace placed_piece {

struct Piece {
    int x = 5, y = 3;  // origin: 1-based column of the leftmost column, row of the bottom row
    int width = 20, ribRows = 4, bodyRows = 30, neckRow = 10, baseWidth = 4;
    int systems = 1, neckMode = 3, tailMode = 0;
    // The neck centre column M of a piece without offset or extension.
    int Centre() const { return x + (width + 1) / 2 - 1; }
    // Row indexes: the first neck row and the top body row.
    int NeckIndex() const { return y + ribRows + neckRow - 1; }
    int TopIndex() const { return y + ribRows + bodyRows - 2; }
};

// A piece without a neck opening.
inline Piece NecklessPiece(int systems) {
    Piece piece;
    piece.neckRow = 0;
    piece.baseWidth = 0;
    piece.systems = systems;
    return piece;
}

class PlacedPieceTest : public ::testing::Test {
protected:
    static constexpr int kCanvasWidth = 40;

    // Places the piece as piece 0 of a new canvas under `ini`.
    void Place(const Piece& piece, int height = 120, const std::string& ini = {}) {
        ASSERT_GT(height, piece.TopIndex()) << "the piece must lie on the canvas";
        piece_ = piece;
        folder_.WriteIni(ini);
        doc_ = std::make_unique<korvane::CKorvaneDoc>();
        ASSERT_TRUE(doc_->CreateCanvas(kCanvasWidth, height));
        korvane::tagSHAPEINFO& info = doc_->GetShapePiece(0).info;
        info = {};
        info.width = static_cast<int16_t>(piece.width);
        info.startWidth = static_cast<int16_t>(piece.width);
        info.bodyRows = static_cast<int16_t>(piece.bodyRows);
        info.ribRows = static_cast<int16_t>(piece.ribRows);
        info.neckRow = static_cast<int16_t>(piece.neckRow);
        info.baseWidth = static_cast<int16_t>(piece.baseWidth);
        info.neckMode = static_cast<int16_t>(piece.neckMode);
        info.tailMode = static_cast<uint8_t>(piece.tailMode);
        info.flags = static_cast<uint32_t>(piece.systems) << 2;
        const int gapFirst = piece.Centre() - piece.baseWidth / 2;
        for (int row = piece.y - 1; row <= piece.TopIndex(); ++row) {
            for (int column = piece.x - 1; column <= piece.x + piece.width - 2; ++column) {
                const bool gap = row >= piece.NeckIndex() && column >= gapFirst && column < gapFirst + piece.baseWidth;
                Cell(column, row) = gap ? 0 : static_cast<uint8_t>(1 + column % 3);
            }
            Strip(row, 24) = 9;
            Strip(row, 59) = 3;
        }
    }

    // The settings of the test's zt.ini, as "执行" would take them.
    static korvane::ShapingSettings Settings() { return korvane::CurrentShapingSettings(); }
    // A piece made under the test's zt.ini, without point lists.
    static korvane::PieceResult Made() {
        korvane::PieceResult made;
        made.settings = Settings();
        return made;
    }

    // A bind-off record of the piece: edge column, body row, needles, carrier word, total.
    void SetBindOff(korvane::tagBINDOFF& record, int column, int row, int needles, uint16_t carriers, int total) {
        record.column = static_cast<int16_t>(column);
        record.row = static_cast<int16_t>(row);
        record.needles = static_cast<uint8_t>(needles);
        record.systems = static_cast<uint8_t>(piece_.systems);
        record.carriers = carriers;
        record.needleTotal = static_cast<int16_t>(total);
    }

    uint8_t& Cell(int column, int row, int plane = 0) {
        return doc_->GetPlane(plane)[static_cast<size_t>(row) * doc_->GetRowStride() + column];
    }
    uint8_t& Strip(int row, int column) {
        return doc_->GetOptData()[static_cast<size_t>(row) * korvane::kStripStride + column];
    }
    // Plane 0's codes of columns first … last of a row.
    std::vector<int> Codes(int row, int first, int last) {
        std::vector<int> codes;
        for (int column = first; column <= last; ++column) codes.push_back(Cell(column, row));
        return codes;
    }
    // The planes and the strip, one after the other.
    std::vector<uint8_t> Bytes() {
        std::vector<uint8_t> bytes;
        for (int p = 0; p < korvane::kPlaneCount; ++p)
            bytes.insert(bytes.end(), doc_->GetPlane(p), doc_->GetPlane(p) + doc_->GetPlaneSize());
        bytes.insert(bytes.end(), doc_->GetOptData(), doc_->GetOptData() + doc_->GetOptSize());
        return bytes;
    }

    zt_test::ScopedProgramFolder folder_;
    std::unique_ptr<korvane::CKorvaneDoc> doc_;
    Piece piece_;
};

}  // namespace placed_piece
