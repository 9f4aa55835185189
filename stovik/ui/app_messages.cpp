#include "stovik/ui/app_messages.h"

#include <string>

#include <wx/app.h>

#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {

void OpenProjectMessage(std::span<const uint8_t> bytes) {
    // A lone terminating zero is the empty path of a design never saved.
    if (bytes.empty()) return;
    const std::string path = PathOfMessage(bytes);
    if (!path.empty() && !IsProjectFile(path)) return;
    // Opened once the message is answered: a box the open may show never keeps the
    // sender waiting.
    wxTheApp->CallAfter([path] {
        if (StovikDocument* document = ActiveDocument()) document->Core().OpenHandedOver(path);
    });
}

}  // namespace stovik
