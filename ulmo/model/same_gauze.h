#pragma once

#include <cstdint>

#include "ulmo/model/cgauze.h"
#include "ulmo/model/suogu.h"

// Search predicate: a section or yarn record whose first byte (carrier, run value or
// colour key) is the value held.
struct CSameGauze {
    explicit CSameGauze(uint8_t value) : m_bValue(value) {}
    bool operator()(tagSUOGU section) const { return section.bValue == m_bValue; }
    bool operator()(tagYARNINFO yarn) const { return yarn.bColor == m_bValue; }

    uint8_t m_bValue;
};
