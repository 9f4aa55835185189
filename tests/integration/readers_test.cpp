// Designs compiled through the compile driver for every controller type read back in
// the companion programs with the rows, control lines and density sections the
// compiler wrote.

#include <gtest/gtest.h>

#include <vector>

#include "dezad/core/buildup_doc.h"
#include "libs/density/active_dumu.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "stovik/core/stovik_doc.h"
#include "tests/integration/compiled_project.h"
#include "tests/support/read_all.h"
#include "tests/support/sample_designs.h"
#include "ztd/core/machine_files.h"
#include "ztd/core/machine_word.h"

namespace zt_test {
namespace {

// Compiles small designs into temporary folders and checks that the simulation, the viewer and the
// build-up report the sizes and counts the compile returned. A Machine value reaches the fixture's
// SetUp, which compiles either the CompileProject design or the plain sample and leaves the base
// path and expected counts in the shared project; the three parameterised tests then open those
// files, one reader per test. Two further tests compile for themselves: one follows a repeat block
// into the control lines, the other alters a machine file on disk and expects the readers to
// refuse it.
struct Machine {
    int controller;
    bool camLock;
    int kind = 1;  // machine kind without the lock: 1, 2 or 3 systems
    int sampleRows = 0;  // not 0: the plain sample design of that many rows instead
};

constexpr int kSampleWidth = 60;

// The plain sample design of the machine, compiled as the compile command does.
void CompileSampleProject(CompiledProject& project, const Machine& m) {
    // Filled by position: the 1 after camLock is the seed, and the machine kind comes last.
    const SampleDesign design{SampleKind::Plain, kSampleWidth, m.sampleRows, m.controller,
                              m.camLock, 1, m.kind};
    const SampleCompile result = CompileSample(design, project.folder.Path());
    project.compiled = result.compiled;
    project.datLines = result.datLines;
    project.conLines = result.conLines;
    // The base path carries no extension; the tests append .sch, .dat, .con or .dst to it.
    project.base = project.folder / "piece";
    project.width = kSampleWidth;
    project.rows = m.sampleRows;
}

// Test names must be unique within a suite, so whatever tells two machines apart goes in, and
// default values add nothing: Machine{0, false, 2, 30} gives "type0_kind2_sample30", Machine{0,
// true} gives "type0_camlock".
std::string MachineName(const ::testing::TestParamInfo<Machine>& info) {
    return "type" + std::to_string(info.param.controller) + (info.param.camLock ? "_camlock" : "") +
           (info.param.kind != 1 ? "_kind" + std::to_string(info.param.kind) : "") +
           (info.param.sampleRows != 0 ? "_sample" + std::to_string(info.param.sampleRows) : "");
}

class CompiledFilesRead : public ::testing::TestWithParam<Machine> {
protected:
    // A fatal failure here keeps the test body from running, so the bodies can rely on a compiled
    // project with the expected row count and at least one control line.
    void SetUp() override {
        const Machine& m = GetParam();
        if (m.sampleRows != 0) {
            CompileSampleProject(project, m);
        } else {
            // The 0 asks for no repeat block; CompiledLoops passes 5 in the same place.
            CompileProject(project, m.controller, m.camLock, 0, m.kind);
        }
        ASSERT_TRUE(project.compiled);
        // A plain row is one machine row.
        ASSERT_EQ(project.datLines, m.sampleRows != 0 ? m.sampleRows : 4);
        ASSERT_GT(project.conLines, 0);
    }
    // GoogleTest builds a new fixture object for every test, so no test sees files another one has
    // touched.
    CompiledProject project;
};

TEST_P(CompiledFilesRead, TheSimulationReadsWhatTheCompilerWrote) {
    stovik::CStovikDoc doc;
    doc.OpenProject(project.base + ".sch");
    // OpenProject's outcome is read from the path: on a fresh document it stays empty unless a
    // project was taken in.
    ASSERT_FALSE(doc.m_strPath.empty());
    EXPECT_EQ(doc.m_nWidth, project.width);
    EXPECT_EQ(doc.m_nHeight, project.datLines);
    EXPECT_EQ(doc.LineCount(), project.conLines);
    // Front knitting of the one colour: selection value 1 at every needle.
    for (uint8_t v : doc.m_pRows) ASSERT_EQ(v & 0x0F, 1);
    // Every line names machine rows of the needle file.
    for (const tagCNTLINE& line : doc.m_pLines) {
        // The line is read as raw bytes: eight blocks of ten, each starting with a row number, low
        // byte first. Bytes 0x2C 0x01 give 44 + 256 = 300. Only the upper bound is checked, so 0
        // passes, and a row equal to the height is still valid.
        const uint8_t* b = reinterpret_cast<const uint8_t*>(&line);
        for (int block = 0; block < 8; ++block) {
            const int row = b[block * 10] | b[block * 10 + 1] << 8;
            EXPECT_LE(row, doc.m_nHeight);
        }
    }
    // The density sections are those of the compiler's .dst.
    std::vector<uint16_t> counts;
    const auto written = CActiveDumu::ReadDstFile(project.base + ".dst", counts);
    EXPECT_EQ(doc.m_pDstData.has_value(), written.has_value());
    // The EXPECT above does not stop the test, so both sides are tested again before either
    // optional is dereferenced.
    if (written.has_value() && doc.m_pDstData.has_value()) {
        EXPECT_EQ(*doc.m_pDstData, *written);
        EXPECT_EQ(doc.SectCount(), static_cast<int>(counts.size()));
    }
}

TEST_P(CompiledFilesRead, TheViewerReadsWhatTheCompilerWrote) {
    const ztd::FilePrefix header = ztd::ReadProjectHeader(project.base + ".sch");
    // The word comes from the written project header, not from the test parameter, so this also
    // depends on the compiler having stored the machine correctly.
    const uint32_t word = ztd::MachineWordFromHeader(header.bytes);
    const auto program = ztd::ReadMachineFiles(project.base, word);
    ASSERT_TRUE(program.has_value());
    EXPECT_EQ(program->rows.width, project.width);
    EXPECT_EQ(program->rows.height, project.datLines);
    EXPECT_EQ(program->records.count, project.conLines);
    for (uint8_t v : program->rows.codes) ASSERT_EQ(v & 0x0F, 1);
}

TEST_P(CompiledFilesRead, TheBuildUpReadsWhatTheCompilerWrote) {
    dezad::CBuildupDoc doc;
    ASSERT_TRUE(doc.OpenProject(project.base + ".sch"));
    EXPECT_EQ(doc.Picture().grid.Width(), project.width);
    EXPECT_EQ(doc.Picture().grid.Rows(), project.datLines);
    // One system takes part in every line of a one-system compile: one pass a line.
    EXPECT_EQ(static_cast<int>(doc.Picture().passes.size()), project.conLines);
    // The line map serves the 128-byte records; a 182-byte program (one system) has none.
    const bool longRecords = GetParam().controller == 0 && !GetParam().camLock && GetParam().kind == 1;
    EXPECT_EQ(static_cast<int>(doc.LineMap().size()), longRecords ? 0 : project.conLines);
    // The design knits with carrier 1 only.
    int carried = 0;
    // A zero slot names no carrier and is skipped. The count keeps the test from passing on passes
    // that name no carrier whatever.
    for (const auto& pass : doc.Picture().passes) {
        for (uint8_t carrier : pass.bGauze) {
            if (carrier == 0) continue;
            EXPECT_EQ(carrier, 1);
            ++carried;
        }
    }
    EXPECT_GT(carried, 0);
}

// The repeat block the compiler puts into the records reads back in the simulation:
// the first two passes, five times.
TEST(CompiledLoops, ReadBackAsTheCompilerWroteThem) {
    for (const Machine m : {Machine{0, false}, Machine{0, true}, Machine{5, false}}) {
        // MachineName reads only the parameter, so the index 0 given here has no effect on the
        // trace text.
        SCOPED_TRACE(MachineName(::testing::TestParamInfo<Machine>(m, 0)));
        CompiledProject p;
        CompileProject(p, m.controller, m.camLock, 5);
        ASSERT_TRUE(p.compiled);
        stovik::CStovikDoc doc;
        doc.OpenProject(p.base + ".sch");
        ASSERT_EQ(doc.LineCount(), p.conLines);
        int loops = 0;
        for (int k = 0; k < doc.LineCount(); ++k) {
            const uint8_t* b = reinterpret_cast<const uint8_t*>(&doc.m_pLines[k]);
            // Three two-byte values, low byte first, sit at bytes 122, 124 and 126: first line,
            // last line and repeat count. A count of 0 marks a line that closes no loop.
            const int first = b[122] | b[123] << 8, last = b[124] | b[125] << 8;
            const int count = b[126] | b[127] << 8;
            if (count == 0) continue;
            ++loops;
            EXPECT_EQ(first, 1);
            EXPECT_EQ(last, 2);
            EXPECT_EQ(count, 5);
            EXPECT_EQ(k + 1, 2) << "the loop is kept by the line that closes it";
        }
        // Without this total, a compile that wrote no loop would pass, since the checks above run
        // only where a count is found.
        EXPECT_EQ(loops, 1);
    }
}


INSTANTIATE_TEST_SUITE_P(EveryController, CompiledFilesRead,
                         ::testing::Values(Machine{0, false}, Machine{0, true}, Machine{1, false},
                                           Machine{2, false}, Machine{3, false}, Machine{4, false},
                                           Machine{5, false}),
                         MachineName);

// The third value is the machine kind; sampleRows stays 0, so these take the CompileProject design
// with its four rows.
INSTANTIATE_TEST_SUITE_P(SeveralSystems, CompiledFilesRead,
                         ::testing::Values(Machine{0, false, 2}, Machine{1, false, 2},
                                           Machine{2, false, 2}, Machine{3, false, 2},
                                           Machine{4, false, 2}, Machine{5, false, 2},
                                           Machine{0, false, 3}, Machine{1, false, 3},
                                           Machine{2, false, 3}, Machine{3, false, 3},
                                           Machine{4, false, 3}, Machine{5, false, 3}),
                         MachineName);

// The sample designs of the compile benchmark on two and three systems.
INSTANTIATE_TEST_SUITE_P(SeveralSystemSamples, CompiledFilesRead,
                         ::testing::Values(Machine{0, false, 2, 30}, Machine{2, false, 2, 32},
                                           Machine{5, false, 2, 30}, Machine{0, false, 3, 30},
                                           Machine{4, false, 3, 32}, Machine{5, false, 3, 32}),
                         MachineName);

}  // namespace
}  // namespace zt_test

