#include <algorithm>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/same_gauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

// Jacquard rows whose backing plane splits them: where plane 2 holds 1 the needles are
// knitted run by run with the carrier plane 1 names there, elsewhere colour by colour
// with a backing row each. The row's carriers are brought to their sections first and,
// unless the next row goes on the same way, taken out after it. Every run and every
// colour is one sweep of a cam system; both walks run this code, the side choosing
// machine rows or control records, so they make the same passes.

namespace {

using Side = CCompile2::Side;

constexpr uint8_t kElastic = 17;
constexpr uint8_t kLinkTuck = 0x44;  // cam 4 in both nibbles: ties a run to its neighbour

class SplitJacquardRow {
public:
    SplitJacquardRow(CCompile2& e, Side side, uint8_t* opt, int optWidth, int rows,
                     uint8_t** planeRows, uint8_t* steps, int16_t row)
        : e_(e),
          con_(side == Side::Con),
          opt_(opt),
          optWidth_(optWidth),
          rows_(rows),
          planes_(planeRows),
          steps_(steps),
          row_(row),
          rule_(e.OptByte(opt, optWidth, row, ZT_OPT::kSystemSelect)),
          front_(Width(e), 0),
          back_(Width(e), 0),
          mark_(Width(e), 0) {}

    int Run(int16_t width1) {
        if (!ReadRow()) return 0;
        const uint8_t before = e_.OptByte(opt_, optWidth_, row_ - 1, ZT_OPT::kKnitType);
        if (!CCompile::IsTflwKnitType(before) && e_.m_nCurSys > 1 && !NewPass()) return 0;
        if (!e_.ReportTFlwGauze(sections_, row_ + 1)) return 0;

        e_.m_nTflwSide = FirstSide();
        const int in = con_ ? e_.TakeGauzeInCon(opt_, optWidth_, rows_, row_, front_.data(), sections_)
                            : e_.TakeGauzeInDat(front_.data(), sections_, rule_);
        if (!in) return 0;
        StartRow();

        forward_ = e_.m_nTflwSide != 0;
        step_ = forward_ ? 1 : -1;
        farEnd_ = forward_ ? ranges_.back().nEnd : ranges_.front().nStart;
        whole_ = tagTRANSFER{1, width1, 0};
        for (size_t i = 0; i < ranges_.size(); ++i) {
            const tagSUOGU range = ranges_[forward_ ? i : ranges_.size() - 1 - i];
            if (!(range.bValue == 1 ? PlainRuns(range) : ColourPasses(range))) return 0;
        }
        EndRow();

        if (row_ < e_.m_nHeight - 1 && !NextRowKeepsCarriers()) {
            e_.m_nTflwSide = FirstSide();
            const int out = con_ ? e_.TakeGauzeOutCon(opt_, optWidth_, rows_, row_, front_.data(), sections_)
                                 : e_.TakeGauzeOutDat(front_.data(), sections_, rule_);
            if (!out) return 0;
        }
        return 1;
    }

private:
    static size_t Width(const CCompile2& e) { return static_cast<size_t>(std::max<int>(e.m_nWidth, 0)); }

    // The row's settings, its backing sections and its carrier sections. A backing row
    // without a value of 2 or more is one section of runs over its non-empty needles.
    int ReadRow() {
        backing_ = e_.OptByte(opt_, optWidth_, row_, ZT_OPT::kStyle);
        group_ = e_.OptByte(opt_, optWidth_, row_, ZT_OPT::kYarnGroup);
        colours_ = e_.OptByte(opt_, optWidth_, row_, ZT_OPT::kKnitType) / 10;
        CGauze::GetYarnGroup(yarns_, e_.m_YarnData, group_);
        if (yarns_.empty()) {
            // The colour passes would have no carrier to take.
            CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, CCompile::SrcRow(opt_, optWidth_, row_));
            return 0;
        }
        if (std::find_if(yarns_.begin(), yarns_.end(), CSameGauze(kElastic)) != yarns_.end()) ++colours_;

