/*
 * Checks how a CCam object chooses the yarn carrier for a pattern row and how it remembers the
 * slot it took. GetGauze reads a row's carrier bytes, continues from the object's last slot and
 * writes the carrier and its wide carrier to a two-byte buffer. A record of the latest request is
 * shared between CCam objects, so asking for the same row twice in succession gives the same slot
 * until ResetState is called. The remaining tests cover SetTrocarGauze, which edits the option row
 * itself, the per-row overlay of ReadGauzeMouth, and the code and fake transfer lists.
 */
#include "ulmo/model/ccam.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/act_step_tables.h"
#include "ulmo/model/ccpl.h"

namespace ccam_test {

// GetGauze receives this stride as an argument, but SetTrocarGauze does not, so the rows built
// here must have the size it assumes for it to find row 1.
constexpr int kStride = 132;

// Option rows of 132 bytes; row r names carriers c[0..2] in bytes 59-61 and wide
// carriers w[0..2] in bytes 67-69.
struct OptRows {
    // The zero fill leaves a row without carriers and with type 0, which ReadGauzeMouth treats as
    // a plain row.
    explicit OptRows(int rows) : data(static_cast<size_t>(rows) * kStride, 0) {}
    void SetCarriers(int row, uint8_t c1, uint8_t c2, uint8_t c3 = 0) {
        data[row * kStride + 59] = c1;
        data[row * kStride + 60] = c2;
        data[row * kStride + 61] = c3;
    }
    void SetWide(int row, uint8_t w1, uint8_t w2, uint8_t w3 = 0) {
        data[row * kStride + 67] = w1;
        data[row * kStride + 68] = w2;
        data[row * kStride + 69] = w3;
    }
    // Returns a reference so that a test can set a byte and also read back what SetTrocarGauze
    // changed.
    uint8_t& At(int row, int byte) { return data[row * kStride + byte]; }
    std::vector<uint8_t> data;
};

class CCamTest : public ::testing::Test {
protected:
    // The shared request record outlives a test. Several tests begin with row 0, and without the
    // reset such a request could count as a repeat of the previous test's row 0.
    void SetUp() override { CCam::ResetState(); }
    void TearDown() override { CCam::ResetState(); }

    // Rows are counted from 0 here. The buffer needs two bytes, the carrier first and then the
    // wide carrier, and n is the number of slots in the rotation.
    int Ask(CCam& cam, OptRows& rows, int row, int n, uint8_t* out) {
        return cam.GetGauze(rows.data.data(), kStride, row, out, n);
    }
};

TEST_F(CCamTest, RotationOfTwoAlternatesAndRepeatsARow) {
    OptRows rows(3);
    for (int r = 0; r < 3; ++r) rows.SetCarriers(r, 3, 4);
    CCam cam;
    uint8_t out[2];
    const int carriers[] = {3, 4, 3};
    const int slots[] = {1, 2, 1};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(Ask(cam, rows, r, 2, out), slots[r]) << r;
        EXPECT_EQ(out[0], carriers[r]) << r;
        EXPECT_EQ(out[1], 0) << r;
    }

    // A new object starts its own rotation. Row 0 follows row 2 in the shared record, so it is a
    // new request; the second request for row 1 is the repeat and must not move on to slot 1.
    CCam again;
    Ask(again, rows, 0, 2, out);
    EXPECT_EQ(Ask(again, rows, 1, 2, out), 2);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(Ask(again, rows, 1, 2, out), 2);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(Ask(again, rows, 2, 2, out), 1);
    EXPECT_EQ(out[0], 3);
}

// Row 1 has only its second carrier, so no rotation is possible: slot 2 is returned with its wide
// carrier 10, and the last slot goes back to 0. Had slot 1 from row 0 been kept, row 2 would give
// carrier 4 instead of 3.
TEST_F(CCamTest, SingleCarrierRestartsTheRotation) {
    OptRows rows(3);
    rows.SetCarriers(0, 3, 4);
    rows.SetCarriers(1, 0, 7);
    rows.SetCarriers(2, 3, 4);
    rows.SetWide(1, 9, 10);
    CCam cam;
    uint8_t out[2];
    Ask(cam, rows, 0, 2, out);
    EXPECT_EQ(Ask(cam, rows, 1, 2, out), 2);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(out[1], 10);
    EXPECT_EQ(cam.GetLastCamGauze(), 0);
    EXPECT_EQ(Ask(cam, rows, 2, 2, out), 1);
    EXPECT_EQ(out[0], 3);
}

