#pragma once
// The design's garment pieces between "执行" and Enter: per piece (0 front, 1 back) what
// its execution made, the outline drawn over it and, while it lies on the canvas, where
// it lies. Every member is a value or a pointer to a value that never changes, so the
// pieces' undo snapshot is a cheap copy.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "korvane/document/gauze_fill.h"
#include "korvane/document/shape_records.h"
#include "platform/win/types.h"

namespace korvane {

// Made by the shaping; the document only holds them.
struct PieceResult;
class CShapeOutline;

// Layer 0 and the function strip as they were before a piece was written on them.
struct PieceGround {
    std::vector<uint8_t> plane0;
    std::vector<uint8_t> strip;
};

struct ShapedPiece {
    // What the piece's last execution made, and the outline drawn of it; null before.
    std::shared_ptr<const PieceResult> made;
    std::shared_ptr<const CShapeOutline> outline;
    // Set while the piece lies on the canvas: its 1-based column of its left and row of
    // its lowest row, its mask (width × height bytes, no row padding, row 0 the lowest),
    // the ground it was first written on, and a hash of layer 0 and the strip as its
    // writing left them: a move takes the writing back only while they are so.
    std::optional<zt::POINT> origin;
    std::shared_ptr<const std::vector<uint8_t>> mask;
    std::shared_ptr<const PieceGround> ground;
    uint64_t written = 0;

    // The piece is placed: it has an origin and an outline.
    bool Placed() const;
    // Forgets where the piece lies; what it was made of stays.
    void Lift();
};
using ShapedPieces = std::array<ShapedPiece, 2>;

// Whether either piece is placed.
bool AnyPlaced(const ShapedPieces& pieces);

// Everything a step of the pieces (kUndoFlagPieces) restores: the pieces, the machine
// option word and piece records that "执行" sets, and the pieces' carrier-fill tables.
struct PiecesSnapshot {
    ShapedPieces pieces;
    uint32_t machineFlags = 0;
    std::array<ShapePiece, 2> records{};
    std::optional<GauzeFillTables> gauzeFill;
};

}  // namespace korvane
