#pragma once
// The pattern view: one plane of the design (the current layer) as coloured cells,
// row 1 at the bottom, painted through the software raster with grid, centre line and
// stitch symbols into a kept frame that renders again only what changed, with the
// selection box, the wand's outline and the XOR cross-hair drawn over it when it is
// presented. Paint requests wait for the idle time. It keeps its own scroll
// targets (each repaint clamps them to the design); the cell size is the document's.
// The rulers and the function-strip view follow its scroll position. It owns the
// colour stack.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/font.h>

#include "korvane/document/doc_change.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/view/core/block_tools.h"
#include "korvane/view/core/drawing_tools.h"
#include "korvane/view/core/grid_pens.h"
#include "korvane/view/core/kept_frame.h"
#include "korvane/view/core/pattern_geometry.h"
#include "korvane/view/core/pattern_status.h"
#include "korvane/view/core/pattern_view_state.h"
#include "korvane/view/core/pending_cells.h"
#include "korvane/view/core/piece_placement.h"
#include "korvane/view/core/shadow.h"
#include "korvane/view/core/tool_dispatch.h"
#include "korvane/view/core/wand_region.h"
#include "libs/draw/raster.h"
#include "platform/ui/mfc/zt_scroll_view.h"
#include "platform/ui/raster_printout.h"
#include "platform/ui/mfc/zt_timers.h"
#include "platform/win/logfont.h"
#include "platform/win/messages.h"

class CZTTooltip;
class wxTextCtrl;

namespace korvane {

class CColorStackDlg;
class CDrawTool;
class COptView;
class CSelectBox;
class CShapeOutline;
class CWarnDlg;
struct FillGrid;

// The tip tool the pattern views register with the program's tip window.
inline constexpr const char* kPatternViewTipText = "KNITVIEW";

class CKorvaneView : public zt::ui::ZtScrollView,
                     public zt::MessageTarget,
                     private zt::ui::ZtTimers,
                     private DocListener {
public:
    CKorvaneView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc);
    ~CKorvaneView() override;

    // Registers the tip and puts row 1 at the bottom of the
    // window.
    void OnInitialUpdate() override;
    void OnUpdate(zt::ui::ZtView* sender, intptr_t hint, wxObject* hintObject) override;
    void OnDraw(wxDC& dc) override;
    // A repaint asked for from outside compares the shown codes again.
    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;

    CKorvaneDoc& Doc() { return doc_; }
    const PatternViewState& State() const { return state_; }
    int GetCellSize() const;
    int GetCurLayer() const { return state_.currentLayer; }
    // The view's selection box and draw tool, made with the view.
    CSelectBox& GetSelectBox() { return *selectBox_; }
    CDrawTool& GetDrawTool() { return *drawTool_; }
    // The client picture last presented, overlay included: client width x height
    // pixels, (0, 0) the client's top-left corner.
    const draw::Raster& LastFrame() const;
    // Told the number of cells each render of cells covers (for tests).
    using CellRenderHook = std::function<void(int64_t cells)>;
    void SetCellRenderHook(CellRenderHook hook) { cellRenderHook_ = std::move(hook); }

    // The scroll targets in pixels (clamped by the last repaint).
    wxPoint GetScrollTarget() const { return wxPoint(state_.scrollX, state_.scrollY); }
    // New targets, clamped to the design; the strip view follows vertically; both repaint.
    void SetScrollTarget(int x, int y);

