#include "korvane/starts/shape_expansion.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "korvane/document/act_step_tables.h"
#include "korvane/document/auto_fill.h"
#include "korvane/document/design_rows.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/grid_ops.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/strip_carriers.h"
#include "korvane/shaping/piece_mask.h"
#include "korvane/shaping/piece_result.h"
#include "korvane/shaping/shape_outline.h"
#include "korvane/starts/body_sections.h"
#include "korvane/starts/design_end.h"
#include "korvane/starts/finish_sections.h"
#include "korvane/starts/flat_bind_off.h"
#include "korvane/starts/inner_adds.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_openings.h"
#include "korvane/starts/pair_sides.h"
#include "korvane/starts/shape_opt_fill.h"
#include "korvane/starts/side_by_side.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

constexpr int kStripEndMark = 95;  // "结束点"
constexpr int kStripSpeed = 35;    // "编织时速度"
constexpr int kStripKnitTypeCol = 54;
constexpr int kStripSubModeCol = 55;
constexpr int kStripCarrierOne = 59;
constexpr int kStripCarrierTwo = 60;
constexpr int kStripInterval = 13;  // needle-interval placeholder of the cancel-knitting section
constexpr uint8_t kSpeedMark = 255;
constexpr uint8_t kFlatBindOffMark = 158;  // "平收(套针)"
constexpr uint8_t kFinalBindOffMark = 253;
constexpr uint8_t kTransferToFront = 70;   // "翻针至前,前编织"
constexpr uint8_t kIntervalTuck = 110;

// What "执行" made of a placed piece: every outlined piece was made by an execution.
const PieceResult& MadeOf(const ShapedPieces& pieces, int piece) { return *pieces[static_cast<size_t>(piece)].made; }

bool OnCanvas(const DesignGrids& grids, int column, int row) {
    return column >= 0 && column < grids.width && row >= 0 && row < grids.height;
}

uint8_t* CellOf(const DesignGrids& grids, int plane, int column, int row) {
    return grids.planes[static_cast<size_t>(plane)] + static_cast<size_t>(row) * PlaneStride(grids) + column;
}

uint8_t* StripOf(const DesignGrids& grids, int row) {
    return grids.strip + static_cast<size_t>(row) * kStripStride;
}

// The strip's end row (1-based); 0 when no row ends it.
int StripEnd(const DesignGrids& grids) { return std::max(CCPL::GetHeight(grids.strip, kStripStride, grids.height), 0); }

size_t NonZeroCells(const DesignGrids& grids) {
    size_t count = 0;
    for (int plane = 0; plane < kPlaneCount; ++plane)
        for (int row = 0; row < grids.height; ++row)
            for (int column = 0; column < grids.width; ++column) count += *CellOf(grids, plane, column, row) != 0;
    return count;
}

// Whether the piece has an outline to expand.
bool Outlined(const ShapedPieces& pieces, int piece) {
    const std::shared_ptr<const CShapeOutline>& outline = pieces[static_cast<size_t>(piece)].outline;
    return outline != nullptr && outline->GetPointNum() > 0;
}

// The top row of the outlines: the back piece's when it is placed, else the front's.
int OutlineTop(const ShapedPieces& pieces, const PieceOrigins& origins) {
    for (const int piece : {1, 0}) {
        if (origins[piece] && Outlined(pieces, piece))
            return origins[piece]->y + pieces[static_cast<size_t>(piece)].outline->GetHeight() - 2;
    }
    return -1;
}

// Row indexes of a piece's speed marks M1 … M4 with the values they replaced.
struct SpeedMarks {
    std::array<int, 4> row{-1, -1, -1, -1};
    std::array<uint8_t, 4> kept{};
    std::array<bool, 4> used{};

    void Put(const DesignGrids& grids, int mark, int index) {
        if (index < 0 || index >= grids.height) return;
        row[mark] = index;
        kept[mark] = StripOf(grids, index)[kStripEndMark];
        StripOf(grids, index)[kStripEndMark] = kSpeedMark;
    }
    bool Made(int mark) const { return row[mark] >= 0; }
    uint8_t Take(int mark) {
        used[mark] = true;
        return kept[mark];
    }
};

SpeedMarks MarkSpeedRows(const DesignGrids& grids, const ShapePiece& record, int y) {
    SpeedMarks marks;
    const int r = record.info.ribRows, b = record.info.bodyRows;
    const int left = record.flatBindOff[0].row, right = record.flatBindOff[1].row;
    marks.Put(grids, 0, y + r);
    int m = 0;
    if (left > 0 && right > 0) m = std::min(left, right);
    else if (left > 0 && right < 0) m = left;
    else if (left < 0 && right > 0) m = right;
    if (m > 0) marks.Put(grids, 1, y + r + m - 2);
    if (left > 0 && right > 0) m = std::max(left, right);
    if (m > 0) marks.Put(grids, 2, y + r + m + 1);
    marks.Put(grids, 3, y + r + b - 3);
    return marks;
}

