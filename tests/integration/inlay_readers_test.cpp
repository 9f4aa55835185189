// Inlay designs compiled for two and three cam systems read back in the three companion
// programs with the rows and lines the compiler wrote.

#include <gtest/gtest.h>

#include <set>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"

namespace zt_test {
namespace inlay_readers_test {

TEST(InlayOnSeveralSystems, ReadBackInTheThreeReaders) {
    struct Machine {
        int controller, kind;
        uint32_t seed;           // two to four area carriers, one or two plain rows between the areas
        std::set<int> carriers;  // the plain rows' carrier 1 and the areas' carriers from 3 on
    };
    // The plain rows between the areas decide where the carriage ends: the seeds give
    // designs that end on the left (the others stop with -137) on their machines.
    const Machine machines[] = {
        {0, 2, 1, {1, 3, 4, 5}}, {1, 2, 5, {1, 3, 4, 5, 6}}, {3, 2, 8, {1, 3, 4}},
        {2, 3, 2, {1, 3, 4}},    {4, 3, 3, {1, 3, 4, 5}},    {5, 3, 7, {1, 3, 4}},
    };
    for (const Machine& m : machines) {
        SCOPED_TRACE(::testing::Message() << "controller " << m.controller << ", kind " << m.kind
                                          << ", seed " << m.seed);
        ExpectReadBack({SampleKind::Inlay, 60, 16, m.controller, false, m.seed, m.kind}, m.carriers);
    }
}

}  // namespace inlay_readers_test
}  // namespace zt_test
