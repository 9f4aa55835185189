#pragma once
// The stitch preview: a 30 × 25 window of a block of colour codes drawn the way
// the pattern view draws them, 14 × 14 pixels a cell with its stitch symbol.
// The host loads a block, reads the buffer's size, scrolls the window through it
// and repaints.

#include <wx/window.h>
#include <cstdint>

#include "korvane/controls/core/stitch_preview_buffer.h"

namespace korvane {

class CStitchPreview : public wxWindow {
public:
    CStitchPreview(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxSize(420, 350));

    // The built-in sample picture on a 30 × 25 buffer.
    void ResetSample();
    // Shows a block of width × height codes (rows one after another, lowest
    // first) centred; see StitchPreviewBuffer::SetModule.
    void SetModule(const uint8_t* codes, uint16_t width, uint16_t height);

    int GetBufferWidth() const { return buffer_.Width(); }
    int GetBufferHeight() const { return buffer_.Height(); }
    int GetFirstColumn() const { return buffer_.FirstColumn(); }
    int GetFirstRow() const { return buffer_.FirstRow(); }
    // The scroll position (rows counted from the bottom); the host repaints.
    void SetFirstColumn(int column) { buffer_.SetFirstColumn(column); }
    void SetFirstRow(int row) { buffer_.SetFirstRow(row); }

    // The picture the control paints at its current size.
    draw::Raster Render() const;

private:
    void OnPaint(wxPaintEvent& event);

    StitchPreviewBuffer buffer_;
};

}  // namespace korvane
