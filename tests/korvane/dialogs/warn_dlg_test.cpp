// The warnings dialog of the pattern view (command 33003), its overview, and the main
// frame's panorama (32609), on a 30 x 400 design whose rows have their own codes.

#include "korvane/dialogs/warn_dlg.h"

#include <gtest/gtest.h>

#include <wx/display.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/overview_dlg.h"
#include "korvane/document/app_helpers.h"
#include "korvane/frame/core/display_flags.h"
#include "korvane/view/core/code_blink.h"
#include "korvane/view/core/overview_map.h"
#include "korvane/view/core/pattern_geometry.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/opt_view.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"

namespace korvane {
namespace warn_dlg_test {

using zt_test::PumpUntil;

// The view, the overviews and the list name one cell in different units, so the tests convert
// between them. Design rows count from 1 at the bottom, while scroll positions and overview pixels
// count from the top.
constexpr int kWarnPreview = 33003;
constexpr int kRows = 400;

// Row r of the design holds code r % 7 + 1, so that every scroll shows other colours.
uint8_t CodeOfRow(int row) { return static_cast<uint8_t>(row % 7 + 1); }

// Gives each test a painted pattern view, the strip view beside it and three warnings in the
// document. The helpers drive the dialog through window events, so the handlers run as they do for
// a user, and results are read back from the view's state, its scroll target and the painted
// frames.
class WarnDlgTest : public korvane_test::FrameWithDesign {
protected:
    WarnDlgTest() : FrameWithDesign({.rows = kRows}) {}

    // Order matters: the views must be found before Doc() can be used, since it reaches the
    // document through view_. A failed ASSERT here makes gtest skip the test body, so the tests
    // use view_ and strip_ without checking them again.
    void SetUp() override {
        FrameWithDesign::SetUp();
        view_ = dynamic_cast<CKorvaneView*>(page_->GetView(4));
        ASSERT_NE(view_, nullptr);
        strip_ = dynamic_cast<COptView*>(page_->GetView(8));
        ASSERT_NE(strip_, nullptr);
        CKorvaneDoc& doc = Doc();
        for (int r = 1; r <= doc.GetHeight(); ++r)
            for (int c = 1; c <= doc.GetWidth(); ++c)
                doc.GetPlane(0)[(r - 1) * doc.GetRowStride() + c - 1] = CodeOfRow(r);
        // Kinds 0, 2 and an unknown 7, as a compile leaves them.
        doc.Warnings() = {{5, 30, 0}, {12, 200, 2}, {20, 350, 7}};
        // The plane and the warnings were written straight into the document, so the views have to
        // be told. Waiting for a frame as wide as the client area ensures that LastFrame() holds a
        // painted picture before a test begins.
        view_->GetDocument()->UpdateAllViews(nullptr);
        ASSERT_TRUE(PumpUntil([&] { return view_->LastFrame().width() == view_->GetClientSize().x; }));
    }

    CKorvaneDoc& Doc() { return dynamic_cast<CKorvaneDocument*>(view_->GetDocument())->Doc(); }

    // Command 33003 as the information window's "..." sends it: routed to the active view.
    CWarnDlg* Preview() {
        // The checks here are EXPECTs because gtest's ASSERT macros need a function that returns
        // void. Callers therefore test the returned pointer themselves before they go on.
        EXPECT_TRUE(zt::ui::SendCommand(kWarnPreview, frame_));
        CWarnDlg* dialog = view_->GetWarnDlg();
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) return nullptr;
        EXPECT_TRUE(PumpUntil([&] { return dialog->IsShownOnScreen(); }));
        // The preview's repaint gave the overview its thumbnail.
        EXPECT_TRUE(PumpUntil([&] { return dialog->GetOverview()->GetDesignWidth() == 30; }));
        return dialog;
    }

    // Reads the texts back from the list control, not from the document, so the result shows
    // filtering, line order and column order together.
    static std::vector<std::vector<std::string>> ListedLines(const CWarnDlg& dialog) {
        std::vector<std::vector<std::string>> lines;
        const zt::ui::ZtListCtrl& list = *dialog.GetList();
        for (long line = 0; line < list.GetItemCount(); ++line)
            lines.push_back({list.GetItemText(line, 0), list.GetItemText(line, 1), list.GetItemText(line, 2)});
        return lines;
    }

