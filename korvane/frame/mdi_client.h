#pragma once
// The main frame's client area: a notebook whose pages are the open designs' child
// frames. A page always fills the area; tabs close from the active tab only and can
// be neither dragged nor split.

#include <wx/aui/auibook.h>

namespace korvane {

class CMdiClient : public wxAuiNotebook {
public:
    explicit CMdiClient(wxWindow* parent);
};

}  // namespace korvane
