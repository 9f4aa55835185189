/*
 * Connects mouse and keys to the current cell, the one shared editor and the row selection. A
 * press or a move key sets the current cell first, then shows or hides the editor and sets its
 * letters mode to suit the column. Keys reach OnKey both from the editor and from the rows, and
 * its result tells whether the key is used up.
 */
#include "korvane/controls/shape_list_ctrl.h"

#include "korvane/controls/core/shape_keys.h"

namespace korvane {
namespace {

bool MoveKeyOf(int keyCode, GridKey& key) {
    switch (keyCode) {
        case WXK_LEFT: key = GridKey::kLeft; return true;
        case WXK_RIGHT: key = GridKey::kRight; return true;
        case WXK_UP: key = GridKey::kUp; return true;
        case WXK_DOWN: key = GridKey::kDown; return true;
        case WXK_TAB: key = GridKey::kTab; return true;
        case WXK_RETURN: case WXK_NUMPAD_ENTER: key = GridKey::kEnter; return true;
        default: return false;
    }
}

}  // namespace

CShapeListCtrl::CShapeListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : CCellEditList(parent, id, pos, size, style) {
    // A child window, which its parent destroys; the pointer here does not own it.
    editor_ = new CShapeCellEdit(this);
    editor_->onGridKey = [this](wxKeyEvent& event) { return OnKey(event); };
    AttachEditor(editor_);
    // Escape ends the cell's edit as leaving the cell does, before the window around
    // takes the key to close.
    editor_->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() != WXK_ESCAPE) {
            // Other keys must be skipped here, or they would not reach the editor's key handling.
            event.Skip();
            return;
        }
        HideCellEdit();
        MainWindow()->SetFocus();
        RedrawRows();
    });
    editor_->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        // The focus may come straight back (the editor moved to another cell).
        CallAfter([this] {
            // By the time this runs the focus has settled, so the editor is hidden only if it
            // really lost it.
            if (wxWindow::FindFocus() != editor_) HideCellEdit();
        });
    });

    wxWindow* rows = MainWindow();
    rows->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnLeftDown(event); });
    rows->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        if (rowDrag_)
            OnDrag(event);
        else
            event.Skip();
    });
    rows->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) {
        event.Skip();
        rowDrag_ = false;
    });
    rows->Bind(wxEVT_RIGHT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();  // the list goes on to tell the host
        // Only the row follows the pointer; the current column is kept.
        SetCurCell({HitTestCell(event.GetPosition()).row, GetCurCell().column});
        OnRightDown();
    });
    rows->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (!OnKey(event)) event.Skip();
    });
}

void CShapeListCtrl::OnLeftDown(const wxMouseEvent& event) {
    // Not passed on: the grid keeps the selection itself.
    const CellHit hit = HitTestCell(event.GetPosition());
    if (hit.row < 0 || hit.column < 0) return;
    // Row -1 stands for all rows, so each press begins with an empty selection.
    SetItemState(-1, 0, wxLIST_STATE_SELECTED);
    SetCurCell({hit.row, hit.column});
    // Must match the column, because the editor consults the mode before it passes a key to OnKey.
    editor_->SetLetterMode(hit.column == kShapeTypeColumn);
    if (IsEditedColumn(hit.column)) {
        ShowCellEdit();  // takes the focus
    } else {
        HideCellEdit();
        MainWindow()->SetFocus();
        SetItemState(hit.row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
        // A drag starts only from a column that is not edited; until the button goes up, motion
        // then selects rows instead of going on to the list.
        rowDrag_ = true;
    }
    RedrawRows();
}

void CShapeListCtrl::OnDrag(const wxMouseEvent& event) {
    // Rows are only ever added to the selection: moving back keeps what was passed.
    const RowRange range = RowsDraggedOver(GetCurCell().row, HitTestCell(event.GetPosition()).row);
    for (long row = range.first; row <= range.last; ++row)
        SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

// Ends a drag and an open edit, so neither goes on behind the host's menu.
void CShapeListCtrl::OnRightDown() {
    rowDrag_ = false;
    HideCellEdit();
    RedrawRows();
    GetParent()->Refresh();
}

// True means the key goes no further. Copy and paste are tested first because the filter below
// would swallow a plain C or V in a number column.
bool CShapeListCtrl::OnKey(const wxKeyEvent& event) {
    const int code = event.GetKeyCode();
    if (event.ControlDown() && (code == 'C' || code == 'V')) {
        SendCommandToParent(code == 'C' ? kShapeCopyRowsCommand : kShapePasteRowsCommand);
        return true;
    }
    GridKey key{};
    const bool moveKey = MoveKeyOf(code, key);
    // Refused keys are reported as used, which keeps them out of the editor: in column 3 an A
    // stops here while a 5 goes on. Keys without a character, such as Home, are refused too.
    if (!moveKey && code != WXK_BACK && code != WXK_DELETE &&
        !ShapeKeyPasses(ShapeKeyCharacter(code), GetCurCell().column))
        return true;
    // Typed characters go on to the editor, and with no editor shown the move keys are left to the
    // list.
    if (!moveKey || !IsEditVisible()) return false;

    const GridCell from = GetCurCell();
    const GridMove move = MoveInShapeGrid(key, from, GetItemCount(), GetColumnCount());
    if (!move.consumed) return false;
    // Scrolling and showing the editor take no cell as argument, so the current cell has to be set
    // before them.
    SetCurCell(move.cell);
    ScrollToCurCell();
    const bool sideways = key == GridKey::kLeft || key == GridKey::kRight;
    // Left in column 1 stays where it is, and the editor is not shown again. Up, Down, Tab and
    // Enter show it after each move.
    if (!sideways || move.cell.column != from.column) ShowCellEdit();
    RedrawRows();
    editor_->SetLetterMode(move.cell.column == kShapeTypeColumn);
    return true;
}

void CShapeListCtrl::SendCommandToParent(int command) {
    wxCommandEvent event(wxEVT_MENU, command);
    event.SetEventObject(this);
    // Handled before the call returns, starting at the parent and not at this grid.
    GetParent()->ProcessWindowEvent(event);
}

}  // namespace korvane
