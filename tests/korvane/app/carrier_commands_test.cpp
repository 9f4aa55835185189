// The design's carrier, merge-needle, pattern and outside-program commands from the
// frame: each reaches the document core, redraws the views and leaves the undo ring and
// the modified flag as its command should.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <wx/menu.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/auto_dec_dlg.h"
#include "korvane/dialogs/tflw_gauze_dlg.h"
#include "korvane/dialogs/tflw_trim_dlg.h"
#include "korvane/document/dec_table.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/tflw_trim_table.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_view.h"
#include "tests/korvane/app/modal_answer.h"
#include "tests/korvane/document/carrier_planning_scope.h"
#include "tests/korvane/document/doc_contents.h"
#include "tests/korvane/view/pattern_tool_window.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace {

using korvane_test::Parts;

// Command ids as the tests send them through Command() and Choose() or look them up in the menu
// bar. The last two are no commands: a section number of the strip and the cell value for front
// knitting.
constexpr int kGauzeDrt = 36010;
constexpr int kAutoTakeGauze = 36031;
constexpr int kVarnProgram = 36001;
constexpr int kForeignConvert = 33009;
constexpr int kExpandMergeStitch = 32952;
constexpr int kPartTflwExpand = 32953;
constexpr int kFakeSecondStitch = 32957;
constexpr int kFormatBrush = 32722;
constexpr int kAutoShapeSigns = 32762;
constexpr int kTflwGauze = 32984;
constexpr int kSplitGauze = 32922;
constexpr int kTflwEdge = 32991;
constexpr int kBoxTool = 32785;
constexpr int kCarrierSection = 14;
constexpr uint8_t kFrontKnit = 1;

// A view that only counts how often the document asks its views to redraw.
class RedrawCounter : public zt::ui::ZtView {
public:
    // Hidden from the start, as only its updates matter. It is tied to the same document as the
    // real views, so it is told whenever they are.
    RedrawCounter(wxWindow* parent, zt::ui::ZtDocument* document) : ZtView(parent, wxID_ANY, document) { Hide(); }
    void OnUpdate(zt::ui::ZtView*, intptr_t, wxObject*) override { ++redraws; }
    // Runs on through a whole test and is never reset: check it for an exact total from the start,
    // or against a value taken just before the command.
    int redraws = 0;
};

// Holds a design of 20 rows by 30 columns in a real frame, with the pattern view active, the strip
// at hand and a counting view attached. Each test gets a new one, so steps and redraws start from
// nothing.
class CarrierCommandsTest : public korvane_test::PatternToolWindow {
protected:
    // Outnum1=4 agrees with the four needles, 7-10, that the bring-in test expects beside knitting
    // starting at needle 11.
    CarrierCommandsTest() : PatternToolWindow({.rows = 20, .ini = "[AutoTakeGauze]\nOutnum1=4\n", .cols = 30}) {}

    void SetUp() override {
        PatternToolWindow::SetUp();
        // Focus alone is not enough: the frame learns of its active view through events, so they
        // are pumped until it has, or a command could be sent too early.
        view_->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == view_; }));
        strip_ = dynamic_cast<COptView*>(page_->GetView(8));
        ASSERT_NE(strip_, nullptr);
        // The page is its wx parent and the window lives on the heap, so it goes through Destroy()
        // in TearDown, ahead of the base's teardown, and not through delete.
        counter_ = new RedrawCounter(page_, document_);
    }
    void TearDown() override {
        counter_->Destroy();
        PatternToolWindow::TearDown();
    }

    bool Command(int id) { return zt::ui::SendCommand(id, frame_); }
    // Rows count from 1 and bytes from 0: Strip(3, 12) is byte 12 after two whole strides. The row
    // comes first here, while Cell() takes the column first. The reference writes straight into
    // the design, with no undo step.
    uint8_t& Strip(int row, int byte) { return Doc().GetOptData()[(row - 1) * kStripStride + byte]; }
    Parts Contents() { return korvane_test::Contents(Doc()); }
    // Joins caption and text, so one comparison checks both and also the number and order of the
    // messages.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& shown : messages_.shown) texts.push_back(shown.caption + ": " + shown.text);
        return texts;
    }
    // The command redrew the views once and took one undo step of the pattern, which
    // Ctrl+Z takes back to `before`.
    void ExpectOneRedrawnStepOfPlane0(const Parts& before) {
        // These are absolute totals: the calling test must have made no other step or redraw
        // before its command, and an earlier cancelled dialog must have caused none.
        EXPECT_EQ(Steps(), 1);
        // Compared as a whole and not as one bit, so a step that also saved the strip or another
        // plane fails.
        EXPECT_EQ(Doc().UndoRing().GetSlotFlags(Doc().UndoRing().GetCurIndex()), kUndoFlagPlane0);
        EXPECT_TRUE(Doc().IsModified());
        // Counted before the undo, which may redraw the views itself.
        EXPECT_EQ(counter_->redraws, 1);
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Contents(), before);
    }
    // Carrier 2 knits columns 11-30 of rows 1-4 on a one-system machine; row 4 ends the design.
    void KnitFourRows() {
        Doc().SetMachineFlags(1u << kMachineKindShift);
        for (int row = 1; row <= 4; ++row) {
            for (int column = 11; column <= 30; ++column) Cell(column, row) = kFrontKnit;
            Strip(row, ZT_OPT::kGauze1) = 2;
        }
        // Rows 5 and up are outside the design from here on, though the document has 20 rows.
        Strip(4, ZT_OPT::kEndMark) = 1;
    }

    // A member and not a local, so it holds from before SetUp until after TearDown.
    korvane_test::CarrierPlanningScope planning_;
    COptView* strip_ = nullptr;
    RedrawCounter* counter_ = nullptr;
};

