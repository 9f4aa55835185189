#include "korvane/dialogs/upgrade_record_dlg.h"

#include <optional>
#include <string>
#include <vector>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "platform/ui/program_icon.h"
#include "korvane/frame/core/upgrade_records.h"
#include "korvane/res/string_catalogue.h"
#include "platform/win/message_box.h"
#include "platform/win/program_folder.h"

namespace korvane {

CUpgradeRecordDlg::CUpgradeRecordDlg(wxWindow* parent)
    : ZtDialog(parent, IDD, wxString::FromUTF8("升级记录"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    zt::ui::AddProgramIcon(this, row);
    // Unsorted: the lines come sorted by their GBK bytes, as the program has always
    // shown them, which a sorting list box of this toolkit would reorder.
    row->Add(new wxListBox(this, IDC_RECORDS, wxDefaultPosition, wxSize(420, 260)), 1, wxEXPAND | wxALL, 8);
    zt::ui::LayOutOverOkButton(this, row);
}

bool CUpgradeRecordDlg::OnInitDialog() {
    ZtDialog::OnInitDialog();
    const std::optional<std::vector<std::string>> records = ReadUpgradeRecords(zt::ProgramPath("Rcd"));
    if (!records) {
        // Without the file the empty list says it all; a file that is there but cannot
        // be read is named.
        const std::optional<std::string> file = zt::FindPathNoCase(zt::ProgramPath("Rcd"));
        if (file)
            zt::MessageBox("无法读取升级记录: " + *file, LoadString(IDS_STRING40003), zt::MB_OK | zt::MB_ICONWARNING);
        return true;
    }
    auto* list = static_cast<wxListBox*>(GetDlgItem(IDC_RECORDS));
    for (const std::string& line : *records) list->Append(wxString::FromUTF8(line));
    return true;
}

}  // namespace korvane
