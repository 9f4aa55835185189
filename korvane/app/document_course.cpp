#include <optional>

#include "korvane/app/korvane_document.h"
#include "korvane/document/course_rows.h"
#include "korvane/view/document_view.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "korvane/view/v_ruler_view.h"

namespace korvane {

void CKorvaneDocument::GotoCourse(uint16_t course) {
    const std::optional<RowRange> rows = CourseRows(doc_.LineTable(), course);
    if (!rows) return;
    // The row ruler knows the scroll position that brings the rows into view; without
    // it the views stay where they are.
    std::optional<int> scrollY;
    if (const auto* ruler = dynamic_cast<CVRulerView*>(DocumentView(*this, 3)))
        scrollY = ruler->GetScrollForRows(rows->first, rows->last);
    if (auto* pattern = PatternViewOf(*this)) {
        if (scrollY) pattern->SetScrollTarget(pattern->GetScrollTarget().x, *scrollY);
        // The main frame's clock blinks the band from here.
        pattern->SetRowHighlight(rows->first, rows->last, 0);
    }
    if (auto* strip = StripViewOf(*this); strip != nullptr && scrollY)
        strip->SetScrollTargetY(*scrollY);
    UpdateAllViews(nullptr);
}

}  // namespace korvane
