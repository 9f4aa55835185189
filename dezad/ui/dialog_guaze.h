#pragma once
// "纱嘴配置": the sixteen carriers of the loaded panel with their shares of the knitted
// loops and their colours; a click on a colour cell chooses the carrier's colour anew.
// Made once by the information panel, hidden when closed, refilled on every showing.

#include <wx/dialog.h>

#include "dezad/core/carrier_shares.h"
#include "platform/ui/mfc/zt_dialog.h"
#include "platform/ui/mfc/zt_list_ctrl.h"

namespace dezad {

// The carrier list: its third column shows each carrier's pen colour.
class CGuazeList : public zt::ui::ZtListCtrl {
public:
    CGuazeList(wxWindow* parent, wxWindowID id);

protected:
    wxColour CellBackground(long row, int column) const override;
};

class CDialogGuaze : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 140, IDC_LIST = 1000 };
    enum : int { kColourColumn = 2 };

    // `shares` is the main frame's array; it outlives the dialog.
    CDialogGuaze(wxWindow* parent, const CarrierShares& shares);

    // One line per carrier: its shown number (11-18 for 9-16) and its share.
    void FillShares();
    // A click at a point of the list's rows (coordinates of its main window): in the
    // colour column, the carrier's colour is chosen anew.
    void OnClickList(const wxPoint& point);

    CGuazeList* List() const { return m_list; }

protected:
    bool OnInitDialog() override { return true; }
    // Enter, Esc and the close box hide it.
    void OnOK() override { Hide(); }
    void OnCancel() override { Hide(); }

private:
    CGuazeList* m_list = nullptr;
    const CarrierShares& m_shares;
};

}  // namespace dezad
