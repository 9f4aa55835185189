#pragma once
// CAboutDlg: the about box: release number, rights notice, the maker's contacts and a
// link to the maker's download page.

#include <string_view>
#include <wx/dialog.h>

#include "platform/ui/mfc/zt_dialog.h"

namespace korvane {

// The texts of the about box and the maker's pages, settings of this build.
struct AboutSettings {
    std::string_view release;
    std::string_view rights;
    std::string_view company;
    std::string_view telephone;
    std::string_view service1;
    std::string_view service2;
    std::string_view downloadPage;
    std::string_view homePage;  // opened by the frame's browser command
};

inline constexpr AboutSettings kAboutSettings = {
    "1.0.0",
    "版权所有，保留一切权利。",
    "PLAIVO",
    "电话：",
    "客服专线一：",
    "客服专线二：",
    "https://plaivo.example/download",
    "https://plaivo.example/",
};

class CAboutDlg : public zt::ui::ZtDialog<wxDialog> {
public:
    enum : int { IDD = 250, IDC_DOWNLOAD_LINK = 1347 };

    explicit CAboutDlg(wxWindow* parent = nullptr);
};

}  // namespace korvane
