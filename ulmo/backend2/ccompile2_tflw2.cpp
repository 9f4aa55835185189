#include <algorithm>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/tflw_rows.h"
#include "ulmo/engine/tflw_split.h"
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

class SplitJacquardRow : public CSplitJacquardWalk {
public:
    SplitJacquardRow(CCompile2& e, Side side, uint8_t* opt, int optWidth, int rows, uint8_t** planeRows,
                     uint8_t* steps, int16_t row)
        : CSplitJacquardWalk(e, side == Side::Con, opt, optWidth, rows, planeRows, steps, row, true),
          e2_(e),
          side_(side),
          rule_(e.OptByte(opt, optWidth, row, ZT_OPT::kSystemSelect)) {}

private:
    // A row after other knitting does not join a pass that already uses a system.
    int BeforeSections() override {
        const uint8_t before = e_.OptByte(opt_, optWidth_, row_ - 1, ZT_OPT::kKnitType);
        return CCompile::IsTflwKnitType(before) || e_.m_nCurSys <= 1 ? 1 : NewPass();
    }

    int BringIn() override {
        return con_ ? e2_.TakeGauzeInCon(opt_, optWidth_, rows_, row_, front_.data(), sections_)
                    : e2_.TakeGauzeInDat(front_.data(), sections_, rule_);
    }

    int TakeOut() override {
        return con_ ? e2_.TakeGauzeOutCon(opt_, optWidth_, rows_, row_, front_.data(), sections_)
                    : e2_.TakeGauzeOutDat(front_.data(), sections_, rule_);
    }

    int Sys() const { return tflw::CurrentSystem(e_); }

    // Systems the pass did not reach take the source row of the last one used.
    int NewPass() { return e2_.TurnTflwPass(side_, rule_, row_); }

    // The next sweep takes the next cam system; the pass ends when the rule says so.
    int NextSystem() {
        ++e_.m_nCurSys;
        return e2_.IsNeedTurn(rule_) ? NewPass() : 1;
    }

    // Each run a sweep with its own carrier; a carrier facing the other way waits for
    // the carriage to turn.
    int PlainRuns(const tagSUOGU& range) override {
        const std::vector<tagSUOGU> runs = Runs(range);
        uint8_t nextCam = 4;
        for (size_t j = 0; j < runs.size();) {
            const tagSUOGU& run = Served(runs, j);
            const uint8_t carrier = run.bValue;
            uint8_t* block = tflw::PassBlock(e_);
            block[0] = carrier;
            block[1] = 0;
            if (e_.m_Gauze.CheckGauzePos(carrier, e_.m_bDirection) == 2) {
                if (!NewPass()) return 0;
                continue;
            }
            const int sys = Sys();
            const bool knits = KnitRun(run, nextCam, sys);
            if (con_) {
                // A run that knits nothing names no machine row.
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

    // Each colour of the group a sweep with its carrier and partner.
    int ColourPasses(const tagSUOGU& range) override {
        for (int k = 0; k < r_.passes;) {
            const tagYARNINFO yarn = tflw::CurrentYarn(e_, r_);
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
            ColourPass(k, yarn, range, Sys());
            if (!NextSystem()) return 0;
            tflw::NextYarn(e_, r_);
            ++k;
        }
        return e_.m_nCurSys > 1 ? NewPass() : 1;
    }

    CCompile2& e2_;
    const Side side_;
    const uint8_t rule_;  // the row's direction rule, for every turn of the row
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
