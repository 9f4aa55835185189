#pragma once
// CCellEditList: what the two editing grids (CZTListCtrl2, CShapeListCtrl) share: a
// current cell, an in-place editor over it, a frame one pixel outside the edited cell,
// and the host told of every change. Each change of the editor's text that leaves it
// non-empty is written into the current cell at once and the host gets WM_USER+107 with
// the row in wParam and the column in lParam; an emptied editor writes nothing. When the
// editor leaves its cell, the host may still refuse what was typed there as a whole.

#include <cstdint>
#include <functional>
#include <string>
#include <wx/listctrl.h>

#include "korvane/controls/core/grid_navigation.h"
#include "platform/ui/mfc/zt_cell_edit.h"
#include "platform/ui/mfc/zt_list_ctrl.h"
#include "platform/win/messages.h"

namespace korvane {

inline constexpr uint32_t kCellChangedMsg = zt::WM_USER + 107;

class CCellEditList : public zt::ui::ZtListCtrl {
public:
    void SetHost(zt::MessageTarget* host) { host_ = host; }

    // Shows the editor over the current cell with its text (up to 1023 characters), all
    // selected. With no current row, or on a column that is not edited, it stays hidden.
    void ShowCellEdit();
    bool IsEditVisible() const;

    // Told when the editor leaves a cell (it hides or moves on): the cell, the text the
    // cell held when the editor came onto it and the text typed. False refuses the typed
    // text; the host then puts the cell's value back itself.
    using EditEndCheck = std::function<bool(GridCell cell, const std::string& before, const std::string& typed)>;
    void SetEditEndCheck(EditEndCheck check) { editEndCheck_ = std::move(check); }
    // Ends an edit in progress as leaving its cell does; false when the host refused it.
    bool EndCellEdit();

    GridCell GetCurCell() const { return cur_; }

protected:
    CCellEditList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style);

    // Takes the editor (a child of this list, made by the subclass) and listens to it.
    void AttachEditor(zt::ui::ZtCellEdit* editor);
    zt::ui::ZtCellEdit* Editor() const { return editor_; }

    // Whether the editor may stand on `column`.
    virtual bool IsEditedColumn(int column) const = 0;

    void SetCurCell(GridCell cell) { cur_ = cell; }
    // Hides the editor; an edit in progress ends (see SetEditEndCheck).
    void HideCellEdit();
    // Scrolls so that the current cell is visible.
    void ScrollToCurCell();
    wxRect CurCellRect() const;
    // Keeps a shown editor and its frame on the current cell (the rows may have scrolled
    // or the cell changed); hides it where no cell is edited.
    void FollowCell();

private:
    void OnEditText();
    // The end of the edit on editing_, when there is one.
    bool EndEdit();

    zt::MessageTarget* host_ = nullptr;
    zt::ui::ZtCellEdit* editor_ = nullptr;
    wxWindow* frame_ = nullptr;  // the cell's frame: the editor covers all but its border
    GridCell cur_;
    // The cell the editor stands on and the text it held then; row -1 when none.
    GridCell editing_{-1, -1};
    std::string editingBefore_;
    EditEndCheck editEndCheck_;
};

}  // namespace korvane
