#include "korvane/starts/side_by_side.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <optional>

#include "korvane/document/auto_fill.h"
#include "ulmo/engine/pass_triangles.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/cgauze.h"

namespace korvane {

namespace {

// What an empty row copied from the row below must not repeat: its economiser loops, knit
// type and style, carriers (and their in, out and direction) and end marker.
constexpr int kPassOnlyCleared[] = {1, 2, 54, 55, 59, 60, 61, 62, 63, 64, 65, 67, 68, 69, 95};

const uint8_t* StripRow(const AloneExpansion& piece, int row) {
    return piece.strip.data() + static_cast<size_t>(row) * kStripStride;
}

// Whether the piece knits in its row: a cell of its columns holds a code in any plane.
bool Knits(const DesignGrids& grids, const AloneExpansion& piece, int row) {
    for (const std::vector<uint8_t>& plane : piece.planes) {
        const uint8_t* cells = plane.data() + static_cast<size_t>(row) * PlaneStride(grids);
        if (std::any_of(cells + piece.firstColumn, cells + piece.lastColumn + 1, [](uint8_t c) { return c != 0; }))
            return true;
    }
    return false;
}

// Two strip rows that give a row the same settings; the end marker is the design's.
bool SameSettings(const uint8_t* a, const uint8_t* b) {
    for (int column = 0; column < kStripWidth; ++column)
        if (column != ZT_OPT::kEndMark && a[column] != b[column]) return false;
    return true;
}

// Whether one pass's cam triangles serve the codes of all the pieces' rows `rows` (per
// piece, −1 none) together, as the compile asks of a row.
bool OnePassKnits(const DesignGrids& grids, const std::vector<AloneExpansion>& pieces, const std::vector<int>& rows,
                  const PassCams& cams, bool cancelKnit) {
    std::array<bool, 256> held{};
    for (size_t p = 0; p < pieces.size(); ++p) {
        if (rows[p] < 0) continue;
        const uint8_t* cells = pieces[p].planes[0].data() + static_cast<size_t>(rows[p]) * PlaneStride(grids);
        for (int column = pieces[p].firstColumn; column <= pieces[p].lastColumn; ++column) held[cells[column]] = true;
    }
    uint16_t needs = 0;
    for (int code = 1; code < 256; ++code)
        if (held[static_cast<size_t>(code)])
            needs |= ulmo::TriangleNeeds(static_cast<uint8_t>(code), cancelKnit, cams.rdf, cams.actStep);
    return !ulmo::TrianglesClash(needs);
}

// The carrier rotations of the compile: plain rows naming the carriers of two cam
// systems take them in turn, by one rule on a machine of two systems and by another on
// one of three. A design merged once is compiled for every machine its pieces allow.
constexpr std::array<int, 2> kRotations = {2, 3};
constexpr size_t kRotationCount = kRotations.size();
using Rotation = std::array<uint8_t, kRotationCount>;  // per rotation, the slot taken last

// The rotation after a plain row that makes a stitch; its cam slot (byte 13) says which
// slot went last where it is set.
Rotation Advanced(Rotation last, const uint8_t* strip) {
    for (size_t k = 0; k < kRotationCount; ++k) {
        last[k] = CCam::NextCamSlot(last[k], strip + ZT_OPT::kGauze1, kRotations[k]).last;
        if (strip[ZT_OPT::kCamSlot] != 0) last[k] = strip[ZT_OPT::kCamSlot];
    }
    return last;
}

// What one row of a piece does with the carriers, per rotation.
struct RowCarriers {
    bool turns = false;                     // a plain row making a stitch, which takes a
                                            // carrier by the rotation
    std::array<int, kRotationCount> slot{};  // the slot it takes in the piece's rows alone
    std::array<uint16_t, kRotationCount> moved{};  // the carriers its pass takes across
    bool vneck = false;  // a V-neck row, whose carriers must stand on one side
};

// The carriers a V-neck row takes across, as the carrier planning reads the row: the
// carrier of each run of its carrier line, made from its carrier colours, and with two
// runs (the neck's two sides) the extra carrier of each side.
uint16_t VNeckCarriers(const uint8_t* const planes[kPlaneCount], int width, const uint8_t* strip) {
    std::vector<uint8_t> codes(planes[0], planes[0] + width);
    std::vector<uint8_t> line(planes[1], planes[1] + width);
    CCheck::ModifyVcllrLine(codes.data(), line.data(), width);
    std::vector<tagSUOGU> runs;
    CGauze::ReadYintaGauze(line.data(), runs, 0, CCheck::GetRghtEnd(line.data(), 1, width) - 1);
    uint16_t moved = 0;
    // Each pass of a carrier takes it across once more.
    const auto pass = [&](uint8_t carrier) {
        if (carrier >= 1 && carrier <= 16) moved ^= static_cast<uint16_t>(1u << (carrier - 1));
    };
    for (const tagSUOGU& run : runs) pass(run.bValue);
    if (runs.size() == 2) {
        pass(strip[ZT_OPT::kGauze1]);
        pass(strip[ZT_OPT::kWideGauze1]);
    }
    return moved;
}

// Per row of the piece, the carriers its pass takes to the other side: those it knits
// with, when it makes a stitch (a row that makes none moves no carrier). A plain row
// takes one of the carriers it names, by the rotation from the plain row before it.
std::vector<RowCarriers> CarriersOfRows(const DesignGrids& grids, const AloneExpansion& piece, const PassCams& cams) {
    const auto valid = [](uint8_t carrier) { return carrier >= 1 && carrier <= 16; };
    const auto bit = [&](uint8_t carrier) { return valid(carrier) ? static_cast<uint16_t>(1u << (carrier - 1)) : 0; };
    const int width = piece.lastColumn - piece.firstColumn + 1;
    std::vector<RowCarriers> rows(static_cast<size_t>(grids.height));
    Rotation last{};
    for (int row = 0; row < grids.height; ++row) {
        RowCarriers& carriers = rows[static_cast<size_t>(row)];
        const size_t at = static_cast<size_t>(row) * PlaneStride(grids) + static_cast<size_t>(piece.firstColumn);
        const uint8_t* const planes[kPlaneCount] = {piece.planes[0].data() + at, piece.planes[1].data() + at,
                                                    piece.planes[2].data() + at};
        // The yarn-knot carrier is one the row names, not one its pass takes along.
        uint8_t strip[kStripStride];
        std::memcpy(strip, StripRow(piece, row), kStripStride);
        strip[ZT_OPT::kKnotGauze] = 0;
        if (CCPL::HasKnitInLine(planes[0], width, strip, nullptr, nullptr, cams.actStep) == 0) continue;
        const uint8_t type = ZtKnit::Normalize(strip[ZT_OPT::kKnitType]);
        if (type == ZtKnit::kVNeck) {
            carriers.moved.fill(VNeckCarriers(planes, width, strip));
            carriers.vneck = true;
            continue;
        }
        if (ZtKnit::IsJacquard(type) || ZtKnit::HasOwnCarrierColors(type)) {
            const auto used = static_cast<uint16_t>(CCPL::GetGauzeUsed(planes, width, 1, strip, kStripStride, nullptr));
            carriers.moved.fill(used);
            continue;
        }
        carriers.turns = true;
        for (size_t k = 0; k < kRotationCount; ++k) {
            const int slot = CCam::NextCamSlot(last[k], strip + ZT_OPT::kGauze1, kRotations[k]).slot;
            carriers.slot[k] = slot;
            if (slot == 0) continue;
            const uint8_t carrier = strip[ZT_OPT::kGauze1 + slot - 1];
            const uint8_t wide = strip[ZT_OPT::kWideGauze1 + slot - 1];
            carriers.moved[k] = valid(carrier) ? static_cast<uint16_t>(bit(carrier) | bit(wide)) : 0;
        }
        last = Advanced(last, strip);
    }
    return rows;
}

// The rows before the expansion that a piece's rows stand for, kept only while they rise
// row by row: a row moved out of that order is a row of the piece alone.
std::vector<int> Anchors(const AloneExpansion& piece) {
    std::vector<int> anchors = piece.origins;
    int last = -1;
    for (int& origin : anchors) {
        if (origin > last) last = origin;
        else origin = RowTrace::kNewRow;
    }
    return anchors;
}

// A row of the merged design: per piece the row of its expansion it takes (−1 none), and
// the piece and row whose strip entries it takes; a padding row takes no cells and the
// strip row before it, knitting nothing.
struct MergedRow {
    std::vector<int> from;
    size_t stripPiece = 0;
    int stripRow = 0;
    bool padding = false;
};

// The lowest row in which the piece knits; the design's height when none.
int LowestRow(const DesignGrids& grids, const AloneExpansion& piece) {
    for (int row = 0; row < grids.height; ++row)
        if (Knits(grids, piece, row)) return row;
    return grids.height;
}

// Whether the piece's row lies inside an economiser loop (strip bytes 1 and 2) that goes
// on in its next row.
bool LoopGoesOn(const DesignGrids& grids, const AloneExpansion& piece, int row) {
    if (row + 1 >= grids.height) return false;
    const uint8_t* here = StripRow(piece, row);
    const uint8_t* above = StripRow(piece, row + 1);
    return (here[1] != 0 && here[1] == above[1]) || (here[2] != 0 && here[2] == above[2]);
}

// Whether the piece's row ends an economiser loop.
bool LoopEnds(const DesignGrids& grids, const AloneExpansion& piece, int row) {
    const uint8_t* here = StripRow(piece, row);
    if (here[1] == 0 && here[2] == 0) return false;
    if (row + 1 >= grids.height) return true;
    const uint8_t* above = StripRow(piece, row + 1);
    return (here[1] != 0 && here[1] != above[1]) || (here[2] != 0 && here[2] != above[2]);
}

// Whether the piece's row begins an economiser loop.
bool LoopStarts(const DesignGrids& grids, const AloneExpansion& piece, int row) {
    const uint8_t* here = StripRow(piece, row);
    if (here[1] == 0 && here[2] == 0) return false;
    if (row == 0) return true;
    const uint8_t* below = StripRow(piece, row - 1);
    return (here[1] != 0 && here[1] != below[1]) || (here[2] != 0 && here[2] != below[2]);
}

// Whether the piece's next row begins an economiser loop.
bool LeadsIntoLoop(const DesignGrids& grids, const AloneExpansion& piece, int row) {
    return row + 1 < grids.height && LoopStarts(grids, piece, row + 1);
}

// An economiser loop begins on a carriage pass of the direction it has alone: rows of
// the merged design alternate directions, so a piece's row k that begins a loop goes to a
// merged row of the parity of k in its design alone (whose empty bottom rows go as the
// merged design's do), with an empty row first where it would not. (Every row cannot
// keep its direction: two pieces that inserted rows of other parities below a row they
// share want it on both.)
class RowMerger {
public:
    // carriers: per piece and row, what the row does with the carriers (CarriersOfRows).
    RowMerger(const DesignGrids& grids, const std::vector<AloneExpansion>& pieces,
              const std::vector<std::vector<RowCarriers>>& carriers)
        : grids_(grids), pieces_(pieces), carriers_(carriers), parity_(pieces.size(), 0),
          away_(pieces.size(), std::array<uint16_t, kRotationCount>{}) {
        int lowest = grids.height;
        std::vector<int> own;
        for (const AloneExpansion& piece : pieces) {
            own.push_back(LowestRow(grids, piece));
            lowest = std::min(lowest, own.back());
        }
        for (size_t p = 0; p < pieces.size(); ++p) parity_[p] = (own[p] - lowest) & 1;
    }

