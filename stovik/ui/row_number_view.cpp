#include "stovik/ui/row_number_view.h"

#include "stovik/ui/stovik_document.h"

namespace stovik {

CRowNumberView::CRowNumberView(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {}

}  // namespace stovik
