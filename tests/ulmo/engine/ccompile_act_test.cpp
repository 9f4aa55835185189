/*
 * Feeds hand-written action records to the compile engine and checks what each needle leaves
 * behind. ProcessAct takes a code's action at one step, writes a machine byte whose two nibbles
 * carry the cam number, and updates the loop counts and the loop origins. The two cam counters,
 * the engine's code list and the output row carry over from needle to needle, so the order of
 * calls decides which cam a code gets, and the cases reset them in between. Further tests cover
 * the step queries, compare placing a run of stitches at once with placing it needle by needle,
 * and follow economiser loops over successive passes.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/ulmo/engine/ccompile_pass_fixture.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/compile_session.h"

namespace ccompile_act_test {

using zt_test::Neg;

// Holds the state of one pass around the engine: the machine row and the two cam counters. An
// action record is indexed by step, so entry 1 is the action of step 1 and entry 2 that of step 2.
class CCompileActTest : public zt_test::PassFixture {
protected:
    // Compiles the needles in order at one step, as a back end does for a pass.
    void Compile(const std::vector<uint8_t>& row, std::initializer_list<int> needles,
                 uint8_t step = 1, int rowIndex = 6) {
        // ProcessAct moves the counters on and fills out, so a second Compile call continues the
        // same pass. That lets a test change the engine between two needles.
        for (int n : needles) {
            engine.ProcessAct(row.data(), out.data(), step, rowIndex, n, kWidth, nextCam,
                              nextHighCam);
        }
    }
    // Starts a new pass for the cam records and the machine row. The cam counters, loop counts,
    // loop origins and compile flags are left as they are, so a case that depends on them has to
    // set them itself.
    void ResetPass() {
        engine.m_Cam.ClearCodeInfo();
        engine.m_Cam.ClearJiaFZ();
        engine.m_bCamFull = 0;
        out.assign(kWidth, 0);
    }
    // Loops now lying on each bed of the needle, as a count per bed.
    const tagKNITINFO& Cnt(int n) const { return engine.m_pLoopCount[n]; }
    // Where the loops of the needle were formed. Its needle and row are 1-based, while the index n
    // is 0-based.
    const tagKNITINFO& Org(int n) const { return engine.m_pLoopOrigin[n]; }

    std::vector<uint8_t> out = std::vector<uint8_t>(kWidth, 0);
    // Cam numbers for pattern codes start at 4, so the first code compiled gives the byte 0x44.
    // This counter serves the low codes such as 4 and 5, the next one the high codes such as 40.
    uint8_t nextCam = 4;
    uint8_t nextHighCam = 4;
};

TEST_F(CCompileActTest, PlainCodesKeepTheirValueAndSetLoops) {
    Record(1, {1, 1, 0, 0, 1});
    Record(2, {2, 2, 0, 0, 2});
    Record(3, {3, 3, 0, 0, 3});
    struct Case {
        uint8_t code;
        uint8_t byte;
        uint8_t front, back;  // loop counts afterwards (both were 1)
        uint8_t orgFront, orgBack;
    };
    // The byte of codes 0 to 3 is the code in both nibbles, and no cam number or code record is
    // used up. Front knitting (1) drops the back count to 0, back knitting (2) the front count,
    // and 3 keeps a loop on both beds.
    const Case cases[] = {
        {0, 0x00, 1, 1, 0, 0},  // no action: loops untouched
        {1, 0x11, 1, 0, 1, 0},
        {2, 0x22, 0, 1, 0, 1},
        {3, 0x33, 1, 1, 1, 1},
    };
    // The counts start at 1 on both beds so that a cleared bed shows up. The origins start empty
    // so that a flag of 1 can come from this compile alone.
    for (const Case& c : cases) {
        ResetPass();
        engine.m_pLoopCount.assign(kWidth, tagKNITINFO{1, 1});
        engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
        out[3] = 0x99;  // codes 0-3 overwrite whatever the byte held
        Compile(Row({0, 0, 0, c.code}), {3});
        EXPECT_EQ(out[3], c.byte) << int(c.code);
        EXPECT_EQ(Cnt(3).bFront, c.front) << int(c.code);
        EXPECT_EQ(Cnt(3).bBack, c.back) << int(c.code);
        EXPECT_EQ(Org(3).bFront, c.orgFront) << int(c.code);
        EXPECT_EQ(Org(3).bBack, c.orgBack) << int(c.code);
        EXPECT_EQ(engine.m_Cam.GetCodeInfoSize(), 0);
        EXPECT_EQ(nextCam, 4);
    }
    // Where and in which row the loop was formed, 1-based.
    EXPECT_EQ(Org(3).wFrontNeedle, 4);
    // Compile passes row index 6 by default, which is stored as row 7, just as needle 3 is stored
    // as needle 4.
    EXPECT_EQ(Org(3).wFrontRow, 7);
    EXPECT_EQ(Org(3).wBackNeedle, 4);
    EXPECT_EQ(Org(3).wBackRow, 7);
}

// Action 15 leaves the loops where they are: the origins preset to needle 9 must survive, and no
// cam number is recorded for either code.
TEST_F(CCompileActTest, NoSelectionCodesWriteFFAndKeepLoops) {
    Record(16, {0, 15, 0, 0, 0});
    Record(186, {0, 15, 0, 0, 0});
    engine.m_pLoopCount.assign(kWidth, tagKNITINFO{1, 1});
    engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{1, 1, 9, 9, 9, 9});
    Compile(Row({16, 186}), {0, 1});
    EXPECT_EQ(out[0], 0xFF);
    EXPECT_EQ(out[1], 0xFF);
    for (int n : {0, 1}) {
        EXPECT_EQ(Cnt(n).bFront, 1);
        EXPECT_EQ(Cnt(n).bBack, 1);
        EXPECT_EQ(Org(n).bFront, 1);
        EXPECT_EQ(Org(n).bBack, 1);
        EXPECT_EQ(Org(n).wFrontNeedle, 9);
    }
    EXPECT_EQ(engine.m_Cam.GetCodeInfoSize(), 0);
}

// A code takes the next free cam number at its first use and keeps it afterwards. Here 4 and 5
// take cams 4 and 5, and 40 and 41 follow with 6 and 7, so the start of the high codes must be
// known before the first needle is compiled.
TEST_F(CCompileActTest, CamNumbersFollowFirstUseBelowAndAboveTheLimit) {
    for (uint8_t code : {4, 5, 40, 41}) Record(code, {1, 1, 0, 0, 1});
    const std::vector<uint8_t> row = Row({4, 5, 4, 40, 41, 40, 5});
    nextHighCam = engine.GetStartCode(row.data());
    EXPECT_EQ(nextHighCam, 6);  // two distinct codes 4..12 before the high ones
    // The row has code 5 at this needle, which would give 0x55. The byte is not 0, so it stays
    // 0x99.
    out[6] = 0x99;              // already compiled in this pass: kept
    Compile(row, {0, 1, 2, 3, 4, 5, 6});
    const std::vector<uint8_t> expected = {0x44, 0x55, 0x44, 0x66, 0x77, 0x66, 0x99, 0, 0, 0, 0, 0};
    EXPECT_EQ(out, expected);
    EXPECT_EQ(nextCam, 6);
    EXPECT_EQ(nextHighCam, 8);
    // One record per distinct code, not per needle: six needles were compiled, with the codes 4,
    // 5, 40 and 41.
    EXPECT_EQ(engine.m_Cam.GetCodeInfoSize(), 4);
    EXPECT_EQ(engine.m_bCamFull, 0);

    // With this flag set, no numbers are kept back for the low codes, so the high ones start at 4
    // although the row still holds codes 4 and 5.
    engine.m_bTranFirst = 1;
    EXPECT_EQ(engine.GetStartCode(row.data()), 4);
}

// Uses one code more than there are cam numbers. The codes 40 to 48 take the nine numbers 4 to 12,
// and code 49 has to fall back on a byte fixed by its action.
TEST_F(CCompileActTest, FirstHighCodeWithoutCamGetsFixedByteAndFillsThePass) {
    std::vector<uint8_t> row(kWidth, 0);
    for (int n = 0; n < 10; ++n) {
        row[n] = static_cast<uint8_t>(40 + n);
        Record(row[n], {1, 1, 0, 0, 1});  // front knit
    }
    // Code 49 appears a second time, to show that a later needle reuses the fallback record.
    row[10] = 49;
    nextHighCam = engine.GetStartCode(row.data());
    ASSERT_EQ(nextHighCam, 4);
    // Cam numbers 4..12 go to the first nine codes.
    Compile(row, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (int n = 0; n < 9; ++n) EXPECT_EQ(out[n], (4 + n) * 0x11) << n;
    EXPECT_EQ(engine.m_bCamFull, 0);
    // The tenth finds none: front knitting takes 221 (13 in both nibbles).
    Compile(row, {9});
    EXPECT_EQ(out[9], 221);
    EXPECT_EQ(engine.m_bCamFull, 1);
    tagCODEINFO info{};
    ASSERT_EQ(engine.m_Cam.GetCodeInfoSize(), 10);
    // The fallback is recorded like an ordinary cam: entry 9 holds the first needle that used it,
    // the code, and 13, the low nibble of 221 (0xDD).
    engine.m_Cam.GetCodeInfo(info, 9);
    EXPECT_EQ(info.nNeedle, 9);
    EXPECT_EQ(info.bCode, 49);
    EXPECT_EQ(info.bCam, 13);
    // The same code later in the pass finds that record.
    Compile(row, {10});
    EXPECT_EQ(out[10], 221);
    // The counter stops one past the last usable number, 12. The fixed byte does not move it on.
    EXPECT_EQ(nextHighCam, 13);
}

// Covers the fallback byte for each kind of action. The byte depends on the action, on the
// transfer mode together with the allowed flag, and on whether the code is a fake transfer (252).
// For example, action 17 gives 238 (0xEE), but 204 (0xCC) in mode 2 when transfers are allowed.
TEST_F(CCompileActTest, FixedBytesByActionKind) {
    constexpr uint8_t kPlain = 50;
    constexpr uint8_t kFake = 252;
    struct Case {
        uint8_t action;
        uint8_t tranMode;
        int allowed;
        uint8_t code;
        int byte;
    };
    // Action 16 turns the other way: mode 2 changes its 221 to 187 when transfers are not allowed.
    // The fake code has values of its own, 204 in mode 0 and 170 in mode 2.
    const Case cases[] = {
        {1, 0, 0, kPlain, 221},         {8, 0, 0, kPlain, 221},
        {17, 0, 0, kPlain, 238},        {17, 2, 1, kPlain, 204},
        {17, 2, 0, kPlain, 238},        {19, 0, 0, kPlain, 238},
        {'B', 0, 0, kPlain, 238},       {Neg('B'), 2, 1, kPlain, 204},
        {2, 0, 0, kPlain, 238},         {3, 0, 0, kPlain, 238},
        {9, 0, 0, kPlain, 238},         {10, 0, 0, kPlain, 238},
        {13, 0, 0, kPlain, 238},        {42, 0, 0, kPlain, 238},
        {44, 0, 0, kPlain, 238},        {16, 0, 0, kPlain, 221},
        {16, 0, 0, kFake, 204},         {16, 2, 1, kPlain, 221},
        {16, 2, 0, kPlain, 187},        {16, 2, 1, kFake, 170},
        {'b', 2, 0, kPlain, 187},       {Neg('b'), 0, 0, kPlain, 221},
        {18, 0, 0, kPlain, 221},        {4, 0, 0, kPlain, 0},  // tuck: byte left
    };
    engine.m_bKnitPass = 1;
    engine.m_nCurSys = 3;
    for (const Case& c : cases) {
        ResetPass();
        Record(c.code, {1, c.action, 0, 0, 1});
        engine.m_nTranMode = c.tranMode;
        engine.m_bTranAllowed = c.allowed;
        // Set again for each case, because ResetPass does not touch it. A value above 12 sends the
        // high codes 50 and 252 straight to the fixed bytes.
        nextHighCam = 15;  // every cam number of the pass is taken
        Compile(Row({0, 0, c.code}), {2});
        EXPECT_EQ(out[2], c.byte) << int(c.action) << " mode " << int(c.tranMode);
        EXPECT_EQ(engine.m_bCamFull, 1);
        tagCODEINFO info{};
        ASSERT_EQ(engine.m_Cam.GetCodeInfoSize(), 1);
        engine.m_Cam.GetCodeInfo(info, 0);
        // The recorded cam is the low nibble of the byte, so 238 is kept as 14. The tuck case
        // leaves the byte at 0 and still adds a record, with cam 0.
        EXPECT_EQ(info.bCam, c.byte & 0x0F);
        // A fake transfer also enters its cam in a second list, together with the current system,
        // which is 3 here.
        EXPECT_EQ(engine.m_Cam.GetJiaFZSize(), c.code == kFake ? 1 : 0);
        if (c.code == kFake) {
            tagJIAFZ fake{};
            engine.m_Cam.GetJiaFZ(fake, 0);
            EXPECT_EQ(fake.wValue, c.byte & 0x0F);
            EXPECT_EQ(fake.bSystem, 3);
        }
    }
}

// Two needles with the same transfer code normally share a cam. In mode 2 the second one shares it
// if the first is marked in m_pTranMask; otherwise it takes the next number and gets 0x55.
TEST_F(CCompileActTest, GroupedTransfersShareCamOnlyWithAcceptedNeedles) {
    Record(100, {0, 16, 0, 0, 0});
    struct Case {
        uint8_t tranMode;
        uint8_t firstAccepted;
        uint8_t secondByte;
    };
    const Case cases[] = {{0, 0, 0x44}, {2, 1, 0x44}, {2, 0, 0x55}};
    engine.m_bKnitPass = 1;
    for (const Case& c : cases) {
        ResetPass();
        // ResetPass keeps the counter, so without this line the second case would start at cam 5
        // and the expected 0x44 would fail.
        nextHighCam = 4;
        engine.m_nTranMode = c.tranMode;
        engine.m_pTranMask.assign(kWidth, 0);
        const std::vector<uint8_t> row = Row({100, 100});
        Compile(row, {0});
        // The mark is set between the two calls because it is the compile of needle 1 that looks
        // back at needle 0.
        engine.m_pTranMask[0] = c.firstAccepted;
        Compile(row, {1});
        EXPECT_EQ(out[0], 0x44);
        EXPECT_EQ(out[1], c.secondByte) << int(c.tranMode) << "/" << int(c.firstAccepted);
    }
}

// Code 29 stands in three cables, and the distance to its partner section joins the code in
// choosing the cam. Needle 2 moves by -2 and gets cam 4; needles 7 and 11 both move by -1 and
// share cam 5.
TEST_F(CCompileActTest, CableCodesShareCamOnlyAtTheSameDistance) {
    Record(29, {1, 1, 18, 'H', 1});
    // Cable distances of the right sections: -2, -1, -1.
    engine.m_vSuoguPair = {{{28, 0, 1, 0}, {29, 2, 3, 0}},
                           {{28, 6, 6, 0}, {29, 7, 8, 0}},
                           {{28, 10, 10, 0}, {29, 11, 11, 0}}};
    // Each section entry gives a code with its first and last needle, and the row must carry the
    // same codes there: 28 on needles 0-1, 29 on 2-3, and so on.
    const std::vector<uint8_t> row = Row({28, 28, 29, 29, 0, 0, 28, 29, 29, 0, 28, 29});
    Compile(row, {2, 7, 11});
    EXPECT_EQ(out[2], 0x44);
    EXPECT_EQ(out[7], 0x55);
    EXPECT_EQ(out[11], 0x55);
}

// Action 18 takes the front loop to the back bed of the same needle. The arriving loop gets a new
// origin, needle 5 and row 7, and the front origin is cleared.
TEST_F(CCompileActTest, ReturningTransferMovesTheLoopToTheBack) {
    Record(70, {1, 18, 0, 0, 2});
    engine.m_pLoopCount[4] = tagKNITINFO{1, 0};
    Compile(Row({0, 0, 0, 0, 70}), {4});
    EXPECT_EQ(Cnt(4).bFront, 0);
    EXPECT_EQ(Cnt(4).bBack, 1);
    EXPECT_EQ(Org(4).bFront, 0);
    EXPECT_EQ(Org(4).bBack, 1);
    EXPECT_EQ(Org(4).wBackNeedle, 5);
    EXPECT_EQ(Org(4).wBackRow, 7);
    EXPECT_EQ(engine.m_nCompileFlags & 0x8u, 0u);
    // Onto a needle already holding two back loops: more than one loop on a bed.
    engine.m_pLoopCount[4] = tagKNITINFO{1, 2};
    // The compile flags are not reset here. Bit 0x8 was checked as clear above, so it can only
    // come from the second compile, where the loop joins two others and the back count becomes 3.
    ResetPass();
    Compile(Row({0, 0, 0, 0, 70}), {4});
    EXPECT_EQ(engine.m_nCompileFlags & 0x8u, 0x8u);
    EXPECT_EQ(Cnt(4).bBack, 3);
}

// Returning after a racked step acts on the needle where the loop now lies, not on the one that
// carries the code. Needle 4 racked by 'B' (2 needles) puts byte, counts and origin on needle 6,
// and the origin names needle 5, the 1-based number of needle 4.
TEST_F(CCompileActTest, RackedReturnLandsOnTheTargetNeedle) {
    // Step 1 racks to the front by 2, step 2 returns: the loop arrives at needle + 2.
    Record(70, {1, 'B', 18, 0, 1});
    struct Case {
        uint8_t nextHigh;
        uint8_t tranMode;
        uint8_t byte;
    };
    // Needle 4 is the 5th (odd): 204 under a transfer grouping.
    const Case cases[] = {{4, 0, 0x44}, {13, 0, 238}, {13, 2, 204}};
    for (const Case& c : cases) {
        ResetPass();
        engine.m_pLoopCount.assign(kWidth, tagKNITINFO{});
        // The loop already lies on the front of needle 6, as step 1 would have left it, because
        // step 2 is compiled on its own.
        engine.m_pLoopCount[6] = tagKNITINFO{1, 0};
        engine.m_nTranMode = c.tranMode;
        engine.m_bKnitPass = 1;
        // At 13 the numbers 4 to 12 are used up, so the target gets a fixed byte: 238, or 204 in
        // mode 2. Unlike the fallback of an unracked needle, this leaves m_bCamFull at 0.
        nextHighCam = c.nextHigh;
        Compile(Row({0, 0, 0, 0, 70}), {4}, 2);
        EXPECT_EQ(out[4], 0) << "the racked needle's own byte stays";
        EXPECT_EQ(out[6], c.byte);
        EXPECT_EQ(Cnt(6).bFront, 0);
        EXPECT_EQ(Cnt(6).bBack, 1);
        EXPECT_EQ(Org(6).wBackNeedle, 5);
        EXPECT_EQ(engine.m_bCamFull, 0);
    }
    // The target beyond the bed: nothing changes.
    ResetPass();
    // Needle 10 plus 2 is 12, one past the last needle of the bed. No byte is written, no loop
    // moves and no cam number is used up.
    engine.m_pLoopCount.assign(kWidth, tagKNITINFO{1, 0});
    engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
    nextHighCam = 4;
    Compile(Row({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 70}), {10}, 2);
    EXPECT_EQ(out, std::vector<uint8_t>(kWidth, 0));
    for (int n = 0; n < kWidth; ++n) {
        EXPECT_EQ(Cnt(n).bFront, 1);
        EXPECT_EQ(Org(n).bBack, 0);
    }
    EXPECT_EQ(nextHighCam, 4);
}

// The letter gives the distance and Neg the direction to the left: 'c' moves 3 needles, 'B' 2, and
// both 'i' and 'I' 8. A small letter lands on the back bed, a capital on the front.
TEST_F(CCompileActTest, RackingLettersMoveTheLoopToTheTarget) {
    struct Case {
        uint8_t code;
        uint8_t action;
        int needle;
        int target;
        bool toBack;   // the loop arrives on the back bed
        bool arrives;  // a fake transfer moves no loop
    };
    const Case cases[] = {
        {70, 'c', 2, 5, true, true},     {70, Neg('c'), 5, 2, true, true},
        {70, 'i', 1, 9, true, true},     {70, 'B', 2, 4, false, true},
        {70, Neg('I'), 9, 1, false, true}, {252, 'c', 2, 5, true, false},
    };
    for (const Case& c : cases) {
        ResetPass();
        engine.m_pLoopCount.assign(kWidth, tagKNITINFO{1, 1});
        engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{1, 1});
        // The target starts without an origin, so whatever is found there afterwards was brought
        // by the transfer.
        engine.m_pLoopOrigin[c.target] = tagKNITINFO{};
        Record(c.code, {1, c.action, 0, 0, 1});
        std::vector<uint8_t> row(kWidth, 0);
        row[c.needle] = c.code;
        Compile(row, {c.needle});
        const tagKNITINFO& from = Cnt(c.needle);
        // The source bed is emptied in every case, the fake transfer included; the fake one just
        // brings nothing to the target.
        EXPECT_EQ(c.toBack ? from.bFront : from.bBack, 0) << int(c.action);
        EXPECT_EQ(c.toBack ? Org(c.needle).bFront : Org(c.needle).bBack, 0);
        const tagKNITINFO& to = Cnt(c.target);
        const int arrived = c.arrives ? 1 : 0;
        // The target already held one loop on each bed, so an arrival makes it 2.
        EXPECT_EQ(c.toBack ? to.bBack : to.bFront, 1 + arrived) << int(c.action);
        const tagKNITINFO& org = Org(c.target);
        EXPECT_EQ(c.toBack ? org.bBack : org.bFront, arrived);
        EXPECT_EQ(c.toBack ? org.wBackNeedle : org.wFrontNeedle, c.arrives ? c.needle + 1 : 0);
    }
}

// Action 'H' has no distance of its own and takes it from the cable holding the needle. Needle 2
// is in the section 2-3, whose partner starts at 4, so its back loop goes to the front of needle 4
// and keeps needle 3 (1-based) as its origin.
TEST_F(CCompileActTest, CableCrossMovesByTheCableDistance) {
    Record(70, {1, 'H', 0, 0, 1});
    engine.m_vSuoguPair = {{{28, 2, 3, 0}, {29, 4, 5, 0}}};  // needle 2: distance +2
    engine.m_pLoopCount.assign(kWidth, tagKNITINFO{0, 1});
    Compile(Row({0, 0, 70, 0, 0, 0, 0, 0, 70}), {2, 8});
    EXPECT_EQ(Cnt(2).bBack, 0);
    EXPECT_EQ(Cnt(4).bFront, 1);
    EXPECT_EQ(Org(4).bFront, 1);
    EXPECT_EQ(Org(4).wFrontNeedle, 3);
    // Needle 8 lies in no cable: nothing moves, nothing is cleared.
    EXPECT_EQ(Cnt(8).bBack, 1);
    EXPECT_EQ(Cnt(8).bFront, 0);
}

// Follows the origin record of needle 3 alone. An origin is written when a loop lands on an empty
// bed, while a flag that is cleared can leave its old needle number behind, as the 9 in the fake
// case shows.
TEST_F(CCompileActTest, OriginFlagsOfTransfersAndClearingCodes) {
    struct Case {
        uint8_t code;
        uint8_t action;
        tagKNITINFO before;
        uint8_t front, back;
        uint16_t backNeedle, frontNeedle;
    };
    // The first two cases differ in the back flag: where a loop already lies, its needle 9 stays,
    // and where none does, the new needle 4 replaces it. The last five use the same action 4 and
    // differ in which beds the code clears: 15 and 250 the front, 17 and 251 the back, 184 both.
    const Case cases[] = {
        // Transfer to the back keeps the origin of a loop already there.
        {70, 16, {1, 1, 0, 0, 9, 9}, 0, 1, 9, 0},
        {70, 16, {1, 0, 0, 0, 9, 9}, 0, 1, 4, 0},
        {252, 16, {1, 0, 0, 0, 9, 9}, 0, 0, 9, 0},  // fake: no loop arrives
        {70, 17, {0, 1, 0, 0, 0, 0}, 1, 0, 0, 4},
        {70, 8, {0, 0}, 1, 0, 0, 4},
        {70, 10, {0, 0}, 1, 1, 4, 4},
        {15, 4, {1, 1}, 0, 1, 0, 0},
        {184, 4, {1, 1}, 0, 0, 0, 0},
        {17, 4, {1, 1}, 1, 0, 0, 0},
        {250, 4, {1, 1}, 0, 1, 0, 0},
        {251, 4, {1, 1}, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        ResetPass();
        engine.m_pLoopOrigin.assign(kWidth, tagKNITINFO{});
        engine.m_pLoopOrigin[3] = c.before;
        Record(c.code, {1, c.action, 0, 0, 1});
        Compile(Row({0, 0, 0, c.code}), {3});
        const tagKNITINFO& org = Org(3);
        EXPECT_EQ(org.bFront, c.front) << int(c.code) << "/" << int(c.action);
        EXPECT_EQ(org.bBack, c.back) << int(c.code) << "/" << int(c.action);
        EXPECT_EQ(org.wBackNeedle, c.backNeedle) << int(c.code) << "/" << int(c.action);
        EXPECT_EQ(org.wFrontNeedle, c.frontNeedle) << int(c.code) << "/" << int(c.action);
    }
}

// The per-needle counters name the step each needle does next. Needle 0 waits at step 2 with
// action 16, needle 1 at step 1 with 24, needle 2 at step 1 with 255, and needle 3 is at an action
// of 0, which counts as done.
TEST_F(CCompileActTest, StepQueries) {
    Record(70, {1, 1, 16, 0, 2});
    Record(71, {1, 24, 0, 0, 1});
    Record(72, {0, 255, 'b', 0, 0});
    const std::vector<uint8_t> row = Row({70, 71, 72, 70});
    std::vector<uint8_t> steps(kWidth, 4);
    steps[0] = 2;
    steps[1] = 1;
    steps[2] = 1;
    steps[3] = 3;  // action 0: done
    EXPECT_EQ(engine.GetMinStep(row.data(), steps.data(), nullptr, 0), 1);
    std::vector<uint8_t> mask(kWidth, 0);
    mask[0] = 1;
    mask[1] = 1;
    // The last argument leaves action 24 out of the search, so needle 1 drops out at step 1 and
    // needle 0 gives 2.
    EXPECT_EQ(engine.GetMinStep(row.data(), steps.data(), mask.data(), 1), 2);  // 24 skipped
    EXPECT_EQ(engine.IsFinished(row.data(), steps.data(), nullptr), 0);
    mask.assign(kWidth, 0);
    mask[3] = 1;
    EXPECT_EQ(engine.IsFinished(row.data(), steps.data(), mask.data()), 1);
    // With nothing left to do under the mask the answer is 4, one past the last step.
    EXPECT_EQ(engine.GetMinStep(row.data(), steps.data(), mask.data(), 0), 4);
    // Only the needles of the mask, at steps 1-3, count: a counter of 0 or past 3 acts
    // nowhere.
    struct FinishedCase {
        int needle;
        uint8_t step;
        int finished;
    };
    // Action 255 of needle 2 still counts as work to do, and so does the 16 of needle 0. Needle 3
    // at step 3 is finished because its action there is 0.
    for (const FinishedCase c : {FinishedCase{2, 1, 0}, FinishedCase{0, 2, 0}, FinishedCase{0, 0, 1},
                                 FinishedCase{0, 4, 1}, FinishedCase{0, 255, 1}, FinishedCase{3, 3, 1}}) {
        std::vector<uint8_t> at = steps;
        at[c.needle] = c.step;
        mask.assign(kWidth, 0);
        mask[c.needle] = 1;
        EXPECT_EQ(engine.IsFinished(row.data(), at.data(), mask.data()), c.finished)
            << "needle " << c.needle << " at step " << int{c.step};
    }
    // Looks up the step at which a code has the given action; -1 means the code does not have it.
    EXPECT_EQ(CCompile::GetStep(70, 16), 2);
    EXPECT_EQ(CCompile::GetStep(72, 'b'), 2);
    EXPECT_EQ(CCompile::GetStep(70, 17), -1);
}

// A run of plain stitches is placed at once, its alike needles eight at a time: over
// widths across words, with the run ended anywhere by another code, another step or
// the mask, it leaves the bytes, steps, loop records, action list and masks that
// placing its needles one at a time leaves.
TEST(CCompileActRun, APlainStitchRunPlacesAsNeedleByNeedle) {
    zt_test::ScopedActStep table(zt_test::StandardActStep());
    // An engine with its own copy of each array it changes, so the two ways of placing start alike
    // and can be compared afterwards.
    struct Engine {
        CCompile e;
        std::vector<uint8_t> codes, steps, machine, mask;
        tagLINEDATA head;
        std::vector<tagACTINFO> acts;
        int firstKnit = -1;
    };
    // The start values are chosen so that a missed or surplus write shows: machine bytes of 0x77,
    // transfer marks of 1 that placing must clear, and a carrier mask bit 0x100 that must survive
    // the new bits.
    const auto make = [](Engine& x, int width, const std::vector<uint8_t>& codes,
                         const std::vector<uint8_t>& steps, const std::vector<uint8_t>& mask) {
        x.e.m_nWidth = static_cast<int16_t>(width);
        x.e.m_pLoopCount.assign(width, tagKNITINFO{1, 1});
        x.e.m_pLoopOrigin.assign(width, tagKNITINFO{});
        x.e.m_pTranMask.assign(width, 1);
        x.codes = codes;
        x.steps = steps;
        x.mask = mask;
        x.machine.assign(width, 0x77);
        x.head.pGauzeMask.assign(width, 0x100);
    };
    const uint8_t block[2] = {3, 0};
    const auto admitted = [](const Engine& x, int n) { return x.mask.empty() || x.mask[n] != 0; };
    // The step range is tested first, as it guards the table lookup: a counter that has moved past
    // 3 must not be used as an index.
    const auto plain = [](uint8_t code, uint8_t step) {
        return step >= 1 && step <= 3 && CCompile::IsPlainStitch(code, CCPL::m_bActStep[code][step]);
    };
    int cases = 0;
    // Widths on both sides of a multiple of 8 exercise the groups of eight as well as the single
    // needles left over.
    for (int width : {1, 7, 8, 9, 16, 17, 24, 40, 67}) {
        for (const std::vector<uint8_t>& pattern : {std::vector<uint8_t>{1}, std::vector<uint8_t>{2, 2, 1}}) {
            for (int breaker = 0; breaker < 4; ++breaker) {  // none, code 0, step 2, mask 0
                for (int at = 1; at <= width; ++at) {
                    // Without a breaker the position makes no difference, so one case per width
                    // and pattern is enough. For the other breakers, at == width is a run that
                    // reaches the end of the bed unbroken.
                    if (breaker == 0 && at != width) continue;
                    std::vector<uint8_t> codes(width), steps(width, 1), mask;
                    for (int n = 0; n < width; ++n) codes[n] = pattern[n % pattern.size()];
                    if (breaker == 3) mask.assign(width, 1);
                    if (at < width) {
                        if (breaker == 1) codes[at] = 0;
                        if (breaker == 2) steps[at] = 2;
                        if (breaker == 3) mask[at] = 0;
                    }
                    Engine run, one;
                    make(run, width, codes, steps, mask);
                    make(one, width, codes, steps, mask);
                    int last = 0;
                    int keptMinStep = 0;
                    {
                        // The step counts are tied to these arrays while this object lives. The
                        // minimum step is read before it goes and asked for again afterwards, and
                        // both answers must agree.
                        const CStepFactsScope bound(run.e.m_stepFacts, run.codes.data(), run.steps.data(), width);
                        last = run.e.PlacePlainStitchRun(run.codes.data(), run.steps.data(), run.machine.data(), 0, 5,
                                                         block, &run.head, run.acts, run.firstKnit,
                                                         mask.empty() ? nullptr : run.mask.data());
                        keptMinStep = run.e.GetMinStep(run.codes.data(), run.steps.data(), nullptr, 0);
                    }
                    // The step counts followed the steps the run moved on.
                    EXPECT_EQ(keptMinStep, run.e.GetMinStep(run.codes.data(), run.steps.data(), nullptr, 0));
                    int n = 0;
                    uint8_t cam = 4, high = 4;
                    // Needle 0 is taken without a test because the run is asked to start there;
                    // the breaker stands at needle 1 or later. The loop ends at the first needle
                    // that is masked out or not plain, so n - 1 is the last one placed.
                    for (; n < width && (n == 0 || (admitted(one, n) && plain(one.codes[n], one.steps[n]))); ++n) {
                        const uint8_t a = CCPL::m_bActStep[one.codes[n]][one.steps[n]];
                        one.e.ProcessAct(one.codes.data(), one.machine.data(), one.steps[n], 5, n, width, cam, high);
                        CCompile::AddActInfo(one.acts, tagACTINFO{a, one.e.CamNibble(one.codes.data(), one.steps.data(), one.machine.data(), n)});
                        one.e.m_pTranMask[n] = 0;
                        one.head.pGauzeMask[n] |= CCPL::GetMaskFromGauze(block[0]);
                        // The step is raised last, since ProcessAct, the table lookup and
                        // CamNibble all work with the step being placed.
                        ++one.steps[n];
                    }
                    const std::string where = "width " + std::to_string(width) + ", pattern of " +
                                              std::to_string(pattern.size()) + ", breaker " +
                                              std::to_string(breaker) + " at " + std::to_string(at);
                    ASSERT_EQ(last, n - 1) << where;
                    EXPECT_EQ(run.machine, one.machine) << where;
                    EXPECT_EQ(run.steps, one.steps) << where;
                    EXPECT_EQ(run.acts, one.acts) << where;
                    EXPECT_EQ(run.e.m_pTranMask, one.e.m_pTranMask) << where;
                    EXPECT_EQ(run.head.pGauzeMask, one.head.pGauzeMask) << where;
                    EXPECT_EQ(0, std::memcmp(run.e.m_pLoopCount.data(), one.e.m_pLoopCount.data(),
                                             width * sizeof(tagKNITINFO))) << where;
                    EXPECT_EQ(0, std::memcmp(run.e.m_pLoopOrigin.data(), one.e.m_pLoopOrigin.data(),
                                             width * sizeof(tagKNITINFO))) << where;
                    ++cases;
                }
            }
        }
    }
    // Guards against the loops being cut down unnoticed. They give 2 patterns times (9 widths + 3
    // breakers times 189 positions), which is 1152 cases.
    EXPECT_GT(cases, 300);
}

TEST(CCompileActVNeck, CamOfTheFirstEqualActionAndLine) {
    const std::vector<tagZTVACT> list = {{1, 3, 4}, {2, 3, 5}, {1, 3, 6}};
    tagZTVACT act{1, 3, 0};
    CCompile::GetVCorrespondCode(list, act);
    EXPECT_EQ(act.bCam, 4);
    tagZTVACT none{1, 4, 9};
    CCompile::GetVCorrespondCode(list, none);
    EXPECT_EQ(none.bCam, 9);
}

// Loops of the economiser: option bytes 1 and 2 of each cam system's row.
class CCompileActLoop : public zt_test::PassFixture {
protected:
    static constexpr int kRows = 6;
    // Each option row is 132 bytes long, with the source row number in bytes 88 and 89. Row r
    // carries 100 + r, so a message that names 103 can be told from row index 3.
    CCompileActLoop() : opt(kRows * 132, 0) {
        for (int r = 0; r < kRows; ++r) {
            opt[r * 132 + 88] = 0;
            opt[r * 132 + 89] = static_cast<uint8_t>(100 + r);  // source row, big-endian
        }
        engine.m_nRows = kRows;
        engine.m_nSysCams = 1;
    }

    // Level 0 writes option byte 1 and level 1 option byte 2; the count is the number of repeats
    // of the loop.
    void Mark(int row, int level, uint8_t count) { opt[row * 132 + 1 + level] = count; }
    // Runs the loop check for one pass of system 0 and returns its result, 1 for accepted and 0
    // for an error. The check depends on whether the pass has any action, so empty leaves the
    // action list bare. The rows of other systems are not set here.
    int Pass(int row, int direction, int conCount, bool empty = false) {
        engine.m_nSysOptRow[0] = static_cast<int16_t>(row);
        engine.m_bDirection = static_cast<uint8_t>(direction);
        engine.m_nConCount = static_cast<int16_t>(conCount);
        engine.m_vActInfo[0].clear();
        if (!empty) engine.m_vActInfo[0].push_back(tagACTINFO{1, 0x11});
        return engine.CheckLoop(opt.data(), 132, 0);
    }

    std::vector<uint8_t> opt;
    // Declared before the session, which holds its address, so it is destroyed after it.
    zt::MessageRecorder recorder;
    CCompileSession session{&recorder};
};

TEST_F(CCompileActLoop, LoopFromDirection0ToDirection1IsRecorded) {
    Mark(1, 0, 3);
    Mark(2, 0, 3);
    EXPECT_EQ(Pass(0, 1, 3), 1);
    EXPECT_EQ(Pass(1, 0, 4), 1);
    EXPECT_EQ(Pass(2, 1, 5), 1);
    EXPECT_EQ(Pass(3, 0, 6), 1);
    ASSERT_EQ(engine.m_vLoop[0].size(), 1u);
    const tagLOOPINFO& loop = engine.m_vLoop[0][0];
    EXPECT_EQ(loop.bClosed, 1);
    EXPECT_EQ(loop.wFirstLine, 5);
    EXPECT_EQ(loop.wLastLine, 6);
    EXPECT_EQ(loop.wCount, 3);
    EXPECT_TRUE(engine.m_vLoop[1].empty());
    EXPECT_TRUE(recorder.sent.empty());
}

// Three marked rows make the loop end on a pass in direction 0. This comes out on the pass of row
// 4, the first without a mark, so the message carries 103, the source row of row 3.
TEST_F(CCompileActLoop, LoopEndingAfterDirection0ReportsTheRowBefore) {
    for (int r : {1, 2, 3}) Mark(r, 0, 2);
    EXPECT_EQ(Pass(1, 0, 0), 1);
    EXPECT_EQ(Pass(2, 1, 1), 1);
    EXPECT_EQ(Pass(3, 0, 2), 1);
    EXPECT_EQ(Pass(4, 1, 3), 0);
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(recorder.sent[0].msg, ZT_MSG_STATUS);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), ZT_ST_ECONOMY1_ROW);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].lParam), 103);
}

TEST_F(CCompileActLoop, LoopStartingInDirection1) {
    // Level 2, a pass that knits: error with the system's own row.
    Mark(2, 1, 4);
    Mark(3, 1, 4);
    EXPECT_EQ(Pass(2, 1, 7), 0);
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), ZT_ST_ECONOMY2_ROW);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].lParam), 102);

    // An empty pass in direction 1 leaves the start to the next pass.
    recorder.sent.clear();
    EXPECT_EQ(Pass(2, 1, 7, true), 1);
    // Also shows that the rejected start above left no loop behind.
    EXPECT_TRUE(engine.m_vLoop[1].empty());
    EXPECT_EQ(Pass(3, 0, 8), 1);
    ASSERT_EQ(engine.m_vLoop[1].size(), 1u);
    // The loop begins with the pass that knits, row 3 at line count 8, and is still open because
    // no later row has been seen.
    EXPECT_EQ(engine.m_vLoop[1][0].wFirstLine, 9);
    EXPECT_EQ(engine.m_vLoop[1][0].bClosed, 0);
    EXPECT_TRUE(recorder.sent.empty());
}

// Both systems work on option row 1, and the loop must be recorded once, not once per system.
TEST_F(CCompileActLoop, SystemsSharingARowAreCheckedOnce) {
    engine.m_nSysCams = 2;
    Mark(1, 0, 5);
    engine.m_nSysOptRow[1] = 1;
    EXPECT_EQ(Pass(1, 0, 0), 1);
    ASSERT_EQ(engine.m_vLoop[0].size(), 1u);
    // A system's row outside the option rows is passed over.
    engine.m_nSysOptRow[1] = kRows;
    // The valid rows are 0 to 5, so 6 is the first one outside. The pass is accepted and the open
    // loop is not marked as ended.
    EXPECT_EQ(Pass(1, 1, 1), 1);
    EXPECT_EQ(engine.m_vLoop[0][0].bEndFlag, 0);
}

}  // namespace ccompile_act_test
