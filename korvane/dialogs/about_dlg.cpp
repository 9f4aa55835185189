/*
 * Builds the whole box in its constructor: one static text for each line, then the download link,
 * stacked to the right of the program icon and laid out over an OK button.
 */
#include "korvane/dialogs/about_dlg.h"

#include <string>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "platform/ui/program_icon.h"
#include "platform/ui/utf8_text.h"
#include "platform/win/launch.h"

namespace korvane {
CAboutDlg::CAboutDlg(wxWindow* parent) : ZtDialog(parent, IDD, wxString::FromUTF8("关于 PLAIVO")) {
    const AboutSettings& s = kAboutSettings;
    auto* texts = new wxBoxSizer(wxVERTICAL);
    auto line = [&](const wxString& text) { texts->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALL, 3); };
    line(wxString::FromUTF8("发行版本号 ") + zt::ui::Utf8(s.release));
    line(zt::ui::Utf8(s.rights));
    line(zt::ui::Utf8(s.company));
    line(zt::ui::Utf8(s.telephone));
    line(zt::ui::Utf8(s.service1));
    line(zt::ui::Utf8(s.service2));
    line(wxString::FromUTF8("下载中心"));
    // The link shows the hand cursor itself; the page opens with the desktop's
    // handler, never through a shell.
    const wxString page = zt::ui::Utf8(s.downloadPage);
    texts->Add(new wxHyperlinkCtrl(this, IDC_DOWNLOAD_LINK, page, page), 0, wxALL, 3);
    // The handler does not skip the event, so wxHyperlinkCtrl takes it as handled and does not
    // launch a browser of its own as well. The address is handed on as UTF-8.
    Bind(wxEVT_HYPERLINK, [](wxHyperlinkEvent& event) { zt::OpenWithDesktop(event.GetURL().utf8_string()); },
         IDC_DOWNLOAD_LINK);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    zt::ui::AddProgramIcon(this, row);
    row->Add(texts, 1, wxALL, 8);
    zt::ui::LayOutOverOkButton(this, row);
}

}  // namespace korvane
