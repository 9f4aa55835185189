/*
 * A backend or GL setting already present stays; the scrolling one is overwritten.
 */
#include "platform/ui/gtk_environment.h"

#include <cstdlib>

namespace zt::ui {

void SetGtkEnvironment() {
    setenv("GDK_BACKEND", "x11", 0);
    setenv("GTK_OVERLAY_SCROLLING", "0", 1);
    setenv("GDK_GL", "disable", 0);
}

}  // namespace zt::ui
