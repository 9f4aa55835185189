#include "ulmo/smart/inlay_row.h"

void ExpandInlayRow(SmartContext&, const uint8_t* const*, int, int, const uint8_t*, int, int,
                    const std::vector<tagSUOGU>&, const std::vector<tagSUOGU>&,
                    const std::vector<tagSUOGU>&) {}
