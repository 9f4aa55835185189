#pragma once
// Test helper: the codes of a generated row as a needle -> code map.

#include <map>

#include "ulmo/smart/ins_rows.h"

namespace smart_test {

using Codes = std::map<int, int>;  // needle -> code, non-zero needles only

inline Codes CodesOf(const tagINSROW& r) {
    Codes out;
    for (int n = 1; n <= static_cast<int>(r.row.size()); ++n) {
        if (r.row[n - 1] != 0) out[n] = r.row[n - 1];
    }
    return out;
}

// The codes with `code` on needles from..to.
inline Codes Fill(Codes c, int from, int to, int code) {
    for (int n = from; n <= to; ++n) c[n] = code;
    return c;
}

}  // namespace smart_test
