// What the pattern view does on command: erase, flip, copy, cut and code replacement
// on its current layer, the text font, and the presses of the tools that need nothing
// but the view (0, 37 and 41) with tool 0's double click, which hands the row's
// control line to the simulations.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include <wx/dcclient.h>
#include <wx/textctrl.h>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/color_stack_dlg.h"
#include "korvane/dialogs/replace_color_dlg.h"
#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/view/core/code_blink.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/select_box.h"
#include "korvane/view/core/text_font_file.h"
#include "korvane/view/core/tool_action.h"
#include "korvane/view/korvane_view.h"
#include "platform/ui/dialog_runner.h"
#include "platform/ui/font_from_logfont.h"
#include "platform/ui/mailbox_source.h"
#include "platform/win/gbk.h"

namespace korvane {
namespace {

enum : int {
    kIdEditCopy = 32775,
    kIdEditCut = 32777,
    kIdSetTextFont = 32797,
    kIdShoeNumbering = 32833,  // "自动编号(鞋样)": taken, does nothing
    kIdWarnPreview = 33003,
};

constexpr int kColorChangeTool = 37;
constexpr int kShoeCodeTool = 41;

constexpr zt::WPARAM kPairCountMask = 0xFFFF;

// The simulations a double-clicked row goes to, and how long each may take.
constexpr const char* kSimulators[] = {"CZTKnitTip", "CZTBuildupTip"};
constexpr int kSimulatorTimeoutMs = 1000;
// dwData of a row: bit 0 the data is a course, bit 1 the receiver stays where it is.
constexpr uint32_t kCourseData = 3;

// The record of a chosen font: what the font carries over the record it came from.
zt::LOGFONT LogFontOf(const wxFont& font, zt::LOGFONT record) {
    int pixels = font.GetPixelSize().y;
    if (pixels <= 0) pixels = static_cast<int>(std::lround(font.GetFractionalPointSize() * 96.0 / 72.0));
    record.lfHeight = -pixels;
    record.lfWeight = font.GetNumericWeight();
    record.lfItalic = font.GetStyle() != wxFONTSTYLE_NORMAL ? 1 : 0;
    record.lfUnderline = font.GetUnderlined() ? 1 : 0;
    record.lfStrikeOut = font.GetStrikethrough() ? 1 : 0;
    if (const auto face = zt::Utf8ToGbk(font.GetFaceName().utf8_string());
        face && face->size() < sizeof record.lfFaceName) {
        std::memset(record.lfFaceName, 0, sizeof record.lfFaceName);
        std::memcpy(record.lfFaceName, face->data(), face->size());
    }
    return record;
}

}  // namespace

void CKorvaneView::BindCommands() {
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditCopy(); }, kIdEditCopy);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnEditCut(); }, kIdEditCut);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnSetTextFont(); }, kIdSetTextFont);
    Bind(wxEVT_MENU, [](wxCommandEvent&) {}, kIdShoeNumbering);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OnWarnPreview(); }, kIdWarnPreview);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) { event.Enable(warnDlg_ != nullptr); }, kIdWarnPreview);
    zt::ui::BindPrintCommands(this, [this] { return PrintedPicture(); });

    tools_.Set(kNoTool, ToolEvent::kPress, [this](const ToolEventArgs& args) { OnNoToolPress(args); });
    tools_.Set(kNoTool, ToolEvent::kDoubleClick, [this](const ToolEventArgs& args) { SendRowToSimulators(args); });
    tools_.Set(kColorChangeTool, ToolEvent::kPress, [this](const ToolEventArgs& args) { OnColorChangePress(args); });
    tools_.Set(kShoeCodeTool, ToolEvent::kPress, [this](const ToolEventArgs& args) { OnMarkShoeCodePress(args); });
}

uint8_t CKorvaneView::CodeAt(zt::POINT cell) const {
    const uint8_t* plane = doc_.GetPlane(state_.currentLayer);
    if (plane == nullptr || cell.x < 1 || cell.x > doc_.GetWidth() || cell.y < 1 || cell.y > doc_.GetHeight())
        return 0;
    return plane[static_cast<size_t>(cell.y - 1) * static_cast<size_t>(doc_.GetRowStride()) +
                 static_cast<size_t>(cell.x - 1)];
}

// ---- Layer edits

void CKorvaneView::EraseLayer(unsigned command) {
    if (korvane::EraseLayer(doc_, state_.currentLayer, *selectBox_, command)) Repaint();
}

void CKorvaneView::FlipBlock(unsigned command) {
    SyncBoxContext();
    if (korvane::FlipLayerBlock(doc_, state_.currentLayer, *selectBox_, command)) Repaint();
}

void CKorvaneView::OnEditCopy() {
    cell_blocks::CopyToClipboard(selectBox_->GetCells(), doc_.GetWidth(), doc_.GetHeight(),
                                 doc_.GetPlane(state_.currentLayer));
}

void CKorvaneView::OnEditCut() {
    if (CutLayerBlock(doc_, state_.currentLayer, *selectBox_)) Repaint();
}

