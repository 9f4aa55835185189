// The print dialog's "Preview" button shows the framework's preview window, and prints
// nothing.

#include "platform/ui/print_dialog_preview.h"

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <cstring>

#include "platform/ui/loaded_entry.h"
#include "platform/ui/raster_printout.h"
#include "tests/support/gui_harness.h"
#include "tests/support/print_preview.h"

namespace print_dialog_preview_test {

// Presses a button of the toolkit's print dialog as soon as it shows: the dialog's
// response `response` (-10 Preview, -6 Cancel).
class PressInPrintDialog : public wxTimer {
public:
    // The timer ticks inside the dialog's own event loop, so it must be created before the call
    // that opens the dialog and blocks.
    explicit PressInPrintDialog(int response) : response_(response) { Start(100); }
    // Counts ticks since construction, not since the dialog appeared. At 100 ms a tick, the
    // earliest press is on the tenth, about one second in.
    int tries = 0;
    bool pressed = false;

    void Notify() override {
        using ListToplevels = void* (*)();
        using ListData = void* (*)(void* list, unsigned n);
        using ListLength = unsigned (*)(void* list);
        using ListFree = void (*)(void* list);
        using TypeName = const char* (*)(void* instance);
        using Visible = int (*)(void* widget);
        using Respond = void (*)(void* dialog, int response);
        // The entries are found by name at run time, so the compiler cannot check the signatures
        // above against GTK and GLib. They have to be kept in step by hand.
        const auto toplevels = zt::ui::LoadedEntry<ListToplevels>("gtk_window_list_toplevels");
        const auto nth = zt::ui::LoadedEntry<ListData>("g_list_nth_data");
        const auto length = zt::ui::LoadedEntry<ListLength>("g_list_length");
        const auto free = zt::ui::LoadedEntry<ListFree>("g_list_free");
        const auto typeName = zt::ui::LoadedEntry<TypeName>("g_type_name_from_instance");
        const auto visible = zt::ui::LoadedEntry<Visible>("gtk_widget_get_visible");
        const auto respond = zt::ui::LoadedEntry<Respond>("gtk_dialog_response");
        ++tries;
        if (!toplevels || !nth || !length || !free || !typeName || !visible || !respond) return;
        void* list = toplevels();
        for (unsigned i = 0; i < length(list) && !pressed; ++i) {
            void* window = nth(list, i);
            if (std::strcmp(typeName(window), "GtkPrintUnixDialog") == 0 && visible(window)) {
                // Give the dialog a moment to find its printers before the press.
                if (tries < 10) break;
                respond(window, response_);
                // Also ends the loop, so no window is examined after a response that may have
                // destroyed it.
                pressed = true;
                Stop();
            }
        }
        // The caller owns the list but not the windows in it, so only the list is freed.
        free(list);
    }

private:
    int response_;
};

class PrintDialogPreview : public ::testing::Test {
protected:
    PrintDialogPreview() {
        frame_ = new wxFrame(nullptr, wxID_ANY, "print");
        frame_->Show();
        picture_.title = "first";
        picture_.width = 60;
        picture_.height = 40;
        picture_.cell = 2;
        // Ignores the tile and fills whatever raster it is given, so the picture looks the same
        // however it is split into pages.
        picture_.render = [](draw::Raster& raster, const draw::PageTile&) { raster.Fill(0xFF0000); };
    }
    ~PrintDialogPreview() override {
        // The forced close cannot be vetoed. The window goes away only once events are pumped, and
        // one left over would be found by the next test, which may expect none.
        if (wxPreviewFrame* preview = zt_test::FindPreviewFrame()) preview->Close(true);
        zt_test::PumpUntil([] { return zt_test::FindPreviewFrame() == nullptr; });
        frame_->Destroy();
    }

    wxFrame* frame_;
    zt::ui::PrintPicture picture_;
};

TEST_F(PrintDialogPreview, ThePreviewButtonShowsTheFrameworksPreview) {
    // Preview is pressed while the next call is still waiting in the dialog, so by its return the
    // press has already happened.
    PressInPrintDialog press(-10);
    zt::ui::PrintPictureWithDialog(frame_, picture_);
    ASSERT_TRUE(press.pressed) << "no print dialog seen";
    wxPreviewFrame* preview = nullptr;
    ASSERT_TRUE(zt_test::PumpUntil([&] { return (preview = zt_test::FindPreviewFrame()) != nullptr; }));
    // The 60 x 40 picture is expected to fit on a single page.
    EXPECT_EQ(preview->GetControlBar()->GetPrintPreview()->GetMaxPage(), 1);
}

TEST_F(PrintDialogPreview, APictureWithoutPagesShowsNeitherDialogNorPreview) {
    // A width of zero leaves nothing to print, and both ways in must then return without opening a
    // window.
    picture_.width = 0;
    // Should a dialog open after all, this cancels it so that the test ends, and the recorded
    // press makes it fail.
    PressInPrintDialog press(-6);
    zt::ui::PrintPictureWithDialog(frame_, picture_);
    zt::ui::ShowPrintPreview(frame_, picture_);
    zt_test::PumpFor(300);
    EXPECT_FALSE(press.pressed);
    EXPECT_EQ(zt_test::FindPreviewFrame(), nullptr);
}

TEST_F(PrintDialogPreview, CancelShowsNoPreview) {
    PressInPrintDialog press(-6);
    zt::ui::PrintPictureWithDialog(frame_, picture_);
    ASSERT_TRUE(press.pressed) << "no print dialog seen";
    // A preview could also open after the call returns, so events are pumped for a while before
    // checking that there is none.
    zt_test::PumpFor(300);
    EXPECT_EQ(zt_test::FindPreviewFrame(), nullptr);
}

}  // namespace print_dialog_preview_test