    // Commands 32816 (carrier overlay on or off) and 32817-32819 (layer 0-2 current);
    // a pending action ends.
    void SwitchLayer(int command);
    static constexpr int kIdFirstLayer = 32817;
    // The rows of a course a simulation asked for (first 0: none), shown as a white band
    // while blinkCount is odd.
    void SetRowHighlight(int first, int last, int blinkCount);
    // The main frame's clock, once a second: the band's blink count goes up to 13, then
    // the highlight ends.
    void TickRowHighlight();
    // The located cell (column, row), shown white while blinkCount is odd.
    void SetLocatedCell(int column, int row, int blinkCount);
    // The rulers' selections: whole columns first..last over every row, or whole rows
    // first..last over every column. A pending tool action is dropped.
    void SelectColumns(int first, int last);
    void SelectRows(int first, int last);
    // After the canvas size changed: a pending action is dropped, column 1 at the left and
    // row 1 at the bottom.
    void ResetCanvasBuffers(int width, int height, int cellSize);
    // Drops a pending tool action; the plane was never written, so its cells are simply no
    // longer shown.
    void CancelToolAction();
    // Undo or redo is about to change the layers: a shape of the drawing tools still being
    // drawn is dropped, as at every change of the design (OnDocChanged).
    void EndPendingShape();
    // The tool changed: a pending action is dropped, the anchor offset becomes (0, 0),
    // multi copy no longer stamps and, unless the tool is 38, the format brush goes.
    void OnToolChanged();

