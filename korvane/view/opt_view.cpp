/*
 * Scrolls and paints the function strip and keeps it level with the pattern view beside it. Scroll
 * requests write raw pixel targets, which SyncStripScroll clamps and hands to the scroll bars and
 * the section pane. RequestPaint then compares the kept frame with the strip and invalidates what
 * differs, and OnDraw renders those cells, lays the pending shape and selection box over them and
 * presents the result. The kept frame holds document cells without the overlay, so a drag can
 * change the overlay without touching them. Anything that alters the look of a cell must enter
 * FrameKey or invalidate the frame.
 */
#include "korvane/view/opt_view.h"

#include <algorithm>
#include <cstring>

#include <wx/dc.h>
#include <wx/settings.h>

#include "korvane/document/app_helpers.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/frame/child_frame.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/document/resize_canvas.h"
#include "korvane/view/core/pattern_zoom.h"
#include "korvane/view/core/strip_layout.h"
#include "korvane/view/core/strip_queries.h"
#include "korvane/view/core/strip_render.h"
#include "korvane/view/core/strip_view_geometry.h"
#include "korvane/view/document_view.h"
#include "korvane/view/held_keys.h"
#include "korvane/view/korvane_view.h"
#include "libs/draw/cell_render.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/mem_dc_cache.h"
#include "korvane/view/present_kept_frame.h"

namespace korvane {
namespace {

constexpr int kFirstSectionShown = 14;  // section 215 at the left edge after creation
constexpr int kStitchPitch = 20;
constexpr int kStitchSize = 16;
// The tip's background gradient and its effect.
constexpr int kTipGradientFirst = 18;
constexpr uint32_t kTipBkEffect = 13;
constexpr uint8_t kTipBkStep = 10;

// Built from the colour table at the first call and kept from then on, so a later change to the
// table does not reach the strip's cells.
const draw::Palette256& CodePalette() {
    static const draw::Palette256 palette = draw::Palette256::FromColorRefs(GetColorTable());
    return palette;
}

uint32_t ButtonFace() {
    const wxColour c = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return draw::Xrgb(c.Red(), c.Green(), c.Blue());
}

}  // namespace

// The handlers are bound here, but drawTool_ and selectBox_ stay null until OnInitialUpdate has
// run, which is why painting tests selectBox_ before using it.
COptView::COptView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc)
    : ZtScrollView(parent, id, &document), doc_(doc) {
    doc_.AddListener(this);
    Bind(wxEVT_CHAR_HOOK, &COptView::OnCharHook, this);
    Bind(wxEVT_KEY_DOWN, &COptView::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &COptView::OnKeyUp, this);
    Bind(wxEVT_MOUSEWHEEL, &COptView::OnMouseWheel, this);
    Bind(wxEVT_LEFT_DOWN, &COptView::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &COptView::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &COptView::OnLeftDoubleClick, this);
    Bind(wxEVT_RIGHT_DOWN, &COptView::OnRightDown, this);
    Bind(wxEVT_MOTION, &COptView::OnMouseMove, this);
    Bind(wxEVT_CONTEXT_MENU, &COptView::OnContextMenu, this);
    Bind(wxEVT_SIZE, &COptView::OnSize, this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnStripCopy(); }, kStripCopy);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnStripCut(); }, kStripCut);
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { OnOptValue(event.GetId()); }, kFirstValueItem,
         kLastValueItem);
    // The frame shows commands nobody handles disabled; these are the view's.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, kStripCopy, kStripCut);
}

COptView::~COptView() {
    // Without its document (torn down first) the design is gone too.
    if (GetDocument() != nullptr) doc_.RemoveListener(this);
}

void COptView::OnInitialUpdate() {
    if (initialised_) return;
    // Set before the scrolling below, because ScrollToSect sets the scroll bars only once this
    // flag is true.
    initialised_ = true;
    const int s = std::max<int>(doc_.GetCellSize(), 1);
    const int h = doc_.GetHeight();
    if (CMainFrame* frame = GetMainFrame(); frame != nullptr && frame->GetTip() != nullptr) {
        CZTTooltip& tip = *frame->GetTip();
        tip.AddTool(this, kOptViewTipText);
        tip.SetColor(kTipGradientFirst, zt::RGB(255, 255, 223));
        tip.SetColor(kTipGradientFirst + 1, zt::RGB(192, 192, 172));
        tip.SetColor(kTipGradientFirst + 2, zt::RGB(128, 128, 112));
        tip.SetBkEffect(kTipBkEffect, kTipBkStep);
    }
    // The strip's full height less the client's puts the last picture row at the bottom edge: 100
    // rows of 10 pixels in a client 400 high give 600. A strip lower than the client gives a
    // negative target, which is left to the clamp in SyncStripScroll.
    scrollY_ = s * h - GetClientSize().y;
    ScrollToSect(kFirstSectionShown);
    drawTool_ = std::make_unique<CDrawTool>();
    drawTool_->SetModifierQuery(HeldKeysNow);
    selectBox_ = std::make_unique<CSelectBox>();
    BuildValuePopups();
    gridPens_ = LoadGridColors();
    // The new pen colours are part of FrameKey, so a plain refresh is enough here: the next paint
    // finds a different key.
    gridColorWatch_ = WatchGridColors([this] {
        gridPens_ = LoadGridColors();
        Refresh(false);
    });
    Redraw();
}

