#include "platform/ui/message_box_gui.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include "platform/ui/loaded_entry.h"
#include "platform/win/message_box.h"

namespace zt::ui {
namespace {

const wxString kOk = wxString::FromUTF8("确定");
const wxString kCancel = wxString::FromUTF8("取消");
const wxString kYes = wxString::FromUTF8("是(&Y)");
const wxString kNo = wxString::FromUTF8("否(&N)");
const wxString kRetry = wxString::FromUTF8("重试(&R)");

long IconStyle(uint32_t type) {
    switch (type & 0xF0) {
        case MB_ICONERROR: return wxICON_ERROR;
        case MB_ICONQUESTION: return wxICON_QUESTION;
        case MB_ICONWARNING: return wxICON_WARNING;
        case MB_ICONINFORMATION: return wxICON_INFORMATION;
        default: return wxICON_NONE;
    }
}

// A box is raised by a program that may lie behind another program's window (a message
// from the mailbox, a check at start): it stays above the others and takes the
// keyboard once it is up. GTK is loaded by wxGTK; its entry point is taken from the
// process, so the build needs no GTK development files.
void BringToFront(wxMessageDialog& dialog) {
    using Present = void (*)(void* window);
    static const auto present = LoadedEntry<Present>("gtk_window_present");
    if (present != nullptr && dialog.GetHandle() != nullptr) present(dialog.GetHandle());
}

wxWindow* Owner() {
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return top && top->IsShown() ? top : nullptr;
}

}  // namespace

int ShowMessageDialog(std::string_view text, std::string_view caption, uint32_t type) {
    const uint32_t buttons = type & 0xF;
    const bool second = (type & 0xF00) == MB_DEFBUTTON2;
    const bool third = (type & 0xF00) == MB_DEFBUTTON3;
    long style = IconStyle(type) | wxSTAY_ON_TOP;
    switch (buttons) {
        case MB_OKCANCEL:
        case MB_RETRYCANCEL: style |= wxOK | wxCANCEL | (second ? wxCANCEL_DEFAULT : 0); break;
        case MB_YESNO: style |= wxYES_NO | (second ? wxNO_DEFAULT : 0); break;
        case MB_YESNOCANCEL:
            style |= wxYES_NO | wxCANCEL | (second ? wxNO_DEFAULT : third ? wxCANCEL_DEFAULT : 0);
            break;
        default: style |= wxOK; break;
    }
    wxMessageDialog dialog(Owner(), wxString::FromUTF8(text.data(), text.size()),
                           wxString::FromUTF8(caption.data(), caption.size()), style);
    switch (buttons) {
        case MB_OKCANCEL: dialog.SetOKCancelLabels(kOk, kCancel); break;
        case MB_RETRYCANCEL: dialog.SetOKCancelLabels(kRetry, kCancel); break;
        case MB_YESNO: dialog.SetYesNoLabels(kYes, kNo); break;
        case MB_YESNOCANCEL: dialog.SetYesNoCancelLabels(kYes, kNo, kCancel); break;
        default: dialog.SetOKLabel(kOk); break;
    }
    // Queued on the dialog itself, so that it is dropped with a box that never showed.
    dialog.CallAfter([&dialog] { BringToFront(dialog); });
    switch (dialog.ShowModal()) {
        case wxID_OK: return buttons == MB_RETRYCANCEL ? IDRETRY : IDOK;
        case wxID_YES: return IDYES;
        case wxID_NO: return IDNO;
        case wxID_CANCEL:
            // A yes/no box has no Cancel; closing it answers No.
            return buttons == MB_YESNO ? IDNO : buttons == MB_OK ? IDOK : IDCANCEL;
        default: return DefaultButton(type);
    }
}

void InstallGuiMessageBoxes() { SetMessageBoxHandler(&ShowMessageDialog); }

}  // namespace zt::ui
