#pragma once
// The function-strip view: the 130 columns of every strip row as cells of the
// document's cell size, rows bottom-up beside the pattern, with the value menu on a
// right click. It shares the cell size and the vertical position with the pattern
// view. It owns no strip data: it edits the document's strip rows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/menu.h>

#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/grid_pens.h"
#include "korvane/view/core/kept_frame.h"
#include "korvane/view/core/pattern_geometry.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/strip_tools.h"
#include "libs/draw/raster.h"
#include "platform/ui/mfc/zt_scroll_view.h"
#include "platform/win/messages.h"

class wxContextMenuEvent;
class wxKeyEvent;
class wxMouseEvent;

namespace korvane {

class CChildFrame;
class CKorvaneDoc;

// The tip tool the view registers for itself.
inline constexpr const char* kOptViewTipText = "OPTVIEW";

class COptView : public zt::ui::ZtScrollView, public zt::MessageTarget, private DocListener {
public:
    // Command ids of the view.
    enum : int {
        kStripCopy = 32811,       // "功能条复制"
        kStripCut = 32812,
        kFirstValueItem = 33769,  // the value menu's items
        kLastValueItem = 34270,
    };

    COptView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc);
    ~COptView() override;

    // Once: scroll sizes, the tip, row 1 at the bottom edge, section
    // 215 at the left edge, the draw tool, the selection box and the value menu.
    void OnInitialUpdate() override;
    void OnUpdate(zt::ui::ZtView* sender, intptr_t hint, wxObject* hintObject) override;
    void OnDraw(wxDC& dc) override;

    // The picture last presented, client-sized (empty before the first paint).
    const draw::Raster& LastFrame() const;

    // ---- Scrolling ----
    // Puts section `index` (0-29) at the left edge and sets the scroll bars; the caller
    // repaints. False, nothing moved, for an index above 29.
    bool ScrollToSect(int index);
    // The group at the left edge after the last clamp (what the section pane shows).
    int GetCurSect() const { return curSect_; }
    // PageUp (WXK_PAGEUP) goes to the section before the current one, any other key to
    // the next; repaints.
    void PageSect(int keyCode);
    // The scroll targets in pixels, as the next paint clamps them.
    int GetScrollTargetX() const { return scrollX_; }
    int GetScrollTargetY() const { return scrollY_; }
    // The pattern view moved vertically or zoomed: the strip takes its vertical target
    // and repaints. The horizontal position stays the strip's own.
    void SetScrollTargetY(int y);
    // After a zoom in the pattern view: the horizontal target scales with the cells from
    // oldCellSize to the document's size (truncated); repaints.
    void ScaleScrollTargetX(int oldCellSize);
    // How the pattern view follows this view's vertical moves (scroll bar, keys, zoom,
    // panning): called with the new vertical target and the cell size before the move,
    // which differs from the document's after a zoom (the pattern view then scales its
    // horizontal target by the change, truncated). The pattern view sets it; unset, the
    // strip moves alone.
    using PatternFollower = std::function<void(int scrollY, int oldCellSize)>;
    void SetPatternFollower(PatternFollower follow) { followPattern_ = std::move(follow); }

    // ---- Tools ----
    // Ends a pending tool action without changing the strip rows.
    void CancelToolAction();
    // Ends a pending tool action as its next click (or, for the point, its release)
    // would: what it shows goes into the strip rows as one undo step. A save calls it, so
    // that what the strip shows is what is saved and compiled.
    void CommitPendingAction();
    // The document's tool changed: a pending action ends and multi copy stops stamping.
    void OnToolChanged();
    CSelectBox* GetSelectBox() const { return selectBox_.get(); }
    CDrawTool* GetDrawTool() const { return drawTool_.get(); }

    // ---- Commands of other windows ----
    // Sets the strip to 0 (and its default entries when zt.ini asks); the caller repaints.
    void ClearStrip();
    // 32809 mirrors the boxed cells left-right, 32810 top-bottom; nothing without a box.
    void FlipBlock(unsigned command);
    // After the canvas was resized: a pending action is dropped, row 1 at the bottom
    // edge.
    void ResetCanvasBuffers(int width, int height, int cellSize);
    // The V-neck run at a strip row (see GetVNeckRun of the strip queries).
    uint16_t GetVNeckRun(uint16_t& start, uint16_t row) const;
    // The tip: `point` (client pixels) becomes the cell under it; the cell's value, and
    // the box's size into width and height when there is a box.
    int GetTipInfo(wxPoint& point, int& width, int& height) const;
    std::string GetCellText(int column, int row) const;

    // WM_USER+101 from the replace-colour dialog: replaces (or with the swap bit
    // exchanges) the listed values inside the box, or the whole strip without one.
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;

