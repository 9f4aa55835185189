/*
 * Runs HasOverlapSect over a table of section lists and ranges, expecting 1 when two sections
 * share a needle within the range and 0 otherwise.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ulmo/smart/sect_query.h"

namespace sect_query_test {

TEST(SectQuery, OverlapOfTwoSections) {
    struct Case {
        std::vector<tagSUOGU> sections;
        int from;
        int to;
        int expected;
    };
    // Both range ends count, so 10..10 still sees needle 10. In the three-section lists, 3-8 meets
    // both others, at 3-4 and at 8, while 5-7 just fits between them.
    const Case cases[] = {
        {{{163, 1, 10, 0}, {165, 11, 20, 0}}, 1, 20, 0},  // touching only
        {{{163, 1, 10, 0}, {165, 10, 20, 0}}, 1, 20, 1},  // sharing needle 10
        {{{163, 1, 10, 0}, {165, 10, 20, 0}}, 11, 20, 0}, // the shared needle outside the range
        {{{163, 1, 10, 0}, {165, 10, 20, 0}}, 10, 10, 1},
        {{{163, 1, 4, 0}, {164, 8, 9, 0}, {165, 3, 8, 0}}, 1, 20, 1},  // not neighbours in the list
        {{{163, 1, 4, 0}, {164, 8, 9, 0}, {165, 5, 7, 0}}, 1, 20, 0},
        {{{163, 1, 20, 0}}, 1, 20, 0},
        {{}, 1, 20, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HasOverlapSect(c.sections, c.from, c.to), c.expected)
            << c.sections.size() << " sections, " << c.from << ".." << c.to;
    }
}

}  // namespace sect_query_test
