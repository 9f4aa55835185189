// The design's tool and mode commands, layer copies, undo and redo, and the entry points of the main
// frame's keys: the document's side of the command route.

#include <optional>

#include <wx/menu.h>
#include <wx/utils.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/tool_commands.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

constexpr int kUndo = 32720;
constexpr int kRedo = 32721;
constexpr int kFormatBrush = 32722;
constexpr uint8_t kFormatBrushTool = 38;
// Copies of one whole plane over another ("花样->引塔夏" ... "复合->引塔夏").
constexpr int kFirstLayerCopy = 32822;
constexpr int kLastLayerCopy = 32827;

// Offers a command to the window's own handlers only: what a view leaves must not go
// back along the command route to the document that sent it.
void SendToWindow(wxWindow& window, int command) {
    wxCommandEvent event(wxEVT_MENU, command);
    event.SetEventObject(&window);
    window.GetEventHandler()->ProcessEventLocally(event);
}

// A tick on a menu item that cannot show one would be refused: only switches get it.
void SetCheck(wxUpdateUIEvent& event, bool check) {
    if (const auto* menu = dynamic_cast<wxMenu*>(event.GetEventObject())) {
        const wxMenuItem* item = menu->FindItem(event.GetId());
        if (item == nullptr || !item->IsCheckable()) return;
    }
    event.Check(check);
}

// Before undo or redo: a shape still being drawn in either view holds a copy of what it
// draws over, taken before the step changes it; it is dropped, not shown or committed.
void EndPendingShapes(const CKorvaneDocument& document) {
    if (CKorvaneView* pattern = PatternViewOf(document)) pattern->EndPendingShape();
    if (COptView* strip = StripViewOf(document)) strip->CancelToolAction();
}

// The design's views as the command hub sees them.
class DocumentViews : public ToolCommandViews {
public:
    DocumentViews(CKorvaneDocument& document, CKorvaneView& pattern, COptView& strip)
        : document_(document), pattern_(pattern), strip_(strip) {}

    int PatternLayer() const override { return pattern_.GetCurLayer(); }
    bool PatternBoxValid() const override { return pattern_.GetSelectBox().IsValid(); }
    bool StripBoxValid() const override {
        return strip_.GetSelectBox() != nullptr && strip_.GetSelectBox()->IsValid();
    }
    bool ShiftDown() const override { return wxGetKeyState(WXK_SHIFT); }

    void SendToPatternView(int command) override { SendToWindow(pattern_, command); }
    void SendToStripView(int command) override { SendToWindow(strip_, command); }

    // The view moves the layer tab with its plane.
    void SwitchLayer(int command) override { pattern_.SwitchLayer(command); }

    void FlipPatternBlock(int command) override { pattern_.FlipBlock(static_cast<unsigned>(command)); }
    void EraseLayer(int command) override { pattern_.EraseLayer(static_cast<unsigned>(command)); }
    void EndShape() override { pattern_.CancelToolAction(); }
    void ResetCurvePoints() override { pattern_.ResetCurvePoints(); }
    void ResetWand() override { pattern_.Send(CKorvaneView::kResetWandMessage, 0, 0); }

    void ShowColorSelection(bool show) override {
        if (show) {
            pattern_.OnColorSelect();
        } else if (CColorStackDlg* panel = pattern_.GetColorStackDlg()) {
            panel->Hide();
        }
    }
    void FlipStripBlock(int command) override { strip_.FlipBlock(static_cast<unsigned>(command)); }

    void ShowReplaceColorDlg(const std::array<uint8_t, 256>& present) override {
        // The pattern view takes the dialog's replacements.
        document_.ShowReplaceColorDlg(&pattern_, present.data(), static_cast<int>(present.size()), 0,
                                      PatternBoxValid());
    }

    void HideReplaceColorDlg() override {
        if (CReplaceColorDlg* dialog = document_.GetReplaceColorDlg()) dialog->Hide();
    }

