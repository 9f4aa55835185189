#pragma once
// What the three value dialogs share: their OK and Cancel row and their placement.

class wxSizer;
class wxWindow;

namespace number {

// The buttons OK "确定" (the default) and Cancel "取消" in a row.
wxSizer* CreateOkCancel(wxWindow* dialog);

// Moves the dialog's top-left corner to the screen point (x, y), keeping its size, when
// both are greater than 0; otherwise it stays where it was put.
void PlaceDialog(wxWindow* dialog, int x, int y);

}  // namespace number
