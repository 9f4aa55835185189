#pragma once

#include <cstdint>

#include "libs/density/active_dumu.h"

namespace density {

// Offset in a .dst data part of the first entry of section `index`: 4 plus, for each
// section before it, its marker and entries. Indexes past the table count only the
// sections the table holds.
uint64_t SectionStart(CActiveDumu::SectionTable table, int index);

}  // namespace density