    static void ChooseKind(CWarnDlg& dialog, int selection) {
        auto* combo = dynamic_cast<wxChoice*>(dialog.GetDlgItem(CWarnDlg::IDC_KIND));
        ASSERT_NE(combo, nullptr);
        combo->SetSelection(selection);
        // wxChoice::SetSelection changes the shown item without sending an event. The choice event
        // is therefore built and processed by hand, or the dialog's handler would not run and the
        // list would keep its old lines.
        wxCommandEvent event(wxEVT_CHOICE, CWarnDlg::IDC_KIND);
        event.SetEventObject(combo);
        event.SetInt(selection);
        combo->ProcessWindowEvent(event);
    }

    static void ClickLine(CWarnDlg& dialog, long line) {
        zt::ui::ZtListCtrl& list = *dialog.GetList();
        wxRect cell;
        // GetCellRect answers in the coordinates of the whole list control, but the click goes to
        // its inner main window. Subtracting that window's position converts between the two. A
        // line that does not exist ends the helper here, without ending the calling test.
        ASSERT_TRUE(list.GetCellRect(line, 0, cell));
        const wxPoint inList(cell.x + cell.width / 2, cell.y + cell.height / 2);
        zt_test::SendClick(list.MainWindow(), inList - list.MainWindow()->GetPosition());
    }

    static long SelectedLine(const CWarnDlg& dialog) {
        // Starting from -1 searches from the first line, and -1 also comes back when no line is
        // selected, so the tests compare with -1 for "nothing selected".
        return dialog.GetList()->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    }

    // The pattern view's vertical scroll when the overview centres the cell at (x, y),
    // clamped to the design as the view does.
    int ScrollFor(const COverviewDlg& overview, int x, int y) const {
        const wxSize client = view_->GetClientSize();
        const int s = view_->GetCellSize();
        // Takes the pixel in the overview to a scroll offset in the view, then limits it to the
        // design's full height of kRows * s pixels. The product is formed in 64 bits, as
        // ClampScroll is given it.
        const zt::POINT target = JumpScroll(x, y, overview.GetThumbnailSize(), 30, kRows, s, kRows, client.x, client.y);
        return ClampScroll(target.y, int64_t{kRows} * s, client.y);
    }

    CKorvaneView* view_ = nullptr;
    COptView* strip_ = nullptr;
};

using LineTexts = std::vector<std::vector<std::string>>;

// The warnings are stored as column, row, kind but listed as row, column, text, so {5, 30, 0}
// becomes "30", "5" and the text of kind 0. Kind 7 has no text and still gets a line, with an
// empty third column.
TEST_F(WarnDlgTest, PreviewListsEveryWarningAndTheKindsFilterThem) {
    CWarnDlg* dialog = Preview();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetTitle().utf8_string(), "危险针法");
    auto* combo = dynamic_cast<wxChoice*>(dialog->GetDlgItem(CWarnDlg::IDC_KIND));
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->GetCount(), 5u);
    const char* items[] = {"全部警告", "挂针(未翻针)", "色码未定义(无动作)", "长虚线(勾线困难)",
                           "摇床*位撞针(前后同时出针)"};
    for (unsigned i = 0; i < 5; ++i) EXPECT_EQ(combo->GetString(i).utf8_string(), items[i]);
    EXPECT_EQ(combo->GetSelection(), 0);

    const LineTexts all = {{"30", "5", "挂针(未翻针)"}, {"200", "12", "长虚线(勾线困难)"}, {"350", "20", ""}};
    EXPECT_EQ(ListedLines(*dialog), all);
    struct Case {
        int selection;
        LineTexts lines;
    } cases[] = {{1, {all[0]}}, {2, {}}, {3, {all[1]}}, {4, {}}, {0, all}};
    // Selection 0 shows everything and selection n shows kind n - 1: selection 3 leaves the
    // warning of kind 2, while 2 and 4 find none. Kind 7 appears under selection 0 alone. Going
    // back to 0 last proves that filtering loses no warnings.
    for (const Case& c : cases) {
        ChooseKind(*dialog, c.selection);
        EXPECT_EQ(ListedLines(*dialog), c.lines) << "selection " << c.selection;
    }
}

