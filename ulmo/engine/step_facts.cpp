#include "ulmo/engine/step_facts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win/byte_runs.h"
#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"

using ulmo::IsFakeTranCode;

namespace {

// Whether bytes[0..n) all equal bytes[0] (n > 0), eight at a time.
bool AllEqual(const uint8_t* bytes, int n) { return zt::RunEnd(bytes, bytes + n, bytes[0]) == bytes + n; }

// Hands the needles of codes and steps to add(codes, steps, times) as words of eight
// needles, a needle a byte from the low one up: a word of both rows equal to the one
// before it only adds to that one's times (rows mostly repeat a pattern of a few
// needles). Returns the first needle after the last whole word.
template <class Add>
int ForEachWord(const uint8_t* codes, const uint8_t* steps, int width, Add add) {
    if (width < 8) return 0;
    uint64_t lastCodes;
    uint64_t lastSteps;
    std::memcpy(&lastCodes, codes, 8);
    std::memcpy(&lastSteps, steps, 8);
    int times = 1;
    int n = 8;
    for (; n + 8 <= width; n += 8) {
        uint64_t c;
        uint64_t s;
        std::memcpy(&c, codes + n, 8);
        std::memcpy(&s, steps + n, 8);
        if (c == lastCodes && s == lastSteps) {
            ++times;
            continue;
        }
        add(lastCodes, lastSteps, times);
        lastCodes = c;
        lastSteps = s;
        times = 1;
    }
    add(lastCodes, lastSteps, times);
    return n;
}

}  // namespace

void CStepFacts::CountRock(uint8_t a, int times) {
    if (a == ulmo::ACT_CABLE_UP || a == ulmo::ACT_CABLE_DOWN) {
        t_.cables += times;
        return;
    }
    t_.rockActs[a] += times;
    const uint64_t bit = uint64_t{1} << (a % 64);
    if (t_.rockActs[a] != 0) {
        t_.rockPresent[a / 64] |= bit;
    } else {
        t_.rockPresent[a / 64] &= ~bit;
    }
}

void CStepFacts::Bind(const uint8_t* row, const uint8_t* steps, int width) {
    row_ = row;
    steps_ = steps;
    width_ = row != nullptr && steps != nullptr && width > 0 ? width : 0;
    actStep_ = CCPL::m_bActStep;
    run_ = Run{};
    if (SameAsKept()) {
        t_ = kept_;
        return;
    }
    CountAll();
    if (width_ > 0) {
        keptRow_.assign(row_, row_ + width_);
        keptSteps_.assign(steps_, steps_ + width_);
        kept_ = t_;
    }
}

bool CStepFacts::SameAsKept() const {
    const size_t width = static_cast<size_t>(width_);
    return width != 0 && keptRow_.size() == width &&
           std::memcmp(keptRow_.data(), row_, width) == 0 &&
           std::memcmp(keptSteps_.data(), steps_, width) == 0;
}

void CStepFacts::CountAll() {
    t_ = Tally{};
    t_.firstFake = width_;
    const uint8_t* row = row_;
    const uint8_t* steps = steps_;
    bool anyFake = false;
    if (width_ > 0 && AllEqual(steps, width_)) {
        // A row mostly starts its walk with every needle at one step: the codes alone.
        const unsigned s = steps[0] - 1u;
        int byCode[256] = {};
        int n = ForEachWord(row, steps, width_, [&byCode](uint64_t codes, uint64_t, int times) {
            for (int b = 0; b < 64; b += 8) byCode[(codes >> b) & 0xFF] += times;
        });
        for (; n < width_; ++n) ++byCode[row[n]];
        for (int code = 0; code < 256; ++code) {
            if (byCode[code] == 0) continue;
            if (s < 3) Count(static_cast<uint8_t>(s + 1), CCPL::m_bActStep[code][s + 1], byCode[code]);
            if (IsFakeTranCode(static_cast<uint8_t>(code))) anyFake = true;
        }
    } else {
        // Needles counted by step and code first (steps outside 1-3 together, for the
        // fake-transfer codes), then each code's action once: a row holds few distinct
        // codes.
        int byCode[4][256] = {};
        const auto add = [&byCode](uint8_t code, uint8_t step, int times) {
            const unsigned s = step - 1u;
            byCode[s < 3 ? s : 3][code] += times;
        };
        int n = ForEachWord(row, steps, width_, [&add](uint64_t codes, uint64_t at, int times) {
            for (int b = 0; b < 64; b += 8) add((codes >> b) & 0xFF, (at >> b) & 0xFF, times);
        });
        for (; n < width_; ++n) add(row[n], steps[n], 1);
        for (int code = 0; code < 256; ++code) {
            if ((byCode[0][code] | byCode[1][code] | byCode[2][code] | byCode[3][code]) == 0) continue;
            for (uint8_t step = 1; step <= 3; ++step) {
                const int times = byCode[step - 1][code];
                if (times != 0) Count(step, CCPL::m_bActStep[code][step], times);
            }
            if (IsFakeTranCode(static_cast<uint8_t>(code))) anyFake = true;
        }
    }
    if (!anyFake) return;
    for (int n = 0; n < width_; ++n) {
        if (IsFakeTranCode(row[n])) {
            t_.firstFake = n;
            break;
        }
    }
}

void CStepFacts::MovedOn(int first, int last, const int (&left)[4][4]) {
    if (row_ == nullptr) return;
    if (run_.valid) {
        for (int n = std::max(first, 0); n <= last && n < width_ && run_.valid; ++n) RunMoved(n);
    }
    for (int code = 0; code <= 3; ++code) {
        const uint8_t* acts = actStep_[code];
        for (int before = 0; before <= 3; ++before) {
            const int times = left[code][before];
            if (times == 0) continue;
            if (before >= 1) Count(static_cast<uint8_t>(before), acts[before], -times);
            if (before + 1 <= 3) Count(static_cast<uint8_t>(before + 1), acts[before + 1], times);
        }
    }
}

void CStepFacts::RunMoved(int n) {
    if (n < run_.first - 1 || n > run_.last) return;
    if (n >= run_.first && n < run_.last) {
        // A needle inside the run that now acts otherwise cuts it there.
        if (ActionAt(n) != run_.action) run_.first = n + 1;
    } else {
        // The run's own end changed, or the needle before it may now join it.
        run_.valid = false;
    }
}

uint8_t CStepFacts::ActionAt(int n) const {
    const uint8_t step = steps_[n];
    return step >= 1 && step <= 3 ? CCPL::m_bActStep[row_[n]][step] : 0;
}

int CStepFacts::RunStart(int last, uint8_t action) const {
    if (!run_.valid || run_.last != last || run_.action != action) {
        int first = last;
        while (first > 0 && ActionAt(first - 1) == action) --first;
        run_ = Run{true, last, action, first};
    }
    return run_.first;
}

bool CStepFacts::Matches() const {
    CStepFacts fresh;
    fresh.Bind(row_, steps_, width_);
    return fresh.t_ == t_;
}

void CStepFacts::Disagrees(const char* question) {
    std::fprintf(stderr, "The walk's kept answer to %s disagrees with the row\n", question);
    std::abort();
}

void CStepFacts::VerifyCounts() const {
    if (!Matches()) Disagrees("the step counts (a step changed behind the walk's back)");
}