// The marks get their values back in pairs and the rows between them their speed.
void ApplySpeedMarks(const DesignGrids& grids, SpeedMarks& marks, int speed) {
    int first = -1;
    for (int row = 0, end = StripEnd(grids); row < end; ++row) {
        uint8_t& cell = StripOf(grids, row)[kStripEndMark];
        if (cell != kSpeedMark) continue;
        if (first < 0) {
            cell = marks.Take(marks.used[0] ? 2 : 0);
            first = row;
            continue;
        }
        cell = marks.Take(marks.Made(1) && !marks.used[1] ? 1 : 3);
        SetTransferRowSpeed(grids, first + 1, row + 1, speed);
        first = -1;
    }
}

// Stamps `code` over a bind-off record's needles: rightwards from the left record's
// column, leftwards from the right record's.
void StampBindOff(const DesignGrids& grids, const tagBINDOFF& record, bool right, int x, int y, int ribRows,
                  uint8_t code) {
    if (record.row < 1) return;
    const int row = y + ribRows + record.row - 2;
    for (int i = 0; i < record.needles; ++i) {
        const int column = right ? x + record.column - 2 - i : x + record.column - 1 + i;
        if (OnCanvas(grids, column, row)) *CellOf(grids, 0, column, row) = code;
    }
}

// The record's row found again by its stamps.
void RefindBindOffRow(const DesignGrids& grids, tagBINDOFF& record, bool right, int y, int ribRows, uint8_t code) {
    if (record.row <= 0) return;
    const int found = FindMarkRow(grids, record.needles, right, code);
    if (found > 0) record.row = static_cast<int16_t>(found - y - ribRows + 1);
}

bool MakeNeckOpening(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    const tagSHAPEINFO& info = doc.GetShapePiece(piece).info;
    if (info.neckRow < 1) {
        if (info.neckMode == 12) FinishTopYarnCodes(doc, made, piece, x, y);
        else if (info.neckMode == 16) FinishTopOnFront(doc, made, piece, x, y);
        else CopyOverhangRows(doc, made, piece, x, y);
        return true;
    }
    // The jacquard and intarsia necks knit the shoulders with the carriers their codes
    // name: shoulders in plain codes, or in rows whose knit type reads no carrier from
    // them, would lose theirs (the refusal names the row).
    if (info.neckMode == 12 || info.neckMode == 16) {
        const NeckFrame f(doc, piece, x, y, made.settings);
        if (f.RowWithoutCarrierColours() >= 0 || f.RowOfPlainKnitType() >= 0) return false;
        int carrier = 0;
        if (info.neckMode == 12 && f.RowSharingACarrier(carrier) >= 0) return false;
    }
    const bool shoulder = (info.flags & kShapeInfoSplit) != 0;
    switch (info.neckMode) {
    case 3: return shoulder ? MakeShoulderNeck(doc, made, piece, x, y) : MakeSplitNeck(doc, made, piece, x, y);
    case 4: return MakeHollowVNeck(doc, made, piece, x, y);
    case 5: return MakeTiedBaseNeck(doc, made, piece, x, y);
    case 6: return MakeStaggeredNeck(doc, made, piece, x, y);
    case 7:
        return ((info.flags & kShapeInfoSystems) >> 2) == 1 ? MakeTransferNeck1(doc, made, piece, x, y)
                                                            : MakeTransferNeck(doc, made, piece, x, y);
    case 8: return MakeLiftedNeck(doc, made, piece, x, y);
    case 9: return MakePointNeck(doc, made, piece, x, y);
    case 10: return MakeShoulderOnlyNeck(doc, made, piece, x, y);
    case 12: return MakeJacquardNeck(doc, made, piece, x, y);
    case 13:
        return shoulder ? MakeShoulderNeck(doc, made, piece, x, y) : MakeSplitNeckSecondYarn(doc, made, piece, x, y);
    case 14: return MakeHollowVNeckPairs(doc, made, piece, x, y);
    case 15: return MakeSplitNeckPairs(doc, made, piece, x, y);
    case 16: return MakeIntarsiaNeck(doc, made, piece, x, y);
    case 17: return MakeTiedBaseNeckPairs(doc, made, piece, x, y);
    case 18: return MakePointNeckPairs(doc, made, piece, x, y);
    default: return true;  // 0, 1, 2, 11 and above 18: no generator
    }
}

bool MakeFinishing(CKorvaneDoc& doc, const ShapingSettings& settings, int piece, int x, int y) {
    const ShapePiece& record = doc.GetShapePiece(piece);
    if (record.finalBindOff[0].systems != 2) return MakeFinish(doc, settings, piece, x, y);
    if (record.finalBindOff[0].needleTotal == 0 && record.finalBindOff[1].needleTotal == 0)
        return MakeFinishPair(doc, settings, piece, x, y);
    const int mode = record.info.neckMode;
    if (record.info.neckRow < 1 || mode == 1 || mode == 2 || mode == 11)
        return MakeFinishSingle(doc, settings, piece, x, y);
    return settings.compileNeckMode == 1 ? MakeFinishNeckSide(doc, settings, piece, x, y)
                                  : MakeFinishPair(doc, settings, piece, x, y);
}

