/*
 * Works out when needle transfers happen: it finds those due, groups them into sections and
 * decides whether one may go in the current pass or has to wait. GetSeparateTranSect rebuilds
 * m_vTransfer when the transfer mode changes, and GetTranSect, IsRightTran and IsTranRsvdNext look
 * needles up in that list, so it has to be current before they are asked. Bits of m_nDrop4Tran
 * carry state between calls: GetNextFanzhenFirst sets the wait flag that GetFanzhenFirst obeys,
 * and IsTranRsvdNext keeps its counter and postpone bit there.
 */
#include <algorithm>
#include <array>
#include <cstring>

#include "ulmo/engine/ccompile.h"
#include "ulmo/engine/ccompile_act_classes.h"

using ulmo::CurrentAction;
using ulmo::IsFakeTranCode;
using ulmo::IsKnitAction;
using ulmo::IsRockLetter;
using ulmo::IsTranAction;
using ulmo::TRAN_MODE_FIRST_ROCK;
using ulmo::TRAN_MODE_LAST_ROCK;
using ulmo::TRAN_MODE_STEP1_KNIT;
using ulmo::TRAN_MODE_STEP1_TRAN;
using ulmo::TRAN_MODE_STEP2_TRAN;
using ulmo::TRAN_MODE_STEP3_TRAN;

namespace {

// Whether a byte of mask[0..n) is set, read from the end 8 bytes at a time: the
// transfer nearest the needle is the likeliest.
bool AnyTranMaskSet(const uint8_t* mask, int n) {
    while (n >= 8) {
        n -= 8;
        uint64_t word;
        std::memcpy(&word, mask + n, sizeof word);
        if (word != 0) return true;
    }
    while (n > 0) {
        if (mask[--n] != 0) return true;
    }
    return false;
}

// The steps a needle has still to go, bit s for step s (1-3), by its step counter: a
// counter below 1 reads as 1.
constexpr std::array<uint8_t, 256> kStepsFrom = [] {
    std::array<uint8_t, 256> from{};
    for (int s = 0; s < 256; ++s) {
        // Counters 0 and 1 give 14 (steps 1, 2 and 3), 2 gives 12, 3 gives 8, and anything above 3
        // gives 0.
        for (int step = s < 1 ? 1 : s; step <= 3; ++step) from[s] |= static_cast<uint8_t>(1u << step);
    }
    return from;
}();

constexpr uint32_t kEarlyTranWait = 1u << 1;  // step-1 transfers wait for the knitting
constexpr int kSeparateModeShift = 5;         // m_nCompileFlags bits 5-12
constexpr uint32_t kSeparateModeMask = 0xFFu << kSeparateModeShift;

}  // namespace

// Returns the first needle at step 1 whose action is 16 or 17, or -1. While kEarlyTranWait is set,
// every such needle is moved on to step 2 instead and the answer is -1.
int CCompile::GetFanzhenFirst(const uint8_t* row, uint8_t* steps) {
    if (row == nullptr || steps == nullptr) return -1;
    const auto isFanzhen = [this](uint8_t code) {
        const uint8_t a = m_bActStep[code][1];
        return a == 16 || a == 17;
    };
    if (!m_rowCodes.Any(row, m_nWidth, isFanzhen)) return -1;
    for (int i = 0; i < m_nWidth; ++i) {
        if (steps[i] != 1 || !isFanzhen(row[i])) continue;
        if (!(m_nDrop4Tran & kEarlyTranWait)) return i;
        const uint8_t before = steps[i];
        steps[i] = 2;
        // IsRightTran takes runs of equal actions from m_stepFacts, so a step changed here has to
        // be reported or those runs would be out of date.
        m_stepFacts.Moved(i, before);
    }
    return -1;
}

