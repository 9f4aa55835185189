#include <algorithm>
#include <cstring>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/engine/tflw_tuck.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

// Jacquard rows, first method: one sweep of a cam system per colour of the row, each
// carrying its backing row. Both walks run this code and keep the same pass state
// (actions, .dat lines, systems, carriers); the side only chooses whether a sweep
// becomes machine rows.

namespace {

using Side = CCompile2::Side;

constexpr uint8_t kPreparedBacking = 0x80;  // backing work row: a prepared backing needle
constexpr uint8_t kFaceBoth = 2;  // option byte 57: both beds, pattern code 2 to the front

class JacquardRow {
public:
    JacquardRow(CCompile2& e, Side side, uint8_t* opt, int optWidth, uint8_t** planeRows,
                uint8_t* steps, int16_t row)
        : e_(e),
          dat_(side == Side::Dat),
          side_(side),
          opt_(opt),
          optWidth_(optWidth),
          rows_(planeRows),
          steps_(steps),
          row_(row),
          rule_(e.OptByte(opt, optWidth, row, ZT_OPT::kSystemSelect)),
          face_(e.OptByte(opt, optWidth, row, ZT_OPT::kTflwFace)),
          tuck_(e.m_nTuckMode, face_),
          front_(tflw::WorkRow(e)),
          back_(tflw::WorkRow(e)),
          extra_(tflw::WorkRow(e)),
          mark_(tflw::WorkRow(e)) {}

    int Run(int16_t width0, int16_t width1) {
        if (!tflw::ReadSettings(e_, opt_, optWidth_, row_, r_)) return 0;
        if (e_.m_nCurSys > 1 && EndsOpenPass() && !Turn()) return 0;
        whole_ = tagTRANSFER{1, width1, 0};
        PrepareBacking(width1);
        if (r_.backing == 1 && width0 > 0) {
            tuck_.Enable(e_.GetStartPos(rows_[0], width0, 0), e_.GetStartPos(rows_[0], width0, 1));
        }

        int repeats = 0;     // elastic repeats made in this row
        int wrongSide = 0;   // turns made for the carrier of the coming sweep
        for (int k = 0; k < r_.passes;) {
            const tagYARNINFO yarn = tflw::CurrentYarn(e_, r_);
            if (r_.backing == 1 &&
                CCPL::LineHasThisColor(rows_[1], 1, e_.m_nWidth, yarn.bColor, 0) == 0) {
                tflw::NextYarn(e_, r_);  // the colour is used up without a sweep
                ++k;
                continue;
            }
            // Set after the skip, so that no carrier stands in a system without a sweep.
            uint8_t* block = tflw::PassBlock(e_);
            std::memset(block, 0, sizeof(e_.m_bSysGauze[0]));
            block[0] = yarn.bGauze;
            block[1] = yarn.bGauze2;
            const uint8_t pair[2] = {yarn.bGauze, yarn.bGauze2};
            const int at = e_.m_Gauze.CheckGauzePos(pair, e_.m_bDirection);
            // A carrier that still faces away after a turn stops the row rather than
            // turning the carriage again.
            if (at == 0 || (at == 2 && wrongSide > 0)) {
                CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, CCompile::SrcRow(opt_, optWidth_, row_));
                return 0;
            }
            if (at == 2) {
                ++wrongSide;
                if (!Turn()) return 0;
                continue;
            }
            wrongSide = 0;
            const int phase = CCPL::m_nLaikaMode == 1 ? e_.m_nRowMark1 : repeats;
            Sweep(k, yarn, phase);

            if (CCPL::m_nLaikaMode != 1 && yarn.bColor == tflw::kElasticColour && repeats == 0) {
                // The elastic yarn knits the other needle parity in a pass of its own.
                if (!Turn()) return 0;
                repeats = 1;
                continue;
            }
            if (e_.IsNeedTurn(rule_) && !Turn()) return 0;
            tflw::NextYarn(e_, r_);
            if (tflw::AnyByte(extra_) && !ExtraSweep()) return 0;
            ++k;
        }

