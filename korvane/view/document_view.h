#pragma once
// A document's view by its place in the document's view list.

#include "platform/ui/mfc/zt_document.h"
#include "platform/ui/mfc/zt_view.h"

namespace korvane {

class CKorvaneView;
class COptView;

// The n-th view (n from 1) in creation order, null when the list is shorter. The
// child frame creates a design's views in a fixed order: 2 is the horizontal
// ruler, 3 the vertical ruler, 4 the pattern view and 8 the function-strip view.
zt::ui::ZtView* DocumentView(const zt::ui::ZtDocument& document, int n);

// The document's pattern view (4) and function-strip view (8), or null.
CKorvaneView* PatternViewOf(const zt::ui::ZtDocument& document);
COptView* StripViewOf(const zt::ui::ZtDocument& document);

}  // namespace korvane
