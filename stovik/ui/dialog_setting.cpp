#include "stovik/ui/dialog_setting.h"

namespace stovik {

CDialogSetting::CDialogSetting(wxWindow* parent) : ZtDialog(parent, wxID_ANY, wxString::FromUTF8("设置参数")) {}

}  // namespace stovik
