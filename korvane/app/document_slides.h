#pragma once
// The design's slide-drawing dialog, kept by its document (document_slides.cpp).

namespace korvane {

class CKorvaneDocument;
class CSlideDrawDlg;

// The dialog command 33017 made for the design; null before.
CSlideDrawDlg* FindSlideDrawDlg(const CKorvaneDocument& document);

}  // namespace korvane
