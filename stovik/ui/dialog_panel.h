#pragma once
// The machine panel: replays the loaded program one control row at a time as the
// machine's console shows it, and takes edits of the row's values. What it shows is
// computed by PanelState; the window only displays it.

#include <cstdint>
#include <string>
#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "stovik/core/panel_state.h"
#include "stovik/core/stovik_doc.h"

namespace stovik {

class CDialogPanel : public zt::ui::ZtDialog<wxPanel> {
public:
    explicit CDialogPanel(wxWindow* parent);

    // Row 1 of no program.
    void Reset();
    // A project's machine files were loaded; `base` is its path without extension.
    void LoadProject(const std::string& base);
    // Shows control row `row` of the shown program.
    void ShowRow(int row);
    // The design program's row message and the row-locate dialog; false when the row
    // does not exist (nothing changes).
    bool GoToRow(int row);
    // The line ruler's choice: the panel moves to line `line` of the shown program.
    void ShowLine(int line);
    // The cell under the mouse in the simulation view.
    void SetCursorCell(int x, int y);
    // The system word of the simulation view's document.
    uint32_t GetSystemWord() const;
    const PanelState& State() const { return m_state; }
    // The save command: the shown row is written back, then the control file.
    bool SaveControlFile(ControlFileForm form, const std::string& base);

private:
    PanelState m_state;
};

}  // namespace stovik
