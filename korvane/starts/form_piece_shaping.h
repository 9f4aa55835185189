#pragma once
// The shaping side of a design's piece placement: the design's form, the outlines and
// masks of its pieces, and the design itself. A written piece gets its strip rows too,
// which is why it lives beside the strip fill.

#include "korvane/shaping/piece_shaping.h"

namespace korvane {

class CKorvaneDoc;
class DesignShaping;

class FormPieceShaping final : public PieceShaping {
public:
    FormPieceShaping(CKorvaneDoc& doc, DesignShaping& shaping) : m_doc(doc), m_shaping(shaping) {}

    // The form's "后片"; piece 0 while the design has no form.
    int CurrentPiece() const override;
    void FillOutline(int piece) override;
    std::vector<zt::POINT> BodyPoints(int piece) const override;
    int32_t OutlineWidth(int piece) const override;
    int32_t OutlineHeight(int piece) const override;
    void EmptyOutline(int piece) override;
    std::string RibFilePath() const override;
    std::string RibName() const override;
    PieceShape Shape(int piece) const override;
    void BuildPieceMask(int piece, zt::POINT origin) override;
    void WritePiece(int piece, zt::POINT origin, const CodeBlock& rib, PieceGrids grids) override;
    void EraseOutsideShape(uint8_t* plane, int32_t width, int32_t height) override;
    void CancelShapeRegion() override;
    ExpandOutcome ExpandPieces(PieceOrigins& origins, int layer) override;

private:
    CKorvaneDoc& m_doc;
    DesignShaping& m_shaping;
};

}  // namespace korvane
