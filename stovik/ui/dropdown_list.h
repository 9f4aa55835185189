#pragma once
// The dialog bar above the machine panel: a choice of the row-locate and statistics
// dialogs, the machine model and the knitting efficiency of the loaded program.

#include <wx/panel.h>
#include <cstdint>

#include "platform/ui/mfc/zt_dialog.h"

class wxComboBox;

namespace stovik {

class CDialogCalculate;
class CDialogLocation;

class CDropdownList : public zt::ui::ZtDialog<wxPanel> {
public:
    enum : int {
        IDD = 217,
        IDC_CHOICE = 2001,
        IDC_MODEL = 1231,
        IDC_EFFICIENCY = 1227,
    };
    // The choices of the combo.
    enum : int { kChooseNothing = 0, kChooseLocate = 1, kChooseStatistics = 2 };

    explicit CDropdownList(wxWindow* parent);

    // The model and efficiency labels for the loaded project.
    void UpdateLabels();
    // The labels for a program of `lineCount` control lines on a machine of system word
    // `system` with `machineRows` machine rows; without lines they stay as they are.
    void ShowLabels(uint32_t system, int machineRows, int lineCount);
    // No project: the labels name no model and no efficiency.
    void ClearLabels();

    // The combo's choice: the locate dialog, the refilled statistics, or nothing. The
    // choice stays as the user made it.
    void OnSelchangeChoice();
    // Each dialog is made on its first call, then shown again and raised.
    CDialogLocation* ShowLocate();
    CDialogCalculate* ShowStatistics();

    wxComboBox* Choice() const { return m_choice; }
    CDialogLocation* LocateDialog() const { return m_pLocation; }
    CDialogCalculate* StatisticsDialog() const { return m_pCalculate; }

protected:
    bool OnInitDialog() override;

private:
    wxComboBox* m_choice = nullptr;
    // Top-level children of the bar: wx destroys them with it.
    CDialogLocation* m_pLocation = nullptr;
    CDialogCalculate* m_pCalculate = nullptr;
};

}  // namespace stovik
