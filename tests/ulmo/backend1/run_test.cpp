// The compile run of back end 1: its messages, its result and the file set it leaves.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "tests/support/read_all.h"
#include "tests/support/temp_folder.h"
#include "tests/ulmo/backend1/backend1_fixture.h"
#include "tests/ulmo/compile_messages.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/quor/compile_session.h"
#include "ulmo/quor/quor.h"

using ulmo::StatusRowCol;
using ulmo::ULMO_RET_FILES;

namespace zt_test {
namespace backend1_run_test {

namespace fs = std::filesystem;

constexpr uint8_t kFrontKnit = 1;  // standard code: knit on the front bed

class Backend1Run : public Backend1Fixture {
protected:
    Backend1Run() : Backend1Fixture(20, 2) {}

    // Front knitting over every needle of the first `rows` rows with carrier 1.
    void PlainDesign(int rows) {
        engine.m_nHeight = static_cast<int16_t>(rows);
        for (int r = 0; r < pattern.Rows(); ++r) {
            pattern.SetRow(0, r, std::vector<uint8_t>(pattern.Width(), kFrontKnit));
            pattern.OptRow(r)[ZT_OPT::kGauze1] = 1;
            pattern.OptRow(r)[ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + 1);
        }
    }

    tagUlmoRetMask Run() {
        uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
        return engine.Execute(planes, pattern.Opt(), pattern.Width(), ZT_OPT::kSize,
                              pattern.Rows(), base());
    }

    std::string base() const { return folder / "piece"; }
    bool Exists(const std::string& ext) const { return fs::exists(base() + ext); }
    std::vector<uint8_t> Read(const std::string& ext) const {
        return zt_test::ReadAll(base() + ext).value_or(std::vector<uint8_t>{});
    }

    std::vector<std::pair<int32_t, int32_t>> Messages() const { return ulmo_test::CompileMessages(recorder); }

    TempFolder folder;
};

// The one walk of both files takes a row of plain codes with nothing after it that only
// the two walks do; a union or cable code at any needle, the last included, or a row
// kind, yarn knot, empty pass or economiser loop of its own sends the design to them.
TEST_F(Backend1Run, TheOneWalkTakesPlainRowsOnly) {
    PlainDesign(2);
    const uint8_t* codes = pattern.Row(0, 1);
    EXPECT_TRUE(engine.OneWalkTakesRow(pattern.Opt(), ZT_OPT::kSize, 1, codes));
    const int last = pattern.Width() - 1;
    struct CodeCase {
        uint8_t code;
        bool taken;
    };
    for (const CodeCase c : {CodeCase{120, false}, CodeCase{183, false}, CodeCase{18, false},
                             CodeCase{59, false}, CodeCase{119, true}, CodeCase{184, true}, CodeCase{2, true}}) {
        for (int at : {0, 7, 8, last}) {
            PlainDesign(2);
            std::vector<uint8_t> row(pattern.Width(), kFrontKnit);
            row[at] = c.code;
            pattern.SetRow(0, 1, row);
            EXPECT_EQ(engine.OneWalkTakesRow(pattern.Opt(), ZT_OPT::kSize, 1, codes), c.taken)
                << "code " << int{c.code} << " at " << at;
        }
    }
    struct OptCase {
        int byte;
        uint8_t value;
    };
    for (const OptCase c : {OptCase{ZT_OPT::kKnitType, 21}, OptCase{ZT_OPT::kKnitType, 81},
                            OptCase{ZT_OPT::kKnitType, 91}, OptCase{ZT_OPT::kKnotGauze, 3},
                            OptCase{ZT_OPT::kEmptyRow, 1}, OptCase{ZT_OPT::kEconomy1, 1},
                            OptCase{ZT_OPT::kEconomy2, 2}}) {
        PlainDesign(2);
        pattern.OptRow(1)[c.byte] = c.value;
        EXPECT_FALSE(engine.OneWalkTakesRow(pattern.Opt(), ZT_OPT::kSize, 1, codes)) << "byte " << c.byte;
        EXPECT_TRUE(engine.OneWalkTakesRow(pattern.Opt(), ZT_OPT::kSize, 0, pattern.Row(0, 0)));
        pattern.OptRow(1)[c.byte] = 0;
    }
}

TEST_F(Backend1Run, WithoutOutputWindowNothingIsDone) {
    PlainDesign(2);
    pattern.OptRow(0)[ZT_OPT::kGauzeDrt] = 7;
    CCompileSession quiet(nullptr);
    EXPECT_EQ(Run(), 0u);
    EXPECT_FALSE(Exists(".dat"));
    EXPECT_FALSE(Exists(".con"));
    EXPECT_EQ(pattern.OptRow(0)[ZT_OPT::kGauzeDrt], 7);
}

TEST_F(Backend1Run, TwoPlainRowsMakeAWholeFileSet) {
    PlainDesign(2);
    EXPECT_EQ(Run(), ULMO_RET_FILES);

    const int32_t more = static_cast<int32_t>(0x80000000u);
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {ZT_ST_MAKING_DAT, 0}, {ZT_ST_PROGRESS, 0},   {ZT_ST_PROGRESS, 50 | more},
        {ZT_ST_PROGRESS, 100 | more}, {109, 2},       {ZT_ST_MAKING_CON, 0},
        {ZT_ST_PROGRESS, 0},   {ZT_ST_PROGRESS, 50 | more}, {ZT_ST_PROGRESS, 100 | more},
        {110, 2},              {ZT_ST_PASSED, 0}};
    EXPECT_EQ(Messages(), expected);

