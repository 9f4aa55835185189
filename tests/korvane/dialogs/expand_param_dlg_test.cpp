// The expansion dialog driven through its controls: what it shows of the design's
// table, the notices while typing, the row check on OK and on the close box, the arrow
// keys, and what OK, the close box, Cancel and Escape leave in the design and in
// template.spr.

#include "korvane/dialogs/expand_param_dlg.h"

#include <gtest/gtest.h>

#include <wx/choice.h>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/program_folder.h"
#include "tests/support/read_all.h"

namespace korvane {
namespace expand_param_dlg_test {

namespace fs = std::filesystem;
using number_test::Press;
using number_test::RunModal;
using Dlg = CExpandParamDlg;
using Shown = zt::ScriptedMessageBoxes::Shown;

// Edit of column c (0 bed start ... 3 pattern end) of segment s (1-12).
int Edit(int c, int s) { return Dlg::IDC_FIRST_EDIT + 12 * c + (s - 1); }

// The command boxes have consecutive ids, so segment s, counted from 1, is s - 1 past the first.
// The cast is not checked, so s must stay within 1 to 12.
wxChoice& Command(Dlg& d, int s) {
    return *dynamic_cast<wxChoice*>(d.GetDlgItem(Dlg::IDC_FIRST_COMMAND + s - 1));
}

// Picks the command and types the four positions of segment s.
void TypeRow(Dlg& d, int s, int command, const std::vector<const char*>& positions) {
    // Commands are stored from 1 and list entries counted from 0: command 2 is entry 1. A stored 0
    // means no command and has no entry.
    Command(d, s).SetSelection(command - 1);
    for (int c = 0; c < 4; ++c) d.SetDlgItemText(Edit(c, s), positions[c]);
}

// Compares raw bytes, padding included, so a table built for comparison should start from {}
// rather than be left uninitialised.
bool Same(const tagEXPANDPARAM& a, const tagEXPANDPARAM& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class ExpandParamDlgTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(doc_.CreateCanvas(8, 8)); }

    // Runs the script while the dialog is modal and returns the code it closed with. The script
    // has to end the dialog itself, by a button, Close or Escape. The dialog is destroyed here
    // after the result is known, so a script must not keep a pointer to it.
    int Run(const std::function<void(Dlg&)>& script, CKorvaneDoc* doc) {
        auto* dialog = new Dlg(doc);
        const int result = RunModal(dialog, [&] { script(*dialog); });
        dialog->Destroy();
        return result;
    }
    int Run(const std::function<void(Dlg&)>& script) { return Run(script, &doc_); }
    std::string Template() const { return program_ / "template/template.spr"; }

    zt_test::ScopedProgramFolder program_{{"template"}};
    zt::ScriptedMessageBoxes boxes_;
    CKorvaneDoc doc_;
};

TEST_F(ExpandParamDlgTest, ShowsTheTableAndANewDesignsZerosWithoutCommands) {
    doc_.ExpandParam().nCommand[0] = 1;
    doc_.ExpandParam().nCommand[1] = 2;
    doc_.ExpandParam().nCommand[2] = 5;  // no such command
    // Arrays count segments from 0 and the controls from 1: index 11 appears in the edit of
    // segment 12, and index 3 below in that of segment 4.
    doc_.ExpandParam().nFlwEnd[11] = 345;
    doc_.ExpandParam().nBedStart[3] = -4;
    Run([&](Dlg& d) {
        EXPECT_EQ(Command(d, 1).GetStringSelection().utf8_string(), "顺读");
        EXPECT_EQ(Command(d, 2).GetStringSelection().utf8_string(), "续片");
        // Segment 3 holds the unknown command 5, while 4 and 12 hold 0; both kinds leave the box
        // without a selection.
        for (int s : {3, 4, 12}) EXPECT_EQ(Command(d, s).GetSelection(), wxNOT_FOUND) << s;
        EXPECT_EQ(Command(d, 1).GetCount(), 2u);
        EXPECT_EQ(d.GetDlgItemText(Edit(3, 12)), "345");
        EXPECT_EQ(d.GetDlgItemText(Edit(0, 4)), "-4");
        EXPECT_EQ(d.GetDlgItemText(Edit(1, 1)), "0");
        EXPECT_EQ(d.GetTitle().utf8_string(), "展开参数设置");
        Press(&d, wxID_CANCEL);
    });
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ExpandParamDlgTest, TypingWarnsAndKeepsTheText) {
    Run([&](Dlg& d) {
        // The command is picked before the typing because the notice depends on it: with a command
        // a 0 is warned about, while segment 3 without one is warned for -5 and not for 7. Three
        // edits therefore bring two boxes.
        Command(d, 2).SetSelection(0);
        d.SetDlgItemText(Edit(0, 2), "0");
        d.SetDlgItemText(Edit(1, 3), "-5");  // segment 3 has no command
        d.SetDlgItemText(Edit(2, 3), "7");
        EXPECT_EQ(d.GetDlgItemText(Edit(0, 2)), "0");
        EXPECT_EQ(d.GetDlgItemText(Edit(1, 3)), "-5");
        Press(&d, wxID_CANCEL);
    });
    ASSERT_EQ(boxes_.shown.size(), 2u);
    EXPECT_EQ(boxes_.shown[0].text, "数据必须大于0");
    EXPECT_EQ(boxes_.shown[1].text, "数据不能小于0");
    for (const Shown& box : boxes_.shown) {
        EXPECT_EQ(box.caption, "信息");
        EXPECT_EQ(box.type, zt::MB_OK | zt::MB_ICONWARNING);
    }
    EXPECT_TRUE(Same(doc_.ExpandParam(), tagEXPANDPARAM{}));
}

TEST_F(ExpandParamDlgTest, OkRefusesInvalidRowsThenStoresAndWritesTheTemplate) {
    EXPECT_EQ(Run([&](Dlg& d) {
                  TypeRow(d, 1, 1, {"1", "100", "1", "100"});
                  // Bed start 120 is only 20 past the first row's end at 100, so OK refuses the
                  // row. 140 is 40 past it and is accepted. The bed range moves as a whole,
                  // 120-219 to 140-239, so it stays 100 long like the pattern range 1-100 and the
                  // gap is the one thing that changes.
                  TypeRow(d, 2, 2, {"120", "219", "1", "100"});
                  Press(&d, wxID_OK);
                  EXPECT_TRUE(d.IsModal());
                  d.SetDlgItemText(Edit(0, 2), "140");
                  d.SetDlgItemText(Edit(1, 2), "239");
                  Press(&d, wxID_OK);
              }),
              wxID_OK);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "No.2针板起点要大于No.1针板终点32针以上");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_EQ(boxes_.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);

