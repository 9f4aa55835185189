#include "korvane/view/korvane_view.h"

#include <algorithm>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/dialogs/warn_dlg.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/frame/main_frame.h"
#include "korvane/view/bit_map.h"
#include "korvane/document/resize_canvas.h"
#include "korvane/document/tool_commands.h"
#include "korvane/view/core/pattern_zoom.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/text_font_file.h"
#include "korvane/view/document_view.h"
#include "korvane/view/h_ruler_view.h"
#include "korvane/view/held_keys.h"
#include "korvane/view/layer_tab_dlg.h"
#include "korvane/view/opt_view.h"
#include "libs/zttip/zt_tooltip.h"

namespace korvane {
namespace {

constexpr int kLayerPaneIndex = 6;

// Commands of the layer switch.
constexpr int kIdCarrierOverlay = 32816;
constexpr int kIdLastLayer = 32819;

// The tip's look for the views: colours 18-20, the plain background effect 13 with
// step 10, and tip flag 1 (the tip comes back after the pointer rests again).
void SetUpTip(CZTTooltip& tip, wxWindow* view) {
    tip.AddTool(view, kPatternViewTipText);
    tip.SetColor(18, 0xDFFFFF);
    tip.SetColor(19, 0xACC0C0);
    tip.SetColor(20, 0x708080);
    tip.SetBkEffect(13, 10, -1);
    tip.SetTipFlags(1, -1);
}

}  // namespace

CKorvaneView::CKorvaneView(wxWindow* parent, wxWindowID id, zt::ui::ZtDocument& document, CKorvaneDoc& doc)
    : ZtScrollView(parent, id, &document),
      doc_(doc),
      drawTool_(std::make_unique<CDrawTool>()),
      selectBox_(std::make_unique<CSelectBox>()) {
    textFontRecord_ = SystemTextFont();
    // One answer to "which keys are held" for the draw tool and the handlers.
    drawTool_->SetModifierQuery(HeldKeysNow);
    doc_.AddListener(this);
    if (auto* design = dynamic_cast<CKorvaneDocument*>(&document)) SetPieceShaping(&design->PlacedPieces());
    BindInput();
    BindCommands();
    BindDrawTools();
    BindBlockTools();
    BindRepeatTools();
    BindPlaceTools();
    BindRowColTools();
    BindWandTools();
    BindMenuCommands();
    // Rows count up from the bottom edge: a change of height keeps the bottom row where
    // it is (the pane gets its final size only after the first update put row 1 there).
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        const int height = GetClientSize().y;
        if (state_.initialised && height != lastClientHeight_) {
            state_.scrollY += lastClientHeight_ - height;
            StripFollows();
        }
        lastClientHeight_ = height;
        // The scroll bars, and the rulers that read them, take the targets the next
        // paint uses: a position clamped while the pane was larger is raised again.
        if (state_.initialised) SyncTargets();
        event.Skip();
    });
}

CKorvaneView::~CKorvaneView() {
    doc_.RemoveListener(this);
    // The strip view may stay a moment longer: it must not call back.
    if (GetDocument() != nullptr) {
        for (zt::ui::ZtView* view : GetDocument()->GetViews()) {
            if (auto* strip = dynamic_cast<COptView*>(view)) strip->SetPatternFollower({});
        }
    }
    if (colorStackDlg_ != nullptr) colorStackDlg_->Destroy();
    if (warnDlg_ != nullptr) warnDlg_->Destroy();
    // The design's replace-colour dialog may outlive the view: it must not send here.
    if (auto* document = dynamic_cast<CKorvaneDocument*>(GetDocument()))
        if (CReplaceColorDlg* dialog = document->GetReplaceColorDlg()) dialog->SetOwnerWnd(nullptr);
}

void CKorvaneView::OnInitialUpdate() {
    const int s = GetCellSize();
    state_.centreColumn = static_cast<float>(doc_.GetWidth()) / 2.0f;
    if (CMainFrame* frame = GetMainFrame(); frame != nullptr && frame->GetTip() != nullptr)
        SetUpTip(*frame->GetTip(), this);
    state_.scrollX = 0;
    lastClientHeight_ = GetClientSize().y;
    state_.scrollY = doc_.GetHeight() * s - lastClientHeight_;
    state_.initialised = true;
    gridPens_ = LoadGridColors();
    gridColorWatch_ = WatchGridColors([this] {
        gridPens_ = LoadGridColors();
        Repaint();
    });
    // The text tool's font: zt.fnt's record, else the system font's.
    textFontRecord_ = ReadTextFont(TextFontPath()).value_or(SystemTextFont());
    ApplyTextFont();
    // The warnings dialog waits hidden for the warning preview.
    if (warnDlg_ == nullptr) {
        warnDlg_ = new CWarnDlg(this);
        warnDlg_->SetDocument(&doc_);
    }
    if (COptView* strip = StripView())
        strip->SetPatternFollower([this](int scrollY, int oldCellSize) { FollowStrip(scrollY, oldCellSize); });
    Repaint();
}