    const std::vector<uint8_t> dat = Read(".dat");
    ASSERT_EQ(dat.size(), 4u + 40u);
    EXPECT_EQ(zt::GetU16LE(dat.data()), 20);
    EXPECT_EQ(zt::GetU16LE(dat.data() + 2), 2);
    for (size_t i = 4; i < dat.size(); ++i) ASSERT_EQ(dat[i], 0x11) << i;

    // One 182-byte record per pass, the last one marked.
    const std::vector<uint8_t> con = Read(".con");
    ASSERT_EQ(con.size(), 4u + 2u * 182u);
    EXPECT_EQ(zt::GetU16LE(con.data() + 2), 2);
    EXPECT_EQ(con[4 + 175], 0);
    EXPECT_EQ(con[kConFileHead + kConLineSize + 175], 1);
    // The carrier went to the right and came back.
    EXPECT_EQ(engine.m_Gauze.GetYarnDrt(1), 0);
}

TEST_F(Backend1Run, OneRowEndsOnTheRightAndStopsWithTheOldFilesWhole) {
    PlainDesign(1);
    const std::vector<uint8_t> oldDat = {1, 2, 3}, oldCon = {4, 5};
    ASSERT_TRUE(zt::WriteFileAtomic(base() + ".dat", oldDat));
    ASSERT_TRUE(zt::WriteFileAtomic(base() + ".con", oldCon));
    EXPECT_EQ(Run(), 0u);
    const std::vector<int32_t> expected = {ZT_ST_MAKING_DAT, ZT_ST_PROGRESS, ZT_ST_PROGRESS,
                                           ZT_ST_GAUZE_NOT_HOME, ZT_ST_MAKING_CON,
                                           ZT_ST_PROGRESS, ZT_ST_END_ON_RIGHT, ZT_ST_STOPPED};
    EXPECT_EQ(Statuses(), expected);
    // The message names the row that left the carriage there.
    EXPECT_EQ(StatusValue(ZT_ST_END_ON_RIGHT), 1);
    EXPECT_EQ(Read(".dat"), oldDat);
    EXPECT_EQ(Read(".con"), oldCon);
    EXPECT_FALSE(Exists(".dst"));
    // Nothing of the stopped run is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 2);
}

// A stopped run leaves records and a warning behind; the next run starts without them.
TEST_F(Backend1Run, ARunAfterAStoppedOneEqualsAFreshOne) {
    PlainDesign(2);
    ASSERT_EQ(Run(), ULMO_RET_FILES);
    const std::vector<uint8_t> dat = Read(".dat"), con = Read(".con");
    PlainDesign(1);
    ASSERT_EQ(Run(), 0u);
    PlainDesign(2);
    EXPECT_EQ(Run(), ULMO_RET_FILES);
    EXPECT_EQ(Read(".dat"), dat);
    EXPECT_EQ(Read(".con"), con);
}

TEST_F(Backend1Run, APassedRunRemovesOldFilesOfItsSetThatItDidNotWriteAndAnotherControllersProgram) {
    PlainDesign(2);
    ASSERT_TRUE(zt::WriteFileAtomic(base() + ".dst", std::vector<uint8_t>{9}));
    ASSERT_TRUE(zt::WriteFileAtomic(base() + ".CNT", std::vector<uint8_t>{9}));  // another controller's
    EXPECT_EQ(Run(), ULMO_RET_FILES);
    EXPECT_TRUE(Exists(".dat"));
    EXPECT_TRUE(Exists(".con"));
    EXPECT_FALSE(Exists(".dst"));  // the records carry no density sections
    // No program of another controller stays beside the new one.
    EXPECT_FALSE(Exists(".CNT"));
}

TEST_F(Backend1Run, AnEmptyPassAfterTheLastRowBringsTheCarriageBack) {
    PlainDesign(1);
    pattern.OptRow(0)[ZT_OPT::kEmptyRow] = 1;
    EXPECT_EQ(Run(), ULMO_RET_FILES | 2u);  // the carrier stays at the right: a warning
    const std::vector<uint8_t> con = Read(".con");
    ASSERT_EQ(con.size(), 4u + 2u * 182u);
    EXPECT_EQ(Read(".dat").size(), 4u + 20u);
}

struct FileSetCase {
    uint8_t macType;
    uint8_t camLock;
    const char* control;  // control-file extension
    size_t recordSize;
    bool prm;
};

TEST_F(Backend1Run, FileSetFollowsTheControllerType) {
    const FileSetCase cases[] = {
        {0, 0, ".con", kConLineSize, false}, {0, 1, ".con", kCntLineSize, false}, {5, 0, ".con", kCntLineSize, false},
        {1, 0, ".CNT", kCntLineSize, true},  {2, 0, ".CNT", kCntLineSize, true},  {4, 0, ".CNT", kCntLineSize, true},
    };
    for (const FileSetCase& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.macType) * 10 + k.camLock);
        TempFolder own;
        CCompile1 fresh;
        fresh.m_nWidth = 20;
        fresh.m_nSysCams = 1;
        fresh.m_nMacType = k.macType;
        fresh.m_nCamLock = k.camLock;
        PlainDesign(2);
        fresh.m_nHeight = 2;
        uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
        const std::string b = own / "piece";
        EXPECT_EQ(fresh.Execute(planes, pattern.Opt(), 20, ZT_OPT::kSize, 2, b) & 1u, 1u);

