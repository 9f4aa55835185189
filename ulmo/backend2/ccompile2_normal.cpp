#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/ccompile_act_classes.h"
#include "ulmo/engine/park_carriers.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/cgauze.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/warn_info.h"
#include "ulmo/model/zt_opt.h"

using ulmo::ACT_CABLE_DOWN;
using ulmo::ACT_CABLE_UP;
using ulmo::IsKnitAction;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;
using ulmo::IsValidGauze;
using ulmo::ParkCarriersAfterPass;

namespace {

constexpr uint32_t kTranKindReady = 1u << 13;   // the kind was prepared for this row
constexpr uint32_t kDropPostpone = 1u << 5;     // m_nDrop4Tran: a transfer was postponed
constexpr uint32_t kDropTranPasses = 0xFu << 6;  // m_nDrop4Tran: transfer pass counter
constexpr int kFarRows = 40;                    // beyond it type 5 moves far carriers away
// Sweeps in a row that place nothing before the row is taken for one that no system
// will ever place: this many rounds of every system and the turn, in both directions.
constexpr int kIdleCycles = 2;

bool IsMacroColour(uint8_t code) { return code >= 120 && code <= 183 && code != 157; }

// One call of the plain-row walk. Both twins take every decision here; the side flag
// only chooses what a machine row and a pass turn become: the needle side stores
// machine rows and turns the carriage itself, the control side counts the rows and
// closes each pass into a control record, the one walk of both files stores the rows
// and closes the records.
class PlainWalk {
public:
    PlainWalk(CCompile2& e, CCompile2::Side side, uint8_t* opt, int optWidth, uint8_t** cur,
              uint8_t* machine, uint8_t* step, int16_t row, int16_t wd0, int& done,
              const uint8_t* mask)
        : e_(e),
          dat_(side != CCompile2::Side::Con),
          side_(side),
          opt_(opt),
          optWidth_(optWidth),
          codes_(cur[0]),
          plane2_(cur[2]),
          machine_(machine),
          step_(step),
          row_(row),
          wd0_(wd0),
          done_(done),
          mask_(mask),
          acts_(std::move(e.m_vPlainActs)) {
        acts_.clear();
    }
    ~PlainWalk() { e_.m_vPlainActs = std::move(acts_); }
    PlainWalk(const PlainWalk&) = delete;
    PlainWalk& operator=(const PlainWalk&) = delete;

    int Run() {
        const CStepFactsScope facts(e_.m_stepFacts, codes_, step_, e_.m_nWidth);
        rock_ = 4;
        code_ = done_ ? 4 : e_.GetStartCode(codes_);
        done_ = 0;
        e_.m_bCamFull = 0;
        if (e_.m_nTranMode != 0 && TranKind() > 2) noMoreKnit_ = true;
        if (e_.m_nWidth <= 0) return 1;

        for (;;) {
            const End end = Sweeps();
            if (end == End::kFail) return 0;
            if (end == End::kReturn) return 1;
            if (end == End::kLeave) break;
            // Ran past the last needle: the sweep of a postponed last needle repeats.
            if (e_.m_bTranFirst) break;
            if (Finished()) {
                done_ = 1;
                break;
            }
        }
        return EndCall();
    }

private:
    enum class End { kLeave, kAgain, kReturn, kFail };

    uint32_t TranKind() const {
        return (e_.m_nCompileFlags & CCompile::kTranKindMask) >> CCompile::kTranKindShift;
    }
    int Sys() const { return std::clamp<int>(e_.m_nCurSys, 1, 4) - 1; }
    uint8_t* Block() { return e_.m_bSysGauze[Sys()]; }
    uint8_t Rule(int row) const { return e_.OptByte(opt_, optWidth_, row, ZT_OPT::kSystemSelect); }
    bool Finished() {
        if (!finished_) finished_ = e_.IsFinished(codes_, step_, mask_) != 0;
        return finished_;
    }
    bool MachineEmpty() const {
        return std::all_of(machine_, machine_ + e_.m_nWidth, [](uint8_t b) { return b == 0; });
    }

