#include "ulmo/engine/gauze_io_walk.h"

#include <algorithm>
#include <cstdlib>

#include "ulmo/model/cgauze.h"

using ulmo::IsValidGauze;

namespace {

constexpr uint8_t kTuck = 68;   // cam 4 in both nibbles: the tuck that holds the yarn
constexpr uint8_t kPass = 255;  // the needle does nothing while the carrier passes
constexpr tagACTINFO kTuckAct{4, 4};
constexpr tagACTINFO kPassAct{15, 15};

}  // namespace

int CGauzeIODatPasses::CarrierPass(const uint8_t* row, uint8_t carrier) {
    e_.StoreCarrierLine(row, carrier);
    e_.CloseDatPass(rule_);
    return 1;
}

int CGauzeIODatPasses::EmptyPass() {
    e_.CloseDatPass(rule_);
    return 1;
}

int WalkGauzeIO(CCompile& e, CGauzeIOPasses& passes, uint8_t* machine,
                const std::vector<tagSUOGU>& sections, bool bringIn) {
    if (sections.empty()) return 0;
    CGauzeIOWalk walk(e, passes, machine);
    return bringIn ? walk.BringIn(sections) : walk.TakeOut(sections);
}

CGauzeIOWalk::CGauzeIOWalk(CCompile& e, CGauzeIOPasses& passes, uint8_t* machine)
    : e_(e), passes_(passes), machine_(machine),
      width_(machine != nullptr ? std::max<int>(e.m_nWidth, 0) : 0),
      length_(std::max<int>(e.m_nGauzeLength, 0)) {}

int CGauzeIOWalk::BringIn(const std::vector<tagSUOGU>& sections) {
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

int CGauzeIOWalk::TakeOut(const std::vector<tagSUOGU>& sections) {
    if (sections.empty()) return 1;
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

void CGauzeIOWalk::AddPassActs(const uint8_t* row, int width, std::vector<tagACTINFO>& acts) {
    if (std::find(row, row + width, kTuck) != row + width) CCompile::AddActInfo(acts, kTuckAct);
    if (std::find(row, row + width, kPass) != row + width) CCompile::AddActInfo(acts, kPassAct);
}

// 0-based needle of the carrier.
int CGauzeIOWalk::Needle(uint8_t c) const { return e_.m_Gauze.GetGauzePos(c) - 1; }

// A carrier on the far side of the carriage waits for one empty pass. One is enough
// for a carrier side of 0 or 1; any other side byte would never match.
int CGauzeIOWalk::ReachCarrier(uint8_t c) {
    if (e_.m_Gauze.CheckGauzePos(c, e_.m_bDirection) != 2) return 1;
    return passes_.EmptyPass();
}

// A carrier within the carrier length of its target stays where it is.
bool CGauzeIOWalk::Near(uint8_t c, int target) const {
    return std::abs(Needle(c) - target) <= length_;
}

// Carries the carrier from its needle to the target, tucking every length + 1 needles
// (counted with the offset of the call's earlier fills).
int CGauzeIOWalk::Fill(uint8_t c, int target, int& offset) {
    const int from = Needle(c);
    std::fill(machine_, machine_ + width_, 0);
    const int first = std::max(std::min(from, target), 0);
    const int last = std::min(std::max(from, target), width_ - 1);
    for (int q = first; q <= last; ++q) {
        machine_[q] = (q + offset) % (length_ + 1) == 0 ? kTuck : kPass;
    }
    if (!Pass(c)) return 0;
    e_.m_Gauze.ShiftGauzeDrt(c);
    e_.m_Gauze.ChangeGauzePos(c, static_cast<int16_t>(target + 1));
    offset += length_ - 2;
    return 1;
}

// A pass that only turns the carrier round at its needle; its position stays.
int CGauzeIOWalk::Turn(uint8_t c) {
    std::fill(machine_, machine_ + width_, 0);
    const int n = Needle(c);
    if (n >= 0 && n < width_) machine_[n] = kPass;
    if (!Pass(c)) return 0;
    e_.m_Gauze.ShiftGauzeDrt(c);
    return 1;
}

// A row without a needle on the bed (a target off the bed) moves no yarn: an empty
// pass on both sides, so that the twins count the same machine rows.
int CGauzeIOWalk::Pass(uint8_t c) {
    if (std::all_of(machine_, machine_ + width_, [](uint8_t b) { return b == 0; })) {
        return passes_.EmptyPass();
    }
    return passes_.CarrierPass(machine_, c);
}
