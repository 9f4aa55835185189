#include "stovik/ui/dialog_rock.h"

namespace stovik {

CDialogRock::CDialogRock(int x, int y, int value, wxWindow* parent)
    : ZtDialog(parent, wxID_ANY, wxString::FromUTF8("摇床")), m_nValue(value) {}

}  // namespace stovik
