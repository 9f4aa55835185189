// Back end 2's choice of a V-neck row's mode: by the width of the opening against the
// V length, option bytes 55 and 57 and the carrier lock.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/ulmo/backend2/vneck_fixture.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"

namespace zt_test {
namespace vneck_dispatch_test {

using Sent = std::vector<std::pair<int32_t, int32_t>>;

class Backend2VNeckDispatch : public VNeckRowTest {
protected:
    // Two sides of ten needles around an opening of `hollow` needles.
    void Row(int hollow, uint8_t style, uint8_t face, uint8_t lock) {
        Sides(10, hollow);
        Opt(ZT_OPT::kStyle) = style;
        Opt(ZT_OPT::kTflwFace) = face;
        Lock(lock);
        Restart(1, 0);
        recorder.sent.clear();
    }
};

// With the V length 20: an opening of 20 is wide enough, 19 is not. Side by side in
// machine rows of their own (two rows) unless the jacquard sides of byte 57 go to the
// wide opening's own compiler, which refuses these rows without a yarn group; a locked
// carrier beside a narrow opening would collide.
TEST_F(Backend2VNeckDispatch, TheOpeningTheOptionBytesAndTheLockPickTheMode) {
    struct Case {
        const char* name;
        int hollow;
        uint8_t style, face, lock;
        int result;
        Sent messages;
        int rows;
    };
    const std::vector<Case> cases = {
        {"narrow", 19, 0, 0, 0, 1, {}, 2},
        {"narrow, both sides in one row asked", 19, 2, 0, 0, 1, {}, 2},
        {"narrow, locked", 19, 0, 0, 1, 0, {{ZT_ST_LOCK_NECK_COLLIDE, kSrcRow}}, 0},
        {"wide, locked", 20, 1, 0, 1, 1, {}, 2},
        {"narrow, jacquard sides", 19, 0, 10, 0, 1, {}, 2},
        {"wide, jacquard sides", 20, 0, 10, 0, 0, {{ZT_ST_KNIT_TYPE_ERROR, kSrcRow}}, 0},
        {"wide, jacquard sides before one row", 20, 2, 11, 0, 0, {{ZT_ST_KNIT_TYPE_ERROR, kSrcRow}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Row(c.hollow, c.style, c.face, c.lock);
        EXPECT_EQ(Call(dat, true), c.result);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(dat.m_nDatCount, c.rows);
        EXPECT_EQ(static_cast<int>(Stored().size()), c.rows);
    }
}

// The control walk only follows a needle walk that passed: it compiles a narrow
// opening beside a locked carrier as the needle walk would have without the lock, and
// refuses jacquard sides without a yarn group alike.
TEST_F(Backend2VNeckDispatch, TheControlWalkKnowsNoCollision) {
    Row(19, 0, 0, 1);
    EXPECT_EQ(Call(con, true), 1);
    EXPECT_EQ(Messages(), Sent{});
    EXPECT_EQ(con.m_nDatCount, 2);

    Row(20, 0, 10, 0);
    EXPECT_EQ(Call(con, true), 0);
    EXPECT_EQ(Messages(), (Sent{{ZT_ST_KNIT_TYPE_ERROR, kSrcRow}}));
}

// Byte 55 = 2 with a wide opening knits both sides in one machine row: not in the two
// rows of the narrow form, and without the narrow form's collision stop.
TEST_F(Backend2VNeckDispatch, AWideOpeningOfTheOneRowStyleTakesAtMostOneRow) {
    for (const uint8_t lock : {0, 1}) {
        SCOPED_TRACE(int(lock));
        Row(20, 2, 0, lock);
        Call(dat, true);
        EXPECT_LE(dat.m_nDatCount, 1);
        for (const auto& m : Messages()) EXPECT_NE(m.first, ZT_ST_LOCK_NECK_COLLIDE);
    }
}

}  // namespace vneck_dispatch_test
}  // namespace zt_test