TEST_F(CarrierCommandsTest, TheCommandsAreInTheMenuWhileADesignIsOpen) {
    wxMenuBar* bar = frame_->GetMenuBar();
    // Runs the update handlers now; without this the items would still have the enabled state of
    // their last update.
    for (size_t i = 0; i < bar->GetMenuCount(); ++i) bar->GetMenu(i)->UpdateUI(frame_);
    for (int id : {kExpandMergeStitch, kPartTflwExpand, kGauzeDrt, kAutoTakeGauze, kVarnProgram, kForeignConvert,
                   kTflwGauze, kSplitGauze}) {
        ASSERT_NE(bar->FindItem(id), nullptr) << id;
        EXPECT_TRUE(bar->IsEnabled(id)) << id;
    }
}

TEST_F(CarrierCommandsTest, MergeNeedlesFromTheMenu) {
    struct Case {
        const char* what;
        bool endRow;
        bool area;                     // the 183 marks follow an area of 182
        // The exact messages expected; an empty list means the command must stay silent.
        std::vector<std::string> said;
        bool expands;
    };
    const Case cases[] = {
        {"no end row", false, true, {"信息: 结束点未设"}, false},
        {"steps without an area", true, false, {"信息: 并针格式错误: 第3行"}, false},
        {"a merge row", true, true, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Row 3 merges with value 4: needles 1-8 are the area, 9-12 give the steps.
        std::memset(Doc().GetPlane(0), 0, Doc().GetPlaneSize());
        // The cases share one document, so cells and strip are wiped to keep an earlier case's
        // marks and end row out of this one.
        std::memset(Doc().GetOptData(), 0, Doc().GetOptSize());
        Strip(7, ZT_OPT::kEndMark) = c.endRow ? 1 : 0;
        Strip(3, 12) = 4;
        for (int column = 1; column <= 8; ++column) Cell(column, 3) = c.area ? 182 : 0;
        for (int column = 9; column <= 12; ++column) Cell(column, 3) = 183;
        // Cleared after the cells are set up, so that a modified flag seen later can only come
        // from the command.
        Doc().SetModifiedFlag(false);
        // Steps and redraws add up over the cases, so each is measured from its own baseline.
        const int steps = Steps();
        const int redraws = counter_->redraws;
        const Parts before = Contents();
        messages_.shown.clear();

        ASSERT_TRUE(Command(kExpandMergeStitch));
        EXPECT_EQ(Messages(), c.said);
        if (!c.expands) {
            EXPECT_EQ(Contents(), before);
            EXPECT_EQ(Steps(), steps);
            EXPECT_FALSE(Doc().IsModified());
            continue;
        }
        EXPECT_EQ(Cell(2, 4), 41);          // the first transfer row
        // The end mark was on row 7; four rows put in above row 3 bring it to 11.
        EXPECT_EQ(Strip(11, ZT_OPT::kEndMark), 1);  // the end row moved up with the block
        EXPECT_EQ(Steps(), steps + 1);
        // Unlike the commands that touch plane 0 alone, this one moves strip rows too, so its step
        // must cover everything.
        EXPECT_EQ(Doc().UndoRing().GetSlotFlags(Doc().UndoRing().GetCurIndex()), kUndoFlagAll);
        EXPECT_TRUE(Doc().IsModified());
        EXPECT_GT(counter_->redraws, redraws);
        ASSERT_TRUE(Undo());
        EXPECT_EQ(Contents(), before);
    }
}

TEST_F(CarrierCommandsTest, CarrierDirectionsFillTheirColumnAndTheStripShowsIt) {
    KnitFourRows();
    Strip(9, ZT_OPT::kGauzeDrt) = 2;  // left from an earlier run, above the end row
    strip_->ScrollToSect(kCarrierSection);
    // The carrier section's position is read by going there once. The strip is then moved off it,
    // and the check that the two differ keeps the later comparison from passing without any
    // scrolling.
    const int carriers = strip_->GetScrollTargetX();
    strip_->ScrollToSect(0);
    ASSERT_NE(strip_->GetScrollTargetX(), carriers);

    ASSERT_TRUE(Command(kGauzeDrt));
    std::vector<int> directions;
    for (int row = 1; row <= 9; ++row) directions.push_back(Strip(row, ZT_OPT::kGauzeDrt));
    // Rows 1-4 alternate between 1 and 2, and the rows above the end row are zeroed, including the
    // 2 left on row 9.
    EXPECT_EQ(directions, (std::vector<int>{1, 2, 1, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(strip_->GetScrollTargetX(), carriers);
    EXPECT_EQ(counter_->redraws, 1);
    // Shown, not designed.
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_TRUE(messages_.shown.empty());
}

TEST_F(CarrierCommandsTest, AutomaticBringInAndTakeOutIsOneStepOfThePattern) {
    KnitFourRows();
    const Parts before = Contents();
    ASSERT_TRUE(Command(kAutoTakeGauze));
    // Parked four needles left of the knitting: in on row 1, out on row 4.
    for (int row : {1, 4}) {
        // The knitting starts at needle 11, so the four needles are 11 - 4 = 7 up to 10.
        for (int column = 7; column <= 10; ++column) EXPECT_EQ(Cell(column, row), 16) << column << "," << row;
    }
    ExpectOneRedrawnStepOfPlane0(before);
}

TEST_F(CarrierCommandsTest, FakeSecondStitchMarksTheRowsAsOneStep) {
    // Row 1 runs left to right and starts its knitting of 72 at needle 6.
    for (int column = 6; column <= 8; ++column) Cell(column, 1) = 72;
    // The direction is set by hand, as the command that fills this column is not run here.
    Strip(1, ZT_OPT::kGauzeDrt) = 1;
    Strip(1, ZT_OPT::kEndMark) = 1;
    const Parts before = Contents();
    ASSERT_TRUE(Command(kFakeSecondStitch));
    // Needle 5 lies just before the first stitch on the side the row comes from and gets 197; the
    // 72s themselves become 89.
    EXPECT_EQ(Cell(5, 1), 197);
    EXPECT_EQ(Cell(6, 1), 89);
    EXPECT_EQ(Cell(8, 1), 89);
    ExpectOneRedrawnStepOfPlane0(before);
}

TEST_F(CarrierCommandsTest, PartialJacquardExpansionDoesNothing) {
    KnitFourRows();
    const Parts before = Contents();
    // The command must still be accepted, though it changes nothing.
    ASSERT_TRUE(Command(kPartTflwExpand));
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Steps(), 0);
    EXPECT_FALSE(Doc().IsModified());
}

TEST_F(CarrierCommandsTest, TheFormatBrushKeepsTheBrushItTookFirst) {
    // The motif 1 2 at (3, 4) and once more at (10, 6).
    Cell(3, 4) = Cell(10, 6) = 1;
    Cell(4, 4) = Cell(11, 6) = 2;
    // The cells were written directly, so the views have to be told before the box is drawn over
    // them.
    document_->UpdateAllViews(nullptr);
    ASSERT_TRUE(Choose(kBoxTool));
    DrawBox(3, 4, 4, 4);
    // Edited after the box was drawn: the brush is to turn the motif 1 2 into 5 7.
    Cell(3, 4) = 5;
    Cell(4, 4) = 7;
    ASSERT_TRUE(Choose(kFormatBrush));
    EXPECT_EQ(Doc().GetCurTool(), 38);
    // Chosen again with the box edited once more: the brush stays as it was taken.
    Cell(3, 4) = 8;
    ASSERT_TRUE(Choose(kFormatBrush));
    EXPECT_EQ(Doc().GetCurTool(), 38);

    // Clicked away from both motifs, yet the copy at (10, 6) must change. A brush taken anew at
    // the second choice would leave 8 there instead of 5.
    Click(20, 15);
    EXPECT_EQ(Cell(10, 6), 5);
    EXPECT_EQ(Cell(11, 6), 7);
}

TEST_F(CarrierCommandsTest, DecreaseSymbolsFollowTheNarrowingDialogsOk) {
    // The table is shared by the whole program, so it is emptied before use and again at the end,
    // or its values would reach other tests.
    GetDecTable() = {};
    GetDecTable().selvedge[1] = 1;
    GetDecTable().stolen[1] = 2;
    // A narrowing by 2 needles: columns 3-12 of row 2, columns 5-12 of row 3 above.
    for (int column = 3; column <= 12; ++column) Cell(column, 2) = kFrontKnit;
    for (int column = 5; column <= 12; ++column) Cell(column, 3) = kFrontKnit;
    view_->GetSelectBox().SetStartPoint(1, 1);
    view_->GetSelectBox().SetEndPoint(30, 5);
    const Parts before = Contents();
    {
        // The block ends this answer before the one for OK is set up.
        korvane_test::ModalAnswer<CAutoDecDlg> cancel([](CAutoDecDlg&) {}, zt::IDCANCEL);
        ASSERT_TRUE(Command(kAutoShapeSigns));
        // Without this, a command that never opened the dialog would pass the checks for an
        // unchanged design.
        EXPECT_TRUE(cancel.answered);
    }
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Steps(), 0);

    korvane_test::ModalAnswer<CAutoDecDlg> ok([](CAutoDecDlg&) {});
    ASSERT_TRUE(Command(kAutoShapeSigns));
    EXPECT_TRUE(ok.answered);
    std::vector<uint8_t> row2;
    for (int column = 2; column <= 13; ++column) row2.push_back(Cell(column, 2));
    // The list starts at column 2: 72 on needles 3-5, 16 on 6-7, plain knitting on 8-12, and an
    // untouched empty cell at either end.
    EXPECT_EQ(row2, (std::vector<uint8_t>{0, 72, 72, 72, 16, 16, 1, 1, 1, 1, 1, 0}));
    EXPECT_EQ(Steps(), 1);
    GetDecTable() = {};
}

TEST_F(CarrierCommandsTest, OutsideProgramsThatAreMissingAreReported) {
    for (int id : {kVarnProgram, kForeignConvert}) {
        // Emptied for each command, so each must give exactly one message of its own.
        messages_.shown.clear();
        ASSERT_TRUE(Command(id));
        EXPECT_EQ(Messages(), std::vector<std::string>{"信息: 找不到指定模组"}) << id;
    }
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

TEST_F(CarrierCommandsTest, JacquardCarriersShowTheirDialog) {
    korvane_test::ModalAnswer<CTflwGauzeDlg> cancel([](CTflwGauzeDlg&) {}, zt::IDCANCEL);
    ASSERT_TRUE(Command(kTflwGauze));
    EXPECT_TRUE(cancel.answered);
}

TEST_F(CarrierCommandsTest, JacquardEdgesAreTrimmedOnTheEdgeDialogsOk) {
    // A plain row, then a jacquard row of carrier 1 on needles 3-12.
    for (int row : {1, 2}) {
        // Both rows get the same cells and differ in this byte: 60 makes row 2 the jacquard one.
        Strip(row, ZT_OPT::kKnitType) = row == 2 ? 60 : 0;
        Cell(3, row) = Cell(12, row) = 161;
        Cell(4, row) = 141;
        Cell(11, row) = 121;
        for (int column = 5; column <= 10; ++column) Cell(column, row) = 161;
    }
    Strip(2, ZT_OPT::kEndMark) = 1;
    // Taken in order as e0 to e3, these give 160 + 7 = 167 on needle 3, 140 + 8 = 148 on needle 4,
    // 120 + 6 = 126 on needle 11 and 160 + 5 = 165 on needle 12.
    GetTflwTrimTable() = {5, 6, 7, 8};
    const Parts before = Contents();
    {
        korvane_test::ModalAnswer<CTflwTrimDlg> cancel([](CTflwTrimDlg&) {}, zt::IDCANCEL);
        ASSERT_TRUE(Command(kTflwEdge));
        EXPECT_TRUE(cancel.answered);
    }
    EXPECT_EQ(Contents(), before);
    EXPECT_EQ(Steps(), 0);

    korvane_test::ModalAnswer<CTflwTrimDlg> ok([](CTflwTrimDlg&) {});
    ASSERT_TRUE(Command(kTflwEdge));
    EXPECT_TRUE(ok.answered);
    // e2 e3 e1 e0 on needles 3, 4, 11 and 12, each in its cell's family.
    EXPECT_EQ((std::vector<uint8_t>{Cell(3, 2), Cell(4, 2), Cell(11, 2), Cell(12, 2)}),
              (std::vector<uint8_t>{167, 148, 126, 165}));
    ExpectOneRedrawnStepOfPlane0(before);
    GetTflwTrimTable() = {};
}

}  // namespace
}  // namespace korvane
