#pragma once
// The "多片" page of the compile option sheet (dialog template 360): one row per
// carrier the design uses and one column per piece, each further column naming the
// carrier that replaces the design's carrier in that piece. The sheet checks the table
// before a compile and applies it to the document's multi-piece record.

#include <wx/panel.h>

#include "korvane/document/multi_piece.h"
#include "platform/ui/mfc/zt_dialog.h"
#include "platform/win/messages.h"

class wxChoice;

namespace korvane {

class CColorCellList;
class CKorvaneDoc;

class CMultiPiecePage : public zt::ui::ZtDialog<wxPanel>, public zt::MessageTarget {
public:
    enum : int {
        IDD = 360,
        IDC_SPACING = 1117,
        IDC_PIECES = 1273,
        IDC_LIST = 1412,
    };

    // doc: the document whose record the page shows and applies; null allowed.
    CMultiPiecePage(wxWindow* parent, CKorvaneDoc* doc);

    void LoadFromDoc();
    // Empties the list and the piece combo box, then loads again.
    void Reload();
    // 0 when the table is valid, else -1, -2 or -3 (see CheckMultiPiece).
    int CheckSettings() const;
    void ApplyToDoc();

    // WM_USER+107 from the list: a picked carrier for a cell.
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;

    const MultiPieceTable& Table() const { return table_; }
    CColorCellList* GetList() const { return list_; }

protected:
    bool OnInitDialog() override;

private:
    void OnPieceCountChange();
    void OnCellPicked(int row, int column, int index);
    void InsertPieceColumn(int piece);
    void FillColumn(int piece);

    CKorvaneDoc* doc_;
    MultiPieceTable table_;
    CColorCellList* list_ = nullptr;
    wxChoice* pieces_ = nullptr;
};

}  // namespace korvane
