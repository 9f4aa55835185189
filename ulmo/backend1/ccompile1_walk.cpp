/*
 * Turns the pattern rows into carriage passes and writes the resulting needle and control files.
 * For each row the walk resets the per-row engine state, loads the plane rows, repeats passes
 * until the step row shows the row finished, then links it with the next row. The side value
 * decides whether machine rows, control records or both come out of the same steps. The step row
 * and the engine's flags carry progress from one pass to the next. The needle file has to be made
 * before the control files, whose writer checks its own state against the needle image and row
 * count left in the engine.
 */
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/atomic_file.h"
#include "ulmo/backend1/ccompile1.h"
#include "ulmo/backend1/ccompile1_walk.h"
#include "ulmo/engine/end_side_row.h"
#include "ulmo/engine/pass_watch.h"
#include "ulmo/engine/walk_rows.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

using ulmo::IsValidGauze;
using ulmo::StatusProgress;
using ulmo::StatusRowCol;

namespace {

using WalkSide = CCompile1::WalkFiles;
using walk1::WalkAllRows1;
using walk1::WriteControlFiles;
using walk1::WriteNeedleFile;

constexpr uint32_t kTranSectBits = 0x1FFu << 5;      // m_nCompileFlags bits 5-13

// Dispatches one carriage pass of row i to its row kind; 0 ends the walk.
int DispatchPass(CCompile1& e, WalkSide side, uint8_t* opt, int optWidth, int rows, WalkRows& w,
                 int16_t i, int& special) {
    const int16_t width = e.m_nWidth;
    uint8_t* cur0 = w.cur[0].data();
    const int16_t wd0 = static_cast<int16_t>(CCompile::GetWidth(cur0, width));
    const uint8_t type = e.OptByte(opt, optWidth, i, ZT_OPT::kKnitType);
    const bool knitPass = !e.m_bTranFirst && e.m_bKnitPass;
    const bool con = side == WalkSide::Con;
    // The one walk of both files knows plain rows only (WalkRow1 saw to it).
    if (side == WalkSide::Both) {
        return e.ProcessNormalFlwBoth(opt, optWidth, w.curPtr, w.machine.data(), w.step.data(), i, wd0,
                                      special);
    }

    if (knitPass && CCompile1::IsTflwKnitType(type)) {
        // The controllers of types 1-4 have no program form for these jacquard kinds.
        if (type >= 72 && e.m_nMacType >= 1 && e.m_nMacType <= 4) return 0;
        // A backing row holding 1 anywhere has runs of plain knitting beside its colours.
        const uint8_t* backing = w.cur[2].data();
        // A negative width is taken as 0, so the end pointer cannot fall before the start and the
        // search finds nothing.
        const uint8_t* backingEnd = backing + std::max<int>(width, 0);
        const bool second = std::find(backing, backingEnd, uint8_t{1}) != backingEnd;
        const int16_t wd1 = static_cast<int16_t>(CCompile::GetWidth(w.cur[1].data(), width));
        int ok;
        if (second) {
            ok = con ? e.ProcessTFlwCon2(opt, optWidth, rows, w.curPtr, w.step.data(), i, wd0, wd1)
                     : e.ProcessTFlwDat2(opt, optWidth, rows, w.curPtr, w.step.data(), i, wd0, wd1);
        } else {
            ok = con ? e.ProcessTFlwCon(opt, optWidth, rows, w.curPtr, w.step.data(), i, wd0, wd1)
                     : e.ProcessTFlwDat(opt, optWidth, rows, w.curPtr, w.step.data(), i, wd0, wd1);
        }
        // Marks the row as handled by a special kind only after success; a 0 goes back unchanged
        // and ends the walk.
        if (ok) special = 1;
        return ok;
    }
    if (knitPass && (type == 81 || type == 91)) {
        uint8_t* next1 = w.next[1].data();
        const int16_t wn1 = static_cast<int16_t>(CCompile::GetWidth(next1, width));
        int ok;
        if (type == 81) {
            ok = con ? e.ProcessYintaCon(opt, optWidth, rows, w.curPtr, next1, w.step.data(), i, wd0, wn1)
                     : e.ProcessYintaDat(opt, optWidth, rows, w.curPtr, next1, w.step.data(), i, wd0, wn1);
        } else {
            ok = con ? e.ProcessVCllrCon(opt, optWidth, rows, w.curPtr, next1, w.step.data(), i, wd0, wn1)
                     : e.ProcessVCllrDat(opt, optWidth, rows, w.curPtr, next1, w.step.data(), i, wd0, wn1);
        }
        if (ok) special = 1;
        return ok;
    }
    // Besides plain rows, this takes the passes of jacquard, intarsia and V-neck rows that are not
    // knitting passes, for instance a type 81 row while m_bTranFirst is set.
    return con ? e.ProcessNormalFlwCon(opt, optWidth, rows, w.curPtr, w.machine.data(),
                                       w.step.data(), w.bed.data(), i, wd0, special)
               : e.ProcessNormalFlwDat(opt, optWidth, rows, w.curPtr, w.machine.data(),
                                       w.step.data(), w.bed.data(), i, wd0, special);
}

// The empty carriage pass that option byte 18 asks for after a row.
int EmptyPassAfterRow(CCompile1& e, WalkSide side, const uint8_t* opt, int optWidth, int rows) {
    if (side == WalkSide::Con) {
        return e.UsesConLine() ? e.FillConNull(opt, optWidth, rows)
                               : e.FillCntNull(opt, optWidth, rows);
    }
    // The needle side writes no record here: it turns the carriage, empties the pass state so that
    // nothing of the finished row leaks into the next, and counts one control line for the empty
    // pass.
    e.ReverseCarriage();
    for (auto& acts : e.m_vActInfo) acts.clear();
    std::memset(e.m_nSysDatLine, 0, sizeof(e.m_nSysDatLine));
    e.ClearGauzeBlocks();
    ++e.m_nConCount;
    e.m_nCurSys = 1;
    return 1;
}

// Row i of the walk; 0 ends the walk (the failing step has reported).
int WalkRow1(CCompile1& e, WalkSide side, uint8_t** planes, uint8_t* opt, int width, int optWidth,
             int rows, WalkRows& w, CPassWatch& watch, int16_t i) {
    const int height = e.m_nHeight;
    const bool con = side == WalkSide::Con;
    const bool both = side == WalkSide::Both;
    // What each file's walk alone does: the one walk of both does both.
    const bool records = side != WalkSide::Dat;
    const bool lines = side != WalkSide::Con;
    // The one walk of both files gives up on a row outside its rule.
    if (both && !e.OneWalkTakesRow(opt, optWidth, i, planes[0] + static_cast<size_t>(i) * ulmo::RowStride(width))) {
        return 0;
    }
    e.m_nMacroNo = 64;
    e.m_nMacroLine = 64;
    e.m_nConMark = e.OptByte(opt, optWidth, i, ZT_OPT::kConMark);

    if (i > 0) {
        // A knot belongs to the row before, so row 5 acts on the byte of row 4, and row 0 has none
        // to act on.
        const uint8_t knot = e.OptByte(opt, optWidth, i - 1, ZT_OPT::kKnotGauze);
        if (IsValidGauze(knot)) con ? e.YarnKnotCon(i, knot) : e.YarnKnotDat(i, knot);
    }

    e.m_Cam.ClearCodeInfo();
    e.m_vSuoguPair.clear();
    e.m_bKnitPass = e.m_bTranFirst = e.m_bNextTran = e.m_bRockPending = 0;
    e.ClearGauzeBlocks();
    if (records) {
        e.m_nYintaWord = 0;
        e.m_nGauzeGroup = 0;
    }

    w.Load(planes, width, i);

    uint8_t* cur0 = w.cur[0].data();
    if (CCompile::HasUnion(cur0, e.m_nWidth)) {
        // A union row leaves here with the result of its own walk, so the pass loop, the link and
        // the empty pass below do not run for it.
        return con ? e.MakeUnionConFile(planes, opt, width, optWidth, rows, i)
                   : e.MakeUnionDatFile(planes, opt, width, optWidth, rows, i);
    }
    if (i < height - 1) {
        for (int p = 0; p < 3; ++p) CopyPlaneRow(w.next[p], planes[p], width, i + 1);
        const uint8_t macro = e.OptByte(opt, optWidth, i + 1, ZT_OPT::kMacro);
        // The macro byte counts from 1: a byte of 3 gives index 2, while 0 and 1 both give index
        // 0.
        e.GetNxtLineColor(w.next[0].data(), e.m_nWidth, macro == 0 ? 0 : macro - 1);
    }

    // Asked before the first pass too, so a row with nothing to knit makes no pass but still goes
    // through the link step below.
    int finished = e.IsFinished(cur0, w.step.data(), nullptr);
    e.ReadRowFlags(opt, optWidth, i, cur0);

    const uint8_t type = e.OptByte(opt, optWidth, i, ZT_OPT::kKnitType);
    // Done wherever machine rows are made; a walk for the control files alone does not repeat it.
    // A nonzero result is the needle reported with the source row.
    if (lines) {
        if (const int needle = e.CheckTriangle(cur0, type)) {
            CCPL::SendStatus(ZT_ST_CAM_ERROR,
                             StatusRowCol(CCompile1::SrcRow(opt, optWidth, i), needle));
            return 0;
        }
    }

    int special = 0;
    // The mask is 0x3FE0, so bits 5 to 13 start each row cleared and the other compile flags keep
    // their values.
    e.m_nCompileFlags &= ~kTranSectBits;
    watch.NewRow();
    while (!finished) {
        StartSweep(e, w);
        if (records) e.m_bHasJiaFZ = 0;

        watch.Before(e, w.step);
        if (!DispatchPass(e, side, opt, optWidth, rows, w, i, special)) return 0;
        // The watch sees the engine and the step row before and after each pass. Without this
        // exit, a pass that brings the row no further would keep the loop running for good.
        if (watch.Stalled(e, w.step)) {
            CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, CCompile1::SrcRow(opt, optWidth, i));
            return 0;
        }
        finished = e.IsFinished(cur0, w.step.data(), nullptr);
    }

