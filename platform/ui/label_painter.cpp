/*
 * Draws labels through the graphics context, making one font per colour and setting it only when
 * the colour changes.
 */
#include "platform/ui/label_painter.h"

#include <algorithm>

namespace zt::ui {

LabelPainter::LabelPainter(wxDC& dc, const wxFont& font) : dc_(dc), gc_(dc.GetGraphicsContext()), font_(font) {
    dc_.SetFont(font_);
}

LabelPainter::~LabelPainter() {
    // Draw changes the context's font without telling the DC, whose next text would otherwise come
    // out in the last label's colour.
    if (gc_ != nullptr && current_.IsOk()) gc_->SetFont(dc_.GetFont(), dc_.GetTextForeground());
}

void LabelPainter::Draw(const wxString& text, int x, int y, const wxColour& colour) {
    if (gc_ == nullptr) {
        dc_.SetTextForeground(colour);
        dc_.DrawText(text, x, y);
        return;
    }
    if (text.empty()) return;
    // An invalid current_ means no font has been set yet.
    if (!current_.IsOk() || colour != current_) {
        auto known = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& f) { return f.first == colour; });
        if (known == fonts_.end()) known = fonts_.insert(fonts_.end(), {colour, gc_->CreateFont(font_, colour)});
        gc_->SetFont(known->second);
        current_ = colour;
    }
    gc_->DrawText(text, x, y);
}

}  // namespace zt::ui