bool TransferSpeed(const ShapingSettings& settings) { return settings.knitSpeed >= 1 && settings.knitSpeed <= 32; }

bool ExpandPiece(CKorvaneDoc& doc, const PieceResult& made, const ShapedPieces& pieces, int piece, zt::POINT origin) {
    const DesignGrids grids = GridsOf(doc);
    ShapePiece& record = doc.GetShapePiece(piece);
    const ShapingSettings& settings = made.settings;
    const int x = origin.x, y = origin.y, ribRows = record.info.ribRows;

    SpeedMarks marks;
    if (TransferSpeed(settings)) marks = MarkSpeedRows(grids, record, y);
    MakeEdgePull(doc, made, piece, y);
    StampBindOff(grids, record.flatBindOff[0], false, x, y, ribRows, kFlatBindOffMark);
    StampBindOff(grids, record.flatBindOff[1], true, x, y, ribRows, kFlatBindOffMark);
    StampBindOff(grids, record.finalBindOff[0], false, x, y, ribRows, kFinalBindOffMark);
    StampBindOff(grids, record.finalBindOff[1], true, x, y, ribRows, kFinalBindOffMark);
    if (!MakeNeckOpening(doc, made, piece, x, y)) return false;
    if (!MakeHangLine(doc, piece, x, y)) return false;
    RefindBindOffRow(grids, record.finalBindOff[0], false, y, ribRows, kFinalBindOffMark);
    RefindBindOffRow(grids, record.finalBindOff[1], true, y, ribRows, kFinalBindOffMark);
    if (!MakeFinishing(doc, settings, piece, x, y)) return false;
    const int mode = record.info.neckMode;
    if (mode != 12 && mode != 16 && settings.rule == 0) {
        RefindBindOffRow(grids, record.flatBindOff[0], false, y, ribRows, kFlatBindOffMark);
        RefindBindOffRow(grids, record.flatBindOff[1], true, y, ribRows, kFlatBindOffMark);
        const int systems = record.flatBindOff[0].systems;
        if (systems == 1 && !MakeFlatBindOff(doc, settings, piece, x, y)) return false;
        if (systems == 2 && !MakeFlatBindOff2(doc, settings, piece, x, y)) return false;
    }
    if (TransferSpeed(settings)) ApplySpeedMarks(grids, marks, settings.knitSpeed);
    return MakeInnerAdds(doc, settings, piece, x, y, *pieces[static_cast<size_t>(piece)].outline) &&
           TurnPairsToTheirPartners(doc, made, piece, x, y);
}

// The empty columns the pattern has on its left beyond `keep`, and its lowest row (−1
// when it is empty).
struct PatternStart {
    int columns = 0;
    int lowest = -1;
};

PatternStart StartOf(const DesignGrids& grids, int keep) {
    int lowest = -1, leftmost = grids.width;
    for (int row = 0; row < grids.height; ++row) {
        for (int column = 0; column < grids.width; ++column) {
            if (*CellOf(grids, 0, column, row) == 0) continue;
            if (lowest < 0) lowest = row;
            leftmost = std::min(leftmost, column);
        }
    }
    return {leftmost < keep || lowest < 0 ? 0 : leftmost - keep, lowest};
}

// The pattern starts in the first row and `keep` ([AutoTakeGauze] Outnum1) empty columns
// from the left.
void TrimEmptyRowsAndColumns(const DesignGrids& grids, int keep) {
    const PatternStart start = StartOf(grids, keep);
    if (start.lowest > 0) DeleteDesignRows(grids, 1, start.lowest);
    if (start.columns > 0)
        for (uint8_t* plane : grids.planes) DeleteGridCols(1, start.columns, grids.width, grids.height, plane);
}

// Two placeholder rows in a row become one; a lone placeholder is cleared. Returns the
// strip's end row the merge worked to.
int MergePlaceholderRows(const DesignGrids& grids) {
    const int end = StripEnd(grids);
    for (int row = end - 1; row >= 1; --row) {
        uint8_t* strip = StripOf(grids, row);
        if (strip[kStripCarrierOne] != kSpeedMark) continue;
        if (StripOf(grids, row - 1)[kStripCarrierOne] == kSpeedMark) {
            strip[kStripCarrierOne] = strip[kStripCarrierTwo];
            strip[kStripCarrierTwo] = 0;
            DeleteDesignRows(grids, row, 1);
        } else {
            strip[kStripCarrierOne] = 0;
            strip[kStripCarrierTwo] = 0;
        }
    }
    return end;
}

// The needle-interval marks of the rows below `end`: every (mark − 201)-th column from
// `first` loses its placeholder tuck.
void ClearIntervalMarks(const DesignGrids& grids, int end, int first = 0) {
    for (int row = 0; row < std::min(end, grids.height); ++row) {
        uint8_t& mark = StripOf(grids, row)[kStripInterval];
        if (mark < 201 || mark > 207) continue;
        if (mark >= 203) {
            for (int column = first; column < grids.width; column += mark - 201) {
                uint8_t* cell = CellOf(grids, 0, column, row);
                if (*cell == kIntervalTuck) *cell = 0;
            }
        }
        mark = 0;
    }
}

