#include <algorithm>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_tflw_pass.h"
#include "ulmo/engine/tflw_tuck.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

// Jacquard rows: one carriage pass per yarn record of the row's group. Both walks
// run the same code; `con` only chooses whether a pass becomes machine rows or a
// control record, so that they make the same passes in the same order.

namespace {

constexpr uint8_t kElastic = 17;

// One jacquard row from the needle side or from the control side.
class JacquardWalk {
public:
    JacquardWalk(CCompile1& e, bool con, uint8_t* opt, int optWidth, uint8_t** planeRows,
                 uint8_t* steps, int16_t row)
        : e_(e),
          con_(con),
          opt_(opt),
          optWidth_(optWidth),
          rows_(planeRows),
          steps_(steps),
          row_(row),
          face_(e.OptByte(opt, optWidth, row, ZT_OPT::kTflwFace)),
          tuck_(e.m_nTuckMode, face_),
          front_(tflw::WorkRow(e)),
          back_(tflw::WorkRow(e)),
          extra_(tflw::WorkRow(e)),
          mark_(tflw::WorkRow(e)) {}

    int Run(int16_t width0, int16_t width1) {
        if (!tflw::ReadSettings(e_, opt_, optWidth_, row_, r_)) return 0;
        tflw::StartRow(e_, r_, true);
        whole_ = tagTRANSFER{1, width1, 0};
        e_.GetBackData(rows_[1], whole_, r_.colours, r_.backing, r_.yarns, 0);
        if (r_.backing == 1) {
            tuck_.Enable(CCheck::GetLeftStart0_16(rows_[0], 1, width0) - 1,
                         CCheck::GetRghtEnd0_16(rows_[0], 1, width0) - 1);
        }

        bool repeat = false;  // the elastic line's second pass of the row
        for (int k = 0; k < r_.passes;) {
            const tagYARNINFO yarn = tflw::CurrentYarn(e_, r_);
            if (r_.backing == 1 &&
                CCPL::LineHasThisColor(rows_[1], 1, e_.m_nWidth, yarn.bColor, 0) == 0) {
                tflw::NextYarn(e_, r_);  // the pass index is used up without a pass
                ++k;
                continue;
            }
            uint8_t* block = tflw::PassBlock(e_);
            block[0] = yarn.bGauze;
            block[1] = yarn.bGauze2;
            const uint8_t pair[2] = {yarn.bGauze, yarn.bGauze2};
            const int at = e_.m_Gauze.CheckGauzePos(pair, e_.m_bDirection);
            if (at == 0) {
                CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, CCompile1::SrcRow(opt_, optWidth_, row_));
                return 0;
            }
            if (at == 2) {
                if (!tflw::EmptyTraverse(e_, con_, row_)) return 0;
                continue;
            }
            const int phase = CCPL::m_nLaikaMode == 1 ? e_.m_nRowMark1 : (repeat ? 1 : 0);
            if (!Pass(k, yarn, phase)) return 0;

            if (CCPL::m_nLaikaMode == 1 || yarn.bColor != kElastic || repeat) {
                tflw::NextYarn(e_, r_);
                if (tflw::AnyByte(extra_) && !ExtraPass()) return 0;
                ++k;
            } else {
                repeat = true;  // the same record again, in the other phase
            }
        }
        tflw::EndRow(e_, r_, rows_[0], steps_);
        return 1;
    }

private:
    // The colour pass of yarn: its needles, its backing, its rows or record.
    int Pass(int k, const tagYARNINFO& yarn, int phase) {
        const uint8_t colour = yarn.bColor;
        std::fill(front_.begin(), front_.end(), 0);
        std::fill(back_.begin(), back_.end(), 0);
        std::fill(extra_.begin(), extra_.end(), 0);
        uint8_t nextCam = 4;
        if (con_) {
            e_.m_nSysDatLine[0][0] = static_cast<uint16_t>(e_.m_nDatCount + 1);
            if (colour == kElastic) e_.m_nSysDatLine[0][1] = e_.m_nSysDatLine[0][0];
            e_.m_nSysOptRow[0] = row_;
        }
        tuck_.StartPass();
        for (int n = 0; n < e_.m_nWidth; ++n) {
            e_.ProcessTFlwAct(rows_, steps_, front_.data(), back_.data(), n, colour, nextCam,
                              phase);
            const tagACTINFO tuck = tuck_.Needle(e_, rows_[0], front_.data(), back_.data(),
                                                 extra_.data(), n, nextCam);
            if (!con_) continue;
            if (tuck.bAct != 0) {
                CCompile::AddActInfo(e_.m_vActInfo[0], tuck);
            } else {
                const uint8_t action = colour == kElastic
                                           ? tflw::ElasticAction(front_[n])
                                           : tflw::CurrentAction(rows_[0], steps_, n);
                tflw::AddNeedleRecord(e_, 0, action, front_[n], back_[n]);
            }
        }

        const bool withBack = colour < kElastic;
        if (withBack) {
            LayBacking(k, colour);
            tflw::NextUserRow(e_);
        }
        if (con_) {
            ++e_.m_nDatCount;
            if (withBack) {
                AddBackingMarker();
                e_.m_nSysDatLine[0][1] = static_cast<uint16_t>(e_.m_nDatCount + 1);
                ++e_.m_nDatCount;
            }
        } else {
            tflw::StorePass(e_, front_.data(), back_.data(), withBack, yarn.bGauze,
                            yarn.bGauze2);
        }

        const int end = e_.m_bDirection == 0 ? CCompile::GetMostRghtPos(rows_[1], e_.m_nWidth)
                                             : CCompile::GetMostLeftPos(rows_[1], e_.m_nWidth);
        tflw::MoveCarriers(e_, yarn.bGauze, yarn.bGauze2, end);
        return tflw::ClosePass(e_, con_, row_);
    }

