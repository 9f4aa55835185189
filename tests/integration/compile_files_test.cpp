// What the compile driver leaves on disk for each controller type: the files the
// companion programs then read.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "tests/integration/compiled_project.h"
#include "tests/support/read_all.h"

namespace zt_test {
namespace compile_files_test {

namespace fs = std::filesystem;

struct FileSet {
    int controller;
    bool camLock;
    const char* control;  // control file
    bool packedDat;       // .dat rewritten to the packed layout
    bool pat;             // .PAT and .SET instead of .dat
};

TEST(CompiledFiles, EachControllerTypeLeavesItsFileSet) {
    const FileSet sets[] = {
        {0, false, ".con", false, false}, {0, true, ".con", true, false},
        {5, false, ".con", true, false},  {1, false, ".CNT", false, true},
        {2, false, ".CNT", false, true},  {3, false, ".CNT", false, true},
        {4, false, ".CNT", false, true},
    };
    for (const FileSet& s : sets) {
        SCOPED_TRACE(s.controller * 10 + s.camLock);
        CompiledProject p;
        CompileProject(p, s.controller, s.camLock);
        ASSERT_TRUE(p.compiled);
        EXPECT_EQ(p.datLines, 4);
        EXPECT_TRUE(fs::exists(p.base + s.control));
        EXPECT_EQ(fs::exists(p.base + ".PAT"), s.pat);
        EXPECT_EQ(fs::exists(p.base + ".SET"), s.pat);
        EXPECT_EQ(fs::exists(p.base + ".dat"), !s.pat);
        EXPECT_EQ(fs::exists(p.base + ".PRM"), s.controller >= 1 && s.controller <= 4);
        if (!s.pat) {
            const auto dat = zt_test::ReadAll(p.base + ".dat");
            ASSERT_TRUE(dat.has_value());
            const size_t rowBytes = s.packedDat ? 12 : 24;
            const size_t start = s.packedDat ? 16 : 4;
            EXPECT_EQ(dat->size(), start + 4 * rowBytes);
        }
    }
}

}  // namespace compile_files_test
}  // namespace zt_test
