#pragma once
// The lower right pane: hosts the machine panel, filling the pane, and hands it each
// freshly loaded project.

#include <string>

#include "platform/ui/mfc/zt_view.h"

namespace stovik {

class CDialogPanel;
class StovikDocument;

class CConView : public zt::ui::ZtView {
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
