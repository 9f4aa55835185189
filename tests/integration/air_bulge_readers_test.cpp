// Air-layer bulge designs read back in the three companion programs with the rows and
// lines the compiler wrote.

#include <gtest/gtest.h>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"

namespace zt_test {
namespace air_bulge_readers_test {

TEST(AirBulgeDesigns, ReadBackInTheThreeReaders) {
    // Every controller type on two and three systems, each seed picking other pass counts.
    // With 18 rows the carriage ends on the left (other heights stop with -137).
    for (int controller = 0; controller <= 5; ++controller) {
        for (const int kind : {2, 3}) {
            const uint32_t seed = static_cast<uint32_t>(controller + 1);
            SCOPED_TRACE(::testing::Message() << "controller " << controller << ", kind " << kind);
            ExpectReadBack({SampleKind::AirBulge, 40, 18, controller, false, seed, kind}, {1, 3, 4});
        }
    }
}

}  // namespace air_bulge_readers_test
}  // namespace zt_test
