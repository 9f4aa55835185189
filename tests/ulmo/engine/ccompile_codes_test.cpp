/*
 * Checks the CCompile helpers that turn knitting data into controller codes: action lists into
 * commands and colour groups, carrier numbers into bits, and needle rows into flags. Where a code
 * depends on the controller type, the test sets the type on a new engine and runs a table of
 * inputs. Some outputs start with a marker such as 0xEE or 77, so that a value the call should
 * leave alone is seen to be untouched. Failed lookups report through the compile session, so the
 * tests that expect them open one first.
 */
#include "ulmo/engine/ccompile.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/win/messages.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/compile_session.h"

namespace ccompile_codes_test {

// Action byte that is the letter's negative in 8 bits: 'H' is 72, so Neg('H') is 256 - 72 = 184.
constexpr uint8_t Neg(char letter) { return static_cast<uint8_t>(256 - letter); }

std::vector<tagACTINFO> Acts(std::initializer_list<int> actions) {
    std::vector<tagACTINFO> out;
    for (int a : actions) out.push_back({static_cast<uint8_t>(a), 1});
    return out;
}

// The status window is process-wide: a session of each test's own.
class CCompileCodesStatus : public ::testing::Test {
protected:
    zt::MessageRecorder recorder_;
    CCompileSession session_{&recorder_};
};

constexpr int kNone = -1;  // no command: status -128

TEST_F(CCompileCodesStatus, GetActCodeInAllThreeTables) {
    struct Case {
        int back;
        std::vector<tagACTINFO> acts;
        int cmd[3];  // with the 16-, 10- and 11-entry tables
    };
    // back selects how an action counts: 16 on the front bed and 17 on the back both give 1.
    // Records are read in order and may set a side, a class or both: {1, 17} on the front takes
    // side 1 from the first and class 3 from the second, which looks up 7, 7 or 8.
    const Case cases[] = {
        {0, {}, {0, 0, 0}},
        {0, Acts({1}), {8, 8, 8}},                  // side 1, class 0
        {0, Acts({42}), {16, 1, 1}},                // side 5
        {0, Acts({42, 1, 4}), {16, 1, 1}},          // side 5 stays, class forced to 0
        {1, Acts({44, 2, 5}), {16, 1, 1}},
        {0, Acts({1, 4}), {13, 13, 13}},            // side 1, class 4
        {1, Acts({1, 4}), {0, 0, 0}},               // nothing on the back bed
        {0, Acts({16}), {1, 1, 1}},                 // side 2
        {0, Acts({'c'}), {1, 1, 1}},
        {1, Acts({17}), {1, 1, 1}},
        {1, Acts({Neg('C')}), {1, 1, 1}},
        {1, Acts({Neg('H')}), {1, 1, 1}},
        {0, Acts({17}), {4, 0, 0}},                 // side 0, class 3
        {0, Acts({'H'}), {4, 0, 0}},
        {1, Acts({24}), {4, 0, 0}},
        {0, Acts({1, 17}), {7, 7, 8}},              // side 1, class 3
        {0, Acts({16, 17}), {6, 1, 1}},             // side 2, class 3
        {0, Acts({4}), {10, 10, 10}},               // class 4
        {1, Acts({25}), {10, 10, 10}},
        {0, Acts({21}), {11, kNone, 11}},           // class 6
        {0, Acts({1, 21}), {12, 12, 12}},
        {1, Acts({27}), {25, kNone, kNone}},        // class 8, back bed only
        {0, Acts({27}), {8, 8, 8}},                 // on the front 27 knits
        {0, Acts({54}), {22, kNone, kNone}},        // class 9
        {0, Acts({1, 58}), {24, kNone, kNone}},
        {0, Acts({30}), {20, kNone, kNone}},        // class 10
        {1, Acts({2, 31}), {21, kNone, kNone}},
        {0, Acts({1, 16}), {1, 1, 1}},              // later records overwrite
        {0, Acts({16, 1}), {8, 8, 8}},
        {0, Acts({1, 4, 8}), {13, 13, 13}},         // a class stays when no row applies
    };
    for (const Case& k : cases) {
        for (uint8_t macType : {0, 2, 1}) {
            // Picks the column of cmd: type 0 uses the first, type 2 the second and type 1 the
            // third.
            const int t = macType == 0 ? 0 : macType == 2 ? 1 : 2;
            CCompile c;
            c.m_nMacType = macType;
            recorder_.sent.clear();
            uint8_t cmd = 77;
            const int ok = c.GetActCode(k.back, k.acts, c.GetCmdTable(), cmd);
            const size_t index = &k - cases;
            // Command 0 is a result like the others and returns 1, as for an empty action list.
            // Only kNone stands for a failed lookup, with return 0 and one status message.
            if (k.cmd[t] == kNone) {
                EXPECT_EQ(ok, 0) << "case " << index << " type " << int(macType);
                EXPECT_EQ(cmd, 77) << "case " << index;
                ASSERT_EQ(recorder_.sent.size(), 1u) << "case " << index;
                EXPECT_EQ(recorder_.sent[0].msg, ZT_MSG_STATUS);
                EXPECT_EQ(static_cast<int32_t>(recorder_.sent[0].wParam), -128);
                EXPECT_EQ(static_cast<int32_t>(recorder_.sent[0].lParam), 0);
            } else {
                EXPECT_EQ(ok, 1) << "case " << index << " type " << int(macType);
                EXPECT_EQ(cmd, k.cmd[t]) << "case " << index << " type " << int(macType);
                EXPECT_TRUE(recorder_.sent.empty()) << "case " << index;
            }
        }
    }
}

TEST(CCompileCodes, GetActCodeWithoutStatusWindowStillFails) {
    // With no recorder the status goes nowhere, but the return value and the untouched cmd still
    // report the failure. Action 21 has no command for type 2.
    CCompileSession quiet(nullptr);
    CCompile c;
    c.m_nMacType = 2;
    uint8_t cmd = 5;
    EXPECT_EQ(c.GetActCode(0, Acts({21}), c.GetCmdTable(), cmd), 0);
    EXPECT_EQ(cmd, 5);
}

// One record per interesting action, each with its own colour value (high nibble when
// the cam byte is above 15).
const std::vector<tagACTINFO> kList = {
    {1, 0x11},  {3, 0x01},  {4, 0x22},  {2, 0x33},  {5, 0x04},        {16, 0x05},
    {17, 0x06}, {'a', 0x07}, {'A', 0x08}, {'H', 0x09}, {30, 0x0A},    {24, 0x0B},
    {60, 0x0C}, {28, 0x0D}, {29, 0x0E}, {Neg('H'), 0x0F}, {Neg('b'), 0x00},
};

TEST(CCompileCodes, GetColorCodeGroups) {
    struct Case {
        int group;
        uint8_t macType;
        std::vector<uint8_t> values;  // 182-byte form
        uint16_t mask;                // 128-byte form
    };
    // Bit n of the mask stands for value n, yet the two forms do not pick the same actions. For
    // group 1 the bytes name 2, 6, 8, 9 and 15, while 0xC744 also has bits 10 and 14; for group 0
    // the value 0 is written as a byte but sets no bit in 0x38A2.
    const Case cases[] = {
        {0, 0, {1, 5, 7, 10, 0}, 0x38A2},
        {0, 2, {1, 5, 7, 10, 0}, 0x38A2},
        {1, 0, {2, 6, 8, 9, 15}, 0xC744},
        {1, 5, {2, 6, 8, 9, 15}, 0xC744},
        {1, 2, {2}, 0x4404},  // no receiving transfer for other controllers
        {2, 0, {1, 3, 6, 8, 9, 10, 15}, 0xC34A},
        {2, 4, {1, 3, 6, 8, 9, 10, 15}, 0xC34A},
        {3, 0, {4, 5, 7, 0}, 0x30B0},
        {3, 1, {4}, 0x3010},
        {4, 0, {}, 0},
        {-1, 0, {}, 0},
    };
    for (const Case& k : cases) {
        CCompile c;
        c.m_nMacType = k.macType;
        uint8_t out[20];
        std::fill(std::begin(out), std::end(out), 0xEE);
        c.GetColorCode(kList, k.group, out);
        const size_t n = k.values.size();
        EXPECT_EQ(std::vector<uint8_t>(out, out + n), k.values)
            << "group " << k.group << " type " << int(k.macType);
        // The byte after the last value must still hold the marker: the call writes exactly n
        // values and no terminator.
        EXPECT_EQ(out[n], 0xEE) << "group " << k.group;
        EXPECT_EQ(c.GetColorCode(kList, k.group, 1), k.mask)
            << "group " << k.group << " type " << int(k.macType);
    }
}

TEST(CCompileCodes, GetColorCodeLeavesOutFakeTransfers) {
    CCompile c;
    c.m_Cam.AddJiaFZ({0x0005, 1});
    c.m_Cam.AddJiaFZ({0x0006, 2});
    uint8_t out[16] = {};
    c.GetColorCode(kList, 3, out);  // the record form matches cam system 1 only
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{4, 7, 0, 0}));
    std::fill(std::begin(out), std::end(out), 0);
    c.GetColorCode(kList, 1, out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 5), (std::vector<uint8_t>{2, 6, 8, 9, 15}));

    // Value 6 is bit 0x40 and is dropped for system 2 only; value 5 is bit 0x20 and is dropped for
    // system 1 only.
    EXPECT_EQ(c.GetColorCode(kList, 1, 2), 0xC744 & ~0x40);
    EXPECT_EQ(c.GetColorCode(kList, 1, 1), 0xC744);
    EXPECT_EQ(c.GetColorCode(kList, 3, 1), 0x30B0 & ~0x20);
    EXPECT_EQ(c.GetColorCode(kList, 3, 2), 0x30B0);
    // Only transfers are left out: a knit action of the same value stays.
    const std::vector<tagACTINFO> knit = {{1, 0x05}, {16, 0x05}};
    EXPECT_EQ(c.GetColorCode(knit, 0, 1), 0x20);
}

