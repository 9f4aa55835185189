/*
 * Decodes one density section into needle ranges, picks out one system slot and fills in missing
 * bounds. SortDumuSect takes bounds from neighbouring elements without looking at their slot, so a
 * mixed list must go through GetEachDumuMotorSect first.
 */
#include "libs/density/active_dumu.h"

#include <algorithm>

#include "libs/density/dst_format.h"
#include "libs/density/section_start.h"
#include "platform/win/byte_order.h"

void CActiveDumu::GetDumuSectForLine(std::vector<DST_SECT>& out, std::span<const uint8_t> data,
                                     SectionTable table, int index) {
    out.clear();
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return;
    const uint64_t start = density::SectionStart(table, index);
    const uint64_t count = table[index].second;
    // A section that runs past the data gives nothing rather than a part.
    if (start + density::kDstEntrySize * count > data.size()) return;
    out.reserve(count);
    for (uint64_t i = 0; i < count; ++i) {
        const uint8_t* entry = data.data() + start + density::kDstEntrySize * i;
        out.push_back(DST_SECT{entry[4], zt::GetU16LE(entry), 0, entry[5]});
    }
}

void CActiveDumu::GetEachDumuMotorSect(std::vector<DST_SECT>& out, const std::vector<DST_SECT>& in,
                                       int slot) {
    out.clear();
    for (const DST_SECT& sect : in) {
        if (sect.bSystem == slot) out.push_back(sect);
    }
}

void CActiveDumu::SortDumuSect(std::vector<DST_SECT>& sects, uint8_t reverse, uint16_t limit) {
    if (sects.empty()) return;
    if (reverse == 0) {
        for (size_t i = 0; i + 1 < sects.size(); ++i) {
            // Starts 1, 5, 9 with limit 12 become 1-4, 5-8, 9-12.
            sects[i].wEnd = static_cast<uint16_t>(sects[i + 1].wStart - 1);
        }
        sects.back().wEnd = limit;
        return;
    }
    // Recorded needles 12, 8, 4 with limit 1 become 1-4, 5-8, 9-12. Each needle must move to wEnd
    // before wStart is overwritten.
    std::reverse(sects.begin(), sects.end());
    sects[0].wEnd = sects[0].wStart;
    sects[0].wStart = limit;
    for (size_t i = 1; i < sects.size(); ++i) {
        sects[i].wEnd = sects[i].wStart;
        sects[i].wStart = static_cast<uint16_t>(sects[i - 1].wEnd + 1);
    }
}
