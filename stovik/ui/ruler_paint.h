#pragma once
// How the two rulers beside the simulation view paint at a given cell size and scroll
// position; the panes take these from the view.

#include <wx/dc.h>
#include <wx/font.h>

#include <vector>

#include "stovik/core/ruler_labels.h"
#include "stovik/core/view_geometry.h"

namespace stovik {

// The rulers' small font: 12 pixels, face left to the system.
wxFont RulerFont();

// The panes' background in the system's button face colour.
void FillButtonFace(wxDC& dc, const wxSize& client);

// The line ruler: the red bar of each marked row, then the row labels.
void PaintLineRuler(wxDC& dc, const wxSize& client, const ViewGeometry& view, const RowMarks& marks,
                    int machineKind);

// The needle labels the ruler paints with the dc's font (the ruler's font selected):
// spaced so that the widest does not run into the next.
std::vector<NeedleRulerLabel> PaintedNeedleLabels(wxDC& dc, const ViewGeometry& view);

// The needle ruler: the needle labels, vertically centred in the pane.
void PaintNeedleRuler(wxDC& dc, const wxSize& client, const ViewGeometry& view);

}  // namespace stovik
