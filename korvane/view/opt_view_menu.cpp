// The strip view's value menu and its block copy and cut.

#include <deque>
#include <vector>

#include <wx/utils.h>

#include "korvane/dialogs/keypad_dlg.h"
#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/frame/color_tool_bar.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/strip_layout.h"
#include "korvane/view/core/strip_value_menu.h"
#include "korvane/view/core/strip_view_geometry.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/res_tables.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

// The entries as menu tables; the nested tables live in `store` while the menu is built.
std::vector<zt::ui::MenuItemDef> ToMenuDefs(const std::vector<OptMenuEntry>& entries,
                                            std::deque<std::vector<zt::ui::MenuItemDef>>& store) {
    std::vector<zt::ui::MenuItemDef> defs;
    for (const OptMenuEntry& entry : entries) {
        switch (entry.kind) {
        case OptMenuEntry::Kind::kItem: defs.push_back(zt::ui::MenuCommand(static_cast<int>(entry.id), entry.text)); break;
        case OptMenuEntry::Kind::kSeparator: defs.push_back(zt::ui::MenuSeparator()); break;
        case OptMenuEntry::Kind::kPopup:
            // The inner call finishes first and may add deeper tables, so back() is the table of
            // this very popup. A deque keeps references to its elements valid when more are pushed
            // at the end; a vector could move them.
            store.push_back(ToMenuDefs(entry.items, store));
            defs.push_back(zt::ui::MenuPopup(entry.text, store.back()));
            break;
        }
    }
    return defs;
}

// Turns the box, counted from 1 with bottom as its smallest row, into a zero-based corner and
// size: left 2, right 2, bottom 1, top 4 give {1, 0, 1, 4}.
DocRect StripRect(const zt::RECT& box) {
    return {box.left - 1, box.bottom - 1, box.right - box.left + 1, box.top - box.bottom + 1};
}

}  // namespace

// Makes one popup for each top entry of the value menu and keeps their order, because
// OnContextMenu picks the popup by section index. Clearing first lets it run again without
// doubling them.
void COptView::BuildValuePopups() {
    valuePopups_.clear();
    for (const OptMenuEntry& popup : GetOptValueMenu()) {
        // Has to outlive the BuildMenu call, as the definitions refer to the nested tables in it.
        std::deque<std::vector<zt::ui::MenuItemDef>> store;
        valuePopups_.emplace_back(zt::ui::BuildMenu(ToMenuDefs(popup.items, store)));
    }
}

void COptView::OnContextMenu(wxContextMenuEvent& event) {
    const CMainFrame* frame = GetMainFrame();
    const bool panning = frame != nullptr && (frame->GetDisplayFlags() & kRightDragPans) != 0;
    // A right drag that moved the strip is no request for the menu.
    if (panning && panPoint_ != rightPress_) return;
    // While an action is pending the right click only cancels it; the menu takes another click.
    if (!toolState_.idle) {
        CancelToolAction();
        return;
    }
    toolState_.stamping = false;
    toolState_.anchorOffset = {0, 0};
    // A context menu asked for from the keyboard has no position of its own, so the pointer's is
    // used.
    const wxPoint screen = event.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : event.GetPosition();
    const wxPoint client = ScreenToClient(screen);
    // Kept for OnOptValue, which writes to this row once an entry is chosen.
    previousCell_ = StripPixelToCell(Metrics(), client.x, client.y, Rows(), doc_.GetCurTool());
    const size_t section = static_cast<size_t>(GetOptSectOfCol(previousCell_.x));
    // Also covers the case that BuildValuePopups has not filled the list yet.
    if (section >= valuePopups_.size()) return;
    wxMenu& popup = *valuePopups_[section];
    if (trackMenu_) {
        trackMenu_(popup, client);
    } else {
        PopupMenu(&popup, client);
    }
}

// The column comes from the chosen entry and only the row from the clicked cell, so the value may
// land in another column than the one clicked. A negative menu value means that the user is asked
// for it; cancelling or a refused number writes nothing.
void COptView::OnOptValue(int id) {
    const auto item = static_cast<unsigned>(id);
    if (FindOptMenuItem(item) == nullptr) return;
    int value = GetOptMenuValue(item);
    if (value < 0 && !AskValue(id, value)) return;
    WriteCell(GetOptMenuCol(item), previousCell_.y, value, GetOptMenuValue2(item));
}

bool COptView::AskValue(int id, int& value) {
    CKeypadDlg keypad(this);
    if (keypad.ShowModal() != wxID_OK) return false;
    // The entry's id goes along because the check of the typed number is made for that entry; no
    // result means refused.
    const std::optional<int> accepted = GetOptMenuAskedValue(static_cast<unsigned>(id), keypad.GetValue());
    if (!accepted) {
        zt::MessageBox("此值超出范围", "信息", zt::MB_OK | zt::MB_ICONERROR);
        return false;
    }
    // value is changed only on success. The accepted value also becomes the colour bar's current
    // code.
    value = *accepted;
    CMainFrame* frame = GetMainFrame();
    if (auto* bar = frame != nullptr ? dynamic_cast<CColorToolBar*>(frame->GetColorToolBar()) : nullptr) {
        bar->SetCurCode(static_cast<uint8_t>(value));
    }
    return true;
}

// column counts from 1, so value goes to index column - 1 and value2 to the cell right of it.
// Column 5 writes cells[4] and cells[5]; column 0 can write only value2, to cells[0], and column
// kStripWidth only value. A negative value2 means there is no second cell.
void COptView::WriteCell(int column, int row, int value, int value2) {
    uint8_t* strip = Strip();
    const int h = doc_.GetHeight();
    if (strip == nullptr || row < 1 || row > h) return;
    const bool first = column >= 1 && column <= kStripWidth;
    const bool second = value2 >= 0 && column >= 0 && column < kStripWidth;
    // Leaves before the edit is opened, so a call that writes nothing starts no undo step.
    if (!first && !second) return;
    DocEdit edit(doc_, kUndoFlagStrip);
    uint8_t* cells = strip + static_cast<size_t>(row - 1) * kStripStride;
    if (first) cells[column - 1] = static_cast<uint8_t>(value);
    if (second) cells[column] = static_cast<uint8_t>(value2);
    // Covers both cells in zero-based form: column 5, row 7 gives {4, 6, 2, 1}. The lower bound
    // serves column 0, which would otherwise start at -1.
    edit.Commit(DocRect{std::max(column - 1, 0), row - 1, 2, 1});
    Refresh(false);
}

// Copying leaves the strip as it is, so unlike OnStripCut it opens no edit and needs no redraw.
void COptView::OnStripCopy() {
    if (!selectBox_ || !selectBox_->IsValid() || Strip() == nullptr) return;
    cell_blocks::CopyToClipboard(selectBox_->GetCells(), kStripWidth, doc_.GetHeight(), Strip());
}

void COptView::OnStripCut() {
    if (!selectBox_ || !selectBox_->IsValid() || Strip() == nullptr) return;
    // Opened before the cells are cut and committed after, so that the cut is one undo step.
    DocEdit edit(doc_, kUndoFlagStrip);
    cell_blocks::CutToClipboard(selectBox_->GetCells(), kStripWidth, doc_.GetHeight(), Strip());
    edit.Commit(StripRect(selectBox_->GetRect()));
    Redraw();
}

}  // namespace korvane