    // The needle loop; a new sweep starts at needle 0 after a sweep ended or a
    // system was skipped.
    End Sweeps() {
        const int width = e_.m_nWidth;
        int repeats = 0;
        int idleSystems = 0;
        for (int i = 0; i < width; ++i) {
            bool restart = false;
            if (i == 0) {
                const End start = SweepStart(restart);
                if (start != End::kAgain) return start;
            }
            if (!restart) {
                const End needle = StitchRunAt(i) ? PlaceStitchRun(i) : Needle(i, restart);
                if (needle != End::kAgain) return needle;
                if (!restart && i == width - 1 && !postponedLast_) {
                    const End end = SweepEnd(restart);
                    if (end != End::kAgain) return end;
                }
            }
            if (!restart) continue;
            i = -1;
            if (AfterSweep()) {
                // An opened system that took nothing sweeps again: the pass check may
                // have moved steps on; a sweep that changed nothing ends the call.
                if (++repeats > 1 && !moved_) {
                    done_ = 1;
                    return End::kLeave;
                }
            } else {
                repeats = 0;
                // A needle that every system refuses in both directions would turn
                // the passes without end: the row cannot be placed.
                idleSystems = moved_ ? 0 : idleSystems + 1;
                if (idleSystems > kIdleCycles * 2 * (e_.m_nSysCams + 1)) return Unplaceable();
                if (!Advance(false)) return End::kFail;
            }
            moved_ = false;
        }
        return End::kAgain;
    }

    // Does a needle knit on this sweep? A knitting row answers at its first knitting
    // needle.
    bool AnyKnit() const {
        return CCompile::AnyKnitAt(codes_, step_, 1, e_.m_nWidth, CCPL::m_bActStep,
                                   e_.m_nRowKnitOpt, mask_);
    }

    // Sweep start; kAgain goes on with needle 0 unless restart was set (system skipped).
    End SweepStart(bool& restart) {
        acts_.clear();
        postponedLast_ = false;
        knitSweep_ = !noMoreKnit_ && !e_.m_bTranFirst && AnyKnit();
        if (row_ + 1 > kFarRows && e_.m_nCurSys == 1 && knitSweep_ && e_.m_nMacType == 5) {
            e_.TFarGauze(row_, side_);
        }
        e_.m_bLinkHandOver = 0;
        if (LinkFollows() && e_.IsLastTran0Act(codes_, step_, e_.m_nWidth) && e_.m_nNextRowKnitOpt != 1 &&
            LinkTakesEveryTransfer()) {
            HandOver();
            return End::kLeave;
        }
        if (e_.m_nTranMode != 0) {
            const uint32_t kept = TranKind();
            e_.GetSeparateTranSect(codes_, step_, wd0_);
            const uint32_t kind = TranKind();
            if (kind != kept && kept != 0) {
                // A new kind of transfer section needs machine rows of its own.
                if (!MachineEmpty()) CloseMachineRow(kept == 2);
                done_ = 1;
                return End::kReturn;
            }
            if (postpone_ == 1) postpone_ = 2;
            e_.m_nCompileFlags |= kTranKindReady;
            if (knitSweep_) code_ = e_.GetStartCode(codes_);
        }
        if (e_.m_nCurSys == 1 && e_.m_nMacType == 5 && knitSweep_) e_.TGauzeForQdb(row_, side_);

        uint8_t* block = Block();
        std::memset(block, 0, sizeof(e_.m_bSysGauze[0]));
        if (knitSweep_) {
            const uint8_t rule = Rule(row_);
            const int slot = e_.m_Cam.GetGauze(opt_, optWidth_, row_, block, e_.m_nSysCams);
            const int span = e_.GetStartPos(codes_, wd0_, 1) - e_.GetStartPos(codes_, wd0_, 0);
            const bool ruleTied = rule == 21 || rule == 22;
            if (slot != e_.m_nCurSys && e_.m_nYarnLock != 0 && span > 8 && !ruleTied) {
                return Skip(restart);
            }
            if (ruleTied && !e_.IsRightKnitCam(rule)) return Skip(restart);
            block = Block();
            e_.ApplyMacroCarriers(block);
            if (block[0] == 0 && block[1] == 0) return CarrierError();
            const int side = e_.m_Gauze.CheckGauzePos(block, e_.m_bDirection);
            if (side == 0) return CarrierError();
            if (side == 2) return Skip(restart);
            lastKnit_ = e_.m_Gauze.GetGauzePos(block[0]);
        }
        e_.m_nSysDatLine[Sys()][0] = e_.m_nSysDatLine[Sys()][1] =
            static_cast<uint16_t>(e_.m_nDatCount + 1);
        e_.m_nSysOptRow[Sys()] = row_;
        return End::kAgain;
    }

