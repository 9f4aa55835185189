/*
 * Checks where a ZtTabStrip places its tabs, how it finds and draws them, and how its selection
 * changes. Host puts the strip on a panel and listens at the frame above, so a selection event has
 * to climb through the panel to land in changes. RecordingStrip notes each drawing request instead
 * of painting it. Drawing needs a shown window and running events, so the tests call ShowAt and
 * then pump until the notes match.
 */
#include "platform/ui/mfc/zt_tab_strip.h"

#include <gtest/gtest.h>
#include <wx/dc.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <map>
#include <vector>

#include "tests/support/gui_harness.h"

namespace zt_tab_strip_test {

// Records, per tab, whether it was last drawn selected and in which rectangle.
class RecordingStrip : public zt::ui::ZtTabStrip {
public:
    using ZtTabStrip::ZtTabStrip;
    struct Drawn {
        wxRect rect;
        bool selected = false;
    };
    // Keyed by tab index: a repaint replaces the older entry, so the size counts the different
    // tabs drawn, not the paints.
    std::map<int, Drawn> drawn;

protected:
    void DrawItem(wxDC&, const wxRect& rect, int index, bool selected) override {
        drawn[index] = Drawn{rect, selected};
    }
};

struct Host {
    Host() {
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        frame->Bind(zt::ui::EVT_TAB_SELCHANGE, [this](wxCommandEvent& e) {
            // The id shows which strip sent the event, and the integer carries the index of the
            // newly selected tab.
            changes.push_back({e.GetId(), e.GetInt()});
        });
        panel = new wxPanel(frame);
        strip = new RecordingStrip(panel, 1359, wxPoint(0, 0), wxSize(300, 40));
    }
    ~Host() { frame->Destroy(); }
    // Taken from the strip's own rectangle, since the width of a tab depends on its text and the
    // font.
    wxPoint Centre(int tab) const {
        const wxRect r = strip->GetItemRect(tab);
        return wxPoint(r.x + r.width / 2, r.y + r.height / 2);
    }
    wxFrame* frame;
    wxPanel* panel;
    RecordingStrip* strip;
    std::vector<std::pair<int, int>> changes;  // (id, new selection)
};

TEST(ZtTabStripTest, TabsStandLeftToRightAndTheFirstIsSelected) {
    Host host;
    // An empty strip has no selection; the first insertion below selects tab 0 without being
    // asked.
    EXPECT_EQ(host.strip->GetCurSel(), -1);
    EXPECT_EQ(host.strip->InsertItem(0, "One"), 0);
    EXPECT_EQ(host.strip->GetCurSel(), 0);
    // An index beyond the end appends, so 7 becomes position 1 here.
    EXPECT_EQ(host.strip->InsertItem(7, wxString::FromUTF8("三三三")), 1);
    // Goes in front of the tab at position 1, which moves to 2.
    EXPECT_EQ(host.strip->InsertItem(1, "Two"), 1);
    // A negative index is refused and adds no tab, so the count below stays at 3.
    EXPECT_EQ(host.strip->InsertItem(-1, "x"), -1);
    ASSERT_EQ(host.strip->GetItemCount(), 3);
    EXPECT_EQ(host.strip->GetItemText(1), "Two");
    EXPECT_EQ(host.strip->GetItemText(2), wxString::FromUTF8("三三三"));
    EXPECT_EQ(host.strip->GetItemText(3), "");
    for (int i = 1; i < 3; ++i) {
        const wxRect before = host.strip->GetItemRect(i - 1), tab = host.strip->GetItemRect(i);
        // GetRight() is the last pixel column inside the rectangle, so adding 1 means that the
        // tabs touch without overlapping.
        EXPECT_EQ(tab.x, before.GetRight() + 1) << i;
        EXPECT_EQ(tab.y, before.y) << i;
        EXPECT_EQ(tab.height, before.height) << i;
        // Strictly wider than the text, which leaves some margin around it.
        EXPECT_GT(tab.width, host.strip->GetTextExtent(host.strip->GetItemText(i)).x) << i;
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(host.strip->HitTest(host.Centre(i)), i);
    EXPECT_EQ(host.strip->HitTest(wxPoint(host.strip->GetItemRect(2).GetRight() + 5, 5)), -1);
    EXPECT_TRUE(host.strip->GetItemRect(3).IsEmpty());

    // Every tab is drawn, in its rectangle, only the selection as selected.
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(100, 100, 320, 80)));
    ASSERT_TRUE(zt_test::PumpUntil([&] { return host.strip->drawn.size() == 3; }));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host.strip->drawn[i].rect, host.strip->GetItemRect(i)) << i;
        EXPECT_EQ(host.strip->drawn[i].selected, i == 0) << i;
    }
}

TEST(ZtTabStripTest, PressOnAnotherTabSelectsItAndTellsTheParent) {
    Host host;
    for (const char* text : {"One", "Two", "Three"})
        host.strip->InsertItem(host.strip->GetItemCount(), text);
    ASSERT_TRUE(zt_test::ShowAt(host.frame, wxRect(100, 100, 320, 80)));

    zt_test::SendClick(host.strip, host.Centre(2));
    EXPECT_EQ(host.strip->GetCurSel(), 2);
    EXPECT_EQ(host.changes, (std::vector<std::pair<int, int>>{{1359, 2}}));
    // The selection changes at once but the drawing follows with a later paint, and both the old
    // and the new tab must be redrawn.
    EXPECT_TRUE(zt_test::PumpUntil(
        [&] { return host.strip->drawn[2].selected && !host.strip->drawn[0].selected; }));

    // The selected tab again, or no tab: nothing.
    zt_test::SendClick(host.strip, host.Centre(2));
    zt_test::SendClick(host.strip, wxPoint(host.strip->GetItemRect(2).GetRight() + 20, 5));
    // Still the single report from the first click.
    EXPECT_EQ(host.changes.size(), 1u);
    EXPECT_EQ(host.strip->GetCurSel(), 2);

    // Selecting in code tells nobody; an index out of range changes nothing.
    EXPECT_EQ(host.strip->SetCurSel(1), 2);
    // SetCurSel returns the previous selection, as the 2 above shows, or -1 for a bad index. With
    // three tabs, 3 is the first bad one.
    EXPECT_EQ(host.strip->SetCurSel(3), -1);
    EXPECT_EQ(host.strip->GetCurSel(), 1);
    EXPECT_EQ(host.changes.size(), 1u);
    EXPECT_TRUE(zt_test::PumpUntil([&] { return host.strip->drawn[1].selected; }));

    // A tab inserted before the selection keeps the same tab selected.
    host.strip->InsertItem(0, "Zero");
    // The selection was 1 and moves up with its tab, so the index changes while the text stays
    // "Two".
    EXPECT_EQ(host.strip->GetCurSel(), 2);
    EXPECT_EQ(host.strip->GetItemText(2), "Two");
}

}  // namespace zt_tab_strip_test