    // The backing of pass k: into the front row with byte 57 = 1 (as selection 17),
    // otherwise into the back row.
    void LayBacking(int k, uint8_t colour) {
        const auto index = static_cast<uint8_t>(k);
        if (face_ == 1) {
            if (r_.backing == 17) return;
            e_.GetBackLine(rows_[1], front_.data(), colour, whole_, r_.colours, r_.backing, index,
                           r_.yarns, mark_.data());
            for (uint8_t& b : front_) {
                if ((b & 0x0F) == 2) b = 17;
            }
        } else if (r_.backing == 17) {
            e_.GetBackLine(rows_, back_.data(), colour, whole_.nLast, r_.colours, index, r_.yarns,
                           mark_.data());
        } else {
            e_.GetBackLine(rows_[1], back_.data(), colour, whole_, r_.colours, r_.backing, index,
                           r_.yarns, mark_.data());
        }
    }

    // The record that tells the control the backing's selection value.
    void AddBackingMarker() {
        const bool onFront = face_ == 1;
        const std::vector<uint8_t>& bytes = onFront ? front_ : back_;
        const uint8_t value = onFront ? 1 : 2;
        const bool found = std::any_of(bytes.begin(), bytes.end(),
                                       [value](uint8_t b) { return (b & 0x0F) == value; });
        if (found) {
            CCompile::AddActInfo(e_.m_vActInfo[tflw::CurrentSystem(e_)],
                                 tagACTINFO{value, value});
        }
    }

    // The tucks of a tuck kind with an extra pass are knitted in a pass of their own,
    // without a carrier.
    int ExtraPass() {
        if (!con_) {
            e_.StoreLine(extra_.data());
            e_.EmptyTraverseDat();
            return 1;
        }
        e_.SetPassStart(static_cast<uint16_t>(e_.m_nDatCount + 1));
        ++e_.m_nDatCount;
        CCompile::AddActInfo(e_.m_vActInfo[0], tagACTINFO{tuck_.ExtraAction(), 4});
        // Actions 11 and 12 would otherwise get the second record of a drop pass.
        e_.m_bNoSecondRec = 1;
        const int closed = e_.CloseConPass(row_);
        e_.m_bNoSecondRec = 0;
        return closed;
    }

    CCompile1& e_;
    const bool con_;
    uint8_t* opt_;
    int optWidth_;
    uint8_t** rows_;
    uint8_t* steps_;
    int16_t row_;
    uint8_t face_;
    TflwTuck tuck_;
    tflw::RowSettings r_;
    tagTRANSFER whole_{};
    std::vector<uint8_t> front_;
    std::vector<uint8_t> back_;
    std::vector<uint8_t> extra_;
    std::vector<uint8_t> mark_;  // shared by the passes of the row (backing types 6, 7)
};

}  // namespace

int CCompile1::ProcessTFlwDat(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                              uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1) {
    return JacquardWalk(*this, false, opt, optWidth, planeRows, stepRow, row).Run(width0, width1);
}

int CCompile1::ProcessTFlwCon(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                              uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1) {
    return JacquardWalk(*this, true, opt, optWidth, planeRows, stepRow, row).Run(width0, width1);
}
