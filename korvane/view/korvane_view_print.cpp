// The pattern view's printing: the design's cells as the view draws them, at its
// cell size, over as many pages as they need.

#include <wx/weakref.h>

#include "korvane/view/korvane_view.h"
#include "platform/ui/mfc/zt_document.h"

namespace korvane {
zt::ui::PrintPicture CKorvaneView::PrintedPicture() {
    const ViewMetrics m = Metrics();
    const int s = CellSizeOf(m);
    zt::ui::PrintPicture picture;
    if (const zt::ui::ZtDocument* document = GetDocument()) picture.title = document->GetTitle();
    picture.width = doc_.HasCanvas() ? m.width * s : 0;
    picture.height = doc_.HasCanvas() ? m.height * s : 0;
    picture.cell = s;
    // A preview outlives the command; a page asked for after the view went stays blank.
    picture.render = [view = wxWeakRef<CKorvaneView>(this), s](draw::Raster& raster, const draw::PageTile& part) {
        if (!view) return;
        // The part as a client area scrolled to it: its first cell at the raster's corner.
        ViewMetrics area = view->Metrics();
        area.clientWidth = part.width;
        area.clientHeight = part.height;
        area.scrollX = part.x;
        area.scrollY = part.y;
        raster.Reshape(part.width + s, part.height + s);
        view->BuildShownPlane(area);
        view->RenderFrame(raster, area);
    };
    return picture;
}

}  // namespace korvane
