// Command 36008 "纱嘴起始位置(&P)" on an open design: the carrier start-side dialog shows
// the design's sides and its used carriers in red, OK stores a change once without an
// undo step, the close box asks only after a change, and Cancel stores nothing.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>


#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/gauze_pos_dlg.h"
#include "korvane/document/doc_change.h"
#include "korvane/document/side_files.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "tests/korvane/app/modal_answer.h"
#include "tests/korvane/view/pattern_tool_window.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"
#include "tests/support/temp_folder.h"
#include "ulmo/model/zt_opt.h"

namespace korvane {
namespace gauze_pos_command_test {

constexpr int kGauzePos = 36008;
using Dlg = CGauzePosDlg;
using Sides = CGauzePosDlg::Sides;

// Counts the design's change notices: one per store.
class ChangeCounter : public DocListener {
public:
    void OnDocChanged(const DocChange&) override { ++changes; }
    int changes = 0;
};

// How many pixels of a window on the screen are plainly red.
int RedPixels(wxWindow* window) {
    const wxSize size = window->GetClientSize();
    int red = 0;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const wxPoint p = zt_test::ScreenPoint(window, wxPoint(x, y));
            const uint32_t pixel = zt_test::SampleScreen(p.x, p.y);
            if (pixel == zt_test::kNoPixel) continue;
            const uint32_t r = pixel >> 16 & 0xFF, g = pixel >> 8 & 0xFF, b = pixel & 0xFF;
            if (r >= 0xC0 && g < 0x60 && b < 0x60) ++red;
        }
    }
    return red;
}

class GauzePosCommandTest : public korvane_test::PatternToolWindow {
protected:
    void SetUp() override {
        PatternToolWindow::SetUp();
        view_->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == view_; }));
        Doc().AddListener(&counter_);
    }
    void TearDown() override {
        Doc().RemoveListener(&counter_);
        PatternToolWindow::TearDown();
    }

    // Runs the command; `script` runs on its dialog once it is modal, then `button` is
    // pressed (a dialog the script ended only hides). False when the dialog never came.
    bool OpenDialog(const std::function<void(Dlg&)>& script, int button = zt::IDCANCEL) {
        korvane_test::ModalAnswer<Dlg> answer(script, button);
        return zt::ui::SendCommand(kGauzePos, frame_) && answer.answered;
    }
    static bool Left(Dlg& dialog, int carrier) {
        return zt::ui::IsDlgButtonChecked(&dialog, Dlg::IDC_LEFT_FIRST + carrier - 1) != 0 &&
               zt::ui::IsDlgButtonChecked(&dialog, Dlg::IDC_RIGHT_FIRST + carrier - 1) == 0;
    }
    static void Choose(Dlg& dialog, int id) { zt::ui::CheckDlgButton(&dialog, id, zt::ui::BST_CHECKED); }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& box : messages_.shown) shown.push_back(box.caption + ": " + box.text);
        return shown;
    }
    // A design whose rows 1 and 2 knit with carriers 3 and 11 (carrier 9) up to its end row 3.
    void UseCarriers3And11() {
        Doc().GetOptData()[ZT_OPT::kGauze1] = 3;
        Doc().GetOptData()[kStripStride + ZT_OPT::kGauze1] = 11;
        Doc().GetOptData()[2 * kStripStride + ZT_OPT::kEndMark] = 1;
    }
    // The design as it stands before the dialog: sides, not modified, no notice yet.
    void Unmodified() {
        Doc().SetModifiedFlag(false);
        counter_.changes = 0;
        messages_.shown.clear();
    }

    ChangeCounter counter_;
};

TEST_F(GauzePosCommandTest, UsedCarriersAreNamedInRed) {
    UseCarriers3And11();
    Doc().GauzeStartSides()[2] = 1;  // red whatever side it starts on
    std::vector<std::string> names;
    std::vector<int> redOnScreen(16, 0);
    ASSERT_TRUE(OpenDialog([&](Dlg& dialog) {
        for (int i = 0; i < 16; ++i) names.push_back(zt::ui::GetDlgItemText(&dialog, Dlg::IDC_NAME_FIRST + i));
        wxWindow* three = zt::ui::FindDlgItem(&dialog, Dlg::IDC_NAME_FIRST + 2);
        EXPECT_TRUE(zt_test::PumpUntil([&] { return dialog.IsShownOnScreen() && RedPixels(three) > 0; }));
        for (int i = 0; i < 16; ++i) redOnScreen[i] = RedPixels(zt::ui::FindDlgItem(&dialog, Dlg::IDC_NAME_FIRST + i));
        EXPECT_EQ(zt::ui::FindDlgItem(&dialog, Dlg::IDC_NAME_FIRST + 8)->GetForegroundColour(), wxColour(255, 0, 0));
        EXPECT_FALSE(Left(dialog, 3));
    }));
    EXPECT_EQ(names, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "11", "12", "13", "14", "15",
                                               "16", "17", "18"}));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(redOnScreen[i] > 0, i == 2 || i == 8) << names[i];
}

