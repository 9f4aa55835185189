#pragma once
// The dialog-item calls of a Win32 dialog (GetDlgItem, Set/GetDlgItemText, ...) on the
// controls of a wx window, found by their ids. Texts are UTF-8.

#include <cstdint>
#include <string>
#include <string_view>

class wxString;
class wxWindow;

namespace zt::ui {

// A dialog's id in wx: IDOK and IDCANCEL become wxID_OK and wxID_CANCEL, every other id
// stays (wx gives Enter and Esc to those two).
int ToWxId(int id);

// The control `id` among the windows inside `dialog` (not the dialog itself); nullptr
// when there is none.
wxWindow* FindDlgItem(const wxWindow* dialog, int id);

// The text of an edit or combo box, else the label. Setting an edit's text sends
// wxEVT_TEXT, as EN_CHANGE follows SetWindowText.
void SetDlgItemText(wxWindow* dialog, int id, std::string_view text);
std::string GetDlgItemText(const wxWindow* dialog, int id);

// The text's leading decimal number after blanks ('+' or '-' first when signed); 0 with
// *translated false when it has no digits or the number does not fit.
uint32_t GetDlgItemInt(const wxWindow* dialog, int id, bool* translated = nullptr, bool isSigned = true);
void SetDlgItemInt(wxWindow* dialog, int id, uint32_t value, bool isSigned = true);

// Checks radio button `check` and clears the others of first..last.
void CheckRadioButton(wxWindow* dialog, int first, int last, int check);
// The id of the first checked radio button of first..last; 0 when none is.
int GetCheckedRadioButton(const wxWindow* dialog, int first, int last);
// Its position counted from `first`; `whenNone` when none is checked.
int GetCheckedRadioIndex(const wxWindow* dialog, int first, int last, int whenNone);

inline constexpr uint32_t BST_UNCHECKED = 0;
inline constexpr uint32_t BST_CHECKED = 1;
inline constexpr uint32_t BST_INDETERMINATE = 2;

// Check boxes (three-state ones too), radio and toggle buttons; 0 for other controls.
uint32_t IsDlgButtonChecked(const wxWindow* dialog, int id);
void CheckDlgButton(wxWindow* dialog, int id, uint32_t check);

void EnableDlgItem(wxWindow* dialog, int id, bool enable);
void ShowDlgItem(wxWindow* dialog, int id, bool show);

// The width a dialog needs for the window system's title bar to show its whole caption
// beside the bar's icon and buttons (window managers draw titles larger and bolder than
// the dialog's own text).
int TitleBarWidth(const wxWindow* dialog, const wxString& title);
// Widens the dialog to TitleBarWidth when it is narrower; its position stays as it is.
void WidenForTitle(wxWindow* dialog, const wxString& title);

}  // namespace zt::ui
