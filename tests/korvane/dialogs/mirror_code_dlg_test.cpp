// The mirror-pair dialog: the built-in partners, the partner boxes, the byte check and
// the switch "镜像允许替换".

#include "korvane/dialogs/mirror_code_dlg.h"

#include <gtest/gtest.h>

#include "korvane/document/app_helpers.h"
#include "korvane/frame/core/display_flags.h"
#include "platform/ui/mfc/zt_dialog_items.h"
#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"

namespace korvane {
namespace mirror_code_dlg_test {

// 84 pairs with itself, not with 94 (in no pair); 200-190 is a pair the dialog does not show.
TEST(MirrorPairs, BuiltinPartners) {
    // The lookup runs both ways, so 200 gives 190 and 190 gives 200. A code without a partner
    // comes back unchanged, as 94 does.
    struct Case { uint8_t code, partner; };
    for (const Case& c : std::vector<Case>{{84, 84}, {94, 94}, {200, 190}, {190, 200}})
        EXPECT_EQ(GetMirrorCode(c.code, BuiltinMirrorPairs().data()), c.partner) << int(c.code);
}

TEST(MirrorCodeDlg, ShowsPartnersRefusesNonBytesAndStoresOnOk) {
    MirrorPairTable table = BuiltinMirrorPairs();
    // Two other bits are set beforehand, so the final check can tell adding the switch's bit from
    // overwriting the whole word.
    uint32_t flags = 0x5;
    zt::ScriptedMessageBoxes messages;
    CMirrorCodeDlg dialog(table, flags);
    std::string shown84, shown101;
    bool openAfterRefusal = false;
    const int result = number_test::RunModal(&dialog, [&] {
        // Partner boxes have consecutive ids: offset 24 is the box for code 84, offset 28 the one
        // for 101.
        shown84 = zt::ui::GetDlgItemText(&dialog, CMirrorCodeDlg::IDC_FIRST_PARTNER + 24);
        shown101 = zt::ui::GetDlgItemText(&dialog, CMirrorCodeDlg::IDC_FIRST_PARTNER + 28);
        zt::ui::SetDlgItemText(&dialog, CMirrorCodeDlg::IDC_FIRST_PARTNER, "300");
        number_test::Press(&dialog, wxID_OK);
        // Read at once, because the second OK ends the modal loop and IsModal would then be false
        // in either case.
        openAfterRefusal = dialog.IsModal();
        zt::ui::SetDlgItemText(&dialog, CMirrorCodeDlg::IDC_FIRST_PARTNER, "35");
        zt::ui::CheckDlgButton(&dialog, CMirrorCodeDlg::IDC_REPLACE, 1);
        number_test::Press(&dialog, wxID_OK);
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(shown84, "84");
    EXPECT_EQ(shown101, "71");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(messages.shown.size(), 1u) << "300 is refused";
    // The first partner box writes element 1 of the table, while element 0 keeps its 21.
    EXPECT_EQ(table[1], 35);
    EXPECT_EQ(table[0], 21);
    EXPECT_EQ(flags, 0x5u | kUseMirrorPairs);
    // The pairs the dialog does not show keep their partners.
    EXPECT_EQ(GetMirrorCode(200, table.data()), 190);
}

TEST(MirrorCodeDlg, CancelChangesNothingAndTheSwitchShowsBit31) {
    MirrorPairTable table = BuiltinMirrorPairs();
    uint32_t flags = kUseMirrorPairs;
    CMirrorCodeDlg dialog(table, flags);
    uint32_t checked = 0;
    const int result = number_test::RunModal(&dialog, [&] {
        checked = zt::ui::IsDlgButtonChecked(&dialog, CMirrorCodeDlg::IDC_REPLACE);
        // Both edits differ from the starting state (a partner of 40, the switch turned off), so
        // anything stored before Cancel would show in the comparisons below.
        zt::ui::SetDlgItemText(&dialog, CMirrorCodeDlg::IDC_FIRST_PARTNER, "40");
        zt::ui::CheckDlgButton(&dialog, CMirrorCodeDlg::IDC_REPLACE, 0);
        number_test::Press(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(checked, 1u);
    EXPECT_EQ(table, BuiltinMirrorPairs());
    EXPECT_EQ(flags, kUseMirrorPairs);
}

}  // namespace mirror_code_dlg_test
}  // namespace korvane
