#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "korvane/document/tool_modifiers.h"
#include "korvane/edit/draw_tool.h"
#include "korvane/view/core/pattern_view_state.h"
#include "korvane/view/core/pending_cells.h"
#include "korvane/view/core/select_box.h"

// The block tools of the pattern and function-strip views: region select (tool 2), move
// (tool 22), multi copy (tool 23) and paste (tool 1). Each handler is a function of what
// the view holds; results show in the canvas (a grid the view makes for one event: the
// layer with the pending cells over it) while an action is pending and go into the
// layer at the committing click. The caller stores what a press wrote into the layer as
// one undo edit when the press reports that it wrote the layer.
namespace korvane {

// The blocks a block action carries between events.
struct BlockBuffers {
    CodeBlock block;       // the grabbed cells, lowest row first
    CodeBlock moveClear;   // zeros of the box size while the source is to be cleared
    CodeBlock selection;   // the last finished box's cells, row 1 left 0
    CodeBlock formatBrush; // the edited motif the format brush writes, row 1 left 0
};

// What a block handler works on. The layer is width × height codes in rows padded to a
// multiple of 4 bytes, row 1 first; the canvas has the layer's size. The box's
// context gives the row records, the hide-empty-rows flag and the mirror pairs.
struct BlockToolContext {
    CSelectBox* box = nullptr;  // without a box every handler does nothing
    uint8_t* layer = nullptr;
    int32_t width = 0;
    int32_t height = 0;
    PatternViewState& state;  // idle, grab and stamping flags, anchor offset, centre column
    std::vector<uint8_t>& canvas;
    BlockBuffers& buffers;
    // The colour-stack panel's codes for block drags; empty: the current code alone.
    std::span<const uint8_t> codeList;
    uint8_t currentCode = 0;
    int pasteMode = cell_blocks::kPastePlain;
    bool symmetric = false;        // symmetric drawing: drags also write mirrored cells
    bool collapsedDisplay = false; // display bit 2: hidden rows are left out of the display
    bool pieceOutlined = false;    // a placed piece's outline is shown: a press grabs nothing
    Modifiers keys;
    // The rows of the canvas made for the event (all by default): the canvas goes to and
    // from the layer in them only, and a handler's drawing must stay inside them.
    MadeRows rows;
};

// A box and a layer to work on.
bool HasLayer(const BlockToolContext& c);
// The layer becomes the canvas (in the rows made for the event).
void LayerToCanvas(BlockToolContext& c);
// The canvas becomes the layer (in the rows made for the event); false when it does not
// fit the layer.
bool CanvasToLayer(BlockToolContext& c);
// A block whose codes fill its width and height.
bool UsableBlock(const CodeBlock& block);

// Press of region select (tool 2), move (tool 22), rotate (tool 35) and stretch (tool 36)
// at cell (x, y). The first click inside the box (for tool 36: on a box handle, kept in
// the state's grab handle) grabs its cells (SHIFT mirrors them left-right, ALT
// top-bottom, both SHIFT and CTRL both ways; CTRL, and tool 22 without a mirroring key,
// clears the source), a first click elsewhere starts a new box; the second click
// commits the canvas into the layer and moves the box along (tools 35 and 36
// clear it), or finishes the new box. True when the layer was written.
bool BlockPress(BlockToolContext& c, int tool, int32_t x, int32_t y);

// After a box was finished while the hide-empty-rows flag is on: the box's rows, its
// lowest row counted in shown rows, are marked hidden in the row records where its
// columns hold only 0 in layer 0. True when a record changed; the caller makes that one
// undo edit of the function strip.
bool HideEmptyBoxRows(const CSelectBox& box, const uint8_t* layer0, int32_t width, int32_t height,
                      std::span<uint8_t> rowRecords);

// Move of tools 2 and 22, and of tool 23 before its first stamp: the box corner follows the
// cell, or the grabbed block is shown at the cell in the canvas.
void BlockDrag(BlockToolContext& c, int32_t x, int32_t y);
// The rows a BlockDrag onto (x, y) writes: the cleared source and the block at the target.
DocRect BlockDragReach(const BlockToolContext& c, int32_t x, int32_t y);

// Press of multi copy (tool 23): as region select until the first copy is placed; after
// that every press stamps one more copy at the same displacement, wherever it lies, and
// the box follows. True when the layer was written.
bool MultiCopyPress(BlockToolContext& c, int32_t x, int32_t y);

// Paste (tool 1) of the cell clipboard: the first press shows it at the cell, moves carry
// it, the second press writes it. Hidden rows are always skipped. True when the layer
// was written; nothing without a clipboard picture.
bool PastePress(BlockToolContext& c, const CodeBlock& clipboard, int32_t x, int32_t y);
void PasteDrag(BlockToolContext& c, const CodeBlock& clipboard, int32_t x, int32_t y);
// The rows a PasteDrag onto (x, y) writes.
DocRect PasteDragReach(const BlockToolContext& c, const CodeBlock& clipboard, int32_t x, int32_t y);

// Rows a ∪ b: the rows between the lowest and the highest of both (empty ones count not).
DocRect JoinRows(const DocRect& a, const DocRect& b);

}  // namespace korvane
