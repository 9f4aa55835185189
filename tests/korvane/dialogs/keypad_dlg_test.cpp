// The numeric keypad: digits and "C" by button and key, the 2147483647 limit, OK and
// Esc, and where it opens for the cursor.

#include "korvane/dialogs/keypad_dlg.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace korvane {
namespace keypad_dlg_test {

using number_test::Press;
using number_test::RunModal;

// The ids of the digit buttons follow each other from IDC_DIGIT0, so '7' presses the button at
// offset 7. The text may hold digits only; another character would address some other id.
void PressDigits(CKeypadDlg* keypad, const char* digits) {
    for (const char* d = digits; *d != '\0'; ++d) Press(keypad, CKeypadDlg::IDC_DIGIT0 + (*d - '0'));
}

std::string Display(CKeypadDlg* keypad) { return keypad->GetDlgItemText(CKeypadDlg::IDC_DISPLAY); }

TEST(CKeypadDlgTest, DigitsThenCThenOk) {
    auto* keypad = new CKeypadDlg;
    std::vector<std::string> shown;
    const int result = RunModal(keypad, [&] {
        shown.push_back(Display(keypad));
        PressDigits(keypad, "123");
        shown.push_back(Display(keypad));
        // This button takes off the last digit and doesn't empty the display: 123 becomes 12.
        Press(keypad, CKeypadDlg::IDC_BACK);
        shown.push_back(Display(keypad));
        Press(keypad, wxID_OK);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "123", "12"}));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(keypad->GetValue(), 12);
    keypad->Destroy();
}

TEST(CKeypadDlgTest, ADigitPastTheLimitIsIgnored) {
    auto* keypad = new CKeypadDlg;
    std::vector<std::string> shown;
    RunModal(keypad, [&] {
        PressDigits(keypad, "9999999999");  // the tenth 9 would pass 2147483647
        shown.push_back(Display(keypad));
        // Nine presses remove the nine digits that were accepted, and the display falls back to
        // "0", not to an empty text.
        for (int i = 0; i < 9; ++i) Press(keypad, CKeypadDlg::IDC_BACK);
        shown.push_back(Display(keypad));
        // After 214748364 the closing 8 would make 2147483648, one past the limit, and is dropped.
        // The 7 pressed next makes 2147483647, which just fits.
        PressDigits(keypad, "2147483648");
        shown.push_back(Display(keypad));
        PressDigits(keypad, "7");
        shown.push_back(Display(keypad));
        Press(keypad, wxID_OK);
    });
    EXPECT_EQ(shown, (std::vector<std::string>{"999999999", "0", "214748364", "2147483647"}));
    EXPECT_EQ(keypad->GetValue(), 2147483647);
    keypad->Destroy();
}

TEST(CKeypadDlgTest, KeysOfTheKeyboard) {
    struct Case { std::vector<int> keys; int result; int32_t value; };
    // In the first case 4, 5, 6 and backspace leave 45. In the second the leading 0 has no effect
    // on the 8. In the third Esc cancels, yet GetValue() still gives 3, so a caller has to look at
    // the result before using the value.
    for (const Case& c : std::vector<Case>{
             {{'4', WXK_NUMPAD5, '6', WXK_BACK, WXK_RETURN}, wxID_OK, 45},
             {{WXK_NUMPAD0, '8', WXK_NUMPAD_ENTER}, wxID_OK, 8},
             {{'3', WXK_ESCAPE}, wxID_CANCEL, 3}}) {
        auto* keypad = new CKeypadDlg;
        std::vector<bool> consumed;
        const int result = RunModal(keypad, [&] {
            for (int key : c.keys) consumed.push_back(zt_test::SendKey(keypad, key));
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(keypad->GetValue(), c.value);
        // The keys that end the dialog must be reported as consumed too, not just the digits.
        EXPECT_EQ(consumed, std::vector<bool>(c.keys.size(), true));
        keypad->Destroy();
    }
    // Other keys take the dialog's path.
    auto* keypad = new CKeypadDlg;
    // Starts as true so that the false expected below can only come from SendKey.
    bool consumed = true;
    RunModal(keypad, [&] {
        consumed = zt_test::SendKey(keypad, 'A');
        // 'A' doesn't end the dialog, so OK is needed to leave the modal loop.
        Press(keypad, wxID_OK);
    });
    EXPECT_FALSE(consumed);
    EXPECT_EQ(keypad->GetValue(), 0);
    keypad->Destroy();
}

TEST(CKeypadDlgTest, OpensAtTheCursorOrAwayFromTheScreenEdges) {
    const wxSize screen = wxGetDisplaySize();
    // A window under the bottom-right corner of the screen to move the pointer over.
    auto* under = new wxFrame(nullptr, wxID_ANY, "under", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    // The cursor positions below count from this square's corner: 390 lies 10 pixels from the
    // right or bottom screen edge, 10 lies 390 pixels from it.
    const wxRect area(screen.x - 400, screen.y - 400, 400, 400);
    ASSERT_TRUE(zt_test::ShowAt(under, area));
    struct Case { wxPoint cursor; bool left, above; };
    for (const Case& c : std::vector<Case>{{{10, 10}, false, false},
                                           {{390, 10}, true, false},
                                           {{10, 390}, false, true},
                                           {{390, 390}, true, true}}) {
        // The pointer has to be in place before the keypad opens, as its position decides where
        // the keypad goes.
        ASSERT_TRUE(zt_test::MovePointerTo(under, c.cursor));
        const wxPoint cursor = area.GetTopLeft() + c.cursor;
        auto* keypad = new CKeypadDlg(under);
        wxRect placed;
        const int result = RunModal(keypad, [&] {
            placed = keypad->GetRect();
            zt_test::SendKey(keypad, WXK_ESCAPE);
        });
        // Each axis is decided on its own. Near an edge the keypad ends 30 pixels before the
        // cursor: with the cursor at x 1910 and a width of 200 it starts at 1680. Otherwise its
        // corner is the cursor itself.
        const wxPoint expected(c.left ? cursor.x - placed.width - 30 : cursor.x,
                               c.above ? cursor.y - placed.height - 30 : cursor.y);
        EXPECT_EQ(placed.GetTopLeft(), expected) << c.cursor.x << "," << c.cursor.y;
        EXPECT_EQ(result, wxID_CANCEL);
        keypad->Destroy();
    }
    under->Destroy();
}

}  // namespace keypad_dlg_test
}  // namespace korvane