        tflw::EndRow(e_, r_, rows_[0], steps_);
        const bool last = row_ + 1 >= e_.m_nHeight;
        const uint8_t next = e_.OptByte(opt_, optWidth_, row_ + 1, ZT_OPT::kKnitType);
        if (!last && !CCompile::IsTflwKnitType(next) && e_.m_nCurSys > 1 && !Turn()) return 0;
        return 1;
    }

private:
    int Sys() const { return tflw::CurrentSystem(e_); }

    int Turn() { return e_.TurnTflwPass(side_, rule_, row_); }

    // A pass that already uses a system may take the row's colours only after
    // jacquard, and only when its transfers leave the beds as this row needs them.
    bool EndsOpenPass() const {
        if (!CCompile::IsTflwKnitType(e_.OptByte(opt_, optWidth_, row_ - 1, ZT_OPT::kKnitType))) {
            return true;
        }
        for (const tagACTINFO& a : e_.m_vActInfo[std::min(e_.m_nCurSys - 2, 3)]) {
            if (ulmo::IsRockLetter(a.bAct)) return true;
            if (!ulmo::IsTranAction(a.bAct)) continue;
            const bool bothBeds = (CCompile::HasKnit(rows_[0], steps_, 1, e_.m_nWidth, CCPL::m_bActStep,
                                                     e_.m_nRowKnitOpt, nullptr) & 4) != 0;
            return (r_.backing >= 2 && r_.backing <= 5) || bothBeds;
        }
        return false;
    }

    // The backing work row: rebuilt when the backing type changes (the three-colour
    // mesh for backing 7), refreshed while it stays.
    void PrepareBacking(int16_t width1) {
        const bool changed = r_.backing != e_.m_nTflwPrev[1];
        tflw::StartRow(e_, r_, true);
        if (changed && r_.colours == 3 && r_.backing == tflw::kMeshBacking) {
            CCompile::GetBackMesh37Mode(e_.TflwBackRow(), rows_[1], 1, width1, r_.yarns);
        } else {
            e_.GetBackData(rows_[1], whole_, r_.colours, r_.backing, r_.yarns, 0);
        }
    }

    // The sweep of one colour on the current system; the system moves on.
    void Sweep(int k, const tagYARNINFO& yarn, int phase) {
        const uint8_t colour = yarn.bColor;
        const int sys = Sys();
        e_.m_Cam.ClearCodeInfo();
        tflw::StartPassRecord(e_, sys, row_, colour);
        const uint8_t nextCam = tflw::KnitColour(e_, rows_, steps_, tuck_, colour, phase, front_.data(),
                                                 back_.data(), extra_.data(), &e_.m_vActInfo[sys])
                                    .nextCam;
        if (e_.HasRptGauze(r_.yarns)) CCompile::AddActInfo(e_.m_vActInfo[sys], tagACTINFO{15, 15});

        const bool withBack = colour < tflw::kElasticColour;
        if (withBack) {
            // The colour's place among the row's colours leaves out the elastic line.
            const auto index = static_cast<uint8_t>(elasticDone_ ? k - 1 : k);
            tflw::LayBacking(e_, r_, face_, rows_, whole_, colour, index, front_.data(), back_.data(),
                             mark_.data());
            tflw::NextUserRow(e_);
            MarkLoops();
            tflw::AddBackingMarker(e_, sys, face_, front_, back_);
            e_.m_nSysDatLine[sys][1] = static_cast<uint16_t>(e_.m_nDatCount + 2);
            if (face_ == kFaceBoth) MoveCode2ToFront(sys, colour, nextCam);
        } else {
            elasticDone_ = true;
        }
        if (dat_) {
            e_.TakeTFlwGauze(front_.data(), back_.data(), r_.yarns);
            tflw::StorePass(e_, front_.data(), back_.data(), withBack, yarn.bGauze, yarn.bGauze2);
        } else {
            e_.m_nDatCount = static_cast<int16_t>(e_.m_nDatCount + (withBack ? 2 : 1));
        }

        const int end = e_.m_bDirection == 1 ? CCompile::GetMostLeftPos(rows_[1], e_.m_nWidth)
                                             : CCompile::GetMostRghtPos(rows_[1], e_.m_nWidth);
        tflw::MoveCarriers(e_, yarn.bGauze, yarn.bGauze2, end);
        ++e_.m_nCurSys;
    }

