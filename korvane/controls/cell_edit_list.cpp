/*
 * Keeps one in-place editor and its black frame over the current cell of a grid. The subclass sets
 * cur_, while editing_ remembers the cell the editor was last shown on; when they differ,
 * ShowCellEdit ends the old edit before it moves the editor. Typing reaches the cell and the host
 * at once through OnEditText, and EndEdit later lets the host refuse it as a whole. AttachEditor
 * has to come before the editor can be shown.
 */
#include "korvane/controls/cell_edit_list.h"

#include <string>
#include <vector>

namespace korvane {

CCellEditList::CCellEditList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : ZtListCtrl(parent, id, pos, size, style) {
    frame_ = new wxWindow(this, wxID_ANY);
    frame_->SetBackgroundColour(*wxBLACK);
    frame_->Hide();
    // The rows may scroll under a shown editor; it follows its cell once they are drawn.
    MainWindow()->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
        event.Skip();
        if (IsEditVisible()) CallAfter(&CCellEditList::FollowCell);
    });
}

void CCellEditList::AttachEditor(zt::ui::ZtCellEdit* editor) {
    editor_ = editor;
    editor_->Bind(wxEVT_TEXT, [this](wxCommandEvent& event) {
        event.Skip();
        OnEditText();
    });
}

bool CCellEditList::IsEditVisible() const { return editor_ != nullptr && editor_->IsShown(); }

wxRect CCellEditList::CurCellRect() const {
    wxRect cell;
    // The empty rectangle tells ShowCellEdit and FollowCell to hide the editor.
    if (cur_.row < 0 || !IsEditedColumn(cur_.column) || !GetCellRect(cur_.row, cur_.column, cell)) return {};
    return cell;
}

void CCellEditList::ShowCellEdit() {
    if (editor_ == nullptr) return;
    const wxRect cell = CurCellRect();
    if (cell.IsEmpty()) {
        HideCellEdit();
        return;
    }
    // Must run while the editor still holds the old cell's text, which EndEdit hands to the host.
    if (editing_ != cur_) EndEdit();
    wxString text = wxString::FromUTF8(GetItemText(cur_.row, cur_.column));
    if (text.length() > 1023) text.Truncate(1023);
    frame_->SetSize(wxRect(cell).Inflate(1));
    frame_->Show();
    editing_ = cur_;
    editingBefore_ = text.utf8_string();
    editor_->ShowOver(cell, editingBefore_);
}

void CCellEditList::HideCellEdit() {
    // Comes before the hiding, because EndEdit does not ask the host once the editor is hidden.
    EndEdit();
    if (editor_ != nullptr) editor_->Hide();
    frame_->Hide();
}

bool CCellEditList::EndCellEdit() {
    if (!IsEditVisible()) return true;
    // This clears editing_, so the EndEdit inside HideCellEdit does not ask the host a second
    // time.
    const bool accepted = EndEdit();
    HideCellEdit();
    return accepted;
}

bool CCellEditList::EndEdit() {
    const GridCell cell = editing_;
    // Cleared before the host is called, so a check that ends or hides the edit itself does not
    // start another check.
    editing_ = {-1, -1};
    if (cell.row < 0 || !IsEditVisible() || !editEndCheck_) return true;
    return editEndCheck_(cell, editingBefore_, editor_->Text());
}

void CCellEditList::FollowCell() {
    if (!IsEditVisible()) return;
    const wxRect cell = CurCellRect();
    if (cell.IsEmpty()) {
        HideCellEdit();
        return;
    }
    // A move can bring another paint, which queues this method again; stopping here when nothing
    // changed ends that cycle.
    if (editor_->GetRect() == cell) return;
    frame_->SetSize(wxRect(cell).Inflate(1));
    editor_->SetSize(cell);
}

void CCellEditList::ScrollToCurCell() {
    if (cur_.row < 0 || cur_.row >= GetItemCount()) return;
    std::vector<int> widths;
    for (int c = 0; c < GetColumnCount(); ++c) widths.push_back(GetColumnWidth(c));
    const int target = HorizontalScrollFor(widths, cur_.column, MainWindow()->GetClientSize().x);
    int unitX = 0, unitY = 0;
    GetScrollPixelsPerUnit(&unitX, &unitY);
    // Rounded up: a target of 25 pixels with units of 10 scrolls to unit 3. The -1 leaves the
    // vertical position alone.
    if (unitX > 0) Scroll((target + unitX - 1) / unitX, -1);  // whole units, the cell fully shown
    EnsureVisible(cur_.row);
}

void CCellEditList::OnEditText() {
    const std::string text = editor_->Text();
    if (text.empty() || cur_.row < 0) return;
    // Written before the message goes out, so the host finds the new text in the cell.
    SetItemText(cur_.row, cur_.column, text);
    zt::SendTo(host_, kCellChangedMsg, static_cast<zt::WPARAM>(cur_.row), static_cast<zt::LPARAM>(cur_.column));
}

}  // namespace korvane
