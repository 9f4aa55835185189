#pragma once
// The simulation view: the needle rows of the loaded program as coloured cells, machine
// row 1 at the bottom, edited with the point, line and region tools.

#include <cstdint>
#include <string>

#include "libs/draw/raster.h"
#include "platform/ui/mfc/zt_scroll_view.h"
#include "stovik/core/line_ruler.h"
#include "stovik/core/view_geometry.h"
#include "stovik/core/view_tools.h"

namespace stovik {

class StovikDocument;

class CStovikView : public zt::ui::ZtScrollView {
public:
    CStovikView(wxWindow* parent, StovikDocument* document);

    // Rebuilds the image from the document after a load.
    void LoadImage();

    // Cell size, image size and scroll position, which the rulers follow.
    const ViewGeometry& Geometry() const { return m_view; }
    // The image as edited; a save writes its committed cells.
    const ViewImage& Image() const { return m_image; }
    uint8_t Colour() const { return m_image.Colour(); }
    void SetColour(uint8_t index);

    // The machine rows of the control line the panel shows, set by the panel.
    RowMarks& Marks() { return m_marks; }
    bool IsMarkedRow(int row) const;
    // Brings the marked rows into sight.
    void ScrollToMarks();
    // The blink of the marked rows, counted by the line ruler's timer.
    RowBlink& Blink() { return m_blink; }

    // The cell tooltip's text for a client point.
    std::string GetCellText(int x, int y) const;

    // Repaints the line ruler (pane (1,0)) and the needle ruler (pane (0,1)) at once.
    void RedrawLineRuler();
    void RedrawNeedleRuler();

    // The picture presented by the last paint.
    const draw::Raster& LastFrame() const { return m_frame; }

private:
    ViewGeometry m_view;
    ViewImage m_image;
    RowMarks m_marks{};
    RowBlink m_blink;
    draw::Raster m_frame;
};

}  // namespace stovik
