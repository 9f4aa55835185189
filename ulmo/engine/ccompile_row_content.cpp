#include "ulmo/engine/ccompile.h"
#include "ulmo/model/act_step.h"

using ulmo::IsFakeTranCode;

// Transfer sections of a machine row.

void CCompile::ReadTransferSection(std::vector<tagTRANSFER>& sections, const uint8_t* row,
                                   int width) const {
    sections.clear();
    if (row == nullptr) return;
    bool open = false;
    tagTRANSFER section{};
    for (int i = 0; i < width; ++i) {
        const uint8_t code = row[i];
        if (!HasTransfer(code, m_bActStep[code]) && code != 254) {
            if (open) sections.push_back(section);
            open = false;
            continue;
        }
        if (!open) {
            section = {static_cast<int16_t>(i), static_cast<int16_t>(i), -1};
            open = true;
        }
        section.nLast = static_cast<int16_t>(i);
        if (IsFakeTranCode(code)) section.nAfter = i + 1;
    }
    if (open) sections.push_back(section);
}