// Opening the preview again must start afresh. The filter set to kind 0 would leave one line, so
// four lines show both that the filter was reset and that the new warning was read. Three columns
// show that a second opening does not add the headings again.
TEST_F(WarnDlgTest, ASecondPreviewKeepsThreeColumnsAndTheFirstKind) {
    CWarnDlg* dialog = Preview();
    ASSERT_NE(dialog, nullptr);
    ChooseKind(*dialog, 1);
    dialog->Hide();
    Doc().Warnings().push_back({3, 4, 1});
    dialog = Preview();
    ASSERT_NE(dialog, nullptr);
    zt::ui::ZtListCtrl& list = *dialog->GetList();
    ASSERT_EQ(list.GetColumnCount(), 3);
    const char* titles[] = {"行", "针", "说明"};
    const int widths[] = {40, 40, 143};
    for (int c = 0; c < 3; ++c) {
        wxListItem column;
        column.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_WIDTH);
        ASSERT_TRUE(list.GetColumn(c, column));
        EXPECT_EQ(column.GetText().utf8_string(), titles[c]);
        EXPECT_EQ(column.GetWidth(), widths[c]);
    }
    EXPECT_EQ(dialog->GetKindSelection(), 0);
    EXPECT_EQ(list.GetItemCount(), 4);
    EXPECT_EQ(list.GetItemText(3, 2), "色码未定义(无动作)");
}

TEST_F(WarnDlgTest, AClickOnALineMarksItsCellWhichBlinks) {
    CWarnDlg* dialog = Preview();
    ASSERT_NE(dialog, nullptr);
    // Taken before the click, so that the later check can tell a real scroll from a view that
    // already stood there.
    const int before = view_->GetScrollTarget().y;
    ClickLine(*dialog, 1);
    EXPECT_EQ(view_->State().locatedCell.x, 12);
    EXPECT_EQ(view_->State().locatedCell.y, 200);
    EXPECT_EQ(view_->State().blinkWord & kBlinkLocatedMask, 1u);
    EXPECT_TRUE(view_->IsTimerRunning(kBlinkTimer));
    // The view scrolled to the warning's row, and the strip view with it.
    EXPECT_NE(view_->GetScrollTarget().y, before);
    const int s = view_->GetCellSize();
    // Row 1 is at the bottom, so row 200 lies (400 - 200) * s pixels below the top of the design.
    // The middle of the client area may miss that by two cells, which leaves room for rounding in
    // the overview's coarser pixels.
    const int middle = view_->GetScrollTarget().y + view_->GetClientSize().y / 2;
    EXPECT_LE(std::abs(middle - (kRows - 200) * s), 2 * s) << "row 200 is in the middle of the view";
    EXPECT_EQ(strip_->GetScrollTargetY(), view_->GetScrollTarget().y);
    // A click below the lines reads nothing.
    const zt::POINT marked = view_->State().locatedCell;
    zt::ui::ZtListCtrl& list = *dialog->GetList();
    // Three pixels above the lower edge is below the three listed lines. The located cell must
    // stay as the previous click left it.
    zt_test::SendClick(list.MainWindow(), wxPoint(5, list.MainWindow()->GetClientSize().y - 3));
    EXPECT_EQ(view_->State().locatedCell.x, marked.x);
    EXPECT_EQ(view_->State().locatedCell.y, marked.y);
}

// Column and row are clamped separately, to 1..30 and 1..400: (-4, 7) becomes (1, 7), and (31,
// 401) becomes (30, 400). Unlike a click on a line, JumpToCell marks the cell and starts the
// blinking but leaves the scroll alone.
TEST_F(WarnDlgTest, JumpToCellClampsToTheDesign) {
    struct Case {
        int column, row, x, y;
    } cases[] = {{0, 0, 1, 1}, {-4, 7, 1, 7}, {31, 401, 30, 400}, {12, 200, 12, 200}};
    for (const Case& c : cases) {
        const int scroll = view_->GetScrollTarget().y;
        view_->JumpToCell(c.column, c.row);
        EXPECT_EQ(view_->State().locatedCell.x, c.x) << c.column << "," << c.row;
        EXPECT_EQ(view_->State().locatedCell.y, c.y) << c.column << "," << c.row;
        EXPECT_EQ(view_->State().blinkWord & kBlinkLocatedMask, 1u);
        EXPECT_TRUE(view_->IsTimerRunning(kBlinkTimer));
        EXPECT_EQ(view_->GetScrollTarget().y, scroll) << "the view does not scroll";
    }
}

