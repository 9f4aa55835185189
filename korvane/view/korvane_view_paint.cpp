// The pattern view's paint: the visible cells through the palette with grid, centre
// line and stitch symbols into the kept frame, which renders again only what changed;
// a pending tool action's cells, the selection box, the magic wand's outline and the
// cross-hair drawn over it as its overlay; and the client's part of that to the window.

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>

#include <wx/settings.h>

#include "korvane/document/app_helpers.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/core/carrier_overlay.h"
#include "korvane/view/core/centre_line.h"
#include "korvane/view/core/code_blink.h"
#include "korvane/view/core/cross_hair.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/korvane_view.h"
#include "libs/draw/cell_render.h"
#include "libs/draw/grid_drawing.h"
#include "libs/draw/mem_dc_cache.h"
#include "korvane/view/present_kept_frame.h"

namespace korvane {
namespace {

// Keeps a rendered picture of the visible cells and brings it to the window with as little drawing
// as it can. RequestPaint has PrepareFrame find what changed and asks for those rectangles; OnDraw
// then composes the frame, where RenderFrame redraws the due areas and DrawOverlay adds what moves
// with the mouse or a tool, and presents it. Stamps of the last code comparison pass between the
// two steps, so a paint that follows a request need not compare again. Document rows count from
// the bottom and pixels from the top, which is why m.height minus a row recurs throughout.
constexpr int kSymbolCellSize = 20;
constexpr int kSymbolSize = 16;

const draw::Palette256& CodePalette() {
    // Built at the first call and then shared, so rendered cells, pending cells and the overviews
    // take their colours from the same palette.
    static const draw::Palette256 palette = draw::Palette256::FromColorRefs(GetColorTable());
    return palette;
}

// The framework's face colour, which shows where the design ends.
uint32_t FaceColour() {
    // Asked for at every call; FrameKey mixes it in, so a change of the system colours gives the
    // frame another key.
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return draw::Xrgb(face.Red(), face.Green(), face.Blue());
}

// Fills the pixels [left, right) x [top, bottom), cut to the raster.
void FillArea(draw::Raster& raster, int left, int top, int right, int bottom, uint32_t pixel) {
    // Cutting can turn the range round: on a raster 100 wide, 120 to 150 becomes 120 to 100. The
    // test below catches that before std::fill gets a reversed range; for the rows the loop simply
    // does not run.
    left = std::max(left, 0), right = std::min(right, raster.width());
    top = std::max(top, 0), bottom = std::min(bottom, raster.height());
    if (right <= left) return;
    for (int y = top; y < bottom; ++y) std::fill(raster.Row(y) + left, raster.Row(y) + right, pixel);
}

// Fills cell row i of the paint (0 at the top) from column index c0 for n columns.
void FillCells(draw::Raster& raster, int i, int c0, int n, int s, uint32_t pixel) {
    // With s = 10, row 2, column 3 and one column, this fills x 30 to 39 and y 20 to 29. Where the
    // cells lie right of the raster, the larger of left and right is used as the end, which leaves
    // the range empty.
    const int left = std::max(c0 * s, 0), right = std::min((c0 + n) * s, raster.width());
    for (int y = std::max(i * s, 0); y < std::min((i + 1) * s, raster.height()); ++y)
        std::fill(raster.Row(y) + left, raster.Row(y) + std::max(left, right), pixel);
}

// The client part of a frame rectangle, moved into client pixels.
wxRect ToClient(const zt::RECT& r, int offsetX, int offsetY) {
    // Frame pixels start at the kept frame's corner, so its offset is taken off; the size stays
    // the same.
    return wxRect(r.left - offsetX, r.top - offsetY, r.right - r.left, r.bottom - r.top);
}

// The running key is part of every step, so the order of the values counts as well as the values.
// The arithmetic is unsigned and wraps.
uint64_t Mix(uint64_t key, uint64_t value) { return (key ^ value) * 0x100000001B3ull + 0x9E3779B97F4A7C15ull; }

}  // namespace

// Over the cells: the band of a simulation's course and the located cell, each while
// its blink count is odd.
void CKorvaneView::MarkCells(draw::Raster& raster, const ViewMetrics& m, const draw::SrcInfo& cells,
                             const DisplayRows& rows) const {
    const int s = CellSizeOf(m);
    // A first row of 0 means there is no band.
    if (state_.highlightFirst != 0 && (state_.highlightBlink & 1) != 0) {
        for (int i = 0; i < cells.rows; ++i) {
            const int shown = cells.firstRow + cells.rows - i;  // 1-based displayed row
            // The band is given in document rows. With collapsed rows the displayed number has to
            // be translated back before it can be compared.
            const int row = rows.IsCollapsed() ? rows.KeptRow(shown) : shown;
            if (row >= state_.highlightFirst && row <= state_.highlightLast)
                FillCells(raster, i, 0, cells.columns, s, draw::kWhite);
        }
    }
    // The count shares its word with other blink state, so it is masked out before the odd test.
    if ((state_.blinkWord & kBlinkLocatedMask) % 2 != 0) {
        const int column = state_.locatedCell.x - 1 - m.scrollX / s;
        // Counts rows down from the top of the paint: height 100, cell row 95, scrolled 20 pixels
        // at s = 10 gives 100 - 95 - 2 = 3. The column works from the left in the same way, and a
        // cell scrolled out of view fails the test below.
        const int i = m.height - state_.locatedCell.y - m.scrollY / s;
        if (column >= 0 && column < cells.columns && i >= 0 && i < cells.rows)
            FillCells(raster, i, column, 1, s, draw::kWhite);
    }
}

void CKorvaneView::RenderFrame(draw::Raster& raster, const ViewMetrics& m) {
    const int s = CellSizeOf(m);
    const draw::SrcInfo cells = CalcVisibleCells(m);
    const int paintWidth = cells.columns * s, paintHeight = cells.rows * s;
    // The raster begins at a cell's corner, not at the client's, so the part of the first cell
    // that is scrolled away counts too: scrollX 23 at s = 10 with a client of 200 needs 203
    // pixels.
    const int areaWidth = std::max(paintWidth, m.scrollX % s + m.clientWidth);
    const int areaHeight = std::max(paintHeight, m.scrollY % s + m.clientHeight);
    // Without a canvas the face colour covers the whole area, and the return comes before any
    // plane is read.
    if (!doc_.HasCanvas()) {
        FillArea(raster, 0, 0, areaWidth, areaHeight, FaceColour());
        return;
    }
    // The cells cover paintWidth x paintHeight from the top-left corner; the face colour
    // shows right of them and below them.
    FillArea(raster, std::max(paintWidth, 0), 0, areaWidth, areaHeight, FaceColour());
    // Stops at paintWidth because the fill before it already covers everything to the right,
    // corner included.
    FillArea(raster, 0, std::max(paintHeight, 0), paintWidth, areaHeight, FaceColour());
    // Tells the hook how many cells this call renders; the cast widens the product before it can
    // overflow an int.
    if (cellRenderHook_) cellRenderHook_(static_cast<int64_t>(cells.columns) * cells.rows);

    CMainFrame* frame = GetMainFrame();
    const uint32_t displayFlags = frame != nullptr ? frame->GetDisplayFlags() : 0;
    const uint32_t viewFlags = frame != nullptr ? frame->ViewFlags() : 0;
    const DisplayRows rows = Rows();
    const uint8_t* source = SourcePlane();

    // The marked shoe codes or the carrier overlay stand in for the plane (ShownPlane),
    // shown through the same rows.
    const draw::Plane8View shown = rows.View(shownPlane_.empty() ? source : shownPlane_.data(), m.width, m.height);
    draw::RenderCells(raster, shown, cells.firstColumn, cells.firstRow, cells.columns, cells.rows, s,
                      CodePalette());
    // Drawn before the grid and the centre line, so both stay visible across the white cells.
    MarkCells(raster, m, cells, rows);

    // Below 5 pixels a cell gets no grid. DrawPendingCells makes the same test for its inset, so
    // the two have to change together.
    if ((displayFlags & kShowGrid) != 0 && s >= 5) {
        draw::DrawGrid(raster, m.scrollX, m.scrollY, paintWidth, paintHeight, m.height, s, gridPens_.inner,
                       gridPens_.outer);
    }
    if ((viewFlags & kViewCenterLine) != 0)
        DrawCenterLine(raster, state_.centreColumn, m.scrollX, s, paintWidth, paintHeight);
    // Symbols appear at this one cell size and at no other zoom.
    if (doc_.GetShowStitch() != 0 && s == kSymbolCellSize) {
        const bool shoe = (viewFlags & kViewShoeKnit) != 0;
        const draw::Raster& sheet =
            draw::GetMemDCCache().Sheet(draw::CMemDCCache::EntryForPlane(state_.currentLayer, shoe));
        draw::ShowStitch(raster, sheet, cells.firstColumn, cells.firstRow, cells.columns, cells.rows,
                         rows.View(source, m.width, m.height), kSymbolCellSize, kSymbolSize);
    }
}

// The code blink is tested first and so wins over the carrier overlay. Preparing, building and
// rendering all ask here, which keeps them agreed on what is shown.
int CKorvaneView::ShownMode() const {
    // In the code blink's phase 2 the marked shoe codes show as code 10. Else the carrier
    // overlay stands in for layer 0 while no tool action is pending.
    if (CodeBlinkPhase(state_.blinkWord) == 2) return kShowMarkedCodes;
    if (state_.carrierOverlay && state_.currentLayer == 0 && state_.idle) return kShowCarriers;
    return kShowPlane;
}

// Has to run before RenderFrame, which takes an empty shownPlane_ to mean the source plane itself.
void CKorvaneView::BuildShownPlane(const ViewMetrics& m) {
    // Both are built from the whole planes: a cell's code depends on more than itself.
    switch (ShownMode()) {
    case kShowMarkedCodes:
        shownPlane_ = ShowMarkedCodes(SourcePlane(), doc_.GetPlaneSize(), doc_.ShoeDumuTable());
        break;
    case kShowCarriers:
        shownPlane_ = BuildCarrierOverlay(ReadDoc().GetPlane(0), ReadDoc().GetPlane(1), m.width, m.height,
                                          ReadDoc().GetOptData());
        break;
    default:
        shownPlane_.clear();
        break;
    }
}

// Folds into one number the settings that affect the picture as a whole. The codes and metrics go
// to Prepare on their own, and the marks are handled cell by cell through InvalidateMarks, so none
// of them belongs here.
uint64_t CKorvaneView::FrameKey() const {
    CMainFrame* frame = GetMainFrame();
    const DisplayRows rows = Rows();
    uint64_t key = Mix(0, frame != nullptr ? frame->GetDisplayFlags() : 0);
    key = Mix(key, frame != nullptr ? frame->ViewFlags() : 0);
    key = Mix(key, doc_.GetShowStitch());
    key = Mix(key, state_.currentLayer);
    key = Mix(key, static_cast<uint64_t>(ShownMode()));
    key = Mix(key, gridPens_.inner.color);
    key = Mix(key, gridPens_.outer.color);
    key = Mix(key, FaceColour());
    key = Mix(key, doc_.HasCanvas() ? 1 : 0);
    // The 1 keeps a collapsed view with no kept rows (1) apart from a view that is not collapsed
    // (0).
    key = Mix(key, rows.IsCollapsed() ? static_cast<uint64_t>(rows.KeptRows()) + 1 : 0);
    return key;
}

// Uses the same conditions as MarkCells. If they drifted apart, a blink would change what is drawn
// without its cells being marked for rendering.
CKorvaneView::FrameMarks CKorvaneView::CurrentMarks() const {
    FrameMarks marks;
    if (state_.highlightFirst != 0 && (state_.highlightBlink & 1) != 0) {
        marks.bandFirst = state_.highlightFirst;
        marks.bandLast = state_.highlightLast;
    }
    if ((state_.blinkWord & kBlinkLocatedMask) % 2 != 0) {
        marks.locatedX = state_.locatedCell.x;
        marks.locatedY = state_.locatedCell.y;
    }
    marks.centre = state_.centreColumn;
    return marks;
}

void CKorvaneView::InvalidateMarks(const FrameMarks& marks, const ViewMetrics& m) {
    // Cells count from the top of the picture here; far enough right covers every column.
    const int32_t everyColumn = m.width + 2;
    if (marks.bandFirst != 0) {
        // Collapsed rows sit elsewhere than their document numbers say, so the whole frame is
        // given up instead of a band of it.
        if (Rows().IsCollapsed()) keptFrame_.Invalidate();
        // The band's last row is its topmost on screen: height 100 with rows 11 to 20 gives top
        // 100 - 20 = 80 and 10 rows.
        keptFrame_.InvalidateCells({0, m.height - marks.bandLast, everyColumn, marks.bandLast - marks.bandFirst + 1});
    }
    if (marks.locatedX >= 1) keptFrame_.InvalidateCells({marks.locatedX - 1, m.height - marks.locatedY, 1, 1});
    // The centre line's band reaches into the next column, half a column more from a
    // half column.
    if (marks.centre > 0.0f) {
        // For a centre of 12.5 this is column 11, counted from 0, and the band invalidated is
        // columns 10 to 13.
        const int32_t column = static_cast<int32_t>(marks.centre) - 1;
        keptFrame_.InvalidateCells({column - 1, 0, 4, m.height + 2});
    }
}

// RequestPaint and OnDraw both take their metrics from here, so the two can be compared to see
// whether a paint matches the last request.
ViewMetrics CKorvaneView::PaintMetrics() const {
    ViewMetrics m = Metrics();
    const PaintScroll scroll = GetPaintScroll(m);
    m.scrollX = scroll.scrollX;
    m.scrollY = scroll.scrollY;
    return m;
}

std::optional<CKorvaneView::CodesStamp> CKorvaneView::CodesStampNow() const {
    const uint8_t* source = SourcePlane();
    if (source == nullptr) return std::nullopt;
    const CKorvaneDoc& doc = ReadDoc();
    // Two equal stamps let PrepareFrame skip comparing the codes. The plane's address is included
    // because changing the layer shows other codes without anything being written.
    return CodesStamp{doc.WriteCount(), docChanges_, source, doc.GetModeBits(), doc.GetHideFlag()};
}

// Brings the kept frame's record of what is stale up to date and returns the changed areas in
// client pixels. It renders nothing itself.
std::vector<zt::RECT> CKorvaneView::PrepareFrame(const ViewMetrics& m, bool comparedJustNow) {
    CMainFrame* frame = GetMainFrame();
    const uint32_t viewFlags = frame != nullptr ? frame->ViewFlags() : 0;
    // An unlocked centre line is found again here, before CurrentMarks reads the column; later,
    // the marks would still hold the old one.
    if ((viewFlags & kViewCenterLine) != 0 && (viewFlags & kViewCenterLocked) == 0 && doc_.HasCanvas()) {
        std::optional<zt::RECT> box;
        if (selectBox_->IsValid()) box = selectBox_->GetRect();
        state_.centreColumn = CalcCenterLine(SourcePlane(), m.width, m.height, false, box);
    }
    FrameMarks marks = CurrentMarks();
    // A hidden line counts as 0, which InvalidateMarks ignores, so a change of its column renders
    // nothing.
    if ((viewFlags & kViewCenterLine) == 0) marks.centre = 0.0f;
    // Both sets are needed: the old cells have to lose their mark and the new ones have to get it.
    if (!(marks == frameMarks_)) {
        InvalidateMarks(frameMarks_, m);
        InvalidateMarks(marks, m);
        frameMarks_ = marks;
    }
    const DisplayRows rows = Rows();
    const ShownCodes codes{rows.View(SourcePlane(), m.width, m.height), ShownMode() == kShowPlane};
    const std::optional<CodesStamp> stamp = CodesStampNow();
    // After Refresh has emptied codesComparedAt_, any stamp differs from it and the codes are
    // compared. With no source plane there is no stamp, and the caller's word decides.
    const bool codesMayHaveChanged = stamp ? stamp != codesComparedAt_ : !comparedJustNow;
    std::vector<zt::RECT> changed = keptFrame_.Prepare(m, FrameKey(), codes, codesMayHaveChanged, nullptr);
    codesComparedAt_ = stamp;
    return changed;
}

// For each row of the pending rectangle, gives the displayed row counted from 0, or -1 when
// collapsing hides it.
std::vector<int32_t> CKorvaneView::PendingShownRows() const {
    const DocRect& r = pending_.rect;
    std::vector<int32_t> shown(static_cast<size_t>(std::max(r.rows, 0)), -1);
    const DisplayRows rows = Rows();
    if (!rows.IsCollapsed()) {
        for (int32_t i = 0; i < r.rows; ++i) shown[static_cast<size_t>(i)] = r.row + i;
        return shown;
    }
    for (int32_t n = 1; n <= rows.KeptRows(); ++n) {
        // Goes through the kept rows and finds which pending row each one is. With r.row = 4 and
        // kept row 3 being document row 6, i = 6 - 1 - 4 = 1, so entry 1 becomes 2.
        const int32_t i = rows.KeptRow(n) - 1 - r.row;
        if (i >= 0 && i < r.rows) shown[static_cast<size_t>(i)] = n - 1;
    }
    return shown;
}

std::optional<zt::RECT> CKorvaneView::PendingPixels(const ViewMetrics& m) const {
    if (state_.idle || pending_.Empty()) return std::nullopt;
    // high stays -1 if every pending row is hidden, and then there are no pixels to report.
    int32_t low = INT32_MAX, high = -1;
    for (const int32_t row : PendingShownRows()) {
        if (row < 0) continue;
        low = std::min(low, row);
        high = std::max(high, row);
    }
    if (high < 0) return std::nullopt;
    const int s = CellSizeOf(m);
    const int32_t left = s * (pending_.rect.col - m.scrollX / s);
    // The highest row gives the top edge: height 100, high 19, scrollY 50 and s = 10 make 10 *
    // (100 - 1 - 19 - 5) = 750.
    const int32_t top = s * (m.height - 1 - high - m.scrollY / s);
    return zt::RECT{left, top, left + s * pending_.rect.cols, top + s * (high - low + 1)};
}

void CKorvaneView::DrawPendingCells(draw::Raster& raster, const ViewMetrics& m) const {
    // Serves as the test for an idle tool, an empty action or rows that are all hidden.
    if (!PendingPixels(m)) return;
    const int s = CellSizeOf(m);
    CMainFrame* frame = GetMainFrame();
    // The grid stays over the cells: it runs along each cell's left and top edge.
    const int inset = frame != nullptr && (frame->GetDisplayFlags() & kShowGrid) != 0 && s >= 5 ? 1 : 0;
    const DocRect& r = pending_.rect;
    const std::vector<int32_t> shown = PendingShownRows();
    for (int32_t i = 0; i < r.rows; ++i) {
        if (shown[static_cast<size_t>(i)] < 0) continue;
        const int32_t top = s * (m.height - 1 - shown[static_cast<size_t>(i)] - m.scrollY / s);
        for (int32_t col = r.col; col < r.col + r.cols; ++col) {
            const std::optional<uint8_t> code = pending_.At(col, r.row + i);
            // Cells in the rectangle that have no pending code are left alone, so the kept frame
            // shows through.
            if (!code) continue;
            const int32_t left = s * (col - m.scrollX / s);
            FillArea(raster, left + inset, top + inset, left + s, top + s, CodePalette()[*code]);
        }
    }
}

void CKorvaneView::RequestPaint() {
    const ViewMetrics m = PaintMetrics();
    const std::vector<zt::RECT> changed = PrepareFrame(m);
    // Saved because Refresh, which RefreshRect also goes through, empties it; it is put back once
    // the requests are made.
    const std::optional<CodesStamp> compared = codesComparedAt_;
    // The overviews follow the scroll position, and OnDraw repeats this test to draw them, so a
    // scroll while idle asks for the whole client.
    const bool overviewsDue = state_.idle && (m.scrollX != state_.lastPaintedScroll.x ||
                                              m.scrollY != state_.lastPaintedScroll.y);
    if (overviewsDue || (changed.size() == 1 && changed[0].left <= 0 && changed[0].top <= 0 &&
                         changed[0].right >= m.clientWidth && changed[0].bottom >= m.clientHeight)) {
        Refresh(false);
    } else {
        // The changed areas are client pixels already, but the overlay's are frame pixels and need
        // the offset taken off.
        const int offsetX = keptFrame_.OffsetX(), offsetY = keptFrame_.OffsetY();
        for (const zt::RECT& r : changed) RefreshRect(wxRect(r.left, r.top, r.right - r.left, r.bottom - r.top), false);
        // The overlay where it is and where it goes.
        for (const zt::RECT& r : keptFrame_.OverlayPixels()) RefreshRect(ToClient(r, offsetX, offsetY), false);
        for (const zt::RECT& r : OverlayRects(m)) RefreshRect(ToClient(r, offsetX, offsetY), false);
    }
    // Its own requests: the codes were compared just now.
    codesComparedAt_ = compared;
    // Tells the coming paint that the codes were compared for exactly these metrics.
    codesCheckedFor_ = m;
}

// A request from elsewhere may mean that the codes changed, so both records are dropped and the
// next paint compares again.
void CKorvaneView::Refresh(bool eraseBackground, const wxRect* rect) {
    codesComparedAt_.reset();
    codesCheckedFor_.reset();
    ZtScrollView::Refresh(eraseBackground, rect);
}

// Has to cover whatever DrawOverlay draws, as these areas are handed to Compose and also requested
// for repainting. A new overlay element needs its rectangle here.
std::vector<zt::RECT> CKorvaneView::OverlayRects(const ViewMetrics& m) const {
    const int s = CellSizeOf(m);
    // The kept frame's size at most: the client and a cell more on each side.
    const int32_t frameWidth = m.clientWidth + 2 * s, frameHeight = m.clientHeight + 2 * s;
    std::vector<zt::RECT> rects = selectBox_->FramePixels(m.height, m.scrollX, m.scrollY, s);
    if (const std::optional<zt::RECT> pending = PendingPixels(m)) rects.push_back(*pending);
    for (const zt::RECT& r : PieceOutlinePixels(m)) rects.push_back(r);
    // The wand's outline while it has a region (the tool is current).
    if (wandRegion_ != nullptr) {
        const std::vector<zt::POINT> outline = wandRegion_->OutlineCells();
        // Starts inside out, so the first mark sets all four edges. The mark's right and bottom
        // are themselves drawn, hence the 1 added to each.
        zt::RECT around{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
        for (const zt::POINT& cell : outline) {
            const zt::RECT r = OutlineMark(cell, m.height, m.scrollX, m.scrollY, s).rect;
            around = {std::min(around.left, r.left), std::min(around.top, r.top), std::max(around.right, r.right + 1),
                      std::max(around.bottom, r.bottom + 1)};
        }
        // An empty outline leaves the rectangle inside out, so it is not added.
        if (!outline.empty()) rects.push_back(around);
    }
    const zt::POINT cell = korvane::PixelToCell(m, state_.mouse.x, state_.mouse.y, Rows(), doc_.GetCurTool());
    const CrossHair hair = GetCrossHair(m, state_.mouse, ReadDoc().GetOptData(), cell.y);
    if (hair.shown) {
        rects.push_back({0, hair.y, frameWidth, hair.y + 1});
        if (hair.x >= 0) rects.push_back({hair.x, 0, hair.x + 1, frameHeight});
        // The arrow head, 20 pixels either side.
        rects.push_back({hair.x - 21, hair.y - 6, hair.x + 22, hair.y + 8});
    }
    return rects;
}

void CKorvaneView::DrawOverlay(draw::Raster& raster, const ViewMetrics& m) const {
    const int s = CellSizeOf(m);
    // Pending cells go first, so the selection box, the outlines and the cross-hair stay visible
    // over them.
    DrawPendingCells(raster, m);
    selectBox_->DrawFrame(raster, m.height, m.scrollX, m.scrollY, s, m.clientWidth + 32, m.clientHeight + 32);
    DrawPieceOutlines(raster, m);
    DrawWandOutline(raster, m);
    const zt::POINT cell = korvane::PixelToCell(m, state_.mouse.x, state_.mouse.y, Rows(), doc_.GetCurTool());
    DrawCrossHair(raster, GetCrossHair(m, state_.mouse, ReadDoc().GetOptData(), cell.y), draw::kWhite);
}

void CKorvaneView::ComposeFrame(const ViewMetrics& m) {
    // If the last request was for these same metrics, its comparison still holds. The note is good
    // for one paint and is cleared straight after.
    PrepareFrame(m, codesCheckedFor_ == m);
    codesCheckedFor_.reset();
    if (keptFrame_.HasDue()) {
        BuildShownPlane(m);
        // The callback works with the metrics of the area it is given, which need not be those of
        // the whole view.
        keptFrame_.Render([this](draw::Raster& raster, const ViewMetrics& area) { RenderFrame(raster, area); },
                          ShownCodes{Rows().View(SourcePlane(), m.width, m.height), ShownMode() == kShowPlane});
    }
    keptFrame_.Compose([&](draw::Raster& raster) { DrawOverlay(raster, m); }, OverlayRects(m));
}

const draw::Raster& CKorvaneView::LastFrame() const {
    const wxSize client = GetClientSize();
    return keptFrame_.ClientPicture(client.x, client.y);
}

void CKorvaneView::OnDraw(wxDC& dc) {
    const ViewMetrics m = PaintMetrics();
    ComposeFrame(m);
    PresentKeptFrame(*this, dc, keptFrame_);
    // Must come before lastPaintedScroll is updated below, or the scroll would never look changed.
    if (state_.idle && (m.scrollX != state_.lastPaintedScroll.x || m.scrollY != state_.lastPaintedScroll.y)) {
        const DisplayRows rows = Rows();
        DrawOverviews(m, CalcVisibleCells(m), rows.View(SourcePlane(), m.width, m.height), CodePalette());
    }
    state_.lastPaintedScroll = {m.scrollX, m.scrollY};
    for (wxWindow* overview : overviewsToRepaint_) {
        overview->Refresh(false);
        // Update paints the overview at once instead of leaving it to a later event.
        overview->Update();
    }
    overviewsToRepaint_.clear();
}

}  // namespace korvane
