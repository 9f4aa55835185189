#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "korvane/view/core/pattern_geometry.h"
#include "libs/draw/raster.h"
#include "platform/win/types.h"

// A cell view's kept frame: the rendered cells of its visible area, kept between paints
// so that a paint renders only what changed. The frame starts at the first visible cell
// (the scroll's part of a cell lies inside it) and reaches at least a cell beyond the
// client on the right and below, in whole cells. Cells are counted from the left and
// from the top of the picture, 0-based; what lies right of or below the design is part
// of the picture too.
namespace korvane {

struct CellArea {
    int32_t col = 0;
    int32_t row = 0;
    int32_t cols = 0;
    int32_t rows = 0;

    bool Empty() const { return cols <= 0 || rows <= 0; }
};

// The codes the cells show, rows counted from the bottom as in the planes (a row map
// for collapsed rows). With them the frame remembers the codes of the cells it rendered
// and renders again the cells whose code changed; without them (codes derived from more
// than their own cell) the owner invalidates what changed.
struct ShownCodes {
    draw::Plane8View cells;
    bool known = false;
};

class KeptFrame {
public:
    // Renders the visible cells of `m` into the raster from (0, 0) at the first visible
    // cell, as a whole paint does; `m`'s scroll is a whole number of cells.
    using Renderer = std::function<void(draw::Raster& raster, const ViewMetrics& m)>;

    // The next Prepare makes the whole frame due.
    void Invalidate() { valid_ = false; }
    // These cells are due for the next Render.
    void InvalidateCells(const CellArea& area);

    // Brings the frame to `m`: whole when the key, the cell size, the design size or the
    // client size changed, or the scroll moved so far that less than half the frame
    // stays; after a smaller scroll the kept pixels move with it and the cells that came
    // into view are due. With known codes, the cells whose code changed are due too,
    // unless the caller knows them unchanged since the last Prepare compared them, or
    // knows that only the cells of `changedWithin` may have changed (those alone are
    // compared then). Returns the client pixels whose picture changes with what is due
    // (left, top, right, bottom).
    std::vector<zt::RECT> Prepare(const ViewMetrics& m, uint64_t key, const ShownCodes& codes,
                                  bool codesMayHaveChanged = true, const CellArea* changedWithin = nullptr);
    bool HasDue() const { return whole_ || !due_.empty(); }
    // Renders what is due and remembers the codes it rendered.
    void Render(const Renderer& render, const ShownCodes& codes);

    // The frame's pixels; between Compose and the next Render they carry the overlay.
    const draw::Raster& Pixels() const { return pixels_; }
    // The frame pixel at the client's top-left corner.
    int32_t OffsetX() const { return offsetX_; }
    int32_t OffsetY() const { return offsetY_; }
    // The presented picture: the frame with the overlay drawn straight into it. `overlay`
    // names the frame pixels the overlay covers (XOR marks included); the frame keeps
    // what lies under them and puts it back before it renders or composes again, so
    // no overlay outlives its paint.
    void Compose(const std::function<void(draw::Raster&)>& drawOverlay, std::vector<zt::RECT> overlay);
    const draw::Raster& Presented() const { return pixels_; }
    const std::vector<zt::RECT>& OverlayPixels() const { return overlay_; }
    // The client's part of the presented picture, width × height from the client's
    // top-left corner; made when asked for.
    const draw::Raster& ClientPicture(int width, int height) const;

private:
    void Due(const CellArea& area);
    void FindChangedCodes(const ShownCodes& codes, const CellArea& within);
    void RememberCodes(const CellArea& area, const ShownCodes& codes);
    void MoveCodes(int32_t dc, int32_t dr);
    // The area's pixels in the frame, cut to it.
    zt::RECT FramePixels(const CellArea& area) const;
    // An area widened to the frame's edge where it reaches past the design, so that the
    // design's closing lines and the empty area beside it are rendered as a whole paint
    // renders them; cut to the frame.
    CellArea Widened(const CellArea& area) const;
    CellArea Cut(const CellArea& area) const;
    // Puts back the pixels the last overlay covered.
    void LiftOverlay();

    bool valid_ = false;
    bool whole_ = false;         // the whole frame is due
    uint64_t key_ = 0;
    ViewMetrics metrics_;          // the client's metrics the frame was made for
    int32_t firstCol_ = 0, firstRow_ = 0;
    int32_t cols_ = 0, rows_ = 0;  // cells of the frame
    int32_t offsetX_ = 0, offsetY_ = 0;
    draw::Raster pixels_;
    draw::Raster patch_;
    std::vector<CellArea> due_;
    // The codes of the frame's cells as rendered (cols_ × rows_, top row first), while
    // codesKnown_.
    std::vector<uint8_t> codes_;
    bool codesKnown_ = false;
    std::vector<zt::RECT> overlay_;
    // The frame pixels under the overlay: the rectangles in frame pixels (they move with
    // the frame's pixels; the parts moved off the frame are not put back) and their
    // pixels, rectangle after rectangle, row by row.
    std::vector<zt::RECT> underRects_;
    std::vector<uint32_t> under_;
    mutable draw::Raster client_;
    mutable bool clientStale_ = true;
};

}  // namespace korvane
