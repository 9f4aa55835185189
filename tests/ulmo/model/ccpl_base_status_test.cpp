/*
 * Pins down the status messages that CCPL sends to its output window: the number of each code, the
 * packing of values and the order of arrival. The StatusCodes tests look at constants and packing
 * functions alone. The StatusMessages tests open a session that makes a recorder the window, send
 * through CCPL's static functions and then read the recorded messages back. Since that window is
 * process-wide state, a session must be alive around each send that is expected to arrive.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/win/messages.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/compile_session.h"

using ulmo::StatusProgress;
using ulmo::StatusRowCol;

namespace ccpl_base_status_test {

// Every status code the compiler sends, with its number.
struct CodeCase {
    int32_t code;
    // Written as a literal instead of through the constant, so that renumbering a code makes the
    // test fail.
    int32_t number;
};
constexpr CodeCase kCodes[] = {
    {ZT_ST_WRITE_DAT_FAILED, -104},  {ZT_ST_WRITE_CON_FAILED, -105},
    {ZT_ST_CREATE_PRM_FAILED, -114}, {ZT_ST_WRITE_PRM_FAILED, -115},
    {ZT_ST_CREATE_CON_FAILED, -116}, {ZT_ST_CREATE_DAT_FAILED, -117},
    {ZT_ST_ECONOMY1_ROW, -126},      {ZT_ST_ECONOMY2_ROW, -127},
    {ZT_ST_NO_COMMAND, -128},        {ZT_ST_MAKING_DAT, -129},
    {ZT_ST_MAKING_CON, -130},        {ZT_ST_PASSED, -131},
    {ZT_ST_STOPPED, -132},           {ZT_ST_PROGRESS, -134},
    {ZT_ST_GAUZE_NOT_HOME, -135},    {ZT_ST_GAUZE_NOT_OUT, -136},
    {ZT_ST_END_ON_RIGHT, -137},      {ZT_ST_GAUZE_POS_ERROR, -138},
    {ZT_ST_CABLE_ERROR, -139},       {ZT_ST_YINTA_DRT_DIFFER, -140},
    {ZT_ST_YINTA_NOT_LEFT, -141},    {ZT_ST_CAM_ERROR, -142},
    {ZT_ST_VNECK_DRT_DIFFER, -143},  {ZT_ST_TOO_MANY_CODES, -144},
    {ZT_ST_MACRO_OUT_OF_RANGE, -145}, {ZT_ST_TFLW_GAUZE_REPEAT, -146},
    {ZT_ST_NO_KNIT_BEFORE_PART_TFLW, -147}, {ZT_ST_BEYOND_HEIGHT, -148},
    {ZT_ST_TFLW_BACK_EMPTY, -149},   {ZT_ST_CODE_UNDEFINED, -150},
    {ZT_ST_PLEAT_ERROR, -151},       {ZT_ST_LOCK_NECK_COLLIDE, -152},
    {ZT_ST_SMART_START, -153},       {ZT_ST_SMART_END, -154},
    {ZT_ST_GAUZE_TOO_CLOSE, -155},   {ZT_ST_DROP_NO_SECOND_START, -156},
    {ZT_ST_DROP_NO_FRONT_WIDTH, -157}, {ZT_ST_DROP_NO_BACK_WIDTH, -158},
};

// The status window is process-wide; each test's session makes the recorder the
// window and takes it back.
class StatusMessages : public ::testing::Test {
protected:
    // Must stay declared before the session, which is given its address. Members are destroyed in
    // reverse order, so the session releases the window while the recorder still exists.
    zt::MessageRecorder recorder_;
    CCompileSession session_{&recorder_};
};

TEST(StatusCodes, TableIsCompleteAndEachNumberHasOneMeaning) {
    std::set<int32_t> numbers;
    for (const CodeCase& c : kCodes) {
        EXPECT_EQ(c.code, c.number);
        // insert reports false for a number already present, which catches two names sharing one
        // value. A new code needs a table entry, and the total of 38 and possibly the bounds must
        // follow.
        EXPECT_TRUE(numbers.insert(c.code).second) << c.number;
        EXPECT_LE(c.code, -104);
        EXPECT_GE(c.code, -158);
    }
    EXPECT_EQ(numbers.size(), 38u);
    EXPECT_EQ(ZT_MSG_STATUS, 0x0400u + 103);
    EXPECT_EQ(ZT_MSG_DAT_LINES, 0x0400u + 109);
    EXPECT_EQ(ZT_MSG_CON_LINES, 0x0400u + 110);
}

TEST(StatusCodes, PackedValues) {
    // Row in the low, column in the high 16 bits.
    EXPECT_EQ(StatusRowCol(12, 34), 0x0022000C);
    EXPECT_EQ(StatusRowCol(0xFFFF, 1), 0x0001FFFF);
    // A column of 0x8000 or more reaches bit 31 and makes the packed value negative, so the
    // expected literal is cast from unsigned.
    EXPECT_EQ(StatusRowCol(1, 0x8000), static_cast<int32_t>(0x80000001u));
    // Percent in the low byte, bit 31 to replace the last progress line.
    EXPECT_EQ(StatusProgress(57, false), 57);
    EXPECT_EQ(StatusProgress(100, true), static_cast<int32_t>(0x80000064u));
}

TEST_F(StatusMessages, EveryCodeArrivesWithItsValueInOrder) {
    std::vector<int32_t> values;
    // Every third value is a progress value with bit 31 set, so index 3 sends 0x80000003, a
    // negative number. The others pack row i + 1 with column 7, as 0x00070002 for index 1.
    // Distinct values expose messages that were swapped or dropped.
    for (size_t i = 0; i < std::size(kCodes); ++i) {
        // Distinct values, some with the sign bit set, as the packed codes send them.
        const int32_t value = (i % 3 == 0) ? StatusProgress(static_cast<int>(i), true)
                                           : StatusRowCol(static_cast<int>(i) + 1, 7);
        values.push_back(value);
        CCPL::SendStatus(kCodes[i].code, value);
    }
    // A fatal assertion, because the loop below indexes the recorder by the table's size.
    ASSERT_EQ(recorder_.sent.size(), std::size(kCodes));
    for (size_t i = 0; i < std::size(kCodes); ++i) {
        const zt::MessageRecorder::Message& m = recorder_.sent[i];
        EXPECT_EQ(m.msg, zt::WM_USER + 103) << i;
        EXPECT_EQ(static_cast<int32_t>(m.wParam), kCodes[i].number) << i;
        EXPECT_EQ(static_cast<int32_t>(m.lParam), values[i]) << i;
        // Widened with the sign: a receiver comparing the whole lParam sees the same.
        EXPECT_EQ(m.lParam, static_cast<zt::LPARAM>(values[i])) << i;
    }
}

TEST_F(StatusMessages, RowCountsGoInLParamWithZeroWParam) {
    CCPL::SendStatus(ZT_ST_MAKING_DAT, 0);
    CCPL::SendDatLines(1234);
    CCPL::SendStatus(ZT_ST_MAKING_CON, 0);
    CCPL::SendConLines(56);
    CCPL::SendStatus(ZT_ST_PASSED, 0);

    struct Expected {
        uint32_t msg;
        int32_t wParam;
        int32_t lParam;
    };
    // Row counts travel under their own message numbers, 109 and 110 above the user base, and not
    // as status codes. The zero wParam is thus part of the contract, and each count must arrive
    // between the status messages sent around it.
    const Expected expected[] = {
        {0x0400 + 103, -129, 0}, {0x0400 + 109, 0, 1234}, {0x0400 + 103, -130, 0},
        {0x0400 + 110, 0, 56},   {0x0400 + 103, -131, 0},
    };
    ASSERT_EQ(recorder_.sent.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(recorder_.sent[i].msg, expected[i].msg) << i;
        EXPECT_EQ(static_cast<int32_t>(recorder_.sent[i].wParam), expected[i].wParam) << i;
        EXPECT_EQ(recorder_.sent[i].lParam, expected[i].lParam) << i;
    }
}

TEST_F(StatusMessages, NothingIsSentWithoutAWindow) {
    CCPL::SendStatus(ZT_ST_PASSED, 0);
    {
        // A null window silences sending for the lifetime of this inner session; the three calls
        // in the block must leave the recorder at one message. The braces matter, since the end of
        // the scope is what restores the outer window.
        CCompileSession quiet(nullptr);
        CCPL::SendStatus(ZT_ST_STOPPED, 0);
        CCPL::SendDatLines(10);
        CCPL::SendConLines(10);
    }
    ASSERT_EQ(recorder_.sent.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(recorder_.sent[0].wParam), ZT_ST_PASSED);
    // The session inside gave the outer one its window back.
    CCPL::SendStatus(ZT_ST_STOPPED, 0);
    EXPECT_EQ(recorder_.sent.size(), 2u);
}

}  // namespace ccpl_base_status_test
