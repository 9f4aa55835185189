// The jacquard edge-trim dialog: carriers 9-16 typed and shown as 11-18 in the
// program's table, and a text that is not a byte refused.

#include "korvane/dialogs/tflw_trim_dlg.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "korvane/document/tflw_trim_table.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane {
namespace tflw_trim_dlg_test {

using number_test::Press;
using number_test::RunModal;
using Dlg = CTflwTrimDlg;
using Table = std::array<uint8_t, 4>;

class TflwTrimDlgTest : public ::testing::Test {
protected:
    // The table is the program's one: each test starts from zeros and leaves them.
    TflwTrimDlgTest() { GetTflwTrimTable() = {}; }
    ~TflwTrimDlgTest() override { GetTflwTrimTable() = {}; }

    // Runs the dialog, noting what its edits showed, with `script` to end it.
    int Run(std::vector<std::string>& shown, const std::function<void(Dlg&)>& script) {
        auto* dialog = new Dlg;
        const int result = RunModal(dialog, [&] {
            for (int i = 0; i < 4; ++i)
                shown.push_back(dialog->GetDlgItemText(Dlg::IDC_UPPER_LEFT + i));
            script(*dialog);
        });
        dialog->Destroy();
        return result;
    }
    static void Type(Dlg& dialog, std::vector<const char*> texts) {
        for (int i = 0; i < 4; ++i) dialog.SetDlgItemText(Dlg::IDC_UPPER_LEFT + i, texts[i]);
    }

    zt::ScriptedMessageBoxes messages_;
};

TEST_F(TflwTrimDlgTest, TypedTwelveStoresTenAndTenIsShownAsTwelveNextTime) {
    std::vector<std::string> shown;
    EXPECT_EQ(Run(shown,
                  [](Dlg& d) {
                      Type(d, {"12", "10", "18", "165"});
                      Press(&d, wxID_OK);
                  }),
              wxID_OK);
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "0", "0", "0"}));
    EXPECT_EQ(GetTflwTrimTable(), (Table{10, 10, 16, 165}));

    shown.clear();
    Run(shown, [](Dlg& d) { Press(&d, wxID_CANCEL); });
    EXPECT_EQ(shown, (std::vector<std::string>{"12", "12", "18", "165"}));
    EXPECT_EQ(GetTflwTrimTable(), (Table{10, 10, 16, 165}));
}

TEST_F(TflwTrimDlgTest, TextThatIsNotAByteIsRefusedAndTheDialogStaysOpen) {
    GetTflwTrimTable() = {1, 2, 3, 4};
    std::vector<std::string> shown;
    EXPECT_EQ(Run(shown,
                  [](Dlg& d) {
                      Type(d, {"5", "266", "7", "8"});
                      Press(&d, wxID_OK);
                      EXPECT_TRUE(d.IsModal());
                      Press(&d, wxID_CANCEL);
                  }),
              wxID_CANCEL);
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_NE(messages_.shown[0].text.find("255"), std::string::npos) << messages_.shown[0].text;
    EXPECT_EQ(GetTflwTrimTable(), (Table{1, 2, 3, 4}));
}

}  // namespace tflw_trim_dlg_test
}  // namespace korvane
