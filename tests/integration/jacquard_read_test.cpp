// Jacquard designs of plain areas around a jacquard section compiled for two- and
// three-system machines read back in the three companion programs with the rows and
// control lines the compiler counted.

#include <gtest/gtest.h>

#include <string>

#include "dezad/core/buildup_doc.h"
#include "stovik/core/stovik_doc.h"
#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/machine_word.h"

namespace zt_test {
namespace {

struct JacquardMachine {
    int controller;
    int systems;
};

// Builds the test name's suffix, so {0, 2} gives type0_kind2. GoogleTest needs these suffixes
// unique, which holds while no controller and system pair is listed twice.
std::string JacquardName(const ::testing::TestParamInfo<JacquardMachine>& info) {
    return "type" + std::to_string(info.param.controller) + "_kind" + std::to_string(info.param.systems);
}

class JacquardFilesRead : public ::testing::TestWithParam<JacquardMachine> {};

// Compiles once per machine, then opens the same files with each reader in turn, comparing rows
// with datLines and control lines with conLines.
TEST_P(JacquardFilesRead, TheThreeReadersReadWhatTheCompilerWrote) {
    const JacquardMachine& m = GetParam();
    TempFolder folder;
    const SampleCompile result =
        CompileSample(SampleDesign{SampleKind::SplitJacquard, 60, 10, m.controller, false, 31, m.systems},
                      folder.Path());
    // Stops here on a failed compile, printing the statuses, since the readers' counts would mean
    // nothing.
    ASSERT_TRUE(result.compiled) << ::testing::PrintToString(result.statuses);
    const std::string base = folder / "piece";

    stovik::CStovikDoc simulation;
    simulation.OpenProject(base + ".sch");
    // The open is judged by the stored path: an empty one ends the test before the counts are
    // compared.
    ASSERT_FALSE(simulation.m_strPath.empty());
    EXPECT_EQ(simulation.m_nHeight, result.datLines);
    EXPECT_EQ(simulation.LineCount(), result.conLines);

    const ztd::FilePrefix header = ztd::ReadProjectHeader(base + ".sch");
    // The machine word comes from the .sch header, so the header has to be read before the machine
    // files.
    const auto program = ztd::ReadMachineFiles(base, ztd::MachineWordFromHeader(header.bytes));
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->rows.height, result.datLines);
    EXPECT_EQ(program->records.count, result.conLines);

    dezad::CBuildupDoc buildup;
    ASSERT_TRUE(buildup.OpenProject(base + ".sch"));
    EXPECT_EQ(buildup.Picture().grid.Rows(), result.datLines);
    EXPECT_EQ(static_cast<int>(buildup.LineMap().size()), result.conLines);
}

// Controllers 0 and 2 leave different file sets, .con with .dat against .CNT with .PAT and .SET,
// and each runs on two and three systems.
INSTANTIATE_TEST_SUITE_P(SeveralSystems, JacquardFilesRead,
                         ::testing::Values(JacquardMachine{0, 2}, JacquardMachine{2, 2},
                                           JacquardMachine{0, 3}, JacquardMachine{2, 3}),
                         JacquardName);

}  // namespace
}  // namespace zt_test
