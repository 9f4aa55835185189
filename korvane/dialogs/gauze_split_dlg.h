#pragma once
// CGauzeSplitDlg "纱嘴分离": for each carrier the function strip uses, the wide carrier
// it is separated into. A double click on a row's second column edits it in place
// (digits only); OK refuses a value above 16, an empty entry means none.

#include <cstdint>
#include <vector>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace zt::ui {
class ZtCellEdit;
class ZtListCtrl;
}  // namespace zt::ui

namespace korvane {

class CGauzeSplitDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int {
        IDD = 297,
        IDC_LIST = 1412,
        IDC_CLEAR = 1501,  // "清除(&C)": empties every entry
    };

    explicit CGauzeSplitDlg(wxWindow* parent = nullptr);

    // The listed carriers, before the dialog runs; their wide carriers start at 0.
    void SetGauzeList(std::vector<uint8_t> carriers);
    // After OK: one wide carrier (0-16) per listed carrier.
    const std::vector<uint8_t>& GetWideCarriers() const { return wide_; }

    zt::ui::ZtListCtrl* GetList() const { return list_; }
    zt::ui::ZtCellEdit* GetEdit() const { return edit_; }
    // The row being edited, -1 when none.
    long GetEditRow() const { return editRow_; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void BeginEdit(long row);
    void EndEdit();

    zt::ui::ZtListCtrl* list_ = nullptr;
    zt::ui::ZtCellEdit* edit_ = nullptr;
    long editRow_ = -1;
    std::vector<uint8_t> carriers_;
    std::vector<uint8_t> wide_;
};

}  // namespace korvane
