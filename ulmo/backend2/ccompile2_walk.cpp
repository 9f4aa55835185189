#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/backend2/ccompile2_walk.h"
#include "ulmo/engine/end_side_row.h"
#include "ulmo/engine/pass_watch.h"
#include "ulmo/engine/walk_rows.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/row_stride.h"
#include "ulmo/model/same_gauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/macro_expand.h"

using ulmo::StatusProgress;

namespace {

using Side = CCompile2::Side;

constexpr int kLoopLevelByte = 1;     // first loop level value: a change ends the pass
constexpr uint8_t kEmptyCamsPair = 2;  // byte 18 = 1 asks for two empty systems
constexpr int kPleatPastCanvas = -2;   // the pleat's rows would not fit the canvas
constexpr uint8_t kMaxVariant = 64;    // option byte 4: macro variants 1-64

bool AnySystemActs(const CCompile2& e) {
    for (int s = 0; s < e.m_nSysCams && s < 4; ++s) {
        if (!e.m_vActInfo[s].empty()) return true;
    }
    return false;
}

// The row's bookkeeping before its needles: direction rule, empty cam systems, the
// new-pass mark and a change of loop level. 0 when a pass could not be closed.
int PassBookkeeping(CCompile2& e, Side side, const uint8_t* opt, int optWidth, int i) {
    const uint8_t rule = e.OptByte(opt, optWidth, i, ZT_OPT::kSystemSelect);
    if (rule == 1 || rule == 2 || rule == 11 || rule == 12) {
        // The pass closes with the counter on the first system it did not reach, so
        // the control walk keeps the actions of every system the pass used; the turn
        // then starts the new pass on the rule's system.
        const uint8_t start = e.NextCamSystem(rule);
        if (start != e.m_nCurSys && AnySystemActs(e)) {
            if (!e.TurnPass(side, rule)) return 0;
        } else {
            e.m_nCurSys = start;
        }
    }
    bool holds = e.m_nCurSys > 1 || AnySystemActs(e);
    const int empty = e.OptByte(opt, optWidth, i, ZT_OPT::kEmptyRow) == 1
                          ? kEmptyCamsPair
                          : e.OptByte(opt, optWidth, i, ZT_OPT::kEmptyPasses);
    for (int k = 0; k < empty; ++k) {
        const int sys = std::clamp<int>(e.m_nCurSys, 1, 4) - 1;
        e.m_nSysDatLine[sys][0] = e.m_nSysDatLine[sys][1] = 0;
        e.m_nSysOptRow[sys] = static_cast<int16_t>(sys == 0 ? i : e.m_nSysOptRow[sys - 1]);
        ++e.m_nCurSys;
        holds = true;
        if (e.IsNeedTurn(rule) && !e.TurnPass(side, rule)) return 0;
    }
    e.m_nConMark = e.OptByte(opt, optWidth, i, ZT_OPT::kConMark);
    if (e.m_nConMark != 0 && holds) {
        if (!e.TurnPass(side, rule)) return 0;
        holds = false;
    }
    if (i > 0 && holds && e.OptByte(opt, optWidth, i - 1, kLoopLevelByte) !=
                              e.OptByte(opt, optWidth, i, kLoopLevelByte)) {
        if (!e.TurnPass(side, rule)) return 0;
    }
    return 1;
}

// After rows were inserted above the next row: the end row moved with them, the next
// rows are read again and the carriers planned anew.
void ReloadExpandedRow(CCompile2& e, uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                       WalkRows& w, int next) {
    if (const int height = CCPL::GetHeight(opt, optWidth, rows); height > 0) {
        e.m_nHeight = static_cast<int16_t>(height);
    }
    for (int p = 0; p < 3; ++p) CopyPlaneRow(w.next[p], planes[p], width, next);
    e.ShowGauzeDrt(planes, opt, width, optWidth, e.m_nHeight, e.m_pGauzeInfo.data(), 0);
}

// Macro colours in the next row: the needle walk draws them from their modules in the
// source pattern (a variant chosen first when the row has none), and the control walk
// meets the expanded design. 0 stops the walk after its status.
int ExpandNextMacroRow(CCompile2& e, uint8_t** planes, uint8_t* opt, int width, int optWidth,
                       int rows, WalkRows& w, int i) {
    const int next = i + 1;
    if (next >= e.m_nHeight || e.m_pMacroModule == nullptr || e.m_pMacroModule->empty()) return 1;
    uint8_t* record = opt + static_cast<size_t>(next) * ulmo::RowStride(optWidth);
    if (!CCompile2::IsMacroRow(w.next[0].data(), 1, e.m_nWidth, record)) return 1;
    const MacroSource src{CCPL::m_pSrcData, CCPL::m_pSrcOpt, width, optWidth, rows};
    const uint8_t variant = record[ZT_OPT::kSmallPicCount];
    int r = 0;
    if (variant < 1 || variant > kMaxVariant) {
        r = SelectMacroVariant(src, w.next[0].data(), *e.m_pMacroModule);
        if (r >= 0) record[ZT_OPT::kSmallPicCount] = static_cast<uint8_t>(r);
    }
    if (r >= 0) r = ExpandMacroRow(planes, width, rows, e.m_nHeight, opt, optWidth, src, *e.m_pMacroModule, next);
    if (r == kMacroUndefined) {
        CCPL::SendStatus(ZT_ST_CODE_UNDEFINED, CCompile::SrcRow(opt, optWidth, next));
        return 0;
    }
    if (r == kMacroOutOfRange) {
        CCPL::SendStatus(ZT_ST_MACRO_OUT_OF_RANGE, CCompile::SrcRow(opt, optWidth, next));
        return 0;
    }
    if (r < 0) {
        CCPL::SendStatus(ZT_ST_BEYOND_HEIGHT, 0);
        return 0;
    }
    ReloadExpandedRow(e, planes, opt, width, optWidth, rows, w, next);
    return 1;
}

// A pleat in the next row: the needle walk expands it into that row's plain knitting
// and the rows that move its loops over, and the control walk meets the expanded
// design. 0 stops the walk after its status.
int ExpandNextPleat(CCompile2& e, uint8_t** planes, uint8_t* opt, int width, int optWidth,
                    int rows, WalkRows& w, int i) {
    const int next = i + 1;
    if (next >= e.m_nHeight ||
        e.OptByte(opt, optWidth, next, ZT_OPT::kCancelKnit) != walk2::kPleatRow) {
        return 1;
    }
    const int expanded = CCPL::GetOverlapData(planes, width, rows, opt, next);
    if (expanded == kPleatPastCanvas) {
        CCPL::SendStatus(ZT_ST_BEYOND_HEIGHT, 0);
        return 0;
    }
    if (expanded < 0) {
        CCPL::SendStatus(ZT_ST_PLEAT_ERROR, CCompile::SrcRow(opt, optWidth, next));
        return 0;
    }
    if (expanded > 0) ReloadExpandedRow(e, planes, opt, width, optWidth, rows, w, next);
    opt[static_cast<size_t>(next) * ulmo::RowStride(optWidth) + ZT_OPT::kCancelKnit] = 0;
    return 1;
}

// Does row i take the automatic extra edge needle? Asked for with the compile options,
// for rows with carriers between two rows, when neither it nor the next row has its
// span fixed by codes that make no stitch.
bool WidensEdges(const CCompile2& e, int i) {
    constexpr uint32_t kAutoAddNeedleBit = 4;
    if ((e.m_nDrop4Tran & kAutoAddNeedleBit) == 0 || i <= 0 || i + 1 >= e.m_nHeight) return false;
    if (static_cast<size_t>(i) + 1 >= e.m_pGauzeInfo.size()) return false;
    const tagGAUZEINFO& g = e.m_pGauzeInfo[static_cast<size_t>(i)];
    return g.wGauzeMask != 0 && g.bCompleted == 0 && e.m_pGauzeInfo[static_cast<size_t>(i) + 1].bCompleted == 0;
}

// Rows i + 2 and i + 3 of a plane for the intarsia pairs of knit type 71, after its
// caller's copies of rows i and i + 1; none past the design's end.
std::array<uint8_t*, 4> PairRows(const CCompile2& e, uint8_t* plane, int width, std::vector<uint8_t>& cur,
                                 std::vector<uint8_t>& next, int i) {
    std::array<uint8_t*, 4> out = {cur.data(), next.data(), nullptr, nullptr};
    for (int k = 2; k < 4; ++k) {
        if (i + k < e.m_nHeight) out[k] = plane + static_cast<size_t>(i + k) * ulmo::RowStride(width);
    }
    return out;
}

// One sweep over row i by the compiler of its kind: intarsia, V-neck and jacquard rows
// on their knitting steps, everything else (and the transfers of every kind) as plain
// rows. Intarsia rows of knit type 71 are compiled whole, with the next row when it is
// one too, in one call that sets whole. 0 stops.
int DispatchSweep(CCompile2& e, Side side, uint8_t** planes, uint8_t* opt, int width, int optWidth,
                  int rows, WalkRows& w, int16_t i, int16_t wd0, int& done, bool& edgesWidened,
                  bool& whole) {
    const bool con = side == Side::Con;
    const uint8_t type = e.OptByte(opt, optWidth, i, ZT_OPT::kKnitType);
    const uint8_t face = e.OptByte(opt, optWidth, i, ZT_OPT::kTflwFace);
    const bool vNeck =
        type == 91 ||
        ((face == ZT_OPT::kFaceVNeckLeft || face == ZT_OPT::kFaceVNeckRight) && type != 81);
    const bool knitting = !e.m_bTranFirst && e.m_bKnitPass;
    // The one walk of both files knows plain rows only: it gives up on any other kind.
    if (side == Side::Both) {
        if ((knitting && (type == 81 || vNeck || CCompile::IsTflwKnitType(type))) ||
            type == ZtKnit::kFastIntasia) {
            return 0;
        }
    }
    if ((type == 81 || vNeck) && knitting) {
        uint8_t* next1 = w.next[1].data();
        const auto wdNext1 = static_cast<int16_t>(CCompile::GetWidth(next1, e.m_nWidth));
        uint8_t* step = w.step.data();
        done = 1;
        if (type == 81) {
            return con ? e.ProcessYintaCon(opt, optWidth, rows, w.curPtr, next1, step, i, wd0, wdNext1)
                       : e.ProcessYintaDat(opt, optWidth, rows, w.curPtr, next1, step, i, wd0, wdNext1);
        }
        return con ? e.ProcessVCllrCon(opt, optWidth, rows, w.curPtr, next1, step, i, wd0, wdNext1)
                   : e.ProcessVCllrDat(opt, optWidth, rows, w.curPtr, next1, step, i, wd0, wdNext1);
    }
    if (CCompile::IsTflwKnitType(type) && knitting && face != ZT_OPT::kFaceVNeckLeft &&
        face != ZT_OPT::kFaceVNeckRight) {
        // Controller types 1-4 have no programme form for seven colours or more.
        if (type >= 72 && e.m_nMacType >= 1 && e.m_nMacType <= 4) {
            CCPL::SendStatus(ZT_ST_KNIT_TYPE_ERROR, CCompile::SrcRow(opt, optWidth, i));
            return 0;
        }
        std::vector<tagSUOGU> sections;
        CGauze::ReadYintaGauze(w.cur[2].data(), sections, 0, e.m_nWidth - 1);
        const bool second = std::find_if(sections.begin(), sections.end(), CSameGauze(1)) != sections.end();
        const int16_t wd1 = static_cast<int16_t>(CCompile::GetWidth(w.cur[1].data(), e.m_nWidth));
        uint8_t* step = w.step.data();
        int ok;
        if (second) {
            ok = con ? e.ProcessTFlwCon2(opt, optWidth, rows, w.curPtr, step, i, wd0, wd1)
                     : e.ProcessTFlwDat2(opt, optWidth, rows, w.curPtr, step, i, wd0, wd1);
        } else {
            ok = con ? e.ProcessTFlwCon(opt, optWidth, rows, w.curPtr, step, i, wd0, wd1)
                     : e.ProcessTFlwDat(opt, optWidth, rows, w.curPtr, step, i, wd0, wd1);
        }
        done = 1;
        return ok;
    }
    if (type == ZtKnit::kFastIntasia) {
        std::array<uint8_t*, 4> rows0 = PairRows(e, planes[0], width, w.cur[0], w.next[0], i);
        std::array<uint8_t*, 4> rows1 = PairRows(e, planes[1], width, w.cur[1], w.next[1], i);
        done = 1;
        whole = true;
        return con ? e.ProcessYintaCon3(opt, optWidth, rows, rows0.data(), rows1.data(), e.m_nWidth, i)
                   : e.ProcessYintaDat3(opt, optWidth, rows, rows0.data(), rows1.data(), e.m_nWidth, i);
    }
    if (!edgesWidened && WidensEdges(e, i)) {
        // Once per row: the edge adjustments it leaves are meant for the next row.
        e.AutoAddNeedle(w.cur[0].data(), w.next[0].data(), e.m_nWidth, i);
        edgesWidened = true;
    }
    if (side == Side::Both) {
        return e.ProcessNormalFlwBoth(opt, optWidth, w.curPtr, w.machine.data(), w.step.data(), i,
                                      wd0, done);
    }
    return con ? e.ProcessNormalFlwCon(opt, optWidth, rows, w.curPtr, w.machine.data(),
                                       w.step.data(), w.bed.data(), i, wd0, done, nullptr)
               : e.ProcessNormalFlwDat(opt, optWidth, rows, w.curPtr, w.machine.data(),
                                       w.step.data(), w.bed.data(), i, wd0, done, nullptr);
}

// Row i of the walk: the rows it took (2 when an intarsia pair of knit type 71 compiled
// the next row with it), 0 when the walk ends (the failing step has reported).
int WalkRow(CCompile2& e, Side side, uint8_t** planes, uint8_t* opt, int width, int optWidth,
            int rows, WalkRows& w, CPassWatch& watch, int16_t i) {
    const bool con = side == Side::Con;
    // What each file's walk alone does: the one walk of both does both.
    const bool lines = side != Side::Con;
    const bool records = side != Side::Dat;
    const bool both = side == Side::Both;
    // The smart passes rewrite the rows they start at into rows the walk compiles; the
    // one walk takes no design where one starts (WalksOnce).
    if (side == Side::Dat && !e.RunSmartSystems(planes, opt, width, optWidth, rows, i)) return 0;
    if (e.m_nMacType == 5) {
        if (!e.StartSectionStep(side, opt, optWidth, i)) return 0;
        if (e.m_nCurSys == 1) e.TGauzeForQdb(i, side);
    }
    e.m_nMacroNo = 64;
    e.m_nMacroLine = 64;
    if (!PassBookkeeping(e, side, opt, optWidth, i)) return 0;
    if (i > 0) {
        const uint8_t knot = e.OptByte(opt, optWidth, i - 1, ZT_OPT::kKnotGauze);
        if (ulmo::IsValidGauze(knot) &&
            (both || !(con ? e.YarnKnotCon(i, knot) : e.YarnKnotDat(i, knot)))) {
            return 0;
        }
    }

    e.m_Cam.ClearCodeInfo();
    e.m_vSuoguPair.clear();
    e.m_bKnitPass = e.m_bTranFirst = 0;
    w.Load(planes, width, i);
    std::fill(e.m_LinkTran.begin(), e.m_LinkTran.end(), uint8_t{0});
    uint8_t* cur0 = w.cur[0].data();
    const uint8_t macro = e.OptByte(opt, optWidth, i, ZT_OPT::kMacro);
    if (macro >= 1 && macro <= 64 && CCompile::HasUnion(cur0, e.m_nWidth)) {
        if (both) return 0;
        return con ? e.MakeUnionConFile(planes, opt, width, optWidth, rows, i)
                   : e.MakeUnionDatFile(planes, opt, width, optWidth, rows, i);
    }
    if (i < e.m_nHeight - 1) {
        for (int p = 0; p < 3; ++p) CopyPlaneRow(w.next[p], planes[p], width, i + 1);
        const uint8_t nextMacro = e.OptByte(opt, optWidth, i + 1, ZT_OPT::kMacro);
        if (nextMacro >= 1 && nextMacro <= 64) e.GetNxtLineColor(w.next[0].data(), e.m_nWidth, nextMacro - 1);
    }

    int finished = e.IsFinished(cur0, w.step.data(), nullptr);
    e.ReadRowFlags(opt, optWidth, i, cur0);

    const uint8_t type = e.OptByte(opt, optWidth, i, ZT_OPT::kKnitType);
    if (lines) {
        int needle = e.CheckIron(cur0, type);
        if (needle == 0) needle = e.CheckTriangle(cur0, type);
        if (needle != 0) {
            CCPL::SendStatus(ZT_ST_CAM_ERROR,
                             (CCompile::SrcRow(opt, optWidth, i) & 0xFFFF) | (needle << 16));
            return 0;
        }
    }

    const int16_t wd0 = static_cast<int16_t>(CCompile::GetWidth(cur0, e.m_nWidth));
    int done = 0;
    e.m_nCompileFlags &= ~(0xFFu << 5);
    watch.NewRow();
    bool edgesWidened = false;
    bool whole = false;
    while (!finished && !whole) {
        StartSweep(e, w);
        if (records && e.m_bKnitPass && e.m_nFirstKnitRow == 0) {
            e.m_nFirstKnitRow = static_cast<uint16_t>(i + 1);
        }
        e.m_bCamFull = 0;

        watch.Before(e, w.step);
        if (!DispatchSweep(e, side, planes, opt, width, optWidth, rows, w, i, wd0, done, edgesWidened,
                           whole)) {
            return 0;
        }
        if (!whole && watch.Stalled(e, w.step)) {
            const int pending = e.GetFanzhenFirst(cur0, w.step.data());
            const auto stuck = std::find_if(w.step.begin(), w.step.end(), [](uint8_t s) { return s < 4; });
            const int needle = pending >= 0 ? pending : static_cast<int>(stuck - w.step.begin());
            CCPL::SendStatus(ZT_ST_CAM_ERROR,
                             (CCompile::SrcRow(opt, optWidth, i) & 0xFFFF) | ((needle + 1) << 16));
            return 0;
        }
        finished = e.IsFinished(cur0, w.step.data(), nullptr);
    }

    e.m_Cam.ClearCodeInfo();
    if (lines && !ExpandNextMacroRow(e, planes, opt, width, optWidth, rows, w, i)) return 0;
    if (lines && !ExpandNextPleat(e, planes, opt, width, optWidth, rows, w, i)) return 0;
    const bool jacquard = CCompile::IsTflwKnitType(type);
    if (jacquard) {
        // A jacquard row leaves no loops for the link to move.
        std::fill(w.bed.begin(), w.bed.end(), uint8_t{0});
        std::fill(e.m_pLoopCount.begin(), e.m_pLoopCount.end(), tagKNITINFO{});
    } else {
        e.ProcessFanzhen(w.bed.data(), w.next[0].data());
    }
    std::fill(w.machine.begin(), w.machine.end(), uint8_t{0});
    const bool pair = type == ZtKnit::kFastIntasia;
    if (i != e.m_nHeight - 1 && !jacquard && !pair &&
        e.OptByte(opt, optWidth, i, ZT_OPT::kNoLink) == 0) {
        if (e.m_bLinkHandOver) e.GetNextFanzhenFirst(w.next[0].data(), e.m_nWidth, e.m_LinkTran.data());
        const int linked =
            both  ? e.ProcessLinkWithNxtLineBoth(opt, optWidth, i, cur0, w.next[0].data(),
                                                 w.bed.data(), w.machine.data())
            : con ? e.ProcessLinkWithNxtLineCon(opt, optWidth, rows, i, cur0, w.next[0].data(),
                                                w.bed.data(), w.machine.data())
                  : e.ProcessLinkWithNxtLineDat(opt, optWidth, rows, i, cur0, w.next[0].data(),
                                                w.bed.data(), w.machine.data());
        if (!linked) return 0;
    }
    if (pair) {
        const bool second = i + 1 < e.m_nHeight &&
                            e.OptByte(opt, optWidth, i + 1, ZT_OPT::kKnitType) == ZtKnit::kFastIntasia;
        return second ? 2 : 1;
    }
    if (const uint8_t slot = e.OptByte(opt, optWidth, i, ZT_OPT::kCamSlot)) e.m_Cam.SetLastCamGauze(slot);
    return 1;
}

}  // namespace

