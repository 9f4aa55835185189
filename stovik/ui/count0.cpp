#include "stovik/ui/count0.h"

#include "stovik/ui/dropdown_list.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {

CCount0::CCount0(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {}

void CCount0::OnInitialUpdate() { ZtView::OnInitialUpdate(); }

}  // namespace stovik
