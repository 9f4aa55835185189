// Whole-bed transfer and racking rows: their passes ask about one long transfer
// section at every needle, which the plain walk answers from its kept counts. The
// test programs check every such answer against a scan of the row, so compiling
// these designs at several widths proves the two agree.

#include <gtest/gtest.h>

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

}  // namespace whole_bed_rows_test
}  // namespace zt_test
