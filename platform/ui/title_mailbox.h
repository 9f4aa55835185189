#pragma once
// A main frame's title as a mailbox: other programs find a frame by its title while that
// is the bare program name, and lose it once a project's path is in the title.

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include <wx/string.h>

#include "platform/ui/mailbox_source.h"

namespace zt::ui {

// Call on every title change: listens under `name` while `title` equals it, handing each
// message's bytes to `handler`; gives the name up otherwise.
void FollowTitle(MailboxSource& box, const wxString& title, std::string_view name,
                 std::function<intptr_t(std::span<const uint8_t>)> handler);

}  // namespace zt::ui