        const int last = e_.m_nWidth - 1;
        CCompile::ReadTRange(planes_[2], ranges_, 0, last);
        if (ranges_.size() == 1 && ranges_.front().bValue == 0) {
            const uint8_t* plane2 = planes_[2];
            int first = 0;
            int end = last;
            while (first <= end && plane2[first] == 0) ++first;
            while (end >= first && plane2[end] == 0) --end;
            ranges_.front() = tagSUOGU{1, static_cast<int16_t>(first), static_cast<int16_t>(end), 0};
        }
        CGauze::ReadTGauze(sections_, ranges_, yarns_, planes_[1]);
        return 1;
    }

    uint8_t FirstSide() const { return e_.m_Gauze.GetYarnDrt(sections_.front().bValue); }

    // The jacquard state carried from row to row: the backing phase goes on while the
    // backing type stays, the rotation through the group while the group stays.
    void StartRow() {
        if (backing_ == e_.m_nTflwPrev[1]) {
            ++e_.m_nRowMark1;
        } else {
            e_.m_nRowMark1 = 0;
            e_.m_nRowMark2 = 0;
        }
        if (group_ != e_.m_nTflwPrev[2] || e_.m_nTflwPrev[0] >= yarns_.size()) e_.m_nTflwPrev[0] = 0;
    }

    void EndRow() {
        for (int n = 0; n < e_.m_nWidth; ++n) CCompile::StepOn(planes_[0], steps_, n);
        e_.m_nTflwPrev[1] = backing_;
        e_.m_nTflwPrev[2] = group_;
    }

    // A following jacquard row with backing per needle keeps the carriers in work.
    bool NextRowKeepsCarriers() const {
        const int next = row_ + 1;
        return CCompile::IsTflwKnitType(e_.OptByte(opt_, optWidth_, next, ZT_OPT::kKnitType)) &&
               e_.OptByte(opt_, optWidth_, next, ZT_OPT::kStyle) == 17;
    }

    int Sys() const { return std::clamp<int>(e_.m_nCurSys, 1, 4) - 1; }

    // Ends the pass. The systems it did not reach get no actions or lines and the
    // source row of the last system used, the row's own when it used none.
    int NewPass() {
        if (!con_) return e_.TurnPass(Side::Dat, rule_);
        const int cur = std::clamp<int>(e_.m_nCurSys, 1, 5);
        const int16_t source = cur > 1 ? e_.m_nSysOptRow[cur - 2] : row_;
        for (int k = cur; k <= 4; ++k) {
            e_.m_vActInfo[k - 1].clear();
            e_.m_nSysDatLine[k - 1][0] = e_.m_nSysDatLine[k - 1][1] = 0;
            e_.m_nSysOptRow[k - 1] = source;
        }
        e_.m_nPassRock = 0;
        return e_.FillConline(rule_);
    }

    // The next sweep takes the next cam system; the pass ends when the rule says so.
    int NextSystem() {
        ++e_.m_nCurSys;
        return e_.IsNeedTurn(rule_) ? NewPass() : 1;
    }

    uint8_t Action(int n) const {
        const uint8_t step = steps_[n];
        return step >= 1 && step <= 3 ? CCPL::m_bActStep[planes_[0][n]][step] : 0;
    }

    // The control record of a needle the sweep wrote: its action and the cam nibble of
    // its front byte, or of its back byte when the front holds none.
    void AddNeedle(uint8_t action, uint8_t front, uint8_t back) {
        if (front == 0 && back == 0) return;
        const uint8_t value = front != 0 ? front : back;
        CCompile::AddActInfo(e_.m_vActInfo[Sys()], tagACTINFO{action, static_cast<uint8_t>(value & 0x0F)});
    }

    // The tie beyond the run or range ending at `edge`, unless it ends the row.
    void LinkTuck(int edge) {
        if (edge == farEnd_) return;
        const int n = edge + step_;
        if (n >= 0 && n < e_.m_nWidth) front_[n] = kLinkTuck;
        if (con_) CCompile::AddActInfo(e_.m_vActInfo[Sys()], tagACTINFO{4, kLinkTuck});
    }

