// The check-result dialog run modally: its fields show the check texts and cannot be
// typed into; OK closes it.

#include "korvane/dialogs/shape_check_dlg.h"

#include <gtest/gtest.h>

#include <wx/textctrl.h>
#include <string>
#include <vector>

#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace shape_check_dlg_test {

using number_test::Press;
using number_test::RunModal;

TEST(ShapeCheckDlgTest, ShowsTheFiguresOfAnAsymmetricPieceReadOnly) {
    // Figures in field order, then the right side's rows below and above the arm-hole.
    const tagSHAPECHECK check{200, 120, 80, 12, 14, 150, 44, 30, 0, 3, -2, 110, 90};
    auto* dialog = new CShapeCheckDlg(nullptr, check);
    std::vector<std::string> shown;
    const int result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog->GetTitle().utf8_string(), "检查结果");
        for (int id = CShapeCheckDlg::IDC_TOTAL_ROWS; id <= CShapeCheckDlg::IDC_RIGHT_OFFSET;
             ++id) {
            shown.push_back(dialog->GetDlgItemText(id));
            auto* field = dynamic_cast<wxTextCtrl*>(dialog->GetDlgItem(id));
            ASSERT_NE(field, nullptr) << id;
            EXPECT_FALSE(field->IsEditable()) << id;
        }
        Press(dialog, wxID_OK);
    });
    dialog->Destroy();
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(shown, (std::vector<std::string>{"200", "120, 110", "80, 90", "12", "14", "150", "44",
                                               "30", "否", "3", "-2"}));
}

}  // namespace shape_check_dlg_test
}  // namespace korvane
