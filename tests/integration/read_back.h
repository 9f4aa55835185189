#pragma once
// Test helper: a sample design compiled as the compile command does, then opened in the
// three companion programs.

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

// Compiles the design; the simulation, the viewer and the build-up must read as many
// machine rows and control lines as the compiler reported, and the build-up's passes
// must name exactly the carriers given.
inline void ExpectReadBack(const SampleDesign& design, const std::set<int>& carriers) {
    TempFolder folder;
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
    std::set<int> named;
    for (const auto& pass : buildup.Picture().passes) {
        for (uint8_t carrier : pass.bGauze) {
            if (carrier != 0) named.insert(carrier);
        }
    }
    EXPECT_EQ(named, carriers);
}

}  // namespace zt_test
