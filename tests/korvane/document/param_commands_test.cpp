// The parameter and carrier commands on a design: carrier directions, automatic take-out
// marks, the back-jacquard table, the shaping file and the carrier-fill start rows.

#include "korvane/document/param_commands.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "korvane/compile/carrier_preview_commands.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "platform/win/message_box.h"
#include "tests/korvane/document/carrier_planning_scope.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/support/program_folder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace param_commands_test {

using korvane_test::Contents;

// Runs the carrier commands on a small design and compares the document's whole contents with a
// copy edited by hand, so a stray change anywhere fails the test. The fixture supplies the design,
// the ini file, scripted message boxes and a listener. It leaves the end row unset, because that
// decides whether the direction command plans the carriers or only clears its column. The plain
// tests at the end need no carrier design and cover the back-jacquard table, the shaping file's
// path and the fill's start row.
constexpr int kW = 48;
constexpr int kH = 6;
constexpr int kFirstStitch = 11;
constexpr int kLastStitch = 30;
constexpr int kEndRow = 4;
// Differs both from the directions 1 and 2 and from the cleared value 0, so a row the command
// skipped stands out.
constexpr uint8_t kStale = 9;  // a direction left from an earlier run

class Recorder : public DocListener {
public:
    void OnDocChanged(const DocChange& change) override { changes.push_back(change); }
    std::vector<DocChange> changes;
};

// One carrier (2) knitting columns 11-30 of rows 1-4 from the left on a one-system
// machine, so that the planning runs the rows 1, 2, 1, 2; every strip row holds a
// stale direction. Outnum1 is 4 in zt.ini.
class CarrierCommands : public ::testing::Test {
public:
    CarrierCommands() {
        // Outnum1 sets how many take-out marks are placed; the take-out test expects four columns
        // because of it.
        folder_.WriteIni("[AutoTakeGauze]\nOutnum1=4\n");
        doc_.CreateCanvas(kW, kH);
        doc_.SetMachineFlags(1u << kMachineKindShift);
        for (int r = 1; r <= kH; ++r) {
            if (r <= kEndRow) {
                // Columns count from 1 and the pointer from 0, so this starts at offset 10 and
                // covers 30 - 11 + 1 = 20 stitches.
                std::memset(Row(r) + kFirstStitch - 1, 1, kLastStitch - kFirstStitch + 1);
                Opt(r)[ZT_OPT::kGauze1] = 2;
            }
            // Rows 5 and 6 get it too although nothing knits there, which lets the tests see that
            // the column is cleared beyond the end row.
            Opt(r)[ZT_OPT::kGauzeDrt] = kStale;
        }
        // Attached last, so the recorder holds only what happens after the set-up; the tests count
        // its entries.
        doc_.AddListener(&recorder_);
    }
    // recorder_ is declared after doc_ and so is destroyed before it. Taking it off here keeps the
    // document from holding a pointer to a dead listener.
    ~CarrierCommands() override { doc_.RemoveListener(&recorder_); }

    uint8_t* Row(int row) { return doc_.GetPlane(0) + (row - 1) * doc_.GetRowStride(); }
    uint8_t* Opt(int row) { return doc_.GetOptData() + (row - 1) * kStripStride; }
    // Left to each test, since a missing end row is a case of its own.
    void SetEndRow() { Opt(kEndRow)[ZT_OPT::kEndMark] = 1; }
    std::vector<uint8_t> Directions() {
        std::vector<uint8_t> drt;
        for (int r = 1; r <= kH; ++r) drt.push_back(Opt(r)[ZT_OPT::kGauzeDrt]);
        return drt;
    }
    // The contents with the given column-65 values.
    korvane_test::Parts WithDirections(korvane_test::Parts parts, const std::vector<uint8_t>& drt) {
        // Part 3 of the contents is the strip. `parts` is a copy, so the caller's contents stay as
        // they were; `drt` must have one entry for each of the kH rows.
        for (int r = 0; r < kH; ++r) parts[3][r * kStripStride + ZT_OPT::kGauzeDrt] = drt[r];
        return parts;
    }

    korvane_test::CarrierPlanningScope planning_;
    bool mainFrame_ = true;  // the program's main window is up for the planning
    zt_test::ScopedProgramFolder folder_;
    zt::ScriptedMessageBoxes boxes_;
    CKorvaneDoc doc_;
    Recorder recorder_;
};

TEST_F(CarrierCommands, DirectionsGoIntoRowsUpToTheEndRowOnly) {
    SetEndRow();
    // Taken before the command runs, so everything except the direction column must come out
    // unchanged. The carrier goes back and forth in rows 1-4, and rows 5 and 6 drop from 9 to 0.
    const auto want = WithDirections(Contents(doc_), {1, 2, 1, 2, 0, 0});
    OnGauzeDrt(doc_, mainFrame_);
    EXPECT_EQ(Contents(doc_), want);
    EXPECT_TRUE(boxes_.shown.empty());
    // Shown, not designed: no step, no mark; the views hear of the strip.
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_EQ(doc_.UndoRing().GetCurIndex(), 0);
    // One change for the whole strip, however many rows were written.
    ASSERT_EQ(recorder_.changes.size(), 1u);
    EXPECT_EQ(recorder_.changes[0], WholeChange(doc_, kUndoFlagStrip));
}

// Each spoils the design of the fixture so that the planning fails.
struct FailCase {
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing and reach the design
    // through the fixture they are given.
    void (*spoil)(CarrierCommands&);
};

