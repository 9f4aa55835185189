// The main frame in this process: its bars around the view, the project sent to its
// title or its mailbox, a damaged file set, and the jump to a control line.

#include <filesystem>

#include <wx/display.h>

#include "dezad/core/buildup_pens.h"
#include "dezad/ui/buildup_document.h"
#include "dezad/ui/buildup_view.h"
#include "dezad/ui/header_bar.h"
#include "dezad/ui/info_bar.h"
#include "dezad/ui/needle_ruler_bar.h"
#include "dezad/ui/row_ruler_bar.h"
#include "platform/ipc/mailbox.h"
#include "platform/ui/mailbox_source.h"
#include "tests/dezad/ui/dezad_frame.h"
#include "tests/dezad/ui/dezad_projects.h"
#include "tests/integration/compiled_project.h"

namespace dezad_test {
namespace ui_frame_test {

// Pixels of the cache in the pen colour of carrier 1.
int CarrierOnePixels(const draw::Raster& frame) {
    const uint32_t pen = dezad::ProgramPens().CarrierColour(1);
    int n = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) n += frame.At(x, y) == pen;
    return n;
}

int PixelsOf(const draw::Raster& frame, uint32_t colour) {
    int n = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) n += frame.At(x, y) == colour;
    return n;
}

// What the design program sends for a double-clicked pattern row: the line, 16 bits.
void SendLine(uint32_t dwData, int line) {
    const uint8_t bytes[2] = {static_cast<uint8_t>(line & 0xFF), static_cast<uint8_t>(line >> 8)};
    EXPECT_EQ(zt::ui::SendCopyData(dezad::kBuildupTipMailbox, dwData, bytes, 5000), zt::SendResult::Delivered);
}

TEST_F(DezadFrame, TheBarsSitAroundTheViewWithoutAMenu) {
    EXPECT_EQ(frame_->GetMenuBar(), nullptr);
    const wxSize client = frame_->GetClientSize();
    const wxRect ruler = frame_->GetRowRuler()->GetRect();
    const wxRect view = frame_->GetView()->GetRect();
    const wxRect panel = frame_->GetInfoBar()->GetRect();
    const wxRect header = frame_->GetHeaderBar()->GetRect();
    const wxRect needles = frame_->GetNeedleRuler()->GetRect();
    // The panel on the right, the whole height.
    EXPECT_EQ(panel, wxRect(client.x - 96, 0, 96, client.y));
    // The row ruler left of the view, level with it.
    EXPECT_EQ(ruler, wxRect(0, 0, 96, view.height));
    EXPECT_EQ(view.x, 96);
    EXPECT_EQ(view.GetRight() + 1, panel.x);
    // The header bar under the ruler, the needle ruler under the view in the same row.
    EXPECT_EQ(header, wxRect(0, view.GetBottom() + 1, 96, 30));
    EXPECT_EQ(needles, wxRect(96, header.y, view.width, 30));
    EXPECT_EQ(header.GetBottom() + 1, client.y);
}

// What the design program does after a compile: the project's path to the title.
TEST_F(DezadFrame, ACompiledDesignSentToTheTitleShowsItsPassesAndADamagedSetKeepsThem) {
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    EXPECT_EQ(Title(), "Dezad");
    EXPECT_TRUE(zt::MailboxExists("Dezad"));
    ASSERT_EQ(CarrierOnePixels(frame_->GetView()->LastFrame()), 0);

    const std::string path = project.base + ".sch";
    SendFromPeer("Dezad", 0, path);
    EXPECT_EQ(Title(), "Dezad[" + path + "]");
    EXPECT_TRUE(boxes_.shown.empty());
    const dezad::BuildupPicture& picture = frame_->GetDocument().Core().Picture();
    EXPECT_EQ(picture.grid.Width(), project.width);
    EXPECT_EQ(static_cast<int>(picture.passes.size()), project.conLines);
    const draw::Raster loaded = frame_->GetView()->LastFrame();
    EXPECT_GT(CarrierOnePixels(loaded), 0);
    // The design program's title lookup fails from now on.
    EXPECT_FALSE(frame_->IsTitleListening());
    EXPECT_FALSE(zt::MailboxExists("Dezad"));

    // A truncated control file: the message, and the open project stays.
    const std::string con = project.base + ".con";
    std::filesystem::resize_file(con, std::filesystem::file_size(con) - 1);
    SendFromPeer(dezad::kBuildupTipMailbox, 2, path);
    ASSERT_EQ(boxes_.shown.size(), 1u);
    EXPECT_EQ(boxes_.shown[0].text, "读取控制文件失败\n" + con);
    EXPECT_EQ(boxes_.shown[0].caption, "信息");
    EXPECT_EQ(Title(), "Dezad[" + path + "]");
    EXPECT_EQ(static_cast<int>(frame_->GetDocument().Core().Picture().passes.size()), project.conLines);
    EXPECT_EQ(frame_->GetView()->LastFrame(), loaded);
}

