// The racking dialog checks the parts of the value it opens on and gives back the one
// its radio buttons make.

#include "stovik/ui/dialog_rock.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/win/message_box.h"
#include "tests/libs/number/modal_driver.h"

namespace rock_dialog_test {

using stovik::CDialogRock;

// Opens the racking dialog modally on one packed value at a time, notes which radio button is
// checked in each of its three groups, presses OK and compares the value the dialog then gives
// back. The case table pairs a starting value with the expected button ids and the expected
// result, so unpacking and packing are both checked in one run of the dialog.
struct Checked {
    int count = 0;
    int direction = 0;
    int special = 0;
    bool operator==(const Checked&) const = default;
};

Checked CheckedIn(const CDialogRock& dialog) {
    return {
        dialog.GetCheckedRadioButton(CDialogRock::IDC_NEEDLES_FIRST, CDialogRock::IDC_NEEDLES_LAST),
        dialog.GetCheckedRadioButton(CDialogRock::IDC_LEFT, CDialogRock::IDC_RIGHT),
        dialog.GetCheckedRadioButton(CDialogRock::IDC_SPECIAL_FIRST,
                                     CDialogRock::IDC_SPECIAL_LAST)};
}

TEST(CDialogRockTest, OpensCheckingTheValueAndOkKeepsWhatIsChecked) {
    constexpr int kCount0 = CDialogRock::IDC_NEEDLES_FIRST;
    constexpr int kNone = CDialogRock::IDC_SPECIAL_FIRST;
    struct Case {
        int value;
        Checked checked;
        int afterOk;  // the "S" mark and a second racking are dropped
    };
    // For 0xB20F the low digit F checks needle button 15 and the bit 0x200 the third special
    // button; OK packs left as 0xC000 and gives 0xC20F. In 0xA845 the bit 0x40 checks nothing and
    // is lost, leaving 0x8805.
    const Case cases[] = {
        {0xC000, {kCount0, CDialogRock::IDC_LEFT, kNone}, 0xC000},
        {0x0000, {kCount0, CDialogRock::IDC_RIGHT, kNone}, 0x8000},
        {0xB20F, {kCount0 + 15, CDialogRock::IDC_LEFT, kNone + 2}, 0xC20F},  // from 0xB000 on: left
        {0xA845, {kCount0 + 5, CDialogRock::IDC_RIGHT, kNone + 4}, 0x8805},
        {0x8300, {kCount0, CDialogRock::IDC_RIGHT, kNone}, 0x8000},  // two specials: none
        {static_cast<int>(0xC1038203u), {kCount0 + 3, CDialogRock::IDC_RIGHT, kNone + 2}, 0x8203},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto* dialog = new CDialogRock(700, 500, c.value, nullptr);
        Checked checked;
        std::string title;
        const int result = number_test::RunModal(dialog, [&] {
            checked = CheckedIn(*dialog);
            title = dialog->GetTitle().utf8_string();
            number_test::Press(dialog, zt::IDOK);
        });
        EXPECT_EQ(result, wxID_OK);
        EXPECT_EQ(title, "摇床");
        EXPECT_EQ(checked, c.checked);
        EXPECT_EQ(dialog->GetValue(), c.afterOk);
        // Ending the modal loop does not delete a dialog made with new, so its value can still be
        // read above.
        dialog->Destroy();
    }
}

}  // namespace rock_dialog_test
