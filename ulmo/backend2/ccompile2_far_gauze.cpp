#include <algorithm>
#include <bit>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/aux_program.h"

using ulmo::AuxLine;
using ulmo::MarkAuxNeedle;
using ulmo::NameAuxLine;
using ulmo::SetAuxMoveParams;

namespace {

using Side = CCompile2::Side;

constexpr uint8_t kFarQidi = 32;    // carriers brought back from the right
constexpr uint8_t kSpareQidi = 64;  // carriers that wait for later rows
constexpr int kFarAhead = 30;       // rows looked at for a far carrier's next use
constexpr int kSpareFrom = 20;
constexpr int kMaxMoved = 4;   // two carriers per cam system's half
constexpr int kReturnRun = 4;  // needles run past the target on the way back

// Carriers standing far from where the next rows knit, to be brought back before
// they are used: at most four, in carrier order, to the target needle. Spare carriers
// (case B) wait for rows further on; `spare` holds those the programme marks.
struct FarMove {
    std::vector<uint8_t> carriers;
    int target = 0;
    bool nextRows = false;  // case A: carriers the next rows use
    uint16_t spare = 0;
};

class FarPlan {
public:
    FarPlan(const CCompile2& e, int row)
        : e_(e),
          row_(row),
          rows_(std::min<int>(e.m_nHeight, static_cast<int>(e.m_pGauzeInfo.size()))),
          end_(std::min(row + kFarAhead, rows_)),
          spareFrom_(std::min(row + kSpareFrom, rows_)),
          stitch_(e.m_nStitchNum),
          out_(e.m_nAutoGauze[2]) {}

    FarMove Plan() const { return e_.m_bDirection == 1 ? FromRight() : FromLeft(); }

private:
    const tagGAUZEINFO& Info(int k) const { return e_.m_pGauzeInfo[static_cast<size_t>(k)]; }
    int Pos(int c) const { return e_.m_Gauze.GetGauzePos(static_cast<uint8_t>(c)); }
    static bool Has(uint16_t mask, int c) { return (mask & CCPL::GetMaskFromGauze(c)) != 0; }

    // Carriers of the last rows before this one that carry any.
    uint16_t Recent() const {
        uint16_t mask = 0;
        int seen = 0;
        for (int k = row_ - 1; k >= 0 && seen < 2 * e_.m_nSysCams; --k) {
            if (k >= rows_ || Info(k).wGauzeMask == 0) continue;
            mask |= Info(k).wGauzeMask;
            ++seen;
        }
        return mask;
    }

    // Some row from the spare range on uses the carrier with an edge on that side.
    bool UsedLater(int c, bool rightEdge) const {
        for (int k = spareFrom_; k < end_; ++k) {
            const int edge = rightEdge ? Info(k).nRghtEnd : Info(k).nLeftStart;
            if (Has(Info(k).wGauzeMask, c) && edge != 0) return true;
        }
        return false;
    }

    FarMove Finish(FarMove move, uint16_t candidates) const {
        if (move.spare != 0) candidates = move.spare;
        for (int c = 1; c <= 16 && static_cast<int>(move.carriers.size()) < kMaxMoved; ++c) {
            if (Has(candidates, c)) move.carriers.push_back(static_cast<uint8_t>(c));
        }
        return move;
    }

    // The carriage moves left: far carriers stand right of the fabric.
    FarMove FromRight() const {
        int right = 1;
        for (int k = row_; k < end_; ++k) right = std::max<int>(right, Info(k).nRghtEnd);
        uint16_t next = 0;
        int nextRight = 1;
        for (int k = row_, seen = 0; k < rows_ && seen < e_.m_nSysCams; ++k) {
            const tagGAUZEINFO& g = Info(k);
            if (g.wGauzeMask == 0) continue;
            next |= g.wGauzeMask;
            nextRight = std::max<int>(nextRight, g.nRghtEnd != 0 ? g.nRghtEnd : g.nLeftStart);
            ++seen;
        }
        const uint16_t current = Recent() & next;
        FarMove move;
        uint16_t candidates = 0;
        for (int c = 1; c <= 16; ++c) {
            if (Has(current, c) && Pos(c) > nextRight + stitch_)
                candidates |= CCPL::GetMaskFromGauze(c);
        }
        if (candidates != 0) {
            move.nextRows = true;
            move.target = right;
            return Finish(move, candidates);
        }
        for (int c = 1; c <= 16; ++c) {
            if (e_.m_Gauze.GetYarnDrt(static_cast<uint8_t>(c)) != 1 || !UsedLater(c, true) ||
                Pos(c) <= right + stitch_ + out_) {
                continue;
            }
            candidates |= CCPL::GetMaskFromGauze(c);
            if (!Has(e_.m_nStartGauze, c)) move.spare |= CCPL::GetMaskFromGauze(c);
        }
        move.target = right + out_;
        return Finish(move, candidates);
    }