// Marks action 16 as 4 and 17 as 5 in out and leaves the bytes of other needles alone. One hit is
// enough to set the wait flag.
void CCompile::GetNextFanzhenFirst(const uint8_t* row, int len, uint8_t* out) {
    if (row == nullptr || out == nullptr) return;
    const int count = std::min<int>(len, m_nWidth);
    const auto isFanzhen = [](uint8_t code) {
        const uint8_t a = m_bActStep[code][1];
        return a == 16 || a == 17;
    };
    if (!m_rowCodes.Any(row, count, isFanzhen)) return;
    for (int i = 0; i < count; ++i) {
        const uint8_t a = m_bActStep[row[i]][1];
        if (a != 16 && a != 17) continue;
        out[i] = a == 16 ? 4 : 5;
        m_nDrop4Tran |= kEarlyTranWait;
    }
}

// 1 when the needles at the lowest step are due for a transfer. A needle about to knit gives 0 at
// once. Below step 3 one transfer suffices; at step 3 there must be a transfer and no rock letter
// among them.
int CCompile::ScanNextFanzhen(const uint8_t* row, const uint8_t* steps) const {
    const uint8_t least = GetMinStep(row, steps, nullptr, 0);
    for (int i = 0; i < m_nWidth; ++i) {
        if (IsKnitAction(CurrentAction(row, steps, i))) return 0;
    }
    bool tran = false;
    bool rock = false;
    for (int i = 0; i < m_nWidth; ++i) {
        if (steps[i] != least) continue;
        const uint8_t a = CurrentAction(row, steps, i);
        if (a == 0) continue;
        if (IsTranAction(a)) {
            if (steps[i] < 3) return 1;
            tran = true;
        } else if (IsRockLetter(a)) {
            rock = true;
        }
    }
    return tran && !rock ? 1 : 0;
}

int CCompile::IsLastTran0Act(const uint8_t* row, const uint8_t* steps, int len) const {
    if (row == nullptr || steps == nullptr) return 1;
    const int count = std::min<int>(len, m_nWidth);
    // Per code of the row, bit s for each step s whose action is neither 0 nor a
    // transfer; a needle fails when such a step is still to come. A row holds few codes.
    uint8_t other[256] = {};
    uint8_t anyOther = 0;
    m_rowCodes.ForEach(row, count, [&](uint8_t code) {
        for (int step = 1; step <= 3; ++step) {
            const uint8_t a = m_bActStep[code][step];
            if (a != 0 && !IsTranAction(a)) other[code] |= static_cast<uint8_t>(1u << step);
        }
        anyOther |= other[code];
    });
    if (anyOther == 0) return 1;
    for (int i = 0; i < count; ++i) {
        // Example: a code with a non-transfer action at step 3 has the value 8; a needle at step 2
        // still has 12 to go, the two overlap in 8 and the answer is 0.
        if ((other[row[i]] & kStepsFrom[steps[i]]) != 0) return 0;
    }
    return 1;
}

// Where the mask is set, out becomes 1 for front loops, 2 for back loops and 3 for both; a needle
// without loops keeps its old byte.
void CCompile::ProcessFanzhen(uint8_t* out, const uint8_t* mask) const {
    if (out == nullptr || mask == nullptr) return;
    const int count = std::min<int>(m_nWidth, static_cast<int>(m_pLoopCount.size()));
    // Read once: a byte written to out could otherwise be the vector's own.
    const tagKNITINFO* loops = m_pLoopCount.data();
    for (int i = 0; i < count; ++i) {
        if (mask[i] == 0) continue;
        const tagKNITINFO& cnt = loops[i];
        if (cnt.bFront && cnt.bBack) {
            out[i] = 3;
        } else if (cnt.bFront) {
            out[i] = 1;
        } else if (cnt.bBack) {
            out[i] = 2;
        }
    }
}

