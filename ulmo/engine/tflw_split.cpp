/*
 * Walks one jacquard row that its backing plane divides into sections: plain ones knit as runs of
 * one carrier, the others as colour passes. Run reads the row, has the carriers brought in, serves
 * the sections and has the carriers taken out, while the derived class calls KnitRun and
 * ColourPass from its virtual steps. forward_ and farEnd_ are set before the first section and
 * steer the serving order and the ties. The needle walk notes its colour passes, and the control
 * walk replays a noted pass instead of knitting it again.
 */
#include "ulmo/engine/tflw_split.h"

#include <algorithm>
#include <utility>

#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/zt_opt.h"

namespace {

constexpr uint8_t kBackingPerNeedle = 17;
constexpr uint8_t kBackOnBackBed = 0;  // option byte 57 is not read: the backing goes behind
constexpr uint8_t kTie = 0x44;

}  // namespace

CSplitJacquardWalk::CSplitJacquardWalk(CCompile& e, bool con, uint8_t* opt, int optWidth, int rows,
                                       uint8_t** planes, uint8_t* steps, int16_t row,
                                       bool runsWithoutSection)
    : e_(e),
      con_(con),
      opt_(opt),
      optWidth_(optWidth),
      rows_(rows),
      planes_(planes),
      steps_(steps),
      row_(row),
      front_(tflw::WorkRow(e)),
      runsWithoutSection_(runsWithoutSection),
      back_(tflw::WorkRow(e)),
      extra_(tflw::WorkRow(e)),
      mark_(tflw::WorkRow(e)) {
    // Borrows the engine's lists to reuse their memory from row to row; their old contents are
    // dropped below.
    sections_ = std::move(e.m_SplitLists.sections);
    ranges_ = std::move(e.m_SplitLists.ranges);
    r_.yarns = std::move(e.m_SplitLists.yarns);
    sections_.clear();
    ranges_.clear();
    r_.yarns.clear();
}

CSplitJacquardWalk::~CSplitJacquardWalk() {
    e_.m_SplitLists.sections = std::move(sections_);
    e_.m_SplitLists.ranges = std::move(ranges_);
    e_.m_SplitLists.yarns = std::move(r_.yarns);
}

int CSplitJacquardWalk::Run(int16_t width1) {
    // ReadRow comes first because it fills sections_, which the carrier report and FirstSide read.
    if (!ReadRow() || !BeforeSections() || !e_.ReportTFlwGauze(sections_, row_ + 1)) return 0;
    e_.m_nTflwSide = FirstSide();
    if (!BringIn()) return 0;
    tflw::StartRow(e_, r_, false);

    // Read after BringIn, so a side changed there still counts.
    forward_ = e_.m_nTflwSide != 0;
    // The outer edge of the section served last. With sections 0-49 and 50-99 it is 99 forward and
    // 0 backward.
    farEnd_ = forward_ ? ranges_.back().nEnd : ranges_.front().nStart;
    whole_ = tagTRANSFER{1, width1, 0};
    for (size_t i = 0; i < ranges_.size(); ++i) {
        const tagSUOGU range = Served(ranges_, i);
        if (!(range.bValue == 1 ? PlainRuns(range) : ColourPasses(range))) return 0;
    }
    tflw::EndRow(e_, r_, planes_[0], steps_);

    // A following jacquard row with backing per needle takes the carriers over where
    // they stand; the last row takes none out.
    const int next = row_ + 1;
    const bool keepIn = CCompile::IsTflwKnitType(e_.OptByte(opt_, optWidth_, next, ZT_OPT::kKnitType)) &&
                        e_.OptByte(opt_, optWidth_, next, ZT_OPT::kStyle) == kBackingPerNeedle;
    if (next < e_.m_nHeight && !keepIn) {
        // Asked again because the row's passes have turned the carriers since the first reading.
        e_.m_nTflwSide = FirstSide();
        if (!TakeOut()) return 0;
    }
    return 1;
}

int CSplitJacquardWalk::ReadRow() {
    if (!tflw::ReadSettings(e_, opt_, optWidth_, row_, r_)) return 0;
    const int last = e_.m_nWidth - 1;
    CCompile::ReadTRange(planes_[2], ranges_, 0, last);
    // Trims the empty needles at both ends: plane values 0 0 1 1 0 give the range 2 to 3. An
    // entirely empty row leaves the start one past the end.
    if (runsWithoutSection_ && ranges_.size() == 1 && ranges_.front().bValue == 0) {
        const uint8_t* plane2 = planes_[2];
        int first = 0;
        int end = last;
        while (first <= end && plane2[first] == 0) ++first;
        while (end >= first && plane2[end] == 0) --end;
        ranges_.front() = tagSUOGU{1, static_cast<int16_t>(first), static_cast<int16_t>(end), 0};
    }
    // Has to follow the trimming, since the carrier sections are read from ranges_.
    CGauze::ReadTGauze(sections_, ranges_, r_.yarns, planes_[1]);
    return 1;
}

// The first section's carrier decides the side, so sections_ must not be empty.
uint8_t CSplitJacquardWalk::FirstSide() const { return e_.m_Gauze.GetYarnDrt(sections_.front().bValue); }

std::vector<tagSUOGU> CSplitJacquardWalk::Runs(const tagSUOGU& range) const {
    std::vector<tagSUOGU> runs;
    CGauze::ReadYintaGauze(planes_[1], runs, range.nStart, range.nEnd);
    return runs;
}

