// The compile driver from a saved design to the machine files, and the checks and
// set-up before the compile.

#include "korvane/compile/run_compile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "korvane/compile/check_and_compile.h"
#include "korvane/compile/compile_checks.h"
#include "korvane/compile/gauze_preview.h"
#include "korvane/compile/library_settings.h"
#include "korvane/document/compile_rows.h"
#include "korvane/document/expand_table.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/next_piece_table.h"
#include "korvane/document/project_set.h"
#include "korvane/document/side_files.h"
#include "korvane/shaping/piece_result.h"
#include "platform/win/atomic_file.h"
#include "platform/win/byte_order.h"
#include "platform/win/message_box.h"
#include "tests/korvane/compile/recording_host.h"
#include "tests/korvane/document/small_pics_test_design.h"
#include "tests/support/file_op_kill.h"
#include "tests/support/no_warning_pause.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"
#include "tests/support/sync_watch.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/ccpl.h"
#include "ulmo/model/status_codes.h"
#include "ulmo/model/zt_opt.h"
#include "ulmo/quor/compile_session.h"

namespace korvane {
namespace run_compile_test {

namespace fs = std::filesystem;

constexpr int kWidth = 20;
constexpr int kRows = 6;
constexpr uint8_t kFrontKnit = 1;
constexpr uint32_t kKind1 = 1u << kMachineKindShift;
constexpr uint32_t kKind2 = 2u << kMachineKindShift;
// The compiles run as in the program, with its main window up for the carrier preview.
constexpr bool kMainFrameUp = true;

// A host that runs `watch` whenever the compile reaches it (a line, a mode, a progress
// step): what the document and the library hold while the compile runs.
class WatchingHost : public RecordingHost {
public:
    void ShowMode(int mode) override {
        RecordingHost::ShowMode(mode);
        watch();
    }
    void StepProgress() override {
        RecordingHost::StepProgress();
        watch();
    }
    void AddLine(const std::string& text, InfoColour colour) override {
        RecordingHost::AddLine(text, colour);
        watch();
    }

    std::function<void()> watch;
};

// A design of four rows of front knitting with carrier 1 and its end mark on row 4,
// on a one-system machine with controller type 0; the program folder is empty, so
// every setting takes its default.
class RunCompileTest : public ::testing::Test {
protected:
    RunCompileTest() {
        MakeDesign(kRows);
        doc.SetSavePath(project / "piece.sch");
    }

    // The four rows on a canvas of `rows` rows.
    void MakeDesign(int rows) {
        doc.CreateCanvas(kWidth, rows);
        doc.SetMachineFlags(kKind1);
        for (int r = 0; r < 4; ++r) {
            std::fill_n(doc.GetPlane(0) + r * doc.GetRowStride(), kWidth, kFrontKnit);
            Strip(r)[ZT_OPT::kGauze1] = 1;
        }
        Strip(3)[ZT_OPT::kEndMark] = 1;
    }

    // A small-figure block above the end row on a canvas of 16 rows, and a figure of
    // it in design row 2.
    void DrawSmallFigure() {
        constexpr int kCanvasRows = 16;
        MakeDesign(kCanvasRows);
        small_pics_test::Design drawn(kWidth, kCanvasRows);
        small_pics_test::AddBlock(drawn, {6, 1, {120, 120}, {{{kFrontKnit, kFrontKnit}}}, 1});
        drawn.Set(0, 2, {120, 120, 120, 120}, 3);
        for (int r = 1; r <= kCanvasRows; ++r) {
            for (int c = 0; c < kWidth; ++c) {
                if (const uint8_t code = drawn.Cells(0, r)[c])
                    doc.GetPlane(0)[(r - 1) * doc.GetRowStride() + c] = code;
            }
            for (int b = 0; b < small_pics_test::kRec; ++b) {
                if (const uint8_t value = drawn.Rec(r, b)) Strip(r - 1)[b] = value;
            }
        }
    }

    uint8_t* Strip(int r) { return doc.GetOptData() + r * kStripStride; }
    std::vector<uint8_t> Plane(int p) {
        return {doc.GetPlane(p), doc.GetPlane(p) + doc.GetPlaneSize()};
    }
    bool Run() { return Run(host); }
    bool Run(RecordingHost& to) {
        return RunCompile(
            doc, to, "piece", [](const std::string&, std::string&) { return false; }, kMainFrameUp);
    }

    // How often a compile syncs each file, by its name without a temporary's suffix, and
    // the project's folder ("/").
    std::map<std::string, int> SyncsOfACompile() {
        const std::string folder = fs::canonical(project.Path());
        std::map<std::string, int> synced;
        const zt_test::SyncWatch watch([&](const std::string& path) {
            const std::string name = path == folder ? "/" : fs::path(path).filename().string();
            ++synced[name.substr(0, name.find(".tmp"))];
        });
        EXPECT_TRUE(Run());
        return synced;
    }

