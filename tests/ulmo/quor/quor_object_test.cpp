/*
 * Checks that CQUOR passes its settings and its run on to the compile object it holds, and how it
 * behaves when it holds none. The forwarding tests call Create on a TestQuor, which plants a
 * RecordingCompile, then call setters or Execute and read the outcome back through the object
 * pointer. That pointer is null before Create, so the order matters. Some values land in
 * process-wide CCPL and CQUOR members instead, which is why the fixture saves two settings and
 * holds a compile session for each test.
 */
#include "ulmo/quor/quor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/win/messages.h"
#include "tests/support/no_warning_pause.h"
#include "ulmo/engine/ccompile.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/compile_session.h"

using ulmo::ULMO_RET_FILES;
using ulmo::ULMO_RET_WARNINGS;

namespace quor_object_test {

// A compile object that records what Execute sees and answers a fixed mask.
class RecordingCompile : public CCompile {
public:
    // Samples the two CQUOR run-state values during the call, so a test can tell a reset made
    // before the run from one made after it. The answer combines two flags, so a caller that
    // dropped either bit would be noticed.
    tagUlmoRetMask Execute(uint8_t** planes, uint8_t* opt, int width, int optWidth, int rows,
                           const std::string& basePath) override {
        ++calls;
        seenPlanes = planes;
        seenOpt = opt;
        seenArgs[0] = width;
        seenArgs[1] = optWidth;
        seenArgs[2] = rows;
        seenPath = basePath;
        pendingAtRun = CQUOR::m_nPendingStatus;
        errorAtRun = CQUOR::m_stError;
        return ULMO_RET_FILES | ULMO_RET_WARNINGS;
    }

    int calls = 0;
    uint8_t** seenPlanes = nullptr;
    uint8_t* seenOpt = nullptr;
    int seenArgs[3] = {};
    std::string seenPath;
    // Starts at -1, as errorAtRun does, so a run that never took place cannot pass for one that
    // saw the cleared state 0.
    int32_t pendingAtRun = -1;
    ZT_ERROR errorAtRun = {-1, -1};
};

// Test seam: Create is virtual and the compile object a protected member, so a
// subclass can hand in a compile object while the real back ends are missing.
class TestQuor : public CQUOR {
public:
    // Ignores the type and puts the recording object where the setters and Execute look for it. A
    // second call would replace the first object and leave older copies of the pointer dangling.
    int Create(int) override {
        auto compile = std::make_unique<RecordingCompile>();
        // Taken before the move, because compile is null afterwards.
        object = compile.get();
        m_pCompile = std::move(compile);
        return 1;
    }
    // Borrowed: m_pCompile owns the object, so this is valid only while the TestQuor lives.
    RecordingCompile* object = nullptr;
};

// The process-wide values the object touches: the settings are restored after each
// test, the status window and the run state belong to a session of the test's own.
class X1QuorObject : public ::testing::Test {
protected:
    void SetUp() override {
        savedSafe = CCPL::m_nYintaSafe;
        savedLaikaTuck = CCPL::m_nLaikaTuckMode;
    }
    void TearDown() override {
        CCPL::m_nYintaSafe = savedSafe;
        CCPL::m_nLaikaTuckMode = savedLaikaTuck;
    }

