/*
 * Carries out Win32 dialog-item calls by looking up the wx control anew and choosing the action by
 * its class. FindDlgItem is the base: the text calls build on it, the integer calls on the text
 * calls, and the radio-range calls on the check-state calls. A missing control is skipped when
 * setting and reads as empty, 0 or unchecked. Apart from these, two functions estimate the width a
 * title bar needs and widen a dialog to it.
 */
#include "platform/ui/mfc/zt_dialog_items.h"

#include <cstdint>
#include <wx/checkbox.h>
#include <wx/font.h>
#include <wx/radiobut.h>
#include <wx/textentry.h>
#include <wx/tglbtn.h>
#include <wx/window.h>

#include "platform/win/message_box.h"

namespace zt::ui {
namespace {

wxTextEntry* TextEntry(wxWindow* w) { return dynamic_cast<wxTextEntry*>(w); }

// The value of GetDlgItemInt: blanks, an optional sign when signed, then the digits up
// to the first other character.
bool LeadingInt(std::string_view text, bool isSigned, uint32_t* value) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (isSigned && i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const size_t first = i;
    uint64_t n = 0;
    // A negative number may reach 2147483648, one more than a positive one, so that the smallest
    // int32_t fits.
    const uint64_t limit = isSigned ? (negative ? uint64_t(1) << 31 : INT32_MAX) : UINT32_MAX;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + static_cast<uint64_t>(text[i] - '0');
        if (n > limit) return false;
    }
    // "12ab" gives 12, but "abc", or "-5" when unsigned, has no leading digit and fails.
    if (i == first) return false;
    *value = static_cast<uint32_t>(negative ? 0 - n : n);
    return true;
}

}  // namespace

int ToWxId(int id) {
    if (id == IDOK) return wxID_OK;
    if (id == IDCANCEL) return wxID_CANCEL;
    return id;
}

wxWindow* FindDlgItem(const wxWindow* dialog, int id) {
    const int wxId = ToWxId(id);
    // The search goes depth first: with duplicate ids, a match inside an earlier child wins over a
    // later sibling.
    for (wxWindow* child : dialog->GetChildren()) {
        if (child->GetId() == wxId) return child;
        // A top-level child, such as an owned dialog, can match by its own id, but the controls
        // inside it are not searched.
        if (child->IsTopLevel()) continue;
        if (wxWindow* found = FindDlgItem(child, id)) return found;
    }
    return nullptr;
}

void SetDlgItemText(wxWindow* dialog, int id, std::string_view text) {
    wxWindow* item = FindDlgItem(dialog, id);
    if (item == nullptr) return;
    const wxString value = wxString::FromUTF8(text.data(), text.size());
    if (wxTextEntry* entry = TextEntry(item)) {
        entry->SetValue(value);
    } else {
        item->SetLabel(value);
    }
}

std::string GetDlgItemText(const wxWindow* dialog, int id) {
    wxWindow* item = FindDlgItem(dialog, id);
    if (item == nullptr) return {};
    if (wxTextEntry* entry = TextEntry(item)) return entry->GetValue().utf8_string();
    return item->GetLabel().utf8_string();
}

uint32_t GetDlgItemInt(const wxWindow* dialog, int id, bool* translated, bool isSigned) {
    uint32_t value = 0;
    const bool ok = FindDlgItem(dialog, id) != nullptr && LeadingInt(GetDlgItemText(dialog, id), isSigned, &value);
    // This flag is what tells a real 0 from a missing control or unreadable text.
    if (translated) *translated = ok;
    return ok ? value : 0;
}

void SetDlgItemInt(wxWindow* dialog, int id, uint32_t value, bool isSigned) {
    // A value of 0xFFFFFFFF is written as -1 when signed and as 4294967295 when not.
    SetDlgItemText(dialog, id,
                   isSigned ? std::to_string(static_cast<int32_t>(value)) : std::to_string(value));
}

// Each other id in the range is cleared, so no unrelated check box or toggle button may have an id
// between first and last.
void CheckRadioButton(wxWindow* dialog, int first, int last, int check) {
    // The checked one first: GTK clears the others of its group itself.
    CheckDlgButton(dialog, check, BST_CHECKED);
    for (int id = first; id <= last; ++id) {
        if (id != check) CheckDlgButton(dialog, id, BST_UNCHECKED);
    }
}

int GetCheckedRadioButton(const wxWindow* dialog, int first, int last) {
    for (int id = first; id <= last; ++id) {
        if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) return id;
    }
    return 0;
}

int GetCheckedRadioIndex(const wxWindow* dialog, int first, int last, int whenNone) {
    const int id = GetCheckedRadioButton(dialog, first, last);
    // With ids 1001 to 1003 and 1003 checked this gives 2. An id of 0 means none, so 0 cannot
    // serve as a button's id here.
    return id == 0 ? whenNone : id - first;
}

uint32_t IsDlgButtonChecked(const wxWindow* dialog, int id) {
    wxWindow* item = FindDlgItem(dialog, id);
    // A dynamic_cast of null gives null, so a missing control falls through to unchecked.
    if (auto* box = dynamic_cast<wxCheckBox*>(item)) {
        switch (box->Get3StateValue()) {
            case wxCHK_CHECKED: return BST_CHECKED;
            case wxCHK_UNDETERMINED: return BST_INDETERMINATE;
            default: return BST_UNCHECKED;
        }
    }
    if (auto* radio = dynamic_cast<wxRadioButton*>(item)) return radio->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    if (auto* toggle = dynamic_cast<wxToggleButton*>(item)) return toggle->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CheckDlgButton(wxWindow* dialog, int id, uint32_t check) {
    wxWindow* item = FindDlgItem(dialog, id);
    if (auto* box = dynamic_cast<wxCheckBox*>(item)) {
        // A two-state box cannot show the third state and is checked instead.
        if (check == BST_INDETERMINATE && box->Is3State()) {
            box->Set3StateValue(wxCHK_UNDETERMINED);
        } else {
            box->SetValue(check != BST_UNCHECKED);
        }
    } else if (auto* radio = dynamic_cast<wxRadioButton*>(item)) {
        radio->SetValue(check != BST_UNCHECKED);
    } else if (auto* toggle = dynamic_cast<wxToggleButton*>(item)) {
        toggle->SetValue(check != BST_UNCHECKED);
    }
}

void EnableDlgItem(wxWindow* dialog, int id, bool enable) {
    if (wxWindow* item = FindDlgItem(dialog, id)) item->Enable(enable);
}

void ShowDlgItem(wxWindow* dialog, int id, bool show) {
    if (wxWindow* item = FindDlgItem(dialog, id)) item->Show(show);
}

int TitleBarWidth(const wxWindow* dialog, const wxString& title) {
    if (title.empty()) return 0;
    wxFont font = dialog->GetFont();
    font.MakeBold();
    font.Scale(1.5f);
    int width = 0, height = 0;
    // A title measured as 200 wide and 20 high gives 200 + 5 * (20 + 8) = 340.
    dialog->GetTextExtent(title, &width, &height, nullptr, nullptr, &font);
    // The icon and three buttons, each about as wide as the bar is high, and the margins.
    return width + 5 * (height + 8);
}

void WidenForTitle(wxWindow* dialog, const wxString& title) {
    const wxSize size = dialog->GetSize();
    // An empty title needs 0, so the dialog then keeps its size.
    const int needed = TitleBarWidth(dialog, title);
    // The size alone: a dialog not placed yet is still centred when it comes up.
    if (size.x < needed) dialog->SetSize(wxSize(needed, size.y));
}

}  // namespace zt::ui