    zt_test::ScopedProgramFolder program;
    zt_test::NoWarningPause noPause;
    zt_test::TempFolder project;
    CKorvaneDoc doc;
    RecordingHost host;
    zt::ScriptedMessageBoxes boxes;
};

TEST_F(RunCompileTest, ASavedPlainDesignCompilesAndComesBackUnchanged) {
    const std::vector<uint8_t> planes[3] = {Plane(0), Plane(1), Plane(2)};
    std::vector<uint8_t> strip(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
    ASSERT_TRUE(Run());

    // Controller type 0 on a one-system machine keeps the compiler's own files.
    EXPECT_TRUE(fs::exists(project / "piece.sch"));
    const auto dat = zt_test::ReadAll(project / "piece.dat");
    ASSERT_TRUE(dat.has_value());
    EXPECT_EQ(zt::GetU16LE(dat->data() + 2), 4);
    EXPECT_TRUE(fs::exists(project / "piece.con"));
    EXPECT_FALSE(fs::exists(project / "piece.PAT"));

    const std::vector<std::string> texts = host.Texts();
    const std::vector<std::string> first(texts.begin(), texts.begin() + std::min<size_t>(4, texts.size()));
    EXPECT_EQ(first, (std::vector<std::string>{"文件保存中...", "检查结束点...", "检查衣服宽度...",
                                                "检查机器参数..."}));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "左侧纱嘴: 1 "), texts.end());
    EXPECT_TRUE(host.RedTexts().empty());
    ASSERT_FALSE(host.output.sent.empty());
    EXPECT_EQ(static_cast<int32_t>(host.output.sent.back().wParam), ZT_ST_PASSED);
    EXPECT_EQ(host.events.back(), "close button");

    for (int p = 0; p < 3; ++p) EXPECT_EQ(Plane(p), planes[p]) << p;
    // Only the carrier directions of the strip change: 1 to the right, 2 back.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(Strip(r)[ZT_OPT::kGauzeDrt], r % 2 == 0 ? 1 : 2) << r;
    for (int r = 0; r < kRows; ++r) strip[r * kStripStride + ZT_OPT::kGauzeDrt] = Strip(r)[ZT_OPT::kGauzeDrt];
    EXPECT_EQ(std::vector<uint8_t>(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize()), strip);
    EXPECT_EQ(doc.LineTable().size(), static_cast<size_t>(kRows));
    // The saved project holds the old directions: the design is modified, and one undo
    // step brings the old directions back.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.UndoRing().CanUndo());

    // Compiled again, the directions stay: the design saved by the compile stays clean.
    ASSERT_TRUE(Run());
    EXPECT_FALSE(doc.IsModified());
}

// The status messages a host received, as (code, value).
std::vector<std::pair<int32_t, int32_t>> Statuses(const RecordingHost& host) {
    std::vector<std::pair<int32_t, int32_t>> codes;
    for (const auto& m : host.output.sent) {
        if (m.msg == ZT_MSG_STATUS) {
            codes.emplace_back(static_cast<int32_t>(m.wParam), static_cast<int32_t>(m.lParam));
        }
    }
    return codes;
}

// A two-system machine without its cam lock compiles through back end 2.
TEST_F(RunCompileTest, ATwoSystemDesignWithoutCamLockCompiles) {
    doc.SetMachineFlags(kKind2);
    EXPECT_TRUE(Run());
    const auto statuses = Statuses(host);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(), std::make_pair(ZT_ST_PASSED, 0));
    EXPECT_TRUE(fs::exists(project / "piece.dat"));
    EXPECT_TRUE(fs::exists(project / "piece.con"));
}

// The host of a finished compile may be gone (the dialog dies with its document): a
// later compile reports to its own host only, also when it stops before its back end
// runs.
TEST_F(RunCompileTest, ALaterCompileNeverReportsToAnEarlierHost) {
    auto first = std::make_unique<RecordingHost>();
    ASSERT_TRUE(Run(*first));
    const size_t firstMessages = first->output.sent.size();
    // An air-layer bulge row without a carrier colour has nothing to knit its stitches
    // with: the compile stops.
    doc.SetMachineFlags(kKind2);
    Strip(1)[ZT_OPT::kKnitType] = 76;
    EXPECT_FALSE(Run());
    EXPECT_EQ(first->output.sent.size(), firstMessages);
    ASSERT_FALSE(Statuses(host).empty());
    EXPECT_EQ(Statuses(host).back(), std::make_pair(ZT_ST_STOPPED, 0));

    first.reset();
    RecordingHost third;
    EXPECT_FALSE(Run(third));
    ASSERT_FALSE(Statuses(third).empty());
    EXPECT_EQ(Statuses(third).back(), std::make_pair(ZT_ST_STOPPED, 0));
}

// A user-macro colour that no macro defines is refused at its row, and nothing is
// written: compiled alone, the row would make no machine row and lose its plain
// stitches.
TEST_F(RunCompileTest, AnUndefinedMacroColourIsRefusedAtItsRow) {
    constexpr uint8_t kUndefinedMacroColour = 165;
    for (const bool everyRow : {true, false}) {
        for (const int controller : {0, 1}) {
            SCOPED_TRACE(::testing::Message() << "every row " << everyRow << ", controller " << controller);
            doc.SetMachineFlags(kKind1 | static_cast<uint32_t>(controller) << kControllerShift);
            for (int r = 0; r < 4; ++r) {
                const bool marked = everyRow || r == 2;
                doc.GetPlane(0)[r * doc.GetRowStride()] = marked ? kUndefinedMacroColour : kFrontKnit;
            }
            RecordingHost to;
            EXPECT_FALSE(Run(to));
            const auto statuses = Statuses(to);
            EXPECT_NE(std::find(statuses.begin(), statuses.end(),
                                std::make_pair(ZT_ST_CODE_UNDEFINED, everyRow ? 1 : 3)),
                      statuses.end());
            ASSERT_FALSE(statuses.empty());
            EXPECT_EQ(statuses.back().first, ZT_ST_STOPPED);
            for (const char* ext : {".dat", ".con", ".CNT", ".PAT", ".PRM"}) {
                EXPECT_FALSE(fs::exists(project / ("piece" + std::string(ext)))) << ext;
            }
        }
    }
}

