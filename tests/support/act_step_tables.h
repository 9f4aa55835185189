#pragma once
// Test access to the design program's action-step tables (one 5-byte record per
// colour code) and to the library's copy of a table.

#include <cstdint>

#include "korvane/document/act_step_tables.h"

namespace zt_test {

using ActStepTable = korvane::ActStepTable;

// The standard table (machine option RDF off).
const ActStepTable& StandardActStep();
// The table handed in with the RDF option on.
const ActStepTable& RdfActStep();
// Overwrites the five records that shoe-knitting mode replaces (codes 188-192).
void ApplyShoeActStep(ActStepTable& table);

// Copies a table into CCPL::m_bActStep for the life of the object and clears it
// again afterwards, since the library's table is process-wide state.
class ScopedActStep {
public:
    explicit ScopedActStep(const ActStepTable& table);
    ~ScopedActStep();
    ScopedActStep(const ScopedActStep&) = delete;
    ScopedActStep& operator=(const ScopedActStep&) = delete;
};

}  // namespace zt_test