TEST_F(DezadFrame, OnlyAnExistingProjectFileIsOpened) {
    const std::string path = WriteFourSystemProject(projects_ / "four");
    SendFromPeer(dezad::kBuildupTipMailbox, 2, path);
    ASSERT_EQ(Title(), "Dezad[" + path + "]");
    std::filesystem::create_directories(projects_ / "folder.sch");
    for (const std::string& other : {projects_ / "missing.sch", projects_ / "four.dat", projects_ / "folder.sch",
                                     std::string()}) {
        SendFromPeer(dezad::kBuildupTipMailbox, 2, other);
        EXPECT_EQ(Title(), "Dezad[" + path + "]") << other;
    }
    EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(DezadFrame, ALineWithDwData1BringsTheFrameForwardAndBlinksItsRowTenTicks) {
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    SendFromPeer(dezad::kBuildupTipMailbox, 2, project.base + ".sch");
    dezad::CBuildupView* view = frame_->GetView();
    const int scrollY = view->Geometry().scrollY;
    ASSERT_FALSE(view->IsTimerRunning(dezad::kBlinkTimer));

    const wxSize display = wxDisplay(0u).GetClientArea().GetSize();
    SendLine(1, 1);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return frame_->GetSize() == display; }));
    // Line 1 is pass 0: ruler row 20, the scroll position kept.
    EXPECT_EQ(frame_->GetRowRuler()->SelectedRow(), 20);
    EXPECT_EQ(view->Geometry().scrollY, scrollY);
    ASSERT_TRUE(view->IsTimerRunning(dezad::kBlinkTimer));
    EXPECT_EQ(view->GetTimerInterval(dezad::kBlinkTimer), 1000u);

    // The ticks by hand: blue on odd ticks, off on even ones, stopped after the tenth.
    view->KillTimer(dezad::kBlinkTimer);
    const uint32_t blue = draw::Xrgb(0, 0, 255);
    for (int tick = 1; tick <= 10; ++tick) {
        view->OnTimer(dezad::kBlinkTimer);
        const bool on = tick % 2 == 1 && tick < 10;
        EXPECT_EQ(view->Blink().On(), on) << tick;
        EXPECT_EQ(PixelsOf(view->LastFrame(), blue) > 0, on) << tick;
    }
    EXPECT_FALSE(view->IsTimerRunning(dezad::kBlinkTimer));
}

TEST_F(DezadFrame, ALineWithDwData3JumpsWithoutBringingTheFrameForward) {
    const std::string path = WriteFourSystemProject(projects_ / "four");
    SendFromPeer(dezad::kBuildupTipMailbox, 2, path);
    ASSERT_EQ(Title(), "Dezad[" + path + "]");
    // Line 2's first pass is pass 2, index 1: ruler row 19.
    SendLine(3, 2);
    EXPECT_EQ(frame_->GetRowRuler()->SelectedRow(), 19);
    EXPECT_TRUE(frame_->GetView()->IsTimerRunning(dezad::kBlinkTimer));
    // A line the project does not hold changes nothing.
    SendLine(3, 3);
    EXPECT_EQ(frame_->GetRowRuler()->SelectedRow(), 19);
    zt_test::PumpFor(100);
    EXPECT_EQ(frame_->GetSize(), wxSize(1000, 700));
}

TEST_F(DezadFrame, ARulerClickShowsThePassOfTheRowInThePanel) {
    const std::string path = WriteFourSystemProject(projects_ / "four");
    SendFromPeer(dezad::kBuildupTipMailbox, 2, path);
    dezad::CBuildupView* view = frame_->GetView();
    // The top pass, pass index 4, made by line 2.
    const int row = view->Geometry().RowOfPass(4);
    dezad::CRowRulerBar* ruler = frame_->GetRowRuler();
    zt_test::SendClick(ruler, wxPoint(10, row * 30 - ruler->ScrollOffset() + 15));
    EXPECT_EQ(ruler->SelectedRow(), row);
    EXPECT_EQ(ruler->RowLabels()[static_cast<size_t>(row)].wLine, 2);
    EXPECT_EQ(frame_->GetInfoBar()->Values()[0], "7");
    // An empty row clears the panel.
    zt_test::SendClick(ruler, wxPoint(10, (row - 1) * 30 - ruler->ScrollOffset() + 15));
    for (const std::string& value : frame_->GetInfoBar()->Values()) EXPECT_EQ(value, "0");
}

}  // namespace ui_frame_test
}  // namespace dezad_test
