// The simulation view's printing: the needle image's cells as the view draws them, at
// its cell size, over as many pages as they need.

#include <algorithm>

#include <wx/weakref.h>

#include "stovik/core/view_frame.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {
zt::ui::PrintPicture CStovikView::PrintedPicture() {
    zt::ui::PrintPicture picture;
    const StovikDocument* document = Document();
    picture.title = document != nullptr && !document->Core().m_strPath.empty() ? document->Core().m_strPath : "Stovik";
    // The pages cover the needle rows, not the empty needle bed the view pads them with:
    // the first needles, with machine row 1 at the bottom of the image.
    const int s = m_view.cell;
    const int needles = document != nullptr ? std::min(document->Core().m_nWidth, m_view.columns) : 0;
    const int rows = document != nullptr ? std::min(document->Core().m_nHeight, m_view.rows) : 0;
    picture.width = needles * s;
    picture.height = rows * s;
    picture.cell = s;
    const int top = (m_view.rows - rows) * s;
    // A preview outlives the command; a page asked for after the view went stays blank.
    picture.render = [view = wxWeakRef<CStovikView>(this), top](draw::Raster& raster, const draw::PageTile& part) {
        if (!view) return;
        // The part as a client area scrolled to it: its first cell at the raster's corner.
        ViewGeometry area = view->m_view;
        area.scrollX = part.x;
        area.scrollY = top + part.y;
        area.clientWidth = part.width;
        area.clientHeight = part.height;
        RenderViewCells(raster, ViewFrameInput{.view = area, .image = view->m_image, .symbols = view->m_symbols});
    };
    return picture;
}

}  // namespace stovik
