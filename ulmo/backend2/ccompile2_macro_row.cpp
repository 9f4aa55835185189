#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

int CCompile2::IsMacroRow(const uint8_t* row, int from, int width, const uint8_t* record) {
    if (row == nullptr || record == nullptr || record[ZT_OPT::kMacro] != 0) return 0;
    const uint8_t type = record[ZT_OPT::kKnitType];
    // Rows that a smart system expands keep their colours for it.
    if (type == 40 || type == 50 || type == 60 || type == 70) return 0;
    return HasMacroColor(row, from, width, 0) != 0;
}