    // The rows `from` (per piece, −1 none) in one merged row, or in two where the pieces
    // want rows of both parities; the strip from `strip` where it takes part.
    void Put(const std::vector<int>& from, size_t strip) {
        std::vector<int> now(from.size(), -1), later(from.size(), -1);
        const int here = static_cast<int>(rows_.size()) & 1;
        int wanted = -1;
        for (size_t p = 0; p < from.size(); ++p) {
            if (from[p] < 0 || !LoopStarts(grids_, pieces_[p], from[p])) continue;
            const int want = (from[p] + parity_[p]) & 1;
            if (wanted < 0) wanted = want;
            (want == wanted ? now : later)[p] = from[p];
        }
        for (size_t p = 0; p < from.size(); ++p)
            if (from[p] >= 0 && now[p] < 0 && later[p] < 0) now[p] = from[p];
        if (wanted >= 0 && wanted != here) Pad();
        Push(now, strip);
        if (std::any_of(later.begin(), later.end(), [](int row) { return row >= 0; })) Push(later, strip);
    }

    // The carriers that rows without the piece's own took across an odd number of times,
    // by rotation k: the piece's rows alone find those on the other side.
    uint16_t Away(size_t piece, size_t k) const { return away_[piece][k]; }
    // The slots the rotations took last.
    const Rotation& Last() const { return last_; }
    // The pieces whose rows the last row that took a carrier by the rotation holds.
    const std::vector<size_t>& Turned() const { return turned_; }

