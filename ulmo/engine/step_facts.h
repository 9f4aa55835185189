#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "ulmo/model/act_step.h"

namespace step_facts_deltas {

// What one needle adds to the step counts of its step, by its action there: a 1 in
// each lane (of kLaneBits) that counts it, lanes in the order of CStepFacts::Counts.
constexpr int kLaneBits = 21;

struct Delta {
    uint64_t word[2] = {};
    bool rock = false;
};

inline constexpr std::array<Delta, 256> kDeltas = [] {
    namespace ac = ulmo::act_class;
    std::array<Delta, 256> table{};
    for (int a = 1; a < 256; ++a) {
        const uint8_t bits = ac::kTable.bits[a];
        const bool tran = (bits & ac::kTran) != 0;
        const bool rock = (bits & ac::kRock) != 0;
        const bool lanes[6] = {true, a != 24 && a != 33, (bits & ac::kKnit) != 0,
                               tran, rock, rock && !tran};
        Delta& d = table[a];
        for (int lane = 0; lane < 6; ++lane) {
            if (lanes[lane]) d.word[lane / 3] |= uint64_t{1} << (lane % 3 * kLaneBits);
        }
        d.rock = rock;
    }
    return table;
}();

}  // namespace step_facts_deltas

// What the pass admission asks of the whole row at every needle: the smallest step
// still pending, whether knitting or racking is left, what waits at a step, whether
// the row holds a fake transfer. A walk binds one row and its steps row for as long
// as it runs and reports every step it changes; each question then costs a lookup
// instead of a scan of the row, which made a pass grow with the square of its width.
class CStepFacts {
public:
    // Counts the row's needles 0..width-1 at their current steps. The codes must not
    // change while bound. The count made at the last Bind is kept with its codes and
    // steps: a walk that starts again from the same codes and steps (the other side's
    // walk of a row, or the next of equal rows) takes it instead of counting.
    void Bind(const uint8_t* row, const uint8_t* steps, int width);
    void Unbind() { row_ = nullptr; steps_ = nullptr; }
    // Drops the kept count: a new run may act on the codes otherwise.
    void Forget() { keptRow_.clear(); }
    // Needle n moved on from step `before`; its new step is read from the steps row.
    // Inline: every needle a walk places moves on.
    void Moved(int n, uint8_t before) {
        if (row_ == nullptr || n < 0 || n >= width_) return;
        const uint8_t* acts = actStep_[row_[n]];
        if (before >= 1 && before <= 3) Count(before, acts[before], -1);
        const uint8_t now = steps_[n];
        if (now >= 1 && now <= 3) Count(now, acts[now], 1);
        if (run_.valid) RunMoved(n);
    }

    // Needles first..last of the bound row, all of codes 0-3, each moved on one step;
    // left[code][step] counts them by code and the step they left. They may be reported
    // after all of them moved: what a needle changes depends on its own step alone.
    void MovedOn(int first, int last, const int (&left)[4][4]);

    // The bound facts for this row and steps row, null when another pair is asked
    // about (the caller then scans). With Verify set the counts are checked against
    // a fresh count first, and a mismatch aborts: tests run the compile that way.
    const CStepFacts* For(const uint8_t* row, const uint8_t* steps) const {
        if (row_ == nullptr || row != row_ || steps != steps_) return nullptr;
        if (s_verify) VerifyCounts();
        return this;
    }
    // The same for the questions about the codes alone.
    const CStepFacts* ForRow(const uint8_t* row) const { return For(row, steps_); }
    static inline bool s_verify = false;
    // Reports a kept answer that differs from the row (only with s_verify) and aborts.
    [[noreturn]] static void Disagrees(const char* question);

