#include <algorithm>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_tflw_pass.h"
#include "ulmo/engine/tflw_split.h"
#include "ulmo/engine/tflw_tuck.h"
#include "ulmo/model/zt_opt.h"

// The second jacquard form: plane 2 splits the row into plain areas (value 1), each
// knitted with its own carrier from plane 1, and one jacquard range knitted one pass
// per yarn record. The row's carriers are brought to their sections before it and,
// unless the next row goes on the same way, taken out after it. As with the first
// form, one walk serves the needle side and the control side.

namespace {

constexpr uint8_t kElastic = 17;
constexpr uint8_t kBackOnBackBed = 0;  // option byte 57 is not read: the backing goes behind

class SplitJacquardWalk {
public:
    SplitJacquardWalk(CCompile1& e, bool con, uint8_t* opt, int optWidth, int rows,
                      uint8_t** planeRows, uint8_t* steps, int16_t row)
        : e_(e),
          con_(con),
          opt_(opt),
          optWidth_(optWidth),
          rows_(rows),
          planes_(planeRows),
          steps_(steps),
          row_(row),
          front_(tflw::WorkRow(e)),
          back_(tflw::WorkRow(e)),
          extra_(tflw::WorkRow(e)),
          mark_(tflw::WorkRow(e)) {}

    int Run(int16_t width1) {
        CCompile::ReadTRange(planes_[2], ranges_, 0, e_.m_nWidth - 1);
        if (!tflw::ReadSettings(e_, opt_, optWidth_, row_, r_)) return 0;
        CGauze::ReadTGauze(sections_, ranges_, r_.yarns, planes_[1]);
        if (!e_.ReportTFlwGauze(sections_, row_ + 1)) return 0;

        e_.m_nTflwSide = FirstSide();
        const int in = con_ ? e_.TakeGauzeInCon(opt_, optWidth_, rows_, row_, front_.data(),
                                                sections_)
                            : e_.TakeGauzeInDat(front_.data(), sections_);
        if (!in) return 0;

        tflw::StartRow(e_, r_, false);
        // The walk runs from the last range to the first while the carriers stand at
        // the left, and forward while they stand at the right.
        forward_ = FirstSide() != 0;
        step_ = forward_ ? 1 : -1;
        farEnd_ = forward_ ? ranges_.back().nEnd : ranges_.front().nStart;
        whole_ = tagTRANSFER{1, width1, 0};
        for (size_t i = 0; i < ranges_.size(); ++i) {
            const tagSUOGU range = ranges_[forward_ ? i : ranges_.size() - 1 - i];
            const int done = range.bValue == 1 ? PlainAreas(range) : JacquardRange(range);
            if (!done) return 0;
        }
        tflw::EndRow(e_, r_, planes_[0], steps_);

        if (row_ < e_.m_nHeight - 1 && !tflw::KeepsCarriersIn(e_, opt_, optWidth_, row_)) {
            e_.m_nTflwSide = FirstSide();
            if (con_) {
                e_.TakeGauzeOutCon(opt_, optWidth_, rows_, row_, front_.data(), sections_);
            } else {
                e_.TakeGauzeOutDat(front_.data(), sections_);
            }
        }
        return 1;
    }

private:
    uint8_t FirstSide() const { return e_.m_Gauze.GetYarnDrt(sections_.front().bValue); }

    // The control walk's records go to cam system 1.
    int Records() const { return con_ ? 0 : tflw::kNoRecords; }

    // The tie on the needle beyond `edge` in the walk's direction.
    void LinkTuck(int edge) { tflw::LinkTuck(e_, front_.data(), edge, step_, Records()); }

