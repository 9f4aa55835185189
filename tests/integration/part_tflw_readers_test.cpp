// Partial-jacquard designs compiled for two cam systems read back in the three companion
// programs with the rows and lines the compiler wrote. (The program refuses partial
// jacquard on a machine that knits it with one system at a time.)

#include <gtest/gtest.h>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"

namespace zt_test {
namespace part_tflw_readers_test {

TEST(PartTflwOnTwoSystems, ReadBackInTheThreeReaders) {
    // Every controller type, each seed picking other backing types and another cut.
    for (int controller = 0; controller <= 5; ++controller) {
        const uint32_t seed = static_cast<uint32_t>(controller + 1);
        SCOPED_TRACE(::testing::Message() << "controller " << controller << ", seed " << seed);
        ExpectReadBack({SampleKind::PartialJacquard, 40, 16, controller, false, seed, 2}, {1, 3, 4});
    }
}

}  // namespace part_tflw_readers_test
}  // namespace zt_test
