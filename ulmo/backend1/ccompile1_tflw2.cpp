#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_tflw_pass.h"
#include "ulmo/engine/tflw_split.h"

// The second jacquard form: plane 2 splits the row into plain areas (value 1), each
// knitted with its own carrier from plane 1, and one jacquard range knitted one pass
// per yarn record. The row's carriers are brought to their sections before it and,
// unless the next row goes on the same way, taken out after it. Every area and every
// colour is a carriage pass of its own on cam system 1; as with the first form, one
// walk serves the needle side and the control side.

namespace {

class SplitJacquardWalk : public CSplitJacquardWalk {
public:
    SplitJacquardWalk(CCompile1& e, bool con, uint8_t* opt, int optWidth, int rows,
                      uint8_t** planeRows, uint8_t* steps, int16_t row)
        // A backing row without a coloured part is one jacquard range.
        : CSplitJacquardWalk(e, con, opt, optWidth, rows, planeRows, steps, row, false), e1_(e) {}

private:
    int BringIn() override {
        return con_ ? e1_.TakeGauzeInCon(opt_, optWidth_, rows_, row_, front_.data(), sections_)
                    : e1_.TakeGauzeInDat(front_.data(), sections_);
    }

    // The take-out's result does not stop the row.
    int TakeOut() override {
        if (con_) {
            e1_.TakeGauzeOutCon(opt_, optWidth_, rows_, row_, front_.data(), sections_);
        } else {
            e1_.TakeGauzeOutDat(front_.data(), sections_);
        }
        return 1;
    }

    // The plain areas of a range, one pass per area with the area's own carrier.
    int PlainRuns(const tagSUOGU& range) override {
        const std::vector<tagSUOGU> areas = Runs(range);
        uint8_t nextCam = 4;
        for (size_t j = 0; j < areas.size();) {
            const tagSUOGU& area = Served(areas, j);
            const uint8_t carrier = area.bValue;
            e_.m_bSysGauze[0][0] = carrier;
            if (e_.m_Gauze.CheckGauzePos(carrier, e_.m_bDirection) == 2) {
                if (!tflw::EmptyTraverse(e1_, con_, row_)) return 0;
                continue;
            }
            const bool knits = KnitRun(area, nextCam, 0);
            if (con_) {
                // An area that knits nothing names no machine row.
                e_.SetPassStart(knits ? static_cast<uint16_t>(e_.m_nDatCount + 1) : 0);
                if (!e1_.CloseConPass(row_)) return 0;
                if (knits) ++e_.m_nDatCount;
            } else {
                if (knits) tflw::StorePass(e_, front_.data(), nullptr, false, carrier, 0);
                tflw::ClosePass(e1_, false, row_);
            }
            ++j;
        }
        return 1;
    }

    // The jacquard range: one pass per yarn record over the whole row.
    int ColourPasses(const tagSUOGU& range) override {
        for (int k = 0; k < r_.passes;) {
            const tagYARNINFO yarn = tflw::CurrentYarn(e_, r_);
            e_.m_bSysGauze[0][0] = yarn.bGauze;
            e_.m_bSysGauze[0][1] = yarn.bGauze2;
            if (e_.m_Gauze.CheckGauzePos(yarn.bGauze, e_.m_bDirection) == 2) {
                if (!tflw::EmptyTraverse(e1_, con_, row_)) return 0;
                continue;
            }
            ColourPass(k, yarn, range, 0);
            if (!tflw::ClosePass(e1_, con_, row_)) return 0;
            tflw::NextYarn(e_, r_);
            ++k;
        }
        return 1;
    }

    CCompile1& e1_;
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
