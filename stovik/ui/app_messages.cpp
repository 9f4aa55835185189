#include "stovik/ui/app_messages.h"

#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {

void OpenProjectMessage(std::span<const uint8_t> bytes) {
    // A lone terminating zero is the empty path of a design never saved.
    if (bytes.empty()) return;
    const std::string path = PathOfMessage(bytes);
    if (!path.empty() && !IsProjectFile(path)) return;
    if (StovikDocument* document = ActiveDocument()) document->Core().OpenHandedOver(path);
}

}  // namespace stovik