TEST_F(CCamTest, RotationOfThreeCycles) {
    OptRows rows(5);
    for (int r = 0; r < 5; ++r) rows.SetCarriers(r, 1, 2, 3);
    CCam cam;
    uint8_t out[2];
    const int expected[] = {1, 2, 3, 1, 2};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(Ask(cam, rows, r, 3, out), expected[r]) << r;
        EXPECT_EQ(out[0], expected[r]) << r;
    }
}

// The rotation tables, one case per valid-carrier set and last slot. Carriers 2, 5
// and 9 with wide carriers 11, 12 and 13; an invalid carrier is 0 or 17.
struct RotationCase {
    int n;
    uint8_t c[3];
    uint8_t lastSlot;
    int taken;  // 0: nothing taken
};

// With n = 3 the search begins at the slot after the last one, wraps from 3 to 1 and skips invalid
// carriers. For {2, 0, 9} with last slot 1, slot 2 is empty, so slot 3 is taken. For {0, 5, 0}
// with last slot 2 it comes round to slot 2 again.
const RotationCase kRotations[] = {
    // n = 3
    {3, {2, 5, 9}, 1, 2},
    {3, {2, 5, 9}, 2, 3},
    {3, {2, 5, 9}, 0, 1},
    {3, {2, 5, 9}, 3, 1},
    {3, {2, 5, 0}, 1, 2},
    {3, {2, 5, 17}, 0, 1},
    {3, {2, 5, 0}, 2, 1},
    {3, {2, 5, 0}, 3, 1},
    {3, {2, 0, 0}, 0, 1},
    {3, {2, 17, 0}, 2, 1},
    {3, {0, 5, 0}, 0, 2},
    {3, {0, 5, 0}, 2, 2},
    {3, {0, 0, 0}, 2, 0},
    {3, {17, 17, 17}, 3, 0},
    {3, {2, 0, 9}, 1, 3},
    {3, {2, 0, 9}, 2, 3},
    {3, {2, 0, 9}, 0, 1},
    {3, {2, 17, 9}, 3, 1},
    {3, {0, 0, 9}, 1, 3},
    {3, {0, 5, 9}, 2, 3},
    {3, {0, 5, 9}, 1, 2},
    {3, {0, 5, 9}, 3, 2},
    {3, {17, 5, 9}, 0, 2},
    // n = 2: the third carrier plays no part
    {2, {2, 5, 9}, 1, 2},
    {2, {2, 5, 0}, 0, 1},
    {2, {2, 5, 0}, 2, 1},
    {2, {2, 5, 0}, 3, 1},
};

TEST_F(CCamTest, RotationTables) {
    for (const RotationCase& c : kRotations) {
        // The cases all ask for row 0, so without this reset the second case would count as a
        // repeat of the first.
        CCam::ResetState();
        OptRows rows(1);
        rows.SetCarriers(0, c.c[0], c.c[1], c.c[2]);
        rows.SetWide(0, 11, 12, 13);
        CCam cam;
        cam.SetLastCamGauze(c.lastSlot);
        // The 0xEE filler shows that both bytes are really written as 0 when no carrier is taken.
        uint8_t out[2] = {0xEE, 0xEE};
        const int result = Ask(cam, rows, 0, c.n, out);
        const std::string what = "n " + std::to_string(c.n) + " carriers " +
                                 std::to_string(c.c[0]) + "," + std::to_string(c.c[1]) + "," +
                                 std::to_string(c.c[2]) + " last " + std::to_string(c.lastSlot);
        // With no valid carrier the result is still 1, so a caller has to look at the carrier byte
        // to notice it; the last slot keeps its value.
        if (c.taken == 0) {
            EXPECT_EQ(result, 1) << what;
            EXPECT_EQ(out[0], 0) << what;
            EXPECT_EQ(out[1], 0) << what;
            EXPECT_EQ(cam.GetLastCamGauze(), c.lastSlot) << what;
            continue;
        }
        EXPECT_EQ(result, c.taken) << what;
        EXPECT_EQ(out[0], c.c[c.taken - 1]) << what;
        // Wide carriers are 11, 12 and 13, so 10 plus the slot number proves that both bytes came
        // from the same slot.
        EXPECT_EQ(out[1], 10 + c.taken) << what;
        EXPECT_EQ(cam.GetLastCamGauze(), c.taken) << what;
    }
}