TEST_F(WarnDlgTest, AClickOnTheOverviewNearAPointSelectsItsLineFartherOnlyScrolls) {
    CWarnDlg* dialog = Preview();
    ASSERT_NE(dialog, nullptr);
    COverviewDlg* overview = dialog->GetOverview();
    // A copy, because the test later clicks where the second point was after a filter has hidden
    // it.
    const std::vector<WarnPoint> points = overview->GetWarnPoints();
    ASSERT_EQ(points.size(), 3u);
    const OverviewSize size = overview->GetThumbnailSize();
    // The column scales directly, and the row is measured up from the bottom edge. With a
    // thumbnail 300 pixels high, row 200 would give 300 - 200 * 300 / 400 = 150. The divisions are
    // integer ones, so the expected values must be computed in this same order.
    EXPECT_EQ(points[1], (WarnPoint{static_cast<int16_t>(12 * size.width / 30),
                                    static_cast<int16_t>(size.height - 200 * size.height / kRows), 2}));

    // 4 pixels to the right of the point: no line, but the view scrolls there.
    const wxPoint far(points[1].x + 4, points[1].y);
    zt_test::SendClick(overview, far);
    EXPECT_EQ(SelectedLine(*dialog), -1);
    // No warning has been located yet, so the cell still has its initial -1. The click moved the
    // views without marking anything.
    EXPECT_EQ(view_->State().locatedCell.x, -1);
    EXPECT_EQ(view_->GetScrollTarget().y, ScrollFor(*overview, far.x, far.y));
    EXPECT_EQ(strip_->GetScrollTargetY(), view_->GetScrollTarget().y);

    // 3 pixels to the right: the warning's line and its cell.
    zt_test::SendClick(overview, wxPoint(points[1].x + 3, points[1].y));
    EXPECT_EQ(SelectedLine(*dialog), 1);
    EXPECT_EQ(view_->State().locatedCell.x, 12);
    EXPECT_EQ(view_->State().locatedCell.y, 200);
    EXPECT_TRUE(view_->IsTimerRunning(kBlinkTimer));

    // Under a filter that hides it, the point is neither drawn nor hit.
    ChooseKind(*dialog, 1);
    ASSERT_TRUE(PumpUntil([&] { return overview->LastFrame().width() == size.width; }));
    // Marks a cell far from the warning at (12, 200) first. If the click on the hidden point still
    // hit it, the row would change from 1 to 200.
    view_->JumpToCell(1, 1);
    zt_test::SendClick(overview, wxPoint(points[1].x, points[1].y));
    EXPECT_EQ(SelectedLine(*dialog), -1);
    EXPECT_EQ(view_->State().locatedCell.y, 1);
}

TEST_F(WarnDlgTest, TheOverviewShowsThePatternThePointsOfTheKindAndTheMarker) {
    CWarnDlg* dialog = Preview();
    ASSERT_NE(dialog, nullptr);
    COverviewDlg* overview = dialog->GetOverview();
    const OverviewSize size = overview->GetThumbnailSize();
    ASSERT_TRUE(PumpUntil([&] { return overview->LastFrame().width() == size.width; }));
    const draw::Raster& frame = overview->LastFrame();
    const auto colour = [](int row) { return draw::XrgbFromColorRef(GetColorTable()[CodeOfRow(row)]); };
    // The bottom pixel row shows row 1, the top one row b·(H-1)/H + 1.
    EXPECT_EQ(frame.At(size.width - 1, size.height - 1), colour(1));
    // For a height of 300 the top pixel row would show row 400 * 299 / 300 + 1 = 399, not 400,
    // because the division drops the fraction. The checked column is the right edge, away from the
    // points, whose furthest column is 20 of 30.
    EXPECT_EQ(frame.At(size.width - 1, 0), colour(kRows * (size.height - 1) / size.height + 1));
    const WarnPoint point = overview->GetWarnPoints()[0];
    EXPECT_EQ(frame.At(point.x - 1, point.y), draw::kWhite);

    // Kind 2 only: the first point (kind 0) goes.
    ChooseKind(*dialog, 3);
    // The repaint comes after the choice, so the pixel is polled from the latest frame until the
    // white of the point is gone.
    EXPECT_TRUE(PumpUntil([&] { return overview->LastFrame().At(point.x - 1, point.y) != draw::kWhite; }));

    // The marker stands where the view looks; moving without a button moves only it.
    const zt::RECT marker = overview->GetMarker();
    EXPECT_EQ(marker.right - marker.left, 6);
    const int scroll = view_->GetScrollTarget().y;
    zt_test::SendMouse(overview, wxEVT_MOTION, wxPoint(10, 10));
    // The marker reaches 3 pixels to each side of the pointer, so a pointer at 10 puts its left
    // and top edges at 7 and gives it the width of 6 checked above.
    EXPECT_EQ(overview->GetMarker().left, 7);
    EXPECT_EQ(overview->GetMarker().top, 7);
    EXPECT_EQ(view_->GetScrollTarget().y, scroll);
    EXPECT_TRUE(PumpUntil([&] { return overview->LastFrame().At(7, 7) == draw::kWhite; }));
}

