#include "stovik/ui/selected_color_view.h"

#include "stovik/ui/stovik_document.h"

namespace stovik {

CSelectedColorView::CSelectedColorView(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {}

}  // namespace stovik
