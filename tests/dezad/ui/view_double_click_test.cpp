// A double click in the build-up view names the control line of the clicked pass to the
// design program's tip, "CZTTooltip" (here a stand-in that passes each message on to
// the test with dwData + 1).

#include <cstdint>
#include <utility>
#include <vector>

#include "dezad/ui/buildup_document.h"
#include "dezad/ui/buildup_view.h"
#include "platform/ui/mailbox_source.h"
#include "tests/dezad/ui/dezad_frame.h"
#include "tests/dezad/ui/dezad_projects.h"
#include "tests/integration/compiled_project.h"

namespace dezad_test {
namespace ui_view_double_click_test {

class DezadDoubleClick : public DezadFrame {
protected:
    void SetUp() override {
        DezadFrame::SetUp();
        ASSERT_TRUE(sink_.Listen("DezadViewSink"));
        ASSERT_TRUE(sink_.Start([&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
            const auto* p = static_cast<const uint8_t*>(m.lpData);
            got_.emplace_back(m.dwData, std::vector<uint8_t>(p, p + m.cbData));
            return 0;
        }));
        ASSERT_TRUE(designTip_.Started());
        ASSERT_TRUE(zt_test::PumpUntil([&] { return designTip_.Printed("listening"); }, 5000));
    }
    void TearDown() override {
        sink_.Close();
        DezadFrame::TearDown();
    }

    // The line sent for a double click on needle 1 of pass index `pass` (the pass row's
    // front half).
    int LineSentFor(int pass) {
        dezad::CBuildupView* view = frame_->GetView();
        const dezad::BuildupGeometry& g = view->Geometry();
        const wxPoint point(20 + 5 - g.SourceX(), g.RowOfPass(pass) * 30 + 20 - g.SourceY());
        got_.clear();
        zt_test::SendDoubleClick(view, point);
        if (!zt_test::PumpUntil([&] { return !got_.empty(); }, 3000)) return -1;
        EXPECT_EQ(got_.size(), 1u);
        EXPECT_EQ(got_[0].first, 2u);  // dwData 1, passed on as 2
        EXPECT_EQ(got_[0].second.size(), 2u);
        return got_[0].second[0] | got_[0].second[1] << 8;
    }

    zt::ui::MailboxSource sink_;
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> got_;
    zt_test::MailboxPeer designTip_{{"CZTTooltip", "DezadViewSink", "-", "", "1000"}};
};

TEST_F(DezadDoubleClick, APassOfTheFourthSystemSendsItsLineAndAnEmptyRowSends0) {
    SendFromPeer(dezad::kBuildupTipMailbox, 2, WriteFourSystemProject(projects_ / "four"));
    ASSERT_EQ(frame_->GetDocument().Core().Picture().passes.size(), 5u);
    EXPECT_EQ(LineSentFor(0), 1);
    // Passes 2-5 come from line 2; pass index 4 is its fourth system's.
    EXPECT_EQ(LineSentFor(4), 2);
    // One row above the last pass.
    EXPECT_EQ(LineSentFor(5), 0);
}

TEST_F(DezadDoubleClick, APassOfOneSystemLinesSendsItsOwnLine) {
    zt_test::CompiledProject project;
    zt_test::CompileProject(project, 0, false);
    ASSERT_TRUE(project.compiled);
    SendFromPeer(dezad::kBuildupTipMailbox, 2, project.base + ".sch");
    ASSERT_GE(project.conLines, 3);
    // 182-byte lines: no line map, each line one pass.
    EXPECT_TRUE(frame_->GetDocument().Core().LineMap().empty());
    EXPECT_EQ(LineSentFor(2), 3);
    EXPECT_EQ(LineSentFor(project.conLines - 1), project.conLines);
}

}  // namespace ui_view_double_click_test
}  // namespace dezad_test
