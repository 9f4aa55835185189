// "执行": the piece of the form's tables is computed and checked whole before the design,
// the piece's outline, the rib module and the tool change.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/shaping/carrier_settings_check.h"
#include "korvane/shaping/mould.h"
#include "korvane/shaping/piece_apply.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/row_list.h"
#include "korvane/shaping/shaping_settings.h"
#include "korvane/shaping/shape_tables.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {

namespace {

constexpr int kExecuteLastStep = kShapeTableSteps - 1;

void ExecuteFails(const std::string& text) {
    zt::MessageBox(text, "信息", zt::MB_OK | zt::MB_ICONINFORMATION);
}

// A "ZTT" tail reaching far over the left (tail modes 7 and 9) knits both overhangs in
// the same rows with carriers of their own, which one system cannot do: such a piece
// needs "2口".
std::optional<std::string> TailRefusal(const CMould& form) {
    if (form.GetSystemNum() != 1) return std::nullopt;
    int16_t left = 0;
    int16_t right = 0;
    const int mode = form.GetTailMode(&left, &right);
    if (mode != 7 && mode != 9) return std::nullopt;
    return "ZTT机头纱需要2口: 左超出" + std::to_string(left) + ", 右超出" + std::to_string(right);
}

// Inner adds on both edges from the right edge's first step knit split rows, whose two
// carriers must travel the same way. A rib leaves them so (its rows are made odd for
// it); without one ("空") only the start row lies below, which takes Gauze1 across alone,
// and a second carrier starting on Gauze1's side then meets it going the other way.
std::optional<std::string> InnerAddRefusal(const CMould& form) {
    if (form.GetRibKind() != 0x40 || GetEdgeStartKind(form.Table(kOutlineKind, 1)) != 1) return std::nullopt;
    const ShapeTable& left = form.Table(kOutlineKind, 0);
    if (std::none_of(left.begin(), left.end(), [](const tagSHAPEROW& s) { return s.op == 'N'; }))
        return std::nullopt;
    const auto carrier = [](int value) { return value >= 1 && value <= 16; };
    const int gauze1 = TheSettings().Int(setting::kInitDataGauze1);
    const int gauze2 = TheSettings().Int(setting::kInitDataGauze2);
    const int second = form.GetSystemNum() == 2 && carrier(gauze2) ? gauze2
                                                                   : TheSettings().Int(setting::kInitDataSecondYarn);
    if (!carrier(gauze1) || !carrier(second)) return std::nullopt;
    const std::array<uint8_t, 16>& sides = form.Document().GauzeStartSides();
    if ((sides[static_cast<size_t>(gauze1 - 1)] != 0) != (sides[static_cast<size_t>(second - 1)] != 0))
        return std::nullopt;
    return std::string("罗纹为空时外形右边不能以内加开始");
}

// Pads the outline tables so that both reach the neck's top and each other's height.
void EvenOutlineHeights(std::array<ShapeTable, 2>& outline, const std::array<ShapeTable, 2>& vneck,
                        int neckRow) {
    const int top = neckRow + std::max(GetTableHeight(vneck[0], kExecuteLastStep),
                                       GetTableHeight(vneck[1], kExecuteLastStep));
    std::array<int, 2> heights{};
    for (size_t s = 0; s < 2; ++s) {
        heights[s] = GetTableHeight(outline[s], kExecuteLastStep);
        if (top > heights[s]) {
            PadTableRows(outline[s], kShapeTableSteps, top - heights[s]);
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
    const int rows = GetTableHeight(outline[0], kExecuteLastStep);
    // A piece as tall as the canvas is refused as it is; a row more would wrap its height.
    if (rows % 2 == 0 || rows >= kMaxCanvasHeight) return;
    std::array<ShapeTable, 2> padded = outline;
    if (!AddTopRow(padded[0]) || !AddTopRow(padded[1])) return;
    outline = padded;
    if (neckRow <= 0) return;
    for (ShapeTable& table : vneck) {
        if (neckRow + GetTableHeight(table, kExecuteLastStep) == rows) AddTopRow(table);
    }
}

}  // namespace

bool CMould::OnOK(CKorvaneDoc& doc) {
    // Before any question of the tables': a piece its carriers, its tail or its inner
    // adds cannot knit.
    for (const std::optional<std::string>& refusal :
         {CarrierSettingRefusal(), TailRefusal(*this), InnerAddRefusal(*this)}) {
        if (!refusal) continue;
        ExecuteFails(*refusal);
        return false;
    }
    if (!ValidateTables()) return false;
    if (const std::optional<std::string> refusal = ShapeRefusal()) {
        ExecuteFails(*refusal);
        return false;
    }

    std::array<ShapeTable, 2> tables{};
    std::array<ShapeTable, 2> neckTables{};
    for (int side = 0; side < 2; ++side) {
        NormaliseOutline(tables[side], Table(kOutlineKind, side), side);
        AlignBindOffRows(tables[side], side);
    }
    for (int side = 0; side < 2; ++side)
        NormaliseVNeck(neckTables[side], Table(kVNeckKind, side), side);
    const int neckRow = GetNeckRow();
    EvenOutlineHeights(tables, neckTables, neckRow);
    EvenBodyRowParity(tables, neckTables, neckRow);
    ShapeRowPair outline;
    ShapeRowPair vneck;
    for (size_t side = 0; side < 2; ++side) {
        BuildRowList(outline[side], tables[side]);
        BuildRowList(vneck[side], neckTables[side]);
    }
    if (!ValidateRowLists(outline, vneck)) return false;

    const int piece = IsBackPiece();
    const int systems = GetSystemNum();
    const int leftExtension = GetLeftExtension(outline, vneck);
    const int width = GetStartWidth() + leftExtension + GetRightExtension(outline, vneck);
    const int bodyRows = GetBodyRows(outline, vneck);
    const int tailRows = GetTailRows();
    if (width <= 0 || bodyRows + tailRows > kMaxCanvasHeight) {
        ExecuteFails("超出画布范围");
        return false;
    }

    // The edges, which also give the shoulders' bind-off corrections.
    BuildEdges(outline, vneck);

    // The bind-offs; a flat one must take the needles its shoulder steps leave.
    const bool secondCarrier = TheSettings().Int(setting::kInitDataGauze2) >= 1 &&
                               TheSettings().Int(setting::kInitDataGauze2) <= 16;
    const int neckMode = GetNeckMode();
    const auto bindOffSystems = [&](int row) {
        if (neckRow > 0 && neckRow < row && neckMode != 1 && neckMode != 2 && neckMode != 11)
            return 2;
        return secondCarrier ? systems : 1;
    };
    const uint8_t carrierLock =
        systems == 2 && TheSettings().Flag(setting::kMachineTypeGauzeLock) ? 1 : 0;
    const std::array<int32_t, 2> fixes{m_nLeftBindOffFix, m_nRightBindOffFix};
    std::array<tagBINDOFF, 2> flat{};
    std::array<tagBINDOFF, 2> final{};
    for (int side = 0; side < 2; ++side) {
        const size_t s = static_cast<size_t>(side);
        tagBINDOFF& f = flat[s];
        f.row = GetFlatBindOffRow(tables[s]);
        f.column = GetFlatBindOffColumn(outline, vneck, side);
        f.needles = static_cast<uint8_t>(GetFlatBindOffNeedles(tables[s]));
        int total = GetListNeedleTotal(m_vFlatShoulder[s]);
        if (total != 0 && total != GetFlatBindOffNeedles(tables[s])) {
            ExecuteFails("平收针数应为" + std::to_string(total) + "针");
            return false;
        }
        f.needleTotal = static_cast<int16_t>(total != 0 ? total + fixes[s] : 0);
        f.systems = static_cast<uint8_t>(bindOffSystems(f.row));
        f.carriers = GetFlatBindOffCarriers(tables[s], side);
        f.carrierLock = carrierLock;

        tagBINDOFF& l = final[s];
        l.row = GetFinalBindOffRow(tables[s]);
        l.column = GetFinalBindOffColumn(outline, vneck, side);
        l.needles = static_cast<uint8_t>(GetFinalBindOffNeedles(tables[s]));
        total = GetListNeedleTotal(m_vFinalShoulder[s]);
        l.needleTotal = static_cast<int16_t>(total != 0 ? total + fixes[s] : 0);
        l.systems = static_cast<uint8_t>(bindOffSystems(l.row));
        l.carriers = GetFinalBindOffCarriers(tables[s], side);
        l.carrierLock = carrierLock;
    }

    // The piece's codes, in the body frame first.
    m_vSignCells.clear();
    CellCodeList patternCodes;
    CellCodeList stripCodes;
    MakeSelvedgeCodes(patternCodes, outline, vneck);
    MakeEdgeSigns(patternCodes, outline, vneck);
    MakeNeckSigns(patternCodes, outline, vneck);
    MakeStripCodes(stripCodes, outline, vneck);

    // The rib module: made and measured, then written as the last step that can fail.
    const std::optional<ModuleFile> rib = MakeRibModule();
    if (!rib) return false;
    const int ribRows = GetRibHeight(*rib);
    if (ribRows + bodyRows + tailRows > kMaxCanvasHeight) {
        ExecuteFails("超出画布范围");
        return false;
    }
    if (!WriteRibModule(*rib)) return false;

    m_vRibLeft.clear();
    m_vRibRight.clear();
    m_vRibLines.clear();
    BuildRibOutline(outline, vneck);
    BuildTailOutline(outline, vneck);
    if (tailRows != 0) {
        for (PointList* list :
             {&m_vLeftEdge, &m_vRightEdge, &m_vEdgeSteps, &m_vNeckLeftEdge, &m_vNeckRightEdge,
              &m_vNeckSteps, &m_vInnerLeft, &m_vInnerRight, &m_vInnerJoin, &m_vSignCells})
            ShiftPoints(*list, tailRows);
        ShiftCellCodes(patternCodes, tailRows);
        ShiftCellCodes(stripCodes, tailRows);
    }

    // Everything is known: the piece's records, its figures and lists as one value, which
    // the design takes in one step.
    ShapePiece slot;
    tagSHAPEINFO& info = slot.info;
    info.baseWidth = GetBaseWidth();
    info.neckRow = static_cast<int16_t>(neckRow);
    info.startWidth = GetStartWidth();
    info.knitType = GetKnitType();
    info.bodyRows = static_cast<int16_t>(bodyRows);
    info.ribRows = static_cast<int16_t>(ribRows);
    info.leftStartKind =
        static_cast<uint8_t>(GetEdgeStartKind(Table(kOutlineKind, 0), &info.leftStartNeedles));
    info.rightStartKind =
        static_cast<uint8_t>(GetEdgeStartKind(Table(kOutlineKind, 1), &info.rightStartNeedles));
    info.leftExtension = static_cast<int16_t>(leftExtension);
    info.width = static_cast<int16_t>(width);
    info.tailMaxWidth = GetTailMaxWidth();
    info.tailRows = static_cast<int16_t>(tailRows);
    info.offset = GetOffset();
    info.neckMode = static_cast<int16_t>(neckMode);
    info.splitRows = IsSplitRows() ? 1 : 0;
    info.tailMode = static_cast<uint8_t>(GetTailMode());
    uint32_t flags = static_cast<uint32_t>(systems) << 2;
    if (IsChecked(mould_id::kCentreNeedle)) flags |= kShapeInfoCentreNeedle;
    if (HasVNeckShoulder()) {
        flags |= kShapeInfoNeckShoulder;
        if (!IsVNeckShoulderOnly()) flags |= kShapeInfoSplit;
    }
    info.flags = flags;
    slot.outline = outline;
    slot.vneck = vneck;
    slot.flatBindOff = flat;
    slot.finalBindOff = final;
    for (int side = 0; side < 2; ++side)
        slot.hangLine[static_cast<size_t>(side)] = GetHangLineColumn(outline, vneck, side);

    for (size_t side = 0; side < 2; ++side) {
        int32_t& start = m_nPullStart[static_cast<size_t>(piece)][side];
        int32_t& stop = m_nPullStop[static_cast<size_t>(piece)][side];
        start = GetEdgePullStartRow(outline[side]);
        stop = GetEdgePullStopRow(outline[side]);
        if (stop > 0 && start < 0)
            start = final[side].row + TheSettings().Int(setting::kInitDataDrawoutLine);
    }

    auto made = std::make_shared<PieceResult>();
    made->spec = CurrentSpec();
    made->settings = CurrentShapingSettings();
    PieceFigures& figures = made->figures;
    figures.tailMode = GetTailMode();
    figures.tailRows = static_cast<int16_t>(tailRows);
    figures.fsyn34Unset = IsFsyn34Unset() != 0;
    figures.neckMode = static_cast<int16_t>(neckMode);
    figures.neckRow = static_cast<int16_t>(neckRow);
    figures.ribRows = GetRibRows(&figures.innerAddStart);
    figures.ribHeight = static_cast<int16_t>(ribRows);
    figures.topWidth = GetTopWidth(outline);
    made->records = slot;
    made->systems = static_cast<int16_t>(systems);
    PieceGeometry& g = made->geometry;
    g.leftEdge = m_vLeftEdge;
    g.rightEdge = m_vRightEdge;
    g.leftSteps = m_vLeftSteps;
    g.rightSteps = m_vRightSteps;
    g.edgeSteps = m_vEdgeSteps;
    g.neckLeftEdge = m_vNeckLeftEdge;
    g.neckRightEdge = m_vNeckRightEdge;
    g.neckLeftSteps = m_vNeckLeftSteps;
    g.neckRightSteps = m_vNeckRightSteps;
    g.neckSteps = m_vNeckSteps;
    g.innerLeft = m_vInnerLeft;
    g.innerRight = m_vInnerRight;
    g.innerJoin = m_vInnerJoin;
    g.leftEnd = m_ptLeftEnd;
    g.rightEnd = m_ptRightEnd;
    g.neckLeftEnd = m_ptNeckLeftEnd;
    g.neckRightEnd = m_ptNeckRightEnd;
    g.signCells = m_vSignCells;
    g.tailLeft = m_vTailLeft;
    g.tailRight = m_vTailRight;
    g.tailLines = m_vTailLines;
    g.ribLeft = m_vRibLeft;
    g.ribRight = m_vRibRight;
    g.ribLines = m_vRibLines;
    g.flatShoulder = m_vFlatShoulder;
    g.finalShoulder = m_vFinalShoulder;
    g.bindOffFix = fixes;
    made->patternCodes = std::move(patternCodes);
    made->stripCodes = std::move(stripCodes);
    made->rib = *rib;
    made->pullStart = m_nPullStart[static_cast<size_t>(piece)];
    made->pullStop = m_nPullStop[static_cast<size_t>(piece)];
    ApplyPiece(doc, std::move(made));

    WriteArtFile(zt::ProgramPath("Src/zt.art"));
    return true;
}

}  // namespace korvane
