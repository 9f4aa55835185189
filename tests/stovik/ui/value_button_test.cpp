// The panel's value buttons: what a double click opens and which entries they take.

#include "stovik/ui/value_button.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/timer.h>
#include <cstdint>
#include <functional>
#include <vector>

#include "libs/number/act_dlg.h"
#include "libs/number/core/action_pair.h"
#include "libs/number/core/keypad.h"
#include "libs/number/num_dlg.h"
#include "libs/simpanel/core/value_texts.h"
#include "platform/win/message_box.h"
#include "stovik/core/racking.h"
#include "stovik/ui/dialog_rock.h"
#include "tests/libs/number/modal_driver.h"
#include "tests/support/gui_harness.h"

namespace value_button_test {

using number_test::Press;
using stovik::CValueButton;

// A value button whose drawing a test can read back.
class ProbeButton : public CValueButton {
public:
    using CValueButton::CValueButton;

    // Runs DrawItem on a bitmap of the button's client size with state 0, so the pixels do not
    // depend on what the screen shows.
    wxImage Drawn() {
        wxBitmap bitmap(GetClientSize());
        {
            // The inner block ends the device context and so releases the bitmap before it is
            // converted.
            wxMemoryDC dc(bitmap);
            DrawItem(dc, wxRect(GetClientSize()), 0);
        }
        return bitmap.ConvertToImage();
    }
};

// 0xRRGGBB.
uint32_t PixelAt(const wxImage& image, int x, int y) {
    // Red 0xFF, green 0x64 and blue 0 give 0xFF6400. Each channel is widened before its shift.
    return (uint32_t{image.GetRed(x, y)} << 16) | (uint32_t{image.GetGreen(x, y)} << 8) |
           image.GetBlue(x, y);
}

// Whether the interior holds pixels of another colour than at its corner: the text.
bool DrawsText(const wxImage& image) {
    // The pixel at (2, 2) stands for the background. The loops leave out a two-pixel border on all
    // sides, so the outline is not taken for text.
    const uint32_t interior = PixelAt(image, 2, 2);
    for (int y = 2; y < image.GetHeight() - 2; ++y)
        for (int x = 2; x < image.GetWidth() - 2; ++x)
            if (PixelAt(image, x, y) != interior) return true;
    return false;
}

// The buttons on a panel of a frame on screen.
class ValueButtonTest : public ::testing::Test {
protected:
    ValueButtonTest()
        : m_frame(new wxFrame(nullptr, wxID_ANY, "panel")), m_panel(new wxPanel(m_frame)) {}
    // Destroying the frame also destroys the panel and its buttons, which are its child windows,
    // so the raw pointers in the fixture need no delete.
    ~ValueButtonTest() override { m_frame->Destroy(); }

    // Places the buttons in a row 90 pixels apart, at x = 10, 100 and so on, which leaves 10
    // pixels between them. Edits are logged with the button that reported them, so a test can tell
    // which one of a pair called back.
    ProbeButton* AddButton(int kind, int limit, const char* caption, int value) {
        auto* button = new ProbeButton(m_panel, wxID_ANY,
                                       wxPoint(10 + 90 * static_cast<int>(m_buttons.size()), 10),
                                       wxSize(80, 24));
        button->SetKind(kind);
        button->SetLimit(limit);
        button->SetCaption(caption);
        button->SetValue(value);
        button->onEdited = [this](CValueButton& b, int v) { m_edits.push_back({&b, v}); };
        m_buttons.push_back(button);
        return button;
    }

    bool Show() { return zt_test::ShowAt(m_frame, wxRect(100, 100, 400, 120)); }

    // Double-clicks `button` at `at` and runs `script` on the modal dialog of type
    // Dialog that opens; the script closes it. False when no such dialog opened.
    template <typename Dialog>
    bool DoubleClickInto(CValueButton* button, const wxPoint& at,
                         const std::function<void(Dialog&)>& script) {
        // Declared before the double click because that call does not return while a modal dialog
        // is open. The timer still fires inside the dialog's own event loop.
        wxTimer guard;  // ends a dialog the script could not close
        guard.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            for (wxWindow* top : wxTopLevelWindows)
                if (auto* dialog = dynamic_cast<wxDialog*>(top); dialog && dialog->IsModal())
                    dialog->EndModal(wxID_ABORT);
        });
        guard.StartOnce(zt_test::kHangLimitMs);
        bool looked = false, found = false;
        // Queued before the click, so that the modal loop started by the double click runs it once
        // the dialog is up. It looks for a modal window of the wanted type and hands it to the
        // script.
        wxTheApp->CallAfter([&] {
            looked = true;
            for (wxWindow* top : wxTopLevelWindows) {
                auto* dialog = dynamic_cast<Dialog*>(top);
                if (dialog == nullptr || !dialog->IsModal()) continue;
                found = true;
                script(*dialog);
                // The search stops here because the script has closed the dialog, and the window
                // list may have changed.
                return;
            }
        });
        zt_test::SendDoubleClick(button, at);
        // If no dialog opened, the callback may still be waiting. It refers to local variables, so
        // it has to run before this function returns.
        EXPECT_TRUE(zt_test::PumpUntil([&] { return looked; }));
        guard.Stop();
        return found;
    }

    // The defaulted comparison checks both button and value, which lets the tests compare whole
    // edit lists.
    struct Edit {
        CValueButton* button;
        int value;
        bool operator==(const Edit&) const = default;
    };

    wxFrame* m_frame;
    wxPanel* m_panel;
    std::vector<ProbeButton*> m_buttons;
    std::vector<Edit> m_edits;
};

