// The row-locate keypad: the typed number and the line 确定 names.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win/message_box.h"
#include "stovik/ui/dialog_location.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace locate_dialog_test {

using stovik::CDialogLocation;

class StovikLocateDialog : public ::testing::Test {
protected:
    void SetUp() override {
        dialog_ = new CDialogLocation(nullptr);
        dialog_->Show();
    }
    void TearDown() override {
        dialog_->Destroy();
        zt_test::PumpFor(10);
    }

    // Clicks the digit buttons of `digits` in order and returns what the field shows.
    std::string Type(const std::string& digits) {
        for (char c : digits) number_test::Press(dialog_, CDialogLocation::kDigitIds[c - '0']);
        return dialog_->FieldText();
    }

    CDialogLocation* dialog_ = nullptr;
};

TEST_F(StovikLocateDialog, DigitsBuildTheNumber) {
    EXPECT_EQ(dialog_->FieldText(), "");
    EXPECT_EQ(Type("1"), "1");
    EXPECT_EQ(Type("2"), "12");
    EXPECT_EQ(Type("3"), "123");
    // 确定 without a program only closes, with an empty field for the next time.
    number_test::Press(dialog_, wxID_OK);
    EXPECT_FALSE(dialog_->IsShown());
    EXPECT_EQ(dialog_->FieldText(), "");
    dialog_->Show();
    EXPECT_EQ(Type("0"), "0");
    EXPECT_EQ(Type("5"), "5");  // the leading 0 goes
    EXPECT_EQ(Type("6789"), "56789");
}

TEST_F(StovikLocateDialog, EnterIsConfirmFromTheFieldAndFromADigitKey) {
    for (const int focused : {static_cast<int>(CDialogLocation::IDC_FIELD), CDialogLocation::kDigitIds[2]}) {
        SCOPED_TRACE(focused);
        dialog_->Show();
        ASSERT_EQ(Type("12"), "12");
        wxWindow* window = dialog_->FindWindow(focused);
        ASSERT_NE(window, nullptr);
        window->SetFocus();
        zt_test::SendKey(window, WXK_RETURN);
        // As 确定 without a program: closed, with an empty field and no digit added.
        EXPECT_FALSE(dialog_->IsShown());
        EXPECT_EQ(dialog_->FieldText(), "");
    }
}

TEST_F(StovikLocateDialog, ALineOutsideTheProgramIsToldAndNamesNone) {
    struct Case {
        std::string typed;
        int lineCount;
        int row;
        bool told;
    } const cases[] = {
        {"12", 20, 12, false}, {"20", 20, 20, false}, {"0", 20, 0, true}, {"21", 20, 0, true},
        {"", 20, 0, true},     {"5", 0, 0, false},  // no program: nothing to tell
    };
    for (const Case& c : cases) {
        dialog_->SetDlgItemText(CDialogLocation::IDC_FIELD, "");
        Type(c.typed);
        zt::ScriptedMessageBoxes boxes;
        EXPECT_EQ(dialog_->TakeRow(c.lineCount), c.row) << c.typed;
        ASSERT_EQ(boxes.shown.size(), c.told ? 1u : 0u) << c.typed;
        if (c.told) {
            EXPECT_EQ(boxes.shown[0].text, "错误的控制行");
            EXPECT_EQ(boxes.shown[0].caption, "Stovik");
            EXPECT_EQ(boxes.shown[0].type, zt::MB_OK);
        }
    }
}

}  // namespace locate_dialog_test
