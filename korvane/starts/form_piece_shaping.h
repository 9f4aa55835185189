#pragma once
// The shaping side of a design's piece placement: the pieces the design holds, written
// with the design's form. A written piece gets its strip rows too, which is why it lives
// beside the strip fill.

#include "korvane/shaping/piece_shaping.h"

namespace korvane {

class CKorvaneDoc;
class DesignShaping;

class FormPieceShaping final : public PieceShaping {
public:
    FormPieceShaping(CKorvaneDoc& doc, DesignShaping& shaping) : m_doc(doc), m_shaping(shaping) {}

    // The form's "后片"; piece 0 while the design has no form.
    int CurrentPiece() const override;
    CodeBlock Rib(int piece) const override;
    PieceShape Shape(int piece) const override;
    std::vector<uint8_t> Mask(int piece, zt::POINT origin) const override;
    void WritePiece(int piece, zt::POINT origin, PieceGrids grids) override;
    void EraseOutsideShape(uint8_t* plane, int32_t width, int32_t height) override;
    ExpandOutcome ExpandPieces(int layer) override;

private:
    CKorvaneDoc& m_doc;
    DesignShaping& m_shaping;
};

}  // namespace korvane