TEST_F(RunCompileTest, WithoutAnEndMarkNothingIsCompiled) {
    Strip(3)[ZT_OPT::kEndMark] = 0;
    EXPECT_FALSE(Run());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "结束点未设");
    EXPECT_FALSE(fs::exists(project / "piece.dat"));
}

TEST_F(RunCompileTest, AFailedCheckRestoresThePlanesAndWritesNothing) {
    Strip(1)[ZT_OPT::kTranSpeed] = 33;
    const std::vector<uint8_t> plane0 = Plane(0);
    EXPECT_FALSE(Run());
    EXPECT_EQ(host.RedTexts(), std::vector<std::string>{"第2行翻针时速度错误值(1-32)"});
    EXPECT_FALSE(fs::exists(project / "piece.dat"));
    EXPECT_EQ(Plane(0), plane0);
}

// A compile that a check stops leaves the design as it found it: the carrier
// directions of the last good compile stay, no undo step is added and the design saved
// by the compile stays clean.
TEST_F(RunCompileTest, AStoppedCompileAddsNoUndoStepAndLeavesTheDirections) {
    ASSERT_TRUE(Run());
    ASSERT_TRUE(Run());
    ASSERT_EQ(Strip(0)[ZT_OPT::kGauzeDrt], 1);
    ASSERT_FALSE(doc.IsModified());
    Strip(1)[ZT_OPT::kTranSpeed] = 33;
    const std::vector<uint8_t> strip(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
    const int32_t index = doc.UndoRing().GetCurIndex();
    EXPECT_FALSE(Run());
    EXPECT_EQ(std::vector<uint8_t>(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize()), strip);
    EXPECT_EQ(doc.UndoRing().GetCurIndex(), index);
    EXPECT_FALSE(doc.IsModified());
}

// Every file of the project's folder, by name, with its bytes.
std::map<std::string, std::vector<uint8_t>> FolderFiles(const fs::path& folder) {
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& e : fs::directory_iterator(folder)) {
        files[e.path().filename()] = zt_test::ReadAll(e.path()).value_or(std::vector<uint8_t>{1, 2, 3});
    }
    return files;
}

// A compile that stops writes nothing: not the project its save made ready (here in
// the other controller family's files, ".INA" to ".UWD"), nor a machine file. The
// folder stays byte for byte as it was, whether it held nothing, the saved project or
// the project with the machine files of an earlier compile that passed; the design
// stays modified under its name.
TEST_F(RunCompileTest, AStoppedCompileLeavesTheFolderAsItWas) {
    struct Before {
        const char* folder;
        bool saved;
        bool compiled;
    };
    struct Stop {
        const char* by;
        std::function<void()> edit;
    };
    const Stop stops[] = {
        {"a check", [&] { Strip(1)[ZT_OPT::kTranSpeed] = 33; }},
        // An air-layer bulge row without a carrier colour stops the back end.
        {"the back end", [&] {
             doc.SetMachineFlags(kKind2 | 1u << kControllerShift);
             Strip(1)[ZT_OPT::kKnitType] = 76;
         }},
    };
    for (const Before& before : {Before{"empty", false, false}, Before{"saved", true, false},
                                 Before{"compiled", true, true}}) {
        for (const Stop& stop : stops) {
            SCOPED_TRACE(std::string(before.folder) + ", stopped by " + stop.by);
            for (const auto& e : fs::directory_iterator(project.Path())) fs::remove_all(e.path());
            MakeDesign(kRows);
            if (before.compiled) {
                ASSERT_TRUE(Run());
            } else if (before.saved) {
                ASSERT_EQ(WriteSchFile(doc, project / "piece"), 1);
            }
            const auto files = FolderFiles(project.Path());
            // For controller type 1, whose project files are the ".INA" family.
            doc.SetMachineFlags(kKind1 | 1u << kControllerShift);
            stop.edit();
            doc.SetModifiedFlag(true);
            EXPECT_FALSE(Run());
            EXPECT_EQ(FolderFiles(project.Path()), files);
            EXPECT_TRUE(doc.IsModified());
            EXPECT_EQ(doc.GetSavePath(), project / "piece.sch");
        }
    }
}

// An unnamed design takes the path asked for by its compile once the compile has
// written its files, and not before: a compile that stops leaves it unnamed.
TEST_F(RunCompileTest, AnUnnamedDesignTakesTheAskedPathOnlyWithItsFiles) {
    doc.SetSavePath("");
    const std::string asked = project / "named.sch";
    const auto run = [&] {
        return RunCompile(doc, host, "Draw1", [&](const std::string& proposed, std::string& path) {
            EXPECT_EQ(proposed, "Draw1");
            path = asked;
            return true;
        }, kMainFrameUp);
    };
    Strip(1)[ZT_OPT::kTranSpeed] = 33;
    EXPECT_FALSE(run());
    EXPECT_EQ(doc.GetSavePath(), "");
    EXPECT_TRUE(FolderFiles(project.Path()).empty());

    Strip(1)[ZT_OPT::kTranSpeed] = 0;
    EXPECT_TRUE(run());
    EXPECT_EQ(doc.GetSavePath(), asked);
    EXPECT_TRUE(fs::exists(asked));
    EXPECT_TRUE(fs::exists(project / "named.dat"));
}

