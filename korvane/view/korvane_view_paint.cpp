// The pattern view's paint: the visible cells through the palette into the screen
// raster, then grid, centre line, stitch symbols, the selection box, the magic wand's
// outline and the cross-hair over them, and the client's part of it to the window.

#include <algorithm>
#include <cstring>

#include <wx/settings.h>

#include "korvane/document/app_helpers.h"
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
#include "platform/ui/present_raster.h"

namespace korvane {
namespace {

constexpr int kSymbolCellSize = 20;
constexpr int kSymbolSize = 16;

const draw::Palette256& CodePalette() {
    static const draw::Palette256 palette = draw::Palette256::FromColorRefs(GetColorTable());
    return palette;
}

// The framework's face colour, which shows where the design ends.
uint32_t FaceColour() {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return draw::Xrgb(face.Red(), face.Green(), face.Blue());
}

void FillArea(draw::Raster& raster, int width, int height, uint32_t pixel) {
    width = std::min(width, raster.width());
    height = std::min(height, raster.height());
    for (int y = 0; y < height; ++y) std::fill_n(raster.Row(y), width, pixel);
}

// Fills cell row i of the paint (0 at the top) from column index c0 for n columns.
void FillCells(draw::Raster& raster, int i, int c0, int n, int s, uint32_t pixel) {
    const int left = std::max(c0 * s, 0), right = std::min((c0 + n) * s, raster.width());
    for (int y = std::max(i * s, 0); y < std::min((i + 1) * s, raster.height()); ++y)
        std::fill(raster.Row(y) + left, raster.Row(y) + std::max(left, right), pixel);
}

}  // namespace

// Over the cells: the band of a simulation's course and the located cell, each while
// its blink count is odd.
void CKorvaneView::MarkCells(draw::Raster& raster, const ViewMetrics& m, const draw::SrcInfo& cells,
                             const DisplayRows& rows) const {
    const int s = CellSizeOf(m);
    if (state_.highlightFirst != 0 && (state_.highlightBlink & 1) != 0) {
        for (int i = 0; i < cells.rows; ++i) {
            const int shown = cells.firstRow + cells.rows - i;  // 1-based displayed row
            const int row = rows.IsCollapsed() ? rows.KeptRow(shown) : shown;
            if (row >= state_.highlightFirst && row <= state_.highlightLast)
                FillCells(raster, i, 0, cells.columns, s, draw::kWhite);
        }
    }
    if ((state_.blinkWord & kBlinkLocatedMask) % 2 != 0) {
        const int column = state_.locatedCell.x - 1 - m.scrollX / s;
        const int i = m.height - state_.locatedCell.y - m.scrollY / s;
        if (column >= 0 && column < cells.columns && i >= 0 && i < cells.rows)
            FillCells(raster, i, column, 1, s, draw::kWhite);
    }
}

void CKorvaneView::RenderFrame(draw::Raster& raster, const ViewMetrics& m) {
    const int s = CellSizeOf(m);
    const draw::SrcInfo cells = CalcVisibleCells(m);
    const int paintWidth = cells.columns * s, paintHeight = cells.rows * s;
    FillArea(raster, std::max(paintWidth, m.scrollX % s + m.clientWidth),
             std::max(paintHeight, m.scrollY % s + m.clientHeight), FaceColour());
    if (!doc_.HasCanvas()) return;

    CMainFrame* frame = GetMainFrame();
    const uint32_t displayFlags = frame != nullptr ? frame->GetDisplayFlags() : 0;
    const uint32_t viewFlags = frame != nullptr ? frame->ViewFlags() : 0;
    const DisplayRows rows = Rows();
    const uint8_t* source = SourcePlane();

    // In the code blink's phase 2 the marked shoe codes show as code 10. Else the
    // carrier overlay stands in for layer 0 while no tool action is pending; it is
    // built from the whole planes and shown through the same rows as the plane.
    std::vector<uint8_t> overlay;
    if (CodeBlinkPhase(state_.blinkWord) == 2) {
        overlay = ShowMarkedCodes(source, doc_.GetPlaneSize(), doc_.ShoeDumuTable());
    } else if (state_.carrierOverlay && state_.currentLayer == 0 && state_.idle) {
        overlay = BuildCarrierOverlay(doc_.GetPlane(0), doc_.GetPlane(1), m.width, m.height, doc_.GetOptData());
    }
    const draw::Plane8View shown = rows.View(overlay.empty() ? source : overlay.data(), m.width, m.height);
    draw::RenderCells(raster, shown, cells.firstColumn, cells.firstRow, cells.columns, cells.rows, s,
                      CodePalette());
    MarkCells(raster, m, cells, rows);
    if (state_.idle && (m.scrollX != state_.lastPaintedScroll.x || m.scrollY != state_.lastPaintedScroll.y))
        DrawOverviews(m, cells, rows.View(source, m.width, m.height), CodePalette());

    if ((displayFlags & kShowGrid) != 0 && s >= 5) {
        draw::DrawGrid(raster, m.scrollX, m.scrollY, paintWidth, paintHeight, m.height, s, gridPens_.inner,
                       gridPens_.outer);
    }
    if ((viewFlags & kViewCenterLine) != 0) {
        if ((viewFlags & kViewCenterLocked) == 0) {
            std::optional<zt::RECT> box;
            if (selectBox_->IsValid()) box = selectBox_->GetRect();
            state_.centreColumn = CalcCenterLine(source, m.width, m.height, false, box);
        }
        DrawCenterLine(raster, state_.centreColumn, m.scrollX, s, paintWidth, paintHeight);
    }
    if (doc_.GetShowStitch() != 0 && s == kSymbolCellSize) {
        const bool shoe = (viewFlags & kViewShoeKnit) != 0;
        const draw::Raster& sheet =
            draw::GetMemDCCache().Sheet(draw::CMemDCCache::EntryForPlane(state_.currentLayer, shoe));
        draw::ShowStitch(raster, sheet, cells.firstColumn, cells.firstRow, cells.columns, cells.rows,
                         rows.View(source, m.width, m.height), kSymbolCellSize, kSymbolSize);
    }
    selectBox_->DrawFrame(raster, m.height, m.scrollX, m.scrollY, s, m.clientWidth + 32, m.clientHeight + 32);
    DrawWandOutline(raster, m);
    const zt::POINT cell = korvane::PixelToCell(m, state_.mouse.x, state_.mouse.y, rows, doc_.GetCurTool());
    DrawCrossHair(raster, GetCrossHair(m, state_.mouse, doc_.GetOptData(), cell.y), draw::kWhite);
}

void CKorvaneView::OnDraw(wxDC& dc) {
    ViewMetrics m = Metrics();
    const PaintScroll scroll = GetPaintScroll(m);
    m.scrollX = scroll.scrollX;
    m.scrollY = scroll.scrollY;
    const int s = CellSizeOf(m);
    const int offsetX = m.scrollX % s, offsetY = m.scrollY % s;
    // The paint starts at the first visible cell, which may begin left of and above
    // the client area; a partly visible last cell may reach past it.
    const wxSize needed(m.clientWidth + 2 * s, m.clientHeight + 2 * s);
    CMainFrame* frame = GetMainFrame();
    draw::Raster* raster = &scratch_;
    if (frame != nullptr) {
        raster = &frame->GetScreenRaster(0, needed);
    } else if (scratch_.width() < needed.x || scratch_.height() < needed.y) {
        scratch_ = draw::Raster(needed.x, needed.y);
    }
    RenderFrame(*raster, m);

    // What the window shows is kept: the client's part of the paint.
    const int width = std::max(m.clientWidth, 0), height = std::max(m.clientHeight, 0);
    if (lastFrame_.width() != width || lastFrame_.height() != height) lastFrame_ = draw::Raster(width, height);
    for (int y = 0; y < height; ++y) {
        std::memcpy(lastFrame_.Row(y), raster->Row(y + offsetY) + offsetX, static_cast<size_t>(width) * 4);
    }
    zt::ui::PresentRaster(dc, lastFrame_, wxRect(0, 0, width, height), wxPoint(0, 0));
    state_.lastPaintedScroll = {m.scrollX, m.scrollY};
    for (wxWindow* overview : overviewsToRepaint_) {
        overview->Refresh(false);
        overview->Update();
    }
    overviewsToRepaint_.clear();
}

}  // namespace korvane
