#include "platform/ui/mfc/zt_form_view.h"

#include <algorithm>

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "tests/support/gui_harness.h"

namespace zt_form_view_test {

// A form of 300 × 200 pixels (its controls' best size) in a frame whose view is larger
// or smaller than the form.
class ZtFormViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ =
            new wxFrame(nullptr, wxID_ANY, "form", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
        view_ = new zt::ui::ZtFormView(frame_, wxID_ANY, nullptr);
        form_ = new wxPanel(view_);
        form_->SetMinSize(wxSize(300, 200));
        view_->SetForm(form_);
    }
    void TearDown() override {
        frame_->Destroy();
        zt_test::PumpUntil([] { return wxTopLevelWindows.IsEmpty(); }, 2000);
    }
    // Shows the frame with a view of `size` and waits until the view has it.
    void ShowView(const wxSize& size) {
        ASSERT_TRUE(zt_test::ShowAt(frame_, wxRect(wxPoint(100, 100), size)));
        view_->SetSize(0, 0, size.x, size.y);
        ASSERT_TRUE(zt_test::PumpUntil([&] { return view_->GetSize() == size; }));
    }

    wxFrame* frame_ = nullptr;
    zt::ui::ZtFormView* view_ = nullptr;
    wxPanel* form_ = nullptr;
};

TEST_F(ZtFormViewTest, ALargerViewIsCoveredByTheFormWithoutScrollBars) {
    ShowView(wxSize(500, 400));
    EXPECT_TRUE(zt_test::PumpUntil([&] { return view_->GetClientSize() == view_->GetSize(); }));
    EXPECT_EQ(form_->GetRect(), wxRect(0, 0, 500, 400));
    EXPECT_EQ(view_->GetMaxScrollPosition(), wxPoint(0, 0));
}

TEST_F(ZtFormViewTest, ASmallerViewScrollsOverTheWholeFormWhichKeepsItsSize) {
    ShowView(wxSize(200, 150));
    EXPECT_TRUE(zt_test::PumpUntil(
        [&] { return view_->GetClientSize().y < 150 && view_->GetClientSize().x < 200; }));
    const wxSize client = view_->GetClientSize();
    EXPECT_EQ(view_->GetMaxScrollPosition(), wxPoint(300 - client.x, 200 - client.y));
    // Every position moves the form, 1 (a place of -1) included.
    for (const wxPoint& at : {wxPoint(1, 1), wxPoint(7, 0), wxPoint(1000, 1000), wxPoint(0, 0)}) {
        view_->ScrollToPosition(at);
        const wxPoint expected(std::min(at.x, 300 - client.x), std::min(at.y, 200 - client.y));
        EXPECT_EQ(view_->GetScrollPosition(), expected);
        EXPECT_EQ(form_->GetRect(), wxRect(-expected, wxSize(300, 200))) << at.x;
    }
}

}  // namespace zt_form_view_test