    // The plain areas of a range, one pass per area with the area's own carrier.
    int PlainAreas(const tagSUOGU& range) {
        std::vector<tagSUOGU> areas;
        CGauze::ReadYintaGauze(planes_[1], areas, range.nStart, range.nEnd);
        uint8_t nextCam = 4;
        for (size_t j = 0; j < areas.size();) {
            const tagSUOGU area = areas[forward_ ? j : areas.size() - 1 - j];
            const uint8_t carrier = area.bValue;
            std::fill(front_.begin(), front_.end(), 0);
            e_.m_bSysGauze[0][0] = carrier;
            if (e_.m_Gauze.CheckGauzePos(carrier, e_.m_bDirection) == 2) {
                if (!tflw::EmptyTraverse(e_, con_, row_)) return 0;
                continue;
            }
            tflw::KnitRun(e_, planes_, steps_, front_.data(), area, row_, nextCam, Records());
            const int entry = forward_ ? area.nEnd : area.nStart;
            const int exit = forward_ ? area.nStart : area.nEnd;
            e_.m_Gauze.ShiftGauzeDrt(carrier);
            e_.m_Gauze.ChangeGauzePos(carrier, static_cast<int16_t>(exit + 1));
            const bool knits = tflw::AnyByte(front_);
            if (entry != farEnd_ && knits) LinkTuck(entry);

            if (con_) {
                // An area that knits nothing names no machine row.
                e_.SetPassStart(knits ? static_cast<uint16_t>(e_.m_nDatCount + 1) : 0);
                if (!e_.CloseConPass(row_)) return 0;
                if (knits) ++e_.m_nDatCount;
            } else {
                if (knits) tflw::StorePass(e_, front_.data(), nullptr, false, carrier, 0);
                tflw::ClosePass(e_, false, row_);
            }
            ++j;
        }
        return 1;
    }

    // The jacquard range: one pass per yarn record over the whole row.
    int JacquardRange(const tagSUOGU& range) {
        for (int k = 0; k < r_.passes;) {
            const tagYARNINFO yarn = tflw::CurrentYarn(e_, r_);
            const uint8_t colour = yarn.bColor;
            e_.m_bSysGauze[0][0] = yarn.bGauze;
            e_.m_bSysGauze[0][1] = yarn.bGauze2;
            if (e_.m_Gauze.CheckGauzePos(yarn.bGauze, e_.m_bDirection) == 2) {
                if (!tflw::EmptyTraverse(e_, con_, row_)) return 0;
                continue;
            }
            tflw::KnitColour(e_, 0, con_, planes_, steps_, row_, noTucks_, colour, e_.m_nRowMark1,
                             front_.data(), back_.data(), extra_.data());
            if (k == r_.passes - 1) {
                const int edge = forward_ ? range.nEnd : range.nStart;
                if (edge != farEnd_) LinkTuck(edge);
            }

            const bool withBack = colour < kElastic;
            if (withBack) {
                tflw::LayBacking(e_, r_, kBackOnBackBed, planes_, whole_, colour, static_cast<uint8_t>(k),
                                 front_.data(), back_.data(), mark_.data());
                tflw::NextUserRow(e_);
            }
            if (con_) {
                tflw::CountColourLines(e_, 0, withBack, back_);
            } else {
                tflw::StorePass(e_, front_.data(), back_.data(), withBack, yarn.bGauze,
                                yarn.bGauze2);
            }

            const int end = e_.m_bDirection != 0 ? range.nStart + 1 : range.nEnd + 1;
            tflw::MoveCarriers(e_, yarn.bGauze, yarn.bGauze2, end);
            if (!tflw::ClosePass(e_, con_, row_)) return 0;
            tflw::NextYarn(e_, r_);
            ++k;
        }
        return 1;
    }

    CCompile1& e_;
    const bool con_;
    uint8_t* opt_;
    int optWidth_;
    int rows_;
    uint8_t** planes_;
    uint8_t* steps_;
    int16_t row_;
    tflw::RowSettings r_;
    std::vector<tagSUOGU> ranges_;
    std::vector<tagSUOGU> sections_;
    bool forward_ = false;  // ranges and areas served first to last
    int step_ = -1;
    int farEnd_ = 0;
    tagTRANSFER whole_{};
    TflwTuck noTucks_{0, 0};  // never switched on: this form fills no gaps with tucks
    std::vector<uint8_t> front_;
    std::vector<uint8_t> back_;
    std::vector<uint8_t> extra_;  // stays empty without tucks
    std::vector<uint8_t> mark_;  // shared by the passes of the row (backing types 6, 7)
};

}  // namespace

int CCompile1::ProcessTFlwDat2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t* stepRow, int16_t row, int16_t, int16_t width1) {
    return SplitJacquardWalk(*this, false, opt, optWidth, rows, planeRows, stepRow, row)
        .Run(width1);
}

int CCompile1::ProcessTFlwCon2(uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                               uint8_t* stepRow, int16_t row, int16_t, int16_t width1) {
    return SplitJacquardWalk(*this, true, opt, optWidth, rows, planeRows, stepRow, row)
        .Run(width1);
}