// Carriers 1-8 count down from the top bit and 9-16 repeat the same bits: 4 and 12 both give 0x80
// >> 3 = 0x10. The numbers outside 1-16 give 0.
TEST(CCompileCodes, CarrierBits) {
    const int cases[][2] = {{0, 0},    {1, 0x80}, {9, 0x80}, {8, 0x01}, {16, 0x01},
                            {4, 0x10}, {12, 0x10}, {17, 0},  {255, 0}};
    for (const auto& k : cases) {
        EXPECT_EQ(CCompile::GetCntGauzeCode(static_cast<uint8_t>(k[0])), k[1]) << k[0];
    }
}

TEST(CCompileCodes, CarrierWordByControllerType) {
    uint8_t table[32] = {1, 9, 8, 16, 3, 0, 12, 20};
    uint8_t firstPair[32] = {3, 14, 5, 6};
    struct Case {
        uint8_t macType;
        const uint8_t* table;
        int word;
    };
    // The bits of the listed carriers are OR-ed. Type 5 keeps two bytes, 9-16 high and 1-8 low: 9,
    // 12 and 16 make 0x91, while 1, 3 and 8 make 0xA1. Types 0 and 6 fold both into 0xB1. Types 2
    // and 3 read the first pair only, so 3 and 14 give 0x20 | 0x04 = 0x24.
    const Case cases[] = {
        {0, table, 0xB1},  {6, table, 0xB1},       {5, table, 0x91A1},
        {1, table, 0x01},  {4, table, 0x01},       {2, firstPair, 0x24},
        {3, firstPair, 0x24}, {0, firstPair, 0x2C},
    };
    for (const Case& k : cases) {
        CCompile c;
        c.m_nMacType = k.macType;
        EXPECT_EQ(c.GetCntGauzeCode(k.table), k.word) << "type " << int(k.macType);
    }
}