bool CSplitJacquardWalk::KnitRun(const tagSUOGU& run, uint8_t& nextCam, int sys) {
    std::fill(front_.begin(), front_.end(), 0);
    // Needles are processed in ascending order whichever way the sections are served; the bounds
    // keep a run inside the row.
    for (int n = std::max<int>(run.nStart, 0); n <= run.nEnd && n < e_.m_nWidth; ++n) {
        e_.ProcessYintaAct(planes_, front_.data(), steps_, n, nextCam, row_);
        if (con_) {
            tflw::AddNeedleRecord(e_.m_vActInfo[sys], ulmo::CurrentAction(planes_[0], steps_, n),
                                  front_[n], 0);
        }
    }
    const uint8_t carrier = run.bValue;
    e_.m_Gauze.ShiftGauzeDrt(carrier);
    // Positions are 1-based: a run over 10 to 19 leaves the carrier at 11 when forward and at 20
    // otherwise.
    e_.m_Gauze.ChangeGauzePos(carrier, static_cast<int16_t>((forward_ ? run.nStart : run.nEnd) + 1));
    // Read before the tie is laid, whose byte would make an empty run look knitted.
    const bool knits = tflw::AnyByte(front_);
    if (knits) Tie(forward_ ? run.nEnd : run.nStart, sys);
    return knits;
}

void CSplitJacquardWalk::ColourPass(int k, const tagYARNINFO& yarn, const tagSUOGU& range, int sys) {
    const uint8_t colour = yarn.bColor;
    const bool withBack = colour < tflw::kElasticColour;
    const bool last = k == r_.passes - 1;
    CTflwPassMemo& memo = e_.m_TflwPasses;
    // Built before knitting, which adds cam codes and would change the key.
    const CTflwPassMemo::Key key = tflw::PassKey(e_, row_, colour, e_.m_nRowMark1);
    if (con_) tflw::StartPassRecord(e_, sys, row_, colour);
    bool backed = false;
    if (const CTflwPassMemo::Pass* noted = con_ ? memo.Take(key) : nullptr) {
        // The needle walk laid this pass: its records and cam codes are all the
        // control walk needs of its needles.
        tflw::TakeNotedNeedles(e_, *noted, e_.m_vActInfo[sys]);
        // The notes hold no tie, because Tie adds its record only in the control walk. For colours
        // 1-16 the byte it writes is cleared again by LayNotedBacking; the record stays, between
        // the needles' and the backing's.
        if (last) Tie(forward_ ? range.nEnd : range.nStart, sys);
        if (withBack) {
            tflw::LayNotedBacking(e_, r_, kBackOnBackBed, planes_, whole_, colour, static_cast<uint8_t>(k),
                                  front_, back_, mark_.data());
            backed = noted->backed;
        }
    } else {
        // The needle walk has no use for the records itself; it collects them in the memo for the
        // control walk.
        std::vector<tagACTINFO>& acts = con_ ? e_.m_vActInfo[sys] : memo.Records();
        const bool elastic = tflw::KnitColour(e_, planes_, steps_, noTucks_, colour, e_.m_nRowMark1,
                                              front_.data(), back_.data(), extra_.data(), &acts)
                                 .elastic;
        // Has to come after KnitColour, which clears the front row.
        if (last) Tie(forward_ ? range.nEnd : range.nStart, sys);
        if (withBack) {
            tflw::LayBacking(e_, r_, kBackOnBackBed, planes_, whole_, colour, static_cast<uint8_t>(k),
                             front_.data(), back_.data(), mark_.data());
            tflw::NextUserRow(e_);
            backed = tflw::AnyByte(back_);
        }
        // key.cams still holds the cam count from before the pass, which marks where the pass's
        // own codes begin.
        if (!con_) memo.Note(key, e_.m_Cam, key.cams, elastic, backed, false);
    }
    if (con_) {
        // The lines the needle walk's rows take: the front row's, then the backing's.
        ++e_.m_nDatCount;
        e_.m_nSysDatLine[sys][0] = static_cast<uint16_t>(e_.m_nDatCount);
        e_.m_nSysDatLine[sys][1] = e_.m_nSysDatLine[sys][0];
        if (withBack) {
            if (backed) CCompile::AddActInfo(e_.m_vActInfo[sys], tagACTINFO{2, 2});
            e_.m_nSysDatLine[sys][1] = static_cast<uint16_t>(++e_.m_nDatCount);
        }
    } else {
        tflw::StorePass(e_, front_.data(), back_.data(), withBack, yarn.bGauze, yarn.bGauze2);
    }
    // A section over 10 to 19 ends at 11 when the direction is set, else at 20.
    const int end = e_.m_bDirection != 0 ? range.nStart + 1 : range.nEnd + 1;
    tflw::MoveCarriers(e_, yarn.bGauze, yarn.bGauze2, end);
}

void CSplitJacquardWalk::Tie(int edge, int sys) {
    // The last section or run served has no neighbour to be tied to.
    if (edge == farEnd_) return;
    // Forward, edge 19 ties on needle 20; backward, edge 10 ties on needle 9.
    const int n = edge + (forward_ ? 1 : -1);
    if (n >= 0 && n < e_.m_nWidth) front_[n] = kTie;
    if (con_) CCompile::AddActInfo(e_.m_vActInfo[sys], tagACTINFO{4, kTie});
}
