#include "stovik/ui/dialog_panel.h"

namespace stovik {

CDialogPanel::CDialogPanel(wxWindow* parent) : ZtDialog(parent, wxID_ANY) {}

void CDialogPanel::Reset() {}

void CDialogPanel::LoadProject(const std::string& base) {}

void CDialogPanel::ShowRow(int row) {}

bool CDialogPanel::GoToRow(int row) { return false; }

void CDialogPanel::ShowLine(int line) {}

void CDialogPanel::SetCursorCell(int x, int y) {}

uint32_t CDialogPanel::GetSystemWord() const { return 0; }

bool CDialogPanel::SaveControlFile(ControlFileForm form, const std::string& base) { return false; }

}  // namespace stovik