// The strip rows of the top two body rows of a piece without neck: one carrier, Gauze1.
void TopRowsOnGauze1(const DesignGrids& grids, int top, const ShapingSettings& settings) {
    const uint8_t carrier = CarrierToStrip(static_cast<uint8_t>(settings.gauze1));
    for (const int row : {top - 1, top}) {
        if (row < 0 || row >= grids.height) continue;
        uint8_t* strip = StripOf(grids, row);
        strip[kStripKnitTypeCol] = 0;
        strip[kStripSubModeCol] = 0;
        strip[kStripCarrierOne] = carrier;
        strip[kStripCarrierTwo] = 0;
    }
}

// Controller types 1-4 knit no two-carrier neck rows (knit type 91, style 2): there each
// side of such a row of the pieces, from `first` up to the strip's end, gets a pass of
// its own (style 1).
void SingleCarrierNeckRows(const CKorvaneDoc& doc, const DesignGrids& grids, int first) {
    const int controller = doc.GetControllerType();
    if (controller < 1 || controller > 4) return;
    for (int row = std::max(first, 0), end = StripEnd(grids); row < end; ++row) {
        uint8_t* strip = StripOf(grids, row);
        if (strip[kStripKnitTypeCol] == ZtKnit::kVNeck && strip[kStripSubModeCol] == ZtKnit::kVNeckSidesInOneRow)
            strip[kStripSubModeCol] = ZtKnit::kVNeckSidesApart;
    }
}

constexpr const char* kCanvasRefusal = "超出画布范围";

// Why a piece's neck generator refuses it, when the cause is the neck's own: the neck
// row at or above the top of the body, a jacquard or intarsia neck whose shoulders are
// not knitted in carrier colours, or a carrier the generator takes from zt.ini that is
// not 1-16. None when the neck is sound (the canvas is then what refused).
std::optional<std::string> NeckRefusal(CKorvaneDoc& doc, const ShapedPieces& pieces, const PieceOrigins& origins) {
    for (const int piece : {1, 0}) {
        if (!origins[piece] || !Outlined(pieces, piece)) continue;
        const NeckFrame f(doc, piece, origins[piece]->x, origins[piece]->y, MadeOf(pieces, piece).settings);
        const int mode = f.info.neckMode;
        if (!f.HasNeck() || mode < 3 || mode == 11 || mode > 18) continue;
        if (f.Z < 1)
            return "开领位置超出衣身: 开领行" + std::to_string(f.info.neckRow) + ", 衣身" +
                   std::to_string(f.info.bodyRows) + "行";
        if (mode == 12 || mode == 16) {
            const std::string neck = mode == 12 ? "提花(领/袖)" : "嵌花(领/袖)";
            if (const int row = f.RowWithoutCarrierColours(); row >= 0)
                return neck + "的领部须用带纱嘴的颜色编织: 第" + std::to_string(row + 1) + "行";
            if (const int row = f.RowOfPlainKnitType(); row >= 0)
                return neck + "的领部须用以颜色定纱嘴的编织形式(如普通提花(自动)): 第" + std::to_string(row + 1) + "行";
            int carrier = 0;
            if (const int row = mode == 12 ? f.RowSharingACarrier(carrier) : -1; row >= 0)
                return neck + "的两肩都用纱嘴" + std::to_string(CarrierToStrip(static_cast<uint8_t>(carrier))) +
                       ", 须设它的开领配对纱嘴: 第" + std::to_string(row + 1) + "行";
        }
        std::vector<std::pair<const char*, int>> carriers{{"Gauze1", f.settings.gauze1}};
        if (f.S == 2 && IsCarrier(f.settings.gauze2)) carriers.emplace_back("Gauze2", f.settings.gauze2);
        else carriers.emplace_back("SecondYarn", f.settings.secondYarn);
        if (mode == 14 || mode == 15 || mode == 17 || mode == 18) {
            carriers.emplace_back("Gauze2", f.settings.gauze2);
            carriers.emplace_back("Yarn1Pair", CarrierFromStrip(static_cast<uint8_t>(f.settings.yarn1Pair)));
            carriers.emplace_back("Yarn2Pair", CarrierFromStrip(static_cast<uint8_t>(f.settings.yarn2Pair)));
        }
        for (const auto& [name, carrier] : carriers)
            if (!IsCarrier(carrier)) return std::string("开领纱嘴不是合理的值(1-16): ") + name + "=" + std::to_string(carrier);
    }
    return std::nullopt;
}

int TopBodyRow(const CKorvaneDoc& doc, int piece, int y) {
    const tagSHAPEINFO& info = doc.GetShapePiece(piece).info;
    return y + info.bodyRows + info.ribRows - 2;
}

}  // namespace

