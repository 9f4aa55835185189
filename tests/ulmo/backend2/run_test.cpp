// The compile run of back end 2: its messages, its result and the file set it leaves.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/messages.h"
#include "tests/support/act_step_tables.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/compile_messages.h"
#include "tests/ulmo/model/test_pattern.h"
#include "ulmo/backend2/ccompile2.h"
#include "ulmo/engine/end_side_row.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"
#include "ulmo/quor/quor.h"

using ulmo::ULMO_RET_FILES;

namespace zt_test {
namespace backend2_run_test {

namespace fs = std::filesystem;

constexpr uint8_t kFrontKnit = 1;  // standard code: knit on the front bed
constexpr int kWidth = 20;
constexpr int kRows = 4;
const int32_t kReplace = static_cast<int32_t>(0x80000000u);

class Backend2Run : public ::testing::Test {
protected:
    Backend2Run() : scope_(StandardActStep()), pattern(kWidth, kRows), lines(kRows, 0) {
        Machine(engine, 0, 2);
    }

    void Machine(CCompile2& e, uint8_t type, uint8_t systems) {
        e.m_nWidth = kWidth;
        e.m_nSysCams = systems;
        e.m_nMacType = type;
        e.m_pLinePair = lines.data();
        e.m_nLinePairs = kRows;
    }

    // Front knitting over every needle of the first `rows` rows, with the carrier of
    // each row (carrier 1 when none is given).
    void PlainDesign(int rows, std::vector<uint8_t> carriers = {}) {
        engine.m_nHeight = static_cast<int16_t>(rows);
        for (int r = 0; r < rows; ++r) {
            pattern.SetRow(0, r, std::vector<uint8_t>(kWidth, kFrontKnit));
            pattern.OptRow(r)[ZT_OPT::kGauze1] = r < static_cast<int>(carriers.size()) ? carriers[r] : 1;
            ulmo::SetOptSrcLine(pattern.OptRow(r), static_cast<uint16_t>(r + 1));
        }
    }

    tagUlmoRetMask Run(CCompile2& e, const std::string& b) {
        uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
        return e.Execute(planes, pattern.Opt(), kWidth, ZT_OPT::kSize, kRows, b);
    }
    tagUlmoRetMask Run() { return Run(engine, base()); }

    std::string base() const { return folder / "piece"; }
    bool Exists(const std::string& ext) const { return fs::exists(base() + ext); }
    std::vector<uint8_t> Read(const std::string& ext) const {
        return zt_test::ReadAll(base() + ext).value_or(std::vector<uint8_t>{});
    }

    std::vector<std::pair<int32_t, int32_t>> Messages() const { return ulmo_test::CompileMessages(recorder); }

    // Writes an old file set so that a stopped run can be seen to leave it whole.
    void OldFiles() {
        ASSERT_TRUE(zt::WriteFileAtomic(base() + ".dat", oldDat));
        ASSERT_TRUE(zt::WriteFileAtomic(base() + ".con", oldCon));
    }
    void ExpectOldFilesWhole() const {
        EXPECT_EQ(Read(".dat"), oldDat);
        EXPECT_EQ(Read(".con"), oldCon);
        EXPECT_FALSE(Exists(".dst"));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
    }

    NoWarningPause noPause_;
    ScopedActStep scope_;
    TestPattern pattern;
    std::vector<uint16_t> lines;
    CCompile2 engine;
    zt::MessageRecorder recorder;
    CCompileSession session_{&recorder};
    TempFolder folder;
    const std::vector<uint8_t> oldDat = {1, 2, 3}, oldCon = {4, 5};
};

TEST_F(Backend2Run, TwoPlainRowsOnTwoSystemsMakeTwoPassesAndAWholeFileSet) {
    PlainDesign(2);
    EXPECT_EQ(Run(), ULMO_RET_FILES);

    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {ZT_ST_MAKING_DAT, 0}, {ZT_ST_PROGRESS, 0},   {ZT_ST_PROGRESS, 50 | kReplace},
        {ZT_ST_PROGRESS, 100 | kReplace}, {109, 2},   {ZT_ST_MAKING_CON, 0},
        {ZT_ST_PROGRESS, 0},   {ZT_ST_PROGRESS, 50 | kReplace}, {ZT_ST_PROGRESS, 100 | kReplace},
        {110, 2},              {ZT_ST_PASSED, 0}};
    EXPECT_EQ(Messages(), expected);

    const std::vector<uint8_t> dat = Read(".dat");
    ASSERT_EQ(dat.size(), 44u);
    EXPECT_EQ(zt::GetU16LE(dat.data()), kWidth);
    EXPECT_EQ(zt::GetU16LE(dat.data() + 2), 2);
    for (size_t i = 4; i < dat.size(); ++i) ASSERT_EQ(dat[i], 0x11) << i;

    const std::vector<uint8_t> con = Read(".con");
    ASSERT_EQ(con.size(), 384u);
    EXPECT_EQ(con[kCntFileHead + 116] & 1, 0);
    EXPECT_EQ(con[kCntFileHead + kCntLineSize + 116] & 1, 1);  // the end mark
    EXPECT_EQ(lines[0], 1);
    EXPECT_EQ(lines[1], 2);
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(1), 0);
}

TEST_F(Backend2Run, ASecondRunEqualsTheFirst) {
    PlainDesign(2);
    ASSERT_EQ(Run(), ULMO_RET_FILES);
    const std::vector<uint8_t> dat = Read(".dat"), con = Read(".con");
    recorder.sent.clear();
    ASSERT_EQ(Run(), ULMO_RET_FILES);
    EXPECT_EQ(Read(".dat"), dat);
    EXPECT_EQ(Read(".con"), con);
    EXPECT_EQ(Messages().back(), std::make_pair(ZT_ST_PASSED, 0));
}

