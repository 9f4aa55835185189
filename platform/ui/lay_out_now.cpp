#include "platform/ui/lay_out_now.h"

#include <wx/window.h>

#include "platform/ui/loaded_entry.h"

namespace zt::ui {

void LayOutNow(wxWindow* topLevel) {
    using GetSize = void (*)(void* window, int* width, int* height);
    using Resize = void (*)(void* window, int width, int height);
    using CheckResize = void (*)(void* container);
    static const auto getSize = LoadedEntry<GetSize>("gtk_window_get_size");
    static const auto resize = LoadedEntry<Resize>("gtk_window_resize");
    static const auto checkResize = LoadedEntry<CheckResize>("gtk_container_check_resize");
    if (topLevel == nullptr || topLevel->GetHandle() == nullptr || !getSize || !resize || !checkResize) return;
    void* window = topLevel->GetHandle();
    // Asking for the size it has makes the window lay out without waiting for a
    // configure from the window manager, which may never come for an unchanged size.
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    resize(window, width, height);
    checkResize(window);
}

}  // namespace zt::ui