bool HasRackedTransfer(const DesignGrids& grids, int row) {
    if (row < 0 || row >= grids.height || grids.width <= 0) return false;
    const auto racked = [](int code) {
        if (code >= 188 && code <= 226) return code % 10 != 7;
        for (const int tens : {20, 30, 40, 50, 60, 70, 80})
            if (code >= tens + 2 && code <= tens + 7) return true;
        return code == 89 || (code >= 92 && code <= 99) || (code >= 102 && code <= 104) ||
               (code >= 106 && code <= 108) || (code >= 113 && code <= 115);
    };
    for (int column = 0; column < grids.width; ++column)
        if (racked(*CellOf(grids, 0, column, row))) return true;
    return false;
}

void SetTransferRowSpeed(const DesignGrids& grids, int first, int last, int speed) {
    for (int n = std::max(first - 1, 0); n <= last - 1 && n < grids.height - 1; ++n)
        if (HasRackedTransfer(grids, n)) StripOf(grids, n + 1)[kStripSpeed] = static_cast<uint8_t>(speed);
}

int FindMarkRow(const DesignGrids& grids, int count, bool fromRight, uint8_t code) {
    for (int i = 0; i < grids.width; ++i) {
        const int column = fromRight ? grids.width - 1 - i : i;
        for (int row = 0; row < grids.height; ++row) {
            if (*CellOf(grids, 0, column, row) != code) continue;
            // The found cell itself always goes, whatever the count.
            const int cells = std::max(count, 1);
            const int step = fromRight ? -1 : 1;
            // A neck may have bound the rest of the row to its carrier meanwhile: the marked
            // needles knit with the stitch next to them inwards, or a split row would get a
            // part without a carrier.
            const int inner = column + step * cells;
            const uint8_t next = inner >= 0 && inner < grids.width ? *CellOf(grids, 0, inner, row) : 0;
            const uint8_t knit = CCPL::GetGauzeFromYarnColor(next) != 0 ? CCPL::GetYarnColor4KnitGauze(next, 1) : 1;
            for (int k = 0; k < cells; ++k) {
                const int at = column + step * k;
                if (at >= 0 && at < grids.width) *CellOf(grids, 0, at, row) = knit;
            }
            return row + 1;
        }
    }
    return -1;
}

void CopyOverhangRows(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    if (made.geometry.tailLeft.empty()) return;
    const DesignGrids grids = GridsOf(doc);
    const tagSHAPEINFO& info = doc.GetShapePiece(piece).info;
    const int overhang = made.spec.overhang[0], first = made.geometry.tailLeft.front().x;
    const int row = y + info.bodyRows + info.ribRows - 1;
    if (row < 2 || row >= grids.height) return;
    for (int column = x + first - 1; column <= x + first + overhang - 2; ++column) {
        if (column < 0 || column >= grids.width) continue;
        const uint8_t code = *CellOf(grids, 0, column, row);
        *CellOf(grids, 0, column, row - 1) = code;
        *CellOf(grids, 0, column, row - 2) = code;
    }
}

void FinishTopOnFront(CKorvaneDoc& doc, const PieceResult& made, int piece, int /*x*/, int y) {
    const DesignGrids grids = GridsOf(doc);
    const int top = TopBodyRow(doc, piece, y);
    for (int column = 0; column < grids.width; ++column) {
        if (OnCanvas(grids, column, top - 1)) {
            uint8_t& cell = *CellOf(grids, 0, column, top - 1);
            if (CCPL::IsBackKnitColor(cell, 0) != 0 || CCPL::IsFullKnitColor(cell) != 0) cell = kTransferToFront;
            else if (CCPL::IsFrntKnitColor(cell) != 0) cell = 1;
        }
        if (OnCanvas(grids, column, top)) {
            uint8_t& cell = *CellOf(grids, 0, column, top);
            if (CCPL::IsBackKnitColor(cell, 0) != 0 || CCPL::IsFullKnitColor(cell) != 0 ||
                CCPL::IsFrntKnitColor(cell) != 0)
                cell = 1;
        }
    }
    TopRowsOnGauze1(grids, top, made.settings);
}

void FinishTopYarnCodes(CKorvaneDoc& doc, const PieceResult& made, int piece, int /*x*/, int y) {
    const DesignGrids grids = GridsOf(doc);
    const int top = TopBodyRow(doc, piece, y);
    const auto binds = [](uint8_t code) {
        const uint8_t carrier = CCPL::GetGauzeFromYarnColor(code);
        return carrier >= 1 && carrier <= 16;
    };
    for (int column = 0; column < grids.width; ++column) {
        if (OnCanvas(grids, column, top - 1) && binds(*CellOf(grids, 0, column, top - 1)))
            *CellOf(grids, 0, column, top - 1) = kTransferToFront;
        if (OnCanvas(grids, column, top) && binds(*CellOf(grids, 0, column, top))) *CellOf(grids, 0, column, top) = 1;
    }
    TopRowsOnGauze1(grids, top, made.settings);
}

