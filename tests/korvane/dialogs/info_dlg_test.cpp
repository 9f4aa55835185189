// The information window: the compiler's status lines in their colours, the line that a
// replacing status takes the place of, the totals, "..." and the repaint while lines
// arrive.

#include "korvane/dialogs/info_dlg.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "korvane/view/korvane_view.h"
#include "platform/ui/mfc/zt_timers.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/gui_harness.h"
#include "ulmo/model/status_codes.h"

namespace korvane {
namespace info_dlg_test {

constexpr zt::COLORREF kRed = 0x0000FF;
constexpr zt::COLORREF kBlue = 0xFF0000;
constexpr int32_t kBit31 = INT32_MIN;

using Lines = std::vector<std::pair<std::string, zt::COLORREF>>;

// The window on a parentless dialog, as the compile host holds it.
class InfoDlgTest : public ::testing::Test {
protected:
    InfoDlgTest() {
        host_ = new wxDialog(nullptr, wxID_ANY, "host");
        info_ = new CInfoDlg(host_);
    }
    ~InfoDlgTest() override { host_->Destroy(); }

    void Status(int32_t code, int32_t value) {
        info_->Send(ZT_MSG_STATUS, static_cast<zt::WPARAM>(static_cast<intptr_t>(code)), value);
    }
    Lines ListLines() const {
        Lines lines;
        const CColorListBox* list = info_->GetList();
        for (int i = 0; i < list->GetCount(); ++i)
            lines.emplace_back(list->GetText(i).utf8_string(), list->GetItemData(i));
        return lines;
    }

