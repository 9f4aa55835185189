#include "stovik/ui/con_view.h"

#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {

CConView::CConView(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {}

void CConView::OnInitialUpdate() { ZtView::OnInitialUpdate(); }

void CConView::LoadProject(const std::string& base) {}

}  // namespace stovik
