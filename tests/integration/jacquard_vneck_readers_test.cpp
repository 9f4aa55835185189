// V-neck rows with jacquard sides compiled for two and three cam systems read back in
// the three companion programs with the rows and lines the compiler wrote.

#include <gtest/gtest.h>

#include <set>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"

namespace zt_test {
namespace jacquard_vneck_readers_test {

TEST(JacquardVNeckOnSeveralSystems, ReadsBackInTheThreeReaders) {
    struct Machine {
        int controller, kind;
    };
    const Machine machines[] = {{0, 2}, {2, 2}, {3, 3}, {5, 3}};
    for (const Machine& m : machines) {
        SCOPED_TRACE(::testing::Message() << "controller " << m.controller << ", kind " << m.kind);
        // The lead rows' carrier 1, the sides' colours on 3 and 4, 5 and 6.
        ExpectReadBack({SampleKind::JacquardVNeck, 48, 10, m.controller, false, 1, m.kind},
                       {1, 3, 4, 5, 6});
    }
}

}  // namespace jacquard_vneck_readers_test
}  // namespace zt_test
