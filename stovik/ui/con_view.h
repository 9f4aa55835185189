#pragma once
// The lower right pane: a form view whose form is the machine panel, covering the pane
// and scrolling where the pane is smaller than the panel; hands the panel each freshly
// loaded project.

#include <string>

#include "platform/ui/mfc/zt_form_view.h"

namespace stovik {

class CDialogPanel;
class StovikDocument;

class CConView : public zt::ui::ZtFormView {
public:
    CConView(wxWindow* parent, StovikDocument* document);

    void OnInitialUpdate() override;
    // After a load: the panel starts over on the project `base` (path without extension).
    void LoadProject(const std::string& base);
    CDialogPanel* GetPanel() const { return m_pPanel; }

private:
    CDialogPanel* m_pPanel = nullptr;
};

}  // namespace stovik