    // Will a link with the next row take the transfers handed over? The lines of a
    // union row are linked one to the next; the walk links a row unless it is the last,
    // a jacquard row or a mode-3 intarsia row, or its record forbids it.
    bool LinkFollows() const {
        if (e_.OptByte(opt_, optWidth_, row_, ZT_OPT::kNoLink) != 0) return false;
        if (e_.m_nMacroNo < 64) return true;
        const uint8_t type = e_.OptByte(opt_, optWidth_, row_, ZT_OPT::kKnitType);
        return row_ != e_.m_nHeight - 1 && !CCompile::IsTflwKnitType(type) && type != 71;
    }

    End Skip(bool& restart) {
        const int s = Sys();
        e_.m_nSysDatLine[s][0] = e_.m_nSysDatLine[s][1] = 0;
        e_.m_nSysOptRow[s] = s == 0 ? row_ : e_.m_nSysOptRow[s - 1];
        restart = true;
        return End::kAgain;
    }

    // The needle no system takes (the first one when none was refused) stops the compile.
    End Unplaceable() {
        CCPL::SendStatus(ZT_ST_CAM_ERROR, ulmo::StatusRowCol(CCompile::SrcRow(opt_, optWidth_, row_),
                                                             std::max(refused_, 0) + 1));
        return End::kFail;
    }

    End CarrierError() {
        CCPL::SendStatus(ZT_ST_GAUZE_POS_ERROR, CCompile::SrcRow(opt_, optWidth_, row_));
        return End::kFail;
    }

    // The needle at which the link takes needle i's pending transfer: the racking of its
    // previous step has moved the loop there. Off the row (-1 or width up) it has none.
    int LinkTarget(int i) const {
        const uint8_t prev = ulmo::ActionAt(codes_[i], step_[i] - 1);
        const int t = i + (IsRockLetter(prev) ? CCompile::GetRockNum(prev) : 0);
        return t >= 0 && t < e_.m_nWidth && static_cast<size_t>(t) < e_.m_LinkTran.size() ? t : -1;
    }

    // A loop racked past an end of the row has no needle there for the link: its
    // transfer would wait for a link that never takes it, and the row would be called
    // again without end. Such a row does its transfers in its own passes.
    bool LinkTakesEveryTransfer() const {
        for (int i = 0; i < e_.m_nWidth; ++i) {
            if (IsTranAction(ulmo::ActionAt(codes_[i], step_[i])) && LinkTarget(i) < 0) return false;
        }
        return true;
    }

    // The trailing transfers of the row go to the link with the next row, at the
    // needles the racking of their previous step has moved them to.
    void HandOver() {
        const int width = e_.m_nWidth;
        for (int i = 0; i < width; ++i) {
            const uint8_t a = ulmo::ActionAt(codes_[i], step_[i]);
            if (!IsTranAction(a)) continue;
            const int t = LinkTarget(i);
            // Never written outside the link's needles, whatever the caller checked.
            if (t < 0) continue;
            const bool toBack = a == 16 || a == 18;
            const bool fake = ulmo::IsFakeTranCode(codes_[i]);
            const uint8_t kind = toBack ? (fake ? 8 : 4) : (fake ? 9 : 5);
            e_.m_LinkTran[static_cast<size_t>(t)] = kind;
            ++step_[i];
            e_.m_bLinkHandOver = 1;
            e_.MoveLinkLoop(t, kind, row_);
        }
        done_ = 1;
    }

    // Does a run of plain stitches start at needle i, each placed as Needle would with
    // nothing to decide?
    bool StitchRunAt(int i) const {
        if (dat_ && knitSweep_ && e_.m_nMacType == 5) return false;
        if (!knitSweep_ && (e_.m_nDrop4Tran & CCompile::kDropAltTran) != 0) return false;
        return CCompile::IsPlainStitch(codes_[i], ulmo::ActionAt(codes_[i], step_[i])) &&
               e_.KnitsOn(codes_, step_, i, acts_, mask_);
    }

    // Places the run of plain stitches from needle i on; i becomes its last needle.
    End PlaceStitchRun(int& i) {
        e_.m_bTranAllowed = 0;
        tagLINEDATA* head = dat_ && knitSweep_ ? &e_.HeadLine() : nullptr;
        i = e_.PlacePlainStitchRun(codes_, step_, machine_, i, row_, Block(), head,
                                   e_.m_vActInfo[Sys()], firstKnit_, mask_);
        if (head != nullptr) lastKnit_ = i + 1;
        moved_ = true;
        return End::kAgain;
    }

