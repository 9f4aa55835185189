// A simulation's course number under Xvfb: the main frame's mailbox message selects
// the course's rows in the active design, scrolls them into view and blinks them with
// the clock, and comes to the front unless asked not to.

#include <vector>

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include "korvane/app/korvane_document.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "libs/draw/raster.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/mailbox_peer.h"

namespace korvane {
namespace goto_course_test {

using zt_test::PumpUntil;

class CourseInFrame : public korvane_test::FrameWithDesign {
protected:
    // Rows enough that rows 3-5 lie off screen with the top of the design in view.
    CourseInFrame() : FrameWithDesign({.withTip = true, .rows = 300}) {}

    void SetUp() override {
        FrameWithDesign::SetUp();
        document_ = frame_->GetActiveDocument();
        ASSERT_NE(document_, nullptr);
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        Doc().LineTable() = {5, 5, 6, 6, 6, 7};
        ShowTop();
    }

    CKorvaneDoc& Doc() { return document_->Doc(); }
    void ShowTop() {
        view_->SetRowHighlight(0, 0, 0);
        view_->SetScrollTarget(0, 0);
        ASSERT_FALSE(RowPartlyInView(5));
    }
    // Whether the whole row lies inside the pattern view.
    bool RowInView(int row) const {
        const int s = document_->Doc().GetCellSize();
        const int top = (document_->Doc().GetHeight() - row) * s - view_->GetScrollTarget().y;
        return top >= 0 && top + s <= view_->GetClientSize().y;
    }
    bool RowPartlyInView(int row) const {
        const int s = document_->Doc().GetCellSize();
        const int top = (document_->Doc().GetHeight() - row) * s - view_->GetScrollTarget().y;
        return top + s > 0 && top < view_->GetClientSize().y;
    }
    std::vector<int> Highlight() const {
        const PatternViewState& state = view_->State();
        return {state.highlightFirst, state.highlightLast, state.highlightBlink};
    }
    // The view paints now; the colour of the middle of a cell of column 4.
    uint32_t PaintedRow(int row) {
        wxBitmap bitmap(view_->GetClientSize(), 24);
        wxMemoryDC dc(bitmap);
        view_->OnDraw(dc);
        const int s = Doc().GetCellSize();
        const wxPoint scroll = view_->GetScrollTarget();
        return view_->LastFrame().At(3 * s + s / 2 - scroll.x, (Doc().GetHeight() - row) * s + s / 2 - scroll.y);
    }

    CKorvaneDocument* document_ = nullptr;
    CKorvaneView* view_ = nullptr;
};

TEST_F(CourseInFrame, ACourseSelectsItsRowsAndScrollsThemIntoView) {
    frame_->OnCopyData(1, std::vector<uint8_t>{6, 0});
    EXPECT_EQ(Highlight(), (std::vector<int>{3, 5, 0}));
    // Whole, not partly behind the pattern's horizontal scroll bar.
    EXPECT_TRUE(RowInView(3));
    EXPECT_TRUE(RowInView(4));
    EXPECT_TRUE(RowInView(5));
    // The strip view stands level with the pattern.
    auto* strip = dynamic_cast<COptView*>(page_->GetView(8));
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetScrollTargetY(), view_->GetScrollTarget().y);

