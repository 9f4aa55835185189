// A design whose racked row no cam system takes, compiled as the compile command does:
// the information window shows the line naming the row and needle, the compile stops,
// and no machine file is left.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/garment_pipeline.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace unplaceable_row_compile_test {

// Four rows of front knitting with carrier 1 under the rule of the second cam system,
// transfers on needles 5-8, the first and third rows racked two needles to the left.
void Design(korvane::CKorvaneDoc& doc) {
    constexpr int kRows = 4;
    for (int r = 0; r < kRows; ++r) {
        uint8_t* row = doc.GetPlane(0) + static_cast<size_t>(r) * doc.GetRowStride();
        std::fill(row, row + doc.GetWidth(), uint8_t{1});
        std::fill(row + 4, row + 8, uint8_t{r % 2 == 0 ? 100 : 110});
        uint8_t* opt = doc.GetOptData() + static_cast<size_t>(r) * korvane::kStripStride;
        opt[ZT_OPT::kGauze1] = 1;
        opt[ZT_OPT::kSystemSelect] = 12;
        if (r % 2 == 0) {
            opt[ZT_OPT::kRockDrt] = 1;
            opt[ZT_OPT::kRockNum] = 2;
        }
    }
    doc.GetOptData()[static_cast<size_t>(kRows - 1) * korvane::kStripStride + ZT_OPT::kEndMark] = 1;
}

TEST(UnplaceableRowCompile, StopsAtTheRowAndLeavesNoMachineFile) {
    for (const int machineKind : {2, 3}) {
        SCOPED_TRACE(::testing::Message() << "machine kind " << machineKind);
        GarmentPipeline pipeline(20, 8);
        Design(pipeline.Doc());
        const PieceCompile c = pipeline.Compile(0, machineKind);
        EXPECT_FALSE(c.compiled);
        EXPECT_EQ(c.statusLines, (std::vector<std::string>{"三角错误 1行 5列", "编译中止"})) << c.Describe();
        EXPECT_TRUE(c.machineFiles.empty());
    }
}

}  // namespace unplaceable_row_compile_test
}  // namespace zt_test
