#include "ulmo/engine/step_facts.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"

using ulmo::IsFakeTranCode;

namespace {

// What one needle adds to the counts of its step, by its action there.
struct StepFactsDelta {
    int8_t pendingReal = 0;
    int8_t knit = 0;
    int8_t tran = 0;
    int8_t rock = 0;
    int8_t rockNoTran = 0;
};

constexpr std::array<StepFactsDelta, 256> kStepFactsDeltas = [] {
    std::array<StepFactsDelta, 256> table{};
    for (int a = 1; a < 256; ++a) {
        const uint8_t bits = ulmo::act_class::kTable.bits[a];
        const bool tran = (bits & ulmo::act_class::kTran) != 0;
        const bool rock = (bits & ulmo::act_class::kRock) != 0;
        table[a] = StepFactsDelta{static_cast<int8_t>(a == 24 || a == 33 ? 0 : 1),
                                  static_cast<int8_t>((bits & ulmo::act_class::kKnit) != 0),
                                  static_cast<int8_t>(tran), static_cast<int8_t>(rock),
                                  static_cast<int8_t>(rock && !tran)};
    }
    return table;
}();

}  // namespace

inline void CStepFacts::Count(uint8_t step, uint8_t a, int times) {
    if (a == 0) return;
    const StepFactsDelta& d = kStepFactsDeltas[a];
    Counts& c = at_[step];
    c.pending += times;
    c.pendingReal += d.pendingReal * times;
    c.knit += d.knit * times;
    c.tran += d.tran * times;
    c.rock += d.rock * times;
    c.rockNoTran += d.rockNoTran * times;
    if (d.rock == 0) return;
    if (a == ulmo::ACT_CABLE_UP || a == ulmo::ACT_CABLE_DOWN) {
        cables_ += times;
        return;
    }
    rockActs_[a] += times;
    const uint64_t bit = uint64_t{1} << (a % 64);
    if (rockActs_[a] != 0) {
        rockPresent_[a / 64] |= bit;
    } else {
        rockPresent_[a / 64] &= ~bit;
    }
}

void CStepFacts::Bind(const uint8_t* row, const uint8_t* steps, int width) {
    row_ = row;
    steps_ = steps;
    width_ = row != nullptr && steps != nullptr && width > 0 ? width : 0;
    for (Counts& c : at_) c = Counts{};
    run_ = Run{};
    cables_ = 0;
    std::fill(std::begin(rockActs_), std::end(rockActs_), 0);
    std::fill(std::begin(rockPresent_), std::end(rockPresent_), 0);
    firstFake_ = width_;
    for (int n = 0; n < width_; ++n) {
        if (IsFakeTranCode(row[n])) {
            firstFake_ = n;
            break;
        }
    }
    // Needles counted by step and code first, then each code's action once: a row
    // holds few distinct codes.
    int byCode[3][256] = {};
    for (int n = 0; n < width_; ++n) {
        const unsigned s = steps[n] - 1u;
        if (s < 3) ++byCode[s][row[n]];
    }
    for (uint8_t step = 1; step <= 3; ++step) {
        for (int code = 0; code < 256; ++code) {
            const int times = byCode[step - 1][code];
            if (times != 0) Count(step, CCPL::m_bActStep[code][step], times);
        }
    }
}

void CStepFacts::Moved(int n, uint8_t before) {
    if (row_ == nullptr || n < 0 || n >= width_) return;
    if (before >= 1 && before <= 3) Count(before, CCPL::m_bActStep[row_[n]][before], -1);
    const uint8_t now = steps_[n];
    if (now >= 1 && now <= 3) Count(now, CCPL::m_bActStep[row_[n]][now], 1);
    if (!run_.valid || n < run_.first - 1 || n > run_.last) return;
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
    for (int s = 1; s <= 3; ++s) {
        if (!(fresh.at_[s] == at_[s])) return false;
    }
    return fresh.firstFake_ == firstFake_ && fresh.cables_ == cables_ &&
           std::equal(std::begin(rockActs_), std::end(rockActs_), std::begin(fresh.rockActs_)) &&
           std::equal(std::begin(rockPresent_), std::end(rockPresent_),
                      std::begin(fresh.rockPresent_));
}

void CStepFacts::Disagrees(const char* question) {
    std::fprintf(stderr, "The walk's kept answer to %s disagrees with the row\n", question);
    std::abort();
}

void CStepFacts::VerifyCounts() const {
    if (!Matches()) Disagrees("the step counts (a step changed behind the walk's back)");
}
