/*
 * Keeps a scroll position within what the picture and the client area allow and mirrors it in the
 * two scroll bars. Bar events go from OnScrollWin through the virtual OnScrollBar to
 * ScrollToPosition; that call, new sizes and resizes meet in SyncScroll, which clamps, sets both
 * bars and then calls OnScrollPositionSet. Painting is left to the view, and the code here merely
 * asks for it.
 */
#include "platform/ui/mfc/zt_scroll_view.h"

#include <algorithm>

namespace zt::ui {

ZtScrollView::ZtScrollView(wxWindow* parent, wxWindowID id, ZtDocument* document, const wxPoint& pos,
                           const wxSize& size, long style, ScrollBars bars)
    : ZtView(parent, id, document, pos, size,
             style | wxHSCROLL | wxVSCROLL | (bars == ScrollBars::kAlways ? wxALWAYS_SHOW_SB : 0)) {
    for (wxEventType type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                             wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                             wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE}) {
        Connect(type, wxScrollWinEventHandler(ZtScrollView::OnScrollWin));
    }
    Bind(wxEVT_SIZE, &ZtScrollView::OnSize, this);
}

void ZtScrollView::SetScrollSizes(const wxSize& total, const wxSize& line) {
    const wxSize before = total_;
    const wxPoint at = position_;
    total_ = wxSize(std::max(total.x, 0), std::max(total.y, 0));
    // A step of 0 would make a line command do nothing and a negative one would run backwards, so
    // 1 is the least.
    line_ = wxSize(std::max(line.x, 1), std::max(line.y, 1));
    SyncScroll();
    if (total_ != before || position_ != at) Refresh(false);
}

wxPoint ZtScrollView::GetMaxScrollPosition() const {
    const wxSize client = GetClientSize();
    return wxPoint(std::max(total_.x - client.x, 0), std::max(total_.y - client.y, 0));
}

void ZtScrollView::ScrollToPosition(const wxPoint& pos) {
    const wxPoint at = position_;
    position_ = pos;
    SyncScroll();
    if (position_ != at) Refresh(false);
}

void ZtScrollView::SyncScroll() {
    // Neither maximum is below 0, as std::clamp needs an upper bound that is not under the lower
    // one.
    const wxPoint max = GetMaxScrollPosition();
    position_.x = std::clamp(position_.x, 0, max.x);
    position_.y = std::clamp(position_.y, 0, max.y);
    const wxSize client = GetClientSize();
    SetScrollbar(wxHORIZONTAL, position_.x, client.x, total_.x);
    SetScrollbar(wxVERTICAL, position_.y, client.y, total_.y);
    OnScrollPositionSet();
}

// The target may lie outside the picture, since ScrollToPosition clamps it: a page up of 200 from
// position 20 gives -180 and ends at 0. Thumb tracking and release fall to the last branch and
// take the thumb's position.
void ZtScrollView::OnScrollBar(int orientation, wxEventType type, int thumb) {
    const bool horizontal = orientation == wxHORIZONTAL;
    const int current = horizontal ? position_.x : position_.y;
    const int line = horizontal ? line_.x : line_.y;
    const int page = std::max(horizontal ? GetClientSize().x : GetClientSize().y, 1);
    const int max = horizontal ? GetMaxScrollPosition().x : GetMaxScrollPosition().y;
    int next = current;
    if (type == wxEVT_SCROLLWIN_TOP) next = 0;
    else if (type == wxEVT_SCROLLWIN_BOTTOM) next = max;
    else if (type == wxEVT_SCROLLWIN_LINEUP) next = current - line;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN) next = current + line;
    else if (type == wxEVT_SCROLLWIN_PAGEUP) next = current - page;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN) next = current + page;
    else next = thumb;
    ScrollToPosition(horizontal ? wxPoint(next, position_.y) : wxPoint(position_.x, next));
}

void ZtScrollView::OnScrollWin(wxScrollWinEvent& event) {
    OnScrollBar(event.GetOrientation(), event.GetEventType(), event.GetPosition());
}

// A larger client area lowers the maximum: with a total of 500 at position 300, growth from 200 to
// 400 pulls the position back to 100.
void ZtScrollView::OnSize(wxSizeEvent& event) {
    SyncScroll();
    Refresh(false);
    event.Skip();
}

}  // namespace zt::ui
