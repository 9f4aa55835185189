#pragma once
// The panel's changing labels (row number, direction): shown only when their text
// changed, so that a row step repaints just what differs.

#include <string_view>

class wxWindow;

namespace simpanel {

// Sets the label of `item` to `text` (UTF-8) when it differs; nothing without an item.
void ShowLabel(wxWindow* item, std::string_view text);

}  // namespace simpanel
