// The code pad: each button's label and code, the Escape key, and the pad hidden
// before the host hears of the code.

#include "korvane/dialogs/code_pad_dlg.h"

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/frame.h>

#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace code_pad_dlg_test {

// Records the codes and whether the pad was still shown when each arrived.
class PadHost : public zt::MessageRecorder {
public:
    // Visibility has to be noted at the moment of the send: once the press has returned, the pad
    // is hidden whichever order was used.
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override {
        shownWhenSent.push_back(pad != nullptr && pad->IsShown());
        return MessageRecorder::Send(msg, wParam, lParam);
    }
    wxWindow* pad = nullptr;
    std::vector<bool> shownWhenSent;
};

// The pad is a child of the frame, so destroying the frame in TearDown takes the pad with it and
// the tests never destroy it themselves.
class CCodePadDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        parent_ = new wxFrame(nullptr, wxID_ANY, "host");
        pad_ = new CCodePadDlg(parent_, &host_);
        host_.pad = pad_;
    }
    void TearDown() override { parent_->Destroy(); }

    // Null when no button has the label, which is also how the absence of a "10" is checked.
    wxButton* ButtonLabelled(const std::string& label) {
        for (wxWindow* child : pad_->GetChildren()) {
            auto* button = dynamic_cast<wxButton*>(child);
            if (button != nullptr && button->GetLabel().utf8_string() == label) return button;
        }
        return nullptr;
    }

    wxFrame* parent_ = nullptr;
    CCodePadDlg* pad_ = nullptr;
    PadHost host_;
};

TEST_F(CCodePadDlgTest, EachButtonHidesThePadAndSendsItsCode) {
    EXPECT_FALSE(pad_->IsShown());  // created hidden
    struct Case { const char* label; zt::WPARAM code; };
    // Label and code part ways after 8: there is no "10", labels 11 to 18 send two less than they
    // show (11 sends 9, 18 sends 16), "9" sends 17 and "ESC" sends 255.
    const std::vector<Case> cases{{"0", 0},   {"1", 1},   {"2", 2},   {"3", 3},   {"4", 4},   {"5", 5},
                                  {"6", 6},   {"7", 7},   {"8", 8},   {"11", 9},  {"12", 10}, {"13", 11},
                                  {"14", 12}, {"15", 13}, {"16", 14}, {"17", 15}, {"18", 16}, {"9", 17},
                                  {"ESC", 255}};
    for (const Case& c : cases) {
        wxButton* button = ButtonLabelled(c.label);
        ASSERT_NE(button, nullptr) << c.label;
        // The previous press hid the pad, so it is shown again, and the sent list is emptied so
        // that exactly one message belongs to this button.
        pad_->Show();
        host_.sent.clear();
        number_test::Press(pad_, button->GetId());
        EXPECT_FALSE(pad_->IsShown()) << c.label;
        ASSERT_EQ(host_.sent.size(), 1u) << c.label;
        EXPECT_EQ(host_.sent[0].msg, zt::WM_USER + 105);
        EXPECT_EQ(host_.sent[0].wParam, c.code) << c.label;
        EXPECT_EQ(host_.sent[0].lParam, 0);
    }
    // shownWhenSent is not emptied in the loop, so it holds one entry per case, each false when
    // the pad was hidden first.
    EXPECT_EQ(host_.shownWhenSent, std::vector<bool>(cases.size(), false));
    EXPECT_EQ(ButtonLabelled("10"), nullptr);
}

TEST_F(CCodePadDlgTest, TheEscapeKeyActsAsEsc) {
    pad_->Show();
    EXPECT_TRUE(zt_test::SendKey(pad_, WXK_ESCAPE));
    EXPECT_FALSE(pad_->IsShown());
    ASSERT_EQ(host_.sent.size(), 1u);
    EXPECT_EQ(host_.sent[0].wParam, 255u);
    // Other keys send nothing.
    pad_->Show();
    // A digit key is no shortcut for its button: the pad stays up and the count stays at the one
    // message from Escape.
    EXPECT_FALSE(zt_test::SendKey(pad_, '5'));
    EXPECT_TRUE(pad_->IsShown());
    EXPECT_EQ(host_.sent.size(), 1u);
}

// host_ still exists after being detached, so a message sent to it by mistake would be recorded.
// Hiding must work without a host.
TEST_F(CCodePadDlgTest, WithoutAHostNothingIsSent) {
    pad_->SetHost(nullptr);
    pad_->Show();
    number_test::Press(pad_, CCodePadDlg::IDC_ESC);
    EXPECT_FALSE(pad_->IsShown());
    EXPECT_TRUE(host_.sent.empty());
}

}  // namespace code_pad_dlg_test
}  // namespace korvane