TEST_F(WarnDlgTest, ThePanoramaOpensAtTheRightAndADragScrollsTheViews) {
    CPanoramaDlg* panorama = frame_->GetPanorama();
    ASSERT_NE(panorama, nullptr);
    EXPECT_FALSE(panorama->IsShown());
    EXPECT_EQ(panorama->GetTitle().utf8_string(), "全景窗口");

    wxCommandEvent toggle(wxEVT_MENU, kIdOverview);
    toggle.SetEventObject(frame_);
    frame_->GetEventHandler()->ProcessEvent(toggle);
    ASSERT_TRUE(PumpUntil([&] { return panorama->IsShownOnScreen(); }));
    EXPECT_NE(frame_->GetDisplayFlags() & kShowOverview, 0u);
    const wxSize screen = wxGetDisplaySize();
    // The position is polled because the window may be shown before it has reached its place. The
    // left edge is two window widths from the screen's right side.
    ASSERT_TRUE(PumpUntil([&] { return panorama->GetScreenPosition().y == 80; }));
    EXPECT_EQ(panorama->GetScreenPosition(), wxPoint(screen.x - 2 * panorama->GetSize().x, 80));

    COverviewDlg* overview = panorama->GetOverview();
    ASSERT_TRUE(overview->IsPanorama());
    ASSERT_TRUE(PumpUntil([&] { return overview->GetDesignWidth() == 30; }));
    // The document has three warnings, but the panorama shows none of them; they belong to the
    // dialog's overview.
    EXPECT_TRUE(overview->GetWarnPoints().empty());
    const OverviewSize size = overview->GetThumbnailSize();

    // A press near the top, a drag to the bottom with the button held.
    zt_test::SendMouse(overview, wxEVT_LEFT_DOWN, wxPoint(size.width / 2, 20));
    EXPECT_EQ(view_->GetScrollTarget().y, ScrollFor(*overview, size.width / 2, 20));
    // Kept by value, since the view's own frame is replaced when it repaints and there would be
    // nothing left to compare with.
    const draw::Raster top = view_->LastFrame();
    const int topScroll = view_->GetScrollTarget().y;
    // Built by hand so that the motion carries the left button as held. That state is what makes
    // it a drag; a plain motion would move the marker and leave the views where they are.
    wxMouseEvent drag(wxEVT_MOTION);
    drag.SetEventObject(overview);
    drag.SetPosition(wxPoint(size.width / 2, size.height - 40));
    drag.SetLeftDown(true);
    overview->HandleWindowEvent(drag);
    EXPECT_EQ(view_->GetScrollTarget().y, ScrollFor(*overview, size.width / 2, size.height - 40));
    EXPECT_GT(view_->GetScrollTarget().y, topScroll);
    EXPECT_EQ(strip_->GetScrollTargetY(), view_->GetScrollTarget().y);
    ASSERT_TRUE(PumpUntil([&] { return !(view_->LastFrame() == top); }));
    // The marker follows the pointer, not the view.
    EXPECT_EQ(overview->GetMarker().bottom, std::min(size.height - 1, size.height - 40 + 3));
    zt_test::SendMouse(overview, wxEVT_LEFT_UP, wxPoint(size.width / 2, size.height - 40));

    // The same command closes the panorama again, and the display flag has to follow the window
    // both ways.
    frame_->GetEventHandler()->ProcessEvent(toggle);
    EXPECT_FALSE(panorama->IsShown());
    EXPECT_EQ(frame_->GetDisplayFlags() & kShowOverview, 0u);
}

}  // namespace warn_dlg_test
}  // namespace korvane
