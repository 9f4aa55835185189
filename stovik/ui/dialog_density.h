#pragma once
// The dynamic density dialog: the control rows that carry density sections, and per cam
// system the needle ranges of each density value of the chosen row.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "stovik/core/density_sections.h"

namespace zt::ui {
class ZtListCtrl;
}

namespace stovik {

class CStovikDoc;

class CDialogDensity : public zt::ui::ZtDialog<wxDialog> {
public:
    static constexpr int IDD = 223;
    static constexpr int IDC_ROWS = 1296;     // the control rows with a section
    static constexpr int IDC_DETAILS = 1302;  // the ranges of the clicked one

    // Reads the loaded program of `doc`, which outlives the dialog.
    CDialogDensity(const CStovikDoc& doc, wxWindow* parent);

protected:
    bool OnInitDialog() override;

private:
    // Lists the ranges of the section whose row is selected in the row list.
    void OnClickSections();

    DensityInputs m_in;
    zt::ui::ZtListCtrl* m_listDetails = nullptr;
    zt::ui::ZtListCtrl* m_listRows = nullptr;
};

}  // namespace stovik
