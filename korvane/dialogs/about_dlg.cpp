#include "korvane/dialogs/about_dlg.h"

#include <string>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "korvane/dialogs/program_icon.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/launch.h"
#include "platform/win/message_box.h"

namespace korvane {
namespace {

wxString Text(std::string_view utf8) { return wxString::FromUTF8(utf8.data(), utf8.size()); }

}  // namespace

CAboutDlg::CAboutDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("关于 PLAIVO")) {
    const AboutSettings& s = kAboutSettings;
    auto* texts = new wxBoxSizer(wxVERTICAL);
    auto line = [&](const wxString& text) { texts->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALL, 3); };
    line(wxString::FromUTF8("发行版本号 ") + Text(s.release));
    line(Text(s.rights));
    line(Text(s.company));
    line(Text(s.telephone));
    line(Text(s.service1));
    line(Text(s.service2));
    line(wxString::FromUTF8("下载中心"));
    // The link shows the hand cursor itself; the page opens with the desktop's
    // handler, never through a shell.
    const wxString page = Text(s.downloadPage);
    texts->Add(new wxHyperlinkCtrl(this, IDC_DOWNLOAD_LINK, page, page), 0, wxALL, 3);
    Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& event) { zt::OpenWithDesktop(event.GetURL().utf8_string()); },
         IDC_DOWNLOAD_LINK);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    AddProgramIcon(this, row);
    row->Add(texts, 1, wxALL, 8);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND);
    auto* ok = new wxButton(this, zt::ui::ToWxId(zt::IDOK), wxString::FromUTF8("确定"));
    ok->SetDefault();
    column->Add(ok, 0, wxALIGN_CENTER | wxALL, 8);
    SetSizerAndFit(column);
}

}  // namespace korvane
