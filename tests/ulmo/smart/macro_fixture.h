#pragma once
// Macro modules written into a source pattern for the macro-colour tests.

#include <cstdint>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/model/compile_settings.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/smart/macro_expand_module.h"

namespace zt_test {

// One content row of a module: its variant (byte 4), segment mode (byte 5) and codes
// from column 1 on.
struct MacroContent {
    uint8_t variant;
    uint8_t mode;
    std::vector<uint8_t> codes;
};

// Writes a module whose colour row is the 1-based source row `first`: the colour row,
// two empty rows, the content rows, two empty rows, the colour-count row (G), the
// repeat-mark row and the increment row (codes from column 1 on).
inline tagSMALLPIC AddMacroModule(TestPattern& src, int first, const std::vector<uint8_t>& colours,
                                  const std::vector<MacroContent>& content,
                                  const std::vector<uint8_t>& repeat = {},
                                  const std::vector<uint8_t>& increments = {}, uint8_t mark = 1,
                                  int16_t countCode = 1) {
    const int last = first + static_cast<int>(content.size()) + 5;
    src.SetRow(0, first - 1, colours);
    for (size_t k = 0; k < content.size(); ++k) {
        const int row = first + 3 + static_cast<int>(k);
        src.SetRow(0, row - 1, content[k].codes);
        src.OptRow(row - 1)[ZT_OPT::kSmallPicCount] = content[k].variant;
        src.OptRow(row - 1)[ZT_OPT::kSmallPicShift] = content[k].mode;
    }
    for (int r = first; r <= last; ++r) src.OptRow(r - 1)[ZT_OPT::kSmallPicMark] = mark;
    src.SetRow(0, last, repeat);
    src.SetRow(0, last + 1, increments);
    return tagSMALLPIC{static_cast<int16_t>(first), static_cast<int16_t>(last), mark, 0, countCode};
}

inline MacroSource SourceOf(TestPattern& src) {
    return MacroSource{src.Plane(0), src.Opt(), src.Width(), ZT_OPT::kSize, src.Rows()};
}

}  // namespace zt_test