TEST(CCompileCodes, GetGauzeCodeOfCurrentSystem) {
    CCompile c;
    const uint8_t pairs[8] = {3, 0, 0, 7, 9, 10, 0, 0};
    // The current system counts from 1 and the carrier table from 0, so system 2 reads entry 1.
    // Only two bytes come out, 3 and 7; carriers 9 and 10 are not written.
    std::copy(pairs, pairs + 8, c.m_bSysGauze[1]);
    c.m_nCurSys = 2;
    uint8_t out[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    c.GetGauzeCode(out);
    EXPECT_EQ(std::vector<uint8_t>(out, out + 4), (std::vector<uint8_t>{3, 7, 0xEE, 0xEE}));
    c.m_nCurSys = 0;  // no system: nothing written
    uint8_t none[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    c.GetGauzeCode(none);
    EXPECT_EQ(none[0], 0xEE);
}

TEST(CCompileCodes, AddActInfoKeepsDistinctNonZeroRecords) {
    std::vector<tagACTINFO> list;
    CCompile::AddActInfo(list, {0, 3});
    EXPECT_TRUE(list.empty());
    CCompile::AddActInfo(list, {1, 3});
    // Records are the same only if action and cam byte both match, so this repeat is dropped while
    // {1, 4} and {2, 3} are added. Action 0 is refused outright.
    CCompile::AddActInfo(list, {1, 3});
    CCompile::AddActInfo(list, {1, 4});
    CCompile::AddActInfo(list, {2, 3});
    EXPECT_EQ(list, (std::vector<tagACTINFO>{{1, 3}, {1, 4}, {2, 3}}));
}

TEST(CCompileCodes, HasKnit) {
    struct Case {
        std::vector<tagACTINFO> acts;
        int expected;
    };
    const Case cases[] = {
        {{}, 0},          {Acts({1}), 1},   {Acts({16, 17, 'a'}), 0}, {Acts({16, 42}), 1},
        {Acts({11}), 0},  {Acts({60}), 1},  {Acts({30, 24}), 0},
    };
    for (const Case& k : cases) EXPECT_EQ(CCompile::HasKnit(k.acts), k.expected);
}

// Modes 5 to 12 map in pairs to 4, 5, 8 and 9. The preset code 99 shows that the modes just
// outside, 4 and 13, change nothing.
TEST(CCompileCodes, TuckModeMapping) {
    const int cases[][2] = {{4, 99}, {5, 4},  {6, 4},  {7, 5},  {8, 5},
                            {9, 8},  {10, 8}, {11, 9}, {12, 9}, {13, 99}};
    for (const auto& k : cases) {
        tagCODEINFO info{7, 99, 3};
        CCompile::GetTuckMode(info, static_cast<uint8_t>(k[0]));
        EXPECT_EQ(info.bCode, k[1]) << "mode " << k[0];
        EXPECT_EQ(info.bCam, 3);
        EXPECT_EQ(info.nNeedle, 7);
    }
}

TEST(CCompileCodes, MaxCode) {
    // The result is not the largest byte: a row holding one of these codes gives 11, the rows
    // without one below give 12, and a non-zero third argument takes off 2.
    for (int code : {157, 197, 235, 236, 252, 253, 254, 255}) {
        const uint8_t row[4] = {1, 2, static_cast<uint8_t>(code), 0};
        EXPECT_EQ(CCompile::GetMaxCode(row, 4, 0), 11) << code;
        EXPECT_EQ(CCompile::GetMaxCode(row, 4, 1), 9) << code;
    }
    const uint8_t plain[4] = {1, 156, 198, 234};
    EXPECT_EQ(CCompile::GetMaxCode(plain, 4, 0), 12);
    EXPECT_EQ(CCompile::GetMaxCode(plain, 4, 5), 10);
    const uint8_t beyond[4] = {1, 2, 3, 157};  // outside the width
    EXPECT_EQ(CCompile::GetMaxCode(beyond, 3, 0), 12);
}

TEST(CCompileCodes, FillGauzePoint) {
    const uint8_t row[5] = {0, 1, 0, 2, 3};
    std::vector<uint16_t> masks = {0x8000, 0x0001, 0, 0, 0};
    // Needles count from 1 and carrier 3 is bit 1 << 2 = 0x0004. Of needles 2 to 4 only 2 and 4
    // are non-zero in row, so masks[1] goes from 0x0001 to 0x0005 and masks[3] becomes 0x0004.
    CCompile::FillGauzePoint(masks.data(), row, 2, 4, 3);
    EXPECT_EQ(masks, (std::vector<uint16_t>{0x8000, 0x0005, 0, 0x0004, 0}));
    CCompile::FillGauzePoint(masks.data(), row, 0, 5, 16);  // start below 1 reads from 1
    EXPECT_EQ(masks, (std::vector<uint16_t>{0x8000, 0x8005, 0, 0x8004, 0x8000}));
    const auto before = masks;
    CCompile::FillGauzePoint(masks.data(), row, 1, 5, 17);
    CCompile::FillGauzePoint(masks.data(), row, 1, 5, 0);
    EXPECT_EQ(masks, before);
}

// Only the low nibble decides, and only inside the width: 0x1F counts, 0xF0 does not, and with
// width 1 the 0x1F at the second needle is not seen.
TEST(CCompileCodes, HasCodeF) {
    const uint8_t withF[3] = {0x10, 0x1F, 0};
    const uint8_t plainF[1] = {15};
    const uint8_t none[3] = {0xF0, 0x0E, 0xFE};
    EXPECT_EQ(CCompile::HasCodeF(withF, 3), 1);
    EXPECT_EQ(CCompile::HasCodeF(withF, 1), 0);
    EXPECT_EQ(CCompile::HasCodeF(plainF, 1), 1);
    EXPECT_EQ(CCompile::HasCodeF(none, 3), 0);
}

// Rows long enough to be read eight needles at a time: every byte value at every place,
// among bytes of every other low nibble.
TEST(CCompileCodes, HasCodeFInLongRows) {
    for (int place = 0; place < 21; ++place) {
        for (int value = 0; value < 256; ++value) {
            std::vector<uint8_t> row(21);
            // The filler's low nibble is a remainder of 15, so it runs from 0 to 14 and never
            // matches by itself, while the high nibble does reach 15: index 15 holds 0xF0.
            for (size_t n = 0; n < row.size(); ++n) row[n] = static_cast<uint8_t>((n * 37 % 15) | (n % 16) << 4);
            row[static_cast<size_t>(place)] = static_cast<uint8_t>(value);
            EXPECT_EQ(CCompile::HasCodeF(row.data(), 21), (value & 0x0F) == 15 ? 1 : 0) << place << " " << value;
        }
    }
}

}  // namespace ccompile_codes_test
