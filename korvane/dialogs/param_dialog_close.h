#pragma once
// The close box of a parameter-table dialog that edits a working copy of a design's
// block: it asks "数据发生变化,是否需要保存?" (caption "询问") only when the copy differs
// from the design. Yes stores the copy into the design only, No closes without storing,
// Cancel keeps the dialog open.

#include <functional>

class wxCloseEvent;
class wxDialog;

namespace korvane {

struct ParamCopy {
    // The controls into the copy; false when a value was refused (and told).
    std::function<bool()> read;
    // The copy differs from the design's block.
    std::function<bool()> differs;
    // The copy into the design; false when it was refused (and told).
    std::function<bool()> store;
};

// Ends the modal dialog with wxID_OK when the copy was stored, wxID_CANCEL when closed
// without; a refused value or copy, or Cancel, vetoes the close where it may be vetoed.
void CloseParamDialog(wxDialog& dialog, wxCloseEvent& event, const ParamCopy& copy);

}  // namespace korvane