        EXPECT_TRUE(fs::exists(b + ".dat"));
        const auto control = zt_test::ReadAll(b + k.control);
        ASSERT_TRUE(control.has_value());
        const size_t head = k.recordSize == kConLineSize ? kConFileHead : kCntFileHead;
        ASSERT_EQ(control->size(), head + 2 * k.recordSize);
        if (k.recordSize == kCntLineSize) {
            EXPECT_EQ((*control)[head + kCntLineSize + 116] & 1, 1);  // end mark on the last record
            EXPECT_EQ((*control)[head + 116] & 1, 0);
        }
        const auto prm = zt_test::ReadAll(b + ".PRM");
        EXPECT_EQ(prm.has_value(), k.prm);
        if (prm) {
            EXPECT_EQ(prm->size(), 512u);
        }
    }
}

TEST_F(Backend1Run, ACarrierLeftInWorkIsAWarning) {
    PlainDesign(2);
    engine.m_Gauze.SetGauzeIO(3, 1);
    int pauses = 0;
    static int* counter = nullptr;
    counter = &pauses;
    CCompile1::m_pfnPause = [](int ms) {
        EXPECT_EQ(ms, 1000);
        ++*counter;
    };
    EXPECT_EQ(Run(), 3u);
    EXPECT_EQ(pauses, 1);
    const auto messages = Messages();
    const auto at = std::find(messages.begin(), messages.end(),
                              std::pair<int32_t, int32_t>{ZT_ST_GAUZE_NOT_OUT, 3 << 24});
    ASSERT_NE(at, messages.end());
    EXPECT_EQ(messages.back().first, ZT_ST_PASSED);
}

TEST_F(Backend1Run, ThePrmKeepsTheEditorsParametersOfTheFileItReplaces) {
    PlainDesign(2);
    engine.m_nMacType = 2;
    std::vector<uint8_t> old(600, 0);
    old[599] = 0x5A;
    ASSERT_TRUE(zt::WriteFileAtomic(base() + ".prm", old));
    EXPECT_EQ(Run(), ULMO_RET_FILES);
    const std::vector<uint8_t> prm = Read(".prm");
    ASSERT_EQ(prm.size(), 600u);
    EXPECT_EQ(prm[599], 0x5A);
    EXPECT_FALSE(Exists(".PRM"));
}

