#pragma once
// A view with scroll bars that owns its scroll position. It does not move the
// picture: OnDraw paints the part at GetScrollPosition() (the cell views present
// their raster from there).

#include <wx/event.h>

#include "platform/ui/mfc/zt_view.h"

namespace zt::ui {

class ZtScrollView : public ZtView {
public:
    // Whether the scroll bars show when nothing scrolls.
    enum class ScrollBars { kAlways, kWhenNeeded };

    // The style always has both scroll bars; by default they show even when nothing
    // scrolls.
    ZtScrollView(wxWindow* parent, wxWindowID id, ZtDocument* document, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, ScrollBars bars = ScrollBars::kAlways);

    // The size of the whole picture and the step of one line; the page is the
    // client size. Repaints only when the size or the (clamped) position changed:
    // the views call it with every sync, and a repaint of the whole client costs
    // more than anything a pointer move changes.
    void SetScrollSizes(const wxSize& total, const wxSize& line = wxSize(1, 1));
    const wxSize& GetTotalSize() const { return total_; }
    const wxPoint& GetScrollPosition() const { return position_; }
    // The largest position: the picture's end at the client area's end (0 when
    // the picture fits).
    wxPoint GetMaxScrollPosition() const;

    // Moves to `pos` (clamped) and repaints when that moved the picture.
    void ScrollToPosition(const wxPoint& pos);
    // Clamps the position to the picture and sets the scroll bars to it. Runs
    // before a repaint is asked for, never while painting (setting the bars
    // there would resize the window and paint again).
    void SyncScroll();

protected:
    // A scroll-bar event (wxEVT_SCROLLWIN_*) for one bar; `thumb` is the bar's
    // position for thumb events. The default scrolls by a line, a page, to the
    // ends or to the thumb.
    virtual void OnScrollBar(int orientation, wxEventType type, int thumb);
    // The position and the bars were just set (a scroll, a resize, new sizes).
    virtual void OnScrollPositionSet() {}

private:
    void OnScrollWin(wxScrollWinEvent& event);
    void OnSize(wxSizeEvent& event);

    wxSize total_{0, 0};
    wxSize line_{1, 1};
    wxPoint position_{0, 0};
};

}  // namespace zt::ui
