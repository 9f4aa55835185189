/*
 * Turns a title change into opening or closing a mailbox, and hands its messages on as byte spans.
 */
#include "platform/ui/title_mailbox.h"

#include <string>
#include <utility>

namespace zt::ui {

void FollowTitle(MailboxSource& box, const wxString& title, std::string_view name,
                 std::function<intptr_t(std::span<const uint8_t>)> handler) {
    if (title != wxString::FromUTF8(name.data(), name.size())) {
        box.Close();
        return;
    }
    // A started box keeps its earlier handler; the one passed now is dropped.
    if (box.IsStarted() || !box.Listen(name)) return;
    box.Start([handler = std::move(handler)](const COPYDATASTRUCT& message) -> LRESULT {
        const auto* bytes = static_cast<const uint8_t*>(message.lpData);
        // Null data gives an empty span, whatever cbData says.
        return handler(std::span<const uint8_t>(bytes, bytes != nullptr ? message.cbData : 0));
    });
}

}  // namespace zt::ui
