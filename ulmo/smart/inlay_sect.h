#pragma once

#include <cstdint>
#include <vector>

#include "ulmo/model/suogu.h"
#include "ulmo/smart/ins_rows.h"

// Carrier sections of an inlay row over its stitches from needle `from` to `width`
// (1-based): each needle belongs to the carrier of the last carrier colour met, the
// plain stitches before the first carrier colour to that colour's carrier, and an
// empty needle hands the needles after it to the next carrier colour on its right.
// One section {carrier, first needle, last needle} per carrier, ordered by first
// needle when the pass direction passDrt is 0 and by last needle when it is 1 (ties: the
// lower carrier). Empties the list first; returns the number of sections.
int GetInlayGauzeSect(std::vector<tagSUOGU>& sections, const uint8_t* row, int from, int width,
                      uint8_t passDrt);

// The next section an inlay row knits, by the pass direction m_nPassDrt (first to last
// section when 0, last to first when 1): the first one not done whose carrier stands
// against the pass (m_nGauzeDrt differs from it), else the last one not done; -1 when
// every section is done. done holds one flag per section.
int NextInlaySect(const tagINSROWS& s, const std::vector<tagSUOGU>& sections,
                  const std::vector<uint8_t>& done);
