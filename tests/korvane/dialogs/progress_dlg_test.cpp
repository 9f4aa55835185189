// The progress page: its text, and a bar that runs round when stepped past its end.

#include "korvane/dialogs/progress_dlg.h"

#include <gtest/gtest.h>

#include <vector>
#include <wx/dialog.h>
#include <wx/gauge.h>
#include <wx/stattext.h>

namespace korvane {
namespace progress_dlg_test {

TEST(ProgressDlgTest, StepsByTenAndStartsAgainPastTheEnd) {
    auto* host = new wxDialog(nullptr, wxID_ANY, "host");
    auto* page = new CProgressDlg(host);
    auto* gauge = dynamic_cast<wxGauge*>(page->GetDlgItem(CProgressDlg::IDC_PROGRESS));
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->GetRange(), 100);
    bool hasText = false;
    // The text is looked for among all children, by its type and label rather than by a control
    // id.
    for (wxWindow* child : page->GetChildren()) {
        if (auto* text = dynamic_cast<wxStaticText*>(child))
            hasText = hasText || text->GetLabel().utf8_string() == "小图正在展开,请稍等...";
    }
    EXPECT_TRUE(hasText);

    // The start position is the first entry, so twelve steps give thirteen values.
    std::vector<int> positions{page->GetPos()};
    for (int i = 0; i < 12; ++i) {
        page->StepIt();
        positions.push_back(page->GetPos());
    }
    // Ten steps reach 100, which is itself shown. The eleventh would be 110 and gives 10, not 0;
    // the twelfth gives 20.
    EXPECT_EQ(positions, (std::vector<int>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 10, 20}));
    EXPECT_EQ(gauge->GetValue(), 20);
    host->Destroy();
}

}  // namespace progress_dlg_test
}  // namespace korvane
