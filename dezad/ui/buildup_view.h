#pragma once
// The build-up view: the loaded panel pass by pass, one 20-pixel column per needle and
// one 30-pixel row per pass (back bed above, front bed below, the first pass at the
// bottom), drawn into a cache raster of the client area plus two columns and two rows
// and shown from the part of a cell the scroll position lies in. It owns the scroll
// position, the row blink, the trace marks of a click, and feeds the rulers and the
// information panel.

#include <cstdint>
#include <string>
#include <vector>

#include <wx/event.h>
#include <wx/gdicmn.h>

#include "dezad/core/buildup_kept_frame.h"
#include "dezad/core/buildup_picture.h"
#include "dezad/core/stitch_trace.h"
#include "dezad/core/view_geometry.h"
#include "libs/draw/raster.h"
#include "platform/ui/mfc/zt_scroll_view.h"
#include "platform/ui/mfc/zt_timers.h"
#include "platform/win/messages.h"

namespace dezad {

class BuildupDocument;

// Reloads the machine files of the project whose path (a zero-terminated string of this
// process) lParam points to, under the current system word; answered with 1.
inline constexpr uint32_t kReloadMessage = zt::WM_USER + 106;
// The row blink's timer.
inline constexpr uint32_t kBlinkTimer = 0;
inline constexpr uint32_t kBlinkPeriodMs = 1000;

class CBuildupView : public zt::ui::ZtScrollView, public zt::ui::ZtTimers, public zt::MessageTarget {
public:
    CBuildupView(wxWindow* parent, BuildupDocument* document);

    // The first pass in sight, and the view as the tip's tool 0xFFFE.
    void OnInitialUpdate() override;
    void OnDraw(wxDC& dc) override;
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;

    using ZtScrollView::Refresh;
    // Takes the new geometry and asks for a repaint; with updateRuler the row ruler and
    // the information panel follow, with updateHeader the needle ruler; the windows
    // repaint at the next idle. The kept cache is brought up to date when the view
    // paints, once however many changes came before: a start or a resize that sizes the
    // view several times renders it once, at the size it shows.
    void Refresh(bool updateRuler, bool updateHeader);
    // A new picture: the left edge and the first pass in sight, then everything redrawn.
    void LayoutAfterLoad();
    // The ruler's labels of the `rows` display rows from pass `firstPass` up, and its
    // offset.
    void UpdateRowRuler(int firstPass, int rows);
    // The information panel shows the pass of the ruler's selected row, or nothing.
    void UpdateInfoPanel();

    // The stitch tip for a client point; empty where nothing applies.
    std::string GetStitchTip(const wxPoint& client) const;
    // Shows the first pass of control line `line` (1-based) on the ruler's selected row
    // and blinks it; a line the project does not hold changes nothing.
    void GoToLine(int line);
    // One tick of the row blink (timer 0).
    void OnTimer(uint32_t id) override;

    // The picture the window shows from (SourceX(), SourceY()); the kept cache is
    // rendered first when a refresh came since it was last brought up to date.
    const draw::Raster& LastFrame();
    // Display rows of the cache rendered so far: what the view's changes cost.
    int64_t RenderedRows() const { return m_cache.RenderedRows(); }
    const BuildupGeometry& Geometry() const { return m_view; }
    const std::vector<TraceMark>& Marks() const { return m_vecMarks; }
    const RowBlink& Blink() const { return m_blink; }

protected:
    void OnScrollBar(int orientation, wxEventType type, int thumb) override;

private:
    const BuildupPicture& Picture() const;
    BuildupDocument* Document() const;
    // Client size and picture size into the geometry, the scroll position clamped and
    // given to the scroll bars.
    void SyncGeometry();
    void StopBlink();
    void Apply(const ViewRefresh& refresh);

    void OnSize(wxSizeEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftDoubleClick(wxMouseEvent& event);

    BuildupGeometry m_view;
    std::vector<TraceMark> m_vecMarks;
    RowBlink m_blink;
    BuildupKeptFrame m_cache;
    // A refresh came since the cache was last brought up to date.
    bool m_frameDue = true;
};

}  // namespace dezad
