#pragma once
// A code list as (x, y, code) triples, for comparing with the expected entries.

#include <tuple>
#include <vector>

#include "korvane/shaping/cell_code.h"

namespace cell_code_entries {

using Entry = std::tuple<int, int, int>;  // x, y, code
using Entries = std::vector<Entry>;

inline Entries Of(const korvane::CellCodeList& codes) {
    Entries entries;
    // Packed fields are read by value: a reference to one may be misaligned.
    for (const korvane::tagCELLCODE& c : codes)
        entries.emplace_back(int{c.x}, int{c.y}, int{c.code});
    return entries;
}

}  // namespace cell_code_entries