void CCompile::GetSeparateTranSect(const uint8_t* row, const uint8_t* steps, int len) {
    const int kept = static_cast<int>((m_nCompileFlags & kSeparateModeMask) >> kSeparateModeShift);
    const auto keep = [this](int mode) {
        m_nCompileFlags = (m_nCompileFlags & ~kSeparateModeMask) |
                          (static_cast<uint32_t>(mode) << kSeparateModeShift);
    };
    if (m_bKnitPass) {
        if (kept == TRAN_MODE_STEP1_KNIT) return;
        ReadTransferSection(m_vTransfer, row, len);
        keep(TRAN_MODE_STEP1_KNIT);
        return;
    }
    const int mode = GetTranSeparateMode(row, steps, len, m_bActStep, m_vSuoguPair);
    // An unchanged mode keeps m_vTransfer as it stands, even when another row is passed in.
    if (mode == kept) return;
    if (mode == TRAN_MODE_STEP1_TRAN) {
        GetStepTranSect(m_vTransfer, row, steps, len, m_bActStep, 1);
    } else if (mode == TRAN_MODE_STEP2_TRAN) {
        GetStepTranSect(m_vTransfer, row, steps, len, m_bActStep, 2);
    } else if (mode == TRAN_MODE_STEP3_TRAN) {
        GetStepTranSect(m_vTransfer, row, steps, len, m_bActStep, 3);
    } else if (mode >= TRAN_MODE_FIRST_ROCK && mode <= TRAN_MODE_LAST_ROCK) {
        GetRockTranSect(m_vTransfer, row, steps, len, m_bActStep, mode, m_vSuoguPair);
    }
    keep(mode);
}

// On a miss the result is 0 and section is left unwritten. In 1x1 mode the section handed back is
// a merged group in halved units, not an entry of m_vTransfer.
int CCompile::GetTranSect(tagTRANSFER& section, int needle) const {
    if (!m_n1x1Mode) {
        for (const tagTRANSFER& t : m_vTransfer) {
            if (TransferHit{needle}(t)) {
                section = t;
                return 1;
            }
        }
        return 0;
    }
    // 1x1 mode: the halved starts, grouped while each lies within 2 of the one
    // before; the group still open at the end of the list is searched too.
    const int half = needle / 2;
    bool open = false;
    tagTRANSFER group{};
    for (const tagTRANSFER& t : m_vTransfer) {
        const int start = t.nFirst / 2;
        // Starts 10, 14 and 20 halve to 5, 7 and 10: 7 joins the first group, while 10 lies 3
        // beyond it and opens another.
        if (open && start - group.nLast >= 3) {
            if (TransferHit{half}(group)) {
                section = group;
                return 1;
            }
            open = false;
        }
        if (!open) {
            group = tagTRANSFER{static_cast<int16_t>(start), static_cast<int16_t>(start), -1};
            open = true;
        }
        group.nLast = static_cast<int16_t>(start);
    }
    if (open && TransferHit{half}(group)) {
        section = group;
        return 1;
    }
    return 0;
}