    // The carriage moves right: far carriers stand left of the fabric.
    FarMove FromLeft() const {
        const int width = e_.m_nWidth;
        int left = width;
        for (int k = row_; k < end_; ++k) {
            if (Info(k).nLeftStart != 0) left = std::min<int>(left, Info(k).nLeftStart);
        }
        uint16_t next = 0;
        int nextLeft = width;
        for (int k = row_, seen = 0; k < rows_ && seen < e_.m_nSysCams; ++k) {
            const tagGAUZEINFO& g = Info(k);
            if (g.wGauzeMask == 0) continue;
            if (g.nLeftStart != 0) next |= g.wGauzeMask;
            const int edge = g.nLeftStart != 0 ? g.nLeftStart : g.nRghtEnd;
            if (edge != 0) nextLeft = std::min(nextLeft, edge);
            ++seen;
        }
        uint16_t current = Recent() & next;
        if (std::popcount(current) == 1) current |= next;
        FarMove move;
        uint16_t candidates = 0;
        for (int c = 1; c <= 16; ++c) {
            if (Has(current, c) && Pos(c) < nextLeft - stitch_ &&
                Pos(c) < left - (out_ + stitch_)) {
                candidates |= CCPL::GetMaskFromGauze(c);
            }
        }
        if (candidates != 0) {
            // The carriers go to the fabric's edge up to the first row that uses one.
            move.nextRows = true;
            move.target = width;
            for (int k = row_; k < rows_; ++k) {
                if (Info(k).nLeftStart != 0)
                    move.target = std::min<int>(move.target, Info(k).nLeftStart);
                if ((Info(k).wGauzeMask & candidates) != 0) break;
            }
            return Finish(move, candidates);
        }
        for (int c = 1; c <= 16; ++c) {
            if (e_.m_Gauze.GetYarnDrt(static_cast<uint8_t>(c)) != 0 || !UsedLater(c, false) ||
                Pos(c) >= left - (out_ + stitch_)) {
                continue;
            }
            candidates |= CCPL::GetMaskFromGauze(c);
            if (Has(e_.m_wTailYarn, c)) move.spare |= CCPL::GetMaskFromGauze(c);
        }
        move.target = left - out_;
        return Finish(move, candidates);
    }

    const CCompile2& e_;
    const int row_;
    const int rows_;
    const int end_;
    const int spareFrom_;
    const int stitch_;
    const int out_;
};

}  // namespace

void CCompile2::TFarGauze(int row, Side side) {
    const FarMove move = FarPlan(*this, row).Plan();
    if (move.carriers.empty()) return;
    const int t = move.target;
    // A target off the bed moves no carrier; the programme's lines skip it too.
    const auto moveTo = [&](uint8_t c) {
        if (t >= 1 && t <= m_nWidth) m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(t));
    };
    if (side == Side::Con) {
        for (const uint8_t c : move.carriers) moveTo(c);
        return;
    }

    m_pAuxList.push_front(tagAUXCON{});
    tagAUXCON& pro = m_pAuxList.front();
    pro.nConIndex = static_cast<uint16_t>(m_nConCount);
    pro.nDatLine = static_cast<uint16_t>(m_nDatCount + 1);
    const uint8_t dig = m_stDumu.bDig;
    const auto sysOf = [](size_t i) { return i < 2 ? 1 : 2; };

    tagLINEDATA going = AuxLine(m_nWidth, true);
    going.bGauze = 1;
    going.bDirection = m_bDirection;
    MarkAuxNeedle(going, t);
    const uint16_t goingLine = ++m_nAuxLineCount;
    CntLineBytes out{};
    out[cnt_at::kQidi] =
        static_cast<uint8_t>((m_bDirection == 1 ? kFarQidi : 0) | (move.spare ? kSpareQidi : 0));
    for (size_t i = 0; i < move.carriers.size(); ++i) {
        const uint8_t c = move.carriers[i];
        MarkAuxNeedle(going, m_Gauze.GetGauzePos(c));
        NameAuxLine(out, sysOf(i), goingLine, c);
        moveTo(c);
        MarkAuxNeedle(going, t, c);
        // A carrier first brought from the left before it ever knitted keeps this
        // programme, so that the writer can drop the move when it proves needless.
        if (m_bDirection == 0) {
            const uint16_t bit = GetMaskFromGauze(c);
            if ((m_wFarGauze & bit) == 0 && !IsGauzeUsed(m_pGauzeInfo.data(), 1, row, c)) {
                m_nGauzeSavedPos[c - 1] = static_cast<int16_t>(t);
                m_pGauzeAuxPro[c - 1] = &pro;
            }
            m_wFarGauze |= bit;
        }
    }
    SetAuxMoveParams(out, dig);
    out[cnt_at::kCarrierForm] = cnt_at::kSixteenCarriers;
    out[cnt_at::kStopPos] = 1;

    tagLINEDATA back = AuxLine(m_nWidth, true);
    back.bGauze = 1;
    back.bDirection = m_bDirection == 0 ? 1 : 0;
    const int runBack = move.nextRows ? kReturnRun : 0;
    for (int k = 0; k <= runBack; ++k) MarkAuxNeedle(back, m_bDirection == 1 ? t - k : t + k);
    const uint16_t backLine = ++m_nAuxLineCount;
    CntLineBytes in{};
    for (size_t i = 0; i < move.carriers.size(); ++i) {
        MarkAuxNeedle(back, t, move.carriers[i]);
        NameAuxLine(in, sysOf(i), backLine, move.carriers[i]);
    }
    SetAuxMoveParams(in, dig);
    in[cnt_at::kStopPos] = dig;
    in[cnt_at::kCarrierForm] = cnt_at::kSixteenCarriers;
    in[cnt_at::kEnd] = 1;

    pro.vLines.push_back(std::move(going));
    pro.vLines.push_back(std::move(back));
    pro.vRecords = {out, in};
}
