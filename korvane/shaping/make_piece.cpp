// A piece made of its form values: the tables normalised and evened, their row lists checked, the
// bind-offs, the codes, the rib and the outline, all computed before anything is kept.
#include "korvane/shaping/make_piece.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "korvane/document/korvane_doc.h"
#include "korvane/shaping/piece_builder.h"
#include "korvane/shaping/rib_module.h"
#include "korvane/shaping/row_list.h"
#include "korvane/shaping/shape_tables.h"

namespace korvane {

namespace {

// GetTableHeight is given this index of the last step, while PadTableRows is given the count of
// steps.
constexpr int kExecuteLastStep = kShapeTableSteps - 1;

// Pads the outline tables so that both reach the neck's top and each other's height.
void EvenOutlineHeights(std::array<ShapeTable, 2>& outline, const std::array<ShapeTable, 2>& vneck,
                        int neckRow) {
    // The V-neck starts at neckRow, so its top is that row plus the taller of its two sides. With
    // neckRow 100 and sides of 60 and 58 rows, the outline must reach row 160.
    const int top = neckRow + std::max(GetTableHeight(vneck[0], kExecuteLastStep),
                                       GetTableHeight(vneck[1], kExecuteLastStep));
    std::array<int, 2> heights{};
    for (size_t s = 0; s < 2; ++s) {
        heights[s] = GetTableHeight(outline[s], kExecuteLastStep);
        if (top > heights[s]) {
            PadTableRows(outline[s], kShapeTableSteps, top - heights[s]);
            // The noted height follows the padding, so the comparison below needs no second
            // measuring. With a top of 160, heights of 150 and 170 become 160 and 170 here, and
            // the first side then gets 10 rows more.
            heights[s] = top;
        }
    }
    if (heights[0] != heights[1]) {
        const size_t lower = heights[0] < heights[1] ? 0 : 1;
        PadTableRows(outline[lower], kShapeTableSteps, heights[1 - lower] - heights[lower]);
    }
}

// A piece of an odd number of body rows leaves its carriers and the carriage on the
// far side, where the machine cannot end it: its top knits one row more, on the V-neck
// edges too when they reach the top. The outline tables are even already.
void EvenBodyRowParity(std::array<ShapeTable, 2>& outline, std::array<ShapeTable, 2>& vneck, int neckRow) {
    // One side is enough to measure, which holds only because EvenOutlineHeights has run before.
    const int rows = GetTableHeight(outline[0], kExecuteLastStep);
    // A piece as tall as the canvas is refused as it is; a row more would wrap its height.
    if (rows % 2 == 0 || rows >= kMaxCanvasHeight) return;
    // Both sides are tried on copies: if either cannot take the row, neither keeps it and the
    // outline stays even.
    std::array<ShapeTable, 2> padded = outline;
    if (!AddTopRow(padded[0]) || !AddTopRow(padded[1])) return;
    outline = padded;
    if (neckRow <= 0) return;
    for (ShapeTable& table : vneck) {
        // Here rows is still the height before the added row. With rows 161 and neckRow 100, a
        // V-neck side of 61 rows reaches the top and grows too, while one of 60 stays as it is.
        if (neckRow + GetTableHeight(table, kExecuteLastStep) == rows) AddTopRow(table);
    }
}

}  // namespace

// The order of the steps is binding: tables are normalised and evened before row lists are built
// from them, edges come before bind-offs, and the rib comes before the final height check. The
// builder b carries the edge lists, shoulder lists and corrections from one step to the next.
// Builder and result are both local, so a refusal at any point returns only its message and no
// half-made piece.
std::variant<PieceResult, FormMessage> MakePiece(const PieceSpec& spec, const ShapingSettings& settings) {
    PieceBuilder b(spec, settings);
    if (const std::optional<std::string> refusal = b.ShapeRefusal()) return FormInformation(*refusal);

    std::array<ShapeTable, 2> tables{};
    std::array<ShapeTable, 2> neckTables{};
    for (int side = 0; side < 2; ++side) {
        b.NormaliseOutline(tables[side], b.Table(kOutlineKind, side), side);
        b.AlignBindOffRows(tables[side], side);
    }
    for (int side = 0; side < 2; ++side) b.NormaliseVNeck(neckTables[side], b.Table(kVNeckKind, side), side);
    const int neckRow = b.GetNeckRow();
    EvenOutlineHeights(tables, neckTables, neckRow);
    EvenBodyRowParity(tables, neckTables, neckRow);
    ShapeRowPair outline;
    ShapeRowPair vneck;
    // The lists are built once, after the last change to the tables. Later code reads both, the
    // bind-off rows from the tables and the edges from the lists, so a change to a table below
    // this point would set them at odds.
    for (size_t side = 0; side < 2; ++side) {
        BuildRowList(outline[side], tables[side]);
        BuildRowList(vneck[side], neckTables[side]);
    }
    if (const std::optional<std::string> refusal = b.ValidateRowLists(outline, vneck))
        return FormInformation(*refusal);

    const int systems = b.GetSystemNum();
    const int leftExtension = b.GetLeftExtension(outline, vneck);
    // The extensions widen the piece beyond its start: 200 needles with 10 on the left and 6 on
    // the right need a canvas 216 wide.
    const int width = b.GetStartWidth() + leftExtension + b.GetRightExtension(outline, vneck);
    // The rib's height is not known yet, so the check below covers body and tail only; it is
    // repeated with the rib once that is made.
    const int bodyRows = b.GetBodyRows(outline, vneck);
    const int tailRows = b.GetTailRows();
    if (width <= 0 || bodyRows + tailRows > kMaxCanvasHeight) return FormInformation("超出画布范围");

    // The edges, which also give the shoulders' bind-off corrections.
    b.BuildEdges(outline, vneck);

    // The bind-offs; a flat one must take the needles its shoulder steps leave.
    const bool secondCarrier = settings.gauze2 >= 1 && settings.gauze2 <= 16;
    const int neckMode = b.GetNeckMode();
    // A bind-off past the neck row takes two systems, except in neck modes 1, 2 and 11. Any other
    // uses the form's systems if a second carrier is set, and otherwise one. With neckRow 100 in
    // mode 0, row 101 gets 2, while row 100 falls to the second rule.
    const auto bindOffSystems = [&](int row) {
        if (neckRow > 0 && neckRow < row && neckMode != 1 && neckMode != 2 && neckMode != 11) return 2;
        return secondCarrier ? systems : 1;
    };
    // The lock setting counts only when the form has two systems.
    const uint8_t carrierLock = systems == 2 && settings.gauzeLock ? 1 : 0;
    // Read these after BuildEdges, which sets them. The flat and the final bind-off of a side
    // share the same correction.
    const std::array<int32_t, 2> fixes{b.m_nLeftBindOffFix, b.m_nRightBindOffFix};
    std::array<tagBINDOFF, 2> flat{};
    std::array<tagBINDOFF, 2> final{};
    for (int side = 0; side < 2; ++side) {
        const size_t s = static_cast<size_t>(side);
        tagBINDOFF& f = flat[s];
        f.row = GetFlatBindOffRow(tables[s]);
        f.column = b.GetFlatBindOffColumn(outline, vneck, side);
        f.needles = static_cast<uint8_t>(GetFlatBindOffNeedles(tables[s]));
        int total = GetListNeedleTotal(b.m_vFlatShoulder[s]);
        // A total of 0 means that the side has no flat shoulder list, and then nothing is
        // compared. The comparison uses the total before its correction, since that is the figure
        // the form's table holds.
        if (total != 0 && total != GetFlatBindOffNeedles(tables[s]))
            return FormInformation("平收针数应为" + std::to_string(total) + "针");
        // The correction is added only to a real total: 24 needles with a correction of 1 are
        // stored as 25, but 0 stays 0 whatever the correction.
        f.needleTotal = static_cast<int16_t>(total != 0 ? total + fixes[s] : 0);
        f.systems = static_cast<uint8_t>(bindOffSystems(f.row));
        f.carriers = b.GetFlatBindOffCarriers(tables[s], side);
        f.carrierLock = carrierLock;

        tagBINDOFF& l = final[s];
        l.row = GetFinalBindOffRow(tables[s]);
        l.column = b.GetFinalBindOffColumn(outline, vneck, side);
        l.needles = static_cast<uint8_t>(GetFinalBindOffNeedles(tables[s]));
        // Unlike the flat bind-off, the final one is not compared with its table, so a difference
        // here refuses nothing.
        total = GetListNeedleTotal(b.m_vFinalShoulder[s]);
        l.needleTotal = static_cast<int16_t>(total != 0 ? total + fixes[s] : 0);
        l.systems = static_cast<uint8_t>(bindOffSystems(l.row));
        l.carriers = b.GetFinalBindOffCarriers(tables[s], side);
        l.carrierLock = carrierLock;
    }

    PieceResult made;
    made.spec = spec;
    made.settings = settings;

    // The piece's codes, in the body frame first.
    b.m_vSignCells.clear();
    b.MakeSelvedgeCodes(made.patternCodes, outline, vneck);
    b.MakeEdgeSigns(made.patternCodes, outline, vneck);
    b.MakeNeckSigns(made.patternCodes, outline, vneck);
    b.MakeStripCodes(made.stripCodes, outline, vneck);

    // The rib module, made and measured.
    std::variant<ModuleFile, FormMessage> rib = MakeRibModule(spec, settings);
    if (FormMessage* refusal = std::get_if<FormMessage>(&rib)) return std::move(*refusal);
    made.rib = std::move(std::get<ModuleFile>(rib));
    // Only the finished module tells its height, so the full height of rib, body and tail can
    // first be checked here.
    const int ribRows = b.GetRibHeight(made.rib);
    if (ribRows + bodyRows + tailRows > kMaxCanvasHeight) return FormInformation("超出画布范围");

    b.BuildRibOutline(outline, vneck, ribRows);
    b.BuildTailOutline(outline, vneck);
    // Edges and codes move by the same number of rows, so each code stays on its cell; a list
    // added to only one of the two groups would drift apart from the other. The records' neck row
    // and bind-off rows are stored without this shift and keep the body's own count.
    if (tailRows != 0) {
        for (PieceBuilder::PointList* list :
             {&b.m_vLeftEdge, &b.m_vRightEdge, &b.m_vEdgeSteps, &b.m_vNeckLeftEdge, &b.m_vNeckRightEdge,
              &b.m_vNeckSteps, &b.m_vInnerLeft, &b.m_vInnerRight, &b.m_vInnerJoin, &b.m_vSignCells})
            PieceBuilder::ShiftPoints(*list, tailRows);
        PieceBuilder::ShiftCellCodes(made.patternCodes, tailRows);
        PieceBuilder::ShiftCellCodes(made.stripCodes, tailRows);
    }

    // The design's records of the piece.
    tagSHAPEINFO& info = made.records.info;
    info.baseWidth = b.GetBaseWidth();
    info.neckRow = static_cast<int16_t>(neckRow);
    info.startWidth = b.GetStartWidth();
    info.knitType = b.GetKnitType();
    info.bodyRows = static_cast<int16_t>(bodyRows);
    info.ribRows = static_cast<int16_t>(ribRows);
    // The start kind is read from the table as the form gave it, not from the normalised and
    // padded copy. The same call also fills in the start needles.
    info.leftStartKind =
        static_cast<uint8_t>(GetEdgeStartKind(b.Table(kOutlineKind, 0), &info.leftStartNeedles));
    info.rightStartKind =
        static_cast<uint8_t>(GetEdgeStartKind(b.Table(kOutlineKind, 1), &info.rightStartNeedles));
    info.leftExtension = static_cast<int16_t>(leftExtension);
    info.width = static_cast<int16_t>(width);
    info.tailMaxWidth = b.GetTailMaxWidth();
    info.tailRows = static_cast<int16_t>(tailRows);
    info.offset = b.GetOffset();
    info.neckMode = static_cast<int16_t>(neckMode);
    info.splitRows = b.IsSplitRows() ? 1 : 0;
    info.tailMode = static_cast<uint8_t>(b.GetTailMode());
    // The number of systems is stored from bit 2 upwards, so 1 gives 4 and 2 gives 8; the other
    // flags are added to it.
    uint32_t flags = static_cast<uint32_t>(systems) << 2;
    if (spec.centreNeedle) flags |= kShapeInfoCentreNeedle;
    // The split flag depends on the shoulder flag: it is set only when the V-neck has a shoulder
    // step and other shaping besides.
    if (b.HasVNeckShoulder()) {
        flags |= kShapeInfoNeckShoulder;
        if (!b.IsVNeckShoulderOnly()) flags |= kShapeInfoSplit;
    }
    info.flags = flags;
    made.records.outline = outline;
    made.records.vneck = vneck;
    made.records.flatBindOff = flat;
    made.records.finalBindOff = final;
    for (int side = 0; side < 2; ++side)
        made.records.hangLine[static_cast<size_t>(side)] = b.GetHangLineColumn(outline, vneck, side);
    made.systems = static_cast<int16_t>(systems);

    for (size_t side = 0; side < 2; ++side) {
        int32_t& start = made.pullStart[side];
        int32_t& stop = made.pullStop[side];
        start = GetEdgePullStartRow(outline[side]);
        stop = GetEdgePullStopRow(outline[side]);
        // A side that has a stop row but no start row begins at its final bind-off plus the
        // draw-out setting: row 300 with a setting of 4 starts at 304. Without a stop row the
        // negative start is kept.
        if (stop > 0 && start < 0) start = final[side].row + settings.drawoutLine;
    }

    PieceFigures& figures = made.figures;
    figures.tailMode = b.GetTailMode();
    figures.tailRows = static_cast<int16_t>(tailRows);
    figures.fsyn34Unset = b.IsFsyn34Unset() != 0;
    figures.neckMode = static_cast<int16_t>(neckMode);
    figures.neckRow = static_cast<int16_t>(neckRow);
    // The call also writes the start of the inner adds through its argument.
    figures.ribRows = b.GetRibRows(&figures.innerAddStart);
    figures.ribHeight = static_cast<int16_t>(ribRows);
    figures.topWidth = b.GetTopWidth(outline);

    PieceGeometry& g = made.geometry;
    // The lists are moved out, which leaves the builder's own unusable for further work. Any
    // figure that b computes from its edges must therefore be taken above this line.
    g.leftEdge = std::move(b.m_vLeftEdge);
    g.rightEdge = std::move(b.m_vRightEdge);
    g.leftSteps = std::move(b.m_vLeftSteps);
    g.rightSteps = std::move(b.m_vRightSteps);
    g.edgeSteps = std::move(b.m_vEdgeSteps);
    g.neckLeftEdge = std::move(b.m_vNeckLeftEdge);
    g.neckRightEdge = std::move(b.m_vNeckRightEdge);
    g.neckLeftSteps = std::move(b.m_vNeckLeftSteps);
    g.neckRightSteps = std::move(b.m_vNeckRightSteps);
    g.neckSteps = std::move(b.m_vNeckSteps);
    g.innerLeft = std::move(b.m_vInnerLeft);
    g.innerRight = std::move(b.m_vInnerRight);
    g.innerJoin = std::move(b.m_vInnerJoin);
    g.leftEnd = b.m_ptLeftEnd;
    g.rightEnd = b.m_ptRightEnd;
    g.neckLeftEnd = b.m_ptNeckLeftEnd;
    g.neckRightEnd = b.m_ptNeckRightEnd;
    g.signCells = std::move(b.m_vSignCells);
    g.tailLeft = std::move(b.m_vTailLeft);
    g.tailRight = std::move(b.m_vTailRight);
    g.tailLines = std::move(b.m_vTailLines);
    g.ribLeft = std::move(b.m_vRibLeft);
    g.ribRight = std::move(b.m_vRibRight);
    g.ribLines = std::move(b.m_vRibLines);
    g.flatShoulder = b.m_vFlatShoulder;
    g.finalShoulder = b.m_vFinalShoulder;
    g.bindOffFix = fixes;
    return made;
}

}  // namespace korvane
