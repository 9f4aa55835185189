#include <algorithm>
#include <bit>
#include <utility>
#include <vector>

#include "platform/win/byte_order.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/ccheck.h"
#include "ulmo/model/cgauze.h"

using ulmo::IsValidGauze;

namespace {

using Side = CCompile2::Side;

constexpr uint8_t kRunCode = 15;      // no selection: the carrier only passes the needle
constexpr uint8_t kAuxCommand = 8;
constexpr uint8_t kCode15Select = 0x80;  // high byte of a half's code mask: code 15
constexpr int kHalfBytes = 20;        // the two bed blocks of one cam system
constexpr int kSystemDumu[2] = {92, 102};  // per cam system, type 5's layout
constexpr int kMoveParams[] = {cnt_at::kSpeed, cnt_at::kLabu, cnt_at::kFulabu, cnt_at::kKaihe};
constexpr uint8_t kStartBoardQidi = 128;
constexpr uint8_t kFarQidi = 32;      // carriers brought back from the right
constexpr uint8_t kSpareQidi = 64;    // carriers that wait for later rows
constexpr int kQdbAhead = 4;          // the start board is placed 5 to 19 rows ahead
constexpr int kQdbReach = 20;
constexpr int kFarAhead = 30;         // rows looked at for a far carrier's next use
constexpr int kSpareFrom = 20;
constexpr int kMaxMoved = 4;          // two carriers per cam system's half
constexpr int kReturnRun = 4;         // needles run past the target on the way back

// A line of an auxiliary program over the bed, with carrier masks when carriers run.
tagLINEDATA AuxLine(int width, bool carriers) {
    tagLINEDATA line;
    line.pRow1.assign(static_cast<size_t>(std::max(width, 0)), 0);
    if (carriers) line.pGauzeMask.assign(line.pRow1.size(), 0);
    return line;
}

// Code 15 at the 1-based needle, with the carrier's bit when the line has masks; a
// needle off the bed is skipped.
void Mark(tagLINEDATA& line, int needle, uint8_t carrier = 0) {
    if (needle < 1 || needle > static_cast<int>(line.pRow1.size())) return;
    line.pRow1[static_cast<size_t>(needle - 1)] = kRunCode;
    if (carrier != 0 && !line.pGauzeMask.empty()) {
        line.pGauzeMask[static_cast<size_t>(needle - 1)] |= CCPL::GetMaskFromGauze(carrier);
    }
}

// The half of cam system sys (1 or 2) runs the auxiliary line with the carrier.
void NameLine(CntLineBytes& rec, int sys, uint16_t line, uint8_t carrier) {
    uint8_t* half = rec.data() + (sys - 1) * kHalfBytes;
    zt::PutU16LE(half, line);
    half[2] = kAuxCommand;
    half[4] = kCode15Select;
    half[6] = kAuxCommand;
    zt::PutU16LE(half + 10, line);
    rec[static_cast<size_t>(ulmo::RecordCarrierByte(sys, carrier))] |= ulmo::RecordCarrierBit(carrier);
}

void SetMoveParams(CntLineBytes& rec, uint8_t value) {
    for (const int at : kMoveParams) rec[static_cast<size_t>(at)] = value;
}

// The first two carriers of the start-board mask; with fewer than two, carrier 8 is
// the second and carrier 1 the first unless the mask names another.
std::pair<uint8_t, uint8_t> StartBoardPair(uint16_t mask) {
    uint8_t found[2] = {0, 0};
    int count = 0;
    for (int c = 1; c <= 16 && count < 2; ++c) {
        if ((mask & CCPL::GetMaskFromGauze(c)) != 0) found[count++] = static_cast<uint8_t>(c);
    }
    if (count < 2) {
        found[1] = 8;
        if (found[0] == 0 || found[0] == 8) found[0] = 1;
    }
    return {found[0], found[1]};
}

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
        : e_(e), row_(row), rows_(std::min<int>(e.m_nHeight, static_cast<int>(e.m_pGauzeInfo.size()))),
          end_(std::min(row + kFarAhead, rows_)), spareFrom_(std::min(row + kSpareFrom, rows_)),
          stitch_(e.m_nStitchNum), out_(e.m_nAutoGauze[2]) {}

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
            if (Has(current, c) && Pos(c) > nextRight + stitch_) candidates |= CCPL::GetMaskFromGauze(c);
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
            if (Has(current, c) && Pos(c) < nextLeft - stitch_ && Pos(c) < left - (out_ + stitch_)) {
                candidates |= CCPL::GetMaskFromGauze(c);
            }
        }
        if (candidates != 0) {
            // The carriers go to the fabric's edge up to the first row that uses one.
            move.nextRows = true;
            move.target = width;
            for (int k = row_; k < rows_; ++k) {
                if (Info(k).nLeftStart != 0) move.target = std::min<int>(move.target, Info(k).nLeftStart);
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

void CCompile2::TGauzeForQdb(int row, Side side) {
    const int mast = GetMastEnd(m_pOptRows, m_nOptLen, row + 1, m_nHeight);
    if (mast == 0 || mast <= row + kQdbAhead || mast >= row + kQdbReach || m_bDirection != 0) return;
    auto [first, second] = StartBoardPair(m_wTailYarn);
    const auto used = [this](uint8_t c) { return (m_nStartGauze & GetMaskFromGauze(c)) != 0; };
    if (!used(first)) {
        if (used(second)) {
            std::swap(first, second);
        } else {
            first = GetFirstGauzeOfCloth(m_pOptRows, m_nHeight);
        }
    }
    const int left = std::min<int>(m_nWidth, CCheck::GetMostLeftPos(m_pPlane[0], m_nWidth, row + 1, mast));
    const int target = left - m_nAutoGauze[2];

    // Each carrier runs out in its own line, the first in system 1's half, the second
    // in system 2's; the carriage comes back empty and the carriers stay.
    tagAUXCON pro;
    pro.nConIndex = static_cast<uint16_t>(m_nConCount);
    CntLineBytes going{};
    going[cnt_at::kQidi] = kStartBoardQidi;
    std::vector<std::pair<uint8_t, int>> moved;  // carrier, cam system
    for (const auto& [c, sys] : {std::pair{first, 1}, std::pair{second, 2}}) {
        if (!IsValidGauze(c) || (sys == 2 && !used(c))) continue;
        const int pos = m_Gauze.GetGauzePos(c);
        if (left <= pos + m_nStitchNum + m_nAutoGauze[2]) continue;
        moved.emplace_back(c, sys);
        m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(target));
        if (side == Side::Con) continue;
        tagLINEDATA line = AuxLine(m_nWidth, true);
        for (int n = pos; n <= target; ++n) Mark(line, n, c);
        line.bGauze = 1;
        line.bDirection = m_bDirection;
        pro.vLines.push_back(std::move(line));
        NameLine(going, sys, ++m_nAuxLineCount, c);
        going[static_cast<size_t>(kSystemDumu[sys - 1])] = 1;
    }
    if (moved.empty() || side == Side::Con) return;

    SetMoveParams(going, 1);
    going[cnt_at::kStopPos] = 1;
    CntLineBytes back{};
    SetMoveParams(back, 1);
    back[cnt_at::kStopPos] = 1;
    back[cnt_at::kEnd] = 1;
    for (const auto& [c, sys] : moved) {
        tagLINEDATA line = AuxLine(m_nWidth, false);
        Mark(line, target);
        pro.vLines.push_back(std::move(line));
        NameLine(back, sys, ++m_nAuxLineCount, c);
        back[static_cast<size_t>(kSystemDumu[sys - 1])] = 1;
    }
    pro.vRecords = {going, back};
    m_pAuxList.push_front(std::move(pro));
}

void CCompile2::TFarGauze(int row, Side side) {
    const FarMove move = FarPlan(*this, row).Plan();
    if (move.carriers.empty()) return;
    const int t = move.target;
    if (side == Side::Con) {
        for (const uint8_t c : move.carriers) m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(t));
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
    Mark(going, t);
    const uint16_t goingLine = ++m_nAuxLineCount;
    CntLineBytes out{};
    out[cnt_at::kQidi] = static_cast<uint8_t>((m_bDirection == 1 ? kFarQidi : 0) | (move.spare ? kSpareQidi : 0));
    for (size_t i = 0; i < move.carriers.size(); ++i) {
        const uint8_t c = move.carriers[i];
        Mark(going, m_Gauze.GetGauzePos(c));
        NameLine(out, sysOf(i), goingLine, c);
        m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(t));
        Mark(going, t, c);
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
    SetMoveParams(out, dig);
    out[cnt_at::kCarrierForm] = cnt_at::kSixteenCarriers;
    out[cnt_at::kStopPos] = 1;

    tagLINEDATA back = AuxLine(m_nWidth, true);
    back.bGauze = 1;
    back.bDirection = m_bDirection == 0 ? 1 : 0;
    const int runBack = move.nextRows ? kReturnRun : 0;
    for (int k = 0; k <= runBack; ++k) Mark(back, m_bDirection == 1 ? t - k : t + k);
    const uint16_t backLine = ++m_nAuxLineCount;
    CntLineBytes in{};
    for (size_t i = 0; i < move.carriers.size(); ++i) {
        Mark(back, t, move.carriers[i]);
        NameLine(in, sysOf(i), backLine, move.carriers[i]);
    }
    SetMoveParams(in, dig);
    in[cnt_at::kStopPos] = dig;
    in[cnt_at::kCarrierForm] = cnt_at::kSixteenCarriers;
    in[cnt_at::kEnd] = 1;

    pro.vLines.push_back(std::move(going));
    pro.vLines.push_back(std::move(back));
    pro.vRecords = {out, in};
}
