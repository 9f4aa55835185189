/*
 * Finds the program's windows through one weak reference to the main splitter. Each lookup asks
 * the splitter for the pane at that moment and casts it to the expected class, so no pane pointer
 * is stored here. The dropdown bar and the dialog panel are reached through the pane that hosts
 * them, and the active document through the simulation view.
 */
#include "stovik/ui/panes.h"

#include <wx/weakref.h>

#include "stovik/ui/con_view.h"
#include "stovik/ui/count0.h"
#include "stovik/ui/line_number_view.h"
#include "stovik/ui/row_number_view.h"
#include "stovik/ui/selected_color_view.h"
#include "stovik/ui/stovik_document.h"
#include "stovik/ui/stovik_view.h"

namespace stovik {
namespace {

// The weak reference turns null when the splitter is destroyed, so a late lookup gets null instead
// of a dangling pointer.
wxWeakRef<zt::ui::ZtSplitterGrid>& Splitter() {
    static wxWeakRef<zt::ui::ZtSplitterGrid> splitter;
    return splitter;
}

template <typename T>
T* Pane(int row, int column) {
    zt::ui::ZtSplitterGrid* splitter = Splitter().get();
    // The cast also gives null when the pane holds a window of another class, so callers must test
    // every result.
    return splitter ? dynamic_cast<T*>(splitter->GetPane(row, column)) : nullptr;
}

}  // namespace

void SetMainSplitter(zt::ui::ZtSplitterGrid* splitter) { Splitter() = splitter; }

zt::ui::ZtSplitterGrid* MainSplitter() { return Splitter().get(); }

CSelectedColorView* FindColourCorner() { return Pane<CSelectedColorView>(0, 0); }
CRowNumberView* FindNeedleRuler() { return Pane<CRowNumberView>(0, 1); }
CLineNumberView* FindLineRuler() { return Pane<CLineNumberView>(1, 0); }
CStovikView* FindStovikView() { return Pane<CStovikView>(1, 1); }

CDropdownList* FindDropdownBar() {
    CCount0* pane = Pane<CCount0>(0, 2);
    return pane ? pane->GetBar() : nullptr;
}

CConView* FindConView() { return Pane<CConView>(1, 2); }

CDialogPanel* FindPanel() {
    CConView* pane = FindConView();
    return pane ? pane->GetPanel() : nullptr;
}

StovikDocument* ActiveDocument() {
    CStovikView* view = FindStovikView();
    return view ? dynamic_cast<StovikDocument*>(view->GetDocument()) : nullptr;
}

}  // namespace stovik
