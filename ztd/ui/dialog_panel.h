#pragma once
// The viewer's machine panel, the first tab: replays the loaded program one control row
// at a time for a carriage of two cam systems. It only shows; what it shows is computed
// by PanelState.

#include <cstdint>
#include <string>
#include <string_view>

#include <wx/bookctrl.h>
#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "ztd/core/panel_state.h"
#include "ztd/core/param_tab_data.h"
#include "ztd/ui/panel_layout.h"

namespace ztd {

class CDialogParamTab;

class CDialogPanel : public zt::ui::ZtDialog<wxPanel>, public MachinePanelSink {
public:
    enum : int { IDD = 130 };

    // The panel as the first page of `tabs`, under `label`; `tab` holds the machine word
    // of the open project. The page goes in before its controls are made: a notebook
    // re-parents the whole widget tree of a page it takes, which for the panel's two
    // hundred controls cost more than making them.
    CDialogPanel(wxBookCtrlBase* tabs, const wxString& label, const CDialogParamTab* tab);

    // The machine-file readers hand over the program; the panel keeps copies.
    void SetNeedleRows(const uint8_t* rows, int width, int height) override;
    void SetControlRecords(const uint8_t* records, int count) override;
    // Both machine files were handed over: the project's parameter buffers are read,
    // the program's labels set and row 1 shown.
    void LoadProject(const std::string& base) override;

    const PanelState& State() const { return m_state; }
    const PanelControls& Controls() const { return m_controls; }

protected:
    // The density labels, set once (the machine word is still the initial one), and
    // row 1 of no program.
    bool OnInitDialog() override;

private:
    // Shows the state's row: only the controls whose value changed are repainted.
    void Display();
    void DisplayScrollBar();
    void SetText(int id, std::string_view text);

    const CDialogParamTab* m_pTab;
    PanelState m_state;
    PanelControls m_controls;
};

}  // namespace ztd
