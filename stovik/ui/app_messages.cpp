#include "stovik/ui/app_messages.h"

#include "stovik/ui/panes.h"
#include "stovik/ui/stovik_document.h"

namespace stovik {

void OpenProjectMessage(std::span<const uint8_t> bytes) {
    const std::string path = PathOfMessage(bytes);
    if (!IsProjectFile(path)) return;
    if (StovikDocument* document = ActiveDocument()) document->Core().OpenHandedOver(path);
}

}  // namespace stovik