    static bool AnyByte(const std::vector<uint8_t>& row) {
        return std::any_of(row.begin(), row.end(), [](uint8_t b) { return b != 0; });
    }

    // The runs of a plain section, each a sweep with the carrier plane 1 names there.
    int PlainRuns(const tagSUOGU& range) {
        std::vector<tagSUOGU> runs;
        CGauze::ReadYintaGauze(planes_[1], runs, range.nStart, range.nEnd);
        uint8_t nextCam = 4;
        std::fill(back_.begin(), back_.end(), 0);
        for (size_t j = 0; j < runs.size();) {
            const tagSUOGU run = runs[forward_ ? j : runs.size() - 1 - j];
            const uint8_t carrier = run.bValue;
            std::fill(front_.begin(), front_.end(), 0);
            uint8_t* block = e_.m_bSysGauze[Sys()];
            block[0] = carrier;
            block[1] = 0;
            if (e_.m_Gauze.CheckGauzePos(carrier, e_.m_bDirection) == 2) {
                if (!NewPass()) return 0;
                continue;
            }
            for (int n = std::max<int>(run.nStart, 0); n <= run.nEnd && n < e_.m_nWidth; ++n) {
                e_.ProcessYintaAct(planes_, front_.data(), steps_, n, nextCam, row_);
                if (con_) AddNeedle(Action(n), front_[n], 0);
            }
            e_.m_Gauze.ShiftGauzeDrt(carrier);
            e_.m_Gauze.ChangeGauzePos(carrier, static_cast<int16_t>((forward_ ? run.nStart : run.nEnd) + 1));
            const bool knits = AnyByte(front_);
            if (knits) LinkTuck(forward_ ? run.nEnd : run.nStart);

            if (con_) {
                // A run that knits nothing names no machine row.
                const int sys = Sys();
                const uint16_t line = knits ? static_cast<uint16_t>(e_.m_nDatCount + 1) : 0;
                e_.m_nSysDatLine[sys][0] = e_.m_nSysDatLine[sys][1] = line;
                e_.m_nSysOptRow[sys] = row_;
            } else if (knits) {
                e_.StoreCarrierLine(front_.data(), carrier);
            }
            if (!NextSystem()) return 0;
            if (con_ && knits) ++e_.m_nDatCount;
            ++j;
        }
        return e_.m_nCurSys > 1 ? NewPass() : 1;
    }

