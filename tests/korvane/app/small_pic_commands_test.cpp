// The small-figure commands from the menu: a block the check refuses changes nothing,
// a sound one expands with the compile dialog's progress page, and Ctrl+Z takes the
// expansion back.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "korvane/app/korvane_document.h"
#include "korvane/dialogs/compile_host_dlg.h"
#include "korvane/dialogs/progress_dlg.h"
#include "korvane/document/small_pics.h"
#include "platform/ui/mfc/zt_router.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/temp_folder.h"

namespace korvane {
namespace small_pic_commands_test {

constexpr int kSmallPicExpand = 32895;
using Parts = std::array<std::vector<uint8_t>, 4>;

class SmallPicCommandsTest : public korvane_test::FrameWithDesign {
protected:
    void SetUp() override {
        FrameWithDesign::SetUp();
        pattern_ = page_->GetView(4);
        pattern_->SetFocus();
        ASSERT_TRUE(zt_test::PumpUntil([&] { return frame_->GetActiveView() == pattern_; }));
        Document().SetPathName(work_ / "d.sch", false);
    }

    CKorvaneDocument& Document() { return *frame_->GetActiveDocument(); }
    CKorvaneDoc& Doc() { return Document().Doc(); }
    uint8_t* Row(int plane, int row) { return Doc().GetPlane(plane) + (row - 1) * Doc().GetRowStride(); }
    uint8_t& Strip(int row, int col) { return Doc().GetOptData()[(row - 1) * kStripStride + col]; }
    Parts Contents() {
        Parts parts;
        for (int p = 0; p < kPlaneCount; ++p) parts[p].assign(Doc().GetPlane(p), Doc().GetPlane(p) + Doc().GetPlaneSize());
        parts[3].assign(Doc().GetOptData(), Doc().GetOptData() + Doc().GetOptSize());
        return parts;
    }

    // Design row 1, the end row, holds code 120 in columns 3-4; rows 3 to 2 + `blockRows`
    // are the figure's block: code row 3, body row 6 (11 12 13 14), count row 9.
    void MakeDesign(int blockRows) {
        const uint8_t design[] = {1, 1, 120, 120, 1};
        std::copy(std::begin(design), std::end(design), Row(0, 1));
        Strip(1, 95) = 1;
        Strip(1, 59) = 1;
        std::fill_n(Row(0, 3), 4, 120);
        const uint8_t body[] = {11, 12, 13, 14};
        std::copy(std::begin(body), std::end(body), Row(0, 6));
        Strip(6, kSmallPicSegmentCol) = 1;
        Row(0, 9)[0] = 1;
        for (int r = 3; r < 3 + blockRows; ++r) Strip(r, kSmallPicMarkCol) = 1;
    }

    wxWindow* pattern_ = nullptr;
    zt_test::TempFolder work_;
};

TEST_F(SmallPicCommandsTest, ARefusedBlockChangesNothing) {
    MakeDesign(6);
    const Parts before = Contents();
    ASSERT_TRUE(zt::ui::SendCommand(kSmallPicExpand, frame_));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_EQ(messages_.shown[0].text, "第3行小图定义不正确");
    EXPECT_EQ(Contents(), before);
    EXPECT_FALSE(Doc().IsModified());
    EXPECT_FALSE(Doc().UndoRing().CanUndo());
}

TEST_F(SmallPicCommandsTest, ASoundBlockExpandsWithTheProgressPageAndCtrlZTakesItBack) {
    MakeDesign(7);
    const Parts before = Contents();
    ASSERT_TRUE(zt::ui::SendCommand(kSmallPicExpand, frame_));
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_EQ(std::vector<uint8_t>(Row(0, 1), Row(0, 1) + 6), (std::vector<uint8_t>{1, 1, 11, 12, 1, 0}));
    EXPECT_TRUE(Doc().IsModified());
    // The dialog showed its progress page, stepped once for the one design row, and
    // went away again.
    CCompileHostDlg* host = Document().GetCompileHost();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetTitle().utf8_string(), "展开小图");
    EXPECT_TRUE(host->GetProgress()->IsShown());
    EXPECT_EQ(host->GetProgress()->GetPos(), 10);
    EXPECT_FALSE(host->IsShown());

    EXPECT_TRUE(zt_test::SendKey(pattern_, 'Z', wxMOD_CONTROL));
    EXPECT_EQ(Contents(), before);
}

}  // namespace small_pic_commands_test
}  // namespace korvane
