// Editing the shaping tables through the form's grid: cells, the row menu, symmetry and
// the rows-per-turn unit.
#include <algorithm>

#include "korvane/res/string_catalogue.h"
#include "korvane/shaping/form_text.h"
#include "korvane/shaping/mould.h"

namespace korvane {

namespace {

// What the forms of all designs share.
struct MouldShared {
    // Rows in one turn, the divisor that turns heights counted in rows into the turns shown on the
    // form. OnSelchangeUnit keeps it within 1 to 6, but SetShapeUnit stores what it is given, and
    // zero would break the divisions.
    uint8_t unit = 2;
    uint8_t clipCount = 0;  // 0: nothing copied
    // Only the first clipCount steps are meaningful; the rest are left from earlier copies or
    // still zero.
    ShapeTable clip{};
};

// Built on the first call and then the same object for each form, so rows copied in one design can
// be pasted into another.
MouldShared& TheMouldShared() {
    static MouldShared shared;
    return shared;
}

// A step as a new table has it; only edge tables carry the knitting speed.
tagSHAPEROW FreshShapeStep(int kind) {
    tagSHAPEROW step{};
    step.turns = 0;
    // The character '0', not a zero byte: RefreshTableList shows it as "0", while a zero byte
    // gives an empty cell.
    step.op = '0';
    step.rowsPerTurn = TheMouldShared().unit;
    step.repeat = 1;
    step.speed = kind == kMarkKind ? 0 : static_cast<uint8_t>(CurrentShapingSettings().dumu1);
    return step;
}

// Grid columns of the shaping table.
enum MouldColumn : int {
    // These values index both the titles and the cells of a grid row, so their order must match
    // the grid's column order.
    kColNumber = 0,
    kColTurns = 1,
    kColOp = 2,
    kColNeedles = 3,
    kColRepeat = 4,
    kColNarrowing = 5,
    kColSteal = 6,
    kColSpeed = 7,
    kColColour = 8,
    kColEconomiser = 9,
    kColHeight = 10,
};

bool IsMouldRow(int row) { return row >= 0 && row < kShapeTableSteps; }

}  // namespace

uint8_t ShapeUnit() { return TheMouldShared().unit; }

void SetShapeUnit(uint8_t unit) { TheMouldShared().unit = unit; }

// Restores the unit of 2 and empties the clipboard. Steps already in a form's tables keep their
// own rowsPerTurn.
void ResetShapeShared() { TheMouldShared() = MouldShared{}; }

// The four edge tables start as equal copies. The mark table is filled apart because its fresh
// steps have speed 0.
void CMould::InitTables() {
    Table(kOutlineKind, 0).fill(FreshShapeStep(kOutlineKind));
    Table(kOutlineKind, 1) = Table(kOutlineKind, 0);
    Table(kVNeckKind, 0) = Table(kOutlineKind, 0);
    Table(kVNeckKind, 1) = Table(kOutlineKind, 0);
    Table(kMarkKind, 0).fill(FreshShapeStep(kMarkKind));
}

void CMould::InitTableList() {
    for (int i = 0; i < kShapeTableSteps; ++i) m_list.cells[static_cast<size_t>(i)][kColNumber] = std::to_string(i + 1);
    for (ShapeTable& table : m_tables) {
        for (tagSHAPEROW& step : table) step.rowsPerTurn = ShapeUnit();
    }
    RefreshTableList(m_nTableKind, m_nSide);
}

// Writes one table into the grid and also stores each step's computed height back into the table,
// so it is more than a display call. The number column is left as InitTableList filled it.
void CMould::RefreshTableList(int kind, int side) {
    ShapeTable& table = Table(kind, side);
    // The heights are those of the steps with plain knitting merged as the execution
    // merges it.
    const PieceBuilder piece = Builder();
    // Starts as a plain copy, so the mark table, which neither merge below handles, is measured
    // from its own steps.
    ShapeTable merged = table;
    if (kind == kOutlineKind) piece.MergePlainSteps(merged, table);
    if (kind == kVNeckKind) piece.MergePlainStepsVNeck(merged, table);
    for (size_t i = 0; i < table.size(); ++i) {
        tagSHAPEROW& step = table[i];
        std::array<std::string, MouldTableList::kColumns>& row = m_list.cells[i];
        row[kColTurns] = FormReal(step.turns);
        row[kColOp] = step.op == 0 ? std::string() : std::string(1, static_cast<char>(step.op));
        row[kColNeedles] = std::to_string(GetRowNeedles(&step));
        row[kColRepeat] = std::to_string(step.repeat);
        row[kColNarrowing] = std::to_string(step.narrowing);
        row[kColSteal] = std::to_string(step.steal);
        row[kColColour] = std::to_string(step.colour);
        row[kColSpeed] = std::to_string(step.speed);
        row[kColEconomiser] = std::to_string(step.economiser);
        const int16_t height = piece.GetListRowHeight(merged, kind, static_cast<int>(i));
        step.height = height;
        // The cast keeps part turns: 5 rows at unit 2 show as 2.5.
        row[kColHeight] = FormReal(static_cast<double>(height) / ShapeUnit());
    }
}

void CMould::SetNarrowColumnTitle() {
    if (m_nTableKind == kMarkKind) {
        m_list.titles[kColNarrowing] = "隔针";
    } else if (IsSelvedgeCountMode()) {
        m_list.titles[kColNarrowing] = "几支边";
    } else {
        m_list.titles[kColNarrowing] = LoadString(IDS_STRING40590);
    }
    // The column is made anew: empty until the next refresh.
    for (auto& row : m_list.cells) row[kColNarrowing].clear();
}

// Moves the later steps up one place and puts a fresh step at the end, so the table keeps its
// length. With symmetry the whole table is copied across, replacing whatever the other side held.
void CMould::DeleteTableRow(int kind, int side, int row, bool symmetric) {
    if (!IsMouldRow(row)) return;
    ShapeTable& table = Table(kind, side);
    std::move(table.begin() + row + 1, table.end(), table.begin() + row);
    table.back() = FreshShapeStep(kind);
    if (symmetric && kind != kMarkKind) Table(kind, 1 - side) = table;
}

// Takes the cell's text into the step, then mirrors, measures and redraws. The text must already
// be in m_list, since it is read from there and not passed in.
void CMould::OnCellChanged(int row, int column) {
    if (!IsMouldRow(row) || column < 0 || column >= MouldTableList::kColumns) return;
    const std::string& text = m_list.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
    const bool symmetric = IsChecked(mould_id::kSymmetric);
    const int kind = m_nTableKind;
    // The mark table keeps nothing of the columns right of "隔针".
    if (kind == kMarkKind && column > kColNarrowing) return;
    ShapeTable& table = Table(kind, m_nSide);
    tagSHAPEROW& step = table[static_cast<size_t>(row)];
    // Keeps only the low eight bits, so 300 becomes 44. Needles and turns are parsed separately
    // below and do not pass through this byte.
    const auto byte = static_cast<uint8_t>(FormLeadingInt(text));
    switch (column) {
        case kColTurns: step.turns = FormLeadingReal(text); break;
        case kColOp: step.op = text.empty() ? 0 : static_cast<uint8_t>(text[0]); break;
        case kColNeedles: SetRowNeedles(&step, FormLeadingInt(text)); break;
        case kColRepeat: step.repeat = byte; break;
        case kColNarrowing: step.narrowing = byte; break;
        case kColSteal: step.steal = byte; break;
        case kColSpeed: step.speed = byte; break;
        case kColColour: step.colour = byte; break;
        case kColEconomiser: step.economiser = byte; break;
        // The number and height columns change no step.
        default: break;
    }
    if (symmetric && kind != kMarkKind) Table(kind, 1 - m_nSide) = table;
    if (IsAutoNeckMode()) ShowAutoNeckPosition();
    UpdateFigures();
    RefreshTableList(m_nTableKind, m_nSide);
    Repaint();
}

// The neck starts where the V-neck, counted down from the top of the outline, begins.
void CMould::ShowAutoNeckPosition() {
    // Works on normalised copies, leaving the stored tables alone, and takes the taller side of
    // each pair. With an outline of 120 rows, a V-neck of 40 and unit 2, the position is (120 −
    // 40) / 2 = 40 turns. An empty V-neck, or one as tall as the outline, gives 0.
    int16_t outlineRows = 0;
    int16_t vneckRows = 0;
    PieceBuilder piece = Builder();
    for (int side = 0; side < 2; ++side) {
        ShapeTable table{};
        piece.NormaliseVNeck(table, Table(kVNeckKind, side), side);
        vneckRows = std::max(vneckRows, GetTableHeight(table, kShapeTableSteps - 1));
        piece.NormaliseOutline(table, Table(kOutlineKind, side), side);
        outlineRows = std::max(outlineRows, GetTableHeight(table, kShapeTableSteps - 1));
    }
    const bool below = vneckRows > 0 && vneckRows < outlineRows;
    SetText(mould_id::kNeckPosition, below ? FormReal((outlineRows - vneckRows) / ShapeUnit()) : "0");
}

void CMould::OnSelchangeTableTab() {
    // A negative selection, meaning no tab is chosen, falls back to kind 0.
    m_nTableKind = static_cast<uint8_t>(std::max(0, Selection(mould_id::kTableTab)));
    // Must come before the refresh: it clears the narrowing cells, which the refresh then fills
    // for the new table.
    SetNarrowColumnTitle();
    RefreshTableList(m_nTableKind, m_nSide);
}

void CMould::OnSelchangeSideTab() {
    m_nSide = static_cast<uint8_t>(std::max(0, Selection(mould_id::kSideTab)));
    RefreshTableList(m_nTableKind, m_nSide);
}

void CMould::OnClickTableList() { RefreshTableList(m_nTableKind, m_nSide); }

// Shared ending of the commands that change tables directly; call it after the last change so that
// figures, grid and drawing show the same steps.
void CMould::EndTableCommand() {
    UpdateFigures();
    RefreshTableList(m_nTableKind, m_nSide);
    Repaint();
}

void CMould::OnInsertRow() {
    const int row = m_list.currentRow;
    if (!IsMouldRow(row)) return;
    ShapeTable& table = Table(m_nTableKind, m_nSide);
    // Moves backwards because the ranges overlap. The table has a fixed length, so its last step
    // is lost.
    std::move_backward(table.begin() + row, table.end() - 1, table.end());
    table[static_cast<size_t>(row)] = FreshShapeStep(m_nTableKind);
    if (IsChecked(mould_id::kSymmetric) && m_nTableKind != kMarkKind) Table(m_nTableKind, 1 - m_nSide) = table;
    EndTableCommand();
}

void CMould::OnDeleteRow() {
    if (!IsMouldRow(m_list.currentRow)) return;
    DeleteTableRow(m_nTableKind, m_nSide, m_list.currentRow, IsChecked(mould_id::kSymmetric));
    EndTableCommand();
}

void CMould::OnResetRow() {
    const int row = m_list.currentRow;
    if (!IsMouldRow(row)) return;
    const auto at = static_cast<size_t>(row);
    ShapeTable& table = Table(m_nTableKind, m_nSide);
    table[at] = FreshShapeStep(m_nTableKind);
    // Mirrors this one row only; the other side's remaining steps stay as they are, unlike after
    // an insertion or deletion.
    if (IsChecked(mould_id::kSymmetric) && m_nTableKind != kMarkKind) Table(m_nTableKind, 1 - m_nSide)[at] = table[at];
    EndTableCommand();
}

void CMould::OnResetPage() {
    const int kind = std::max(0, Selection(mould_id::kTableTab));
    ShapeTable& table = Table(kind, m_nSide);
    table.fill(FreshShapeStep(kind));
    if (IsChecked(mould_id::kSymmetric) && kind != kMarkKind) Table(kind, 1 - m_nSide) = table;
    if (IsAutoNeckMode()) SetText(mould_id::kNeckPosition, "0");
    EndTableCommand();
}

void CMould::OnResetAll() {
    // Resets both sides of the outline and V-neck and the mark table, whether or not symmetry is
    // ticked.
    InitTables();
    if (IsAutoNeckMode()) SetText(mould_id::kNeckPosition, "0");
    EndTableCommand();
}

void CMould::OnCopyRows() {
    MouldShared& shared = TheMouldShared();
    const std::vector<int>& selected = m_list.selectedRows;
    if (selected.empty()) {
        // Copying with nothing selected empties the clipboard, so a later paste does nothing.
        shared.clipCount = 0;
        return;
    }
    const auto [first, last] = std::minmax_element(selected.begin(), selected.end());
    if (!IsMouldRow(*first) || !IsMouldRow(*last)) return;
    const ShapeTable& table = Table(m_nTableKind, m_nSide);
    // The rows between the first and the last go along, selected or not.
    std::copy(table.begin() + *first, table.begin() + *last + 1, shared.clip.begin());
    // Selecting rows 2 and 5 gives a count of 4. Both ends were checked against the table, so the
    // span fits the clip.
    shared.clipCount = static_cast<uint8_t>(*last - *first + 1);
}

void CMould::OnPasteRows() {
    const MouldShared& shared = TheMouldShared();
    if (shared.clipCount == 0 || m_list.selectedRows.empty()) return;
    const int row = *std::min_element(m_list.selectedRows.begin(), m_list.selectedRows.end());
    if (!IsMouldRow(row)) return;
    // Never past the table's last step.
    const int count = std::min(kShapeTableSteps - row, static_cast<int>(shared.clipCount));
    ShapeTable& table = Table(m_nTableKind, m_nSide);
    // Overwrites the steps from the lowest selected row on; nothing is moved down to make room.
    std::copy(shared.clip.begin(), shared.clip.begin() + count, table.begin() + row);
    // Needed before OnCellChanged, which reads the turns back from the grid: with the old text
    // still there, it would overwrite the first pasted step's turns.
    RefreshTableList(m_nTableKind, m_nSide);
    // As if the first pasted turns were typed: mirrored, measured and shown.
    OnCellChanged(row, kColTurns);
}

void CMould::OnSymmetric() {
    using namespace mould_id;
    Enable(kBaseLeft, false);
    Enable(kBaseRight, false);
    Edit(kSideTab).items = {IsChecked(kBaseLeft) ? "左侧" : "右侧"};
    SetSelection(kSideTab, 0);
    if (m_nTableKind != kMarkKind) {
        // The ticked base side is the source and the other side is overwritten. Only the table
        // kind on show is mirrored here.
        const int reference = IsChecked(kBaseLeft) ? 0 : 1;
        Table(m_nTableKind, 1 - reference) = Table(m_nTableKind, reference);
    }
    EndTableCommand();
}

// Unlocks the choice of base side and offers both sides again. No table changes, so sides that
// were mirrored stay equal until one is edited.
void CMould::OnAsymmetric() {
    using namespace mould_id;
    Enable(kBaseLeft, true);
    Enable(kBaseRight, true);
    Edit(kSideTab).items = {"左侧", "右侧"};
    SetSelection(kSideTab, 0);
}

void CMould::OnBaseLeft() {
    m_nSide = 0;
    SetSelection(mould_id::kSideTab, 0);
    RefreshTableList(m_nTableKind, m_nSide);
}

void CMould::OnBaseRight() {
    m_nSide = 1;
    SetSelection(mould_id::kSideTab, 1);
    RefreshTableList(m_nTableKind, m_nSide);
}

void CMould::OnSelchangeUnit() {
    // The list counts from 0, so its first entry means unit 1. No selection (−1) gives 0 and falls
    // back to unit 2, which is entry 1.
    int unit = Selection(mould_id::kUnit) + 1;
    if (unit <= 0 || unit > 6) {
        unit = 2;
        SetSelection(mould_id::kUnit, 1);
    }
    TheMouldShared().unit = static_cast<uint8_t>(unit);
    // Each step carries its own copy of the unit, so all must follow the shared one. The turns
    // stay as entered; the refresh in EndTableCommand works out the heights again.
    for (ShapeTable& table : m_tables) {
        for (tagSHAPEROW& step : table) step.rowsPerTurn = static_cast<uint8_t>(unit);
    }
    EndTableCommand();
}

}  // namespace korvane