    // ---- Commands and tools (korvane_view_commands.cpp) ----
    // 32781 "圈内擦除" clears the boxed cells of the current layer, 32782 "圈外擦除"
    // the cells outside the box, 32783 "全部擦除" the whole layer, box or not; one undo
    // step. The Delete key runs 32781.
    void EraseLayer(unsigned command);
    // 32809 "左右交换" and 32810 "上下交换" of the boxed cells of the current layer.
    void FlipBlock(unsigned command);
    // 32775 "复制": the boxed cells become the cell clipboard; 32777 "剪切" then clears
    // them, one undo step.
    void OnEditCopy();
    void OnEditCut();
    // 32797 "设置字体": the font dialog from the text font; on OK the font becomes the
    // text font and its record is written to zt.fnt.
    void OnSetTextFont();
    const zt::LOGFONT& GetTextFontRecord() const { return textFontRecord_; }
    int GetTextHeight() const { return textHeight_; }
    // Sets the anchor offset between two boxes (see korvane::CalcBoxShift).
    void CalcBoxShift(int a, int b, int c, int d, int e, int f, int g, int h);
    // WM_USER+101 of the replace-colour dialog (the view is its owner for tool 37):
    // wParam bits 0-15 the pair count, bit 30 swap; lParam the dialog's two code lists.
    // The codes are replaced in the box, or in the whole current layer without one.
    // kResetWandMessage runs OnResetWand.
    zt::LRESULT Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) override;
    void OnReplaceColor(zt::WPARAM wParam, zt::LPARAM lParam);
    // The tools' handlers by tool number and event; the tools plug theirs in.
    ToolDispatch& Tools() { return tools_; }
    // The scheme of a two-click or drag tool: the first event leaves the action pending
    // with no cells; the view draws the pending cells over the layer; the committing event
    // writes them, and only them, as one undo step of the layer.
    void BeginToolAction();
    void CommitToolAction();
    const PendingCells& Pending() const { return pending_; }
    bool IsTimerRunning(uint32_t id) const { return ZtTimers::IsTimerRunning(id); }

    // The cell under a client pixel, clamped to the design (document rows, or displayed
    // rows for the tools that work on them).
    zt::POINT PixelToCell(int x, int y) const;
    // One zoom step at the pointer: delta > 0 in, else out. 0 at the end of the range
    // (nothing changes), else 1.
    int OnMouseWheel(int delta);
    // Alt+F10: cell size 20 from 1, else 1, at the pointer. Returns 1.
    int ToggleZoom();
    // After the cell size changed from oldSize: scrolls so that the displayed cell stays
    // under the pointer and puts the pointer on it.
    void ZoomAtCell(zt::POINT cell, int oldSize);
    // The status panes 1-4 for the pointer at client pixel (x, y).
    void ShowStatus(int x, int y);
    // Pane 4 alone, the box's size: also after a command changed the box.
    void ShowBoxSize();
    // ---- Operations on the design (korvane_view_ops.cpp) ----
    // Command 32910 "收针分离" on the box's codes of plane 0; nothing without a valid box,
    // on layers 1 and 2 or without the function-strip view. A row that cannot get its
    // new rows stops it with "超出画布范围".
    void SeparateNarrowing();
    // The shadow dialog's direction buttons: the shadow of the table's rules in plane 0,
    // inside the box when there is one.
    void ApplyShadow(const ShadowTable& table, const ShadowParams& params);
    // The slide-drawing dialog's buttons: the boxed cells of the current layer to one
    // side; the slide to the right treats what the design's slide dialog excludes as
    // empty (only 0 without the dialog). Nothing without a valid box.
    void SlideCellsLeft();
    void SlideCellsRight();
    void SlideCellsUp();
    void SlideCellsDown();
    // The zoom dialog's size: the boxed cells of the current layer scaled to width ×
    // height into the block buffer, and tool 27 (placing it) current. "未选择区域"
    // without a valid box; nothing when a size is 0.
    void ScaleSelection(int width, int height);
    // The block the placement tool puts down: packed rows, lowest first.
    const std::vector<uint8_t>& GetBlockBuffer() const { return blockBuffer_; }
    zt::SIZE GetBlockBufferSize() const { return blockBufferSize_; }
    // An imported needle file's codes become the block tool 25 puts down.
    void SetBlockBuffer(CodeBlock block) {
        blockBuffer_ = std::move(block.codes);
        blockBufferSize_ = {block.width, block.height};
    }

    // The tip at a client point, and its mark-up text (empty off the design's cells).
    TipInfo GetTipInfo(const wxPoint& point) const;
    std::string GetTipText(const wxPoint& point) const;

    // ---- Context menu and its commands (korvane_view_menu.cpp) ----
    // The right button went up at a screen point: menu 146 for the cell there, which
    // becomes the clicked cell (the previous cell) of its commands. No menu after a
    // panning drag; a pending tool action is dropped instead.
    void OnContextMenu(const wxPoint& screen);
    // Enables, checks and fills the menu's items for this showing.
    void PrepareContextMenu();
    // The clicked cell's code becomes the colour bar's current code.
    void OnPickColor();
    // Its code and name in a message box.
    void OnCodeProperties();
    // The centre line stands on the clicked column and is locked; the lock toggles.
    void OnSetCenterLine();
    void OnLockCenterLine();
    // Tool 40 and a picture chosen in the file dialog, converted into the block buffer
    // at its own size (its padded width becomes the design width).
    void OnInsertBitmap();
    // The box tiled over the whole layer, with SHIFT over the clicked cell's region.
    void OnTile();
    // Shows the colour stack; tool 0, the tool before it becoming the previous tool.
    void OnColorSelect();
    void OnInsertDelSet();
    // 32885-32887: the box's cells of the current layer copied into layer 0-2.
    void OnCopyToLayer(int command);
    // The V-neck rows at the box's first row filled, within the box's columns, from
    // their first to their last set cell with the current code. The rows handled.
    int FillVNeckRun();
    // The curve tool's three points back to (-1, -1).
    void ResetCurvePoints();
    // ---- Drawing tools (korvane_view_draw.cpp) ----
    // The double click of the polyline (33) and of the curve (34), also the curve's third
    // click in two-point mode: the pending shape is stored as one undo step.
    void CommitPolyline();
    void CommitCurve();
    // Enter in the text tool's entry box: its text becomes cells of the current layer from
    // the cell of the box's top-left corner, one undo step; the box goes.
    void CommitText();
    // The text tool was left: the entry box goes, nothing is written.
    void DestroyTextEdit();
    // The text tool's entry box (id 100); null while there is none.
    wxTextCtrl* GetTextEdit() const { return textEdit_; }
    // Tests put in their own pop-up (the real one runs its own loop) and drive list.
    using MenuTracker = std::function<void(wxMenu& popup, const wxPoint& client)>;
    void SetMenuTracker(MenuTracker tracker);
    using DriveLister = std::function<int(std::string* names, int max)>;
    void SetDriveLister(DriveLister lister);

