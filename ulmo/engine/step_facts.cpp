#include "ulmo/engine/step_facts.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"

using ulmo::IsFakeTranCode;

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
        if (firstFake_ == width_ && IsFakeTranCode(row[n])) firstFake_ = n;
        Count(n, steps[n], 1);
    }
}

void CStepFacts::Moved(int n, uint8_t before) {
    if (row_ == nullptr || n < 0 || n >= width_) return;
    Count(n, before, -1);
    Count(n, steps_[n], 1);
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

void CStepFacts::Count(int n, uint8_t step, int sign) {
    if (step < 1 || step > 3) return;
    const uint8_t a = CCPL::m_bActStep[row_[n]][step];
    if (a == 0) return;
    const uint8_t bits = ulmo::act_class::kTable.bits[a];
    const bool tran = (bits & ulmo::act_class::kTran) != 0;
    const bool rock = (bits & ulmo::act_class::kRock) != 0;
    Counts& c = at_[step];
    c.pending += sign;
    c.pendingReal += a == 24 || a == 33 ? 0 : sign;
    c.knit += (bits & ulmo::act_class::kKnit) != 0 ? sign : 0;
    c.tran += tran ? sign : 0;
    c.rock += rock ? sign : 0;
    c.rockNoTran += rock && !tran ? sign : 0;
    if (!rock) return;
    if (a == ulmo::ACT_CABLE_UP || a == ulmo::ACT_CABLE_DOWN) {
        cables_ += sign;
        return;
    }
    rockActs_[a] += sign;
    const uint64_t bit = uint64_t{1} << (a % 64);
    if (rockActs_[a] != 0) {
        rockPresent_[a / 64] |= bit;
    } else {
        rockPresent_[a / 64] &= ~bit;
    }
}

uint8_t CStepFacts::MinStep(bool skipFake) const {
    for (uint8_t s = 1; s <= 3; ++s) {
        if ((skipFake ? at_[s].pendingReal : at_[s].pending) != 0) return s;
    }
    return 4;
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

const CStepFacts* CStepFacts::For(const uint8_t* row, const uint8_t* steps) const {
    if (row_ == nullptr || row != row_ || steps != steps_) return nullptr;
    if (s_verify && !Matches()) {
        Disagrees("the step counts (a step changed behind the walk's back)");
    }
    return this;
}