// A resize resets the tool state and scroll target first, so that the sync below works from the
// new canvas. The frame is then dropped whole, since the hint does not say which cells changed.
void COptView::OnUpdate(zt::ui::ZtView*, intptr_t hint, wxObject*) {
    if (hint == kHintCanvasResized) ResetCanvasBuffers(kStripWidth, doc_.GetHeight(), doc_.GetCellSize());
    SyncStripScroll();
    keptFrame_.Invalidate();
    Refresh(false);
}

void COptView::OnDocChanged(const DocChange& change) {
    // The changed rows find themselves (the kept frame compares the strip's bytes); while
    // hidden rows are left out a change may move every row.
    if (change.stripRows <= 0) return;
    // A shape or block taken over the strip as it was ends with it, as at an undo: it
    // is never written over what the change wrote. (The view's own commits end their
    // action before the document tells of them.)
    if (HoldsStripCells(toolState_))
        CancelStripToolAction(doc_.GetCurTool(), toolState_, drawTool_.get(), selectBox_.get());
    if (Rows().IsCollapsed() || (doc_.GetModeBits() & kModeSkipHidden) != 0) keptFrame_.Invalidate();
    RequestPaint();
}

// ---- Geometry and scrolling

ViewMetrics COptView::Metrics() const {
    const wxSize client = GetClientSize();
    return StripMetrics(doc_.GetHeight(), doc_.GetCellSize(), client.x, client.y, scrollX_, scrollY_);
}

DisplayRows COptView::Rows() const { return DisplayRows::Of(doc_); }

uint8_t* COptView::Strip() { return doc_.GetOptData(); }

// Writes the clamped targets back into the members, so later relative moves start from a reachable
// position and not from an overshoot. The section is worked out after the clamp for the same
// reason: the pane has to name what is really at the left edge.
void COptView::SyncStripScroll() {
    if (GetDocument() == nullptr) return;
    const ViewMetrics m = Metrics();
    const zt::POINT target = ClampStripScroll(m);
    scrollX_ = target.x;
    scrollY_ = target.y;
    const zt::SIZE total = StripScrollSizes(m);
    const int s = CellSizeOf(m);
    SetScrollSizes(wxSize(total.cx, total.cy), wxSize(s, s));
    ScrollToPosition(wxPoint(scrollX_, scrollY_));
    curSect_ = GetOptSectAtScroll(scrollX_, s);
    if (CChildFrame* child = ChildFrame()) child->SetCurOptSect(curSect_);
}

void COptView::Redraw() {
    RequestRedraw();
    Update();
}

void COptView::RequestRedraw() {
    SyncStripScroll();
    RequestPaint();
}

void COptView::OnSize(wxSizeEvent& event) {
    event.Skip();
    // The strip's rows stand level with the pattern's: whichever pane gets its final
    // size last, the strip takes the pattern view's vertical target again (a target
    // clamped while the strip was larger would leave it rows off).
    if (const CKorvaneView* pattern =
            GetDocument() != nullptr ? PatternViewOf(*GetDocument()) : nullptr)
        scrollY_ = pattern->GetScrollTarget().y;
    SyncStripScroll();
}

// Before OnInitialUpdate this just stores the target, and the first sync applies it.
bool COptView::ScrollToSect(int index) {
    const auto x = SectScrollX(index, std::max<int>(doc_.GetCellSize(), 1));
    if (!x) return false;
    scrollX_ = *x;
    if (initialised_) SyncStripScroll();
    return true;
}

void COptView::PageSect(int keyCode) {
    scrollX_ = PageSectScrollX(keyCode == WXK_PAGEUP, std::max<int>(doc_.GetCellSize(), 1), scrollX_);
    Redraw();
}

