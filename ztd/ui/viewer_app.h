#pragma once
// The viewer's application object: the refusal of a second start, the main frame with
// its one document, the command line's file, the about box and the exit command.

#include "platform/ui/mfc/zt_single_doc_app.h"

namespace ztd {

struct AppStartup;
class CMainFrame;

class CStovikApp : public zt::ui::ZtSingleDocApp<AppStartup, CMainFrame> {
public:
    // A second start shows "程式编辑运行中" and ends. Otherwise the frame, titled "ZTD":
    // a file named on the command line goes through the document's own opening, which
    // reads nothing from it but ends the program when it cannot be opened; without one
    // the document starts new. False ends the program.
    bool InitInstance() override;
};

}  // namespace ztd
