#include "korvane/controls/color_label_list.h"

#include <cstdlib>

#include "korvane/document/app_helpers.h"
#include "platform/ui/colour.h"

namespace korvane {
namespace {

// The colour-table entry of the number a cell shows; like the replacement codes, a
// number beyond a byte keeps its low byte.
wxColour CodeColour(const std::string& text) {
    const auto code = static_cast<uint8_t>(std::strtol(text.c_str(), nullptr, 10));
    return zt::ui::ToWxColour(GetColorTable()[code]);
}

}  // namespace

void CLabelEdit::KeepColumn(int left, int width) {
    left_ = left;
    width_ = width;
}

void CLabelEdit::DoSetSize(int x, int y, int width, int height, int sizeFlags) {
    if (left_ >= 0) {
        x = left_;
        width = width_;
    }
    ZtCellEdit::DoSetSize(x, y, width, height, sizeFlags);
}

CColorLabelList::CColorLabelList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : ZtListCtrl(parent, id, pos, size, wxLC_SINGLE_SEL), edit_(new CLabelEdit(this)) {
    MainWindow()->Bind(wxEVT_LEFT_DOWN, &CColorLabelList::OnLeftDown, this);
    edit_->onKey = [this](wxKeyEvent& event) { return OnEditKey(event); };
    // Escape cancels the edit before the dialog around sees the key and closes.
    edit_->Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE && IsEditing())
            EndLabelEdit(true);
        else
            event.Skip();
    });
    // Every change goes into the cell at once, so the replacement's colour follows the
    // typing and no way out of the editor can lose what was typed.
    edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
        if (editRow_ >= 0) SetItemText(editRow_, kTargetColumn, edit_->Text());
    });
}

void CColorLabelList::SetCurRow(long row) {
    curRow_ = row;
    if (row >= 0) {
        SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                     wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
}

void CColorLabelList::SetCurCode(uint8_t code) {
    if (curRow_ < 0) return;
    // An open editor would show the old code over the new one.
    EndLabelEdit();
    SetItemText(curRow_, kTargetColumn, std::to_string(code));
    RedrawRows();
}

void CColorLabelList::EditLabel(long row) {
    wxRect cell;
    if (!GetCellRect(row, kTargetColumn, cell)) return;
    SetCurRow(row);
    editRow_ = row;
    textBeforeEdit_ = GetItemText(row, kTargetColumn);
    edit_->KeepColumn(cell.GetLeft(), cell.GetWidth());
    edit_->ShowOver(cell, textBeforeEdit_);
    RedrawRows();
}

void CColorLabelList::EndLabelEdit(bool cancel) {
    if (editRow_ < 0) return;
    const long row = editRow_;
    editRow_ = -1;
    if (cancel) SetItemText(row, kTargetColumn, textBeforeEdit_);
    edit_->Hide();
    RedrawRows();
}

void CColorLabelList::RemoveAllRows() {
    EndLabelEdit(true);
    DeleteAllItems();
    curRow_ = -1;
}

void CColorLabelList::OnLeftDown(wxMouseEvent& event) {
    EndLabelEdit();
    const CellHit hit = HitTestCell(event.GetPosition());
    if (hit.row >= 0 && hit.column == kTargetColumn) {
        EditLabel(hit.row);
    } else if (hit.row >= 0 && hit.column == kTargetColourColumn) {
        SetCurRow(hit.row);
        RedrawRows();
        if (showCodePalette) showCodePalette(MainWindow()->ClientToScreen(event.GetPosition()));
    } else {
        event.Skip();
    }
}

bool CColorLabelList::OnEditKey(wxKeyEvent& event) {
    switch (event.GetKeyCode()) {
        case WXK_UP:
        case WXK_DOWN: {
            const long next = editRow_ + (event.GetKeyCode() == WXK_DOWN ? 1 : -1);
            if (editRow_ < 0 || next < 0 || next >= GetItemCount()) return false;
            // The typed text is in its cell already; the editor moves on without
            // hiding, so it keeps the focus. The list scrolls by one row when the next
            // one is out of sight.
            EnsureVisible(next);
            EditLabel(next);
            return true;
        }
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            EndLabelEdit();
            return true;
        default:
            return false;
    }
}

wxColour CColorLabelList::CellBackground(long row, int column) const {
    if (column == 1 || column == kTargetColourColumn) return CodeColour(GetItemText(row, column - 1));
    if (column == kTargetColumn && row == curRow_) return wxColour(196, 210, 204);
    return *wxWHITE;
}

}  // namespace korvane
