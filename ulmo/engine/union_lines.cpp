/*
 * Compiles one union row by running each line of its macro as a row of its own. The constructor
 * copies the design rows into work rows, Walk picks the macro and steps from line to line, and
 * WalkLine calls the back end's Sweep until the line is finished, then Link and LineDone. The
 * current line number is shared through e_.m_nMacroLine, while the steps, the bed map and the
 * plane-0 rows are rebuilt for each line. A 0 from Sweep or Link ends the whole walk.
 */
#include "ulmo/engine/union_lines.h"

#include <algorithm>

#include "ulmo/engine/pass_watch.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;
using ulmo::StatusRowCol;

namespace {

constexpr int kMacros = 64;
constexpr int kOptCancelKnit = 0;  // macro option columns
constexpr int kOptNoLink = 1;
constexpr uint8_t kFirstTflwType = 21;  // jacquard rows of up to six colours are never linked
constexpr uint8_t kLastTflwType = 61;

uint8_t MacroOpt(const CCompile& e, int macro, int column, int line) {
    if (macro < 0 || macro >= kMacros || line < 0 || line >= CCPL::kMacroSteps) return 0;
    const size_t at = (static_cast<size_t>(macro) * CCPL::kMacroFields + column) * CCPL::kMacroSteps +
                      static_cast<size_t>(line);
    return e.UnionOpt()[at];
}

const uint8_t* UnionPlaneRow(uint8_t* const* planes, int plane, int width, int row) {
    return planes[plane] + static_cast<size_t>(row) * RowStride(width);
}

}  // namespace

bool IsUnionTflwType(uint8_t type) {
    return (type >= 21 && type <= 61) || type == 72 || type == 82 || type == 92 ||
           (type >= 100 && type <= 169);
}

CUnionLineWalk::CUnionLineWalk(CCompile& e, uint8_t** planes, uint8_t* opt, int width, int optWidth,
                               int rows, int16_t row, UnionWalkRules rules)
    : e_(e),
      opt_(opt),
      optWidth_(optWidth),
      rows_(rows),
      row_(row),
      type_(e.OptByte(opt, optWidth, row, ZT_OPT::kKnitType)),
      design0_(UnionPlaneRow(planes, 0, width, row)),
      rules_(rules) {
    const size_t n = static_cast<size_t>(std::max<int>(e.m_nWidth, 0));
    for (int p = 0; p < 3; ++p) {
        line_[p].assign(n, 0);
        next_[p].assign(n, 0);
        lineRows_[p] = line_[p].data();
    }
    step_.assign(n, 1);
    bed_.assign(n, 0);
    machine_.assign(n, 0);
    // Only the first line starts from a copy of the design row. Later lines are filled from
    // design0_, which points into the caller's plane, so that plane must outlive the walk.
    std::copy_n(design0_, n, line_[0].begin());
    std::copy_n(UnionPlaneRow(planes, 1, width, row), n, line_[1].begin());
    // The next design row is there whenever the union row is not the last one.
    if (row + 1 < e.m_nHeight) {
        std::copy_n(UnionPlaneRow(planes, 0, width, row + 1), n, next_[0].begin());
        std::copy_n(UnionPlaneRow(planes, 1, width, row + 1), n, next_[1].begin());
    }
    width0_ = static_cast<int16_t>(CCompile::GetWidth(design0_, e.m_nWidth));
    width1_ = static_cast<int16_t>(CCompile::GetWidth(line_[1].data(), e.m_nWidth));
    nextWidth1_ = static_cast<int16_t>(CCompile::GetWidth(next_[1].data(), e.m_nWidth));
}

int CUnionLineWalk::Walk() {
    const int n = e_.m_nWidth;
    const uint8_t number = e_.OptByte(opt_, optWidth_, row_, ZT_OPT::kMacro);
    if (number > kMacros) {
        CCPL::SendStatus(ZT_ST_MACRO_OUT_OF_RANGE, CCompile::SrcRow(opt_, optWidth_, row_));
        return 0;
    }
    // The option number is 1-based and 0 falls back to the first macro: 0 and 1 both give index 0,
    // 64 gives 63.
    const uint8_t macro = number == 0 ? 0 : number - 1;
    e_.m_nMacroNo = macro;
    e_.m_nMacroLine = e_.GetNxtLineColor(line_[0].data(), n, macro);
    if (e_.m_nMacroLine >= CCompile::kNoLine) {
        // Without a defined line the row makes no machine row at all.
        if (!rules_.refuseUndefined) return 1;
        CCPL::SendStatus(ZT_ST_CODE_UNDEFINED, CCompile::SrcRow(opt_, optWidth_, row_));
        return 0;
    }
    // The following line is looked up ahead of time because the link at the end of WalkLine needs
    // its codes in next_[0].
    uint8_t nextLine = e_.GetUnionNxtPos(design0_, n, macro, e_.m_nMacroLine);
    e_.GetCurLineColor(design0_, next_[0].data(), n, macro, nextLine);
    const uint8_t lastLine = e_.GetUnionEndPos(macro);

    while (e_.m_nMacroLine < CCompile::kNoLine && e_.m_nMacroLine <= lastLine) {
        if (!WalkLine(macro)) return 0;
        // The line number has to move on before the next lookup, which starts from it. Plane 1 is
        // left alone, so every line works with the design's own carrier row.
        e_.m_nMacroLine = nextLine;
        std::fill(bed_.begin(), bed_.end(), uint8_t{0});
        std::fill(line_[0].begin(), line_[0].end(), uint8_t{0});
        std::fill(next_[0].begin(), next_[0].end(), uint8_t{0});
        std::fill(step_.begin(), step_.end(), uint8_t{1});
        nextLine = e_.GetUnionNxtPos(design0_, n, macro, e_.m_nMacroLine);
        e_.GetCurLineColor(design0_, line_[0].data(), n, macro, e_.m_nMacroLine);
        e_.GetCurLineColor(design0_, next_[0].data(), n, macro, nextLine);
    }
    return 1;
}