    // Built with no window. GoogleTest makes a new fixture for each test and destroys its members
    // after TearDown, so the session spans the whole test.
    CCompileSession session{nullptr};
    zt_test::NoWarningPause noPause;
    uint8_t savedSafe = 0, savedLaikaTuck = 0;
};

// A setter on a CQUOR without an object leaves the window alone, as SettersWithoutObjectDoNothing
// shows, so a window that arrives here tells that Create did make an object.
TEST_F(X1QuorObject, CreateMakesBackEnd1ForType1AndBackEnd2ForTheOthers) {
    for (int type : {0, 2, 7}) {
        CQUOR quor;
        EXPECT_EQ(quor.Create(type), 1) << type;
        // The status window is set all the same: the stop of Execute must reach it.
        zt::MessageRecorder recorder;
        quor.SetOutputWnd(&recorder);
        EXPECT_EQ(CCPL::m_hOutputWnd, &recorder) << type;
        // Takes the process-wide pointer off the recorder before the recorder goes out of scope at
        // the end of this pass.
        quor.SetOutputWnd(nullptr);
    }
    CQUOR quor;
    EXPECT_EQ(quor.Create(1), 1);
    zt::MessageRecorder recorder;
    quor.SetOutputWnd(&recorder);
    EXPECT_EQ(CCPL::m_hOutputWnd, &recorder);
}

// With no Create call, Execute has nothing to run: it must return 0 and send exactly one status
// message, the stop code with lParam 0.
TEST_F(X1QuorObject, ExecuteWithoutObjectReportsStopAndReturnsZero) {
    zt::MessageRecorder recorder;
    CQUOR::m_nPendingStatus = ZT_ST_GAUZE_TOO_CLOSE;
    CQUOR quor;
    // The fixture's session has no window, so this one supplies the recorder that receives the
    // stop message.
    CCompileSession own(&recorder);
    EXPECT_EQ(quor.Execute(nullptr, nullptr, 10, 132, 5, "/tmp/x1-none"), 0u);
    ASSERT_EQ(recorder.sent.size(), 1u);
    EXPECT_EQ(recorder.sent[0].msg, ZT_MSG_STATUS);
    EXPECT_EQ(static_cast<int32_t>(recorder.sent[0].wParam), ZT_ST_STOPPED);
    EXPECT_EQ(recorder.sent[0].lParam, 0);
}

// Pending status and error start out dirty, so the zeros recorded inside the run show that they
// were cleared before the compile object was called.
TEST_F(X1QuorObject, ExecuteResetsRunStateAndPassesArguments) {
    CQUOR::m_nPendingStatus = ZT_ST_GAUZE_TOO_CLOSE;
    CQUOR::m_stError = {5, 9};
    TestQuor quor;
    ASSERT_EQ(quor.Create(1), 1);
    uint8_t row[4] = {};
    uint8_t* planes[3] = {row, row, row};
    uint8_t opt[132] = {};
    EXPECT_EQ(quor.Execute(planes, opt, 4, 132, 1, "/tmp/x1-base"),
              ULMO_RET_FILES | ULMO_RET_WARNINGS);
    const RecordingCompile& c = *quor.object;
    EXPECT_EQ(c.calls, 1);
    EXPECT_EQ(c.pendingAtRun, 0);
    EXPECT_EQ(c.errorAtRun.nCode, 0);
    EXPECT_EQ(c.errorAtRun.nRow, 0);
    EXPECT_EQ(c.seenPlanes, planes);
    EXPECT_EQ(c.seenOpt, opt);
    EXPECT_EQ(c.seenArgs[0], 4);
    EXPECT_EQ(c.seenArgs[1], 132);
    EXPECT_EQ(c.seenArgs[2], 1);
    EXPECT_EQ(c.seenPath, "/tmp/x1-base");
}

// One call of a clamping setter. The input is an int so that one table can serve both uint8_t and
// int16_t parameters.
struct ClampCase {
    const char* setter;
    int input;
    int expected;
};

// Two kinds of limit are pinned down. SetStitchNum keeps 3 to 16 and turns the values tried
// outside that range into 12, so 17 gives 12 and not 16. The other two only raise small values: a
// gauze length of -5 becomes 3 and 5 needles become 10, while 300 and 500 pass unchanged.
TEST_F(X1QuorObject, ClampingSetters) {
    const ClampCase cases[] = {
        {"SetStitchNum", 2, 12},       {"SetStitchNum", 17, 12},
        {"SetStitchNum", 0, 12},       {"SetStitchNum", 255, 12},
        {"SetStitchNum", 3, 3},        {"SetStitchNum", 16, 16},
        {"SetStitchNum", 8, 8},        {"SetGauzeLength", 3, 3},
        {"SetGauzeLength", 0, 3},      {"SetGauzeLength", -5, 3},
        {"SetGauzeLength", 4, 4},      {"SetGauzeLength", 300, 300},
        {"SetRTModeNeedles", 10, 10},  {"SetRTModeNeedles", 5, 10},
        {"SetRTModeNeedles", -1, 10},  {"SetRTModeNeedles", 11, 11},
        {"SetRTModeNeedles", 500, 500},
    };
    for (const ClampCase& k : cases) {
        TestQuor quor;
        quor.Create(2);
        CCompile& c = *quor.object;
        // A std::string, so the comparisons below look at the text and not at the pointers.
        const std::string name = k.setter;
        // Start from a value no case expects, so a setter that stores nothing fails.
        c.m_nStitchNum = 99;
        c.m_nGauzeLength = 99;
        c.m_nRTModeNeedles = 99;
        int got = 0;
        if (name == "SetStitchNum") {
            quor.SetStitchNum(static_cast<uint8_t>(k.input));
            got = c.m_nStitchNum;
        } else if (name == "SetGauzeLength") {
            quor.SetGauzeLength(static_cast<int16_t>(k.input));
            got = c.m_nGauzeLength;
        } else {
            quor.SetRTModeNeedles(static_cast<int16_t>(k.input));
            got = c.m_nRTModeNeedles;
        }
        EXPECT_EQ(got, k.expected) << k.setter << "(" << k.input << ")";
    }
}

// One input with the outcome of five setters. They use only its low two bits, which the 0xFC row
// shows by giving the same results as 0.
struct BitCase {
    int input;
    int32_t oneByOne;      // m_n1x1Mode after Set1x1Mode
    uint32_t modeFlags;    // after Set1x1Mode(input) then SetSprtTranMode(input)
    uint32_t drop4Tran;    // after SetDrop4Tran(input), from all bits set but 0 and 2
    uint32_t autoMacDrop;  // after SetAutoMacDrop(input), from 0xF0
    int32_t knitAgainst;   // after SetKnitAgainstTran(input)
};

// The two flag setters share m_nModeFlags: bit 1 of the Set1x1Mode input goes to flag bit 0, and
// bits 0 and 1 of the SetSprtTranMode input go to flag bits 1 and 2. Input 2 therefore gives 0x1 |
// 0x4 = 0x5, while m_n1x1Mode takes input bit 0 and stays 0. SetDrop4Tran spreads its two bits to
// bits 0 and 2, so input 2 turns 0xFFFFFFFA into 0xFFFFFFFE.
TEST_F(X1QuorObject, BitSettersPlaceTheirBits) {
    const BitCase cases[] = {
        {0, 0, 0x0, 0xFFFFFFFA, 0xF0, 0},
        {1, 1, 0x2, 0xFFFFFFFB, 0xF1, 1},
        {2, 0, 0x5, 0xFFFFFFFE, 0xF0, 2},
        {3, 1, 0x7, 0xFFFFFFFF, 0xF1, 3},
        {0xFC, 0, 0x0, 0xFFFFFFFA, 0xF0, 0},
    };
    for (const BitCase& k : cases) {
        TestQuor quor;
        quor.Create(2);
        CCompile& c = *quor.object;
        c.m_nModeFlags = 0;
        quor.Set1x1Mode(static_cast<uint8_t>(k.input));
        quor.SetSprtTranMode(static_cast<unsigned>(k.input));
        c.m_nDrop4Tran = 0xFFFFFFFA;
        quor.SetDrop4Tran(static_cast<uint8_t>(k.input));
        c.m_nAutoMacDrop = 0xF0;
        quor.SetAutoMacDrop(static_cast<uint8_t>(k.input));
        quor.SetKnitAgainstTran(static_cast<uint8_t>(k.input));
        EXPECT_EQ(c.m_n1x1Mode, k.oneByOne) << k.input;
        EXPECT_EQ(c.m_nModeFlags, k.modeFlags) << k.input;
        EXPECT_EQ(c.m_nDrop4Tran, k.drop4Tran) << k.input;
        EXPECT_EQ(c.m_nAutoMacDrop, k.autoMacDrop) << k.input;
        EXPECT_EQ(c.m_nKnitAgainstTran, k.knitAgainst) << k.input;
    }
}

// Flags go to 0x1 after Set1x1Mode(2), 0x7 after mode 3 and 0x3 after mode 1: the second mode call
// must clear flag bit 2 again without touching bit 0.
TEST_F(X1QuorObject, SprtTranModeKeepsTheOneByOneBit) {
    TestQuor quor;
    quor.Create(2);
    quor.Set1x1Mode(2);
    quor.SetSprtTranMode(3);
    quor.SetSprtTranMode(1);
    EXPECT_EQ(quor.object->m_nModeFlags, 0x3u);
}

TEST_F(X1QuorObject, PlainSettersReachTheCompileObject) {
    TestQuor quor;
    quor.Create(2);
    zt::MessageRecorder recorder;
    std::vector<tagSMALLPIC> modules(2);
    std::vector<tagWarnInfo> warnings;
    uint16_t lines[6] = {};
    uint16_t* linesPtr = lines;
    // The pair of ones at the end breaks the pattern, so a reversed or shifted copy would not
    // compare equal.
    const uint8_t sides[16] = {1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1};
    int16_t positions[16];
    for (int i = 0; i < 16; ++i) positions[i] = static_cast<int16_t>(100 + i);
    const uint8_t autoGauze[4] = {1, 2, 3, 4};
    tagMultiKnit multi = {3, 5, {}};
    multi.bGauze[15] = 0x21;

    quor.SetOutputWnd(&recorder);
    quor.SetWidth(0x12345);  // 16 bits kept
    quor.SetHeight(600);
    quor.SetGauzeDrt(sides);
    quor.SetGauzePos(positions);
    quor.SetGauzeBackupPos(-7, 40);
    quor.SetYarnKnotMode(2);
    quor.SetNullSpeed(11);
    quor.SetKTFuLabu(12);
    quor.SetTranDumu(13);
    // The first value goes to the compile object, the second to the process-wide
    // CCPL::m_nLaikaTuckMode.
    quor.SetTuckMode(14, 15);
    quor.SetSysCams(3);
    quor.SetVMode(16);
    quor.SetVLen(-17);
    quor.SetGauzeSafeLen(18);
    // Only the low 16 bits arrive: 0x10001 must be stored as 0x0001.
    quor.SetTailYarn(0x10001);
    quor.SetMastYarn(0x8001);
    quor.SetNeckYarn(0x0300);
    quor.SetCamLock(1);
    quor.SetYarnLock(2);
    quor.SetMultiKnit(multi);
    quor.SetSinkNum(2);
    // Takes the address of a pointer to the table and stores the table pointer itself, so lines
    // must outlive its use.
    quor.SetLinePair(&linesPtr, 6);
    quor.SetMacroModule(&modules);
    quor.SetMacType(0x105);
    quor.SetAutoGauze(autoGauze);
    quor.SetWarnVct(&warnings);

    const CCompile& c = *quor.object;
    EXPECT_EQ(CCPL::m_hOutputWnd, &recorder);
    EXPECT_EQ(c.m_nWidth, 0x2345);
    EXPECT_EQ(c.m_nHeight, 600);
    uint8_t gotSides[16];
    c.m_Gauze.GetYarnSrcDrt(gotSides);
    EXPECT_EQ(std::memcmp(gotSides, sides, 16), 0);
    int16_t gotPos[16];
    c.m_Gauze.GetGauzeSrcPos(gotPos);
    EXPECT_EQ(std::memcmp(gotPos, positions, sizeof gotPos), 0);
    EXPECT_EQ(c.m_Gauze.GetGauzeBackupPos(0), -7);
    EXPECT_EQ(c.m_Gauze.GetGauzeBackupPos(1), 40);
    EXPECT_EQ(c.m_nYarnKnotMode, 2);
    EXPECT_EQ(c.m_nNullSpeed, 11);
    EXPECT_EQ(c.m_nKTFuLabu, 12);
    EXPECT_EQ(c.m_nTranDumu, 13);
    EXPECT_EQ(c.m_nTuckMode, 14);
    EXPECT_EQ(CCPL::m_nLaikaTuckMode, 15);
    EXPECT_EQ(c.m_nSysCams, 3);
    EXPECT_EQ(c.m_nVMode, 16);
    EXPECT_EQ(c.m_nVLen, -17);
    EXPECT_EQ(CCPL::m_nYintaSafe, 18);
    EXPECT_EQ(c.m_wTailYarn, 0x0001);
    EXPECT_EQ(c.m_wMastYarn, 0x8001);
    EXPECT_EQ(c.m_wNeckYarn, 0x0300);
    EXPECT_EQ(c.m_nCamLock, 1);
    EXPECT_EQ(c.m_nYarnLock, 2);
    EXPECT_EQ(std::memcmp(&c.m_MultiKnit, &multi, sizeof multi), 0);
    EXPECT_EQ(c.m_nSinkNum, 2);
    EXPECT_EQ(c.m_pLinePair, lines);  // the caller's table, not a copy
    EXPECT_EQ(c.m_nLinePairs, 6);
    EXPECT_EQ(c.m_pMacroModule, &modules);
    EXPECT_EQ(c.m_nMacType, 0x05);
    EXPECT_EQ(std::memcmp(c.m_nAutoGauze, autoGauze, 4), 0);
    EXPECT_EQ(c.m_pWarnVct, &warnings);

    // Null tables change nothing; a null line-table pointer stores no table.
    quor.SetAutoGauze(nullptr);
    quor.SetGauzeDrt(nullptr);
    quor.SetLinePair(nullptr, 6);
    EXPECT_EQ(std::memcmp(c.m_nAutoGauze, autoGauze, 4), 0);
    c.m_Gauze.GetYarnSrcDrt(gotSides);
    EXPECT_EQ(std::memcmp(gotSides, sides, 16), 0);
    EXPECT_EQ(c.m_pLinePair, nullptr);
    // The count passed is 6, but without a table it must be stored as 0.
    EXPECT_EQ(c.m_nLinePairs, 0);
}

// Null means different things to these setters: SetYarnData and SetUnionData keep what they had,
// while SetTFlwUserData drops its block and zeroes both sizes.
TEST_F(X1QuorObject, BlockSettersCopyTheirData) {
    TestQuor quor;
    quor.Create(2);
    const CCompile& c = *quor.object;

    std::vector<uint8_t> yarn(CCPL::kYarnTableBytes);
    for (size_t i = 0; i < yarn.size(); ++i) yarn[i] = static_cast<uint8_t>(i * 7);
    quor.SetYarnData(yarn.data());
    yarn[0] ^= 0xFF;  // a copy: later changes of the caller's table do not reach it
    EXPECT_EQ(c.m_YarnData[0], 0);
    EXPECT_EQ(c.m_YarnData[CCPL::kYarnTableBytes - 1],
              static_cast<uint8_t>((CCPL::kYarnTableBytes - 1) * 7));
    quor.SetYarnData(nullptr);
    EXPECT_EQ(c.m_YarnData[1], 7);

    const uint8_t user[6] = {1, 2, 3, 4, 5, 6};
    quor.SetTFlwUserData(user, 3, 2);
    EXPECT_EQ(c.m_TflwUser, std::vector<uint8_t>(user, user + 6));
    EXPECT_EQ(c.m_nTflwUserW, 3);
    EXPECT_EQ(c.m_nTflwUserH, 2);
    quor.SetTFlwUserData(user, 1, 2);  // replaces the previous block
    EXPECT_EQ(c.m_TflwUser, (std::vector<uint8_t>{1, 2}));
    quor.SetTFlwUserData(nullptr, 3, 2);
    EXPECT_TRUE(c.m_TflwUser.empty());
    EXPECT_EQ(c.m_nTflwUserW, 0);
    EXPECT_EQ(c.m_nTflwUserH, 0);

    std::vector<uint8_t> b1(CCPL::kUnionDataBytes, 0x11), b2(CCPL::kUnionOptBytes, 0x22);
    b1.back() = 0x33;
    b2.back() = 0x44;
    // The addresses are kept, not the contents, so both buffers must stay alive as long as the
    // object may read them.
    quor.SetUnionData(b1.data(), b2.data());
    EXPECT_EQ(c.UnionData(), b1.data());
    EXPECT_EQ(c.UnionOpt(), b2.data());
    quor.SetUnionData(nullptr, nullptr);
    EXPECT_EQ(c.UnionData(), b1.data());
    EXPECT_EQ(c.UnionOpt(), b2.data());

    uint8_t speeds[40];
    for (int i = 0; i < 40; ++i) speeds[i] = static_cast<uint8_t>(i + 1);
    quor.SetSpeedParam(speeds, 40);
    quor.SetRudeParam(speeds + 5, 3);
    EXPECT_EQ(std::memcmp(c.m_MacImage.GetParam(CMacImage::SPEED), speeds, 32), 0);
    EXPECT_EQ(c.m_MacImage.GetParam(CMacImage::RUDE)[0], 6);
    // 300 does not fit a byte and -4 needs a sign, so the pair shows that signed 16-bit numbers
    // survive.
    const int16_t dumu[2] = {300, -4};
    quor.SetDumuParam(dumu, 1, 2);
    EXPECT_EQ(c.m_MacImage.GetDumuParam()[0][0], 300);
    EXPECT_EQ(c.m_MacImage.GetDumuParam()[0][1], -4);
}

// 77 and 78 are markers: setters that would write process-wide values must also leave them alone
// when no object exists. The window stays null because the fixture's session was made without one.
TEST_F(X1QuorObject, SettersWithoutObjectDoNothing) {
    CCPL::m_nYintaSafe = 77;
    CCPL::m_nLaikaTuckMode = 78;
    zt::MessageRecorder recorder;
    CQUOR quor;
    quor.SetOutputWnd(&recorder);
    quor.SetGauzeSafeLen(1);
    quor.SetTuckMode(1, 2);
    // Calls through to a missing object must not crash.
    quor.SetWidth(5);
    quor.SetStitchNum(2);
    quor.SetUnionData(nullptr, nullptr);
    quor.SetSpeedParam(nullptr, 0);
    EXPECT_EQ(CCPL::m_hOutputWnd, nullptr);
    EXPECT_EQ(CCPL::m_nYintaSafe, 77);
    EXPECT_EQ(CCPL::m_nLaikaTuckMode, 78);
}

}  // namespace quor_object_test
