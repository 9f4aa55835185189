#pragma once
// CGauzeFillDlg "纱嘴填充": a design's modeless dialog over its carrier-fill tables (one
// for the front piece, one for the back). Each showing takes a copy of the design's
// tables, which the dialog edits; OK makes the copy the design's tables and writes the
// carriers into its function strip from each piece's start row, as one strip edit, and
// hides. The close box and Cancel hide and drop the copy: the design stays as it was.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <wx/dialog.h>

#include "korvane/document/gauze_fill.h"
#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/messages.h"

class wxMenu;
class wxTextCtrl;

namespace korvane {

class CKorvaneDoc;
class CZTListCtrl2;
struct GridCell;

class CGauzeFillDlg : public zt::ui::ZtDialog<wxDialog>, public zt::MessageTarget {
public:
    enum : int {
        IDD = 266,
        IDC_LIST = 1412,
        IDC_START_ROW = 1117,     // beside "填充起始行"
        IDC_FRONT = 1233,         // "前片"
        IDC_BACK = 1234,          // "后片"
        IDC_CURRENT_ONLY = 1265,  // "仅执行当前页"
        IDC_OPEN = 1501,          // "打开(&O)"
        IDC_ADD_ROWS = 1502,      // "+"
        IDC_COPY = 1503,          // "前片复制到后片"
        // The table's pop-up (menu 390).
        ID_INSERT_ROW = 36015,
        ID_DELETE_ROW = 36016,
        ID_RESET_ROW = 36017,
        ID_RESET_ALL = 36027,
    };

    // `doc` is the design the dialog belongs to: its tables are the ones shown (blank
    // rows when it has none), its strip the one OK fills.
    explicit CGauzeFillDlg(CKorvaneDoc& doc, wxWindow* parent = nullptr);
    ~CGauzeFillDlg() override;

    // Showing a hidden dialog copies the design's tables into it.
    bool Show(bool show = true) override;

    // The 1-based start rows of the front and the back piece; the field shows the
    // current piece's.
    void SetStartRow(int32_t front, int32_t back);
    int32_t GetStartRow(int piece) const { return startRows_[piece]; }
    int GetCurPiece() const { return piece_; }
    CZTListCtrl2* GetList() const { return list_; }
    // The tables being edited, the design's only after OK.
    const GauzeFillTables& GetTables() const { return tables_; }

    // WM_USER+107 from the list: the cell (wParam row, lParam column) was typed into. A
    // carrier is taken while typed and checked as a whole when the editor leaves its
    // cell: a text that is no carrier 0-16 is refused with a message naming the range,
    // and the cell keeps the value it had before the edit.
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;

protected:
    void OnOK() override;
    void OnCancel() override;

private:
    GauzeFillRows& CurRows() { return tables_.pieces[piece_]; }
    // One item per row of the current piece, then their texts.
    void FillList();
    // The texts of every row and the start row of the current piece.
    void RefreshList();
    void SizeColumns();
    void ShowPiece(int piece);
    // The row the list has selected; -1 when none.
    long SelectedRow() const;
    void OnRowCommand(int id);
    void OnAddRows();
    void OnOpen();
    void OnStartRowText();
    bool OnCellEditEnd(GridCell cell, const std::string& before, const std::string& typed);

    CKorvaneDoc& doc_;
    GauzeFillTables tables_ = BlankGauzeFillTables();
    // Cancel drops an edit in progress without checking it.
    bool dropping_ = false;
    CZTListCtrl2* list_ = nullptr;
    wxTextCtrl* startRow_ = nullptr;
    std::array<int32_t, kFillPieces> startRows_{1, 1};
    int piece_ = kFillFront;
    std::unique_ptr<wxMenu> menu_;
};

}  // namespace korvane