    // One needle of the sweep; kAgain goes on (restart set: a new sweep).
    End Needle(int i, bool& restart) {
        const uint8_t code = codes_[i];
        if (dat_ && knitSweep_ && e_.m_nMacType == 5) {
            if (IsMacroColour(code)) {
                Warn(i, WARN_NO_ACTION);
            } else {
                e_.CheckNeedleHanged(code, i, row_, opt_, optWidth_);
            }
        }
        const uint8_t a = ulmo::ActionAt(code, step_[i]);
        e_.m_bTranAllowed = 0;
        if (a == 0 && !e_.m_bShoe) {
            // No action at its step: the needle takes no part in the sweep.
            e_.m_nDrop4Tran &= ~(kDropTranPasses | kDropPostpone);
            return End::kAgain;
        }
        const uint8_t before = step_[i];
        const int answer = e_.IsRightAct(codes_, step_, i, done_, acts_, tranPasses_, row_, wd0_,
                                         opt_, static_cast<int16_t>(optWidth_), mask_);
        if (answer != 1) e_.m_nDrop4Tran &= ~(kDropTranPasses | kDropPostpone);
        if (answer != 0 && answer != 1 && answer != -1) return End::kFail;
        if (step_[i] != before) moved_ = true;
        if (done_) return End::kLeave;
        if (answer == 0) return End::kAgain;
        if (answer == -1) {
            refused_ = i;
            const int s = Sys();
            e_.m_nSysDatLine[s][0] = e_.m_nSysDatLine[s][1] = 0;
            if (s > 0) e_.m_nSysOptRow[s] = e_.m_nSysOptRow[s - 1];
            restart = true;
            return End::kAgain;
        }
        if (!knitSweep_ && (e_.m_nDrop4Tran & CCompile::kDropAltTran) != 0) {
            if (postpone_ == 2) {
                e_.m_nDrop4Tran &= ~(kDropTranPasses | kDropPostpone);
            } else if (!e_.IsTranRsvdNext(i)) {
                postpone_ = 1;
                postponedLast_ = i == e_.m_nWidth - 1;
                return End::kAgain;
            }
        }
        Place(i, a);
        return End::kAgain;
    }

    void Place(int i, uint8_t a) {
        if (a == ACT_CABLE_UP || a == ACT_CABLE_DOWN) {
            e_.m_nPassRock = static_cast<int16_t>(CCompile::GetSuoguRockNum(e_.m_vSuoguPair, i));
        }
        e_.ProcessAct(codes_, machine_, step_[i], row_, i, static_cast<uint16_t>(wd0_), rock_, code_);
        if (static_cast<size_t>(i) < e_.m_pTranMask.size()) {
            e_.m_pTranMask[i] = static_cast<uint8_t>(e_.m_bTranAllowed);
        }
        const uint8_t* block = Block();
        if (dat_ && knitSweep_) {
            tagLINEDATA& head = e_.HeadLine();
            if (static_cast<size_t>(i) < head.pGauzeMask.size()) {
                head.pGauzeMask[i] |= CCPL::GetMaskFromGauze(block[0]) | CCPL::GetMaskFromGauze(block[1]);
            }
            head.bGauze = 1;
            head.bDirection = e_.m_bDirection;
            const uint8_t code = codes_[i];
            const int limit = e_.m_nAutoGauze[2] + e_.m_nStitchNum;
            if (e_.m_nMacType == 5 && (i + 1) - lastKnit_ + 1 > limit && row_ > 1 && code != 186 &&
                code != 16) {
                Warn(i, WARN_LONG_FLOAT);
            }
            lastKnit_ = i + 1;
        }
        CCompile::AddActInfo(e_.m_vActInfo[Sys()], tagACTINFO{a, e_.CamNibble(codes_, step_, machine_, i)});
        const uint8_t before = step_[i];
        CCompile::StepOn(codes_, step_, i);
        e_.m_stepFacts.Moved(i, before);
        moved_ = true;

        if (IsKnitAction(a)) e_.FollowStitch(block, i, firstKnit_);
    }

    void Warn(int i, int16_t kind) const {
        if (e_.m_pWarnVct == nullptr) return;
        const auto line = static_cast<uint16_t>(CCompile::SrcRow(opt_, optWidth_, row_));
        e_.m_pWarnVct->push_back(tagWarnInfo{static_cast<uint16_t>(i + 1), line, kind});
    }

