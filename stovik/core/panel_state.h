#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "libs/machine_records/control_records.h"
#include "libs/simpanel/core/panel_row.h"
#include "libs/simpanel/core/row_steps.h"
#include "libs/simpanel/core/side_files.h"
#include "stovik/core/racking.h"
#include "stovik/core/stovik_doc.h"

// The machine panel without its window: which program and control row it shows, what
// the row's controls hold, and how the panel moves through the program. Every move off
// a row writes the controls back into it first, so that no edit is lost; the window
// moves only after a complete exchange of its controls.
namespace stovik {

class PanelState {
public:
    // The spans point into the document: load the panel again after every load of it.
    struct Project {
        std::span<tagCNTLINE> lines;  // the main program
        // The sub-programs, each ending at a record with bit 0 of byte 116 set.
        std::span<tagCNTLINE> auxLines;
        uint32_t system = 0;   // the document's system word
        bool mergeOn = false;  // the transfer-pass merge is switched on
        simpanel::ParameterFiles files;
    };
    // The open document's programs and settings with the project's side files.
    static Project FromDocument(CStovikDoc& doc, simpanel::ParameterFiles files);

    using Scroll = simpanel::Scroll;

    // Row 1 of no program.
    void Reset();
    // Takes a loaded project and shows row 1 of its main program; false without lines.
    bool Load(Project project);

    int Row() const { return m_row; }
    int RowCount() const { return static_cast<int>(m_shown.size()); }
    // The control rows of the shown program.
    std::span<const tagCNTLINE> ShownLines() const { return m_shown; }
    int ScrollPosition() const { return simpanel::ScrollPosition(m_row, RowCount()); }
    int ProgramIndex() const { return m_program; }
    uint32_t System() const { return m_project.system; }
    const simpanel::ParameterFiles& Files() const { return m_project.files; }
    // "主程式", then "1" to "N" for the sub-programs.
    std::vector<std::string> ProgramNames() const;

    // What the controls show; the window's edits go into Controls().
    const simpanel::PanelRow& Shown() const { return m_controls; }
    simpanel::PanelRow& Controls() { return m_controls; }

    // The moves. Each returns whether it showed a row (the window then repaints);
    // false leaves the panel where it was, or at the first or last row.
    bool StepUp();
    bool StepDown();
    bool ScrollBar(Scroll code, int thumbPosition);
    bool ArrowKey(bool up);
    bool SelectProgram(int index);
    // The design program's row message and the row-locate dialog: nothing for a row
    // below 1, whose low 16 bits are 0 or past the last row.
    bool GoToRow(int row);
    // A line chosen on the row ruler.
    bool ShowLine(int row);

    // Copies the controls into the shown row (before a save).
    void WriteBack();

    // A keypad entry into button id; for an index button the lookups follow. False
    // when the entry lies outside the button's range (the old value stays).
    bool EnterNumber(int id, int entered);
    // A racking chosen in the racking dialog.
    void EnterRacking(const RockChoice& choice);

    // The view's row marks: upper marks of columns 1-4, then the lower ones. Only the
    // shown columns are written.
    void PutRowMarks(std::array<int, 8>& marks) const;
    // The racking ruler for the shown racking and actions.
    RackingRuler Ruler(int width, int height) const;

private:
    void Show(int row);
    bool MoveTo(int row);

    Project m_project;
    std::span<tagCNTLINE> m_shown;
    int m_row = 1;
    int m_program = 0;
    simpanel::PanelRow m_controls;
};

}  // namespace stovik