TEST(CompileChecks, EveryMachineParameterHasItsLimit) {
    struct Case {
        int byte;
        int limit;
        const char* text;
    };
    const Case cases[] = {
        {24, 200, "编织时度目错误值(1-32)"},   {25, 200, "翻针时度目错误值(1-32)"},
        {35, 32, "编织时速度错误值(1-32)"},    {36, 32, "翻针时速度错误值(1-32)"},
        {39, 32, "编织时低罗拉错误值(1-32)"},  {40, 32, "翻针时低罗拉错误值(1-32)"},
        {43, 32, "编织时高罗拉错误值(高罗拉1-32)"}, {44, 32, "翻针时高罗拉错误值(高罗拉1-32)"},
        {47, 32, "编织时高罗拉开合错误值(1-32)"},   {48, 32, "翻针时高罗拉开合错误值(1-32)"},
        {51, 4, "回转距错误值(1-4)"},          {91, 8, "纱嘴停放点错误值(1-8)"},
        {29, 15, "摇床针数不合理(1-15)"},      {104, 10, "编织时沉降片错误值(1-10)"},
        {105, 10, "翻针时沉降片错误值(1-10)"}, {108, 12, "展开错误值(1-12)"},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> rows(3 * 132, 0);
        for (int r = 0; r < 3; ++r) rows[r * 132 + ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + 5);
        rows[132 + c.byte] = static_cast<uint8_t>(c.limit);
        RecordingHost host;
        EXPECT_TRUE(CheckMachineParams(rows.data(), 3, host)) << c.byte;
        rows[132 + c.byte] = static_cast<uint8_t>(c.limit + 1);
        EXPECT_FALSE(CheckMachineParams(rows.data(), 3, host)) << c.byte;
        EXPECT_EQ(host.RedTexts(), std::vector<std::string>{std::string("第6行") + c.text});
        // A row above the end row is not checked.
        EXPECT_TRUE(CheckMachineParams(rows.data(), 1, host)) << c.byte;
    }
}

// Table texts are filled in, never used as a printf format: only the first two "%d"
// take the numbers, any other '%' stays text.
TEST(FormatLine, FillsOnlyTheTwoNumberMarkers) {
    struct Case {
        const char* pattern;
        const char* expected;
    };
    const Case cases[] = {
        {"第%d行, 第%d列", "第12行, 第-3列"},
        {"编织形式错误: 第%d行", "编织形式错误: 第12行"},
        {"%s%n%x 100%", "%s%n%x 100%"},
        {"%d%d%d", "12-3%d"},
        {"%%d", "%12"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatLine(c.pattern, 12, -3), c.expected) << c.pattern;
}

class CompileChecksOnDesign : public RunCompileTest {
protected:
    bool Check(CompileMachine& m) {
        CompileCopy design(doc);
        for (int r = 0; r < kRows; ++r)
            design.rows[r * 132 + ZT_OPT::kSrcLine + 1] = static_cast<uint8_t>(r + 1);
        CCompileSession session(host.OutputWindow());
        return RunCompileChecks(doc, design, host, m);
    }
};

TEST_F(CompileChecksOnDesign, SurplusCarriersOfOtherSystemsAreRefused) {
    Strip(2)[ZT_OPT::kGauze3] = 2;  // system-3 carrier on a one-system machine
    CompileMachine m;
    EXPECT_FALSE(Check(m));
    EXPECT_EQ(host.RedTexts(), std::vector<std::string>{"清空多余的纱嘴: 第3行"});
}

TEST_F(CompileChecksOnDesign, ACamLockedTwoSystemMachineIsCheckedAsOneSystem) {
    doc.SetMachineFlags((2u << kMachineKindShift) | (1u << 16));
    CompileMachine m;
    EXPECT_TRUE(Check(m)) << ::testing::PrintToString(host.RedTexts());
    EXPECT_EQ(m.kind, 1);
    EXPECT_EQ(m.camLock, 1);
    EXPECT_EQ(m.vMode, 0);
    EXPECT_EQ(m.endRow, 4);
    EXPECT_EQ(m.usedWidth, kWidth);
}

// A row knitting both sides of a split row with two carriers in one pass, on a
// controller that knits none, is named after what knits such rows in the design: a
// neck, the tail of the head yarn that Enter wrote so (from its start mark 3 in column
// 95), or both. The first such row is refused.
TEST_F(CompileChecksOnDesign, TwoCarrierSplitRowsAreNamedAfterWhatKnitsThem) {
    struct Case {
        int tailStart;              // the row index marked 3; −1 for none
        std::vector<int> split;     // the row indexes of split rows
        const char* refusal;
    };
    const Case cases[] = {
        {-1, {2}, "您的机型不支持开领双纱嘴模式: 第3行"},
        {1, {2}, "您的机型不支持机头纱ZTT的双纱嘴模式: 第3行"},
        {2, {1, 2}, "您的机型不支持开领或机头纱ZTT的双纱嘴模式: 第2行"},
        {0, {0}, "您的机型不支持机头纱ZTT的双纱嘴模式: 第1行"},
        // A split row above the end row is not compiled, so it names nothing.
        {1, {2, 5}, "您的机型不支持机头纱ZTT的双纱嘴模式: 第3行"},
    };
    doc.SetMachineFlags(kKind1 | 1u << kControllerShift);  // "tarvel1.0"
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        for (int r = 0; r < kRows; ++r) {
            Strip(r)[ZT_OPT::kKnitType] = 0;
            Strip(r)[ZT_OPT::kStyle] = 0;
            Strip(r)[ZT_OPT::kEndMark] = r == 3 ? 1 : 0;
        }
        if (c.tailStart >= 0) Strip(c.tailStart)[ZT_OPT::kEndMark] = 3;
        for (const int r : c.split) {
            Strip(r)[ZT_OPT::kKnitType] = 91;
            Strip(r)[ZT_OPT::kStyle] = 2;
        }
        const size_t before = host.RedTexts().size();
        CompileMachine m;
        EXPECT_FALSE(Check(m));
        const std::vector<std::string> red = host.RedTexts();
        ASSERT_EQ(red.size(), before + 1);
        EXPECT_EQ(red.back(), c.refusal) << "case " << i;
    }
}

