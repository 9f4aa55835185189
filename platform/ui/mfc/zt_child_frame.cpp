/*
 * Hands parent and id to wxPanel; no view is active yet.
 */
#include "platform/ui/mfc/zt_child_frame.h"

namespace zt::ui {

ZtChildFrame::ZtChildFrame(wxWindow* parent, wxWindowID id) : wxPanel(parent, id) {}

}  // namespace zt::ui