TEST_F(Backend1Run, APrmThatCannotBeCreatedStopsAndWritesNoFile) {
    PlainDesign(2);
    engine.m_nMacType = 2;
    fs::create_directory(base() + ".PRM");  // a folder where the file should go
    EXPECT_EQ(Run(), 0u);
    const std::vector<int32_t> statuses = Statuses();
    ASSERT_GE(statuses.size(), 2u);
    EXPECT_EQ(statuses[statuses.size() - 2], ZT_ST_CREATE_PRM_FAILED);
    EXPECT_EQ(statuses.back(), ZT_ST_STOPPED);
    EXPECT_FALSE(Exists(".dat"));
    EXPECT_FALSE(Exists(".CNT"));
}

TEST_F(Backend1Run, NeedleFileThatCannotBeCreatedStopsAtOnce) {
    PlainDesign(2);
    uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
    EXPECT_EQ(engine.Execute(planes, pattern.Opt(), 20, ZT_OPT::kSize, 2,
                             folder / "missing/piece"),
              0u);
    const std::vector<int32_t> expected = {ZT_ST_MAKING_DAT, ZT_ST_CREATE_DAT_FAILED,
                                           ZT_ST_STOPPED};
    EXPECT_EQ(Statuses(), expected);
}

TEST_F(Backend1Run, UnusableSourceStops) {
    PlainDesign(2);
    engine.m_nHeight = 3;  // more rows than the planes hold
    EXPECT_EQ(Run(), 0u);
    EXPECT_EQ(Statuses(), std::vector<int32_t>{ZT_ST_STOPPED});
    EXPECT_FALSE(Exists(".dat"));
}

TEST_F(Backend1Run, WideJacquardKindsAreRefusedOnControllerTypes1To4) {
    PlainDesign(2);
    pattern.OptRow(0)[ZT_OPT::kKnitType] = 82;
    engine.m_nMacType = 2;
    EXPECT_EQ(Run(), 0u);
    const std::vector<int32_t> expected = {ZT_ST_MAKING_DAT, ZT_ST_PROGRESS, ZT_ST_STOPPED};
    EXPECT_EQ(Statuses(), expected);
}

// A row of a user-macro colour that no macro defines would make no machine row: the
// compile stops at that row and writes no file, whether it is one row or every row.
TEST_F(Backend1Run, AnUndefinedMacroColourStopsAtItsRowAndWritesNothing) {
    constexpr uint8_t kUndefinedMacroColour = 165;
    for (const bool everyRow : {true, false}) {
        recorder.sent.clear();
        PlainDesign(2);
        pattern.Row(0, 1)[0] = kUndefinedMacroColour;
        if (everyRow) pattern.Row(0, 0)[0] = kUndefinedMacroColour;
        EXPECT_EQ(Run(), 0u) << everyRow;
        const auto messages = Messages();
        ASSERT_GE(messages.size(), 2u) << everyRow;
        EXPECT_EQ(messages[messages.size() - 2],
                  std::make_pair(ZT_ST_CODE_UNDEFINED, everyRow ? 1 : 2)) << everyRow;
        EXPECT_EQ(messages.back(), std::make_pair(ZT_ST_STOPPED, 0)) << everyRow;
        for (const char* ext : {".dat", ".con", ".dst"}) EXPECT_FALSE(Exists(ext)) << ext;
    }
}

// Rows that knit nothing make no machine row; a program without one is refused rather
// than written empty and reported as passed.
TEST_F(Backend1Run, ACompileOfNoMachineRowIsNoSuccess) {
    PlainDesign(2);
    for (int r = 0; r < 2; ++r) pattern.SetRow(0, r, std::vector<uint8_t>(pattern.Width(), 0));
    EXPECT_EQ(Run(), 0u);
    const std::vector<int32_t> expected = {ZT_ST_MAKING_DAT, ZT_ST_PROGRESS, ZT_ST_PROGRESS,
                                           ZT_ST_WRITE_DAT_FAILED, ZT_ST_STOPPED};
    EXPECT_EQ(Statuses(), expected);
    for (const char* ext : {".dat", ".con", ".dst"}) EXPECT_FALSE(Exists(ext)) << ext;
}

