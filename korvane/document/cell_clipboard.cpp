/*
 * Hands every caller a reference to one block, constructed on first call.
 */
#include "korvane/document/cell_clipboard.h"

namespace korvane {

CodeBlock& CellClipboard() {
    static CodeBlock clipboard;
    return clipboard;
}

}  // namespace korvane
