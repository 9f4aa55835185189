/*
 * Moves a panel through the control rows of a program while m_controls holds the row being edited.
 * Load takes the project's spans and shows row 1; after that a move first runs WriteBack, which
 * stores the controls in the current record, and then Show, which fills them from the new one.
 * m_shown covers either the main program or one sub-program, and m_row counts from 1 within it, so
 * both may change only between those two calls. Edits land directly in the records the spans point
 * to.
 */
#include "stovik/core/panel_state.h"

#include <algorithm>

#include "libs/simpanel/core/value_texts.h"
#include "stovik/core/machine_files_read.h"
#include "stovik/core/value_buttons.h"
#include "stovik/core/value_lookup.h"
#include "stovik/core/write_back_row.h"

namespace stovik {
namespace {

using simpanel::ActionPair;
using simpanel::PanelColumn;

bool EndsSubProgram(const tagCNTLINE& line) { return (Bytes(line)[116] & 1) != 0; }

bool ShowsTransfer(const ActionPair& pair) { return pair.code == 3 || pair.code == 4; }

}  // namespace

// The merge setting is inverted here: m_nRockCompress equal to 0 means that merging is on.
PanelState::Project PanelState::FromDocument(CStovikDoc& doc, simpanel::ParameterFiles files) {
    // A one-system machine shows its merged second pass as system 2 whenever the
    // merge setting is on.
    return {doc.m_pLines, doc.m_pAuxLines, doc.m_dwSystem, doc.m_nRockCompress == 0,
            std::move(files)};
}

void PanelState::Reset() {
    m_project = {};
    m_shown = {};
    m_row = 1;
    m_program = 0;
    m_controls = {};
}

bool PanelState::Load(Project project) {
    Reset();
    m_project = std::move(project);
    // Without lines m_shown stays empty, which is what the moves test before they touch a record.
    // The project's settings and files are kept all the same.
    if (m_project.lines.empty()) return false;
    m_shown = m_project.lines;
    Show(1);
    return true;
}

std::vector<std::string> PanelState::ProgramNames() const {
    std::vector<std::string> names{"主程式"};
    const auto n =
        std::count_if(m_project.auxLines.begin(), m_project.auxLines.end(), EndsSubProgram);
    // Counts end marks, not records: five records with marks on the second and the fifth give the
    // names "1" and "2". Records after the last mark belong to no listed program.
    for (int k = 1; k <= n; ++k) names.push_back(std::to_string(k));
    return names;
}

void PanelState::Show(int row) {
    m_row = row;
    // The row must lie in 1 to RowCount(), as nothing is checked here; callers clamp or test it
    // first.
    const tagCNTLINE& record = m_shown[static_cast<size_t>(row - 1)];
    ShowRowState(m_controls, record, m_shown.front(), row, m_project.system, m_project.mergeOn);
    ShowRowLookups(m_controls, record, m_project.files, m_project.system);
}

void PanelState::WriteBack() {
    if (m_shown.empty()) return;
    WriteBackRow(m_controls, m_shown[static_cast<size_t>(m_row - 1)], m_project.system);
}

bool PanelState::MoveTo(int row) {
    if (m_shown.empty()) return false;
    WriteBack();
    // A row out of range is clamped: 900 in a program of 200 rows shows row 200. The result is
    // true even if the row stays the same.
    Show(std::clamp(row, 1, RowCount()));
    return true;
}

bool PanelState::StepUp() {
    if (m_shown.empty()) return false;
    WriteBack();
    // Up means towards higher row numbers. At the last row the controls have already been written
    // back, although nothing new is shown.
    if (m_row >= RowCount()) return false;
    Show(m_row + 1);
    return true;
}

bool PanelState::StepDown() {
    if (m_shown.empty()) return false;
    WriteBack();
    if (m_row <= 1) return false;
    Show(m_row - 1);
    return true;
}

bool PanelState::ScrollBar(Scroll code, int thumbPosition) {
    return MoveTo(simpanel::ScrolledRow(code, m_row, RowCount(), thumbPosition));
}

bool PanelState::ArrowKey(bool up) { return MoveTo(simpanel::ArrowRow(up, m_row, RowCount())); }

bool PanelState::SelectProgram(int index) {
    const auto count = static_cast<int>(ProgramNames().size());
    // A refused index leaves before WriteBack, so nothing changes. The upper bound also guarantees
    // that the search further down finds its end mark.
    if (m_shown.empty() || index < 0 || index >= count) return false;
    WriteBack();
    const int left = m_program;
    if (index == 0) {
        m_shown = m_project.lines;
        // The search overwrites row at each match of byte 114, so calls to sub-program 2 in rows
        // 10 and 40 lead back to row 40. Without a match, or when coming from the main program, it
        // stays 1.
        int row = 1;
        // Leaving a sub-program returns to the last main row that calls it.
        for (int r = 1; left > 0 && r <= RowCount(); ++r)
            if (Bytes(m_shown[static_cast<size_t>(r - 1)])[114] == left) row = r;
        m_program = 0;
        Show(row);
        return true;
    }
    size_t begin = 0;
    // The marked record belongs to the sub-program it ends, hence the + 1 in the length. With
    // marks at indexes 1 and 4, program 2 begins at 2, ends at 4 and spans 3 records.
    for (int k = 1;; ++k) {
        size_t end = begin;
        while (!EndsSubProgram(m_project.auxLines[end])) ++end;
        if (k == index) {
            m_shown = m_project.auxLines.subspan(begin, end - begin + 1);
            break;
        }
        begin = end + 1;
    }
    m_program = index;
    Show(1);
    return true;
}

bool PanelState::GoToRow(int row) {
    // Refuses rows that MoveTo would clamp, so a wrong number does not move the panel.
    if (m_shown.empty() || row < 1 || (row & 0xFFFF) == 0 || row > RowCount()) return false;
    return MoveTo(row);
}

bool PanelState::ShowLine(int row) { return MoveTo(row); }

bool PanelState::EnterNumber(int id, int entered) {
    const ValueButtonSetup setup = ButtonSetup(id, m_project.system);
    const auto value = AcceptEntry(setup, entered);
    if (!value) return false;
    // Only the controls change here; the record receives the value at the next WriteBack.
    m_controls.Button(id) = *value;
    if (setup.kind == simpanel::kNumberWithLookup)
        NotifyLookup(m_controls, id, *value, m_project.files, m_project.system);
    return true;
}

void PanelState::EnterRacking(const RockChoice& choice) {
    // Ruler reads the same button, so it follows the new racking at once.
    m_controls.Button(1507) = RockValue(choice);
}

void PanelState::PutRowMarks(std::array<int, 8>& marks) const {
    for (int j = 0; j < m_controls.columnCount; ++j) {
        const PanelColumn& c = m_controls.columns[static_cast<size_t>(j)];
        // Column 2 (j = 1) fills marks[1] and marks[5]. Entries of columns that are not shown keep
        // the caller's values.
        marks[static_cast<size_t>(j)] = static_cast<int>(c.topRow);
        marks[static_cast<size_t>(4 + j)] = static_cast<int>(c.bottomRow);
    }
}

RackingRuler PanelState::Ruler(int width, int height) const {
    bool transfer = false;
    // Only the first two columns decide whether the ruler is laid out for a transfer.
    for (int j = 0; j < 2; ++j) {
        const PanelColumn& c = m_controls.columns[static_cast<size_t>(j)];
        transfer = transfer || ShowsTransfer(c.lower) || ShowsTransfer(c.upper);
    }
    return LayOutRackingRuler(width, height, m_controls.Button(1507), transfer);
}

}  // namespace stovik