void CKorvaneView::OnUpdate(zt::ui::ZtView*, intptr_t hint, wxObject*) {
    ++docChanges_;
    if (hint == kHintCanvasResized) ResetCanvasBuffers(doc_.GetWidth(), doc_.GetHeight(), GetCellSize());
    keptFrame_.Invalidate();
    // The rulers hear of the update themselves and repaint when their labels changed.
    Repaint();
}

void CKorvaneView::OnDocChanged(const DocChange& change) {
    ++docChanges_;
    // A change of the design from anywhere but the pending action's own events ends the
    // action: it is never committed over what the change wrote.
    if (!committing_ && (change.planes != 0 || change.stripRows != 0 || change.pieces)) CancelToolAction();
    // The cells of the plane shown find their own changes (the kept frame compares their
    // codes); what is built from whole planes or from the strip is rendered whole.
    const bool stripShown = (doc_.GetModeBits() & kModeSkipHidden) != 0 || state_.carrierOverlay;
    if ((change.planes != 0 && ShownMode() != kShowPlane) || (change.stripRows != 0 && stripShown))
        keptFrame_.Invalidate();
    // The row ruler shows the strip's rows.
    if (change.stripRows != 0) rulerCellSize_ = 0;
    // While a placed piece waits for Enter the status bar says so.
    if (change.pieces) TellPieceWaits(PieceOutlined());
    Repaint();
}

int CKorvaneView::GetCellSize() const { return std::max<int>(1, doc_.GetCellSize()); }

ViewMetrics CKorvaneView::Metrics() const {
    const wxSize client = GetClientSize();
    return ViewMetrics{doc_.GetWidth(), doc_.GetHeight(), GetCellSize(), client.x, client.y, state_.scrollX,
                       state_.scrollY};
}

const uint8_t* CKorvaneView::SourcePlane() const { return ReadDoc().GetPlane(state_.currentLayer); }

void CKorvaneView::SyncTargets() {
    const PaintScroll paint = GetPaintScroll(Metrics());
    state_.scrollX = paint.scrollX;
    state_.scrollY = paint.scrollY;
    // Either call repaints the whole client: a pointer move that scrolls nothing must
    // leave the repaint to what it changed.
    const wxSize total(static_cast<int>(std::min<int64_t>(paint.totalWidth, INT32_MAX)),
                       static_cast<int>(std::min<int64_t>(paint.totalHeight, INT32_MAX)));
    if (total != GetTotalSize()) SetScrollSizes(total);
    if (wxPoint(state_.scrollX, state_.scrollY) != GetScrollPosition())
        ScrollToPosition(wxPoint(state_.scrollX, state_.scrollY));
}

void CKorvaneView::Repaint() {
    RequestRepaint();
    Update();
}

void CKorvaneView::RequestRepaint() {
    SyncTargets();
    // The rulers stand beside the picture and follow its scroll position and cell size.
    const wxPoint scroll(state_.scrollX, state_.scrollY);
    if (GetDocument() != nullptr && (scroll != rulerScroll_ || GetCellSize() != rulerCellSize_)) {
        // The needle ruler follows the horizontal scroll only, the row ruler the vertical.
        const bool cellSize = GetCellSize() != rulerCellSize_;
        for (int n : {2, 3}) {
            zt::ui::ZtView* ruler = DocumentView(*GetDocument(), n);
            const bool needles = dynamic_cast<CHRulerView*>(ruler) != nullptr;
            if (ruler != nullptr && (cellSize || (needles ? scroll.x != rulerScroll_.x : scroll.y != rulerScroll_.y)))
                ruler->Refresh(false);
        }
        rulerScroll_ = scroll;
        rulerCellSize_ = GetCellSize();
    }
    RequestPaint();
}

COptView* CKorvaneView::StripView() const {
    if (GetDocument() == nullptr) return nullptr;
    return StripViewOf(*GetDocument());
}

void CKorvaneView::StripFollows() {
    if (COptView* strip = StripView()) strip->SetScrollTargetY(state_.scrollY);
}

