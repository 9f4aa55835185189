// A sweater front made with the shaping form (start width 201, a 2x1 rib, an armhole with
// a flat bind-off, sloped shoulders, an ordinary neck opening of base 41 narrowed in
// steps), loaded from its parameter file, executed, placed and expanded on a new design,
// compiled for "ZT" and "tarvel1.0" and opened in the simulation, the viewer and the
// build-up: each reads as many machine rows and control lines as the compiler reported.

#include <gtest/gtest.h>

#include <string>

#include "dezad/core/buildup_doc.h"
#include "stovik/core/stovik_doc.h"
#include "tests/support/build_paths.h"
#include "tests/support/garment_pipeline.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/machine_word.h"

namespace zt_test {
namespace shaped_front_readers_test {

void ExpectReadBack(const PieceCompile& result) {
    stovik::CStovikDoc simulation;
    simulation.OpenProject(result.base + ".sch");
    EXPECT_EQ(simulation.m_nHeight, result.datLines);
    EXPECT_EQ(simulation.LineCount(), result.conLines);

    const ztd::FilePrefix header = ztd::ReadProjectHeader(result.base + ".sch");
    const auto program = ztd::ReadMachineFiles(result.base, ztd::MachineWordFromHeader(header.bytes));
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->rows.height, result.datLines);
    EXPECT_EQ(program->records.count, result.conLines);

    dezad::CBuildupDoc buildup;
    ASSERT_TRUE(buildup.OpenProject(result.base + ".sch"));
    EXPECT_EQ(buildup.Picture().grid.Rows(), result.datLines);
}

TEST(ShapedFront, CompilesForZtAndTarvelAndOpensInTheCompanionPrograms) {
    for (const int controller : {kControllerZt, kControllerTarvel10}) {
        SCOPED_TRACE(controller);
        GarmentPipeline pipeline(300, 500);
        pipeline.SetMachine(controller, 1);
        ASSERT_TRUE(pipeline.LoadArt(SourceRoot() + "/tests/fixtures/shaping/front-round-neck.art"));
        ASSERT_TRUE(pipeline.Execute()) << ::testing::PrintToString(pipeline.Messages());
        ASSERT_TRUE(pipeline.Place({20, 1}));
        const korvane::ExpandOutcome expanded = pipeline.Expand();
        ASSERT_TRUE(expanded) << expanded.refusal;
        for (const int kind : MachineKindsFor(1)) {
            SCOPED_TRACE(kind);
            const PieceCompile result = pipeline.Compile(controller, kind);
            ASSERT_TRUE(result.Passed()) << result.Describe();
            EXPECT_GT(result.datLines, 200);
            ExpectReadBack(result);
        }
    }
}

}  // namespace shaped_front_readers_test
}  // namespace zt_test
