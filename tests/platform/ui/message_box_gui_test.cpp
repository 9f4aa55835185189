#include "platform/ui/message_box_gui.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include "platform/win/message_box.h"
#include "tests/support/gui_harness.h"
#include "tests/support/shown_windows.h"

namespace message_box_gui_test {

// Records the message dialog wx is about to show and answers it without showing it.
class MessageDialogSpy : public wxModalDialogHook {
public:
    MessageDialogSpy() { Register(); }
    int answer = wxID_OK;
    wxString text, caption, ok, cancel, yes, no;
    long style = 0;

protected:
    int Enter(wxDialog* dialog) override {
        auto* box = dynamic_cast<wxMessageDialog*>(dialog);
        if (box == nullptr) return wxID_NONE;
        text = box->GetMessage();
        caption = box->GetCaption();
        style = box->GetMessageDialogStyle();
        ok = box->GetOKLabel();
        cancel = box->GetCancelLabel();
        yes = box->GetYesLabel();
        no = box->GetNoLabel();
        return answer;
    }
};

// wxGTK hands the labels to GTK with its own mnemonic mark: "(&Y)" reads back as "(_Y)".
TEST(MessageBoxGuiTest, InstalledHandlerShowsTheBoxWithChineseButtons) {
    zt::ui::InstallGuiMessageBoxes();
    MessageDialogSpy spy;
    spy.answer = wxID_NO;
    EXPECT_EQ(zt::MessageBox("保存修改吗?", "询问", zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION), zt::IDNO);
    EXPECT_EQ(spy.text.utf8_string(), "保存修改吗?");
    EXPECT_EQ(spy.caption.utf8_string(), "询问");
    EXPECT_EQ(spy.yes.utf8_string(), "是(_Y)");
    EXPECT_EQ(spy.no.utf8_string(), "否(_N)");
    EXPECT_EQ(spy.cancel.utf8_string(), "取消");
    EXPECT_TRUE(spy.style & wxICON_QUESTION);
    EXPECT_TRUE(spy.style & wxCANCEL);
    EXPECT_TRUE(spy.style & wxSTAY_ON_TOP);
    zt::SetMessageBoxHandler({});
}

TEST(MessageBoxGuiTest, TypeBitsGiveButtonsIconsDefaultsAndResults) {
    struct Case {
        uint32_t type;
        int wxAnswer;
        long mustHave;
        long mustNotHave;
        int result;
    };
    const Case cases[] = {
        {zt::MB_OK, wxID_OK, wxOK | wxICON_NONE, wxCANCEL | wxYES_NO, zt::IDOK},
        {zt::MB_OK | zt::MB_ICONINFORMATION, wxID_OK, wxICON_INFORMATION, wxICON_NONE, zt::IDOK},
        {zt::MB_OK | zt::MB_ICONWARNING, wxID_OK, wxICON_WARNING, 0, zt::IDOK},
        {zt::MB_OK | zt::MB_ICONERROR, wxID_OK, wxICON_ERROR, 0, zt::IDOK},
        {zt::MB_OKCANCEL | zt::MB_DEFBUTTON2, wxID_CANCEL, wxOK | wxCANCEL | wxCANCEL_DEFAULT, 0, zt::IDCANCEL},
        {zt::MB_YESNO | zt::MB_DEFBUTTON2, wxID_YES, wxYES_NO | wxNO_DEFAULT, wxCANCEL, zt::IDYES},
        {zt::MB_YESNO, wxID_CANCEL, wxYES_NO, wxNO_DEFAULT, zt::IDNO},  // closed: No
        {zt::MB_YESNOCANCEL | zt::MB_DEFBUTTON3, wxID_CANCEL, wxYES_NO | wxCANCEL | wxCANCEL_DEFAULT, 0,
         zt::IDCANCEL},
        {zt::MB_RETRYCANCEL, wxID_OK, wxOK | wxCANCEL, 0, zt::IDRETRY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MessageDialogSpy spy;
        spy.answer = c.wxAnswer;
        EXPECT_EQ(zt::ui::ShowMessageDialog("t", "信息", c.type), c.result);
        EXPECT_EQ(spy.style & c.mustHave, c.mustHave);
        EXPECT_EQ(spy.style & c.mustNotHave, 0);
        if ((c.type & 0xF) == zt::MB_RETRYCANCEL) {
            EXPECT_EQ(spy.ok.utf8_string(), "重试(_R)");
        } else if ((c.type & 0xF) == zt::MB_OK || (c.type & 0xF) == zt::MB_OKCANCEL) {
            EXPECT_EQ(spy.ok.utf8_string(), "确定");
        }
    }
}

// Whether the window's _NET_WM_STATE asks to be kept above the others.
bool KeptAbove(Display* display, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool above = false;
    if (XGetWindowProperty(display, window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &after, &data) == Success &&
        data != nullptr) {
        const Atom wanted = XInternAtom(display, "_NET_WM_STATE_ABOVE", False);
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count; ++i) above = above || atoms[i] == wanted;
    }
    if (data != nullptr) XFree(data);
    return above;
}

// The box as the X server shows it: its window, whether it is the topmost shown
// top-level window, kept above, and whether it has the keyboard.
struct BoxSeen {
    Window id = 0;
    bool topmost = false;
    bool keptAbove = false;
    bool focused = false;
};

std::optional<BoxSeen> LookAtBox(Display* display, const std::string& caption) {
    const std::vector<zt_test::ShownWindow> shown = zt_test::ShownWindows();
    const std::optional<zt_test::ShownWindow> box = zt_test::FindShownWindow(caption);
    if (!box) return std::nullopt;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return BoxSeen{box->id, shown.back().id == box->id, KeptAbove(display, box->id), focus == box->id};
}

// A box raised by a program whose window lies under another program's window: the box
// is the topmost window, kept above the others, and has the keyboard (Escape closes it).
TEST(MessageBoxGuiTest, ABoxIsTheActiveWindowAboveEveryOther) {
    const wxRect place(100, 100, 500, 400);
    auto* owner = new wxFrame(nullptr, wxID_ANY, "owner");
    ASSERT_TRUE(zt_test::ShowAt(owner, place));
    wxTheApp->SetTopWindow(owner);
    auto* other = new wxFrame(nullptr, wxID_ANY, "another program");
    ASSERT_TRUE(zt_test::ShowAt(other, place));

    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const std::string caption = "提示框";
    std::optional<BoxSeen> seen;
    int looks = 0;
    wxTimer watch;
    watch.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        const std::optional<BoxSeen> now = LookAtBox(display, caption);
        if (!now) return;
        seen = now;
        // Up to two seconds for the box to be raised and given the keyboard once shown.
        if (!(now->topmost && now->focused) && ++looks < 100) return;
        watch.Stop();
        // The test must end even when the box never got the keyboard.
        if (!now->focused) XSetInputFocus(display, now->id, RevertToParent, CurrentTime);
        XSync(display, False);
        wxUIActionSimulator().Char(WXK_ESCAPE);
    });
    watch.Start(20);
    EXPECT_EQ(zt::ui::ShowMessageDialog("读取机器文件失败", caption, zt::MB_OK | zt::MB_ICONERROR), zt::IDOK);
    watch.Stop();
    XCloseDisplay(display);
    ASSERT_TRUE(seen.has_value());
    EXPECT_TRUE(seen->topmost);
    EXPECT_TRUE(seen->keptAbove);
    EXPECT_TRUE(seen->focused);
    other->Destroy();
    owner->Destroy();
    wxTheApp->SetTopWindow(nullptr);
    zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
}

}  // namespace message_box_gui_test