// Does not call PatternFollows: the pattern view is the caller's side of the move, and answering
// it would send the two views round in a circle.
void COptView::SetScrollTargetY(int y) {
    scrollY_ = y;
    Redraw();
}

// The document must already hold the new cell size when this is called, as the scale runs from
// oldCellSize to that size. Going from 10 to 20 pixels takes a target of 100 to 200.
void COptView::ScaleScrollTargetX(int oldCellSize) {
    scrollX_ = ScaleScroll(scrollX_, std::max<int>(doc_.GetCellSize(), 1), oldCellSize);
    Redraw();
}

CChildFrame* COptView::ChildFrame() {
    for (wxWindow* w = GetParent(); w != nullptr; w = w->GetParent()) {
        if (auto* child = dynamic_cast<CChildFrame*>(w)) return child;
    }
    return nullptr;
}

bool COptView::HasPatternView() const {
    return GetDocument() != nullptr && PatternViewOf(*GetDocument()) != nullptr;
}

void COptView::OnScrollBar(int orientation, wxEventType type, int thumb) {
    const ViewMetrics m = Metrics();
    const int s = CellSizeOf(m);
    const bool vertical = orientation == wxVERTICAL;
    // The strip does not scroll vertically while it is lower than the client.
    if (vertical && static_cast<int64_t>(s) * m.height < m.clientHeight) return;
    int& target = vertical ? scrollY_ : scrollX_;
    // Steps are in whole cells: at 10 pixels a line moves 10 and a page 40. Thumb tracking gives
    // an absolute position, and other event types leave the view where it is. The target may leave
    // the valid range here, because Redraw clamps it.
    if (type == wxEVT_SCROLLWIN_LINEUP) target -= s;
    else if (type == wxEVT_SCROLLWIN_LINEDOWN) target += s;
    else if (type == wxEVT_SCROLLWIN_PAGEUP) target -= 4 * s;
    else if (type == wxEVT_SCROLLWIN_PAGEDOWN) target += 4 * s;
    else if (type == wxEVT_SCROLLWIN_THUMBTRACK) target = thumb;
    else return;
    Redraw();
    // Comes after Redraw so that the pattern view is given the clamped target.
    if (vertical) PatternFollows();
}

// ---- Painting

ViewMetrics COptView::PaintMetrics() const {
    ViewMetrics m = Metrics();
    const zt::POINT target = ClampStripScroll(m);
    m.scrollX = target.x;
    m.scrollY = target.y;
    return m;
}

// Folds together the display state that changes how cells look without changing the strip's bytes.
// Scroll position and cell size are not in it, as Prepare gets them with the metrics.
uint64_t COptView::FrameKey() const {
    CMainFrame* frame = GetMainFrame();
    const DisplayRows rows = Rows();
    uint64_t key = frame != nullptr ? frame->GetDisplayFlags() : 0;
    key = key * 31 + (frame != nullptr ? frame->ViewFlags() : 0);
    key = key * 31 + doc_.GetShowStitch();
    key = key * 31 + gridPens_.inner.color;
    key = key * 31 + gridPens_.outer.color;
    key = key * 31 + ButtonFace();
    // The added 1 keeps a collapsed view with no rows left apart from a view that is not
    // collapsed, which counts as 0.
    key = key * 31 + (rows.IsCollapsed() ? static_cast<uint64_t>(rows.KeptRows()) + 1 : 0);
    return key;
}