private:
    struct MenuParts;
    static void DeleteMenuParts(MenuParts* parts);
    // Builds the menu and binds its commands; once, from the constructor.
    void BindMenuCommands();
    std::unique_ptr<MenuParts, void (*)(MenuParts*)> menuParts_{nullptr, &DeleteMenuParts};

public:
    // The colour stack, made on the first call (without a parent window), shown and
    // brought to the front.
    void ShowColorStackDlg();
    // Null until ShowColorStackDlg made it.
    CColorStackDlg* GetColorStackDlg() const { return colorStackDlg_; }
    // Command "自动输入收针符号" after the narrowing table's OK: narrowing and widening
    // signs in the boxed cells of the pattern plane (plane 0 whatever the current layer),
    // as the table says; one undo step. Nothing without a valid box.
    void AutoShapeSigns();

    // ---- Warnings and overviews (korvane_view_warn.cpp) ----
    // Marks cell (column, row), clamped to the design, and blinks it for 20 seconds on
    // timer 4096. The view does not scroll.
    void JumpToCell(int column, int row);
    // Command 33003 "警告预览(&W)": the warnings dialog lists the design's warnings and
    // shows; the overviews are drawn again.
    void OnWarnPreview();
    // The overviews are out of date: the repaint, which runs now, draws them again.
    void RefreshOverviews();
    // The warnings dialog, made hidden at the initial update; null before.
    CWarnDlg* GetWarnDlg() const { return warnDlg_; }

    // ---- Printing (korvane_view_print.cpp) ----
    // The whole design as the view draws its cells at the current cell size: what the
    // print (57607, 57608) and print preview (57609) commands print.
    zt::ui::PrintPicture PrintedPicture();