// 1 lets the needle's transfer go in this pass, 0 holds it back. A needle outside the sections
// goes; one in a run of equal actions reaching the right edge is judged by counting from that
// edge, and the rest by the transfers to their left already noted in m_pTranMask.
int CCompile::IsRightTran(const uint8_t* row, const uint8_t* steps, int x, int needle) const {
    tagTRANSFER section{};
    if (!GetTranSect(section, needle)) return 1;
    if (row == nullptr || steps == nullptr || needle < 0 || needle >= m_nWidth) return 1;
    const int last = std::min<int>(section.nLast, m_nWidth - 1);
    if (last >= 0 &&
        IsRightEdge(m_pLoopOrigin.data(), std::min<int>(m_nWidth, m_pLoopOrigin.size()),
                    section.nFirst, last)) {
        // The last needle's action decides; a trailing fake transfer only says which
        // needle follows, so the needle before it stands in.
        const int ref = IsFakeTranCode(row[last]) && last > 0 ? last - 1 : last;
        const uint8_t act = CurrentAction(row, steps, ref);
        const auto sameToEnd = [&] {
            for (int i = needle; i <= ref; ++i) {
                if (CurrentAction(row, steps, i) != act) return false;
            }
            return true;
        };
        bool same;
        if (const CStepFacts* facts = m_stepFacts.For(row, steps)) {
            same = needle >= facts->RunStart(ref, act);
            if (CStepFacts::s_verify && same != sameToEnd()) CStepFacts::Disagrees("IsRightTran");
        } else {
            same = sameToEnd();
        }
        if (same) return IsRightTran2RghtEdge(row, steps, x, needle, section);
    }
    const int group = m_nTranMode;
    const int stride = m_n1x1Mode ? 2 : 1;
    if (group == 0 && stride == 1) {
        // Without a grouping any transfer of the section already in the pass holds
        // the needle back.
        const int from = std::max<int>(section.nFirst, 0);
        const int to = std::min<int>(needle, static_cast<int>(m_pTranMask.size()));
        return to > from && AnyTranMaskSet(m_pTranMask.data() + from, to - from) ? 0 : 1;
    }
    int free = 0;
    // A free gap must be a full group wide to let the needle go. With a group of 2 and stride 1,
    // needle 10 waits if 8 is in the pass, whether or not 9 is, and goes if both 9 and 8 are free.
    for (int i = needle - stride; i >= section.nFirst && i >= 0; i -= stride) {
        const bool inPass = i < static_cast<int>(m_pTranMask.size()) && m_pTranMask[i] != 0;
        if (!inPass) {
            if (++free == group) return 1;
        } else if (needle - i >= group || free > 0) {
            return 0;
        }
    }
    return 1;
}

int CCompile::IsRightTran2RghtEdge(const uint8_t* row, const uint8_t* steps, int, int needle,
                                   const tagTRANSFER& section) const {
    if (row == nullptr || steps == nullptr || needle < 0 || needle >= m_nWidth) return 1;
    const uint8_t act = CurrentAction(row, steps, needle);
    int from = std::min<int>(section.nLast, m_nWidth - 1);
    while (from > needle && CurrentAction(row, steps, from) != act) --from;
    // Groups of m_nTranMode needles, counted from the right end, alternate between
    // this pass and a later one.
    if (m_nTranMode == 0) return 1;
    // With a group of 2 and the run ending at needle 9, needles 9 and 8 go, 7 and 6 wait, 5 and 4
    // go.
    const int counted = from - needle;
    return (counted / m_nTranMode) % 2 == 0 ? 1 : 0;
}

int CCompile::IsTranRsvdNext(int needle) {
    const int group = m_nTranMode;
    // Without a grouping every transfer goes now.
    if (group == 0) return 1;
    tagTRANSFER section{};
    // A section whose span is below the group size is answered before the counter is touched, so
    // it does not disturb the rhythm of the others.
    if (GetTranSect(section, needle) && section.nLast - section.nFirst < group) return 0;
    constexpr int kCounterShift = 6;
    constexpr uint32_t kCounterMask = 0xFu << kCounterShift;
    constexpr uint32_t kPostpone = 1u << 5;
    // The phase advances just when m_bTranAllowed is set; otherwise the stored answer is repeated.
    // With a group of 2 and both fields starting at 0, successive calls return 1, 1, 0, 0, 1, 1.
    if (m_bTranAllowed) {
        int counter = static_cast<int>((m_nDrop4Tran & kCounterMask) >> kCounterShift);
        if (counter < group) {
            ++counter;
        } else {
            counter = 1;
            m_nDrop4Tran ^= kPostpone;
        }
        m_nDrop4Tran = (m_nDrop4Tran & ~kCounterMask) |
                       (static_cast<uint32_t>(counter) << kCounterShift);
    }
    return m_nDrop4Tran & kPostpone ? 0 : 1;
}
