#include "korvane/view/ruler_press.h"

#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {
namespace {

constexpr int kPatternViewIndex = 4;
constexpr int kStripViewIndex = 8;

}  // namespace

CKorvaneView* RulerPatternView(const zt::ui::ZtView& ruler) {
    if (ruler.GetDocument() == nullptr) return nullptr;
    return dynamic_cast<CKorvaneView*>(DocumentView(*ruler.GetDocument(), kPatternViewIndex));
}

void OnRulerPress(const zt::ui::ZtView& ruler, CKorvaneDoc& doc) {
    doc.SetCurTool(0);
    if (ruler.GetDocument() == nullptr) return;
    if (auto* strip = dynamic_cast<COptView*>(DocumentView(*ruler.GetDocument(), kStripViewIndex)))
        strip->CancelToolAction();
}

}  // namespace korvane
