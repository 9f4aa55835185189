#pragma once
// The simulation view: the needle rows of the loaded program as coloured cells, machine
// row 1 at the bottom, edited with the point, line and region tools.

#include <cstdint>
#include <string>

#include <wx/event.h>
#include <wx/gdicmn.h>

#include "libs/draw/raster.h"
#include "platform/ui/mfc/zt_scroll_view.h"
#include "platform/ui/raster_printout.h"
#include "platform/win/messages.h"
#include "stovik/core/line_ruler.h"
#include "stovik/core/view_geometry.h"
#include "stovik/core/view_kept_frame.h"
#include "stovik/core/view_tools.h"
#include "stovik/ui/view_commands.h"

namespace stovik {

class StovikDocument;

// Sent to the view by the program's other windows; answered with 1.
inline constexpr uint32_t kViewQueryMessage = zt::WM_USER + 106;

class CStovikView : public zt::ui::ZtScrollView, public zt::MessageTarget {
public:
    CStovikView(wxWindow* parent, StovikDocument* document);

    // Scroll sizes, row 1 at the bottom, and the view as a tool of the mailbox's tip.
    void OnInitialUpdate() override;
    void OnDraw(wxDC& dc) override;
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;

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

    // Asks for a repaint of the line ruler (pane (1,0)) and the needle ruler (pane (0,1)).
    void RedrawLineRuler();
    void RedrawNeedleRuler();

    // The picture of the last paint: the client area plus two cells each way, starting
    // at the first visible cell; the window shows it from (scrollX mod cell, scrollY mod
    // cell) of the geometry. Its cells are kept between paints and only what changed is
    // rendered; RenderedCells() counts the cells rendered so far.
    const draw::Raster& LastFrame() const { return m_frame.Frame(); }
    int64_t RenderedCells() const { return m_frame.RenderedCells(); }

    // The whole image as the view draws its cells at the current cell size: what the
    // print (57607, 57608) and print preview (57609) commands print (stovik_view_print.cpp).
    zt::ui::PrintPicture PrintedPicture();

protected:
    void OnScrollBar(int orientation, wxEventType type, int thumb) override;

private:
    // stovik_view_input.cpp
    void BindInput();
    void OnCharHook(wxKeyEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnLeaveWindow(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);
    // The view becomes the one the frame routes its commands to.
    void BecomeActiveView();

    // stovik_view_commands.cpp
    void BindCommands();
    void OnZoom(wxCommandEvent& event);
    void OnTool(wxCommandEvent& event);
    void OnColour(wxCommandEvent& event);
    void OnUpdateTool(wxUpdateUIEvent& event);
    void OnUpdateColour(wxUpdateUIEvent& event);

    StovikDocument* Document() const;
    // Takes the client size, clamps the scroll position and sets the scroll bars to it;
    // runs before a repaint is asked for, never while painting.
    void SyncView();
    // The cell size changed: new scroll sizes, then the view and both rulers repaint.
    void AfterZoom();

    ViewGeometry m_view;
    ViewImage m_image;
    RowMarks m_marks{};
    RowBlink m_blink;
    ViewKeptFrame m_frame;
    draw::Raster m_symbols;
    // The mouse in client coordinates while it is over the view; x −1 when it is not.
    wxPoint m_mouse{-1, -1};
};

}  // namespace stovik
