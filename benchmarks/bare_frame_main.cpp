// The floor of the start-up benchmark: a bare wx program, a frame with a menu bar, a
// status bar and a panel, started under the same GTK settings as the programs and ending
// after its first paint as they do (ZT_EXIT_AFTER_FIRST_PAINT).
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>

#include "platform/ui/first_paint_exit.h"
#include "platform/ui/gtk_environment.h"

namespace {

class BareFrameApp : public wxApp {
public:
    bool OnInit() override {
        zt::ui::ExitAfterFirstPaintIfAsked();
        auto* frame = new wxFrame(nullptr, wxID_ANY, "Bare frame");
        auto* file = new wxMenu;
        file->Append(wxID_EXIT);
        auto* menus = new wxMenuBar;
        menus->Append(file, "&File");
        frame->SetMenuBar(menus);
        frame->CreateStatusBar();
        new wxPanel(frame);
        SetTopWindow(frame);
        frame->Maximize();
        frame->Show();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BareFrameApp);

int main(int argc, char** argv) {
    zt::ui::SetGtkEnvironment();
    return wxEntry(argc, argv);
}
