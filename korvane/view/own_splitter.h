#pragma once
// The child frame's inner splitter: a fixed grid whose bars never drag, so the
// panes keep the sizes the child frame gives them.

#include "platform/ui/mfc/zt_splitter_grid.h"

namespace korvane {

class COwnSplitter : public zt::ui::ZtSplitterGrid {
public:
    using ZtSplitterGrid::ZtSplitterGrid;

private:
    // No bar is ever made draggable.
    using ZtSplitterGrid::SetColumnBarDraggable;
    using ZtSplitterGrid::SetRowBarDraggable;
};

}  // namespace korvane
