/*
 * Translates between control lines and pass numbers and works out where the view must go to show a
 * line. LineOfPass and GoToLine take an empty map as the sign of 182-byte lines and count one pass
 * per line.
 */
#include "dezad/core/line_link.h"

#include <algorithm>
#include <array>

#include "dezad/core/view_geometry.h"

namespace dezad {

int LineOfPass(const std::vector<tagLINEPASS>& lineMap, const std::vector<tagPASSDATA>& passes,
               int p) {
    // Must come before the search: 0 in nPass means no part taken, so looking for 0 would match
    // such an entry.
    if (p <= 0) return 0;
    if (lineMap.empty()) {
        // 182-byte lines: the pass names its own line.
        return static_cast<size_t>(p) <= passes.size() ? passes[static_cast<size_t>(p - 1)].wLine
                                                       : 0;
    }
    for (const tagLINEPASS& entry : lineMap) {
        if (std::ranges::find(entry.nPass, p) != std::end(entry.nPass)) return entry.nLine + 1;
    }
    return 0;
}

int LineFirstPass(const std::vector<tagLINEPASS>& lineMap, int L) {
    if (L < 1 || static_cast<size_t>(L) > lineMap.size()) return 0;
    std::array<int32_t, 4> numbers;
    std::ranges::copy(lineMap[static_cast<size_t>(L - 1)].nPass, numbers.begin());
    // Sorts a copy, leaving the map as it is: 0, 7, 6, 0 becomes 0, 0, 6, 7 and gives index 5.
    std::ranges::sort(numbers);
    for (int32_t n : numbers) {
        if (n != 0) return n - 1;
    }
    return 0;
}

int PassCount(const std::vector<tagLINEPASS>& lineMap) {
    int32_t count = 0;
    for (const tagLINEPASS& entry : lineMap)
        count = std::max(count, *std::ranges::max_element(entry.nPass));
    return count;
}

std::optional<LineJump> GoToLine(const std::vector<tagLINEPASS>& lineMap,
                                 const std::vector<tagPASSDATA>& passes, int L, int rulerHeight) {
    const bool ownLines = lineMap.empty();
    const size_t lines = ownLines ? passes.size() : lineMap.size();
    if (L < 1 || static_cast<size_t>(L) > lines) return std::nullopt;
    const int a = ownLines ? L - 1 : LineFirstPass(lineMap, L);
    const int n = static_cast<int>(passes.size());
    const int c = ownLines ? n : PassCount(lineMap);

    // The line's first pass goes to ruler row 10 where the panel allows, else as near
    // to it as the panel's bottom or top lets it come.
    if (a < 10) return LineJump{20 - a, std::nullopt};
    if (a < c - 11) return LineJump{10, kRowHeight * (n - a) + 330 - rulerHeight};
    // With c = 100, a = 89 lands on row 10 like the branch above, and the last pass, a = 99, on
    // row 0.
    return LineJump{c - a - 1, 0};
}

}  // namespace dezad
