#include "korvane/view/document_view.h"

namespace korvane {

zt::ui::ZtView* DocumentView(const zt::ui::ZtDocument& document, int n) {
    const std::vector<zt::ui::ZtView*>& views = document.GetViews();
    if (n < 1 || static_cast<size_t>(n) > views.size()) return nullptr;
    return views[static_cast<size_t>(n - 1)];
}

}  // namespace korvane