void CKorvaneView::FollowStrip(int scrollY, int oldCellSize) {
    state_.scrollY = scrollY;
    // After a zoom in the strip view the horizontal position scales with the cells.
    state_.scrollX = ScaleScroll(state_.scrollX, GetCellSize(), oldCellSize);
    Repaint();
}

void CKorvaneView::SetRowHighlight(int first, int last, int blinkCount) {
    state_.highlightFirst = first;
    state_.highlightLast = last;
    state_.highlightBlink = blinkCount;
    Repaint();
}

void CKorvaneView::TickRowHighlight() {
    constexpr int kLastBlink = 13;
    if (state_.highlightFirst == 0) {
        state_.highlightBlink = 0;
        return;
    }
    if (state_.highlightBlink < kLastBlink) {
        ++state_.highlightBlink;
    } else {
        state_.highlightBlink = 0;
        state_.highlightFirst = 0;
        state_.highlightLast = 0;
    }
    Repaint();
}

void CKorvaneView::SetLocatedCell(int column, int row, int blinkCount) {
    state_.locatedCell = {column, row};
    state_.blinkWord = (state_.blinkWord & ~kBlinkLocatedMask) | (static_cast<uint32_t>(blinkCount) & kBlinkLocatedMask);
    Repaint();
}

void CKorvaneView::SetScrollTarget(int x, int y) {
    state_.scrollX = x;
    state_.scrollY = y;
    SyncTargets();
    StripFollows();
    Repaint();
}

void CKorvaneView::SwitchLayer(int command) {
    if (command == kIdCarrierOverlay) {
        state_.carrierOverlay = !state_.carrierOverlay;
    } else if (command >= kIdFirstLayer && command <= kIdLastLayer) {
        state_.currentLayer = static_cast<uint8_t>(command - kIdFirstLayer);
    } else {
        return;
    }
    // A pending action drew over the layer it started on.
    CancelToolAction();
    SyncLayerTab();
    Repaint();
}

void CKorvaneView::SyncLayerTab() {
    if (GetDocument() == nullptr) return;
    const auto* pane = dynamic_cast<CBitMap*>(DocumentView(*GetDocument(), kLayerPaneIndex));
    COwnerTabCtrl* tabs =
        pane != nullptr && pane->GetLayerTabDlg() != nullptr ? pane->GetLayerTabDlg()->GetTabCtrl() : nullptr;
    if (tabs != nullptr && tabs->GetCurSel() != state_.currentLayer) {
        tabs->SetCurSel(state_.currentLayer);
        tabs->Refresh(false);
    }
}

void CKorvaneView::SelectColumns(int first, int last) {
    state_.idle = true;
    selectBox_->SetStartPoint(first, 1);
    selectBox_->SetEndPoint(last, doc_.GetHeight());
    Repaint();
}

void CKorvaneView::SelectRows(int first, int last) {
    state_.idle = true;
    selectBox_->SetStartPoint(1, first);
    selectBox_->SetEndPoint(doc_.GetWidth(), last);
    Repaint();
}

void CKorvaneView::ResetCanvasBuffers(int, int height, int cellSize) {
    CancelToolAction();
    state_.scrollX = 0;
    state_.scrollY = height * cellSize - GetClientSize().y;
    Repaint();
}

void CKorvaneView::CancelToolAction() {
    if (state_.idle) return;
    state_.idle = true;
    for (zt::POINT& point : state_.curvePoints) point = {-1, -1};
    drawTool_->Reset();
    // Tools that box a selection drop an unfinished box (a grabbed block keeps it).
    switch (doc_.GetCurTool()) {
    case 2: case 12: case 13: case 22: case 23: case 24: case 31: case 35: case 38:
        if (!state_.grabbed) selectBox_->Reset();
        break;
    case 26: case 39:
        CancelPieceAction(doc_.GetCurTool());
        break;
    default:
        break;
    }
    // A later plain copy must not clear the source of the dropped move.
    blockBuffers_.moveClear = {};
    pending_ = {};
    fixedCells_.reset();
    lastDrawn_ = {};
    Repaint();
}

void CKorvaneView::EndPendingShape() {
    if (IsDrawingTool(doc_.GetCurTool())) CancelToolAction();
}

zt::POINT CKorvaneView::PixelToCell(int x, int y) const {
    return korvane::PixelToCell(Metrics(), x, y, Rows(), doc_.GetCurTool());
}

void CKorvaneView::ShowColorStackDlg() {
    if (colorStackDlg_ == nullptr) colorStackDlg_ = new CColorStackDlg();
    colorStackDlg_->Show();
    colorStackDlg_->Raise();
}

}  // namespace korvane
