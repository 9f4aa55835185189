/*
 * Adds up the sections before the wanted one. Counts 3 and 2 put index 1 at 4 + 18 + 4 = 26.
 */
#include "libs/density/section_start.h"

#include "libs/density/dst_format.h"

namespace density {

uint64_t SectionStart(CActiveDumu::SectionTable table, int index) {
    uint64_t offset = kDstMarkerSize;
    for (size_t i = 0; index > 0 && i < table.size() && i < static_cast<size_t>(index); ++i) {
        offset += kDstEntrySize * table[i].second + kDstMarkerSize;
    }
    return offset;
}

}  // namespace density
