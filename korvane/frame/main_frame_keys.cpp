// The main frame's keys: what the focused window leaves of a key press selects a tool,
// runs a fixed Ctrl command, counts rows and columns for the insert and delete, types a
// colour code, clears or pages the function strip.

#include <string>

#include <wx/defs.h>
#include <wx/event.h>
#include <wx/textctrl.h>

#include "korvane/app/korvane_document.h"
#include "korvane/frame/child_frame.h"
#include "korvane/frame/main_frame.h"
#include "korvane/settings/zt_settings.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_router.h"

namespace korvane {
namespace {

static_assert(kKeyPageUp == WXK_PAGEUP && kKeyPageDown == WXK_PAGEDOWN &&
              kKeyNumpad0 == WXK_NUMPAD0);

// Where the count goes: the insert and delete of rows and columns read it.
constexpr zt::SettingKey kCountKeys[] = {
    setting::kInsertDelSetInsertRowNum, setting::kInsertDelSetInsertColNum,
    setting::kInsertDelSetDelRowNum, setting::kInsertDelSetDelColNum};

}  // namespace

void CMainFrame::OnToolKeyHook(wxKeyEvent& event) {
    // Alt keys belong to the menus.
    if (event.AltDown() || !TranslateToolKey(event.GetKeyCode(), event.ControlDown())) event.Skip();
}

void CMainFrame::OnKeyReleased(const wxKeyEvent& event) {
    // Releasing Ctrl itself still reports it down.
    if (!event.ControlDown() || event.GetKeyCode() == WXK_CONTROL) toolKeyCount_ = 0;
}

bool CMainFrame::TranslateToolKey(int keyCode, bool ctrl) {
    auto* child = dynamic_cast<CChildFrame*>(GetActiveChildFrame());
    auto* pattern = child != nullptr ? PatternViewOf(child->Document()) : nullptr;
    auto* strip = child != nullptr ? StripViewOf(child->Document()) : nullptr;
    auto* document =
        strip != nullptr ? dynamic_cast<CKorvaneDocument*>(strip->GetDocument()) : nullptr;

    ToolKeyState state;
    state.hasActiveChild = child != nullptr;
    state.hasViews = pattern != nullptr && document != nullptr;
    if (document != nullptr) state.curTool = document->Doc().GetCurTool();
    const CKorvaneView* active = ActivePatternView();
    state.textBoxVisible =
        active != nullptr && active->GetTextEdit() != nullptr && active->GetTextEdit()->IsShown();
    state.letters = toolKeys_;
    state.count = toolKeyCount_;

    const ToolKeyResult result = korvane::TranslateToolKey(keyCode, ctrl, state);
    switch (result.action) {
        case ToolKeyAction::kPass: return false;
        case ToolKeyAction::kPageStrip: strip->PageSect(result.value); return true;
        case ToolKeyAction::kWriteCount: {
            toolKeyCount_ = static_cast<uint16_t>(result.value);
            for (const zt::SettingKey& key : kCountKeys) TheSettings().SetInt(key, toolKeyCount_);
            // Typed on every key: a file that cannot be written says nothing, as before.
            TheSettings().Save();
            return true;
        }
        case ToolKeyAction::kTypeDigit: colorBar_->TypeCodeDigit(result.value); return true;
        case ToolKeyAction::kClearStrip:
            strip->ClearStrip();
            strip->Refresh(false);
            strip->Update();
            return true;
        case ToolKeyAction::kFrameCommand: zt::ui::SendCommand(result.value, this); return true;
        case ToolKeyAction::kToolCommand: document->DoToolCommand(result.value); return true;
        case ToolKeyAction::kDocumentCommand: document->DoKeyCommand(result.value); return true;
    }
    return false;
}

}  // namespace korvane