    e.m_Cam.ClearCodeInfo();
    e.ProcessFanzhen(w.bed.data(), w.next[0].data());
    // The link gets an empty machine row, so no selection from the last pass can end up in it.
    std::fill(w.machine.begin(), w.machine.end(), uint8_t{0});
    // The last row has no row to link with. Types 21 to 61 are left out with both ends included:
    // 20 and 62 link, 21 and 61 do not.
    if (i != height - 1 && (type < 21 || type > 61) &&
        e.OptByte(opt, optWidth, i, ZT_OPT::kNoLink) == 0) {
        const int linked =
            both  ? e.ProcessLinkWithNxtLineBoth(i, cur0, w.next[0].data(), w.bed.data(), w.machine.data())
            : con ? e.ProcessLinkWithNxtLineCon(opt, optWidth, rows, i, cur0, w.next[0].data(),
                                              w.bed.data(), w.machine.data())
                : e.ProcessLinkWithNxtLineDat(opt, optWidth, rows, i, cur0, w.next[0].data(),
                                              w.bed.data(), w.machine.data());
        if (!linked) return 0;
    }
    // Comes after the link, so the empty pass follows all the work of this row. The one walk of
    // both files has already refused a row with this byte at 1.
    if (e.OptByte(opt, optWidth, i, ZT_OPT::kEmptyRow) == 1) {
        return EmptyPassAfterRow(e, side, opt, optWidth, rows);
    }
    return 1;
}

}  // namespace

