// Intarsia rows of knit type 71, two at a time: the first row of a pair knitted with
// the carriage travelling right, the second travelling left, each in group passes that
// knit one group of its areas and move the carriers of another. A pair with an area
// narrower than the carrier safety length takes four groups (narrow mode), any other
// two. While narrow pairs follow one another the carriers of areas 1, 5, 9, ... of
// their first rows stay turned: an entry row turns them before the run and an exit
// row turns them back after it.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/row_pass.h"
#include "ulmo/backend2/yinta3_moves.h"
#include "ulmo/engine/pass_watch.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace {

using Side = CCompile2::Side;
using Sections = std::vector<tagSUOGU>;

constexpr Yinta3Group kTurned = {1, 4};  // the entry and exit rows turn areas 1, 5, 9, ...
constexpr uint8_t kNormal = 0;
constexpr uint8_t kNarrow = 1;

// The group passes: the needle routines of normal mode also see the row after.
using GroupWithNext = int (CCompile2::*)(uint8_t*, int, int, uint8_t**, Sections, Sections,
                                         Sections, uint8_t*, uint8_t*, int16_t, int16_t, uint8_t*,
                                         uint8_t);
using Group = int (CCompile2::*)(uint8_t*, int, int, uint8_t**, Sections, Sections, uint8_t*,
                                 uint8_t*, int16_t, int16_t, uint8_t*, uint8_t);

constexpr std::array<GroupWithNext, 2> kNormalDat = {&CCompile2::ProcessYintaDat3_ODD1,
                                                     &CCompile2::ProcessYintaDat3_EVEN1};
constexpr std::array<Group, 2> kNormalCon = {&CCompile2::ProcessYintaCon3_ODD1,
                                             &CCompile2::ProcessYintaCon3_EVEN1};
constexpr std::array<Group, 4> kNarrowDat = {
    &CCompile2::ProcessYintaDat3_NUM1, &CCompile2::ProcessYintaDat3_NUM2,
    &CCompile2::ProcessYintaDat3_NUM3, &CCompile2::ProcessYintaDat3_NUM4};
constexpr std::array<Group, 4> kNarrowCon = {
    &CCompile2::ProcessYintaCon3_NUM1, &CCompile2::ProcessYintaCon3_NUM2,
    &CCompile2::ProcessYintaCon3_NUM3, &CCompile2::ProcessYintaCon3_NUM4};

// One call of the pair driver. Rows are named by their offset k from the pair's first
// row r: k = 0 is row r, k = 1 the row after, which is the pair's second row when it is
// of knit type 71 too; rows 2 and 3 are only looked at.
class Yinta3Pair {
public:
    Yinta3Pair(CCompile2& e, Side side, uint8_t* opt, int optWidth, int rows, uint8_t** rows0,
               uint8_t** rows1, int width, int16_t row)
        : e_(e),
          pass_(e, side, opt, optWidth, row),
          opt_(opt),
          optWidth_(optWidth),
          rows_(rows),
          rows0_(rows0),
          rows1_(rows1),
          width_(std::clamp<int>(width, 0, e.m_nWidth)),
          row_(row) {}

    int Run() {
        areas_[0] = Read(0);
        // A carrier that has just knitted rightwards would start the first row from the
        // wrong side; an open narrow run left those of areas 1, 5, 9, ... turned on purpose.
        if (e_.m_nYinta3Mode != 1 && !e_.m_Gauze.IsAllGauzeLeft(areas_[0])) {
            CCPL::SendStatus(ZT_ST_YINTA_NOT_LEFT, pass_.SrcRow());
            return 0;
        }
        // The checks keep other carrier-line values out; a carrier bit or side can only
        // be kept for carriers 1-16.
        if (!std::all_of(areas_[0].begin(), areas_[0].end(),
                         [](const tagSUOGU& a) { return ulmo::IsValidGauze(a.bValue); })) {
            CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, pass_.SrcRow());
            return 0;
        }
        second_ = row_;
        if (IsIntarsia3(1)) {
            areas_[1] = Read(1);
            second_ = static_cast<int16_t>(row_ + 1);
        }
        for (int k = 0; k < (second_ != row_ ? 2 : 1); ++k) {
            if (LeavesNeedles(k)) {
                CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR,
                                 CCompile::SrcRow(opt_, optWidth_, Number(k)));
                return 0;
            }
        }
        if (IsIntarsia3(2)) areas_[2] = Read(2);
        Allocate();

        if (e_.m_nCurSys > 1 && !pass_.Turn()) return 0;
        pass_.ClearWork();
        const uint8_t mode =
            CCompile2::GetYinta3Mode(areas_[0]) | CCompile2::GetYinta3Mode(areas_[1]);
        if (e_.m_nYinta3Mode != 1 && mode == kNarrow && !TurnRow(false)) return 0;
        e_.m_nYinta3Mode = mode;
        if (!Passes(mode)) return 0;

        // The run stays open while a narrow pair follows, also across a row of another
        // knit type after a lone row.
        int next = -1;
        if (IsIntarsia3(2)) {
            next = CCompile2::GetYinta3Mode(Read(2));
            if (IsIntarsia3(3)) next |= CCompile2::GetYinta3Mode(Read(3));
        }
        if (e_.m_nYinta3Mode == 1 && next != kNarrow && !Exit()) return 0;
        if (next == -1) e_.m_nYinta3Mode = -1;
        return 1;
    }

