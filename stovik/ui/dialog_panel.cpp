/*
 * Connects the panel's windows, drawn texts and switches to PanelState, which holds the rows and
 * decides every move. A move first runs ExchangeControls, so that typed fields and switches reach
 * the row being left, then asks the state to move, and calls Display only if the state agrees.
 * Edit fields pass through m_edits in both directions, while value buttons write to the state as
 * soon as they are edited. Columns 3 and 4 are built on demand by Column, so code that must not
 * build them reads m_controls.columns directly.
 */
#include "stovik/ui/dialog_panel.h"

#include <algorithm>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/scrolbar.h>

#include "libs/simpanel/core/panel_labels.h"
#include "libs/simpanel/core/side_files.h"
#include "libs/simpanel/core/value_texts.h"
#include "libs/simpanel/row_stepping.h"
#include "platform/ui/lay_out_now.h"
#include "platform/ui/utf8_text.h"
#include "stovik/core/panel_labels.h"
#include "stovik/core/piece_time_label.h"
#include "stovik/core/value_buttons.h"
#include "stovik/core/write_back_files.h"
#include "stovik/ui/dropdown_list.h"
#include "stovik/ui/line_number_view.h"
#include "stovik/ui/panel_ruler.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"
#include "stovik/ui/value_button.h"

