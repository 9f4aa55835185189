#include "stovik/ui/stovik_view.h"

#include "stovik/ui/stovik_document.h"

namespace stovik {

CStovikView::CStovikView(wxWindow* parent, StovikDocument* document)
    : ZtScrollView(parent, wxID_ANY, document) {}

void CStovikView::LoadImage() {}

void CStovikView::SetColour(uint8_t index) { m_image.SetColour(index); }

bool CStovikView::IsMarkedRow(int row) const { return false; }

void CStovikView::ScrollToMarks() {}

std::string CStovikView::GetCellText(int x, int y) const { return {}; }

void CStovikView::RedrawLineRuler() {}

void CStovikView::RedrawNeedleRuler() {}

}  // namespace stovik
