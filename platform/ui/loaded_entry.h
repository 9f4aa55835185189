#pragma once
// GTK, GDK and Xlib are already loaded by wxGTK: the few of their entry points the
// programs call are taken from the process, so the build needs no GTK development files.

#include <dlfcn.h>

namespace zt::ui {

// Entry point `name` of a library the process has loaded, as F; null when there is none.
template <typename F>
F LoadedEntry(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
}

}  // namespace zt::ui
