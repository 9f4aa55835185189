/*
 * Passes on korvane's tables by reference and installs a chosen one, patched or not, in CCPL's
 * static table for one scope.
 */
#include "tests/support/act_step_tables.h"

#include "ulmo/model/ccpl.h"

#include <cstring>

namespace zt_test {

const ActStepTable& StandardActStep() { return korvane::StandardActStepTable(); }

const ActStepTable& RdfActStep() { return korvane::RdfActStepTable(); }

void ApplyShoeActStep(ActStepTable& table) {
    // Racking 'a' / 'A' and their negations (two's complement).
    const uint8_t records[5][5] = {
        {0, 0, 'a', 'A', 0}, {0, 0, 256 - 'A', 256 - 'a', 0}, {0, 0, 'a', 0, 0},
        {0, 0, 256 - 'a', 0, 0}, {0, 0, 18, 0, 0},
    };
    // Fills rows 188 to 192; 256 - 'A' is 191, the byte for -65.
    std::memcpy(table[188], records, sizeof records);
}

ScopedActStep::ScopedActStep(const ActStepTable& table) {
    std::memcpy(CCPL::m_bActStep, table, sizeof(ActStepTable));
}

// Zeroes instead of restoring, so when a nested scope ends the outer one is left with an empty
// table.
ScopedActStep::~ScopedActStep() { std::memset(CCPL::m_bActStep, 0, sizeof(CCPL::m_bActStep)); }

}  // namespace zt_test
