// Designs with complex rows read back in the three companion programs with the rows and
// lines the compiler wrote.

#include <gtest/gtest.h>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"

namespace zt_test {
namespace complex_split_readers_test {

TEST(ComplexRows, ReadBackInTheThreeReaders) {
    // Every controller type, each seed putting the cut elsewhere.
    for (int controller = 0; controller <= 5; ++controller) {
        const uint32_t seed = static_cast<uint32_t>(controller + 1);
        SCOPED_TRACE(::testing::Message() << "controller " << controller << ", seed " << seed);
        ExpectReadBack({SampleKind::ComplexRows, 40, 16, controller, false, seed, 2}, {1, 3, 4});
    }
}

}  // namespace complex_split_readers_test
}  // namespace zt_test
