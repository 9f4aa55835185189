#include "stovik/ui/dropdown_list.h"

namespace stovik {

CDropdownList::CDropdownList(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {}

void CDropdownList::UpdateLabels() {}

}  // namespace stovik
