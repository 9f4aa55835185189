#include <algorithm>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/union_lines.h"
#include "ulmo/model/status_codes.h"

namespace {

using Side = CCompile2::Side;

// Back end 2's row kinds for the lines of a union row, on one side of the walks. The
// needle side checks each line's cams; a row whose macro defines none of its colours
// compiles nothing.
class UnionRow : public CUnionLineWalk {
public:
    UnionRow(CCompile2& e, Side side, uint8_t** planes, uint8_t* opt, int width, int optWidth,
             int rows, int16_t row)
        : CUnionLineWalk(e, planes, opt, width, optWidth, rows, row, {side == Side::Dat, false}),
          e2_(e), con_(side == Side::Con) {}

private:
    int Sweep(int& done) override {
        const bool knitPass = !e2_.m_bTranFirst && e2_.m_bKnitPass;
        if (knitPass && IsUnionTflwType(type_)) {
            // Union lines always take the first method, on every controller type.
            done = 1;
            return con_ ? e2_.ProcessTFlwCon(opt_, optWidth_, rows_, lineRows_, step_.data(), row_, Width0(), Width1())
                        : e2_.ProcessTFlwDat(opt_, optWidth_, rows_, lineRows_, step_.data(), row_, Width0(), Width1());
        }
        if (knitPass && type_ == 81) {
            done = 1;
            return con_ ? e2_.ProcessYintaCon(opt_, optWidth_, rows_, lineRows_, next_[1].data(), step_.data(), row_,
                                              Width0(), NextWidth1())
                        : e2_.ProcessYintaDat(opt_, optWidth_, rows_, lineRows_, next_[1].data(), step_.data(), row_,
                                              Width0(), NextWidth1());
        }
        if (knitPass && type_ == 91) {
            done = 1;
            return con_ ? e2_.ProcessVCllrCon(opt_, optWidth_, rows_, lineRows_, next_[1].data(), step_.data(), row_,
                                              Width0(), NextWidth1())
                        : e2_.ProcessVCllrDat(opt_, optWidth_, rows_, lineRows_, next_[1].data(), step_.data(), row_,
                                              Width0(), NextWidth1());
        }
        return con_ ? e2_.ProcessNormalFlwCon(opt_, optWidth_, rows_, lineRows_, machine_.data(), step_.data(),
                                              bed_.data(), row_, Width0(), done, nullptr)
                    : e2_.ProcessNormalFlwDat(opt_, optWidth_, rows_, lineRows_, machine_.data(), step_.data(),
                                              bed_.data(), row_, Width0(), done, nullptr);
    }

    int Link() override {
        return con_ ? e2_.ProcessLinkWithNxtLineCon(opt_, optWidth_, rows_, row_, line_[0].data(), next_[0].data(),
                                                    bed_.data(), machine_.data())
                    : e2_.ProcessLinkWithNxtLineDat(opt_, optWidth_, rows_, row_, line_[0].data(), next_[0].data(),
                                                    bed_.data(), machine_.data());
    }

    // Transfers a line handed over to its link were made there; the next line's link
    // must not make them again.
    void LineDone() override {
        std::fill(e2_.m_LinkTran.begin(), e2_.m_LinkTran.end(), uint8_t{0});
        e2_.m_bLinkHandOver = 0;
    }

    CCompile2& e2_;
    const bool con_;
};

}  // namespace

int CCompile2::MakeUnionDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows, int row) {
    return UnionRow(*this, Side::Dat, planes, opt, width, optWidth, rows, static_cast<int16_t>(row)).Walk();
}

int CCompile2::MakeUnionConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows, int row) {
    return UnionRow(*this, Side::Con, planes, opt, width, optWidth, rows, static_cast<int16_t>(row)).Walk();
}