TEST_F(Backend1Run, ATriangleErrorNamesSourceRowAndNeedle) {
    PlainDesign(2);
    // Front knit, back knit and a tuck on one needle row cannot share the triangles.
    pattern.SetRow(0, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    engine.m_nHeight = 2;
    const int needle = engine.CheckTriangle(pattern.Row(0, 1), 0);
    ASSERT_NE(needle, 0);
    EXPECT_EQ(Run(), 0u);
    const auto messages = Messages();
    const auto at = std::find_if(messages.begin(), messages.end(),
                                 [](const auto& m) { return m.first == ZT_ST_CAM_ERROR; });
    ASSERT_NE(at, messages.end());
    EXPECT_EQ(at->second, StatusRowCol(2, needle));
}

TEST_F(Backend1Run, ControlWalkThatCountsOtherMachineRowsWritesNoControlFile) {
    PlainDesign(2);
    // A needle file of five rows where the control walk will count two.
    engine.m_pDatImage.assign(4 + 5 * 20, 0);
    uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
    EXPECT_EQ(engine.MakeConFile(planes, pattern.Opt(), 20, ZT_OPT::kSize, 2, base()), 0);
    EXPECT_EQ(Statuses().back(), ZT_ST_WRITE_CON_FAILED);
    EXPECT_FALSE(Exists(".con"));
    EXPECT_FALSE(Exists(".dst"));
}

TEST_F(Backend1Run, DensitySectionsThatCannotBeWrittenStopTheCompile) {
    PlainDesign(2);
    engine.m_nCamLock = 1;  // 128-byte records, which carry density sections
    // A stale .dst that cannot be removed: a folder with a file in it.
    fs::create_directory(base() + ".dst");
    ASSERT_TRUE(WriteBinaryFile(base() + ".dst/keep", {1}));
    EXPECT_EQ(Run(), 0u);
    const std::vector<int32_t> statuses = Statuses();
    ASSERT_GE(statuses.size(), 2u);
    EXPECT_EQ(statuses[statuses.size() - 2], ZT_ST_WRITE_CON_FAILED);
    EXPECT_EQ(statuses.back(), ZT_ST_STOPPED);
    EXPECT_FALSE(Exists(".con"));
}

TEST_F(Backend1Run, LoopsBeyondTheLoopTableStopTheCompile) {
    PlainDesign(2);
    engine.m_nMacType = 2;
    // 65 loops where the .PRM table holds 64.
    engine.m_vLoop[0].assign(65, tagLOOPINFO{1, 0, 0, 1, 2, 3});
    EXPECT_EQ(Run(), 0u);
    const std::vector<int32_t> statuses = Statuses();
    ASSERT_GE(statuses.size(), 2u);
    EXPECT_EQ(statuses[statuses.size() - 2], ZT_ST_WRITE_PRM_FAILED);
    EXPECT_EQ(statuses.back(), ZT_ST_STOPPED);
    EXPECT_FALSE(Exists(".PRM"));
    EXPECT_FALSE(Exists(".CNT"));
}

TEST_F(Backend1Run, CquorRunsBackEnd1AndPreviewsDirections) {
    PlainDesign(2);
    CQUOR quor;
    uint8_t* planes[3] = {pattern.Plane(0), pattern.Plane(1), pattern.Plane(2)};
    EXPECT_EQ(quor.ShowGauzeDrt(planes, pattern.Opt(), 20, ZT_OPT::kSize, 2, nullptr, 0), 0);
    EXPECT_EQ(pattern.OptRow(0)[ZT_OPT::kGauzeDrt], 0);

    ASSERT_EQ(quor.Create(1), 1);
    quor.SetWidth(20);
    quor.SetHeight(2);
    quor.SetSysCams(1);
    quor.SetMacType(0);
    CQUOR::m_nPendingStatus = ZT_ST_GAUZE_TOO_CLOSE;
    std::vector<tagGAUZEINFO> plans(2);
    EXPECT_EQ(quor.ShowGauzeDrt(planes, pattern.Opt(), 20, ZT_OPT::kSize, 2, plans.data(), 0), 1);
    EXPECT_EQ(CQUOR::m_nPendingStatus, 0);
    EXPECT_EQ(pattern.OptRow(0)[ZT_OPT::kGauzeDrt], 1);  // left to right
    EXPECT_EQ(pattern.OptRow(1)[ZT_OPT::kGauzeDrt], 2);  // and back

    EXPECT_EQ(quor.Execute(planes, pattern.Opt(), 20, ZT_OPT::kSize, 2, base()), ULMO_RET_FILES);
    EXPECT_TRUE(Exists(".dat"));
}

}  // namespace backend1_run_test
}  // namespace zt_test
