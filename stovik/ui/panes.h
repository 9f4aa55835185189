#pragma once
// The program's windows as the main frame's 2 × 3 splitter holds them; every part of
// the program finds another by its pane. Each lookup is null while the splitter, the
// pane or the window it hosts does not exist.

#include "platform/ui/mfc/zt_splitter_grid.h"

namespace stovik {

class CConView;
class CDialogPanel;
class CDropdownList;
class CLineNumberView;
class CRowNumberView;
class CSelectedColorView;
class CStovikView;
class StovikDocument;

// The frame registers its splitter when it made the panes, and null before it goes.
void SetMainSplitter(zt::ui::ZtSplitterGrid* splitter);
zt::ui::ZtSplitterGrid* MainSplitter();

CSelectedColorView* FindColourCorner();  // pane (0,0)
CRowNumberView* FindNeedleRuler();       // pane (0,1)
CDropdownList* FindDropdownBar();        // hosted by pane (0,2)
CLineNumberView* FindLineRuler();        // pane (1,0)
CStovikView* FindStovikView();           // pane (1,1)
CConView* FindConView();                 // pane (1,2)
CDialogPanel* FindPanel();               // hosted by pane (1,2)
// The document of the simulation view.
StovikDocument* ActiveDocument();

}  // namespace stovik