private:
    // DocListener: an edit, undo or redo changed the planes or the strip.
    void OnDocChanged(const DocChange& change) override;

    // One slide of the boxed cells (korvane_view_ops.cpp).
    void SlideCells(int direction);
    ViewMetrics Metrics() const;
    DisplayRows Rows() const { return DisplayRows::Of(doc_); }
    // The document for reading: its writable accessors count as writes
    // (CKorvaneDoc::WriteCount), which make the next paint compare the shown codes.
    const CKorvaneDoc& ReadDoc() const { return doc_; }
    // The plane the view shows, the current layer; pending cells go over it in the overlay.
    const uint8_t* SourcePlane() const;
    // Clamps the targets to the design and gives the scroll bars the paint's sizes.
    void SyncTargets();
    // Asks for the paint of what changed (the rulers too after a scroll or zoom) and
    // paints it now; the mouse's handlers only ask, and the idle time paints.
    void Repaint();
    void RequestRepaint();
    // The function-strip view (view 8); null without one.
    COptView* StripView() const;
    // The function-strip view takes over the vertical target and repaints.
    void StripFollows();
    // The strip view moved vertically (scroll, keys, panning) or zoomed from
    // oldCellSize: this view takes its vertical target and repaints.
    void FollowStrip(int scrollY, int oldCellSize);
    // One event of a tool that shows a pending action. `event` draws into `canvas`, a grid
    // of the layer's size kept from event to event, of which only the rows made for this
    // event (eventRows_) mean anything: there it holds the layer with the pending cells
    // over it (the polyline's and the curve's fixed segments come in `saved` the same
    // way). The rows made are all of them without a reach or while no action is pending;
    // for an event that writes only within `reach` (whole rows), the reach and the rows
    // the action's last event drew in. What then differs from the layer there replaces
    // the pending cells of those rows; true from `event` writes the pending cells as one
    // undo step of the layer, those cells only.
    using CanvasEvent = std::function<bool(std::vector<uint8_t>& canvas, CodeBlock& saved)>;
    void RunOnCanvas(const CanvasEvent& event);
    void RunOnCanvas(const std::optional<DocRect>& reach, const CanvasEvent& event);
    // The rows of the kept grids an event's reach and the action's last drawing make.
    MadeRows RowsFor(const std::optional<DocRect>& reach) const;
    // The layer with the pending cells (and the fixed segments) over it, in `rows`.
    void MakeRows(const uint8_t* plane, MadeRows rows);

    // Paint (korvane_view_paint.cpp): the cells of `m`'s visible block into `raster`,
    // from (0, 0) at the first visible cell; the kept frame renders its changed parts so.
    void RenderFrame(draw::Raster& raster, const ViewMetrics& m);
    // What the cells show: the plane, the marked shoe codes (code blink phase 2) or the
    // carrier overlay; the last two are built into shownPlane_ before a render.
    enum ShownPlaneMode { kShowPlane, kShowMarkedCodes, kShowCarriers };
    int ShownMode() const;
    void BuildShownPlane(const ViewMetrics& m);
    // Everything whose change renders the kept frame whole.
    uint64_t FrameKey() const;
    // The band, the located cell and the centre line in the kept frame: their cells are
    // rendered again when they change.
    struct FrameMarks {
        int32_t bandFirst = 0, bandLast = 0;  // 0: no band shown
        int32_t locatedX = -1, locatedY = -1;  // -1: not shown
        float centre = 0.0f;                   // 0: no centre line
        bool operator==(const FrameMarks&) const = default;
    };
    FrameMarks CurrentMarks() const;
    void InvalidateMarks(const FrameMarks& marks, const ViewMetrics& m);
    // The metrics with the scroll clamped as the paint uses it.
    ViewMetrics PaintMetrics() const;
    // Brings the kept frame to the view as it is now; the client pixels that change.
    // The shown codes are compared with the kept ones unless nothing can have written
    // them since the last comparison or the caller's event compared them just now.
    std::vector<zt::RECT> PrepareFrame(const ViewMetrics& m, bool comparedJustNow = false);
    // What the shown codes depend on: equal stamps, equal codes.
    struct CodesStamp {
        uint64_t docWrites = 0;
        uint64_t docChanges = 0;
        const uint8_t* source = nullptr;
        uint32_t modeBits = 0;
        int32_t hideFlag = 0;
        bool operator==(const CodesStamp&) const = default;
    };
    std::optional<CodesStamp> CodesStampNow() const;
    // Invalidates the client pixels that change, the overlay's old and new places too.
    void RequestPaint();
    // The overlay: the pending action's cells, selection box, wand outline and
    // cross-hair, and the frame pixels they cover.
    void DrawOverlay(draw::Raster& raster, const ViewMetrics& m) const;
    std::vector<zt::RECT> OverlayRects(const ViewMetrics& m) const;
    // The displayed row (0-based from the bottom) of each row of the pending cells, -1
    // for a row the collapsed display leaves out; and the frame pixels of the pending
    // cells, none while none are pending.
    std::vector<int32_t> PendingShownRows() const;
    std::optional<zt::RECT> PendingPixels(const ViewMetrics& m) const;
    void DrawPendingCells(draw::Raster& raster, const ViewMetrics& m) const;
    // Renders what is due and makes the presented picture: kept frame plus overlay.
    void ComposeFrame(const ViewMetrics& m);
    void MarkCells(draw::Raster& raster, const ViewMetrics& m, const draw::SrcInfo& cells,
                   const DisplayRows& rows) const;
    // The warnings dialog's overview (while shown) and the frame's panorama (while
    // switched on) get the thumbnail of the plane shown; they repaint after the view.
    void DrawOverviews(const ViewMetrics& m, const draw::SrcInfo& cells, const draw::Plane8View& shown,
                       const draw::Palette256& palette);

    // Input (korvane_view_input.cpp).
    void BindInput();
    void OnScrollBar(int orientation, wxEventType type, int thumb) override;
    void OnLeftDownEvent(wxMouseEvent& event);
    void OnLeftUpEvent(wxMouseEvent& event);
    void OnLeftDoubleClickEvent(wxMouseEvent& event);
    void OnMouseMoveEvent(wxMouseEvent& event);
    void OnRightDownEvent(wxMouseEvent& event);
    void OnRightUpEvent(wxMouseEvent& event);
    void OnWheelEvent(wxMouseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnKeyDownEvent(wxKeyEvent& event);
    void OnKeyUpEvent(wxKeyEvent& event);
    void OnUpdateIndicators(wxUpdateUIEvent& event);
    // The pointer in client pixels.
    wxPoint PointerPosition() const;
    // This view becomes the active view of its design's page.
    void Activate();
    // Timer 4096: the located cell's and the marked codes' blink; 4097: the batched
    // insert or delete of tools 16-21.
    void OnTimer(uint32_t id) override;
    // The commands of the view and the handlers of tools 0, 37 and 41
    // (korvane_view_commands.cpp).
    void BindCommands();
    void OnNoToolPress(const ToolEventArgs& args);
    // The drawing tools 3-10, 33 and 34 and the text frame of tool 14
    // (korvane_view_draw.cpp).
    void BindDrawTools();
    // What the drawing handlers work on now. A press first gives the draw tool the tool
    // settings and reads the replace-colour dialog's replacements back.
    DrawToolContext DrawContextNow(bool press, std::vector<uint8_t>& canvas, CodeBlock& saved);
    // The entry box over a rectangle of client pixels, made at the first call.
    void PlaceTextEdit(const zt::RECT& rect);
    // The fill tools 11 and 24 and the block tools 1, 2, 22 and 23
    // (korvane_view_tools.cpp).
    void BindBlockTools();
    // The repeats 12 and 13, row copy 31 and the format brush 38
    // (korvane_view_repeat.cpp).
    void BindRepeatTools();

public:
    // Command 32722 "智能格式刷": the cells of the current layer between the box's corners,
    // row 1 left 0, become the format brush that tool 38 writes.
    void CopyFormatBrush();
    // Tool 38 was left: the format brush goes.
    void FreeFormatBrush();
    // The boxed cells of plane 0, lowest row first, and the box's size; no cells and
    // 0 x 0 without a valid box.
    void CopySelectedBlock(std::vector<uint8_t>& cells, uint16_t& width, uint16_t& height) const;

private:

    // The placement tools 25, 26, 27, 39 and 40 (korvane_view_place.cpp).
    void BindPlaceTools();

public:
    // The import's module, repeated to the placement's width × height, becomes the block
    // of tool 27; while [Module] WriteOpt is on its file's strip rows are placed with it.
    // A file holding no module leaves the block as it was.
    void InsertModule(const ModulePlacement& placement);
    // What tools 26 and 39 place pieces with (not owned); without it they do nothing.
    void SetPieceShaping(PieceShaping* shaping) { shaping_ = shaping; }

    // ---- Placed pieces (korvane_view_pieces.cpp): they are the design's.
    // Whether the design has a piece placed.
    bool PieceOutlined() const;
    // The back piece's origin row + outline height − 2, else the front piece's; −1
    // while neither piece is placed.
    int32_t GetOutlineTop() const;
    // Shift+arrows: the current piece, while nothing was written over it, is written
    // again (dx, dy) on, kept on the canvas, as one undo step. True when the piece moved.
    bool MovePiece(int32_t dx, int32_t dy);
    // Enter with a piece placed: the placed pieces become knittable rows as one undo
    // step; "超出画布范围" and nothing changed when the canvas has no room for them.
    // Nothing without the strip view.
    void ExpandPlacedPieces();

private:
    // Tool 0's press with SHIFT (or while an action is pending) moves the current piece
    // while nothing was written over it; true when it began.
    bool BeginPieceMoveFromNoTool(const ToolEventArgs& args);
    void OnPiecePress(int tool, const ToolEventArgs& args);
    void OnPieceMove(int tool, const ToolEventArgs& args);
    // The first click of a piece move: the piece follows the pointer over its ground.
    bool StartPieceMove(zt::POINT cell);
    // The pending cells show the rib block at the carried origin, over the piece's ground
    // while it is moved.
    void ShowPiece(int piece, bool moving);
    // The second click: the fitting piece is placed (tool 26) or moved (39) as one undo
    // step, else refused.
    void DropPiece(int tool, int piece);
    // The status bar's prompt to expand, shown while a placed piece waits for Enter and
    // taken away (leaving any other text) once none does.
    void TellPieceWaits(bool waits);
    // Escape during tools 26 and 39.
    void CancelPieceAction(int tool);
    // Command 36022 "成型区域外擦除": one undo step clearing the current layer outside
    // the placed pieces.
    void OnEraseOutsideShape();
    // Command 36023 "取消成型区域": the placed pieces are let go, as one undo step.
    void OnCancelShapeRegion();
    int CurrentPiece() const;
    // The outline of the design's piece; null before its execution.
    const CShapeOutline* OutlineOf(int piece) const;
    // Where the piece's outline shows: where a tool carries it, else where it is placed.
    std::optional<zt::POINT> ShownOrigin(int piece) const;
    // The area fill on a cell of a placed piece fills inside the piece's mask; false
    // when no shown piece covers the cell.
    bool FillInsidePiece(int32_t x, int32_t y, uint8_t clicked, uint8_t code);
    // The outlines of the shown pieces in the overlay, and the pixels they cover.
    void DrawPieceOutlines(draw::Raster& raster, const ViewMetrics& m) const;
    std::vector<zt::RECT> PieceOutlinePixels(const ViewMetrics& m) const;

    // The row and column tools 16-21 and the border tools 28-30
    // (korvane_view_rowcol.cpp).
    void BindRowColTools();
    // Timer 4097: the clicks collected since the double click, at the last one's pixel.
    void OnRowColTimer();
    // The current tool at the cell under a client pixel, `repeat` clicks over: tools
    // 19-21 insert or delete rows, any other tool columns (tools outside 16-21 nothing);
    // one undo step of the planes, with the strip when the rows change it too.
    void InsertDeleteAt(zt::POINT pixel, int32_t repeat);

    // The magic wand 32 and rotate and stretch 35 and 36 (korvane_view_wand.cpp).
    void BindWandTools();

public:
    // WM_USER+108, sent when the magic wand is chosen: a new, empty region replaces the
    // old one and no action is pending.
    static constexpr uint32_t kResetWandMessage = zt::WM_USER + 108;
    void OnResetWand();
    // The wand's region; null while another tool is current.
    const CWandRegion* GetWandRegion() const { return wandRegion_.get(); }
    // The rotate dialog's turn of the box by `angle` radians (positive clockwise) about
    // its centre rounded down to a cell, written into the current layer as one undo step
    // (also for no box). A pending tool action is dropped first.
    void RotateSelection(double angle);

private:
    // The region's outline in white over the paint while the wand is the tool.
    void DrawWandOutline(draw::Raster& raster, const ViewMetrics& m) const;

    // The box learns the strip's hidden rows, the hide-empty-rows flag and the mirror
    // pairs as they are now.
    void SyncBoxContext();
    // The draw tool learns the same, with the masked codes while masking is on and
    // the symmetric drawing about the centre line.
    void SyncDrawContext();
    // The current layer as the fills paint it.
    FillGrid LayerFillGrid();
    // Runs a block handler over the view's layer, box, flags, blocks and keys; `reach`,
    // asked first, names the rows a move writes.
    void WithBlockContext(const std::function<void(BlockToolContext&)>& handler,
                          const std::function<DocRect(const BlockToolContext&)>& reach = {});
    // A block press, kept as one undo step of the current layer when it wrote the layer.
    void RunBlockPress(const std::function<bool(BlockToolContext&)>& press);
    // RunBlockPress for a box tool (2, 22, 23, 35, 36): a second click that grabbed
    // nothing finishes a new box (OnBoxDrawn).
    void RunBoxPress(const std::function<bool(BlockToolContext&)>& press);
    // A box tool's second click finished a new box: the V-neck run with SHIFT, and the
    // box's empty rows hidden while the hide-empty-rows flag is on.
    void OnBoxDrawn();
    void OnColorChangePress(const ToolEventArgs& args);
    void OnMarkShoeCodePress(const ToolEventArgs& args);
    // Tool 0's double click: the row's control line to the knitting and the build-up
    // simulation.
    void SendRowToSimulators(const ToolEventArgs& args);
    // The code of a cell of the current layer; 0 outside the design.
    uint8_t CodeAt(zt::POINT cell) const;
    // The text font from its record; the text height from the font's "A".
    void ApplyTextFont();
    // The layer tab under the view shows the current layer.
    void SyncLayerTab();
    ToolDispatch tools_;
    zt::LOGFONT textFontRecord_;
    wxFont textFont_;
    int textHeight_ = 16;
    wxTextCtrl* textEdit_ = nullptr;

    // The blocks the block tools carry between events.
    BlockBuffers blockBuffers_;
    // The block the placement tool puts down, and its size.
    std::vector<uint8_t> blockBuffer_;
    zt::SIZE blockBufferSize_{0, 0};
    CKorvaneDoc& doc_;
    PatternViewState state_;
    // The cells the pending action would write, and the polyline's and curve's segments
    // fixed so far: the view keeps nothing else of an action, no copy of the layer.
    PendingCells pending_;
    std::optional<PendingCells> fixedCells_;
    // The grids an event draws into (RunOnCanvas), kept from event to event so that a
    // large layer is not copied for every one: only the rows made for the event mean
    // anything, and the view writes nothing of them back but the pending cells.
    std::vector<uint8_t> canvasGrid_;
    CodeBlock savedGrid_;
    MadeRows eventRows_;
    // The rows the action's last event drew in (0-based, whole rows): the next event
    // makes them again, so that what it draws anew replaces what was drawn there.
    DocRect lastDrawn_;
    // The view's own commit is changing the document (it does not end the action).
    bool committing_ = false;
    uint64_t docChanges_ = 0;
    std::unique_ptr<CDrawTool> drawTool_;
    std::unique_ptr<CSelectBox> selectBox_;
    GridPens gridPens_;
    // Takes the pens again when the grid colours change.
    std::optional<zt::SettingsListener> gridColorWatch_;
    KeptFrame keptFrame_;
    FrameMarks frameMarks_;
    // The stamp of the shown codes when the kept frame last compared them, while no
    // repaint was asked for from outside since: with the same stamp now a pointer move
    // and its paint need not compare them again (at cell size 1 they are a megabyte).
    std::optional<CodesStamp> codesComparedAt_;
    // The metrics for which RequestPaint compared the shown codes, while no repaint was
    // asked for from outside since: the paint that follows need not compare them again.
    std::optional<ViewMetrics> codesCheckedFor_;
    std::vector<uint8_t> shownPlane_;
    CellRenderHook cellRenderHook_;
    // The scroll and cell size the rulers were last asked to paint for.
    wxPoint rulerScroll_{-1, -1};
    int rulerCellSize_ = 0;
    CColorStackDlg* colorStackDlg_ = nullptr;
    CWarnDlg* warnDlg_ = nullptr;
    // The overviews DrawOverviews drew, repainted at the end of the view's paint.
    std::vector<wxWindow*> overviewsToRepaint_;
    int lastClientHeight_ = 0;  // the client height the vertical target was set for
    // Placement tools.
    std::string modulePath_;  // the module tool 27 places; empty for a scaled selection
    PieceShaping* shaping_ = nullptr;
    CodeBlock pieceRib_;  // the current piece's rib module, its mark row on top
    zt::POINT pieceMoveCell_{0, 0};
    // The magic wand's region, from the choice of tool 32 until another tool is chosen.
    std::unique_ptr<CWandRegion> wandRegion_;
};

}  // namespace korvane