private:
    // Row r + k lies in the design (rows 2 and 3 when the caller handed them) and is an
    // intarsia row of this mode.
    bool IsIntarsia3(int k) const {
        if (row_ + k >= e_.m_nHeight) return false;
        if (k >= 2 && (rows0_[k] == nullptr || rows1_[k] == nullptr)) return false;
        return e_.OptByte(opt_, optWidth_, row_ + k, ZT_OPT::kKnitType) == ZtKnit::kFastIntasia;
    }
    // The needle extent of row r + k: the pattern row's for the first row, the carrier
    // line's for the others.
    int16_t Extent(int k) const {
        return static_cast<int16_t>(CCompile::GetWidth(k == 0 ? rows0_[0] : rows1_[k], width_));
    }
    Sections Read(int k) const {
        Sections out;
        if (const int extent = Extent(k); extent > 0)
            CGauze::ReadYintaGauze(rows1_[k], out, 0, extent - 1);
        return out;
    }

    // Does row k hold a needle with an action that no group pass knits? The pair is
    // compiled in one call, so such a needle would silently drop out of the knitting.
    // The first row knits all of its areas; the second knits, for each area of the
    // first, its own first area of the same carrier.
    bool LeavesNeedles(int k) const {
        const auto n = static_cast<size_t>(e_.m_nWidth);
        std::vector<uint8_t> outside(n, 1);
        const auto knit = [&](const tagSUOGU& a) {
            std::fill(outside.begin() + a.nStart, outside.begin() + a.nEnd + 1, uint8_t{0});
        };
        for (const tagSUOGU& first : areas_[0]) {
            if (k == 0) {
                knit(first);
                continue;
            }
            const auto own =
                std::find_if(areas_[1].begin(), areas_[1].end(),
                             [&](const tagSUOGU& a) { return a.bValue == first.bValue; });
            if (own != areas_[1].end()) knit(*own);
        }
        const std::vector<uint8_t> steps(n, 1);
        return e_.IsFinished(rows0_[k], steps.data(), outside.data()) == 0;
    }

    void Allocate() {
        const auto n = static_cast<size_t>(e_.m_nWidth);
        zero_.assign(n, 0);
        scratch_.assign(n, 0);
        for (int k = 0; k < 2; ++k) {
            step_[k].assign(n, 1);
            mask_[k].assign(n, 0);
            extent_[k] = Extent(k);
            // The plain rows of the finishing loops separate transfers by the density map.
            uint8_t* density = zero_.data();
            if (e_.m_pPlane[2] != nullptr && row_ + k < e_.m_nHeight && row_ + k < e_.m_nRows) {
                density =
                    e_.m_pPlane[2] + static_cast<size_t>(row_ + k) * ulmo::RowStride(e_.m_nWidth);
            }
            planes_[k] = {rows0_[k], rows1_[k], density};
        }
    }

    int16_t Number(int k) const { return k == 0 ? row_ : second_; }

    int Passes(uint8_t mode) {
        const bool con = pass_.Con();
        const int groups = mode == kNormal ? 2 : 4;
        for (int g = 0; g < groups; ++g) {
            for (int k = 0; k < 2; ++k) {
                pass_.ClearWork();
                uint8_t** pair = planes_[k].data();
                const auto second = static_cast<uint8_t>(k);
                int ok;
                if (mode == kNormal && !con) {
                    ok = (e_.*kNormalDat[g])(opt_, optWidth_, rows_, pair, areas_[k], areas_[0],
                                             areas_[k + 1], pass_.Work(), step_[k].data(),
                                             Number(k), extent_[k], mask_[k].data(), second);
                } else {
                    const Group routine = mode == kNormal ? kNormalCon[g]
                                          : con           ? kNarrowCon[g]
                                                          : kNarrowDat[g];
                    ok = (e_.*routine)(opt_, optWidth_, rows_, pair, areas_[k], areas_[0],
                                       pass_.Work(), step_[k].data(), Number(k), extent_[k],
                                       mask_[k].data(), second);
                }
                if (!ok || !Finish(k)) return 0;
            }
        }
        return 1;
    }

    // The later action steps of the needles the group pass knitted, as plain rows.
    int Finish(int k) {
        int& done = flags_;
        CPassWatch watch;
        while (!e_.IsFinished(rows0_[k], step_[k].data(), mask_[k].data())) {
            // Each call of the plain rows builds one machine row from an empty one.
            pass_.ClearWork();
            watch.Before(e_, step_[k]);
            uint8_t** pair = planes_[k].data();
            const int ok = pass_.Con()
                               ? e_.ProcessNormalFlwCon(opt_, optWidth_, rows_, pair, pass_.Work(),
                                                        step_[k].data(), scratch_.data(), Number(k),
                                                        extent_[k], done, mask_[k].data())
                               : e_.ProcessNormalFlwDat(opt_, optWidth_, rows_, pair, pass_.Work(),
                                                        step_[k].data(), scratch_.data(), Number(k),
                                                        extent_[k], done, mask_[k].data());
            if (!ok) return 0;
            if (watch.Stalled(e_, step_[k])) {
                CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR,
                                 CCompile::SrcRow(opt_, optWidth_, Number(k)));
                return 0;
            }
        }
        pass_.ClearWork();
        return 1;
    }

    // The machine row of its own that turns the carriers of areas 1, 5, 9, ... of the
    // first row at their areas' first needles. Both walks close its pass at once, the
    // control walk into a record of intarsia carriers; the exit row lists them in the
    // order of its leftward travel.
    int TurnRow(bool leftwards) {
        int k = 0;
        MoveYinta3Carriers(e_, pass_, areas_[0], kTurned, k);
        if (leftwards && pass_.Con()) CCompile::ReverseGauze(pass_.Block());
        pass_.NameLine(true);
        pass_.StoreRow();
        ++e_.m_nCurSys;
        ++e_.m_nDatCount;
        pass_.ClearWork();
        if (pass_.Con()) e_.m_bYintaPass = 1;
        return pass_.Turn();
    }

    // The exit row travels leftwards: an empty pass takes the carriage to the right.
    int Exit() {
        if (e_.m_nCurSys > 1 && !pass_.Turn()) return 0;
        pass_.ClearWork();
        if (e_.m_bDirection == 0 && !EmptyPass()) return 0;
        return TurnRow(true);
    }

    // A pass without knitting: the control walk appends an empty record, and its next
    // pass starts on the system by the row's rule, as the needle walk's turn does.
    int EmptyPass() {
        if (!pass_.Con()) return pass_.Turn();
        if (!e_.FillCntNull(opt_, optWidth_, rows_)) return 0;
        e_.m_nCurSys = e_.NextCamSystem(pass_.Rule());
        return 1;
    }

    CCompile2& e_;
    CRowPass pass_;
    uint8_t* opt_;
    int optWidth_;
    int rows_;
    uint8_t** rows0_;
    uint8_t** rows1_;
    int width_;
    int16_t row_;
    int16_t second_ = 0;  // the pair's second row: r + 1, or r for a lone row
    // The areas of rows r, r + 1 and r + 2 (empty unless the row is of knit type 71).
    std::array<Sections, 3> areas_;
    std::array<std::vector<uint8_t>, 2> step_, mask_;
    std::array<int16_t, 2> extent_{};
    std::array<std::array<uint8_t*, 3>, 2> planes_{};
    std::vector<uint8_t> zero_, scratch_;
    int flags_ = 0;  // the plain rows' flag word, kept over the whole call
};

}  // namespace

uint8_t CCompile2::GetYinta3Mode(std::vector<tagSUOGU> sections) {
    return std::any_of(sections.begin(), sections.end(),
                       [](const tagSUOGU& s) { return std::abs(s.nEnd - s.nStart) < m_nYintaSafe; })
               ? kNarrow
               : kNormal;
}

int CCompile2::ProcessYintaDat3(uint8_t* opt, int optWidth, int rows, uint8_t** rows0,
                                uint8_t** rows1, int width, int16_t row) {
    return Yinta3Pair(*this, Side::Dat, opt, optWidth, rows, rows0, rows1, width, row).Run();
}

int CCompile2::ProcessYintaCon3(uint8_t* opt, int optWidth, int rows, uint8_t** rows0,
                                uint8_t** rows1, int width, int16_t row) {
    return Yinta3Pair(*this, Side::Con, opt, optWidth, rows, rows0, rows1, width, row).Run();
}