    // The colour passes of a jacquard section, each over the whole row with its backing.
    int ColourPasses(const tagSUOGU& range) {
        for (int k = 0; k < colours_;) {
            const tagYARNINFO yarn = yarns_[e_.m_nTflwPrev[0]];
            const uint8_t colour = yarn.bColor;
            std::fill(front_.begin(), front_.end(), 0);
            std::fill(back_.begin(), back_.end(), 0);
            uint8_t* block = e_.m_bSysGauze[Sys()];
            std::fill_n(block, 32, uint8_t{0});
            block[0] = yarn.bGauze;
            block[1] = yarn.bGauze2;
            const int at = e_.m_Gauze.CheckGauzePos(block, e_.m_bDirection);
            if (at == 0) {
                CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, CCompile::SrcRow(opt_, optWidth_, row_));
                return 0;
            }
            if (at == 2) {
                if (!NewPass()) return 0;
                continue;
            }
            uint8_t nextCam = 4;
            for (int n = 0; n < e_.m_nWidth; ++n) {
                e_.ProcessTFlwAct(planes_, steps_, front_.data(), back_.data(), n, colour, nextCam,
                                  e_.m_nRowMark1);
                if (con_) {
                    // The elastic line tucks on the bed its selection names: 2 the back.
                    const uint8_t action = colour == kElastic ? (front_[n] == 2 ? 5 : 4) : Action(n);
                    AddNeedle(action, front_[n], back_[n]);
                }
            }
            if (k == colours_ - 1) LinkTuck(forward_ ? range.nEnd : range.nStart);

            const bool withBack = colour < kElastic;
            if (withBack) {
                const auto index = static_cast<uint8_t>(k);
                if (backing_ == 17) {
                    e_.GetBackLine(planes_, back_.data(), colour, whole_.nLast, colours_, index, yarns_,
                                   mark_.data());
                } else {
                    e_.GetBackLine(planes_[1], back_.data(), colour, whole_, colours_, backing_, index,
                                   yarns_, mark_.data());
                }
                if (++e_.m_nRowMark2 >= e_.m_nTflwUserH) e_.m_nRowMark2 = 0;
            }
            if (con_) {
                const int sys = Sys();
                ++e_.m_nDatCount;
                e_.m_nSysDatLine[sys][0] = static_cast<uint16_t>(e_.m_nDatCount);
                e_.m_nSysOptRow[sys] = row_;
                if (withBack) {
                    if (AnyByte(back_)) CCompile::AddActInfo(e_.m_vActInfo[sys], tagACTINFO{2, 2});
                    e_.m_nSysDatLine[sys][1] = static_cast<uint16_t>(e_.m_nDatCount + 1);
                    ++e_.m_nDatCount;
                } else {
                    e_.m_nSysDatLine[sys][1] = e_.m_nSysDatLine[sys][0];
                }
            } else {
                StorePass(withBack, yarn);
            }

            const int end = e_.m_bDirection != 0 ? range.nStart + 1 : range.nEnd + 1;
            for (const uint8_t c : {yarn.bGauze, yarn.bGauze2}) {
                e_.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(end));
                e_.m_Gauze.ShiftGauzeDrt(c);
            }
            if (!NextSystem()) return 0;
            const size_t next = e_.m_nTflwPrev[0] + 1u;
            e_.m_nTflwPrev[0] = next < yarns_.size() ? static_cast<uint8_t>(next) : 0;
            ++k;
        }
        return e_.m_nCurSys > 1 ? NewPass() : 1;
    }

    // The colour pass as the head machine rows: the front row, the backing row, both
    // carriers at every needle either row holds.
    void StorePass(bool withBack, const tagYARNINFO& yarn) {
        tagLINEDATA& head = e_.HeadLine();
        std::copy(front_.begin(), front_.end(), head.pRow1.begin());
        ++e_.m_nDatCount;
        if (withBack) {
            head.pRow2 = back_;
            ++e_.m_nDatCount;
        }
        for (const uint8_t c : {yarn.bGauze, yarn.bGauze2}) {
            CCompile::FillGauzePoint(head.pGauzeMask.data(), front_.data(), 1, e_.m_nWidth, c);
            if (withBack) CCompile::FillGauzePoint(head.pGauzeMask.data(), back_.data(), 1, e_.m_nWidth, c);
        }
        head.bGauze = 1;
        head.bDirection = e_.m_bDirection;
        e_.PushLine();
    }

    CCompile2& e_;
    const bool con_;
    uint8_t* opt_;
    int optWidth_;
    int rows_;
    uint8_t** planes_;
    uint8_t* steps_;
    int16_t row_;
    uint8_t rule_;  // the row's direction rule, for every turn of the row
    uint8_t backing_ = 0;
    uint8_t group_ = 0;
    int colours_ = 0;  // colour passes of a jacquard section, the elastic line's included
    std::vector<tagYARNINFO> yarns_;
    std::vector<tagSUOGU> ranges_;    // backing sections
    std::vector<tagSUOGU> sections_;  // carrier sections
    bool forward_ = false;            // sections and runs served first to last
    int step_ = -1;
    int farEnd_ = 0;
    tagTRANSFER whole_{};
    std::vector<uint8_t> front_;
    std::vector<uint8_t> back_;
    std::vector<uint8_t> mark_;  // shared by the colour passes of the row (backing types 6, 7)
};

}  // namespace

int CCompile2::ProcessTFlwDat2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t* stepRow, int16_t row, int16_t, int16_t width1) {
    return SplitJacquardRow(*this, Side::Dat, opt, optWidth, rows, planeRows, stepRow, row).Run(width1);
}

int CCompile2::ProcessTFlwCon2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t* stepRow, int16_t row, int16_t, int16_t width1) {
    return SplitJacquardRow(*this, Side::Con, opt, optWidth, rows, planeRows, stepRow, row).Run(width1);
}
