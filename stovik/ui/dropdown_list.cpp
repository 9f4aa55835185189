/*
 * Runs a bar with a combo and two labels. Picking an entry goes through OnSelchangeChoice, which
 * opens the locate dialog or opens the statistics dialog and refills it from the panel's shown
 * lines and the active document. Both dialogs are created on first use and kept in member
 * pointers, so later picks reuse the same windows. The labels take a separate path: UpdateLabels
 * gathers the figures from document and panel and hands them to ShowLabels.
 */
#include "stovik/ui/dropdown_list.h"

#include <wx/combobox.h>
#include <wx/stattext.h>
#include <span>

#include "platform/ui/utf8_text.h"
#include "stovik/core/model_label.h"
#include "stovik/core/statistics.h"
#include "stovik/ui/dialog_calculate.h"
#include "stovik/ui/dialog_location.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {
namespace {

// The wheel over the bar is swallowed, so that it never turns the combo's choice.
void IgnoreWheel(wxWindow* window) {
    // The handler does not call Skip(), so the event ends here. The children need it too, because
    // a wheel event goes first to the window that receives it, such as the combo.
    window->Bind(wxEVT_MOUSEWHEEL, [](wxMouseEvent&) {});
    for (wxWindow* child : window->GetChildren()) IgnoreWheel(child);
}

void AddColumns(zt::ui::ZtListCtrl* list, const char* first, const char* second) {
    list->AppendColumn(zt::ui::Utf8(first), wxLIST_FORMAT_LEFT, 50);
    list->AppendColumn(zt::ui::Utf8(second), wxLIST_FORMAT_LEFT, 100);
}

}  // namespace

CDropdownList::CDropdownList(wxWindow* parent) : ZtDialog(parent, IDD) {
    // The template's places in dialog units; the combo's height is the control's own.
    const wxPoint comboSize = ConvertDialogToPixels(wxPoint(91, 0));
    m_choice = new wxComboBox(this, IDC_CHOICE, wxEmptyString, wxPoint(0, 0),
                              wxSize(comboSize.x, -1), 0, nullptr, wxCB_DROPDOWN);
    new wxStaticText(this, IDC_MODEL, zt::ui::Utf8("机型：ZT-611"), ConvertDialogToPixels(wxPoint(106, 2)));
    new wxStaticText(this, IDC_EFFICIENCY, zt::ui::Utf8("效率：0.9999"),
                     ConvertDialogToPixels(wxPoint(164, 2)));
    SetMinSize(ConvertDialogToPixels(wxSize(269, 14)));
    // This has to follow the creation of the combo and labels, since it binds only the children
    // that exist at the time of the call.
    IgnoreWheel(this);
    // Nor do the keys that would move the closed list's choice: a choice opens its
    // dialog at once, and an arrow key must not open one by accident.
    m_choice->Bind(wxEVT_KEY_DOWN, [](wxKeyEvent& event) {
        switch (event.GetKeyCode()) {
            case WXK_UP:
            case WXK_DOWN:
            case WXK_PAGEUP:
            case WXK_PAGEDOWN:
            case WXK_HOME:
            case WXK_END: return;
            // Skip() passes the other keys on, so typing in the combo and tabbing out of it still
            // work.
            default: event.Skip();
        }
    });
    Bind(
        wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnSelchangeChoice(); }, IDC_CHOICE);
}

bool CDropdownList::OnInitDialog() {
    ZtDialog::OnInitDialog();
    // The order must match kChooseNothing, kChooseLocate and kChooseStatistics, because
    // OnSelchangeChoice compares the bare index: the third entry has index 2 and opens the
    // statistics.
    for (const char* entry : {"请选择", "定位", "统计"}) m_choice->Append(zt::ui::Utf8(entry));
    m_choice->SetSelection(kChooseNothing);
    return true;
}

void CDropdownList::OnSelchangeChoice() {
    switch (m_choice->GetSelection()) {
        case kChooseLocate: ShowLocate(); break;
        case kChooseStatistics: {
            // The dialog comes first because its first call also adds the list columns that the
            // refill relies on. The refill then runs on every pick, so a reused dialog does not
            // keep the figures of an earlier program.
            CDialogCalculate* dialog = ShowStatistics();
            // Without a panel or a document the statistics are those of no program.
            const CDialogPanel* panel = FindPanel();
            const StovikDocument* document = ActiveDocument();
            const std::span<const tagCNTLINE> lines =
                panel ? panel->State().ShownLines() : std::span<const tagCNTLINE>{};
            const int kind = document ? document->Core().MachineKind() : 0;
            const int rows = document ? document->Core().m_nHeight : 0;
            dialog->FillEmptyRows(lines);
            dialog->FillCarriers(lines, kind);
            dialog->FillTotals(lines, kind, rows);
            break;
        }
        // Index 0 and wxNOT_FOUND (-1) both end here and open nothing.
        default: break;
    }
}

CDialogLocation* CDropdownList::ShowLocate() {
    // The pointer is not cleared later, so the dialog has to live as long as the bar.
    if (m_pLocation == nullptr) m_pLocation = new CDialogLocation(this);
    m_pLocation->Show();
    m_pLocation->Raise();
    return m_pLocation;
}

CDialogCalculate* CDropdownList::ShowStatistics() {
    if (m_pCalculate == nullptr) {
        m_pCalculate = new CDialogCalculate(this);
        AddColumns(m_pCalculate->CarrierList(), "纱嘴", "纱嘴起始位置");
        AddColumns(m_pCalculate->EmptyRowList(), "序号", "空行号");
    }
    m_pCalculate->Show();
    m_pCalculate->Raise();
    return m_pCalculate;
}

void CDropdownList::UpdateLabels() {
    const StovikDocument* document = ActiveDocument();
    const CDialogPanel* panel = FindPanel();
    // The labels keep their old text here; emptying them takes a call to ClearLabels.
    if (document == nullptr || panel == nullptr) return;
    ShowLabels(document->Core().m_dwSystem, document->Core().m_nHeight, panel->State().RowCount());
}

void CDropdownList::ShowLabels(uint32_t system, int machineRows, int lineCount) {
    if (lineCount <= 0) return;
    SetDlgItemText(IDC_MODEL, ModelLabel(system));
    SetDlgItemText(IDC_EFFICIENCY, EfficiencyLabel(machineRows, lineCount));
}

void CDropdownList::ClearLabels() {
    SetDlgItemText(IDC_MODEL, "机型：");
    SetDlgItemText(IDC_EFFICIENCY, "效率：");
}

}  // namespace stovik