    // The loops the sweep leaves: front knitting (selection 1) and back knitting
    // (selection 2), so that later rows see the beds in work.
    void MarkLoops() {
        const int count = std::min<int>(e_.m_nWidth, static_cast<int>(e_.m_pLoopOrigin.size()));
        const auto needle = [](int n) { return static_cast<uint16_t>(n + 1); };
        const auto row = static_cast<uint16_t>(row_ + 1);
        for (int n = 0; n < count; ++n) {
            tagKNITINFO& loop = e_.m_pLoopOrigin[static_cast<size_t>(n)];
            if ((front_[n] & 0x0F) == 1) {
                loop.bFront = 1;
                loop.wFrontNeedle = needle(n);
                loop.wFrontRow = row;
            }
            if ((back_[n] & 0x0F) == 2) {
                loop.bBack = 1;
                loop.wBackNeedle = needle(n);
                loop.wBackRow = row;
            }
        }
    }

    // Both beds (byte 57 = 2): the needles of pattern code 2 that the backing prepared,
    // or that got a back stitch, knit on the front instead.
    void MoveCode2ToFront(int sys, uint8_t colour, uint8_t nextCam) {
        const uint8_t* codes = rows_[0];
        const uint8_t* work = e_.TflwBackRow();
        bool changed = false;
        bool colourKnitsFront = false;
        for (int n = 0; n < e_.m_nWidth; ++n) {
            if (codes[n] == 1 && rows_[1][n] == colour) colourKnitsFront = true;
            if (codes[n] != 2) continue;
            if (dat_ && (work[n] & kPreparedBacking) != 0) {
                front_[n] = tflw::kOnOtherBed;
                if (rows_[1][n] != colour) back_[n] = 0;
                changed = true;
            } else if (back_[n] == tflw::kBackStitch) {
                front_[n] = tflw::kOnOtherBed;
                back_[n] = 0;
                changed = true;
            }
        }
        if (!colourKnitsFront) CCompile::AddActInfo(e_.m_vActInfo[sys], tagACTINFO{1, 1});
        if (dat_ && changed) {
            tagCODEINFO info{e_.m_nWidth / 2, 1, 0};
            e_.GetCorrespondCode(info, codes, 0);
            if (info.bCam == 0) {
                info.bCam = nextCam;
                e_.m_Cam.AddCodeInfo(info);
            }
        }
    }

    // The tucks of a tuck kind with an extra sweep are knitted in a sweep of their own,
    // without a carrier.
    int ExtraSweep() {
        const int sys = Sys();
        e_.m_nSysDatLine[sys][0] = e_.m_nSysDatLine[sys][1] = static_cast<uint16_t>(e_.m_nDatCount + 1);
        e_.m_nSysOptRow[sys] = row_;
        CCompile::AddActInfo(e_.m_vActInfo[sys], tagACTINFO{tuck_.ExtraAction(), 4});
        if (dat_) {
            e_.StoreLine(extra_.data());
        } else {
            ++e_.m_nDatCount;
        }
        ++e_.m_nCurSys;
        return e_.IsNeedTurn(rule_) ? Turn() : 1;
    }

    CCompile2& e_;
    const bool dat_;
    const Side side_;
    uint8_t* opt_;
    const int optWidth_;
    uint8_t** rows_;
    uint8_t* steps_;
    const int16_t row_;
    const uint8_t rule_;
    const uint8_t face_;
    TflwTuck tuck_;
    tflw::RowSettings r_;
    tagTRANSFER whole_{};
    bool elasticDone_ = false;  // the elastic colour had its sweep in this row
    CPooledRow front_;
    CPooledRow back_;
    CPooledRow extra_;
    CPooledRow mark_;  // shared by the sweeps of the row (backing types 6, 7)
};

}  // namespace

int CCompile2::ProcessTFlwDat(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                              uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1) {
    return JacquardRow(*this, Side::Dat, opt, optWidth, planeRows, stepRow, row).Run(width0, width1);
}

int CCompile2::ProcessTFlwCon(uint8_t* opt, int optWidth, int, uint8_t** planeRows,
                              uint8_t* stepRow, int16_t row, int16_t width0, int16_t width1) {
    return JacquardRow(*this, Side::Con, opt, optWidth, planeRows, stepRow, row).Run(width0, width1);
}
