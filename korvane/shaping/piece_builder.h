#pragma once
// PieceBuilder: the making of one piece from its form values and the settings taken with it. It
// reads nothing else (no form, no zt.ini, no file) and shows nothing: the figures the form
// values give with the tables and the settings, the normalisation of copies of the tables, the
// edges, signs, tail and rib of the piece, and the refusals of a piece that cannot be
// knitted. Each build empties its lists first.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "korvane/document/module_file.h"
#include "korvane/document/shape_records.h"
#include "korvane/shaping/cell_code.h"
#include "korvane/shaping/form_message.h"
#include "korvane/shaping/piece_spec.h"
#include "korvane/shaping/shape_tables.h"
#include "korvane/shaping/shaping_settings.h"
#include "platform/win/types.h"

namespace korvane {

class CShapeOutline;

// Table kinds of the table tab, as the form addresses its tables with a side.
inline constexpr int kOutlineKind = 0;
inline constexpr int kVNeckKind = 1;
inline constexpr int kMarkKind = 2;

class PieceBuilder {
public:
    PieceBuilder(PieceSpec spec, ShapingSettings settings);

    const PieceSpec& Spec() const { return m_spec; }
    const ShapingSettings& Settings() const { return m_settings; }

    // The tables: kind 0 outline, 1 V-neck (side 0 left, 1 right), 2 the mark table.
    const ShapeTable& Table(int kind, int side) const;
    bool IsSelvedgeCountMode() const { return m_spec.selvedgeCountMode; }
    bool IsAutoNeckMode() const { return m_spec.autoNeckMode; }
    bool IsDecMiss() const { return m_spec.decMiss; }

    // Parameters.
    int16_t GetStartWidth() const { return m_spec.startWidth; }
    int16_t GetBaseWidth() const { return m_spec.baseWidth; }
    int16_t GetOffset() const { return m_spec.offset; }
    int16_t GetTailMaxWidth() const { return m_spec.tailMaxWidth; }
    int16_t GetOverhang(int side) const { return m_spec.overhang[side != 0 ? 1 : 0]; }
    int16_t GetIdleRows() const { return m_spec.idleRows; }
    int16_t GetRibRows(uint8_t* innerAddStart = nullptr) const;
    uint8_t GetLycraRows() const { return m_spec.lycraRows; }
    uint8_t GetKnitType() const { return m_spec.knitType; }
    int16_t GetSystemNum() const { return m_spec.systems; }
    int16_t IsBackPiece() const { return static_cast<int16_t>(m_spec.piece); }
    bool IsSplitRows() const { return m_spec.splitRows; }
    bool IsSymmetric() const { return m_spec.symmetric; }
    bool IsBaseRight() const { return m_spec.baseRight; }
    bool IsCustomRib() const { return m_spec.customRib; }
    int16_t GetMarkKind() const { return m_spec.markKind; }
    uint8_t GetMarkCode() const;
    uint8_t GetCentreMarkCode() const;
    int16_t GetCentreMarkSpacing() const { return m_spec.centreMarkSpacing; }
    int16_t GetSizeMarkCount() const { return m_spec.sizeMarkCount; }
    int16_t GetLeftShoulderWidth() const;
    uint8_t GetRibKind() const { return m_spec.ribKind; }
    const std::string& GetRibName() const { return m_spec.ribName; }
    // The rib height that `module` gives: its rows and the rows that start the edges.
    int16_t GetRibHeight(const ModuleFile& module) const;
    int16_t GetNeckMode() const;
    int16_t GetNeckRow() const;

