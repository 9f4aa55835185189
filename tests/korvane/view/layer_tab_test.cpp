// The layer tabs under the pattern view.

#include <vector>

#include <gtest/gtest.h>

#include "korvane/view/bit_map.h"
#include "korvane/view/korvane_view.h"
#include "korvane/view/layer_tab_dlg.h"
#include "tests/korvane/frame/design_page_fixture.h"
#include "tests/korvane/view/frame_with_design.h"
#include "tests/support/gui_harness.h"

namespace layer_tab_test {

using korvane_test::DesignPage;

const wxSize kClient(800, 400);

struct RoutedCommand {
    int id;
    wxObject* origin;
};

TEST(LayerTabs, EachTabSendsItsLayerCommandWithThePaneAsOrigin) {
    DesignPage page(kClient);
    ASSERT_TRUE(page.shown);
    auto* pane = dynamic_cast<korvane::CBitMap*>(page.child->GetView(6));
    ASSERT_NE(pane, nullptr);
    korvane::CLayerTabDlg* tabs = pane->GetLayerTabDlg();
    korvane::COwnerTabCtrl* strip = tabs->GetTabCtrl();
    ASSERT_EQ(strip->GetItemCount(), 3);
    EXPECT_EQ(strip->GetItemText(0).utf8_string(), "花样");
    EXPECT_EQ(strip->GetItemText(1).utf8_string(), "组织");
    EXPECT_EQ(strip->GetItemText(2).utf8_string(), "度目");
    EXPECT_EQ(strip->GetCurSel(), 0);
    // The tab strip covers the pane.
    EXPECT_EQ(tabs->GetRect(), wxRect(wxPoint(0, 0), pane->GetClientSize()));
    EXPECT_EQ(strip->GetSize(), tabs->GetClientSize());

    // The document's stage of the command route records what reaches it.
    std::vector<RoutedCommand> routed;
    page.document.Bind(
        wxEVT_MENU, [&](wxCommandEvent& event) { routed.push_back({event.GetId(), event.GetEventObject()}); }, 32810,
        32830);
    for (int tab : {1, 2, 0, 0}) {
        const wxRect rect = strip->GetItemRect(tab);
        zt_test::SendClick(strip, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
    }
    // A press on the tab already selected changes nothing and sends nothing.
    ASSERT_EQ(routed.size(), 3u);
    EXPECT_EQ(routed[0].id, 32818);
    EXPECT_EQ(routed[1].id, 32819);
    EXPECT_EQ(routed[2].id, 32817);
    for (const RoutedCommand& command : routed) EXPECT_EQ(command.origin, pane);
}

using LayerTabsInFrame = korvane_test::FrameWithDesign;

// In the program the layer commands reach the pattern view through the design's
// document.
TEST_F(LayerTabsInFrame, ATabMakesItsLayerCurrentInThePatternView) {
    auto* pane = dynamic_cast<korvane::CBitMap*>(page_->GetView(6));
    auto* pattern = dynamic_cast<korvane::CKorvaneView*>(page_->GetView(4));
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pattern, nullptr);
    korvane::COwnerTabCtrl* strip = pane->GetLayerTabDlg()->GetTabCtrl();
    for (int tab : {2, 1, 0}) {
        const wxRect rect = strip->GetItemRect(tab);
        zt_test::SendClick(strip, rect.GetPosition() + wxPoint(rect.width / 2, rect.height / 2));
        EXPECT_EQ(pattern->GetCurLayer(), tab);
    }
}

}  // namespace layer_tab_test
