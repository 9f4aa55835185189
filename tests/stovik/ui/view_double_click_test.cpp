// A double click in the simulation view names the control line of the clicked row to
// the design program's tip, "CZTTooltip" (here a stand-in that passes each message on
// to the test with dwData + 1).

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/ui/mailbox_source.h"
#include "stovik/core/line_ruler.h"
#include "tests/stovik/ui/view_fixture.h"
#include "tests/support/mailbox_peer.h"

namespace stovik_test {
namespace ui_view_double_click_test {

class StovikViewMailboxTest : public StovikViewTest {
protected:
    zt_test::TempFolder runtime_;
    zt_test::ScopedEnv env_{"XDG_RUNTIME_DIR", runtime_.Path()};
};

TEST_F(StovikViewMailboxTest, DoubleClickSendsTheControlLineOfTheRow) {
    Open(60, 50);
    std::vector<std::pair<uint32_t, std::vector<uint8_t>>> got;
    zt::ui::MailboxSource sink;
    ASSERT_TRUE(sink.Listen("StovikViewSink"));
    ASSERT_TRUE(sink.Start([&](const zt::COPYDATASTRUCT& m) -> zt::LRESULT {
        const auto* p = static_cast<const uint8_t*>(m.lpData);
        got.emplace_back(m.dwData, std::vector<uint8_t>(p, p + m.cbData));
        return 0;
    }));
    zt_test::MailboxPeer designTip({"CZTTooltip", "StovikViewSink", "-", "", "1000"});
    ASSERT_TRUE(zt_test::PumpUntil([&] { return designTip.Printed("listening"); }, 5000));

    // No control line names row 30, so the last line knits it.
    const int row = 30;
    const auto& lines = windows_->Document().Core().m_pLines;
    ASSERT_EQ(stovik::LineOfRow(lines, row), static_cast<int>(lines.size()));
    zt_test::SendDoubleClick(view_, Centre(5, row));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return !got.empty(); }, 3000));
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].first, 2u);  // dwData 1, passed on as 2
    const int n = windows_->LineRuler()->LineOfRow(row);
    EXPECT_EQ(got[0].second, (std::vector<uint8_t>{static_cast<uint8_t>(n & 0xFF), static_cast<uint8_t>(n >> 8)}));
}

}  // namespace ui_view_double_click_test
}  // namespace stovik_test
