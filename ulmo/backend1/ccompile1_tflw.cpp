#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_tflw_pass.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/engine/tflw_tuck.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

// Jacquard rows: one carriage pass per yarn record of the row's group. Both walks
// run the same code; `con` only chooses whether a pass becomes machine rows or a
// control record, so that they make the same passes in the same order.

namespace {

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

            if (CCPL::m_nLaikaMode == 1 || yarn.bColor != tflw::kElasticColour || repeat) {
                tflw::NextYarn(e_, r_);
                if (extraPass_ && !ExtraPass()) return 0;
                ++k;
            } else {
                repeat = true;  // the same record again, in the other phase
            }
        }
        tflw::EndRow(e_, r_, rows_[0], steps_);
        return 1;
    }

private:
    // The colour pass of yarn: its needles, its backing, its rows or record. The
    // control walk takes what the needle walk noted of the pass where it can.
    int Pass(int k, const tagYARNINFO& yarn, int phase) {
        const uint8_t colour = yarn.bColor;
        const bool withBack = colour < tflw::kElasticColour;
        CTflwPassMemo& memo = e_.m_TflwPasses;
        const CTflwPassMemo::Key key = tflw::PassKey(e_, row_, colour, phase);
        if (con_) tflw::StartPassRecord(e_, 0, row_, colour);
        bool marked = false;
        if (const CTflwPassMemo::Pass* noted = con_ ? memo.Take(key) : nullptr) {
            tflw::TakeNotedNeedles(e_, *noted, e_.m_vActInfo[0]);
            extraPass_ = noted->extra;
            if (withBack) {
                tflw::LayNotedBacking(e_, r_, face_, rows_, whole_, colour, static_cast<uint8_t>(k),
                                      front_, back_, mark_.data());
                marked = noted->backed;
            }
        } else {
            std::vector<tagACTINFO>& acts = con_ ? e_.m_vActInfo[0] : memo.Records();
            const bool elastic = tflw::KnitColour(e_, rows_, steps_, tuck_, colour, phase, front_.data(),
                                                  back_.data(), extra_.data(), &acts)
                                     .elastic;
            extraPass_ = tflw::AnyByte(extra_);
            if (withBack) {
                tflw::LayBacking(e_, r_, face_, rows_, whole_, colour, static_cast<uint8_t>(k),
                                 front_.data(), back_.data(), mark_.data());
                tflw::NextUserRow(e_);
                marked = tflw::HoldsBackingMarker(face_, front_, back_);
            }
            if (!con_) memo.Note(key, e_.m_Cam, key.cams, elastic, marked, extraPass_);
        }
        if (con_) {
            ++e_.m_nDatCount;
            if (withBack) {
                if (marked) tflw::AddBackingMarker(e_, tflw::CurrentSystem(e_), face_);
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
    CPooledRow front_;
    CPooledRow back_;
    CPooledRow extra_;
    CPooledRow mark_;  // shared by the passes of the row (backing types 6, 7)
    bool extraPass_ = false;  // the last pass's tucks ask for a pass of their own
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
