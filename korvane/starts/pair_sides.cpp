#include "korvane/starts/pair_sides.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "korvane/compile/gauze_preview.h"
#include "korvane/compile/library_settings.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/design_rows.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_pair_rows.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/stitch_codes.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

constexpr uint8_t kLeftToRight = 1;

bool PairedMode(int mode) { return mode == 14 || mode == 15 || mode == 17 || mode == 18; }

// The carrier that plane 0's row binds among columns first … last; 0 when none.
int BoundCarrier(const NeckFrame& f, int row, int first, int last) {
    for (int column = std::max(first, 0); column <= std::min(last, f.grids.width - 1); ++column)
        if (const int carrier = CCPL::GetGauzeFromYarnColor(f.Get(column, row)); IsCarrier(carrier)) return carrier;
    return 0;
}

// A split row whose right part a pair carrier knits: its two carriers.
struct PairedRow {
    int row = -1;
    int left = 0, right = 0;
};

// The first two split rows of the piece from `from` up in which a pair knits.
std::vector<PairedRow> FirstPairedRows(const NeckFrame& f, const NeckPairs& pairs, int from, int end) {
    std::vector<PairedRow> found;
    for (int row = std::max(from, 0); row < end && found.size() < 2; ++row) {
        if (f.GetStrip(row, kStripKnitType) != ZtKnit::kVNeck) continue;
        const int right = BoundCarrier(f, row, f.M, f.grids.width - 1);
        if (right != pairs.pair1Carrier && right != pairs.pair2Carrier) continue;
        found.push_back({row, BoundCarrier(f, row, 0, f.M - 1), right});
    }
    return found;
}

// The compile's carrier plan of the design's rows below `before`; none when the
// planning refuses the design.
std::optional<std::vector<tagGAUZEINFO>> PlanBelow(CKorvaneDoc& doc, int before) {
    std::vector<tagGAUZEINFO> plans(static_cast<size_t>(std::max(before, 0)));
    if (before < 1) return plans;
    std::vector<uint8_t> rows = BuildCompileRows(doc);
    uint8_t* planes[kPlaneCount] = {doc.GetPlane(0), doc.GetPlane(1), doc.GetPlane(2)};
    if (rows.size() < static_cast<size_t>(before) * ZT_OPT::kSize ||
        MakeGauzeInfo(doc, MakeLibrarySettings(doc, false), true, planes, doc.GetWidth(), rows.data(), ZT_OPT::kSize,
                      before, plans.data()) != kGauzePreviewDone)
        return std::nullopt;
    return plans;
}

// Each carrier's side (0 left, 1 right) after the planned rows.
std::array<uint8_t, 16> SidesAfter(const CKorvaneDoc& doc, const std::vector<tagGAUZEINFO>& plans) {
    std::array<uint8_t, 16> sides{};
    for (size_t c = 0; c < sides.size(); ++c) sides[c] = ulmo::SideFromByte(doc.GauzeStartSides()[c]);
    for (const tagGAUZEINFO& plan : plans) {
        if (plan.bDrt == 0) continue;
        for (size_t c = 0; c < sides.size(); ++c)
            if ((plan.wGauzeMask >> c & 1u) != 0) sides[c] = plan.bDrt == kLeftToRight ? 1 : 0;
    }
    return sides;
}

// A row opened at `row` in which the carrier crosses needles first … last without
// knitting; the strip is the row below's, as a plain row of that carrier alone (a row
// of two carriers would take only one of them in its pass).
bool OpenCrossingRow(NeckFrame& f, int row, int carrier, int first, int last) {
    if (!f.OpenRows(row, 1)) return false;
    f.PutNeedles(row, first, last, ZtStitch::kFrontNoSelect);  // the carrier crosses, no needle knits
    f.SetStrip(row, kStripKnitType, 0);
    f.SetStrip(row, kStripSubMode, 0);
    f.CarrierOnFirst(row, carrier);
    f.SetStrip(row, kStripCarrier3, 0);
    return true;
}

}  // namespace

bool TurnPairsToTheirPartners(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    if (!PairedMode(f.info.neckMode) || !f.HasNeck()) return true;
    const NeckPairs pairs(f);
    if (!pairs.Valid()) return true;
    const int end = std::min(std::max(CCPL::GetHeight(f.grids.strip, kStripStride, f.grids.height), 0), f.grids.height);
    const std::vector<PairedRow> paired = FirstPairedRows(f, pairs, y - 1, end);
    if (paired.empty()) return true;

    const int first = paired.front().row;
    const std::optional<std::vector<tagGAUZEINFO>> below = PlanBelow(doc, first);
    if (!below) return true;
    const std::array<uint8_t, 16> sides = SidesAfter(doc, *below);
    const auto side = [&](int carrier) { return sides[static_cast<size_t>(carrier - 1)]; };
    std::vector<int> turning;
    for (const PairedRow& p : paired) {
        if (!IsCarrier(p.left) || side(p.left) == side(p.right)) continue;
        if (std::find(turning.begin(), turning.end(), p.right) == turning.end()) turning.push_back(p.right);
    }
    if (!turning.empty()) {
        int from = f.grids.width + 1, to = 0;
        for (const PairedRow& p : paired) {
            from = std::min(from, f.FirstStitch(p.row, f.M + 1, f.grids.width));
            to = std::max(to, f.LastStitch(p.row, f.M + 1, f.grids.width));
        }
        for (size_t i = 0; i < turning.size(); ++i)
            if (!OpenCrossingRow(f, first + static_cast<int>(i), turning[i], from, to)) return false;
    }
    return true;
}

bool EndTheDesignOnTheLeft(CKorvaneDoc& doc, const PieceResult& made, int piece, int x, int y) {
    NeckFrame f(doc, piece, x, y, made.settings);
    // The machine ends with the carriage on the left. A carrier on the right that starts
    // on the left crosses home; else one of the last row's.
    const int endRow = CCPL::GetHeight(f.grids.strip, kStripStride, f.grids.height);
    if (endRow < y || endRow > f.grids.height) return true;
    const std::optional<std::vector<tagGAUZEINFO>> plans = PlanBelow(doc, endRow);
    if (!plans) return true;
    const auto last = std::find_if(plans->rbegin(), plans->rend(), [](const tagGAUZEINFO& p) { return p.bDrt != 0; });
    if (last == plans->rend() || last->bDrt != kLeftToRight) return true;
    const std::array<uint8_t, 16> ends = SidesAfter(doc, *plans);
    uint16_t used = 0;
    for (const tagGAUZEINFO& plan : *plans) used |= plan.wGauzeMask;
    int carrier = -1;
    for (int c = 0; c < 16 && carrier < 0; ++c)
        if ((used >> c & 1u) != 0 && ends[static_cast<size_t>(c)] == 1 &&
            ulmo::SideFromByte(doc.GauzeStartSides()[static_cast<size_t>(c)]) == 0)
            carrier = c;
    for (int c = 0; c < 16 && carrier < 0; ++c)
        if ((last->wGauzeMask >> c & 1u) != 0) carrier = c;
    if (carrier < 0) return true;
    const uint8_t endMark = f.GetStrip(endRow - 1, ZT_OPT::kEndMark);
    if (!OpenCrossingRow(f, endRow, carrier + 1, last->nLeftStart, last->nRghtEnd)) return false;
    f.SetStrip(endRow - 1, ZT_OPT::kEndMark, 0);
    f.SetStrip(endRow, ZT_OPT::kEndMark, endMark);
    return true;
}

}  // namespace korvane
