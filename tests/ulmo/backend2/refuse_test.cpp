// The rows that back end 2 refuses until their compilers exist, each named by the row
// that holds the structure.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace {

constexpr int kWidth = 10;
constexpr int kRows = 6;

struct RefuseCase {
    std::string name;
    std::function<void(TestPattern&)> make;  // marks the design around row 2
    int held;                                // the row named, -1 none
};

TEST(Backend2Refuse, EachLaterStructureIsNamedByItsRow) {
    std::vector<tagSMALLPIC> modules(1);
    const std::vector<RefuseCase> cases = {
        {"plain", [](TestPattern&) {}, -1},
        {"jacquard", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kKnitType] = 21; }, 2},
        {"wide jacquard", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kKnitType] = 82; }, 2},
        {"union row", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kMacro] = 1; p.Plane(0)[2 * 12 + 4] = 120; }, 2},
        {"macro without colour", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kMacro] = 1; }, -1},
        {"yarn knot", [](TestPattern& p) { p.OptRow(1)[ZT_OPT::kKnotGauze] = 3; }, 1},
        {"knot past 16", [](TestPattern& p) { p.OptRow(1)[ZT_OPT::kKnotGauze] = 17; }, -1},
        {"intarsia", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kKnitType] = 81; }, 2},
        {"intarsia 3", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kKnitType] = 71; }, 2},
        {"V-neck", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kKnitType] = 91; }, 2},
        {"V-neck face", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kTflwFace] = 11; }, 2},
        {"smart 1", [](TestPattern& p) { p.OptRow(4)[ZT_OPT::kKnitType] = 70; }, 4},
        {"smart 2", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kKnitType] = 50; }, 2},
        {"smart 3", [](TestPattern& p) { p.OptRow(3)[ZT_OPT::kKnitType] = 59; }, 3},
        {"smart 6", [](TestPattern& p) { p.OptRow(2)[ZT_OPT::kKnitType] = 76; }, 2},
        {"neck marker", [](TestPattern& p) { p.Plane(0)[2 * 12 + 9] = 159; }, 2},
        {"bind-off", [](TestPattern& p) { p.Plane(0)[2 * 12] = 158; }, 2},
        {"next macro row", [](TestPattern& p) { p.Plane(0)[3 * 12 + 1] = 130; }, 3},
    };
    for (const RefuseCase& c : cases) {
        TestPattern pattern(kWidth, kRows);
        for (int r = 0; r < kRows; ++r) pattern.SetRow(0, r, std::vector<uint8_t>(kWidth, 1));
        c.make(pattern);
        CCompile2 engine;
        engine.m_nWidth = kWidth;
        engine.m_nHeight = kRows;
        engine.m_nRows = kRows;
        engine.m_pMacroModule = &modules;
        EXPECT_EQ(engine.UncompiledRow(pattern.Planes(), pattern.Opt(), kWidth, ZT_OPT::kSize, 2),
                  c.held)
            << c.name;
    }
}

TEST(Backend2Refuse, ANextMacroRowNeedsMacroModulesAndANextRow) {
    TestPattern pattern(kWidth, kRows);
    pattern.Plane(0)[3 * 12 + 1] = 130;
    CCompile2 engine;
    engine.m_nWidth = kWidth;
    engine.m_nHeight = kRows;
    engine.m_nRows = kRows;
    EXPECT_EQ(engine.UncompiledRow(pattern.Planes(), pattern.Opt(), kWidth, ZT_OPT::kSize, 2), -1);
    std::vector<tagSMALLPIC> modules(1);
    engine.m_pMacroModule = &modules;
    engine.m_nHeight = 3;  // row 3 lies past the design's end
    EXPECT_EQ(engine.UncompiledRow(pattern.Planes(), pattern.Opt(), kWidth, ZT_OPT::kSize, 2), -1);
}

}  // namespace
}  // namespace zt_test
