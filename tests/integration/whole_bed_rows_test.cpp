// Whole-bed transfer and racking rows: their passes ask about one long transfer
// section at every needle, which the plain walk answers from its kept counts. The
// test programs check every such answer against a scan of the row, so compiling
// these designs at several widths proves the two agree.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "tests/integration/read_back.h"
#include "tests/support/hang_limit.h"
#include "tests/support/sample_designs.h"
#include "tests/support/temp_folder.h"

namespace zt_test {
namespace whole_bed_rows_test {

TEST(WholeBedRows, CompileWithTheKeptCountsAgreeingWithTheRow) {
    const SampleDesign designs[] = {
        {SampleKind::WholeBed, 40, 22, 0, false, 1},
        {SampleKind::WholeBed, 300, 21, 1, false, 1},
        {SampleKind::WholeBed, 600, 22, 0, true, 1},
        {SampleKind::WholeBed, 200, 24, 5, false, 1},
    };
    for (const SampleDesign& d : designs) {
        TempFolder out;
        const SampleCompile result = CompileSample(d, out.Path());
        EXPECT_TRUE(result.compiled) << d.width << " needles, controller " << d.controller;
        EXPECT_GT(result.datLines, 0);
        for (const std::string& f : result.failures) ADD_FAILURE() << f;
    }
}

// Whether the design's compile ends within the hang limit, run in a child process so
// that a compile that never returns cannot hold up the test run.
bool CompileEnds(const SampleDesign& d) {
    const pid_t child = fork();
    if (child == 0) {
        TempFolder out;
        CompileSample(d, out.Path());
        _exit(0);
    }
    if (child < 0) return false;
    const auto end = std::chrono::steady_clock::now() + kHangLimit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > end) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A whole-bed rack-then-transfer row on a machine of two or three cam systems: the last
// needle's loop racks off the end of the row, so its transfer cannot wait for the link
// with the next row as the others would. The row must still compile, and the programs
// that read the machine files must find what the compiler reported.
TEST(WholeBedRows, RackedTransferOffTheRowEndCompilesOnEveryCamSystemCount) {
    const SampleDesign designs[] = {
        {SampleKind::WholeBed, 60, 20, 0, false, 84, 2},
        {SampleKind::WholeBed, 60, 20, 3, false, 84, 3},
        {SampleKind::WholeBed, 300, 30, 5, false, 84, 2},
    };
    for (const SampleDesign& d : designs) {
        SCOPED_TRACE(::testing::Message() << d.width << " needles, controller " << d.controller
                                          << ", machine kind " << d.machineKind);
        ASSERT_TRUE(CompileEnds(d));
        ExpectReadBack(d, {1});
    }
}

}  // namespace whole_bed_rows_test
}  // namespace zt_test