TEST_F(CCamTest, RotationOfTwoWithoutAPair) {
    struct Case {
        uint8_t c1, c2, w1, w2;
        int result;
        uint8_t carrier, wide;
    };
    const Case cases[] = {
        {6, 0, 11, 12, 1, 6, 11},
        {6, 17, 17, 12, 1, 6, 0},   // an invalid wide carrier reads as 0
        {0, 8, 11, 12, 2, 8, 12},
        {0, 0, 11, 12, 2, 0, 12},   // the second byte is taken whatever it holds
        {17, 20, 11, 0, 2, 20, 0},
    };
    for (const Case& c : cases) {
        CCam::ResetState();
        OptRows rows(1);
        // The third carrier is valid, yet it must not be picked while n is 2.
        rows.SetCarriers(0, c.c1, c.c2, 4);
        rows.SetWide(0, c.w1, c.w2);
        CCam cam;
        // Starting from slot 1, a rotation would go to slot 2. Carrier 6 from slot 1 in the first
        // case shows that the last slot is ignored when there is no pair, and it is then set to 0.
        cam.SetLastCamGauze(1);
        uint8_t out[2];
        EXPECT_EQ(Ask(cam, rows, 0, 2, out), c.result) << int(c.c1) << "," << int(c.c2);
        EXPECT_EQ(out[0], c.carrier) << int(c.c1) << "," << int(c.c2);
        EXPECT_EQ(out[1], c.wide) << int(c.c1) << "," << int(c.c2);
        EXPECT_EQ(cam.GetLastCamGauze(), 0);
    }
}

TEST_F(CCamTest, ResetStateEndsTheRepeatOfAnEarlierRun) {
    OptRows rows(1);
    rows.SetCarriers(0, 3, 4);
    uint8_t out[2];
    CCam first;
    Ask(first, rows, 0, 2, out);

    // A second run whose cam resumes at slot 1 before it asks for row 0: without the
    // reset its request counts as a repeat of the first run's.
    CCam stale;
    stale.SetLastCamGauze(1);
    Ask(stale, rows, 0, 2, out);
    EXPECT_EQ(out[0], 3);

    CCam::ResetState();
    CCam fresh;
    fresh.SetLastCamGauze(1);
    Ask(fresh, rows, 0, 2, out);
    EXPECT_EQ(out[0], 4);
}

// SetTrocarGauze rotates like GetGauze but clears the carriers it does not keep, and leaves the
// last slot alone. {2, 5, 7} with last slot 2 returns 3 and becomes {0, 0, 7}. Unless the first
// two carriers are both valid it returns 0 and leaves the row as it was.
TEST_F(CCamTest, SetTrocarGauzeKeepsOneCarrier) {
    struct Case {
        uint8_t c[3];
        uint8_t lastSlot;
        int result;
        uint8_t after[3];
    };
    const Case cases[] = {
        {{2, 5, 0}, 1, 2, {0, 5, 0}},
        {{2, 5, 0}, 0, 1, {2, 0, 0}},
        {{2, 5, 0}, 2, 1, {2, 0, 0}},
        {{2, 5, 7}, 1, 2, {0, 5, 0}},
        {{2, 5, 7}, 2, 3, {0, 0, 7}},
        {{2, 5, 7}, 3, 1, {2, 0, 0}},
        {{2, 0, 7}, 1, 0, {2, 0, 7}},
        {{2, 17, 0}, 1, 0, {2, 17, 0}},
        {{0, 5, 7}, 2, 0, {0, 5, 7}},
    };
    // No reset is needed between the cases: the same row 1 gives slot 2 and then slot 1 as the
    // last slot changes, so repeats do not matter here.
    for (const Case& c : cases) {
        OptRows rows(2);
        rows.SetCarriers(1, c.c[0], c.c[1], c.c[2]);
        CCam cam;
        cam.SetLastCamGauze(c.lastSlot);
        EXPECT_EQ(cam.SetTrocarGauze(rows.data.data(), 1), c.result);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(rows.At(1, 59 + k), c.after[k]) << k;
        EXPECT_EQ(cam.GetLastCamGauze(), c.lastSlot);
    }
}

