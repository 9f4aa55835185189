#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ulmo/backend1/ccompile1.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/park_carriers.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/status_codes.h"

using ulmo::ACT_CABLE_DOWN;
using ulmo::ACT_CABLE_UP;
using ulmo::IsKnitAction;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;
using ulmo::ParkCarriersAfterPass;

namespace {

constexpr uint32_t kActionKeys = 1u << 13;  // m_nCompileFlags: code records keyed by action

// One call of the plain-row walk. Both twins take every decision here; the files
// only choose what a closed pass becomes: the needle-row side stores machine rows and
// counts control lines itself, the control side builds control records, the one walk
// of both does both.
class PlainWalk1 {
public:
    PlainWalk1(CCompile1& e, CCompile1::WalkFiles files, uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* machine,
               uint8_t* step, int16_t row, int16_t wd0, int& special)
        : e_(e),
          dat_(files != CCompile1::WalkFiles::Con),
          con_(files != CCompile1::WalkFiles::Dat),
          opt_(opt),
          optWidth_(optWidth),
          codes_(cur[0]),
          machine_(machine),
          step_(step),
          row_(row),
          wd0_(wd0),
          special_(special),
          acts_(std::move(e.m_vPlainActs)) {
        acts_.clear();
    }
    ~PlainWalk1() { e_.m_vPlainActs = std::move(acts_); }
    PlainWalk1(const PlainWalk1&) = delete;
    PlainWalk1& operator=(const PlainWalk1&) = delete;

    int Run() {
        const CStepFactsScope facts(e_.m_stepFacts, codes_, step_, e_.m_nWidth);
        cam1_ = 4;
        cam2_ = special_ ? 4 : e_.GetStartCode(codes_);
        special_ = 0;
        e_.m_bHasJiaFZ = 0;
        if (e_.m_nWidth <= 0) return 1;
        for (;;) {
            const End end = Sweep();
            if (end == End::kFail) return 0;
            if (end == End::kReturn) return 1;
            if (end == End::kLeave) break;
            if (!ClosePass()) return 0;
        }
        if (!ClosePass()) return 0;
        KeepMachineRow();
        return 1;
    }

private:
    // How a sweep ended: the call closes its pass and ends, the pass is closed and a
    // new sweep follows, the call ends at once, or a failure was reported.
    enum class End { kLeave, kNext, kReturn, kFail };

    uint8_t* Block() { return e_.m_bSysGauze[std::clamp<int>(e_.m_nCurSys, 1, 4) - 1]; }

    // The machine row is shared by the passes of the call; it becomes one .dat line
    // when any of them wrote into it.
    void KeepMachineRow() {
        if (std::all_of(machine_, machine_ + e_.m_nWidth, [](uint8_t b) { return b == 0; })) return;
        if (dat_) {
            e_.StoreLine(machine_);
        } else {
            ++e_.m_nDatCount;
        }
    }

    End Sweep() {
        const int width = e_.m_nWidth;
        for (int n = 0; n < width; ++n) {
            if (n == 0) {
                const End start = StartPass();
                if (start != End::kLeave) return start;
            }
            const uint8_t a = ulmo::ActionAt(codes_[n], step_[n]);
            e_.m_bTranAllowed = 0;
            if (a == 0) {
                // No action at its step: the needle takes no part in the pass.
                if (n == width - 1) return EndSweep();
                continue;
            }
            if (CCompile::IsPlainStitch(codes_[n], a) && e_.KnitsOn(codes_, step_, n, acts_)) {
                // A knitting needle is pending: the rest of the row is no pure transfer pass.
                e_.m_bNextTran = 0;
                n = PlaceStitchRun(n);
                if (n == width - 1) return EndSweep();
                continue;
            }
            const int r = e_.IsRightAct(codes_, step_, n, special_, acts_, tranPasses_, wd0_);
            if (special_) return End::kLeave;
            if (r == -1) return End::kNext;
            if ((r >> 16) != 0) {
                const int32_t src = CCompile1::SrcRow(opt_, optWidth_, row_) & 0xFFFF;
                CCPL::SendStatus(ZT_ST_CABLE_ERROR, src | (r & static_cast<int32_t>(0xFFFF0000)));
                return End::kFail;
            }
            if (r == 1) Place(n, a);
            if (n == width - 1) return EndSweep();
        }
        return End::kLeave;
    }

