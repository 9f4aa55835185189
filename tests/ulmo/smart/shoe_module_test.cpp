// Shoe knitting over a block of generated rows: module codes become their modules'
// rows, crowded back stitches move to a row with room.

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/act_step_tables.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/smart/shoe_module.h"

namespace zt_test {
namespace shoe_module_test {

using Row = std::vector<uint8_t>;
using Rows = std::vector<Row>;

constexpr int kWidth = 8;  // rows need no padding

// Rows are laid end to end, which matches the plane's layout only while the width equals the row
// stride.
Row Flat(const Rows& rows) {
    Row plane;
    for (const Row& r : rows) plane.insert(plane.end(), r.begin(), r.end());
    return plane;
}

// The inverse of Flat; the plane must hold whole rows, or the last slice would run past its end.
Rows Split(const Row& plane) {
    Rows rows;
    for (size_t at = 0; at < plane.size(); at += kWidth) rows.emplace_back(plane.begin() + at, plane.begin() + at + kWidth);
    return rows;
}

// The caller's module table for the life of the object.
class ScopedModules {
public:
    // Only the pointer is kept, so the table must outlive this object; the tests declare the table
    // first for that reason. The destructor puts the old pointer back even when an ASSERT leaves a
    // test early.
    explicit ScopedModules(const ShoeModuleTable* table) : saved_(CCPL::m_pShoeModule) {
        CCPL::m_pShoeModule = table;
    }
    ~ScopedModules() { CCPL::m_pShoeModule = saved_; }

private:
    const ShoeModuleTable* saved_;
};

// Two rows of three needles, stored row by row: 9 8 191, then 190 8 0.
const tagModule kModule200{2, 3, {9, 8, 191, 190, 8, 0}};

TEST(ShoeModule, TheNewestModuleOfTheCodeIsFound) {
    {
        ScopedModules none(nullptr);
        EXPECT_EQ(GetShoeModule(200), nullptr);
    }
    ShoeModuleTable table;
    // Both modules share code 201; push_front puts the later one, with code 9, at the head of the
    // list, and that is the one expected back.
    table[201].push_front(tagModule{1, 1, {8}});
    table[201].push_front(tagModule{1, 1, {9}});
    ScopedModules set(&table);
    // The next line dereferences the result, so a null must end the test here.
    ASSERT_NE(GetShoeModule(201), nullptr);
    EXPECT_EQ(GetShoeModule(201)->codes, Row{9});
    EXPECT_EQ(GetShoeModule(200), nullptr);
}

TEST(ShoeModule, PutWritesRowsHoldingTheMarkerWithinTheModuleAndTheBlock) {
    struct Case {
        const char* name;
        int last;           // the block's last row
        int needle;
        tagModule module;
        Rows rows, expected;
    };
    // Only needles holding 200 are overwritten: row 1 keeps its 8 at needle 5, where the module
    // has 191. In row 2 the module's 0 does replace a marker, and the 200 at needle 6 lies beyond
    // its three needles. Row 4 lies below the module's two rows.
    const Rows marked = {
        {0, 0, 200, 200, 8, 0, 0, 0},
        {0, 0, 200, 200, 200, 200, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 200, 0, 0, 0, 0, 0},
    };
    const tagModule shortCodes{3, 3, {9, 8, 191, 190, 8, 0}};  // holds two rows only
    const Case cases[] = {
        {"module rows on the rows with the marker, the rest keeps it", 4, 3, kModule200, marked,
         {{0, 0, 9, 8, 8, 0, 0, 0},
          {0, 0, 190, 8, 0, 200, 0, 0},
          {0, 0, 0, 0, 0, 0, 0, 0},
          {0, 0, 200, 0, 0, 0, 0, 0}}},
        {"never past the block", 1, 3, kModule200, marked,
         {{0, 0, 9, 8, 8, 0, 0, 0}, marked[1], marked[2], marked[3]}},
        {"codes for fewer rows than the module names", 4, 3, shortCodes, marked,
         {{0, 0, 9, 8, 8, 0, 0, 0},
          {0, 0, 190, 8, 0, 200, 0, 0},
          {0, 0, 0, 0, 0, 0, 0, 0},
          {0, 0, 200, 0, 0, 0, 0, 0}}},
        {"not past the bed's end", 1, 7, kModule200, {{0, 0, 0, 0, 0, 0, 200, 200}},
         {{0, 0, 0, 0, 0, 0, 9, 8}}},
    };
    for (const Case& c : cases) {
        // The module is written in place, so each case works on a plane of its own.
        Row plane = Flat(c.rows);
        PutShoeModule(plane.data(), kWidth, 1, c.last, c.needle, c.module);
        EXPECT_EQ(Split(plane), c.expected) << c.name;
    }
}

TEST(ShoeModule, ApplyFillsEveryRegisteredCodeOfTheBlock) {
    ScopedActStep actions(StandardActStep());
    ShoeModuleTable table;
    // Six different codes show where each lands: 4, the first of the module's second row, must
    // appear at needle 1 of row 2. 205 and 221 have no module and stay as they are.
    table[200].push_front(tagModule{2, 3, {1, 2, 3, 4, 5, 6}});
    table[208].push_front(tagModule{1, 2, {8, 8}});
    ScopedModules set(&table);
    Row plane = Flat({
        {200, 200, 200, 205, 0, 208, 208, 208},
        {200, 200, 200, 221, 0, 0, 0, 0},
        {200, 200, 200, 0, 0, 0, 0, 0},  // after the block
    });
    ApplyShoeModules(plane.data(), kWidth, 1, 2);
    EXPECT_EQ(Split(plane), (Rows{
                                {1, 2, 3, 205, 0, 8, 8, 8},  // 208 again after two
                                {4, 5, 6, 221, 0, 0, 0, 0},
                                {200, 200, 200, 0, 0, 0, 0, 0},
                            }));
}

TEST(ShoeModule, CrowdedBackStitchesMoveToTheFirstRowWithRoom) {
    ScopedActStep actions(StandardActStep());
    struct Case {
        const char* name;
        Rows rows, expected;
    };
    const Row empty(kWidth, 0);
    // The 9 at needle 3 is crowded because the stitches around it, at 1 and 5, are four apart; at
    // five apart it stays. Row 2 has stitches at 1 and 4, too close to take it, but row 3 has them
    // at 1 and 7. The moved stitch leaves 0 behind and arrives as 2.
    const Case cases[] = {
        {"moved past a row without room",
         {{8, 0, 9, 0, 8, 0, 0, 0}, {8, 0, 0, 8, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 0, 8, 0}},
         {{8, 0, 0, 0, 8, 0, 0, 0}, {8, 0, 0, 8, 0, 0, 0, 0}, {8, 0, 2, 0, 0, 0, 8, 0}}},
        {"no row with room: it stays",
         {{8, 0, 9, 0, 8, 0, 0, 0}, {8, 0, 0, 8, 0, 0, 0, 0}, {8, 9, 0, 8, 0, 0, 0, 0}},
         {{8, 0, 9, 0, 8, 0, 0, 0}, {8, 0, 0, 8, 0, 0, 0, 0}, {8, 9, 0, 8, 0, 0, 0, 0}}},
        {"four needles after the stitch before it: not crowded",
         {{8, 0, 0, 0, 9, 0, 8, 0}, empty}, {{8, 0, 0, 0, 9, 0, 8, 0}, empty}},
        {"the next stitch five after the one before: not crowded",
         {{8, 0, 9, 0, 0, 8, 0, 0}, empty}, {{8, 0, 9, 0, 0, 8, 0, 0}, empty}},
        {"the first stitch of a row has none before it",
         {{9, 8, 8, 0, 0, 0, 0, 0}, empty}, {{9, 8, 8, 0, 0, 0, 0, 0}, empty}},
        {"a row without stitches on one side has room up to the bed's end",
         {{8, 0, 9, 0, 8, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 8, 0}},
         {{8, 0, 0, 0, 8, 0, 0, 0}, {0, 0, 2, 0, 0, 0, 8, 0}}},
    };
    for (const Case& c : cases) {
        Row plane = Flat(c.rows);
        MoveShoeBackStitch(plane.data(), kWidth, 1, static_cast<int>(c.rows.size()));
        EXPECT_EQ(Split(plane), c.expected) << c.name;
    }
}

TEST(ShoeModule, TheGapSearchTellsWhetherItFoundRoom) {
    ScopedActStep actions(StandardActStep());
    Row plane = Flat({{8, 0, 0, 8, 0, 0, 0, 0}, {8, 0, 0, 0, 0, 8, 0, 0}});
    // Row 1 alone has no room at needle 3, between stitches at 1 and 4. With row 2 included, its
    // stitches at 1 and 6 leave enough, and the successful search also writes the 2 there.
    EXPECT_EQ(FindShoeBackGap(plane.data(), kWidth, 1, 1, 3), 0);
    EXPECT_EQ(FindShoeBackGap(plane.data(), kWidth, 1, 2, 3), 1);
    EXPECT_EQ(Split(plane), (Rows{{8, 0, 0, 8, 0, 0, 0, 0}, {8, 0, 2, 0, 0, 8, 0, 0}}));
    // Needles 0 and 9 lie off the bed of eight and are answered with 0.
    EXPECT_EQ(FindShoeBackGap(plane.data(), kWidth, 1, 2, 0), 0);
    EXPECT_EQ(FindShoeBackGap(plane.data(), kWidth, 1, 2, kWidth + 1), 0);
}

}  // namespace shoe_module_test
}  // namespace zt_test