    // Starting from {} sets the ten unused segments to zero, which the byte comparisons with the
    // design and the file both need.
    tagEXPANDPARAM expected{};
    expected.nCommand[0] = 1;
    expected.nCommand[1] = 2;
    expected.nBedStart[0] = 1;
    expected.nBedEnd[0] = 100;
    expected.nBedStart[1] = 140;
    expected.nBedEnd[1] = 239;
    expected.nFlwStart[0] = expected.nFlwStart[1] = 1;
    expected.nFlwEnd[0] = expected.nFlwEnd[1] = 100;
    EXPECT_TRUE(Same(doc_.ExpandParam(), expected));
    EXPECT_TRUE(doc_.IsModified());
    // Storing the table marks the design modified but adds no undo step.
    EXPECT_FALSE(doc_.UndoRing().CanUndo());
    const auto written = zt_test::ReadAll(Template());
    ASSERT_TRUE(written.has_value());
    // template.spr is the bare structure with nothing before or after it, so a change to the
    // layout of tagEXPANDPARAM changes the file as well.
    ASSERT_EQ(written->size(), sizeof expected);
    EXPECT_EQ(std::memcmp(written->data(), &expected, sizeof expected), 0);
}

TEST_F(ExpandParamDlgTest, TextThatIsNoSixteenBitNumberIsRefusedByTheFrameworkWithItsRange) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"99999", "请输入一个介于 -32768 和 32767 之间的整数。"},
        {"40000", "请输入一个介于 -32768 和 32767 之间的整数。"},
        {"12abc", "请输入一个整数。"},
    };
    for (const auto& c : cases) {
        boxes_.shown.clear();
        Run([&](Dlg& d) {
            d.SetDlgItemText(Edit(2, 6), c.text);
            Press(&d, wxID_OK);
            EXPECT_TRUE(d.IsModal());
            Press(&d, wxID_CANCEL);
        });
        // Exactly one box means that typing such text gave no notice of its own and the refusal
        // came from OK.
        ASSERT_EQ(boxes_.shown.size(), 1u) << c.text;
        EXPECT_EQ(boxes_.shown[0].text, c.message);
        EXPECT_EQ(boxes_.shown[0].caption, "信息");
        EXPECT_EQ(boxes_.shown[0].type, zt::MB_OK | zt::MB_ICONEXCLAMATION);
    }
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_FALSE(fs::exists(Template()));
}

