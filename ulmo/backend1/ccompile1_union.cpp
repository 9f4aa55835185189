#include <algorithm>
#include <array>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/pass_watch.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::RowStride;
using ulmo::StatusRowCol;

namespace {

constexpr int kMacros = 64;
constexpr int kNoLine = 64;
constexpr int kOptCancelKnit = 0;  // macro option columns
constexpr int kOptNoLink = 1;
constexpr uint32_t kTranModeAbove10 = 1u << 4;  // m_nDrop4Tran

uint8_t MacroOpt(const CCompile1& e, int macro, int column, int line) {
    if (macro < 0 || macro >= kMacros || line < 0 || line >= CCPL::kMacroSteps) return 0;
    const size_t at = (static_cast<size_t>(macro) * CCPL::kMacroFields + column) * CCPL::kMacroSteps +
                      static_cast<size_t>(line);
    return at < e.m_UnionOpt.size() ? e.m_UnionOpt[at] : 0;
}

// Knit types whose macro lines are compiled as jacquard rows.
bool IsUnionTflw(uint8_t type) {
    return (type >= 21 && type <= 61) || type == 72 || type == 82 || type == 92 ||
           (type / 10 >= 10 && type / 10 <= 16);
}

// One line's carriage passes, by the row's knit type.
int LinePass(CCompile1& e, bool con, uint8_t* opt, int optWidth, int rows, uint8_t** line,
             uint8_t* nextLine1, uint8_t* step, uint8_t* loops, uint8_t* scratch, int16_t row,
             uint8_t type, const uint8_t* design0, const uint8_t* design1,
             const uint8_t* designNext1, int& special) {
    const int16_t width = e.m_nWidth;
    const int16_t w0 = static_cast<int16_t>(CCompile::GetWidth(design0, width));
    const bool knitPass = !e.m_bTranFirst && e.m_bKnitPass;
    int ok;
    if (knitPass && IsUnionTflw(type)) {
        const int16_t w1 = static_cast<int16_t>(CCompile::GetWidth(design1, width));
        ok = con ? e.ProcessTFlwCon(opt, optWidth, rows, line, step, row, w0, w1)
                 : e.ProcessTFlwDat(opt, optWidth, rows, line, step, row, w0, w1);
    } else if (knitPass && (type == 81 || type == 91)) {
        const int16_t a = static_cast<int16_t>(CCompile::GetWidth(design1, width));
        const int16_t b = static_cast<int16_t>(CCompile::GetWidth(designNext1, width));
        if (type == 81) {
            ok = con ? e.ProcessYintaCon(opt, optWidth, rows, line, nextLine1, step, row, a, b)
                     : e.ProcessYintaDat(opt, optWidth, rows, line, nextLine1, step, row, a, b);
        } else {
            ok = con ? e.ProcessVCllrCon(opt, optWidth, rows, line, nextLine1, step, row, a, b)
                     : e.ProcessVCllrDat(opt, optWidth, rows, line, nextLine1, step, row, a, b);
        }
    } else {
        return con ? e.ProcessNormalFlwCon(opt, optWidth, rows, line, scratch, step, loops, row,
                                           w0, special)
                   : e.ProcessNormalFlwDat(opt, optWidth, rows, line, scratch, step, loops, row,
                                           w0, special);
    }
    if (ok) special = 1;
    return ok;
}

// Expands the row into the lines of its user macro and compiles each line as a row of
// its own, with the row's knit type. From the second line on only the macro colours
// knit: the row's plain stitches belong to its first line. A row whose macro defines
// no line for its colours is refused (ZT_ST_CODE_UNDEFINED).
int UnionRow(CCompile1& e, bool con, uint8_t** planes, uint8_t* opt, int width, int optWidth,
             int rows, int16_t row) {
    const int n = e.m_nWidth;
    const uint8_t number = e.OptByte(opt, optWidth, row, ZT_OPT::kMacro);
    if (number > kMacros) {
        CCPL::SendStatus(ZT_ST_MACRO_OUT_OF_RANGE, CCompile1::SrcRow(opt, optWidth, row));
        return 0;
    }
    const uint8_t macro = number == 0 ? 0 : number - 1;
    e.m_nMacroNo = macro;

    const auto planeRow = [&](int p, int r) {
        return planes[p] + static_cast<size_t>(r) * RowStride(width);
    };
    const uint8_t* design0 = planeRow(0, row);
    const uint8_t* design1 = planeRow(1, row);
    std::array<std::vector<uint8_t>, 3> line, next;
    for (int p = 0; p < 3; ++p) {
        line[p].assign(static_cast<size_t>(n), 0);
        next[p].assign(static_cast<size_t>(n), 0);
    }
    std::vector<uint8_t> step(static_cast<size_t>(n), 1);
    std::vector<uint8_t> loops(static_cast<size_t>(n), 0);
    std::vector<uint8_t> scratch(static_cast<size_t>(n), 0);
    uint8_t* linePtr[3] = {line[0].data(), line[1].data(), line[2].data()};

    std::copy_n(design0, n, line[0].begin());
    e.m_nMacroLine = e.GetNxtLineColor(line[0].data(), n, macro);
    // Without a defined line the row would make no machine row at all, and its plain
    // stitches would be lost with its colours.
    if (e.m_nMacroLine >= kNoLine) {
        CCPL::SendStatus(ZT_ST_CODE_UNDEFINED, CCompile1::SrcRow(opt, optWidth, row));
        return 0;
    }
    std::copy_n(design1, n, line[1].begin());
    const bool hasNext = row + 1 < e.m_nHeight;
    if (hasNext) {
        std::copy_n(planeRow(1, row + 1), n, next[1].begin());
        std::copy_n(planeRow(0, row + 1), n, next[0].begin());
    }
    const uint8_t* designNext1 = next[1].data();
    uint8_t nextLine = e.GetUnionNxtPos(design0, n, macro, e.m_nMacroLine);
    e.GetCurLineColor(design0, next[0].data(), n, macro, nextLine);
    const uint8_t lastLine = e.GetUnionEndPos(macro);

    const uint8_t type = e.OptByte(opt, optWidth, row, ZT_OPT::kKnitType);
    const uint8_t rowCancel = e.OptByte(opt, optWidth, row, ZT_OPT::kCancelKnit);
    const uint8_t tranMode = e.OptByte(opt, optWidth, row, ZT_OPT::kSeparateTran);
    while (e.m_nMacroLine < kNoLine && e.m_nMacroLine <= lastLine) {
        const int at = e.m_nMacroLine;
        e.m_Cam.ClearCodeInfo();
        e.m_vSuoguPair.clear();
        e.m_bKnitPass = e.m_bTranFirst = e.m_bNextTran = e.m_bRockPending = 0;
        int finished = e.IsFinished(line[0].data(), step.data(), nullptr);
        e.m_nRowKnitOpt = rowCancel != 0 ? rowCancel : MacroOpt(e, macro, kOptCancelKnit, at);
        e.m_nNextRowKnitOpt = MacroOpt(e, macro, kOptCancelKnit, at + 1);
        if (tranMode > 10) {
            e.m_nDrop4Tran |= kTranModeAbove10;
        } else {
            e.m_nDrop4Tran &= ~kTranModeAbove10;
        }
        e.m_nTranMode = tranMode % 10;
        e.ReadTransferSection(e.m_vTransfer, line[0].data(), n);
        if (const int needle = e.CheckTriangle(line[0].data(), type)) {
            CCPL::SendStatus(ZT_ST_CAM_ERROR,
                             StatusRowCol(CCompile1::SrcRow(opt, optWidth, row), needle));
            return 0;
        }

        int special = 0;
        CPassWatch watch;
        while (!finished) {
            std::fill(scratch.begin(), scratch.end(), uint8_t{0});
            e.m_Cam.ClearCodeInfo();
            const int first = e.GetFanzhenFirst(line[0].data(), step.data());
            e.m_bTranFirst = first >= 0 && first < n ? 1 : 0;
            e.m_bKnitPass = !e.m_bTranFirst &&
                            CCompile::HasKnit(line[0].data(), step.data(), 1, n, CCPL::m_bActStep,
                                              e.m_nRowKnitOpt, nullptr) != 0;
            watch.Before(e, step);
            if (!LinePass(e, con, opt, optWidth, rows, linePtr, next[1].data(), step.data(),
                          loops.data(), scratch.data(), row, type, design0, design1,
                          designNext1, special)) {
                return 0;
            }
            if (watch.Stalled(e, step)) {
                CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, CCompile1::SrcRow(opt, optWidth, row));
                return 0;
            }
            finished = e.IsFinished(line[0].data(), step.data(), nullptr);
        }

        e.m_Cam.ClearCodeInfo();
        e.ProcessFanzhen(loops.data(), next[0].data());
        std::fill(scratch.begin(), scratch.end(), uint8_t{0});
        if ((type < 21 || type > 61) && MacroOpt(e, macro, kOptNoLink, at) == 0) {
            const int linked =
                con ? e.ProcessLinkWithNxtLineCon(opt, optWidth, rows, row, line[0].data(),
                                                  next[0].data(), loops.data(), scratch.data())
                    : e.ProcessLinkWithNxtLineDat(opt, optWidth, rows, row, line[0].data(),
                                                  next[0].data(), loops.data(), scratch.data());
            if (!linked) return 0;
        }

        e.m_nMacroLine = nextLine;
        std::fill(loops.begin(), loops.end(), uint8_t{0});
        std::fill(line[0].begin(), line[0].end(), uint8_t{0});
        std::fill(next[0].begin(), next[0].end(), uint8_t{0});
        std::fill(step.begin(), step.end(), uint8_t{1});
        nextLine = e.GetUnionNxtPos(design0, n, macro, e.m_nMacroLine);
        e.GetCurLineColor(design0, line[0].data(), n, macro, e.m_nMacroLine);
        e.GetCurLineColor(design0, next[0].data(), n, macro, nextLine);
    }
    return 1;
}

}  // namespace

int CCompile1::MakeUnionDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                int rows, int row) {
    return UnionRow(*this, false, planes, opt, width, optWidth, rows, static_cast<int16_t>(row));
}

int CCompile1::MakeUnionConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth,
                                int rows, int row) {
    return UnionRow(*this, true, planes, opt, width, optWidth, rows, static_cast<int16_t>(row));
}
