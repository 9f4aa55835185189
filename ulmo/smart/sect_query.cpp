#include "ulmo/smart/sect_query.h"

#include <algorithm>
#include <cstddef>

int HasOverlapSect(const std::vector<tagSUOGU>& sections, int from, int to) {
    // Two sections share a needle of from..to when the three ranges intersect.
    for (size_t i = 0; i < sections.size(); ++i) {
        for (size_t j = i + 1; j < sections.size(); ++j) {
            const int lo = std::max({from, static_cast<int>(sections[i].nStart),
                                     static_cast<int>(sections[j].nStart)});
            const int hi = std::min({to, static_cast<int>(sections[i].nEnd),
                                     static_cast<int>(sections[j].nEnd)});
            if (lo <= hi) return 1;
        }
    }
    return 0;
}
