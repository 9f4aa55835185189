/*
 * Copies text to the real clipboard and counts the calls ClipboardWatch makes, once with owner
 * reports and once with polling. The calls arrive while the event loop is pumped, so each check
 * pumps first.
 */
#include "platform/ui/clipboard_watch.h"

#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "tests/support/gui_harness.h"

namespace clipboard_watch_test {

// The clipboard takes ownership of the data object, so it is not deleted here. A failed Open ends
// only this helper, not the calling test.
void Copy(const char* text) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(text));
    wxTheClipboard->Close();
}

TEST(ClipboardWatchTest, EachNewContentIsReportedOnce) {
    zt::ui::ClipboardWatch watch;
    int changes = 0;
    ASSERT_TRUE(watch.Start([&] { ++changes; }));
    EXPECT_FALSE(watch.IsPolling());  // Xvfb reports selection owners (XFIXES)
    // Reports still under way from the start are drained before counting begins.
    zt_test::PumpFor(100);
    changes = 0;

    Copy("a");
    ASSERT_TRUE(zt_test::PumpUntil([&] { return changes >= 1; }));
    // Leaves time for a surplus second report to show up.
    zt_test::PumpFor(100);
    EXPECT_EQ(changes, 1);
    Copy("b");  // the same owner again is still a change (emptied, then filled: one report)
    ASSERT_TRUE(zt_test::PumpUntil([&] { return changes >= 2; }));
    zt_test::PumpFor(100);
    EXPECT_EQ(changes, 2);

    watch.Stop();
    Copy("c");
    zt_test::PumpFor(150);
    EXPECT_EQ(changes, 2);
}

TEST(ClipboardWatchTest, PollingNoticesANewOwner) {
    wxTheClipboard->Clear();  // nobody owns the selection now
    zt_test::PumpFor(50);
    zt::ui::ClipboardWatch watch;
    int changes = 0;
    ASSERT_TRUE(watch.StartPolling([&] { ++changes; }));
    EXPECT_TRUE(watch.IsPolling());
    Copy("a");
    EXPECT_TRUE(zt_test::PumpUntil([&] { return changes == 1; }, 2500));
}

}  // namespace clipboard_watch_test
