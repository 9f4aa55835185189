// Shaped pieces whose steps leave an odd number of rows, or bind off after plain
// knitting, taken from the form to the machine files: each compiles on every machine
// kind its systems allow, with every carrier back where it started.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "korvane/shaping/mould.h"
#include "tests/korvane/shaping/mould_fixture.h"
#include "tests/support/garment_pipeline.h"

namespace garment_row_parity_test {

using korvane::CMould;
using korvane::kOutlineKind;
using korvane::tagSHAPEROW;
using mould_fixture::Narrowing;
using mould_fixture::Step;
namespace id = korvane::mould_id;

struct ParityCase {
    const char* name;
    int startWidth;
    bool twoSystems;
    std::vector<tagSHAPEROW> outline;  // both edges
    int bodyRows;
};

// The head-yarn styles whose tails both system counts knit.
constexpr mould_fixture::TailStyle kTails[] = {mould_fixture::kNo, mould_fixture::kStd, mould_fixture::kXyq,
                                               mould_fixture::kQdb};

TEST(GarmentRowParity, EveryMachineKindCompilesThePiece) {
    const ParityCase cases[] = {
        // 20 + 2 × 3 + 20 rows: the two steps of 1.5 turns leave the body odd; a row of
        // the top step's knitting evens it.
        {"one system, narrowings of 1.5 turns", 24, false, {Step('0', 10), Narrowing(1.5F, 1, 2), Step('0', 10)}, 44},
        {"two systems, narrowings of 1.5 turns", 60, true, {Step('0', 10), Narrowing(1.5F, 1, 2), Step('0', 10)}, 44},
        // A bind-off right after plain knitting keeps the body even.
        {"one system, a flat bind-off after plain knitting", 20, false,
         {Step('0', 10), Step('P', 0.5F, 3), Step('0', 10)}, 40},
        {"two systems, a flat bind-off after plain knitting", 60, true,
         {Step('0', 30), Step('P', 0.5F, 3), Step('0', 30)}, 120},
    };
    for (const ParityCase& c : cases) {
        for (const mould_fixture::TailStyle tail : kTails) {
            const std::string what = std::string(c.name) + ", head yarn " + std::to_string(tail);
            zt_test::GarmentPipeline pipeline(400, 400);
            CMould& form = pipeline.Form();
            form.SetText(id::kStartWidth, std::to_string(c.startWidth));
            form.SetSelection(id::kTailStyle, tail);
            if (c.twoSystems) form.CheckRadio(id::kOneSystem, id::kTwoSystems, id::kTwoSystems);
            for (int side = 0; side < 2; ++side) {
                korvane::ShapeTable& table = form.Table(kOutlineKind, side);
                std::copy(c.outline.begin(), c.outline.end(), table.begin());
            }
            form.UpdateFigures();
            ASSERT_TRUE(pipeline.Execute()) << what;
            EXPECT_EQ(pipeline.Doc().GetShapePiece(0).info.bodyRows, c.bodyRows) << what;
            ASSERT_TRUE(pipeline.Place({50, 1})) << what;
            ASSERT_TRUE(pipeline.Expand()) << what;
            for (const int kind : zt_test::MachineKindsFor(c.twoSystems ? 2 : 1)) {
                for (const int controller : {zt_test::kControllerZt, zt_test::kControllerTarvel10}) {
                    const zt_test::PieceCompile compile = pipeline.Compile(controller, kind);
                    const std::string where =
                        what + ", kind " + std::to_string(kind) + ", controller " + std::to_string(controller);
                    EXPECT_TRUE(compile.Passed()) << where << ": " << compile.Describe();
                    EXPECT_TRUE(std::none_of(compile.statusLines.begin(), compile.statusLines.end(),
                                             [](const std::string& line) {
                                                 return line.find("纱嘴没有回到原位") != std::string::npos;
                                             }))
                        << where << ": " << compile.Describe();
                }
            }
        }
    }
}

}  // namespace garment_row_parity_test
