// Which designs back end 2 walks once for both files: only those of plain rows and
// links, under the controller types whose files the one walk builds. Every other row
// kind, and everything the needle walk rewrites or the control walk alone decides, is
// left to the two walks.

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/act_step_tables.h"
#include "tests/ulmo/backend2/walks_fixture.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace backend2_walk_once_gate_test {

constexpr int kNeedles = 16;
constexpr int kRows = 5;

// One case of the gate: an edit that turns the plain rib into the design under test, and the
// answer expected for it. The edit gets the engine as well as the pattern because some cases
// change the controller type instead of a row.
struct Gate {
    const char* name;
    std::function<void(TestPattern&, CCompile2&)> edit;  // on a rib of kRows rows
    bool once;
};

// Asks the engine's gate directly, with no compile and no files. Pattern and engine are built anew
// on each call, so no edit carries over into the next case.
bool WalksOnce(const Gate& g) {
    TestPattern p(kNeedles, kRows);
    for (int r = 0; r < kRows; ++r) {
        // Needles 0, 2, 4 and so on get colour 1, the odd ones colour 2, the same in each row.
        for (int n = 0; n < kNeedles; ++n) p.Row(0, r)[n] = n % 2 == 0 ? 1 : 2;
        p.OptRow(r)[ZT_OPT::kGauze1] = 1;
    }
    CCompile2 e;
    e.m_nWidth = kNeedles;
    e.m_nHeight = kRows;
    e.m_nRows = kRows;
    e.m_nSysCams = 2;
    // Runs after the defaults are set, so that an edit can override any of them.
    g.edit(p, e);
    return e.WalksOnce(p.Planes(), p.Opt(), kNeedles, ZT_OPT::kSize);
}

TEST(Backend2WalkOnceGate, TakesDesignsOfPlainRowsAndLinksOnly) {
    const ScopedActStep scope(StandardActStep());
    // Row 2 is the middle of the five rows; cases about the last row pass kRows - 1, which is 4.
    // The captures are copies because the returned lambda runs after this helper's parameters are
    // gone.
    const auto type = [](uint8_t t, int row = 2) {
        return [=](TestPattern& p, CCompile2&) { p.OptRow(row)[ZT_OPT::kKnitType] = t; };
    };
    const auto opt = [](int byte, uint8_t value, int row = 2) {
        return [=](TestPattern& p, CCompile2&) { p.OptRow(row)[byte] = value; };
    };
    // A single stitch changes: needle 7 of row 3, which held 2 in the rib.
    const auto code = [](uint8_t c) {
        return [=](TestPattern& p, CCompile2&) { p.Row(0, 3)[7] = c; };
    };
    // The unedited rib must stay first: the switched-off check at the end uses gates[0].
    const Gate gates[] = {
        {"a rib", [](TestPattern&, CCompile2&) {}, true},
        {"controller types 1-4", [](TestPattern&, CCompile2& e) { e.m_nMacType = 4; }, true},
        {"direction rules, empty systems, pass marks, loops and forbidden links",
         [](TestPattern& p, CCompile2&) {
             // Options spread over rows 1 to 4 share one case, so it passes only if none of them
             // makes the gate refuse.
             p.OptRow(1)[ZT_OPT::kSystemSelect] = 12;
             p.OptRow(2)[ZT_OPT::kEmptyPasses] = 2;
             p.OptRow(2)[ZT_OPT::kEmptyRow] = 1;
             p.OptRow(3)[ZT_OPT::kConMark] = 4;
             p.OptRow(3)[ZT_OPT::kEconomy1] = 255;
             p.OptRow(3)[ZT_OPT::kNoLink] = 1;
             p.OptRow(4)[ZT_OPT::kSeparateTran] = 11;
         },
         true},
        {"controller type 5", [](TestPattern&, CCompile2& e) { e.m_nMacType = 5; }, false},
        {"a jacquard row", type(21), false},
        {"a jacquard row of seven colours", type(72), false},
        {"an intarsia row", type(81), false},
        {"an intarsia pair row", type(71), false},
        {"a V-neck row", type(91), false},
        {"a V-neck side", opt(ZT_OPT::kTflwFace, ZT_OPT::kFaceVNeckLeft), false},
        {"an automatic inlay", type(40), false},
        {"a hanging inlay", type(50), false},
        {"normal jacquard on the last row", type(60, kRows - 1), false},
        {"partial jacquard on the last row", type(70, kRows - 1), false},
        {"an air layer", type(76), false},
        {"a complex row", type(77), false},
        {"a yarn knot", opt(ZT_OPT::kKnotGauze, 3), false},
        {"a racked row", opt(ZT_OPT::kRockNum, 2), false},
        {"a pleat", opt(ZT_OPT::kCancelKnit, 3), false},
        {"a user-macro colour", code(130), false},
        {"the neck marker", code(159), false},
        {"the bind-off colour", code(158), false},
        {"a cable", code(28), false},
    };
    for (const Gate& g : gates) EXPECT_EQ(WalksOnce(g), g.once) << g.name;
    {
        // The same rib was expected to pass in the loop above, so a refusal here comes from the
        // switch alone. The guard lives only to the end of this block.
        const ScopedWalkOnce off(false);
        EXPECT_FALSE(WalksOnce(gates[0])) << "switched off";
    }
}

}  // namespace backend2_walk_once_gate_test
}  // namespace zt_test