namespace walk1 {

int WalkAllRows1(CCompile1& e, WalkSide side, uint8_t** planes, uint8_t* opt, int width,
                 int optWidth, int rows, int* lastTurn, std::vector<int16_t>* walked) {
    // One set of row buffers and one watch serve the whole walk, so each row must reload or reset
    // what it uses.
    WalkRows w(e.m_nWidth);
    CPassWatch watch;
    return WalkEveryRow(e, side == WalkSide::Con, [&](int16_t i) {
        // Noted before the row is compiled, so a row that fails is in the list as well.
        if (walked != nullptr) walked->push_back(i);
        return WalkNotingTurns(e, i, lastTurn, [&] { return WalkRow1(e, side, planes, opt, width, optWidth, rows, w, watch, i); });
    });
}

void StartNeedleRows(CCompile1& e) {
    e.PushLine();
    e.m_TflwPasses.Clear();
}

int WriteNeedleFile(CCompile1& e, const std::string& path) {
    // A program of no machine row is no program: the machine and the readers refuse it.
    if (e.m_nDatCount <= 0) {
        CCPL::SendStatus(ZT_ST_WRITE_DAT_FAILED, 0);
        return 0;
    }
    CCPL::SendStatus(ZT_ST_PROGRESS, StatusProgress(100, true));
    // WriteDatFile returns 0 on success and otherwise the status code to send; the line count goes
    // out only once the file is written.
    if (const int code = e.WriteDatFile(path)) {
        CCPL::SendStatus(code, 0);
        return 0;
    }
    CCPL::SendDatLines(e.m_nDatCount);
    return 1;
}

int WriteControlFiles(CCompile1& e, uint8_t** planes, uint8_t* opt, int width, int optWidth,
                      int lastTurn, const std::string& basePath) {
    // The program must end with direction 0. Every way out of this function, good or bad, passes
    // through EndControlWalk, which gets the outcome.
    if (e.m_bDirection != 0) {
        CCPL::SendStatus(ZT_ST_END_ON_RIGHT, EndSideRowValue(e, planes, opt, width, optWidth, lastTurn));
        return e.EndControlWalk(0);
    }
    // Every record must name machine rows of the needle file already written: a control
    // walk that counted other rows than the needle-row walk would make a wrong program.
    const size_t datBytes = e.m_pDatImage.size() > 4 ? e.m_pDatImage.size() - 4 : 0;
    // The image holds 4 leading bytes and then one byte per needle for each machine row: 200 rows
    // of width 100 need 20004 bytes in all. An image of 4 bytes or fewer counts as holding no
    // rows.
    if (e.m_nWidth <= 0 || datBytes != static_cast<size_t>(std::max<int>(e.m_nDatCount, 0)) * e.m_nWidth) {
        CCPL::SendStatus(ZT_ST_WRITE_CON_FAILED, 0);
        return e.EndControlWalk(0);
    }
    CCPL::SendStatus(ZT_ST_PROGRESS, StatusProgress(100, true));
    // The end mark has to be set before the files are staged.
    if (!e.MarkProgramEnd(CCompile::EndMark::OrBit0)) return e.EndControlWalk(0);
    CCPL::SendConLines(e.m_nConCount);
    // Here 0 means success, the reverse of the walk functions.
    if (e.StageConFiles(basePath) != 0) return e.EndControlWalk(0);
    return e.EndControlWalk(1);
}

}  // namespace walk1

int CCompile1::MakeDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& path) {
    // Held by name so that it lives through both the walk and the writing of the file.
    const LineStream streamed(*this);
    walk1::StartNeedleRows(*this);
    // The file is written whole at the end; a folder that takes no file fails now.
    if (!zt::FolderTakesFiles(zt::FolderOf(path))) {
        SendStatus(ZT_ST_CREATE_DAT_FAILED, 0);
        return 0;
    }
    if (!WalkAllRows1(*this, WalkSide::Dat, planes, opt, width, optWidth, rows)) return 0;
    return WriteNeedleFile(*this, path);
}

int CCompile1::MakeConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& basePath) {
    m_nCurSys = 1;
    // Stays at -1 when the walk notes no turn of the carriage.
    int lastTurn = -1;
    if (!WalkAllRows1(*this, WalkSide::Con, planes, opt, width, optWidth, rows, &lastTurn))
        return EndControlWalk(0);
    return WriteControlFiles(*this, planes, opt, width, optWidth, lastTurn, basePath);
}
