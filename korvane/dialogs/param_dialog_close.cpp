/*
 * Decides how a parameter dialog closes, using callbacks that read, compare and store its copy.
 * The order matters: differs may only be asked once read has brought the controls into the copy.
 */
#include "korvane/dialogs/param_dialog_close.h"

#include <wx/dialog.h>
#include <wx/event.h>

#include "korvane/res/string_catalogue.h"
#include "platform/win/message_box.h"

namespace korvane {

void CloseParamDialog(wxDialog& dialog, wxCloseEvent& event, const ParamCopy& copy) {
    bool stored = false;
    bool keepOpen = false;
    if (!copy.read()) {
        keepOpen = true;
    } else if (copy.differs()) {
        switch (zt::MessageBox(LoadString(IDS_STRING40651), LoadString(IDS_STRING40005),
                               zt::MB_YESNOCANCEL | zt::MB_ICONQUESTION)) {
            case zt::IDYES:
                stored = copy.store();
                keepOpen = !stored;
                break;
            case zt::IDNO:
                break;
            default:
                keepOpen = true;
        }
    }
    // A close that cannot be vetoed ends the dialog even after a refusal, with wxID_CANCEL because
    // nothing was stored.
    if (keepOpen && event.CanVeto()) {
        event.Veto();
        return;
    }
    dialog.EndModal(stored ? wxID_OK : wxID_CANCEL);
}

}  // namespace korvane
