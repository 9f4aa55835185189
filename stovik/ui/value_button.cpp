/*
 * Shows one value and edits it through a dialog, both chosen by the button's kind. A double click
 * runs the dialog; an accepted value is stored first, then copied to the linked button of an
 * action pair, then reported through onEdited, and a racking edit last repaints the parent. Kind,
 * limit and caption should be set before that, because they shape the dialog's title and the check
 * of the entry.
 */
#include "stovik/ui/value_button.h"

#include "libs/number/act_dlg.h"
#include "libs/number/num_dlg.h"
#include "libs/simpanel/button_face.h"
#include "stovik/core/racking.h"
#include "stovik/ui/dialog_rock.h"

namespace stovik {

using simpanel::kNumber;
using simpanel::kNumberWithLookup;
using simpanel::kRacking;
using simpanel::kStitchAction;
using simpanel::kTuckAction;

CValueButton::CValueButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : ZtOwnerButton(parent, id, pos, size) {}

// Asks for no repaint, unlike SetValue.
void CValueButton::SetKind(int kind) { m_nKind = kind; }

void CValueButton::SetLimit(int limit) { m_nLimit = limit; }

void CValueButton::SetCaption(const std::string& caption) { m_strCaption = caption; }

// Held without ownership: the linked button must outlive its use here, or be unlinked with null.
void CValueButton::SetLink(CValueButton* link) { m_pLink = link; }

void CValueButton::SetValue(int value) {
    m_nValue = value;
    Refresh(false);
}

ValueButtonSetup CValueButton::Setup() const { return {m_nKind, m_nLimit, m_strCaption, 0}; }

void CValueButton::DrawItem(wxDC& dc, const wxRect& rect, uint32_t) {
    const simpanel::ValueFace face = simpanel::FaceOf(m_nKind, m_nValue, RackingText);
    simpanel::DrawButtonFace(dc, rect, face.interior, wxString::FromUTF8(face.text));
}

// Number and action entries pass through AcceptEntry, so even an OK can yield none; the racking
// dialog starts from the current value and its result is returned unchecked here.
std::optional<int> CValueButton::RunEntryDialog(const wxPoint& at) {
    switch (m_nKind) {
        case kNumber:
        case kNumberWithLookup: {
            number::CNumDlg dialog(NumberDialogTitle(Setup()), at.x, at.y, this);
            if (dialog.ShowModal() != wxID_OK) return std::nullopt;
            return AcceptEntry(Setup(), dialog.GetResult());
        }
        case kStitchAction:
        case kTuckAction: {
            number::CActDlg dialog(at.x, at.y, this);
            if (dialog.ShowModal() != wxID_OK) return std::nullopt;
            return AcceptEntry(Setup(), dialog.GetValue());
        }
        case kRacking: {
            CDialogRock dialog(at.x, at.y, m_nValue, this);
            if (dialog.ShowModal() != wxID_OK) return std::nullopt;
            return dialog.GetValue();
        }
        default: return std::nullopt;
    }
}

void CValueButton::OnLButtonDblClk(const wxPoint& pt) {
    const bool hasDialog = m_nKind == kNumber || m_nKind == kNumberWithLookup ||
                           m_nKind == kStitchAction || m_nKind == kTuckAction ||
                           m_nKind == kRacking;
    if (!hasDialog) {
        ZtOwnerButton::OnLButtonDblClk(pt);
        return;
    }
    // The release of the double click went to the dialog: the button is not pressed
    // afterwards, or it would hold the pointer until the next click.
    const std::optional<int> value = RunEntryDialog(ClientToScreen(pt));
    // A cancelled or refused entry changes nothing and reports nothing.
    if (!value) return;
    // Stored before onEdited runs, so the handler already reads the new value from GetValue().
    SetValue(*value);
    // Both buttons of an action pair show the chosen code.
    if ((m_nKind == kStitchAction || m_nKind == kTuckAction) && m_pLink != nullptr)
        m_pLink->SetValue(*value);
    if (onEdited) onEdited(*this, *value);
    // The panel draws its racking ruler from the row the edit just changed: at once.
    if (m_nKind == kRacking && GetParent() != nullptr) {
        // Follows onEdited, which updates the row; Refresh marks the panel and Update paints it
        // without waiting for the event loop.
        GetParent()->Refresh(false);
        GetParent()->Update();
    }
}

}  // namespace stovik