    // Sets up the pass at the first needle; kLeave means the sweep goes on.
    End StartPass() {
        acts_.clear();
        // No knitting left on the row: the scan for its beds can only say so.
        const CStepFacts* facts = e_.m_stepFacts.For(codes_, step_);
        const bool knitLeft = facts == nullptr || facts->AnyKnit();
        e_.m_bKnitPass = !e_.m_bTranFirst && knitLeft &&
                                 CCompile::AnyKnitAt(codes_, step_, 1, e_.m_nWidth,
                                                     CCPL::m_bActStep, e_.m_nRowKnitOpt, nullptr)
                             ? 1
                             : 0;
        if (e_.m_nTranMode != 0) {
            const uint32_t kept =
                (e_.m_nCompileFlags & CCompile::kTranKindMask) >> CCompile::kTranKindShift;
            e_.GetSeparateTranSect(codes_, step_, wd0_);
            const uint32_t kind =
                (e_.m_nCompileFlags & CCompile::kTranKindMask) >> CCompile::kTranKindShift;
            if (kept != 0 && kind != kept) {
                // A new kind of transfer section needs passes of its own.
                KeepMachineRow();
                special_ = 1;
                return End::kReturn;
            }
            e_.m_nCompileFlags |= kActionKeys;
            if (e_.m_bKnitPass) cam2_ = e_.GetStartCode(codes_);
        }

        uint8_t* block = Block();
        std::memset(block, 0, sizeof(e_.m_bSysGauze[0]));
        if (e_.m_bKnitPass) {
            e_.m_Cam.GetGauze(opt_, optWidth_, row_, block, e_.m_nSysCams == 3 ? 3 : 2);
            e_.ApplyMacroCarriers(block);
            if (block[0] == 0 && block[1] == 0) return CarrierError();
        }
        const int side = e_.m_bKnitPass ? e_.m_Gauze.CheckGauzePos(block, e_.m_bDirection) : 1;
        if (side == 0) return CarrierError();
        if (side == 2) {
            // The carrier waits on the other side: an empty pass brings the carriage.
            e_.SetPassStart(0);
            return End::kNext;
        }
        e_.SetPassStart(static_cast<uint16_t>(e_.m_nDatCount + 1));
        if (con_) e_.m_nSysOptRow[0] = row_;
        return End::kLeave;
    }

    End CarrierError() {
        CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, CCompile1::SrcRow(opt_, optWidth_, row_));
        return End::kFail;
    }

    // The carrier bits of the pass's carrier and partner, found again only when they
    // change: every needle of a knitting pass marks them.
    uint16_t CarrierMask(const uint8_t* block) {
        if (!maskKnown_ || block[0] != maskOf_[0] || block[1] != maskOf_[1]) {
            maskOf_[0] = block[0];
            maskOf_[1] = block[1];
            mask_ = static_cast<uint16_t>(CCPL::GetMaskFromGauze(block[0]) |
                                          CCPL::GetMaskFromGauze(block[1]));
            maskKnown_ = true;
        }
        return mask_;
    }

    // The plain stitches from needle n on, placed as Place would; the run's last needle.
    int PlaceStitchRun(int n) {
        tagLINEDATA* head = dat_ && e_.m_bKnitPass ? &e_.HeadLine() : nullptr;
        return e_.PlacePlainStitchRun(codes_, step_, machine_, n, row_, Block(), head,
                                      e_.m_vActInfo[0], firstKnit_, nullptr);
    }

    void Place(int n, uint8_t a) {
        if (con_ && (a == ACT_CABLE_UP || a == ACT_CABLE_DOWN)) {
            e_.m_nPassRock = static_cast<int16_t>(CCompile::GetSuoguRockNum(e_.m_vSuoguPair, n));
        }
        e_.ProcessAct(codes_, machine_, step_[n], row_, n, static_cast<uint16_t>(wd0_), cam1_,
                      cam2_);
        if (static_cast<size_t>(n) < e_.m_pTranMask.size()) {
            e_.m_pTranMask[n] = static_cast<uint8_t>(e_.m_bTranAllowed);
        }
        const uint8_t* block = Block();
        if (dat_ && e_.m_bKnitPass) {
            tagLINEDATA& head = e_.HeadLine();
            if (static_cast<size_t>(n) < head.pGauzeMask.size()) {
                head.pGauzeMask[n] |= CarrierMask(block);
            }
            head.bGauze = 1;
            head.bDirection = e_.m_bDirection;
        }
        CCompile::AddActInfo(e_.m_vActInfo[0], tagACTINFO{a, e_.CamNibble(codes_, step_, machine_, n)});
        const uint8_t before = step_[n];
        CCompile1::StepOn(codes_, step_, n);
        e_.m_stepFacts.Moved(n, before);

        if (IsKnitAction(a)) e_.FollowStitch(block, n, firstKnit_);
    }