// The current line: its row flags, its sweeps until every needle is done, its link.
int CUnionLineWalk::WalkLine(uint8_t macro) {
    const int n = e_.m_nWidth;
    const int at = e_.m_nMacroLine;
    uint8_t* codes = line_[0].data();
    e_.m_Cam.ClearCodeInfo();
    e_.m_vSuoguPair.clear();
    e_.m_bKnitPass = e_.m_bTranFirst = e_.m_bNextTran = e_.m_bRockPending = 0;
    int finished = e_.IsFinished(codes, step_.data(), nullptr);
    const uint8_t rowCancel = e_.OptByte(opt_, optWidth_, row_, ZT_OPT::kCancelKnit);
    // A nonzero option of the row overrides the macro's own column for the current line. The next
    // line's value comes from the macro alone.
    e_.m_nRowKnitOpt = rowCancel != 0 ? rowCancel : MacroOpt(e_, macro, kOptCancelKnit, at);
    e_.m_nNextRowKnitOpt = MacroOpt(e_, macro, kOptCancelKnit, at + 1);
    const uint8_t tranMode = e_.OptByte(opt_, optWidth_, row_, ZT_OPT::kSeparateTran);
    // The byte packs a flag and a mode: 13 sets the flag with mode 3, 3 clears it with mode 3, and
    // 10 gives mode 0 with the flag cleared.
    if (tranMode > 10) {
        e_.m_nDrop4Tran |= CCompile::kDropAltTran;
    } else {
        e_.m_nDrop4Tran &= ~CCompile::kDropAltTran;
    }
    e_.m_nTranMode = tranMode % 10;
    e_.ReadTransferSection(e_.m_vTransfer, codes, n);
    if (rules_.checkCams) {
        if (const int needle = e_.CheckTriangle(codes, type_)) {
            CCPL::SendStatus(ZT_ST_CAM_ERROR, StatusRowCol(CCompile::SrcRow(opt_, optWidth_, row_), needle));
            return 0;
        }
    }

    int done = 0;
    CPassWatch watch;
    while (!finished) {
        std::fill(machine_.begin(), machine_.end(), uint8_t{0});
        e_.m_Cam.ClearCodeInfo();
        const int first = e_.GetFanzhenFirst(codes, step_.data());
        e_.m_bTranFirst = first >= 0 && first < n ? 1 : 0;
        // A sweep that has a transfer to make first is not a knit pass, so the two flags are never
        // both set.
        e_.m_bKnitPass = !e_.m_bTranFirst &&
                         CCompile::AnyKnitAt(codes, step_.data(), 1, n, CCPL::m_bActStep,
                                             e_.m_nRowKnitOpt, nullptr);
        // The watch brackets the sweep. Without it a row kind that leaves the line as it was would
        // keep this loop running, since only IsFinished ends it normally.
        watch.Before(e_, step_);
        if (!Sweep(done)) return 0;
        if (watch.Stalled(e_, step_)) {
            CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, CCompile::SrcRow(opt_, optWidth_, row_));
            return 0;
        }
        finished = e_.IsFinished(codes, step_.data(), nullptr);
    }

    // The last sweep's cam entries and machine row are cleared so that the link starts from empty
    // ones.
    e_.m_Cam.ClearCodeInfo();
    e_.ProcessFanzhen(bed_.data(), next_[0].data());
    std::fill(machine_.begin(), machine_.end(), uint8_t{0});
    const bool smallTflw = type_ >= kFirstTflwType && type_ <= kLastTflwType;
    // Types 21 to 61 skip the link whatever the macro says. LineDone still runs for them, as it
    // does when the macro's no-link option is set.
    if (!smallTflw && MacroOpt(e_, macro, kOptNoLink, at) == 0 && !Link()) return 0;
    LineDone();
    return 1;
}