namespace zt_test {
namespace {

// Damage done to one machine file of a compiled project.
struct Damage {
    const char* extension;
    const char* what;
    // Changes the file's bytes in place; a plain function pointer is enough because the lambdas
    // below capture nothing.
    void (*apply)(std::vector<uint8_t>&);
};

// The row count is stored from byte 2, low byte first. Flipping 0x10 turns 4 rows into 20 while
// the file keeps its length, so count and content disagree. The shortening entries subtract from
// the size and need a file at least that long.
const Damage kDamages[] = {
    {".dat", "cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 3); }},
    {".dat", "row count raised", [](std::vector<uint8_t>& b) { b[2] ^= 0x10; }},
    {".dat", "emptied", [](std::vector<uint8_t>& b) { b.clear(); }},
    {".con", "cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() - 5); }},
    {".con", "one byte more", [](std::vector<uint8_t>& b) { b.push_back(7); }},
};

TEST(DamagedMachineFiles, AreRefusedAndTheOpenProjectStays) {
    for (const bool camLock : {false, true}) {
        CompiledProject good;
        CompileProject(good, 0, camLock);
        ASSERT_TRUE(good.compiled);
        for (const Damage& d : kDamages) {
            SCOPED_TRACE(std::string(d.extension) + " " + d.what + (camLock ? ", 128-byte" : ", 182-byte"));
            // Compiled anew for each damage, so that one damage never adds to another; the good
            // project is only read and serves the whole inner loop.
            CompiledProject bad;
            CompileProject(bad, 0, camLock);
            auto bytes = zt_test::ReadAll(bad.base + d.extension);
            ASSERT_TRUE(bytes.has_value());
            d.apply(*bytes);
            ASSERT_TRUE(zt::WriteFileAtomic(bad.base + d.extension, *bytes));

            stovik::CStovikDoc doc;
            doc.OpenProject(good.base + ".sch");
            // A copy, because the same document is asked to open the damaged project next.
            const std::vector<uint8_t> rows = doc.m_pRows;
            const int lines = doc.LineCount();
            // Set up after the good project is open, so a recorded box can only come from the
            // opens that follow.
            zt::ScriptedMessageBoxes boxes;
            doc.OpenProject(bad.base + ".sch");
            EXPECT_EQ(doc.m_strPath, good.base + ".sch");
            EXPECT_EQ(doc.m_pRows, rows);
            EXPECT_EQ(doc.LineCount(), lines);
            EXPECT_FALSE(boxes.shown.empty());

            dezad::CBuildupDoc buildup;
            ASSERT_TRUE(buildup.OpenProject(good.base + ".sch"));
            const int passes = static_cast<int>(buildup.Picture().passes.size());
            EXPECT_FALSE(buildup.OpenProject(bad.base + ".sch"));
            EXPECT_EQ(static_cast<int>(buildup.Picture().passes.size()), passes);

            // The header is undamaged, as the damages touch only .dat and .con; the refusal must
            // therefore come from reading the machine files.
            const ztd::FilePrefix header = ztd::ReadProjectHeader(bad.base + ".sch");
            EXPECT_FALSE(ztd::ReadMachineFiles(bad.base, ztd::MachineWordFromHeader(header.bytes)));
        }
    }
}

}  // namespace
}  // namespace zt_test
