/*
 * Answers three independent questions about codes and sections for the inlay rows, without keeping
 * any state. One maps a knit code to a transfer code, one builds a bit mask over the sections, and
 * one decides on a dot tuck from the neighbouring carriers.
 */
#include "ulmo/smart/inlay_code.h"

#include <cstddef>

#include "ulmo/model/act_step.h"
#include "ulmo/model/ccpl.h"

uint8_t GetBedTranCode(uint8_t code) {
    if (code == 1 || code == 8 || (code >= 161 && code <= 176)) return 110;
    if (code == 2 || code == 9 || (code >= 141 && code <= 156)) return 100;
    return 0;
}

uint16_t GetSectEdgeTranMask(const std::vector<tagSUOGU>& sections, const uint8_t* marks, int width,
                             uint8_t passDrt) {
    uint16_t mask = 0xFFFF;
    // The mask has 16 bits, and the bits of later sections were never cleared.
    for (size_t k = 0; k < sections.size() && k < 16; ++k) {
        const tagSUOGU& sect = sections[k];
        if (sect.nEnd < sect.nStart) continue;
        const int edge = passDrt == 0 ? sect.nStart : sect.nEnd;
        const uint8_t code = marks != nullptr && edge >= 1 && edge <= width ? marks[edge - 1] : 0;
        const int against = passDrt == 0 ? GetLeftTranBed(code) : GetRghtTranBed(code);
        if (against != 0) mask = static_cast<uint16_t>(mask & ~(1u << k));
    }
    return mask;
}

int CanInlayDotTuck(const uint8_t* row, int left, int right, const tagSUOGU& section) {
    if (CCPL::m_nForbidIntasiaDotTuck == 0 || section.nStart != section.nEnd) return 1;
    const int n = section.nStart;
    const auto carrier = [row](int needle) {
        return needle >= 1 ? CCPL::GetGauzeFromYarnColor(row[needle - 1]) : 0;
    };
    const int before = n - 1 < left ? 0 : carrier(n - 1);
    const int after = n + 1 > right ? 0 : carrier(n + 1);
    // Neighbours with carriers 3 and 3 give 0, and 3 and 4 give 1. Two missing neighbours are both
    // 0, count as equal and give 0 too.
    return before == after ? 0 : 1;
}
