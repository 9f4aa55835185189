/*
 * Shows the loaded picture and turns input into changes of one geometry, m_view, which the rulers
 * and the information panel follow. Input handlers stop the blink, let the core functions work on
 * the geometry and the trace marks, and then refresh. Refresh renders nothing: it syncs the
 * geometry, sets m_frameDue and asks for repaints, and the next LastFrame, called by OnDraw,
 * renders the frame. State that a frame shows must therefore be changed before that paint and
 * followed by a Refresh, or the kept frame is shown again.
 */
#include "dezad/ui/buildup_view.h"

#include <algorithm>
#include <array>

#include "dezad/core/buildup_pens.h"
#include "dezad/core/buildup_render.h"
#include "dezad/core/line_link.h"
#include "dezad/core/rulers.h"
#include "dezad/core/view_queries.h"
#include "dezad/ui/buildup_document.h"
#include "dezad/ui/buildup_tip.h"
#include "dezad/ui/info_bar.h"
#include "dezad/ui/main_frame.h"
#include "dezad/ui/needle_ruler_bar.h"
#include "dezad/ui/row_ruler_bar.h"
#include "libs/zttip/zt_tooltip.h"
#include "platform/ui/mailbox_source.h"
#include "platform/ui/present_raster.h"

namespace dezad {
namespace {

// The mailbox's tool for the view: its text is replaced before every showing.
constexpr const char* kViewToolText = "BuildupView";
// The design program's mailbox, which selects the rows of a control line.
constexpr const char* kDesignTipMailbox = "CZTTooltip";
// Bit 0 set, the same mark by which OnBuildupTipCopyData knows a control line.
constexpr uint32_t kLineNumberData = 1;
constexpr int kLineNumberTimeoutMs = 1000;

// Picture() hands out a reference, so the empty picture must outlive the call; as a static it
// does.
const BuildupPicture& NoPicture() {
    static const BuildupPicture empty;
    return empty;
}

// Asks for a repaint; the idle paints once however many changes asked for one.
void Repaint(wxWindow* window) {
    if (window != nullptr) window->Refresh(false);
}

}  // namespace

CBuildupView::CBuildupView(wxWindow* parent, BuildupDocument* document)
    : ZtScrollView(parent, wxID_ANY, document, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS) {
    // The system then leaves the background alone before a paint. OnDraw covers the client area
    // itself, and erasing first would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_SIZE, &CBuildupView::OnSize, this);
    // The char hook comes before normal key handling, so the arrows are caught before another
    // handler can use them.
    Bind(wxEVT_CHAR_HOOK, &CBuildupView::OnCharHook, this);
    Bind(wxEVT_MOUSEWHEEL, &CBuildupView::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &CBuildupView::OnLeftDown, this);
    Bind(wxEVT_LEFT_DCLICK, &CBuildupView::OnLeftDoubleClick, this);
}

// Null when there is no document or one of another type, so callers test the result.
BuildupDocument* CBuildupView::Document() const { return dynamic_cast<BuildupDocument*>(GetDocument()); }

const BuildupPicture& CBuildupView::Picture() const {
    const BuildupDocument* document = Document();
    return document != nullptr ? document->Core().Picture() : NoPicture();
}

void CBuildupView::OnInitialUpdate() {
    SyncGeometry();
    // ShowBottom needs the sizes that SyncGeometry has just stored. The Refresh after it syncs
    // again, which hands the new position to the scroll bars.
    m_view.ShowBottom();
    Refresh(true, true);
    BuildupTip().AddTool(this, kViewToolText, 0, nullptr, kViewToolId);
}

void CBuildupView::SyncGeometry() {
    const wxSize client = GetClientSize();
    const BuildupPicture& picture = Picture();
    m_view.clientWidth = client.x;
    m_view.clientHeight = client.y;
    m_view.width = picture.grid.Width();
    m_view.passCount = static_cast<int>(picture.passes.size());
    // The clamp comes after the new sizes and before the scroll bars get the position; otherwise a
    // smaller picture could leave them a position outside the content.
    m_view.ClampScroll();
    SetScrollSizes(wxSize(m_view.ContentWidth(), m_view.ContentHeight()), wxSize(kCellWidth, kRowHeight));
    ScrollToPosition(wxPoint(m_view.scrollX, m_view.scrollY));
}

void CBuildupView::Refresh(bool updateRuler, bool updateHeader) {
    SyncGeometry();
    m_frameDue = true;
    CMainFrame* frame = TheMainFrame();
    if (updateRuler) {
        const VisibleRange visible = m_view.Visible();
        UpdateRowRuler(visible.firstPass, visible.rows);
        UpdateInfoPanel();
    }
    if (updateHeader && frame != nullptr && frame->GetNeedleRuler() != nullptr) {
        frame->GetNeedleRuler()->SetOrigin(m_view.SourceX(), m_view.FirstRulerNeedle());
        Repaint(frame->GetNeedleRuler());
    }
    Repaint(this);
}

void CBuildupView::LayoutAfterLoad() {
    // The kept frame still shows the former picture, so it is dropped before anything is drawn
    // from it.
    m_cache.Invalidate();
    SyncGeometry();
    m_view.ShowBottom();
    Refresh(true, true);
}

void CBuildupView::UpdateRowRuler(int firstPass, int rows) {
    CMainFrame* frame = TheMainFrame();
    CRowRulerBar* ruler = frame != nullptr ? frame->GetRowRuler() : nullptr;
    if (ruler == nullptr) return;
    ruler->SetScrollOffset(m_view.SourceY());
    if (!Picture().passes.empty()) ruler->SetRowLabels(RowLabels(Picture().passes, firstPass, rows));
}

void CBuildupView::UpdateInfoPanel() {
    CMainFrame* frame = TheMainFrame();
    if (frame == nullptr || frame->GetInfoBar() == nullptr || frame->GetRowRuler() == nullptr) return;
    CInfoBar* panel = frame->GetInfoBar();
    // Cleared first, so that a selection outside the passes leaves an empty panel and not the
    // values of the pass shown before.
    panel->ResetValues();
    const std::vector<tagPASSDATA>& passes = Picture().passes;
    const int row = frame->GetRowRuler()->SelectedRow();
    // A negative row means that nothing is selected; it becomes pass -1, which the range test
    // below refuses.
    const int pass = row >= 0 ? m_view.PassOfRow(row) : -1;
    if (pass >= 0 && pass < static_cast<int>(passes.size())) {
        panel->ShowPass(passes[static_cast<size_t>(pass)]);
        return;
    }
    Repaint(panel);
}

std::string CBuildupView::GetStitchTip(const wxPoint& client) const {
    return StitchTipAt(m_view, Picture(), client.x, client.y);
}

void CBuildupView::GoToLine(int line) {
    CMainFrame* frame = TheMainFrame();
    const BuildupDocument* document = Document();
    if (frame == nullptr || frame->GetRowRuler() == nullptr || document == nullptr) return;
    // The dezad:: is needed: inside this member the plain name would find the member itself and
    // not the free function.
    const std::optional<LineJump> jump = dezad::GoToLine(document->Core().LineMap(), Picture().passes, line,
                                                         frame->GetRowRuler()->GetClientSize().y);
    if (!jump) return;
    // Selected before the Refresh, because UpdateInfoPanel reads the ruler's row during it and the
    // next frame takes its selected row from there too.
    frame->GetRowRuler()->SetSelectedRow(jump->rulerRow);
    if (jump->scrollY) m_view.scrollY = *jump->scrollY;
    Refresh(true, true);
    // Rendering waits for the paint, so the blink started after the Refresh still appears in that
    // frame.
    m_blink.Start();
    SetTimer(kBlinkTimer, kBlinkPeriodMs);
    Repaint(this);
}

void CBuildupView::OnTimer(uint32_t id) {
    if (id != kBlinkTimer) return;
    // Tick tells when the blink is over. The refresh follows in either case, so its last state is
    // drawn as well.
    if (m_blink.Tick()) KillTimer(kBlinkTimer);
    Refresh(true, true);
}

// Called by the input handlers before they change or refresh anything, so a jump's blink ends with
// the user's next scroll, arrow key, wheel turn or click.
void CBuildupView::StopBlink() {
    KillTimer(kBlinkTimer);
    m_blink.Stop();
}

void CBuildupView::Apply(const ViewRefresh& refresh) {
    if (refresh.refresh) Refresh(refresh.ruler, refresh.header);
}

const draw::Raster& CBuildupView::LastFrame() {
    if (!m_frameDue) return m_cache.Frame();
    // Cleared before rendering; further paints without a Refresh in between, such as after the
    // window was covered, reuse the kept frame.
    m_frameDue = false;
    CMainFrame* frame = TheMainFrame();
    CRowRulerBar* ruler = frame != nullptr ? frame->GetRowRuler() : nullptr;
    return m_cache.Present(
        BuildupScene{.view = m_view,
                     .picture = Picture(),
                     .pens = ProgramPens(),
                     .marks = m_vecMarks,
                     .blink = m_blink.On(),
                     .blinkColour = m_blink.Colour(),
                     .selectedRow = ruler != nullptr ? ruler->SelectedRow() : -1});
}

void CBuildupView::OnDraw(wxDC& dc) {
    // The frame is larger than the client area, so a client-sized part is copied, starting at the
    // scroll position's offset within it.
    zt::ui::PresentRaster(
        dc, LastFrame(),
        wxRect(m_view.SourceX(), m_view.SourceY(), m_view.clientWidth, m_view.clientHeight),
        wxPoint(0, 0));
}

zt::LRESULT CBuildupView::Send(uint32_t msg, zt::WPARAM, zt::LPARAM lParam) {
    if (msg != kReloadMessage) return 0;
    BuildupDocument* document = Document();
    const auto* path = reinterpret_cast<const char*>(lParam);
    // A null path or an absent document reloads nothing, but the message still counts as handled
    // and is answered with 1.
    if (document != nullptr && path != nullptr) document->Core().ReloadProject(path);
    return 1;
}

void CBuildupView::OnScrollBar(int orientation, wxEventType type, int thumb) {
    StopBlink();
    // Event types not listed below, such as a jump to the top or bottom, are passed on as Other.
    ScrollCode code = ScrollCode::Other;
    if (type == wxEVT_SCROLLWIN_LINEUP) code = ScrollCode::LineBack;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN) code = ScrollCode::LineForward;
    else if (type == wxEVT_SCROLLWIN_PAGEUP) code = ScrollCode::PageBack;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN) code = ScrollCode::PageForward;
    else if (type == wxEVT_SCROLLWIN_THUMBTRACK) code = ScrollCode::ThumbTrack;
    else if (type == wxEVT_SCROLLWIN_THUMBRELEASE) code = ScrollCode::EndScroll;
    Apply(orientation == wxHORIZONTAL ? OnHScroll(m_view, m_vecMarks, code, thumb)
                                      : OnVScroll(m_view, m_vecMarks, code, thumb));
}