TEST_F(ExpandParamDlgTest, ArrowsMoveBetweenTheEditsAndStopAtTheEdge) {
    // Right moves to the next column of the same segment and Down to the next segment of the same
    // column, so focus goes from (0, 1) to (1, 1) to (1, 2).
    Run([&](Dlg& d) {
        wxWindow* first = d.GetDlgItem(Edit(0, 1));
        first->SetFocus();
        EXPECT_TRUE(zt_test::SendKey(first, WXK_RIGHT));
        EXPECT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == d.GetDlgItem(Edit(1, 1)); }));
        EXPECT_TRUE(zt_test::SendKey(d.GetDlgItem(Edit(1, 1)), WXK_DOWN));
        EXPECT_TRUE(zt_test::PumpUntil([&] { return wxWindow::FindFocus() == d.GetDlgItem(Edit(1, 2)); }));
        wxWindow* corner = d.GetDlgItem(Edit(3, 12));
        corner->SetFocus();
        EXPECT_TRUE(zt_test::SendKey(corner, WXK_RIGHT));
        EXPECT_TRUE(zt_test::SendKey(corner, WXK_DOWN));
        // Focus changes can arrive later through the event loop. Pumping for a while gives a wrong
        // wrap from the last edit time to show before the check.
        zt_test::PumpFor(100);
        EXPECT_EQ(wxWindow::FindFocus(), corner);
        // The command boxes keep their own keys.
        EXPECT_FALSE(zt_test::SendKey(&Command(d, 1), WXK_DOWN));
        Press(&d, wxID_CANCEL);
    });
}

TEST_F(ExpandParamDlgTest, CloseBoxAsksOnlyAfterAChangeAndYesStoresValidRowsOnly) {
    // Unchanged: closes without a question.
    EXPECT_EQ(Run([&](Dlg& d) { d.Close(); }), wxID_CANCEL);
    EXPECT_TRUE(boxes_.shown.empty());

    // No: nothing stored.
    boxes_.Answer(zt::IDNO);
    EXPECT_EQ(Run([&](Dlg& d) {
                  TypeRow(d, 1, 1, {"1", "10", "1", "10"});
                  d.Close();
              }),
              wxID_CANCEL);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "数据发生变化,是否需要保存?");
    EXPECT_EQ(boxes_.shown[0].caption, "询问");
    EXPECT_EQ(boxes_.shown[0].type, zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION);
    EXPECT_FALSE(doc_.IsModified());

    // Yes with an invalid row: the row's message, the dialog stays; Cancel keeps it
    // open too; then Yes with valid rows stores into the design but not the template.
    boxes_.shown.clear();
    // The answers are used up in order: Yes to the first question, OK to the row's error, Cancel
    // to the second question, Yes to the third. That makes four boxes for three closes, with the
    // error at index 1.
    boxes_.Answer(zt::IDYES);
    boxes_.Answer(zt::IDOK);
    boxes_.Answer(zt::IDCANCEL);
    boxes_.Answer(zt::IDYES);
    EXPECT_EQ(Run([&](Dlg& d) {
                  // The pattern range 9 to 8 runs backwards. Corrected to 1-10 it also has the
                  // length of the bed range 1-10.
                  TypeRow(d, 5, 1, {"1", "10", "9", "8"});
                  d.Close();
                  EXPECT_TRUE(d.IsModal());
                  d.SetDlgItemText(Edit(2, 5), "1");
                  d.SetDlgItemText(Edit(3, 5), "10");
                  d.Close();
                  EXPECT_TRUE(d.IsModal());
                  d.Close();
              }),
              wxID_OK);
    ASSERT_EQ(boxes_.shown.size(), 4u);
    EXPECT_EQ(boxes_.shown[1].text, "NO.5花样终点小于花样起点");
    EXPECT_EQ(doc_.ExpandParam().nCommand[4], 1);
    EXPECT_EQ(doc_.ExpandParam().nFlwEnd[4], 10);
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_FALSE(fs::exists(Template()));
}

TEST_F(ExpandParamDlgTest, EscapeAndCancelStoreNothing) {
    EXPECT_EQ(Run([&](Dlg& d) {
                  TypeRow(d, 1, 1, {"1", "10", "1", "10"});
                  // Unlike the close box, Escape asks nothing even after a change, so no answer is
                  // queued for it.
                  zt_test::SendKey(d.GetDlgItem(Edit(0, 1)), WXK_ESCAPE);
              }),
              wxID_CANCEL);
    EXPECT_TRUE(Same(doc_.ExpandParam(), tagEXPANDPARAM{}));
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(ExpandParamDlgTest, OkWithoutADesignSaysTheTableWasNotWritten) {
    // With a null design there is nowhere to store the table. OK then reports the failed write and
    // the dialog ends as cancelled, so the caller sees no success.
    EXPECT_EQ(Run([&](Dlg& d) { Press(&d, wxID_OK); }, nullptr), wxID_CANCEL);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "写展开数据失败");
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_FALSE(fs::exists(Template()));
}

}  // namespace expand_param_dlg_test
}  // namespace korvane