    void RedrawAllViews() override { document_.UpdateAllViews(nullptr); }

    void ForgetPendingActions() override {
        pattern_.OnToolChanged();
        strip_.OnToolChanged();
    }

    void DestroyTextEdit() override { pattern_.DestroyTextEdit(); }

private:
    CKorvaneDocument& document_;
    CKorvaneView& pattern_;
    COptView& strip_;
};

}  // namespace

void CKorvaneDocument::BindToolCommands() {
    Bind(wxEVT_MENU, &CKorvaneDocument::OnToolCommand, this, kFirstToolCommand, kLastToolCommand);
    Bind(wxEVT_UPDATE_UI, &CKorvaneDocument::OnUpdateToolCommand, this, kFirstToolUpdate,
         kLastToolCommand);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            EndPendingShapes(*this);
            OnUndo(doc_);
        },
        kUndo);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            EndPendingShapes(*this);
            OnRedo(doc_);
        },
        kRedo);
    // "智能格式刷" selects its tool as the hub does, and the pattern view takes its boxed
    // cells as the brush; chosen again, it keeps the brush it took first.
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent&) {
            if (doc_.GetCurTool() == kFormatBrushTool) return;
            CKorvaneView* pattern = PatternViewOf(*this);
            COptView* strip = StripViewOf(*this);
            if (pattern == nullptr || strip == nullptr) {
                doc_.SetCurTool(kFormatBrushTool);
                return;
            }
            DocumentViews views(*this, *pattern, *strip);
            korvane::OnToolCommand(doc_, views, kFormatBrush);
            pattern->CopyFormatBrush();
        },
        kFormatBrush);
    Bind(
        wxEVT_MENU,
        [this](wxCommandEvent& event) {
            if (PatternViewOf(*this) != nullptr) doc_.OnLayerCopy(static_cast<uint32_t>(event.GetId()));
        },
        kFirstLayerCopy, kLastLayerCopy);
}

void CKorvaneDocument::OnToolCommand(wxCommandEvent& event) {
    const int id = event.GetId();
    if (!IsToolHubCommand(id)) {
        event.Skip();
        return;
    }
    CKorvaneView* pattern = PatternViewOf(*this);
    COptView* strip = StripViewOf(*this);
    if (pattern == nullptr || strip == nullptr) return;
    DocumentViews views(*this, *pattern, *strip);
    korvane::OnToolCommand(doc_, views, id);
}

void CKorvaneDocument::OnUpdateToolCommand(wxUpdateUIEvent& event) {
    CKorvaneView* pattern = PatternViewOf(*this);
    const COptView* strip = StripViewOf(*this);
    if (pattern == nullptr || strip == nullptr) return;
    ToolViewState state;
    state.patternBoxValid = pattern->GetSelectBox().IsValid();
    state.stripBoxValid = strip->GetSelectBox() != nullptr && strip->GetSelectBox()->IsValid();
    const CMainFrame* frame = GetMainFrame();
    state.pasteBlock = frame != nullptr && !frame->GetPasteBuffer().codes.empty();
    state.carrierOverlay = pattern->State().carrierOverlay;
    state.currentLayer = pattern->GetCurLayer();
    const std::optional<ToolCommandUpdate> update =
        korvane::OnUpdateToolCommand(doc_, state, event.GetId());
    if (!update) {
        event.Skip();
        return;
    }
    event.Enable(update->enable);
    if (update->check) SetCheck(event, *update->check);
}

void CKorvaneDocument::DoToolCommand(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(this);
    OnToolCommand(event);
}

void CKorvaneDocument::DoKeyCommand(int id) {
    // The document's own handler, and nobody else on the route.
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(this);
    ProcessEventLocally(event);
}

uint8_t CKorvaneDocument::GetCurColorCode() const {
    const CMainFrame* frame = GetMainFrame();
    return frame != nullptr && frame->GetColorToolBar() != nullptr
               ? frame->GetColorToolBar()->GetCurCode()
               : 0;
}

}  // namespace korvane