namespace stovik {
namespace {

using simpanel::ActionPair;
using simpanel::PanelColumn;
using simpanel::PanelRow;
using simpanel::ParameterFiles;

constexpr int kMaxRowField = 9999;

// The edit fields in exchange order; a column's fields are exchanged while it is shown.
struct EditField {
    int id;
    int column;  // -1: a repeat-block field
};
// An entry's position here is also its index in m_edits. A change of order must be carried into
// kTopField, kBottomField and the literal indexes 4 to 6 in ExchangeControls and Display.
constexpr EditField kEditFields[11] = {
    {1131, 0}, {1150, 0}, {1151, 1}, {1152, 1}, {kIdRepeatFirst, -1}, {kIdRepeatLast, -1},
    {kIdRepeatCount, -1}, {1664, 2}, {1665, 2}, {2050, 3}, {2051, 3},
};
// Where column j's top and bottom fields sit in that order.
constexpr size_t kTopField[4] = {0, 2, 7, 9};
// Column 2 has its top field at 7 (id 1664) and its bottom field at 8 (id 1665); positions 4 to 6
// are skipped because they hold the repeat block.
constexpr size_t kBottomField[4] = {1, 3, 8, 10};

// The kind is the low four bits of the top byte: 0x13000000 gives 3, the upper 1 being masked off.
int MachineKind(uint32_t system) { return static_cast<int>((system >> 24) & 0x0F); }

void SetValue(CValueButton* button, int value) {
    if (button->GetValue() != value) button->SetValue(value);
}

// The entries of `row` are indexes into `switches`, while on[n] goes by the place within the row.
void ReadSwitches(const PanelSwitches& switches, const SwitchRow& row, std::array<bool, 16>& on) {
    for (size_t n = 0; n < row.size(); ++n) on[n] = switches.on(row[n]) != 0;
}

// Only the switches whose flag changes are repainted.
void ShowSwitches(PanelSwitches& switches, const SwitchRow& row, const std::array<bool, 16>& on) {
    for (size_t n = 0; n < row.size(); ++n)
        if ((switches.on(row[n]) != 0) != on[n]) switches.SetOn(row[n], on[n] ? 1 : 0);
}

void ShowSwitches(PanelSwitches& switches, const PanelColumnControls& c, const PanelColumn& column) {
    ShowSwitches(switches, c.upperOuter, column.upperOuter);
    ShowSwitches(switches, c.upperInner, column.upperInner);
    ShowSwitches(switches, c.lowerInner, column.lowerInner);
    ShowSwitches(switches, c.lowerOuter, column.lowerOuter);
    ShowSwitches(switches, c.carriers, column.carriers);
}

}  // namespace

CDialogPanel::CDialogPanel(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {
    SetFont(wxFont(9, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // The ruler gets a callback instead of data, so it asks m_state for its content whenever it
    // needs it.
    m_controls = LayOutPanel(this, m_texts, m_switches, [this](int w, int h) { return m_state.Ruler(w, h); });
    SetMinSize(ConvertDialogToPixels(wxSize(455, 418)));

    // Only the first two columns exist at this point; Column does the same set-up for the other
    // two when it makes them.
    for (size_t j = 0; j < 2; ++j) SetUpColumn(m_controls.columns[j]);
    for (CValueButton* b : m_controls.buttons)
        b->onEdited = [this](CValueButton& button, int value) { OnValueEdited(button, value); };

    // Every move takes the controls into the row it leaves first.
    simpanel::BindRowStepping(
        this, {[this] {
                   // The order of the && matters: a refused field stops the step before the state
                   // has moved, so the panel stays on the row with the bad entry.
                   if (ExchangeControls() && m_state.StepUp()) Display();
               },
               [this] {
                   if (ExchangeControls() && m_state.StepDown()) Display();
               },
               [this](simpanel::Scroll code, int position) {
                   if (ExchangeControls() && m_state.ScrollBar(code, position))
                       Display();
                   else
                       DisplayScrollBar();  // the bar goes back to the row shown
               },
               [this](bool up) {
                   if (m_state.RowCount() > 0 && ExchangeControls() && m_state.ArrowKey(up))
                       Display();
               }});
    Bind(wxEVT_CHOICE, &CDialogPanel::OnSelchangeProgram, this, kIdPrograms);
    // The texts and switches are drawn on the panel itself and are not child windows, so they have
    // to be painted here.
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        m_texts.Paint(dc, GetUpdateRegion());
        m_switches.Paint(dc, GetUpdateRegion());
    });
    Reset();
}

bool CDialogPanel::OnInitDialog() {
    ZtDialog::OnInitDialog();
    m_state.Reset();
    m_controls.scroll->SetScrollbar(1, 1, 2, 1);
    SetupButtons();
    // Set once, from the document open when the panel is made.
    const auto labels = simpanel::DensityLabels(MachineKind(GetSystemWord()));
    // A density without a label of its own keeps the text it already has.
    for (int k = 0; k < 8; ++k)
        if (labels[static_cast<size_t>(k)])
            SetText(simpanel::kIdFirstDensityLabel + k, *labels[static_cast<size_t>(k)]);
    SetCursorCell(0, 0);
    // Hiding does not build a column, so both stay unmade until a program needs them.
    ShowThirdSystem(false);
    ShowFourthSystem(false);
    return true;
}

void CDialogPanel::SetUpColumn(const PanelColumnControls& c) {
    m_texts.SetColour(c.yarn, wxColour(0, 127, 127));
    if (c.arrow) m_texts.SetColour(*c.arrow, wxColour(0, 0, 255));
    for (CValueButton* b : {c.upperTuck, c.upperStitch, c.lowerStitch, c.lowerTuck})
        b->onEdited = [this](CValueButton& button, int value) { OnValueEdited(button, value); };
}

// Stitch and tuck button of a pair show one shared action code and are linked to each other in
// both directions. SetupButtons runs this for the columns already made, and Column for those made
// later, which that call could not reach.
void CDialogPanel::PairActions(const PanelColumnControls& c) {
    const auto pair = [](CValueButton* stitch, CValueButton* tuck) {
        stitch->SetKind(simpanel::kStitchAction);
        tuck->SetKind(simpanel::kTuckAction);
        for (CValueButton* b : {stitch, tuck}) {
            b->SetLimit(kActionLimit);
            b->SetCaption({});
        }
        stitch->SetLink(tuck);
        tuck->SetLink(stitch);
    };
    pair(c.upperStitch, c.upperTuck);
    pair(c.lowerStitch, c.lowerTuck);
}

const PanelColumnControls& CDialogPanel::Column(int column) {
    // Columns 3 and 4 are made together, whichever of them is asked for. Their visibility comes
    // from m_laterColumnShown, so a caller that changes it must store the new flag before calling.
    if (column >= 2 && !m_controls.LaterColumnsMade()) {
        LayOutLaterColumns(this, m_texts, m_switches, m_controls);
        for (size_t j = 2; j < 4; ++j) {
            SetUpColumn(m_controls.columns[j]);
            PairActions(m_controls.columns[j]);
            ShowColumnControls(m_controls.columns[j], m_laterColumnShown[j - 2]);
        }
        // Their places on the screen before any input waiting for them is handled.
        if (IsShownOnScreen()) zt::ui::LayOutNow(wxGetTopLevelParent(this));
    }
    return m_controls.columns[static_cast<size_t>(column)];
}

size_t CDialogPanel::ColumnsMade() const { return m_controls.LaterColumnsMade() ? 4 : 2; }

void CDialogPanel::SetupButtons() {
    const uint32_t system = GetSystemWord();
    const auto setUp = [&](CValueButton* b) {
        const ValueButtonSetup setup = ButtonSetup(b->GetId(), system);
        b->SetKind(setup.kind);
        b->SetLimit(setup.limit);
        b->SetCaption(std::string(setup.caption));
        // A link id of 0 means the button has no partner.
        b->SetLink(setup.link != 0 ? m_controls.Lookup(setup.link) : nullptr);
    };
    for (CValueButton* b : m_controls.buttons) setUp(b);
    for (CValueButton* b : m_controls.lookups) setUp(b);
    for (size_t j = 0; j < ColumnsMade(); ++j) PairActions(m_controls.columns[j]);
    SetText(simpanel::kIdRowLabel, "第" + std::to_string(m_state.Row()) + "行");
}

void CDialogPanel::Reset() {
    m_state.Reset();
    m_edits = {};
}

void CDialogPanel::LoadProject(const std::string& base) {
    // m_state is not reset here, so the panel only comes out blank if the state is already empty.
    // Display writes no more columns than the row has; ClearColumns then blanks every column made,
    // whatever the row's count.
    if (base.empty()) {
        // No project: nothing of the one shown before stays, and the row label reads
        // as at start.
        Display();
        ClearColumns();
        SetupButtons();
        SetText(simpanel::kIdSizeLabel, "");
        SetText(simpanel::kIdTimeLabel, "估计单片时间：");
        if (CDropdownList* bar = FindDropdownBar()) bar->ClearLabels();
        m_controls.programs->Clear();
        return;
    }
    SetupButtons();
    StovikDocument* document = ActiveDocument();
    if (document == nullptr) return;
    CStovikDoc& doc = document->Core();
    ParameterFiles files = simpanel::LoadParameterFiles(base);
    // The time text must be worked out before the next line, which moves `files` into the panel
    // state.
    const std::string timeText = PieceTimeText(doc, files, base);
    // If the state refuses the program, the labels, the program list and the columns stay as they
    // were; only the button set-up above has been done.
    if (!m_state.Load(PanelState::FromDocument(doc, std::move(files)))) return;

    const uint32_t system = m_state.System();
    SetText(kIdSinkerLabel, SinkerLabel(system));
    SetText(simpanel::kIdSizeLabel, simpanel::PatternSizeLabel(doc.m_nWidth, doc.m_nHeight));
    if (CDropdownList* bar = FindDropdownBar()) bar->UpdateLabels();
    SetText(simpanel::kIdTimeLabel, timeText);
    const int kind = MachineKind(system);
    // ColumnShown counts columns from 1, unlike Column and ShowColumn, which count from 0.
    ShowThirdSystem(ColumnShown(3, kind));
    ShowFourthSystem(ColumnShown(4, kind));

    wxArrayString names;
    for (const std::string& name : m_state.ProgramNames()) names.Add(zt::ui::Utf8(name));
    m_controls.programs->Set(names);
    // Setting the selection from code sends no wxEVT_CHOICE, so OnSelchangeProgram does not run
    // and Display has to be called here.
    m_controls.programs->SetSelection(0);
    Display();
}

void CDialogPanel::ClearColumns() {
    const simpanel::PanelColumn blank;
    // Going by ColumnsMade avoids building columns 3 and 4 merely to empty them.
    for (size_t j = 0; j < ColumnsMade(); ++j) {
        const PanelColumnControls& c = m_controls.columns[j];
        m_texts.SetText(c.header, "");
        m_texts.SetText(c.yarn, "");
        if (c.arrow) m_texts.SetText(*c.arrow, "");
        // ChangeValue, unlike SetValue, sends no text event.
        c.top->ChangeValue("");
        c.bottom->ChangeValue("");
        for (CValueButton* b : {c.upperStitch, c.upperTuck, c.lowerStitch, c.lowerTuck}) SetValue(b, 0);
        ShowSwitches(m_switches, c, blank);
    }
}

void CDialogPanel::DoDataExchange(zt::ui::CDataExchange* pDX) {
    const int columns = m_state.Shown().columnCount;
    // A needle row names one of the needle file's rows (0: none): a row beyond it would
    // save a program that names a needle row the file does not have.
    const StovikDocument* document = ActiveDocument();
    // A height of 120 allows 0 to 120, one of 20000 is held at 9999, and a negative one leaves
    // only 0.
    const uint32_t rows = document == nullptr
                              ? kMaxRowField
                              : static_cast<uint32_t>(std::clamp(document->Core().m_nHeight, 0, kMaxRowField));
    // The fields of a later column must exist before they are exchanged by id. Asking for the last
    // column is enough: with three columns, Column(2) makes both later ones.
    if (columns > 0) Column(columns - 1);
    for (size_t i = 0; i < std::size(kEditFields); ++i) {
        const EditField& field = kEditFields[i];
        // With two columns the fields of columns 2 and 3 are passed over and their m_edits entries
        // keep their old values. The repeat-block fields have column -1 and so are exchanged for
        // any count.
        if (field.column >= columns) continue;
        zt::ui::DDX_Text(pDX, field.id, m_edits[i]);
        // Repeat-block lines are 16-bit in the record.
        zt::ui::DDV_MinMaxUInt(pDX, m_edits[i], 0, field.column >= 0 ? rows : 0xFFFF);
    }
}

bool CDialogPanel::ExchangeControls() {
    // Without a program there is nothing to take, and this counts as success so that callers can
    // go on.
    if (m_state.RowCount() == 0) return true;
    // The exchange only fills m_edits; the state's row is written after every field has passed, so
    // a refusal leaves it untouched.
    if (!UpdateData(true)) return false;
    // Only fields and switches are collected here. Action codes and button values are already in
    // the state, put there by OnValueEdited.
    PanelRow& row = m_state.Controls();
    for (int j = 0; j < row.columnCount; ++j) {
        PanelColumn& column = row.columns[static_cast<size_t>(j)];
        const PanelColumnControls& c = Column(j);
        column.topRow = m_edits[kTopField[j]];
        column.bottomRow = m_edits[kBottomField[j]];
        ReadSwitches(m_switches, c.upperOuter, column.upperOuter);
        ReadSwitches(m_switches, c.upperInner, column.upperInner);
        ReadSwitches(m_switches, c.lowerInner, column.lowerInner);
        ReadSwitches(m_switches, c.lowerOuter, column.lowerOuter);
        ReadSwitches(m_switches, c.carriers, column.carriers);
    }
    // Indexes 4, 5 and 6 are the repeat-block entries of kEditFields.
    row.repeatFirst = m_edits[4];
    row.repeatLast = m_edits[5];
    row.repeatCount = m_edits[6];
    return true;
}

void CDialogPanel::Display() {
    const PanelRow& row = m_state.Shown();
    const std::string_view arrow = simpanel::ArrowText(row);
    for (int j = 0; j < row.columnCount; ++j) {
        const PanelColumn& column = row.columns[static_cast<size_t>(j)];
        const PanelColumnControls& c = Column(j);
        m_texts.SetText(c.header, simpanel::SystemHeader(column.system));
        m_texts.SetText(c.yarn, YarnText(column.yarnMark));
        // An arrow stands between a column and the next, so three columns set the arrows of
        // columns 0 and 1. The last column may have none, and the test keeps the optional from
        // being read there.
        if (j + 1 < row.columnCount) m_texts.SetText(*c.arrow, arrow);
        m_edits[kTopField[j]] = column.topRow;
        m_edits[kBottomField[j]] = column.bottomRow;
        SetValue(c.upperStitch, column.upper.code);
        SetValue(c.upperTuck, column.upper.code);
        SetValue(c.lowerStitch, column.lower.code);
        SetValue(c.lowerTuck, column.lower.code);
        ShowSwitches(m_switches, c, column);
    }
    for (int id = PanelRow::kFirstButton; id <= PanelRow::kLastButton; ++id)
        SetValue(m_controls.Button(id), row.Button(id));
    DisplayLookups();
    m_edits[4] = row.repeatFirst;
    m_edits[5] = row.repeatLast;
    m_edits[6] = row.repeatCount;
    // This writes m_edits into the fields, so all eleven entries must be set before it.
    UpdateData(false);
    SetText(simpanel::kIdRowLabel, RowLabel(m_state.Row(), m_state.RowCount()));
    DisplayScrollBar();
    m_controls.ruler->Refresh(false);

    if (CStovikView* view = FindStovikView()) {
        RowMarks& marks = view->Marks();
        std::array<int, 8> shown{};
        // The view keeps 16-bit marks and PutRowMarks works on ints, hence the copy out and back.
        // Starting from the current marks preserves any entry PutRowMarks leaves alone. The buffer
        // has room for eight.
        std::copy(marks.begin(), marks.end(), shown.begin());
        m_state.PutRowMarks(shown);
        for (size_t k = 0; k < marks.size(); ++k) marks[k] = static_cast<uint16_t>(shown[k]);
        view->ScrollToMarks();
        view->Refresh(false);
    }
    // Paints what is pending at once instead of waiting for the event loop.
    Update();
    if (CLineNumberView* ruler = FindLineRuler()) ruler->Refresh(false);
}

void CDialogPanel::DisplayLookups() {
    for (int id = PanelRow::kFirstLookup; id <= PanelRow::kLastLookup; ++id)
        SetValue(m_controls.Lookup(id), m_state.Shown().Lookup(id));
}

void CDialogPanel::DisplayScrollBar() {
    simpanel::ShowRowScroll(m_controls.scroll, m_state.RowCount(), m_state.ScrollPosition());
}

void CDialogPanel::SetText(int id, std::string_view text) {
    // An id that is not one of the drawn texts is ignored.
    if (const std::optional<size_t> index = m_texts.Find(id)) m_texts.SetText(*index, text);
}

std::string CDialogPanel::GetDlgItemText(int id) const {
    if (const std::optional<size_t> index = m_texts.Find(id)) return m_texts.Text(*index);
    return ZtDialog::GetDlgItemText(id);
}

void CDialogPanel::ShowRow(int row) {
    if (ExchangeControls() && m_state.ShowLine(row)) Display();
}

bool CDialogPanel::GoToRow(int row) {
    // A refused field gives false just as a missing row does, and in both cases neither the
    // display nor the blink follows.
    if (!ExchangeControls() || !m_state.GoToRow(row)) return false;
    Display();
    if (CLineNumberView* ruler = FindLineRuler()) ruler->StartBlink();
    return true;
}

void CDialogPanel::ShowLine(int line) { ShowRow(line); }

void CDialogPanel::SetCursorCell(int x, int y) {
    SetText(kIdCursorX, CursorLabelX(x));
    SetText(kIdCursorY, CursorLabelY(y));
}

uint32_t CDialogPanel::GetSystemWord() const {
    const StovikDocument* document = ActiveDocument();
    // Without a document the initial system word stands in, so the buttons and density labels can
    // be set up before anything is loaded.
    return document != nullptr ? document->Core().m_dwSystem : CStovikDoc::kInitialSystem;
}

bool CDialogPanel::SaveControlFile(ControlFileForm form, const std::string& base) {
    StovikDocument* document = ActiveDocument();
    if (document == nullptr || !ExchangeControls()) return false;
    // The order is controls to state, state written back, then the file, which is made from the
    // document's m_pLines. A refused field ends the save before either write.
    m_state.WriteBack();
    return stovik::SaveControlFile(form, base, document->Core().m_pLines);
}

void CDialogPanel::ShowThirdSystem(bool show) { ShowColumn(2, show); }
void CDialogPanel::ShowFourthSystem(bool show) { ShowColumn(3, show); }

void CDialogPanel::ShowColumn(int column, bool show) {
    // The flag is stored first because Column reads it if this call is the one that makes the
    // columns.
    m_laterColumnShown[static_cast<size_t>(column - 2)] = show;
    // A hidden column is made when first needed; until then it holds only the arrow to its left.
    const PanelColumnControls& c = show ? Column(column) : m_controls.columns[static_cast<size_t>(column)];
    ShowColumnControls(c, show);
}

void CDialogPanel::ShowColumnControls(const PanelColumnControls& c, bool show) {
    for (wxWindow* w : c.all) w->Show(show);
    for (size_t index : c.texts) m_texts.Show(index, show);
    // A column not made yet has no switches.
    if (c.top == nullptr) return;
    for (const SwitchRow* row : {&c.upperOuter, &c.upperInner, &c.lowerInner, &c.lowerOuter, &c.carriers})
        for (size_t index : *row) m_switches.Show(index, show);
}

void CDialogPanel::OnSelchangeProgram(wxCommandEvent&) {
    if (ExchangeControls() && m_state.SelectProgram(m_controls.programs->GetSelection())) {
        Display();
        return;
    }
    // The choice already shows the new entry when the event arrives, so a refused change has to be
    // put back to the state's program.
    m_controls.programs->SetSelection(m_state.ProgramIndex());
}

void CDialogPanel::OnValueEdited(CValueButton& button, int value) {
    const int id = button.GetId();
    if (id >= PanelRow::kFirstButton && id <= PanelRow::kLastButton) {
        if (ButtonSetup(id, m_state.System()).kind == simpanel::kRacking)
            m_state.EnterRacking(RockChoiceOf(value));
        else
            m_state.EnterNumber(id, value);
        // The button shows what the state now holds, which need not be the value entered. The
        // lookups are refreshed as well because they too are read from the state's row.
        SetValue(&button, m_state.Shown().Button(id));
        DisplayLookups();
    } else {
        // One of the action pairs: both of its buttons show the chosen code.
        for (int j = 0; j < m_state.Shown().columnCount; ++j) {
            // The button's address tells which column and which pair it belongs to: a match with
            // column 1's lowerTuck, for example, changes only that column's lower pair.
            const PanelColumnControls& c = Column(j);
            PanelColumn& column = m_state.Controls().columns[static_cast<size_t>(j)];
            const bool upper = &button == c.upperStitch || &button == c.upperTuck;
            const bool lower = &button == c.lowerStitch || &button == c.lowerTuck;
            if (!upper && !lower) continue;
            ActionPair& pair = upper ? column.upper : column.lower;
            ChooseAction(pair, value);
            // Both buttons take the code ChooseAction left in the pair, not the raw `value`.
            SetValue(upper ? c.upperStitch : c.lowerStitch, pair.code);
            SetValue(upper ? c.upperTuck : c.lowerTuck, pair.code);
        }
    }
    // The ruler follows the racking and the transfers of columns 1 and 2.
    m_controls.ruler->Refresh(false);
}

}  // namespace stovik
