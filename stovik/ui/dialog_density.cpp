#include "stovik/ui/dialog_density.h"

#include "stovik/core/stovik_doc.h"

namespace stovik {

CDialogDensity::CDialogDensity(const CStovikDoc& doc, wxWindow* parent)
    : ZtDialog(parent, wxID_ANY, wxString::FromUTF8("动态度目")) {}

}  // namespace stovik