TEST_F(ValueButtonTest, SpeedKeypadTakesEntriesUpToItsLimit) {
    ProbeButton* speed = AddButton(simpanel::kNumberWithLookup, 32, "速度", 5);
    ASSERT_TRUE(Show());
    const wxPoint click(12, 9);
    struct Case {
        std::vector<int> digits;
        int value;  // after OK
        std::vector<Edit> edits;
    };
    // The cases run in order on the same button. 40 is above the limit of 32, so OK leaves 5 and
    // reports no edit; 32 is the limit itself and is taken. The Cancel check below starts from
    // that 32.
    const Case cases[] = {
        {{4, 0}, 5, {}},  // beyond the limit: ignored
        {{3, 2}, 32, {{speed, 32}}},
    };
    for (const Case& c : cases) {
        m_edits.clear();
        std::string title;
        wxPoint openedAt;
        ASSERT_TRUE(DoubleClickInto<number::CNumDlg>(speed, click, [&](number::CNumDlg& dialog) {
            // Waits until the dialog has reached the clicked point, since its position may settle
            // only after it is shown. The position is stored here and compared after the dialog
            // has closed.
            zt_test::PumpUntil(
                [&] { return dialog.GetScreenPosition() == zt_test::ScreenPoint(speed, click); });
            openedAt = dialog.GetScreenPosition();
            title = dialog.GetTitle().utf8_string();
            for (int digit : c.digits) Press(&dialog, number::KeypadDigitId(digit));
            Press(&dialog, zt::IDOK);
        }));
        EXPECT_EQ(title, "速度(0-32)");
        EXPECT_EQ(openedAt, zt_test::ScreenPoint(speed, click));
        EXPECT_EQ(speed->GetValue(), c.value);
        EXPECT_EQ(m_edits, c.edits);
    }

    // Cancel changes nothing, whatever was typed.
    m_edits.clear();
    // 7 is within the limit, so only Cancel can be what keeps the value at 32.
    ASSERT_TRUE(DoubleClickInto<number::CNumDlg>(speed, click, [&](number::CNumDlg& dialog) {
        Press(&dialog, number::KeypadDigitId(7));
        Press(&dialog, zt::IDCANCEL);
    }));
    EXPECT_EQ(speed->GetValue(), 32);
    EXPECT_TRUE(m_edits.empty());
}

// "翻针,接针" on either button of a pair: the stitch button reads "翻针" in orange, the
// tuck button "接针" in yellow-green.
TEST_F(ValueButtonTest, ActionChosenOnEitherButtonShowsOnBoth) {
    ProbeButton* stitch = AddButton(simpanel::kStitchAction, stovik::kActionLimit, "", 1);
    ProbeButton* tuck = AddButton(simpanel::kTuckAction, stovik::kActionLimit, "", 1);
    // The links go both ways, so a choice made on either button can reach the other.
    stitch->SetLink(tuck);
    tuck->SetLink(stitch);
    ASSERT_TRUE(Show());
    // Serves both as the offset of the radio button from the first pair and as the value both
    // buttons must then hold.
    constexpr int kTransferReceive = 4;
    for (ProbeButton* clicked : {stitch, tuck}) {
        // Both go back to 1 on each pass; otherwise the second pass would start at 4 and prove
        // nothing. The log is cleared after that, so it holds just what the dialog causes.
        stitch->SetValue(1);
        tuck->SetValue(1);
        m_edits.clear();
        ASSERT_TRUE(DoubleClickInto<number::CActDlg>(
            clicked, wxPoint(20, 10), [&](number::CActDlg& dialog) {
                dialog.CheckRadioButton(number::kActionPairFirst,
                                        number::kActionPairFirst + number::kActionPairCount - 1,
                                        number::kActionPairFirst + kTransferReceive);
                Press(&dialog, zt::IDOK);
            }));
        EXPECT_EQ(stitch->GetValue(), kTransferReceive);
        EXPECT_EQ(tuck->GetValue(), kTransferReceive);
        // One edit is expected, from the clicked button. The linked button takes the value without
        // reporting an edit of its own.
        EXPECT_EQ(m_edits, (std::vector<Edit>{{clicked, kTransferReceive}}));

        // The wording is checked through FaceOf, because the pixel checks below can only tell that
        // some text was drawn.
        EXPECT_EQ(simpanel::FaceOf(stitch->GetKind(), stitch->GetValue(), stovik::RackingText).text,
                  "翻针");
        EXPECT_EQ(simpanel::FaceOf(tuck->GetKind(), tuck->GetValue(), stovik::RackingText).text,
                  "接针");
        const wxImage stitchDrawn = stitch->Drawn();
        const wxImage tuckDrawn = tuck->Drawn();
        // x = 0 halfway down the 24-pixel height lies on the left edge, while (1, 1) is the first
        // pixel inside the outline and shows the face colour.
        EXPECT_EQ(PixelAt(stitchDrawn, 0, 12), 0x000000u);  // the outline
        EXPECT_EQ(PixelAt(stitchDrawn, 1, 1), 0xFF6400u);
        EXPECT_EQ(PixelAt(tuckDrawn, 1, 1), 0x64FF00u);
        EXPECT_TRUE(DrawsText(stitchDrawn));
        EXPECT_TRUE(DrawsText(tuckDrawn));
    }
}

