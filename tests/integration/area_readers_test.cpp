// Designs with intarsia and V-neck rows compiled for two and three cam systems read back
// in the three companion programs with the rows and lines the compiler wrote.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "dezad/core/buildup_doc.h"
#include "stovik/core/stovik_doc.h"
#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/machine_word.h"

namespace zt_test {
namespace {

TEST(IntarsiaAndVNeckOnSeveralSystems, ReadBackInTheThreeReaders) {
    struct Machine {
        SampleKind sample;
        int controller, kind;
        std::set<int> carriers;  // the lead rows' carrier 1, the areas' 3-5, the sides' 3 and 4
    };
    // Both sides of a V-neck in one pass need controller type 0 or 5.
    const Machine machines[] = {
        {SampleKind::IntarsiaAndVNeck, 0, 2, {1, 3, 4, 5}},
        {SampleKind::IntarsiaAndVNeck, 2, 3, {1, 3, 4, 5}},
        {SampleKind::IntarsiaAndVNeck, 3, 2, {1, 3, 4, 5}},
        {SampleKind::IntarsiaAndVNeck, 5, 3, {1, 3, 4, 5}},
        {SampleKind::WideVNeck, 0, 3, {1, 3, 4}},
        {SampleKind::WideVNeck, 5, 2, {1, 3, 4}},
    };
    for (const Machine& m : machines) {
        SCOPED_TRACE(::testing::Message()
                     << "sample " << static_cast<int>(m.sample) << ", controller " << m.controller
                     << ", kind " << m.kind);
        TempFolder folder;
        const SampleDesign design{m.sample, 60, 16, m.controller, false, 37, m.kind};
        const SampleCompile result = CompileSample(design, folder.Path());
        for (const std::string& f : result.failures) ADD_FAILURE() << f;
        ASSERT_TRUE(result.compiled) << ::testing::PrintToString(result.statuses);
        const std::string base = folder / "piece";

        stovik::CStovikDoc simulation;
        simulation.OpenProject(base + ".sch");
        EXPECT_EQ(simulation.m_nHeight, result.datLines);
        EXPECT_EQ(simulation.LineCount(), result.conLines);

        const ztd::FilePrefix header = ztd::ReadProjectHeader(base + ".sch");
        const auto program = ztd::ReadMachineFiles(base, ztd::MachineWordFromHeader(header.bytes));
        ASSERT_TRUE(program.has_value());
        EXPECT_EQ(program->rows.height, result.datLines);
        EXPECT_EQ(program->records.count, result.conLines);

        dezad::CBuildupDoc buildup;
        ASSERT_TRUE(buildup.OpenProject(base + ".sch"));
        EXPECT_EQ(buildup.Picture().grid.Rows(), result.datLines);
        std::set<int> carriers;
        for (const auto& pass : buildup.Picture().passes) {
            for (uint8_t carrier : pass.bGauze) {
                if (carrier != 0) carriers.insert(carrier);
            }
        }
        EXPECT_EQ(carriers, m.carriers);
    }
}

}  // namespace
}  // namespace zt_test
