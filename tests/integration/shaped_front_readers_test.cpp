// A sweater front made with the shaping form (start width 201, a 2x1 rib, an armhole with
// a flat bind-off, sloped shoulders, an ordinary neck opening of base 41 narrowed in
// steps), loaded from its parameter file, executed, placed and expanded on a new design,
// compiled for "ZT" and "tarvel1.0" and opened in the simulation, the viewer and the
// build-up: each reads as many machine rows and control lines as the compiler reported.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dezad/core/buildup_doc.h"
#include "korvane/shaping/mould.h"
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

// The same front with a jacquard neck ("提花(领/袖)"), its shoulders knitted in carrier
// colours as "普通提花(自动)", carrier 3 paired to 7 and Gauze1 (5) to 12: it compiles
// for "ZT" on kinds 2 and 3, only the left shoulder's carrier 3 ending away from its
// start side (the neck opening's block takes it once across the neck), and its machine
// files open in the companion programs.
TEST(ShapedFront, WithAJacquardNeckCompilesAndOpensInTheCompanionPrograms) {
    GarmentPipeline pipeline(300, 500);
    pipeline.SetMachine(kControllerZt, 2);
    ASSERT_TRUE(pipeline.LoadArt(SourceRoot() + "/tests/fixtures/shaping/front-round-neck.art"));
    pipeline.Form().SetSelection(korvane::mould_id::kNeckMode, 4);
    pipeline.Form().UpdateFigures();
    ASSERT_TRUE(pipeline.Execute()) << ::testing::PrintToString(pipeline.Messages());
    ASSERT_TRUE(pipeline.Place({20, 1}));
    pipeline.Doc().GauzePairTable()[3 - 1] = 7;
    pipeline.Doc().GauzePairTable()[5 - 1] = 12;
    pipeline.ColourShoulders(pipeline.Piece(), 3, 3);
    const korvane::ExpandOutcome expanded = pipeline.Expand();
    ASSERT_TRUE(expanded) << expanded.refusal;
    for (const int kind : {2, 3}) {
        SCOPED_TRACE(kind);
        const PieceCompile result = pipeline.Compile(kControllerZt, kind);
        ASSERT_TRUE(result.Passed()) << result.Describe();
        std::vector<std::string> away;
        // The carriers, without the row that left each there.
        for (const std::string& line : result.statusLines)
            if (line.rfind("纱嘴没有回到原位", 0) == 0) away.push_back(line.substr(0, line.find(": 第")));
        EXPECT_EQ(away, std::vector<std::string>{"纱嘴没有回到原位: 3"});
        ExpectReadBack(result);
        // The control lines as the simulation reads them: Gauze1's pair 12 (bit 0x10 of
        // a system's carrier byte, which it shares with carrier 4, used nowhere here)
        // knits the right shoulder's two closing rows, each in a pass of its own.
        stovik::CStovikDoc simulation;
        simulation.OpenProject(result.base + ".sch");
        int pairPasses = 0;
        for (const tagCNTLINE& line : simulation.m_pLines)
            for (const tagCNTGAUZE& system : line.gauze)
                if ((system.bLow & 0x10) != 0) ++pairPasses;
        EXPECT_EQ(pairPasses, 2);
    }
}

}  // namespace shaped_front_readers_test
}  // namespace zt_test