TEST_F(CompileChecksOnDesign, AnEmptyDesignHasNoWidth) {
    std::fill_n(doc.GetPlane(0), doc.GetPlaneSize(), 0);
    CompileMachine m;
    EXPECT_FALSE(Check(m));
    EXPECT_EQ(host.RedTexts(), std::vector<std::string>{"衣服宽度有误"});
}

TEST_F(RunCompileTest, CarriersStartingRightWaitBeyondTheDesign) {
    const uint16_t carrier1 = 1u << 0, carrier3 = 1u << 2, carrier11 = 1u << 10;
    // Design on columns 1-20 of a 100-needle canvas.
    CKorvaneDoc wide;
    wide.CreateCanvas(100, 2);
    std::fill_n(wide.GetPlane(0), 20, kFrontKnit);
    wide.GauzeStartSides()[2] = 1;
    wide.GauzeStartSides()[10] = 1;

    CarrierStarts alone =
        PlanCarrierStarts(wide, wide.GetPlane(0), 1, 20, carrier1 | carrier3, 10, 50);
    EXPECT_EQ(alone.positions[0], 1);
    EXPECT_EQ(alone.positions[2], 30);
    EXPECT_EQ(alone.width, 30);
    EXPECT_EQ(alone.left, "1 ");
    EXPECT_EQ(alone.right, "3 ");

    CarrierStarts paired =
        PlanCarrierStarts(wide, wide.GetPlane(0), 1, 20, carrier3 | carrier11, 10, 50);
    EXPECT_EQ(paired.positions[2], 70);
    EXPECT_EQ(paired.positions[10], 70);
    EXPECT_EQ(paired.right, "3 13 ");
    EXPECT_EQ(paired.width, 70);

    // Beyond the canvas the width is the canvas and no carrier starts past it.
    CarrierStarts capped =
        PlanCarrierStarts(wide, wide.GetPlane(0), 1, 20, carrier3 | carrier11, 10, 90);
    EXPECT_EQ(capped.width, 100);
    EXPECT_EQ(capped.positions[2], 100);
}

// A compile of a design changed since its last compile writes only what changed, each
// file once, and makes the files durable by sets: each file and journal synced once,
// and the project's folder twice a set, when its journal is in place and when its
// files are. A machine file of the same bytes as before stays as it is.
TEST_F(RunCompileTest, ACompileWritesAndSyncsOnlyWhatChangedOnce) {
    struct Case {
        const char* edit;
        int plane;
        int row;
        uint8_t code;
        std::map<std::string, int> synced;
    };
    // The changed plane, and the strip that took the first compile's carrier directions.
    const Case cases[] = {
        {"a colour the machine files do not show", 1, 0, 1,
         {{"/", 2}, {"piece.flw", 1}, {"piece.lst", 1}, {"piece.savejournal", 1}}},
        {"a stitch knitted on the back", 0, 1, 2,
         {{"/", 4},
          {"piece.bmp", 1},
          {"piece.lst", 1},
          {"piece.savejournal", 1},
          {"piece.machinejournal", 1},
          {"piece.con", 1},
          {"piece.dat", 1}}},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(project.Path())) fs::remove_all(e.path());
        MakeDesign(kRows);
        ASSERT_TRUE(Run());
        doc.GetPlane(c.plane)[c.row * doc.GetRowStride()] = c.code;
        EXPECT_EQ(SyncsOfACompile(), c.synced) << c.edit;
    }
}

// A first compile into an empty folder writes each file once: the project's ".spr",
// which the compile's placement changes after the save wrote it, is written again only
// with the machine files, synced in their batch; the folder is synced four times (the
// save's journal, the saved files, the machine files' journal, the machine files).
TEST_F(RunCompileTest, AFirstCompileWritesAndSyncsEachFileOnce) {
    const std::map<std::string, int> synced = SyncsOfACompile();
    EXPECT_TRUE(synced.contains("piece.machinejournal"));
    for (const auto& [name, count] : synced) {
        EXPECT_EQ(count, name == "/" ? 4 : name == "piece.spr" ? 2 : 1) << name;
    }
}