    // Measures that combine tables with parameters.
    int16_t GetLeftExtension(const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    int16_t GetRightExtension(const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    int16_t GetNeckRightReach(const ShapeRowPair& vneck) const;
    int16_t GetTopWidth(const ShapeRowPair& outline) const;
    int16_t GetListRowHeight(const ShapeTable& table, int kind, int step) const;
    bool IsVNeckShoulderOnly() const;
    bool HasVNeckShoulder() const;

    // Normalisation of copies of the tables.
    void NormaliseOutline(ShapeTable& dst, const ShapeTable& src, int side);
    void NormaliseVNeck(ShapeTable& dst, const ShapeTable& src, int side) const;
    void AlignBindOffRows(ShapeTable& table, int side) const;
    void MergePlainSteps(ShapeTable& copy, const ShapeTable& src) const;
    void MergePlainStepsVNeck(ShapeTable& copy, const ShapeTable& src) const;
    void ExtractFlatShoulder(ShapeTable& table, ShapeRowList& shoulder, int side) const;
    void ExtractFinalShoulder(ShapeTable& table, ShapeRowList& shoulder, int side) const;
    // The row lists of normalised copies of the four edge tables (outline ones aligned),
    // as the figures, the check and the execution read them.
    void MakeRowLists(ShapeRowPair& outline, ShapeRowPair& vneck);

    // Validation and check figures. The checks give the message of the first fault.
    // The tables' and parameters' check; a start width that does not match the rib is a
    // question, whose Yes (`ribMismatchAccepted`) skips the remaining checks.
    std::optional<FormMessage> ValidateTables(bool ribMismatchAccepted = false) const;
    std::optional<std::string> ValidateRowLists(const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    // Whether the tables make a piece that can be knitted: the outline a needle wide at
    // every row and the neck inside the body; otherwise the message naming the step or
    // field at fault.
    std::optional<std::string> ShapeRefusal();
    int IsStartWidthRibMatch() const;
    void GetCheckInfo(tagSHAPECHECK& info);
    int GetNetChangeBeforeBindOff(const ShapeRowList& list) const;

    // Shoulder lists of a two-system piece, per side (left first), from the last
    // normalisation of an outline table.
    ShapeRowPair m_vFlatShoulder;
    ShapeRowPair m_vFinalShoulder;

    // Piece geometry. Points are body cells: x a column from the left of the piece's
    // bounding box, y a row counted down from the body's top row (H − 1 is the first row
    // knitted). Each build empties the lists and walks the row lists once.
    using PointList = std::vector<zt::POINT>;
    // Rows of the body: the taller of the outline and the neck row + the V-neck.
    int GetBodyRows(const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    // The configured narrowing symbol of a narrowing of `needles` (1-7), kind 0 outline or
    // 1 V-neck, side 0 left or 1 right; 0 when none is set.
    uint8_t GetSignCode(int needles, int kind, int side, int cell) const;
    void BuildEdges(const ShapeRowPair& outline, const ShapeRowPair& vneck);
    void BuildLeftEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                       const ShapeRowPair& vneck);
    void BuildRightEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                        const ShapeRowPair& vneck);
    void BuildNeckLeftEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                           const ShapeRowPair& vneck);
    void BuildNeckRightEdge(PointList& edge, PointList& steps, const ShapeRowPair& outline,
                            const ShapeRowPair& vneck);
    void JoinNeckTops(PointList& neckLeft, PointList& neckRight);
    void JoinEdgeTops(PointList& left, PointList& right, PointList& edgeSteps, PointList& neckLeft,
                      PointList& neckRight, const ShapeRowPair& outline, const ShapeRowPair& vneck);
    void CloseEdgeBottom(PointList& left, PointList& right, PointList& edgeSteps);
    static void ShiftPoints(PointList& list, int rows);

    // The lists of the last build: one point per body row for each edge (first row
    // knitted first), the step cells where an edge moves, the V-neck's edges (the last
    // cell left of the opening and the first right of it) and the inner-add columns.
    PointList m_vLeftEdge;
    PointList m_vRightEdge;
    PointList m_vLeftSteps;
    PointList m_vRightSteps;
    PointList m_vEdgeSteps;  // both sides' steps, then the top and bottom lines
    PointList m_vNeckLeftEdge;
    PointList m_vNeckRightEdge;
    PointList m_vNeckLeftSteps;
    PointList m_vNeckRightSteps;
    PointList m_vNeckSteps;
    PointList m_vInnerLeft;
    PointList m_vInnerRight;
    PointList m_vInnerJoin;  // the inner adds' horizontal cells and the opening's top
    zt::POINT m_ptLeftEnd{0, 0};
    zt::POINT m_ptRightEnd{0, 0};
    zt::POINT m_ptNeckLeftEnd{0, 0};
    zt::POINT m_ptNeckRightEnd{0, 0};
    // Minus the shoulder needles that a one-turn shoulder hands to the flat bind-off's
    // first row, per side; the execution adds them to the bind-off totals.
    int32_t m_nLeftBindOffFix = 0;
    int32_t m_nRightBindOffFix = 0;

    // The tail section knitted with the head yarn above the body: its mode (0-30) picks
    // the tail writer, its height in rows, and its outline in the tail's own frame (x from
    // the left of the piece's bounding box, y down from the tail's top row). The outs of
    // GetTailMode receive the left and right overhang.
    const std::string& GetTailName() const { return m_spec.tailName; }
    int GetTailMode(int16_t* leftOverhang = nullptr, int16_t* rightOverhang = nullptr) const;
    int16_t GetTailRows() const;
    int IsFsyn34Unset() const;
    // Empties the three tail lists and fills them for the current tail mode.
    void BuildTailOutline(const ShapeRowPair& outline, const ShapeRowPair& vneck);
    PointList m_vTailLeft;   // one point per tail row
    PointList m_vTailRight;  // one point per tail row
    PointList m_vTailLines;  // bottom line, steps and top line

    // The code lists of a piece, in body coordinates (x from the left of the bounding box,
    // y down from the top body row); every builder only appends. The edge builders must
    // have run for the same lists.
    // Narrowing symbols and shoulder, outer-add and widening marks of the outline edges.
    void MakeEdgeSigns(CellCodeList& codes, const ShapeRowPair& outline, const ShapeRowPair& vneck);
    // Narrowing symbols of the V-neck edges and the codes of the neck area.
    void MakeNeckSigns(CellCodeList& codes, const ShapeRowPair& outline, const ShapeRowPair& vneck);
    // Colour fills of the outline steps, selvedge marks and the mark table's marks.
    void MakeSelvedgeCodes(CellCodeList& codes, const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    // The function-strip values of every body row of the reference side.
    void MakeStripCodes(CellCodeList& codes, const ShapeRowPair& outline, const ShapeRowPair& vneck) const;
    // Moves every entry down by rows (16-bit).
    static void ShiftCellCodes(CellCodeList& codes, int rows);
    // The cells of symbols and marks, marked in the piece mask.
    PointList m_vSignCells;

    // The rib's edges (a point per rib row) and its top and bottom lines, below the body
    // and the tail.
    void BuildRibOutline(const ShapeRowPair& outline, const ShapeRowPair& vneck, int ribHeight);
    PointList m_vRibLeft;
    PointList m_vRibRight;
    PointList m_vRibLines;
    // The edge column (bounding-box frame) of side 0 or 1 at its first flat bind-off,
    // final bind-off or hang-line step; -1 without one.
    int16_t GetFlatBindOffColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck, int side) const;
    int16_t GetFinalBindOffColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck, int side) const;
    int16_t GetHangLineColumn(const ShapeRowPair& outline, const ShapeRowPair& vneck, int side) const;
    // The carrier word of a side's bind-off in a normalised table; 0 without one.
    uint16_t GetFlatBindOffCarriers(const ShapeTable& table, int side) const;
    uint16_t GetFinalBindOffCarriers(const ShapeTable& table, int side) const;

private:
    PieceSpec m_spec;
    ShapingSettings m_settings;
};

}  // namespace korvane
