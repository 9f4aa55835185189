#pragma once
// The dynamic density dialog: the control rows that carry density sections, and per cam
// system the needle ranges of each density value of the chosen row.

#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace stovik {

class CStovikDoc;

class CDialogDensity : public zt::ui::ZtDialog<wxDialog> {
public:
    // Reads the loaded program of `doc`, which outlives the dialog.
    CDialogDensity(const CStovikDoc& doc, wxWindow* parent);
};

}  // namespace stovik