    std::vector<MergedRow> Rows() && { return std::move(rows_); }

private:
    void Push(const std::vector<int>& from, size_t strip) {
        if (from[strip] < 0) {
            for (size_t p = 0; p < from.size(); ++p)
                if (from[p] >= 0) strip = p;
        }
        if (from[strip] < 0) return;
        // A loop must close on the pass that brings the carriage back to its start side.
        // A row of another piece knitting beside it may want the carriage on the other
        // side; the empty pass that takes it there is counted to the row before, so an
        // empty row without loop marks stands between.
        for (size_t p = 0; p < from.size(); ++p) {
            if (closing_ < 0 || p == static_cast<size_t>(closing_) || from[p] < 0 || !knitted_[p]) continue;
            if (!Knits(grids_, pieces_[p], from[p])) continue;
            Pad();
            break;
        }
        rows_.push_back({from, strip, from[strip], false});
        for (size_t k = 0; k < kRotationCount; ++k) {
            uint16_t across = 0;
            for (size_t p = 0; p < from.size(); ++p)
                if (from[p] >= 0) across |= carriers_[p][static_cast<size_t>(from[p])].moved[k];
            for (size_t p = 0; p < from.size(); ++p) {
                const uint16_t own = from[p] >= 0 ? carriers_[p][static_cast<size_t>(from[p])].moved[k] : 0;
                away_[p][k] ^= static_cast<uint16_t>(across ^ own);
            }
        }
        std::vector<size_t> turned;
        for (size_t p = 0; p < from.size(); ++p)
            if (from[p] >= 0 && carriers_[p][static_cast<size_t>(from[p])].turns) turned.push_back(p);
        if (!turned.empty()) {
            last_ = Advanced(last_, StripRow(pieces_[strip], from[strip]));
            turned_ = std::move(turned);
        }
        closing_ = -1;
        for (size_t p = 0; p < from.size(); ++p) {
            if (from[p] < 0) continue;
            if (Knits(grids_, pieces_[p], from[p])) knitted_[p] = true;
            if (LoopEnds(grids_, pieces_[p], from[p])) closing_ = static_cast<int>(p);
        }
    }
    void Pad() {
        if (rows_.empty()) return;
        MergedRow pad = rows_.back();
        std::fill(pad.from.begin(), pad.from.end(), -1);
        pad.padding = true;
        rows_.push_back(std::move(pad));
    }