bool StackShapePieces(CKorvaneDoc& doc, const ShapedPieces& pieces, PieceOrigins& origins) {
    const DesignGrids grids = GridsOf(doc);
    if (grids.strip == nullptr || !origins[0] || !origins[1]) return true;
    if (!Outlined(pieces, 0) || !Outlined(pieces, 1)) return true;
    const int upper = origins[0]->y > origins[1]->y ? 0 : 1, lower = 1 - upper;
    const tagSHAPEINFO& l = doc.GetShapePiece(lower).info;
    const tagSHAPEINFO& u = doc.GetShapePiece(upper).info;
    zt::POINT& low = *origins[lower];
    zt::POINT& up = *origins[upper];
    const int row = low.y + l.ribRows + l.tailRows + l.bodyRows;
    const int target = low.x + l.leftExtension + (l.startWidth - l.tailMaxWidth) / 2;
    int shiftRight = 0, column = 0, s = 0;
    if (target > u.leftExtension) {
        column = target - u.leftExtension;
        s = up.x - column;
    } else {
        shiftRight = u.leftExtension - target + 1;
        column = 1;
        s = up.x + shiftRight - 1;
    }
    const int d = up.y - row;
    // Pieces that are not stacked (side by side, or the upper one lower) stay where they
    // were placed: each expands as it does alone.
    if (s < 0 || d < 0 || (s == 0 && d == 0)) return true;
    const size_t before = NonZeroCells(grids);
    if (shiftRight > 0) {
        for (uint8_t* plane : grids.planes) InsertGridCols(1, shiftRight, grids.width, grids.height, plane, 0);
        // Both pieces' cells went with the planes.
        low.x += shiftRight;
        up.x += shiftRight;
    }

    up = {column, row};
    int r = row - 1;
    for (; r < grids.height - d; ++r) {
        for (int plane = 0; plane < kPlaneCount; ++plane) {
            for (int c = 0; c < grids.width - s; ++c) {
                uint8_t* from = CellOf(grids, plane, c + s, r + d);
                const uint8_t code = *from;
                *from = 0;
                *CellOf(grids, plane, c, r) = code;
            }
        }
        if (d > 0) {
            std::copy_n(StripOf(grids, r + d), kStripStride, StripOf(grids, r));
            std::fill_n(StripOf(grids, r + d), kStripStride, uint8_t{0});
        }
    }
    if (d > 0) AutoFillOptRows(grids.strip, std::max(r, grids.height - d) + 1, grids.height);
    return NonZeroCells(grids) == before;
}

