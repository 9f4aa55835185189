#include "platform/win/byte_runs.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"

using ulmo::IsFakeTranCode;

// Transfer sections of a machine row.

void CCompile::ReadTransferSection(std::vector<tagTRANSFER>& sections, const uint8_t* row,
                                   int width) const {
    sections.clear();
    if (row == nullptr) return;
    const auto transfers = [this](uint8_t code) {
        return HasTransfer(code, m_bActStep[code]) || code == 254;
    };
    if (!m_rowCodes.Any(row, width, transfers)) return;
    // Whether each code transfers, found once per call (bit 7: found).
    constexpr uint8_t kKnown = 0x80;
    constexpr uint8_t kTransfers = 1;
    uint8_t kindOf[256] = {};
    bool open = false;
    tagTRANSFER section{};
    // A run of one code at a time: sections are mostly long runs of one code.
    for (int i = 0; i < width;) {
        const uint8_t code = row[i];
        const int end = static_cast<int>(zt::RunEnd(row + i, row + width, code) - row);
        uint8_t& kind = kindOf[code];
        if (kind == 0) kind = transfers(code) ? kKnown | kTransfers : kKnown;
        if ((kind & kTransfers) == 0) {
            if (open) sections.push_back(section);
            open = false;
        } else {
            if (!open) {
                section = {static_cast<int16_t>(i), static_cast<int16_t>(i), -1};
                open = true;
            }
            section.nLast = static_cast<int16_t>(end - 1);
            if (IsFakeTranCode(code)) section.nAfter = end;
        }
        i = end;
    }
    if (open) sections.push_back(section);
}
