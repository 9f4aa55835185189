// The jacquard edge-trim carriers: the program's table and the numbers its dialog
// shows and stores.

#include "korvane/document/tflw_trim_table.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "korvane/document/strip_carriers.h"

namespace korvane {
namespace tflw_trim_table_test {

TEST(TflwTrimTable, OneTableForTheProgramStartingEmpty) {
    EXPECT_EQ(GetTflwTrimTable(), (std::array<uint8_t, 4>{}));
    // Written through the returned reference, so the next call must see the same table.
    GetTflwTrimTable()[2] = 5;
    EXPECT_EQ(GetTflwTrimTable()[2], 5);
    // The table outlives the test, so it is put back to zeros; a repeat in the same process would
    // otherwise fail the first check.
    GetTflwTrimTable() = {};
}

TEST(TflwTrimTable, TypedElevenToEighteenStoreNineToSixteen) {
    struct Case {
        uint8_t typed;
        uint8_t stored;
        uint8_t shownNextTime;
    };
    const Case cases[] = {
        {0, 0, 0},    {1, 1, 1},    {8, 8, 8},    {9, 9, 11},   {10, 10, 12},    {11, 9, 11},
        {12, 10, 12}, {18, 16, 18}, {19, 19, 19}, {16, 14, 16}, {165, 165, 165}, {255, 255, 255},
    };
    for (const Case& c : cases) {
        // Storing takes 2 off 11 to 18, and showing adds 2 to 9 to 16. A typed 9 is stored as 9
        // and so comes back as 11, the same as a typed 11. Numbers such as 19 or 255 pass both
        // ways unchanged.
        EXPECT_EQ(CarrierFromStrip(c.typed), c.stored) << int(c.typed);
        EXPECT_EQ(CarrierToStrip(c.stored), c.shownNextTime) << int(c.typed);
    }
}

}  // namespace tflw_trim_table_test
}  // namespace korvane
