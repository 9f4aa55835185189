#include "platform/ui/mfc/zt_dialog.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <algorithm>

#include "platform/win/message_box.h"
#include "tests/support/gui_harness.h"

namespace zt_dialog_test {

using zt::ui::CDataExchange;
using zt::ui::ZtDialog;

constexpr int kCount = 1131;  // an edit checked against 0-9999
constexpr int kName = 1150;
constexpr int kShort = 1151;
constexpr int kByte = 1152;
constexpr int kUnsigned = 1153;
constexpr int kSized = 1265;
// The three radio buttons use this id and the next two, 1233 to 1235.
constexpr int kFirstRadio = 1233;

// One control for each kind of exchange, with variables of different widths and signs behind the
// edits. The variables are public so that tests can compare them with the controls.
class TestDialog : public ZtDialog<wxDialog> {
public:
    TestDialog() : ZtDialog(nullptr, wxID_ANY, "Test", wxPoint(100, 100), wxSize(360, 320)) {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        for (int id : {kCount, kName, kShort, kByte, kUnsigned}) sizer->Add(new wxTextCtrl(this, id, ""));
        sizer->Add(new wxCheckBox(this, kSized, "设置尺寸"));
        // wxRB_GROUP starts the group, and the two buttons after it join because they lack the
        // flag.
        sizer->Add(new wxRadioButton(this, kFirstRadio, "正常坐标", wxDefaultPosition, wxDefaultSize, wxRB_GROUP));
        sizer->Add(new wxRadioButton(this, kFirstRadio + 1, "垂直方向顶点为定点"));
        sizer->Add(new wxRadioButton(this, kFirstRadio + 2, "水平方向顶点为定点"));
        sizer->Add(new wxButton(this, zt::ui::ToWxId(zt::IDOK), "确定(&O)"));
        sizer->Add(new wxButton(this, zt::ui::ToWxId(zt::IDCANCEL), "取消(&C)"));
        SetSizer(sizer);
        // Counts text events from all the edits, which shows whether loading values stays silent.
        Bind(wxEVT_TEXT, [this](wxCommandEvent&) { ++textEvents; });
    }

    // Runs in both directions, as pDX tells. Each range check directly follows the exchange of its
    // own variable, and the order of the fields decides which error is reported first: with a bad
    // count, the name below is not read.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, kCount, count);
        DDV_MinMaxInt(pDX, count, 0, 9999);
        DDX_Text(pDX, kName, name);
        DDX_Text(pDX, kShort, shortValue);
        DDX_Text(pDX, kByte, byteValue);
        DDX_Text(pDX, kUnsigned, unsignedValue);
        DDV_MinMaxUInt(pDX, unsignedValue, 1, 500);
        DDX_Check(pDX, kSized, sized);
        DDX_Radio(pDX, kFirstRadio, base);
    }

    int32_t count = 5;
    std::string name = "ab";
    int16_t shortValue = -3;
    uint8_t byteValue = 200;
    uint32_t unsignedValue = 17;
    int sized = 1;
    // The index within the group, not an id: 2 stands for button 1235.
    int base = 2;
    int textEvents = 0;
};

// Null when the control does not exist or is no text control.
wxTextCtrl* Edit(wxWindow* dialog, int id) { return dynamic_cast<wxTextCtrl*>(zt::ui::FindDlgItem(dialog, id)); }

// Sends the click straight to the button's handlers, which have finished when this returns. No
// pointer, focus or visible window is needed.
void Press(wxWindow* dialog, int id) {
    wxCommandEvent click(wxEVT_BUTTON, zt::ui::ToWxId(id));
    click.SetEventObject(zt::ui::FindDlgItem(dialog, id));
    zt::ui::FindDlgItem(dialog, id)->ProcessWindowEvent(click);
}

TEST(ZtDialogTest, InitLoadsTheControlsWithoutNotifications) {
    auto* dialog = new TestDialog;
    dialog->Show();
    EXPECT_EQ(dialog->GetDlgItemText(kCount), "5");
    EXPECT_EQ(dialog->GetDlgItemText(kName), "ab");
    EXPECT_EQ(dialog->GetDlgItemText(kShort), "-3");
    EXPECT_EQ(dialog->GetDlgItemText(kByte), "200");
    EXPECT_EQ(dialog->IsDlgButtonChecked(kSized), zt::ui::BST_CHECKED);
    EXPECT_EQ(dialog->GetCheckedRadioButton(kFirstRadio, kFirstRadio + 2), kFirstRadio + 2);
    EXPECT_EQ(dialog->textEvents, 0);  // loading is not typing
    // With this style, command events from the controls do not travel on to the parent of the
    // dialog.
    EXPECT_TRUE(dialog->GetExtraStyle() & wxWS_EX_BLOCK_EVENTS);

    // Outside UpdateData an edit's new text is announced, as EN_CHANGE is.
    dialog->SetDlgItemText(kName, "花型");
    EXPECT_EQ(dialog->textEvents, 1);
    EXPECT_EQ(dialog->GetDlgItemText(kName), "花型");
    dialog->Destroy();
}

