#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

int CCompile2::UncompiledRow(const uint8_t* const* planes, const uint8_t* opt, int width,
                             int optWidth, int row) const {
    const auto type = [&](int r) { return OptByte(opt, optWidth, r, ZT_OPT::kKnitType); };
    const uint8_t t = type(row);

    // Intarsia mode 3 has no compiler in this back end yet.
    if (t == 71) return row;
    return -1;
}
