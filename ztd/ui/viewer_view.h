#pragma once
// The viewer's one view: a form view that holds the parameter tab dialog and draws
// nothing itself. It forwards the document's requests to the tab dialog.

#include <cstdint>
#include <string>

#include "platform/ui/mfc/zt_form_view.h"

namespace ztd {

class CDialogParamTab;
class ViewerDocument;

class CStovikView : public zt::ui::ZtFormView {
public:
    CStovikView(wxWindow* parent, ViewerDocument* document);

    // The first initial update makes the tab dialog, the view's form (it loads the
    // templates); later ones change nothing.
    void OnInitialUpdate() override;

    // A project's header was read: its machine files and parameter files are loaded.
    // False when its machine files could not be read (nothing changed; `unread` names the
    // file that could not be read).
    bool ProjectOpened(const std::string& base, uint32_t word, std::string* unread = nullptr);
    // The parameter pages take the templates.
    void NewParams();
    // Both parameter files under the path without its extension; true when both were
    // written.
    bool SaveParams(const std::string& path);
    // Whether the parameter pages hold edits not saved yet.
    bool ParamsModified();

    CDialogParamTab* GetTab() const { return m_pTab; }

private:
    CDialogParamTab* m_pTab = nullptr;
};

}  // namespace ztd
