/*
 * Edits one page of expansion rows through command boxes and numeric fields. Shown gathers the
 * controls into a slot and Show does the reverse; storing, saving and paging go through these two.
 * The numbers pass through m_values, four per row, while the commands are read directly from their
 * boxes.
 */
#include "ztd/ui/dialog_expand.h"

#include <string>

#include <wx/choice.h>

#include "ztd/ui/dialog_units.h"

namespace ztd {
namespace {

constexpr int kHalfWidth = 224;
constexpr int kExpandRowHeight = 24;
constexpr int kFieldWidth = 36;
// The command box's items by index: blank, then the commands 19-22.
const char* const kCommandItems[5] = {"", "顺读", "逆读", "停留", "重复"};

}  // namespace

CDialogExpand::CDialogExpand(wxWindow* parent, ExpandTable& table)
    : EditPage(parent, kFirstEdit, 4 * kExpandRows, kEditMax), m_page(table) {}

void CDialogExpand::CreateControls() {
    const DluPlacer p(this);
    wxArrayString items;
    for (const char* item : kCommandItems) items.Add(wxString::FromUTF8(item));
    for (int half = 0; half < 2; ++half) {
        const int x0 = 4 + kHalfWidth * half;
        const char* const heads[5] = {"指令", "起点", "终点", "开始", "结束"};
        p.Text(wxID_ANY, heads[0], x0 + 14, 4, 50, 10);
        for (int k = 0; k < 4; ++k) p.Text(wxID_ANY, heads[k + 1], x0 + 68 + (kFieldWidth + 2) * k, 4, kFieldWidth, 10);
        for (int i = 0; i < kExpandRows / 2; ++i) {
            // The right half starts at row 16 / 2 + 0 + 1 = 9, with command box 1209 and fields
            // 1038-1041.
            const int r = half * kExpandRows / 2 + i + 1;
            const int y = 16 + kExpandRowHeight * i;
            p.Text(wxID_ANY, std::to_string(r), x0, y + 5, 13, 10);
            // Only the position and width of this box are used; the height of -1 leaves the choice
            // control at its default height.
            const wxRect box = p.Rect(x0 + 14, y, 50, 22);
            m_commands[static_cast<size_t>(r - 1)] =
                new wxChoice(this, kFirstCommand + r - 1, box.GetPosition(), wxSize(box.width, -1), items);
            for (int k = 0; k < 4; ++k) p.Edit(1002 + 4 * r + k, x0 + 68 + (kFieldWidth + 2) * k, y + 4, kFieldWidth, 13, false);
        }
    }
    // This gives y = 16 + 24 * 16 / 2 + 4 = 212, just below the last row, whose box area ends at
    // 206.
    AddPaging(p, 18, 16 + kExpandRowHeight * kExpandRows / 2 + 4);
}

void CDialogExpand::StorePage(int flag) {
    if (flag == 1)
        m_page.Store(Shown());
    else
        Show(m_page.Current());
}

void CDialogExpand::StoreShownInto(ParamTables& tables) { m_page.StoreInto(tables.expand, Shown()); }

void CDialogExpand::StepPage(int delta) {
    // Shown runs before Step, while Current() is still the page whose rows are on display.
    Show(m_page.Step(delta, Shown()));
    ShowPageLabel(m_page.Label());
}

CDialogExpand::Slot CDialogExpand::Shown() {
    // Has to come before m_values is read below, so that a pending field is dealt with first.
    CheckPending();
    Slot slot{};
    for (size_t r = 0; r < slot.size(); ++r) {
        ExpandRow& row = slot[r];
        // The stored code is passed along with the box's index, so the result can depend on both.
        row.command = ExpandCodeToStore(m_commands[r]->GetSelection(), m_page.Current()[r].command);
        row.startPoint = static_cast<uint16_t>(m_values[4 * r]);
        row.endPoint = static_cast<uint16_t>(m_values[4 * r + 1]);
        row.start = static_cast<uint16_t>(m_values[4 * r + 2]);
        row.end = static_cast<uint16_t>(m_values[4 * r + 3]);
    }
    return slot;
}

void CDialogExpand::Show(const Slot& slot) {
    for (size_t r = 0; r < slot.size(); ++r) {
        const ExpandRow& row = slot[r];
        m_commands[r]->SetSelection(ExpandIndexFromCode(row.command));
        m_values[4 * r] = row.startPoint;
        m_values[4 * r + 1] = row.endPoint;
        m_values[4 * r + 2] = row.start;
        m_values[4 * r + 3] = row.end;
    }
    // The fields are refreshed from m_values, so this must follow the loop that fills it.
    ShowValues();
}

}  // namespace ztd
