// Designs with intarsia, V-neck and normal jacquard rows compiled for two and three cam
// systems read back in the three companion programs with the rows and lines the
// compiler wrote.

#include <gtest/gtest.h>

#include <set>

#include "tests/integration/read_back.h"
#include "tests/support/sample_designs.h"

namespace zt_test {
namespace area_readers_test {

TEST(IntarsiaAndVNeckOnSeveralSystems, ReadBackInTheThreeReaders) {
    struct Machine {
        SampleKind sample;
        int controller, kind;
        std::set<int> carriers;  // the lead rows' carrier 1, the areas' 3-5, the sides' 3 and 4
    };
    // Both sides of a V-neck in one pass need controller type 0 or 5.
    const Machine machines[] = {
        {SampleKind::IntarsiaAndVNeck, 0, 2, {1, 3, 4, 5}},
        {SampleKind::IntarsiaAndVNeck, 1, 2, {1, 3, 4, 5}},
        {SampleKind::IntarsiaAndVNeck, 2, 3, {1, 3, 4, 5}},
        {SampleKind::IntarsiaAndVNeck, 3, 2, {1, 3, 4, 5}},
        {SampleKind::IntarsiaAndVNeck, 4, 3, {1, 3, 4, 5}},
        {SampleKind::IntarsiaAndVNeck, 5, 3, {1, 3, 4, 5}},
        {SampleKind::WideVNeck, 0, 3, {1, 3, 4}},
        {SampleKind::WideVNeck, 5, 2, {1, 3, 4}},
    };
    for (const Machine& m : machines) {
        SCOPED_TRACE(::testing::Message()
                     << "sample " << static_cast<int>(m.sample) << ", controller " << m.controller
                     << ", kind " << m.kind);
        ExpectReadBack({m.sample, 60, 16, m.controller, false, 37, m.kind}, m.carriers);
    }
}

TEST(NormalJacquardOnSeveralSystems, ReadBackInTheThreeReaders) {
    // The lead rows' carrier 1 and the runs' carriers 3 to 5.
    for (const int kind : {2, 3}) {
        SCOPED_TRACE(::testing::Message() << "kind " << kind);
        ExpectReadBack({SampleKind::NormalJacquard, 60, 16, 0, false, 41, kind}, {1, 3, 4, 5});
    }
}

}  // namespace area_readers_test
}  // namespace zt_test
