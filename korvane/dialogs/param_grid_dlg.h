#pragma once
// The shape the stitch-density, speed and carrier-parking dialogs share: a working copy
// of one of the design's blocks in a paged grid of edits (1117 on), two page buttons
// (1501, 1502) beside the page label, OK and Cancel.
//
// Typed values are checked as PagedGrid says; a refused one shows its column's message
// under "信息" and the cell gets its value back with its text selected. Page Up shows the
// next page and Page Down the previous one; the arrows move between the edits and are
// consumed at the grid's edge. OK stores the block into the design (one edit, no undo
// step) and writes its template; the close box asks "数据发生变化,是否需要保存?" under
// "询问" when the copy differs from the design, and Yes stores into the design, and also
// into the template while the design keeps no table of its own; Cancel and Escape store
// nothing. Beside OK the dialog says which of the two keeps the table and, for the
// template, how to keep it with the design ([Save] of the options).

#include <span>
#include <wx/dialog.h>

#include "korvane/controls/core/edit_grid_keys.h"
#include "korvane/document/param_grids.h"
#include "platform/ui/mfc/zt_dialog.h"

class wxCloseEvent;
class wxKeyEvent;
class wxSizer;
class wxTextCtrl;

namespace korvane {

class CKorvaneDoc;

class CParamGridDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDC_FIRST_EDIT = 1117,
        IDC_FIRST_ROW_LABEL = 1215,  // the eight row labels, 1215-1222
        IDC_PAGE_BUTTON_1 = 1501,
        IDC_PAGE_BUTTON_2 = 1502,
        IDC_KEEPING = 1299,          // where the confirmed table is kept
    };

protected:
    struct PageControls {
        int label;                  // the page label's id
        const char* button1;        // the labels of 1501 and 1502
        const char* button2;
        int nextButton;             // the one that shows the next page
        bool rowLabelsFollowPage;   // rows labelled by their segment (else fixed labels)
    };

    CParamGridDlg(wxWindow* parent, int idd, const char* caption, CKorvaneDoc& doc, const ParamGridBlock& block,
                  int edits);

    // An edit of the grid, centred.
    wxTextCtrl* NewGridEdit(int id);
    // The density and speed layout: the heading "段数" over the row labels, then a column
    // of eight edits under each title; titles with id 0 get none.
    struct ColumnTitle {
        int id;
        const char* text;
    };
    wxSizer* ColumnGrid(std::span<const ColumnTitle> titles);
    // Puts the page row and OK, Cancel under `grid` and binds the grid's events; the
    // last call of a dialog's constructor.
    void Finish(wxSizer* grid, const PageControls& page);

    // Where an arrow key moves from edit `id`: by default in columns of eight edits.
    virtual EditMove MoveFrom(GridKey key, int id) const;

    bool OnInitDialog() override;
    void OnOK() override;

private:
    wxTextCtrl* Edit(int index) const;
    void ShowPage();
    void ShowRefusal(const CellRefusal& refusal);
    void TurnPage(int delta);
    void OnCellText(int index);
    void OnCellLeft(int index);
    void OnKey(wxKeyEvent& event);
    void OnClose(wxCloseEvent& event);

    CKorvaneDoc& m_doc;
    const ParamGridBlock& m_block;
    const int m_edits;
    // The design keeps the table beside it when saved (else the template is its table).
    bool m_kept = false;
    PagedGrid m_grid;
    PageControls m_page{};
};

}  // namespace korvane