    End EndSweep() {
        const uint8_t* block = Block();
        if (e_.m_bKnitPass) {
            e_.m_Gauze.ShiftGauzeDrt(block[0]);
            // A partner equal to the carrier is the same carrier: it turns once.
            if (block[1] != block[0]) e_.m_Gauze.ShiftGauzeDrt(block[1]);
            if (dat_ && e_.m_nMacType == 5) ParkCarriersAfterPass(e_, machine_, row_, true);
        }
        e_.m_bKnitPass = 0;

        if (e_.m_bTranFirst) {
            if (e_.m_nTranMode == 0) return End::kLeave;
            ++tranPasses_;
            const int next = e_.GetFanzhenFirst(codes_, step_);
            return next < 0 || next >= e_.m_nWidth ? End::kLeave : End::kNext;
        }
        if ((e_.m_bHasJiaFZ && !e_.m_bNextTran) || e_.IsFinished(codes_, step_, nullptr)) {
            special_ = 1;
            return End::kLeave;
        }
        if (e_.m_nTranMode != 0) {
            const auto& acts = e_.m_vActInfo[0];
            const uint8_t last = acts.empty() ? 0 : acts.back().bAct;
            if (e_.m_bNextTran || e_.m_bRockPending || IsTranAction(last) || IsRockLetter(last)) {
                ++tranPasses_;
            }
            if (tranPasses_ >= 2) {
                tranPasses_ = 0;
                if (e_.m_bHasJiaFZ) {
                    special_ = 1;
                    return End::kLeave;
                }
            }
        }
        return End::kNext;
    }

    // Closes the carriage pass; a pass that started but holds no action is not closed.
    int ClosePass() {
        if (e_.m_vActInfo[0].empty() && e_.m_nSysDatLine[0][0] != 0) return 1;
        if (con_) {
            if (!e_.FillConline(0)) return 0;
        } else {
            // The same repeat for a drop that closing a control record makes.
            const bool repeat = e_.m_nSysCams == 1 && e_.m_bNoSecondRec == 0 &&
                                !e_.m_vActInfo[0].empty() &&
                                ulmo::IsDropAction(e_.m_vActInfo[0].back().bAct);
            e_.EmptyTraverseDat();
            if (repeat) e_.EmptyTraverseDat();
            e_.m_nCurSys = 1;
            e_.m_vActInfo[0].clear();
            // Leave the pass state as closing a control record does.
            e_.SetPassStart(0);
        }
        std::fill(e_.m_pTranMask.begin(), e_.m_pTranMask.end(), 0);
        return 1;
    }

    CCompile1& e_;
    const bool dat_;  // machine rows
    const bool con_;  // control records
    uint8_t* opt_;
    const int optWidth_;
    uint8_t* codes_;
    uint8_t* machine_;
    uint8_t* step_;
    const int16_t row_;
    const int16_t wd0_;
    int& special_;

    std::vector<tagACT> acts_;
    uint8_t cam1_ = 4;
    uint8_t cam2_ = 4;
    int tranPasses_ = 0;
    int firstKnit_ = -1;
    bool maskKnown_ = false;
    uint8_t maskOf_[2] = {};
    uint16_t mask_ = 0;
};

}  // namespace

int CCompile1::ProcessNormalFlwDat(uint8_t* opt, int optWidth, int, uint8_t** cur,
                                   uint8_t* machine, uint8_t* step, uint8_t*, int16_t row,
                                   int16_t wd0, int& special) {
    return PlainWalk1(*this, WalkFiles::Dat, opt, optWidth, cur, machine, step, row, wd0, special).Run();
}

int CCompile1::ProcessNormalFlwCon(uint8_t* opt, int optWidth, int, uint8_t** cur,
                                   uint8_t* machine, uint8_t* step, uint8_t*, int16_t row,
                                   int16_t wd0, int& special) {
    return PlainWalk1(*this, WalkFiles::Con, opt, optWidth, cur, machine, step, row, wd0, special).Run();
}

int CCompile1::ProcessNormalFlwBoth(uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* machine,
                                    uint8_t* step, int16_t row, int16_t wd0, int& special) {
    return PlainWalk1(*this, WalkFiles::Both, opt, optWidth, cur, machine, step, row, wd0, special).Run();
}