    // ---- Value menu ----
    // Shows a value pop-up at a client point; the default tracks it as a pop-up menu.
    // Tests put their own in, as the pop-up runs a loop of its own.
    using MenuTracker = std::function<void(wxMenu& popup, const wxPoint& client)>;
    void SetMenuTracker(MenuTracker tracker) { trackMenu_ = std::move(tracker); }
    // The value menu's item `id` for the previous cell's row (see OnOptValue).
    void OnOptValue(int id);

protected:
    void OnScrollBar(int orientation, wxEventType type, int thumb) override;

private:
    void OnDocChanged(const DocChange& change) override;

    ViewMetrics Metrics() const;
    DisplayRows Rows() const;
    uint8_t* Strip();
    // The targets clamped, the scroll bars set and the section pane told; then a repaint.
    void SyncStripScroll();
    void Redraw();
    // The same without painting now: the idle time paints (the mouse's moves).
    void RequestRedraw();
    // The pattern view takes this view's vertical target.
    void PatternFollows();
    bool HasPatternView() const;
    // The design's child frame the view sits in; null outside one.
    CChildFrame* ChildFrame();
    void RefreshPattern();
    // Paint: the document's strip rows, the cells of `m`'s visible block rendered from
    // (0, 0) at its first cell (with `shape` over them when given), and the kept frame
    // brought up to date; the pending shape and the selection box are drawn over it.
    ViewMetrics PaintMetrics() const;
    uint64_t FrameKey() const;
    void RenderStrip(draw::Raster& raster, const ViewMetrics& m, const PendingCells* shape);
    std::vector<zt::RECT> PrepareFrame(const ViewMetrics& m);
    // The pending shape's cells in view (picture cells, rows from the top), and their
    // pixels in the kept frame.
    std::optional<CellArea> ShapeArea(const ViewMetrics& m) const;
    zt::RECT ShapePixels(const ViewMetrics& m, const CellArea& area) const;
    // The frame pixels the overlay covers: the pending shape's and the box's.
    std::vector<zt::RECT> OverlayRects(const ViewMetrics& m) const;
    void DrawPendingShape(draw::Raster& raster, const ViewMetrics& m);
    // Invalidates the client pixels that change, the box's old and new places too.
    void RequestPaint();

    // Zoom.
    void ZoomBy(int16_t wheelDelta, const wxPoint& pointer);
    void ToggleZoom();
    void ZoomAtCell(zt::POINT cell, int oldSize);

    // Input.
    void OnCharHook(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMouseMove(wxMouseEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnStripCopy();
    void OnStripCut();
    void OnSize(wxSizeEvent& event);
    void ShowStatus(zt::POINT cell);
    // A key moves the view by one cell, by three once held (the repeat count above 2).
    int ArrowStep();

    // Tools 19-21 at a strip cell (opt_view_rows.cpp): DelRowNum rows deleted, or
    // InsertRowNum rows inserted, at its row of the strip and, unless SHIFT is held, of
    // the planes; one undo step of both. Nothing without the pattern view.
    void InsertDeleteRows(zt::POINT cell);
    void OnLeftDoubleClick(wxMouseEvent& event);

    // The current tool's press, move onto another cell and release (opt_view_tools.cpp).
    // A press or release that writes the strip rows is one undo step.
    void ToolPress(zt::POINT cell);
    void ToolMove(zt::POINT previous, zt::POINT cell, bool leftButton);
    void ToolRelease();
    // What the tools work with: the draw tool, the box, the cell clipboard, the colour
    // bar's code and the held keys; the strip rows as the document has them now.
    StripToolContext ToolContext();
    // Tool 37: the replace-colour dialog for this view with the values present.
    void ShowColorChange(const StripColorChange& change);

    // The value menu's pop-ups from the menu's table.
    void BuildValuePopups();
    // The keypad's number for an item that asks for one; false when cancelled or refused.
    bool AskValue(int id, int& value);
    // The value into (column, row) and value2 (when not -1) into the cell right of it, as
    // one undo step; nothing outside the strip.
    void WriteCell(int column, int row, int value, int value2);

    CKorvaneDoc& doc_;
    bool initialised_ = false;
    int scrollX_ = 0;
    int scrollY_ = 0;
    int curSect_ = 0;
    // The pending action: its shape (the cells it would write) and the carried block.
    StripToolState toolState_;
    zt::POINT currentCell_{0, 0};
    zt::POINT previousCell_{0, 0};
    wxPoint rightPress_{0, 0};
    wxPoint panPoint_{0, 0};
    std::unique_ptr<CDrawTool> drawTool_;
    std::unique_ptr<CSelectBox> selectBox_;
    // The value menu: one pop-up per numbered section.
    std::vector<std::unique_ptr<wxMenu>> valuePopups_;
    GridPens gridPens_;
    // Takes the pens again when the grid colours change.
    std::optional<zt::SettingsListener> gridColorWatch_;
    PatternFollower followPattern_;
    MenuTracker trackMenu_;
    KeptFrame keptFrame_;
    // The pending shape's cells rendered for the overlay, kept between paints.
    draw::Raster shapePatch_;
    // The rows a render shows, kept from render to render.
    std::vector<uint8_t> shownRows_;
};

}  // namespace korvane