zt::LRESULT CKorvaneView::Send(uint32_t msg, zt::WPARAM wParam, zt::LPARAM lParam) {
    if (msg == CReplaceColorDlg::kResultMessage) OnReplaceColor(wParam, lParam);
    if (msg == kResetWandMessage) OnResetWand();
    return 0;
}

void CKorvaneView::OnReplaceColor(zt::WPARAM wParam, zt::LPARAM lParam) {
    if (lParam == 0) return;
    const auto& lists = *reinterpret_cast<const CReplaceColorDlg::CodePair*>(lParam);
    const size_t count = wParam & kPairCountMask;
    if (count != 0 && (lists[0] == nullptr || lists[1] == nullptr)) return;
    const std::span<const uint8_t> from(lists[0], count), to(lists[1], count);
    if (ReplaceLayerCodes(doc_, state_.currentLayer, *selectBox_, from, to,
                          (wParam & CReplaceColorDlg::kSwapBit) != 0)) {
        Repaint();
    }
}

void CKorvaneView::CalcBoxShift(int a, int b, int c, int d, int e, int f, int g, int h) {
    state_.anchorOffset = korvane::CalcBoxShift(a, b, c, d, e, f, g, h);
}

// ---- Text font

void CKorvaneView::ApplyTextFont() {
    textFont_ = zt::ui::FontFromLogFont(textFontRecord_);
    wxClientDC dc(this);
    dc.SetFont(textFont_);
    textHeight_ = dc.GetTextExtent("A").y;
}

void CKorvaneView::OnSetTextFont() {
    zt::ui::FontDialogRequest request;
    request.parent = this;
    request.initial = textFont_;
    request.effects = true;
    const zt::ui::FontDialogAnswer answer = zt::ui::DialogRunner::RunFontDialog(request);
    if (answer.button != wxID_OK || !answer.font.IsOk()) return;
    textFontRecord_ = LogFontOf(answer.font, textFontRecord_);
    // A file that cannot be written leaves the font in use until the program ends.
    WriteTextFont(TextFontPath(), textFontRecord_);
    ApplyTextFont();
    // An open text box takes the new font and its height.
    if (textEdit_ != nullptr) {
        textEdit_->SetFont(textFont_);
        const wxRect at = textEdit_->GetRect();
        textEdit_->SetSize(at.x, at.y, at.width, textHeight_);
    }
}

// ---- The tool action scheme

void CKorvaneView::BeginToolAction() {
    if (doc_.GetPlane(state_.currentLayer) == nullptr) return;
    pending_ = {};
    lastDrawn_ = {};
    state_.idle = false;
}

void CKorvaneView::CommitToolAction() {
    if (state_.idle) return;
    // Idle before the edit tells the views: their repaint shows the layer as stored, once.
    state_.idle = true;
    const PendingCells cells = std::exchange(pending_, {});
    lastDrawn_ = {};
    // The cells differ from the layer: any other change of the design ended the action.
    committing_ = true;
    StoreCells(doc_, state_.currentLayer, cells);
    committing_ = false;
}

void CKorvaneView::RunOnCanvas(const CanvasEvent& event) { RunOnCanvas(std::nullopt, event); }

MadeRows CKorvaneView::RowsFor(const std::optional<DocRect>& reach) const {
    if (!reach || state_.idle) return {0, doc_.GetHeight()};
    const DocRect rows = JoinRows(*reach, lastDrawn_);
    const int32_t first = std::clamp(rows.row, 0, doc_.GetHeight());
    return {first, std::clamp(rows.row + rows.rows, first, doc_.GetHeight())};
}

void CKorvaneView::MakeRows(const uint8_t* plane, MadeRows rows) {
    const int32_t width = doc_.GetWidth(), height = doc_.GetHeight();
    canvasGrid_.resize(doc_.GetPlaneSize());
    CopyRows(plane, canvasGrid_.data(), width, height, rows);
    if (!state_.idle) PutCells(canvasGrid_.data(), width, height, pending_, rows.first, rows.end);
    if (!fixedCells_ || state_.idle) {
        savedGrid_.width = savedGrid_.height = 0;
        savedGrid_.codes.clear();
        return;
    }
    savedGrid_.width = width;
    savedGrid_.height = height;
    savedGrid_.codes.resize(doc_.GetPlaneSize());
    CopyRows(plane, savedGrid_.codes.data(), width, height, rows);
    PutCells(savedGrid_.codes.data(), width, height, *fixedCells_, rows.first, rows.end);
}

