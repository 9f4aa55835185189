#include <algorithm>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/engine/tflw_split.h"
#include "ulmo/engine/tflw_tuck.h"
#include "ulmo/model/cgauze.h"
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
constexpr uint8_t kBackOnBackBed = 0;  // option byte 57 is not read: the backing goes behind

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
          front_(tflw::WorkRow(e)),
          back_(tflw::WorkRow(e)),
          extra_(tflw::WorkRow(e)),
          mark_(tflw::WorkRow(e)) {}

    int Run(int16_t width1) {
        if (!ReadRow()) return 0;
        const uint8_t before = e_.OptByte(opt_, optWidth_, row_ - 1, ZT_OPT::kKnitType);
        if (!CCompile::IsTflwKnitType(before) && e_.m_nCurSys > 1 && !NewPass()) return 0;
        if (!e_.ReportTFlwGauze(sections_, row_ + 1)) return 0;

        e_.m_nTflwSide = FirstSide();
        const int in = con_ ? e_.TakeGauzeInCon(opt_, optWidth_, rows_, row_, front_.data(), sections_)
                            : e_.TakeGauzeInDat(front_.data(), sections_, rule_);
        if (!in) return 0;
        tflw::StartRow(e_, r_, false);

        forward_ = e_.m_nTflwSide != 0;
        step_ = forward_ ? 1 : -1;
        farEnd_ = forward_ ? ranges_.back().nEnd : ranges_.front().nStart;
        whole_ = tagTRANSFER{1, width1, 0};
        for (size_t i = 0; i < ranges_.size(); ++i) {
            const tagSUOGU range = ranges_[forward_ ? i : ranges_.size() - 1 - i];
            if (!(range.bValue == 1 ? PlainRuns(range) : ColourPasses(range))) return 0;
        }
        tflw::EndRow(e_, r_, planes_[0], steps_);

        if (row_ < e_.m_nHeight - 1 && !tflw::KeepsCarriersIn(e_, opt_, optWidth_, row_)) {
            e_.m_nTflwSide = FirstSide();
            const int out = con_ ? e_.TakeGauzeOutCon(opt_, optWidth_, rows_, row_, front_.data(), sections_)
                                 : e_.TakeGauzeOutDat(front_.data(), sections_, rule_);
            if (!out) return 0;
        }
        return 1;
    }

private:
    // The row's settings, its backing sections and its carrier sections. A backing row
    // without a value of 2 or more is one section of runs over its non-empty needles.
    int ReadRow() {
        if (!tflw::ReadSettings(e_, opt_, optWidth_, row_, r_)) return 0;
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
        CGauze::ReadTGauze(sections_, ranges_, r_.yarns, planes_[1]);
        return 1;
    }

    uint8_t FirstSide() const { return e_.m_Gauze.GetYarnDrt(sections_.front().bValue); }

    int Sys() const { return tflw::CurrentSystem(e_); }

    // Systems the pass did not reach take the source row of the last one used.
    int NewPass() { return e_.TurnTflwPass(con_ ? Side::Con : Side::Dat, rule_, row_); }

    // The next sweep takes the next cam system; the pass ends when the rule says so.
    int NextSystem() {
        ++e_.m_nCurSys;
        return e_.IsNeedTurn(rule_) ? NewPass() : 1;
    }

    // The control walk's records go to the current system.
    int Records() const { return con_ ? Sys() : tflw::kNoRecords; }

    // The tie beyond the run or section ending at edge, unless it ends the row.
    void Tie(int edge) {
        if (edge != farEnd_) tflw::LinkTuck(e_, front_.data(), edge, step_, Records());
    }

    // The runs of a plain section, each a sweep with the carrier plane 1 names there.
    int PlainRuns(const tagSUOGU& range) {
        std::vector<tagSUOGU> runs;
        CGauze::ReadYintaGauze(planes_[1], runs, range.nStart, range.nEnd);
        uint8_t nextCam = 4;
        for (size_t j = 0; j < runs.size();) {
            const tagSUOGU run = runs[forward_ ? j : runs.size() - 1 - j];
            const uint8_t carrier = run.bValue;
            std::fill(front_.begin(), front_.end(), 0);
            uint8_t* block = tflw::PassBlock(e_);
            block[0] = carrier;
            block[1] = 0;
            if (e_.m_Gauze.CheckGauzePos(carrier, e_.m_bDirection) == 2) {
                if (!NewPass()) return 0;
                continue;
            }
            tflw::KnitRun(e_, planes_, steps_, front_.data(), run, row_, nextCam, Records());
            e_.m_Gauze.ShiftGauzeDrt(carrier);
            e_.m_Gauze.ChangeGauzePos(carrier, static_cast<int16_t>((forward_ ? run.nStart : run.nEnd) + 1));
            const bool knits = tflw::AnyByte(front_);
            if (knits) Tie(forward_ ? run.nEnd : run.nStart);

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
        for (int k = 0; k < r_.passes;) {
            const tagYARNINFO yarn = tflw::CurrentYarn(e_, r_);
            const uint8_t colour = yarn.bColor;
            uint8_t* block = tflw::PassBlock(e_);
            std::fill_n(block, sizeof e_.m_bSysGauze[0], uint8_t{0});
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
            tflw::KnitColour(e_, Sys(), con_, planes_, steps_, row_, noTucks_, colour, e_.m_nRowMark1,
                             front_.data(), back_.data(), extra_.data());
            if (k == r_.passes - 1) Tie(forward_ ? range.nEnd : range.nStart);

            const bool withBack = colour < kElastic;
            if (withBack) {
                tflw::LayBacking(e_, r_, kBackOnBackBed, planes_, whole_, colour, static_cast<uint8_t>(k),
                                 front_.data(), back_.data(), mark_.data());
                tflw::NextUserRow(e_);
            }
            if (con_) {
                tflw::CountColourLines(e_, Sys(), withBack, back_);
            } else {
                tflw::StorePass(e_, front_.data(), back_.data(), withBack, yarn.bGauze, yarn.bGauze2);
            }

            const int end = e_.m_bDirection != 0 ? range.nStart + 1 : range.nEnd + 1;
            tflw::MoveCarriers(e_, yarn.bGauze, yarn.bGauze2, end);
            if (!NextSystem()) return 0;
            tflw::NextYarn(e_, r_);
            ++k;
        }
        return e_.m_nCurSys > 1 ? NewPass() : 1;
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
    tflw::RowSettings r_;
    std::vector<tagSUOGU> ranges_;    // backing sections
    std::vector<tagSUOGU> sections_;  // carrier sections
    bool forward_ = false;            // sections and runs served first to last
    int step_ = -1;
    int farEnd_ = 0;
    tagTRANSFER whole_{};  // needles 1 to the colour row's last: the backing's extent
    TflwTuck noTucks_{0, 0};  // never switched on: this method fills no gaps with tucks
    std::vector<uint8_t> front_;
    std::vector<uint8_t> back_;
    std::vector<uint8_t> extra_;  // stays empty without tucks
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
