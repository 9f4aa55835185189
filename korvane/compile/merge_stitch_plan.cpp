// Reading a merge row into groups and planning each group's steps.

#include "korvane/compile/merge_stitch.h"

#include <algorithm>
#include <memory>

namespace korvane {

namespace {

constexpr uint8_t kArea = 182;
constexpr uint8_t kStep = 183;

// The group being read; cleared when it closes, except for the kind of the last mark.
struct OpenGroup {
    int stepCount = 0, areaCount = 0;
    int firstStep = 0, lastStep = 0, firstArea = 0, lastArea = 0;
    uint8_t lastKind = 0;
};

void SetPlan(tagMERGEPLAN& plan, int firstSize, int firstCount, int secondSize, int secondCount) {
    plan.first = {static_cast<uint16_t>(firstSize), static_cast<uint16_t>(firstCount)};
    plan.hasSecond = true;
    plan.second = {static_cast<uint16_t>(secondSize), static_cast<uint16_t>(secondCount)};
}

void SetSinglePlan(tagMERGEPLAN& plan, int size, int count) {
    plan.first = {static_cast<uint16_t>(size), static_cast<uint16_t>(count)};
    plan.hasSecond = false;
    plan.second = {};
}

// Sizes 3k + 2: the group of a needles in c steps of about q = a / c needles.
int PlanThreeKPlusTwo(tagMERGEPLAN& plan, int a, int c) {
    const int q = a / c;
    if (q < 2) return -1;
    if ((q + 1) % 3 == 0) {
        SetSinglePlan(plan, q, c);
        return 0;
    }
    // q is a multiple of 3: steps of q+2 and q-1; else of q+1 and q-2. At most 2
    // needles are left over.
    const bool multiple = q % 3 == 0;
    const int big = multiple ? q + 2 : q + 1;
    const int small = multiple ? q - 1 : q - 2;
    // Each pass trades a big step for a small one and raises left by 3, so the window 0 to 2
    // cannot be jumped over. For a = 13 and c = 4, q is 3 and the sizes are 5 and 2: left runs -4,
    // -1, 2, giving one step of 5 and three of 2.
    for (int i = 1; i <= c; ++i) {
        const int left = a - (i * small + (c - i) * big);
        if (left >= 0 && left <= 2) {
            SetPlan(plan, big, c - i, small, i);
            return 0;
        }
    }
    return -1;
}

int PlanPlainOrOdd(tagMERGEPLAN& plan, int a, int c) {
    const int n = c - 1;
    if (n < 1) return -1;  // a single step has no spacing to plan
    // Up to 5 surplus needles stay out of the spacing. With a >= c, which ParseMergeRow ensures,
    // rest is at least n and so q at least 1: a = 8, c = 4 gives rest 3 and four steps of size 1.
    const int rest = a - 1 - std::min(a - c, 5);
    const int q = rest / n;
    const bool odd = plan.mode > 100;
    if (q * n == rest) {
        // An even q is split into q+1 and q-1, with counts that still add up to c: n = 3, q = 2
        // gives two steps of 3 and two of 1.
        if (odd && q % 2 == 0) {
            SetPlan(plan, q + 1, (n + 2) / 2, q - 1, (n + 1) / 2);
        } else {
            SetSinglePlan(plan, q, n + 1);
        }
        return 0;
    }
    // For a = 10, c = 4, rest is 4, q is 1 and i is 2: plain sizes give two steps of 2 and two of
    // 1, odd sizes one of 3 and three of 1.
    const int i = n - rest % n;  // i·q + (n-i)·(q+1) = rest
    if (!odd) {
        SetPlan(plan, q + 1, n - i + 1, q, i);
    } else if (q % 2 == 0) {
        SetPlan(plan, q + 1, (i + 1) / 2 + n - i + 1, q - 1, i / 2);
    } else {
        SetPlan(plan, q + 2, (n - i + 2) / 2, q, i + (n - i + 1) / 2);
    }
    return 0;
}

}  // namespace

// Each pass frees one group whose next is already moved out, so a long list does not recurse
// through nested destructors.
tagMERGEGROUP::~tagMERGEGROUP() {
    std::unique_ptr<tagMERGEGROUP> rest = std::move(next);
    while (rest) rest = std::move(rest->next);
}

int ParseMergeRow(tagMERGEGROUP& head, const uint8_t* row, int width) {
    head.next.reset();
    head.stepCount = 0;
    if (row == nullptr) return 0;
    std::unique_ptr<tagMERGEGROUP>* tail = &head.next;
    OpenGroup open;
    for (int needle = 1; needle <= width; ++needle) {
        const uint8_t code = row[needle - 1];
        if (code == kStep) {
            if (open.stepCount == 0) open.firstStep = needle;
            open.lastStep = needle;
            ++open.stepCount;
            open.lastKind = kStep;
            continue;
        }
        if (code == kArea) {
            if (open.areaCount == 0) open.firstArea = needle;
            open.lastArea = needle;
            ++open.areaCount;
            open.lastKind = kArea;
            continue;
        }
        if (open.stepCount == 0 && open.areaCount == 0) continue;
        if (open.stepCount == 0 || open.areaCount == 0) return -1;
        if (open.stepCount > open.areaCount) return -1;
        auto group = std::make_unique<tagMERGEGROUP>();
        group->stepCount = static_cast<uint16_t>(open.stepCount);
        group->areaCount = static_cast<uint16_t>(open.areaCount);
        group->firstStep = static_cast<uint16_t>(open.firstStep);
        group->lastStep = static_cast<uint16_t>(open.lastStep);
        group->firstArea = static_cast<uint16_t>(open.firstArea);
        group->lastArea = static_cast<uint16_t>(open.lastArea);
        group->direction = open.lastKind == kArea ? 1 : 0;
        // Moves begin one needle inside the area's outer edge and end at the outermost step mark:
        // area 3-7 with steps 8-9 gives start 4, end 9; steps 3-4 with area 5-9 gives start 8, end
        // 3.
        group->start = group->direction == 0 ? open.firstArea + 1 : open.lastArea - 1;
        group->end = group->direction == 0 ? open.lastStep : open.firstStep;
        *tail = std::move(group);
        tail = &(*tail)->next;
        ++head.stepCount;
        open = OpenGroup{0, 0, 0, 0, 0, 0, open.lastKind};
    }
    return 0;
}

// plan.mode must be set before the call, since it picks the planner. The step count test also
// keeps PlanThreeKPlusTwo from dividing by 0.
int PlanMergeSteps(tagMERGEPLAN& plan, int areaCount, int stepCount) {
    if (stepCount < 1) return -1;
    if (plan.mode > 200) return PlanThreeKPlusTwo(plan, areaCount, stepCount);
    return PlanPlainOrOdd(plan, areaCount, stepCount);
}

}  // namespace korvane
