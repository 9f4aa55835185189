#pragma once
// The simulation program's application object: the main frame with its one document,
// the command line's file, the about box and the exit command.

#include "platform/ui/mfc/zt_single_doc_app.h"

namespace stovik {

struct AppStartup;
class CMainFrame;

class CStovikApp : public zt::ui::ZtSingleDocApp<AppStartup, CMainFrame> {
public:
    // The frame, shown maximised under the title "Stovik". A file named on the command
    // line goes through the document's own opening, which only checks it, and is then
    // loaded as the open command loads a project. False ends the program.
    bool InitInstance() override;
};

}  // namespace stovik