class GauzeDrtFailure : public CarrierCommands, public ::testing::WithParamInterface<FailCase> {};

TEST_P(GauzeDrtFailure, LeavesTheColumnAtZero) {
    // With the end row set, the failure comes from the planning and not from the missing end row,
    // which would show a message box.
    SetEndRow();
    // The design is spoilt before the expected contents are taken, so these include the damage and
    // differ only in the cleared column.
    GetParam().spoil(*this);
    const auto want = WithDirections(Contents(doc_), std::vector<uint8_t>(kH, 0));
    OnGauzeDrt(doc_, mainFrame_);
    EXPECT_EQ(Contents(doc_), want);
    EXPECT_TRUE(boxes_.shown.empty());
    EXPECT_FALSE(doc_.IsModified());
}

const FailCase kFailCases[] = {
    {"EmptyPattern",
     [](CarrierCommands& t) {
         // Clears the stitches but leaves the carrier numbers in the strip, so the rows name a
         // carrier that has nothing to knit.
         for (int r = 1; r <= kEndRow; ++r) std::memset(t.Row(r), 0, kW);
     }},
    // A one-system machine has no system-2 carrier.
    {"System2Carrier", [](CarrierCommands& t) { t.Opt(2)[ZT_OPT::kGauze1 + 1] = 3; }},
    {"NoMainFrame", [](CarrierCommands& t) { t.mainFrame_ = false; }},
};

// The case names become part of the test names, where GoogleTest allows only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, GauzeDrtFailure, ::testing::ValuesIn(kFailCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CarrierCommands, WithoutAnEndRowOnlyTheColumnIsCleared) {
    // The stale directions are cleared even though the command stops with a message, so the views
    // are still told once.
    const auto want = WithDirections(Contents(doc_), std::vector<uint8_t>(kH, 0));
    OnGauzeDrt(doc_, mainFrame_);
    EXPECT_EQ(Contents(doc_), want);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "结束点未设");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_EQ(boxes_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
    EXPECT_EQ(recorder_.changes.size(), 1u);
}

TEST_F(CarrierCommands, AutoTakeGauzeIsOneStepOfPlane0) {
    SetEndRow();
    const auto before = Contents(doc_);
    auto want = before;
    // Offset 6 with length 4 is columns 7-10, directly left of the first stitch in column 11. Rows
    // 1 and 4 are where the carrier comes in from the left and where, after its fourth pass, it is
    // back there.
    for (const int row : {1, kEndRow})
        std::memset(&want[0][(row - 1) * doc_.GetRowStride() + 6], 16, 4);
    OnAutoTakeGauze(doc_, mainFrame_);
    // Only plane 0 differs: the stale directions in the strip must survive this command.
    EXPECT_EQ(Contents(doc_), want);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_EQ(doc_.UndoRing().GetSlotFlags(doc_.UndoRing().GetCurIndex()), kUndoFlagPlane0);
    ASSERT_TRUE(OnUndo(doc_));
    EXPECT_EQ(Contents(doc_), before);
}

TEST(BackJqdTable, MadeOnlyWhenMissing) {
    CKorvaneDoc doc;
    EnsureBackJqdTable(doc);
    EXPECT_EQ(doc.GetBackJqdWidth(), 16);
    EXPECT_EQ(doc.GetBackJqdHeight(), 16);
    EXPECT_EQ(doc.GetBackJqd(), std::vector<uint8_t>(256, 0));

    // A table of 20 x 8 = 160 bytes with its first and last byte set; a rebuild or resize by the
    // second call would lose the size or one of the marks.
    doc.SetBackJqdSize(20, 8);
    doc.BackJqd()[0] = 1;
    doc.BackJqd()[159] = 1;
    const std::vector<uint8_t> table = doc.GetBackJqd();
    EnsureBackJqdTable(doc);
    EXPECT_EQ(doc.GetBackJqdWidth(), 20);
    EXPECT_EQ(doc.GetBackJqdHeight(), 8);
    EXPECT_EQ(doc.GetBackJqd(), table);
}

TEST(MouldArtPath, BesideTheProjectOrTheProgramsOwn) {
    zt_test::ScopedProgramFolder folder;
    struct Case {
        const char* savePath;
        std::string want;
    };
    // Only the last extension of the file name is replaced: coat.v2.kn gives coat.v2.art. An
    // unsaved design has no folder, so the path falls back to Src in the program folder.
    const Case cases[] = {
        {"", folder.Path() + "/Src/zt.art"},
        {"/d/coat.kn", "/d/coat.art"},
        {"/d/a.b/coat.kn", "/d/a.b/coat.art"},  // a dot in a folder name is no extension
        {"/d/a.b/coat", "/d/a.b/coat.art"},
        {"/d/coat.v2.kn", "/d/coat.v2.art"},
    };
    for (const Case& c : cases) {
        CKorvaneDoc doc;
        doc.SetSavePath(c.savePath);
        EXPECT_EQ(GetMouldArtPath(doc), c.want) << c.savePath;
    }
}

TEST(GauzeFillStartRow, RibRowsAboveTheOriginOrRow1) {
    // With no placed piece the fill starts at the first row.
    EXPECT_EQ(GetGauzeFillStartRow(std::nullopt), 1);
    PlacedPiece piece;
    piece.info.ribRows = 20;
    piece.originRow = 5;
    // The rib rows are added to the origin row: 5 + 20 = 25.
    EXPECT_EQ(GetGauzeFillStartRow(piece), 25);
}

}  // namespace param_commands_test
}  // namespace korvane