    End SweepEnd(bool& restart) {
        if (knitSweep_) {
            const uint8_t* block = Block();
            e_.m_Gauze.ShiftGauzeDrt(block[0]);
            // A partner equal to the carrier is the same carrier: it turns once.
            if (block[1] != block[0]) e_.m_Gauze.ShiftGauzeDrt(block[1]);
            noMoreKnit_ = true;
            // Only the needle walk keeps the machine rows that the V-neck test looks back on.
            if (e_.m_nMacType == 5) ParkCarriersAfterPass(e_, machine_, row_, dat_, dat_);
        }
        const bool separate = e_.m_nTranMode != 0;
        if (!e_.m_bTranFirst) {
            if ((e_.m_bCamFull && !e_.m_bTranAfterRock) || Finished()) {
                done_ = 1;
                return End::kLeave;
            }
            if (separate) {
                if (!knitSweep_) ++tranPasses_;
                if (e_.m_bCamFull) {
                    done_ = 1;
                    return End::kLeave;
                }
            }
            restart = true;
            return End::kAgain;
        }
        if (!separate) return End::kLeave;
        ++tranPasses_;
        if (e_.GetFanzhenFirst(codes_, step_) < 0) return End::kLeave;
        restart = true;
        return End::kAgain;
    }

    // After a sweep: true when the opened system took nothing and sweeps again.
    bool AfterSweep() const {
        return e_.m_vActInfo[Sys()].empty() && e_.m_nSysDatLine[Sys()][0] != 0;
    }

    // The next cam system; the pass turns when the rule in force says so (the next
    // row's rule once this row is done, the row's own after the design's last row).
    int Advance(bool reuseFinished) {
        ++e_.m_nCurSys;
        std::fill(e_.m_pTranMask.begin(), e_.m_pTranMask.end(), 0);
        const bool rowDone = reuseFinished ? Finished() : e_.IsFinished(codes_, step_, nullptr) != 0;
        // Rows past the design's end are no part of it, whatever the canvas holds.
        const uint8_t rule = rowDone && row_ + 1 < e_.m_nHeight ? Rule(row_ + 1) : Rule(row_);
        if (e_.IsNeedTurn(rule)) return e_.TurnPass(side_, rule);
        return 1;
    }

    void CloseMachineRow(bool withPlane2) {
        if (dat_) {
            if (withPlane2) e_.HeadLine().pRow3.assign(plane2_, plane2_ + e_.m_nWidth);
            e_.StoreLine(machine_);
        } else {
            ++e_.m_nDatCount;
        }
    }

    int EndCall() {
        if (!MachineEmpty()) CloseMachineRow(knitSweep_);
        if (!e_.m_bLinkHandOver && !AfterSweep()) return Advance(true);
        return 1;
    }

    CCompile2& e_;
    const bool dat_;  // machine rows are stored
    const CCompile2::Side side_;
    uint8_t* opt_;
    const int optWidth_;
    uint8_t* codes_;
    const uint8_t* plane2_;
    uint8_t* machine_;
    uint8_t* step_;
    const int16_t row_;
    const int16_t wd0_;
    int& done_;
    const uint8_t* mask_;

    std::vector<tagACT> acts_;
    uint8_t rock_ = 4;
    uint8_t code_ = 4;
    int tranPasses_ = 0;
    int firstKnit_ = -1;
    int lastKnit_ = 0;
    int postpone_ = 0;
    bool postponedLast_ = false;
    bool finished_ = false;
    bool noMoreKnit_ = false;
    bool knitSweep_ = false;
    bool moved_ = false;
    int refused_ = -1;  // the last needle a system refused
};

}  // namespace

int CCompile2::ProcessNormalFlwDat(uint8_t* opt, int optWidth, int, uint8_t** cur,
                                   uint8_t* machine, uint8_t* step, uint8_t*, int16_t row,
                                   int16_t wd0, int& done, const uint8_t* mask) {
    return PlainWalk(*this, Side::Dat, opt, optWidth, cur, machine, step, row, wd0, done, mask).Run();
}

int CCompile2::ProcessNormalFlwCon(uint8_t* opt, int optWidth, int, uint8_t** cur,
                                   uint8_t* machine, uint8_t* step, uint8_t*, int16_t row,
                                   int16_t wd0, int& done, const uint8_t* mask) {
    return PlainWalk(*this, Side::Con, opt, optWidth, cur, machine, step, row, wd0, done, mask).Run();
}

int CCompile2::ProcessNormalFlwBoth(uint8_t* opt, int optWidth, uint8_t** cur, uint8_t* machine,
                                    uint8_t* step, int16_t row, int16_t wd0, int& done) {
    return PlainWalk(*this, Side::Both, opt, optWidth, cur, machine, step, row, wd0, done, nullptr)
        .Run();
}