// A .pos holding 2 for carrier 5 shows carrier 5 on the left; the design's other sides
// (carriers 9-16 start on the right in a new design) are shown as they are.
TEST_F(GauzePosCommandTest, APosSideOfTwoShowsOnTheLeft) {
    zt_test::TempFolder folder;
    const std::string base = folder.Path() + "/design";
    std::vector<uint8_t> pos(16, 1);
    pos[4] = 2;
    ASSERT_TRUE(zt::WriteFileAtomic(base + ".pos", pos));
    ASSERT_EQ(ReadPosFile(Doc(), base), 1);
    std::vector<bool> left;
    ASSERT_TRUE(OpenDialog([&](Dlg& dialog) {
        for (int c = 1; c <= 16; ++c) left.push_back(Left(dialog, c));
    }));
    std::vector<bool> want(16, false);
    want[4] = true;
    EXPECT_EQ(left, want);
}

// OK stores the choice once: the design is marked modified and told once, and no undo
// step is pushed. Cancel after a change stores nothing.
TEST_F(GauzePosCommandTest, OkStoresOnceWithoutAnUndoStepAndCancelStoresNothing) {
    const Sides before = Doc().GauzeStartSides();
    Unmodified();
    const int steps = Steps();
    ASSERT_TRUE(OpenDialog([&](Dlg& dialog) {
        Choose(dialog, Dlg::IDC_RIGHT_FIRST + 1);  // carrier 2
        Choose(dialog, Dlg::IDC_LEFT_FIRST + 15);  // carrier 16
    }));
    EXPECT_EQ(Doc().GauzeStartSides(), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(counter_.changes, 0);

    ASSERT_TRUE(OpenDialog([&](Dlg& dialog) {
        Choose(dialog, Dlg::IDC_RIGHT_FIRST + 1);
        Choose(dialog, Dlg::IDC_LEFT_FIRST + 15);
    }, zt::IDOK));
    Sides want = before;
    want[1] = 1;
    want[15] = 0;
    EXPECT_EQ(Doc().GauzeStartSides(), want);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(counter_.changes, 1);
    EXPECT_EQ(Steps(), steps);
    EXPECT_TRUE(messages_.shown.empty());
}

// The close box: without a change it closes at once; after one it asks, Cancel keeps
// the dialog open, No closes leaving the design as it was, Yes stores.
TEST_F(GauzePosCommandTest, TheCloseBoxAsksOnlyAfterAChange) {
    const Sides before = Doc().GauzeStartSides();
    Unmodified();
    bool open = true;
    ASSERT_TRUE(OpenDialog([&](Dlg& dialog) {
        dialog.Close();
        open = dialog.IsModal();
    }));
    EXPECT_FALSE(open);
    EXPECT_TRUE(messages_.shown.empty());

    const std::string asked = "询问: 数据发生变化,是否需要保存?";
    ASSERT_TRUE(OpenDialog([&](Dlg& dialog) {
        Choose(dialog, Dlg::IDC_RIGHT_FIRST + 4);
        messages_.Answer(zt::IDCANCEL);
        dialog.Close();
        EXPECT_TRUE(dialog.IsModal());
        messages_.Answer(zt::IDNO);
        dialog.Close();
        open = dialog.IsModal();
    }));
    EXPECT_FALSE(open);
    EXPECT_EQ(Shown(), (std::vector<std::string>{asked, asked}));
    ASSERT_EQ(messages_.shown.size(), 2u);
    EXPECT_EQ(messages_.shown[0].type, zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION);
    EXPECT_EQ(Doc().GauzeStartSides(), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_EQ(counter_.changes, 0);

    ASSERT_TRUE(OpenDialog([&](Dlg& dialog) {
        Choose(dialog, Dlg::IDC_RIGHT_FIRST + 4);
        messages_.Answer(zt::IDYES);
        dialog.Close();
    }));
    EXPECT_EQ(Doc().GauzeStartSides()[4], 1);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(counter_.changes, 1);
}

// Without a design the dialog shows every carrier on the left, and OK says it cannot
// store and stays open.
TEST(GauzePosDlgWithoutDesign, OkSaysItCannotStoreAndStaysOpen) {
    zt::ScriptedMessageBoxes messages;
    auto* dialog = new Dlg(nullptr);
    dialog->Show();
    ASSERT_TRUE(zt_test::PumpUntil([&] { return dialog->IsShownOnScreen(); }));
    for (int c = 0; c < 16; ++c)
        EXPECT_NE(zt::ui::IsDlgButtonChecked(dialog, Dlg::IDC_LEFT_FIRST + c), 0u) << c + 1;
    number_test::Press(dialog, wxID_OK);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].caption, "信息");
    EXPECT_EQ(messages.shown[0].text, "保存纱嘴起始位置失败");
    EXPECT_EQ(messages.shown[0].type, zt::MB_OK | zt::MB_ICONERROR);
    EXPECT_TRUE(dialog->IsShown());
    dialog->Destroy();
}

}  // namespace gauze_pos_command_test
}  // namespace korvane
