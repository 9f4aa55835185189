// The look-ahead's test for a next row of user-macro colours.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace macro_row_test {

TEST(Backend2MacroRow, IsMacroRowWantsMacroColoursWithoutAMacroOrSmartKind) {
    struct Case {
        uint8_t code, macro, type;
        int from;
        int answer;
    };
    for (const Case& c : std::vector<Case>{{120, 0, 0, 1, 1},
                                           {183, 0, 0, 1, 1},
                                           {157, 0, 0, 1, 0},   // not a macro colour
                                           {1, 0, 0, 1, 0},
                                           {120, 3, 0, 1, 0},   // the row names a macro
                                           {120, 0, 40, 1, 0},  // smart kinds
                                           {120, 0, 50, 1, 0},
                                           {120, 0, 60, 1, 0},
                                           {120, 0, 70, 1, 0},
                                           {120, 0, 81, 1, 1},
                                           {120, 0, 0, 5, 0}}) {  // before the first needle asked
        std::array<uint8_t, 6> row{};
        row[3] = c.code;
        std::array<uint8_t, ZT_OPT::kSize> record{};
        record[ZT_OPT::kMacro] = c.macro;
        record[ZT_OPT::kKnitType] = c.type;
        EXPECT_EQ(CCompile2::IsMacroRow(row.data(), c.from, 6, record.data()), c.answer)
            << int(c.code) << " " << int(c.macro) << " " << int(c.type);
    }
}

}  // namespace macro_row_test
}  // namespace zt_test
