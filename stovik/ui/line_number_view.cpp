#include "stovik/ui/line_number_view.h"

#include "stovik/ui/stovik_document.h"

namespace stovik {

CLineNumberView::CLineNumberView(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {}

void CLineNumberView::SelectLine(int x, int row) {}

int CLineNumberView::LineOfRow(int row) const { return 0; }

void CLineNumberView::BuildMarks() {}

void CLineNumberView::StartBlink() {}

void CLineNumberView::OnTimer(uint32_t id) {}

}  // namespace stovik
