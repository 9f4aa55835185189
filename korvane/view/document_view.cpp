/*
 * Looks up a document's views by position and casts them to the type wanted.
 */
#include "korvane/view/document_view.h"

#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"

namespace korvane {

zt::ui::ZtView* DocumentView(const zt::ui::ZtDocument& document, int n) {
    const std::vector<zt::ui::ZtView*>& views = document.GetViews();
    if (n < 1 || static_cast<size_t>(n) > views.size()) return nullptr;
    return views[static_cast<size_t>(n - 1)];
}

CKorvaneView* PatternViewOf(const zt::ui::ZtDocument& document) {
    // dynamic_cast passes a null pointer through, so a short list and a view of another type both
    // give null.
    return dynamic_cast<CKorvaneView*>(DocumentView(document, 4));
}

COptView* StripViewOf(const zt::ui::ZtDocument& document) {
    return dynamic_cast<COptView*>(DocumentView(document, 8));
}

}  // namespace korvane
