/*
 * Builds the about dialog without showing it and checks its title, its static texts and its link,
 * taking the expected release and address from kAboutSettings.
 */
#include "korvane/dialogs/about_dlg.h"

#include <gtest/gtest.h>
#include <wx/hyperlink.h>
#include <wx/stattext.h>

namespace about_dlg_test {

using korvane::CAboutDlg;

TEST(CAboutDlgTest, ShowsTheReleaseAndLinksTheDownloadPage) {
    auto* dialog = new CAboutDlg;
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "关于 PLAIVO");
    auto* link = dynamic_cast<wxHyperlinkCtrl*>(dialog->GetDlgItem(CAboutDlg::IDC_DOWNLOAD_LINK));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetURL().utf8_string(), korvane::kAboutSettings.downloadPage);
    std::vector<std::string> labels;
    // Only the dialog's direct children are searched, and a label may be found at any position, so
    // the layout order does not matter.
    for (wxWindow* child : dialog->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child)) labels.push_back(text->GetLabel().utf8_string());
    }
    const std::string release = "发行版本号 " + std::string(korvane::kAboutSettings.release);
    EXPECT_NE(std::find(labels.begin(), labels.end(), release), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "下载中心"), labels.end());
    dialog->Destroy();
}

}  // namespace about_dlg_test
