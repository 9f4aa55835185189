/*
 * Finds the first split rows in which a pair carrier knits the right shoulder, compares its side
 * with that of the carrier on the left, and opens a crossing row for a pair that stands opposite.
 * The sides come from PlanBelow and SidesAfter, so the piece must already be expanded on the
 * canvas when this runs. Without a paired neck, a paired row or a plan, the design stays as it is
 * and the result is still true.
 */
#include "korvane/starts/pair_sides.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "korvane/starts/neck_frame.h"
#include "korvane/starts/neck_pair_rows.h"
#include "korvane/starts/planned_sides.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {

namespace {

bool PairedMode(int mode) { return mode == 14 || mode == 15 || mode == 17 || mode == 18; }

// The carrier that plane 0's row binds among columns first … last; 0 when none.
int BoundCarrier(const NeckFrame& f, int row, int first, int last) {
    // The range is cut to the canvas, and cells that name no valid carrier are passed over, so the
    // first bound cell decides.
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
        // Split rows whose right part is bound to another carrier, or to none, do not count
        // towards the two.
        if (right != pairs.pair1Carrier && right != pairs.pair2Carrier) continue;
        found.push_back({row, BoundCarrier(f, row, 0, f.M - 1), right});
    }
    return found;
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
        // A left of 0 means that no partner is bound in the row, so there is no side to match.
        // With carrier 1 on side 0 and carrier 4 on side 1, carrier 4 is noted for turning.
        if (!IsCarrier(p.left) || side(p.left) == side(p.right)) continue;
        // Each pair is noted once even if both rows use it, since a second crossing would bring it
        // back to the wrong side.
        if (std::find(turning.begin(), turning.end(), p.right) == turning.end()) turning.push_back(p.right);
    }
    if (!turning.empty()) {
        // The span covers the right shoulder in both rows and is measured before any row opens,
        // because the row numbers in paired are out of date afterwards.
        int from = f.grids.width + 1, to = 0;
        for (const PairedRow& p : paired) {
            from = std::min(from, f.FirstStitch(p.row, f.M + 1, f.grids.width));
            to = std::max(to, f.LastStitch(p.row, f.M + 1, f.grids.width));
        }
        for (size_t i = 0; i < turning.size(); ++i)
            if (!OpenCrossingRow(f.grids, first + static_cast<int>(i), turning[i], from, to)) return false;
    }
    return true;
}

}  // namespace korvane