TEST(ZtDialogTest, OutOfRangeValueIsReportedAndTheModalDialogStaysOpen) {
    zt::ScriptedMessageBoxes boxes;
    auto* dialog = new TestDialog;
    wxTimer guard;  // never leave a test inside a modal loop
    // Should the dialog fail to close, the timer ends it with wxID_ABORT, and the check on
    // ShowModal's result fails instead of hanging.
    guard.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { dialog->EndModal(wxID_ABORT); });
    guard.StartOnce(zt_test::kHangLimitMs);

    bool stayedOpen = false;
    bool focusBack = false;
    long selFrom = -1, selTo = -1;
    int32_t countAfterFailure = 0;
    std::string nameAfterFailure;
    // ShowModal does not return until the dialog ends, so the steps are queued beforehand and run
    // inside its event loop.
    wxTheApp->CallAfter([&] {
        dialog->SetDlgItemText(kCount, "10000");
        dialog->SetDlgItemText(kName, "zz");
        Press(dialog, zt::IDOK);
        stayedOpen = dialog->IsModal();
        focusBack = wxWindow::FindFocus() == Edit(dialog, kCount);
        Edit(dialog, kCount)->GetSelection(&selFrom, &selTo);
        // The variables are copied now, between the two presses, because the second OK overwrites
        // them.
        countAfterFailure = dialog->count;
        nameAfterFailure = dialog->name;
        // Only the count is corrected. The name edit still holds "zz", which the second exchange
        // then takes.
        dialog->SetDlgItemText(kCount, "9999");
        Press(dialog, zt::IDOK);
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_OK);
    // Stopped before the dialog is destroyed, as the handler uses it.
    guard.Stop();

    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "请输入一个介于 0 和 9999 之间的整数。");
    EXPECT_EQ(boxes.shown[0].caption, "信息");
    EXPECT_EQ(boxes.shown[0].type, zt::MB_OK | zt::MB_ICONEXCLAMATION);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(focusBack);
    EXPECT_EQ(selFrom, 0);
    EXPECT_EQ(selTo, 5);  // the whole "10000"
    EXPECT_EQ(countAfterFailure, 10000);  // taken, then refused by the check
    EXPECT_EQ(nameAfterFailure, "ab");   // the exchange stopped at the failure
    EXPECT_EQ(dialog->count, 9999);
    EXPECT_EQ(dialog->name, "zz");
    dialog->Destroy();
}

TEST(ZtDialogTest, NumbersMustBeWholeAndFitTheirVariable) {
    struct Case {
        int id;
        const char* text;
        const char* message;  // nullptr: accepted
    };
    // A number too large for a short or a byte is refused with the range of that type, other bad
    // texts with a general message. The unsigned 0 fits its variable but fails the check for 1 to
    // 500, and stays in the variable. An accepted case must therefore not come after it; the count
    // cases can, since count is exchanged earlier and fails first.
    const Case cases[] = {
        {kShort, " -32768 ", nullptr},
        {kShort, "32768", "请输入一个介于 -32768 和 32767 之间的整数。"},
        {kShort, "-99999", "请输入一个介于 -32768 和 32767 之间的整数。"},
        {kShort, "12a", "请输入一个整数。"},
        {kShort, "", "请输入一个整数。"},
        {kShort, "1 2", "请输入一个整数。"},
        {kByte, "255", nullptr},
        {kByte, "256", "请输入一个介于 0 和 255 之间的整数。"},
        {kByte, "-1", "请输入一个介于 0 和 255 之间的整数。"},
        {kUnsigned, "500", nullptr},
        {kUnsigned, "-5", "请输入一个正整数。"},
        {kUnsigned, "99999999999", "请输入一个正整数。"},
        {kUnsigned, "0", "请输入一个介于 1 和 500 之间的整数。"},
        {kCount, "-1", "请输入一个介于 0 和 9999 之间的整数。"},
        {kCount, "4294967296", "请输入一个整数。"},
    };
    auto* dialog = new TestDialog;
    dialog->Show();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.id));
        // A new recorder for each case, so the number of boxes shown starts at zero.
        zt::ScriptedMessageBoxes boxes;
        ASSERT_TRUE(dialog->UpdateData(false));  // every field valid again
        dialog->SetDlgItemText(c.id, c.text);
        EXPECT_EQ(dialog->UpdateData(true), c.message == nullptr);
        if (c.message == nullptr) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, c.message);
            EXPECT_EQ(boxes.shown[0].caption, "信息");
        }
    }
    // The last accepted values: a text that did not fit its variable, like 32768 or 256, left the
    // variable as it was.
    EXPECT_EQ(dialog->shortValue, -32768);
    EXPECT_EQ(dialog->byteValue, 255);
    EXPECT_EQ(dialog->unsignedValue, 0u);  // as MFC: taken, then refused by the range check
    dialog->Destroy();
}