namespace walk2 {

int WalkAllRows(CCompile2& e, Side side, uint8_t** planes, uint8_t* opt, int width, int optWidth,
                int rows, int* lastTurn) {
    WalkRows w(e.m_nWidth);
    CPassWatch watch;
    // The link reads the transfers a row handed over as its preset link transfers.
    e.m_LinkTran.assign(static_cast<size_t>(e.m_nWidth), 0);
    e.m_pLinkTran = e.m_LinkTran.data();
    struct Unset {
        CCompile2& e;
        ~Unset() { e.m_pLinkTran = nullptr; }
    } unset{e};
    if (!WalkEveryRow(e, false, [&](int16_t i) {
            return WalkNotingTurns(e, i, lastTurn, [&] {
                return WalkRow(e, side, planes, opt, width, optWidth, rows, w, watch, i);
            });
        })) {
        return 0;
    }
    // Only a pass that holds actions closes: a turn under rules 1, 2 and 12 leaves the
    // counter on system 2 of a pass that never moves.
    if (!AnySystemActs(e)) return 1;
    return WalkNotingTurns(e, e.m_nHeight - 1, lastTurn, [&] {
        return e.TurnPass(side, e.OptByte(opt, optWidth, e.m_nHeight - 1, ZT_OPT::kSystemSelect));
    });
}

int WriteNeedleFile(CCompile2& e, const std::string& path) {
    CCPL::SendStatus(ZT_ST_PROGRESS, StatusProgress(100, true));
    if (e.m_nDatCount > 0) {
        if (const int code = e.WriteDatFile(path)) {
            CCPL::SendStatus(code, 0);
            return 0;
        }
    }
    CCPL::SendDatLines(e.m_nDatCount);
    return 1;
}

int EndControlFile(CCompile2& e, uint8_t** planes, uint8_t* opt, int width, int optWidth,
                   int lastTurn) {
    if (e.m_bDirection != 0) {
        CCPL::SendStatus(ZT_ST_END_ON_RIGHT,
                         EndSideRowValue(e, planes, opt, width, optWidth, lastTurn));
        return e.EndControlWalk(0);
    }
    CCPL::SendStatus(ZT_ST_PROGRESS, StatusProgress(100, true));
    if (!e.MarkProgramEnd(CCompile::EndMark::SetOne)) return e.EndControlWalk(0);
    CCPL::SendConLines(e.m_nConCount);
    return e.EndControlWalk(1);
}

}  // namespace walk2

int CCompile2::MakeDatFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& path) {
    const LineStream streamed(*this);
    PushLine();
    m_TflwPasses.Clear();
    if (!walk2::WalkAllRows(*this, Side::Dat, planes, opt, width, optWidth, rows)) return 0;
    return walk2::WriteNeedleFile(*this, path);
}

int CCompile2::MakeConFile(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows) {
    int lastTurn = -1;
    if (!walk2::WalkAllRows(*this, Side::Con, planes, opt, width, optWidth, rows, &lastTurn))
        return EndControlWalk(0);
    return walk2::EndControlFile(*this, planes, opt, width, optWidth, lastTurn);
}
