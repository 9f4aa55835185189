// The strip view's tool handlers: presses, moves and releases by tool number.

#include "korvane/view/core/strip_tools.h"

#include <algorithm>

#include "korvane/document/cell_blocks.h"
#include "korvane/document/doc_edit.h"
#include "korvane/document/korvane_doc.h"
#include "korvane/document/undo_ring.h"
#include "korvane/view/core/layer_edits.h"
#include "korvane/view/core/select_box.h"

namespace korvane {
namespace {

// The numbers 4-10 also go to CDrawTool::DrawShape as the kind of shape, and ShapeMove compares
// them with CDrawTool::kLine, so they cannot be renumbered here alone.
enum : int {
    kPasteTool = 1,
    kBoxTool = 2,
    kPointTool = 3,
    kFirstShapeTool = 4,  // line, rectangles, ellipses, diamonds
    kLastShapeTool = 10,
    kFillTool = 11,
    kLinearRepeatTool = 12,
    kRectRepeatTool = 13,
    kMoveTool = 22,
    kMultiCopyTool = 23,
    kColorChangeTool = 37,
};

// Cells are 1-based here, while DocRect is 0-based. Presses and moves both pass this test first,
// so their handlers can rely on a strip that is not null and a cell inside it.
bool InStrip(const StripToolContext& ctx, zt::POINT cell) {
    return ctx.strip != nullptr && cell.x >= 1 && cell.x <= kStripWidth && cell.y >= 1 && cell.y <= ctx.height;
}

// Has to come before the write it announces, or the undo step would take rows that are already
// changed. The test is needed because calling an empty std::function throws.
void Hook(const StripToolContext& ctx) {
    if (ctx.beforeWrite) ctx.beforeWrite();
}

// No rectangle counts as nothing to add. Otherwise the result spans the gap as well: column 24 (1
// wide) with column 35 (13 wide) gives right = 48 and 24 columns.
std::optional<DocRect> Union(const std::optional<DocRect>& a, const std::optional<DocRect>& b) {
    if (!a) return b;
    if (!b) return a;
    const int32_t col = std::min(a->col, b->col), row = std::min(a->row, b->row);
    const int32_t right = std::max(a->col + a->cols, b->col + b->cols);
    const int32_t top = std::max(a->row + a->rows, b->row + b->rows);
    return DocRect{col, row, right - col, top - row};
}

// Writes the block with its first cell at `at`, every cell inside the strip, hidden rows
// included: the strip rows are themselves the rows that mark rows hidden.
void PasteInto(uint8_t* grid, int32_t height, const CodeBlock& block, zt::POINT at) {
    // A block with fewer codes than its size calls for is dropped whole, since the paste is handed
    // only a bare pointer and the size.
    if (block.codes.size() < static_cast<size_t>(block.width) * static_cast<size_t>(block.height)) return;
    cell_blocks::PasteBlock(block.codes.data(), at.x, at.y, block.width, block.height, kStripWidth,
                            height, grid, {}, cell_blocks::kPastePlain, 0.0f, {});
}

// The pending action's shape becomes what `draw` writes.
void Shape(StripToolState& state, const StripToolContext& ctx, const std::function<void(uint8_t*)>& draw) {
    // The old shape is replaced, not extended, so a dragged shape leaves no trail of its earlier
    // positions; PointMove adds to the shape instead.
    state.shape = CellsDrawn(kStripWidth, ctx.height, draw);
}

// Ends the pending action: its cells, and no others, go into the strip rows; the
// rectangle of those that change is reported, and nothing (no step) when none does.
std::optional<DocRect> Commit(StripToolState& state, const StripToolContext& ctx) {
    state.idle = true;
    const PendingCells shape = std::move(state.shape);
    // A moved-from object need not be empty, so the state's shape is reset explicitly.
    state.shape = {};
    // Compared before the write, because afterwards the strip would hold the shape's codes and no
    // change could be found.
    const std::optional<DocRect> changed = ChangedRect(shape, ctx.strip, kStripWidth, ctx.height);
    if (!changed) return std::nullopt;
    Hook(ctx);
    PutCells(ctx.strip, kStripWidth, ctx.height, shape, 0, ctx.height);
    return changed;
}

// ---- Paste (1)

std::optional<DocRect> PastePress(StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    if (ctx.clipboard == nullptr || ctx.clipboard->codes.empty()) return std::nullopt;
    // The second press writes the shape as the last press or move left it; its own cell is not
    // used.
    if (!state.idle) return Commit(state, ctx);
    state.idle = false;
    Shape(state, ctx, [&](uint8_t* grid) { PasteInto(grid, ctx.height, *ctx.clipboard, cell); });
    return std::nullopt;
}

void PasteMove(StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    if (state.idle || ctx.clipboard == nullptr || ctx.clipboard->codes.empty()) return;
    Shape(state, ctx, [&](uint8_t* grid) { PasteInto(grid, ctx.height, *ctx.clipboard, cell); });
}

// ---- Box, move and multi copy (2, 22, 23)

CodeBlock BoxBlock(const CSelectBox& box, const StripToolContext& ctx) {
    // Copies the boxed codes out of the strip, so the carried block does not follow later writes
    // to those rows.
    return CodeBlock{box.GetWidth(), box.GetHeight(),
                     cell_blocks::CopyBlock(box.GetCells(), kStripWidth, ctx.height, ctx.strip)};
}

// First press: a new box at the cell, or the boxed block grabbed. Second press: a
// grabbed block is dropped where its shape shows it and the box follows it.
std::optional<DocRect> BoxPress(StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    CSelectBox& box = *ctx.box;
    if (state.idle) {
        state.idle = false;
        // Decided once at the first press and kept until the next one, because moves and the
        // second press both branch on it.
        state.grabbed = box.IsValid() && box.Contains(cell.x, cell.y);
        state.shape = {};
        if (state.grabbed) {
            state.block = BoxBlock(box, ctx);
            // With the box's origin at (10, 5) and the press at (12, 6) the offset is (-2, -1); a
            // move to (20, 9) then puts the block at (18, 8), and it keeps its place under the
            // pointer.
            state.anchorOffset = box.GetOffset(cell.x, cell.y);
            box.SetAnchor(cell.x, cell.y);
        } else {
            box.SetStartPoint(cell.x, cell.y);
            box.SetEndPoint(cell.x, cell.y);
        }
        return std::nullopt;
    }
    // Set here as well as in Commit, because a press that only finishes a new box returns before
    // Commit.
    state.idle = true;
    state.moveClear = {};
    if (!state.grabbed) return std::nullopt;
    const std::optional<DocRect> changed = Commit(state, ctx);
    state.block = {};
    // Read before MoveTo, which changes the box; the two rectangles together give the
    // displacement.
    const zt::RECT before = box.GetRect();
    box.MoveTo(cell.x, cell.y, kStripWidth, ctx.height);
    const zt::RECT after = box.GetRect();
    // From here on the offset no longer means origin minus grab cell but how far the box went,
    // which MultiCopyPress uses as its step.
    state.anchorOffset =
        CalcBoxShift(before.left, before.top, before.right, before.bottom, after.left, after.top, after.right, after.bottom);
    return changed;
}

void BoxMove(StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    if (ctx.box == nullptr || state.idle) return;
    if (!state.grabbed) {
        ctx.box->SetEndPoint(cell.x, cell.y);
        return;
    }
    // The box stays at the source until the drop, so its origin still marks the cells to clear.
    const zt::POINT origin = ctx.box->GetOrigin();
    const zt::POINT target{cell.x + state.anchorOffset.x, cell.y + state.anchorOffset.y};
    Shape(state, ctx, [&](uint8_t* grid) {
        // The zeros go first so that an overlap keeps the block. Moving columns 10-12 to 11-13
        // clears 10-12 and then writes 11-13, leaving only column 10 at zero; the other order
        // would wipe 11 and 12. The box tool has no zeros here and so leaves the source in place.
        if (!state.moveClear.codes.empty()) PasteInto(grid, ctx.height, state.moveClear, origin);
        PasteInto(grid, ctx.height, state.block, target);
    });
}

std::optional<DocRect> MovePress(StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    const CSelectBox& box = *ctx.box;
    // Prepared before BoxPress, which ends the idle state and may start another box. A second
    // press finds the state not idle and builds no new zeros.
    if (state.idle && box.IsValid()) {
        const auto cells = static_cast<size_t>(box.GetWidth()) * static_cast<size_t>(box.GetHeight());
        state.moveClear = CodeBlock{box.GetWidth(), box.GetHeight(), std::vector<uint8_t>(cells, 0)};
    }
    return BoxPress(state, ctx, cell);
}

// While stamping, each press puts the block once more, the box's displacement further
// on, straight into the strip rows, wherever the press is.
std::optional<DocRect> MultiCopyPress(StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    CSelectBox& box = *ctx.box;
    if (!state.stamping) {
        const std::optional<DocRect> changed = BoxPress(state, ctx, cell);
        // BoxPress empties the block at a drop, so it is read again from the box, which by then
        // has followed the copy; the stamps that follow need it.
        state.block = BoxBlock(box, ctx);
        // Idle after BoxPress means this was the second press, so a grabbed block has just been
        // dropped and stamping begins with the third.
        if (state.idle && state.grabbed) state.stamping = true;
        return changed;
    }
    const zt::POINT origin = box.GetOrigin();
    // With the anchor on the box's own origin, the MoveTo below takes the next copy's origin as
    // its target.
    box.SetAnchor(origin.x, origin.y);
    // A block dropped from column 10 to column 14 has a displacement of 4, so the next presses
    // stamp at 18, then 22.
    const zt::POINT at{origin.x + state.anchorOffset.x, origin.y + state.anchorOffset.y};
    // The reported rectangle is cut to the strip. A block 5 wide at column 128 covers 128-132, is
    // cut to 128-130 and is reported as column 127, 3 wide. A copy wholly outside gives left >
    // right or bottom > top, and then neither the hook nor the paste runs.
    const int32_t left = std::max(at.x, 1), right = std::min(at.x + state.block.width - 1, kStripWidth);
    const int32_t bottom = std::max(at.y, 1), top = std::min(at.y + state.block.height - 1, ctx.height);
    std::optional<DocRect> changed;
    if (left <= right && bottom <= top) {
        Hook(ctx);
        PasteInto(ctx.strip, ctx.height, state.block, at);
        changed = DocRect{left - 1, bottom - 1, right - left + 1, top - bottom + 1};
    }
    box.MoveTo(at.x, at.y, kStripWidth, ctx.height);
    return changed;
}

// ---- Repeats (12, 13)

// First press as the box tool; the second commits a grabbed block's copies and leaves
// the box where it is.
std::optional<DocRect> RepeatPress(StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    if (state.idle) return BoxPress(state, ctx, cell);
    // Needed for the early return below: a box that was only drawn is finished without a commit.
    state.idle = true;
    if (!state.grabbed) return std::nullopt;
    const std::optional<DocRect> changed = Commit(state, ctx);
    state.block = {};
    return changed;
}

void RepeatMove(int tool, StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    const CSelectBox& box = *ctx.box;
    if (!state.grabbed) {
        ctx.box->SetEndPoint(cell.x, cell.y);
        return;
    }
    // The repeats read the block by the box's size.
    const CodeBlock& block = state.block;
    // The repeats get the codes as a bare pointer and take the size from the box, so a block of
    // another size would be read wrongly or past its end. The shape then stays as it was.
    if (block.width != box.GetWidth() || block.height != box.GetHeight() ||
        block.codes.size() < static_cast<size_t>(block.width) * static_cast<size_t>(block.height)) {
        return;
    }
    Shape(state, ctx, [&](uint8_t* grid) {
        if (tool == kLinearRepeatTool) {
            cell_blocks::RepeatAlongLine(box.GetCells(), box.Context(), block.codes.data(), cell.x, cell.y,
                                         state.anchorOffset.x, state.anchorOffset.y, kStripWidth, ctx.height,
                                         grid, 0.0f);
        } else {
            cell_blocks::RepeatOverRect(box.GetCells(), box.Context(), block.codes.data(), cell.x, cell.y,
                                        kStripWidth, ctx.height, grid, 0.0f);
        }
    });
}

// ---- Point (3), shapes (4-10)

void PointPress(StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    // The action stays pending until StripToolRelease commits it, unlike the shape tools, which
    // commit at a second press.
    state.idle = false;
    Shape(state, ctx, [&](uint8_t* grid) {
        ctx.drawTool->DrawShape(cell.x, cell.y, cell.x, cell.y, ctx.code, kStripWidth, ctx.height, grid,
                                CDrawTool::kPoint, CDrawTool::kBrush);
    });
}

// Draws a line from the previous cell because the pointer can skip cells between two moves; single
// points would leave gaps in a quick stroke.
void PointMove(StripToolState& state, const StripToolContext& ctx, zt::POINT previous, zt::POINT cell) {
    // The stroke keeps every cell it passed.
    state.shape.Add(CellsDrawn(kStripWidth, ctx.height, [&](uint8_t* grid) {
        ctx.drawTool->DrawShape(previous.x, previous.y, cell.x, cell.y, ctx.code, kStripWidth, ctx.height, grid,
                                CDrawTool::kLine, CDrawTool::kBrush);
    }));
}

std::optional<DocRect> ShapePress(int tool, StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    if (!state.idle) {
        std::optional<DocRect> changed = Commit(state, ctx);
        // The copy has to follow Commit, since it takes the start column's values from the strip,
        // where the shape has only now been written. Both writes are reported as one rectangle and
        // so share one undo step.
        if (ctx.keys.shift) {
            CDrawTool& draw = *ctx.drawTool;
            changed = Union(changed, CopyToLinkedCols(ctx.strip, ctx.height, draw.GetStartPoint(), draw.GetEndPoint(),
                                                      ctx.beforeWrite));
        }
        return changed;
    }
    state.idle = false;
    Shape(state, ctx, [&](uint8_t* grid) {
        ctx.drawTool->DrawShape(cell.x, cell.y, cell.x, cell.y, ctx.code, kStripWidth, ctx.height, grid, tool,
                                CDrawTool::kSingleCell);
    });
    return std::nullopt;
}

// The shape from the start point to the cell; a line keeps to the start column.
void ShapeMove(int tool, StripToolState& state, const StripToolContext& ctx, zt::POINT cell) {
    // The draw tool keeps the start from the first press, so each move redraws the whole shape
    // from there.
    const zt::POINT start = ctx.drawTool->GetStartPoint();
    const int32_t endColumn = tool == CDrawTool::kLine ? start.x : cell.x;
    Shape(state, ctx, [&](uint8_t* grid) {
        ctx.drawTool->DrawShape(start.x, start.y, endColumn, cell.y, ctx.code, kStripWidth, ctx.height, grid, tool,
                                CDrawTool::kSingleCell);
    });
}

bool IsShapeTool(int tool) { return tool >= kFirstShapeTool && tool <= kLastShapeTool; }

// The tools whose box goes with an action cancelled before anything was grabbed.
bool ClearsBoxOnCancel(int tool) {
    return tool == kBoxTool || tool == kLinearRepeatTool || tool == kRectRepeatTool || tool == kMoveTool ||
           tool == kMultiCopyTool;
}

}  // namespace

// Routes a press to its tool's handler. Most tools need two presses, one to begin and one to
// commit, with state.idle telling them apart. The box and draw tool are tested for null here,
// while PastePress tests the clipboard itself.
StripToolResult StripToolPress(int tool, StripToolState& state, StripToolContext& ctx, zt::POINT cell) {
    StripToolResult result;
    if (!InStrip(ctx, cell)) return result;
    switch (tool) {
    case kPasteTool: result.changed = PastePress(state, ctx, cell); break;
    case kBoxTool:
        if (ctx.box != nullptr) result.changed = BoxPress(state, ctx, cell);
        break;
    case kPointTool:
        if (ctx.drawTool != nullptr) PointPress(state, ctx, cell);
        break;
    case kFillTool:
        // Fill writes at once and leaves the state alone, so it has no pending shape and no second
        // press.
        result.changed = FillColumnRun(ctx.strip, ctx.height, ctx.box, cell.x, cell.y, ctx.code, ctx.beforeWrite);
        break;
    case kLinearRepeatTool:
    case kRectRepeatTool:
        if (ctx.box != nullptr) result.changed = RepeatPress(state, ctx, cell);
        break;
    case kMoveTool:
        if (ctx.box != nullptr) result.changed = MovePress(state, ctx, cell);
        break;
    case kMultiCopyTool:
        if (ctx.box != nullptr) result.changed = MultiCopyPress(state, ctx, cell);
        break;
    // Only reads the strip and calls no undo hook.
    case kColorChangeTool: result.colorChange = StripValuesPresent(ctx.strip, ctx.height, ctx.box); break;
    default:
        if (IsShapeTool(tool) && ctx.drawTool != nullptr) result.changed = ShapePress(tool, state, ctx, cell);
        break;
    }
    return result;
}

void StripToolMove(int tool, StripToolState& state, const StripToolContext& ctx, zt::POINT previous, zt::POINT cell,
                   bool leftButton) {
    // Without a pending action a move does nothing, and a move to a cell outside the strip leaves
    // the last shape showing.
    if (!InStrip(ctx, cell) || state.idle) return;
    switch (tool) {
    case kPasteTool: PasteMove(state, ctx, cell); break;
    case kBoxTool:
    case kMoveTool: BoxMove(state, ctx, cell); break;
    case kLinearRepeatTool:
    case kRectRepeatTool:
        if (ctx.box != nullptr) RepeatMove(tool, state, ctx, cell);
        break;
    case kMultiCopyTool:
        // Once copies are being stamped, the block is placed by presses alone and no longer
        // follows the pointer.
        if (!state.stamping) BoxMove(state, ctx, cell);
        break;
    case kPointTool:
        if (leftButton && ctx.drawTool != nullptr) PointMove(state, ctx, previous, cell);
        break;
    default:
        if (IsShapeTool(tool) && ctx.drawTool != nullptr) ShapeMove(tool, state, ctx, cell);
        break;
    }
}

StripToolResult StripToolRelease(int tool, StripToolState& state, StripToolContext& ctx) {
    StripToolResult result;
    if (tool == kPointTool && !state.idle) result.changed = Commit(state, ctx);
    return result;
}

void CancelStripToolAction(int tool, StripToolState& state, CDrawTool* drawTool, CSelectBox* box) {
    if (state.idle) return;
    state.idle = true;
    if (drawTool != nullptr) drawTool->Reset();
    // After a grab the box is kept: it still surrounds its source, because BoxPress moves it only
    // at the drop.
    if (box != nullptr && ClearsBoxOnCancel(tool) && !state.grabbed) box->Reset();
    state.shape = {};
    state.moveClear = {};
}

// A grab counts even before the first move has made a shape, since its block was already copied
// from the strip. A box that is only being drawn out holds no codes and does not count.
bool HoldsStripCells(const StripToolState& state) {
    return !state.idle && (!state.shape.Empty() || state.grabbed);
}

StripToolResult RunStripEdit(CKorvaneDoc& doc, StripToolContext& ctx,
                             const std::function<StripToolResult(StripToolContext&)>& event) {
    // Taken from the document for each event, so a pointer or height left from an earlier event is
    // not used.
    ctx.strip = doc.GetOptData();
    ctx.height = doc.GetHeight();
    // Opened by the first hook call only, so an event that writes nothing creates no edit, and one
    // that calls the hook twice, such as a shape with its linked columns, still has a single edit.
    std::optional<DocEdit> edit;
    ctx.beforeWrite = [&doc, &edit] {
        if (!edit) edit.emplace(doc, kUndoFlagStrip);
    };
    const StripToolResult result = event(ctx);
    // The hook refers to the local edit, so it must not outlive this call in the caller's context.
    ctx.beforeWrite = nullptr;
    if (edit) {
        // An opened edit is always ended here: committed with the reported cells, or cancelled
        // when the event reports none.
        if (result.changed) {
            edit->Commit(*result.changed);
        } else {
            edit->Cancel();
        }
    }
    return result;
}

}  // namespace korvane
