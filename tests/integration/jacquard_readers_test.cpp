// Jacquard designs of both methods compiled for two and three cam systems read back in
// the three companion programs with the rows and lines the compiler wrote.

#include <gtest/gtest.h>

#include <set>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"

namespace zt_test {
namespace jacquard_readers_test {

TEST(JacquardOnSeveralSystems, ReadsBackInTheThreeReaders) {
    struct Machine {
        SampleKind sample;
        int controller, kind;
        std::set<int> carriers;  // the lead rows' carrier 1, the colours' 3 and 4, the areas'
    };
    const Machine machines[] = {
        {SampleKind::OpenJacquard, 0, 2, {1, 3, 4}},  {SampleKind::OpenJacquard, 2, 2, {1, 3, 4}},
        {SampleKind::OpenJacquard, 3, 3, {1, 3, 4}},  {SampleKind::OpenJacquard, 5, 3, {1, 3, 4}},
        {SampleKind::SplitJacquard, 0, 2, {1, 3, 4, 5, 6}}, {SampleKind::SplitJacquard, 2, 3, {1, 3, 4, 5, 6}},
    };
    for (const Machine& m : machines) {
        SCOPED_TRACE(::testing::Message() << "sample " << static_cast<int>(m.sample) << ", controller "
                                          << m.controller << ", kind " << m.kind);
        ExpectReadBack({m.sample, 48, 12, m.controller, false, 21, m.kind}, m.carriers);
    }
}

}  // namespace jacquard_readers_test
}  // namespace zt_test