void CBuildupView::OnSize(wxSizeEvent& event) {
    // Skipped so that the scrolled window's own size handling runs too.
    event.Skip();
    Refresh(true, true);
}

void CBuildupView::OnCharHook(wxKeyEvent& event) {
    static constexpr std::array<std::pair<int, ArrowKey>, 4> kArrows = {
        {{WXK_LEFT, ArrowKey::Left}, {WXK_RIGHT, ArrowKey::Right}, {WXK_UP, ArrowKey::Up}, {WXK_DOWN, ArrowKey::Down}}};
    const auto arrow = std::find_if(kArrows.begin(), kArrows.end(),
                                    [&](const auto& a) { return a.first == event.GetKeyCode(); });
    if (arrow == kArrows.end()) {
        // A char hook that is not skipped swallows the key, so every key but the arrows has to be
        // passed on.
        event.Skip();
        return;
    }
    // The arrow keys belong to the view whether it scrolls or not.
    StopBlink();
    Apply(OnArrowKey(m_view, m_vecMarks, arrow->second));
}

void CBuildupView::OnWheel(wxMouseEvent& event) {
    if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL) return;
    StopBlink();
    Apply(OnMouseWheel(m_view, m_vecMarks, event.GetWheelRotation()));
}

void CBuildupView::OnLeftDown(wxMouseEvent& event) {
    StopBlink();
    m_vecMarks = ClickMarks(m_view, Picture(), event.GetX(), event.GetY());
    // A click moves neither the picture nor the selected row, so the rulers and the panel can stay
    // as they are.
    Refresh(false, false);
    SetFocus();
    event.Skip();
}

void CBuildupView::OnLeftDoubleClick(wxMouseEvent& event) {
    const BuildupDocument* document = Document();
    if (document == nullptr) return;
    const int line = LineAt(m_view, Picture(), document->Core().LineMap(), event.GetX(), event.GetY());
    const uint8_t bytes[2] = {static_cast<uint8_t>(line & 0xFF), static_cast<uint8_t>((line >> 8) & 0xFF)};
    zt::ui::SendCopyData(kDesignTipMailbox, kLineNumberData, bytes, kLineNumberTimeoutMs);
}

}  // namespace dezad
