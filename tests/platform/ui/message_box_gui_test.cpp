#include "platform/ui/message_box_gui.h"

#include <gtest/gtest.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include "platform/win/message_box.h"

namespace {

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

}  // namespace
