#include "platform/ui/native_window.h"

// GDK's declaration (its headers are not part of the build).
extern "C" int gdk_window_ensure_native(GdkWindow* window);

namespace zt::ui {
namespace {

bool MakeNative(wxWindow& window) {
    GdkWindow* drawing = window.GTKGetDrawingWindow();
    return drawing != nullptr && gdk_window_ensure_native(drawing) != 0;
}

}  // namespace

void KeepNativeWindow(wxWindow& window) {
    if (MakeNative(window)) return;
    // Not realised yet: on its first size, which comes once it is.
    window.Bind(wxEVT_SIZE, [&window, done = false](wxSizeEvent& event) mutable {
        if (!done) done = MakeNative(window);
        event.Skip();
    });
}

}  // namespace zt::ui