// A racking edited in the dialog, which opens with its lower right corner at the
// click, becomes the value, and the panel redraws its ruler at once.
TEST_F(ValueButtonTest, RackingDialogGivesTheValue) {
    ProbeButton* racking = AddButton(simpanel::kRacking, 32, "", 0xC000);
    ASSERT_TRUE(Show());
    int panelPaints = 0;
    // Counts the panel's paints; Skip lets the normal handling go on.
    m_panel->Bind(wxEVT_PAINT, [&](wxPaintEvent& event) {
        ++panelPaints;
        event.Skip();
    });
    using stovik::CDialogRock;
    const wxPoint click(30, 12);
    wxPoint corner;
    int count = 0, direction = 0, special = 0;
    int paintsAfterEdit = -1;
    // Replaces the handler set by AddButton, so it has to log the edit itself. It also notes how
    // many paints had happened when the edit arrived.
    racking->onEdited = [&](CValueButton&, int v) {
        m_edits.push_back({racking, v});
        paintsAfterEdit = panelPaints;
    };
    ASSERT_TRUE(DoubleClickInto<CDialogRock>(racking, click, [&](CDialogRock& dialog) {
        const wxPoint screen = zt_test::ScreenPoint(racking, click);
        // Position plus size is the lower right corner, which must come to rest on the clicked
        // point.
        zt_test::PumpUntil([&] { return dialog.GetScreenPosition() + dialog.GetSize() == screen; });
        corner = dialog.GetScreenPosition() + dialog.GetSize();
        // The three groups are read before anything is changed, to show how the starting value
        // 0xC000 is presented.
        count = dialog.GetCheckedRadioButton(CDialogRock::IDC_NEEDLES_FIRST,
                                             CDialogRock::IDC_NEEDLES_LAST);
        direction = dialog.GetCheckedRadioButton(CDialogRock::IDC_LEFT, CDialogRock::IDC_RIGHT);
        special = dialog.GetCheckedRadioButton(CDialogRock::IDC_SPECIAL_FIRST,
                                               CDialogRock::IDC_SPECIAL_LAST);
        dialog.CheckRadioButton(CDialogRock::IDC_LEFT, CDialogRock::IDC_RIGHT,
                                CDialogRock::IDC_RIGHT);
        // The first needle choice is "0", so an offset of 2 picks two needles. Together with right
        // and the last special choice this gives 0x8802, shown as "R2#".
        dialog.CheckRadioButton(CDialogRock::IDC_NEEDLES_FIRST, CDialogRock::IDC_NEEDLES_LAST,
                                CDialogRock::IDC_NEEDLES_FIRST + 2);
        dialog.CheckRadioButton(CDialogRock::IDC_SPECIAL_FIRST, CDialogRock::IDC_SPECIAL_LAST,
                                CDialogRock::IDC_SPECIAL_LAST);
        Press(&dialog, zt::IDOK);
    }));
    EXPECT_EQ(corner, zt_test::ScreenPoint(racking, click));
    EXPECT_EQ(count, CDialogRock::IDC_NEEDLES_FIRST);  // "0"
    EXPECT_EQ(direction, CDialogRock::IDC_LEFT);
    EXPECT_EQ(special, CDialogRock::IDC_SPECIAL_FIRST);  // "空"
    EXPECT_EQ(racking->GetValue(), 0x8802);
    EXPECT_EQ(m_edits, (std::vector<Edit>{{racking, 0x8802}}));
    EXPECT_EQ(simpanel::FaceOf(racking->GetKind(), racking->GetValue(), stovik::RackingText).text,
              "R2#");
    // Repainted after the panel took the edit.
    EXPECT_GT(panelPaints, paintsAfterEdit);
}

}  // namespace value_button_test