// A first compile killed at any rename, removal or sync leaves, once the save's journal
// is recovered, no project, the saved project or the project with the compile's
// placement in its ".spr"; no machine file or all of them; and that ".spr" is there
// only with the machine files compiled with it.
TEST_F(RunCompileTest, AFirstCompileKilledAtAnyFileOperationPlacesTheSprWithTheMachineFiles) {
    using Files = std::map<std::string, std::vector<uint8_t>>;
    const auto isMachine = [](const std::string& name) {
        return name == "piece.dat" || name == "piece.con";
    };
    // The project's files, or the machine files; a run's staged leftovers are neither.
    const auto read = [&](bool machine) {
        Files files;
        for (const auto& e : fs::directory_iterator(project.Path())) {
            const std::string name = e.path().filename();
            if (name.find('~') == std::string::npos && isMachine(name) == machine) {
                files[name] = zt_test::ReadAll(e.path()).value_or(std::vector<uint8_t>{});
            }
        }
        return files;
    };
    // Each compile runs in a child: the document here stays as before the compile.
    ASSERT_FALSE(zt_test::KilledAtFileOp(1000, [&] { Run(); }));
    const Files compiled = read(false);
    const Files machineFiles = read(true);
    ASSERT_EQ(machineFiles.size(), 2u);
    Files saved = compiled;
    saved["piece.spr"] = SprBytes(doc);
    ASSERT_NE(saved, compiled);  // the compile placed the piece
    int kills = 0;
    for (int n = 1;; ++n) {
        for (const auto& e : fs::directory_iterator(project.Path())) fs::remove_all(e.path());
        if (!zt_test::KilledAtFileOp(n, [&] { Run(); })) break;
        ++kills;
        EXPECT_EQ(RecoverProjectSet(project / "piece"), "");
        const Files left = read(false);
        EXPECT_TRUE(left.empty() || left == saved || left == compiled) << "killed at file operation " << n;
        const Files machine = read(true);
        EXPECT_TRUE(machine.empty() || machine == machineFiles) << "killed at file operation " << n;
        if (!left.empty() && left == compiled) {
            EXPECT_EQ(machine, machineFiles) << "killed at file operation " << n;
        }
    }
    EXPECT_GT(kills, 10);
}

// The expansion and continuation-piece dialogs store into the design; the compile takes
// what they stored: it places the enabled piece, fills the first two expansion rows and
// writes the rest of both blocks as stored into the project's .spr.
TEST_F(RunCompileTest, TheCompileTakesTheStoredExpansionTableAndContinuationPieces) {
    tagEXPANDPARAM table{};
    table.nCommand[2] = 1;
    table.nBedStart[2] = 400;
    table.nBedEnd[2] = 419;
    table.nFlwStart[2] = 1;
    table.nFlwEnd[2] = 20;
    table.nFlwEnd[11] = 77;
    StoreExpandParam(doc, table);
    tagNEXTPIECE pieces = doc.NextPiece();
    pieces.bEnable[3] = 1;     // piece 4
    pieces.bGauze[7][3] = 18;  // its carrier column 8
    StoreNextPiece(doc, pieces);
    ASSERT_TRUE(Run());

    // 12 × 52 needles by default: the pieces stand from needle 624 / 2 + 11 = 323 and
    // 26 needles before it, 20 needles wide.
    tagEXPANDPARAM expected = table;
    const int16_t rows[2][5] = {{1, 277, 296, 1, 20}, {2, 323, 342, 1, 20}};
    for (int k = 0; k < 2; ++k) {
        expected.nCommand[k] = rows[k][0];
        expected.nBedStart[k] = rows[k][1];
        expected.nBedEnd[k] = rows[k][2];
        expected.nFlwStart[k] = rows[k][3];
        expected.nFlwEnd[k] = rows[k][4];
    }
    tagNEXTPIECE expectedPieces = pieces;
    expectedPieces.nStart[3] = 323;
    expectedPieces.nEnd[3] = 342;
    std::vector<uint8_t> spr(sizeof expected + sizeof expectedPieces);
    std::memcpy(spr.data(), &expected, sizeof expected);
    std::memcpy(spr.data() + sizeof expected, &expectedPieces, sizeof expectedPieces);
    EXPECT_EQ(zt_test::ReadAll(project / "piece.spr"), spr);
}

// A .pos holding 2 for carrier 5 is a .pos holding 0: the design shows carrier 5 on
// the left and both back ends (one-system machine: back end 1, two-system: back end 2)
// compile the same machine files as from 0. From 1 the carrier starts on the right, and
// the four rows end with the carriage on the right, which stops the compile.
TEST_F(RunCompileTest, AStartSideOtherThanZeroOrOneInThePosCompilesAsLeft) {
    for (int r = 0; r < 4; ++r) Strip(r)[ZT_OPT::kGauze1] = 5;
    const std::string base = project / "sides";
    struct Compiled {
        bool passed = false;
        std::vector<std::string> texts;
        std::vector<uint8_t> dat, con;
    };
    const auto compileWithPos = [&](uint8_t side5) {
        std::vector<uint8_t> pos(16, 0);
        pos[4] = side5;
        EXPECT_TRUE(zt::WriteFileAtomic(base + ".pos", pos));
        EXPECT_EQ(ReadPosFile(doc, base), 1);
        RecordingHost compiled;
        const bool passed = Run(compiled);
        return Compiled{passed, compiled.Texts(), zt_test::ReadAll(project / "piece.dat").value_or(std::vector<uint8_t>{}),
                        zt_test::ReadAll(project / "piece.con").value_or(std::vector<uint8_t>{})};
    };
    const auto said = [](const Compiled& c, const std::string& line) {
        return std::find(c.texts.begin(), c.texts.end(), line) != c.texts.end();
    };
    for (const uint32_t kind : {kKind1, kKind2}) {
        SCOPED_TRACE(kind == kKind1 ? "back end 1" : "back end 2");
        doc.SetMachineFlags(kind);
        const Compiled two = compileWithPos(2);
        EXPECT_EQ(doc.GauzeStartSides()[4], 0);
        const Compiled left = compileWithPos(0);
        ASSERT_TRUE(left.passed);
        ASSERT_FALSE(left.dat.empty());
        ASSERT_FALSE(left.con.empty());
        EXPECT_TRUE(two.passed);
        EXPECT_TRUE(said(two, "左侧纱嘴: 5 "));
        EXPECT_EQ(two.dat, left.dat);
        EXPECT_EQ(two.con, left.con);

        const Compiled right = compileWithPos(1);
        EXPECT_TRUE(said(right, "右侧纱嘴: 5 "));
        EXPECT_FALSE(right.passed);
    }
}