// Renders from a whole cell at (0, 0), not from the scroll pixel, so the same code serves the kept
// frame and the small patch of a pending shape.
void COptView::RenderStrip(draw::Raster& raster, const ViewMetrics& m, const PendingCells* shape) {
    const int s = CellSizeOf(m);
    // The first cell may start left of the client, and that hidden part must be covered too: at
    // 16-pixel cells and a scroll of 40, 40 % 16 = 8 more pixels are needed.
    const int fillWidth = std::min(m.clientWidth + m.scrollX % s, raster.width());
    const int fillHeight = std::min(m.clientHeight + m.scrollY % s, raster.height());
    draw::SrcInfo visible = CalcVisibleCells(m);
    // Stops at the strip's last column: with 130 columns and column 120 first, at most 10 are
    // drawn. The count can fall to 0 or below, which cellsShown catches.
    visible.columns = std::min(visible.columns, kStripWidth - visible.firstColumn);
    // The cells cover their block from the top-left corner; the face colour shows right
    // of it and below it.
    const bool cellsShown = visible.columns > 0 && visible.rows > 0;
    const int cellsWidth = cellsShown ? std::min(visible.columns * s, fillWidth) : 0;
    const int cellsHeight = cellsShown ? std::min(visible.rows * s, fillHeight) : 0;
    const uint32_t face = ButtonFace();
    for (int y = 0; y < fillHeight; ++y) {
        uint32_t* row = raster.Row(y);
        // Rows beside the cells are filled from the cells' right edge and rows below them from 0,
        // so no pixel of the cells is painted twice.
        std::fill(row + (y < cellsHeight ? cellsWidth : 0), row + std::max(fillWidth, 0), face);
    }

    const DisplayRows rows = Rows();
    const draw::Plane8View strip = rows.View(doc_.GetOptData(), kStripWidth, m.height);
    // The rows in view, the sections stamped in, the pending shape over them.
    const draw::Plane8View cells = StampVisibleRows(strip, visible.firstRow, visible.rows, shownRows_);
    if (shape != nullptr) DrawShapeOverRows(*shape, strip, visible.firstRow, visible.rows, shownRows_);
    // The source row is 0 because shownRows_ begins at the first visible row, while columns still
    // count from the strip's own left edge. The shape has to be in shownRows_ by now to be seen.
    draw::RenderCells(raster, cells, visible.firstColumn, 0, visible.columns, visible.rows, s, CodePalette());

    CMainFrame* frame = GetMainFrame();
    // Below 5 pixels a cell the grid is left out.
    if (frame != nullptr && (frame->GetDisplayFlags() & kShowGrid) != 0 && s >= 5) {
        draw::DrawGrid(raster, m.scrollX, m.scrollY, visible.columns * s, visible.rows * s, m.height, s,
                       gridPens_.inner, gridPens_.outer);
    }
    // Stitches are drawn at a cell size of exactly 20 pixels, the pitch passed to ShowStitch; at
    // other sizes the plain cells stay.
    if (doc_.GetShowStitch() != 0 && s == kStitchPitch) {
        const bool shoe = frame != nullptr && (frame->ViewFlags() & kViewShoeKnit) != 0;
        const draw::Raster& sheet = draw::GetMemDCCache().Sheet(draw::CMemDCCache::EntryForPlane(1, shoe));
        draw::ShowStitch(raster, sheet, visible.firstColumn, 0, visible.columns, visible.rows, cells, kStitchPitch,
                         kStitchSize);
    }
}

std::vector<zt::RECT> COptView::PrepareFrame(const ViewMetrics& m) {
    // The strip's bytes are the codes its cells show (the marker columns never change).
    const DisplayRows rows = Rows();
    return keptFrame_.Prepare(m, FrameKey(), ShownCodes{rows.View(doc_.GetOptData(), kStripWidth, m.height), true});
}

// Gives the part of the shape's rectangle that lies in view, or nothing when the tool is idle, the
// shape is empty or it is scrolled out of sight.
std::optional<CellArea> COptView::ShapeArea(const ViewMetrics& m) const {
    if (toolState_.idle || toolState_.shape.Empty()) return std::nullopt;
    const int s = CellSizeOf(m);
    const DocRect& rect = toolState_.shape.rect;
    // Picture rows count from the top; collapsed rows put the shape's rows anywhere.
    int32_t top = 0, bottom = m.height - 1;
    if (!Rows().IsCollapsed()) {
        // Shape rows count from the bottom: in a strip 100 rows high, 5 rows from row 10 take
        // picture rows 85 to 89. When rows are collapsed this sum does not hold, so the full
        // height is taken and then cut to the view.
        top = m.height - (rect.row + rect.rows);
        bottom = m.height - 1 - rect.row;
    }
    const int32_t left = std::max(rect.col, m.scrollX / s);
    const int32_t right = std::min({rect.col + rect.cols - 1, (m.scrollX + m.clientWidth - 1) / s, kStripWidth - 1});
    top = std::max(top, m.scrollY / s);
    bottom = std::min({bottom, (m.scrollY + m.clientHeight - 1) / s, m.height - 1});
    if (right < left || bottom < top) return std::nullopt;
    return CellArea{left, top, right - left + 1, bottom - top + 1};
}

// Measured from the first visible cell, as the frame begins on a cell boundary. With 16-pixel
// cells and a scroll of 40, column 5 lies at (5 - 40 / 16) * 16 = 48, and the remaining 8 pixels
// are not subtracted here.
zt::RECT COptView::ShapePixels(const ViewMetrics& m, const CellArea& area) const {
    const int s = CellSizeOf(m);
    const int32_t x = (area.col - m.scrollX / s) * s, y = (area.row - m.scrollY / s) * s;
    return {x, y, x + area.cols * s, y + area.rows * s};
}

