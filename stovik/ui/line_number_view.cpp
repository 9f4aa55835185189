/*
 * Draws a row ruler from the simulation view's geometry and marks, so that both panes agree on
 * cell size and scroll position. A click is turned into a row, then into a control line that the
 * panel is told to show, after which the marks are rebuilt and the blink timer starts. The blink
 * count lives in the view, while the timer that advances it runs here.
 */
#include "stovik/ui/line_number_view.h"

#include <wx/event.h>

#include "stovik/core/line_ruler.h"
#include "stovik/ui/dialog_panel.h"
#include "stovik/ui/panes.h"
#include "stovik/ui/ruler_paint.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {
namespace {

constexpr uint32_t kBlinkTimer = 0;
constexpr uint32_t kBlinkMs = 1000;

// The machine kind decides which of the panel's row marks are in use; without a
// document, that of a new one.
int ViewMachineKind() {
    const StovikDocument* document = ActiveDocument();
    // The kind is the low four bits of the system word's top byte: a word of 0x12000000 would give
    // 2.
    return document != nullptr ? document->Core().MachineKind()
                               : static_cast<int>((CStovikDoc::kInitialSystem >> 24) & 0x0F);
}

}  // namespace

CLineNumberView::CLineNumberView(wxWindow* parent, StovikDocument* document) : ZtView(parent, wxID_ANY, document) {
    Bind(wxEVT_LEFT_DOWN, &CLineNumberView::OnLButtonDown, this);
}

void CLineNumberView::OnDraw(wxDC& dc) {
    CStovikView* view = FindStovikView();
    if (view == nullptr) {
        FillButtonFace(dc, GetClientSize());
        return;
    }
    PaintLineRuler(dc, GetClientSize(), view->Geometry(), view->Marks(), ViewMachineKind());
}

void CLineNumberView::OnLButtonDown(wxMouseEvent& event) {
    // Skipped before the early return, so that the default handling of a click runs even without a
    // view.
    event.Skip();
    CStovikView* view = FindStovikView();
    if (view == nullptr) return;
    KillTimer(kBlinkTimer);
    view->Blink().Start();
    // The line is selected before BuildMarks, since the marks belong to the line the panel shows.
    SelectLine(event.GetX(), RulerRowAt(view->Geometry(), event.GetY()));
    BuildMarks();
    SetTimer(kBlinkTimer, kBlinkMs);
}

void CLineNumberView::SelectLine(int, int row) {
    CDialogPanel* panel = FindPanel();
    if (panel == nullptr || panel->State().ShownLines().empty()) return;
    panel->ShowLine(LineOfRow(row));
}

int CLineNumberView::LineOfRow(int row) const {
    const CDialogPanel* panel = FindPanel();
    // The stovik:: prefix is needed: inside the class the bare name finds this method, not the
    // free function.
    return panel != nullptr ? stovik::LineOfRow(panel->State().ShownLines(), row) : 0;
}

void CLineNumberView::BuildMarks() {
    CStovikView* view = FindStovikView();
    if (view == nullptr) return;
    m_marks = stovik::BuildMarks(view->Geometry(), view->Marks(), ViewMachineKind());
}

void CLineNumberView::StartBlink() {
    CStovikView* view = FindStovikView();
    if (view == nullptr) return;
    view->Blink().Start();
    BuildMarks();
    SetTimer(kBlinkTimer, kBlinkMs);
}

void CLineNumberView::OnTimer(uint32_t id) {
    if (id != kBlinkTimer) return;
    CStovikView* view = FindStovikView();
    if (view == nullptr) {
        KillTimer(kBlinkTimer);
        return;
    }
    RowBlink& blink = view->Blink();
    blink.Tick();
    // The refresh below still follows the last tick, so the view is also repainted in its final
    // state.
    if (!blink.TimerRunning()) KillTimer(kBlinkTimer);
    view->Refresh(false);
}

}  // namespace stovik
