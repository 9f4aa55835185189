#pragma once
// What the pattern view asks of the shaping side when it places a shaped garment piece
// (tool 26) or moves a placed one (tool 39).

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "korvane/edit/draw_tool.h"
#include "platform/win/types.h"

namespace korvane {

// What the placement reads of a piece's shape record.
struct PieceShape {
    int32_t width = 0;   // piece width in cells
    int32_t height = 0;  // the sum of its three heights
    uint8_t firstEdgeKind = 0;
    uint8_t firstEdgeCount = 0;
    uint8_t secondEdgeKind = 0;
    uint8_t secondEdgeCount = 0;
};

// The design's layer 0 and function strip, which a dropped piece is written into.
struct PieceGrids {
    uint8_t* layer0 = nullptr;  // width × height codes, rows padded to 4 bytes, row 1 first
    std::span<uint8_t> strip;   // height records of kStripStride bytes
    int32_t width = 0;
    int32_t height = 0;
};

// The origins of the placed pieces (0 front, 1 back); none for a piece not placed.
using PieceOrigins = std::array<std::optional<zt::POINT>, 2>;

// What Enter made of the placed pieces: true when they were expanded, `at` then where
// they lay once stacked; otherwise the message that names why not (the neck, a carrier or
// the canvas).
struct ExpandOutcome {
    std::string refusal;
    PieceOrigins at;
    explicit operator bool() const { return refusal.empty(); }
};

// The shaping side of a piece placement: what the placing reads and writes of each piece
// (0 front, 1 back) that the design holds (CKorvaneDoc::Pieces).
class PieceShaping {
public:
    virtual ~PieceShaping() = default;

    // The piece the shaping dialog works on.
    virtual int CurrentPiece() const = 0;
    // The block the piece's rib is placed with: the rib its execution made, with the mark
    // row its edges ask for; empty without a rib or before an execution.
    virtual CodeBlock Rib(int piece) const = 0;
    virtual PieceShape Shape(int piece) const = 0;
    // The piece's mask of the design's cells at `origin`.
    virtual std::vector<uint8_t> Mask(int piece, zt::POINT origin) const = 0;
    // The rib block, the piece's start rows and its strip rows written at `origin`.
    virtual void WritePiece(int piece, zt::POINT origin, PieceGrids grids) = 0;
    // Every cell of a width × height plane (rows padded to 4 bytes) outside the placed
    // pieces becomes 0.
    virtual void EraseOutsideShape(uint8_t* plane, int32_t width, int32_t height) = 0;
    // Enter: the placed pieces become knittable rows as one undo step, the cells of plane
    // `layer` outside them erased, and they are placed no more. Refused, and nothing
    // changed, when a piece cannot be expanded.
    virtual ExpandOutcome ExpandPieces(int layer) = 0;
};

}  // namespace korvane
