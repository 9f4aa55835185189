#include "korvane/shaping/row_list.h"

#include <algorithm>

namespace korvane {
namespace {

// A split narrowing of 2 to 4 needles, per repetition: one needle half a turn early,
// then the rest; the second step's stitches and steal go one down unless a single needle
// is left.
void AppendSplitNarrowing(ShapeRowList& work, const tagSHAPEROW& s) {
    const int needles = GetRowNeedles(&s);
    tagSHAPEROW early = s;
    early.op = '-';
    early.turns = s.turns - 0.5F;
    SetRowNeedles(&early, 1);
    early.repeat = 1;
    early.narrowing = 1;
    early.steal = 0;
    tagSHAPEROW rest = s;
    rest.op = '-';
    rest.turns = 0.5F;
    SetRowNeedles(&rest, needles - 1);
    rest.repeat = 1;
    const bool single = needles - 1 == 1;
    rest.narrowing = single ? 1 : static_cast<uint8_t>(std::max(s.narrowing - 1, 0));
    rest.steal = single ? 0 : static_cast<uint8_t>(std::max(s.steal - 1, 0));
    for (int r = 0; r < s.repeat; ++r) {
        work.push_back(early);
        work.push_back(rest);
    }
}

void Append(ShapeRowList& list, tagSHAPEROW s) {
    s.economiser = 1;
    list.push_back(s);
}

}  // namespace

int BuildRowList(ShapeRowList& list, const ShapeTable& table, int count) {
    count = std::clamp(count, 0, kShapeTableSteps);
    ShapeRowList work;
    for (int i = 0; i < count; ++i) {
        const tagSHAPEROW& s = table[static_cast<size_t>(i)];
        const int needles = GetRowNeedles(&s);
        if (s.op == 'F' && s.turns >= 1.0F && needles >= 2 && needles <= 4) {
            AppendSplitNarrowing(work, s);
        } else {
            work.push_back(s);
        }
    }
    list.clear();
    for (size_t i = 0; i < work.size();) {
        const uint8_t g = work[i].economiser;
        if (g <= 1) {
            Append(list, work[i++]);
            continue;
        }
        size_t end = i + 1;
        while (end < work.size() && work[end].economiser == g) ++end;
        for (int pass = 0; pass < g; ++pass) {
            tagSHAPEROW first = work[i];
            if (pass == 0) {
                // The first knitting of a step whose plain part went into the step below.
                if (first.repeat != 0) Append(list, first);
            } else {
                const int moved = (first.flags & kShapeRowMovedRepeat) != 0 ? 1 : 0;
                first.repeat = static_cast<uint8_t>(first.repeat + moved);
                first.flags &= static_cast<uint16_t>(~kShapeRowMovedRepeat);
                Append(list, first);
            }
            for (size_t k = i + 1; k < end; ++k) Append(list, work[k]);
        }
        i = end;
    }
    return static_cast<int>(list.size());
}

}  // namespace korvane
