#pragma once
// The shaping a design keeps besides its document: the shaping form, made the first time
// it is asked for, and per piece (0 front, 1 back) the outline the form made last and the
// mask of the placed piece.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shape_outline.h"

namespace korvane {

// The form's point lists of a piece's execution that its mask is built from, kept with
// the piece: the form holds only those of the piece it executed last.
struct PieceMaskLists {
    CShapeOutline::PointList signCells;
    CShapeOutline::PointList neckLeft, neckRight;
    CShapeOutline::PointList ribLeft, ribRight;
    CShapeOutline::PointList tailLeft, tailRight;
    CShapeOutline::PointList innerLeft, innerRight;
};

struct PieceState {
    // What the last execution of each piece made; null before.
    std::array<std::shared_ptr<const PieceResult>, 2> made;
    std::array<CShapeOutline, 2> outlines;
    // Taken from the form with each piece's outline.
    std::array<PieceMaskLists, 2> maskLists;
    // Width × height bytes of the placed piece, no row padding, row 0 the lowest; empty
    // while the piece is not placed.
    std::array<std::vector<uint8_t>, 2> masks;
};

class DesignShaping {
public:
    // The design's form. The first call makes it and loads the design's shaping file
    // (GetMouldArtPath) and its carrier fill (.yms) into the design; decMiss is the
    // start-up DECMISS flag.
    CMould& Form(CKorvaneDoc& doc, bool decMiss);
    // Null until Form was first called.
    CMould* ExistingForm() const { return m_form.get(); }
    PieceState& Pieces() { return m_pieces; }
    const PieceState& Pieces() const { return m_pieces; }

private:
    std::unique_ptr<CMould> m_form;
    PieceState m_pieces;
};

}  // namespace korvane