namespace {

// Column 95 of the top row ends the design; a 1 below it ends nothing.
void SetEndMarker(const DesignGrids& grids, int top) {
    uint8_t& end = StripOf(grids, top)[kStripEndMark];
    end = end == 6 ? 16 : 1;
    for (int row = 0; row < top; ++row)
        if (StripOf(grids, row)[kStripEndMark] == 1) StripOf(grids, row)[kStripEndMark] = 0;
}

// The placed pieces in the order they are expanded: the back first.
std::vector<int> PlacedPieces(const ShapedPieces& pieces, const PieceOrigins& origins) {
    std::vector<int> placed;
    for (const int piece : {1, 0})
        if (origins[piece] && Outlined(pieces, piece)) placed.push_back(piece);
    return placed;
}

// The columns a placed piece covers: those of its mask, 0-based; empty without a mask.
std::pair<int, int> MaskColumns(const ShapedPiece& piece, int width) {
    std::pair<int, int> columns{width, -1};
    if (piece.mask == nullptr || width <= 0) return columns;
    const std::vector<uint8_t>& mask = *piece.mask;
    for (size_t at = 0; at < mask.size(); ++at) {
        if (mask[at] == 0) continue;
        const int column = static_cast<int>(at % static_cast<size_t>(width));
        columns.first = std::min(columns.first, column);
        columns.second = std::max(columns.second, column);
    }
    return columns;
}

// Pieces side by side, left to right, with the columns each owns: its own and the half
// of the empty columns towards each neighbour, the outer ones to the canvas edges. Empty
// unless two or more pieces lie with empty columns between them.
std::vector<std::pair<int, std::pair<int, int>>> SideBySide(const ShapedPieces& pieces, const std::vector<int>& placed,
                                                            const PieceOrigins& origins, int width) {
    std::vector<std::pair<int, std::pair<int, int>>> laid;
    if (placed.size() < 2) return {};
    for (const int piece : placed) {
        const ShapedPiece& shaped = pieces[static_cast<size_t>(piece)];
        std::pair<int, int> columns = MaskColumns(shaped, width);
        if (columns.second < columns.first) return {};
        // The mask is where the piece was placed; the design may have moved right since.
        const int moved = shaped.origin ? origins[piece]->x - shaped.origin->x : 0;
        columns = {columns.first + moved, std::min(columns.second + moved, width - 1)};
        laid.emplace_back(piece, columns);
    }
    std::sort(laid.begin(), laid.end(), [](const auto& a, const auto& b) { return a.second.first < b.second.first; });
    for (size_t i = 1; i < laid.size(); ++i) {
        std::pair<int, int>& left = laid[i - 1].second;
        std::pair<int, int>& right = laid[i].second;
        if (left.second + 1 >= right.first) return {};
        const int middle = (left.second + right.first) / 2;
        left.second = middle;
        right.first = middle + 1;
    }
    laid.front().second.first = 0;
    laid.back().second.second = width - 1;
    return laid;
}

struct DesignCopy {
    std::array<std::vector<uint8_t>, kPlaneCount> planes;
    std::vector<uint8_t> strip;
};

DesignCopy CopyOf(const DesignGrids& grids) {
    DesignCopy copy;
    const size_t cells = PlaneStride(grids) * static_cast<size_t>(grids.height);
    for (int plane = 0; plane < kPlaneCount; ++plane)
        copy.planes[static_cast<size_t>(plane)].assign(grids.planes[static_cast<size_t>(plane)],
                                                       grids.planes[static_cast<size_t>(plane)] + cells);
    copy.strip.assign(grids.strip, grids.strip + static_cast<size_t>(grids.height) * kStripStride);
    return copy;
}

void Restore(const DesignGrids& grids, const DesignCopy& copy) {
    for (int plane = 0; plane < kPlaneCount; ++plane)
        std::copy(copy.planes[static_cast<size_t>(plane)].begin(), copy.planes[static_cast<size_t>(plane)].end(),
                  grids.planes[static_cast<size_t>(plane)]);
    std::copy(copy.strip.begin(), copy.strip.end(), grids.strip);
}

// The strip rows that the placing of `other` wrote and nothing changed since become what
// they were before it, with `piece`'s own entries written again: the strip has one row
// for pieces side by side, and each piece is expanded on the strip its placing alone
// leaves.
void UnwriteStrip(const DesignGrids& grids, const ShapedPiece& other, const ShapedPiece& piece) {
    if (other.ground == nullptr || other.made == nullptr || !other.origin) return;
    const std::vector<uint8_t>& ground = other.ground->strip;
    const size_t size = static_cast<size_t>(grids.height) * kStripStride;
    if (ground.size() != size) return;
    std::vector<uint8_t> written = ground;
    AutoFillShapeOpt(*other.made, other.outline.get(), other.origin->x, other.origin->y, written, grids.height);
    std::vector<bool> undone(size, false);
    std::vector<uint8_t> strip(grids.strip, grids.strip + size);
    for (size_t at = 0; at < size; ++at) {
        if (written[at] == ground[at] || strip[at] != written[at]) continue;
        strip[at] = ground[at];
        undone[at] = true;
    }
    AutoFillShapeOpt(*piece.made, piece.outline.get(), piece.origin->x, piece.origin->y, strip, grids.height);
    for (size_t at = 0; at < size; ++at)
        if (undone[at]) grids.strip[at] = strip[at];
}

// Each piece expanded alone, on the design without the other pieces' columns, then the
// pieces merged (side_by_side.h). Whole-row steps (a neck's part reaching to the canvas
// edge, the marks found again by searching the plane, rows inserted) thus see one piece.
bool ExpandSideBySide(CKorvaneDoc& doc, const ShapedPieces& pieces, const PieceOrigins& origins,
                      const std::vector<std::pair<int, std::pair<int, int>>>& laid, std::string* refusal) {
    const DesignGrids grids = GridsOf(doc);
    const DesignCopy before = CopyOf(grids);
    std::vector<AloneExpansion> expanded;
    for (const auto& [piece, columns] : laid) {
        Restore(grids, before);
        for (const auto& [other, theirs] : laid) {
            if (other == piece) continue;
            UnwriteStrip(grids, pieces[static_cast<size_t>(other)], pieces[static_cast<size_t>(piece)]);
            for (uint8_t* plane : grids.planes)
                for (int row = 0; row < grids.height; ++row)
                    std::fill(plane + static_cast<size_t>(row) * PlaneStride(grids) + theirs.first,
                              plane + static_cast<size_t>(row) * PlaneStride(grids) + theirs.second + 1, uint8_t{0});
        }
        PieceOrigins alone;
        alone[piece] = origins[piece];
        const int top = OutlineTop(pieces, alone);
        if (top < 0 || top >= grids.height) return false;
        const RowTrace trace(grids);
        SetEndMarker(grids, top);
        const PieceResult& made = MadeOf(pieces, piece);
        if (!ExpandPiece(doc, made, pieces, piece, *origins[piece])) return false;
        // The row steps of the end as on the piece alone, whose columns the end's trim
        // would move: placeholder rows merge within the piece's rows.
        ClearIntervalMarks(grids, MergePlaceholderRows(grids), StartOf(grids, made.settings.outnum1).columns);
        DesignCopy copy = CopyOf(grids);
        AloneExpansion& result = expanded.emplace_back();
        result.planes = std::move(copy.planes);
        result.strip = std::move(copy.strip);
        result.origins = trace.Origins();
        result.firstColumn = columns.first;
        result.lastColumn = columns.second;
        const auto end = std::find(result.origins.begin(), result.origins.end(), top);
        result.endRow = end == result.origins.end() ? -1 : static_cast<int>(end - result.origins.begin());
    }
    const bool rdf = (doc.GetMachineFlags() & kOptRdf) != 0;
    ActStepTable& actStep = rdf ? RdfActStepTable() : StandardActStepTable();
    SetActStepRecords(actStep);
    const MergeOutcome merged = MergeSideBySide(grids, expanded, PassCams{actStep, rdf});
    if (merged) return true;
    Restore(grids, before);
    if (merged.result == MergeOutcome::kCarrierClash && refusal != nullptr) {
        const auto name = [&](size_t at) { return laid[at].first == 0 ? "前片" : "后片"; };
        refusal->assign(name(merged.pieces[0])).append("和").append(name(merged.pieces[1]));
        refusal->append("不能并排编织: 两片要纱嘴").append(std::to_string(merged.carrier)).append("同时在不同的一边");
    }
    return false;
}

}  // namespace

