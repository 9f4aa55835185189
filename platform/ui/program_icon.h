#pragma once
// The program icon in a dialog (the main window's icon, as the main frame set it) and
// the layout of the small dialogs that show it.

class wxSizer;
class wxWindow;

namespace zt::ui {

// Adds the icon of the application's top window to `sizer` as a picture of `dialog`;
// adds nothing while there is no top window or it has no icon.
void AddProgramIcon(wxWindow* dialog, wxSizer* sizer);

// Lays `dialog` out as `row` (the icon beside the content) over its OK button "确定",
// sized to fit.
void LayOutOverOkButton(wxWindow* dialog, wxSizer* row);

// Lays `dialog` out as a program's about box: the program icon beside `text` (UTF-8),
// over "确定".
void LayOutAboutBox(wxWindow* dialog, const char* text);

}  // namespace zt::ui
