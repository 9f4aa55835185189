/*
 * Compiles a union row for back end 1 by choosing, sweep by sweep, among the row-kind handlers
 * that ordinary rows use too. The two entry points differ only in the side flag they hand to the
 * walk object, and that flag picks the needle-side or the control-side form of each handler. The
 * base class supplies the line buffers, widths and type, and its walk reaches this code through
 * two hooks, one for a sweep and one for the link.
 */
#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/union_lines.h"

namespace {

// Back end 1's row kinds for the lines of a union row, on one side of the walks. Both
// sides check each line's cams, and a row whose macro defines none of its colours is
// refused: it would compile no line, and its plain stitches would be lost with it.
class UnionRow1 : public CUnionLineWalk {
public:
    UnionRow1(CCompile1& e, bool con, uint8_t** planes, uint8_t* opt, int width, int optWidth,
              int rows, int16_t row)
        : CUnionLineWalk(e, planes, opt, width, optWidth, rows, row, {true, true}),
          e1_(e),
          con_(con) {}

private:
    int Sweep(int& done) override {
        // The special kinds apply to knitting passes only: with m_bTranFirst set or m_bKnitPass
        // clear, even a line of type 81 falls through to the plain handler at the end.
        const bool knitPass = !e1_.m_bTranFirst && e1_.m_bKnitPass;
        int ok;
        if (knitPass && IsUnionTflwType(type_)) {
            ok = con_ ? e1_.ProcessTFlwCon(opt_, optWidth_, rows_, lineRows_, step_.data(), row_, Width0(), Width1())
                      : e1_.ProcessTFlwDat(opt_, optWidth_, rows_, lineRows_, step_.data(), row_, Width0(), Width1());
        } else if (knitPass && type_ == 81) {
            ok = con_ ? e1_.ProcessYintaCon(opt_, optWidth_, rows_, lineRows_, next_[1].data(), step_.data(), row_,
                                            Width1(), NextWidth1())
                      : e1_.ProcessYintaDat(opt_, optWidth_, rows_, lineRows_, next_[1].data(), step_.data(), row_,
                                            Width1(), NextWidth1());
        } else if (knitPass && type_ == 91) {
            ok = con_ ? e1_.ProcessVCllrCon(opt_, optWidth_, rows_, lineRows_, next_[1].data(), step_.data(), row_,
                                            Width1(), NextWidth1())
                      : e1_.ProcessVCllrDat(opt_, optWidth_, rows_, lineRows_, next_[1].data(), step_.data(), row_,
                                            Width1(), NextWidth1());
        } else {
            // The plain handler is given done, so this branch returns directly and skips the
            // assignment below.
            return con_ ? e1_.ProcessNormalFlwCon(opt_, optWidth_, rows_, lineRows_, machine_.data(), step_.data(),
                                                  bed_.data(), row_, Width0(), done)
                        : e1_.ProcessNormalFlwDat(opt_, optWidth_, rows_, lineRows_, machine_.data(), step_.data(),
                                                  bed_.data(), row_, Width0(), done);
        }
        // The special handlers are not given done, so it is set here for them; a handler that
        // returns 0 leaves it untouched.
        if (ok) done = 1;
        return ok;
    }

    int Link() override {
        return con_ ? e1_.ProcessLinkWithNxtLineCon(opt_, optWidth_, rows_, row_, line_[0].data(), next_[0].data(),
                                                    bed_.data(), machine_.data())
                    : e1_.ProcessLinkWithNxtLineDat(opt_, optWidth_, rows_, row_, line_[0].data(), next_[0].data(),
                                                    bed_.data(), machine_.data());
    }

    CCompile1& e1_;
    const bool con_;
};

}  // namespace

int CCompile1::MakeUnionDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                int rows, int row) {
    // The walk object is a temporary that lives until Walk returns, so none of its own state
    // carries over to the next union row.
    return UnionRow1(*this, false, planes, opt, width, optWidth, rows, static_cast<int16_t>(row))
        .Walk();
}

int CCompile1::MakeUnionConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                int rows, int row) {
    return UnionRow1(*this, true, planes, opt, width, optWidth, rows, static_cast<int16_t>(row))
        .Walk();
}