TEST_F(CCamTest, ReadGauzeMouthColoursKnittingPlainRows) {
    zt_test::ScopedActStep table(zt_test::StandardActStep());
    const int width = 6;  // plane stride 8
    const int height = 6;
    std::vector<uint8_t> plane(8 * height, 0);
    OptRows rows(height);
    for (int r = 0; r < height; ++r) rows.SetCarriers(r, 3, 4);
    plane[0 * 8 + 2] = 1;                       // row 0 knits
    plane[1 * 8 + 1] = 2;                       // row 1: a jacquard row
    rows.At(1, 54) = 21;
    plane[2 * 8 + 3] = 100;                     // row 2: transfers only
    plane[3 * 8 + 0] = 20;                      // row 3: knits and transfers ...
    rows.At(3, 12) = 1;                         // ... under cancel knitting
    plane[4 * 8 + 4] = 20;                      // row 4 knits
    plane[5 * 8 + 5] = 8;                       // row 5 knits; type 1 is not read as 0
    rows.At(5, 54) = 1;
    std::vector<uint8_t> out(height, 0xEE);
    CCam cam;
    cam.Reset();
    // Widths are passed without padding: 6 stands for a stride of 8 and 130 for 132, both rounded
    // up to a multiple of four.
    cam.ReadGauzeMouth(plane.data(), width, rows.data.data(), 130, height,
                       CCPL::m_bActStep, out.data());
    // Rows that are not coloured keep the filler and do not advance the rotation, so row 4 gets
    // carrier 4, the one after row 0's carrier 3.
    EXPECT_EQ(out, (std::vector<uint8_t>{3, 0xEE, 0xEE, 0xEE, 4, 0xEE}));

    // A second run after the reset gives the same overlay.
    CCam::ResetState();
    std::vector<uint8_t> again(height, 0xEE);
    CCam other;
    other.Reset();
    other.ReadGauzeMouth(plane.data(), width, rows.data.data(), 130, height,
                         CCPL::m_bActStep, again.data());
    EXPECT_EQ(again, out);
}

TEST_F(CCamTest, CodeAndFakeTransferLists) {
    CCam cam;
    cam.AddCodeInfo({5, 31, 4});
    cam.AddCodeInfo({-1, 2, 15});
    cam.AddJiaFZ({0x0007, 2});
    ASSERT_EQ(cam.GetCodeInfoSize(), 2);
    ASSERT_EQ(cam.GetJiaFZSize(), 1);
    tagCODEINFO info{};
    ASSERT_EQ(cam.GetCodeInfo(info, 1), 1);
    EXPECT_EQ(info.nNeedle, -1);
    EXPECT_EQ(info.bCode, 2);
    EXPECT_EQ(info.bCam, 15);
    tagJIAFZ fz{};
    ASSERT_EQ(cam.GetJiaFZ(fz, 0), 1);
    EXPECT_EQ(fz.wValue, 7);
    EXPECT_EQ(fz.bSystem, 2);

    // The copy owns its lists, so clearing the original must leave its two codes and one transfer
    // in place.
    CCam copy(cam);
    cam.ClearCodeInfo();
    cam.ClearJiaFZ();
    EXPECT_EQ(cam.GetCodeInfoSize(), 0);
    EXPECT_EQ(copy.GetCodeInfoSize(), 2);
    EXPECT_EQ(copy.GetJiaFZSize(), 1);

    // Reading past the end leaves the record as it was.
    info = {9, 9, 9};
    // Index 0 is already past the end of the cleared list, and 2 is the first index past the
    // copy's two records. A negative index is refused in the same way.
    EXPECT_EQ(cam.GetCodeInfo(info, 0), 0);
    EXPECT_EQ(copy.GetCodeInfo(info, 2), 0);
    EXPECT_EQ(copy.GetCodeInfo(info, -1), 0);
    EXPECT_EQ(info.nNeedle, 9);
    EXPECT_EQ(cam.GetJiaFZ(fz, 0), 0);
}

}  // namespace ccam_test