    const DesignGrids& grids_;
    const std::vector<AloneExpansion>& pieces_;
    const std::vector<std::vector<RowCarriers>>& carriers_;
    std::vector<int> parity_;
    std::vector<std::array<uint16_t, kRotationCount>> away_;
    Rotation last_{};
    std::vector<size_t> turned_;
    std::vector<MergedRow> rows_;
    std::vector<bool> knitted_ = std::vector<bool>(pieces_.size(), false);  // per piece, a row pushed
    int closing_ = -1;  // the piece whose loop the last row pushed ends
};

// How the merge shares rows of several pieces that may be knitted in one row: each such
// row as it comes, only by runs that take every carrier across an even number of times
// (sharedRun below), or none.
enum class Sharing { kEveryRow, kEvenRuns, kNone };

// carriers: per piece and row, what the row does with the carriers (CarriersOfRows).
std::vector<MergedRow> MergeRows(const DesignGrids& grids, const std::vector<AloneExpansion>& pieces,
                                 const PassCams& cams, const std::vector<std::vector<RowCarriers>>& carriers,
                                 Sharing sharing) {
    const size_t count = pieces.size();
    std::vector<std::vector<int>> anchors;
    for (size_t p = 0; p < count; ++p) anchors.push_back(Anchors(pieces[p]));
    std::vector<int> next(count, 0);
    // Per piece, how many rows of the design before the expansion its rows come later.
    std::vector<int> delay(count, 0);
    RowMerger merger(grids, pieces, carriers);
    const auto one = [&](size_t p, int row) {
        std::vector<int> from(count, -1);
        from[p] = row;
        merger.Put(from, p);
    };
    const auto ahead = [&](size_t p) {
        return next[p] < grids.height ? anchors[p][static_cast<size_t>(next[p])] : RowTrace::kNewRow - 1;
    };
    // A carrier goes to the other side at every row that knits with it, so a piece's row
    // finds its carriers where its rows alone left them only while the rows without it
    // take each of them across an even number of times. A piece's rows wait while they
    // would find one of their carriers away: rows that cannot be shared wait in the
    // piece's queue (an economiser loop stays whole there, behind the row before it: a
    // loop of rows that take no carrier begins on the pass after that row, as alone),
    // and so go by pairs where both pieces knit with one carrier; a row that could be
    // shared waits for the next row of the others, with which it is shared then.
    std::vector<std::vector<int>> pending(count);
    // Per piece and row, the carriers that row and all above it take across by each
    // rotation: what rows of the piece still to come can take back, without a scan of
    // them per question. And the first row from there on that takes a carrier by the
    // rotation (the design's height for none).
    std::vector<std::vector<std::array<uint16_t, kRotationCount>>> movedFrom(count);
    std::vector<std::vector<int>> nextTurn(count);
    for (size_t p = 0; p < count; ++p) {
        movedFrom[p].assign(carriers[p].size() + 1, {});
        nextTurn[p].assign(carriers[p].size() + 1, grids.height);
        for (size_t row = carriers[p].size(); row-- > 0;) {
            for (size_t k = 0; k < kRotationCount; ++k)
                movedFrom[p][row][k] = static_cast<uint16_t>(carriers[p][row].moved[k] | movedFrom[p][row + 1][k]);
            nextTurn[p][row] = carriers[p][row].turns ? static_cast<int>(row) : nextTurn[p][row + 1];
        }
    }
    // The piece's row that comes next: the first of its queue, else its next row.
    const auto upcoming = [&](size_t p) { return pending[p].empty() ? next[p] : pending[p].front(); };
    // Whether rows of the others still to come take one of the carriers `mask` across,
    // by rotation k.
    const auto takenLater = [&](size_t p, size_t k, uint16_t mask) {
        for (size_t q = 0; q < count; ++q) {
            const int later = upcoming(q);
            if (q != p && later < grids.height && (movedFrom[q][static_cast<size_t>(later)][k] & mask) != 0)
                return true;
        }
        return false;
    };
    // The carriers that a V-neck row of another piece, next to come, waits to see taken
    // across: those of its carriers not away while others are.
    const auto wantedAcross = [&](size_t p, size_t k) {
        uint16_t wanted = 0;
        for (size_t q = 0; q < count; ++q) {
            const int row = upcoming(q);
            if (q == p || row >= grids.height) continue;
            const RowCarriers& next = carriers[q][static_cast<size_t>(row)];
            const uint16_t away = merger.Away(q, k) & next.moved[k];
            if (next.vneck && away != 0 && away != next.moved[k]) wanted |= next.moved[k] & ~away;
        }
        return wanted;
    };
    // Whether the piece's row finds its carriers where its rows alone left them, or no
    // later row of the others takes the ones away back, so waiting would not help. A
    // V-neck row asks only that its carriers start from one side, as the compile checks:
    // with all of them away it knits as alone, mirrored; with some away that none takes
    // back, it waits for rows of the others that take the rest across too. A plain row,
    // whose pass fetches its carrier from either side, goes with carriers away that such
    // a V-neck row waits to see taken across.
    const auto finds = [&](size_t p, int row) {
        const RowCarriers& own = carriers[p][static_cast<size_t>(row)];
        for (size_t k = 0; k < kRotationCount; ++k) {
            const uint16_t away = merger.Away(p, k) & own.moved[k];
            if (away == 0 || (own.vneck && away == own.moved[k])) continue;
            if (!own.vneck && (away & ~wantedAcross(p, k)) == 0) continue;
            if (takenLater(p, k, away)) return false;
            if (own.vneck && takenLater(p, k, static_cast<uint16_t>(own.moved[k] & ~away))) return false;
        }
        return true;
    };
    // The rotation is one for all the rows of the design: a piece's row that takes a
    // carrier by it takes the slot its rows alone give it only after a row that leaves
    // the rotation as the piece's own row before it does (a row of one carrier restarts
    // it, by another rule on three systems). Whether the piece's first row taking a
    // carrier by the rotation from `row` on, up to `last`, takes its slot after `turns`.
    const auto turnsAsAlone = [&](size_t p, int row, int last, const Rotation& turns) {
        const int first = nextTurn[p][static_cast<size_t>(row)];
        if (first > last || first >= grids.height) return true;
        const uint8_t* strip = StripRow(pieces[p], first) + ZT_OPT::kGauze1;
        for (size_t k = 0; k < kRotationCount; ++k)
            if (CCam::NextCamSlot(turns[k], strip, kRotations[k]).slot !=
                carriers[p][static_cast<size_t>(first)].slot[k])
                return false;
        return true;
    };
    // Whether rows of the pieces `rows` (per piece, in order) may go now, the rotation
    // after them being `after`: each takes its own slot, and a piece that took a carrier
    // by the rotation last and is not among them keeps its next row's slot. So rows
    // that would come between two rows of a piece's turns wait for those turns to end.
    const auto mayGo = [&](const std::vector<std::vector<int>>& rows, const Rotation& after) {
        for (size_t p = 0; p < count; ++p)
            if (!rows[p].empty() && !turnsAsAlone(p, rows[p].front(), rows[p].back(), merger.Last())) return false;
        // Nor may they leave some of the carriers of another piece's V-neck row, next to
        // come, away and others not, where they all stand on one side now.
        for (size_t k = 0; k < kRotationCount; ++k) {
            uint16_t across = 0;
            for (size_t p = 0; p < count; ++p) {
                uint16_t own = 0;
                for (const int row : rows[p]) own ^= carriers[p][static_cast<size_t>(row)].moved[k];
                across |= own;
            }
            for (size_t q = 0; q < count; ++q) {
                if (!rows[q].empty() || upcoming(q) >= grids.height) continue;
                const RowCarriers& neck = carriers[q][static_cast<size_t>(upcoming(q))];
                const uint16_t now = merger.Away(q, k) & neck.moved[k];
                const uint16_t then = (merger.Away(q, k) ^ across) & neck.moved[k];
                if (neck.vneck && (now == 0 || now == neck.moved[k]) && then != 0 && then != neck.moved[k])
                    return false;
            }
        }
        for (const size_t q : merger.Turned()) {
            if (!rows[q].empty() || upcoming(q) >= grids.height) continue;
            if (turnsAsAlone(q, upcoming(q), grids.height, merger.Last()) &&
                !turnsAsAlone(q, upcoming(q), grids.height, after))
                return false;
        }
        return true;
    };
    // The rotation after the piece's rows, in order.
    const auto turnedBy = [&](size_t p, const std::vector<int>& rows) {
        Rotation turns = merger.Last();
        for (const int row : rows)
            if (carriers[p][static_cast<size_t>(row)].turns) turns = Advanced(turns, StripRow(pieces[p], row));
        return turns;
    };
    // Whether the piece's queue waits for the rest of an economiser loop.
    const auto loopOpen = [&](size_t p) {
        return !pending[p].empty() && (LoopGoesOn(grids, pieces[p], pending[p].back()) ||
                                       LeadsIntoLoop(grids, pieces[p], pending[p].back()));
    };
    // Whether a piece's queue waits for the rest of a loop whose row before it went
    // already: the others' queued rows wait too, or they would come between the two and
    // leave the carriage elsewhere than alone where the loop begins.
    const auto loopHolds = [&](size_t p) {
        for (size_t q = 0; q < count; ++q)
            if (q != p && loopOpen(q) && LoopStarts(grids, pieces[q], pending[q].front())) return true;
        return false;
    };
    const auto flush = [&](bool all) {
        for (size_t p = 0; p < count; ++p) {
            if (pending[p].empty()) continue;
            if (!all) {
                if (loopOpen(p) || loopHolds(p)) continue;
                if (!std::all_of(pending[p].begin(), pending[p].end(), [&](int row) { return finds(p, row); })) continue;
                std::vector<std::vector<int>> rows(count);
                rows[p] = pending[p];
                if (!mayGo(rows, turnedBy(p, pending[p]))) continue;
            }
            for (const int from : pending[p]) one(p, from);
            pending[p].clear();
        }
    };
    // Whether the pieces `knitting` may knit their rows `rows` (per piece) in one row: with
    // the same settings, taking the same carriers across, none of them taking its carriers
    // from its cells (two V necks in one row would be four runs of carriers, two intarsia
    // areas of one carrier that carrier twice), and in one pass.
    const auto shareable = [&](const std::vector<size_t>& knitting, const std::vector<int>& rows) {
        if (knitting.size() < 2) return true;
        const size_t first = knitting.front();
        const uint8_t* strip = StripRow(pieces[first], rows[first]);
        if (ZtKnit::HasOwnCarrierColors(ZtKnit::Normalize(strip[ZT_OPT::kKnitType]))) return false;
        std::vector<int> knitted(count, -1);
        for (const size_t p : knitting) {
            if (!SameSettings(StripRow(pieces[p], rows[p]), strip) ||
                carriers[p][static_cast<size_t>(rows[p])].moved !=
                    carriers[first][static_cast<size_t>(rows[first])].moved)
                return false;
            knitted[p] = rows[p];
        }
        return OnePassKnits(grids, pieces, knitted, cams, strip[ZT_OPT::kCancelKnit] != 0);
    };
    // A row that several pieces share takes its carriers across once for all of them. Each
    // piece's own rows of a carrier then go by pairs (after one of them, the others find
    // it away until the next), so where each piece alone brings a carrier home, the
    // shared rows must take it across an even number of times. The pieces `there` share rows by
    // runs that take every carrier across an even number of times: how many rows from
    // their next ones the shortest such run holds, each at the row after the last one
    // before the expansion, knitted by the pieces `knitting` and shareable, while every
    // other piece is done; 0 for none.
    const auto sharedRun = [&](const std::vector<size_t>& there, const std::vector<size_t>& knitting) {
        for (size_t q = 0; q < count; ++q)
            if (std::find(there.begin(), there.end(), q) == there.end() && next[q] < grids.height) return 0;
        std::array<uint16_t, kRotationCount> across{};
        for (int j = 0; j < grids.height; ++j) {
            std::vector<int> rows(count, -1);
            for (const size_t p : there) {
                const int row = next[p] + j;
                if (row >= grids.height) return 0;
                const int anchor = anchors[p][static_cast<size_t>(row)];
                if (j > 0 && anchor != anchors[p][static_cast<size_t>(next[p])] + j) return 0;
                const bool knits = std::find(knitting.begin(), knitting.end(), p) != knitting.end();
                if (Knits(grids, pieces[p], row) != knits) return 0;
                if (knits && j > 0 && !finds(p, row)) return 0;
                rows[p] = row;
            }
            if (j > 0 && !shareable(knitting, rows)) return 0;
            const RowCarriers& taken = carriers[knitting.front()][static_cast<size_t>(rows[knitting.front()])];
            for (size_t k = 0; k < kRotationCount; ++k) across[k] ^= taken.moved[k];
            if (std::all_of(across.begin(), across.end(), [](uint16_t mask) { return mask == 0; })) return j + 1;
        }
        return 0;
    };
    const auto settled = [&] {
        return std::all_of(pending.begin(), pending.end(), [](const std::vector<int>& rows) { return rows.empty(); });
    };
    const auto left = [&] {
        for (size_t p = 0; p < count; ++p)
            if (next[p] < grids.height) return true;
        return false;
    };
    for (int original = 0; left() && original < 2 * grids.height; ++original) {
        for (size_t p = 0; p < count; ++p)
            while (ahead(p) == RowTrace::kNewRow) pending[p].push_back(next[p]++);
        flush(false);
        std::vector<size_t> there, knitting, waiting;
        for (size_t p = 0; p < count; ++p) {
            if (ahead(p) < 0 || ahead(p) + delay[p] != original) continue;
            if (pending[p].empty() && !finds(p, next[p])) {
                ++delay[p];
                waiting.push_back(p);
                continue;
            }
            there.push_back(p);
            if (Knits(grids, pieces[p], next[p])) knitting.push_back(p);
        }
        // Pieces whose rows wait for each other's rows to take a carrier back would wait
        // for good: the first waiting row goes, with its carriers away.
        bool stalled = there.empty() && !waiting.empty();
        for (size_t q = 0; q < count; ++q)
            if (std::find(waiting.begin(), waiting.end(), q) == waiting.end() && upcoming(q) < grids.height &&
                pending[q].empty())
                stalled = false;
        if (stalled) one(waiting.front(), next[waiting.front()]++);
        if (there.empty()) continue;
        // A shared row takes each carrier across once for all its pieces: they must knit
        // with the same carriers.
        bool shared = settled() && (knitting.size() < 2 || sharing != Sharing::kNone) && shareable(knitting, next);
        if (shared && !knitting.empty()) {
            std::vector<std::vector<int>> rows(count);
            for (const size_t p : knitting) rows[p] = {next[p]};
            shared = mayGo(rows, turnedBy(knitting.front(), rows[knitting.front()]));
        }
        const bool byRuns = knitting.size() > 1 && sharing == Sharing::kEvenRuns;
        const int run = !shared ? 0 : byRuns ? sharedRun(there, knitting) : 1;
        if (run > 0) {
            for (int j = 0; j < run; ++j) {
                std::vector<int> from(count, -1);
                for (const size_t p : there) from[p] = next[p] + j;
                merger.Put(from, knitting.empty() ? there.front() : knitting.front());
            }
            for (const size_t p : there) next[p] += run;
            continue;
        }
        for (const size_t p : there) {
            if (std::find(knitting.begin(), knitting.end(), p) != knitting.end()) pending[p].push_back(next[p]);
            ++next[p];
        }
        flush(false);
    }
    for (size_t p = 0; p < count; ++p)
        while (next[p] < grids.height) pending[p].push_back(next[p]++);
    flush(true);
    return std::move(merger).Rows();
}

bool Blank(const DesignGrids& grids, const std::vector<AloneExpansion>& pieces, const MergedRow& row) {
    for (size_t p = 0; p < pieces.size(); ++p)
        if (row.from[p] >= 0 && Knits(grids, pieces[p], row.from[p])) return false;
    return IsBlankStripRow(StripRow(pieces[row.stripPiece], row.stripRow));
}

// Only the highest piece's end marker stays; below it a marker is no more (a 16 that
// marked a 6 is a 6 again).
void KeepTopEndMarker(const DesignGrids& grids, const std::vector<AloneExpansion>& pieces,
                      const std::vector<MergedRow>& rows) {
    std::vector<int> ends;
    for (size_t p = 0; p < pieces.size(); ++p) {
        for (size_t r = 0; r < rows.size(); ++r)
            if (pieces[p].endRow >= 0 && rows[r].from[p] == pieces[p].endRow) ends.push_back(static_cast<int>(r));
    }
    if (ends.empty()) return;
    const int top = *std::max_element(ends.begin(), ends.end());
    for (int r = 0; r < top; ++r) {
        uint8_t& mark = grids.strip[static_cast<size_t>(r) * kStripStride + ZT_OPT::kEndMark];
        const bool end = std::find(ends.begin(), ends.end(), r) != ends.end();
        if (mark == 1 || (end && mark == 16)) mark = mark == 16 ? 6 : 0;
    }
}

// The pieces' rows one piece after the other, in `order`: each piece's from its lowest
// row (the first piece's from the design's bottom) to its last that knits or holds strip
// entries.
std::vector<MergedRow> PieceByPiece(const DesignGrids& grids, const std::vector<AloneExpansion>& pieces,
                                    const std::vector<std::vector<RowCarriers>>& carriers,
                                    const std::vector<size_t>& order) {
    RowMerger merger(grids, pieces, carriers);
    for (const size_t p : order) {
        int last = grids.height - 1;
        while (last >= 0 && !Knits(grids, pieces[p], last) && IsBlankStripRow(StripRow(pieces[p], last))) --last;
        for (int row = p == order.front() ? 0 : LowestRow(grids, pieces[p]); row <= last; ++row) {
            std::vector<int> from(pieces.size(), -1);
            from[p] = row;
            merger.Put(from, p);
        }
    }
    return std::move(merger).Rows();
}

// The first carrier that the merged rows leave where a piece's row cannot knit: away from
// the side its rows alone find it, for the last row that makes a stitch up to the end
// marker the design keeps (the carriage would end on the other side than alone), or for
// a V-neck row, whose carriers the compile takes from one side, away while others of
// them are not. Or a row taking a carrier by the two-system rotation that takes another
// slot than in its piece's rows alone: the rotation is one for the design, and the rows
// before left it otherwise (rows that went without waiting for the turns of the other
// piece to end), so the row would knit with the other carrier. (The three-system
// rotation, which a row of one carrier does not restart, goes on from one piece's rows
// into the other's in every order of them, so it is not asked.) The piece whose row it
// is, and the piece whose row took the carrier across (or the rotation on) last.
std::optional<MergeOutcome> FirstClash(const std::vector<AloneExpansion>& pieces,
                                       const std::vector<std::vector<RowCarriers>>& carriers,
                                       const std::vector<MergedRow>& rows) {
    const size_t count = carriers.size();
    size_t end = 0;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t p = 0; p < count; ++p)
            if (pieces[p].endRow >= 0 && rows[r].from[p] == pieces[p].endRow) end = r + 1;
    const auto moves = [&](const MergedRow& row) {
        for (size_t p = 0; p < count; ++p) {
            if (row.from[p] < 0) continue;
            const RowCarriers& own = carriers[p][static_cast<size_t>(row.from[p])];
            if (std::any_of(own.moved.begin(), own.moved.end(), [](uint16_t mask) { return mask != 0; })) return true;
        }
        return false;
    };
    size_t last = end;
    while (last > 0 && !moves(rows[last - 1])) --last;
    std::vector<std::array<uint16_t, kRotationCount>> away(count);
    std::array<size_t, 16> mover{};  // per carrier, the piece whose row took it across last
    Rotation turns{};
    size_t turner = 0;  // the piece whose row took a slot last
    for (size_t r = 0; r < rows.size(); ++r) {
        const MergedRow& row = rows[r];
        const uint8_t* strip = StripRow(pieces[row.stripPiece], row.stripRow);
        bool turned = false;
        for (size_t p = 0; p < count; ++p) {
            if (row.from[p] < 0) continue;
            const RowCarriers& own = carriers[p][static_cast<size_t>(row.from[p])];
            if (!own.turns) continue;
            if (CCam::NextCamSlot(turns[0], strip + ZT_OPT::kGauze1, kRotations[0]).slot != own.slot[0]) {
                const uint8_t carrier = StripRow(pieces[p], row.from[p])[ZT_OPT::kGauze1 + std::max(own.slot[0], 1) - 1];
                const size_t other = turner != p ? turner : p == 0 ? 1 : 0;
                return MergeOutcome{MergeOutcome::kCarrierClash, carrier, {p, other}};
            }
            turned = true;
            turner = p;
        }
        if (turned) turns = Advanced(turns, strip);
        for (size_t k = 0; k < kRotationCount; ++k) {
            uint16_t across = 0;
            for (size_t p = 0; p < count; ++p) {
                if (row.from[p] < 0) continue;
                const RowCarriers& own = carriers[p][static_cast<size_t>(row.from[p])];
                const uint16_t found = away[p][k] & own.moved[k];
                const bool clash = r + 1 == last ? found != 0 : own.vneck && found != 0 && found != own.moved[k];
                if (clash) {
                    const int carrier = std::countr_zero(found) + 1;
                    size_t other = mover[static_cast<size_t>(carrier - 1)];
                    if (other == p) other = p == 0 ? 1 : 0;
                    return MergeOutcome{MergeOutcome::kCarrierClash, carrier, {p, other}};
                }
                across |= own.moved[k];
            }
            for (size_t p = 0; p < count; ++p) {
                const uint16_t own = row.from[p] >= 0 ? carriers[p][static_cast<size_t>(row.from[p])].moved[k] : 0;
                away[p][k] ^= static_cast<uint16_t>(across ^ own);
                for (int c = 0; c < 16; ++c)
                    if ((own >> c) & 1u) mover[static_cast<size_t>(c)] = p;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

MergeOutcome MergeSideBySide(const DesignGrids& grids, const std::vector<AloneExpansion>& pieces,
                             const PassCams& cams) {
    std::vector<std::vector<RowCarriers>> carriers;
    for (const AloneExpansion& piece : pieces) carriers.push_back(CarriersOfRows(grids, piece, cams));
    // Rows shared as they come keep the design lowest; where they leave a piece's row a
    // carrier it cannot knit with, the rows are shared by even runs, then not at all, and
    // last the pieces knit one after the other, in either order (a piece that leaves a
    // carrier away alone goes last).
    std::vector<size_t> leftFirst(pieces.size());
    for (size_t p = 0; p < pieces.size(); ++p) leftFirst[p] = p;
    const std::vector<size_t> rightFirst(leftFirst.rbegin(), leftFirst.rend());
    const std::array<std::function<std::vector<MergedRow>()>, 5> ways = {
        [&] { return MergeRows(grids, pieces, cams, carriers, Sharing::kEveryRow); },
        [&] { return MergeRows(grids, pieces, cams, carriers, Sharing::kEvenRuns); },
        [&] { return MergeRows(grids, pieces, cams, carriers, Sharing::kNone); },
        [&] { return PieceByPiece(grids, pieces, carriers, leftFirst); },
        [&] { return PieceByPiece(grids, pieces, carriers, rightFirst); },
    };
    std::optional<MergeOutcome> clash;  // the first named, as the rows go row by row
    std::vector<MergedRow> rows;
    bool merged = false;
    for (const auto& way : ways) {
        rows = way();
        while (static_cast<int>(rows.size()) > grids.height && Blank(grids, pieces, rows.back())) rows.pop_back();
        if (static_cast<int>(rows.size()) > grids.height) continue;
        const std::optional<MergeOutcome> found = FirstClash(pieces, carriers, rows);
        if (!found) {
            merged = true;
            break;
        }
        if (!clash) clash = found;
    }
    if (!merged) return clash ? *clash : MergeOutcome{MergeOutcome::kTooHigh};

    const size_t stride = PlaneStride(grids);
    for (int plane = 0; plane < kPlaneCount; ++plane)
        std::memset(grids.planes[static_cast<size_t>(plane)], 0, stride * static_cast<size_t>(grids.height));
    std::memset(grids.strip, 0, static_cast<size_t>(grids.height) * kStripStride);
    for (size_t r = 0; r < rows.size(); ++r) {
        const MergedRow& row = rows[r];
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (row.from[p] < 0) continue;
            const AloneExpansion& piece = pieces[p];
            const size_t columns = static_cast<size_t>(piece.lastColumn - piece.firstColumn + 1);
            for (int plane = 0; plane < kPlaneCount; ++plane) {
                const uint8_t* from = piece.planes[static_cast<size_t>(plane)].data() +
                                      static_cast<size_t>(row.from[p]) * stride + piece.firstColumn;
                std::memcpy(grids.planes[static_cast<size_t>(plane)] + r * stride + piece.firstColumn, from, columns);
            }
        }
        uint8_t* strip = grids.strip + r * kStripStride;
        std::memcpy(strip, StripRow(pieces[row.stripPiece], row.stripRow), kStripStride);
        if (row.padding)
            for (const int column : kPassOnlyCleared) strip[column] = 0;
    }
    KeepTopEndMarker(grids, pieces, rows);
    return {};
}

}  // namespace korvane