TEST(ZtDialogTest, ANarrowDialogComesUpWideEnoughForItsTitle) {
    for (const char* title : {"检查结果", "纱嘴填充 first.yms", "x"}) {
        SCOPED_TRACE(title);
        auto* dialog = new ZtDialog<wxDialog>(nullptr, wxID_ANY, wxString::FromUTF8(title));
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxButton(dialog, wxID_OK, "OK"), 0, wxALL, 4);
        dialog->SetSizerAndFit(sizer);
        dialog->Move(600, 300);
        // Measured after fitting and before showing, because showing is the step that may widen
        // the dialog.
        const wxRect fitted = dialog->GetRect();
        const int needed = zt::ui::TitleBarWidth(dialog, dialog->GetTitle());
        dialog->Show();
        const wxRect shown = dialog->GetRect();
        // The width grows only when the title needs more than the contents: contents of 90 with a
        // title of 140 give 140, and a title of 60 leaves 90. Height and position stay.
        EXPECT_EQ(shown.width, std::max(fitted.width, needed));
        EXPECT_EQ(shown.height, fitted.height);
        EXPECT_EQ(shown.GetPosition(), fitted.GetPosition());
        dialog->Destroy();
    }
    // The measure itself grows with the title.
    auto* dialog = new ZtDialog<wxDialog>(nullptr, wxID_ANY, "t");
    // Four more characters must add more than 20 pixels, so a fixed width or mere rounding does
    // not pass.
    EXPECT_GT(zt::ui::TitleBarWidth(dialog, wxString::FromUTF8("纱嘴填充纱嘴填充")),
              zt::ui::TitleBarWidth(dialog, wxString::FromUTF8("纱嘴填充")) + 20);
    EXPECT_EQ(zt::ui::TitleBarWidth(dialog, wxString()), 0);
    dialog->Destroy();
}

TEST(ZtDialogTest, CheckAndRadioRoundTrip) {
    auto* dialog = new TestDialog;
    dialog->Show();
    dialog->CheckDlgButton(kSized, zt::ui::BST_UNCHECKED);
    dialog->CheckRadioButton(kFirstRadio, kFirstRadio + 2, kFirstRadio + 1);
    ASSERT_TRUE(dialog->UpdateData(true));
    EXPECT_EQ(dialog->sized, 0);
    // The middle button, 1234, lies one after the first, so the index is 1.
    EXPECT_EQ(dialog->base, 1);
    EXPECT_EQ(dialog->GetCheckedRadioIndex(kFirstRadio, kFirstRadio + 2, 3), 1);

    dialog->base = 0;
    dialog->sized = 1;
    dialog->UpdateData(false);
    EXPECT_EQ(dialog->GetCheckedRadioButton(kFirstRadio, kFirstRadio + 2), kFirstRadio);
    // Checking the first button must also clear the one that was checked before the load.
    EXPECT_EQ(dialog->IsDlgButtonChecked(kFirstRadio + 2), zt::ui::BST_UNCHECKED);
    EXPECT_EQ(dialog->IsDlgButtonChecked(kSized), zt::ui::BST_CHECKED);
    dialog->Destroy();
}

