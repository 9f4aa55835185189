#include "platform/ui/title_mailbox.h"

#include <utility>

namespace zt::ui {

TitleMailbox::TitleMailbox(std::string programTitle, Handler handler)
    : programTitle_(std::move(programTitle)), handler_(std::move(handler)) {}

void TitleMailbox::FollowTitle(const wxString& title) {
    if (title.utf8_string() != programTitle_) {
        box_.Close();
        return;
    }
    if (box_.IsStarted() || !box_.Listen(programTitle_)) return;
    box_.Start([this](const COPYDATASTRUCT& message) -> LRESULT {
        const auto* bytes = static_cast<const uint8_t*>(message.lpData);
        return handler_(std::span<const uint8_t>(bytes, bytes != nullptr ? message.cbData : 0));
    });
}

}  // namespace zt::ui