// The machine-type page may just have changed the shoe-knitting switch: the library
// takes the host's while the compile runs, and the compile's session puts back what
// was there.
TEST_F(RunCompileTest, TheLibraryTakesTheHostsShoeKnittingSwitch) {
    const uint8_t saved = CCPL::m_bShoe;
    for (const bool shoe : {true, false}) {
        const uint8_t before = shoe ? 0 : 1;
        CCPL::m_bShoe = before;
        WatchingHost to;
        to.shoeKnitting = shoe;
        std::vector<uint8_t> seen;
        to.watch = [&seen] { seen.push_back(CCPL::m_bShoe); };
        EXPECT_TRUE(Run(to));
        ASSERT_FALSE(seen.empty());
        for (const uint8_t value : seen) EXPECT_EQ(value, shoe ? 1 : 0);
        EXPECT_EQ(CCPL::m_bShoe, before);
    }
    CCPL::m_bShoe = saved;
}

// zt.ini's settings hold for the compile only: the jacquard tuck interval (6 by zt.ini's
// default, 0 in the library) is the library's own again once the compile ends.
TEST_F(RunCompileTest, TheLibrarySettingsEndWithTheCompile) {
    const uint8_t before = CCPL::m_nTflwTuckSafe;
    ASSERT_NE(before, 6);
    WatchingHost to;
    std::vector<uint8_t> seen;
    to.watch = [&seen] { seen.push_back(CCPL::m_nTflwTuckSafe); };
    EXPECT_TRUE(Run(to));
    EXPECT_EQ(seen, std::vector<uint8_t>(seen.size(), 6));
    EXPECT_EQ(CCPL::m_nTflwTuckSafe, before);
}

// A preview plans with the settings it is handed, never with those of the compile
// before it: carrier pairs changed after a compile reach the next preview, and a second
// preview plans as the first. Rows 1-3 are normal jacquard of carrier 1 (code 161) and
// carrier 5 (165), row 2 showing carrier 1 alone; row 4 is knitted by carrier 5, which
// comes to it from the left when unpaired (from the right when paired, as in the
// compile).
TEST_F(RunCompileTest, APreviewAfterACompilePlansWithTheNewSettings) {
    doc.GauzePairTable()[0] = 5;
    doc.GauzePairTable()[4] = 1;
    ASSERT_TRUE(Run());
    doc.GauzePairTable().fill(0);

    const uint8_t both[8] = {8, 8, 8, 161, 8, 8, 8, 165};
    const uint8_t one[8] = {161, 8, 8, 8, 8, 8, 8, 8};
    for (int r = 0; r < 3; ++r) {
        uint8_t* row = doc.GetPlane(0) + r * doc.GetRowStride();
        std::fill_n(row, kWidth, 0);
        std::copy_n(r == 1 ? one : both, 8, row);
        Strip(r)[ZT_OPT::kKnitType] = ZtKnit::kTflwAll;
        Strip(r)[ZT_OPT::kGauze1] = 0;
    }
    Strip(3)[ZT_OPT::kGauze1] = 5;
    const auto preview = [this] {
        CompileCopy design(doc);
        std::array<uint8_t*, kPlaneCount> planes = design.Planes();
        EXPECT_EQ(MakeGauzeInfo(doc, MakeLibrarySettings(doc, false), kMainFrameUp, planes.data(),
                                kWidth, design.rows.data(), ZT_OPT::kSize, 4),
                  kGauzePreviewDone);
        std::vector<int> directions;
        for (int r = 0; r < 4; ++r)
            directions.push_back(design.rows[r * ZT_OPT::kSize + ZT_OPT::kGauzeDrt]);
        return directions;
    };
    const std::vector<int> first = preview();
    EXPECT_EQ(first, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_EQ(preview(), first);
}

// A compile killed at any rename, removal or sync leaves, once recovered as the
// project's open recovers, the machine files of the compile before or those of the new
// one, whole: the controller's conversions (the
// packed needle file, ".PAT" and ".SET", the check bytes of ".con") are part of the set.
TEST_F(RunCompileTest, ACompileKilledAtAnyFileOperationLeavesTheOldOrTheNewSet) {
    using Files = std::map<std::string, std::vector<uint8_t>>;
    const auto read = [&](bool machineOnly) {
        Files files;
        for (const auto& e : fs::directory_iterator(project.Path())) {
            const std::string name = e.path().filename();
            const std::string ext = e.path().extension();
            const bool machine = name.starts_with("piece.") && name.find('~') == std::string::npos &&
                                 (ext == ".dat" || ext == ".dst" || ext == ".con" || ext == ".CNT" ||
                                  ext == ".PRM" || ext == ".PAT" || ext == ".SET");
            if (!machineOnly || machine) files[name] = zt_test::ReadAll(e.path()).value_or(std::vector<uint8_t>{});
        }
        return files;
    };
    const auto restore = [&](const Files& files) {
        for (const auto& e : fs::directory_iterator(project.Path())) fs::remove_all(e.path());
        for (const auto& [name, bytes] : files) ASSERT_TRUE(zt::WriteFileAtomic(project / name, bytes));
    };
    struct Case {
        int controller;
        const char* converted;  // a file of the set that only the conversion writes
    };
    for (const Case& c : {Case{1, "piece.PAT"}, Case{5, "piece.dat"}}) {
        SCOPED_TRACE(c.controller);
        for (const auto& e : fs::directory_iterator(project.Path())) fs::remove_all(e.path());
        MakeDesign(kRows);
        doc.SetMachineFlags(kKind1 | static_cast<uint32_t>(c.controller) << kControllerShift);
        ASSERT_TRUE(Run());
        const Files before = read(false);
        const Files oldSet = read(true);
        // Row 2 narrower and carrier 2 instead of 1: every machine file differs, so that a
        // mix of the two sets is neither; but the parameter files (".PRM" and its ".SET"),
        // whose loop table stays empty without loops.
        std::fill_n(doc.GetPlane(0) + doc.GetRowStride() + kWidth / 2, kWidth / 2, 0);
        for (int r = 0; r < 4; ++r) Strip(r)[ZT_OPT::kGauze1] = 2;
        ASSERT_FALSE(zt_test::KilledAtFileOp(1000, [&] { Run(); }));
        const Files newSet = read(true);
        ASSERT_TRUE(newSet.contains(c.converted));
        ASSERT_EQ(oldSet.size(), newSet.size());
        for (const auto& [name, bytes] : newSet) {
            ASSERT_TRUE(oldSet.contains(name)) << name;
            if (name != "piece.PRM" && name != "piece.SET") {
                ASSERT_NE(oldSet.at(name), bytes) << name;
            }
        }
        int kills = 0;
        for (int n = 1;; ++n) {
            restore(before);
            if (!zt_test::KilledAtFileOp(n, [&] { Run(); })) break;
            ++kills;
            EXPECT_EQ(RecoverProjectSet(project / "piece"), "");
            const Files left = read(true);
            EXPECT_TRUE(left == oldSet || left == newSet) << "killed at file operation " << n;
        }
        EXPECT_GT(kills, 5);
    }
}

// The project is saved as the machine files go in place: a save that fails stops the
// compile there with the save's own message, no machine file, and the document still
// modified.
TEST_F(RunCompileTest, AFailedSaveStopsTheCompile) {
    fs::create_directory(project / "piece.sch");  // the project file cannot replace a folder
    doc.SetModifiedFlag(true);
    EXPECT_FALSE(Run());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "保存文件失败\nIs a directory");
    ASSERT_FALSE(Statuses(host).empty());
    EXPECT_EQ(Statuses(host).back(), std::make_pair(ZT_ST_STOPPED, 0));
    EXPECT_TRUE(doc.IsModified());
    for (const char* ext : {".dat", ".con", ".CNT", ".PAT", ".PRM"}) {
        EXPECT_FALSE(fs::exists(project / ("piece" + std::string(ext)))) << ext;
    }
}