TEST(ZtDialogTest, ItemIntegersTakeTheLeadingDigits) {
    struct Case {
        const char* text;
        bool isSigned;
        uint32_t value;
        bool translated;
    };
    // Leading blanks and a sign are accepted, and reading stops at the first other character.
    // Without a digit, or when the number does not fit, the value is 0 and the flag false. The
    // signed limits are uneven: 2147483648 is one too large, while -2147483648 still fits and has
    // the bits 0x80000000.
    const Case cases[] = {
        {"12abc", true, 12, true},   {"  -7x", true, uint32_t(-7), true}, {"+8", true, 8, true},
        {"abc", true, 0, false},     {"-", true, 0, false},               {"", true, 0, false},
        {"-7", false, 0, false},     {"4294967295", false, 4294967295u, true},
        {"2147483648", true, 0, false}, {"-2147483648", true, 0x80000000u, true},
    };
    auto* dialog = new TestDialog;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialog->SetDlgItemText(kName, c.text);
        // Starts as the opposite of what is expected, so a call that leaves the flag untouched
        // fails.
        bool translated = !c.translated;
        EXPECT_EQ(dialog->GetDlgItemInt(kName, &translated, c.isSigned), c.value);
        EXPECT_EQ(translated, c.translated);
    }
    // The same 32 bits written twice: as signed they read -45, as unsigned 4294967296 - 45 =
    // 4294967251.
    dialog->SetDlgItemInt(kName, uint32_t(-45));
    EXPECT_EQ(dialog->GetDlgItemText(kName), "-45");
    dialog->SetDlgItemInt(kName, uint32_t(-45), false);
    EXPECT_EQ(dialog->GetDlgItemText(kName), "4294967251");
    dialog->Destroy();
}

TEST(ZtDialogTest, OkAndCancelIdsAndEnding) {
    auto* dialog = new TestDialog;
    // The Windows ids are translated on lookup, so callers can pass IDOK while the button carries
    // wx's own id.
    EXPECT_EQ(dialog->GetDlgItem(zt::IDOK)->GetId(), wxID_OK);
    EXPECT_EQ(dialog->GetDlgItem(zt::IDCANCEL)->GetId(), wxID_CANCEL);
    EXPECT_EQ(dialog->GetDlgItem(4711), nullptr);
    dialog->EnableDlgItem(kName, false);
    EXPECT_FALSE(dialog->GetDlgItem(kName)->IsEnabled());

    // A modeless dialog is hidden by Cancel and by a valid OK, not destroyed.
    dialog->Show();
    Press(dialog, zt::IDCANCEL);
    EXPECT_FALSE(dialog->IsShown());
    dialog->Show();
    // Within 0 to 9999, so the exchange succeeds and OK may close the dialog.
    dialog->SetDlgItemText(kCount, "77");
    Press(dialog, zt::IDOK);
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(dialog->count, 77);
    dialog->Destroy();
}

// Only an OK button: Escape must still cancel, never take the values.
class OkOnlyDialog : public ZtDialog<wxDialog> {
public:
    OkOnlyDialog() : ZtDialog(nullptr, wxID_ANY, "OK only") {
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxButton(this, wxID_OK, "确定(&O)"));
        SetSizer(sizer);
    }
    // Does not call the base class, so an OK would leave the dialog open; that it is hidden
    // afterwards comes from cancelling.
    void OnOK() override { ++oks; }
    void OnCancel() override {
        ++cancels;
        // The base class does the actual closing, which the test checks as well.
        ZtDialog::OnCancel();
    }
    int oks = 0;
    int cancels = 0;
};

TEST(ZtDialogTest, EscapeCancelsAlsoWithoutACancelButton) {
    auto* dialog = new OkOnlyDialog;
    dialog->Show();
    zt_test::SendKey(dialog->GetDlgItem(zt::IDOK), WXK_ESCAPE);
    EXPECT_EQ(dialog->cancels, 1);
    EXPECT_EQ(dialog->oks, 0);
    EXPECT_FALSE(dialog->IsShown());
    dialog->Destroy();
}

// A page inside another window instead of a dialog of its own. It counts the clicks it handles and
// how often it is initialised.
class TestPage : public ZtDialog<wxPanel> {
public:
    explicit TestPage(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
        new wxButton(this, 1501, "+");
        // The handler does not call Skip, so a click it has handled goes no further up.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ++clicks; }, 1501);
    }
    bool OnInitDialog() override {
        ++inits;
        return ZtDialog::OnInitDialog();
    }
    int clicks = 0;
    int inits = 0;
};

TEST(ZtDialogTest, ChildPageKeepsItsNotificationsToItself) {
    auto* frame = new wxFrame(nullptr, wxID_ANY, "host");
    int reachedFrame = 0;
    frame->Bind(wxEVT_BUTTON, [&](wxCommandEvent&) { ++reachedFrame; });
    auto* page = new TestPage(frame);
    // The page is started by an explicit call here, and the count shows that it is initialised
    // once, not again.
    page->InitDialog();
    EXPECT_EQ(page->inits, 1);
    Press(page, 1501);
    EXPECT_EQ(page->clicks, 1);
    // The frame listens for clicks of any button, so one that got past the page would be counted
    // here.
    EXPECT_EQ(reachedFrame, 0);
    frame->Destroy();
}

}  // namespace zt_dialog_test
