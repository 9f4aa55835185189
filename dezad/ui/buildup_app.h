#pragma once
// The build-up program's application object: the main frame with its one document,
// the command line's file, and every input event handed to the tip first.

#include "platform/ui/mfc/zt_single_doc_app.h"

namespace dezad {

struct AppStartup;
class CMainFrame;

class CBuildupApp : public zt::ui::ZtSingleDocApp<AppStartup, CMainFrame> {
public:
    // The frame's PreTranslateMessage: the tip sees every event first.
    int FilterEvent(wxEvent& event) override;

    // The frame, shown maximised under the title "Dezad". A file named on the command
    // line goes through the document's own opening, which reads no machine file and
    // fails for a missing file. False ends the program.
    bool InitInstance() override;
};

}  // namespace dezad
