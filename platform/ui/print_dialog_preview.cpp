#include "platform/ui/print_dialog_preview.h"

#include <wx/printdlg.h>

#include "platform/ui/loaded_entry.h"

#ifdef __WXGTK__
#include <wx/gtk/print.h>
#endif

namespace zt::ui {
namespace {

#ifdef __WXGTK__
// GTK, GLib and cairo are already loaded by wxGTK; their few entry points used here are
// taken from the process. The types are those of their C interfaces.
using SignalConnect = unsigned long (*)(void* instance, const char* signal, void (*handler)(), void* data,
                                        void (*destroy)(), int flags);
using IdleAdd = unsigned (*)(int (*function)(void*), void* data);
using ObjectRef = void* (*)(void* object);
using ObjectUnref = void (*)(void* object);
using SurfaceCreate = void* (*)(int format, int width, int height);
using CairoCreate = void* (*)(void* surface);
using CairoDestroy = void (*)(void* cairo);
using SurfaceDestroy = void (*)(void* surface);
using SetCairoContext = void (*)(void* context, void* cairo, double dpiX, double dpiY);
using EndPreview = void (*)(void* preview);

constexpr int kCairoFormatArgb32 = 0;

// The preview ends as soon as it is ready, once the toolkit's handler has returned.
int EndPreviewWhenIdle(void* preview) {
    if (const auto end = LoadedEntry<EndPreview>("gtk_print_operation_preview_end_preview")) end(preview);
    if (const auto unref = LoadedEntry<ObjectUnref>("g_object_unref")) unref(preview);
    return 0;  // G_SOURCE_REMOVE
}

void OnPreviewReady(void* preview, void* /*context*/, void* /*watch*/) {
    const auto idleAdd = LoadedEntry<IdleAdd>("g_idle_add");
    const auto ref = LoadedEntry<ObjectRef>("g_object_ref");
    if (idleAdd == nullptr || ref == nullptr) return;
    idleAdd(&EndPreviewWhenIdle, ref(preview));
}

// "preview" of the print operation: taken over (TRUE), with a throwaway surface for the
// print context that the toolkit insists on.
int OnPreview(void* /*operation*/, void* preview, void* context, void* /*parent*/, void* watch) {
    const auto surfaceCreate = LoadedEntry<SurfaceCreate>("cairo_image_surface_create");
    const auto cairoCreate = LoadedEntry<CairoCreate>("cairo_create");
    const auto cairoDestroy = LoadedEntry<CairoDestroy>("cairo_destroy");
    const auto surfaceDestroy = LoadedEntry<SurfaceDestroy>("cairo_surface_destroy");
    const auto setCairo = LoadedEntry<SetCairoContext>("gtk_print_context_set_cairo_context");
    const auto connect = LoadedEntry<SignalConnect>("g_signal_connect_data");
    if (!surfaceCreate || !cairoCreate || !cairoDestroy || !surfaceDestroy || !setCairo || !connect) return 0;
    void* surface = surfaceCreate(kCairoFormatArgb32, 1, 1);
    void* cairo = cairoCreate(surface);
    setCairo(context, cairo, 72, 72);  // the context keeps its own reference
    cairoDestroy(cairo);
    surfaceDestroy(surface);
    connect(preview, "ready", reinterpret_cast<void (*)()>(&OnPreviewReady), watch, nullptr, 0);
    static_cast<PrintDialogPreviewWatch*>(watch)->SetAsked();
    return 1;
}
#endif

}  // namespace

PrintDialogPreviewWatch::PrintDialogPreviewWatch() { Register(); }

PrintDialogPreviewWatch::~PrintDialogPreviewWatch() { Unregister(); }

int PrintDialogPreviewWatch::Enter(wxDialog* dialog) {
#ifdef __WXGTK__
    // The print operation that the dialog is about to run is the one its data names.
    auto* print = dynamic_cast<wxPrintDialogBase*>(dialog);
    auto* native = print != nullptr
                       ? dynamic_cast<wxGtkPrintNativeData*>(print->GetPrintDialogData().GetPrintData().GetNativeData())
                       : nullptr;
    const auto connect = LoadedEntry<SignalConnect>("g_signal_connect_data");
    if (native != nullptr && native->GetPrintJob() != nullptr && connect != nullptr)
        connect(native->GetPrintJob(), "preview", reinterpret_cast<void (*)()>(&OnPreview), this, nullptr, 0);
#else
    (void)dialog;
#endif
    return wxID_NONE;
}

}  // namespace zt::ui