    wxDialog* host_;
    CInfoDlg* info_;
};

TEST_F(InfoDlgTest, OpensWithItsFirstLineAndTheTemplatesFields) {
    EXPECT_EQ(ListLines(), (Lines{{"编译开始...", 0}}));
    EXPECT_EQ(info_->GetList()->GetSelection(), 0);
    EXPECT_EQ(info_->GetLastLine(), 0);
    for (int id : {CInfoDlg::IDC_DAT_ROWS, CInfoDlg::IDC_CON_LINES, CInfoDlg::IDC_WARN_COUNT})
        EXPECT_EQ(info_->GetDlgItemText(id), "99999") << id;
    ASSERT_NE(info_->GetDlgItem(CInfoDlg::IDC_WARN_DETAILS), nullptr);
    EXPECT_FALSE(info_->GetDlgItem(CInfoDlg::IDC_WARN_DETAILS)->IsShown());
    EXPECT_EQ(info_->GetDlgItem(CInfoDlg::IDC_WARN_DETAILS)->GetLabel(), "...");

    // Shown later on the shown window, it stands right of the warning total.
    ASSERT_TRUE(zt_test::ShowAt(host_, wxRect(wxPoint(100, 100), info_->GetSize())));
    zt_test::PumpFor(100);
    info_->ShowDlgItem(CInfoDlg::IDC_WARN_DETAILS, true);
    zt_test::PumpFor(100);
    const wxRect count = info_->GetDlgItem(CInfoDlg::IDC_WARN_COUNT)->GetRect();
    const wxRect details = info_->GetDlgItem(CInfoDlg::IDC_WARN_DETAILS)->GetRect();
    EXPECT_GT(details.GetLeft(), count.GetRight());
    EXPECT_TRUE(details.Contains(details.GetLeft(), count.GetTop() + count.GetHeight() / 2));
    EXPECT_LE(details.GetRight(), info_->GetClientSize().x);
}

TEST_F(InfoDlgTest, AStoppedCompileShowsNoTotalsAsIfFilesWereWritten) {
    // The needle walk counted its rows; then the control walk stopped.
    info_->Send(ZT_MSG_DAT_LINES, 0, 1062);
    EXPECT_EQ(info_->GetDlgItemText(CInfoDlg::IDC_DAT_ROWS), "1062");
    Status(ZT_ST_END_ON_RIGHT, 0);
    Status(ZT_ST_STOPPED, 0);
    for (int id : {CInfoDlg::IDC_DAT_ROWS, CInfoDlg::IDC_CON_LINES})
        EXPECT_EQ(info_->GetDlgItemText(id), "") << id;

    // The next compile that passes shows its own totals.
    info_->ResetInfo();
    info_->Send(ZT_MSG_DAT_LINES, 0, 1062);
    info_->Send(ZT_MSG_CON_LINES, 0, 530);
    Status(ZT_ST_PASSED, 0);
    EXPECT_EQ(info_->GetDlgItemText(CInfoDlg::IDC_DAT_ROWS), "1062");
    EXPECT_EQ(info_->GetDlgItemText(CInfoDlg::IDC_CON_LINES), "530");
}

TEST_F(InfoDlgTest, StatusesBecomeColouredLinesAndProgressChangesInPlace) {
    Status(ZT_ST_MAKING_DAT, 0);
    Status(ZT_ST_PROGRESS, 10);           // a new line
    Status(ZT_ST_PROGRESS, kBit31 | 50);  // replaces it
    EXPECT_EQ(ListLines(), (Lines{{"编译开始...", 0}, {"生成花样文件", 0}, {"50%", 0}}));
    EXPECT_EQ(info_->GetLastLine(), 2);

    Status(ZT_ST_GAUZE_TOO_CLOSE, 5);
    Status(ZT_ST_GAUZE_NOT_OUT, 1 << 0 | 1 << 8);
    Status(ZT_ST_CAM_ERROR, 18 | 7 << 16);
    Status(ZT_ST_BEYOND_HEIGHT, 99);
    Status(ZT_ST_KNIT_TYPE_ERROR, 7);
    Status(-133, 7);
    EXPECT_EQ(ListLines(), (Lines{{"编译开始...", 0},
                                  {"生成花样文件", 0},
                                  {"50%", 0},
                                  {"相同杠上的纱嘴太近会发生碰撞: 1-11 3-13", kBlue},
                                  {"严重警告,纱嘴没有带出 1 11", kBlue},
                                  {"三角错误 18行 7列", kRed},
                                  {"超出画布高度", kRed},
                                  {"编织形式错误: 第7行", kRed},
                                  {"", 0}}));
    EXPECT_EQ(info_->GetLastLine(), 8);
    EXPECT_EQ(info_->GetList()->GetSelection(), 8);

    // A smart system's start replaces the line before it, whatever that line is.
    Status(ZT_ST_SMART_START, kBit31 | 2);
    EXPECT_EQ(ListLines().back(), (std::pair<std::string, zt::COLORREF>{"搜索到特殊组织, 智能系统2启动...", 0}));
    EXPECT_EQ(ListLines().size(), 9u);
    EXPECT_EQ(info_->GetLastLine(), 8);
}

TEST_F(InfoDlgTest, TheTotalsShowTheirNumbers) {
    info_->Send(ZT_MSG_DAT_LINES, 0, 4);
    info_->Send(ZT_MSG_CON_LINES, 0, 1234);
    EXPECT_EQ(info_->GetDlgItemText(CInfoDlg::IDC_DAT_ROWS), "4");
    EXPECT_EQ(info_->GetDlgItemText(CInfoDlg::IDC_CON_LINES), "1234");
    // Other messages change nothing and answer 0.
    EXPECT_EQ(info_->Send(zt::WM_USER + 104, 0, 5), 0);
    EXPECT_EQ(info_->GetDlgItemText(CInfoDlg::IDC_DAT_ROWS), "4");
    EXPECT_EQ(ListLines().size(), 1u);
}

TEST_F(InfoDlgTest, ResetKeepsOnlyTheFirstLine) {
    info_->AddLine("检查结束点...", 0);
    info_->AddLine("结束点未设", kRed);
    EXPECT_EQ(info_->GetLastLine(), 2);
    info_->ResetInfo();
    EXPECT_EQ(ListLines(), (Lines{{"编译开始...", 0}}));
    EXPECT_EQ(info_->GetLastLine(), 0);
    EXPECT_EQ(info_->GetList()->GetSelection(), 0);
    // A replacing status right after the reset takes the first line's place.
    Status(ZT_ST_PROGRESS, kBit31 | 20);
    EXPECT_EQ(ListLines(), (Lines{{"20%", 0}}));
}

// Solid squares: their middle pixels take the text colour exactly.
const char kSquares[] = "■■■■";

int RedPixelsOfLine(const CColorListBox* list, int line) {
    const wxRect rect = list->GetItemRect(line);
    int count = 0;
    for (int y = rect.y; y < rect.GetBottom(); ++y) {
        for (int x = rect.x; x < rect.x + 48; ++x) {
            const wxPoint at = zt_test::ScreenPoint(list, wxPoint(x, y));
            count += zt_test::SampleScreen(at.x, at.y) == 0xFF0000;
        }
    }
    return count;
}

// Counts the ticks of a window timer, as the main frame's auto-save is one.
class TickCounter : public zt::ui::ZtTimers {
public:
    void OnTimer(uint32_t) override { ++ticks; }
    int ticks = 0;
};

// A compile holds the program while its lines arrive: the window shows them without the
// event loop, and no window timer runs meanwhile.
TEST_F(InfoDlgTest, LinesShowWhileTheProgramIsBusyAndTimersWait) {
    ASSERT_TRUE(zt_test::ShowAt(host_, wxRect(wxPoint(100, 100), info_->GetSize())));
    zt_test::PumpFor(200);

    TickCounter timer;
    timer.SetTimer(1, 5);
    info_->AddLine(kSquares, kRed);
    for (int i = 0; i < 5; ++i) {
        wxMilliSleep(120);
        info_->AddLine("...", 0);
    }
    const int ticksWhileBusy = timer.ticks;
    const int redWhileBusy = RedPixelsOfLine(info_->GetList(), 1);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return timer.ticks > 0; }));
    EXPECT_EQ(ticksWhileBusy, 0);
    EXPECT_GT(redWhileBusy, 10);
}

// "..." hides the host and asks the active pattern view for the warnings preview.
using InfoDlgWarnDetailsTest = korvane_test::FrameWithDesign;

TEST_F(InfoDlgWarnDetailsTest, DetailsHideTheHostAndReachTheActivePatternView) {
    auto* host = new wxDialog(nullptr, wxID_ANY, "host");
    auto* info = new CInfoDlg(host);
    host->Show();
    auto* view = dynamic_cast<CKorvaneView*>(page_->GetView(4));
    ASSERT_NE(view, nullptr);
    int previews = 0;
    view->Bind(wxEVT_MENU, [&](wxCommandEvent&) { ++previews; }, CInfoDlg::kWarnPreviewCommand);

    auto* details = dynamic_cast<wxButton*>(info->GetDlgItem(CInfoDlg::IDC_WARN_DETAILS));
    ASSERT_NE(details, nullptr);
    details->Show();
    wxCommandEvent click(wxEVT_BUTTON, CInfoDlg::IDC_WARN_DETAILS);
    click.SetEventObject(details);
    details->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(previews, 1);
    EXPECT_FALSE(host->IsShown());
    host->Destroy();
}

}  // namespace info_dlg_test
}  // namespace korvane