bool ExpandShape(CKorvaneDoc& doc, const ShapedPieces& pieces, const PieceOrigins& origins, std::string* refusal) {
    const DesignGrids grids = GridsOf(doc);
    if (grids.strip == nullptr) return true;
    const int top = OutlineTop(pieces, origins);
    if (top < 0 || top >= grids.height) return true;

    const std::vector<int> placed = PlacedPieces(pieces, origins);
    const auto laid = SideBySide(pieces, placed, origins, grids.width);
    if (!laid.empty()) {
        if (!ExpandSideBySide(doc, pieces, origins, laid, refusal)) return false;
    } else {
        SetEndMarker(grids, top);
        for (const int piece : placed)
            if (!ExpandPiece(doc, MadeOf(pieces, piece), pieces, piece, *origins[piece])) return false;
    }
    int bottom = grids.height;
    for (const int piece : placed) bottom = std::min(bottom, origins[piece]->y - 1);
    // The design is planned whole once, with every piece of the Enter expanded.
    if (!EndTheDesignOnTheLeft(doc, bottom + 1)) return false;
    // The front's settings when it is placed, as it is expanded last.
    const int keep = MadeOf(pieces, placed.back()).settings.outnum1;
    SingleCarrierNeckRows(doc, grids, bottom);
    TrimEmptyRowsAndColumns(grids, keep);
    ClearIntervalMarks(grids, MergePlaceholderRows(grids));
    return true;
}

namespace {

// The expansion writes up to kLeftReach columns left of a piece's placed cells (a flat
// bind-off block beside the piece's edge). A design with fewer empty columns on its left
// moves right, when the columns that pushes off the right are empty, so that nothing of
// a piece is lost at the canvas edge; the trim at the end takes the empty columns on the
// left again.
constexpr int kLeftReach = 3;

void MakeRoomOnTheLeft(const DesignGrids& grids, PieceOrigins& origins) {
    int leftmost = grids.width;
    for (const uint8_t* plane : grids.planes)
        for (int row = 0; row < grids.height; ++row)
            for (int column = 0; column < std::min(leftmost, kLeftReach); ++column)
                if (plane[static_cast<size_t>(row) * PlaneStride(grids) + column] != 0) leftmost = column;
    const int shift = kLeftReach - leftmost;
    if (shift <= 0 || shift >= grids.width) return;
    for (const uint8_t* plane : grids.planes)
        for (int row = 0; row < grids.height; ++row)
            for (int column = grids.width - shift; column < grids.width; ++column)
                if (plane[static_cast<size_t>(row) * PlaneStride(grids) + column] != 0) return;
    for (uint8_t* plane : grids.planes) InsertGridCols(1, shift, grids.width, grids.height, plane, 0);
    for (std::optional<zt::POINT>& origin : origins)
        if (origin) origin->x += shift;
}

}  // namespace

ExpandOutcome ExpandPlacedPieces(CKorvaneDoc& doc, int layer, int current) {
    const ShapedPieces& pieces = doc.Pieces();
    PieceOrigins origins;
    for (const int piece : {0, 1})
        if (pieces[static_cast<size_t>(piece)].Placed()) origins[piece] = pieces[static_cast<size_t>(piece)].origin;
    if (!doc.HasCanvas() || OutlineTop(pieces, origins) < 0) return {kCanvasRefusal};
    const std::array<ShapePiece, 2> records{doc.GetShapePiece(0), doc.GetShapePiece(1)};
    const PieceOrigins placed = origins;
    DocEdit edit(doc, kUndoFlagAll | kUndoFlagPieces);
    EraseAroundPieces(pieces, current, doc.GetPlane(layer), doc.GetWidth(), doc.GetHeight());
    std::string refusal;
    MakeRoomOnTheLeft(GridsOf(doc), origins);
    const bool expanded = StackShapePieces(doc, pieces, origins) && ExpandShape(doc, pieces, origins, &refusal);
    // The bind-off rows the steps find again are theirs alone: the records stay those of
    // the placed pieces, so that pieces placed again expand as they did.
    doc.GetShapePiece(0) = records[0];
    doc.GetShapePiece(1) = records[1];
    if (!expanded) {
        edit.Cancel();
        if (!refusal.empty()) return {refusal};
        return {NeckRefusal(doc, pieces, placed).value_or(kCanvasRefusal)};
    }
    for (ShapedPiece& piece : doc.Pieces()) piece.Lift();
    edit.Commit();
    return {{}, origins};
}

}  // namespace korvane
