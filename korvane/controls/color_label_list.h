#pragma once
// CColorLabelList: the replace-colour list. Each row shows a code (column 0) with its
// colour (1), and the code that replaces it (2, edited in place) with that colour (3).
// A press in column 2 edits the replacement; a press in column 3 asks the host for the
// code palette. While the editor is open, Up and Down carry it to the row above or
// below.

#include <cstdint>
#include <functional>
#include <string>

#include <wx/gdicmn.h>

#include "platform/ui/mfc/zt_cell_edit.h"
#include "platform/ui/mfc/zt_list_ctrl.h"

namespace korvane {

// The replacement's editor: it keeps column 2's left edge and width whatever place it
// is given, so that it always covers that column.
class CLabelEdit : public zt::ui::ZtCellEdit {
public:
    using ZtCellEdit::ZtCellEdit;

    void KeepColumn(int left, int width);

protected:
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;

private:
    int left_ = -1;
    int width_ = -1;
};

class CColorLabelList : public zt::ui::ZtListCtrl {
public:
    static constexpr int kCodeColumn = 0;
    static constexpr int kTargetColumn = 2;
    static constexpr int kTargetColourColumn = 3;

    CColorLabelList(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize);

    // The host's code palette, shown at a screen point.
    std::function<void(const wxPoint& screenPoint)> showCodePalette;

    long GetCurRow() const { return curRow_; }
    // Writes the code into column 2 of the current row; nothing without a current row.
    void SetCurCode(uint8_t code);

    // Starts editing column 2 of `row`, which becomes the current row; an open editor
    // moves there. Each change of the editor's text goes into the cell at once.
    void EditLabel(long row);
    // Ends the edit (Enter, a press in the list, a picked code); `cancel` (Escape) puts
    // back the text the cell had when the edit began.
    void EndLabelEdit(bool cancel = false);
    CLabelEdit* GetEditControl() const { return edit_; }
    bool IsEditing() const { return edit_->IsShown(); }

    // Removes every row (ending an edit); there is no current row afterwards.
    void RemoveAllRows();

protected:
    wxColour CellBackground(long row, int column) const override;

private:
    void OnLeftDown(wxMouseEvent& event);
    bool OnEditKey(wxKeyEvent& event);
    void SetCurRow(long row);

    long curRow_ = -1;
    long editRow_ = -1;
    std::string textBeforeEdit_;
    CLabelEdit* edit_ = nullptr;
};

}  // namespace korvane