void CKorvaneView::RunOnCanvas(const std::optional<DocRect>& reach, const CanvasEvent& event) {
    const int32_t width = doc_.GetWidth(), height = doc_.GetHeight();
    const uint8_t* plane = doc_.GetPlane(state_.currentLayer);
    if (plane == nullptr) return;
    const bool wasPending = !state_.idle;
    MadeRows rows = RowsFor(reach);
    const auto whole = [&] { return rows.first <= 0 && rows.end >= height; };
    bool commit = false;
    DocRect drawn;
    // What the event itself writes into the design is the action's own doing.
    committing_ = true;
    for (;;) {
        MakeRows(plane, rows);
        eventRows_ = rows;
        drawTool_->ForgetWritten();
        commit = event(canvasGrid_, savedGrid_);
        drawn = drawTool_->Written();
        // A drawing that went beyond its reach (a spline swinging out) is made again over
        // the whole canvas: the events given a reach (moves, and presses that draw one cell
        // or nothing) draw the same again on the same canvas.
        if (drawn.rows <= 0 || whole() || rows.Covers(drawn.row, drawn.row + drawn.rows)) break;
        rows = {0, height};
    }
    plane = doc_.GetPlane(state_.currentLayer);
    const bool fits = plane != nullptr && canvasGrid_.size() == doc_.GetPlaneSize() && doc_.GetWidth() == width &&
                      doc_.GetHeight() == height;
    PendingCells cells;
    if (fits) {
        // The pending cells of the rows made are what the canvas now shows there; those of
        // other rows stay as they were.
        const DocRect made{0, rows.first, width, rows.end - rows.first};
        PendingCells fresh = CellsDiffering(plane, canvasGrid_.data(), width, height, made);
        const bool covered =
            pending_.Empty() || rows.Covers(pending_.rect.row, pending_.rect.row + pending_.rect.rows);
        if (wasPending && !covered) {
            cells = std::move(pending_);
            cells.DropRows(rows.first, rows.end);
            cells.Add(fresh);
        } else {
            cells = std::move(fresh);
        }
        if (commit) StoreCells(doc_, state_.currentLayer, cells);
    }
    committing_ = false;
    eventRows_ = {};
    if (state_.idle || !fits) {
        pending_ = {};
        fixedCells_.reset();
        lastDrawn_ = {};
        return;
    }
    pending_ = std::move(cells);
    const bool savedFits = savedGrid_.width == width && savedGrid_.height == height &&
                           savedGrid_.codes.size() == canvasGrid_.size();
    if (savedFits) {
        PendingCells fixed = wasPending && fixedCells_ ? std::move(*fixedCells_) : PendingCells{};
        fixed.DropRows(rows.first, rows.end);
        fixed.Add(CellsDiffering(plane, savedGrid_.codes.data(), width, height,
                                 {0, rows.first, width, rows.end - rows.first}));
        fixedCells_ = std::move(fixed);
    } else {
        fixedCells_.reset();
    }
    // Where this event drew: its reach, or what the draw tool wrote, or else all it shows.
    lastDrawn_ = JoinRows(reach.value_or(DocRect{}), drawn.rows > 0 ? DocRect{0, drawn.row, width, drawn.rows} : DocRect{});
    if (lastDrawn_.rows <= 0 && !reach) lastDrawn_ = {0, pending_.rect.row, width, pending_.rect.rows};
}

// ---- Tools 0, 37 and 41

void CKorvaneView::OnNoToolPress(const ToolEventArgs& args) {
    if (BeginPieceMoveFromNoTool(args)) return;
    if (colorStackDlg_ != nullptr && colorStackDlg_->IsShown()) colorStackDlg_->ToggleCode(CodeAt(args.cell));
}

void CKorvaneView::OnColorChangePress(const ToolEventArgs& args) {
    auto* document = dynamic_cast<CKorvaneDocument*>(GetDocument());
    if (document == nullptr) return;
    if (CReplaceColorDlg* dialog = document->GetReplaceColorDlg(); dialog != nullptr && dialog->IsShown()) {
        dialog->SetPickedCode(CodeAt(args.cell));
        return;
    }
    const std::array<uint8_t, 256> present = CodesInLayer(doc_, state_.currentLayer, *selectBox_);
    document->ShowReplaceColorDlg(this, present.data(), static_cast<int>(present.size()), 0,
                                  selectBox_->IsValid());
}

void CKorvaneView::OnMarkShoeCodePress(const ToolEventArgs& args) {
    if (!MarkShoeCode(doc_.ShoeDumuTable(), CodeAt(args.cell))) return;
    // The table is saved with the design: no undo step, but the design is modified.
    DocEdit(doc_, 0).Commit();
    if (StartCodeBlink(state_.blinkWord)) SetTimer(kBlinkTimer, kBlinkTimerMs);
}

void CKorvaneView::SendRowToSimulators(const ToolEventArgs& args) {
    const auto index = static_cast<uint16_t>(args.cell.y - 1);
    const std::vector<uint16_t>& lines = doc_.LineTable();
    if (index >= lines.size() || lines[index] == 0) return;
    const uint16_t course = lines[index];
    const std::array<uint8_t, 2> bytes{static_cast<uint8_t>(course & 0xFF), static_cast<uint8_t>(course >> 8)};
    // A simulation that is not running answers nothing at once; nothing is reported.
    for (const char* simulator : kSimulators) zt::ui::SendCopyData(simulator, kCourseData, bytes, kSimulatorTimeoutMs);
}

}  // namespace korvane