// The compile expands and compiles a copy: whenever it reaches the host, and after it,
// the document's planes and strip are those it started from (bar the carrier
// directions it hands back at the end), whatever it expands.
TEST_F(RunCompileTest, TheDocumentStaysAsItWasWhileTheCompileRuns) {
    struct Case {
        const char* name;
        std::function<void()> draw;
    };
    const Case cases[] = {
        {"small figures", [this] { DrawSmallFigure(); }},
        {"merge stitches",
         [this] {
             MakeDesign(16);
             uint8_t* row = doc.GetPlane(0) + doc.GetRowStride();
             std::fill_n(row, 8, 182);      // the merge area
             std::fill_n(row + 8, 4, 183);  // its steps
             Strip(1)[ZT_OPT::kCancelKnit] = 4;
         }},
        // Row 1 has a density cell: its row's density fills the others.
        {"density cells",
         [this] {
             doc.GetPlane(2)[0] = 3;
             Strip(0)[ZT_OPT::kKnitDumu] = 5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeDesign(kRows);
        c.draw();
        const std::vector<uint8_t> planes[3] = {Plane(0), Plane(1), Plane(2)};
        const auto strip = [this] {
            std::vector<uint8_t> bytes(doc.GetOptData(), doc.GetOptData() + doc.GetOptSize());
            for (size_t r = 0; r < bytes.size() / kStripStride; ++r)
                bytes[r * kStripStride + ZT_OPT::kGauzeDrt] = 0;
            return bytes;
        };
        const std::vector<uint8_t> strip0 = strip();
        WatchingHost to;
        int watched = 0, changed = 0;
        to.watch = [&] {
            ++watched;
            for (int p = 0; p < 3; ++p) changed += Plane(p) != planes[p];
            changed += strip() != strip0;
        };
        Run(to);
        EXPECT_GT(watched, 0);
        EXPECT_EQ(changed, 0);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(Plane(p), planes[p]) << p;
        EXPECT_EQ(strip(), strip0);
    }
}

// A small-figure block above the end row: the figures of the design expand on the
// host's progress page, one step per design row, before the compile; afterwards the
// planes hold the block and the figure codes again.
TEST_F(RunCompileTest, SmallFiguresExpandOnTheProgressPageBeforeTheCompile) {
    DrawSmallFigure();
    const std::vector<uint8_t> plane0 = Plane(0);

    ASSERT_TRUE(Run()) << ::testing::PrintToString(host.RedTexts());
    EXPECT_EQ(host.events, (std::vector<std::string>{"hide", "mode 2", "hide", "mode 3", "close button"}));
    EXPECT_EQ(host.progressSteps, 4);
    // Compiled with the figure expanded: four machine rows, no undefined code.
    const auto dat = zt_test::ReadAll(project / "piece.dat");
    ASSERT_TRUE(dat.has_value());
    EXPECT_EQ(zt::GetU16LE(dat->data() + 2), 4);
    EXPECT_EQ(Plane(0), plane0);
}

}  // namespace run_compile_test
}  // namespace korvane
