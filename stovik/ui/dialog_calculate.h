#pragma once
// The statistics of the shown program (made once by the dialog bar, then shown and
// hidden): its empty control lines, its carriers with the side each starts from, and
// seven totals. It is filled each time the bar's "统计" is chosen, not while it stays
// open.

#include <wx/dialog.h>
#include <span>

#include "libs/machine_records/control_records.h"
#include "platform/ui/mfc/zt_dialog.h"
#include "platform/ui/mfc/zt_list_ctrl.h"

namespace stovik {

class CDialogCalculate : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 221,
        IDC_LINES = 1288,       // "总行数"
        IDC_EMPTY = 1289,       // "空行数"
        IDC_SHARE = 1290,       // "占比(%)"
        IDC_CARRIERS = 1291,    // "沙嘴数"
        IDC_EFFICIENCY = 1292,  // "编制效率"
        IDC_RACK_LEFT = 1293,   // "最大摇床针数（左）"
        IDC_RACK_RIGHT = 1294,  // "最大摇床针数（右）"
        IDC_EMPTY_LIST = 1295,
        IDC_CARRIER_LIST = 1296,
    };

    explicit CDialogCalculate(wxWindow* parent);

    // The lists and fields for the control lines `lines` of a machine of kind
    // `machineKind` with `machineRows` machine rows; each replaces what was there.
    void FillEmptyRows(std::span<const tagCNTLINE> lines);
    void FillCarriers(std::span<const tagCNTLINE> lines, int machineKind);
    void FillTotals(std::span<const tagCNTLINE> lines, int machineKind, int machineRows);

    zt::ui::ZtListCtrl* EmptyRowList() const { return m_emptyRows; }
    zt::ui::ZtListCtrl* CarrierList() const { return m_carriers; }

protected:
    // Shown again, it keeps its contents until the bar fills it.
    bool OnInitDialog() override { return true; }
    // 确定 hands the keyboard back to the bar's pane; both buttons only hide.
    void OnOK() override;
    void OnCancel() override { Hide(); }

private:
    zt::ui::ZtListCtrl* m_emptyRows = nullptr;
    zt::ui::ZtListCtrl* m_carriers = nullptr;
};

}  // namespace stovik
