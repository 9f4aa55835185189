#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ulmo/backend1/ccompile1.h"

using ulmo::IsValidGauze;

namespace {

constexpr uint8_t kTuck = 68;   // cam 4 in both nibbles: the tuck that holds the yarn
constexpr uint8_t kPass = 255;  // the needle does nothing while the carrier passes
constexpr tagACTINFO kTuckAct{4, 4};
constexpr tagACTINFO kPassAct{15, 15};

// Carries the carriers of a row's sections to their edges, one carriage pass at a
// time. The needle-row twin stores each pass as a machine row, the control twin as a
// control record; every decision and every carrier move is made here, once.
class GauzeWalk {
public:
    GauzeWalk(CCompile1& e, bool con, int16_t row, uint8_t* machine)
        : e_(e), con_(con), row_(row), machine_(machine),
          width_(machine != nullptr ? std::max<int>(e.m_nWidth, 0) : 0),
          length_(std::max<int>(e.m_nGauzeLength, 0)) {}

    // Bring-in: each carrier to the edge of its own section.
    int BringIn(const std::vector<tagSUOGU>& sections) {
        const bool right = e_.m_nTflwSide != 0;
        int offset = 0;
        for (size_t i = 0; i < sections.size(); ++i) {
            const tagSUOGU& s = sections[right ? i : sections.size() - 1 - i];
            const uint8_t c = s.bValue;
            if (!IsValidGauze(c)) continue;
            if (!ReachCarrier(c)) return 0;
            const int target = right ? s.nEnd : s.nStart;
            if (Near(c, target)) continue;
            if (!Fill(c, target, offset)) return 0;
            if (e_.m_Gauze.GetYarnDrt(c) != e_.m_nTflwSide && !Turn(c)) return 0;
        }
        return 1;
    }

    // Take-out: every carrier to the edge of the whole row.
    int TakeOut(const std::vector<tagSUOGU>& sections) {
        const bool right = e_.m_nTflwSide != 0;
        const int target = right ? sections.back().nEnd : sections.front().nStart;
        int offset = 0;
        for (size_t i = 0; i < sections.size(); ++i) {
            const uint8_t c = sections[right ? sections.size() - 1 - i : i].bValue;
            if (!IsValidGauze(c)) continue;
            if (!ReachCarrier(c)) return 0;
            // A carrier whose next pass would run away from the row's edge turns first,
            // where it stands.
            if (e_.m_Gauze.GetYarnDrt(c) == e_.m_nTflwSide &&
                std::abs(Needle(c) - target) >= length_ && !Turn(c)) {
                return 0;
            }
            if (Near(c, target)) continue;
            if (!Fill(c, target, offset)) return 0;
        }
        return 1;
    }

private:
    // 0-based needle of the carrier.
    int Needle(uint8_t c) const { return e_.m_Gauze.GetGauzePos(c) - 1; }

    // A carrier on the far side of the carriage waits for one empty pass. One is
    // enough for a carrier side of 0 or 1; any other side byte would never match.
    int ReachCarrier(uint8_t c) {
        if (e_.m_Gauze.CheckGauzePos(c, e_.m_bDirection) != 2) return 1;
        return EmptyPass();
    }

    // A carrier within the carrier length of its target stays where it is.
    bool Near(uint8_t c, int target) const { return std::abs(Needle(c) - target) <= length_; }

    // Carries the carrier from its needle to the target, tucking every length + 1
    // needles (counted with the offset of the call's earlier fills).
    int Fill(uint8_t c, int target, int& offset) {
        const int from = Needle(c);
        ClearRow();
        const int first = std::max(std::min(from, target), 0);
        const int last = std::min(std::max(from, target), width_ - 1);
        for (int q = first; q <= last; ++q) {
            machine_[q] = (q + offset) % (length_ + 1) == 0 ? kTuck : kPass;
        }
        if (!CarrierPass(c)) return 0;
        e_.m_Gauze.ShiftGauzeDrt(c);
        e_.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(target + 1));
        offset += length_ - 2;
        return 1;
    }

    // A pass that only turns the carrier round at its needle; its position stays.
    int Turn(uint8_t c) {
        ClearRow();
        const int n = Needle(c);
        if (n >= 0 && n < width_) machine_[n] = kPass;
        if (!CarrierPass(c)) return 0;
        e_.m_Gauze.ShiftGauzeDrt(c);
        return 1;
    }

    // The pass of the machine row with carrier c; a row without a needle is an empty
    // pass on both sides, so that the twins count the same machine rows.
    int CarrierPass(uint8_t c) {
        if (std::all_of(machine_, machine_ + width_, [](uint8_t b) { return b == 0; })) {
            return EmptyPass();
        }
        if (!con_) {
            e_.StoreCarrierLine(machine_, c);
            return CloseDat();
        }
        // The record carries this carrier and the row's actions only.
        std::vector<tagACTINFO>& acts = e_.m_vActInfo[0];
        acts.clear();
        if (std::find(machine_, machine_ + width_, kTuck) != machine_ + width_) {
            CCompile::AddActInfo(acts, kTuckAct);
        }
        if (std::find(machine_, machine_ + width_, kPass) != machine_ + width_) {
            CCompile::AddActInfo(acts, kPassAct);
        }
        uint8_t* block = e_.m_bSysGauze[std::clamp<int>(e_.m_nCurSys, 1, 4) - 1];
        std::memset(block, 0, sizeof(e_.m_bSysGauze[0]));
        block[0] = c;
        ++e_.m_nDatCount;
        e_.SetPassStart(static_cast<uint16_t>(e_.m_nDatCount));
        return e_.CloseConPass(row_);
    }

    // A carriage pass that moves no carrier.
    int EmptyPass() {
        if (!con_) return CloseDat();
        e_.SetPassStart(0);
        e_.m_vActInfo[0].clear();
        return e_.CloseConPass(row_);
    }

    int CloseDat() {
        e_.CloseDatPass(0);
        return 1;
    }

    void ClearRow() { std::fill(machine_, machine_ + width_, 0); }

    CCompile1& e_;
    const bool con_;
    const int16_t row_;
    uint8_t* const machine_;
    const int width_;
    const int length_;
};

}  // namespace

int CCompile1::TakeGauzeInDat(uint8_t* machine, std::vector<tagSUOGU> sections) {
    if (sections.empty()) return 0;
    return GauzeWalk(*this, false, 0, machine).BringIn(sections);
}

int CCompile1::TakeGauzeOutDat(uint8_t* machine, std::vector<tagSUOGU> sections) {
    if (sections.empty()) return 0;
    return GauzeWalk(*this, false, 0, machine).TakeOut(sections);
}

int CCompile1::TakeGauzeInCon(uint8_t*, int, int, int16_t row, uint8_t* machine,
                              std::vector<tagSUOGU> sections) {
    if (sections.empty()) return 0;
    return GauzeWalk(*this, true, row, machine).BringIn(sections);
}

int CCompile1::TakeGauzeOutCon(uint8_t*, int, int, int16_t row, uint8_t* machine,
                               std::vector<tagSUOGU> sections) {
    if (sections.empty()) return 0;
    return GauzeWalk(*this, true, row, machine).TakeOut(sections);
}
