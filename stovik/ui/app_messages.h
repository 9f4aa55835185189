#pragma once
// The project paths other programs send (to the mailbox or to the frame's title),
// opened by the view's document when they name an existing project file.

#include <span>
#include <string>

#include "stovik/core/project_message.h"

namespace stovik {

// Opens the message's project in the active document as a handed-over project (one
// never compiled, or the empty path of a design never saved, empties the document
// without a message box), once the message is answered; anything else changes nothing.
void OpenProjectMessage(std::span<const uint8_t> bytes);

}  // namespace stovik