std::vector<zt::RECT> COptView::OverlayRects(const ViewMetrics& m) const {
    std::vector<zt::RECT> rects;
    if (const std::optional<CellArea> area = ShapeArea(m)) rects.push_back(ShapePixels(m, *area));
    if (selectBox_) {
        for (const zt::RECT& r : selectBox_->FramePixels(m.height, m.scrollX, m.scrollY, CellSizeOf(m)))
            rects.push_back(r);
    }
    return rects;
}

// Renders the shape's cells into a patch of their own and copies that over the frame. The patch
// includes the strip cells, grid and stitches beneath, so it replaces the pixels whole and needs
// no blending.
void COptView::DrawPendingShape(draw::Raster& raster, const ViewMetrics& m) {
    const std::optional<CellArea> area = ShapeArea(m);
    if (!area) return;
    const int s = CellSizeOf(m);
    ViewMetrics cells = m;
    // The scroll is a multiple of the cell size, so RenderStrip adds no partial cell and the
    // output fits the patch exactly.
    cells.scrollX = area->col * s;
    cells.scrollY = area->row * s;
    cells.clientWidth = area->cols * s;
    cells.clientHeight = area->rows * s;
    if (shapePatch_.width() != cells.clientWidth || shapePatch_.height() != cells.clientHeight)
        shapePatch_.Reshape(cells.clientWidth, cells.clientHeight);
    RenderStrip(shapePatch_, cells, &toolState_.shape);
    const zt::RECT to = ShapePixels(m, *area);
    // The copy is cut to the raster, and the source offset moves with it: a patch starting at -16
    // is read from its column 16.
    const int32_t left = std::max(to.left, 0), right = std::min(to.right, raster.width());
    for (int32_t y = std::max(to.top, 0); y < std::min(to.bottom, raster.height()); ++y) {
        if (right <= left) break;
        std::copy_n(shapePatch_.Row(y - to.top) + (left - to.left), right - left, raster.Row(y) + left);
    }
}

void COptView::RequestPaint() {
    if (GetDocument() == nullptr || doc_.GetOptData() == nullptr) {
        Refresh(false);
        return;
    }
    const ViewMetrics m = PaintMetrics();
    const std::vector<zt::RECT> changed = PrepareFrame(m);
    const int offsetX = keptFrame_.OffsetX(), offsetY = keptFrame_.OffsetY();
    // Overlay rectangles are in frame pixels and need the frame's offset taken off to become
    // client pixels; the changed rectangles are passed with no offset.
    const auto refresh = [&](const zt::RECT& r, int dx, int dy) {
        RefreshRect(wxRect(r.left - dx, r.top - dy, r.right - r.left, r.bottom - r.top), false);
    };
    for (const zt::RECT& r : changed) refresh(r, 0, 0);
    // The overlay's last place is invalidated as well as its new one, or a moved box would leave
    // its old outline on the screen.
    for (const zt::RECT& r : keptFrame_.OverlayPixels()) refresh(r, offsetX, offsetY);
    for (const zt::RECT& r : OverlayRects(m)) refresh(r, offsetX, offsetY);
}

const draw::Raster& COptView::LastFrame() const {
    const wxSize client = GetClientSize();
    return keptFrame_.ClientPicture(client.x, client.y);
}

void COptView::OnDraw(wxDC& dc) {
    if (GetDocument() == nullptr) return;
    const wxSize client = GetClientSize();
    if (doc_.GetOptData() == nullptr || client.x <= 0 || client.y <= 0) return;
    const ViewMetrics m = PaintMetrics();
    // Run again here because a paint can also come from the window system, with no RequestPaint
    // before it.
    PrepareFrame(m);
    const DisplayRows rows = Rows();
    // The shape is passed as null so that pending cells never enter the kept frame; they belong to
    // the overlay composed next, and cancelling an action then needs no cells rendered again.
    keptFrame_.Render([this](draw::Raster& raster, const ViewMetrics& area) { RenderStrip(raster, area, nullptr); },
                      ShownCodes{rows.View(doc_.GetOptData(), kStripWidth, m.height), true});
    keptFrame_.Compose(
        [&](draw::Raster& raster) {
            DrawPendingShape(raster, m);
            if (selectBox_)
                selectBox_->DrawFrame(raster, m.height, m.scrollX, m.scrollY, CellSizeOf(m), client.x + 32,
                                      client.y + 32);
        },
        OverlayRects(m));
    PresentKeptFrame(*this, dc, keptFrame_);
}

}  // namespace korvane
