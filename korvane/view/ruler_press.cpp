/*
 * Reaches both views through the ruler's own document. The tool is reset through doc before the
 * null check, so that happens even for a ruler without a document.
 */
#include "korvane/view/ruler_press.h"

#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {
CKorvaneView* RulerPatternView(const zt::ui::ZtView& ruler) {
    if (ruler.GetDocument() == nullptr) return nullptr;
    return PatternViewOf(*ruler.GetDocument());
}

void OnRulerPress(const zt::ui::ZtView& ruler, CKorvaneDoc& doc) {
    doc.SetCurTool(0);
    if (ruler.GetDocument() == nullptr) return;
    if (auto* strip = StripViewOf(*ruler.GetDocument()))
        strip->CancelToolAction();
}

}  // namespace korvane