    // Courses without rows, and a course of one byte, select nothing and stay put.
    const std::vector<std::vector<uint8_t>> nothing{{8, 0}, {4, 0}, {6}};
    for (const std::vector<uint8_t>& bytes : nothing) {
        ShowTop();
        frame_->OnCopyData(1, bytes);
        EXPECT_EQ(Highlight(), (std::vector<int>{0, 0, 0})) << int(bytes[0]);
        EXPECT_EQ(view_->GetScrollTarget().y, 0) << int(bytes[0]);
    }
}

TEST_F(CourseInFrame, DwDataThreeSelectsWithoutComingToTheFront) {
    // Another window over part of the frame, and the frame smaller than the display.
    const wxRect workArea = wxDisplay(0u).GetClientArea();
    frame_->SetSize(wxRect(workArea.x, workArea.y, 900, 700));
    ASSERT_TRUE(PumpUntil([&] { return frame_->GetSize() == wxSize(900, 700); }));
    auto* cover = new wxFrame(nullptr, wxID_ANY, "cover", wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    (new wxPanel(cover))->SetBackgroundColour(*wxRED);
    ASSERT_TRUE(zt_test::ShowAt(cover, wxRect(workArea.x + 300, workArea.y + 300, 200, 200)));
    const auto covered = [&] { return zt_test::SampleScreen(workArea.x + 400, workArea.y + 400) == 0xFF0000; };
    ASSERT_TRUE(PumpUntil(covered));

    frame_->OnCopyData(3, std::vector<uint8_t>{6, 0});
    EXPECT_EQ(Highlight(), (std::vector<int>{3, 5, 0}));
    zt_test::PumpFor(200);
    EXPECT_EQ(frame_->GetSize(), wxSize(900, 700));
    EXPECT_TRUE(covered());

    // dwData 1 fills the display and raises the frame over the other window; one data
    // byte does that and nothing else.
    ShowTop();
    frame_->OnCopyData(1, std::vector<uint8_t>{6});
    EXPECT_TRUE(PumpUntil([&] { return !covered(); }));
    EXPECT_EQ(frame_->GetRect(), workArea);
    EXPECT_EQ(Highlight(), (std::vector<int>{0, 0, 0}));
    cover->Destroy();
}

TEST_F(CourseInFrame, TheBandBlinksWithTheClockAndEndsAfterItsThirteenthBlink) {
    frame_->OnCopyData(3, std::vector<uint8_t>{6, 0});
    ASSERT_EQ(Highlight(), (std::vector<int>{3, 5, 0}));
    // The frame's clock ticks the active design's view once a second.
    ASSERT_TRUE(PumpUntil([&] { return view_->State().highlightBlink > 0; }, 2500));

    // Odd counts show the white band over the rows, even ones hide it.
    view_->SetRowHighlight(3, 5, 0);
    view_->TickRowHighlight();
    EXPECT_EQ(PaintedRow(4), draw::kWhite);
    EXPECT_NE(PaintedRow(6), draw::kWhite);
    view_->TickRowHighlight();
    EXPECT_NE(PaintedRow(4), draw::kWhite);
    for (int count = 3; count <= 13; ++count) view_->TickRowHighlight();
    EXPECT_EQ(Highlight(), (std::vector<int>{3, 5, 13}));
    EXPECT_EQ(PaintedRow(4), draw::kWhite);
    view_->TickRowHighlight();
    EXPECT_EQ(Highlight(), (std::vector<int>{0, 0, 0}));
    EXPECT_NE(PaintedRow(4), draw::kWhite);

    // Without rows a count left over goes back to 0.
    view_->SetRowHighlight(0, 0, 5);
    view_->TickRowHighlight();
    EXPECT_EQ(Highlight(), (std::vector<int>{0, 0, 0}));
}

TEST_F(CourseInFrame, ASimulationsCourseComesThroughTheMailbox) {
    // The peer sends its text's bytes: "66" is course 0x3636.
    Doc().LineTable() = {0x3635, 0x3636, 0x3636, 0x3637};
    zt_test::MailboxPeer peer({"-", MailboxName(), "1", "66", "4000"});
    ASSERT_TRUE(peer.Started());
    ASSERT_TRUE(PumpUntil([&] { return peer.Printed("sent 0 0"); }, 5000)) << peer.Output();
    // The clock may have ticked the band since.
    EXPECT_EQ(view_->State().highlightFirst, 2);
    EXPECT_EQ(view_->State().highlightLast, 3);
}

}  // namespace goto_course_test
}  // namespace korvane
