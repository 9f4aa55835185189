// Designs of intarsia rows of knit type 71, normal and narrow pairs, compiled for two cam
// systems read back in the three companion programs with the rows and lines the compiler
// wrote. (The program takes knit type 71 on controller types 0 and 5 of machine kind 2
// only.)

#include <gtest/gtest.h>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"

namespace zt_test {
namespace yinta3_readers_test {

TEST(Intarsia3OnTwoSystems, ReadBackInTheThreeReaders) {
    for (const int controller : {0, 5}) {
        for (const uint32_t seed : {1u, 2u, 3u}) {
            SCOPED_TRACE(::testing::Message() << "controller " << controller << ", seed " << seed);
            // Six rows of knit type 71: a normal pair, a narrow pair, a normal pair.
            ExpectReadBack({SampleKind::Intarsia3, 60, 10, controller, false, seed, 2},
                           {1, 3, 4, 5, 6, 7});
        }
    }
}

}  // namespace yinta3_readers_test
}  // namespace zt_test
