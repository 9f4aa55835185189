#include "stovik/ui/stovik_document.h"

#include "stovik/ui/con_view.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {

StovikDocument::StovikDocument() {
    // A loaded project goes to the view's image and to the machine panel.
    core_.SetLoadedHook([](const std::string& base) {
        if (CStovikView* view = FindStovikView()) view->LoadImage();
        if (CConView* pane = FindConView()) pane->LoadProject(base);
    });
}

bool StovikDocument::DoFileSave() { return false; }

}  // namespace stovik