TEST_F(Backend2Run, OneRowEndsOnTheRightAndStopsWithTheOldFilesWhole) {
    PlainDesign(1);
    OldFiles();
    EXPECT_EQ(Run(), 0u);
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {ZT_ST_MAKING_DAT, 0}, {ZT_ST_PROGRESS, 0},      {ZT_ST_PROGRESS, 100 | kReplace},
        {109, 1},              {ZT_ST_GAUZE_NOT_HOME, 1 | 1 << 24}, {ZT_ST_MAKING_CON, 0},
        {ZT_ST_PROGRESS, 0},   {ZT_ST_END_ON_RIGHT, 1},  {ZT_ST_STOPPED, 0}};
    EXPECT_EQ(Messages(), expected);
    ExpectOldFilesWhole();
}

TEST_F(Backend2Run, TheEndSideMessageNamesTheRowThatLeftTheCarriageOnTheRight) {
    // Right, left, right: the third row leaves the carriage on the right.
    PlainDesign(3);
    EXPECT_EQ(Run(), 0u);
    const auto messages = Messages();
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(messages[messages.size() - 2], std::make_pair(ZT_ST_END_ON_RIGHT, 3));

    // A macro row is named with its macro; a program that no row turned names none.
    pattern.SetRow(0, 1, std::vector<uint8_t>(kWidth, 130));
    pattern.OptRow(1)[ZT_OPT::kMacro] = 4;
    uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
    EXPECT_EQ(EndSideRowValue(engine, planes, pattern.Opt(), kWidth, ZT_OPT::kSize, 1), 2 | 4 << 16);
    EXPECT_EQ(EndSideRowValue(engine, planes, pattern.Opt(), kWidth, ZT_OPT::kSize, 2), 3);
    EXPECT_EQ(EndSideRowValue(engine, planes, pattern.Opt(), kWidth, ZT_OPT::kSize, -1), 0);
}

TEST_F(Backend2Run, AlternatingCarriersKnitOneRowPerPass) {
    PlainDesign(4, {1, 2, 1, 2});
    EXPECT_EQ(Run(), ULMO_RET_FILES);
    const std::vector<uint8_t> dat = Read(".dat");
    EXPECT_EQ(zt::GetU16LE(dat.data() + 2), 4);
    EXPECT_EQ(Read(".con").size(), static_cast<size_t>(kCntFileHead + 2 * kCntLineSize));
    EXPECT_EQ(lines, (std::vector<uint16_t>{1, 1, 2, 2}));
}

struct FileSetCase {
    uint8_t macType;
    const char* control;
    bool prm;
};

TEST_F(Backend2Run, FileSetFollowsTheControllerType) {
    const FileSetCase cases[] = {{0, ".con", false}, {1, ".CNT", true}, {2, ".CNT", true},
                                 {3, ".CNT", true},  {4, ".CNT", true}};
    PlainDesign(2);
    for (const FileSetCase& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.macType));
        TempFolder own;
        CCompile2 fresh;
        Machine(fresh, k.macType, 2);
        fresh.m_nHeight = 2;
        const std::string b = own / "piece";
        EXPECT_EQ(Run(fresh, b) & 1u, 1u);
        EXPECT_TRUE(fs::exists(b + ".dat"));
        const auto control = zt_test::ReadAll(b + k.control);
        ASSERT_TRUE(control.has_value());
        ASSERT_EQ(control->size(), static_cast<size_t>(kCntFileHead + 2 * kCntLineSize));
        EXPECT_EQ((*control)[kCntFileHead + kCntLineSize + 116], 1);
        EXPECT_EQ((*control)[kCntFileHead + 116] & 1, 0);
        const auto prm = zt_test::ReadAll(b + ".PRM");
        EXPECT_EQ(prm.has_value(), k.prm);
        if (prm) {
            EXPECT_EQ(prm->size(), 512u);
        }
    }
}

TEST_F(Backend2Run, OtherCamSystemCountsStopBeforeAnyFile) {
    PlainDesign(2);
    OldFiles();
    for (const uint8_t systems : {0, 1, 4}) {
        SCOPED_TRACE(static_cast<int>(systems));
        recorder.sent.clear();
        engine.m_nSysCams = systems;
        EXPECT_EQ(Run(), 0u);
        EXPECT_EQ(Messages(), (std::vector<std::pair<int32_t, int32_t>>{{ZT_ST_STOPPED, 0}}));
        ExpectOldFilesWhole();
    }
}

TEST_F(Backend2Run, Type5WritesItsProgramFileAndControlFile) {
    PlainDesign(2);
    engine.m_nMacType = 5;
    EXPECT_EQ(Run() & 1u, 1u);
    EXPECT_EQ(Read(".dat").size(), 68u);
    EXPECT_EQ(Read(".con").size(), static_cast<size_t>(kCntFileHead + 2 * kCntLineSize));
}

TEST_F(Backend2Run, FrontKnittingThenBackKnittingIsLinkedByOneRowOfTransfers) {
    PlainDesign(2);
    constexpr uint8_t kBackKnit = 2;
    pattern.SetRow(0, 1, std::vector<uint8_t>(kWidth, kBackKnit));
    EXPECT_EQ(Run() & 1u, 1u);
    const std::vector<uint8_t> dat = Read(".dat");
    ASSERT_EQ(dat.size(), 4u + 3u * kWidth);
    EXPECT_EQ(std::vector<uint8_t>(dat.begin() + 4 + kWidth, dat.begin() + 4 + 2 * kWidth),
              std::vector<uint8_t>(kWidth, 4));
    const auto messages = Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), std::make_pair(109, 3)), messages.end());
}

}  // namespace backend2_run_test
}  // namespace zt_test