    // Smallest step 1-3 with a needle whose action there is not 0 (skipFake: not a
    // fake transfer 24 or 33 either); 4 when none.
    uint8_t MinStep(bool skipFake) const {
        for (uint8_t s = 1; s <= 3; ++s) {
            if (t_.at[s].Lane(skipFake ? Counts::kPendingReal : Counts::kPending) != 0) return s;
        }
        return 4;
    }
    bool AnyPending() const { return Any(Counts::kPending); }
    bool AnyKnit() const { return Any(Counts::kKnit); }
    bool AnyRock() const { return Any(Counts::kRock); }
    int TranAt(int step) const { return t_.at[step].Lane(Counts::kTran); }
    int RockNoTranAt(int step) const { return t_.at[step].Lane(Counts::kRockNoTran); }
    // 1 when a fake-transfer code lies among the needles 0..width-1.
    bool HasFakeCode(int width) const { return t_.firstFake < width; }
    // The first needle of the longest run that ends at `last` and whose needles'
    // current action is `action` (the action of `last` itself). Found once by a scan
    // and then kept as needles step on, so that asking it at every needle of a
    // transfer section costs no scan of the section.
    int RunStart(int last, uint8_t action) const;
    // Cable crosses (H, -H) pending on some needle: their racking depends on the cable
    // pairs found as the walk goes, so they are not summed up by action.
    bool AnyCable() const { return t_.cables != 0; }
    // True when pred holds for one of the racking actions (cable crosses aside) now
    // pending on some needle; each distinct action is asked once.
    template <class Pred>
    bool AnyRockAction(Pred pred) const {
        for (int word = 0; word < 4; ++word) {
            for (uint64_t bits = t_.rockPresent[word]; bits != 0; bits &= bits - 1) {
                if (pred(static_cast<uint8_t>(word * 64 + std::countr_zero(bits)))) return true;
            }
        }
        return false;
    }

private:
    // Needles of one step, six counts of 21 bits packed in two words so that a needle
    // moving on costs two additions: pending (action not 0), pendingReal (... and not
    // a fake transfer 24 or 33), knit, tran, rock, rockNoTran (rock, not a transfer).
    struct Counts {
        enum : int { kPending, kPendingReal, kKnit, kTran, kRock, kRockNoTran };
        static constexpr int kBits = step_facts_deltas::kLaneBits;
        static constexpr uint64_t kMask = (uint64_t{1} << kBits) - 1;
        uint64_t word[2] = {};
        int Lane(int lane) const {
            return static_cast<int>((word[lane / 3] >> (lane % 3 * kBits)) & kMask);
        }
        bool operator==(const Counts&) const = default;
    };
    // Adds `times` needles (negative: removes them) whose action at `step` is `a`.
    void Count(uint8_t step, uint8_t a, int times) {
        if (a == 0) return;
        const step_facts_deltas::Delta& d = step_facts_deltas::kDeltas[a];
        // Lane by lane: a count never drops below what it takes away, so no lane borrows.
        const uint64_t by = static_cast<uint64_t>(static_cast<int64_t>(times));
        t_.at[step].word[0] += d.word[0] * by;
        t_.at[step].word[1] += d.word[1] * by;
        if (d.rock) CountRock(a, times);
    }
    // The counts by racking action, cables apart.
    void CountRock(uint8_t a, int times);
    // A needle moved while a run is kept.
    void RunMoved(int n);
    uint8_t ActionAt(int n) const;
    bool Any(int lane) const {
        return t_.at[1].Lane(lane) != 0 || t_.at[2].Lane(lane) != 0 || t_.at[3].Lane(lane) != 0;
    }
    bool Matches() const;
    void VerifyCounts() const;
    void CountAll();
    bool SameAsKept() const;

    // What the row's needles add up to at their steps.
    struct Tally {
        Counts at[4];  // by step 1-3; index 0 unused
        int firstFake = 0;
        int cables = 0;
        int rockActs[256] = {};      // pending needles by racking action, cables aside
        uint64_t rockPresent[4] = {};  // bit a: rockActs[a] != 0
        bool operator==(const Tally&) const = default;
    };

    const uint8_t* row_ = nullptr;
    const uint8_t* steps_ = nullptr;
    const uint8_t (*actStep_)[5] = nullptr;  // the action table, as bound
    int width_ = 0;
    Tally t_;
    struct Run {
        bool valid = false;
        int last = 0;
        uint8_t action = 0;
        int first = 0;
    };
    mutable Run run_;  // the run RunStart found last
    // The codes and steps of the last count made, and that count.
    std::vector<uint8_t> keptRow_;
    std::vector<uint8_t> keptSteps_;
    Tally kept_;
};

// Binds a walk's row for the scope of the walk.
class CStepFactsScope {
public:
    CStepFactsScope(CStepFacts& facts, const uint8_t* row, const uint8_t* steps, int width)
        : facts_(facts) {
        facts_.Bind(row, steps, width);
    }
    ~CStepFactsScope() { facts_.Unbind(); }
    CStepFactsScope(const CStepFactsScope&) = delete;
    CStepFactsScope& operator=(const CStepFactsScope&) = delete;

private:
    CStepFacts& facts_;
};
