/*
 * Drives the in-place editing from two sides: mouse handlers on the list's row window and a key
 * hook on the cell editor. Both work through the current cell that the base class keeps, which is
 * set first and then shown in the editor.
 */
#include "korvane/controls/zt_list_ctrl2.h"

namespace korvane {

CZTListCtrl2::CZTListCtrl2(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : CCellEditList(parent, id, pos, size, style) {
    auto* editor = new zt::ui::ZtCellEdit(this);
    editor->onKey = [this](wxKeyEvent& event) { return OnEditorKey(event); };
    AttachEditor(editor);

    // The list still handles its clicks (selection, the host's notifications): the
    // handlers skip.
    wxWindow* rows = MainWindow();
    rows->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        HideCellEdit();
        RedrawRows();
    });
    rows->Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& event) {
        event.Skip();
        const CellHit hit = HitTestCell(event.GetPosition());
        // A double click outside the cells leaves the current cell as it was.
        if (hit.row < 0 || hit.column < 0) return;
        SetCurCell({hit.row, hit.column});
        ShowCellEdit();  // stays hidden on columns 0 and 6
        RedrawRows();
    });
    rows->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        // A right click changes the row and keeps the column: from row 2, column 3, a click on row
        // 5 gives row 5, column 3.
        SetCurCell({HitTestCell(event.GetPosition()).row, GetCurCell().column});
        FollowCell();
    });
}

bool CZTListCtrl2::OnEditorKey(const wxKeyEvent& event) {
    GridKey key;
    switch (event.GetKeyCode()) {
        // Enter ends the edit; it never reaches the dialog's default button.
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            EndCellEdit();
            RedrawRows();
            return true;
        case WXK_LEFT: key = GridKey::kLeft; break;
        case WXK_RIGHT: key = GridKey::kRight; break;
        case WXK_UP: key = GridKey::kUp; break;
        case WXK_DOWN: key = GridKey::kDown; break;
        default: return false;
    }
    const GridCell from = GetCurCell();
    const GridMove move = MoveInFillGrid(key, from, GetItemCount());
    if (!move.consumed) return false;
    if (move.cell == from) {  // at an edge: nothing moves
        RedrawRows();
        return true;
    }
    // ShowCellEdit takes no cell argument, so the new cell must be current and scrolled into view
    // before the editor is shown.
    SetCurCell(move.cell);
    ScrollToCurCell();
    ShowCellEdit();
    RedrawRows();
    return true;
}

}  // namespace korvane
