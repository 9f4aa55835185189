#pragma once
// The machine panel: replays the loaded program one control row at a time as the
// machine's console shows it, and takes edits of the row's values. What it shows is
// computed by PanelState; the window only displays it.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <wx/panel.h>

#include "platform/ui/mfc/zt_dialog.h"
#include "stovik/core/panel_state.h"
#include "stovik/core/stovik_doc.h"
#include "stovik/ui/panel_layout.h"

namespace stovik {

class CValueButton;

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
    const PanelSwitches& Switches() const { return m_switches; }
    const PanelTexts& Texts() const { return m_texts; }
    // The text of control `id`: one of the panel's drawn texts, or a window's.
    std::string GetDlgItemText(int id) const override;
    // The save command: the shown row is written back, then the control file.
    bool SaveControlFile(ControlFileForm form, const std::string& base);

    // Shows or hides every control of column 3 (4), the arrow to its left included.
    void ShowThirdSystem(bool show);
    void ShowFourthSystem(bool show);

protected:
    bool OnInitDialog() override;
    // The eleven edit fields; the four row fields of columns 1 and 2 and those of the
    // shown columns 3 and 4 are checked against 0 to the needle file's row count (at
    // most 9999).
    void DoDataExchange(zt::ui::CDataExchange* pDX) override;

private:
    // Kinds, limits, captions and links of the value buttons.
    void SetupButtons();
    // Takes the controls into the state before the panel leaves its row; false, with
    // nothing taken, when the exchange refused a field (its message was shown).
    bool ExchangeControls();
    // Shows the state's row: only the controls whose value changed are repainted. Then
    // the view's row marks, and the view, the panel and the line ruler are repainted.
    void Display();
    // Without a project: every column empty (row fields, actions, lamps, carriers and
    // the labels above them).
    void ClearColumns();
    void DisplayLookups();
    void DisplayScrollBar();
    void SetText(int id, std::string_view text);

    void OnSelchangeProgram(wxCommandEvent& event);
    // An entry dialog of a value button accepted `value`.
    void OnValueEdited(CValueButton& button, int value);
    // Shows or hides column 3 or 4 (`column` 2 or 3).
    void ShowColumn(int column, bool show);
    // Shows or hides the windows and the switches of `c`.
    void ShowColumnControls(const PanelColumnControls& c, bool show);
    // The colours and the edit handlers of a column's controls.
    void SetUpColumn(const PanelColumnControls& c);
    // Kinds, limits and links of a column's two action pairs.
    void PairActions(const PanelColumnControls& c);
    // The controls of column `column` (0-3), columns 3 and 4 made at the first call that
    // needs them, each shown as last asked.
    const PanelColumnControls& Column(int column);
    size_t ColumnsMade() const;

    PanelState m_state;
    PanelTexts m_texts{this};
    PanelSwitches m_switches{this};
    PanelControls m_controls;
    // Whether columns 3 and 4 are to be shown, kept while they are not made.
    std::array<bool, 2> m_laterColumnShown{};
    // The edit fields as the last exchange read or wrote them, in exchange order:
    // 1131, 1150, 1151, 1152, 1228, 1229, 1230, 1664, 1665, 2050, 2051.
    std::array<uint32_t, 11> m_edits{};
};

}  // namespace stovik
